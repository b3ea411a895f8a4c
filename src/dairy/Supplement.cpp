/*
 * Holds one feed's trading, opening stock and fed-out amounts, and derives its inventory from
 * them. Entered purchases and sales are stored series; the period list is filled from the
 * supplement on demand, and most totals and queries read that list. Setters for opening stock and
 * totals work backwards: they change entered trading until the inventory gives the wanted figure,
 * reading it again after a change. The fed-out series stay outside undo and the stored forms. The
 * stream methods at the end read several older layouts and write one.
 */
#include "dairy/Supplement.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriod.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/SupplementList.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/MobList.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TSupplement::Info = RegisterClass<TSupplement>("TSupplement", 'U');

namespace {

// Legacy gates of the supplement body.
constexpr std::int16_t TwelveValuesBelow = 6136;
// Both ends of the monthly band are included, so 6136 and 6400 still hold monthly series and 6401
// is the first version with daily ones.
constexpr std::int16_t MonthlySeriesFrom = 6136;
constexpr std::int16_t MonthlyTradingFrom = 6203;
constexpr std::int16_t MonthlySeriesTo = 6400;
constexpr std::int16_t RetiredValueBelow = 6208;
constexpr std::int16_t SecondRetiredAbove = 6123;
constexpr std::int16_t SplitCropsBelow = 6515;

}  // namespace

// These series have no parent and record no undo, so filling them with computed feeding leaves no
// undo steps behind.
std::unique_ptr<TDailySingle> UnrecordedDailySeries() {
    auto series = std::make_unique<TDailySingle>(nullptr);
    series->SetNoUndo(true);
    return series;
}

TSupplement::TSupplement(TUndoObject* parent)
    : TFarmObject(parent),
      FOpenOnHand(this),
      FFedOutDairyCalves(UnrecordedDailySeries()),
      FFedOutDairyCows(UnrecordedDailySeries()),
      FFedOutLactMobs(UnrecordedDailySeries()),
      FBought(std::make_unique<TDailySingle>(this)),
      FSold(std::make_unique<TDailySingle>(this)),
      FCloseOnHand(this),
      FFeed(this),
      FSellSurplus(this),
      FPeriods(std::make_unique<TSuppPeriodList>(this)) {
    // The reference needs the farm's feeds list to look its feed up in; outside a farm it is left
    // without one.
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) FFeed.SetDataList(&farm->Feeds());
    // The callback holds a plain pointer to this supplement, which is sound because the supplement
    // owns the list and so outlives it.
    FPeriods->SetOnFill([this](TPeriodList& list) { fillPeriods(list); });
}

TSupplement::~TSupplement() = default;

const ChildTable& TSupplement::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Bought", 1, &ChildOf<&TSupplement::FBought>},
                                   {"Sold", 2, &ChildOf<&TSupplement::FSold>},
                                   {"Feed", 3, &ChildOf<&TSupplement::FFeed>},
                                   {"OpenOnHand", 4, &ChildOf<&TSupplement::FOpenOnHand>},
                                   {"CloseOnHand", 5, &ChildOf<&TSupplement::FCloseOnHand>},
                                   {"SellSurplus", 6, &ChildOf<&TSupplement::FSellSurplus>}});
    return table;
}

std::string TSupplement::Name() const {
    const TFeed* feed = Feed();
    return feed ? feed->Name() : std::string();
}

TSupplementList* TSupplement::List() const {
    return dynamic_cast<TSupplementList*>(Parent());
}

TPlan* TSupplement::Plan() const {
    TSupplementList* list = List();
    return list ? list->Plan() : nullptr;
}

TFeed* TSupplement::Feed() const {
    return static_cast<TFeed*>(FFeed.Reference());
}

void TSupplement::SetFeed(TFeed* feed) {
    FFeed.SetReference(feed);
}

// Decided by the feed's current name, so renaming a feed can change the answer.
bool TSupplement::IsColostrum() const {
    const TFeed* feed = Feed();
    return feed && feed->Name() == ColostrumFeedName;
}

// Fed out -----------------------------------------------------------------------------------------

