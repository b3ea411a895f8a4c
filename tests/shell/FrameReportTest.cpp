// The report view headless: its grid set-up, cell preparations and handlers, the blocks it
// renders for the print queue onto recording pictures, and its outputs on the grid.

#include "shell/FrameReport.h"

#include "../grid/FakePrinter.h"
#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "ShellTestSupport.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "grid/PrintLogo.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "shell/PrintRects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using RecordingKind = RecordingCanvas::Kind;

// What a block picture was recorded as: its size, the logical size drawn over, and the calls.
struct RecordedPicture {
    int width = 0;
    int height = 0;
    // The logical size is the coordinate space the calls are drawn in. It equals width and height
    // for a plain recording and differs when the picture is scaled, so the calls keep their layout
    // coordinates whatever the print scale.
    int logicalWidth = 0;
    int logicalHeight = 0;
    int pixelsPerInch = 0;
    std::vector<RecordingCanvas::Call> calls;
};

// A picture that records onto a recording canvas, logs what it recorded when the recording ends
// and keeps only its size in its file.
class BlockPicture : public Picture {
public:
    explicit BlockPicture(std::vector<RecordedPicture>& log) : m_log(log) {}
    int Width() const override { return m_recorded.width; }
    int Height() const override { return m_recorded.height; }
    int PixelsPerInch() const override { return m_recorded.pixelsPerInch; }
    Canvas& BeginRecording(int AWidth, int AHeight, int APixelsPerInch) override {
        // A plain recording is a mapped one whose logical size equals its real size, so both ways
        // in share the same reset.
        return BeginMappedRecording(AWidth, AHeight, AWidth, AHeight, APixelsPerInch);
    }
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int ALogicalWidth, int ALogicalHeight,
                                 int APixelsPerInch) override {
        // The canvas is emptied and the record replaced at the start, so a picture used twice does
        // not carry calls over from its first recording.
        m_canvas.clear();
        m_canvas.setPixelsPerInch(APixelsPerInch);
        m_recorded = {AWidth, AHeight, ALogicalWidth, ALogicalHeight, APixelsPerInch, {}};
        return m_canvas;
    }
    void EndRecording() override {
        m_recorded.calls = m_canvas.calls();
        // Pictures enter the log in the order their recordings end, not the order they are
        // created. The render tests rely on this: entry 0 is the block as laid out, entry 1 the
        // picture that goes to the file.
        m_log.push_back(m_recorded);
    }
    void SaveToFile(const std::string& AFileName) const override {
        std::ofstream out(AFileName, std::ios::trunc);
        out << "block " << m_recorded.width << ' ' << m_recorded.height << ' '
            << m_recorded.pixelsPerInch;
        // A stream that could not be opened ignores the writes and tests false here, so one check
        // covers a bad path as well as a write that fails at once.
        if (!out) throw Error("Unable to write the picture " + AFileName + ".");
    }
    void LoadFromFile(const std::string& AFileName) override {
        // Reads back the mark and three numbers written by SaveToFile. The calls and the logical
        // size are not in the file, so a loaded picture knows its size but has nothing recorded. A
        // missing file fails on the first read and ends in the same error as wrong contents.
        std::ifstream in(AFileName);
        std::string mark;
        if (!(in >> mark) || mark != "block" ||
            !(in >> m_recorded.width >> m_recorded.height >> m_recorded.pixelsPerInch))
            throw Error("The file " + AFileName + " is not a picture.");
    }

private:
    // The log belongs to the fixture and has to outlive the pictures that write to it.
    std::vector<RecordedPicture>& m_log;
    RecordingCanvas m_canvas;
    RecordedPicture m_recorded;
};

// A table view of two columns: a column header and one data row per entry of `rows`, in as many
// groups as asked; its title band's first cell carries the farm's name.
class ReportView : public TFrameReport {
public:
    // The default values of rows and titleText are set before this body runs, so shape can already
    // count the two rows.
    ReportView() {
        FairReport().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getCell(cell); };
        shape(1);
    }

    // The number of data rows is taken from rows at the time of the call. A test that changes rows
    // has to call shape again, or the grid keeps its old row count and getCell is asked for the
    // wrong set of indices.
    void shape(int groups) {
        RAdudIvaruv& grid = FairReport();
        grid.SetGroupCount(groups);
        for (int g = 0; g < groups; ++g) {
            RAdudIvaruvGroup& group = grid.GetGroups(g);
            group.Caption = "Group " + std::to_string(g);
            group.ColHeader().SetRowCount(1);
            group.ColHeader().SetColCount(2);
            group.Data().SetRowCount(static_cast<int>(rows.size()));
            group.Data().SetColCount(2);
        }
    }

    // The base prepares the cell first and the text is set afterwards, so the farm name wins in
    // column 0. Tests of the base's own title cells therefore call TFrameReport::GetTitleCell by
    // its qualified name.
    void GetTitleCell(RAdudIvaruv& Sender, TReportCell& Cell) override {
        TFrameReport::GetTitleCell(Sender, Cell);
        if (Cell.Col == 0) Cell.SetText(titleText);
    }
    void Refresh() override {
        // Counted before the base runs, so a refresh is noted even if the base throws.
        ++refreshes;
        TFrameReport::Refresh();
    }
    void setMonthHeaderCol(int col) { FMonthHeaderCol = col; }
    void setVertical(bool isVertical) { FVertical = isVertical; }
    void setPrintPlotScaler(float scaler) { FPrintPlotScaler = scaler; }

    std::vector<std::string> rows{"Heifers", "Cows"};
    std::string titleText = "Home Farm";
    // Makes getCell throw, but not until a cell is really drawn for print: cells without a canvas
    // and cells for the screen still get their text. The failure thus comes in the middle of a
    // render, with a recording already begun.
    bool failOnPrint = false;
    int refreshes = 0;

private:
    void getCell(TReportCell& cell) {
        // The cast is unchecked: the grid has to pass a TReportCellDraw to its cell handler, as
        // the canvas is read from it.
        const auto& draw = static_cast<TReportCellDraw&>(cell);
        if (failOnPrint && draw.Canvas != nullptr && !cell.Preview)
            throw Error("The cell cannot be printed.");
        if (cell.BandType() == TBandType::btColHeader)
            cell.SetText(cell.Col == 0 ? "Mob" : "Number");
        else if (cell.BandType() == TBandType::btData)
            cell.SetText(cell.Col == 0 ? rows[static_cast<std::size_t>(cell.Row)]
                                       : std::to_string(10 * (cell.Row + 1)));
    }
};

