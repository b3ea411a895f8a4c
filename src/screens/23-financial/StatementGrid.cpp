/*
 * Gives the financial statement screens their common grid set-up, cell drawing, farm and plan
 * comparisons, and the choice between total, farmer and milker figures. A screen sets up one grid
 * group with its own cell handlers, gathers its plans through StatementSource() or a Compare
 * method, and has the handlers call the drawing methods here. FSharing is the shared state: the
 * menu changes it and refreshes, ApplySharing() resets it where no sharing exists, and the
 * comparison cells read it through ShareIndex(). The drawing methods depend on order, since spans
 * must be settled before shading, and frames hidden before category edges are shown again.
 */
#include "screens/23-financial/StatementGrid.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/DairyShare.h"
#include "finance/FinancialParameter.h"
#include "finance/ReportCompare.h"
#include "finance/ReportFarm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameStatement::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameStatement>("TFrameStatement",
                                                             TFrameReport::Class());
}

namespace {

// The order here is the order of the items in the sharing menu.
constexpr TSharePart StatementShares[] = {TSharePart::shTot, TSharePart::shFarmer,
                                          TSharePart::shMilker};

}  // namespace

std::string SharingCaption(TSharePart part) {
    switch (part) {
        case TSharePart::shFarmer:
            return "Farm Share";
        case TSharePart::shMilker:
            return "Milker Share";
        default:
            return "Total";
    }
}

TFrameStatement::TFrameStatement() : FSharing(TSharePart::shTot) {
    FbtnSharing.SetCaption("Sharing");
    FbtnSharing.SetPopupMenu(&FmnuSharing);
    for (const TSharePart part : StatementShares) {
        PopupMenuEntry& item = FmnuSharing.Add(SharingCaption(part));
        // The share travels in the item's Tag as an integer, and itmSharingClick() turns it back
        // into a TSharePart.
        item.Tag = static_cast<int>(part);
        item.OnClick = [this](const PopupMenuEntry& sender) { itmSharingClick(sender); };
    }
}

TFrameStatement::~TFrameStatement() {
    // The button was given the menu's address, so the link is cut before either of them is
    // destroyed.
    FbtnSharing.SetPopupMenu(nullptr);
}

void TFrameStatement::itmSharingClick(const PopupMenuEntry& item) {
    switch (item.Tag) {
        case static_cast<int>(TSharePart::shFarmer):
            FSharing = TSharePart::shFarmer;
            break;
        case static_cast<int>(TSharePart::shMilker):
            FSharing = TSharePart::shMilker;
            break;
        // A tag that is neither farmer nor milker counts as the total.
        default:
            FSharing = TSharePart::shTot;
    }
    // Refreshing comes after FSharing is set, so the screen is rebuilt with the new share.
    Refresh();
}

// Shapes the grid into a single read-only group from Layout and hands over the cell handlers.
// Without a FootNote handler the foot note keeps its column count and handler, and only its row
// count is set.
RAdudIvaruvGroup& TFrameStatement::SetUpStatementGroup(const StatementLayout& Layout,
                                                       CellHandler Header, CellHandler Data,
                                                       CellHandler FootNote) {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(Layout.Paging);
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(Layout.Columns);
    group.ColHeader().SetRowCount(Layout.HeaderRows);
    group.Data().SetColCount(Layout.Columns);
    group.Data().SetRowCount(Layout.DataRows);
    group.Total().SetRowCount(0);
    if (FootNote) group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(Layout.FootNoteRows);
    group.ColHeader().OnGetCell = std::move(Header);
    group.Data().OnGetCell = std::move(Data);
    // FootNote is tested before it is moved from; after this line it must not be used again.
    if (FootNote) group.FootNote().OnGetCell = std::move(FootNote);
    return group;
}

std::unique_ptr<TDenomSelect> TFrameStatement::MakeAreaDenom(const std::string& Page,
                                                             TPanelButton& Button) {
    auto denom = std::make_unique<TDenomSelect>(Page);
    // The codes T and H are hidden from the choice, while the default is set to F.
    denom->GetByCode(u'T')->SetVisible(false);
    denom->GetByCode(u'H')->SetVisible(false);
    denom->SetDefault("F");
    denom->SetButton(&Button);
    // The handler is attached last, so setting the default above cannot call Refresh() through it.
    // It captures this frame, so the returned object must not outlive the frame.
    denom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    return denom;
}

