/*
 * Keeps the report grid's bands, groups and selection, and draws single cells by asking event
 * handlers what each one holds. The report owns one global band of each type, and each group owns
 * five bands of its own; a group band with no value or handler set falls back on the global band
 * of its type, its twin. DrawCell first has the spans gathered, then marks the cells a spanning
 * cell covers, and those later skip themselves, so a covering cell must be drawn before the cells
 * beneath it. Changes to the report's look end in Invalidate, which flags a recalculation and asks
 * the host to repaint.
 */
#include "grid/cFairReport.h"

#include "Common/VerdanePalette.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

namespace verdane {

namespace {

// Must list the same types as RAdudIvaruvGroup::GetBand: these exist both in a group and in the
// report.
bool hasGroupTwin(TBandType type) {
    switch (type) {
        case TBandType::btGroupHeader:
        case TBandType::btColHeader:
        case TBandType::btData:
        case TBandType::btTotal:
        case TBandType::btFootNote:
            return true;
        default:
            return false;
    }
}

// Only global bands start with these heights; a group band reaches them through its twin.
int defaultRowHeight(TBandType type) {
    switch (type) {
        case TBandType::btTitle:
            return 25;
        case TBandType::btSubTitle:
        case TBandType::btColHeader:
        case TBandType::btData:
        case TBandType::btTotal:
            return 14;
        case TBandType::btGroupHeader:
            return 20;
        default:
            return 10;
    }
}

// The band's own handler, else its twin's, else the report's event.
template <class Event>
const Event& borrowed(const RAdudIvaruvBand& band, Event RAdudIvaruvBand::*own,
                      Event RAdudIvaruv::*report) {
    // The result refers to a member and may be an empty handler, so callers test it before
    // calling.
    if (band.*own) return band.*own;
    if (const RAdudIvaruvBand* twin = band.Twin(); twin != nullptr && twin->*own) return twin->*own;
    return band.Report().*report;
}

// Clears the cell's canvas when a request ends: canvases live only as long as one paint.
class CanvasScope {
public:
    // DrawCell has an early return and calls handlers that may throw; the destructor takes the
    // canvas away on each of these paths.
    CanvasScope(TReportCellDraw& cell, Canvas* canvas) : m_cell(cell) { m_cell.Canvas = canvas; }
    ~CanvasScope() { m_cell.Canvas = nullptr; }
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    TReportCellDraw& m_cell;
};

}  // namespace

// ---- RAdudIvaruvBand ----

RAdudIvaruvBand::RAdudIvaruvBand(TBandType ABand, RAdudIvaruv* AReport, RAdudIvaruvGroup* AGroup,
                                 bool AGlobal)
    : FBandType(ABand),
      FReport(AReport),
      FGroup(AGroup),
      FGlobal(AGlobal),
      FCell(std::make_unique<TReportCellDraw>(AReport)) {
    FCell->FBandType = ABand;
    if (AGlobal) {
        // Zero rows keep a global band out of sight until someone gives it rows, since Exists()
        // then fails.
        FRowCount = 0;
        FRowHeight = defaultRowHeight(ABand);
    }
}

RAdudIvaruvBand::~RAdudIvaruvBand() = default;

// A global band has no twin, so a fallback never goes further than one step.
RAdudIvaruvBand* RAdudIvaruvBand::Twin() const {
    if (FGlobal || FGroup == nullptr || !hasGroupTwin(FBandType)) return nullptr;
    return &FReport->GetBand(FBandType);
}

// A negative count means unset and is taken from the twin, except for foot notes, which do not
// inherit columns. The result is at least 1: unset with a twin of 5 gives 5, while 0 gives 1
// without asking the twin.
int RAdudIvaruvBand::ColCount() const {
    int count = FColCount;
    if (count < 0 && FBandType != TBandType::btFootNote)
        if (const RAdudIvaruvBand* twin = Twin()) count = twin->FColCount;
    return count > 0 ? count : 1;
}

void RAdudIvaruvBand::SetColCount(int AValue) {
    FColCount = AValue;
    Touch();
}

// Zero is a set value here: a group band with 0 rows stays empty even if its twin has rows. Only a
// negative count falls through.
int RAdudIvaruvBand::RowCount() const {
    if (FRowCount >= 0) return FRowCount;
    const RAdudIvaruvBand* twin = Twin();
    return twin != nullptr ? twin->FRowCount : FRowCount;
}

int RAdudIvaruvBand::RowHeight() const {
    if (FRowHeight >= 0) return FRowHeight;
    const RAdudIvaruvBand* twin = Twin();
    return twin != nullptr ? twin->FRowHeight : FRowHeight;
}

// An empty class counts as unset, so a group cannot use it to switch off the class of its twin.
std::string RAdudIvaruvBand::HTMLClass() const {
    if (!FHTMLClass.empty()) return FHTMLClass;
    const RAdudIvaruvBand* twin = Twin();
    return twin != nullptr ? twin->FHTMLClass : FHTMLClass;
}

// Columns without a stored edge give 0 instead of reading past the array.
int RAdudIvaruvBand::GetColLeft(int ACol) const {
    return ACol >= 0 && ACol < static_cast<int>(ColLeft.size()) ? ColLeft[ACol] : 0;
}

int RAdudIvaruvBand::GetColRight(int ACol) const {
    return ACol >= 0 && ACol < static_cast<int>(ColRight.size()) ? ColRight[ACol] : 0;
}

const TCellEditEvent& RAdudIvaruvBand::GetOnAfterEdit() const {
    return borrowed(*this, &RAdudIvaruvBand::OnAfterEdit, &RAdudIvaruv::OnAfterEdit);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnClick() const {
    return borrowed(*this, &RAdudIvaruvBand::OnClick, &RAdudIvaruv::OnClick);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnDblClick() const {
    return borrowed(*this, &RAdudIvaruvBand::OnDblClick, &RAdudIvaruv::OnDblClick);
}
const TCellDrawEvent& RAdudIvaruvBand::GetOnDrawCell() const {
    return borrowed(*this, &RAdudIvaruvBand::OnDrawCell, &RAdudIvaruv::OnDrawCell);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnEditCell() const {
    return borrowed(*this, &RAdudIvaruvBand::OnEditCell, &RAdudIvaruv::OnEditCell);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnEllipsis() const {
    return borrowed(*this, &RAdudIvaruvBand::OnEllipsis, &RAdudIvaruv::OnEllipsis);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnEnterCell() const {
    return borrowed(*this, &RAdudIvaruvBand::OnEnterCell, &RAdudIvaruv::OnEnterCell);
}
const TCellNotifyEvent& RAdudIvaruvBand::GetOnExitCell() const {
    return borrowed(*this, &RAdudIvaruvBand::OnExitCell, &RAdudIvaruv::OnExitCell);
}
const TCellEvent& RAdudIvaruvBand::GetOnGetCell() const {
    return borrowed(*this, &RAdudIvaruvBand::OnGetCell, &RAdudIvaruv::OnGetCell);
}

// ColCount never falls below 1, so row count and row height decide.
bool RAdudIvaruvBand::Exists() const {
    return RowCount() > 0 && ColCount() > 0 && RowHeight() > 0;
}

// Marks the span info as out of date, so the next EnsureSpanInfo asks the handler again. A change
// to a global band also reaches the group bands that may borrow from it; GetBand gives null for
// types that groups lack. Group bands are not global, so the recursion stops there.
void RAdudIvaruvBand::Touch() {
    FHasSpanInfo = false;
    if (!FGlobal) return;
    for (int g = 0; g < FReport->GroupCount(); ++g)
        if (RAdudIvaruvBand* band = FReport->GetGroups(g).GetBand(FBandType)) band->Touch();
}

// The indexes hold positions in the two stores, so stores and indexes have to be emptied together.
void RAdudIvaruvBand::ResetSpanInfo() {
    FStoreSpan.clear();
    FStoreSkip.clear();
    FSpanIndex.clear();
    FSkipIndex.clear();
    FHasSpanInfo = false;
}

// The value -1 hands rows, columns and height back to the twin. Of the handlers only these two are
// cleared; others set on the band survive a reset.
void RAdudIvaruvBand::Reset() {
    ResetSpanInfo();
    FRowCount = -1;
    FColCount = -1;
    FRowHeight = -1;
    OnDrawCell = nullptr;
    OnAfterEdit = nullptr;
}

// Packs the column into the upper 32 bits and the row into the lower: column 2, row 3 gives 2 *
// 4294967296 + 3 = 8589934595. The cast to 32 bits unsigned keeps a negative row from spilling
// ones into the column half.
std::uint64_t RAdudIvaruvBand::key(int ACol, int ARow) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(ACol)) << 32 |
           static_cast<std::uint32_t>(ARow);
}

TStoreSpan* RAdudIvaruvBand::findSpan(int ACol, int ARow) {
    const auto found = FSpanIndex.find(key(ACol, ARow));
    return found != FSpanIndex.end() ? &FStoreSpan[found->second] : nullptr;
}

const TStoreSpan* RAdudIvaruvBand::findSpan(int ACol, int ARow) const {
    // Casting const away is harmless here because the other overload only reads.
    return const_cast<RAdudIvaruvBand*>(this)->findSpan(ACol, ARow);
}

// Finds the entry of a cell or adds one with spans of 1 by 1, so that a cell which sets only one
// of its spans has a valid value for the other.
TStoreSpan& RAdudIvaruvBand::spanEntry(int ACol, int ARow) {
    if (TStoreSpan* entry = findSpan(ACol, ARow)) return *entry;
    // The size before the append is the position of the new entry, so the index has to be written
    // first: with three entries stored, the new one gets 3.
    FSpanIndex.emplace(key(ACol, ARow), FStoreSpan.size());
    TStoreSpan& entry = FStoreSpan.emplace_back();
    entry.Col = ACol;
    entry.Row = ARow;
    entry.Cols = 1;
    entry.Rows = 1;
    return entry;
}

bool RAdudIvaruvBand::IsSkipped(int ACol, int ARow) const {
    return FSkipIndex.contains(key(ACol, ARow));
}

// The first cover recorded for a cell wins. In FStoreSkip, Cols and Rows hold the column and row
// of the covering cell, not a size; CoverOf reads them back that way.
void RAdudIvaruvBand::AddSkip(int ACol, int ARow, int ACoverCol, int ACoverRow) {
    if (IsSkipped(ACol, ARow)) return;
    FSkipIndex.emplace(key(ACol, ARow), FStoreSkip.size());
    TStoreSpan& entry = FStoreSkip.emplace_back();
    entry.Col = ACol;
    entry.Row = ARow;
    entry.Cols = ACoverCol;
    entry.Rows = ACoverRow;
}

// The band's own entry comes before the twin's, even when its Cols is just 1.
int RAdudIvaruvBand::GetColSpan(int ACol, int ARow) const {
    int span = 1;
    if (const TStoreSpan* entry = findSpan(ACol, ARow); entry != nullptr && entry->Cols > 0)
        span = entry->Cols;
    else if (const RAdudIvaruvBand* twin = Twin())
        span = twin->GetColSpan(ACol, ARow);
    // A span is cut at the band's edge: in 5 columns, a span of 4 starting at column 3 becomes 2.
    if (span > 1 && ACol + span > ColCount()) span = ColCount() - ACol;
    return span;
}

// Works like GetColSpan, but answers 0 for a covered cell, so callers that need a height must
// raise it to 1. Without an own entry the twin decides, from its own spans and skips.
int RAdudIvaruvBand::GetRowSpan(int ACol, int ARow) const {
    int span = 1;
    if (const TStoreSpan* entry = findSpan(ACol, ARow); entry != nullptr && entry->Rows > 0)
        span = IsSkipped(ACol, ARow) ? 0 : entry->Rows;
    else if (const RAdudIvaruvBand* twin = Twin())
        span = twin->GetRowSpan(ACol, ARow);
    else
        span = IsSkipped(ACol, ARow) ? 0 : 1;
    if (span > 1 && ARow + span > RowCount()) span = RowCount() - ARow;
    return span;
}

// A column without a stored weight counts as 1. DrawCell leaves out columns whose weight is 0 or
// less, which is how a handler hides one through ColWidth.
double RAdudIvaruvBand::columnWeight(int ACol) const {
    return ACol >= 0 && ACol < static_cast<int>(ColWidths.size()) ? ColWidths[ACol] : 1.0;
}

// Gathers spans and column weights by calling the get-cell handler for every cell, so it costs
// columns times rows calls and runs again only after Touch or a reset. Handlers must therefore
// expect calls that draw nothing.
void RAdudIvaruvBand::EnsureSpanInfo(bool APreview) {
    if (FHasSpanInfo) return;
    const int columns = ColCount();
    ColWidths.assign(static_cast<std::size_t>(columns), 1.0);
    // Set before the handler runs, so a handler that leads back here returns at once instead of
    // recursing.
    FHasSpanInfo = true;
    const TCellEvent& handler = GetOnGetCell();
    if (!handler) return;
    TReportCellDraw& cell = *FCell;
    // Fast drawing asks only about row 0 and takes only widths from it, so such a band gathers no
    // spans.
    if (FastDraw) {
        for (int c = 0; c < columns; ++c) {
            cell.Col = c;
            cell.Row = 0;
            cell.Group = GroupID;
            cell.ColWidth = 1;
            cell.Preview = APreview;
            handler(*FReport, cell);
            ColWidths[c] = cell.ColWidth;
        }
        return;
    }
    const int rows = RowCount();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            cell.Col = c;
            cell.Row = r;
            cell.Group = GroupID;
            cell.FBandType = FBandType;
            // One cell object serves all calls, so spans and width go back to 1 each time;
            // otherwise a value set for one cell would carry over to the next.
            cell.RowSpan = 1;
            cell.ColSpan = 1;
            cell.ColWidth = 1;
            cell.Preview = APreview;
            handler(*FReport, cell);
            // Only spans above 1 are stored, which keeps the store small and leaves ordinary cells
            // to the twin.
            if (cell.ColSpan > 1) spanEntry(c, r).Cols = cell.ColSpan;
            if (cell.RowSpan > 1) spanEntry(c, r).Rows = cell.RowSpan;
            // Row 0 alone sets the column's weight; a ColWidth set for later rows has no effect.
            if (r == 0) ColWidths[c] = cell.ColWidth;
        }
    }
}

// Sets the standard look of the band type. DrawCell calls it after Reset and before the handler,
// so the handler can override any of it.
void RAdudIvaruvBand::applyPresets(TReportCellDraw& cell) const {
    switch (FBandType) {
        case TBandType::btPageHeader:
        case TBandType::btPageFooter:
            cell.Frame.Hide();
            cell.Opaque = false;
            break;
        case TBandType::btTitle:
        case TBandType::btTotal:
            cell.Bold = true;
            break;
        case TBandType::btSubTitle:
        case TBandType::btData:
            break;
        case TBandType::btGroupHeader: {
            cell.Shaded = true;
            cell.Bevel = true;
            cell.Bold = true;
            const RAdudIvaruvGroup* group = FGroup;
            // A global band has no group of its own and finds the caption through GroupID, which
            // is range-checked because it may name no existing group.
            if (group == nullptr && GroupID >= 0 && GroupID < FReport->GroupCount())
                group = &FReport->GetGroups(GroupID);
            if (group != nullptr) cell.SetText(group->Caption);
            break;
        }
        case TBandType::btColHeader:
            cell.Shaded = true;
            cell.Bevel = true;
            cell.Bold = true;
            break;
        case TBandType::btContinued:
            cell.Shaded = true;
            cell.Bevel = true;
            break;
        case TBandType::btFootNote:
            cell.Alignment = TCellAlignment::caLeft;
            cell.Opaque = true;
            cell.Frame.Hide();
            break;
    }
}

// Fills the shared cell with position, page data and presets, works out the area it covers, then
// lets the handler set the content before drawing. Cells outside the band are ignored.
void RAdudIvaruvBand::DrawCell(Canvas& ACanvas, int ARow, int ACol, const TRect& ARect,
                               int APageNum, int APageCount, int ABottom, bool APreview,
                               bool AFirstRow, bool ALastRow) {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount()) return;
    EnsureSpanInfo(APreview);
    TReportCellDraw& cell = *FCell;
    const CanvasScope canvasScope(cell, &ACanvas);
    cell.Left = ARect.Left;
    cell.Top = ARect.Top;
    cell.Right = ARect.Right;
    cell.Bottom = ARect.Bottom;
    cell.FBandType = FBandType;
    cell.Group = GroupID;
    cell.Col = ACol;
    cell.Row = ARow;
    cell.Reset();

    cell.Preview = APreview;
    if (!APreview) cell.Size = 7;
    cell.PageNum = APageNum;
    cell.PageTot = APageCount;
    cell.FirstRow = AFirstRow;
    cell.LastRow = ALastRow;
    cell.Focused = FReport->Focused();
    // This is provisional: whether the cell can be selected at all is known only after the handler
    // has run, and a display-only cell loses the mark below.
    cell.Selected = FBandType == FReport->SelBandType() && GroupID == FReport->SelGroup() &&
                    ARow == FReport->SelRow() && ACol == FReport->SelCol();
    applyPresets(cell);

    bool isCut = false;
    const int columns = GetColSpan(ACol, ARow);
    const int rows = GetRowSpan(ACol, ARow);
    if (columns > 1 || rows > 1) {
        // GetRowSpan can give 0, so both spans are raised to at least 1. Column 1 with a span of 3
        // ends at column 3.
        const int lastCol = std::min(ACol + std::max(columns, 1) - 1, ColCount() - 1);
        const int lastRow = std::min(ARow + std::max(rows, 1) - 1, RowCount() - 1);
        if (lastCol < static_cast<int>(X2.size())) cell.Right = X2[lastCol];
        // Covered rows are taken to be as high as this one: a rectangle 14 high with a row span of
        // 3 grows by 28.
        cell.Bottom += (lastRow - ARow) * ARect.Height();
        // In print a tall cell is cut at ABottom, while a preview lets it run on.
        if (!APreview && cell.Bottom > ABottom) {
            cell.Bottom = ABottom;
            isCut = true;
        }
        // Marks every covered cell except the covering one itself. This must come before the
        // covered cells are drawn, or they would paint over the span.
        for (int c = ACol; c <= lastCol; ++c)
            for (int r = ARow; r <= lastRow; ++r)
                if (c != ACol || r != ARow) AddSkip(c, r, ACol, ARow);
    }
    // Covered and hidden cells leave before the handler is called. The marks above are already
    // set, so the cells under a hidden column's span stay covered too.
    if (IsSkipped(ACol, ARow) || columnWeight(ACol) <= 0) return;

    if (const TCellEvent& handler = GetOnGetCell()) handler(*FReport, cell);
    // Done after the handler, which could otherwise turn the bottom line on again; the missing
    // line shows that the cell was cut.
    if (isCut) cell.Frame.Bottom.Hide();
    if (cell.State() == TCellState::csDisplay) cell.Selected = false;
    // An owner-drawn cell with no draw handler to be found paints nothing.
    if (!cell.OwnerDraw)
        cell.Draw();
    else if (const TCellDrawEvent& draw = GetOnDrawCell())
        draw(*FReport, cell);
}

// Runs the handler on a freshly reset cell and looks at the state it leaves. The canvas is null
// here, so a get-cell handler must not count on having one.
bool RAdudIvaruvBand::IsCellSelectable(int ACol, int ARow) {
    if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount()) return false;
    TReportCellDraw& cell = *FCell;
    cell.Canvas = nullptr;
    cell.Reset();
    cell.Row = ARow;
    cell.Col = ACol;
    cell.Group = GroupID;
    cell.FBandType = FBandType;
    if (const TCellEvent& handler = GetOnGetCell()) handler(*FReport, cell);
    return cell.State() != TCellState::csDisplay;
}

