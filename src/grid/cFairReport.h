#pragma once

#include "grid/GridHost.h"
#include "grid/ReportTypes.h"
#include "platform/canvas/Color.h"
#include "platform/input/InputEvents.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace verdane {

class Canvas;
struct TRect;
class TReportCellID;
class TReportCellEdit;
class TReportCell;
class TReportCellDraw;
class RAdudIvaruv;
class RAdudIvaruvGroup;
class PrinterDevice;
namespace grid {
class TPrintInfo;
}

// The grid's events. The grid always passes its band's TReportCellDraw; the declared cell type
// says how much of it a handler is meant to use.
using TCellEvent = std::function<void(RAdudIvaruv& Sender, TReportCell& ACell)>;
using TCellDrawEvent = std::function<void(RAdudIvaruv& Sender, TReportCellDraw& ACell)>;
using TCellEditEvent = std::function<void(RAdudIvaruv& Sender, TReportCellEdit& ACell)>;
using TCellNotifyEvent = std::function<void(RAdudIvaruv& Sender, TReportCellID& ACell)>;
using TNewPageEvent = std::function<void(RAdudIvaruv& Sender, grid::TPrintInfo& APrintInfo)>;
class RAdudIvaruvBand;
using TColumnHeaderClickEvent = std::function<void(RAdudIvaruv& Sender, RAdudIvaruvBand& ABand,
                                                   int ColumnIndex, TShiftState Shift)>;
using TColumnResizeEvent =
    std::function<void(RAdudIvaruv& Sender, RAdudIvaruvBand& ABand, int ColumnIndex,
                       double CurrentWidth, double& NewWidth)>;

// In StoreSpan: cell (Col, Row) spans Cols columns and Rows rows. In StoreSkip: cell (Col, Row)
// is covered by the span of cell (Cols, Rows).
struct TStoreSpan {
    TBandType Band = TBandType::btPageHeader;
    std::int32_t Col = 0;
    std::int32_t Cols = 0;
    std::int32_t Row = 0;
    std::int32_t Rows = 0;
};

// A block of rows and columns of one band type. A report-level (global) band is the default of
// the same-type band of every group: a group band borrows row count, row height, column count,
// HTML class, handlers and spans from its twin until given its own. The band owns its drawing
// cell and its span and skip entries.
class RAdudIvaruvBand {
public:
    RAdudIvaruvBand(TBandType ABand, RAdudIvaruv* AReport, RAdudIvaruvGroup* AGroup, bool AGlobal);
    ~RAdudIvaruvBand();
    RAdudIvaruvBand(const RAdudIvaruvBand&) = delete;
    RAdudIvaruvBand& operator=(const RAdudIvaruvBand&) = delete;

    TBandType BandType() const { return FBandType; }
    TReportCellDraw& Cell() const { return *FCell; }
    bool Global() const { return FGlobal; }
    RAdudIvaruvGroup* Group() const { return FGroup; }
    RAdudIvaruv& Report() const { return *FReport; }
    // The report-level band of the same type, for a group band; null for a report-level band.
    RAdudIvaruvBand* Twin() const;

    // At least 1; -1 (not set) borrows the twin's except in a footnote band.
    int ColCount() const;
    // Stores and touches the band.
    void SetColCount(int AValue);
    // The own value when 0 or more, else the twin's (-1 = not set).
    int RowCount() const;
    void SetRowCount(int AValue) { FRowCount = AValue; }
    // Points; borrowed like RowCount.
    int RowHeight() const;
    void SetRowHeight(int AValue) { FRowHeight = AValue; }
    std::string HTMLClass() const;
    void SetHTMLClass(const std::string& AValue) { FHTMLClass = AValue; }