const TReportRow* TFrameStatement::StartSixColumnDataCell(TReportCell& Cell,
                                                          const TReportFarm& Rows) {
    const TReportRow* row = RowOf(Rows, Cell.Row);
    // A null result tells the caller that the row is outside the statement and that the cell has
    // not been touched.
    if (row == nullptr) return nullptr;
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.SetState(TCellState::csSelectable);
    Cell.Frame.Top.Hide();
    Cell.Frame.Bottom.Hide();
    // This has to follow the two Hide() calls: it shows again just those edges where a category
    // begins or ends.
    BoxCategory(Cell, Rows, Cell.Row);
    // Only the value columns are striped; the two caption columns stay white on odd rows too.
    Cell.Color = Cell.Col >= 2 && Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    if (row->IsTotal) Cell.Bold = true;
    return row;
}

void TFrameStatement::ApplySharing(bool isShared) {
    FbtnSharing.SetVisible(isShared);
    // Without a sharing scheme the button is hidden, so a farmer or milker share left from an
    // earlier selection could no longer be changed back by the user. The reset comes before the
    // caption is set, which then reads "Total".
    if (!isShared) FSharing = TSharePart::shTot;
    FbtnSharing.SetCaption(SharingCaption(FSharing));
}

int TFrameStatement::ShareIndex() const {
    // The enum's numeric value serves as the group number passed to TReportRow::GetByGroup(), so
    // the order of TSharePart must match the order of the groups in a row.
    return static_cast<int>(FSharing);
}

const TReportRow* TFrameStatement::RowOf(const TReportFarm& Rows, int r) {
    // Negative rows and rows past the end give null, so callers can pass a grid row unchecked.
    if (r < 0 || r >= Rows.Count()) return nullptr;
    return &Rows.GetRow(r);
}

// ---- Drawing rules ----

void TFrameStatement::BoxCategory(TReportCell& Cell, const TReportFarm& Rows, int r) {
    const int last = Rows.Count() - 1;
    if (r < 0 || r > last) return;
    const std::int32_t category = Rows.GetRow(r).Category;
    // Edges depend on the neighbouring rows alone, so a category's rows must lie together. For
    // categories 1, 1, 2 the first row gets a top edge, the second a bottom edge and the third
    // both.
    if (r == 0 || Rows.GetRow(r - 1).Category != category) Cell.Frame.Top.Show();
    if (r == last || Rows.GetRow(r + 1).Category != category) Cell.Frame.Bottom.Show();
}

void TFrameStatement::TakeRowSpan(TReportCell& Cell, const TReportRow& Row, int Level) {
    // A span the caller has already set is kept. WideCompareDataCell() relies on this when it sets
    // 2 for the closing category before CaptionCell() runs.
    if (Cell.RowSpan == 1) Cell.RowSpan = Row.GetRowSpan(Level);
}

void TFrameStatement::TakeColSpan(TReportCell& Cell, const TReportRow& Row, int Level) {
    // As with row spans, only the untouched value 1 is replaced.
    if (Cell.ColSpan == 1) Cell.ColSpan = Row.GetColSpan(Level);
}

// Draws one of the three caption columns: column 0 takes caption level 1, column 1 level 2 and any
// other column level 3. The spans come from the same level as the text.
void TFrameStatement::CaptionCell(TReportCell& Cell, const TReportRow& Row) {
    Cell.Frame.Left.Show();
    Cell.Frame.Right.Show();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.8;
            Cell.Alignment = Row.IsTotal ? TCellAlignment::caLeft : TCellAlignment::caCenter;
            Cell.SetText(Row.GetCaption(1));
            TakeRowSpan(Cell, Row, 1);
            TakeColSpan(Cell, Row, 1);
            break;
        case 1:
            Cell.ColWidth = 1.0;
            Cell.SetText(Row.GetCaption(2));
            TakeRowSpan(Cell, Row, 2);
            TakeColSpan(Cell, Row, 2);
            // The alignment is chosen after TakeColSpan() because it depends on the final column
            // span: a caption that runs over several columns is set left.
            Cell.Alignment =
                Row.IsTotal || Cell.ColSpan > 1 ? TCellAlignment::caLeft : TCellAlignment::caCenter;
            break;
        default:
            Cell.ColWidth = 1.5;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(Row.GetCaption(3));
            TakeRowSpan(Cell, Row, 3);
            break;
    }
}

