/*
 * Builds farm tables as comma text by filling report grids that ask for their contents one cell at
 * a time. GetCSV first has the section's Refresh gather its items from the plan and size the
 * bands, then lets the grid call the header, data and total handlers for each cell. The handlers
 * turn a column number back into an item and a row into a display month or an attribute, so they
 * depend on the lists and counts that Refresh left behind. Those lists mostly hold plain pointers
 * into the plan, which must outlive their use.
 */
#include "console/DDReport.h"

#include "Common/AnnualSingle.h"
#include "Common/Calendar.h"
#include "Common/SharedTypes.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/NitrogenList.h"
#include "model/CoverField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "reports/StockRecRow.h"
#include "reports/UStockRec.h"

namespace verdane {

namespace {

// Sets the decimals cell by cell, so one grid can mix precisions, as the Milkers section does with
// 1 for live weight and 2 for condition.
void ddNumber(TReportCell& cell, double value, int decimals) {
    cell.Decimals = decimals;
    cell.SetAsFloat(value);
}

// The width of one mob's block. Refresh multiplies by it and both Milkers handlers divide by it,
// so it must match the length of their caption and unit arrays.
constexpr int ddMilkerColumns = 11;

}  // namespace

// ---- The base ----

TDDReport::TDDReport() : FReport(std::make_unique<RAdudIvaruv>(nullptr)) {
    // The handlers capture this and reach the derived class through virtual calls, so no cell may
    // be asked for until construction is complete. The captured pointer stays valid because the
    // class can be neither copied nor assigned. The row counts set here are only starting values:
    // each section's Refresh replaces them.
    RAdudIvaruv& grid = *FReport;
    grid.ColHeader().SetRowCount(1);
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    grid.Data().SetRowCount(12);
    grid.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    grid.Total().SetRowCount(0);
    grid.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
}

// Defined here, where the grid's type is complete, because the header only declares it and
// unique_ptr needs the full type to delete it.
TDDReport::~TDDReport() = default;

void TDDReport::GetTotalCell(RAdudIvaruv&, TReportCell&) {}

void TDDReport::GetCSV(std::vector<std::string>& ACSV) {
    // Checked before Refresh, because each section dereferences Plan there without a test of its
    // own.
    if (Plan == nullptr) throw Error("The Data Dump report has no plan.");
    // Gathering anew on each call keeps the column count and the item lists in step with the plan
    // as it is now; the cell handlers index those lists without checking most bounds.
    Refresh();
    FReport->GetCSV1(ACSV);
}

void TDDReport::setColumns(int columns) {
    // One count for all three bands keeps the headings and totals lined up with the data columns.
    for (RAdudIvaruvBand* band : {&FReport->ColHeader(), &FReport->Data(), &FReport->Total()})
        band->SetColCount(columns);
}

void TDDReport::setRows(int headerRows, int dataRows, int totalRows) {
    FReport->ColHeader().SetRowCount(headerRows);
    FReport->Data().SetRowCount(dataRows);
    FReport->Total().SetRowCount(totalRows);
}

int TDDReport::displayMonthCount() const {
    return Plan->Cal()->Display()->Months().Count();
}

// The index counts from 0 within the display range, while the returned code is the key by which
// the period lists and daily series are searched.
int TDDReport::displayMonthCode(int i) const {
    return Plan->Cal()->Display()->Months().GetMonth(i)->Code();
}

std::string TDDReport::displayMonthCaption(int i) const {
    return Plan->Cal()->Display()->Months().GetMonth(i)->AsExcelString();
}

// ---- Pasture growth rates ----

void TDDPastureGrowth::Refresh() {
    // Column 0 holds the month and block b sits in column b + 1, so three blocks make four
    // columns. The handlers undo this with Col - 1.
    setColumns(1 + Plan->Blocks().PastoralList().Count());
    setRows(1, displayMonthCount(), 1);
}

void TDDPastureGrowth::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0)
        ACell.SetText("Month");
    else
        ACell.SetText(Plan->Blocks().PastoralList().GetBlock(ACell.Col - 1)->Name());
}

void TDDPastureGrowth::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0) {
        ACell.SetText(displayMonthCaption(ACell.Row));
        return;
    }
    TPastoralBlock& block = *Plan->Blocks().PastoralList().GetBlock(ACell.Col - 1);
    ddNumber(ACell, block.PGRDaily().GetDailyByMonth(displayMonthCode(ACell.Row), 0), 1);
}

