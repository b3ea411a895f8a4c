/*
 * Checks a plan for doubtful inputs and results and keeps the findings as a list of issues, each a
 * type and the name of the object concerned. FillIssues is the way in: it empties the list, notes
 * whether the plan is long-term, runs the checks in a fixed order and then drops ignore keys that
 * no longer match an issue. The checks use the plan without testing it, so they depend on the
 * guard in FillIssues. Issues are rebuilt on each run; only the ignore keys are streamed.
 */
#include "reports/QAIssueList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/UndoList.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmWalks.h"
#include "farm/LaterBody.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "herd/TransferOut.h"
#include "herd/Weight.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <array>

namespace verdane {

const ClassInfo& TQAIssueList::Info = RegisterClass<TQAIssueList>("TQAIssueList");

namespace {

// The messages by ordinal. Those of the two weight checks name the tolerances the checks apply.
constexpr std::array<const char*, QAIssueTypeCount> QAIssueMessages = {
    "Actual covers are missing for at least two adjacent months.",
    "At least one month has a zero pasture growth rate.",
    "July pasture growth rate is higher than August.",
    "June pasture growth rate is higher than May.",
    "Feed crop is being purchased.",
    "Supplements comprise more than 70% of total demand in some months.",
    "Mob is not shorn.",
    "Liveweight profile has a \"see-saw\" pattern in at least 3 consecutive months.",
    "Ewes are losing more than 85 g/d body weight.",
    "Ewes are gaining more than 15 g/d body weight in July or August. (Is this likely?)",
    "Cows are losing more than 1 kg/d body weight.",
    "Cows are gaining more than 100 g/d body weight in July or August.",
    "Mob is gaining more than 2 kg/d body weight.",
    "Actual weight is > 7% different from profile.",
    "One or more sales has no actual data.",
    "Actual sale weight is > 10% different from model.",
    "Actual sale price is > 3x different from default price.",
    "One or more purchases has no actual data.",
    "Actual purchase price is > 3x different from default price.",
    "Off-Farm transfers (for non-grazer sheep mobs) are not balanced by an equal number of "
    "On-Farm transfers.",
    "Off-Farm transfers (for non-grazer beef mobs) are not balanced by an equal number of "
    "On-Farm transfers.",
    "Off-Farm transfers (for non-grazer deer mobs) are not balanced by an equal number of "
    "On-Farm transfers.",
    "No grazing income/cost.",
    "Weaned offspring have no destination mob.",
    "No actual scanning data.",
    "No actual birth numbers.",
    "No actual weaning numbers.",
    "No actual scanning numbers (pregnancy calculated from model).",
    "No actual birth numbers (births calculated from losses).",
    "No actual weaning numbers (weaning calculated from losses).",
    "Enterprise income/kgDM too low.",
    "Enterprise Income/kgDM too high.",
    "Nothing eaten.",
    "Grazing mob has no contract.",
    "Total crop area exceeds block area at some point.",
    "Transfer destination farm not loaded.",
    "Transfer destination enterprise not found.",
    "Transfer destination mob not found.",
    "Transfer source farm not loaded.",
    "Transfer source enterprise not found.",
    "Transfer source mob not found."};

// The see-saw test's least swing of the planned gain, kg a day.
constexpr float SeeSawThreshold = 0.5f;
// Supplements above this share of the month's demand, in %.
constexpr float HighSupplementPct = 70.0f;
// The sale-weight check accepts model / actual sold weight within these bounds.
constexpr float SaleWeightLow = 0.9f;
// A model weight of 19 against an actual 20 gives 0.95 and passes; 17 against 20 gives 0.85 and is
// reported.
constexpr float SaleWeightHigh = 1.1f;
// Price checks: model / actual price total outside these bounds.
constexpr float PriceRatioLow = 0.3f;
constexpr float PriceRatioHigh = 3.0f;

// The last two decimal digits of a month code are the calendar month, so a code ending in 07 gives
// 7.
int qaMonthOfCode(std::int32_t code) {
    return static_cast<int>(code % 100);
}

bool qaIsJulyOrAugust(std::int32_t code) {
    const int month = qaMonthOfCode(code);
    return month == 7 || month == 8;
}

// Some mob period of the month holds animals.
bool qaMobHasResults(TMob& mob, std::int32_t code) {
    // A code with no period set counts as a month without animals, which keeps the weight checks
    // from judging gains there.
    TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
    return set && set->Any();
}

// The month's potential growth of the plan's whole-farm model, a day per grazed hectare.
float qaGrowthRate(TPlan& plan, std::int32_t code) {
    // A month the model does not cover gives 0, which CheckPasture then reports in the same way as
    // a month without growth.
    TModelPeriodSet* set = plan.ModelPeriods().AllUnits().GetMonthByCode(code, 0);
    if (!set) return 0.0f;
    return set->Data().Pasture().Growth().Pot2().DailyPerGrazeHa();
}

// When months is given, it is filled in step with the codes, so months[i] belongs to codes[i]; the
// checks index both with one counter. A null month is left out of both. The pointers still belong
// to the calendar.
std::vector<std::int32_t> qaDisplayCodes(TPlan& plan,
                                         std::vector<const TMonth*>* months = nullptr) {
    std::vector<std::int32_t> codes;
    const TMonthList& list = plan.Cal()->Display()->Months();
    for (int i = 0; i < list.Count(); ++i) {
        const TMonth* month = list.GetMonth(i);
        if (!month) continue;
        codes.push_back(month->Code());
        if (months) months->push_back(month);
    }
    return codes;
}

// The events of the mob's display range, its herd run first so that sold numbers and weighing
// differences are those of the current inputs.
TEventSet& qaDisplayEvents(TMob& mob) {
    mob.MobPeriods().AllUnits().ForceRun(false);
    return mob.Events().Display();
}

// Divides by actual, so callers first make sure it is above 0. A model total of 250 against 1000
// gives 0.25 and is outside, as is 4000 against 1000 at 4.0. A model total of 0 gives 0 and is
// outside too.
bool qaPriceRatioOutside(float model, float actual) {
    const float ratio = model / actual;
    return ratio > PriceRatioHigh || ratio < PriceRatioLow;
}

}  // namespace

// The bounds themselves are accepted: for sheep, anything from 0.07 to 0.2 gives no issue. A
// species without a band gives none either, whatever its income.
std::optional<TQAIssueType> QAIncomeIssue(TSpecies species, double incomePerKgDM) {
    struct Band {
        TSpecies species;
        double low;
        double high;
    };
    static constexpr std::array<Band, 3> bands = {{{TSpecies::spSheep, 0.07, 0.2},
                                                   {TSpecies::spBeef, 0.05, 0.18},
                                                   {TSpecies::spDeer, 0.08, 0.3}}};
    for (const Band& band : bands) {
        if (band.species != species) continue;
        if (incomePerKgDM < band.low) return TQAIssueType::qaHiEnt;
        if (incomePerKgDM > band.high) return TQAIssueType::qaLoEnt;
    }
    return std::nullopt;
}

// The type's ordinal is the index into the messages, so the table must keep the order of the
// enumeration. A new type needs its message at the same place: the array's size comes from
// QAIssueTypeCount, and a missing entry would be a null pointer, which must not be turned into a
// string. Ordinals past the end give a question mark.
std::string QAIssueCaption(TQAIssueType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < QAIssueMessages.size() ? QAIssueMessages[index] : "?";
}

// TQAIssue -----------------------------------------------------------------------------------

std::string TQAIssue::AsString() const {
    // This is the key under which an issue is ignored: type 3 on an object named North gives
    // 3North. The keys are saved, so renumbering the types or renaming the object detaches the
    // keys already stored.
    return std::to_string(static_cast<int>(FIssueType)) + FObjectName;
}

// The ignored state is not held in the issue but looked up in the list's keys at each call. It
// therefore survives a rebuild of the issues, and issues with equal type and name are ignored
// together. An issue without a parent is never ignored.
bool TQAIssue::Ignore() const {
    return FParent && FParent->Exceptions().IndexOfString(AsString()) != -1;
}

void TQAIssue::SetIgnore(bool ignore) {
    if (!FParent) return;
    TUndoStringList& keys = FParent->Exceptions();
    const std::string key = AsString();
    if (ignore) {
        // Looking first keeps a repeated call from storing the key twice.
        if (keys.IndexOfString(key) == -1) keys.Add(key);
        return;
    }
    // Removes the first match and returns at once, so the loop never goes on with an index that
    // the deletion has shifted. A key that is not there changes nothing.
    for (int i = 0; i < keys.Count(); ++i) {
        if (keys.GetItem(i) == key) {
            keys.DeleteItem(i);
            return;
        }
    }
}

// TQAIssueList -------------------------------------------------------------------------------

TQAIssueList::TQAIssueList(TUndoObject* parent)
    : TUndoObject(parent), FExceptions(std::make_unique<TUndoStringList>(this)) {}

// The keys go before the issues do, so nothing that runs while an issue is being destroyed may ask
// for its ignored state.
TQAIssueList::~TQAIssueList() {
    FExceptions.reset();
    FList.clear();
}

const ChildTable& TQAIssueList::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Exceptions", 0, &ChildOf<&TQAIssueList::FExceptions>}});
    return table;
}

