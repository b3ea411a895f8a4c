/*
 * Drives one report grid: its bands fetch their cells through handlers set in Loaded, and the
 * static Init functions give those cells a common look. For printing and for copying as an image,
 * a group is rendered to a block file by RenderGroupToMetafile, which switches the shared palette
 * and the grid to print settings and afterwards puts back the screen row height and colours.
 * AddGridToPrintQueue hands such files to the print queue, while CopyImageToClipboard deletes its
 * file once loaded. In a report of several groups, the sub buttons choose between group 0, the
 * plot, and group 1, the table.
 */
#include "shell/FrameReport.h"

#include "Common/FarmObject.h"
#include "Common/ProductInfo.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Picture.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/PrintRects.h"
#include "shell/ViewHost.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

// Pixels per inch of rendered blocks.
constexpr int blockResolution = 600;
// Width of the block files in hundredths of a millimetre (200 mm) and their resolution.
constexpr int blockFileWidth = 20000;
constexpr int blockFileResolution = 2540;

int reportRowHeight() {
    // A text size of 10 gives rows of 18.
    return static_cast<int>(Round(VerdanePersist().ScreenText() * 1.8));
}

std::string printedFooter(bool isWanted) {
    // The version is printed only if both the caller wants it and the "PrintVersion" setting is
    // on; otherwise the footer is empty.
    return isWanted && VerdanePersist().GetAsBool("PrintVersion") ? GetProductVersion()
                                                                  : std::string();
}

void removeBlockFile(const std::string& fileName) {
    // The error_code overload reports a failed removal without throwing. This matters in the catch
    // blocks that call it, where a new exception would replace the one being handled.
    std::error_code ignored;
    std::filesystem::remove(fileName, ignored);
}

}  // namespace

TFrameReport::TFrameReport() : FFairReport(std::make_unique<RAdudIvaruv>()) {
    // The grid as the form designs it.
    RAdudIvaruv& grid = *FFairReport;
    grid.SetBorder(true);
    grid.SetPaging(TReportPaging::rpButton);
    grid.PreGroupGap = 20;
    grid.TabAction = TTabAction::taBlur;
    grid.SetGroupCount(1);
    Loaded();
    grid.IsVerdane = true;
}

TFrameReport::~TFrameReport() = default;

const TFrameDisplayClass& TFrameReport::Class() {
    return DeclareFrameDisplayClass<TFrameReport>("TFrameReport", TFrameDisplay::Class());
}

void TFrameReport::Loaded() {
    RAdudIvaruv& grid = *FFairReport;
    grid.ResizeColumns = false;
    grid.SetBorderColor(clBlack);

    RAdudIvaruvBand& title = grid.Title();
    title.SetRowCount(3);
    title.SetRowHeight(14);
    title.SetColCount(2);
    // The handlers set here capture this. The grid that holds them is owned by the view, so they
    // go when the view does.
    title.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTitleCell(sender, cell);
    };

    RAdudIvaruvBand& header = grid.PageHeader();
    header.SetRowCount(1);
    header.SetColCount(1);
    header.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPageHeaderCell(sender, cell);
    };
    header.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPageHeaderCell(sender, cell);
    };

    RAdudIvaruvBand& footer = grid.PageFooter();
    footer.SetRowCount(1);
    footer.SetColCount(1);
    footer.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPageFooterCell(sender, cell);
    };
    footer.OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPageFooterCell(sender, cell);
    };
}

void TFrameReport::buttonsChanged() {
    if (ViewHost* viewHost = host()) viewHost->subButtonsChanged();
}

bool TFrameReport::SubToolBarVisible() const {
    // With a single group there is nothing to switch between, so the bar stays hidden whatever the
    // flag says.
    return m_isSubToolBarVisible && FFairReport->GroupCount() > 1;
}

void TFrameReport::ClickSubButton(bool isTable) {
    // The flag is set first, so that both the host's buttons and SubButtonClick run with the new
    // choice in place.
    m_isTableDown = isTable;
    buttonsChanged();
    SubButtonClick();
}

// ---- Class operations ----

void TFrameReport::InitBasicCell(TReportCell& Cell) {
    // The other Init functions call this first and then override what they need; called last, it
    // would show a hidden frame again and reset the size.
    Cell.Frame.Show();
    Cell.GradientFill = false;
    Cell.Shaded = false;
    Cell.Bevel = false;
    // Screen cells follow the user's text size; printed ones are fixed at 7.
    Cell.Size = Cell.Preview ? VerdanePersist().ScreenText() : 7;
}