// Gives each test its own queue folder, picture log, clipboard, farm and host around one
// ReportView. Members are destroyed in reverse order, so the view goes first and the registrations
// go before the objects they refer to.
class FrameReportTest : public ShellTest {
protected:
    FrameReportTest() {
        // The print queue is reached through a global function, so it is pointed at a scratch
        // folder here and reset in the destructor. Otherwise the items of one test would still be
        // counted in the next.
        printing::ResetPrintQueue(m_printFolder.path());
        farm.SetName("Home Farm");
        farm.SetFileName("Home.vdnd");
        view.Title().SetPageName("Mob Numbers");
        view.setHost(&host);
    }
    ~FrameReportTest() override {
        // This body runs before the members are destroyed, so the view lets go of its host, and
        // the queue of the scratch folder, while both still exist.
        view.setHost(nullptr);
        printing::ResetPrintQueue();
    }

    printing::TPrintInfo& queue() { return printing::PrintQueue(); }
    // The block files left in the queue's folder.
    int blockFiles() {
        // Looks at the folder itself rather than at the queue's items, so a file left behind by a
        // failed or cancelled render is found even when no item refers to it.
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(queue().Folder()))
            if (entry.path().extension() == ".emf") ++count;
        return count;
    }
    // The texts drawn on a recorded picture, with their origins.
    static std::vector<RecordingCanvas::Call> texts(const RecordedPicture& picture,
                                                    const std::string& text) {
        // The whole text has to match, so a caption drawn in parts or with an addition is not
        // found.
        std::vector<RecordingCanvas::Call> found;
        for (const auto& call : picture.calls)
            if (call.kind == RecordingKind::Text && call.text == text) found.push_back(call);
        return found;
    }

    testing::ScratchFolder m_printFolder;
    std::vector<RecordedPicture> pictures;
    // Declared after pictures because the factory hands that vector to the pictures it makes.
    PictureFactoryRegistration m_pictures{
        [this] { return std::make_unique<BlockPicture>(pictures); }};
    MemoryClipboard clipboard;
    ClipboardRegistration m_clipboard{clipboard};
    TFarm farm{nullptr};
    RecordingViewHost host;
    ReportView view;
};

// ---- Set-up ----

TEST_F(FrameReportTest, TheGridIsSetUpAsTheViewDesignsIt) {
    // A plain view is built here because the fixture's view has already replaced the grid's cell
    // handler and reshaped its groups.
    TFrameReport fresh;
    RAdudIvaruv& grid = fresh.FairReport();
    EXPECT_FALSE(fresh.HideTabs);
    EXPECT_EQ(fresh.LastAspectRatio, 0.0f);
    EXPECT_TRUE(grid.IsVerdane);
    EXPECT_TRUE(grid.Border());
    EXPECT_EQ(grid.BorderColor(), clBlack);
    EXPECT_EQ(grid.Paging(), TReportPaging::rpButton);
    EXPECT_EQ(grid.PreGroupGap, 20);
    EXPECT_EQ(grid.TabAction, TTabAction::taBlur);
    EXPECT_EQ(grid.GroupCount(), 1);
    EXPECT_FALSE(grid.ResizeColumns);
    EXPECT_EQ(grid.Title().RowCount(), 3);
    EXPECT_EQ(grid.Title().RowHeight(), 14);
    EXPECT_EQ(grid.Title().ColCount(), 2);
    EXPECT_EQ(grid.PageHeader().RowCount(), 1);
    EXPECT_EQ(grid.PageHeader().ColCount(), 1);
    EXPECT_EQ(grid.PageFooter().RowCount(), 1);
    EXPECT_EQ(grid.PageFooter().ColCount(), 1);
    EXPECT_FALSE(fresh.SubToolBarVisible()) << "one group: nothing to switch to";
    EXPECT_TRUE(fresh.PlotButtonDown());
    EXPECT_EQ(&fresh.ClassType(), &TFrameReport::Class());
    EXPECT_EQ(TFrameReport::Class().Base, &TFrameDisplay::Class());
}

// A descendant's page header is the one the grid asks, through the band's handler.
class OwnHeaderView : public TFrameReport {
public:
    void GetPageHeaderCell(RAdudIvaruv&, TReportCell& Cell) override { Cell.SetText("own"); }
};

TEST_F(FrameReportTest, TheBandsAreBoundThroughTheViewsClass) {
    OwnHeaderView own;
    TReportCell cell(&own.FairReport());
    // The handler is fetched from the band and called as a grid would call it. Were it bound to
    // the base method without virtual dispatch, the override would be passed over and the text
    // would not be "own".
    own.FairReport().PageHeader().GetOnGetCell()(own.FairReport(), cell);
    EXPECT_EQ(cell.Text(), "own");
}

// ---- Class operations ----

TEST_F(FrameReportTest, BasicCellsTakeTheTextSizeOnScreenAnd7InPrint) {
    VerdanePersist().SetScreenText(10);
    RAdudIvaruv grid;
    TReportCell cell(&grid);
    // The cell is first put into the opposite state, frame hidden and fills on, so the checks
    // below show what InitBasicCell sets and not what a new cell happens to hold.
    cell.Frame.Hide();
    cell.GradientFill = cell.Shaded = cell.Bevel = true;
    TFrameReport::InitBasicCell(cell);
    EXPECT_TRUE(cell.Frame.Left.Visible && cell.Frame.Right.Visible);
    EXPECT_EQ(cell.Frame.Top.Color, clBlack);
    EXPECT_FALSE(cell.GradientFill || cell.Shaded || cell.Bevel);
    EXPECT_EQ(cell.Size, 10);
    // With Preview off the cell counts as printed and takes size 7, although the stored screen
    // size is still 10.
    cell.Preview = false;
    TFrameReport::InitBasicCell(cell);
    EXPECT_EQ(cell.Size, 7);
}

