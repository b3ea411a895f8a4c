/*
 * Copies calving patterns between a mating and its farm's stored list. Saving goes through a
 * registered name question, held in one file-wide pointer that the scope class sets and restores,
 * so the same code runs with a dialog or with prepared answers. Loading overwrites the mating's
 * spread but carries its name and identity across the copy.
 */
#include "screens/19-reproduction/CalvingSpreadDatabase.h"

#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "controls/model/PopupMenuModel.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "herd/Mob.h"

namespace verdane {

namespace {

CalvingSpreadNameQuestion* g_calvingSpreadNameQuestion = nullptr;

constexpr const char* StoredSpreadBase = "Calving Spread";

}  // namespace

CalvingSpreadNameQuestion* RegisteredCalvingSpreadNameQuestion() {
    return g_calvingSpreadNameQuestion;
}

CalvingSpreadNameQuestionScope::CalvingSpreadNameQuestionScope(CalvingSpreadNameQuestion& question)
    : m_previous(g_calvingSpreadNameQuestion) {
    g_calvingSpreadNameQuestion = &question;
}

CalvingSpreadNameQuestionScope::~CalvingSpreadNameQuestionScope() {
    // Scopes must end in the reverse order of their creation, or an outdated question is put back.
    g_calvingSpreadNameQuestion = m_previous;
}

TMatingSpreadList* StoredCalvingSpreads(const TDairyMating& mating) {
    // The cast also gives null when the mating has no farm at all.
    auto* farm = dynamic_cast<TFarm*>(mating.Farm());
    return farm ? &farm->MatingSpreads() : nullptr;
}

std::string ProposedCalvingSpreadName(const TMatingSpreadList& spreads) {
    return spreads.UniqueName(StoredSpreadBase, false);
}

TMatingSpread* SaveCalvingSpread(TMatingSpreadList& spreads, TMatingSpread& pattern) {
    CalvingSpreadNameQuestion* question = RegisteredCalvingSpreadNameQuestion();
    if (!question) return nullptr;
    const std::optional<std::string> name = question->Ask(
        SaveCalvingSpreadTitle, SaveCalvingSpreadPrompt, ProposedCalvingSpreadName(spreads));
    if (!name) return nullptr;
    auto* stored = static_cast<TMatingSpread*>(spreads.AddItem());
    stored->Assign(pattern);
    // A copy, not the mating's own spread: an identity of its own, deletable like any other.
    TLifetimeID::InitialiseAll(*stored);
    // Set after Assign, so that nothing copied from the pattern can override the flag or the name.
    stored->SetSystem(false);
    stored->SetName(*name);
    return stored;
}

void LoadCalvingSpread(TDairyMating& mating, TMatingSpread& stored) {
    TMatingSpread& spread = mating.Spread();
    const TMob* mob = mating.GetAncestor<TMob>();
    UndoLog().Add("Load", "Calving Pattern", mob ? mob->Name() : std::string());
    // The snapshot must come before the first change, so that it holds the old pattern.
    if (TPlan* plan = mating.GetAncestor<TPlan>()) plan->SaveSnapshot();
    const std::string name = spread.Name();
    // Assign overwrites name and identity, so both are kept in locals until it is done.
    TLifetimeID identity(nullptr);
    identity.Assign(spread.LifetimeID());
    spread.Assign(stored);
    spread.LifetimeID().Assign(identity);
    spread.SetName(name);
    spread.SetSystem(false);
}

void FillStoredSpreadsMenu(PopupMenuModel& menu, TMatingSpreadList& spreads,
                           const std::function<void(TMatingSpread& stored)>& choose) {
    menu.Clear();
    for (int i = 0; i < spreads.Count(); ++i) {
        TMatingSpread* stored = spreads.GetSpread(i);
        // The entry holds a bare pointer to the spread, so the menu must be filled again after a
        // stored spread is deleted.
        menu.Add(stored->Name()).OnClick = [stored, choose](const PopupMenuEntry&) {
            choose(*stored);
        };
    }
}

}  // namespace verdane