// Null when the parent is not a TPlan. FillIssues and PurgeExceptions test for that; the Check
// methods and mobsInOrder do not.
TPlan* TQAIssueList::plan() const {
    return dynamic_cast<TPlan*>(Parent());
}

// Each issue is allocated on its own, so the returned pointer stays valid as the list grows, until
// Clear or the list's destruction. The list keeps ownership.
TQAIssue* TQAIssueList::Add() {
    FList.push_back(std::make_unique<TQAIssue>(this));
    return FList.back().get();
}

// Does not look for an equal issue already present; a check that wants one issue per object has to
// see to that itself.
TQAIssue* TQAIssueList::AddIssue(TQAIssueType type, std::string_view objectName) {
    TQAIssue* issue = Add();
    issue->SetIssueType(type);
    issue->SetObjectName(objectName);
    return issue;
}

void TQAIssueList::Clear() {
    FList.clear();
}

bool TQAIssueList::HasIssue(std::string_view key) const {
    for (const auto& issue : FList)
        if (issue->AsString() == key) return true;
    return false;
}

// Clearing comes first, so a plan without a calendar ends with no issues and not with those of the
// last run. FIsVDN has to be set before the checks, as several skip future months or return at
// once depending on it.
void TQAIssueList::FillIssues() {
    Clear();
    TPlan* owner = plan();
    if (!owner || !owner->Cal()) return;
    FIsVDN = !owner->LongTerm();
    CheckPasture();
    CheckCrops();
    CheckFeed();
    CheckLiveweights();
    CheckSales();
    CheckPurchases();
    CheckTransfers();
    CheckGrazing();
    CheckEnterprises();
    // Has to come last: the purge keeps only keys that match a present issue, so running it before
    // the checks would delete them all.
    PurgeExceptions();
}