void TDDPastureGrowth::GetTotalCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0) {
        ACell.SetText("Total");
        return;
    }
    // This figure is not the sum of the rows above. It is read from the block's period set for the
    // whole display range, per farm hectare, whereas the month rows show daily rates.
    TPastoralBlock& block = *Plan->Blocks().PastoralList().GetBlock(ACell.Col - 1);
    ddNumber(ACell, block.ModelPeriods2().Display().Data().Pasture().Growth().Pot2().PerFarmHa(),
             0);
}

// ---- Pasture cover ----

void TDDPastureCover::Refresh() {
    setColumns(3);
    // The extra row is the opening position, so twelve display months give thirteen rows, and the
    // month in row r is display month r - 1.
    setRows(1, displayMonthCount() + 1, 0);
}

void TDDPastureCover::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    static const char* const captions[] = {"Month (end)", "Minimum", "Model"};
    if (ACell.Col >= 0 && ACell.Col < 3) ACell.SetText(captions[ACell.Col]);
}

void TDDPastureCover::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    TModelPeriodList& model = Plan->ModelPeriods().AllUnits();
    const bool isStart = ACell.Row == 0;
    if (ACell.Col == 0) {
        ACell.SetText(isStart ? std::string("Start") : displayMonthCaption(ACell.Row - 1));
        return;
    }
    // The opening row reads the start values of the set that spans the whole display range; the
    // other rows read the finish values of their own month. Row 3, for example, shows the finish
    // of display month 2, counted from 0.
    TModelPeriodSet* set =
        isStart ? &model.Display() : model.GetMonthByCode(displayMonthCode(ACell.Row - 1), 0);
    // A month the run has no periods for stays empty.
    if (set == nullptr) return;
    const TPastureData& pasture = set->Data().Pasture();
    if (ACell.Col == 1) {
        // The start and finish of a cover field hold covers, not totals over the days: read
        // per grazing hectare, as the cover report reads them, they are kg DM/ha.
        const TCoverField& minimum = pasture.MinCover();
        ddNumber(ACell, (isStart ? minimum.Start() : minimum.Finish()).PerGrazeHa(), 0);
    } else {
        ddNumber(ACell, isStart ? pasture.StartCover() : pasture.FinishCover(), 0);
    }
}

// ---- Nitrogen ----

void TDDNitrogen::Refresh() {
    // Cleared first, since a second GetCSV would otherwise list each application twice. The
    // entries are borrowed from the blocks' lists and are not deleted here.
    FList.clear();
    TPastoralBlockList& blocks = Plan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TAuxList<TNitrogen>& visible = blocks.GetBlock(b)->Nitrogen().Visible();
        for (int e = 0; e < visible.Count(); ++e) FList.push_back(visible.GetItem(e));
    }
    // The totals are members too, so they must restart from zero along with the list. Summing them
    // here spares the cell handler from walking the list again.
    FTotArea = 0.0f;
    FTotAmount = 0.0f;
    FTotCost = 0.0f;
    for (const TNitrogen* event : FList) {
        FTotArea += event->Area();
        FTotAmount += event->Amount();
        FTotCost += event->BestCost();
    }
    // Three fixed columns come first, for label, units and total, so application n is in column n
    // + 3. With no applications the fixed columns remain and the totals show zero.
    setColumns(static_cast<int>(FList.size()) + 3);
    setRows(1, 7, 0);
}

void TDDNitrogen::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 1)
        ACell.SetText("Units");
    else if (ACell.Col == 2)
        ACell.SetText("Total");
    else if (ACell.Col >= 3)
        ACell.SetText(FList[static_cast<std::size_t>(ACell.Col - 3)]->Name());
}

