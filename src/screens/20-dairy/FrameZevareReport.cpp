/*
 * Shows one month of a dairy mob as a grid, one row per period, with ten pages that share one
 * frame class and differ in the table handed to it. A table is plain data: headers, hidden
 * columns, and for each filled column a function that takes a row and returns a number or nothing.
 * Refresh finds the mob and calendar, settles the month, rebuilds the month menu and sets the row
 * count; the grid then calls back for each cell, and GetDataCell picks the period, the record of
 * the chosen state and the column's function. Choosing a month or state from a menu stores it and
 * runs Refresh again. The choice passes from page to page through one process-wide variable, read
 * in the constructor and written in the destructor.
 */
#include "screens/20-dairy/FrameZevareReport.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/ZevareData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace verdane {

// Declared abstract because the frame has no table of its own. The ten pages below name this class
// as their parent, so calling any page's Class() also declares this one.
const TFrameDisplayClass& TFrameZevareReport::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameZevareReport>(
        "TFrameZevareReport", TFrameReport::Class(), {"Zevare Report"});
}

namespace {

// One choice for all ten pages, so a page opened after another is closed starts on the same month
// and state.
ZevareReportChoice g_zevareChoice;

// Only the side effect of the initialiser matters: it registers the reset during static
// initialisation. The constant is never read, hence maybe_unused.
[[maybe_unused]] const bool zevareChoiceResetRegistered =
    RegisterProcessStateReset("DairyScreens.ZevareChoice", ResetZevareReportChoice);

// Row count between construction and the first Refresh, which replaces it with the number of
// periods in the month.
constexpr int ZevareInitialRows = 12;

// Any state other than dsTAD and dsOAD counts as dry. The two selectors below fall back the same
// way, so caption, record and sub-period agree for any value; a state added here must be added to
// all three.
const char* zevareStateCaption(TDairyState state) {
    switch (state) {
        case TDairyState::dsTAD:
            return "TAD";
        case TDairyState::dsOAD:
            return "OAD";
        default:
            return "Dry";
    }
}

// Returns a reference into the period, not a copy, so the cells read what the period holds at the
// moment they are drawn.
TZevareData& zevareRecordOf(TDairyPeriod& period, TDairyState state) {
    switch (state) {
        case TDairyState::dsTAD:
            return period.TADData();
        case TDairyState::dsOAD:
            return period.OADData();
        default:
            return period.DryData();
    }
}

// The sub-period matching zevareRecordOf. GetDataCell calls both with the same FStage and hands
// both results to the column, so their cases must stay in step.
TMobSubPeriod& zevareSubOf(TDairyPeriod& period, TDairyState state) {
    switch (state) {
        case TDairyState::dsTAD:
            return period.TAD();
        case TDairyState::dsOAD:
            return period.OAD();
        default:
            return period.Dry();
    }
}

}  // namespace

ZevareReportChoice& RememberedZevareChoice() {
    return g_zevareChoice;
}

// Affects pages constructed afterwards. A page already open works from its own FMonth and FStage,
// which were copied in its constructor.
void ResetZevareReportChoice() {
    g_zevareChoice = ZevareReportChoice{};
}

// The table is moved into m_table first, and the body then sizes the grid from m_table; the
// parameter must not be read after the move. No mob is looked up here, so the data stays unset
// until Refresh runs.
TFrameZevareReport::TFrameZevareReport(TZevareTable table) : m_table(std::move(table)) {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetSelGroup(0);
    grid.ReadOnly = true;
    grid.MaxColWidth = 60;
    grid.SetBorder(false);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Table";
    // The group header gets no rows; all captions, including those that span several columns, are
    // drawn in the column header.
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(m_table.HeaderRows);
    group.ColHeader().SetColCount(m_table.Columns);
    group.Data().SetColCount(m_table.Columns);
    group.Data().SetRowCount(ZevareInitialRows);
    // Both callbacks hold a bare this pointer, so the frame must stay at its address for as long
    // as the grid can ask for cells. They are set once; Refresh changes only the state they read.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };

    // The order here is the menu order. Each entry carries its enum value in Tag, which Refresh
    // compares with FStage to set the check mark and itmStateClick turns back into a state. Unlike
    // the month menu, this one is built once, as its entries do not depend on the mob.
    const std::pair<const char*, TDairyState> states[] = {
        {"Dry", TDairyState::dsDry}, {"TAD", TDairyState::dsTAD}, {"OAD", TDairyState::dsOAD}};
    for (const auto& [caption, state] : states) {
        PopupMenuEntry& entry = FMnuState.Add(caption);
        entry.Tag = static_cast<int>(state);
        entry.OnClick = [this](const PopupMenuEntry& sender) { itmStateClick(sender); };
    }

    // The remembered month is taken over unchecked, since the mob and its calendar are not known
    // yet. Refresh fits it to the displayed range.
    const ZevareReportChoice& remembered = RememberedZevareChoice();
    FMonth = remembered.Month;
    FStage = remembered.Stage;
}

// The page destroyed last decides what the next one opens with. The month saved is the one Refresh
// settled on: if position 20 was remembered and the page showed a 12-month range, 11 is saved and
// 20 is forgotten.
TFrameZevareReport::~TFrameZevareReport() {
    RememberedZevareChoice() = ZevareReportChoice{FMonth, FStage};
}