// Leaves the keys alone when the run calendar counts more than 12, or when there is no plan or
// calendar to judge by.
void TQAIssueList::PurgeExceptions() {
    TPlan* owner = plan();
    if (!owner || !owner->Cal() || owner->Cal()->Run()->Count() > 12) return;
    TUndoStringList& keys = *FExceptions;
    int i = 0;
    // The index moves on only when a key is kept. After a deletion the next key has moved into the
    // same position and must be tested there.
    while (i < keys.Count()) {
        if (HasIssue(keys.GetItem(i)))
            ++i;
        else
            keys.DeleteItem(i);
    }
}

// Returns borrowed pointers in the order ForEachMob visits them, which is also the order in which
// the per-mob checks list their issues.
std::vector<TMob*> TQAIssueList::mobsInOrder() const {
    std::vector<TMob*> mobs;
    ForEachMob(*plan(), [&mobs](TMob& mob) { mobs.push_back(&mob); });
    return mobs;
}

// Reports on the plan as a whole, each pasture issue at most once, by leaving its loop at the
// first month that shows it. The cover check applies only when FIsVDN is set; the growth checks
// apply to any plan.
void TQAIssueList::CheckPasture() {
    TPlan& owner = *plan();
    std::vector<const TMonth*> months;
    const std::vector<std::int32_t> codes = qaDisplayCodes(owner, &months);
    const std::string name = owner.Name();

    if (FIsVDN) {
        // The first month counts as following one with covers.
        bool previousHadCovers = true;
        // It takes two months in a row without covers. With covers in March and none in April or
        // May, the issue is raised at May. Future months are passed over and do not change what is
        // remembered of the month before.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (months[i]->IsFuture()) continue;
            const bool hasCovers = owner.Covers().GetAnyByMonth(codes[i], 0);
            if (!hasCovers && !previousHadCovers) {
                AddIssue(TQAIssueType::qaNoCover, name);
                break;
            }
            previousHadCovers = hasCovers;
        }
    }

    std::vector<float> rates;
    rates.reserve(codes.size());
    for (std::int32_t code : codes) rates.push_back(qaGrowthRate(owner, code));
    for (float rate : rates) {
        if (rate <= 0.0f) {
            AddIssue(TQAIssueType::qaNoPGR, name);
            break;
        }
    }
    // Compares July with the displayed month after it; if July is the last one shown, nothing is
    // tested. The bound is written as i + 1 < size() because size() is unsigned, and size() - 1
    // would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        if (qaMonthOfCode(codes[i]) == 7 && rates[i] > rates[i + 1]) {
            AddIssue(TQAIssueType::qaJulyPGR, name);
            break;
        }
    }
    // Starts from May and looks one month ahead, so June is judged only when May is displayed
    // before it.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        if (qaMonthOfCode(codes[i]) == 5 && rates[i + 1] > rates[i]) {
            AddIssue(TQAIssueType::qaJunePGR, name);
            break;
        }
    }
}