    // Pixel edges of the columns as last laid out on the screen.
    std::vector<std::int32_t> ColLeft;
    std::vector<std::int32_t> ColRight;
    // 0 beyond the laid-out columns.
    int GetColLeft(int ACol) const;
    int GetColRight(int ACol) const;
    // One weight per column, filled by the span pass; a column beyond it weighs 1.
    std::vector<double> ColWidths;
    // The span pass asks row 0 of each column only, and the band has no spans.
    bool FastDraw = false;
    // The group's index; report-level bands hold 0, or while printing the group printed.
    std::int32_t GroupID = 0;
    bool HasSpanInfo() const { return FHasSpanInfo; }
    std::int32_t MaxRight = 0;
    std::int32_t ScreenTop = 0;
    std::int32_t ScreenWidth = 0;
    std::int32_t ScrollTop = 0;
    std::int32_t SpanHeight = 0;
    // Pixel edges of the columns as last laid out for any destination.
    std::vector<std::int32_t> X1;
    std::vector<std::int32_t> X2;

    // The band's own handlers.
    TCellEditEvent OnAfterEdit;
    TCellNotifyEvent OnClick;
    TCellNotifyEvent OnDblClick;
    TCellDrawEvent OnDrawCell;
    TCellNotifyEvent OnEditCell;
    TCellNotifyEvent OnEllipsis;
    TCellNotifyEvent OnEnterCell;
    TCellNotifyEvent OnExitCell;
    TCellEvent OnGetCell;
    // The handler in force: the band's own, else the twin's, else the report's event (which may
    // be empty too).
    const TCellEditEvent& GetOnAfterEdit() const;
    const TCellNotifyEvent& GetOnClick() const;
    const TCellNotifyEvent& GetOnDblClick() const;
    const TCellDrawEvent& GetOnDrawCell() const;
    const TCellNotifyEvent& GetOnEditCell() const;
    const TCellNotifyEvent& GetOnEllipsis() const;
    const TCellNotifyEvent& GetOnEnterCell() const;
    const TCellNotifyEvent& GetOnExitCell() const;
    const TCellEvent& GetOnGetCell() const;

    const std::vector<TStoreSpan>& StoreSpan() const { return FStoreSpan; }
    const std::vector<TStoreSpan>& StoreSkip() const { return FStoreSkip; }

    // Row count, column count and row height all above 0.
    bool Exists() const;
    // The span pass runs again; a report-level band touches its twins in every group.
    void Touch();
    // Frees span and skip entries and clears HasSpanInfo.
    void ResetSpanInfo();
    // Sizes -1, spans gone, OnDrawCell and OnAfterEdit cleared (the other handlers stay).
    void Reset();

    // Asks the handler for weights and spans unless HasSpanInfo; APreview: for the screen.
    void EnsureSpanInfo(bool APreview);
    // Columns cell (ACol, ARow) spans: its entry, else the twin's (group bands), else 1; cut so
    // that ACol + span <= ColCount.
    int GetColSpan(int ACol, int ARow) const;
    // Rows it spans: its entry (0 for a skipped cell), else the twin's (group bands), else 0 for
    // a skipped cell and 1 for any other; cut so that ARow + span <= RowCount.
    int GetRowSpan(int ACol, int ARow) const;
    bool IsSkipped(int ACol, int ARow) const;
    // Records that (ACol, ARow) is covered by the span of (ACoverCol, ACoverRow), once.
    void AddSkip(int ACol, int ARow, int ACoverCol, int ACoverRow);

    // Asks for one cell and draws it in ARect (left, top, right and bottom lines of the row's
    // column; its height is the row height a row span adds up); ABottom is the page bottom that
    // a row span is cut to when not APreview. A cell out of range is neither asked nor drawn.
    void DrawCell(Canvas& ACanvas, int ARow, int ACol, const TRect& ARect, int APageNum,
                  int APageCount, int ABottom, bool APreview, bool AFirstRow, bool ALastRow);
    // Whether the handler makes the cell anything but csDisplay; false out of range.
    bool IsCellSelectable(int ACol, int ARow);
    // The cell whose span covers (ACol, ARow), once the span pass has drawn it.
    bool CoverOf(int ACol, int ARow, int& ACoverCol, int& ACoverRow) const;
    // The largest row span of the band (1 with FastDraw or without spans).
    int MaxRowSpan() const;