// Hidden columns keep their number and are drawn with width 0, so the column numbers in Headers
// and Cells are not shifted by hiding one. The search is linear, as the longest list here has five
// entries.
bool TFrameZevareReport::isHiddenCol(std::int32_t col) const {
    return std::find(m_table.HiddenCols.begin(), m_table.HiddenCols.end(), col) !=
           m_table.HiddenCols.end();
}

// FMonth is a position in the displayed range, so it is first turned into the month's code, by
// which the mob's periods are looked up. Returns null without a mob or calendar, for a position
// outside the range, and when the set found is not a TDairyPeriodSet. Refresh and GetDataCell both
// use this lookup, which keeps the row count and the cell contents on the same set.
TDairyPeriodSet* TFrameZevareReport::MonthSet() const {
    if (FMob == nullptr || FCal == nullptr) return nullptr;
    TMonthList& months = FCal->Display()->Months();
    if (FMonth < 0 || FMonth >= months.Count()) return nullptr;
    const std::int32_t code = months.GetMonth(FMonth)->Code();
    return dynamic_cast<TDairyPeriodSet*>(FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0));
}

// The order matters: the mob gives the calendar, the calendar gives the number of months, that
// number bounds FMonth, and only then can the menu mark it and MonthSet find its periods. Both
// menu handlers come back here rather than updating parts of the page themselves.
void TFrameZevareReport::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // A selection that is not a mob gives null here. The page then has an empty month menu and no
    // rows, and no further check is needed below.
    FMob = dynamic_cast<TMob*>(SelObject());
    FCal = FMob != nullptr ? FMob->Cal() : nullptr;

    // A month remembered from a longer display range shows the range's last month.
    const int monthCount = FCal != nullptr ? FCal->Display()->Months().Count() : 0;
    // With 12 months, a position of 14 becomes 11. With no months at all FMonth is left alone, so
    // a chosen month survives a moment without a mob.
    if (monthCount > 0 && FMonth >= monthCount) FMonth = monthCount - 1;
    if (FMonth < 0) FMonth = 0;

    // Captions and count follow the displayed range, which may differ from one mob to the next, so
    // the menu is rebuilt on each refresh. The caption is cleared too, or the old month's name
    // would remain when there are no months.
    FMnuMonth.Clear();
    m_monthCaption.clear();
    for (int i = 0; i < monthCount; ++i) {
        const std::string caption = FCal->Display()->Months().GetMonth(i)->AsString0();
        PopupMenuEntry& entry = FMnuMonth.Add(caption);
        entry.Tag = i;
        entry.Checked = i == FMonth;
        entry.OnClick = [this](const PopupMenuEntry& sender) { itmMonthClick(sender); };
        if (i == FMonth) m_monthCaption = caption;
    }
    for (int i = 0; i < FMnuState.Count(); ++i)
        FMnuState.Item(i).Checked = FMnuState.Item(i).Tag == static_cast<int>(FStage);
    m_stateCaption = zevareStateCaption(FStage);

    // The row count must be set before the grid is redrawn, and FMaxRow with it, because
    // GetDataCell uses FMaxRow to shade the bottom edge. With no set, rows is 0 and FMaxRow is -1,
    // which matches no row.
    const TDairyPeriodSet* set = MonthSet();
    const int rows = set != nullptr ? set->Count() : 0;
    FairReport().GetGroups(0).Data().SetRowCount(rows);
    FMaxRow = rows - 1;
    FairReport().Invalidate();
    // The handler is optional, and calling an empty std::function would throw.
    if (OnToolBarChanged) OnToolBarChanged();
}

// The tag is read before Refresh because Refresh clears FMnuMonth, the menu Sender belongs to;
// Sender must not be used after that call.
void TFrameZevareReport::itmMonthClick(const PopupMenuEntry& Sender) {
    FMonth = Sender.Tag;
    Refresh();
}

// The tag is an int, so the cast could yield any value. Only the three states the page can show
// are stored; with anything else FStage stays as it was and the page is merely refreshed.
void TFrameZevareReport::itmStateClick(const PopupMenuEntry& Sender) {
    const auto state = static_cast<TDairyState>(Sender.Tag);
    if (state == TDairyState::dsDry || state == TDairyState::dsTAD || state == TDairyState::dsOAD)
        FStage = state;
    Refresh();
}

// The general look is set first and the matching header then overrides it. The first entry with
// this row and column wins. A cell without an entry keeps its plain look and gets no text, as with
// the cells under a span: in the feeding table "Pasture" starts at column 1 and spans four, so
// columns 2 to 4 of row 0 have none.
void TFrameZevareReport::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    if (isHiddenCol(Cell.Col)) Cell.ColWidth = 0;
    if (Cell.Col == m_table.Columns - 1) Cell.Frame.Right.Shadow();
    for (const TZevareHeader& header : m_table.Headers) {
        if (header.Row != Cell.Row || header.Col != Cell.Col) continue;
        Cell.RowSpan = header.RowSpan;
        Cell.ColSpan = header.ColSpan;
        Cell.RotateText = header.Rotate;
        Cell.Italic = header.Italic;
        if (header.NoTopLine) Cell.Frame.Top.Hide();
        if (header.NoBottomLine) Cell.Frame.Bottom.Hide();
        // Needed for a span that ends at the grid's right edge. "Total Diet" starts at column 11
        // and covers up to 14, the last column, but its own Col is 11, so the test for the last
        // column above does not catch it.
        if (header.ShadowRight) Cell.Frame.Right.Shadow();
        Cell.SetText(header.Caption);
        return;
    }
}

