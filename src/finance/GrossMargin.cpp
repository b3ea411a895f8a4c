/*
 * Fills gross margin statements for a plan, an enterprise or a species group. Fixed row tables
 * give captions and flags, and the position in a table is also the row index that the fill writes
 * to. Each fill lays out the rows, then walks the displayed months and adds the farmer's and the
 * sharemilker's money to them. The enterprise and group forms share one fill and differ in their
 * money source, their mobs and the function that supplies their stock costs. A calendar must be
 * set before filling.
 */
#include "finance/GrossMargin.h"

#include "Common/Calendar.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StatementSources.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace verdane {

namespace {

using GrossMarginItem = TExpFinancialData::Item;
using GrossMarginSource = statement::Source;

// Subtracts the same two amounts that the Total Variable Expenses row adds, so the last total
// equals Total Revenue less that row. The per-hectare row uses it as well.
double grossMarginOfPlan(const TPlanFinancialData& d, TSharePart s) {
    return statement::Share(d.Revenue(), s) - statement::Share(d.Expenses().TotVariable(), s) -
           statement::Share(d.ModelInterest(), s);
}

// Which dry matter a row carries in the farmer pass.
enum class GrossMarginDM { None, Stock, Feed, Plan };

// One line of a statement form. The table stays constant; what changes during a fill, such as
// IsTotal, lives in the report row made from it.
struct GrossMarginRowLayout {
    std::int32_t category;
    const char* caption1;
    const char* caption2;
    const char* caption3;
    bool isTotal;
    bool canDelete;
    bool totalAtFill;  // made deletable; a total once a month with results is added
    GrossMarginDM dm;
    GrossMarginSource source;  // nullptr: the row takes nothing
};

// Names for the true flags in the tables below; a plain false in the same column means the flag is
// off.
constexpr bool GMTotal = true;
constexpr bool GMDeletable = true;
constexpr bool GMTotalAtFill = true;

// The order is the row order of the report, and FillFromPlan pairs rows and layouts by index. Rows
// may be inserted here without touching the fill, because the per-hectare row is found from the
// table's size. Apart from the blank last row, a row is either a fixed total or deletable.
const GrossMarginRowLayout GrossMarginPlanRows[] = {
    {1, "Revenue", "Stock", "Sales - Purchases", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().NetSales(), s);
     }},
    {1, "Revenue", "Stock", "Internal Sales - Purchases", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().NetInternalSales(), s);
     }},
    {1, "Revenue", "Stock", "Contract Grazing", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().GrazingOn(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Standard)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().TotMilkStandard(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Value Add)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().TotMilkValueAdd(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Premium)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().TotMilkPremium(), s);
     }},
    {1, "Revenue", "Stock", "Milk (Dividend)", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().TotMilkDividend(), s);
     }},
    {1, "Revenue", "Stock", "Capital Value Change", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Stock().CapValChange(), s);
     }},
    {1, "Revenue", "Stock", "Total Stock", false, GMDeletable, GMTotalAtFill, GrossMarginDM::Stock,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Totals read the node's own sum and do not add up the rows above, so a new detail row
         // does not alter them.
         return statement::Share(d.Stock().Revenue(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Cash Crops", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Feed().CashCrop().Income(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Surplus Feeds", false, GMDeletable, false, GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         // NonCashCrop is the combined view of the classes other than cash crops. Total Feed uses
         // Feed().Revenue(), which adds the four classes and not this view, so nothing is counted
         // twice.
         return statement::Share(d.Feed().NonCashCrop().Income(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Capital Value Change", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Feed().CapValChangeAll(), s);
     }},
    {4, "Revenue", "Crop & Feed", "Total Feed", false, GMDeletable, GMTotalAtFill,
     GrossMarginDM::Feed,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.Feed().Revenue(), s);
     }},
    {5, "Revenue", "Total Revenue", "", GMTotal, false, false, GrossMarginDM::Plan,
     [](const TPlanFinancialData& d, TSharePart s) { return statement::Share(d.Revenue(), s); }},
    {8, "Expenses", "Crop & Feed", "Conservation", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Conservation>},
    {8, "Expenses", "Crop & Feed", "Cash Crops", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::CashCrop>},
    {8, "Expenses", "Crop & Feed", "Forage Crops", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::FeedCrop>},
    {8, "Expenses", "Crop & Feed", "Purchased Feeds", false, GMDeletable, false,
     GrossMarginDM::None, &statement::Expense<GrossMarginItem::BoughtFeed>},
    {8, "Expenses", "Crop & Feed", "Calf Feed", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::CalfFeed>},
    {8, "Expenses", "Crop & Feed", "Regrassing", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Regrassing>},
    {8, "Expenses", "Crop & Feed", "Nitrogen", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Nitrogen>},
    {8, "Expenses", "Crop & Feed", "Off-Farm Grazing", false, GMDeletable, false,
     GrossMarginDM::None, &statement::Expense<GrossMarginItem::GrazingOff>},
    {8, "Expenses", "Crop & Feed", "Total Crop & Feed", false, GMDeletable, GMTotalAtFill,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Built from four expense lines here, as the statement's grouping puts nitrogen,
         // regrassing and off-farm grazing together with the feed costs.
         const TExpFinancialData& e = d.Expenses();
         return statement::Share(e.TotFeedCash(), s) + statement::Share(e.Nitrogen(), s) +
                statement::Share(e.Regrassing(), s) + statement::Share(e.GrazingOff(), s);
     }},
    {9, "Expenses", "Stock Costs", "Animal Health", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Health>},
    {9, "Expenses", "Stock Costs", "Breeding", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Breeding>},
    {9, "Expenses", "Stock Costs", "Farm Dairy", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::ShedCost>},
    {9, "Expenses", "Stock Costs", "Electricity", false, GMDeletable, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::Electricity>},
    {9, "Expenses", "Stock Costs", "Total Stock Costs", GMTotal, false, false, GrossMarginDM::None,
     &statement::Expense<GrossMarginItem::TotStock>},
    {14, "Expenses", "Interest on Capital (livestock & feed)", "", false, GMDeletable, false,
     GrossMarginDM::None,
     [](const TPlanFinancialData& d, TSharePart s) {
         return statement::Share(d.ModelInterest(), s);
     }},
    {15, "Expenses", "Total Variable Expenses", "", GMTotal, false, false, GrossMarginDM::Plan,
     [](const TPlanFinancialData& d, TSharePart s) {
         // Model interest is not part of TotVariable as used here, so it is added to match what
         // grossMarginOfPlan subtracts.
         return statement::Share(d.Expenses().TotVariable(), s) +
                statement::Share(d.ModelInterest(), s);
     }},
    {16, "Gross Margin", "", "", GMTotal, false, false, GrossMarginDM::Plan, &grossMarginOfPlan},
    {16, "", "", "", false, false, false, GrossMarginDM::None, nullptr},
};