    // Pixels of one row on Dest; 0 when the row height is negative.
    int PixelsPerRow(const grid::TPrintInfo& Dest) const;
    // All rows; 0 when the row count is negative.
    int PixelsPerBand(const grid::TPrintInfo& Dest) const;
    int PixelsPerBand1(double APixelsPerPoint) const;
    // Draws the band's rows from Dest's YPos (on the screen from ScreenTop - ScrollTop); a data
    // band on the screen draws only the rows within AvailableHeight, and rows above whose spans
    // may reach in.
    void Draw(grid::TPrintInfo& Dest, int AvailableHeight);
    // Lays out the columns for Dest, draws row r's cells and advances Dest's YPos.
    void DrawRow(grid::TPrintInfo& Dest, int r, bool AFirstRow, bool ALastRow);
    // The largest row span of row r (at least 1), once the span pass has run.
    int RowSpanOfRow(int r) const;

    // The band as a picture on ACanvas: white (through ProcessColor), then the band drawn on an
    // outside destination of AWidth by AHeight, page 1 of 1.
    void FillBitmap(Canvas& ACanvas, int AWidth, int AHeight);

private:
    static std::uint64_t key(int ACol, int ARow);
    TStoreSpan* findSpan(int ACol, int ARow);
    const TStoreSpan* findSpan(int ACol, int ARow) const;
    TStoreSpan& spanEntry(int ACol, int ARow);
    double columnWeight(int ACol) const;
    void applyPresets(TReportCellDraw& cell) const;

    TBandType FBandType;
    RAdudIvaruv* FReport;
    RAdudIvaruvGroup* FGroup;
    bool FGlobal;
    std::unique_ptr<TReportCellDraw> FCell;
    std::int32_t FColCount = -1;
    std::int32_t FRowCount = -1;
    std::int32_t FRowHeight = -1;
    std::string FHTMLClass;
    bool FHasSpanInfo = false;
    std::vector<TStoreSpan> FStoreSpan;
    std::vector<TStoreSpan> FStoreSkip;
    // Positions of the entries by (column, row).
    std::unordered_map<std::uint64_t, std::size_t> FSpanIndex;
    std::unordered_map<std::uint64_t, std::size_t> FSkipIndex;
};

// One group of the grid: a tab or stacked block with its own five bands. Owned by the grid.
class RAdudIvaruvGroup {
public:
    RAdudIvaruvGroup(RAdudIvaruv* AReport, int AIndex);
    ~RAdudIvaruvGroup();
    RAdudIvaruvGroup(const RAdudIvaruvGroup&) = delete;
    RAdudIvaruvGroup& operator=(const RAdudIvaruvGroup&) = delete;

    // Tab caption, group header text and export caption.
    std::string Caption;
    // The caption the report view queues the group under for printing.
    std::string PrintCaption;
    RAdudIvaruvBand& ColHeader() const { return *FColHeader; }
    RAdudIvaruvBand& Data() const { return *FData; }
    RAdudIvaruvBand& FootNote() const { return *FFootNote; }
    RAdudIvaruvBand& GroupHeader() const { return *FGroupHeader; }
    RAdudIvaruvBand& Total() const { return *FTotal; }
    // The group's band of that type; null for the types only the report has.
    RAdudIvaruvBand* GetBand(TBandType ABandType) const;
    std::int32_t GroupID;
    // Class of the group's table in HTML export.
    std::string HTMLClass;
    bool IncludeWhenPrinting = true;
    bool IncludeWhenExporting = true;
    // On screen the data band is one tall plot row.
    bool IsPlot = false;
    // Printing starts the group on a new page.
    bool NewPage = false;
    // Points above the group; negative: the report's.
    std::int32_t PreGroupGap = -1;
    RAdudIvaruv& Report() const { return *FReport; }
    // Scroll row restored once in tab paging.
    std::int32_t TopRow = -1;
    // Text exports put an empty line after the group.
    bool BlankRowAfter = true;
    float MinPlotAspectRatio = 0;
    TColor TabTextColor = clBlack;
    // Pixel bounds of the column unit on screen; negative: the report's.
    std::int32_t MaxColWidth = -1;
    std::int32_t MinColWidth = -1;