// Look first, contents second: colours, borders and widths are set before the first return, so a
// cell without a value is still drawn as part of the grid. Every return after that point but the
// one for column 0 leaves the cell blank.
void TFrameZevareReport::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 0)
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (Cell.Col == m_table.Columns - 1) Cell.Frame.Right.Shadow();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    // Rows 1, 3, 5 and so on are shaded and even rows are white. Column 0 keeps its header colour.
    if (Cell.Col > 0) Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    if (isHiddenCol(Cell.Col)) Cell.ColWidth = 0;

    // The set is looked up for each cell instead of being kept, so no pointer to it lives on
    // between drawings. A set that is not null also proves FMob is not null, which the dereference
    // of FMob below relies on.
    TDairyPeriodSet* set = MonthSet();
    if (set == nullptr || Cell.Row < 0 || Cell.Row >= set->Count()) return;
    auto* period = dynamic_cast<TDairyPeriod*>(set->GetPeriod(Cell.Row));
    if (period == nullptr) return;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.Decimals = 1;
    Cell.BlankZero = true;
    // The frame fills the day column itself, so no table has a Cells entry for column 0. It comes
    // before the test for data, so each period shows its start day even when the chosen state has
    // nothing in it.
    if (Cell.Col == 0) return Cell.SetAsInteger(period->StartDay());

    TZevareData& record = zevareRecordOf(*period, FStage);
    TMobSubPeriod& sub = zevareSubOf(*period, FStage);
    // A period in which the chosen state has no data stays blank instead of showing a row of
    // left-over numbers. The test must look at the object the table reads from, either the record
    // or the sub-period.
    if (!(m_table.FromSubPeriod ? sub.Any() : record.Any())) return;
    const auto column =
        std::find_if(m_table.Cells.begin(), m_table.Cells.end(),
                     [&Cell](const TZevareColumn& candidate) { return candidate.Col == Cell.Col; });
    // A column may have no entry at all, such as the hidden column 4 of the summary table. The
    // second test guards against calling an empty function.
    if (column == m_table.Cells.end() || !column->Value) return;
    TZevareRow row{*FMob, *period, record, sub};
    const std::optional<double> value = column->Value(row);
    // No value means the figure has no meaning in this row, for example a ratio with nothing to
    // divide by. The column's function decides that, not the frame.
    if (!value) return;
    Cell.Decimals = column->Decimals;
    Cell.Bold = column->Bold;
    // lround rounds halves away from zero, so 2.5 shows as 3 and -2.5 as -3.
    if (column->Integer)
        Cell.SetAsInteger(static_cast<std::int32_t>(std::lround(*value)));
    else
        Cell.SetAsFloat(*value);
}

// ---- The ten tables ----