void TFrameStatement::ShadeCell(TReportCell& Cell, const TReportRow& Row,
                                std::int32_t ClosingCategory) {
    // Needs the final RowSpan, so it must run after CaptionCell(). A caption covering several rows
    // stays white, since it lies across both odd and even rows. In row 3 a column 0 cell with
    // RowSpan 2 is white while a value cell is shaded; captions of the closing category follow the
    // row's stripe.
    const bool isCaptionBlock =
        Cell.Col <= 1 && Cell.RowSpan > 1 && Row.Category != ClosingCategory;
    Cell.Color = !isCaptionBlock && Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
}

void TFrameStatement::ValueCell(TReportCell& Cell, double Value, double Divisor,
                                std::int32_t Decimals, const std::string& WidthSample) {
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = WidthSample;
    Cell.Decimals = Decimals;
    // With a divisor of zero or less no number is set, so a farm with no cows, for example, causes
    // no division by zero.
    if (Divisor > 0) Cell.SetAsFloat(Value / Divisor);
}

void TFrameStatement::SixColumnHeaderCell(TReportCell& Cell, const std::string& Sign,
                                          double Col0Width, float Area, float Cows, float MS) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    if (Cell.Row == 0) {
        switch (Cell.Col) {
            case 0:
                Cell.ColWidth = Col0Width;
                // The corner covers two columns and both header rows. Column 1 beneath it still
                // sets its width, because the data rows below use that column separately.
                Cell.ColSpan = 2;
                Cell.RowSpan = 2;
                break;
            case 1:
                Cell.ColWidth = 2.0;
                break;
            case 2:
                Cell.RowSpan = 2;
                Cell.SetText(Sign + " Total");
                break;
            case 3:
                // The bottom edge is hidden here and the top edge in row 1, so that the caption
                // and the divisor beneath it read as one box.
                Cell.Frame.Bottom.Hide();
                Cell.SetText(Sign + " / ha");
                break;
            case 4:
                Cell.Frame.Bottom.Hide();
                Cell.SetText(Sign + " / Cow");
                break;
            default:
                Cell.Frame.Bottom.Hide();
                Cell.SetText(Sign + " / kg MS");
                break;
        }
        return;
    }
    Cell.Frame.Top.Hide();
    Cell.Italic = true;
    Cell.Bold = false;
    Cell.Size = 8;
    // A divisor is picked for any column, but only columns 3 and up print it: an area of 125
    // appears as "(125)" under the per hectare caption.
    const float divisor = Cell.Col == 3 ? Area : Cell.Col == 4 ? Cows : MS;
    if (Cell.Col >= 3) Cell.SetText("(" + FormatFloat(",0", divisor) + ")");
}

// Shows one value in four ways. With 250000 over 100 ha, 400 cows and 160000 kg, the columns show
// 250000, 2500, 625 and 1.56; the last has two decimals because the amounts per kg are small.
void TFrameStatement::SixColumnValueCell(TReportCell& Cell, double Value, float Area, float Cows,
                                         float MS) {
    switch (Cell.Col) {
        case 2:
            // The divisor 1.0 passes the total through unchanged.
            ValueCell(Cell, Value, 1.0, 0, "0000000");
            break;
        case 3:
            ValueCell(Cell, Value, Area, 0, "0000");
            break;
        case 4:
            ValueCell(Cell, Value, Cows, 0, "0000");
            break;
        default:
            ValueCell(Cell, Value, MS, 2, "0.00");
            break;
    }
}