    // The largest ColCount of the five bands.
    int MaxColCount() const;
    // The five bands' PixelsPerBand1 added.
    int PixelsPerGroup1(double APixelsPerPoint) const;
    // The gap above the group (its own, or when negative the report's) in Dest's pixels.
    int PixelsPerPreGroupGap(const grid::TPrintInfo& Dest) const;
    // NewPage off, PreGroupGap -1, IsPlot off, the five bands reset; caption, switches and
    // colours stay.
    void Reset();
    // The comma text of its five bands; no switch is consulted and no footnote added.
    std::string CSV();

private:
    RAdudIvaruv* FReport;
    // Created in this order and freed in the reverse one.
    std::unique_ptr<RAdudIvaruvBand> FColHeader;
    std::unique_ptr<RAdudIvaruvBand> FData;
    std::unique_ptr<RAdudIvaruvBand> FGroupHeader;
    std::unique_ptr<RAdudIvaruvBand> FTotal;
    std::unique_ptr<RAdudIvaruvBand> FFootNote;
};

// The state of the grid's vertical scroll bar; the widget keeps its bar in step. The position
// is the data's pixel offset, 0 to Max; Max + Page is the length scrolled over.
struct TGridScrollBar {
    std::int32_t Position = 0;
    std::int32_t Max = 100;
    // Also the bar's page.
    std::int32_t LargeChange = 100;
    std::int32_t SmallChange = 20;
    bool Visible = false;
    std::int32_t Width = 16;
    // Place on the paint panel while shown.
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Height = 0;
    int Page() const { return LargeChange; }
};

// How a grid cell came to be selected: by a mouse button (other than the left one) and
// whether the press was on the cell's button or at its centre; a plain selection by default.
struct TSelectCellHow {
    bool ByMouse = false;
    bool OtherButton = false;
    bool AtButton = false;
    bool AtCentre = false;
};

// The banded report grid. It holds no cell contents: it knows the shape of a table (groups of
// bands, each a block of rows and columns) and asks its owner for every cell through the bands'
// handlers, reusing one cell object per band. It owns its ten report-level bands, its groups
// (at least one), its own current cell, the screen destination and the editors registered with
// it; sub-reports and the host are not owned.
class RAdudIvaruv {
public:
    explicit RAdudIvaruv(ReportGridHost* AHost = nullptr);
    ~RAdudIvaruv();
    RAdudIvaruv(const RAdudIvaruv&) = delete;
    RAdudIvaruv& operator=(const RAdudIvaruv&) = delete;

    ReportGridHost* Host() const { return FHost; }
    void SetHost(ReportGridHost* AHost) { FHost = AHost; }
    // Whether the host's window has the keyboard focus; never for a headless grid.
    bool Focused() const;

