// The print queue with fixed printer metrics and recorded pictures: layout on pages in columns,
// page building with the footer, the one-page scale and the queue's own temporary files.

#include "grid/PrintQueue.h"

#include "Common/ProductInfo.h"
#include "FakePicture.h"
#include "FakePrinter.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace verdane::printing {
namespace {

using verdane::testing::FakePicture;
using verdane::testing::FakePictures;
using verdane::testing::FakePrinter;

// A scratch folder standing for the program's print folder.
struct PrintFolder {
    std::filesystem::path path;
    PrintFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "printqueue-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the writable buffer of a string, and
        // makes the folder under that name.
        path = mkdtemp(pattern.data());
    }
    ~PrintFolder() {
        std::error_code ignored;
        // The form with an error code does not throw for file system errors, which matters in a
        // destructor.
        std::filesystem::remove_all(path, ignored);
    }
    int emfFiles() const {
        int count = 0;
        // Looks in subfolders too, since each queue keeps its files in a folder below this one.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.path().extension() == ".emf") ++count;
        return count;
    }
};

// A queue on a page of 1000 by 1283 pixels at 600 pixels per inch: the footer band takes 83, so
// the usable height U is 1200.
struct QueueScene {
    // The order matters: the queue is declared last and so destroyed first, while its folder, its
    // printer and the picture registration still exist.
    PrintFolder folder;
    FakePrinter printer{1000, 1283};
    FakePictures pictures;
    TPrintInfo queue{folder.path.string()};

    QueueScene() {
        printer.resolution = 600;
        queue.SetPrinter(&printer);
    }
    // An item of blocks of these aspect ratios, each with a block file of its own.
    TPrintItem& item(const std::vector<float>& aspects,
                     TPrintPosition position = TPrintPosition::ppDefault,
                     const std::string& farm = "North.vdnd") {
        // The tests hold this reference while they add further items, so it relies on the list not
        // moving items as it grows.
        TPrintItem& added = queue.Items().Add();
        added.Position = position;
        for (const float aspect : aspects) block(added, aspect, farm);
        return added;
    }
    // A block with a block file of its own.
    TPrintBlock& block(TPrintItem& item, float aspect, const std::string& farm) {
        TPrintBlock& added = item.Add();
        added.AspectRatio = aspect;
        added.VerdaneFile = farm;
        added.FileName = queue.NewBlockFileName();
        FakePicture picture;
        // The aspect ratio is height over width: 0.5 makes a picture of 100 by 50. The height is
        // cut to a whole number.
        picture.BeginRecording(100, static_cast<int>(100 * aspect), 600);
        picture.EndRecording();
        picture.SaveToFile(added.FileName);
        return added;
    }
    std::vector<TPrintFrame> framesOf(const TPrintItem& item) {
        std::vector<TPrintFrame> found;
        // Finds an item's frames by the address of the block's parent and copies them in queue
        // order, so the rectangles stay as they were when the queue is paginated again.
        for (int i = 0; i < queue.Frames().Count(); ++i)
            if (&queue.Frames().GetFrame(i).Block->Parent() == &item)
                found.push_back(queue.Frames().GetFrame(i));
        return found;
    }
    const RecordingCanvas& pageCanvas(int index) {
        // The cast holds because the scene's registration makes the pages' pictures fakes.
        return static_cast<FakePicture&>(*queue.Pages().GetPage(index).Metafile).canvas;
    }
};

TEST(PrintQueue, AnEmptyQueueHasNoFramesNoPagesAndFitsAtAHundredPercent) {
    QueueScene s;
    s.queue.Repaginate();
    s.queue.BuildPages();
    EXPECT_EQ(s.queue.Frames().Count(), 0);
    EXPECT_EQ(s.queue.Pages().Count(), 0);
    EXPECT_EQ(s.queue.EstablishOnePageScale(), 100);
    EXPECT_EQ(s.queue.Percent, 75);
    EXPECT_TRUE(s.queue.Ready);
}

TEST(PrintQueue, ColumnsFollowTheWidthAndTheFooterIsTenPoints) {
    QueueScene s;
    // The number of columns is how often the width goes into 100, rounded down: 30 gives 3 and 75
    // gives 1.
    const std::pair<int, int> rows[] = {{75, 1}, {50, 2}, {30, 3}, {20, 5}, {100, 1}};
    for (const auto& [percent, columns] : rows) {
        s.queue.Percent = percent;
        EXPECT_EQ(s.queue.ColCount(), columns) << percent;
    }
    EXPECT_EQ(s.queue.FooterHeight(), 83);
    // A printer that reports no resolution is treated as one of 600. Ten points are 10 x 600 / 72
    // = 83.3, so 83, and at 300 they are 41.7, so 42.
    s.printer.resolution = 0;
    EXPECT_EQ(s.queue.Resolution(), 600);
    s.printer.resolution = 300;
    EXPECT_EQ(s.queue.FooterHeight(), 42);
}

