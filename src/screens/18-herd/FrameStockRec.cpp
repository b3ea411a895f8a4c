/*
 * Reconciles dairy stock numbers for the selected object and shows them as two tables on one
 * report grid. Refresh is the hub: it takes a calendar from the selection, has FData gather the
 * stock classes, turns them into FRows and sizes both grid groups. The grid then asks the four
 * cell handlers for content, and these read just FRows, FCal and the row and column limits left by
 * the last Refresh. The option flags and the chosen table pass from one page to the next through
 * file-level variables, read by the constructor and written by the destructor.
 */
#include "screens/18-herd/FrameStockRec.h"

#include "Common/Calendar.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "reports/StockRecRow.h"
#include "reports/UStockRec.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameStockRec::Class() {
    return DeclareFrameDisplayClass<TFrameStockRec>("TFrameStockRec", TFramePlotReport::Class(),
                                                    {"Stock Reconciliation", {}, 361});
}

namespace {

// The choices the page keeps while the program runs: the table shown and the two options.
int g_stockRecTable = 0;
bool g_stockRecInitialAgeing = false;
bool g_stockRecIncludeOffFarm = true;

// The constant exists for the registration its initializer performs. The values set here repeat
// the initializers above, so a changed default must be changed in both places.
[[maybe_unused]] const bool kStockRecStateReset = RegisterProcessStateReset("StockRec.Options", [] {
    g_stockRecTable = 0;
    g_stockRecInitialAgeing = false;
    g_stockRecIncludeOffFarm = true;
});

// Positions in FMnuOptions, fixed by the order of the Add calls in the constructor; the click
// handlers find their entry by them.
constexpr int StockRecAgeingItem = 0;
constexpr int StockRecOffFarmItem = 1;
// Above this many display months the monthly table is headed by the months' initials.
constexpr int StockRecCaptionedMonths = 14;

// Falls back to the global FarmData() for any object that is not a TFarmData, null included.
// Callers therefore check the type code first, or a single farm would be treated as all farms.
TFarmData* stockRecRoot(TStoreObject* selected) {
    auto* root = dynamic_cast<TFarmData*>(selected);
    return root ? root : FarmData();
}

}  // namespace

TFrameStockRec::TFrameStockRec()
    : FRows(std::make_unique<TStockRecRowList>()), FData(std::make_unique<TRecStockClassList>()) {
    // The kept options are read before the menu is built, so the check marks and the fields start
    // out equal.
    FInitialAgeing = g_stockRecInitialAgeing;
    FIncludeOffFarm = g_stockRecIncludeOffFarm;
    PopupMenuEntry& ageing = FMnuOptions.Add("Include Initial Ageing");
    ageing.Checked = FInitialAgeing;
    ageing.OnClick = [this](const PopupMenuEntry&) { itmAgeingClick(); };
    PopupMenuEntry& offFarm = FMnuOptions.Add("Include Off-Farm Mobs");
    offFarm.Checked = FIncludeOffFarm;
    offFarm.OnClick = [this](const PopupMenuEntry&) { itmOffFarmClick(); };

    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(2);
    grid.MaxColWidth = 65;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    // Zero rows keep the note hidden; showFootNote gives it its single row when needed.
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& reconciliation = grid.GetGroups(0);
    reconciliation.Caption = "Reconciliation";
    reconciliation.PrintCaption = "Stock Reconciliation";
    reconciliation.ColHeader().SetRowCount(1);
    // FMaxCol1 is the last column index, not a count: 10 means columns 0 to 10, so 11 are set.
    reconciliation.ColHeader().SetColCount(FMaxCol1 + 1);
    reconciliation.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetRecHeaderCell(sender, cell);
    };
    reconciliation.Data().SetColCount(FMaxCol1 + 1);
    reconciliation.Data().SetRowCount(0);
    reconciliation.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetRecDataCell(sender, cell);
    };
    reconciliation.Total().SetRowCount(0);

    RAdudIvaruvGroup& byMonth = grid.GetGroups(1);
    byMonth.Caption = "Numbers by Month";
    byMonth.PrintCaption = "Numbers by Month";
    byMonth.ColHeader().SetRowCount(1);
    byMonth.ColHeader().SetColCount(1);
    byMonth.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthHeaderCell(sender, cell);
    };
    // One column is a placeholder for the captions; Refresh adds one for each display month.
    byMonth.Data().SetColCount(1);
    byMonth.Data().SetRowCount(0);
    byMonth.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetMonthDataCell(sender, cell);
    };
    byMonth.Total().SetRowCount(0);

    // Comes after both groups are configured, as the kept index refers to one of them.
    grid.SetSelGroup(g_stockRecTable);
}