// Adds one issue per block whose crops exceed its area, under the block's own name.
void TQAIssueList::CheckCrops() {
    TPastoralBlockList& blocks = plan()->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) {
        TPastoralBlock* block = blocks.GetBlock(i);
        if (block->Crops().BlockAreaExceeded()) AddIssue(TQAIssueType::qaCropArea, block->Name());
    }
}

// Makes two separate tests: one issue per supplement of class fcFeed or fcForage with any bought
// amount, named after the feed, then one for the whole plan on the share of demand.
void TQAIssueList::CheckFeed() {
    TPlan& owner = *plan();
    TSupplementList& supps = owner.Supps();
    for (int i = 0; i < supps.Count(); ++i) {
        TSupplement* supp = supps.GetSupp(i);
        const TFeed* feed = supp->Feed();
        if (!feed) continue;
        const TFeedClass feedClass = feed->FeedClass();
        if ((feedClass == TFeedClass::fcFeed || feedClass == TFeedClass::fcForage) &&
            supp->TotalBought() > 0.0f)
            AddIssue(TQAIssueType::qaBuyFeed, feed->Name());
    }
    std::vector<const TMonth*> months;
    const std::vector<std::int32_t> codes = qaDisplayCodes(owner, &months);
    for (std::size_t m = 0; m < codes.size(); ++m) {
        if (FIsVDN && months[m]->IsFuture()) continue;
        // The shares of all supplements are added before the test, so 40% and 35% in one month
        // make 75% and raise the issue, though neither would alone. Exactly 70% does not.
        float pct = 0.0f;
        for (int i = 0; i < supps.Count(); ++i)
            pct += supps.GetSupp(i)->GetTotalPctOfDemand(codes[m], 0);
        if (pct > HighSupplementPct) {
            AddIssue(TQAIssueType::qaHiSupp, owner.Name());
            break;
        }
    }
}