void TDDNitrogen::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    struct Row {
        const char* label;
        const char* units;
    };
    // The order of these rows is shared with the total column's row tests and the switch below;
    // moving a row means changing all three. A null unit stands for the currency sign, which is
    // known only from the plan's context at run time.
    static const Row rows[] = {{"Date", ""},         {"Rate", "kgN/ha"}, {"Response", "kgDM/kgN"},
                               {"Duration", "days"}, {"Area", "ha"},     {"Amount", "kgN"},
                               {"Cost", nullptr}};
    if (ACell.Row < 0 || ACell.Row >= 7) return;
    const Row& row = rows[ACell.Row];
    if (ACell.Col == 0) {
        ACell.SetText(row.label);
    } else if (ACell.Col == 1) {
        ACell.SetText(row.units != nullptr ? std::string(row.units)
                                           : Plan->Context()->DollarSign());
    } else if (ACell.Col == 2) {
        // Only area, amount and cost add up across applications. The date, rate, response and
        // duration rows leave the total cell empty.
        if (ACell.Row == 4) ddNumber(ACell, FTotArea, 1);
        if (ACell.Row == 5) ddNumber(ACell, FTotAmount, 0);
        if (ACell.Row == 6) ddNumber(ACell, FTotCost, 0);
    } else {
        const TNitrogen& event = *FList[static_cast<std::size_t>(ACell.Col - 3)];
        switch (ACell.Row) {
            case 0:
                ACell.SetText(FormatDateTime(" dd mmm", event.Date1()));
                break;
            case 1:
                ddNumber(ACell, event.Rate(), 0);
                break;
            case 2:
                ddNumber(ACell, event.Response(), 0);
                break;
            case 3:
                ddNumber(ACell, event.Duration(), 0);
                break;
            case 4:
                ddNumber(ACell, event.Area(), 1);
                break;
            case 5:
                ddNumber(ACell, event.Amount(), 0);
                break;
            default:
                ddNumber(ACell, event.BestCost(), 0);
                break;
        }
    }
}

// ---- Supplements ----

void TDDSupplements::Refresh() {
    FList.clear();
    TSupplementList& supplements = Plan->Supps();
    for (int s = 0; s < supplements.Count(); ++s) {
        TSupplement* supplement = supplements.GetSupp(s);
        // The test for a feed is also what lets both cell handlers dereference Feed() without
        // checking it.
        if (supplement->Feed() != nullptr && !supplement->IsDisplayEmpty())
            FList.push_back(supplement);
    }
    setColumns(static_cast<int>(FList.size()) + 1);
    setRows(1, 8, 0);
}

void TDDSupplements::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0) {
        ACell.SetText("Supplement");
        return;
    }
    // Column 0 has returned above, so supplement n is in column n + 1.
    const TFeed& feed = *FList[static_cast<std::size_t>(ACell.Col - 1)]->Feed();
    ACell.SetText(feed.UnitName() + " " + feed.Name());
}

void TDDSupplements::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    static const char* const labels[] = {"%DM",   "ME",   "Open", "Buy",
                                         "Prod.", "Sell", "Feed", "Close"};
    // Bounds the label lookup and leaves row 7 as the only one that reaches the default case, the
    // closing stock.
    if (ACell.Row < 0 || ACell.Row >= 8) return;
    if (ACell.Col == 0) {
        ACell.SetText(labels[ACell.Row]);
        return;
    }
    TSupplement& supplement = *FList[static_cast<std::size_t>(ACell.Col - 1)];
    const TFeed& feed = *supplement.Feed();
    // The six inventory rows all come from this one set for the whole display range, whereas the
    // first two rows describe the feed itself and do not depend on the period.
    const TSuppPeriodSet& display = supplement.Periods().Display();
    double value = 0.0;
    switch (ACell.Row) {
        case 0:
            value = feed.DM();
            break;
        case 1:
            value = feed.ME2().Mean();
            break;
        case 2:
            value = display.Open();
            break;
        case 3:
            value = display.BoughtInclAuto();
            break;
        case 4:
            value = display.Produced();
            break;
        case 5:
            value = display.Sold();
            break;
        case 6:
            value = display.Consumed();
            break;
        default:
            value = display.Close();
            break;
    }
    ddNumber(ACell, value, 0);
}

// ---- Stock reconciliation ----

TDDStockRec::TDDStockRec()
    : FRows(std::make_unique<TStockRecRowList>()), FData(std::make_unique<TRecStockClassList>()) {}

// Kept out of the header because the two row and class lists are only declared there, and their
// unique_ptrs need complete types to delete them.
TDDStockRec::~TDDStockRec() = default;

void TDDStockRec::Refresh() {
    TCalendar& cal = *Plan->Cal();
    // The steps build on each other: the calendar is set and the stock classes are laid out, the
    // plan's figures are filled in, classes left empty are purged, and only then are the rows
    // made. Purging after Fill1 would come too late to keep empty classes out of the columns,
    // which are counted from FRows.
    FData->Cal = &cal;
    FData->FillAllStockClasses(TSpecies::spDairy);
    FData->FillFromPlan(cal, *Plan, TSpecies::spDairy, false, false, false);
    FData->PurgeEmpties();
    FRows->Fill1(*FData, TSpecies::spDairy, cal);
    // What FRows calls a row becomes a column here: row n of the list is column n + 1, after the
    // month.
    setColumns(FRows->Count() + 1);
    setRows(1, displayMonthCount(), 0);
}