// The choices are stored only here, so a page opened while this one still exists starts from the
// older values, and of two open pages the last one destroyed decides.
TFrameStockRec::~TFrameStockRec() {
    g_stockRecTable = FairReport().SelGroup();
    g_stockRecInitialAgeing = FInitialAgeing;
    g_stockRecIncludeOffFarm = FIncludeOffFarm;
}

bool TFrameStockRec::IsOffset() const {
    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    // The code is tested before stockRecRoot is called, because that function would supply the
    // global root for any other selection as well.
    if (!selected || selected->Code() != TypeCode::AllFarms) return false;
    const TFarmData* root = stockRecRoot(selected);
    return root && root->AlignYears();
}

// The check mark leads and the field copies it, so the two cannot drift apart; Refresh then
// rebuilds the rows with the new option.
void TFrameStockRec::itmAgeingClick() {
    PopupMenuEntry& item = FMnuOptions.Item(StockRecAgeingItem);
    item.Checked = !item.Checked;
    FInitialAgeing = item.Checked;
    Refresh();
}

void TFrameStockRec::itmOffFarmClick() {
    PopupMenuEntry& item = FMnuOptions.Item(StockRecOffFarmItem);
    item.Checked = !item.Checked;
    FIncludeOffFarm = item.Checked;
    Refresh();
}

// The row count is what makes the note appear; the flag only mirrors it for FootNoteShown.
void TFrameStockRec::showFootNote(bool isShown) {
    m_isFootNoteShown = isShown;
    FairReport().FootNote().SetRowCount(isShown ? 1 : 0);
}