TEST_F(FrameReportTest, HeaderAndDataCellsFillByFormatAndDestination) {
    struct Row {
        const char* name;
        TReportFormat format;
        bool isPreview;
        TColor header2;
        TColor data;
    };
    // Just the edit format tells screen from paper: its data cells have the input fill on screen
    // and turn white in print, while its second header keeps the header fill in both. Classic and
    // parchment have a white second header.
    const Row rows[] = {
        {"classic on screen", TReportFormat::rfClassic, true, clWhite, clWhite},
        {"parchment on screen", TReportFormat::rfParchment, true, clWhite, clWhite},
        {"edit on screen", TReportFormat::rfEdit, true, clHeaderFill, clInputFill},
        {"edit printed", TReportFormat::rfEdit, false, clHeaderFill, clWhite},
        {"tools on screen", TReportFormat::rfTools, true, clHeaderFill, clWhite},
    };
    RAdudIvaruv grid;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TReportCell cell(&grid);
        cell.Preview = row.isPreview;
        // The three preparations run one after another on the same cell, so each must overwrite
        // the colour the last one left. In the classic row the second header has to turn the
        // header fill back to white.
        TFrameReport::InitHeader1Cell(cell, row.format);
        EXPECT_EQ(cell.Color, clHeaderFill);
        EXPECT_EQ(cell.Frame.Left.Color, clCellLine);
        TFrameReport::InitHeader2Cell(cell, row.format);
        EXPECT_EQ(cell.Color, row.header2);
        // The same fill is expected for no era and for the future, since a data cell's colour
        // follows the format and not the era.
        for (TMonthEra era : {TMonthEra::meNone, TMonthEra::meFuture}) {
            TFrameReport::InitDataCell(cell, row.format, era);
            EXPECT_EQ(cell.Color, row.data);
            EXPECT_EQ(cell.Frame.Bottom.Color, clCellLine);
        }
    }
}

TEST_F(FrameReportTest, EraColoursRowByRow) {
    struct Row {
        TMonthEra era;
        TColor fill;
        TColor line;
    };
    // The colour bytes run blue, green, red, so 0x00E0FFFF is a pale yellow. No era, past and
    // present share one fill and line; the future alone is grey. The background is white for the
    // four of them.
    const Row rows[] = {{TMonthEra::meNone, 0x00E0FFFF, 0x0074E4E4},
                        {TMonthEra::mePast, 0x00E0FFFF, 0x0074E4E4},
                        {TMonthEra::mePresent, 0x00E0FFFF, 0x0074E4E4},
                        {TMonthEra::meFuture, 0x00F8F8F8, 0x00E0E0E0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.era));
        EXPECT_EQ(TFrameReport::EraBackColor(row.era), clWhite);
        EXPECT_EQ(TFrameReport::EraFillColor(row.era), row.fill);
        EXPECT_EQ(TFrameReport::EraLineColor(row.era), row.line);
    }
}

TEST_F(FrameReportTest, TheRangeNoteIsRedBoldOnTheFootnoteFace) {
    TReportCell cell(&view.FairReport());
    // Called directly, as the text comes from the preparation itself and not from the view's cell
    // handler.
    view.InitRangeNoteCell(view.FairReport(), cell);
    EXPECT_EQ(cell.Text(), "NB: One or more farms do not cover the whole reporting period.");
    EXPECT_EQ(cell.TextColor, static_cast<TColor>(0x000000FF));
    EXPECT_TRUE(cell.Bold);
    EXPECT_TRUE(cell.Opaque);
    EXPECT_FALSE(cell.Frame.Top.Visible || cell.Frame.Left.Visible);
    EXPECT_EQ(cell.Color, view.Palette().Footnote.Face());
}

// ---- Title, page header and footer ----

TEST_F(FrameReportTest, TheTitleBandHasTheLogoCellBesideTheCaptions) {
    // A doubled ampersand is how control captions write a literal one, so the cell has to show a
    // single "&".
    view.ControlText = "Herd && Feed";
    RAdudIvaruv& grid = view.FairReport();
    const auto ask = [&](int col, int row) {
        auto cell = std::make_unique<TReportCell>(&grid);
        cell->Col = col;
        cell->Row = row;
        // The qualified call goes round ReportView's override, which would put the farm's name
        // into column 0.
        view.TFrameReport::GetTitleCell(grid, *cell);
        return cell;
    };
    // The spans fill the three title rows in both columns: the logo takes 3 on the left, the
    // caption 2 and the sub-caption 1 on the right. The logo's right frame line is the divider
    // between the columns.
    const auto logo = ask(0, 0);
    EXPECT_EQ(logo->RowSpan, 3);
    EXPECT_TRUE(logo->OwnerDraw);
    EXPECT_DOUBLE_EQ(logo->ColWidth, 0.3);
    EXPECT_TRUE(logo->Frame.Right.Visible);
    EXPECT_FALSE(logo->Frame.Left.Visible || logo->Frame.Top.Visible || logo->Frame.Bottom.Visible);
    const auto caption = ask(1, 0);
    EXPECT_EQ(caption->Text(), "Herd & Feed");
    EXPECT_EQ(caption->Size, 16);
    EXPECT_EQ(caption->RowSpan, 2);
    EXPECT_DOUBLE_EQ(caption->ColWidth, 1.0);
    EXPECT_FALSE(caption->Frame.Bottom.Visible);
    EXPECT_EQ(caption->Color, clWhite);
    const auto sub = ask(1, 2);
    EXPECT_EQ(sub->Size, 12);
    EXPECT_TRUE(sub->Italic);
    EXPECT_FALSE(sub->Frame.Top.Visible);
}

TEST_F(FrameReportTest, ThePageHeaderShowsFromPageTwoOn) {
    view.ControlText = "Herd && Feed";
    TReportCell cell(&view.FairReport());
    // Italic and left alignment are set on purpose. On page 1 the italic must survive, which shows
    // the cell is left alone; on page 2 the handler has to replace both with its own look.
    cell.Italic = true;
    cell.Alignment = TCellAlignment::caLeft;
    cell.PageNum = 1;
    view.GetPageHeaderCell(view.FairReport(), cell);
    EXPECT_EQ(cell.Text(), "");
    EXPECT_TRUE(cell.Italic);
    cell.PageNum = 2;
    view.GetPageHeaderCell(view.FairReport(), cell);
    EXPECT_EQ(cell.Text(), "Herd & Feed");
    EXPECT_EQ(cell.Size, 8);
    EXPECT_FALSE(cell.Italic);
    EXPECT_EQ(cell.Alignment, TCellAlignment::caCenter);
}

