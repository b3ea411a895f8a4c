/*
 * Fills a report grid with the sales, purchases or deaths of the selected object. Refresh drives
 * it: it reads the selection into fields such as FCode, FPlan and FCal, has fillRows rebuild
 * FData, then sizes the grid's groups. The cell handlers wired by setUpGroups read those fields
 * when the grid asks for a cell, so fields and row counts must change together. The list draws
 * from FData, while the month and to-date tables query the mob's event sets directly. View and
 * type outlive a page in file-level variables, which constructors read and destructors write.
 */
#include "screens/24-production/FrameTransactions.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/SaleData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/Sale.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "stock/StockTypes.h"

#include <algorithm>

namespace verdane {

namespace {

// The group indexes double as view numbers: FView goes straight to SetSelGroup, so this order must
// match the order of the buttons in the constructor's views array.
constexpr int TransListGroup = 0;
constexpr int TransMonthGroup = 1;
constexpr int TransToDateGroup = 2;
constexpr int TransListCols = 9;
// One date column plus two blocks of five, works in 1-5 and store in 6-10. The modulo in
// GetSalesDataCell relies on both blocks having the same layout.
constexpr int TransSalesMonthCols = 11;
constexpr int TransPurchaseMonthCols = 6;

// The views last shown (0 list, 1 by month, 2 to date) and the transactions screen's type.
int g_transSalesView = 0;
int g_transPurchasesView = 0;
TTransType g_transType = TTransType::ttSales;

// The variable is never read; its initialiser makes the registration run during static
// initialisation. The callback restores the starting values above, so the two places must agree.
[[maybe_unused]] const bool transStateResetRegistered =
    RegisterProcessStateReset("FrameTransactions.Views", [] {
        g_transSalesView = 0;
        g_transPurchasesView = 0;
        g_transType = TTransType::ttSales;
    });

// Returns a reference so that the constructor can read and the destructor can write the same
// variable. Deaths have none of their own and fall back to the sales one.
int& transViewMemory(TTransType type) {
    return type == TTransType::ttPurchases ? g_transPurchasesView : g_transSalesView;
}

// Indexed by the numeric value of TTransType, so the order must follow the enum. The same strings
// serve as menu entries, button caption and page name, and Refresh compares the page name with
// "Sales".
const char* const TransTypeCaptions[] = {"Sales", "Purchases", "Deaths"};

// A number, zeros blank, right-aligned in a centred block as wide as the sample.
void transNumberCell(TReportCell& cell, double value, int decimals, const char* sample) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.WideStr = sample;
    // Callers pass 0.0 when a divisor is zero, so an average that cannot be formed shows as an
    // empty cell instead of 0.00.
    cell.BlankZero = true;
    cell.Decimals = decimals;
    cell.SetAsFloat(value);
}

}  // namespace

// Declared abstract because it is just the common parent of the three concrete pages below, which
// name it as their parent class.
const TFrameDisplayClass& TFrameTransactions::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameTransactions>("TFrameTransactions",
                                                                TFrameReport::Class());
}

const TFrameDisplayClass& TFrameSales::Class() {
    return DeclareFrameDisplayClass<TFrameSales>("TFrameSales", TFrameTransactions::Class(),
                                                 {"Sales", "sales", 356});
}

const TFrameDisplayClass& TFramePurchases::Class() {
    return DeclareFrameDisplayClass<TFramePurchases>("TFramePurchases", TFrameTransactions::Class(),
                                                     {"Purchases", "purchases", 349});
}

const TFrameDisplayClass& TFrameAllTransactions::Class() {
    return DeclareFrameDisplayClass<TFrameAllTransactions>("TFrameAllTransactions",
                                                           TFrameTransactions::Class(),
                                                           {"Transactions", "transactions", 205});
}