TEST(PrintQueue, ABlockAloneOnAPageHasTheSameMarginAtItsTopAsAtItsSides) {
    QueueScene s;
    TPrintItem& item = s.item({0.5f});
    s.queue.Repaginate();
    const auto frames = s.framesOf(item);
    ASSERT_EQ(frames.size(), 1u);
    // At 75 percent the block is 750 wide, which leaves 125 on each side, and 0.5 x 750 = 375
    // high, so it ends at 500. The clip starts two pixels further left and up.
    EXPECT_EQ(frames[0].DestRect, (TRect{125, 125, 875, 500}));
    EXPECT_EQ(frames[0].ClipRect, (TRect{123, 123, 875, 500}));
    EXPECT_EQ(frames[0].PageNum, 1);
    EXPECT_FALSE(frames[0].IsSplit);
    EXPECT_EQ(item.StartsOnPage(), 1);
    // A tall page content is centred instead.
    TPrintItem& tall = s.item({1.5f});
    s.queue.Repaginate();
    const auto tallFrames = s.framesOf(tall);
    ASSERT_EQ(tallFrames.size(), 1u);
    EXPECT_EQ(tallFrames[0].PageNum, 2);
    // 1.5 x 750 = 1125 high: a top margin of 125 would push it past 1200, so the 75 pixels left
    // over are halved to 37. It is on page 2 because 375 + 1125 does not fit on the first.
    EXPECT_EQ(tallFrames[0].DestRect, (TRect{125, 37, 875, 1162}));
}

TEST(PrintQueue, InTwoColumnsItemsMoveToTheNextColumnOrPageAsTheirPositionSays) {
    QueueScene s;
    s.queue.Percent = 50;
    TPrintItem& first = s.item({1.6f});
    TPrintItem& second = s.item({1.0f});
    s.queue.Repaginate();
    // Each column is 500 wide. The first item is 800 high and the second 500, together more than
    // 1200, so the second moves to the next column whole.
    EXPECT_EQ(s.framesOf(first)[0].DestRect, (TRect{0, 0, 500, 800}));
    EXPECT_EQ(s.framesOf(second)[0].DestRect, (TRect{500, 0, 1000, 500}));
    EXPECT_EQ(s.framesOf(second)[0].PageNum, 1);

    QueueScene paged;
    paged.queue.Percent = 50;
    paged.item({0.4f});
    TPrintItem& newPage = paged.item({0.4f}, TPrintPosition::ppNewPage);
    paged.queue.Repaginate();
    const auto frames = paged.framesOf(newPage);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].PageNum, 2);
    // Alone on its page, the column is centred: (1000 - 500) / 2 = 250.
    EXPECT_EQ(frames[0].DestRect.Left, 250);
    EXPECT_EQ(newPage.StartsOnPage(), 2);

    // An item taller than a page is not kept together: it starts below the previous one.
    QueueScene tall;
    tall.queue.Percent = 50;
    tall.item({0.8f});
    TPrintItem& blocks = tall.item({1.0f, 1.0f, 1.0f});
    tall.queue.Repaginate();
    const auto parts = tall.framesOf(blocks);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].PageNum, 1);
    // Three blocks of 500 make 1500, more than a page. The first starts under the 400 of the item
    // before and ends at 900; the second would end at 1400 and goes to the next column.
    EXPECT_EQ(parts[0].DestRect.Top, 400);
    EXPECT_EQ(parts[0].DestRect.Left, 0);
    EXPECT_EQ(parts[1].DestRect, (TRect{500, 0, 1000, 500}));
    // Set although the block itself is whole: it is the item that is divided between columns.
    EXPECT_TRUE(parts[1].IsSplit);
    EXPECT_EQ(parts[2].DestRect.Top, 500);
}