TEST_F(FrameReportTest, PrintedPagesCarryTheirNumberInTheFooter) {
    // Sixty rows on a small page force several page breaks. The grid takes its row count from
    // shape, so it is called again after the rows change.
    view.rows.assign(60, "Mob");
    view.shape(1);
    testing::FakePrinter printer(500, 400);
    const PrinterRegistration registration(printer);
    view.Print();

    // The fake printer collects the calls of the whole print job on one canvas. A set keeps one
    // entry per different footer, so its size is the number of pages, and the total printed in
    // "Page 2 of ..." has to agree with it.
    std::set<std::string> footers;
    for (const auto& call : printer.page.calls())
        if (call.kind == RecordingKind::Text && call.text.rfind("Page ", 0) == 0)
            footers.insert(call.text);
    ASSERT_GE(footers.size(), 3u);
    const std::string count = std::to_string(footers.size());
    EXPECT_EQ(footers.count("Page 2 of " + count), 1u);
    // The grid's own bands and every group's print 12 points high from now on.
    EXPECT_EQ(view.FairReport().Data().RowHeight(), 12);
    EXPECT_EQ(view.FairReport().GetGroups(0).ColHeader().RowHeight(), 12);
    EXPECT_EQ(view.FairReport().GetGroups(0).Total().RowHeight(), 12);
}

// ---- Month header ----

// Sixteen-pixel icons whose every pixel is the index.
class IndexImages : public TImageList {
public:
    // The pixel value gives away which image was asked for, so a test can read the index from the
    // drawn icon.
    Bitmap GetBitmap(int index) const override {
        Bitmap icon(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) icon.SetPixel(x, y, static_cast<TColor>(index));
        return icon;
    }
};

TEST_F(FrameReportTest, MonthHeadersDrawTheirIconByTenDailyAndOrientation) {
    struct Row {
        bool isTenDaily;
        bool isVertical;
        int image;
    };
    // The expected index is 3, plus 4 when vertical, minus 1 when ten-daily: vertical and
    // ten-daily gives 3 + 4 - 1 = 6.
    const Row rows[] = {{true, true, 6}, {true, false, 2}, {false, true, 7}, {false, false, 3}};
    IndexImages images;
    view.ImageListExpand = &images;
    view.setMonthHeaderCol(1);
    RecordingCanvas canvas;
    TReportCellDraw cell(&view.FairReport());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        view.TenDaily = row.isTenDaily;
        view.setVertical(row.isVertical);
        // Canvas and cell are reused between rows, so the old calls go first; otherwise the count
        // of one icon would fail on the second row.
        canvas.clear();
        cell.Canvas = &canvas;
        cell.Col = 1;
        cell.Left = 100;
        cell.Right = 150;
        cell.Top = 20;
        cell.Bottom = 40;
        view.DrawMonthHeaderCell(view.FairReport(), cell);
        std::vector<RecordingCanvas::Call> icons;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingKind::DrawTransparent) icons.push_back(call);
        ASSERT_EQ(icons.size(), 1u);
        // The icon sits against the right edge: 150 less its 16 pixels is 134.
        EXPECT_EQ(icons[0].points[0], (TPoint{134, 23}));
        EXPECT_EQ(icons[0].picture.Pixel(0, 0), static_cast<TColor>(row.image));
    }

    // Never left of a narrow cell; none when faded, printed or beyond the toggle's columns.
    canvas.clear();
    // The cell is now 10 wide, less than the icon. 110 - 16 = 94 would lie outside the cell, so
    // the icon has to stop at the left edge, 100.
    cell.Right = 110;
    view.DrawMonthHeaderCell(view.FairReport(), cell);
    bool isAtLeft = false;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingKind::DrawTransparent) isAtLeft = call.points[0].X == 100;
    EXPECT_TRUE(isAtLeft);
    // The pair tells whether anything was drawn and whether an icon was. Faded and printed cells
    // must still draw something, just no icon; a cell beyond the toggle's columns must draw
    // nothing at all.
    const auto drawsAnything = [&] {
        canvas.clear();
        view.DrawMonthHeaderCell(view.FairReport(), cell);
        bool isIcon = false;
        for (const auto& call : canvas.calls())
            isIcon = isIcon || call.kind == RecordingKind::DrawTransparent;
        return std::make_pair(!canvas.calls().empty(), isIcon);
    };
    view.SetFaded(true);
    EXPECT_EQ(drawsAnything(), std::make_pair(true, false));
    view.SetFaded(false);
    cell.Preview = false;
    EXPECT_EQ(drawsAnything(), std::make_pair(true, false));
    cell.Preview = true;
    cell.Col = 2;
    EXPECT_EQ(drawsAnything(), std::make_pair(false, false));
}

TEST_F(FrameReportTest, AMonthHeaderClickFlipsTenDailyOnlyUpToItsColumn) {
    // The toggle column is left at its default here, which takes in column 0 but not column 1. The
    // refresh count shows that an ignored click also costs no refresh.
    TReportCellID cell(&view.FairReport());
    cell.Col = 1;
    view.MonthHeaderClick(view.FairReport(), cell);
    EXPECT_FALSE(view.TenDaily);
    EXPECT_EQ(view.refreshes, 0);
    cell.Col = 0;
    view.MonthHeaderClick(view.FairReport(), cell);
    EXPECT_TRUE(view.TenDaily);
    EXPECT_EQ(view.refreshes, 1);
}

// ---- Refresh, colours, text size, fading, sub-buttons ----

TEST_F(FrameReportTest, RefreshNamesTheTabsAndPressesTheButtonOfTheGroup) {
    view.shape(2);
    view.FairReport().GetGroups(0).Caption = "Plot";
    view.FairReport().GetGroups(1).Caption = "Table";
    // Group 0 belongs to the plot button and group 1 to the table button, so selecting group 1
    // must press the table button on the next refresh.
    view.FairReport().SetSelGroup(1);
    view.Refresh();
    EXPECT_EQ(view.Title().GetTabName(0), "Plot");
    EXPECT_EQ(view.Title().GetTabName(1), "Table");
    EXPECT_TRUE(view.TableButtonDown());
    EXPECT_TRUE(view.SubToolBarVisible());
    EXPECT_EQ(view.FairReport().BackColor1, view.Palette().Background.Face());
    EXPECT_EQ(view.FairReport().BackColor2, view.Palette().Background.Face());
    // Taken after the refresh, so the later comparison counts just the changes the two clicks
    // cause.
    const int changes = host.subButtonChanges;

    view.ClickSubButton(false);
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
    EXPECT_TRUE(view.PlotButtonDown());
    view.ClickSubButton(true);
    EXPECT_EQ(view.FairReport().SelGroup(), 1);
    EXPECT_GT(host.subButtonChanges, changes);

    // Two groups would normally show the buttons; HideTabs has to win over that.
    view.HideTabs = true;
    view.Refresh();
    EXPECT_FALSE(view.SubToolBarVisible());
}