bool TFrameStatement::OpensCategory(const TReportFarm& Rows, int r) {
    if (r < 0 || r >= Rows.Count()) return false;
    // The test for row 0 comes first, so the row before it is never asked for.
    return r == 0 || Rows.GetRow(r - 1).Category != Rows.GetRow(r).Category;
}

std::int32_t TFrameStatement::MaxRowOf(const TReportFarm& Rows, std::int32_t ClosingCategory) {
    std::int32_t maxRow = Rows.Count() - 1;
    // WideCompareDataCell() lets the row that opens the closing category span two rows, so the
    // bottom edge belongs to the row above the last. With ten rows, of which 8 and 9 are closing,
    // the result is 8; without a closing pair it is 9, and for no rows -1.
    if (maxRow >= 1 && Rows.GetRow(maxRow - 1).Category == ClosingCategory) --maxRow;
    return maxRow;
}

std::int32_t TFrameStatement::FirstDisplayMonthCode(const TCalendar* Cal) {
    // Zero stands for no month, whether the calendar, its display or its first month is absent.
    if (Cal == nullptr || Cal->Display() == nullptr) return 0;
    const TMonth* first = Cal->Display()->Months().First();
    return first ? first->Code() : 0;
}

float TFrameStatement::PlanArea(TPlan& Plan, int Unit, char16_t Code) {
    TLandPeriodList* land = Plan.LandPeriods().GetByUnit(Unit);
    // The code is narrowed to a char below, so one above 0x7F is turned away instead of being cut
    // down to a different code. The zero area then makes ValueCell() leave the figure out.
    if (land == nullptr || Code > 0x7F) return 0.0f;
    return land->Display().Data().Area().GetByCode(static_cast<char>(Code));
}

TPlan* TFrameStatement::StatementPlan(TStoreObject& Selected) {
    // A farm stands for its own plan; any other object is resolved to the plan that contains it.
    if (auto* farm = dynamic_cast<TFarm*>(&Selected)) return farm->Plan();
    return GetParentPlan(&Selected);
}

bool TFrameStatement::PlanShares(TPlan& Plan) {
    const TDairyShare* scheme = Plan.Sharing();
    return scheme != nullptr && scheme->Any();
}

// ---- Comparisons ----

TFarmData* TFrameStatement::CompareRoot() const {
    TUndoObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    // The walk starts at the selection itself and goes up through its parents, so a root found
    // there takes precedence over the frame's FarmData().
    for (TUndoObject* o = selected; o != nullptr; o = o->Parent())
        if (auto* root = dynamic_cast<TFarmData*>(o)) return root;
    return FarmData();
}

namespace {

// Steps 4 and 5 of a comparison's refresh: rows empty everywhere go, two statements get a third
// holding their difference.
void finishStatementComparison(TReportCompare& Data, const std::function<TReportFarm&()>& Make) {
    // Empty rows are removed before the difference is filled, so the difference is formed from the
    // rows that stay. It is made for exactly two statements; one, or three and more, get none.
    Data.RemoveEmptyRows();
    if (Data.Count() == 2) {
        TReportFarm& diff = Make();
        Data.FillDifference(diff);
    }
}

}  // namespace

bool TFrameStatement::CompareFarms(TReportCompare& Data, TFarmData* Root,
                                   const StatementMaker& Make, const StatementFill& Fill) {
    // Clearing first means that a null root leaves an empty comparison and not the previous one.
    Data.Clear();
    if (Root == nullptr) return false;
    Root->BuildCompareNames();
    bool isShared = false;
    farms::TFarmList& farms = Root->Farms();
    for (int i = 0; i < farms.Count(); ++i) {
        TFarm* farm = farms.GetFarm(i);
        // Farms left out of reports get no statement and so no column, and they do not affect the
        // sharing result either.
        if (farm == nullptr || !farm->IncludeInReports()) continue;
        TPlan* plan = farm->Plan();
        if (plan == nullptr) continue;
        Fill(Make(), *plan);
        // One plan with sharing is enough to make the whole comparison shared, which is the answer
        // ApplySharing() takes.
        isShared = isShared || PlanShares(*plan);
    }
    finishStatementComparison(Data, Make);
    return isShared;
}