TDailySingle* TSupplement::fedOutSeries(TFedTo fedTo) const {
    switch (fedTo) {
        case TFedTo::ftCalves:
            return FFedOutDairyCalves.get();
        case TFedTo::ftAdults:
            return FFedOutDairyCows.get();
        case TFedTo::ftLactMobs:
            return FFedOutLactMobs.get();
        // The total has no series of its own; GetFedOut and SetFedOut deal with it before coming
        // here.
        default:
            return nullptr;
    }
}

// The total is calves plus cows; the ftLactMobs series is not part of it and must be asked for
// separately. Utilisation is a percentage, so 200 units at 80 read as 160. Without a feed the
// utilised amount is 0, though the plain amount is still given.
float TSupplement::GetFedOut(std::int32_t code, std::int32_t subCode, TFedTo fedTo, bool util) {
    float x = 0;
    if (fedTo == TFedTo::ftTotal)
        x = FFedOutDairyCalves->GetTotalByMonth(code, subCode) +
            FFedOutDairyCows->GetTotalByMonth(code, subCode);
    else if (TDailySingle* series = fedOutSeries(fedTo))
        x = series->GetTotalByMonth(code, subCode);
    if (util) {
        const TFeed* feed = Feed();
        x = feed ? x * feed->Util2().GetByMonth(code, subCode) / 100 : 0.0f;
    }
    return x;
}

void TSupplement::SetFedOut(std::int32_t code, std::int32_t subCode, TFedTo fedTo, bool util,
                            float x) {
    if (util) {
        const TFeed* feed = Feed();
        const float utilisation = feed ? feed->Util2().GetByMonth(code, subCode) : 0.0f;
        // The reverse of the read: 160 utilised at 80 percent is stored as 200 units. With no feed
        // or a utilisation of 0 the division is skipped and the amount is stored as given.
        if (utilisation > 0) x /= utilisation / 100;
    }
    // Calves keep their amount and cows take the rest. With 30 fed to calves, a total of 100 gives
    // cows 70; a total of 20 gives cows 0, and the total then reads 30.
    if (fedTo == TFedTo::ftTotal)
        FFedOutDairyCows->SetTotalByMonth(
            code, subCode, std::max(0.0f, x - FFedOutDairyCalves->GetTotalByMonth(code, subCode)));
    else if (TDailySingle* series = fedOutSeries(fedTo))
        series->SetTotalByMonth(code, subCode, x);
}

float TSupplement::GetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    // The conversion takes the month code alone, so the three thirds of a month share one factor.
    // SetFedOutUtilStdDM converts back with the same month and measure.
    return feed->UnitsToMeasure(GetFedOut(code, subCode, fedTo, false), code,
                                TFeedMeasure::fmUtilStdDM);
}

void TSupplement::SetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo,
                                     float x) {
    const TFeed* feed = Feed();
    if (!feed) return;
    SetFedOut(code, subCode, fedTo, false,
              feed->MeasureToUnits(x, code, TFeedMeasure::fmUtilStdDM));
}

void TSupplement::ClearFedOut() {
    FFedOutDairyCalves->Clear();
    FFedOutDairyCows->Clear();
    FFedOutLactMobs->Clear();
}

// Trading ----------------------------------------------------------------------------------------

float TSupplement::GetBought(std::int32_t code, std::int32_t subCode) {
    // Feeding is brought up to date before purchases are read, so this call can do far more work
    // than GetSold, which reads its series directly.
    if (TSupplementList* list = List()) list->UpdateDairyFeeding();
    return FBought->GetTotalByMonth(code, subCode);
}

float TSupplement::GetSold(std::int32_t code, std::int32_t subCode) {
    return FSold->GetTotalByMonth(code, subCode);
}

void TSupplement::SetBought(std::int32_t code, std::int32_t subCode, float x) {
    // A negative amount is not stored; Change is called and the old value stays.
    if (x < 0) return Change();
    FBought->SetFirstByMonth(code, subCode, x);
}

void TSupplement::SetSold(std::int32_t code, std::int32_t subCode, float x) {
    if (x < 0) return Change();
    FSold->SetLastByMonth(code, subCode, x);
}