TEST(PrintQueue, ABlockThreePagesTallIsSplitAtTheUsableHeightAndNotMovedDown) {
    QueueScene s;
    TPrintItem& item = s.item({4.8f});
    s.queue.Repaginate();
    const auto frames = s.framesOf(item);
    ASSERT_EQ(frames.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(frames[k].PageNum, k + 1);
        // 4.8 x 750 = 3600, three times the usable height. Each frame keeps the full rectangle,
        // moved up by 1200 a page, and the clip ends at 1200 so that the footer stays free.
        EXPECT_EQ(frames[k].DestRect, (TRect{125, -1200 * k, 875, 3600 - 1200 * k}));
        EXPECT_EQ(frames[k].ClipRect, (TRect{123, -1200 * k - 2, 875, 1200}));
        EXPECT_TRUE(s.queue.Frames().GetAnySplitOnPage(k + 1));
    }
    EXPECT_TRUE(frames[1].IsSplit);
    EXPECT_TRUE(frames[2].IsSplit);
    EXPECT_EQ(s.queue.Frames().MaxPageNum(), 3);
    // The column counts as full after the last part: the next item starts a page.
    TPrintItem& next = s.item({0.1f});
    s.queue.Repaginate();
    EXPECT_EQ(next.StartsOnPage(), 4);
}

TEST(PrintQueue, TheOnePageScaleIsTheLargestWidthThatFitsAndPercentIsKept) {
    QueueScene s;
    s.item({0.5f});
    s.item({0.5f});
    // 0.5 + 0.5 of the width fit 1200 up to a width of 1000 at most; 1.0 x a < 1200 for a < 1200.
    s.queue.Percent = 40;
    EXPECT_EQ(s.queue.EstablishOnePageScale(), 100);
    EXPECT_EQ(s.queue.Percent, 40);
    // BuildPages has not been called here, so establishing the scale leaves the pages built as
    // well.
    EXPECT_EQ(s.queue.Pages().Count(), 1);

    // Even at 10 % (ten columns) a block of 130 widths needs eleven columns of 1200.
    QueueScene tooTall;
    tooTall.item({130.0f});
    // At 10 percent the block is 100 wide and 13000 high, and 13000 / 1200 is 10.8 columns. The
    // result 0 means that no width fits, and Percent keeps its default.
    EXPECT_EQ(tooTall.queue.EstablishOnePageScale(), 0);
    EXPECT_EQ(tooTall.queue.Percent, 75);
}

TEST(PrintQueue, PagesStretchEachBlockIntoItsFrameUnderItsClip) {
    QueueScene s;
    TPrintItem& item = s.item({0.5f});
    s.queue.Repaginate();
    s.queue.BuildPages();
    ASSERT_EQ(s.queue.Pages().Count(), 1);
    const auto& page = static_cast<FakePicture&>(*s.queue.Pages().GetPage(0).Metafile);
    EXPECT_EQ(page.width, 1000);
    EXPECT_EQ(page.height, 1283);
    EXPECT_EQ(page.pixelsPerInch, 600);
    EXPECT_TRUE(page.isRecorded);
    const auto& calls = page.canvas.calls();
    ASSERT_GE(calls.size(), 3u);
    // The clip has to come before the picture and be lifted after it, or it would also cut what is
    // drawn later, such as the footer.
    EXPECT_EQ(calls[0].kind, RecordingCanvas::Kind::Clip);
    EXPECT_EQ(calls[0].rect, (TRect{123, 123, 875, 500}));
    EXPECT_EQ(calls[1].kind, RecordingCanvas::Kind::Picture);
    EXPECT_EQ(calls[1].rect, (TRect{125, 125, 875, 500}));
    // The block's file holds a picture of 100 by 50.
    EXPECT_EQ(calls[1].points, (std::vector<TPoint>{{100, 50}}));
    EXPECT_EQ(calls[2].kind, RecordingCanvas::Kind::ClearClip);
    // A missing block file is an error for the caller.
    std::filesystem::remove(item.GetBlock(0).FileName);
    EXPECT_THROW(s.queue.BuildPages(), Error);
}

// The texts drawn on a page, with their positions and font heights.
std::vector<RecordingCanvas::Call> textsOn(const RecordingCanvas& canvas) {
    // Keeps the order of drawing, which the footer tests rely on: the left text is first, the page
    // number second and the farm files third.
    std::vector<RecordingCanvas::Call> texts;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text) texts.push_back(call);
    return texts;
}

