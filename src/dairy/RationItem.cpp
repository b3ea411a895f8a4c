/*
 * Keeps one feed line, whose stored value means units per head, units for the whole mob or a
 * percent of demand, depending on its rule. Reading goes from the ration's calendar month to the
 * mob's period set, whose demand and head count turn the value into units per head; the other
 * amounts build on that figure. Setting an amount per head, as a percent or as standard DM ends in
 * ConvertToAmountRule, which leaves a daily total for the mob.
 */
#include "dairy/RationItem.h"

#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Ration.h"
#include "farm/Farm.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "model/StdQuality.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TRationItem::Info = RegisterClass<TRationItem>("TRationItem");

namespace {

// Files from this version store the rule; older lines are per head.
constexpr std::int16_t RuleAbove = 5555;

}  // namespace

// The feed reference looks in the farm's feed list; without a farm it is given no list.
TRationItem::TRationItem(TUndoObject* parent)
    : TFarmObject(parent), FAmount(this), FFeed(this), FRule(this) {
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) FFeed.SetDataList(&farm->Feeds());
}

const ChildTable& TRationItem::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Amount", 1, &ChildOf<&TRationItem::FAmount>},
                                   {"Rule", 2, &ChildOf<&TRationItem::FRule>},
                                   {"Feed", 3, &ChildOf<&TRationItem::FFeed>}});
    return table;
}

TRation* TRationItem::Ration() const {
    return dynamic_cast<TRation*>(Parent());
}

// A negative x is ignored and the old value stays.
void TRationItem::SetValue(float x) {
    if (x >= 0) FAmount.SetValue(x);
}

TFeed* TRationItem::Feed() const {
    return static_cast<TFeed*>(FFeed.Reference());
}

// The amount counts units of the old feed, so a new feed sets it to 0, while setting the same feed
// again keeps it. Code that sets both must set the feed first.
void TRationItem::SetFeed(TFeed* feed) {
    if (feed == Feed()) return;
    FFeed.SetReference(feed);
    FAmount.SetValue(0);
}

// Amounts against the mob's demand ------------------------------------------------------------

std::int32_t TRationItem::monthCode() const {
    // 0 stands for no month. monthSet answers null for it, and demand and head count then fall
    // back to 0.
    const TRation* ration = Ration();
    if (!ration || !Farm()) return 0;
    const TMonth* month = Cal()->Run()->GetCalMonth(ration->CalMonth());
    return month ? month->Code() : 0;
}

TMobPeriodSet* TRationItem::monthSet(std::int32_t code) const {
    const TRation* ration = Ration();
    TMob* mob = ration ? ration->Mob() : nullptr;
    if (!mob || code == 0) return nullptr;
    return mob->MobPeriods().AllUnits().GetMonthByCode(code, 0);
}

float TRationItem::AmountPerHead() {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    const std::int32_t code = monthCode();
    const TMobPeriodSet* set = monthSet(code);
    const float demand = set ? set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal) : 0.0f;
    // The day's demand per head, expressed in units of this feed. It limits the result under each
    // rule, including amounts entered per head or in total.
    const float cap = feed->MeasureToUnits(demand, code, TFeedMeasure::fmUtilStdDM);
    float amount = 0;
    switch (Rule()) {
        case TRationRule::rrDailyPerHead:
            amount = Value();
            break;
        case TRationRule::rrDailyTotal:
            // A total of 500 for a mob averaging 250 head is 2 per head. The test before the
            // division gives 0 when there is no set or Any() is false.
            amount = set && set->Any() ? Value() / set->AvgNumber() : 0.0f;
            break;
        case TRationRule::rrPercentOfDemand:
            // With a demand of 16 and a value of 25, the 4 of DM is what gets converted to feed
            // units.
            amount = feed->MeasureToUnits(demand * Value() / 100, code, TFeedMeasure::fmUtilStdDM);
            break;
    }
    return std::min(amount, cap);
}

void TRationItem::SetAmountPerHead(float x) {
    SetRule(TRationRule::rrDailyPerHead);
    SetValue(x);
    ConvertToAmountRule();
}

float TRationItem::AmountTotal() {
    const TMobPeriodSet* set = monthSet(monthCode());
    const float number = set ? set->AvgNumber() : 0.0f;
    return number * AmountPerHead();
}

void TRationItem::SetAmountTotal(float x) {
    SetRule(TRationRule::rrDailyTotal);
    SetValue(x);
}