void TFrameReport::InitHeader1Cell(TReportCell& Cell, TReportFormat Format) {
    InitBasicCell(Cell);
    Cell.Frame.SetColor(clCellLine);
    Cell.Color = clHeaderFill;
}

void TFrameReport::InitHeader2Cell(TReportCell& Cell, TReportFormat Format) {
    InitBasicCell(Cell);
    Cell.Frame.SetColor(clCellLine);
    // Second-level headers are filled only in the edit and tools formats; in others they stay
    // white.
    const bool isShaded = Format == TReportFormat::rfEdit || Format == TReportFormat::rfTools;
    Cell.Color = isShaded ? clHeaderFill : clWhite;
}

void TFrameReport::InitDataCell(TReportCell& Cell, TReportFormat Format, TMonthEra Era) {
    InitBasicCell(Cell);
    Cell.Frame.SetColor(clCellLine);
    // Input cells are marked by colour on screen only, so an edit grid prints on white.
    Cell.Color = Format == TReportFormat::rfEdit && Cell.Preview ? clInputFill : clWhite;
}

TColor TFrameReport::EraBackColor(TMonthEra Era) {
    return clWhite;
}

TColor TFrameReport::EraFillColor(TMonthEra Era) {
    // Future months get a near-white grey, the other eras the normal input fill. EraLineColor
    // makes the same split for the lines.
    return Era == TMonthEra::meFuture ? static_cast<TColor>(0x00F8F8F8) : clInputFill;
}

TColor TFrameReport::EraLineColor(TMonthEra Era) {
    return Era == TMonthEra::meFuture ? static_cast<TColor>(0x00E0E0E0) : clInputLine;
}

// ---- Handlers ----

void TFrameReport::InitRangeNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Bold = true;
    Cell.Opaque = true;
    Cell.Color = Palette().Footnote.Face();
    Cell.TextColor = static_cast<TColor>(0x000000FF);
    Cell.SetText("NB: One or more farms do not cover the whole reporting period.");
}

void TFrameReport::DrawMonthHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    // Columns past the month header are left alone: nothing is drawn for them here, not even the
    // frame.
    if (Cell.Col > FMonthHeaderCol) return;
    Cell.Draw();
    if (Cell.Preview && !Faded() && ImageListExpand != nullptr && Cell.Canvas != nullptr) {
        // The picture shows the current mode and direction: 6 or 2 for ten-day columns, 7 or 3 for
        // months, the first of each pair when vertical.
        const int index = TenDaily ? (FVertical ? 6 : 2) : (FVertical ? 7 : 3);
        // The 16-pixel picture sits at the right edge, but in a cell narrower than that it starts
        // at the left edge instead of spilling into the cell before.
        const int x = std::max(Cell.Right - 16, Cell.Left);
        // In a cell 20 high this is Top + 2 + 1, one pixel below the centre.
        const int y = Cell.Top + (Cell.Height() - 16) / 2 + 1;
        Cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(index));
    }
    // The frame comes last so that the picture cannot cover its lines.
    Cell.DrawFrame();
}

void TFrameReport::MonthHeaderClick(RAdudIvaruv& Sender, TReportCellID& Cell) {
    // A negative column is rejected too, so only a click on the month header columns toggles the
    // mode.
    if (Cell.Col < 0 || Cell.Col > FMonthHeaderCol) return;
    TenDaily = !TenDaily;
    Refresh();
}

// ---- Slots ----

void TFrameReport::SubButtonClick() {
    // Relies on the order of the groups: the plot must be group 0 and the table group 1.
    if (PlotButtonDown())
        FFairReport->SetSelGroup(0);
    else
        FFairReport->SetSelGroup(1);
    FFairReport->Invalidate();
}

void TFrameReport::GetTitleCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Color = clWhite;
    if (Cell.Col == 0) {
        Cell.ColWidth = 0.3;
        if (Cell.Row == 0) {
            // One owner-drawn cell covers all three title rows of the first column.
            Cell.RowSpan = 3;
            Cell.OwnerDraw = true;
            Cell.Frame.Show("R");
        }
    } else if (Cell.Col == 1) {
        if (Cell.Row == 0) {
            Cell.SetText(SingleAmpersands(ControlText));
            Cell.Size = 16;
            Cell.RowSpan = 2;
            // Hiding this bottom line, and the top line of row 2, lets the heading and the line
            // under it read as one block.
            Cell.Frame.Bottom.Hide();
        } else if (Cell.Row == 2) {
            Cell.Size = 12;
            Cell.Italic = true;
            Cell.RowSpan = 2;
            Cell.Frame.Top.Hide();
        }
    }
}