bool TFrameStatement::ComparePlans(TReportCompare& Data, TFarm* Farm, const StatementMaker& Make,
                                   const StatementFill& Fill) {
    Data.Clear();
    if (Farm == nullptr) return false;
    // The captions of the farm's own root (a farm of a second session has one of its own).
    TFarmData* root = FarmData();
    // The loop stops at the nearest root above the farm; the frame's own root is used only when
    // none is found.
    for (TUndoObject* object = Farm; object; object = object->Parent())
        if (auto* own = dynamic_cast<TFarmData*>(object)) {
            root = own;
            break;
        }
    if (root) root->BuildCompareNames();
    bool isShared = false;
    TPlanList& plans = Farm->Plans();
    for (int i = 0; i < plans.Count(); ++i) {
        TPlan* plan = plans.GetPlan(i);
        if (plan == nullptr) continue;
        TReportFarm& statement = Make();
        Fill(statement, *plan);
        // The name is set after Fill, so it replaces whatever second heading Fill may have given;
        // the plans of one farm are told apart by it.
        statement.Name2 = plan->Name();
        isShared = isShared || PlanShares(*plan);
    }
    finishStatementComparison(Data, Make);
    return isShared;
}

TReportFarm* TFrameStatement::ColumnStatement(const TReportCompare& Data, int CaptionCols,
                                              int Col) {
    // Statement columns follow the caption columns: with three of those, column 4 is statement 1.
    // Caption columns give a negative index and so null.
    const int index = Col - CaptionCols;
    if (index < 0 || index >= Data.Count()) return nullptr;
    return &Data.GetReportFarm(index);
}

void TFrameStatement::CompareHeaderCell(TReportCell& Cell, const TReportCompare& Data,
                                        TCompareHeader Kind, double Col0Width, int MaxCol) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    // The frame was hidden above, so each kind shows only the edges it needs; the farm kind boxes
    // each column, the other two draw mainly the outline.
    switch (Kind) {
        case TCompareHeader::chWide:
            if (Cell.Row == 0) {
                Cell.Frame.Top.Show();
                Cell.Frame.Bottom.Show();
            }
            if (Cell.Col == 0) Cell.Frame.Left.Show();
            break;
        case TCompareHeader::chNarrow:
            if (Cell.Row == 0) Cell.Frame.Bottom.Show();
            break;
        case TCompareHeader::chFarm:
            Cell.Frame.Left.Show();
            Cell.Frame.Right.Show();
            if (Cell.Row == 0) Cell.Frame.Top.Show();
            break;
    }
    if (Cell.Col == MaxCol) {
        if (Kind != TCompareHeader::chFarm) Cell.Frame.Right.Show();
        // The last column closes the grid with a shadowed edge. The farm kind already shows its
        // right edge, hence the test above.
        Cell.Frame.Right.Shadow();
    }
    const int captionCols = CaptionColumns(Kind);
    if (Cell.Row == 0) {
        if (Cell.Col == 0) {
            Cell.ColWidth = Col0Width;
            Cell.ColSpan = captionCols;
            if (Kind == TCompareHeader::chFarm) Cell.RowSpan = 2;
        } else if (Cell.Col == 1) {
            Cell.ColWidth = Kind == TCompareHeader::chWide ? 1.0 : 2.0;
        } else if (Cell.Col == 2 && Kind == TCompareHeader::chWide) {
            Cell.ColWidth = 1.5;
        }
    }
    // Caption columns have no statement and so keep no text; the others show Name1 above Name2.
    if (const TReportFarm* statement = ColumnStatement(Data, captionCols, Cell.Col))
        Cell.SetText(Cell.Row == 0 ? statement->Name1 : statement->Name2);
}