TEST_F(FrameReportTest, OneGroupNamesNoTabsAndHidesThePlotAndTableButtons) {
    view.Refresh();
    EXPECT_EQ(view.Title().TabCount(), 0);
    EXPECT_FALSE(view.SubToolBarVisible());
    view.shape(2);
    view.Refresh();
    EXPECT_TRUE(view.SubToolBarVisible());
}

TEST_F(FrameReportTest, TheRowHeightFollowsTheTextSizeOnEveryRescale) {
    VerdanePersist().SetScreenText(10);
    view.RefreshScale();
    EXPECT_EQ(view.FairReport().Data().RowHeight(), 18);
    // The text size does not change between the two rescales, yet the height forced to 30 must
    // return to 18. A rescale that stopped early on an unchanged size would fail here.
    view.FairReport().SetRowHeight(30);
    view.RefreshScale();
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowHeight(), 18);
}

TEST_F(FrameReportTest, FadingFadesTheGrid) {
    view.SetFaded(true);
    EXPECT_TRUE(view.FairReport().Faded());
    view.SetFaded(false);
    EXPECT_FALSE(view.FairReport().Faded());
}

// ---- Printed blocks ----

TEST_F(FrameReportTest, PrintedBlocksLayOutAt600PixelsPerInch) {
    struct Row {
        const char* name;
        bool isVersion;
        // The gap above the logo, the version label's height, the logo's height and the logo's
        // width, in pixels.
        int g1;
        int v;
        int l;
        int w;
    };
    // The logo and label are centred in the header of 167. With the version 17 + 100 + 33 leaves
    // 17 below; without it 33 + 101 leaves 33 below.
    const Row rows[] = {{"with the version", true, 17, 33, 100, 350},
                        {"without it", false, 33, 0, 101, 354}};
    constexpr int W = 3600;
    constexpr int H = 1000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPrintRects rects;
        view.LayoutPrintRects(W, H, 600, true, true, true, true, row.isVersion, rects);
        const int h = 167;
        const int m = 67;
        const int i = 33;
        // The margin goes round the outside and the header is added to the client height, so the
        // bound is 67 + 3600 + 67 = 3734 wide and 67 + 167 + 1000 + 67 = 1301 high.
        EXPECT_EQ(rects.Bound, (TRect{0, 0, m + W + m, m + h + H + m}));
        EXPECT_EQ(rects.Frame, (TRect{m, m, m + W, m + h + H}));
        EXPECT_EQ(rects.Header, (TRect{m, m, m + W, m + h}));
        EXPECT_EQ(rects.Client, (TRect{m, m + h, m + W, m + h + H}));
        EXPECT_EQ(rects.Logo1, (TRect{m + i, m + row.g1, m + i + row.w, m + row.g1 + row.l}));
        EXPECT_EQ(rects.Version.Height(), row.v);
        EXPECT_EQ(rects.Version.Top, m + row.g1 + row.l);
        // The second logo takes no room here: its rectangle shrinks to a point on the frame's
        // right edge.
        EXPECT_EQ(rects.Logo2, (TRect{m + W, m + row.g1, m + W, m + row.g1}));
        EXPECT_EQ(rects.BoundWidth(), m + W + m);
    }
}

TEST_F(FrameReportTest, WithoutHeaderMarginsOrLogoTheirRectanglesCollapse) {
    view.PrintWithLogo1 = false;
    TPrintRects rects;
    // The header and the top margin are dropped, so the client starts at 0. The side and bottom
    // margins stay: 67 + 3600 + 67 = 3734 across and 1000 + 67 = 1067 down.
    view.LayoutPrintRects(3600, 1000, 600, false, false, true, true, false, rects);
    EXPECT_EQ(rects.Header, (TRect{67, 0, 3667, 0}));
    EXPECT_EQ(rects.Client, (TRect{67, 0, 3667, 1000}));
    EXPECT_EQ(rects.Bound, (TRect{0, 0, 3734, 1067}));
    EXPECT_EQ(rects.Logo1.Width(), 0);
    EXPECT_EQ(rects.Logo1.Height(), 0);
}

TEST_F(FrameReportTest, TheFrameHasASevenPixelShadowAndTheVersionLabel) {
    TPrintRects rects;
    view.LayoutPrintRects(3600, 1000, 600, true, true, true, true, true, rects);
    RecordingCanvas canvas;
    view.DrawPrintFrame(canvas, 600, true, rects);
    // The frame's right edge is at 67 + 3600 = 3667, and the lines run from 3 before it to 3 after
    // it, seven in all. The set compares as a whole, so a vertical line down the left side would
    // fail the test too.
    std::set<int> rightEdge;
    std::set<int> bottomEdge;
    int version = 0;
    for (const auto& call : canvas.calls()) {
        if (call.kind == RecordingKind::Line) {
            EXPECT_EQ(call.pen.Width, 6);
            const TPoint from = call.points[0];
            const TPoint to = call.points[1];
            if (from.X == to.X) rightEdge.insert(from.X);
            if (from.Y == to.Y) bottomEdge.insert(from.Y);
        }
        if (call.kind == RecordingKind::TextRect) {
            ++version;
            EXPECT_EQ(call.text, "Dairy " + GetVersionString());
            EXPECT_EQ(call.rect, rects.Version);
            EXPECT_EQ(call.font.Height, 33);
            EXPECT_TRUE(call.font.Bold);
            EXPECT_EQ(call.font.Color, static_cast<TColor>(0x00676A63));
        }
    }
    EXPECT_EQ(rightEdge, (std::set<int>{3664, 3665, 3666, 3667, 3668, 3669, 3670}));
    EXPECT_EQ(bottomEdge.size(), 7u);
    EXPECT_EQ(*bottomEdge.begin(), rects.Frame.Bottom - 3);
    EXPECT_EQ(version, 1);
    // Headless there is no logo to draw.
    for (const auto& call : canvas.calls()) EXPECT_NE(call.kind, RecordingKind::Draw);
}