void TFrameReport::GetPageHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    // The running caption starts on page 2; on the first page the cell is left as it came.
    if (Cell.PageNum <= 1) return;
    Cell.Size = 8;
    Cell.Italic = false;
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.SetText(SingleAmpersands(ControlText));
}

void TFrameReport::GetPageFooterCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    Cell.OwnerDraw = true;
}

void TFrameReport::DrawPageFooterCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    Cell.Size = 8;
    Cell.Italic = false;
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.Draw();
    // The cell is drawn twice: first its own text on the left, then the page number on the right.
    // The second pass must not be opaque, or its background would cover the first.
    Cell.Opaque = false;
    Cell.Alignment = TCellAlignment::caRight;
    Cell.DrawText1("Page " + std::to_string(Cell.PageNum) + " of " + std::to_string(Cell.PageTot),
                   Cell.AsRect());
}

// Returns the name of a finished block file, which the caller then owns. On failure the file is
// removed, the screen state is restored and the exception goes on to the caller.
std::string TFrameReport::RenderGroupToMetafile(RAdudIvaruv& Report, const std::string& Caption,
                                                const std::string& SubCaption, int Group,
                                                bool ForPrint) {
    constexpr int D = blockResolution;
    Palette().Printing = true;
    Report.SetRowHeight(13);
    std::string fileName;
    // Runs on success and on failure alike. The palette is shared, so leaving Printing on would
    // affect other views; RefreshColor follows the switch so that the grid takes its colours with
    // printing off.
    const auto closing = [&] {
        Refresh();
        Report.SetRowHeight(reportRowHeight());
        Palette().Printing = false;
        RefreshColor();
    };
    try {
        fileName = printing::PrintQueue().NewBlockFileName();
        RAdudIvaruvGroup& group = Report.GetGroups(Group);
        // A plot group gets one tall row, text groups the print height 13. With a screen row
        // height of 20 and a scaler of 1, the plot row is 300.
        group.Data().SetRowHeight(group.IsPlot
                                      ? static_cast<int>(Round(VerdanePersist().ScreenRowHeight() *
                                                               15.0 * FPrintPlotScaler))
                                      : 13);
        Report.PreGroupGap = 0;
        Report.PageHeader().SetRowCount(0);
        Report.PageFooter().SetRowCount(0);
        group.PreGroupGap = 0;

        // No reference picture gives a screen factor here: it is 1, scaled by "PrintScale".
        double s = 1.0;
        const int printScale = VerdanePersist().GetAsInt("PrintScale");
        // A setting of 150 gives 1.5. Values below 1 count as not set and keep the factor at 1,
        // which also keeps the divisions by s below valid.
        if (printScale >= 1) s = s * printScale / 100.0;

        const bool showVersion = !ForPrint && VerdanePersist().GetAsBool("PrintVersion");
        // The block is laid out six inches wide, 3600 pixels at 600 per inch; its height follows
        // from the group's rows, converted from points.
        const int W = 6 * D;
        const int H = group.PixelsPerGroup1(D / 72.0);
        TPrintRects rects;
        LayoutPrintRects(W, H, D, PrintWithHeader, PrintWithTopMargin, PrintWithBottomMargin, true,
                         showVersion, rects);
        const int boundWidth = rects.BoundWidth();
        const int boundHeight = rects.BoundHeight();

        std::unique_ptr<Picture> pictureA = CreatePicture();
        // The drawing area is the bounds divided by s, mapped onto the full bounds. With s = 1.5,
        // a width of 3600 is drawn as 2400 units and so comes out half as large again.
        Canvas& canvas = pictureA->BeginMappedRecording(static_cast<int>(Round(boundWidth / s)),
                                                        static_cast<int>(Round(boundHeight / s)),
                                                        boundWidth, boundHeight, D);
        canvas.setPixelsPerInch(D);
        Report.PrintGroupToCanvas(Group, canvas, rects.Client);
        // Printing the group may leave its own font and brush on the canvas, so both are set again
        // before the captions are measured and drawn.
        canvas.font() = Font{};
        canvas.font().Name = "Arial";
        canvas.font().Color = clBlack;
        canvas.brush().Color = clWhite;
        canvas.brush().Style = BrushStyle::Solid;

        const TRect& header = rects.Header;
        const int headerHeight = header.Height();
        const auto centredX = [&](const std::string& text) {
            return header.Left + (header.Width() - canvas.textWidth(text)) / 2;
        };
        if (PrintWithHeader && !Caption.empty()) {
            // Half the header's height, turned from pixels into points: a header of 300 gives 150
            // / 600 * 72 = 18.
            canvas.setFontSize(static_cast<int>(Round(headerHeight * 0.5 / D * 72)));
            canvas.font().Bold = true;
            canvas.font().Italic = false;
            // A caption on its own starts a quarter of the way down, which centres its half-height
            // line. With a sub caption it moves up to 0.05, ending near 0.55, just above the sub
            // caption at 0.6.
            const double down = SubCaption.empty() ? 0.25 : 0.05;
            canvas.textOut(centredX(Caption),
                           static_cast<int>(Round(header.Top + headerHeight * down)), Caption);
        }
        if (PrintWithHeader && !SubCaption.empty()) {
            canvas.setFontSize(static_cast<int>(Round(headerHeight * 0.3 / D * 72)));
            canvas.font().Bold = false;
            canvas.font().Italic = true;
            canvas.textOut(centredX(SubCaption),
                           static_cast<int>(Round(header.Top + headerHeight * 0.6)), SubCaption);
        }
        DrawPrintFrame(canvas, D, showVersion, rects);
        // The recording has to be closed before it can be replayed into the file picture below.
        pictureA->EndRecording();

        // Height over width, so bounds of 3600 by 1800 give 0.5. AddGridToPrintQueue reads it
        // right after the call, before the next block overwrites it.
        LastAspectRatio = boundWidth < 1
                              ? 0.0f
                              : static_cast<float>(boundHeight) / static_cast<float>(boundWidth);

        // Keeps the proportions at the fixed file width: 1800 * 20000 / 3600 = 10000. The product
        // is taken as a double because an int would overflow for heights above about 107,000.
        const int fileHeight = boundWidth < 1
                                   ? 0
                                   : static_cast<int>(Trunc(static_cast<double>(boundHeight) *
                                                            blockFileWidth / boundWidth));
        // The block is recorded a second time so that the saved file has a fixed width and
        // resolution, whatever the bounds and print scale were.
        std::unique_ptr<Picture> pictureB = CreatePicture();
        Canvas& fileCanvas =
            pictureB->BeginRecording(blockFileWidth, fileHeight, blockFileResolution);
        fileCanvas.drawPicture({0, 0, blockFileWidth, fileHeight}, *pictureA);
        pictureB->EndRecording();
        pictureB->SaveToFile(fileName);
    } catch (...) {
        // The name is still empty if getting it was what failed; then there is no file to remove.
        if (!fileName.empty()) removeBlockFile(fileName);
        closing();
        throw;
    }
    closing();
    return fileName;
}

