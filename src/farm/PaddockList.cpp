/*
 * Keeps the paddocks of a block or a plan, with their totals and means, and passes edits on to
 * what depends on them. An edit reaches Change, which ends the default division and touches the
 * cover logs of the block and the plan; the owners are looked up there and kept. DeleteItem clears
 * grazing records before the paddock goes, and Rebuild swaps an old division for a new one. The
 * pointer list at the end measures paddocks it does not own.
 */
#include "farm/PaddockList.h"

#include "Common/ClassRegistry.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/CoverLog.h"
#include "land/GrazingRecord.h"
#include "land/WedgeMob.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace verdane {

const ClassInfo& TPaddockList::Info = RegisterClass<TPaddockList>("TPaddockList");
const ClassInfo& TPaddockPointerList::Info =
    RegisterClass<TPaddockPointerList>("TPaddockPointerList");

namespace {

// The earlier default division, and the area of a paddock of the division that replaces it.
constexpr int OldDefaultCount = 15;
constexpr float RebuiltPaddockArea = 4.0f;
constexpr int MaxRebuiltPaddocks = 20;

}  // namespace

// TPaddockList -------------------------------------------------------------------------------

TPaddockList::TPaddockList(TUndoObject* parent) : TFarmList(parent, &TPaddock::Info) {}

TUndoObject* TPaddockList::AddItem() {
    // Chosen before the add, while the list holds just the earlier paddocks.
    const std::string name = UniqueName("Paddock");
    auto* paddock = static_cast<TPaddock*>(TFarmList::AddItem());
    paddock->SetName(name);
    return paddock;
}

TUndoObject* TPaddockList::CreateItemForRead(MemoryStream&, bool) {
    // Both stream readers of a paddock clear its identity first.
    return Add(std::make_unique<TPaddock>(this, TPaddock::ForRead{}));
}

TPaddock* TPaddockList::AddPaddock() {
    return static_cast<TPaddock*>(AddItem());
}

void TPaddockList::Change() {
    // A suppressed or suspended change stops after the base call, so the mark and the logs stay as
    // they are.
    const bool passes = !Suppressed() && !Suspended();
    TFarmList::Change();
    if (!passes) return;
    // The flag, not the pointer, tells that the search was made: the plan's own list has no
    // paddock data and would otherwise search on each change.
    if (!m_dataKnown) {
        m_data = dynamic_cast<TPaddockData*>(Parent());
        m_block = m_data ? dynamic_cast<TPastoralBlock*>(m_data->Parent()) : nullptr;
        m_dataKnown = true;
    }
    if (m_data) m_data->SetIsDefault(false);
    // The cover logs above list the paddocks' logs.
    if (m_block)
        if (TCoverLog* log = m_block->CoverLog()) log->Touch();
    if (TPlan* plan = owningPlan())
        if (TCoverLog* log = plan->CoverLog()) log->Touch();
}

TPlan* TPaddockList::owningPlan() {
    // Every change of every paddock asks: a walk up comparing links is far cheaper than a search
    // casting every object on the way.
    if (!m_plan || !GetIsDescendantOf(m_plan)) m_plan = GetParentPlan(this);
    return m_plan;
}

void TPaddockList::DeleteItem(int index) {
    // The records are matched by the paddock's pointer, so they go while it still exists.
    const TPaddock* paddock = GetPaddock(index);
    if (TPlan* plan = owningPlan()) {
        ForEachMob(*plan, [&](TMob& mob) {
            TWedgeMob& wedge = mob.Wedge();
            wedge.Milkers().GrazingRecords().DeleteAllUsingPaddock(paddock);
            wedge.Dries().GrazingRecords().DeleteAllUsingPaddock(paddock);
        });
    }
    TFarmList::DeleteItem(index);
}

TPaddock* TPaddockList::GetPaddock(int i) const {
    return static_cast<TPaddock*>(GetItem(i));
}

float TPaddockList::TotArea() const {
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) total += GetPaddock(i)->Area();
    return total;
}

float TPaddockList::InitialCover() const {
    if (!Any()) return 0.0f;
    float area = 0.0f;
    float weighted = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TPaddock* paddock = GetPaddock(i);
        area += paddock->Area();
        weighted += paddock->Area() * paddock->InitialCover();
    }
    // Paddocks of 2 ha at 1500 and 6 ha at 2500 give 18000 / 8 = 2250. A zero total area would
    // divide by zero, so the first paddock's cover stands in.
    return area == 0.0f ? GetPaddock(0)->InitialCover() : weighted / area;
}

void TPaddockList::SetInitialCover(float cover) {
    for (int i = 0; i < Count(); ++i) GetPaddock(i)->SetInitialCover(cover);
}

void TPaddockList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) GetPaddock(i)->Covers().MoveYear(years);
}

void TPaddockList::Rebuild() {
    if (Count() != OldDefaultCount) return;
    // Both figures are taken before Clear removes the paddocks they come from.
    const float cover = InitialCover();
    const float total = TotArea();
    // Areas come from the file unchecked: an infinite or negative total cannot be shared out.
    if (!std::isfinite(total) || total < 0.0f) return;
    const float quarters = total / RebuiltPaddockArea;
    // A total of 75 gives 18.75, rounded to 19 paddocks of about 3.95 ha; 100 gives 25, held at 20
    // of 5 ha; 1 gives 0.25, raised from 0 to 1. The limit is tested first, so a huge total is not
    // rounded into an integer.
    std::int64_t n = quarters >= MaxRebuiltPaddocks ? MaxRebuiltPaddocks : Round(quarters);
    if (n <= 0) n = 1;
    const float area = total / static_cast<float>(n);

    // Holds the list's change notices back while it is emptied and refilled.
    SuspendGuard suspended(*this);
    Clear();
    for (std::int64_t k = 0; k < n; ++k) {
        TPaddock* paddock = AddPaddock();
        paddock->SetArea(area);
        paddock->SetInitialCover(cover);
    }
}

// TPaddockPointerList ------------------------------------------------------------------------

TPaddock* TPaddockPointerList::GetPaddock(int i) const {
    return static_cast<TPaddock*>(GetItem(i));
}

float TPaddockPointerList::Area() const {
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) total += GetPaddock(i)->Area();
    return total;
}

float TPaddockPointerList::YPos() const {
    if (Count() == 0) return 0.0f;
    float top = GetPaddock(0)->YPos();
    for (int i = 1; i < Count(); ++i) top = std::min(top, GetPaddock(i)->YPos());
    return top;
}

}  // namespace verdane
