#pragma once

#include "Common/SharedTypes.h"
#include "platform/canvas/Color.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TImageList;
class RAdudIvaruv;
class TReportCell;
class TReportCellDraw;
class TReportCellID;

// Blue-green-red order.
inline constexpr TColor clInputFill = 0x00E0FFFF;
inline constexpr TColor clInputLine = 0x0074E4E4;
inline constexpr TColor clHeaderFill = 0x00E0E0E0;
inline constexpr TColor clCellLine = 0x00404040;

// The base of every view whose content is a banded report grid: the table screens, and through
// TFramePlotReport the screens with a plot above or beside a table. It owns its grid, sets it
// up, gives the report title and the printed page header and footer, switches between the plot
// group (0) and the table group (1), and implements the view's outputs on the grid: each
// printable group rendered into a block file of the print queue, a group copied as a picture,
// the grid copied as text, exported, dumped and printed. The cell preparations and handlers
// here are what the table screens bind to their bands. The grid is headless until the widget
// half hosts it.
class TFrameReport : public TFrameDisplay {
public:
    TFrameReport();
    ~TFrameReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    RAdudIvaruv& FairReport() const { return *FFairReport; }

    // Hides the sub-tool bar (the Plot and Table buttons) on every refresh.
    bool HideTabs = false;
    // Height over width of the last rendered block; 0 when its width was below 1.
    float LastAspectRatio = 0;
    // The view control's own text (its caption), which the framework leaves empty: the report
    // title, the printed page header and the caption of copied text.
    std::string ControlText;
    // The expand icons of month headers (not owned); the widget half gives them, headless there
    // are none.
    const TImageList* ImageListExpand = nullptr;

    // The sub-tool bar and its two radio buttons as the widget shows them. The bar shows only
    // while the grid has more than one group: a one-group report has no plot to switch to.
    bool SubToolBarVisible() const;
    bool PlotButtonDown() const { return !m_isTableDown; }
    bool TableButtonDown() const { return m_isTableDown; }
    // The user pressed Plot (false) or Table (true): the button goes down, then SubButtonClick.
    void ClickSubButton(bool isTable);

    // ---- Class operations for the screens' cell handlers ----
    // Frame visible and black, no gradient, no shading, no bevel; text size the program's on
    // screen, 7 when printed or exported.
    static void InitBasicCell(TReportCell& Cell);
    static void InitHeader1Cell(TReportCell& Cell, TReportFormat Format);
    static void InitHeader2Cell(TReportCell& Cell, TReportFormat Format);
    // The era does not change the cell.
    static void InitDataCell(TReportCell& Cell, TReportFormat Format, TMonthEra Era);
    static TColor EraBackColor(TMonthEra Era);
    static TColor EraFillColor(TMonthEra Era);
    static TColor EraLineColor(TMonthEra Era);

    // ---- Handlers the screens bind to their bands ----
    // The footnote about farms that do not cover the whole reporting period.
    void InitRangeNoteCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // For the owner-drawn cells of a column header: columns beyond FMonthHeaderCol are not
    // drawn; the others draw, with the months / ten-day icon on screen while not faded.
    void DrawMonthHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // A click on columns 0 to FMonthHeaderCol flips TenDaily and refreshes.
    void MonthHeaderClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    // ---- Slots of the report view ----
    // Group 0 while Plot is down, 1 while Table is; the grid repaints.
    virtual void SubButtonClick();
    virtual void GetTitleCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // From page 2 on: the control text at size 8, centred.
    virtual void GetPageHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    virtual void DrawPageHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {}
    // The footer is drawn by DrawPageFooterCell.
    virtual void GetPageFooterCell(RAdudIvaruv& Sender, TReportCell& Cell);
    // The cell's content at the left, "Page n of N" at the right.
    virtual void DrawPageFooterCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    // Renders group Group of Report at 600 pixels per inch into a new block file of the print
    // queue's folder, with the caption header and frame (the version label too unless ForPrint,
    // by "PrintVersion"), and returns the file's name; LastAspectRatio takes the block's
    // height over width. The view is refreshed and its screen colours and row heights return
    // also when rendering fails; the file is removed then and the failure passes on.
    virtual std::string RenderGroupToMetafile(RAdudIvaruv& Report, const std::string& Caption,
                                              const std::string& SubCaption, int Group,
                                              bool ForPrint);

    // Queues every printable group of Report as a block, each as an item of its own with
    // ANewItem, else on the queue's last item; a Caption or SubCaption of "*" stands for the
    // title's. The view refreshes afterwards, also when nothing was printable.
    void AddGridToPrintQueue(RAdudIvaruv& Report, const std::string& Caption,
                             const std::string& SubCaption, bool ANewItem);

    // ---- Overrides of the display view ----
    void SetFaded(bool value) override;
    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override {}
    // The row height follows the text size on every call.
    void RefreshScale() override;
    // No change of the text size.
    void itmCopyImageClick() override { CopyImageToClipboard(); }
    void AddToPrintQueue(bool ANewItem) override;
    void CopyTextToClipboard() override;
    // The selected group rendered and put on the clipboard; its file is removed in every case.
    void CopyImageToClipboard() override;
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;
    // Row heights 12 (they stay so), then the grid on the current printer.
    void Print() override;

protected:
    // Factor on the height of plot groups rendered for printing.
    float FPrintPlotScaler = 1.0f;
    // The month-header toggle acts on columns 0 to this one.
    std::int32_t FMonthHeaderCol = 0;
    // The vertical pair of month-header icons, else the horizontal one.
    bool FVertical = true;

private:
    // After the form is read: the grid's own settings and the title, page-header and
    // page-footer bands bound to the view's slots.
    void Loaded();
    void buttonsChanged();
    // The file names of the farms the selected object reports on, ", "-separated.
    std::string sourceFiles() const;

    std::unique_ptr<RAdudIvaruv> FFairReport;
    bool m_isSubToolBarVisible = true;
    bool m_isTableDown = false;
};

}  // namespace verdane