// Finds the cell whose span hides this one, for instance the cell at 1, 2 for a cell beneath it.
// It knows only skips already recorded, as DrawCell does, and leaves both outputs untouched when
// it returns false.
bool RAdudIvaruvBand::CoverOf(int ACol, int ARow, int& ACoverCol, int& ACoverRow) const {
    const auto found = FSkipIndex.find(key(ACol, ARow));
    if (found == FSkipIndex.end()) return false;
    ACoverCol = FStoreSkip[found->second].Cols;
    ACoverRow = FStoreSkip[found->second].Rows;
    return true;
}

// Looks at the stored spans of the band and its twin without cutting them at the last row, so the
// result can exceed the rows left. Fast drawing stores no spans, hence 1.
int RAdudIvaruvBand::MaxRowSpan() const {
    int span = 1;
    if (FastDraw) return span;
    for (const TStoreSpan& entry : FStoreSpan) span = std::max(span, entry.Rows);
    if (const RAdudIvaruvBand* twin = Twin())
        for (const TStoreSpan& entry : twin->FStoreSpan) span = std::max(span, entry.Rows);
    return span;
}

// ---- RAdudIvaruvGroup ----

RAdudIvaruvGroup::RAdudIvaruvGroup(RAdudIvaruv* AReport, int AIndex)
    : Caption("Group " + std::to_string(AIndex)), GroupID(AIndex), FReport(AReport) {
    // Each band is made as non-global and tied to this group, which is what lets Twin find its
    // global partner.
    const auto make = [&](TBandType type) {
        auto band = std::make_unique<RAdudIvaruvBand>(type, AReport, this, false);
        band->GroupID = AIndex;
        return band;
    };
    FColHeader = make(TBandType::btColHeader);
    FData = make(TBandType::btData);
    FGroupHeader = make(TBandType::btGroupHeader);
    FTotal = make(TBandType::btTotal);
    FFootNote = make(TBandType::btFootNote);
}

