/*
 * Adds up the monthly milk payments of a plan's display range per dairy season and shows them in a
 * grid with seven rows a season. Refresh does the work in a fixed order: it finds the plan and
 * calendar, creates the seasons the months touch, sums the payments into them and then sizes the
 * grid. The cell callbacks only format these sums, so they rely on the row and column limits
 * Refresh has set. Kilograms, farmer dollars and milker dollars are kept apart in each season's
 * parameters, from which the rate and total columns are read.
 */
#include "screens/19-reproduction/FrameMilkBySeason.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/MilkContract.h"
#include "finance/MilkFinancialData.h"
#include "finance/MilkFinancialItem.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/19-reproduction/FrameMilkPayments.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameMilkBySeason::Class() {
    return DeclareFrameDisplayClass<TFrameMilkBySeason>(
        "TFrameMilkBySeason", TFrameReport::Class(), {"Milk Payment Summary", "milkseason", 291});
}

namespace {

// Shared by all pages of this class: the destructor writes it and the next constructor reads it.
int g_bySeasonGroup = 0;

constexpr int BySeasonColumns = 8;
// The lines of a block are protein, fat, volume adjustment, levy, value-add protein, value-add fat
// and dividend. GetDataCell has two arrays, items and parts, indexed by this line number, so a new
// line has to go into both at the same place.
constexpr int BlockRows = 7;

// A cell draws its own left edge, and its right edge only when its span reaches lastCol, so
// neighbours do not draw a shared line twice. The span is read at the moment of the call: callers
// that widen a cell afterwards do so for captions that end before the last column.
void setSeasonFrame(TReportCell& cell, int lastCol, bool top, bool bottom) {
    cell.Frame.Hide();
    cell.Frame.Left.Show();
    if (top) cell.Frame.Top.Show();
    if (cell.Col + cell.ColSpan - 1 >= lastCol) {
        if (cell.Preview)
            cell.Frame.Right.Shadow();
        else
            cell.Frame.Right.Show();
    }
    if (bottom) {
        if (cell.Preview)
            cell.Frame.Bottom.Shadow();
        else
            cell.Frame.Bottom.Show();
    }
}

// BlankZero leaves a zero amount as an empty cell, so a season without payments of some kind shows
// a gap in that row, not a 0.
void setSeasonNumber(TReportCell& cell, double value, int decimals) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.BlankZero = true;
    cell.Decimals = decimals;
    cell.SetAsFloat(value);
}

// The two shares are stored separately and no total is kept here; the total column asks the
// season's parameter for it.
void addDollars(TReportSeasonParameter& to, const TFinancialParameter& from) {
    to.FFarmer += from.GetDollarsByShare(TSharePart::shFarmer);
    to.FMilker += from.GetDollarsByShare(TSharePart::shMilker);
}

// Kilograms come in the same parameter type as money, so the "dollars" of its total share are the
// kilograms here. They are not split between farmer and milker.
void addKg(TReportSeasonParameter& to, const TFinancialParameter& kg) {
    to.FKg += kg.GetDollarsByShare(TSharePart::shTot);
}

}  // namespace

TFrameMilkBySeason::TFrameMilkBySeason() {
    FFinancial = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(BySeasonColumns);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(BySeasonColumns);
    group.Total().SetRowCount(2);
    group.Total().SetColCount(BySeasonColumns);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    // The remembered index is used only if the grid has such a group; with the single group set
    // above, that means 0.
    if (g_bySeasonGroup < grid.GroupCount()) grid.SetSelGroup(g_bySeasonGroup);
}

TFrameMilkBySeason::~TFrameMilkBySeason() {
    g_bySeasonGroup = FairReport().SelGroup();
}

void TFrameMilkBySeason::ResetRemembered() {
    g_bySeasonGroup = 0;
}

// Turns the display order round against the list's: with two seasons, block 0 is index 1 and block
// 1 is index 0. The block is not checked here, so a caller must keep it within 0 to Count() - 1,
// as GetDataCell does by testing the row first.
TReportSeason& TFrameMilkBySeason::BlockSeason(int block) const {
    return FSeasons.GetSeason(FSeasons.Count() - 1 - block);
}

