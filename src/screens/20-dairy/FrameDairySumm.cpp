/*
 * Builds the dairy physical summary as two grid pages, one with a single statement and one with
 * farms side by side, and supplies the first to the data dump as text. On each page Refresh
 * resolves the selection, fills and builds the statements, then sets the grid's counts. The cell
 * callbacks only read those statements, so the counts must match what was built. Styles, foot
 * notes, grid set-up and the units menu are shared helpers. The chosen feed measure is a
 * file-level variable for each kind of page, common to all its instances.
 */
#include "screens/20-dairy/FrameDairySumm.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "console/DataDumpFrame.h"
#include "controls/model/DenomSelect.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/DairySumm.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameDairySumm::Class() {
    return DeclareFrameDisplayClass<TFrameDairySumm>("TFrameDairySumm", TFrameReport::Class(),
                                                     {"Physical Summary", "dairysumm", 253});
}

const TFrameDisplayClass& TFrameCompareDairySumm::Class() {
    return DeclareFrameDisplayClass<TFrameCompareDairySumm>(
        "TFrameCompareDairySumm", TFrameReport::Class(), {"Physical Summary", "dairysumm", 220});
}

namespace {

// Measure 1 is feed offered and 2 is feed eaten. Because the variables are not members, the choice
// outlives a page, and another open page of the same kind shows a change only at its next Refresh.
std::uint8_t g_dairySummMeasure = 1;
std::uint8_t g_compareDairySummMeasure = 1;

// This constant exists for its initialiser, which registers the callback while static objects are
// set up. The callback puts both measures back to the value they start with.
[[maybe_unused]] const bool kDairySummMeasureReset =
    RegisterProcessStateReset("DairySumm.Measure", [] {
        g_dairySummMeasure = 1;
        g_compareDairySummMeasure = 1;
    });

constexpr const char* DairySummPage = "dairysumm";
constexpr const char* DairySummNoteStart = "NB. Previous versions of this report used a different ";
constexpr const char* DairySummNoteLink = "area definition.";
constexpr TColor DairySummLinkColor = RGB(0, 0, 255);

// The physical summary as the Data Dump reads it: no window, a plan selected, the grid's comma
// text.
class DairySummDataDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool value) override { m_screen.TenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_screen.SetSelObject(object); }
    void SetTag1(int value) override { m_screen.Tag1 = value; }
    void GetCSV1(std::vector<std::string>& ACSV) override { m_screen.GetCSV1(ACSV); }

private:
    // The dump reads a complete page object, so its text comes from the same Refresh logic as the
    // screen. The feed measure is not among the forwarded settings: the dump follows whatever
    // g_dairySummMeasure holds.
    TFrameDairySumm m_screen;
};

// Registers a factory under the page's class name. Each call makes a new frame with its own page,
// and the caller owns it.
const DataDumpFrameScope dairySummDataDumpRegistration(
    "TFrameDairySumm",
    []() -> std::unique_ptr<TDataDumpFrame> { return std::make_unique<DairySummDataDumpFrame>(); });

// Serves both the menu entries and the button, so the two always read alike. Values other than 1
// and 2 get the neutral caption.
const char* dairySummMeasureCaption(std::uint8_t measure) {
    switch (measure) {
        case 1:
            return "DM Offered";
        case 2:
            return "DM Eaten";
        default:
            return "Units";
    }
}

// Both pages offer the same denominators, with the choices T and H hidden. The callback keeps a
// reference to the page, so the selector must not outlive it; each page therefore holds the result
// in its own FDenom.
std::unique_ptr<TDenomSelect> dairySummDenom(TPanelButton& button, TFrameReport& screen) {
    auto denom = std::make_unique<TDenomSelect>(DairySummPage);
    denom->GetByCode(u'T')->SetVisible(false);
    denom->GetByCode(u'H')->SetVisible(false);
    denom->SetButton(&button);
    denom->OnSelChange = [&screen](TButtonSelect&) { screen.Refresh(); };
    return denom;
}

// Fill and BuildRows take the code as a single char, so every selectable code has to fit into one.
char dairySummDenomCode(const TDenomSelect& denom) {
    return static_cast<char>(denom.SelCode());
}

std::int32_t dairySummCategory(const TReportFarm& rows, int r) {
    return rows.GetRow(r).Category;
}