std::string TFrameReport::sourceFiles() const {
    auto* named = dynamic_cast<TStoreObject*>(SelObject());
    // Covers both no selection and a selected object that is not a store object.
    if (named == nullptr) return {};
    // The all-farms selection lists each open farm's file, as in "a, b"; other selections name the
    // file of the farm they belong to, or nothing if none is found.
    if (named->Code() == TypeCode::AllFarms) {
        std::string joined;
        if (TFarmData* root = FarmData()) {
            const farms::TFarmList& farms = root->Farms();
            for (int i = 0; i < farms.Count(); ++i) {
                if (i > 0) joined += ", ";
                joined += farms.GetFarm(i)->FileName();
            }
        }
        return joined;
    }
    auto* farm = dynamic_cast<TFarm*>(FindFarm(named));
    return farm != nullptr ? farm->FileName() : std::string();
}

void TFrameReport::AddGridToPrintQueue(RAdudIvaruv& Report, const std::string& Caption,
                                       const std::string& SubCaption, bool ANewItem) {
    Report.PreGroupGap = 0;
    Report.PageHeader().SetRowCount(0);
    Report.PageFooter().SetRowCount(0);
    printing::TPrintItemList& items = printing::PrintQueue().Items();
    for (int i = 0; i < Report.GroupCount(); ++i) {
        RAdudIvaruvGroup& group = Report.GetGroups(i);
        // Skipped groups leave no item or block, yet i still counts them, so captions stay matched
        // to the grid's group numbers.
        if (!group.IncludeWhenPrinting) continue;
        group.PreGroupGap = 0;
        // "*" asks the title for its own text for this group; other text, even empty, is used as
        // given.
        const std::string itemCaption = Caption == "*" ? Title().GetPrintItemCaption(i) : Caption;
        const std::string pageCaption = Caption == "*" ? Title().GetPrintCaption(i) : Caption;
        const std::string subCaption = SubCaption == "*" ? Title().PrintSubCaption() : SubCaption;
        // Rendering comes before the queue is touched, so if it throws, no item or block without a
        // file is left behind for this group.
        const std::string fileName =
            RenderGroupToMetafile(Report, pageCaption, subCaption, i, true);
        // An empty queue has no last item to continue: the block starts one.
        printing::TPrintItem& item =
            ANewItem || items.Last() == nullptr ? items.Add() : *items.Last();
        // With ANewItem each printed group becomes an item of its own. Without it they all join
        // the last item as further blocks, and the headings and plot flag set below are those of
        // the latest group.
        printing::TPrintBlock& block = item.Add();
        block.HasHeader = PrintWithHeader;
        block.FileName = fileName;
        item.IsPlot = group.IsPlot;
        block.VerdaneFile = sourceFiles();
        item.Heading1 = itemCaption;
        item.Heading2 = pageCaption;
        item.SubHeading = subCaption;
        block.AspectRatio = LastAspectRatio;
    }
    Refresh();
}