// The plan form's last row, made only for a comparison.
const GrossMarginRowLayout GrossMarginPerHectareRow = {
    17, "Gross Margin per ha", "", "", GMTotal, false, false, GrossMarginDM::None, nullptr};

// Appends the rows from first up to but not including last, with zero amounts. A totalAtFill row
// starts as an ordinary deletable row; the fills mark it as a total later.
void addGrossMarginRows(TReportFarm& report, const GrossMarginRowLayout* first,
                        const GrossMarginRowLayout* last) {
    for (const GrossMarginRowLayout* layout = first; layout != last; ++layout) {
        TReportRow& row = report.AddRow2(layout->category, layout->caption1, layout->caption2,
                                         layout->caption3, 0.0, 0.0, 0, false);
        row.IsTotal = layout->isTotal;
        row.CanDelete = layout->canDelete;
    }
}

// Gives the dry matter for one month; Feed means the amount sold, Stock the amount eaten. None
// gives 0, though FillFromPlan skips such rows before calling.
double grossMarginDM(GrossMarginDM kind, const TPlanFinancialData& d) {
    switch (kind) {
        case GrossMarginDM::Stock:
            return d.Stock().DMEaten();
        case GrossMarginDM::Feed:
            return d.Feed().DMSold();
        case GrossMarginDM::Plan:
            return d.DM();
        case GrossMarginDM::None:
            break;
    }
    return 0.0;
}

// Only the two parts, never shTot: the whole is their sum, and adding it as well would count the
// money twice. The enum values 1 and 2 serve as the group index of the report rows.
constexpr TSharePart GrossMarginShares[] = {TSharePart::shFarmer, TSharePart::shMilker};