RAdudIvaruvGroup::~RAdudIvaruvGroup() = default;

// Gives null for types that exist only in the report, so a caller that may pass one of those has
// to test the result.
RAdudIvaruvBand* RAdudIvaruvGroup::GetBand(TBandType ABandType) const {
    switch (ABandType) {
        case TBandType::btGroupHeader:
            return FGroupHeader.get();
        case TBandType::btColHeader:
            return FColHeader.get();
        case TBandType::btData:
            return FData.get();
        case TBandType::btTotal:
            return FTotal.get();
        case TBandType::btFootNote:
            return FFootNote.get();
        default:
            return nullptr;
    }
}

int RAdudIvaruvGroup::MaxColCount() const {
    return std::max({FGroupHeader->ColCount(), FColHeader->ColCount(), FData->ColCount(),
                     FTotal->ColCount(), FFootNote->ColCount()});
}

// The caption and IncludeWhenPrinting are left alone, so they survive a change of the group count.
void RAdudIvaruvGroup::Reset() {
    NewPage = false;
    PreGroupGap = -1;
    IsPlot = false;
    FGroupHeader->Reset();
    FColHeader->Reset();
    FData->Reset();
    FTotal->Reset();
    FFootNote->Reset();
}

// ---- RAdudIvaruv ----