namespace {

using ZevareValue = std::optional<double>;

// Sets position, size and rotation only. Italics, hidden lines and the right shadow keep the
// defaults of TZevareHeader, and callers set them on the result.
TZevareHeader zvHead(int row, int col, std::string caption, int rowSpan = 1, int colSpan = 1,
                     bool rotate = false) {
    TZevareHeader header;
    header.Row = row;
    header.Col = col;
    header.Caption = std::move(caption);
    header.RowSpan = rowSpan;
    header.ColSpan = colSpan;
    header.Rotate = rotate;
    return header;
}

// A caption over all header rows from the first: rotated unless it is "Day".
TZevareHeader zvTall(int col, std::string caption, int rows) {
    // Decided before the next statement, which moves caption away; testing it afterwards would
    // read a moved-from string.
    const bool rotate = caption != "Day";
    return zvHead(0, col, std::move(caption), rows, 1, rotate);
}

// The function is stored and runs later, when cells are drawn, so whatever it captures must be
// captured by value or outlive the frame.
TZevareColumn zvColumn(int col, std::function<ZevareValue(TZevareRow&)> value, int decimals = 1,
                       bool integer = false, bool bold = false) {
    TZevareColumn column;
    column.Col = col;
    column.Value = std::move(value);
    column.Decimals = decimals;
    column.Integer = integer;
    column.Bold = bold;
    return column;
}

// Makes a column from a getter of the record. The result converts to double, so integer and
// floating-point getters can share this helper; integer only chooses how the number is displayed.
template <class T>
TZevareColumn zvRecord(int col, T (TZevareData::*getter)() const, int decimals = 1,
                       bool integer = false) {
    return zvColumn(
        col, [getter](TZevareRow& row) -> ZevareValue { return (row.Record.*getter)(); }, decimals,
        integer);
}

// Like zvRecord, but reads a field of the record's diagnostic. The field is cast to double before
// the division, so a field of integer type would not lose its fraction: 2500000000 with a divisor
// of 1e9 gives 2.5.
template <class T>
TZevareColumn zvDiagnostic(int col, T TZevareDiagnostic::*field, int decimals = 1,
                           double divisor = 1.0) {
    return zvColumn(
        col,
        [field, divisor](TZevareRow& row) -> ZevareValue {
            return static_cast<double>(row.Record.Diagnostic().*field) / divisor;
        },
        decimals);
}

// The diet item of a feeding column group: 0 pasture, 1 conserved, 2 concentrate.
TZevareDietItem& zvItem(TZevareRow& row, int item) {
    // The number is not checked: anything but 0 and 1 gives the concentrate. The builders pass 0
    // to 2.
    TZevareDiet& diet = row.Record.Diet();
    return item == 0 ? diet.Past() : item == 1 ? diet.Cons() : diet.Conc();
}

// Three header rows: the feed group, the name of the figure and its unit. The feed groups and the
// total use the same DM, ME, NDF order, which lets loops fill both headers and cells.
TZevareTable zvFeedTable() {
    TZevareTable table;
    table.Columns = 15;
    table.HeaderRows = 3;
    table.Headers = {zvHead(0, 0, "Day", 3), zvHead(0, 1, "Pasture", 1, 4),
                     zvHead(0, 5, "Hay & Silage", 1, 3), zvHead(0, 8, "Concentrate", 1, 3),
                     zvHead(0, 11, "Total Diet", 1, 4)};
    // back() is "Total Diet" only at this point; the calls to units below append more headers.
    table.Headers.back().ShadowRight = true;
    // Adds a name and its unit as two cells, with the line between them hidden so that they look
    // like one. The lambda refers to the local table and is used only inside this function.
    auto units = [&table](int col, const char* caption, const char* unit) {
        TZevareHeader name = zvHead(1, col, caption);
        name.NoBottomLine = true;
        table.Headers.push_back(name);
        TZevareHeader below = zvHead(2, col, unit);
        below.NoTopLine = true;
        below.Italic = true;
        table.Headers.push_back(below);
    };
    units(1, "Allow", "kg");
    // The first column of each group: 2, 5 and 8 for the feeds and 11 for the total. Group 5, for
    // example, fills columns 5, 6 and 7.
    for (int first : {2, 5, 8, 11}) {
        units(first, "DM", "kg");
        units(first + 1, "ME", "/kg");
        units(first + 2, "NDF", "%");
    }
    units(14, "Max DM", "kg");

    table.Cells.push_back(zvRecord(1, &TZevareData::PastAllow));
    // Item 2 gives first = 8, so its cells land in columns 8, 9 and 10, under "Concentrate". The
    // inner lambdas copy item, because they run long after this loop has ended.
    for (int item = 0; item < 3; ++item) {
        const int first = 2 + 3 * item;
        table.Cells.push_back(zvColumn(
            first, [item](TZevareRow& row) -> ZevareValue { return zvItem(row, item).DMEaten(); }));
        table.Cells.push_back(zvColumn(first + 1, [item](TZevareRow& row) -> ZevareValue {
            const TZevareDietItem& feed = zvItem(row, item);
            // Energy and fibre content mean nothing for a feed of which none was eaten, so the
            // cell is blank. Written as a negated comparison, the test also catches NaN, for which
            // a plain <= 0 would be false.
            if (!(feed.DMEaten() > 0)) return std::nullopt;
            return feed.MD();
        }));
        table.Cells.push_back(zvColumn(first + 2, [item](TZevareRow& row) -> ZevareValue {
            const TZevareDietItem& feed = zvItem(row, item);
            if (!(feed.DMEaten() > 0)) return std::nullopt;
            return feed.NDFPct();
        }));
    }
    // The total columns ask the diet as a whole and do not add up the feed columns. Column 14, the
    // potential intake, is also left blank when nothing was eaten, though it is not itself a
    // ratio.
    table.Cells.push_back(
        zvColumn(11, [](TZevareRow& row) -> ZevareValue { return row.Record.Diet().DMEaten(); }));
    table.Cells.push_back(zvColumn(12, [](TZevareRow& row) -> ZevareValue {
        if (!(row.Record.Diet().DMEaten() > 0)) return std::nullopt;
        return row.Record.Diet().MD();
    }));
    table.Cells.push_back(zvColumn(13, [](TZevareRow& row) -> ZevareValue {
        if (!(row.Record.Diet().DMEaten() > 0)) return std::nullopt;
        return row.Record.Diet().NDFPct();
    }));
    table.Cells.push_back(zvColumn(14, [](TZevareRow& row) -> ZevareValue {
        if (!(row.Record.Diet().DMEaten() > 0)) return std::nullopt;
        return row.Record.PotIntake();
    }));
    return table;
}

// Column 4 has neither caption nor cell and is hidden, but still counts: "Inputs" spans columns 0
// to 8 and "Outputs" 9 to 18, which together make the 19 columns.
TZevareTable zvSummTable() {
    TZevareTable table;
    table.Columns = 19;
    table.HeaderRows = 6;
    table.HiddenCols = {4};
    table.Headers = {zvHead(0, 0, "Inputs", 1, 9), zvHead(0, 9, "Outputs", 1, 10)};
    table.Headers.back().ShadowRight = true;
    const std::pair<int, const char*> captions[] = {
        {0, "Day"},        {1, "Milk Number"},    {2, "Colo Number"},
        {3, "Age"},        {5, "Lact. Day"},      {6, "Lwt kg"},
        {7, "BCS"},        {8, "Preg %"},         {9, "Milk Yield"},
        {10, "Fat Yield"}, {11, "Protein Yield"}, {12, "Solids Yield"},
        {13, "BWG"},       {14, "BCSG"},          {15, "BCSG/BWG"},
        {16, "Bwt"},       {17, "AdjBwt"},        {18, "Kg"}};
    // Captions longer than five characters are rotated to keep the columns narrow: "BCSG" stays
    // upright, while "Lwt kg", with six, is turned. Each covers rows 1 to 5, below the group row.
    for (const auto& [col, caption] : captions)
        table.Headers.push_back(
            zvHead(1, col, caption, 5, 1, std::string_view(caption).size() > 5));

    table.Cells = {zvColumn(
                       1,
                       [](TZevareRow& row) -> ZevareValue {
                           // The total less the NumberCol cows, which column 2 shows separately:
                           // 200 in total with 15 in column 2 gives 185 here.
                           return row.Record.NumberTot() - row.Record.NumberCol();
                       },
                       0, true),
                   zvRecord(2, &TZevareData::NumberCol, 0, true),
                   zvRecord(3, &TZevareData::Age, 0),
                   zvRecord(5, &TZevareData::LactDay, 0, true),
                   zvRecord(6, &TZevareData::OpenLwt, 0),
                   zvRecord(7, &TZevareData::OpenBCS, 3),
                   zvRecord(8, &TZevareData::PregPct, 0),
                   zvRecord(9, &TZevareData::YieldMilk, 4),
                   zvRecord(10, &TZevareData::YieldFat, 2),
                   zvRecord(11, &TZevareData::YieldProtein, 2),
                   zvRecord(12, &TZevareData::YieldSolids, 2),
                   zvRecord(13, &TZevareData::BWG, 2),
                   zvRecord(14, &TZevareData::BCSG, 3),
                   zvColumn(
                       15,
                       [](TZevareRow& row) -> ZevareValue {
                           // A gain of exactly 0 leaves the cell blank instead of dividing by
                           // zero. Otherwise a BCSG of 0.05 with a BWG of 0.5 gives 0.1.
                           const float gain = row.Record.BWG();
                           if (gain == 0) return std::nullopt;
                           return row.Record.BCSG() / gain;
                       },
                       4),
                   zvRecord(16, &TZevareData::OpenBodyWt, 1),
                   zvRecord(17, &TZevareData::OpenAdjBodyWt, 1),
                   zvRecord(18, &TZevareData::Kg, 2)};
    return table;
}

// "Milk Yield" spans the seven columns 6 to 12: the base, five adjustments and the total. The
// total is the record's own yield, not a sum made here, so it can be compared with the parts.
TZevareTable zvYieldTable() {
    TZevareTable table;
    table.Columns = 16;
    table.HeaderRows = 5;
    table.Headers = {zvTall(0, "Day", 5),
                     zvTall(1, "Day of Year", 5),
                     zvTall(2, "Number", 5),
                     zvTall(3, "NumberNet", 5),
                     zvTall(4, "Lact. Day", 5),
                     zvTall(5, "Lact Length", 5),
                     zvHead(0, 6, "Milk Yield", 1, 7),
                     zvTall(13, "PCdev_AutCalv", 5),
                     zvTall(14, "FCdev_AutCalv", 5),
                     zvTall(15, "FC_BCS", 5)};
    const std::pair<int, const char*> lower[] = {
        {6, "Base Yield"},   {7, "BCS Adj."},   {8, "Preg. Adj."}, {9, "DayLen. Adj."},
        {10, "Hybrid Adj."}, {11, "Heat Adj."}, {12, "Total Milk"}};
    for (const auto& [col, caption] : lower)
        table.Headers.push_back(zvHead(1, col, caption, 4, 1, true));

    table.Cells = {zvRecord(1, &TZevareData::DayOfYear, 0, true),
                   zvRecord(2, &TZevareData::NumberTot, 0, true),
                   zvRecord(3, &TZevareData::NumberNet, 0, true),
                   zvRecord(4, &TZevareData::LactDay, 0, true),
                   zvRecord(5, &TZevareData::LactLength, 0, true),
                   zvDiagnostic(6, &TZevareDiagnostic::BaseYield, 2),
                   zvDiagnostic(7, &TZevareDiagnostic::BCSAdj, 2),
                   zvDiagnostic(8, &TZevareDiagnostic::PregAdj, 2),
                   zvDiagnostic(9, &TZevareDiagnostic::AutAdj, 2),
                   zvDiagnostic(10, &TZevareDiagnostic::HVAdj, 2),
                   zvDiagnostic(11, &TZevareDiagnostic::HeatAdj, 2),
                   zvRecord(12, &TZevareData::YieldMilk, 2),
                   zvDiagnostic(13, &TZevareDiagnostic::AutumnProtein, 3),
                   zvDiagnostic(14, &TZevareDiagnostic::AutumnFat, 3),
                   zvDiagnostic(15, &TZevareDiagnostic::BCSFat, 2)};
    return table;
}

TZevareTable zvEnergyTable() {
    TZevareTable table;
    table.Columns = 11;
    table.HeaderRows = 5;
    table.Headers = {zvTall(0, "Day", 5), zvHead(0, 1, "MJME Eaten", 1, 4),
                     zvHead(0, 5, "MJME Used", 1, 6)};
    table.Headers.back().ShadowRight = true;
    const char* const captions[] = {"Pasture",     "Hay & Silage", "Concentrate", "Total",
                                    "Maintenance", "Pregnancy",    "Growth",      "BCS",
                                    "Lactation",   "Total"};
    // The day has its own tall header, so captions starts at column 1 and is read with col - 1.
    // "Total" appears twice, in columns 4 and 10, one for each group.
    for (int col = 1; col <= 10; ++col)
        table.Headers.push_back(zvHead(1, col, captions[col - 1], 4, 1, true));

    for (int item = 0; item < 3; ++item)
        table.Cells.push_back(zvColumn(1 + item, [item](TZevareRow& row) -> ZevareValue {
            return zvItem(row, item).MEEaten();
        }));
    // The energy eaten, as the diet reports it for all feeds together. It is bold like the total
    // used in column 10, the figure to set against it.
    table.Cells.push_back(zvColumn(
        4, [](TZevareRow& row) -> ZevareValue { return row.Record.Diet().MEEaten(); }, 1, false,
        true));
    table.Cells.push_back(zvRecord(5, &TZevareData::MEMain));
    table.Cells.push_back(zvRecord(6, &TZevareData::MEPreg));
    table.Cells.push_back(zvRecord(7, &TZevareData::MEGrow));
    table.Cells.push_back(zvRecord(8, &TZevareData::MEBCS));
    table.Cells.push_back(zvRecord(9, &TZevareData::MELact));
    // zvRecord has no parameter for bold, so the flag is set on the finished column before it is
    // added.
    TZevareColumn total = zvRecord(10, &TZevareData::METotal);
    total.Bold = true;
    table.Cells.push_back(total);
    return table;
}

TZevareTable zvEnergySupplyTable() {
    TZevareTable table;
    table.Columns = 10;
    table.HeaderRows = 5;
    const char* const captions[] = {"Day",      "Past Allowance", "Target ME",    "ME Raw Total",
                                    "FS Past",  "FS Supp",        "FS Past Adj.", "FS Total Adj.",
                                    "Open Lwt", "Energy Supply"};
    for (int col = 0; col < 10; ++col) table.Headers.push_back(zvTall(col, captions[col], 5));

    table.Cells = {
        zvRecord(1, &TZevareData::PastAllow),
        // The milkers' planned ME of the period, whatever state is shown.
        zvColumn(2,
                 [](TZevareRow& row) -> ZevareValue {
                     // The planned diet belongs to TDairy, so for any other kind of mob this
                     // column stays blank. The lookup uses dsLact and not FStage, but a row is
                     // still filled only if the chosen state has data in the period.
                     auto* dairy = dynamic_cast<TDairy*>(&row.Mob);
                     if (dairy == nullptr) return std::nullopt;
                     return dairy->Intake().Diet().GetMEEaten(
                         TDairyState::dsLact, row.Period.MonthCode(), row.Period.SubCode());
                 }),
        zvRecord(3, &TZevareData::MERawTotal), zvRecord(4, &TZevareData::FeedSupplyPast),
        zvColumn(5, [](TZevareRow& row) -> ZevareValue { return row.Record.Diet().SuppFS(); }),
        zvRecord(6, &TZevareData::FeedSupplyPastAdj), zvRecord(7, &TZevareData::FeedSupplyTotalAdj),
        zvRecord(8, &TZevareData::OpenLwt), zvRecord(9, &TZevareData::EnergySupply)};
    return table;
}

// Columns 0 to 4 are hidden, the day among them, so rows here carry no visible date. The 19
// captions belong to columns 5 to 23 and are read with col - 5.
TZevareTable zvAlveoliTable() {
    TZevareTable table;
    table.Columns = 24;
    table.HeaderRows = 5;
    table.HiddenCols = {0, 1, 2, 3, 4};
    const char* const captions[] = {"A0 / 1E9",
                                    "K1 / 1E9",
                                    "K2",
                                    "K3",
                                    "K4",
                                    "K5",
                                    "W6",
                                    "W7",
                                    "MFActive",
                                    "Active / 1E9",
                                    "Active15 / 1E9",
                                    "ActiveM / 1E9",
                                    "Drive",
                                    "ES",
                                    "LactE",
                                    "Avg OAD ES",
                                    "OAD Weeks",
                                    "OAD Pct",
                                    "OAD Factor"};
    for (int col = 5; col < 24; ++col) table.Headers.push_back(zvTall(col, captions[col - 5], 5));

    // Goes with the captions ending in "/ 1E9": a column with that caption must pass this divisor,
    // and the others must not, or the number and its heading disagree.
    constexpr double Billion = 1e9;
    table.Cells = {zvDiagnostic(5, &TZevareDiagnostic::A0, 2, Billion),
                   zvDiagnostic(6, &TZevareDiagnostic::K1, 2, Billion),
                   zvDiagnostic(7, &TZevareDiagnostic::K2, 2),
                   zvDiagnostic(8, &TZevareDiagnostic::K3, 4),
                   zvDiagnostic(9, &TZevareDiagnostic::K4, 4),
                   zvDiagnostic(10, &TZevareDiagnostic::K5, 4),
                   zvDiagnostic(11, &TZevareDiagnostic::W6, 4),
                   zvDiagnostic(12, &TZevareDiagnostic::W7, 2),
                   zvDiagnostic(13, &TZevareDiagnostic::MFActive, 2),
                   zvDiagnostic(14, &TZevareDiagnostic::Active, 1, Billion),
                   zvDiagnostic(15, &TZevareDiagnostic::Active15, 1, Billion),
                   zvDiagnostic(16, &TZevareDiagnostic::ActiveM, 1, Billion),
                   zvDiagnostic(17, &TZevareDiagnostic::Drive, 1),
                   zvDiagnostic(18, &TZevareDiagnostic::ES, 1),
                   zvDiagnostic(19, &TZevareDiagnostic::LactE, 1),
                   zvRecord(20, &TZevareData::PriorOADAvgES, 2),
                   zvRecord(21, &TZevareData::PriorOADWeeks, 1),
                   zvRecord(22, &TZevareData::PriorOADPct, 0),
                   zvRecord(23, &TZevareData::PriorOADEffect, 2)};
    return table;
}

// Column 2 is hidden and has neither caption nor cell; the columns after it keep their numbers.
TZevareTable zvCompositionTable() {
    TZevareTable table;
    table.Columns = 15;
    table.HeaderRows = 5;
    table.HiddenCols = {2};
    const std::pair<int, const char*> captions[] = {
        {0, "Day"},    {1, "Age"},        {3, "LactDay"}, {4, "xdim"},      {5, "lpdim1"},
        {6, "lpdim2"}, {7, "lpdim3"},     {8, "lpdim4"},  {9, "yield1"},    {10, "fpct1"},
        {11, "ppct1"}, {12, "RelIntake"}, {13, "Fat %"},  {14, "Protein %"}};
    for (const auto& [col, caption] : captions) table.Headers.push_back(zvTall(col, caption, 5));

    table.Cells = {zvRecord(1, &TZevareData::Age, 0),
                   zvRecord(3, &TZevareData::LactDay, 0, true),
                   zvDiagnostic(4, &TZevareDiagnostic::xdim, 2),
                   zvDiagnostic(5, &TZevareDiagnostic::lpdim1, 2),
                   zvDiagnostic(6, &TZevareDiagnostic::lpdim2, 2),
                   zvDiagnostic(7, &TZevareDiagnostic::lpdim3, 2),
                   zvDiagnostic(8, &TZevareDiagnostic::lpdim4, 2),
                   zvDiagnostic(9, &TZevareDiagnostic::yield1, 0),
                   zvDiagnostic(10, &TZevareDiagnostic::fpct1, 1),
                   zvDiagnostic(11, &TZevareDiagnostic::ppct1, 1),
                   zvDiagnostic(12, &TZevareDiagnostic::RelIntake, 2),
                   zvDiagnostic(13, &TZevareDiagnostic::FatPct, 1),
                   zvDiagnostic(14, &TZevareDiagnostic::ProteinPct, 1)};
    return table;
}

// The only table that reads the sub-period instead of the record. FromSubPeriod must therefore be
// set, so that GetDataCell tests the sub-period for data before filling a row.
TZevareTable zvWeightsTable() {
    TZevareTable table;
    table.Columns = 6;
    table.HeaderRows = 2;
    table.FromSubPeriod = true;
    table.Headers = {
        zvHead(0, 0, "Day", 2),    zvHead(0, 1, "Num", 2), zvHead(0, 2, "Live Weight", 1, 2),
        zvHead(0, 4, "BCS", 1, 2), zvHead(1, 2, "Start"),  zvHead(1, 3, "End"),
        zvHead(1, 4, "Start"),     zvHead(1, 5, "End")};
    table.Cells = {
        zvColumn(
            1, [](TZevareRow& row) -> ZevareValue { return row.Sub.NumberTot(); }, 0, true),
        zvColumn(
            2, [](TZevareRow& row) -> ZevareValue { return row.Sub.StartLwt(); }, 0),
        zvColumn(
            3, [](TZevareRow& row) -> ZevareValue { return row.Sub.EndLwt(); }, 0),
        zvColumn(
            4, [](TZevareRow& row) -> ZevareValue { return row.Sub.StartBCS(); }, 2),
        zvColumn(
            5, [](TZevareRow& row) -> ZevareValue { return row.Sub.EndBCS(); }, 2)};
    return table;
}

// One header row of short captions, none of them rotated. Column 1 comes from the record and the
// others from its diagnostic.
TZevareTable zvMaintTable() {
    TZevareTable table;
    table.Columns = 7;
    table.HeaderRows = 1;
    const char* const captions[] = {"Day", "Num", "Wt", "Age", "Yld", "EGraze", "km"};
    for (int col = 0; col < 7; ++col) table.Headers.push_back(zvHead(0, col, captions[col]));
    table.Cells = {zvRecord(1, &TZevareData::NumberTot, 0, true),
                   zvDiagnostic(2, &TZevareDiagnostic::MainLwt, 1),
                   zvDiagnostic(3, &TZevareDiagnostic::MainAge, 1),
                   zvDiagnostic(4, &TZevareDiagnostic::MainYld, 0),
                   zvDiagnostic(5, &TZevareDiagnostic::MainEGrz, 3),
                   zvDiagnostic(6, &TZevareDiagnostic::MainKm, 1)};
    return table;
}

TZevareTable zvHeatTable() {
    TZevareTable table;
    table.Columns = 4;
    table.HeaderRows = 1;
    const char* const captions[] = {"Day", "MS loss", "ME cost", "ME/MS%"};
    for (int col = 0; col < 4; ++col) table.Headers.push_back(zvHead(0, col, captions[col]));
    table.Cells = {zvDiagnostic(1, &TZevareDiagnostic::MSHeat, 2),
                   zvColumn(
                       2,
                       [](TZevareRow& row) -> ZevareValue {
                           // The product of the figures in columns 1 and 3: a loss of 0.5 at 60
                           // gives 30. It is worked out from the unrounded values, so it may
                           // differ slightly from the product of the numbers displayed.
                           const TZevareDiagnostic& diagnostic = row.Record.Diagnostic();
                           return diagnostic.MSHeat * diagnostic.MEPerMS;
                       },
                       2),
                   zvDiagnostic(3, &TZevareDiagnostic::MEPerMS, 1)};
    return table;
}

}  // namespace