const TReportRow* TFrameStatement::WideCompareDataCell(TReportCell& Cell,
                                                       const TReportCompare& Data,
                                                       std::int32_t ClosingCategory, int MaxRow,
                                                       int MaxCol) {
    if (Data.Count() == 0) return nullptr;
    // Captions and category edges come from the first statement, while a value column reads the
    // same row number in its own statement. The statements must therefore have matching rows.
    const TReportFarm& first = Data.GetReportFarm(0);
    const TReportRow* captionRow = RowOf(first, Cell.Row);
    if (captionRow == nullptr) return nullptr;
    const TReportFarm* statement = ColumnStatement(Data, 3, Cell.Col);
    const TReportRow* row = Cell.Col <= 2          ? captionRow
                            : statement != nullptr ? RowOf(*statement, Cell.Row)
                                                   : nullptr;
    if (Cell.Col <= 1) {
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    } else {
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
        Cell.Frame.Hide();
        Cell.Color = clWhite;
        if (Cell.Col <= 3) Cell.Frame.Left.Show();
        if (Cell.Col == 2) Cell.Frame.Right.Show();
    }
    Cell.Frame.SetColor(clBlack);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == MaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == MaxRow) Cell.Frame.Bottom.Shadow();
    BoxCategory(Cell, first, Cell.Row);
    if (row != nullptr && row->IsTotal) Cell.Bold = true;
    // This must come before CaptionCell(), which would otherwise take the span from the row.
    if (captionRow->Category == ClosingCategory && OpensCategory(first, Cell.Row)) Cell.RowSpan = 2;
    if (Cell.Col <= 2) {
        CaptionCell(Cell, *captionRow);
    } else {
        Cell.Alignment = TCellAlignment::caCenterRight;
        Cell.WideStr = "0000000";
        Cell.Decimals = 0;
        // If the column has no statement, or its statement has no such row, the cell is formatted
        // but gets no value.
        if (row != nullptr) Cell.SetAsFloat(row->GetByGroup(ShareIndex()));
    }
    // Shading comes last because it looks at the RowSpan settled above, and it replaces the white
    // set earlier.
    ShadeCell(Cell, *captionRow, ClosingCategory);
    return captionRow;
}

const TReportRow* TFrameStatement::NarrowCompareDataCell(TReportCell& Cell,
                                                         const TReportCompare& Data,
                                                         const NarrowCompareStyle& Style,
                                                         int MaxCol) {
    if (Data.Count() == 0) return nullptr;
    const TReportFarm& first = Data.GetReportFarm(0);
    const TReportRow* captionRow = RowOf(first, Cell.Row);
    if (captionRow == nullptr) return nullptr;
    const TReportFarm* statement = ColumnStatement(Data, 2, Cell.Col);
    // The two caption columns use the first statement's row, so their bold type follows that row
    // and a value column's follows its own.
    const TReportRow* row = Cell.Col <= 1          ? captionRow
                            : statement != nullptr ? RowOf(*statement, Cell.Row)
                                                   : nullptr;
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Style.FarmLevel) {
        Cell.Frame.Left.Show();
        Cell.Frame.Right.Show();
    }
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    BoxCategory(Cell, first, Cell.Row);
    if (Cell.Col == MaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == first.Count() - 1) Cell.Frame.Bottom.Shadow();
    if (row != nullptr && row->IsTotal) Cell.Bold = true;
    // At farm level the two caption columns stay white; otherwise the stripe runs across the full
    // row.
    const bool shaded = Cell.Row % 2 == 1 && (!Style.FarmLevel || Cell.Col >= 2);
    Cell.Color = shaded ? GetRowShading(Cell.Preview) : clWhite;

    switch (Cell.Col) {
        case 0: {
            Cell.ColWidth = Style.Col0Width;
            // Only the first row of a category carries the label, and its cell spans the whole
            // category: with four rows it gets RowSpan 4, and the three rows below leave column 0
            // without text.
            if (!OpensCategory(first, Cell.Row)) break;
            const std::int32_t category = captionRow->Category;
            Cell.RowSpan = first.CategoryCount(category);
            // Labels are counted from FirstLabelCategory: if that is 1, category 3 takes
            // Labels[2]. A category outside the list gets no label, and one from ClosingCategory
            // upwards shows its own caption across both caption columns.
            const std::int32_t label = category - Style.FirstLabelCategory;
            if (category >= Style.ClosingCategory) {
                Cell.SetText(captionRow->GetCaption(1));
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.ColSpan = 2;
            } else if (label >= 0 && label < static_cast<std::int32_t>(Style.Labels.size())) {
                Cell.SetText(Style.Labels[static_cast<std::size_t>(label)]);
                Cell.RotateText = Style.RotateLabels;
                Cell.Alignment = TCellAlignment::caCenter;
            }
            break;
        }
        case 1:
            Cell.ColWidth = 2.0;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(captionRow->GetCaption(Style.CaptionLevel));
            break;
        default:
            Cell.Alignment = TCellAlignment::caCenterRight;
            Cell.WideStr = "0000000";
            Cell.Decimals = 0;
            if (row != nullptr) Cell.SetAsFloat(row->GetByGroup(ShareIndex()));
            break;
    }
    return captionRow;
}