float TSupplement::GetOpen(std::int32_t code, std::int32_t subCode) {
    const TSuppPeriodSet* set = FPeriods->GetMonthByCode(code, subCode);
    return set ? set->Open() : 0.0f;
}

// Stock at the start of a period follows from what came before, so a new opening is reached by
// changing the trading of the third just before it. Only the first period of the run has an
// entered opening, held in OpenOnHand.
void TSupplement::SetOpen(std::int32_t code, std::int32_t subCode, float x) {
    if (x < 0) return Change();
    const TMonth* first = Cal()->Run()->Months().First();
    if (first && code == first->Code() && (subCode == 0 || subCode == 1)) {
        SetOpenOnHand(x);
        return;
    }
    std::int32_t before = code;
    std::int32_t third = subCode - 1;
    // A whole month or its first third follows the last third of the previous month; third 2 or 3
    // follows the third before it in the same month.
    if (subCode <= 1) {
        before = PrevMonthCode(code);
        third = 3;
    }
    // The opening and both trades are read before anything is written, since either write changes
    // the inventory they are judged against.
    const float opening = GetOpen(code, subCode);
    float bought = GetBought(before, third);
    float sold = GetSold(before, third);
    // More stock is found by selling less first, then by buying the remainder. Going from 100 to
    // 150 with 20 sold and none bought makes sold -30, which becomes 30 bought and 0 sold.
    if (x > opening) {
        sold -= x - opening;
        if (sold < 0) {
            bought -= sold;
            sold = 0;
        }
    } else if (x < opening) {
        // Less stock is reached by buying less first, then by selling the remainder. Going from
        // 100 to 60 with 10 bought and none sold makes bought -30, which becomes 30 sold and 0
        // bought.
        bought -= opening - x;
        if (bought < 0) {
            sold -= bought;
            bought = 0;
        }
    } else {
        return;
    }
    SetSold(before, third, sold);
    SetBought(before, third, bought);
}

void TSupplement::SetOpenOnHand(float x) {
    if (x < 0 || x == FOpenOnHand.Value()) return Change();
    FOpenOnHand.SetValue(x);
}

float TSupplement::TotalBought() {
    return FPeriods->Display().Bought();
}

// Comes from the inventory, where sales are cut to the stock available, so it can be lower than
// the sales entered.
float TSupplement::TotalSold() {
    return FPeriods->Display().Sold();
}

namespace {

// The thirds of the display range as (code, sub-code), in date order.
std::vector<std::pair<std::int32_t, std::int32_t>> displayThirds(TCalendar& cal) {
    std::vector<std::pair<std::int32_t, std::int32_t>> thirds;
    const TMonthList& months = cal.Display()->Months();
    for (int m = 0; m < months.Count(); ++m)
        for (std::int32_t third = 1; third <= 3; ++third)
            thirds.emplace_back(months.GetMonth(m)->Code(), third);
    return thirds;
}

}  // namespace

// Spreads the change over the thirds of the display range, earliest first. A rise goes into the
// first third; a fall empties thirds in turn until enough is gone.
void TSupplement::SetTotalBought(float x) {
    if (x < 0) return Change();
    if (x == TotalBought()) return;
    const auto thirds = displayThirds(*Cal());
    const auto walkPurchases = [&] {
        for (const auto& [code, third] : thirds) {
            // The total is read again for each third, so each takes just the difference still
            // open. With 30 and 70 bought and a target of 60, the first third drops to 0, the
            // total becomes 70, and the second drops to 60.
            SetBought(code, third, std::max(0.0f, GetBought(code, third) + x - TotalBought()));
            // The comparison is exact; if rounding keeps it from being met, the later thirds go on
            // absorbing what difference remains.
            if (TotalBought() == x) return;
        }
    };
    walkPurchases();
    if (TotalBought() <= x) return;
    // Reached when lowering purchases was not enough. Sales are reduced by the excess: with 30
    // sold and a total of 50 against a wanted 40, the target is 20. Purchases are then walked once
    // more against the changed inventory.
    const float target = TotalSold() + x - TotalBought();
    for (const auto& [code, third] : thirds) {
        SetSold(code, third, std::max(0.0f, GetSold(code, third) + target - TotalSold()));
        if (TotalSold() == target) break;
    }
    walkPurchases();
}