// Goes over the mobs three times, for see-saw gains, for gains beyond a daily limit and for actual
// weighings, so the issues are grouped by test and not by mob. The first two tests need animals in
// the months they use.
void TQAIssueList::CheckLiveweights() {
    TPlan& owner = *plan();
    std::vector<const TMonth*> months;
    const std::vector<std::int32_t> codes = qaDisplayCodes(owner, &months);
    const std::vector<TMob*> mobs = mobsInOrder();
    const std::size_t n = codes.size();

    for (TMob* mob : mobs) {
        for (std::size_t m = 1; m + 1 < n; ++m) {
            if (!qaMobHasResults(*mob, codes[m - 1]) || !qaMobHasResults(*mob, codes[m]) ||
                !qaMobHasResults(*mob, codes[m + 1]))
                continue;
            const float a = mob->GetBwg(codes[m - 1]);
            const float b = mob->GetBwg(codes[m]);
            const float c = mob->GetBwg(codes[m + 1]);
            // The middle month must differ in sign from both neighbours and by more than 0.5 kg a
            // day from each. Gains of 0.4, -0.2 and 0.5 are a valley, with differences of 0.6 and
            // 0.7; 0.2, -0.2 and 0.5 are not, as the first difference is only 0.4.
            const bool valley =
                a > 0 && b < 0 && c > 0 && a - b > SeeSawThreshold && c - b > SeeSawThreshold;
            const bool peak =
                a < 0 && b > 0 && c < 0 && b - a > SeeSawThreshold && b - c > SeeSawThreshold;
            if (valley || peak) {
                AddIssue(TQAIssueType::qaSeeSaw, mob->Name());
                break;
            }
        }
    }

    for (TMob* mob : mobs) {
        const TSexType sex = mob->MobClass().Sex().Sex();
        const bool ewes = mob->MixedAge() && sex == TSexType::sxEwe;
        const bool cows = mob->MixedAge() && sex == TSexType::sxHeifer;
        // The flags collect over the months so that each issue appears at most once per mob,
        // however many months show it.
        bool eweLoss = false, eweGain = false, cowLoss = false, cowGain = false, hiGain = false;
        // The last displayed month is not judged. When FIsVDN is set, a month is also left out if
        // the one after it is still in the future.
        for (std::size_t m = 0; m + 1 < n; ++m) {
            if (FIsVDN && months[m + 1]->IsFuture()) continue;
            if (!qaMobHasResults(*mob, codes[m])) continue;
            const double g = mob->GetBwg(codes[m]);
            if (ewes) {
                // Gains are in kg a day, so -0.085 is a loss of 85 g. The ewe and cow limits need
                // a mixed-age mob; the 2 kg limit further down applies to every mob.
                if (g < -0.085) eweLoss = true;
                if (g > 0.015 && qaIsJulyOrAugust(codes[m])) eweGain = true;
            }
            if (cows) {
                if (g < -1.0) cowLoss = true;
                if (g > 0.1 && qaIsJulyOrAugust(codes[m])) cowGain = true;
            }
            if (g > 2.0) hiGain = true;
        }
        const std::string name = mob->Name();
        if (eweLoss) AddIssue(TQAIssueType::qaEweLoss, name);
        if (eweGain) AddIssue(TQAIssueType::qaEweGain, name);
        if (cowLoss) AddIssue(TQAIssueType::qaCowLoss, name);
        if (cowGain) AddIssue(TQAIssueType::qaCowGain, name);
        if (hiGain) AddIssue(TQAIssueType::qaHiGain, name);
    }

    if (!FIsVDN) return;
    // Reports a mob once, at its first past weighing that is out of tolerance or has no positive
    // weight. The event type is tested besides the class, so a TWeight with another type is passed
    // over.
    for (TMob* mob : mobs) {
        TEventSet& events = qaDisplayEvents(*mob);
        for (int i = 0; i < events.Count(); ++i) {
            auto* weighing = dynamic_cast<TWeight*>(events.GetEvent(i));
            if (!weighing || weighing->EventType() != TMobEventType::etWeight) continue;
            if (weighing->IsFuture()) continue;
            if (!weighing->WithinCooey() || weighing->LiveWeight() <= 0.0f) {
                AddIssue(TQAIssueType::qaLwtDiff, mob->Name());
                break;
            }
        }
    }
}

// Looks only at sales that are not in the future, and gathers flags so that a mob gets each issue
// at most once, whatever its number of sales.
void TQAIssueList::CheckSales() {
    if (!FIsVDN) return;
    for (TMob* mob : mobsInOrder()) {
        bool noActual = false, weight = false, price = false;
        TEventSet& events = qaDisplayEvents(*mob);
        for (int i = 0; i < events.Count(); ++i) {
            auto* sale = dynamic_cast<TSale*>(events.GetEvent(i));
            if (!sale || sale->EventType() != TMobEventType::etSale || sale->IsFuture()) continue;
            const float actualWt = sale->ActualSoldWt();
            if (actualWt == 0.0f || sale->ActualPrice() == 0.0f) noActual = true;
            // Each ratio is taken only when its actual value is above 0, which keeps the divisions
            // valid. A sale without a weight or price is reported as lacking actual data, and the
            // price total can still be compared when only the weight is missing.
            if (actualWt > 0.0f) {
                const float ratio = sale->ModelSoldWt() / actualWt;
                if (ratio < SaleWeightLow || ratio > SaleWeightHigh) weight = true;
            }
            const float actualTotal = sale->ActualPriceTotal();
            if (actualTotal > 0.0f && qaPriceRatioOutside(sale->ModelPriceTotal(), actualTotal))
                price = true;
        }
        const std::string name = mob->Name();
        if (noActual) AddIssue(TQAIssueType::qaSaleAct, name);
        if (weight) AddIssue(TQAIssueType::qaSaleWt, name);
        if (price) AddIssue(TQAIssueType::qaSalePrice, name);
    }
}