float TStatementSource::Area(int Unit, char16_t DenomCode) const {
    float area = 0.0f;
    // The areas are added over the plans, so an empty Plans gives 0, which ValueCell() treats as
    // no divisor.
    for (TPlan* plan : Plans) area += TFrameStatement::PlanArea(*plan, Unit, DenomCode);
    return area;
}

float TStatementSource::DenomArea() const {
    float area = 0.0f;
    for (TPlan* plan : Plans) area += plan->DenomArea();
    return area;
}

float TStatementSource::DenomCows() const {
    float cows = 0.0f;
    // Uses the source's MonthCode, which StatementSource() sets just before it returns; the same
    // holds for DenomMS().
    for (TPlan* plan : Plans) cows += plan->GetDenomCows(MonthCode);
    return cows;
}

float TStatementSource::DenomMS() const {
    float ms = 0.0f;
    for (TPlan* plan : Plans) ms += plan->GetDenomMS(MonthCode);
    return ms;
}

// Turns the selection into the plans, calendar and context a statement is built from. Codes lists
// the type codes the screen accepts; for any other selection only Code is filled in, and with no
// selection not even that.
TStatementSource TFrameStatement::StatementSource(std::string_view Codes) const {
    TStatementSource source;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    if (selected == nullptr) return source;
    source.Code = selected->Code();
    if (Codes.find(source.Code) == std::string_view::npos) return source;
    if (source.Code == TypeCode::AllFarms) {
        auto* root = dynamic_cast<TFarmData*>(selected);
        source.FarmData = root != nullptr ? root : FarmData();
        source.Cal = &source.FarmData->Cal();
        source.Context = &source.FarmData->Context();
        farms::TFarmList& openFarms = source.FarmData->Farms();
        for (int i = 0; i < openFarms.Count(); ++i)
            if (TFarm* farm = openFarms.GetFarm(i)) source.Plans.push_back(farm->Plan());
        source.RangeWarning = source.FarmData->RangeWarning();
    } else {
        TPlan* plan = StatementPlan(*selected);
        if (plan == nullptr) return source;
        source.Plans.push_back(plan);
        source.Context = plan->Context();
        // An enterprise or a species group brings its own calendar, while the plan it belongs to
        // still supplies the figures and the context.
        if (source.Code == TypeCode::Enterprise) {
            source.Enterprise = dynamic_cast<TEnterprise*>(selected);
            source.Cal = source.Enterprise != nullptr ? source.Enterprise->Cal() : nullptr;
        } else if (source.Code == TypeCode::SpeciesGroup) {
            source.SpeciesGroup = dynamic_cast<TSpeciesGroup*>(selected);
            source.Cal = source.SpeciesGroup != nullptr ? source.SpeciesGroup->Cal() : nullptr;
        } else {
            source.Cal = plan->Cal();
        }
        // Without a calendar the plans are dropped, so callers can test Plans alone, and the
        // denominators add up to 0.
        if (source.Cal == nullptr) source.Plans.clear();
    }
    // With several farms the last one's plan stands for the source wherever a single plan is
    // needed.
    if (!source.Plans.empty()) source.Plan = source.Plans.back();
    for (TPlan* plan : source.Plans) source.IsShared = source.IsShared || PlanShares(*plan);
    // The calendar may still be null here, which FirstDisplayMonthCode() answers with 0.
    source.MonthCode = FirstDisplayMonthCode(source.Cal);
    return source;
}

}  // namespace verdane