// Wires the grid, menu and buttons once without looking at the selection. FData is still empty
// here; rows, column counts and button visibility come with Refresh.
TFrameTransactions::TFrameTransactions(TTransType type, bool isTransactions,
                                       const std::string& listCaption)
    : FTransType(type), FData(std::make_unique<TSaleData>()), FIsTransactions(isTransactions) {
    UnitAware = true;
    // Handed to the fill calls in fillRows. The transactions page turns it off because it shows
    // each event as one row.
    FSeparateLambs = !isTransactions;
    // The report's own Plot and Table give way to the three view buttons.
    HideTabs = true;
    // Must be set before setUpGroups, which copies it into the caption of group 0.
    FListCaption = listCaption;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.MaxColWidth = 80;
    grid.SetPaging(TReportPaging::rpNone);
    // Three groups exist from the start, so that a remembered view of 2 can be selected below
    // before Refresh settles the real count.
    grid.SetGroupCount(3);
    setUpGroups();
    grid.FootNote().SetRowCount(0);

    FbtnTransactionType.SetCaption(TransTypeCaptions[0]);
    FbtnTransactionType.SetVisible(isTransactions);
    FbtnTransactionType.SetPopupMenu(&FmnuTransactionType);
    // Same order as TransTypeCaptions: entry t takes caption t, handler t and Tag t, and Refresh
    // later matches the Tag against the type to set the check mark.
    const std::function<void()> clicks[] = {
        [this] { itmSalesClick(); }, [this] { itmPurchasesClick(); }, [this] { itmDeathsClick(); }};
    for (int t = 0; t < 3; ++t) {
        PopupMenuEntry& entry = FmnuTransactionType.Add(TransTypeCaptions[t]);
        entry.Tag = t;
        // The handler is copied into the closure because the clicks array ends with the
        // constructor while the menu entry lives on as part of this object.
        entry.OnClick = [click = clicks[t]](const PopupMenuEntry&) { click(); };
    }
    FbtnPlot.SetCaption(listCaption);
    FbtnTable.SetCaption("By Month");
    FbtnToDate.SetCaption("To Date");
    TPanelButton* views[] = {&FbtnPlot, &FbtnTable, &FbtnToDate};
    // The index is captured by value, so each button keeps its own view number after the loop has
    // moved on.
    for (int v = 0; v < 3; ++v) views[v]->OnClick = [this, v](TPanelButton&) { PressSubButton(v); };

    // The clamp keeps the remembered number within the three groups just created.
    FView = std::clamp(transViewMemory(FTransType), 0, 2);
    grid.SetSelGroup(FView);
}

// FTransType picks the variable, so the sales page and the purchases page remember their views
// separately.
TFrameTransactions::~TFrameTransactions() {
    // The transactions screen always shows its list and leaves the views alone.
    if (!FIsTransactions) transViewMemory(FTransType) = FView;
}

TFrameSales::TFrameSales() : TFrameTransactions(TTransType::ttSales, false, "Sales") {}

TFramePurchases::TFramePurchases()
    : TFrameTransactions(TTransType::ttPurchases, false, "Purchases") {}

// Starts with the type that the last closed transactions page left behind, or sales at first.
TFrameAllTransactions::TFrameAllTransactions()
    : TFrameTransactions(g_transType, true, "Transactions") {}

// This body runs before the base class is destroyed, so FTransType can still be read. If several
// such pages are open, the last one destroyed decides what is remembered.
TFrameAllTransactions::~TFrameAllTransactions() {
    g_transType = FTransType;
}

// The type is stored first because Refresh reads it for the rows, the captions, the page name and
// the choice of month handlers.
void TFrameTransactions::setTransType(TTransType type) {
    FTransType = type;
    Refresh();
}

void TFrameTransactions::itmSalesClick() {
    setTransType(TTransType::ttSales);
}

void TFrameTransactions::itmPurchasesClick() {
    setTransType(TTransType::ttPurchases);
}

void TFrameTransactions::itmDeathsClick() {
    setTransType(TTransType::ttDeaths);
}

// Limits the request to the groups the grid has now: with two groups, view 2 becomes 1. The clamp
// needs at least one group, which Refresh guarantees by never setting fewer.
void TFrameTransactions::PressSubButton(int view) {
    FView = std::clamp(view, 0, FairReport().GroupCount() - 1);
    SubButtonClick();
    showButtons();
}

// Limits the view without changing FView. If view 2 was chosen on a monitored mob and a farm is
// then selected, the grid has one group and min(2, 0) shows the list; FView stays 2, so going back
// to the mob brings the to-date table back.
void TFrameTransactions::SubButtonClick() {
    FairReport().SetSelGroup(FIsTransactions ? TransListGroup
                                             : std::min(FView, FairReport().GroupCount() - 1));
    FairReport().Invalidate();
}