// Uses the amount after the cap in AmountPerHead. A demand of 16 with 4 from this line gives 25;
// without demand the answer is 0 and nothing is divided.
float TRationItem::AmountPercent() {
    const std::int32_t code = monthCode();
    const TMobPeriodSet* set = monthSet(code);
    const float demand = set ? set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal) : 0.0f;
    return demand > 0 ? GetAmountDMPerHead(code) * 100 / demand : 0.0f;
}

// The conversion fixes the percent at the present demand and head count: what is stored is a
// total, which does not follow later changes in demand.
void TRationItem::SetAmountPercent(float x) {
    SetRule(TRationRule::rrPercentOfDemand);
    SetValue(std::clamp(x, 0.0f, 100.0f));
    ConvertToAmountRule();
}

// The month only picks the unit conversion; the amount itself comes from the ration's own month.
float TRationItem::GetAmountDMPerHead(std::int32_t month) {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(AmountPerHead(), month, TFeedMeasure::fmUtilStdDM) : 0.0f;
}

float TRationItem::GetAmountDMTotal(std::int32_t month) {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(AmountTotal(), month, TFeedMeasure::fmUtilStdDM) : 0.0f;
}

void TRationItem::SetAmountDMPerHead(std::int32_t month, float x) {
    if (const TFeed* feed = Feed())
        SetAmountPerHead(feed->MeasureToUnits(x, month, TFeedMeasure::fmUtilStdDM));
}

void TRationItem::SetAmountDMTotal(std::int32_t month, float x) {
    if (const TFeed* feed = Feed())
        SetAmountTotal(feed->MeasureToUnits(x, month, TFeedMeasure::fmUtilStdDM));
}

// DM is a percent, and energy weighs the result against StdQuality: unit size 1000, DM 80 and a
// mean ME of half StdQuality give 400.
float TRationItem::stdDMPerUnit() const {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return feed->UnitSize() * feed->DM() / 100 * feed->ME2().Mean() / StdQuality;
}

float TRationItem::AsStdDM() {
    if (!Feed()) return 0.0f;
    return AmountPerHead() * stdDMPerUnit();
}

// When a unit holds no standard DM, x cannot be turned into units, so the amount is not replaced
// and only the conversion runs. The conversion comes last because it reads both value and rule.
void TRationItem::SetAsStdDM(float x) {
    const float perUnit = stdDMPerUnit();
    if (perUnit > 0) {
        SetValue(x / perUnit);
        SetRule(TRationRule::rrDailyPerHead);
    }
    ConvertToAmountRule();
}

float TRationItem::Cost() {
    const TFeed* feed = Feed();
    return feed ? AmountPerHead() * feed->CashPriceAvg() : 0.0f;
}

// The total is read before the rule changes, because AmountTotal depends on the rule. Within the
// cap, 3 per head for 200 head stores 600; with the rule changed first, the 3 would be taken for
// the whole mob's total. A line already on rrDailyTotal returns early, so its stored value is not
// replaced by a capped one.
void TRationItem::ConvertToAmountRule() {
    if (Rule() == TRationRule::rrDailyTotal) return;
    const float total = AmountTotal();
    SetRule(TRationRule::rrDailyTotal);
    SetValue(total);
}

// Stored forms
// -------------------------------------------------------------------------------------

void TRationItem::ReadStream(MemoryStream& s) {
    // Feed, rule, amount: the order WriteStream uses, which differs from the child table's.
    FFeed.ReadStream(s);
    FFeed.Resolve();
    // The comparison is strict: a file of version 5555 itself has no rule, and reading one there
    // would consume bytes that belong to the amount.
    if (ReadFileVersion() > RuleAbove)
        FRule.ReadStream(s);
    else
        SetRule(TRationRule::rrDailyPerHead);
    FAmount.ReadStream(s);
}

// Writes the rule without a version test, so this form reads back only under a file version above
// RuleAbove.
void TRationItem::WriteStream(MemoryStream& s) {
    FFeed.WriteStream(s);
    FRule.WriteStream(s);
    FAmount.WriteStream(s);
}

// The feed is resolved only after the base has read the children, since the reference is one of
// them; ReadJSON keeps the same order.
void TRationItem::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    FFeed.Resolve();
}

char TRationItem::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    FFeed.Resolve();
    return end;
}

}  // namespace verdane