void TDDStockRec::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0)
        ACell.SetText("Month (end)");
    else
        ACell.SetText(FRows->GetRow(ACell.Col - 1)->Caption);
}

void TDDStockRec::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    if (ACell.Col == 0)
        ACell.SetText(displayMonthCaption(ACell.Row));
    else
        ddNumber(ACell, FRows->GetRow(ACell.Col - 1)->GetByMonth(displayMonthCode(ACell.Row)), 0);
}

// ---- Milkers ----

void TDDMilkers::Refresh() {
    FMobs.clear();
    ForEachMob(*Plan, [this](TMob& mob) {
        if (mob.IsLactatingCows()) FMobs.push_back(&mob);
    });
    // Two mobs give 22 columns. With no lactating mob, one column is kept, so the section still
    // lists its months.
    setColumns(std::max(1, ddMilkerColumns * static_cast<int>(FMobs.size())));
    setRows(3, displayMonthCount(), 0);
}

void TDDMilkers::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    static const char* const names[] = {"Month", "Number",  "Intake", "LiveWt", "BCS", "Milk",
                                        "Fat",   "Protein", "Solids", "MS%",    ""};
    static const char* const units[] = {"",        "avg.",   "kgDM/h/d", "kg avg.",
                                        "avg.",    "l/hd/d", "kg/hd/d",  "kg/hd/d",
                                        "kg/hd/d", "%",      ""};
    // The remainder picks the column within a block and the quotient picks the mob: column 25 has
    // offset 3 and mob 2, the live weight of the third mob.
    const int offset = ACell.Col % ddMilkerColumns;
    const auto mob = static_cast<std::size_t>(ACell.Col / ddMilkerColumns);
    switch (ACell.Row) {
        case 0:
            // The mob's name stands only over the first column of its block. The bound matters
            // when FMobs is empty, since the single remaining column also has offset 0.
            if (offset == 0 && mob < FMobs.size()) ACell.SetText(FMobs[mob]->LongName());
            break;
        case 1:
            ACell.SetText(names[offset]);
            break;
        case 2:
            ACell.SetText(units[offset]);
            break;
        default:
            break;
    }
}

void TDDMilkers::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    const int offset = ACell.Col % ddMilkerColumns;
    const auto index = static_cast<std::size_t>(ACell.Col / ddMilkerColumns);
    // Answered before the mob index is checked, so that the lone column of a plan without
    // lactating mobs still gets its month captions.
    if (offset == 0) {
        ACell.SetText(displayMonthCaption(ACell.Row));
        return;
    }
    if (index >= FMobs.size() || offset == 10) return;
    TMob& mob = *FMobs[index];
    const std::int32_t code = displayMonthCode(ACell.Row);
    // The cast gives null both for a missing month and for a set of another type, so the one test
    // below covers both.
    auto* periods =
        dynamic_cast<TDairyPeriodSet*>(mob.MobPeriods().AllUnits().GetMonthByCode(code, 0));
    TStockPeriodSet* stock = mob.StockPeriods().AllUnits().GetMonthByCode(code, 0);
    // A month the run has no periods for stays empty.
    if (periods == nullptr || stock == nullptr) return;
    const TStockSubData& data = stock->Data().InclOffFarm();
    const float number = periods->GetAvgNumberByState(TDairyState::dsLact);
    // Keeps intake, live weight and condition blank in a month without milkers, while the number
    // column still prints its value.
    const bool anyLactating = periods->GetAnyByState(TDairyState::dsLact);
    switch (offset) {
        case 1:
            ddNumber(ACell, number, 1);
            break;
        case 2:
            if (anyLactating)
                ddNumber(ACell, periods->GetAvgDMIntake1(TDairyState::dsLact, true), 1);
            break;
        case 3:
            if (anyLactating) ddNumber(ACell, periods->AvgLiveWt(), 1);
            break;
        case 4:
            if (anyLactating) ddNumber(ACell, periods->AvgBCS(), 2);
            break;
        case 5:
        case 6:
        case 7:
        case 8: {
            // Guards the division below; a month without milkers leaves these four cells empty.
            if (number <= 0) break;
            const TSimpleField* milk[] = {&data.GrossMilk(), &data.GrossMilkFat(),
                                          &data.GrossMilkProtein(), &data.GrossMilkSolids()};
            // The herd's daily quantity is shared over the average number of milkers. Offsets 5 to
            // 8 map to entries 0 to 3, so 4000 a day from 200 cows prints as 20.00.
            ddNumber(ACell, milk[offset - 5]->Daily() / number, 2);
            break;
        }
        default:
            // Only offset 9 gets here, as 0 and 10 have returned already. The share is taken from
            // the month's totals, so no head count is involved: 860 of solids in 10000 of milk
            // prints as 8.60. Without milk the cell stays empty, which also avoids dividing by
            // zero.
            if (data.GrossMilk().Total() > 0)
                ddNumber(ACell, data.GrossMilkSolids().Total() * 100 / data.GrossMilk().Total(), 2);
            break;
    }
}