void TFrameTransactions::showButtons() {
    // Asks the grid and not FView, so the button that is down matches the group on screen even
    // when SubButtonClick had to limit the view.
    const int shown = FairReport().SelGroup();
    FbtnPlot.SetDown(shown == TransListGroup);
    FbtnTable.SetDown(shown == TransMonthGroup);
    FbtnToDate.SetDown(shown == TransToDateGroup);
    // Comes last so that a listener finds the buttons in their final state; with no listener set,
    // nothing is called.
    if (OnButtonsChanged) OnButtonsChanged();
}

// Tests the code stored by the last Refresh and then the real class of the current selection. If
// the two disagree the result is null, so callers must check it.
TMob* TFrameTransactions::selectedMob() const {
    return FCode == TypeCode::Mob ? dynamic_cast<TMob*>(SelObject()) : nullptr;
}

std::string TFrameTransactions::pageNameOfType() const {
    return TransTypeCaptions[static_cast<int>(FTransType)];
}

std::string TFrameTransactions::DollarSign() const {
    return FContext != nullptr ? FContext->DollarSign() : "$";
}

std::string TFrameTransactions::worksLabel() const {
    return FContext != nullptr ? FContext->LabelWorks() : "Works";
}

// Must name the first column to which the list handlers give a width above zero. Otherwise the
// captions of the total rows would start in a hidden column.
int TFrameTransactions::firstNameCol() const {
    if (FCode == TypeCode::Mob) return 3;
    if (FCode == TypeCode::Enterprise) return 2;
    return 1;
}

// Zero without a calendar. The month tables then have one row, and as row 0 equals the month count
// it is the total row, so the cell handlers never reach the null FCal.
int TFrameTransactions::monthCount() const {
    return FCal != nullptr ? FCal->Display()->Months().Count() : 0;
}

int TFrameTransactions::monthWeightDecimals() const {
    const TMob* mob = selectedMob();
    return mob != nullptr && mob->Species() == TSpecies::spSheep ? 1 : 0;
}

// Runs in the constructor and again in each Refresh, since the type decides whether group 1 gets
// the purchases or the sales handlers. FFootnoteRows and the group count must be settled before
// the call.
void TFrameTransactions::setUpGroups() {
    RAdudIvaruv& grid = FairReport();
    const bool isPurchases = FTransType == TTransType::ttPurchases;
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.Caption = g == TransListGroup    ? FListCaption
                        : g == TransMonthGroup ? "By Month"
                                               : "To Date";
        group.MaxColWidth = 80;
        RAdudIvaruvBand& note = group.FootNote();
        note.SetColCount(1);
        // The groups share one count, so a mob with three views shows all three explanations under
        // whichever table is open.
        note.SetRowCount(FFootnoteRows);
        note.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetFootNoteCell(cell); };
        RAdudIvaruvBand& header = group.ColHeader();
        RAdudIvaruvBand& data = group.Data();
        group.Total().SetRowCount(0);
        // The spans differ between the sales and purchases headers, and the list's total rows move
        // with the data, so span information is reset before the grid asks the new handlers.
        header.ResetSpanInfo();
        data.ResetSpanInfo();
        if (g == TransListGroup) {
            header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetListHeaderCell(cell); };
            data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetListDataCell(cell); };
        } else if (g == TransMonthGroup && isPurchases) {
            header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
                GetPurchasesHeaderCell(cell);
            };
            data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
                GetPurchasesDataCell(cell);
            };
        } else {
            // Captured by value, so one handler serves both sales tables: false for group 1, true
            // for group 2.
            const bool toDate = g == TransToDateGroup;
            header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
                GetSalesHeaderCell(cell);
            };
            data.OnGetCell = [this, toDate](RAdudIvaruv&, TReportCell& cell) {
                GetSalesDataCell(cell, toDate);
            };
        }
    }
}