void TSupplement::SetTotalSold(float x) {
    if (x < 0) return Change();
    if (x == TotalSold()) return;
    const auto thirds = displayThirds(*Cal());
    // Runs from the latest third back. The total holds sales after the inventory's cuts, so what
    // one third cannot supply passes to the one before: wanting 50 when the last third yields 20
    // adds 30 to the previous third's entry.
    for (auto third = thirds.rbegin(); third != thirds.rend(); ++third) {
        SetSold(third->first, third->second,
                std::max(0.0f, GetSold(third->first, third->second) + x - TotalSold()));
        if (TotalSold() == x) return;
    }
}

// Queries ----------------------------------------------------------------------------------------

float TSupplement::GetTotalPctOfDemand(std::int32_t code, std::int32_t subCode) {
    TSupplementList* list = List();
    const float demand = list ? list->GetDemand(code, subCode) : 0.0f;
    // Also covers a supplement without a list, and keeps the division below from meeting a demand
    // of 0.
    if (demand <= 0) return 0.0f;
    return GetFedOutUtilStdDM(code, subCode, TFedTo::ftTotal) * 100 / demand;
}

bool TSupplement::BeingFed() {
    return FPeriods->Display().Consumed() > 0;
}

bool TSupplement::BeingProduced() {
    return FPeriods->Display().Produced() > 0;
}

float TSupplement::TotRawDMSold() {
    return FPeriods->Display().TotRawDMSold();
}

float TSupplement::MaxFedOut() {
    float most = 0;
    const TMonthList& months = Cal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m)
        most = std::max(most, GetFedOut(months.GetMonth(m)->Code(), 0, TFedTo::ftTotal, false));
    return most;
}

// The share of consumption covered by purchases, automatic ones included, limited to 0 to 1: 50
// bought against 40 consumed gives 1. The same object is returned and overwritten on each call, so
// copy the value before asking again.
TPercent& TSupplement::PaidFor() {
    if (!FPaidFor) FPaidFor = std::make_unique<TPercent>();
    const TSuppPeriodSet& display = FPeriods->Display();
    FPaidFor->SetQuotient(display.BoughtInclAuto(), display.Consumed());
    FPaidFor->Constrain(0, 1);
    return *FPaidFor;
}

// Sales as entered: the inventory may have cut them to nothing, and they are kept all the same.
float TSupplement::enteredSales(const TMonthRange& range) const {
    return FSold->GetTotalBetween(range.StartDateInt(), range.EndDateInt());
}

// Looks at the whole run. Crop costs count even before anything is produced, and a marked
// supplement is never empty, whatever its amounts.
bool TSupplement::IsEmpty() {
    if (OpenOnHand() > 0) return false;
    const TSuppPeriodSet& all = FPeriods->All();
    if (all.Consumed() > 0 || all.Produced() > 0 || all.ProdCost() > 0 ||
        all.RegrassingCost() > 0 || all.Bought() > 0 || enteredSales(*Cal()->Run()) > 0)
        return false;
    return !FMarked;
}

bool TSupplement::IsDisplayEmpty() {
    const TSuppPeriodSet& display = FPeriods->Display();
    // The display range may begin after the run does, so the stock at its own start is tested in
    // place of OpenOnHand. Costs without produce do not count here.
    if (display.Open() > 0 || display.Consumed() > 0 || display.Produced() > 0 ||
        display.Bought() > 0 || enteredSales(*Cal()->Display()) > 0)
        return false;
    return !FMarked;
}

bool TSupplement::InUseByMobs() const {
    const TFeed* feed = Feed();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!feed || !farm || farm->Plans().Count() == 0) return false;
    // Only the last plan is searched, and mobs that are not dairy mobs are passed over. The count
    // test above keeps the index from becoming -1 on a farm without plans.
    return AnyMob(*farm->Plans().GetPlan(farm->Plans().Count() - 1), [feed](TMob& mob) {
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        return dairy && dairy->Intake().Using(feed);
    });
}