// Sections are not stored: a section starts wherever the category differs from the row above, so
// rows of one category must stand together. The test for row 0 comes first and keeps the lookup
// from reading row -1.
bool dairySummStartsCategory(const TReportFarm& rows, int r) {
    return r == 0 || dairySummCategory(rows, r) != dairySummCategory(rows, r - 1);
}

// True for the row directly below a section's first row. With categories 3, 4, 4, 4 in rows 0 to
// 3, row 2 qualifies because row 0 differs, while row 3 does not because row 1 is also 4. Below r
// = 2 there is no row r - 2, so not being a start is enough.
bool dairySummIsSecondRow(const TReportFarm& rows, int r) {
    return !dairySummStartsCategory(rows, r) &&
           (r < 2 || dairySummCategory(rows, r - 2) != dairySummCategory(rows, r));
}

// The last row is tested first, so the row after it is not read. The caller must pass a valid row.
bool dairySummEndsCategory(const TReportFarm& rows, int r) {
    return r == rows.Count() - 1 || dairySummCategory(rows, r + 1) != dairySummCategory(rows, r);
}

// The "Category" column's text of a row: the section's name on its first row, "(to Factory)" on
// the second row of the production section.
std::string dairySummCategoryLabel(const TReportFarm& rows, int r) {
    const std::int32_t category = dairySummCategory(rows, r);
    if (dairySummStartsCategory(rows, r)) {
        // A category without a case here, such as 6 or 7, still gets its section lines but no
        // name.
        switch (category) {
            case 2:
                return "Farm";
            case 3:
                return "Herd";
            case 4:
                return "Production";
            case 5:
                return "Feeding";
            case 8:
                return "Diagnostics";
            default:
                return {};
        }
    }
    // Only the production section names its second row. For categories 3, 4, 4, 4 the labels are
    // "Herd", "Production", "(to Factory)" and an empty one.
    if (category == 4 && dairySummIsSecondRow(rows, r)) return "(to Factory)";
    return {};
}

// The column header of both pages: grey, captions left, outer lines only, the last column's
// shadow.
void dairySummHeaderStyle(TReportCell& Cell, int LastCol, int LastRow) {
    // The standard header style comes first, because the statements after it replace parts of it.
    TFrameReport::InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Alignment = TCellAlignment::caLeft;
    // All lines are switched off, and then only those on the outer edge come back. With LastRow 1
    // the top line is on row 0 and the bottom line on row 1; with LastRow 0 one row carries both.
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == LastRow) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == LastCol) Cell.Frame.Right.Shadow();
}

// A data cell of both pages before its text: styles by column, shading, the section lines, the
// outer lines and selection; bold for a total row. The first statement gives the sections.
void dairySummDataStyle(TReportCell& Cell, const TReportFarm& rows, int LastCol) {
    const int r = Cell.Row;
    // Category and description are row headings, so they take the header style; the value columns
    // take the data style.
    if (Cell.Col <= 1)
        TFrameReport::InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        TFrameReport::InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Color = r % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    // Left is the default for all columns. dairySummValueCell changes it for numbers, so it has to
    // run after this function.
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.Frame.Hide();
    Cell.SetState(TCellState::csSelectable);
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == LastCol) Cell.Frame.Right.Shadow();
    // The section helpers below need a valid row. A cell outside the statement keeps the plain
    // style and gets no text.
    if (r < 0 || r >= rows.Count()) return;
    if (dairySummStartsCategory(rows, r)) Cell.Frame.Top.Show();
    if (dairySummEndsCategory(rows, r)) Cell.Frame.Bottom.Show();
    // The last row also ends its section, so it has just been given a plain bottom line; the
    // shadow has to come after that.
    if (r == rows.Count() - 1) Cell.Frame.Bottom.Shadow();
    if (rows.GetRow(r).IsTotal) Cell.Bold = true;
    // Column 0 is finished here, text included, which is why the pages' own GetDataCell methods
    // have no case for it.
    if (Cell.Col == 0) {
        Cell.Bold = true;
        Cell.SetText(dairySummCategoryLabel(rows, r));
    }
}