RAdudIvaruv::RAdudIvaruv(ReportGridHost* AHost)
    : FHost(AHost),
      FCell(std::make_unique<TReportCellDraw>(this)),
      FScreenDest(std::make_unique<grid::TPrintInfo>()) {
    constexpr TBandType creationOrder[] = {TBandType::btContinued,   TBandType::btFootNote,
                                           TBandType::btPageHeader,  TBandType::btPageFooter,
                                           TBandType::btTitle,       TBandType::btSubTitle,
                                           TBandType::btColHeader,   TBandType::btData,
                                           TBandType::btGroupHeader, TBandType::btTotal};
    // Each band goes into the slot of its enum value, so GetBand can index directly; a new band
    // type has to be added to the list above, or its slot stays null.
    for (const TBandType type : creationOrder)
        FBands[static_cast<std::size_t>(type)] =
            std::make_unique<RAdudIvaruvBand>(type, this, nullptr, true);
    // There is at least one group from here on, because SetGroupCount refuses less than 1; DoPrint
    // relies on this when it reads group 0.
    SetGroupCount(1);
}

RAdudIvaruv::~RAdudIvaruv() = default;

bool RAdudIvaruv::Focused() const {
    return FHost != nullptr && FHost->HasFocus();
}

RAdudIvaruvBand& RAdudIvaruv::GetBand(TBandType ABandType) const {
    return *FBands[static_cast<std::size_t>(ABandType)];
}