// Clears first, so that the early returns leave an empty list and not the rows of the previous
// selection. The casts to group, enterprise and mob are checked, and an object that does not fit
// its code adds no rows.
void TFrameTransactions::fillRows() {
    FData->Clear();
    TUndoObject* selected = SelObject();
    if (selected == nullptr) return;
    const int unit = SelUnit();
    switch (FCode) {
        case TypeCode::Farm:
        case TypeCode::Plan:
            if (FPlan != nullptr) FData->FillFromPlan(*FPlan, unit, FTransType, FSeparateLambs);
            break;
        case TypeCode::SpeciesGroup:
            if (auto* group = dynamic_cast<TSpeciesGroup*>(selected))
                FData->FillFromGroup(*group, unit, FTransType, FSeparateLambs);
            break;
        case TypeCode::Enterprise:
            if (auto* enterprise = dynamic_cast<TEnterprise*>(selected))
                FData->FillFromEnterprise(*enterprise, unit, FTransType, FSeparateLambs);
            break;
        case TypeCode::Mob:
            if (TMob* mob = selectedMob())
                FData->FillFromMob(*mob, unit, FTransType, FSeparateLambs);
            break;
        default:
            return;
    }
    // Summary rows are added once the events are in, and sorting is the last step. The list
    // handlers rely on the final order, taking the summaries to stand below the events.
    FData->AddSummaryRows();
    FData->SortByDate();
}

// The order matters: selection fields first, then the rows, then the weight flags taken from them,
// then the group count and handlers, then the table sizes, and last the view, which depends on how
// many groups remain.
void TFrameTransactions::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TUndoObject* selected = SelObject();
    FCode = selected != nullptr ? selected->Code() : TypeCode::NoSelection;
    // A farm lies above its plans, so it is asked for its own Plan(); other objects look for
    // theirs with GetAncestor. The pointer is not owned and is found afresh on each refresh.
    FPlan = nullptr;
    if (selected != nullptr)
        FPlan = FCode == TypeCode::Farm ? static_cast<TFarm*>(selected)->Plan()
                                        : selected->GetAncestor<TPlan>();
    // Both may be null when there is no plan. Month counts then fall to zero, and the labels to
    // "$" and "Works".
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    FContext = FPlan != nullptr ? FPlan->Context() : nullptr;
    TFarm* farm = selected != nullptr ? selected->GetAncestor<TFarm>() : nullptr;
    FIsMonitoring = farm != nullptr && farm->Cloud().IsMonitoring();

    const std::string pageName = pageNameOfType();
    Title().SetPageName(pageName);
    FbtnTransactionType.SetCaption(pageName);
    for (int i = 0; i < FmnuTransactionType.Count(); ++i)
        FmnuTransactionType.Item(i).Checked =
            FmnuTransactionType.Item(i).Tag == static_cast<int>(FTransType);

    // Needs FCode and FPlan from above. The two weight flags below describe the new rows, so they
    // must be read after this call.
    fillRows();
    FAnyLwt = FData->AnyLwt();
    FAnyCwt = FData->AnyCwt();

    const bool isSales = FTransType == TTransType::ttSales;
    const bool isPurchases = FTransType == TTransType::ttPurchases;
    // Starting point for objects other than mobs and for no selection: just the list, no footnote
    // and no view buttons. The cases below add to it.
    int groups = 1;
    FFootnoteRows = 0;
    FSubBarVisible = false;
    FbtnPlot.SetVisible(false);
    FbtnTable.SetVisible(false);
    FbtnToDate.SetVisible(false);
    switch (FCode) {
        case TypeCode::Enterprise:
        case TypeCode::Farm:
        case TypeCode::SpeciesGroup:
        case TypeCode::Plan:
            // One line for the lw and cw legend, shown when the sales mix both kinds of weight and
            // the weight cells therefore carry those suffixes.
            FFootnoteRows = isSales && FAnyCwt && FAnyLwt ? 1 : 0;
            break;
        case TypeCode::Mob:
            FbtnPlot.SetVisible(true);
            FbtnTable.SetVisible(true);
            FbtnToDate.SetVisible(isSales && FIsMonitoring);
            // The transactions page keeps the bar hidden even for a mob, in line with
            // SubButtonClick, which holds that page on the list.
            FSubBarVisible = !FIsTransactions;
            groups = isSales && FIsMonitoring ? 3 : 2;
            // One explanation for each view, with line r describing group r: a monitored mob's
            // sales have 3 groups and 3 lines, an unmonitored one's 2 and 2. Purchases have no
            // such text.
            FFootnoteRows = isPurchases ? 0 : groups;
            break;
        default:
            break;
    }
    // Groups a smaller count dropped come back without their bands' handlers.
    RAdudIvaruv& grid = FairReport();
    // The count must be set before setUpGroups, which loops over the groups that exist at that
    // moment.
    grid.SetGroupCount(groups);
    setUpGroups();

    RAdudIvaruvGroup& list = grid.GetGroups(TransListGroup);
    list.ColHeader().SetRowCount(1);
    list.ColHeader().SetColCount(TransListCols);
    list.Data().SetColCount(TransListCols);
    list.Data().SetRowCount(FData->Count());
    FMaxCol = TransListCols - 1;

    const int months = monthCount();
    // A group may be fetched only if the count includes it, hence the test here and the one for
    // the to-date group.
    if (groups > TransMonthGroup) {
        RAdudIvaruvGroup& byMonth = grid.GetGroups(TransMonthGroup);
        const int cols = isPurchases ? TransPurchaseMonthCols : TransSalesMonthCols;
        byMonth.ColHeader().SetRowCount(isPurchases ? 2 : 3);
        byMonth.ColHeader().SetColCount(cols);
        byMonth.Data().SetColCount(cols);
        // One row more than there are months, for the total: with 12 display months, rows 0 to 11
        // are months and row 12 is the total.
        byMonth.Data().SetRowCount(months + 1);
    }
    if (groups > TransToDateGroup) {
        RAdudIvaruvGroup& toDate = grid.GetGroups(TransToDateGroup);
        toDate.ColHeader().SetRowCount(3);
        toDate.ColHeader().SetColCount(TransSalesMonthCols);
        toDate.Data().SetColCount(TransSalesMonthCols);
        toDate.Data().SetRowCount(months + 1);
    }
    // Selects the view after the resize, as the limit depends on the new group count. showButtons
    // then reads the group that was really selected.
    SubButtonClick();
    showButtons();

    TMob* mob = selectedMob();
    // The test works on the caption text, so renaming the first entry of TransTypeCaptions without
    // changing this line would silence the warning.
    if (mob != nullptr && pageName == "Sales" && mob->Events().DisplaySoFar().AnyIncompleteSales())
        Warn("Some past or present sales have no \"Actual\" weight or price.", "warnsaleactual",
             false);
}