// ---- Feeding ----

TDDFeeding::TDDFeeding() = default;

TDDFeeding::~TDDFeeding() = default;

void TDDFeeding::Refresh() {
    FFeeds.clear();
    ForEachMob(*Plan, [this](TMob& mob) {
        auto* dairy = dynamic_cast<TDairy*>(&mob);
        if (dairy == nullptr) return;
        const bool isLactating = mob.IsLactatingCows();
        // A lactating mob gets two blocks, dry cows first and then milkers; another dairy mob gets
        // a single block from its dry diet, without a suffix on its name.
        for (int k = 0; k < (isLactating ? 2 : 1); ++k) {
            auto heading = std::make_unique<TDDFeed>();
            heading->MobName = mob.LongName();
            if (isLactating) heading->MobName += k == 0 ? " (Dry)" : " (Lact)";
            // Remembers where the heading goes, so that the end of the loop can tell whether any
            // diet line followed it.
            const std::size_t headingAt = FFeeds.size();
            FFeeds.push_back(std::move(heading));
            const TDairyState state = k == 0 ? TDairyState::dsDry : TDairyState::dsLact;
            TDairyFeedList& lines = dairy->Intake().Feeds();
            for (int f = 0; f < lines.Count(); ++f) {
                TDairyFeed& line = *lines.GetFeed(f);
                const TDietSubItem* item = line.GetByState(state);
                // A line not fed in this state gets no column, so the dry and the lactating block
                // of one mob can differ in width.
                if (item == nullptr || !item->Any()) continue;
                auto column = std::make_unique<TDDFeed>();
                column->Feed = &line;
                column->Lact = k == 1;
                const TFeed* feed = line.Feed();
                column->Units = line.IntakeView() == TIntakeView::ivUnits
                                    ? (feed != nullptr ? feed->UnitName() : std::string()) + "/h/d"
                                    : std::string("kgDM/h/d");
                FFeeds.push_back(std::move(column));
            }
            // Drops a heading that gained no diet lines. If it went in at index 5 and the size is
            // still 6, the block is empty and its month column is removed.
            if (FFeeds.size() == headingAt + 1) FFeeds.pop_back();
        }
    });
    // A lone column without a feed or a mob name keeps the grid from being empty, and it is
    // answered like any other month column.
    if (FFeeds.empty()) FFeeds.push_back(std::make_unique<TDDFeed>());
    setColumns(static_cast<int>(FFeeds.size()));
    setRows(3, displayMonthCount(), 0);
}

void TDDFeeding::GetHeaderCell(RAdudIvaruv&, TReportCell& ACell) {
    const TDDFeed& column = *FFeeds[static_cast<std::size_t>(ACell.Col)];
    switch (ACell.Row) {
        case 0:
            // A null Feed marks a block's month column, and the mob's name goes above that one
            // only. Code that adds a diet column must therefore set Feed.
            if (column.Feed == nullptr) ACell.SetText(column.MobName);
            break;
        case 1:
            ACell.SetText(column.Feed != nullptr ? column.Feed->Caption() : std::string("Month"));
            break;
        case 2:
            if (column.Feed != nullptr) ACell.SetText(column.Units);
            break;
        default:
            break;
    }
}

void TDDFeeding::GetDataCell(RAdudIvaruv&, TReportCell& ACell) {
    const TDDFeed& column = *FFeeds[static_cast<std::size_t>(ACell.Col)];
    if (column.Feed == nullptr) {
        ACell.SetText(displayMonthCaption(ACell.Row));
        return;
    }
    // Lact was fixed in Refresh from the block being built, so a feed line used in both states has
    // two columns, each reading its own half of the diet.
    TDietSubItem& item = column.Lact ? column.Feed->Lact() : column.Feed->Dry();
    ddNumber(ACell, item.GetDMRemoved(displayMonthCode(ACell.Row), 0), 1);
}

}  // namespace verdane