// The rows of the enterprise and species-group forms.
const GrossMarginRowLayout GrossMarginStockRows[] = {
    {1, "Revenue", "Stock", "Store Sales", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {1, "Revenue", "Stock", "Works Sales", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {1, "Revenue", "Stock", "less Purchases", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {1, "Revenue", "Stock", "Internal Sales", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {1, "Revenue", "Stock", "less Internal Purchases", false, GMDeletable, false,
     GrossMarginDM::None, nullptr},
    {1, "Revenue", "Stock", "Contract Grazing", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {1, "Revenue", "Stock", "Total Stock", false, GMDeletable, GMTotalAtFill, GrossMarginDM::None,
     nullptr},
    {2, "Revenue", "Milk", "Milk (Standard)", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {2, "Revenue", "Milk", "Milk (Value Add)", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {2, "Revenue", "Milk", "Milk (Premium)", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {2, "Revenue", "Milk", "Milk (Dividend)", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {1, "Revenue", "Milk", "Total Milk", false, GMDeletable, GMTotalAtFill, GrossMarginDM::None,
     nullptr},
    {3, "Revenue", "Capital Value Change", "", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {4, "Revenue", "Total Revenue", "", false, GMDeletable, GMTotalAtFill, GrossMarginDM::Stock,
     nullptr},
    {5, "Expenses", "Off-Farm Grazing", "", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {5, "Expenses", "Animal Health", "", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {5, "Expenses", "Breeding", "", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {5, "Expenses", "Farm Dairy", "", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {5, "Expenses", "Electricity", "", false, GMDeletable, false, GrossMarginDM::None, nullptr},
    {5, "Expenses", "Total Stock Costs", "", GMTotal, false, false, GrossMarginDM::Stock, nullptr},
    {6, "Expenses", "Interest on Capital", "", false, GMDeletable, false, GrossMarginDM::None,
     nullptr},
    {7, "Expenses", "Total Variable Expenses", "", GMTotal, false, false, GrossMarginDM::None,
     nullptr},
    {16, "Gross Margin", "", "", GMTotal, false, false, GrossMarginDM::Stock, nullptr},
    {16, "", "", "", false, false, false, GrossMarginDM::None, nullptr},
};

// The five stock costs of rows 14 to 18: the plan's expense line and the model line that drives
// its share.
struct GrossMarginStockCost {
    GrossMarginItem line;
    // A pointer to the accessor, so the same entry can be applied to the plan's stock money and to
    // that of one enterprise.
    const TStockFinancialParameter& (TStockFinancialData::*model)() const;
};

// The order must match rows 14 to 18, since the entry at index c is added to row 14 + c. Farm
// dairy and electricity are both shared out by ModelShedCost.
const std::array<GrossMarginStockCost, 5> GrossMarginStockCosts = {{
    {GrossMarginItem::GrazingOff, &TStockFinancialData::ModelGrazingOff},
    {GrossMarginItem::Health, &TStockFinancialData::ModelHealth},
    {GrossMarginItem::Breeding, &TStockFinancialData::ModelBreeding},
    {GrossMarginItem::ShedCost, &TStockFinancialData::ModelShedCost},
    {GrossMarginItem::Electricity, &TStockFinancialData::ModelShedCost},
}};

// Position of Off-Farm Grazing in GrossMarginStockRows; it must move if a row is inserted above
// it.
constexpr int GrossMarginFirstCostRow = 14;

// A month's five stock costs for one share, given the month's code and stock money.
using GrossMarginCosts = std::function<std::array<double, 5>(
    std::int32_t code, const TStockFinancialData& money, TSharePart share)>;

// What the enterprise and group forms read: their month money, display money and stock periods,
// and the mobs whose average numbers row 15 sums.
struct GrossMarginStockSource {
    // The references and the mob pointers are borrowed, so a source must not outlive the
    // enterprise or group it was made from. The fills build one on the stack and drop it on
    // return.
    TStockFinancialPeriodList& money;
    TStockPeriodListSet& StockPeriods;
    std::vector<TMob*> mobs;
    GrossMarginCosts costs;
};

// Sets the quantities outright, unlike the money, which is accumulated month by month.
void setGrossMarginQuantity(TReportRow& row, float number, float kg) {
    row.Number = number;
    row.Weight = kg;
}

// Runs in two passes: money and dry matter are added per month, then head counts and weights are
// set once from the display period. Unlike the plan form, its table has no sources, so the row
// numbers in this function must follow GrossMarginStockRows.
void fillGrossMarginFromStock(TReportFarm& report, GrossMarginStockSource& source, bool IsOffset) {
    // Checked before Clear, so a report without a calendar keeps its old rows when the error is
    // raised.
    if (!report.Cal) throw Error("The gross margin statement has no calendar");
    report.Clear();
    addGrossMarginRows(report, std::begin(GrossMarginStockRows), std::end(GrossMarginStockRows));
    // The tag records the row's position in the full form.
    for (int i = 0; i < report.Count(); ++i) report.GetRow(i).Tag = i;

    const TMonthList& months = report.Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        TStockFinancialPeriodSet* set = source.money.GetMonthByCodeOffset(code, 0, IsOffset);
        // Months without results add nothing, not even a part of the costs, and do not turn rows
        // into totals.
        if (!set || !set->Any()) continue;
        const TStockFinancialData& d = set->Data();
        for (const TSharePart share : GrossMarginShares) {
            const int s = static_cast<int>(share);
            const auto of = [share](const TFinancialParameter& money) {
                return statement::Share(money, share);
            };
            const double milk[4] = {of(d.TotMilkStandard()), of(d.TotMilkValueAdd()),
                                    of(d.TotMilkPremium()), of(d.TotMilkDividend())};
            // The index is the row number, 0 to 13. Purchases are negated because their rows read
            // "less": store sales of 500 and purchases of 200 show as 500 and -200, and row 6 gets
            // 300 if the rest is 0.
            const double revenue[14] = {
                of(d.Store()),
                of(d.Works()),
                -of(d.Purchases()),
                of(d.InternalSales()),
                -of(d.InternalPurchases()),
                of(d.GrazingOn()),
                of(d.Store()) + of(d.Works()) - of(d.Purchases()) + of(d.InternalSales()) -
                    of(d.InternalPurchases()) + of(d.GrazingOn()),
                milk[0],
                milk[1],
                milk[2],
                milk[3],
                milk[0] + milk[1] + milk[2] + milk[3],
                of(d.CapValChange()),
                of(d.Revenue()),
            };
            for (int i = 0; i < 14; ++i) report.GetRow(i).IncByGroup(s, revenue[i]);
            // The callback decides how the plan's expenses reach this enterprise or group; this
            // function only adds up what it returns.
            const std::array<double, 5> costs = source.costs(code, d, share);
            double costSum = 0.0;
            for (int c = 0; c < 5; ++c) {
                report.GetRow(GrossMarginFirstCostRow + c).IncByGroup(s, costs[c]);
                costSum += costs[c];
            }
            const double interest = of(d.ModelInterest());
            // Rows 19, 21 and 22 use the costs just shown and not a total from the money node.
            // With revenue 1000, costs 300 and interest 50 they get 300, 350 and 650.
            report.GetRow(19).IncByGroup(s, costSum);
            report.GetRow(20).IncByGroup(s, interest);
            report.GetRow(21).IncByGroup(s, costSum + interest);
            report.GetRow(22).IncByGroup(s, of(d.Revenue()) - costSum - interest);
            // The dry matter is one amount for the month and not split by share, so adding it in
            // both passes would double it. The three rows are the ones marked Stock in the table.
            if (share == TSharePart::shFarmer)
                for (const int i : {13, 19, 22}) report.GetRow(i).IncDM(s, d.DMEaten());
        }
        // Repeating this for each month with results is harmless; with no such month these rows
        // stay ordinary ones.
        for (int i = 0; i < report.Count(); ++i)
            if (GrossMarginStockRows[i].totalAtFill) report.GetRow(i).IsTotal = true;
    }

    TStockFinancialPeriodSet& display = source.money.Display();
    // Without display results the quantities keep their initial zeros, while money already added
    // stays.
    if (!display.Any()) return;
    const TStockFinancialData& d = display.Data();
    const auto best = [&report](int row, const TStockFinancialParameter& money) {
        setGrossMarginQuantity(report.GetRow(row), money.BestNumber(), money.TotKg());
    };
    best(0, d.Store());
    best(1, d.Works());
    best(2, d.Purchases());
    best(3, d.InternalSales());
    best(4, d.InternalPurchases());
    best(5, d.GrazingOn());
    // The largest number milked in the display period, rounded to whole head, stands beside the
    // four milk rows, their total and the two costs driven by milking.
    const float milked =
        static_cast<float>(Round(source.StockPeriods.AllUnits().Display().MaxNumMilked()));
    setGrossMarginQuantity(report.GetRow(7), milked, d.TotMilkStandard().TotKg());
    setGrossMarginQuantity(report.GetRow(8), milked, d.TotMilkValueAdd().TotKg());
    setGrossMarginQuantity(report.GetRow(9), milked, d.TotMilkPremium().TotKg());
    setGrossMarginQuantity(report.GetRow(10), milked, d.TotMilkDividend().TotKg());
    report.GetRow(11).Number = milked;
    best(14, d.ModelGrazingOff());
    // Health relates to all animals, so its head count adds the average numbers of the source's
    // mobs. Two mobs averaging 120.5 and 80 give 200.5, which is not rounded to whole head.
    double heads = 0.0;
    for (TMob* mob : source.mobs) heads += mob->MobPeriods().AllUnits().Display().AvgNumber();
    setGrossMarginQuantity(report.GetRow(15), static_cast<float>(heads), d.ModelHealth().TotKg());
    best(16, d.ModelBreeding());
    setGrossMarginQuantity(report.GetRow(17), milked, d.ModelShedCost().TotKg());
    setGrossMarginQuantity(report.GetRow(18), milked, d.ModelShedCost().TotKg());
}

// Turns a missing parent plan into an error, so the callers can use the reference without a check.
TPlan& grossMarginPlanOf(TUndoObject* owner) {
    TPlan* plan = GetParentPlan(owner);
    if (!plan) throw Error("The gross margin statement needs the owning plan");
    return *plan;
}

}  // namespace

// Fills the plan form. With mc at 0 every displayed month counts, otherwise only the month with
// that code. With isCompare set, the per-hectare row is added and filled too.
void TGrossMarginFarm::FillFromPlan(TPlan& plan, bool isCompare, bool IsOffset, std::int32_t mc) {
    if (!Cal) throw Error("The gross margin statement has no calendar");
    // A plan without an owning farm leaves both names as they were.
    if (TFarm* farm = plan.owningFarm()) {
        Name1 = farm->CompareName().FarmName;
        Name2 = farm->CompareName().ScenarioName;
    }
    Clear();
    const GrossMarginRowLayout* first = std::begin(GrossMarginPlanRows);
    const GrossMarginRowLayout* last = std::end(GrossMarginPlanRows);
    addGrossMarginRows(*this, first, last);
    if (isCompare)
        addGrossMarginRows(*this, &GrossMarginPerHectareRow, &GrossMarginPerHectareRow + 1);
    for (int i = 0; i < Count(); ++i) GetRow(i).Tag = i;

    // The number of table rows is also the index of the per-hectare row, which is appended
    // straight after them.
    constexpr int rowCount = static_cast<int>(std::size(GrossMarginPlanRows));
    TPlanFinancialPeriodList& periods = plan.FinancialPeriods();
    const TMonthList& months = Cal->Display()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        TPlanFinancialPeriodSet* set = periods.GetMonthByCodeOffset(code, 0, IsOffset);
        if (!set || !set->Any() || (mc != 0 && mc != code)) continue;
        const TPlanFinancialData& data = set->Data();
        for (const TSharePart share : GrossMarginShares) {
            const int s = static_cast<int>(share);
            for (int i = 0; i < rowCount; ++i) {
                const GrossMarginRowLayout& layout = GrossMarginPlanRows[i];
                // Rows without a source, such as the blank last one, stay at zero.
                if (!layout.source) continue;
                TReportRow& row = GetRow(i);
                row.IncByGroup(s, layout.source(data, share));
                if (layout.totalAtFill) row.IsTotal = true;
                // Dry matter is added in the farmer pass only, because it has no sharemilker part
                // of its own and the second pass would count it again.
                if (share == TSharePart::shFarmer && layout.dm != GrossMarginDM::None)
                    row.IncDM(s, grossMarginDM(layout.dm, data));
            }
            if (!isCompare) continue;
            // Monthly quotients: the farm area is read month by month.
            const double area = plan.Blocks().GetAreaFarm(-1);
            // Each month adds its own quotient: margins of 3000 and 1500 on 150 ha add 20 and 10.
            // With no area the row gains nothing, which also avoids a division by zero.
            if (area > 0.0) GetRow(rowCount).IncByGroup(s, grossMarginOfPlan(data, share) / area);
        }
    }
}

// Shares the plan's stock expenses out to one enterprise. Where the plan has a model cost for a
// line, the enterprise takes a part in proportion to its own model cost; otherwise the month's
// expense is split evenly over the enterprises. The choice is made for each line apart.
void TGrossMarginFarm::FillFromEnterprise(TEnterprise& enterprise, bool IsOffset) {
    TPlan& plan = grossMarginPlanOf(&enterprise);
    TPlanFinancialPeriodList& planMoney = plan.FinancialPeriods();
    const int enterprises = plan.Enterprises().Count();
    GrossMarginStockSource source{
        enterprise.FinancialPeriods(),
        enterprise.StockPeriods(),
        {},
        [&planMoney, enterprises, IsOffset](std::int32_t code, const TStockFinancialData& money,
                                            TSharePart share) {
            // Taken from the display period and not from the month, so all months share one ratio
            // of expense to model cost.
            const TPlanFinancialData& shown = planMoney.Display().Data();
            std::array<double, 5> costs{};
            for (std::size_t c = 0; c < costs.size(); ++c) {
                const GrossMarginStockCost& cost = GrossMarginStockCosts[c];
                // The divisor is the whole amount for both shares. Dividing each share by its own
                // part would hand out the full expense line twice.
                const double planModel =
                    statement::Share((shown.Stock().*cost.model)(), TSharePart::shTot);
                if (planModel > 0.0) {
                    const double model = statement::Share((money.*cost.model)(), share);
                    const double line =
                        statement::Share(shown.Expenses().Get(cost.line), TSharePart::shTot);
                    costs[c] = model * line / planModel;
                } else if (enterprises > 0) {
                    // With no positive model cost there is nothing to weigh by, so an expense of
                    // 900 in the month over 3 enterprises gives 300 each. A month without plan
                    // results leaves the cost at 0.
                    TPlanFinancialPeriodSet* month =
                        planMoney.GetMonthByCodeOffset(code, 0, IsOffset);
                    if (month && month->Any())
                        costs[c] =
                            statement::Share(month->Data().Expenses().Get(cost.line), share) /
                            enterprises;
                }
            }
            return costs;
        }};
    TMobList& mobs = enterprise.Mobs();
    // The mobs must be collected before the shared fill, which reads them for the Animal Health
    // head count.
    for (int i = 0; i < mobs.Count(); ++i) source.mobs.push_back(mobs.GetMob(i));
    fillGrossMarginFromStock(*this, source, IsOffset);
}

// Takes the expense lines of the display period in equal monthly parts, without looking at the
// month or at the group's model costs.
void TGrossMarginFarm::FillFromGroup(TSpeciesGroup& group, bool IsOffset) {
    TPlan& plan = grossMarginPlanOf(&group);
    TPlanFinancialPeriodList& planMoney = plan.FinancialPeriods();
    // A missing calendar gives 0 here, and the shared fill then raises the calendar error.
    const int monthCount = Cal ? Cal->Display()->Months().Count() : 0;
    GrossMarginStockSource source{
        group.FinancialPeriods(),
        group.StockPeriods(),
        {},
        [&planMoney, monthCount](std::int32_t, const TStockFinancialData&, TSharePart share) {
            const TPlanFinancialData& shown = planMoney.Display().Data();
            std::array<double, 5> costs{};
            // A line of 2400 for this share over 12 displayed months gives 200 a month. The check
            // keeps a calendar without months from dividing by zero.
            if (monthCount > 0)
                for (std::size_t c = 0; c < costs.size(); ++c)
                    costs[c] = statement::Share(shown.Expenses().Get(GrossMarginStockCosts[c].line),
                                                share) /
                               monthCount;
            return costs;
        }};
    for (int e = 0; e < group.Count(); ++e) {
        TMobList& mobs = group.GetEnterprise(e)->Mobs();
        for (int i = 0; i < mobs.Count(); ++i) source.mobs.push_back(mobs.GetMob(i));
    }
    fillGrossMarginFromStock(*this, source, IsOffset);
}

// The reference is taken before the pointer is moved away; the report itself does not move, so the
// reference stays valid while the comparison keeps the report.
TGrossMarginFarm& TGrossMarginCompare::Add() {
    auto report = std::make_unique<TGrossMarginFarm>();
    TGrossMarginFarm& added = *report;
    AddReportFarm(std::move(report));
    return added;
}

// Casting a pointer gives null on a mismatch, so a report of another type ends in the program's
// own Error and not in std::bad_cast.
TGrossMarginFarm& TGrossMarginCompare::GetFarm(int index) const {
    auto* report = dynamic_cast<TGrossMarginFarm*>(&GetReportFarm(index));
    if (!report) throw Error("Invalid class typecast");
    return *report;
}

}  // namespace verdane