// ---- The list ----

void TFrameTransactions::GetListHeaderCell(TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    // Inner vertical lines are removed first, then the edges of the name block (columns 0-3) and
    // the right edge of the table are put back.
    Cell.Frame.Left.Hide();
    Cell.Frame.Right.Hide();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == 3) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Col <= 3) Cell.Alignment = TCellAlignment::caLeft;
    const std::string sign = DollarSign();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 1.0;
            Cell.SetText("Date");
            break;
        case 1:
            // Width 0 hides a name that would be the same in all rows because the selection
            // already fixes it. GetListDataCell repeats these widths, so change both together.
            Cell.ColWidth = FCode == TypeCode::Enterprise || FCode == TypeCode::Mob ? 0.0 : 2.0;
            Cell.SetText("Enterprise");
            break;
        case 2:
            Cell.ColWidth = FCode == TypeCode::Mob ? 0.0 : 2.0;
            Cell.SetText("Mob");
            break;
        case 3:
            Cell.ColWidth = 2.0;
            Cell.SetText(FTransType == TTransType::ttSales       ? "Destination"
                         : FTransType == TTransType::ttPurchases ? "Source"
                                                                 : "Reason");
            break;
        case 4:
            Cell.SetText("Number");
            break;
        case 5:
            // With a single kind of weight the heading names it. With both it stays neutral and
            // the cells carry the suffix; with neither it reads as live weight.
            Cell.SetText(FAnyCwt && FAnyLwt ? "Weight kg"
                         : FAnyCwt          ? "Carc. Wt. kg"
                                            : "Live Wt. kg");
            break;
        case 6:
            Cell.SetText(sign + " per kg");
            break;
        case 7:
            Cell.SetText(sign + " per hd");
            break;
        case 8:
            Cell.SetText(sign + " Total");
            break;
        default:
            break;
    }
}