// From here on each page consists of a declaration, with its class name, its parent and its
// caption, and a constructor that picks its table. A new page needs both, plus a builder above;
// drawing, menus and the remembered choice come from the parent.
const TFrameDisplayClass& TFrameZevareFeed::Class() {
    return DeclareFrameDisplayClass<TFrameZevareFeed>(
        "TFrameZevareFeed", TFrameZevareReport::Class(), {"Zevare Feeding", {}, 313});
}
// The builder runs for each page constructed and its result is moved into the frame, so no two
// pages share a table.
TFrameZevareFeed::TFrameZevareFeed() : TFrameZevareReport(zvFeedTable()) {}

const TFrameDisplayClass& TFrameZevareSumm::Class() {
    return DeclareFrameDisplayClass<TFrameZevareSumm>(
        "TFrameZevareSumm", TFrameZevareReport::Class(), {"Zevare Summary", {}, 317});
}
TFrameZevareSumm::TFrameZevareSumm() : TFrameZevareReport(zvSummTable()) {}

const TFrameDisplayClass& TFrameZevareYield::Class() {
    return DeclareFrameDisplayClass<TFrameZevareYield>(
        "TFrameZevareYield", TFrameZevareReport::Class(), {"Zevare Yield", {}, 319});
}
TFrameZevareYield::TFrameZevareYield() : TFrameZevareReport(zvYieldTable()) {}