// The results of the previous selection are cleared before the new ones are built, because both
// helpers return early without a calendar, and fillSeasons also without an enterprise. The page
// then shows empty sums and not those of the object selected before.
void TFrameMilkBySeason::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = MilkPaymentsPlan(SelObject());
    FCal = FPlan ? FPlan->Cal() : nullptr;
    TFarm* farm = FPlan ? FPlan->owningFarm() : nullptr;
    FCentSign = farm ? farm->Context().CentSign() : "c";
    FDollarSign = farm ? farm->Context().DollarSign() : "$";
    FSeasons.Clear();
    FEnt = nullptr;
    FTotMS = 0.0f;
    FDisplayPeriodLabel.clear();
    buildSeasons();
    fillSeasons();
    // Two seasons give 14 rows, 0 to 13; no season gives no rows and an FMaxRow of -1.
    FRowCount = BlockRows * FSeasons.Count();
    FMaxRow = FRowCount - 1;
    // Without a sharing milker the grid ends at the Total column, 5; columns 6 and 7 are the
    // farm's and the milker's share. The cell callbacks test against FMaxCol, and all three bands
    // get the same column count so that they stay aligned.
    FMaxCol = MilkPaymentsShared(FPlan) ? 7 : 5;
    FColCount = FMaxCol + 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.Data().SetColCount(FColCount);
    group.Total().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    // The callbacks set spans cell by cell, so those of the former layout are dropped before the
    // grid is drawn with new row and column counts.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Creates a season for each year that the display months touch. Months from July to October count
// for two, the season starting that year and the one before, which may still be receiving
// payments. A display range of June 2024 to May 2025 gives 2023 (from June to October) and 2024
// (from July on), hence two blocks.
void TFrameMilkBySeason::buildSeasons() {
    if (FCal == nullptr) return;
    const TMonthList& months = FCal->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t month = months.GetMonth(i)->Month();
        const std::int32_t year = months.GetMonth(i)->Year();
        if (month <= 10) FSeasons.FindOrCreateByYear(year - 1);
        if (month >= 7) FSeasons.FindOrCreateByYear(year);
    }
}

// Needs the seasons made by buildSeasons. When there is no enterprise or no display month the
// seasons stay in the list with nothing added, so their blocks appear without amounts.
void TFrameMilkBySeason::fillSeasons() {
    if (FCal == nullptr) return;
    FEnt = MilkPaymentsEnterprise(SelObject(), FPlan);
    if (FEnt == nullptr) return;
    const TMonthList& months = FCal->Display()->Months();
    if (months.Count() == 0) return;
    FDisplayPeriodLabel =
        MonthCodeCaption(months.First()->Code()) + "-" + MonthCodeCaption(months.Last()->Code());
    TMilkContract* contract = FEnt->MilkContract();
    TMilkPriceYearList* prices = contract ? contract->Years() : nullptr;
    for (int s = 0; s < FSeasons.Count(); ++s) {
        TReportSeason& season = FSeasons.GetSeason(s);
        season.ClearParameters();
        // The code is the year times 100 plus 6, so season 2023 looks up 202306. Without a
        // contract or a matching price season the name is empty and its caption line stays blank.
        TMilkPriceYear* price = prices ? prices->GetPrimarySeason(season.FYear * 100 + 6) : nullptr;
        season.FPriceFileName = price ? price->UsingLabel() : std::string();
        // Each season goes through all display months, because one month can pay into two seasons.
        // The position j goes along as well, since addMonth counts some kilograms only near the
        // start of the range.
        for (int j = 0; j < months.Count(); ++j) addMonth(season, months.GetMonth(j)->Code(), j);
    }
    // The milk solids of the total row are those the rows are paid on, so that the total is its
    // rows' and the rate a payout per kg supplied; the solids produced include the calves' milk.
    for (int s = 0; s < FSeasons.Count(); ++s) {
        const TReportSeason& season = FSeasons.GetSeason(s);
        FTotMS += season.FProtein.FKg + season.FFat.FKg;
    }
}