    // Background of the free area; a gradient below the content where they differ.
    TColor BackColor1 = clBtnFace;
    TColor BackColor2 = clBtnFace;
    // Printing does not move a group to a new page to keep its headers with its first rows.
    bool IsVerdane = false;
    bool Border() const { return FBorder; }
    void SetBorder(bool AValue);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor AValue);
    // Printing or counting pages; painting does nothing meanwhile.
    bool Busy = false;
    // The current cell: the selected cell as last asked for.
    TReportCellDraw& Cell() const { return *FCell; }
    // The cell under the last mouse press.
    TBandType ClickBandType = TBandType::btPageHeader;
    std::int32_t ClickCol = 0;
    std::int32_t ClickGroup = 0;
    std::int32_t ClickRow = 0;

    RAdudIvaruvBand& PageHeader() const { return GetBand(TBandType::btPageHeader); }
    RAdudIvaruvBand& Title() const { return GetBand(TBandType::btTitle); }
    RAdudIvaruvBand& SubTitle() const { return GetBand(TBandType::btSubTitle); }
    RAdudIvaruvBand& GroupHeader() const { return GetBand(TBandType::btGroupHeader); }
    RAdudIvaruvBand& ColHeader() const { return GetBand(TBandType::btColHeader); }
    RAdudIvaruvBand& Data() const { return GetBand(TBandType::btData); }
    RAdudIvaruvBand& Total() const { return GetBand(TBandType::btTotal); }
    RAdudIvaruvBand& PageFooter() const { return GetBand(TBandType::btPageFooter); }
    RAdudIvaruvBand& Continued() const { return GetBand(TBandType::btContinued); }
    RAdudIvaruvBand& FootNote() const { return GetBand(TBandType::btFootNote); }
    // The report-level band of that type.
    RAdudIvaruvBand& GetBand(TBandType ABandType) const;

    // The drop-downs and the in-place editor, owned once registered.
    void SetFairListForm(std::unique_ptr<ReportListDropDown> AValue);
    void SetFairDateForm(std::unique_ptr<ReportDateDropDown> AValue);
    void SetFairDateForm1(std::unique_ptr<ReportDateDropDown> AValue);
    void SetFairReportEdit(std::unique_ptr<ReportCellEditor> AValue);
    ReportListDropDown* FairListForm() const { return FFairListForm.get(); }
    ReportDateDropDown* FairDateForm() const { return FFairDateForm.get(); }
    ReportDateDropDown* FairDateForm1() const { return FFairDateForm1.get(); }
    ReportCellEditor* FairReportEdit() const { return FFairReportEdit.get(); }
    // The drop-downs' select handlers: the value picked goes into the selected cell.
    void FairListFormSelect();
    void FairDateFormSelect();
    void FairDateForm1Select();

    int GroupCount() const { return static_cast<int>(FGroups.size()); }
    // Below 1 is ignored. Resizes the groups, resets every one (also at the same count), writes
    // Paging again and pulls SelGroup back into range.
    void SetGroupCount(int AValue);
    // No range check: callers keep 0 <= AIndex < GroupCount.
    RAdudIvaruvGroup& GetGroups(int AIndex) const {
        return *FGroups[static_cast<std::size_t>(AIndex)];
    }

    // Title of the printer job.
    std::string JobName = "Report";
    // Pixel bounds of the column unit; 0: none.
    std::int32_t MaxColWidth = 0;
    std::int32_t MinColWidth = 0;
    // The layout is recomputed at the next paint.
    bool NeedsCalc = true;

    TCellEditEvent OnAfterEdit;
    TCellNotifyEvent OnClick;
    TColumnHeaderClickEvent OnColumnHeaderClick;
    TColumnResizeEvent OnColumnResize;
    TCellNotifyEvent OnDblClick;
    TCellDrawEvent OnDrawCell;
    TCellNotifyEvent OnEditCell;
    TCellNotifyEvent OnEllipsis;
    TCellNotifyEvent OnEnterCell;
    TCellNotifyEvent OnExitCell;
    TCellEvent OnGetCell;
    std::function<void(RAdudIvaruv& Sender, const KeyEvent& AKey)> OnKeyDown;
    std::function<void(RAdudIvaruv& Sender, const MouseEvent& AMouse)> OnMouseDown;
    std::function<void(RAdudIvaruv& Sender, const MouseEvent& AMouse)> OnMouseMove;
    std::function<void(RAdudIvaruv& Sender, const MouseEvent& AMouse)> OnMouseUp;
    TNewPageEvent OnNewPage;

    TReportPaging Paging() const { return FPaging; }
    void SetPaging(TReportPaging AValue);
    RAdudIvaruv* ParentReport = nullptr;
    // Points between groups.
    std::int32_t PreGroupGap = 20;
    // The grid takes no focus and does not repaint on entering or leaving.
    bool ReadOnly = false;
    bool ResizeColumns = true;
    std::int32_t ResizeColumn = -1;
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool AValue);

    // The writers select the cell with the new value in its place (SelectCell, all flags false).
    TBandType SelBandType() const { return FSelBandType; }
    void SetSelBandType(TBandType AValue);
    int SelCol() const { return FSelCol; }
    void SetSelCol(int AValue);
    int SelGroup() const { return FSelGroup; }
    // A new group clears the row selection first.
    void SetSelGroup(int AValue);
    // -1: none.
    int SelRow() const { return FSelRow; }
    void SetSelRow(int AValue);
    bool IsFirstGroup() const { return FSelGroup == 0; }
    bool IsLastGroup() const { return FSelGroup == GroupCount() - 1; }

    // Appends ASubReport (not owned) and makes this grid its parent.
    void AddSubReport(RAdudIvaruv& ASubReport);
    int SubReportCount() const { return static_cast<int>(FSubReports.size()); }
    RAdudIvaruv& GetSubReport(int AIndex) const {
        return *FSubReports[static_cast<std::size_t>(AIndex)];
    }
    // The top of the ParentReport chain.
    RAdudIvaruv& RootReport();

    // For owners; the grid does not read it.
    bool Suspended = false;
    TTabAction TabAction = TTabAction::taDown;
    // The vertical scroll position last set through the scroll bar.
    std::int32_t TopRow = 0;
    // The selected cell is highlighted only while the grid has the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool AValue);
    grid::TPrintInfo& ScreenDest() const { return *FScreenDest; }
    // For owners; the grid does not read them.
    std::int32_t DefaultFontSize = 8;
    std::int32_t DefaultPrintFontSize = 6;
    // The next cell selection treats the list drop-down as open, once.
    bool JustRefreshed = false;
    // Text of the current cell as last read or written.
    std::string LastText;
    // Every colour is drawn 80 % of the way to white.
    bool Faded() const { return FFaded; }
    void SetFaded(bool AValue);
    // The colour as drawn: unchanged unless Faded, then resolved and lightened by 80 %.
    TColor ProcessColor(TColor AColor) const;

    // Hides the drop-downs and ends the in-place edit, saving it. Owners call it before they
    // change the model behind the grid.
    void FinishEditing();
    // Repaints from scratch: paint colour BackColor1, editing finished, with ResetVScrollBar the
    // data back at the top, layout invalidated.
    void Refresh(bool ResetVScrollBar);
    // The layout is recomputed and the host asked to repaint.
    void Invalidate();
    // The row height of the column header, data, total and footnote bands of every group and of
    // the report.
    void SetRowHeight(int AValue);

    // ---- Screen layout, painting and scrolling ----

    // Paint panel width; Width2 the width left for headers, data and totals beside the bar.
    std::int32_t Width1 = 0;
    std::int32_t Width2 = 0;
    // Group header, column header, data and footnote areas, top to bottom.
    std::int32_t Height1 = 0;
    std::int32_t Height2 = 0;
    std::int32_t Height3 = 0;
    std::int32_t Height4 = 0;
    int PanelWidth() const { return FPanelWidth; }
    int PanelHeight() const { return FPanelHeight; }
    // The paint panel was resized; with rpScroll the grid refreshes to the top.
    void SetPanelSize(int AWidth, int AHeight);
    const TGridScrollBar& VScrollBar() const { return FVScroll; }
    // The five bands of every shown group with the gaps, plus 3: the height that needs no bar.
    int MinHeightWithoutScrolling() const;
    // The data row at the top of the view.
    int ScrollRow() const;
    // Puts row AValue at the top, three pixels further down.
    void SetScrollRow(int AValue);
    // Lays out the areas and the scroll bar for the paint panel's size.
    void Recalc();
    // The paint panel's paint: the layout first when it is stale (and another paint asked for),
    // else headers, data, footnote, border and the resize line.
    void Paint(Canvas& ACanvas);
    // The data and total bands in the data area, the free area below and the border.
    void PaintData(Canvas& ACanvas);
    // The data area's rectangle on the paint panel.
    TRect DataRect() const;
    // The user moved the scroll bar to APosition.
    void VScrollChange(int APosition);

    // Tabs of rpTab paging, one per group, shown with more than one group.
    bool TabsShown() const { return FPaging == TReportPaging::rpTab && GroupCount() > 1; }
    const std::vector<std::string>& TabCaptions() const { return FTabCaptions; }
    int TabIndex() const { return FTabIndex; }
    // Tab captions from the group captions and the tab index from SelGroup.
    void SyncTabs();
    // The user chose tab AIndex.
    void TabChange(int AIndex);
    // Draws tab AIndex in ARect on the tab strip AStripWidth wide, with the strips beside it.
    void DrawTab(Canvas& ACanvas, int AIndex, const TRect& ARect, int AStripWidth);

    // ---- Hit testing and column resizing ----

    // The band under y; with rpScroll its group becomes the selected group.
    RAdudIvaruvBand* BandAtY(int y);
    // Column and row of the point in ABand; covered cells give their coverer.
    void HitTest(RAdudIvaruvBand& ABand, int x, int y, int& ACol, int& ARow, bool& AtButton,
                 bool& AtCentre);
    // The cell's rectangle on the paint panel; left as it was without laid-out edges.
    void CellRect(RAdudIvaruvBand& ABand, int ACol, int ARow, bool AWithSpans, TRect& ARect);
    // The resize line's x and whether it is shown.
    std::int32_t ResizeColumnX = 0;
    std::int32_t ResizeColumnMinX = 0;
    bool ResizeLineShown() const { return FResizeBand != nullptr && ResizeColumn >= 0; }
    // The resize line's rectangle: one pixel wide from the header band's top down over the data.
    TRect ResizeLineRect() const;

    // ---- Selection, keys and mouse ----

    void SelectCell(int AGroup, TBandType ABandType, int ACol, int ARow,
                    const TSelectCellHow& how = {});
    // The selected group's band of that type; null for other types or a group out of range.
    RAdudIvaruvBand* SelectionBand(int AGroup, TBandType ABandType) const;
    bool IsValidSelection(int AGroup, TBandType ABandType, int ACol, int ARow) const;
    void UnSelectAll();
    void SetFocus();
    void CellAtPos(int X, int Y, int& ACol, int& ARow);
    TRect CellRectAtPos(int X, int Y);
    // A key down; AKey.Key becomes 0 when the grid consumed it.
    void KeyDown(KeyEvent& AKey);
    void KeyUp(KeyEvent& AKey);
    // Whether the grid takes the key rather than the focus chain (Tab unless taBlur).
    bool WantsKey(std::uint16_t AKey) const;
    void DoEnter();
    void DoExit();
    // The paint panel's mouse.
    void MouseDown(const MouseEvent& AMouse);
    void MouseMove(const MouseEvent& AMouse);
    void MouseUp(const MouseEvent& AMouse);
    void Click();
    void DblClick();
    // True: handled.
    bool MouseWheel(const MouseWheelEvent& AWheel);

    // ---- Exports and the clipboard (ReportGridExport.cpp) ----
    // The comma forms run under "." as decimal and "," as thousands separator, so that removing
    // commas only removes grouping. Writes raise Error when the stream fails.

    // Lines of comma-separated fields (CR LF ends) to F, which the caller opened and closes.
    void ExportToFile(std::ostream& F, const std::string& ACaption, bool DataOnly,
                      const std::string& AFooter);
    // The groups that are exported, ", " between fields, CR ends.
    std::string CSV();
    // One line per row of the exported groups added to ACSV, "," between fields.
    void GetCSV1(std::vector<std::string>& ACSV);
    // Tab-separated text with CR LF ends onto the clipboard.
    void CopyTextToClipboard(const std::string& ACaption, const std::string& AFooter);
    // The two HTML tables (cell and footnote texts escaped) and the same written as one line.
    std::string HTML();
    std::string HTML1();
    void ExportToHTML(std::ostream& F);
    void ExportToHTML1(std::ostream& F);
    // The current cell can be cut and pasted: it is editable.
    bool CanUseClipboard() const;
    // On the current cell; an edit in progress is committed first.
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    // ---- Printing (ReportGridPrint.cpp) ----
    // The whole report on the current printer (PrinterError without one), two passes: the first
    // counts the pages. Busy meanwhile; the document is ended also when printing fails.
    void Print();
    void Print(PrinterDevice& APrinter);
    // The same two passes onto an outside canvas, ARect the page.
    void PrintToCanvas(Canvas& ACanvas, const TRect& ARect);
    // Group g alone onto an outside canvas as page 1 of 1.
    void PrintGroupToCanvas(int g, Canvas& ACanvas, const TRect& ARect);
    // The pages the report prints on, on the current printer; 0 on a printer error.
    int PageCount();
    int PageCount(PrinterDevice& APrinter);
    // One pass of the whole report onto Dest.
    void DoPrint(grid::TPrintInfo& Dest);

