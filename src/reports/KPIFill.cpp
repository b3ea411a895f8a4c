// The fill of the KPI set: the runs it forces and the four builders over one table of the 42 KPIs.
#include "Common/Calendar.h"
#include "Common/UndoObject.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/GrossMargin.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/FeedWedge.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "reports/KPIData.h"

#include <cstdint>
#include <iterator>
#include <string>

namespace verdane {

namespace {

// The row of the plan's gross-margin statement that holds the gross margin.
constexpr int GrossMarginStatementRow = 30;

// What the builders read for one period: the plan's all-units sets of a month or third, and the
// statement the gross-margin builder fills once per month.
struct KPIPeriod {
    // The plan and the sets are held by reference, so a KPIPeriod is a short-lived view: Fill
    // makes one for each period of each pass and drops it before the next.
    TPlan& plan;
    // The two codes become the key of the item that is written, and the month code also selects
    // the month of the gross-margin statement.
    std::int32_t code;
    std::int32_t subCode;
    // The first sub code of the month in this fill: 1 by thirds, 0 by months.
    bool firstOfMonth;
    TLandPeriodSet& land;
    TStockPeriodSet& stock;
    TModelPeriodSet& model;
    TMilkPeriodSet& milk;
    TPlanFinancialPeriodSet& financial;
    TGrossMarginFarm& statement;