TEST_F(FrameReportTest, ARegisteredLogoIsStretchedIntoItsRectangle) {
    Bitmap logo(1216, 324);
    // The logo stays registered for as long as this object lives, so the tests that expect no logo
    // are not affected.
    const PrintLogoRegistration registration(logo);
    TPrintRects rects;
    view.LayoutPrintRects(3600, 1000, 600, true, true, true, true, false, rects);
    RecordingCanvas canvas;
    view.DrawPrintFrame(canvas, 600, false, rects);
    int drawn = 0;
    for (const auto& call : canvas.calls()) {
        if (call.kind != RecordingKind::Draw) continue;
        ++drawn;
        EXPECT_EQ(call.points[0], (TPoint{rects.Logo1.Left, rects.Logo1.Top}));
        // The picture handed to the canvas already has the rectangle's size; the stretching
        // happens before the draw call.
        EXPECT_EQ(call.picture.Width(), rects.Logo1.Width());
        EXPECT_EQ(call.picture.Height(), rects.Logo1.Height());
    }
    EXPECT_EQ(drawn, 1);
    // The rectangles are the same as before and still have room for the logo, so it is the flag
    // alone that keeps it from being drawn.
    view.PrintWithHeader = false;
    canvas.clear();
    view.DrawPrintFrame(canvas, 600, false, rects);
    for (const auto& call : canvas.calls()) EXPECT_NE(call.kind, RecordingKind::Draw);
}

TEST_F(FrameReportTest, ACaptionAloneSitsAQuarterDownTheHeader) {
    // An empty sub-caption means there is none, and the caption then moves to the lower position.
    // A quarter of 167 is 41.75, which rounds to 42 and gives 67 + 42 = 109.
    view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "", 0, true);
    ASSERT_EQ(pictures.size(), 2u);
    const auto captions = texts(pictures[0], "Mob Numbers");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].points[0].Y, 109);  // 67 + 167 / 4
    EXPECT_TRUE(captions[0].font.Bold);
    // Ten points at 600 pixels per inch is 10 * 600 / 72, rounded to 83.
    EXPECT_EQ(captions[0].font.Height, MulDiv(10, 600, 72));
    // Half of 83 is 41, so a glyph is 42 wide and the 11 characters take 462. Centred in 3600 that
    // starts at 67 + (3600 - 462) / 2 = 1636.
    const int width = captions[0].font.Height / 2 + 1;  // the recording canvas's bold glyphs
    EXPECT_EQ(captions[0].points[0].X,
              67 + (3600 - width * static_cast<int>(std::string("Mob Numbers").size())) / 2);
}

TEST_F(FrameReportTest, ASubCaptionMovesTheCaptionUpAndSitsAt60Percent) {
    view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "Home Farm", 0, true);
    ASSERT_EQ(pictures.size(), 2u);
    const auto captions = texts(pictures[0], "Mob Numbers");
    const auto subs = texts(pictures[0], "Home Farm");
    ASSERT_EQ(captions.size(), 1u);
    ASSERT_EQ(subs.size(), 1u);
    // The caption is 83 high, so from 75 it ends at 158, above the sub-caption at 167. Left at 109
    // it would run to 192 and overlap it.
    EXPECT_EQ(captions[0].points[0].Y, 75);  // 67 + 5 % of 167
    EXPECT_EQ(subs[0].points[0].Y, 167);     // 67 + 60 % of 167
    EXPECT_TRUE(subs[0].font.Italic);
    EXPECT_FALSE(subs[0].font.Bold);
    EXPECT_EQ(subs[0].font.Height, MulDiv(6, 600, 72));
}

TEST_F(FrameReportTest, AViewPrintedWithoutHeaderWritesNoCaptions) {
    // Both captions are still passed in, so it is the view's flag that keeps them off the picture.
    view.PrintWithHeader = false;
    view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "Home Farm", 0, true);
    EXPECT_TRUE(texts(pictures[0], "Mob Numbers").empty());
    EXPECT_TRUE(texts(pictures[0], "Home Farm").empty());
}

TEST_F(FrameReportTest, PrintScaleShrinksPictureAByItsFactor) {
    struct Row {
        int printScale;
        double factor;
    };
    // A stored scale of 0 means no scaling, not a division by zero; 150 means one and a half.
    for (const Row row : {Row{0, 1.0}, Row{150, 1.5}}) {
        SCOPED_TRACE(row.printScale);
        // The log grows with each render, so without this the second turn would look at the first
        // turn's pictures.
        pictures.clear();
        VerdanePersist().SetAsInt("PrintScale", row.printScale);
        view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "", 0, true);
        ASSERT_EQ(pictures.size(), 2u);
        const RecordedPicture& a = pictures[0];
        EXPECT_EQ(a.logicalWidth, 3734);
        // The logical width stays 3734 and just the real size shrinks: 3734 / 1.5 rounds to 2489.
        // The layout is therefore the same at either scale.
        EXPECT_EQ(a.width, static_cast<int>(Round(a.logicalWidth / row.factor)));
        EXPECT_EQ(a.height, static_cast<int>(Round(a.logicalHeight / row.factor)));
        EXPECT_EQ(a.pixelsPerInch, 600);
    }
}

TEST_F(FrameReportTest, TheBlockFileIs200MillimetresWideAndKeepsTheAspectRatio) {
    const std::string fileName =
        view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "", 0, true);
    ASSERT_EQ(pictures.size(), 2u);
    const RecordedPicture& a = pictures[0];
    const RecordedPicture& b = pictures[1];
    // At 2540 pixels per inch there are 100 to the millimetre, so 200 millimetres are 20000.
    EXPECT_EQ(b.width, 20000);
    EXPECT_EQ(b.height, static_cast<int>(
                            Trunc(static_cast<double>(a.logicalHeight) * 20000 / a.logicalWidth)));
    EXPECT_EQ(b.pixelsPerInch, 2540);
    // The file picture holds one call, which plays the laid-out block into its full rectangle; the
    // group is not laid out a second time.
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_EQ(b.calls[0].kind, RecordingKind::Picture);
    EXPECT_EQ(b.calls[0].rect, (TRect{0, 0, b.width, b.height}));
    // The ratio is height over width, taken from the logical size, so neither the print scale nor
    // the truncated file height affects it.
    EXPECT_FLOAT_EQ(view.LastAspectRatio,
                    static_cast<float>(a.logicalHeight) / static_cast<float>(a.logicalWidth));
    EXPECT_EQ(std::filesystem::path(fileName).parent_path(), queue().Folder());
    EXPECT_TRUE(std::filesystem::exists(fileName));
    // The group is drawn into the client rectangle, below the header.
    bool isInClient = false;
    for (const auto& call : a.calls)
        if (call.kind == RecordingKind::Text && call.text == "Heifers")
            isInClient = call.points[0].Y > 67 + 167 && call.points[0].X > 67;
    EXPECT_TRUE(isInClient);
}