void RAdudIvaruv::SetBorder(bool AValue) {
    // Setting the same value again returns early and so causes no repaint; the setters below do
    // likewise.
    if (FBorder == AValue) return;
    FBorder = AValue;
    Invalidate();
}

void RAdudIvaruv::SetBorderColor(TColor AValue) {
    if (FBorderColor == AValue) return;
    FBorderColor = AValue;
    Invalidate();
}

void RAdudIvaruv::SetRowSelect(bool AValue) {
    if (FRowSelect == AValue) return;
    FRowSelect = AValue;
    Invalidate();
}

void RAdudIvaruv::SetHideSelection(bool AValue) {
    if (FHideSelection == AValue) return;
    FHideSelection = AValue;
    Invalidate();
}

void RAdudIvaruv::SetFaded(bool AValue) {
    if (FFaded == AValue) return;
    FFaded = AValue;
    Invalidate();
}

// Fading changes only the colour handed back, so turning it off brings back the original colours.
TColor RAdudIvaruv::ProcessColor(TColor AColor) const {
    return FFaded ? LightenColor(AColor, 80) : AColor;
}

// The report takes ownership, and a form set earlier is destroyed. Null is allowed, since
// FinishEditing tests each pointer.
void RAdudIvaruv::SetFairListForm(std::unique_ptr<ReportListDropDown> AValue) {
    FFairListForm = std::move(AValue);
}