TEST(PrintQueue, TheFooterNamesThePrinterTheTimeThePageAndTheFarmFiles) {
    QueueScene s;
    // Needs a name: a temporary would be destroyed at the end of its statement and the footer
    // would show the real time.
    const ClockOverride clock(EncodeDateTime(2021, 3, 5, 9, 30, 0, 0));
    // Each item asks for a new page, but the first does not leave an empty one before it: five
    // items make five pages.
    for (int k = 0; k < 5; ++k)
        s.item({0.5f}, TPrintPosition::ppNewPage, "Farm" + std::to_string(k) + ".vdnd");
    s.queue.Repaginate();
    ASSERT_EQ(s.queue.Frames().MaxPageNum(), 5);
    s.queue.BuildPages();
    ASSERT_EQ(s.queue.Pages().Count(), 5);
    const auto texts = textsOn(s.pageCanvas(1));
    ASSERT_EQ(texts.size(), 3u);
    // 8 points at 600 pixels per inch: 67 high, 33 a character on the recording canvas.
    const std::string left = "Printed by " + GetProductVersion() + " on 05 Mar 21 9:30";
    EXPECT_EQ(texts[0].text, left);
    // The text stands on the lower edge of the page, so its top is its own height of 67 above
    // 1283.
    EXPECT_EQ(texts[0].points[0], (TPoint{0, 1283 - 67}));
    EXPECT_EQ(texts[1].text, "Page 2 of 5");
    // "Page 2 of 5" has 11 characters; the place is reckoned with two more, which keeps it off the
    // right edge.
    EXPECT_EQ(texts[1].points[0].X, 1000 - 13 * 33);
    EXPECT_EQ(texts[1].points[0].Y, 1283 - 67);
    EXPECT_EQ(texts[1].font.Name, "Arial");
    // A text in PageFoot1 takes the place of the "Printed by" line. The layout is unchanged, so
    // building the pages again is enough.
    s.queue.PageFoot1 = "North Farm";
    s.queue.BuildPages();
    EXPECT_EQ(textsOn(s.pageCanvas(0))[0].text, "North Farm");
}

TEST(PrintQueue, ATooLongListOfFarmFilesLosesItsExtensionsThenShrinks) {
    QueueScene s;
    s.printer.width = 1500;
    s.queue.PageFoot1 = "x";
    TPrintItem& item = s.item({0.1f}, TPrintPosition::ppDefault, "North.VDN");
    for (const char* farm : {"South.brk", "East.vdn", "West.Brk", "South.brk"})
        s.block(item, 0.1f, farm);
    s.queue.Repaginate();
    s.queue.BuildPages();
    // "North.VDN, South.brk, East.vdn, West.Brk" (the second South.brk is in it already): 40
    // characters of 33 pixels, too wide beside "x" and "Page 1 of 1  " (33 + 429) in 1500;
    // "North,South,East,West" fits.
    auto texts = textsOn(s.pageCanvas(0));
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "North,South,East,West");
    EXPECT_EQ(texts[2].font.Height, 67);
    // The texts take 33 + 429 + 693 = 1155 of 1500, and the names start after the left text plus
    // half of the 345 left over, at 33 + 172 = 205. Extensions are removed whatever their case.
    EXPECT_EQ(texts[2].points[0].X, 33 + (1500 - (33 + 429 + 21 * 33)) / 2);

    // In 1000 it fits only at 6 points.
    s.printer.width = 1000;
    s.queue.Repaginate();
    s.queue.BuildPages();
    texts = textsOn(s.pageCanvas(0));
    EXPECT_EQ(texts[2].text, "North,South,East,West");
    EXPECT_EQ(texts[2].font.Height, 50);
}