bool TSupplement::HasTrading() {
    const TMonthList& months = Cal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        // Tests month totals of the entered series, so a sale that the inventory cut to nothing
        // still counts as trading.
        if (GetBought(code, 0) > 0 || GetSold(code, 0) > 0) return true;
    }
    return false;
}

// Clears trading in the display months only; entries elsewhere in the run stay. The result tells
// whether anything was removed, and months without trading are not written to.
bool TSupplement::EliminateTrading() {
    bool changed = false;
    const TMonthList& months = Cal()->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        if (GetBought(code, 0) > 0 || GetSold(code, 0) > 0) {
            FBought->SetDailyByMonth(code, 0, 0);
            FSold->SetDailyByMonth(code, 0, 0);
            changed = true;
        }
    }
    return changed;
}

// Unlike EliminateTrading this empties both series over their full length and the opening stock
// too; the fed-out series are left alone, as ClearFedOut handles them.
void TSupplement::Clear() {
    FBought->Clear();
    FSold->Clear();
    SetOpenOnHand(0);
}

void TSupplement::DropAfter(std::int32_t code) {
    FBought->DropAfter(code);
    FSold->DropAfter(code);
}

// Only the trading series are trimmed; OpenOnHand keeps its value.
void TSupplement::DropBefore(std::int32_t code) {
    FBought->DropBefore(code);
    FSold->DropBefore(code);
}

void TSupplement::MoveYear(std::int32_t years) {
    FBought->MoveYear(years);
    FSold->MoveYear(years);
}

// Stored forms
// -------------------------------------------------------------------------------------

void TSupplement::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    if (v < TwelveValuesBelow)
        for (int k = 0; k < 12; ++k) s.ReadSingle();
    if (v >= MonthlySeriesFrom && v <= MonthlySeriesTo) {
        TMonthlySingle retired(nullptr);
        retired.ReadStream(s);
    }
    if (v >= MonthlyTradingFrom && v <= MonthlySeriesTo) {
        TMonthlySingle bought(nullptr), sold(nullptr);
        // The series are marked as totals before they are copied, so that the monthly figures are
        // taken as amounts for the month.
        bought.SetDataType(TDataType::dtTotal);
        sold.SetDataType(TDataType::dtTotal);
        bought.ReadStream(s);
        sold.ReadStream(s);
        bought.CopyToDaily(*FBought, 1);
        sold.CopyToDaily(*FSold, 2);
    }
    if (v > MonthlySeriesTo) {
        FBought->ReadStream(s);
        FSold->ReadStream(s);
    }
    FFeed.ReadStream(s);
    // The feed has to be resolved here already, because the name and the crop test below both ask
    // for it.
    FFeed.Resolve();
    // The form holds no stored name: it is the feed's, as for a supplement made for the feed.
    if (const TFeed* read = Feed()) SetName(read->Name());
    FOpenOnHand.ReadStream(s);
    FCloseOnHand.ReadStream(s);
    if (v < RetiredValueBelow) {
        s.ReadSingle();
        if (v > SecondRetiredAbove) s.ReadSingle();
    }
    const TFeed* feed = Feed();
    // Older files whose feed cannot be bought are only flagged here; nothing is converted during
    // the read.
    if (v < SplitCropsBelow && feed && !feed->CanBuy()) FNeedsUpdate = true;
}

// Writes just the newest layout. The order must stay that of ReadStream's branch for versions
// above 6400, and a new field needs a version gate there.
void TSupplement::WriteStream(MemoryStream& s) {
    FBought->WriteStream(s);
    FSold->WriteStream(s);
    FFeed.WriteStream(s);
    FOpenOnHand.WriteStream(s);
    FCloseOnHand.WriteStream(s);
}

void TSupplement::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    // The base class reads the children, the feed reference among them, so it can be resolved only
    // afterwards.
    FFeed.Resolve();
}

char TSupplement::ReadJSON(MemoryStream& s) {
    // The character returned by the base read is kept and handed on to the caller unchanged.
    const char end = TFarmObject::ReadJSON(s);
    FFeed.Resolve();
    return end;
}

}  // namespace verdane