void RAdudIvaruv::SetFairDateForm(std::unique_ptr<ReportDateDropDown> AValue) {
    FFairDateForm = std::move(AValue);
}

void RAdudIvaruv::SetFairDateForm1(std::unique_ptr<ReportDateDropDown> AValue) {
    FFairDateForm1 = std::move(AValue);
}

void RAdudIvaruv::SetFairReportEdit(std::unique_ptr<ReportCellEditor> AValue) {
    FFairReportEdit = std::move(AValue);
}

// Adds or drops groups at the end, then resets all of them, including those that stay, so band
// settings must be made after this call. Dropped groups are destroyed and references to them
// become invalid. Counts below 1 are ignored.
void RAdudIvaruv::SetGroupCount(int AValue) {
    if (AValue < 1) return;
    const auto count = static_cast<std::size_t>(AValue);
    while (FGroups.size() < count)
        FGroups.push_back(
            std::make_unique<RAdudIvaruvGroup>(this, static_cast<int>(FGroups.size())));
    FGroups.resize(count);
    for (const auto& group : FGroups) group->Reset();
    // The value does not change; the call is there to tell the host that the paging may look
    // different.
    SetPaging(FPaging);
    // Going from 3 groups to 2 with group 2 selected moves the selection to group 1.
    if (FSelGroup > AValue - 1) SetSelGroup(AValue - 1);
}