// Adds one month's payments to one season. The items ending in 1 are those of the season the month
// lies in, the items ending in 2 those for an earlier season still being paid. The two ranges are
// tested separately, so the same month can give its first set to one season and its second set to
// another in a later call.
void TFrameMilkBySeason::addMonth(TReportSeason& season, std::int32_t code, int index) {
    const bool thisSeason = season.CodeInRange1(code);
    const bool lateSeason = season.CodeInRange2(code);
    if (!thisSeason && !lateSeason) return;
    // Fetched after the range test, so a month that does not concern the season needs no lookup. A
    // month without data adds nothing.
    FFinData = MilkPaymentsMonthData(SelObject(), FPlan, code);
    if (FFinData == nullptr) return;
    const TMilkFinancialData& milk = FFinData->Milk();
    // Intended: the kilograms of an increase count only in the first display month (and those
    // of a value-add increment in the first six), since later increases are paid on kilograms
    // the standard payments counted already; an increase paid later adds dollars alone and
    // raises the cents per kilogram of the standard rows.
    if (thisSeason) {
        const TMilkFinancialItem& standard = milk.Standard1();
        addDollars(season.FFat, standard.Fat());
        addDollars(season.FProtein, standard.Pro());
        addKg(season.FFat, standard.FatKg());
        addKg(season.FProtein, standard.ProKg());
        const TMilkFinancialItem& increase = milk.Increase1();
        addDollars(season.FFat, increase.Fat());
        addDollars(season.FProtein, increase.Pro());
        if (index == 0) {
            addKg(season.FFat, increase.FatKg());
            addKg(season.FProtein, increase.ProKg());
        }
        addDollars(season.FLevy, milk.DairyNZLevy1());
        season.FLevy.FKg += milk.DairyNZLevy1().TotKg();
        addDollars(season.FVolume, milk.VolumeAdj1());
        season.FVolume.FKg += milk.VolumeAdj1().TotKg();
        const TMilkFinancialItem& valueAdd = milk.ValueAdd1();
        addDollars(season.FValueAddFat, valueAdd.Fat());
        addDollars(season.FValueAddProtein, valueAdd.Pro());
        addKg(season.FValueAddFat, valueAdd.FatKg());
        addKg(season.FValueAddProtein, valueAdd.ProKg());
        // A dividend has dollars but no kilograms, which is why GetDataCell puts a dash in its
        // quantity and rate columns.
        addDollars(season.FDividend, milk.Dividend1());
    }
    if (lateSeason) {
        const TMilkFinancialItem& increase = milk.Increase2();
        addDollars(season.FFat, increase.Fat());
        addDollars(season.FProtein, increase.Pro());
        if (index == 0) {
            addKg(season.FFat, increase.FatKg());
            addKg(season.FProtein, increase.ProKg());
        }
        const TMilkFinancialItem& valueAdd = milk.ValueAdd2();
        addDollars(season.FValueAddFat, valueAdd.Fat());
        addDollars(season.FValueAddProtein, valueAdd.Pro());
        addKg(season.FValueAddFat, valueAdd.FatKg());
        addKg(season.FValueAddProtein, valueAdd.ProKg());
        const TMilkFinancialItem& increment = milk.ValueAddIncr2();
        addDollars(season.FValueAddFat, increment.Fat());
        addDollars(season.FValueAddProtein, increment.Pro());
        if (index < 6) {
            addKg(season.FValueAddFat, increment.FatKg());
            addKg(season.FValueAddProtein, increment.ProKg());
        }
        addDollars(season.FDividend, milk.Dividend2());
    }
}

// Row 0 names the columns and row 1 gives their units. The display period sits in the top left
// cell, which spans three columns and both rows; the other cells under that span get a width at
// most and no text.
void TFrameMilkBySeason::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    setSeasonFrame(cell, FMaxCol, true, false);
    if (cell.Col < 0 || cell.Col > FMaxCol) return;
    if (cell.Col <= 2) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        if (cell.Col != 0 || cell.Row != 0 || FCal == nullptr) return;
        cell.ColSpan = 3;
        cell.RowSpan = 2;
        const TMonthList& months = FCal->Display()->Months();
        if (months.Count() == 0) return;
        return cell.SetText(MonthCodeCaption(months.First()->Code()) + " - " +
                            MonthCodeCaption(months.Last()->Code()));
    }
    // Indexed by column less 3, so column 3 is "Quantity" and column 7 "Milker Share"; the return
    // for columns 0 to 2 above keeps the index from going negative.
    static const char* const firstRow[] = {"Quantity", "Rate", "Total", "Farm Share",
                                           "Milker Share"};
    if (cell.Row == 0) return cell.SetText(firstRow[cell.Col - 3]);
    if (cell.Col == 3) return cell.SetText("kg");
    if (cell.Col == 4) return cell.SetText(FCentSign + "/kg");
    cell.SetText(FDollarSign);
}