const TFrameDisplayClass& TFrameZevareEnergy::Class() {
    return DeclareFrameDisplayClass<TFrameZevareEnergy>(
        "TFrameZevareEnergy", TFrameZevareReport::Class(), {"Zevare Energy", {}, 311});
}
TFrameZevareEnergy::TFrameZevareEnergy() : TFrameZevareReport(zvEnergyTable()) {}

const TFrameDisplayClass& TFrameZevareEnergySupply::Class() {
    return DeclareFrameDisplayClass<TFrameZevareEnergySupply>(
        "TFrameZevareEnergySupply", TFrameZevareReport::Class(),
        {"Zevare Energy Supply", "zevareenergy", 312});
}
TFrameZevareEnergySupply::TFrameZevareEnergySupply() : TFrameZevareReport(zvEnergySupplyTable()) {}

const TFrameDisplayClass& TFrameZevareAlveoli::Class() {
    return DeclareFrameDisplayClass<TFrameZevareAlveoli>(
        "TFrameZevareAlveoli", TFrameZevareReport::Class(), {"Zevare Alveoli", {}, 308});
}
TFrameZevareAlveoli::TFrameZevareAlveoli() : TFrameZevareReport(zvAlveoliTable()) {}

const TFrameDisplayClass& TFrameZevareComposition::Class() {
    return DeclareFrameDisplayClass<TFrameZevareComposition>(
        "TFrameZevareComposition", TFrameZevareReport::Class(), {"Zevare Composition", {}, 310});
}
TFrameZevareComposition::TFrameZevareComposition() : TFrameZevareReport(zvCompositionTable()) {}

const TFrameDisplayClass& TFrameZevareWeights::Class() {
    return DeclareFrameDisplayClass<TFrameZevareWeights>(
        "TFrameZevareWeights", TFrameZevareReport::Class(), {"Zevare Weights", {}, 318});
}
// Because this table tests the sub-period, a period can be filled here and blank on the other
// pages, or the reverse, for the same month and state.
TFrameZevareWeights::TFrameZevareWeights() : TFrameZevareReport(zvWeightsTable()) {}

const TFrameDisplayClass& TFrameZevareMaint::Class() {
    return DeclareFrameDisplayClass<TFrameZevareMaint>(
        "TFrameZevareMaint", TFrameZevareReport::Class(), {"Zevare Maintenance", {}, 315});
}
TFrameZevareMaint::TFrameZevareMaint() : TFrameZevareReport(zvMaintTable()) {}

const TFrameDisplayClass& TFrameZevareHeat::Class() {
    return DeclareFrameDisplayClass<TFrameZevareHeat>(
        "TFrameZevareHeat", TFrameZevareReport::Class(), {"Zevare Heat Stress", {}, 314});
}
TFrameZevareHeat::TFrameZevareHeat() : TFrameZevareReport(zvHeatTable()) {}

}  // namespace verdane