// Follows CheckSales but without a weight test: a purchase lacks actual data when its price is 0.
// The type test keeps out TAcquire events that are not purchases.
void TQAIssueList::CheckPurchases() {
    if (!FIsVDN) return;
    for (TMob* mob : mobsInOrder()) {
        bool noActual = false, price = false;
        TEventSet& events = qaDisplayEvents(*mob);
        for (int i = 0; i < events.Count(); ++i) {
            auto* purchase = dynamic_cast<TAcquire*>(events.GetEvent(i));
            if (!purchase || purchase->EventType() != TMobEventType::etPurchase ||
                purchase->IsFuture())
                continue;
            if (purchase->ActualPrice() == 0.0f) noActual = true;
            const float actualTotal = purchase->ActualPriceTotal();
            if (actualTotal > 0.0f && qaPriceRatioOutside(purchase->ModelPriceTotal(), actualTotal))
                price = true;
        }
        const std::string name = mob->Name();
        if (noActual) AddIssue(TQAIssueType::qaBuyAct, name);
        if (price) AddIssue(TQAIssueType::qaBuyPrice, name);
    }
}

// First compares the off-farm head counts out and in per species over the whole plan, then looks
// at whether each transfer's other end could be found. Neither part depends on FIsVDN or skips
// future events.
void TQAIssueList::CheckTransfers() {
    TPlan& owner = *plan();
    TEnterpriseList& enterprises = owner.Enterprises();
    constexpr std::array<std::pair<TSpecies, TQAIssueType>, 3> balanced = {
        {{TSpecies::spSheep, TQAIssueType::qaSheepTr},
         {TSpecies::spBeef, TQAIssueType::qaBeefTr},
         {TSpecies::spDeer, TQAIssueType::qaDeerTr}}};
    for (const auto& [species, issue] : balanced) {
        // Totals run over all mobs of the species, so 50 sent off by one mob balance 30 and 20
        // brought in by two others. Dates are not matched, only the sums within the display range.
        std::int64_t out = 0;
        std::int64_t in = 0;
        ForEachMobOfSpecies(enterprises, species, [&](TMob& mob) {
            TEventSet& events = qaDisplayEvents(mob);
            for (int i = 0; i < events.Count(); ++i) {
                TMobEvent* event = events.GetEvent(i);
                if (auto* transferOut = dynamic_cast<TTransferOut*>(event)) {
                    if (transferOut->Dest().OffFarm()) out += transferOut->Sold();
                } else if (auto* transferIn = dynamic_cast<TTransferIn*>(event)) {
                    if (transferIn->Source().OffFarm()) in += transferIn->Number();
                }
            }
        });
        if (out != in) AddIssue(issue, owner.Name());
    }

    for (TMob* mob : mobsInOrder()) {
        TEventSet& events = qaDisplayEvents(*mob);
        for (int i = 0; i < events.Count(); ++i) {
            TMobEvent* event = events.GetEvent(i);
            TRemoteMob* link = nullptr;
            bool destination = false;
            if (auto* transferOut = dynamic_cast<TTransferOut*>(event)) {
                link = &transferOut->Dest();
                destination = true;
            } else if (auto* transferIn = dynamic_cast<TTransferIn*>(event)) {
                link = &transferIn->Source();
            }
            // Events that are not transfers leave the link null. The destination flag then picks
            // between the issue types for the far end of a transfer out and of a transfer in.
            if (!link) continue;
            // There is no stop at the first problem, so a mob with two unresolved transfers gets
            // two issues, alike in key if their status and direction agree. Any status not named
            // here raises nothing.
            switch (link->Status()) {
                case TResolveStatus::rsNoFarm:
                    AddIssue(destination ? TQAIssueType::qaNoTransferDestFarm
                                         : TQAIssueType::qaNoTransferSrcFarm,
                             mob->Name());
                    break;
                case TResolveStatus::rsNoEnterprise:
                    AddIssue(destination ? TQAIssueType::qaNoTransferDestEnt
                                         : TQAIssueType::qaNoTransferSrcEnt,
                             mob->Name());
                    break;
                case TResolveStatus::rsNoMob:
                    AddIssue(destination ? TQAIssueType::qaNoTransferDestMob
                                         : TQAIssueType::qaNoTransferSrcMob,
                             mob->Name());
                    break;
                default:
                    break;
            }
        }
    }
}