TEST_F(FrameReportTest, RenderingReturnsTheViewToTheScreen) {
    VerdanePersist().SetScreenText(10);
    const int before = view.refreshes;
    view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "", 0, true);
    EXPECT_EQ(view.refreshes, before + 1);
    EXPECT_FALSE(view.Palette().Printing);
    EXPECT_EQ(view.FairReport().Data().RowHeight(), 18);
    // Not everything returns to its first state: the grid begins with one page header row, and
    // rendering leaves it with none.
    EXPECT_EQ(view.FairReport().PageHeader().RowCount(), 0);
    EXPECT_EQ(view.FairReport().GetGroups(0).PreGroupGap, 0);
}

TEST_F(FrameReportTest, AFailingRenderRunsTheClosingStepsAndLeavesNoFile) {
    VerdanePersist().SetScreenText(10);
    view.failOnPrint = true;
    const int before = view.refreshes;
    // The exception has to reach the caller, but after the same closing steps as a good render:
    // one refresh, printing colours off and the screen row height back. An unfinished block must
    // not stay in the folder.
    EXPECT_THROW(view.RenderGroupToMetafile(view.FairReport(), "Mob Numbers", "", 0, true), Error);
    EXPECT_EQ(view.refreshes, before + 1);
    EXPECT_FALSE(view.Palette().Printing);
    EXPECT_EQ(view.FairReport().Data().RowHeight(), 18);
    EXPECT_EQ(blockFiles(), 0);
}

TEST_F(FrameReportTest, PlotGroupsPrintTheirDataRowAtFifteenScreenRows) {
    view.FairReport().GetGroups(0).IsPlot = true;
    view.setPrintPlotScaler(0.5f);
    RAdudIvaruvGroup& group = view.FairReport().GetGroups(0);
    int printedHeight = 0;
    // The height has to be caught while the cells are being asked for, because the render puts the
    // screen row height back before it returns.
    view.FairReport().GetGroups(0).Data().OnGetCell = [&](RAdudIvaruv&, TReportCell&) {
        printedHeight = group.Data().RowHeight();
    };
    view.RenderGroupToMetafile(view.FairReport(), "Plot", "", 0, true);
    // A row height of 18 would give 18 * 15 * 0.5 = 135.
    EXPECT_EQ(printedHeight,
              static_cast<int>(Round(VerdanePersist().ScreenRowHeight() * 15 * 0.5)));
}

// ---- Queueing ----

TEST_F(FrameReportTest, AGridWithNoPrintableGroupQueuesNothingButRefreshes) {
    // With its one group left out there is nothing to render, so no picture is begun, yet the view
    // still refreshes once.
    view.FairReport().GetGroups(0).IncludeWhenPrinting = false;
    view.AddToPrintQueue(true);
    EXPECT_EQ(queue().Items().Count(), 0);
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_TRUE(pictures.empty());
}

TEST_F(FrameReportTest, EachPrintableGroupBecomesAnItemOfItsOwn) {
    view.shape(2);
    // The blocks take their farm file name from the selected object, hence the farm is selected
    // before queueing.
    view.SetSelObject(&farm);
    view.AddToPrintQueue(true);
    ASSERT_EQ(queue().Items().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const printing::TPrintItem& item = queue().Items().GetItem(i);
        ASSERT_EQ(item.Count(), 1);
        const printing::TPrintBlock& block = item.GetBlock(0);
        EXPECT_EQ(item.Heading1, view.Title().GetPrintItemCaption(i));
        EXPECT_EQ(item.Heading2, view.Title().GetPrintCaption(i));
        EXPECT_EQ(item.SubHeading, view.Title().PrintSubCaption());
        EXPECT_TRUE(block.HasHeader);
        EXPECT_EQ(block.VerdaneFile, "Home.vdnd");
        EXPECT_GT(block.AspectRatio, 0.0f);
        EXPECT_TRUE(std::filesystem::exists(block.FileName));
    }
    // Both blocks come from the same view, so equal names would let the second render overwrite
    // the first one's file.
    EXPECT_NE(queue().Items().GetItem(0).GetBlock(0).FileName,
              queue().Items().GetItem(1).GetBlock(0).FileName);
    EXPECT_EQ(view.FairReport().PageHeader().RowCount(), 0);
    EXPECT_EQ(view.FairReport().PageFooter().RowCount(), 0);
}

TEST_F(FrameReportTest, WithoutANewItemBothBlocksJoinTheLastItem) {
    view.shape(2);
    view.FairReport().GetGroups(1).IsPlot = true;
    // An item has to be waiting in the queue for the blocks to join. It starts empty, so its
    // headings and its plot mark after the call come from the blocks added to it.
    printing::TPrintItem& earlier = queue().Items().Add();
    view.AddGridToPrintQueue(view.FairReport(), "Herd", "Summer", false);
    ASSERT_EQ(queue().Items().Count(), 1);
    EXPECT_EQ(earlier.Count(), 2);
    EXPECT_EQ(earlier.Heading1, "Herd");
    EXPECT_EQ(earlier.Heading2, "Herd");
    EXPECT_EQ(earlier.SubHeading, "Summer");
    // Just the second group is a plot; one plot block is enough to mark the whole item, and the
    // plain block added before it does not prevent that.
    EXPECT_TRUE(earlier.IsPlot);
}

TEST_F(FrameReportTest, AViewOfAllFarmsRecordsEveryOpenFarmsFile) {
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    // The names are listed in the order the farms were added and joined with a comma. The
    // fixture's own farm is not under this root, so Home.vdnd must not appear.
    root.AddFarm()->SetFileName("North.vdnd");
    root.AddFarm()->SetFileName("South.vdnd");
    view.shape(2);
    view.SetSelObject(&root);
    view.AddToPrintQueue(false);
    ASSERT_EQ(queue().Items().Count(), 1);
    const printing::TPrintItem& item = queue().Items().GetItem(0);
    ASSERT_EQ(item.Count(), 2);
    for (int b = 0; b < 2; ++b) EXPECT_EQ(item.GetBlock(b).VerdaneFile, "North.vdnd, South.vdnd");
}