void TFrameTransactions::GetListDataCell(TReportCell& Cell) {
    if (Cell.Row < 0 || Cell.Row >= FData->Count()) return;
    const TSaleRow& row = FData->GetRow(Cell.Row);
    // GroupType and RowType share one enum but answer different questions: a GroupType of stTotal
    // marks a summary row, and RowType then tells which channel it sums, with stTotal there
    // meaning the grand total.
    const bool isSummary = row.GroupType == TSaleType::stTotal;
    if (Cell.Col <= 3)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == 3) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == FData->Count() - 1) Cell.Frame.Bottom.Shadow();
    // Draws one line between the events and the first summary row. The test for Row > 0 must come
    // before the look at the row above, which row 0 does not have.
    if (isSummary && Cell.Row > 0 && FData->GetRow(Cell.Row - 1).GroupType != TSaleType::stTotal)
        Cell.Frame.Top.Show();
    if (isSummary) Cell.Bold = true;
    if (Cell.Col <= 3) Cell.Alignment = TCellAlignment::caLeft;

    const TSaleType type = row.RowType;
    const bool isAllRow = isSummary && type == TSaleType::stTotal;
    const bool bothWeights = FAnyCwt && FAnyLwt;
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 1.0;
            // A summary has no single event, so it shows the mean date of its channel. An event
            // row without an event stays blank.
            if (isSummary)
                Cell.SetText(FData->GetMeanDateAsString(type));
            else if (row.Event != nullptr)
                Cell.SetText(row.Event->DateYearAsString());
            return;
        case 1:
        case 2:
        case 3: {
            if (Cell.Col == 1)
                Cell.ColWidth = FCode == TypeCode::Enterprise || FCode == TypeCode::Mob ? 0.0 : 2.0;
            else if (Cell.Col == 2)
                Cell.ColWidth = FCode == TypeCode::Mob ? 0.0 : 2.0;
            else
                Cell.ColWidth = 2.0;
            if (!isSummary) {
                Cell.SetText(Cell.Col == 1   ? row.EntName()
                             : Cell.Col == 2 ? row.MobName
                                             : row.DestName());
                return;
            }
            const int first = firstNameCol();
            if (Cell.Col != first) return;
            // Spans from the first visible name column through column 3: 4 - 1 = 3 columns for a
            // farm, 2 for an enterprise, 1 for a mob. The other name columns return above without
            // text.
            Cell.ColSpan = 4 - first;
            switch (type) {
                // Deaths are totalled under the store channel, hence the separate caption.
                case TSaleType::stStore:
                    Cell.SetText(FTransType == TTransType::ttDeaths ? "Total Deaths"
                                                                    : "Total Store");
                    break;
                case TSaleType::stWorks:
                    Cell.SetText("Total Works");
                    break;
                case TSaleType::stInternal:
                    Cell.SetText("Total Internal");
                    break;
                case TSaleType::stTotal:
                    Cell.SetText(FTransType == TTransType::ttPurchases ? "Total All Purchases"
                                                                       : "Total All Sales");
                    break;
            }
            return;
        }
        default:
            break;
    }

    // Summary rows take their adult figures from FData's totals and event rows from row.Ewes. Both
    // end in the same three variables, so the columns below need not tell them apart.
    constexpr TAgeType adults = TAgeType::atEwe;
    const double number = isSummary ? FData->GetNumber(type, adults) : row.Ewes.Number;
    const double income = isSummary ? FData->GetIncome(type, adults) : row.Ewes.Income;
    const double weight = isSummary ? FData->GetWeight(type, adults) : row.Ewes.Weight;
    switch (Cell.Col) {
        case 4:
            transNumberCell(Cell, number, 0, "0000");
            return;
        case 5: {
            // The grand total leaves weight and price per kg blank as soon as any carcass weight
            // is present, even without live weights. The channel totals still show theirs.
            if (isAllRow && FAnyCwt) return;
            // A summary row takes the decimals of the last event row above it.
            const TMob* mob = nullptr;
            for (int r = Cell.Row; r >= 0 && mob == nullptr; --r) mob = FData->GetRow(r).Mob();
            transNumberCell(Cell, weight, mob != nullptr ? mob->DisplayLwtDecimals() : 0, "0000");
            // Appends to the text just formatted, so it must follow transNumberCell. A zero weight
            // is skipped, as a lone suffix would otherwise stand in a blank cell.
            if (bothWeights && weight > 0)
                Cell.SetText(Cell.Text() + (type == TSaleType::stWorks ? " cw" : " lw"));
            return;
        }
        case 6: {
            if (isAllRow && FAnyCwt) return;
            // Weight is per head, so the product is the total mass. With 10 head at 50 kg and an
            // income of 1500, that is 500 kg, giving 3.00 per kg here and 150.00 per head in the
            // next column.
            const double kilograms = weight * number;
            transNumberCell(Cell, kilograms > 0 ? income / kilograms : 0.0, 2, "0.00");
            return;
        }
        case 7:
            transNumberCell(Cell, number > 0 ? income / number : 0.0, 2, "000.00");
            return;
        case 8:
            transNumberCell(Cell, income, 0, "000000");
            return;
        default:
            return;
    }
}