void RAdudIvaruv::SetPaging(TReportPaging AValue) {
    FPaging = AValue;
    if (FHost != nullptr) FHost->PagingChanged();
}

// A row number means nothing in another group, so the row is cleared first; the second call then
// passes on whatever row that left.
void RAdudIvaruv::SetSelGroup(int AValue) {
    if (AValue != FSelGroup) SetSelRow(-1);
    SelectCell(AValue, FSelBandType, FSelCol, FSelRow);
}

void RAdudIvaruv::SetSelBandType(TBandType AValue) {
    SelectCell(FSelGroup, AValue, FSelCol, FSelRow);
}

void RAdudIvaruv::SetSelCol(int AValue) {
    SelectCell(FSelGroup, FSelBandType, AValue, FSelRow);
}

void RAdudIvaruv::SetSelRow(int AValue) {
    SelectCell(FSelGroup, FSelBandType, FSelCol, AValue);
}

// Only the address is kept, so the sub-report has to outlive this report's use of it. The parent
// link is what makes DoPrint leave page headers and footers to the root.
void RAdudIvaruv::AddSubReport(RAdudIvaruv& ASubReport) {
    FSubReports.push_back(&ASubReport);
    ASubReport.ParentReport = this;
}

// Follows the parent links upwards; a report made its own ancestor would keep this loop from
// ending.
RAdudIvaruv& RAdudIvaruv::RootReport() {
    RAdudIvaruv* report = this;
    while (report->ParentReport != nullptr) report = report->ParentReport;
    return *report;
}