// ---- The print preview command ----

TEST_F(FrameReportTest, TwoPrintClicksWithoutARefreshQueueTheViewOnce) {
    view.btnPrintClick();
    // The second click shows the preview again but adds no item, as the view has not changed since
    // it was queued. The refresh further down makes it count as new.
    view.btnPrintClick();
    EXPECT_EQ(queue().Items().Count(), 1);
    EXPECT_EQ(host.previews, 2);
    EXPECT_FALSE(queue().Ready);
    view.Refresh();
    view.btnPrintClick();
    EXPECT_EQ(queue().Items().Count(), 2);
}

TEST_F(FrameReportTest, AHostedViewOrOneThatAllowsDoublePrintingIsQueuedEveryTime) {
    // A hosted view adds an item on each click, giving 2. With the hosting off and the suppression
    // off as well, two more clicks bring the total to 4.
    view.Hosted = true;
    view.btnPrintClick();
    view.btnPrintClick();
    EXPECT_EQ(queue().Items().Count(), 2);
    view.Hosted = false;
    view.SuppressDblPrinting = false;
    view.Refresh();
    view.btnPrintClick();
    view.btnPrintClick();
    EXPECT_EQ(queue().Items().Count(), 4);
}

TEST_F(FrameReportTest, TheTextSizeIs7AroundThePreviewAndReturnsAfterIt) {
    VerdanePersist().SetScreenText(10);
    view.Refresh();
    std::vector<int> sizesShown;
    // The callback runs inside btnPrintClick, the one moment when the smaller size can be seen;
    // after the click the setting is 10 again.
    host.onShowPrintPreview = [&] {
        sizesShown.push_back(VerdanePersist().GetAsInt("ScreenText"));
    };
    view.btnPrintClick();
    EXPECT_EQ(sizesShown, std::vector<int>{7});
    EXPECT_EQ(VerdanePersist().ScreenText(), 10);
    EXPECT_EQ(view.LastScale(), 10);
}

TEST_F(FrameReportTest, TheTextSizeReturnsAfterAFailingRender) {
    VerdanePersist().SetScreenText(10);
    view.Refresh();
    view.failOnPrint = true;
    // The text size is lowered before the render, so an exception must not skip the step that
    // restores it. Nothing may be left half done either: no preview, no queued item, no block
    // file.
    EXPECT_THROW(view.btnPrintClick(), Error);
    EXPECT_EQ(VerdanePersist().ScreenText(), 10);
    EXPECT_EQ(view.LastScale(), 10);
    EXPECT_EQ(host.previews, 0);
    EXPECT_EQ(queue().Items().Count(), 0);
    EXPECT_EQ(blockFiles(), 0);
}

TEST_F(FrameReportTest, ThePrintMenuShowsAFailingPreviewsMessage) {
    view.failOnPrint = true;
    // The same failure that btnPrintClick throws is caught on the way through the menu and passed
    // to the host as a message.
    view.PrintMenu().Click(0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"The cell cannot be printed."});
}

// ---- Copying and exporting ----

TEST_F(FrameReportTest, CopyImagePutsTheSelectedGroupOnTheClipboardAndRemovesItsFile) {
    VerdanePersist().SetAsBool("PrintVersion", true);
    view.Refresh();
    // Counted after the refresh, so a text size change made by the copying itself would show up as
    // an extra rescale.
    const std::size_t rescales = host.rescales.size();
    view.itmCopyImageClick();
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(clipboard.PictureHeld().has_value());
    EXPECT_EQ(*clipboard.PictureHeld(), (ClipboardPicture{20000, pictures[1].height, 2540}));
    // The block is written to the queue's folder on its way to the clipboard, so the file has to
    // be deleted afterwards and no item may refer to it.
    EXPECT_EQ(blockFiles(), 0);
    EXPECT_EQ(queue().Items().Count(), 0);
    // Not for printing: the version label is drawn; and the text size was not changed.
    int versions = 0;
    for (const auto& call : pictures[0].calls)
        if (call.kind == RecordingKind::TextRect) ++versions;
    EXPECT_EQ(versions, 1);
    EXPECT_EQ(host.rescales.size(), rescales);
}

TEST_F(FrameReportTest, CopyTextTakesTheControlTextAndTheVersionWhenAsked) {
    view.ControlText = "Mobs";
    VerdanePersist().SetAsBool("PrintVersion", false);
    view.CopyTextToClipboard();
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means the text begins with "Mobs".
    EXPECT_EQ(clipboard.Text().rfind("Mobs", 0), 0u);
    EXPECT_EQ(clipboard.Text().find(GetProductVersion()), std::string::npos);
    VerdanePersist().SetAsBool("PrintVersion", true);
    view.CopyTextToClipboard();
    EXPECT_NE(clipboard.Text().find(GetProductVersion()), std::string::npos);
}

TEST_F(FrameReportTest, TheExportStartsWithTheDisplayCaptionAndTheTitle) {
    VerdanePersist().SetAsBool("PrintVersion", true);
    view.SetSelObject(&farm);
    std::ostringstream out;
    view.ExportToFile(out, false);
    const std::string text = out.str();
    // Lines end in CR LF. The caption and the title come first, then an empty line and the cells;
    // texts are quoted and numbers are not.
    const std::string expectedStart = view.Title().DisplayCaption() + "\r\nHome Farm\r\n\r\n" +
                                      "\"Mob\",\"Number\"\r\n\"Heifers\",10\r\n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(text.find(GetProductVersion()), std::string::npos);

    std::ostringstream dataOnly;
    // Asking for data only must leave out the caption and also the version, even though the
    // PrintVersion setting is still on.
    view.ExportToFile(dataOnly, true);
    EXPECT_EQ(dataOnly.str().find(view.Title().DisplayCaption()), std::string::npos);
    EXPECT_EQ(dataOnly.str().find(GetProductVersion()), std::string::npos);
}

TEST_F(FrameReportTest, TheDumpLinesAreTheGrids) {
    view.SetSelObject(&farm);
    std::vector<std::string> lines;
    view.GetCSV1(lines);
    std::vector<std::string> grids;
    view.FairReport().GetCSV1(grids);
    EXPECT_EQ(lines, grids);
    // Two empty lists would be equal as well, so the comparison needs this check to mean anything.
    EXPECT_FALSE(lines.empty());
}

}  // namespace
}  // namespace verdane::test