// ---- Overrides ----

void TFrameReport::SetFaded(bool value) {
    TFrameDisplay::SetFaded(value);
    FFairReport->SetFaded(value);
}

void TFrameReport::Refresh() {
    TFrameDisplay::Refresh();
    RAdudIvaruv& grid = *FFairReport;
    if (HideTabs) m_isSubToolBarVisible = false;
    grid.BackColor1 = Palette().Background.Face();
    grid.BackColor2 = Palette().Background.Face();
    // A lone group needs no tab, so its caption is not passed to the title.
    if (grid.GroupCount() > 1)
        for (int i = 0; i < grid.GroupCount(); ++i)
            Title().SetTabName(i, grid.GetGroups(i).Caption);
    // Read back from the grid, because its selected group may have changed by a way other than the
    // buttons; the host is told only after that.
    m_isTableDown = grid.SelGroup() == 1;
    buttonsChanged();
}

void TFrameReport::RefreshColor() {
    TFrameDisplay::RefreshColor();
    FFairReport->BackColor1 = Palette().Background.Face();
    FFairReport->BackColor2 = Palette().Background.Face();
    FFairReport->Invalidate();
}

void TFrameReport::RefreshScale() {
    TFrameDisplay::RefreshScale();
    FFairReport->SetRowHeight(reportRowHeight());
}

void TFrameReport::AddToPrintQueue(bool ANewItem) {
    AddGridToPrintQueue(*FFairReport, "*", "*", ANewItem);
}

void TFrameReport::CopyTextToClipboard() {
    FFairReport->CopyTextToClipboard(ControlText, printedFooter(true));
}

void TFrameReport::CopyImageToClipboard() {
    // Only the group now shown is copied, not the whole report.
    const int group = FFairReport->SelGroup();
    const std::string fileName = RenderGroupToMetafile(*FFairReport, Title().GetPrintCaption(group),
                                                       Title().PrintSubCaption(), group, false);
    // The block file serves only to carry the picture, so it is removed on both paths.
    try {
        std::unique_ptr<Picture> picture = CreatePicture();
        picture->LoadFromFile(fileName);
        CurrentClipboard().SetPicture(*picture);
    } catch (...) {
        removeBlockFile(fileName);
        throw;
    }
    removeBlockFile(fileName);
}

void TFrameReport::GetCSV1(std::vector<std::string>& Lines) {
    FFairReport->GetCSV1(Lines);
}

void TFrameReport::ExportToFile(std::ostream& F, bool DataOnly) {
    // An export of data only also drops the version footer, even if the setting asks for it.
    FFairReport->ExportToFile(F, Title().DisplayCaption(), DataOnly, printedFooter(!DataOnly));
}

void TFrameReport::Print() {
    RAdudIvaruv& grid = *FFairReport;
    // Row heights are held both by each group and by the grid itself, so the print height 12 is
    // set at both levels before printing starts.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().SetRowHeight(12);
        group.Data().SetRowHeight(12);
        group.Total().SetRowHeight(12);
    }
    grid.ColHeader().SetRowHeight(12);
    grid.Data().SetRowHeight(12);
    grid.Total().SetRowHeight(12);
    grid.Print();
}

}  // namespace verdane