void dairySummValueCell(TReportCell& Cell, const TReportFarm& rows, int r) {
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "0000000";
    // The comparison passes the statement of the cell's own column here, not the one that gave the
    // style, so the row is checked against this statement's length.
    if (r < 0 || r >= rows.Count()) return;
    const TReportRow& row = rows.GetRow(r);
    Cell.Decimals = row.Decimals;
    Cell.SetAsFloat(row.GetByGroup(1));
}

// The foot notes of both pages: the area note with its link, the feed note of the measure, and
// the range note.
void dairySummFootNoteCell(TFrameReport& screen, RAdudIvaruv& Sender, TReportCell& Cell,
                           std::uint8_t measure) {
    // Row 2 exists only when Refresh has asked for three foot-note rows because of a range
    // warning. The base page fills it completely, so none of the styling below applies.
    if (Cell.Row == 2) {
        screen.InitRangeNoteCell(Sender, Cell);
        return;
    }
    TFrameReport::InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Color = screen.Palette().Footnote.Face();
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row == 0) {
        // The cell holds the whole sentence, although dairySummDrawFootNote paints it in two
        // parts. OwnerDraw marks the row for that.
        Cell.SetText(std::string(DairySummNoteStart) + DairySummNoteLink);
        Cell.OwnerDraw = true;
    } else if (Cell.Row == 1) {
        // Measure 2 gives "(*) feed eaten by females > 20 months old / peak cows milked"; any
        // other measure gives "offered to" in its place.
        Cell.SetText(std::string("(*) feed ") + (measure == 2 ? "eaten by" : "offered to") +
                     " females > 20 months old / peak cows milked");
    }
}

// Only row 0 needs painting by hand, because one cell text cannot be half plain and half link. The
// other rows, and a cell without a canvas, use the standard drawing.
void dairySummDrawFootNote(TReportCellDraw& Cell) {
    if (Cell.Row != 0 || Cell.Canvas == nullptr) {
        Cell.Draw();
        return;
    }
    Canvas& canvas = *Cell.Canvas;
    canvas.brush().Color = Cell.Color;
    // The background goes first, since filling it later would cover the text.
    canvas.fillRect(Cell.AsRect());
    const int x = Cell.Left + 7;
    const int y = Cell.Top + 2;
    canvas.setFontSize(Cell.Size);
    canvas.font().Bold = false;
    canvas.font().Color = clBlack;
    canvas.font().Underline = false;
    canvas.textOut(x, y, DairySummNoteStart);
    // The link begins where the plain part ends. With Cell.Left at 100 and a plain part 250 wide,
    // x is 107 and the link starts at 357. The width has to be measured with the size and weight
    // that the plain part is drawn in, so the font is set before this.
    const int linkX = x + canvas.textWidth(DairySummNoteStart);
    canvas.font().Color = DairySummLinkColor;
    canvas.font().Underline = true;
    canvas.textOut(linkX, y, DairySummNoteLink);
    // The canvas belongs to the caller and is used further, so underline and colour are put back
    // to keep later text from looking like a link.
    canvas.font().Underline = false;
    canvas.font().Color = clBlack;
}

// Sets what does not depend on the selection, plus starting counts. The data area begins with no
// rows, so nothing is asked of the statements before the first Refresh sets the real counts. Two
// foot-note rows are the minimum; a range warning adds a third.
void dairySummSetUpGrid(TFrameReport& screen, double MaxColWidth, int HeaderRows, int Columns) {
    RAdudIvaruv& grid = screen.FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = static_cast<std::int32_t>(MaxColWidth);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Columns);
    group.ColHeader().SetRowCount(HeaderRows);
    group.Data().SetColCount(Columns);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(2);
}

// The units menu's two entries, tagged with their measure.
void dairySummUnitsMenu(PopupMenuModel& menu, std::function<void(const PopupMenuEntry&)> click) {
    for (std::uint8_t measure : {std::uint8_t{1}, std::uint8_t{2}}) {
        // Both entries get a copy of the same handler, which can tell them apart only by Tag.
        PopupMenuEntry& item = menu.Add(dairySummMeasureCaption(measure));
        item.Tag = measure;
        item.OnClick = click;
    }
}

// The root the selected object lies in (a farm of a second session has a root of its own).
TFarmData* dairySummRoot(TStoreObject* selected) {
    // The walk starts at the selected object itself, so a selected root is found at once. A null
    // selection, or a chain of parents without a root, ends at the FarmData() fallback.
    for (TUndoObject* object = selected; object; object = object->Parent())
        if (auto* root = dynamic_cast<TFarmData*>(object)) return root;
    return FarmData();
}

}  // namespace