void TFrameMilkBySeason::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= FRowCount || cell.Col < 0 || cell.Col > FMaxCol) return;
    const int block = cell.Row / BlockRows;
    const int line = cell.Row % BlockRows;
    const TReportSeason& season = BlockSeason(block);
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // The dividend caption stays white even on an odd row. Shading follows the row of the whole
    // grid, and as a block has seven rows, the dividend is row 6 in the first block but row 13, a
    // shaded row, in the second.
    const bool dividendCaption = line == 6 && cell.Col <= 1;
    cell.Color = cell.Row % 2 == 1 && !dividendCaption ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col == 0)
        setSeasonFrame(cell, FMaxCol, line == 0, false);
    else
        setSeasonFrame(cell, FMaxCol, line == 0 || line == 4 || line == 6, false);
    if (cell.Col <= 2) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        cell.Alignment = TCellAlignment::caCenterLeft;
        if (cell.Col == 0) {
            if (line == 0) {
                if (FSeasons.Count() == 2)
                    return cell.SetText(block == 0 ? "This Season" : "Last Season");
                return cell.SetText(season.Caption());
            }
            if (line == 2 || line == 5) cell.Size = cell.Size - 1;
            if (line == 2) return cell.SetText(season.Caption1());
            if (line == 5) return cell.SetText(season.FPriceFileName);
            return;
        }
        if (cell.Col == 1) {
            if (line == 0) return cell.SetText("Standard");
            if (line == 4) return cell.SetText("Value Add");
            if (line == 6) {
                cell.ColSpan = 2;
                return cell.SetText("Dividend");
            }
            return;
        }
        static const char* const items[] = {
            "Protein", "Fat", "Volume Adj.", "DairyNZ Levy", "Protein", "Fat", ""};
        return cell.SetText(items[line]);
    }
    // Same order as the lines of a block, so the line number picks the figures that belong to the
    // caption.
    const TReportSeasonParameter* const parts[] = {
        &season.FProtein,         &season.FFat,         &season.FVolume,  &season.FLevy,
        &season.FValueAddProtein, &season.FValueAddFat, &season.FDividend};
    const TReportSeasonParameter& part = *parts[line];
    // Columns 0 to 2 have returned already, so this covers columns 3 and 4.
    if (line == 6 && cell.Col <= 4) {
        cell.Alignment = TCellAlignment::caCenterRight;
        return cell.SetText("-");
    }
    switch (cell.Col) {
        case 3:
            return setSeasonNumber(cell, part.FKg, 0);
        case 4:
            return setSeasonNumber(cell, part.Rate(), 2);
        case 5:
            return setSeasonNumber(cell, part.Total(), 0);
        case 6:
            return setSeasonNumber(cell, part.FFarmer, 0);
        // Column 7 is what remains, as the range test at the top has refused higher columns.
        default:
            return setSeasonNumber(cell, part.FMilker, 0);
    }
}

// The two rows are drawn as one: the cells of row 0 span both, and row 1 gives no text. Column 2
// is the exception, with "Milk Solids" above and the display period in smaller type below.
void TFrameMilkBySeason::GetTotalCell(TReportCell& cell) {
    if (cell.Col < 0 || cell.Col > FMaxCol || cell.Row < 0 || cell.Row > 1) return;
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = clWhite;
    setSeasonFrame(cell, FMaxCol, cell.Row == 0, cell.Row == 1);
    cell.Bold = true;
    if (cell.Col <= 1) {
        cell.ColWidth = cell.Col == 0 ? 2.0 : 1.2;
        if (cell.Col != 0 || cell.Row != 0) return;
        cell.ColSpan = 2;
        cell.RowSpan = 2;
        cell.Alignment = TCellAlignment::caCenterLeft;
        return cell.SetText("Total");
    }
    if (cell.Col == 2) {
        cell.ColWidth = 1.2;
        cell.Alignment = TCellAlignment::caCenterLeft;
        if (cell.Row == 0) {
            cell.Bold = false;
            return cell.SetText("Milk Solids");
        }
        cell.Size = cell.Size - 1;
        return cell.SetText(FDisplayPeriodLabel);
    }
    if (cell.Row != 0) return;
    cell.RowSpan = 2;
    switch (cell.Col) {
        case 3:
            return setSeasonNumber(cell, FTotMS, 0);
        case 4:
            // Dollars times 100 over kilograms: 13,000 dollars on 2,000 kg show as 650.00 cents.
            // Without milk solids the cell is left empty, which also avoids dividing by zero.
            if (FTotMS > 0.0f) setSeasonNumber(cell, FSeasons.Total() * 100.0f / FTotMS, 2);
            return;
        case 5:
            return setSeasonNumber(cell, FSeasons.Total(), 0);
        case 6:
            return setSeasonNumber(cell, FSeasons.Farmer(), 0);
        default:
            return setSeasonNumber(cell, FSeasons.Milker(), 0);
    }
}

}  // namespace verdane