private:
    // Moves the scroll position (kept within 0 and the maximum); the bands drawn scrolled follow
    // at once so that hit tests stay right until the next paint. True when it moved.
    bool setScrollPosition(int APosition);
    // A position change from keys, the wheel or a cell scrolled into view.
    void scrolled();
    RAdudIvaruvBand* bandAtY(int y, bool doSelect);
    void repaintCell(RAdudIvaruvBand& band, int col, int row);
    void requestCell(RAdudIvaruvBand& band, int group, int col, int row);
    void setUpEditor(RAdudIvaruvBand& band);
    void placeDropDown(ReportDropDown& dropDown, RAdudIvaruvBand& band);
    void showList(RAdudIvaruvBand& band);
    void bringToFront();
    void repaintResizeLine();
    bool isOnResizeZone(RAdudIvaruvBand& band, int x, int y, int col, int row);
    void moveSelection(int dCol, int dRow, bool isCtrl);
    // A drop-down's pick: with the drop-down open and a valid selection, the edit handler runs,
    // then apply writes the value into the cell and the after-edit handler runs.
    void takeDropDownValue(bool isOpen, const std::function<void(TReportCellDraw&)>& apply);
    // The current cell asked again after an edit was committed; false without a valid selection.
    bool refreshCurrentCell();
    // The report cell reset with Preview off and asked by the band's handler.
    TReportCellDraw& askReportCell(RAdudIvaruvBand& band);
    // The texts of the grid's foot-note rows, row by row, the empty ones left out.
    std::vector<std::string> footNoteTexts();
    void NewPage(grid::TPrintInfo& Dest);
    void PrintGroup(grid::TPrintInfo& Dest, bool First, int g);
    void runTwoPasses(grid::TPrintInfo& Dest);

    ReportGridHost* FHost;
    // Declared so that destruction frees the groups first and the report cell last.
    std::unique_ptr<TReportCellDraw> FCell;
    std::unique_ptr<grid::TPrintInfo> FScreenDest;
    std::array<std::unique_ptr<RAdudIvaruvBand>, BandTypeCount> FBands;
    std::unique_ptr<ReportCellEditor> FFairReportEdit;
    std::unique_ptr<ReportListDropDown> FFairListForm;
    std::unique_ptr<ReportDateDropDown> FFairDateForm1;
    std::unique_ptr<ReportDateDropDown> FFairDateForm;
    std::vector<RAdudIvaruv*> FSubReports;
    std::vector<std::unique_ptr<RAdudIvaruvGroup>> FGroups;
    bool FBorder = true;
    TColor FBorderColor = clBtnShadow;
    TReportPaging FPaging = TReportPaging::rpNone;
    bool FRowSelect = false;
    TBandType FSelBandType = TBandType::btData;
    std::int32_t FSelCol = -1;
    std::int32_t FSelGroup = 0;
    std::int32_t FSelRow = -1;
    bool FHideSelection = false;
    bool FFaded = false;
    std::int32_t FPanelWidth = 0;
    std::int32_t FPanelHeight = 0;
    TGridScrollBar FVScroll;
    std::vector<std::string> FTabCaptions;
    std::int32_t FTabIndex = -1;
    RAdudIvaruvBand* FResizeBand = nullptr;
};

}  // namespace verdane