std::uint8_t DairySummMeasure() {
    return g_dairySummMeasure;
}

std::uint8_t CompareDairySummMeasure() {
    return g_compareDairySummMeasure;
}

// ---- The single summary ----

TFrameDairySumm::TFrameDairySumm() : FRows(std::make_unique<TDairySummFarm>()) {
    Editable = false;
    // One header row and four columns: category, description, value and units.
    dairySummSetUpGrid(*this, 110, 1, 4);
    // The handlers capture this page by pointer and call its methods, so they are usable only as
    // long as the page exists.
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetFootNoteCell(sender, cell);
    };
    group.FootNote().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawFootNoteCell(sender, cell);
    };
    group.FootNote().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        FootNoteClick(sender, cell);
    };
    dairySummUnitsMenu(FmnuUnits, [this](const PopupMenuEntry& item) { itmUnitsClick(item); });
    FbtnUnits.SetCaption(dairySummMeasureCaption(g_dairySummMeasure));
    FbtnUnits.SetPopupMenu(&FmnuUnits);
    FDenom = dairySummDenom(FbtnDenom, *this);
}

// Defined here, where DairySumm.h has been included, because deleting what the unique_ptr members
// hold requires complete types.
TFrameDairySumm::~TFrameDairySumm() = default;

void TFrameDairySumm::itmUnitsClick(const PopupMenuEntry& item) {
    // Any tag other than 2 selects measure 1, so the variable cannot hold a value that has no
    // caption of its own.
    g_dairySummMeasure = item.Tag == 2 ? 2 : 1;
    Refresh();
}

// Rebuilds the page for the current selection. All farms give one joint statement, a farm or a
// plan gives its own, and anything else leaves an empty grid. Since it starts from nothing each
// time, it can be called after any change of selection, measure or denominator.
void TFrameDairySumm::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // The caption is set again because another page of this kind may have changed the shared
    // measure.
    FbtnUnits.SetCaption(dairySummMeasureCaption(g_dairySummMeasure));
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    const char code = selected != nullptr ? selected->Code() : TypeCode::NoSelection;
    Title().SetCombined(code == TypeCode::AllFarms);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Back to two rows before the all-farms branch may ask for three, or the range note of an
    // earlier selection would stay.
    group.FootNote().SetRowCount(2);
    const char denomCode = dairySummDenomCode(*FDenom);
    const std::string denomCaption = FDenom->Caption();
    // The gathered figures and the rows built from them are separate, so both are cleared;
    // otherwise the former selection would be mixed into the new statement.
    FRows->Data.Clear();
    FRows->Clear();
    // Reset before the branches, so that a selection which yields nothing leaves no pointer to the
    // former plan or farm data.
    FPlan = nullptr;
    FFarmData = nullptr;
    FCal = nullptr;
    if (code == TypeCode::AllFarms) {
        FFarmData = dairySummRoot(selected);
        if (FFarmData != nullptr) {
            FCal = &FFarmData->Cal();
            farms::TFarmList& openFarms = FFarmData->Farms();
            // Every open farm counts here, included in comparisons or not.
            for (int i = 0; i < openFarms.Count(); ++i)
                if (TFarm* farm = openFarms.GetFarm(i))
                    FRows->Fill(*farm->Plan(), *FCal, true, denomCode, denomCaption);
            // The rows are built once, after the loop, so that they show all farms together and
            // not the last one alone. Empty rows can be removed only when the rows exist.
            FRows->BuildRows(g_dairySummMeasure, denomCode);
            FRows->RemoveEmptyRows();
            if (FFarmData->RangeWarning()) group.FootNote().SetRowCount(3);
        }
    } else if (code == TypeCode::Farm || code == TypeCode::Plan) {
        // A farm brings its own plan; any other object with one of these codes uses the plan it
        // lies under. Without a plan or its calendar the statement stays empty.
        auto* farm = dynamic_cast<TFarm*>(selected);
        FPlan = farm != nullptr ? farm->Plan() : GetParentPlan(selected);
        FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
        if (FCal != nullptr) {
            FRows->Fill(*FPlan, *FCal, false, denomCode, denomCaption);
            FRows->BuildRows(g_dairySummMeasure, denomCode);
            FRows->RemoveEmptyRows();
        }
    }
    // An empty statement gives -1 here and a row count of 0.
    FMaxRow = FRows->Count() - 1;
    group.Data().SetRowCount(FRows->Count());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameDairySumm::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    dairySummHeaderStyle(Cell, FMaxCol, 0);
    static const char* const captions[] = {"Category", "Description", "Value", "Units"};
    static const double widths[] = {1, 2, 1, 1};
    // The two arrays have four entries, so this check protects them only while FMaxCol is at most
    // 3.
    if (Cell.Col < 0 || Cell.Col > FMaxCol) return;
    Cell.ColWidth = widths[Cell.Col];
    Cell.SetText(captions[Cell.Col]);
    if (Cell.Col == 2) Cell.Alignment = TCellAlignment::caCenter;
}