// The order matters: calendar first, then the class list, the fill, the purge and the rows, and
// the grid sizes last, since each step uses the result of the one before.
void TFrameStockRec::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    // Hidden on every refresh and shown again below only for all farms with a range warning, so a
    // note from an earlier selection does not linger.
    showFootNote(false);

    TStoreObject* selected = SelObject() ? StoreObject() : nullptr;
    const char code = selected ? selected->Code() : '\0';
    TFarmData* root = code == TypeCode::AllFarms ? stockRecRoot(selected) : nullptr;
    if (root) {
        FCal = &root->Cal();
    } else if (auto* farm = dynamic_cast<TFarm*>(selected); farm && code == TypeCode::Farm) {
        FCal = farm->FarmCal();
    } else if (auto* object = dynamic_cast<TFarmObject*>(selected);
               object && (code == TypeCode::Enterprise || code == TypeCode::SpeciesGroup ||
                          code == TypeCode::Plan)) {
        FCal = object->Cal();
    } else {
        // A null calendar means there is nothing to reconcile; the code below then clears the data
        // and leaves the tables without months.
        FCal = nullptr;
    }
    // Calendar and classes are set before any of the Fill calls below, whatever the selection.
    FData->Cal = FCal;
    FData->FillAllStockClasses(TSpecies::spDairy);
    Title().SetCombined(code == TypeCode::AllFarms);

    if (FCal) {
        const TSpecies dairy = TSpecies::spDairy;
        if (root) {
            if (root->RangeWarning()) showFootNote(true);
            const bool offset = IsOffset();
            farms::TFarmList& farms = root->Farms();
            // All farms are filled into the same FData, so a row covers the farms together. This
            // is the only branch that passes the year offset; the others pass false.
            for (int i = 0; i < farms.Count(); ++i)
                if (TFarm* farm = farms.GetFarm(i))
                    FData->FillFromPlan(*FCal, *farm->Plan(), dairy, FIncludeOffFarm,
                                        FInitialAgeing, offset);
        } else if (code == TypeCode::Enterprise) {
            FData->FillFromEnterprise(*FCal, static_cast<TEnterprise&>(*selected), dairy,
                                      FIncludeOffFarm, FInitialAgeing, false);
        } else if (code == TypeCode::Farm) {
            // The cast holds because FCal is set for this code only after the dynamic_cast to
            // TFarm has succeeded.
            FData->FillFromPlan(*FCal, *static_cast<TFarm&>(*selected).Plan(), dairy,
                                FIncludeOffFarm, FInitialAgeing, false);
        } else if (code == TypeCode::SpeciesGroup) {
            FData->FillFromGroup(*FCal, static_cast<TSpeciesGroup&>(*selected), dairy,
                                 FIncludeOffFarm, FInitialAgeing, false);
        } else if (auto* plan = selected->GetAncestor<TPlan>()) {
            // Only the plan code can reach this branch: the other codes that give a calendar are
            // handled above.
            FData->FillFromPlan(*FCal, *plan, dairy, FIncludeOffFarm, FInitialAgeing, false);
        }
    } else {
        FData->Clear();
    }
    FData->PurgeEmpties();
    // Fill1 takes the calendar by reference, so it cannot be called without one; a fresh list
    // replaces the old rows instead.
    if (FCal)
        FRows->Fill1(*FData, TSpecies::spDairy, *FCal);
    else
        FRows = std::make_unique<TStockRecRowList>();

    RAdudIvaruv& grid = FairReport();
    const int rows = FRows->Count();
    // Last indexes again. No rows give -1. Column 0 holds the captions, so 12 months give FMaxCol2
    // = 12 and 13 columns.
    FMaxRow = rows - 1;
    FMaxCol2 = FCal ? FCal->Display()->Months().Count() : 0;
    // Both tables show the same FRows and so get the same row count; spans from the previous
    // layout are dropped first.
    for (int g = 0; g < 2; ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
        group.Data().SetRowCount(rows);
    }
    grid.GetGroups(1).ColHeader().SetColCount(FMaxCol2 + 1);
    grid.GetGroups(1).Data().SetColCount(FMaxCol2 + 1);
    grid.Invalidate();
}

// Runs first in each handler, which then overrides single settings such as alignment or column
// width. The base format must come before the frame calls, as these refine it.
void TFrameStockRec::initTableCell(TReportCell& Cell, int lastCol, bool isHeader, TMonthEra era) {
    if (isHeader) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        Cell.Color = Palette().Header.Face();
    } else {
        InitDataCell(Cell, TReportFormat::rfParchment, era);
    }
    Cell.Frame.Hide();
    if (isHeader || Cell.Row == 0) Cell.Frame.Top.Show();
    // Left lines on columns 0 and 1 and a right line on column 0 set the caption column apart from
    // the numbers.
    if (Cell.Col <= 1) Cell.Frame.Left.Show();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == lastCol) Cell.Frame.Right.Shadow();
    Cell.Decimals = 0;
    Cell.WideStr = "0000";
    if (isHeader) return;
    Cell.BlankZero = true;
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    // Stops before the row is read when the index lies outside FRows, as with an empty list.
    if (Cell.Row < 0 || Cell.Row >= FRows->Count()) return;
    const TStockRecRow& row = *FRows->GetRow(Cell.Row);
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(!Palette().Printing) : clWhite;
    if (row.IsBlank) Cell.Shaded = true;
    if (row.IsTotal) {
        Cell.Bold = true;
        Cell.Frame.Top.Show();
    }
    // Looks one row ahead so that the row before a total also draws the line between them: with
    // the total in row 7, row 6 gets a bottom line.
    if (Cell.Row + 1 < FRows->Count() && FRows->GetRow(Cell.Row + 1)->IsTotal &&
        Cell.Row != FMaxRow)
        Cell.Frame.Bottom.Show();
}