// Any of the four may not have been created yet, hence the tests.
void RAdudIvaruv::FinishEditing() {
    if (FFairListForm) FFairListForm->Hide();
    if (FFairDateForm) FFairDateForm->Hide();
    if (FFairDateForm1) FFairDateForm1->Hide();
    if (FFairReportEdit) FFairReportEdit->DeActivate(true, false);
}

void RAdudIvaruv::Refresh(bool ResetVScrollBar) {
    if (FHost != nullptr) FHost->SetPaintColor(BackColor1);
    FinishEditing();
    // The scroll position is set before the host is tested, so it goes back to 0 even without a
    // host, and the host hears of it only when setScrollPosition returns true.
    if (ResetVScrollBar && setScrollPosition(0) && FHost != nullptr) FHost->ScrollBarChanged();
    Invalidate();
}

void RAdudIvaruv::Invalidate() {
    // Set even without a host, so the layout is known to be out of date whenever it is next
    // needed.
    NeedsCalc = true;
    if (FHost != nullptr) FHost->RequestRepaint();
}

// Sets both the group bands and their twins. SetGroupCount later puts group heights back to -1,
// and the bands then take the height stored in the twin. Titles, page bands and group headers keep
// their own.
void RAdudIvaruv::SetRowHeight(int AValue) {
    constexpr TBandType types[] = {TBandType::btColHeader, TBandType::btData, TBandType::btTotal,
                                   TBandType::btFootNote};
    for (const auto& group : FGroups)
        for (const TBandType type : types) group->GetBand(type)->SetRowHeight(AValue);
    for (const TBandType type : types) GetBand(type).SetRowHeight(AValue);
}

}  // namespace verdane