void TFrameDairySumm::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    dairySummDataStyle(Cell, *FRows, FMaxCol);
    static const double widths[] = {1, 2, 1, 1};
    if (Cell.Col < 0 || Cell.Col > FMaxCol) return;
    Cell.ColWidth = widths[Cell.Col];
    // The styling above is meant for cells outside the statement as well; only the text needs an
    // existing row.
    if (Cell.Row < 0 || Cell.Row >= FRows->Count()) return;
    const TReportRow& row = FRows->GetRow(Cell.Row);
    switch (Cell.Col) {
        case 1:
            Cell.SetText(row.GetCaption(1));
            break;
        case 2:
            dairySummValueCell(Cell, *FRows, Cell.Row);
            break;
        case 3:
            Cell.SetText(row.GetCaption(2));
            break;
        default:
            break;
    }
}

void TFrameDairySumm::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    dairySummFootNoteCell(*this, Sender, Cell, g_dairySummMeasure);
}

void TFrameDairySumm::DrawFootNoteCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    dairySummDrawFootNote(Cell);
}

void TFrameDairySumm::FootNoteClick(RAdudIvaruv&, TReportCellID& Cell) {
    // A click anywhere in the first note row opens the help page, not just one on the blue words.
    if (Cell.Row == 0 && OnHelp) OnHelp(*this, "area");
}

// ---- The comparison ----

TFrameCompareDairySumm::TFrameCompareDairySumm() : FData(std::make_unique<TDairySummCompare>()) {
    Editable = false;
    Title().SetCompare(true);
    // Three columns are the count for no farms: category, description and units. Refresh widens
    // the grid to fit the statements.
    dairySummSetUpGrid(*this, 100, 2, 3);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().FastDraw = true;
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.FootNote().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetFootNoteCell(sender, cell);
    };
    group.FootNote().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawFootNoteCell(sender, cell);
    };
    group.FootNote().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        FootNoteClick(sender, cell);
    };
    dairySummUnitsMenu(FmnuUnits, [this](const PopupMenuEntry& item) { itmUnitsClick(item); });
    FbtnUnits.SetCaption(dairySummMeasureCaption(g_compareDairySummMeasure));
    FbtnUnits.SetPopupMenu(&FmnuUnits);
    FDenom = dairySummDenom(FbtnDenom, *this);
}

TFrameCompareDairySumm::~TFrameCompareDairySumm() = default;

void TFrameCompareDairySumm::itmUnitsClick(const PopupMenuEntry& item) {
    g_compareDairySummMeasure = item.Tag == 2 ? 2 : 1;
    Refresh();
}