// ---- By month and to date ----

void TFrameTransactions::GetSalesHeaderCell(TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == 5) Cell.Frame.Right.Show();
    if (Cell.Col == TransSalesMonthCols - 1) Cell.Frame.Right.Shadow();
    const std::string perHead = "Avg. " + DollarSign() + "/head";
    switch (Cell.Row) {
        case 0:
            // Header cells that lie under a span get no text: the date covers three rows, and each
            // channel name covers its five columns.
            if (Cell.Col == 0) {
                Cell.RowSpan = 3;
                Cell.SetText("Date");
            } else if (Cell.Col == 1 || Cell.Col == 6) {
                Cell.ColSpan = 5;
                Cell.SetText(Cell.Col == 1 ? worksLabel() : "Store");
            }
            return;
        case 1:
            switch (Cell.Col) {
                case 1:
                case 6:
                    Cell.RowSpan = 2;
                    Cell.SetText("Number");
                    return;
                case 2:
                    // Covers the pair of columns that row 2 splits into the model figure and the
                    // override figure.
                    Cell.ColSpan = 2;
                    Cell.SetText("Avg. Carc. Wt");
                    return;
                case 7:
                    Cell.ColSpan = 2;
                    Cell.SetText("Avg. Live Wt");
                    return;
                case 4:
                case 9:
                    Cell.ColSpan = 2;
                    Cell.SetText(perHead);
                    return;
                default:
                    return;
            }
        case 2:
            if (Cell.Col == 2 || Cell.Col == 4 || Cell.Col == 7 || Cell.Col == 9)
                Cell.SetText("Model");
            else if (Cell.Col == 3 || Cell.Col == 5 || Cell.Col == 8 || Cell.Col == 10)
                Cell.SetText(TPlan::OverrideLabel());
            return;
        default:
            return;
    }
}

void TFrameTransactions::GetSalesDataCell(TReportCell& Cell, bool ToDate) {
    const int months = monthCount();
    TMob* mob = selectedMob();
    // Row equal to months is valid, being the total row; anything beyond it is left untouched.
    if (mob == nullptr || Cell.Row < 0 || Cell.Row > months) return;
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == 5) Cell.Frame.Right.Show();
    if (Cell.Col == TransSalesMonthCols - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == months) Cell.Frame.Bottom.Shadow();
    const bool isTotal = Cell.Row == months;
    TEventList& events = mob->Events();
    // The total is read from a set covering the whole period, not added up from the rows. To date
    // it switches to DisplaySoFar, while the month rows use the same set in both tables and differ
    // through the arguments passed below.
    TEventSet& set =
        isTotal ? (ToDate ? events.DisplaySoFar() : events.Display())
                : events.GetMonthByCode(FCal->Display()->Months().GetMonth(Cell.Row)->Code(), 0);
    if (Cell.Col == 0) {
        Cell.SetText(isTotal ? "Total"
                             : FCal->Display()->Months().GetMonth(Cell.Row)->ShortCaption());
        return;
    }
    const TSaleDest dest = Cell.Col <= 5 ? TSaleDest::sdWorks : TSaleDest::sdStore;
    // Selects the pair of figures to ask for: 0 and 1 by month, 2 and 3 to date, the first of each
    // pair under "Model" and the second under the override label.
    const int offset = ToDate ? 2 : 0;
    // Maps both channel blocks to the same five cases. Column 8 gives (8 - 1) % 5 = 2 with the
    // store destination, so to date it asks for GetAvgSaleWt(sdStore, 3). Column 0 has returned
    // already, so the value is not negative.
    switch ((Cell.Col - 1) % 5) {
        case 0:
            transNumberCell(Cell, set.GetSaleNumber1(dest, ToDate), 0, "0000");
            return;
        case 1:
            transNumberCell(Cell, set.GetAvgSaleWt(dest, offset), monthWeightDecimals(), "0000");
            return;
        case 2:
            transNumberCell(Cell, set.GetAvgSaleWt(dest, offset + 1), monthWeightDecimals(),
                            "0000");
            return;
        case 3:
            transNumberCell(Cell, set.GetAvgSalePrice(dest, offset), 2, "000.00");
            return;
        case 4:
            transNumberCell(Cell, set.GetAvgSalePrice(dest, offset + 1), 2, "000.00");
            return;
        default:
            return;
    }
}