    // Ld, Sd and Fd: the day counts of the land, stock and financial sets.
    float ld() const { return static_cast<float>(land.Days()); }
    float sd() const { return static_cast<float>(stock.Days()); }
    float fd() const { return static_cast<float>(financial.Days()); }
    // The accessors from here on return references into the plan's own results. A const KPIPeriod
    // does not make those results const, so a new reader must take care only to read.
    TLandData& l() const { return land.Data(); }
    TAreaData& area() const { return land.Data().Area(); }
    // Ga: the grazed area.
    float ga() const { return area().Pasture(); }
    TStockSubData& onFarm() const { return stock.Data().OnFarm(); }
    TDietField& demand() const { return onFarm().All().Demand(); }
    TModelData& m() const { return model.Data(); }
    TGrowthData& growth() const { return model.Data().Pasture().Growth(); }
    const TSimpleField& solids() const { return milk.Data().BestNetMilk().Solids(); }
    TFeedFinancialData& feed() const { return financial.Data().Feed(); }
    // R(a, b): the feed wedge's mean rotation length over the days a..b.
    float rotation(std::int32_t first, std::int32_t last) const {
        return plan.FeedWedge().GetRotationByRange(first, last);
    }
    bool anyMoney() const { return financial.Any(); }
};

using KPIReader = float (*)(const KPIPeriod&);
using KPICondition = bool (*)(const KPIPeriod&);

// Each value stands for one pass of Fill over all periods. A builder that is added here must also
// join the list Fill loops over, or its rows are never written.
enum class KPIBuilder { Physical, GrossMargin, CapitalValue, Production };

// One KPI: its name, units, decimals and mean-only flag, the builder that writes it and the
// readers of its item's values; a value without a reader stays 0. An item is written only for
// the periods where `written` holds (every period without it).
struct KPIRow {
    // The name is the key of the KPI in the set. Two rows with the same name would share one KPI,
    // and the later row would overwrite the values of the earlier one in each period.
    const char* name;
    const char* units;
    std::int32_t decimals;
    bool meanOnly;
    KPIBuilder builder;
    // The capital-value rows have neither a total nor a denominator. Their items keep 0 for both,
    // and only their start and finish carry a value.
    KPIReader total;
    KPIReader denom;
    // One reader of the two, start or finish, is enough to mark the KPI as having start and finish
    // values. The area rows have neither, so those texts stay empty although the rows are not
    // mean-only.
    KPIReader start;
    KPIReader finish;
    KPICondition written;
};

constexpr auto kpiPhysical = KPIBuilder::Physical;
constexpr auto kpiGrossMargin = KPIBuilder::GrossMargin;
constexpr auto kpiCapitalValue = KPIBuilder::CapitalValue;
constexpr auto kpiProduction = KPIBuilder::Production;

// The denominators most KPIs share.
float kpiByLandDays(const KPIPeriod& p) {
    // For the areas the total is hectares times days, so dividing by days gives a mean weighted by
    // time: 10 ha over 10 days and 13 ha over 20 days give (100 + 260) / 30 = 12 ha.
    return p.ld();
}
float kpiByGrazedAreaDays(const KPIPeriod& p) {
    // Makes a mean per hectare and day. With no grazed area the product is 0, and the mean then
    // reads 0 instead of dividing by zero.
    return p.ga() * p.ld();
}
float kpiByStockDays(const KPIPeriod& p) {
    return p.sd();
}
float kpiByMoneyDays(const KPIPeriod& p) {
    // These are the days of the financial set, not of the land or stock set, so that money is
    // spread over the period it was worked out for.
    return p.fd();
}
bool kpiWithMoney(const KPIPeriod& p) {
    // A period without money gets no item, so its days stay out of the denominator too. Two thirds
    // of 10 days with 500 in all give 500 / 20 = 25 a day, even if the month has a last third
    // without money.
    return p.anyMoney();
}
// A plan with no nitrogen has no "Nitrogen Rate"; it enters the set where nitrogen is first met.
bool kpiWithNitrogen(const KPIPeriod& p) {
    // The area tested is also the row's denominator, so an item that is written has a denominator
    // above 0. The rate is thus the amount over the treated area, not over the whole farm.
    return p.l().NArea().Total() > 0.0f;
}

// Summed in single precision, term by term, as the results hold them.
float kpiCropAreaDays(const KPIPeriod& p) {
    const float days = p.ld();
    return p.area().CashCrop() * days + p.area().Conservation() * days + p.area().FeedCrop() * days;
}

// The month's statement value, all of it in the month's first period.
float kpiMonthGrossMargin(const KPIPeriod& p) {
    // By thirds, the second and third periods add 0 but still bring their days. A month's margin
    // of 3000 with thirds of 10 days is stored as 3000, 0 and 0 over 10 each: the month's mean is
    // 3000 / 30 = 100, while the thirds alone read 300, 0 and 0.
    if (!p.firstOfMonth) return 0.0f;
    // Overwrites the statement that all periods share, so the row has to be read at once, before
    // the next month is filled in.
    p.statement.FillFromPlan(p.plan, false, false, p.code);
    return p.statement.GetRow(GrossMarginStatementRow).GetByGroup(0);
}

// Used for every margin and income call in the table, so that those rows all count the same part
// of the shares.
constexpr TSharePart kpiBothShares = TSharePart::shTot;

// "Nitrogen Boost" carries "ha" and "Nitrogen Rate" "kg", and "Milk Production" has no
// denominator (so a mean of 0): all as the indicator set has always read.
const KPIRow KPIRows[] = {
    {"Total Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.area().Farm() * p.ld(); }, kpiByLandDays, nullptr, nullptr,
     nullptr},
    {"Grazing Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.ga() * p.ld(); }, kpiByLandDays, nullptr, nullptr, nullptr},
    {"Cash Crop Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.area().CashCrop() * p.ld(); }, kpiByLandDays, nullptr,
     nullptr, nullptr},
    {"Feed Crop Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.area().FeedCrop() * p.ld(); }, kpiByLandDays, nullptr,
     nullptr, nullptr},
    {"Conservation Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.area().Conservation() * p.ld(); }, kpiByLandDays, nullptr,
     nullptr, nullptr},
    {"Crop Area", "ha", 1, false, kpiPhysical, kpiCropAreaDays, kpiByLandDays, nullptr, nullptr,
     nullptr},
    {"Nitrogen Area", "ha", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.l().NArea().Total(); }, kpiByLandDays, nullptr, nullptr,
     nullptr},
    {"Nitrogen Rate", "kg", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.l().NAmount().Total(); },
     [](const KPIPeriod& p) { return p.l().NArea().Total(); }, nullptr, nullptr, kpiWithNitrogen},
    {"Pasture Cover", "kgDM", 0, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.m().Pasture().MeanCover() * (p.ga() * p.ld()); },
     kpiByGrazedAreaDays, [](const KPIPeriod& p) { return p.m().Pasture().StartCover(); },
     [](const KPIPeriod& p) { return p.m().Pasture().FinishCover(); }, nullptr},
    {"Pasture Demand", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.demand().Pasture().Removed().DM().Total(); },
     kpiByGrazedAreaDays, nullptr, nullptr, nullptr},
    {"Maintenance Demand", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) {
         // The share is taken of what was eaten in the whole period; the denominator then brings
         // it to a hectare and day. With 30000 eaten, a MainPct of 0.5, 50 ha and 30 days, the
         // mean is 15000 / 1500 = 10.
         return p.demand().Total().Eaten().DM().Total() * p.demand().MainPct();
     },
     kpiByGrazedAreaDays, nullptr, nullptr, nullptr},
    {"Bought Supplement", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) {
         // Built like the maintenance row, but the share is taken of the supplement eaten, not of
         // the total diet.
         return p.demand().Supplement().Eaten().DM().Total() * p.demand().BoughtPct();
     },
     kpiByGrazedAreaDays, nullptr, nullptr, nullptr},
    {"Utilisation", "", 2, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.demand().Total().Util() * p.sd(); }, kpiByStockDays, nullptr,
     nullptr, nullptr},
    {"Pasture Pot Growth", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.growth().Pot2().Total(); },
     [](const KPIPeriod& p) { return p.area().Farm() * p.ld(); }, nullptr, nullptr, nullptr},
    {"Pasture Adj Growth", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.growth().Adj2().Total(); }, kpiByGrazedAreaDays, nullptr,
     nullptr, nullptr},
    {"Nitrogen Boost", "ha", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.growth().NBoost().Total(); }, kpiByGrazedAreaDays, nullptr,
     nullptr, nullptr},
    {"Pasture Net Growth", "kgDM", 1, true, kpiPhysical,
     [](const KPIPeriod& p) { return p.growth().Net2().Total(); }, kpiByGrazedAreaDays, nullptr,
     nullptr, nullptr},
    {"Number Milkers OAD", "", 0, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.onFarm().NumOAD().Total(); }, kpiByStockDays,
     [](const KPIPeriod& p) { return p.onFarm().NumOAD().Start().Daily(); },
     [](const KPIPeriod& p) { return p.onFarm().NumOAD().Finish().Daily(); }, nullptr},
    {"Number Milkers TAD", "", 0, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.onFarm().NumTAD().Total(); }, kpiByStockDays,
     [](const KPIPeriod& p) { return p.onFarm().NumTAD().Start().Daily(); },
     [](const KPIPeriod& p) { return p.onFarm().NumTAD().Finish().Daily(); }, nullptr},
    {"Number Dries", "", 0, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.onFarm().NumDry().Total(); }, kpiByStockDays,
     [](const KPIPeriod& p) { return p.onFarm().NumDry().Start().Daily(); },
     [](const KPIPeriod& p) { return p.onFarm().NumDry().Finish().Daily(); }, nullptr},
    {"BCS", "BCS", 1, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.onFarm().BCS().Total(); },
     [](const KPIPeriod& p) { return p.sd() * p.onFarm().NumZevare().Daily(); },
     [](const KPIPeriod& p) { return p.onFarm().BCS().Start().DailyPerZevare(); },
     [](const KPIPeriod& p) { return p.onFarm().BCS().Finish().DailyPerZevare(); }, nullptr},
    {"Milk Production", "kg MS/cow/day", 2, false, kpiPhysical,
     [](const KPIPeriod& p) { return p.solids().Total(); }, nullptr,
     [](const KPIPeriod& p) { return p.solids().DailyPerMilker(); },
     [](const KPIPeriod& p) { return p.solids().DailyPerMilker(); }, nullptr},
    {"Rotation Length", "days", 0, false, kpiPhysical,
     [](const KPIPeriod& p) {
         // The range's mean is multiplied by the days because the denominator divides by them
         // again. Periods then combine by length: 20 days over a 10-day period and 30 over a
         // 20-day one give (200 + 600) / 30 = 26.7.
         return p.rotation(p.stock.StartDateInt(), p.stock.EndDateInt()) * p.sd();
     },
     kpiByStockDays,
     [](const KPIPeriod& p) {
         // The start is read on the day before the period. When periods follow each other without
         // a gap, that is the day the previous period's finish is read, so one period's finish
         // equals the next one's start.
         return p.rotation(p.stock.StartDateInt() - 1, p.stock.StartDateInt() - 1);
     },
     [](const KPIPeriod& p) { return p.rotation(p.stock.EndDateInt(), p.stock.EndDateInt()); },
     nullptr},

    {"Gross Margin", "", 0, true, kpiGrossMargin, kpiMonthGrossMargin, kpiByMoneyDays, nullptr,
     nullptr, nullptr},
    {"GM Conservation", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().Conservation().GetMargin(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GM Cash Crop", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().CashCrop().GetMargin(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GM Forage Crop", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().FeedCrop().GetMargin(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GM Bought Feed", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().BoughtFeed().GetMargin(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"Gross Income", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.financial.Data().Revenue().Dollars(); }, kpiByMoneyDays,
     nullptr, nullptr, kpiWithMoney},
    {"GI Conservation", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().Conservation().GetRevenue(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GI Cash Crop", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().CashCrop().GetRevenue(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GI Feed Crop", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().FeedCrop().GetRevenue(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},
    {"GI Bought Feed", "", 0, true, kpiGrossMargin,
     [](const KPIPeriod& p) { return p.feed().BoughtFeed().GetRevenue(kpiBothShares); },
     kpiByMoneyDays, nullptr, nullptr, kpiWithMoney},

    {"Cap Val Cash Crop", "", 0, false, kpiCapitalValue, nullptr, nullptr,
     [](const KPIPeriod& p) { return p.feed().CashCrop().CapValStart().Dollars(); },
     [](const KPIPeriod& p) { return p.feed().CashCrop().CapValEnd().Dollars(); }, kpiWithMoney},
    {"Cap Val Forage Crop", "", 0, false, kpiCapitalValue, nullptr, nullptr,
     [](const KPIPeriod& p) { return p.feed().FeedCrop().CapValStart().Dollars(); },
     [](const KPIPeriod& p) { return p.feed().FeedCrop().CapValEnd().Dollars(); }, kpiWithMoney},
    {"Cap Val Conservation", "", 0, false, kpiCapitalValue, nullptr, nullptr,
     [](const KPIPeriod& p) { return p.feed().Conservation().CapValStart().Dollars(); },
     [](const KPIPeriod& p) { return p.feed().Conservation().CapValEnd().Dollars(); },
     kpiWithMoney},
    {"Cap Val Bought Feed", "", 0, false, kpiCapitalValue, nullptr, nullptr,
     [](const KPIPeriod& p) { return p.feed().BoughtFeed().CapValStart().Dollars(); },
     [](const KPIPeriod& p) { return p.feed().BoughtFeed().CapValEnd().Dollars(); }, kpiWithMoney},

    {"Carcass Wt", "", 0, true, kpiProduction,
     [](const KPIPeriod& p) { return p.onFarm().CarcassWtChange(); }, kpiByStockDays, nullptr,
     nullptr, nullptr},
    {"StdDM Supply", "", 0, true, kpiProduction,
     [](const KPIPeriod& p) {
         // Adds what grew to the supplement that was eaten. The denominator is days alone, so the
         // mean is for the whole farm per day, not per hectare, and can be set against the demand
         // rows below, which divide by the same days.
         return p.m().Feed().NetGrowth1().StdDM().Total() +
                p.demand().Supplement().Eaten().StdDM().Total();
     },
     kpiByStockDays, nullptr, nullptr, nullptr},
    {"StdDM Demand", "", 0, true, kpiProduction,
     [](const KPIPeriod& p) { return p.demand().Total().Eaten().StdDM().Total(); }, kpiByStockDays,
     nullptr, nullptr, nullptr},
    {"StdDM Past Demand", "", 0, true, kpiProduction,
     [](const KPIPeriod& p) { return p.demand().Pasture().Eaten().StdDM().Total(); },
     kpiByStockDays, nullptr, nullptr, nullptr},
    {"StdDM Supp Demand", "", 0, true, kpiProduction,
     [](const KPIPeriod& p) { return p.demand().Supplement().Eaten().StdDM().Total(); },
     kpiByStockDays, nullptr, nullptr, nullptr},
};

// Adding or removing a row stops the build until this count is changed as well, so the table
// cannot lose or gain a KPI unnoticed.
static_assert(std::size(KPIRows) == 42);

// Puts the plan's valuation method back when the fill ends, however it ends.
class CapValMethodGuard {
public:
    // The old method is read in the initializer list, before the body sets the new one; read
    // afterwards, it would be the new method and nothing would be put back.
    CapValMethodGuard(TPlan& plan, TCapValMethod method)
        : m_plan(plan), m_previous(plan.CapValMethod()) {
        m_plan.SetCapValMethod(method);
    }
    // Also runs when an exception leaves Fill, so a failed run or an absent period set does not
    // leave the plan on the fill's valuation method.
    ~CapValMethodGuard() { m_plan.SetCapValMethod(m_previous); }
    // A copy would put the method back a second time, at the end of its own life, so copying is
    // ruled out.
    CapValMethodGuard(const CapValMethodGuard&) = delete;
    CapValMethodGuard& operator=(const CapValMethodGuard&) = delete;

private:
    // Held by reference: the plan has to outlive the guard, as it does in Fill, where the caller
    // owns it.
    TPlan& m_plan;
    TCapValMethod m_previous;
};

// Turns a null lookup result into an Error that names the period, since KPIPeriod holds references
// and cannot carry an absent set. By months the text says part 0, which means the whole month.
template <class Set>
Set& requireKPISet(Set* set, std::int32_t code, std::int32_t subCode) {
    if (!set)
        throw Error("The plan has no results for month " + std::to_string(code) + " part " +
                    std::to_string(subCode) + ".");
    return *set;
}

void writeKPIItem(TKPIData& data, const KPIRow& row, const KPIPeriod& period) {
    // Checked before the KPI is looked up, so that a KPI whose condition holds in no period does
    // not enter the set at all, not even empty.
    if (row.written && !row.written(period)) return;
    TKPI& kpi = data.FindOrCreateByName(row.name, row.units, row.decimals, row.meanOnly);
    kpi.SetHasStartFinish(row.start != nullptr || row.finish != nullptr);
    // Values are assigned, not added, so writing the same row and period again would replace the
    // item's numbers and not double them. A value without a reader keeps the 0 it was made with.
    TKPIField& item = kpi.FindOrCreateByPeriod(period.code, period.subCode);
    if (row.total) item.Total = row.total(period);
    if (row.denom) item.Denom = row.denom(period);
    if (row.start) item.Start = row.start(period);
    if (row.finish) item.Finish = row.finish(period);
}

}  // namespace

// Checks its input, sets the valuation method, aligns the display range, forces the runs, and only
// then drops the old KPIs and writes the new ones in four passes over the periods. The runs have
// to follow the change of method, as the money rows read their results. An exception in a run
// leaves the old set in place, because Clear comes later; one during the passes leaves the items
// written so far.
void TKPIData::Fill(TPlan& plan, TKPIInterval interval) {
    if (interval == TKPIInterval::kpYear) throw Error("KPIs by year are not available.");
    TFarm* farm = plan.owningFarm();
    if (!farm) throw Error("The plan belongs to no farm.");
    // Made before the valuation guard and so destroyed after it: the method is changed and put
    // back while this guard is still in force.
    const SuppressGuard quiet(plan);
    const CapValMethodGuard taxValues(plan, TCapValMethod::cmTax);

    TCalendar& cal = *farm->Cal();
    TMonthRange& display = *cal.Display();
    const TMonthRange& run = *cal.Run();
    // The loop below walks the display months, so this makes the fill cover the months of the run.
    // Unlike the valuation method, the range is not put back.
    display.SetStart1Code(run.Start1Code());
    display.SetCount(run.Count());

    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    TLandPeriodList& land = plan.LandPeriods().AllUnits();
    TPlanFinancialPeriodList& financial = plan.FinancialPeriods();
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    stock.ForceRun(false);
    land.ForceRun(false);
    financial.ForceRun(false);
    model.ForceRun(false);

    Clear();
    // One statement serves the whole fill and is declared outside the loops, because each
    // KPIPeriod refers to it. It needs the calendar before its first fill.
    TGrossMarginFarm statement;
    statement.Cal = &cal;
    const bool byThirds = interval == TKPIInterval::kpTenDay;
    const TMonthList& months = display.Months();
    // The builder is the outer loop because KPIs are listed in the order they are first met. If
    // nitrogen first appears in the third month, "Nitrogen Rate" lands after "Rotation Length" but
    // still before "Gross Margin"; with the periods outermost it would come after the money rows.
    for (const KPIBuilder builder : {kpiPhysical, kpiGrossMargin, kpiCapitalValue, kpiProduction}) {
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            // By thirds the sub code runs 1, 2, 3; by months it takes the single value 0. A run of
            // 12 months thus gives 36 or 12 periods in each pass.
            for (std::int32_t sub = byThirds ? 1 : 0; sub <= (byThirds ? 3 : 0); ++sub) {
                // The initializers follow the member order of KPIPeriod and are evaluated in that
                // order, so the first set that is absent, land before stock before model, is the
                // one that raises the error. All five sets are required in every pass, even where
                // its rows do not read them.
                const KPIPeriod period{
                    plan,
                    code,
                    sub,
                    sub <= 1,
                    requireKPISet(land.GetMonthByCode(code, sub), code, sub),
                    requireKPISet(stock.GetMonthByCode(code, sub), code, sub),
                    requireKPISet(model.GetMonthByCode(code, sub), code, sub),
                    requireKPISet(plan.MilkPeriods().GetMonthByCode(code, sub), code, sub),
                    requireKPISet(financial.GetMonthByCode(code, sub), code, sub),
                    statement};
                // Rows are taken in table order, so in the first period the table's order becomes
                // the order of the KPIs within a pass, and moving a row moves its KPI in the set.
                for (const KPIRow& row : KPIRows)
                    if (row.builder == builder) writeKPIItem(*this, row, period);
            }
        }
    }
}

}  // namespace verdane