// Builds one statement for each farm taking part. Only the all-farms selection gives a comparison;
// with any other, FFarms and FCal are null and the grid is left with three columns and no
// statements.
void TFrameCompareDairySumm::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    FFarms = selected != nullptr && selected->Code() == TypeCode::AllFarms ? dairySummRoot(selected)
                                                                           : nullptr;
    FCal = FFarms != nullptr ? &FFarms->Cal() : nullptr;
    // The check mark is derived from the shared measure at each Refresh, so it is right even if
    // another page changed it.
    for (int i = 0; i < FmnuUnits.Count(); ++i)
        FmnuUnits.Item(i).Checked = FmnuUnits.Item(i).Tag == g_compareDairySummMeasure;
    FbtnUnits.SetCaption(dairySummMeasureCaption(g_compareDairySummMeasure));
    const char denomCode = dairySummDenomCode(*FDenom);
    const std::string denomCaption = FDenom->Caption();

    FData->Clear();
    if (FFarms != nullptr) {
        FFarms->BuildCompareNames();
        farms::TFarmList& openFarms = FFarms->Farms();
        for (int i = 0; i < openFarms.Count(); ++i) {
            TFarm* farm = openFarms.GetFarm(i);
            // A farm left out of reports gets no column here, whereas the single page counts it in
            // its total.
            if (farm == nullptr || !farm->IncludeInReports()) continue;
            TDairySummFarm& statement = FData->Add();
            statement.Data.Clear();
            statement.Fill(*farm->Plan(), *FCal, true, denomCode, denomCaption);
            // Empty rows are kept, unlike on the single page. The columns are matched by row index
            // alone, and removing rows farm by farm would shift them against each other.
            statement.BuildRows(g_compareDairySummMeasure, denomCode);
        }
        // The count is of farms taking part, not of open ones, so this comes after the loop.
        // Exactly two farms get a third statement with their difference, which the cell methods
        // then treat like any other column; one farm, or three and more, get none.
        if (FData->Count() == 2) {
            TDairySummFarm& difference = FData->Add();
            FData->FillDifference(difference);
        }
    }
    // Two leading columns and the units column surround the statements. Two farms and their
    // difference make 6: columns 2 to 4 hold statements and column 5 the units.
    FColCount = FData->Count() + 3;
    FRowCount = FData->RowCount();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    group.Data().ResetSpanInfo();
    group.FootNote().SetRowCount(FFarms != nullptr && FFarms->RangeWarning() ? 3 : 2);
    FairReport().Invalidate();
}

void TFrameCompareDairySumm::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    const int lastCol = FColCount - 1;
    dairySummHeaderStyle(Cell, lastCol, 1);
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.ColWidth = Cell.Col == 1 ? 2 : 1;
    if (Cell.Row == 0) Cell.Frame.Bottom.Show();
    // Statement 0 is in column 2. For the first two columns the index is negative, and for the
    // units column it equals the number of statements, so the range check below leaves all three
    // without a farm's name.
    const int statement = Cell.Col - 2;
    if (Cell.Row == 0) {
        if (Cell.Col == 0) Cell.SetText("Category");
        if (Cell.Col == 1) Cell.SetText("Description");
    }
    if (statement < 0 || statement >= FData->Count()) return;
    const TReportFarm& farm = FData->GetReportFarm(statement);
    Cell.SetText(Cell.Row == 0 ? farm.Name1 : farm.Name2);
}

void TFrameCompareDairySumm::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const int lastCol = FColCount - 1;
    // With no statements there is no first one to take rows from, so the cell gets only the header
    // style.
    if (FData->Count() == 0) {
        dairySummHeaderStyle(Cell, lastCol, 0);
        return;
    }
    // Sections, shading, captions and units all come from the first statement, and only the
    // figures come from each column's own. Row n must therefore mean the same line in every
    // statement.
    const TReportFarm& first = FData->GetReportFarm(0);
    dairySummDataStyle(Cell, first, lastCol);
    Cell.ColWidth = Cell.Col == 1 ? 2 : 1;
    if (Cell.Row < 0 || Cell.Row >= first.Count()) return;
    if (Cell.Col == 1) {
        Cell.SetText(first.GetRow(Cell.Row).GetCaption(1));
    } else if (Cell.Col == lastCol) {
        Cell.SetText(first.GetRow(Cell.Row).GetCaption(2));
    } else if (Cell.Col >= 2) {
        const TReportFarm& statement = FData->GetReportFarm(Cell.Col - 2);
        // A shorter statement leaves its column blank past its end.
        if (Cell.Row < statement.Count()) dairySummValueCell(Cell, statement, Cell.Row);
    }
}

void TFrameCompareDairySumm::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    dairySummFootNoteCell(*this, Sender, Cell, g_compareDairySummMeasure);
}

void TFrameCompareDairySumm::DrawFootNoteCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    dairySummDrawFootNote(Cell);
}

void TFrameCompareDairySumm::FootNoteClick(RAdudIvaruv&, TReportCellID& Cell) {
    if (Cell.Row == 0 && OnHelp) OnHelp(*this, "area");
}

}  // namespace verdane