// A missing contract is reported in place of a zero amount, never along with it, since the amount
// is looked at only when the contract is there. Mobs under any other ownership are not checked.
void TQAIssueList::CheckGrazing() {
    for (TMob* mob : mobsInOrder()) {
        const TOwnership ownership = mob->Ownership();
        if (ownership == TOwnership::osGrazedOn) {
            if (!mob->ContractOn())
                AddIssue(TQAIssueType::qaNoContract, mob->Name());
            else if (mob->FinancialPeriods().Display().Data().GrazingOn().Dollars() == 0.0f)
                AddIssue(TQAIssueType::qaGrazeInc, mob->Name());
        } else if (ownership == TOwnership::osGrazedOff) {
            if (!mob->ContractOff())
                AddIssue(TQAIssueType::qaNoContract, mob->Name());
            else if (mob->FinancialPeriods().Display().Data().ModelGrazingOff().Dollars() == 0.0f)
                AddIssue(TQAIssueType::qaGrazeInc, mob->Name());
        }
    }
}

// Divides the displayed revenue by the dry matter eaten on the farm and leaves the judgement to
// QAIncomeIssue. Revenue of 12000 over 100000 eaten gives 0.12, which lies within the sheep band.
void TQAIssueList::CheckEnterprises() {
    TEnterpriseList& enterprises = plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        const float revenue =
            enterprise->FinancialPeriods().Display().Data().Revenue().GetDollarsByShare(
                TSharePart::shTot);
        const float eaten = enterprise->StockPeriods()
                                .AllUnits()
                                .Display()
                                .Data()
                                .OnFarm()
                                .All()
                                .Demand()
                                .Total()
                                .Eaten()
                                .DM()
                                .Total();
        // Has to come before the division. An enterprise that ate nothing gets this issue alone,
        // with no income test.
        if (eaten == 0.0f) {
            AddIssue(TQAIssueType::qaNoEnt, enterprise->Name());
            continue;
        }
        const double income = static_cast<double>(revenue) / static_cast<double>(eaten);
        if (const auto issue = QAIncomeIssue(enterprise->Species(), income))
            AddIssue(*issue, enterprise->Name());
    }
}

// Writes the ignore keys alone. After a read, the issue list holds whatever it held before until
// FillIssues runs again.
void TQAIssueList::WriteStream(MemoryStream& s) {
    FExceptions->WriteStream(s);
}

void TQAIssueList::ReadStream(MemoryStream& s) {
    FExceptions->ReadStream(s);
}

char TQAIssueList::ReadJSON(MemoryStream& s) {
    const std::size_t start = s.Position();
    std::uint8_t next = 0;
    // Finds the first character that is not white space, to tell a list from an object. At the end
    // of the stream the loop stops with no bracket found, and the base class's reader takes over.
    do {
        if (s.TryRead(&next, 1) < 1) break;
    } while (next == ' ' || next == '\t' || next == '\r' || next == '\n');
    // Goes back to where the value began, because the calls below read it from its start. Without
    // this they would begin after its opening bracket.
    s.Seek(start);
    CheckJSONObjectOrList(s);
    if (next != '[') return TUndoObject::ReadJSON(s);
    // An earlier build's list: only ever written empty, and read as no keys whatever it holds.
    return SkipJSONValue(s);
}

}  // namespace verdane