TEST(PrintQueue, ItemsKnowTheirHeightIconAndPlaceAndTheListReorders) {
    QueueScene s;
    TPrintItem& first = s.queue.Items().Add();
    TPrintBlock& a = first.Add();
    a.AspectRatio = 0.5f;
    TPrintBlock& b = first.Add();
    b.AspectRatio = 0.4f;
    b.ColHeaderHeight = 0.05f;
    // The second block's column header is taken off the sum: 0.5 + 0.4 - 0.05 = 0.85.
    EXPECT_FLOAT_EQ(first.AspectRatio(), 0.85f);
    first.Heading1 = "Cover";
    EXPECT_EQ(first.FullCaption(), "Cover");
    struct Row {
        TPrintPosition position;
        bool isPlot;
        int icon;
    };
    // In these rows plots have the even icons and other items the odd ones.
    const Row rows[] = {
        {TPrintPosition::ppCompact, false, 1},   {TPrintPosition::ppDefault, true, 2},
        {TPrintPosition::ppNewPage, false, 3},   {TPrintPosition::ppNewPage, true, 4},
        {TPrintPosition::ppNewColumn, false, 5}, {TPrintPosition::ppNewColumn, true, 6}};
    for (const Row& row : rows) {
        first.Position = row.position;
        first.IsPlot = row.isPlot;
        EXPECT_EQ(first.ImageIndex(), row.icon);
    }
    // The queue has not been paginated, so the item has no page yet.
    EXPECT_EQ(first.StartsOnPage(), -1);
    TPrintItem& second = s.queue.Items().Add();
    TPrintItem& third = s.queue.Items().Add();
    // Exchanges the two places and leaves the item between them alone: third, second, first.
    s.queue.Items().Swap(&third, &first);
    EXPECT_EQ(&s.queue.Items().GetItem(0), &third);
    EXPECT_EQ(&s.queue.Items().GetItem(1), &second);
    EXPECT_EQ(s.queue.Items().Last(), &first);
    s.queue.Items().Delete(&second);
    EXPECT_EQ(s.queue.Items().Count(), 2);
    EXPECT_EQ(s.queue.Items().IndexOf(&second), -1);
    first.Delete(a);
    EXPECT_EQ(first.Count(), 1);
    EXPECT_EQ(first.Last(), &b);
    TPrintFrame frame;
    frame.HeaderRect = {100, 200, 300, 260};
    // Positions are percentages of the header rectangle: 25 of a width of 200 is 50 past 100, and
    // 50 of a height of 60 is 30 past 200.
    EXPECT_EQ(frame.GetHeaderXPos(25), 150);
    EXPECT_EQ(frame.GetHeaderYPos(50), 230);
}

TEST(PrintQueue, TheQueueKeepsItsFilesInAFolderOfItsOwnAndRemovesIt) {
    // Declared outside the inner block, so it is still there when the queues have been destroyed
    // and their folders are checked.
    PrintFolder base;
    FakePrinter printer;
    std::string folder;
    {
        TPrintInfo first(base.path.string());
        TPrintInfo second(base.path.string());
        folder = first.Folder();
        EXPECT_NE(folder, second.Folder());
        EXPECT_EQ(std::filesystem::path(folder).parent_path(), base.path);
        const std::string one = first.NewBlockFileName();
        const std::string two = first.NewBlockFileName();
        EXPECT_NE(one, two);
        EXPECT_EQ(std::filesystem::path(one).extension(), ".emf");
        // The file is made together with its name, which keeps the name taken before anything is
        // saved.
        EXPECT_TRUE(std::filesystem::exists(one));
        const std::string theirs = second.NewBlockFileName();
        // A file another session left in the print folder itself is not the queue's.
        const std::string stranger = (base.path / "other.emf").string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the queue looks at the folder.
        std::ofstream(stranger) << "x";
        std::ofstream(folder + "/notes.txt") << "x";
        // Clears the block files of this queue alone: the other queue's file, the one in the base
        // folder and the one without the .emf extension must all survive.
        first.ClearEMFFiles();
        EXPECT_FALSE(std::filesystem::exists(one));
        EXPECT_FALSE(std::filesystem::exists(two));
        EXPECT_TRUE(std::filesystem::exists(theirs));
        EXPECT_TRUE(std::filesystem::exists(stranger));
        EXPECT_TRUE(std::filesystem::exists(folder + "/notes.txt"));
        std::filesystem::remove(folder + "/notes.txt");
        // A file of the same name made meanwhile is not taken over.
        const std::string next = folder + "/2.emf";
        std::ofstream(next) << "taken";
        // Whatever name comes next, it must not be the existing one, and the five bytes of "taken"
        // must be left as they are.
        EXPECT_NE(first.NewBlockFileName(), next);
        EXPECT_EQ(std::filesystem::file_size(next), 5u);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The one left is other.emf: the second queue's folder went with its file as well.
    EXPECT_EQ(base.emfFiles(), 1);
}

TEST(PagePanelLayout, APortraitPageIsNineTenthsOfThePaneHighAndCentred) {
    // The height is 540, nine tenths of 600, and the width 540 x 4800 / 6600 = 393. Half of the
    // remaining 407 is 203.5, which becomes 204.
    EXPECT_EQ(PagePanelLayout(4800, 6600, 800, 600), (TRect{204, 30, 597, 570}));
    // Here the width is the limit: a height of 540 would need 742 across, more than nine tenths of
    // 800, so the page is 720 wide and 524 high.
    EXPECT_EQ(PagePanelLayout(6600, 4800, 800, 600), (TRect{40, 38, 760, 562}));
    // A page without a width has no proportions to keep and gives an empty rectangle.
    EXPECT_EQ(PagePanelLayout(0, 6600, 800, 600), TRect{});
}

}  // namespace
}  // namespace verdane::printing