void TFrameTransactions::GetPurchasesHeaderCell(TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    if (Cell.Col == TransPurchaseMonthCols - 1) Cell.Frame.Right.Shadow();
    const std::string sign = DollarSign();
    if (Cell.Row == 0) {
        const std::string captions[] = {"Month",   "Number",  "Average Live",
                                        "Average", "Average", sign + " Total"};
        // These captions fit in one row and span both; columns 2 to 4 continue in row 1, for
        // example "Average Live" over "Weight kg".
        if (Cell.Col == 0 || Cell.Col == 1 || Cell.Col == 5) Cell.RowSpan = 2;
        if (Cell.Col >= 0 && Cell.Col < TransPurchaseMonthCols) Cell.SetText(captions[Cell.Col]);
        return;
    }
    if (Cell.Col == 2) Cell.SetText("Weight kg");
    if (Cell.Col == 3) Cell.SetText(sign + " / kg");
    if (Cell.Col == 4) Cell.SetText(sign + " / head");
}

void TFrameTransactions::GetPurchasesDataCell(TReportCell& Cell) {
    const int months = monthCount();
    TMob* mob = selectedMob();
    if (mob == nullptr || Cell.Row < 0 || Cell.Row > months) return;
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.Frame.Hide();
    if (Cell.Col == 0) Cell.Frame.Right.Show();
    if (Cell.Col == TransPurchaseMonthCols - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == months) Cell.Frame.Bottom.Shadow();
    const bool isTotal = Cell.Row == months;
    TEventList& events = mob->Events();
    // Unlike the sales table there is no to-date variant, so the total comes from Display().
    TEventSet& set =
        isTotal ? events.Display()
                : events.GetMonthByCode(FCal->Display()->Months().GetMonth(Cell.Row)->Code(), 0);
    switch (Cell.Col) {
        case 0:
            Cell.SetText(isTotal ? "Total"
                                 : FCal->Display()->Months().GetMonth(Cell.Row)->ShortCaption());
            return;
        case 1:
            transNumberCell(Cell, set.GetPurchaseNumber(0), 0, "0000");
            return;
        case 2:
            transNumberCell(Cell, set.PurchaseWtPerHead(), monthWeightDecimals(), "0000");
            return;
        case 3:
            transNumberCell(Cell, set.PurchaseCostPerKgLwt(), 2, "0.00");
            return;
        case 4:
            transNumberCell(Cell, set.PurchaseCostPerHead(), 2, "000.00");
            return;
        case 5:
            transNumberCell(Cell, set.PurchaseCost(), 0, "000000");
            return;
        default:
            return;
    }
}

void TFrameTransactions::GetFootNoteCell(TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Color = Palette().Footnote.Face();
    Cell.Alignment = TCellAlignment::caLeft;
    const std::string weights = "(lw = Live Weight; cw = Carcass Weight)";
    // Objects other than mobs have at most this one line, and Refresh grants it just when both
    // kinds of weight occur.
    if (FCode != TypeCode::Mob) {
        Cell.SetText(weights);
        return;
    }
    // The row number matches the group it explains. The legend joins the first line when both
    // weights occur, so a mob needs no extra row for it.
    switch (Cell.Row) {
        case 0:
            Cell.SetText("SALES: Lists individual sale events." +
                         (FAnyCwt && FAnyLwt ? " " + weights : std::string()));
            return;
        case 1:
            Cell.SetText(
                "BY MONTH: Includes all sales, using model data where there are no "
                "actuals.");
            return;
        case 2:
            Cell.SetText(
                "TO DATE: Includes only historical sales for which actual data has "
                "been supplied.");
            return;
        default:
            return;
    }
}

}  // namespace verdane