void TFrameStockRec::GetRecHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableCell(Cell, FMaxCol1, true, TMonthEra::meNone);
    Cell.Frame.Bottom.Show();
    // One caption for each column 0 to FMaxCol1, in the same order as the values in
    // GetRecDataCell; a change to one needs the same change in the other.
    static const char* const captions[] = {"Stock Class", "Open",   "Aged Out", "Aged In",
                                           "Wean",        "Die",    "Buy",      "Sell",
                                           "Tr.In",       "Tr.Out", "Close"};
    if (Cell.Col == 0) Cell.ColWidth = 2.0;
    if (Cell.Col >= 0 && Cell.Col <= FMaxCol1) Cell.SetText(captions[Cell.Col]);
}

void TFrameStockRec::GetRecDataCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableCell(Cell, FMaxCol1, false, TMonthEra::meNone);
    Cell.Alignment = TCellAlignment::caCenterRight;
    if (Cell.Col == 0) {
        Cell.ColWidth = 2.0;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = "pre-wean calves";
    }
    if (Cell.Row < 0 || Cell.Row >= FRows->Count()) return;
    const TStockRecRow& row = *FRows->GetRow(Cell.Row);
    // A blank row keeps the shading set by initTableCell but gets no text or numbers.
    if (row.IsBlank) return;
    // The leading 0 is a filler for the caption column, so that the index equals the column:
    // column 4, headed "Wean", reads row.Born.
    const std::int32_t values[] = {0,       row.Open, row.AgeOut, row.AgeIn, row.Born, row.Die,
                                   row.Buy, row.Sell, row.TrIn,   row.TrOut, row.Close};
    if (Cell.Col == 0)
        Cell.SetText(row.Caption);
    else if (Cell.Col <= FMaxCol1)
        Cell.SetAsInteger(values[Cell.Col]);
}

void TFrameStockRec::GetMonthHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    initTableCell(Cell, FMaxCol2, true, TMonthEra::meNone);
    if (Cell.Col == 0) {
        Cell.ColWidth = 2.0;
        Cell.Frame.Bottom.Show();
        Cell.SetText("(end of month)");
        return;
    }
    // Months start in column 1, so column 1 shows month 0 and the index is one less than the
    // column.
    const TMonth* month = FCal ? FCal->Display()->Months().GetMonth(Cell.Col - 1) : nullptr;
    if (!month) return;
    // With 14 months the short caption is still used; from 15 on only the initial is.
    Cell.SetText(FMaxCol2 > StockRecCaptionedMonths ? month->Initial()
                                                    : month->GetShortCaption1(IsOffset()));
}

void TFrameStockRec::GetMonthDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // The month is looked up before the cell is formatted because its era decides the format; the
    // caption column has no month and uses meNone.
    const TMonth* month =
        FCal && Cell.Col > 0 ? FCal->Display()->Months().GetMonth(Cell.Col - 1) : nullptr;
    initTableCell(Cell, FMaxCol2, false, month ? month->Era() : TMonthEra::meNone);
    Cell.Alignment = TCellAlignment::caCenter;
    if (Cell.Col == 0) {
        Cell.ColWidth = 2.0;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = "pre-wean calves";
    }
    if (Cell.Row < 0 || Cell.Row >= FRows->Count()) return;
    const TStockRecRow& row = *FRows->GetRow(Cell.Row);
    if (row.IsBlank) return;
    // Numbers are fetched by the month's code, not by the column index. Zeros stay empty through
    // BlankZero.
    if (Cell.Col == 0)
        Cell.SetText(row.Caption);
    else if (month)
        Cell.SetAsInteger(row.GetByMonth(month->Code()));
}

}  // namespace verdane
