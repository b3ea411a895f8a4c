// Pictures over QPicture: recorded through the canvas, kept in files, drawn stretched under the
// canvas's clip whatever the resolution of the device.

#include "platform/qt/QtPicture.h"

#include "../ScratchFolder.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtClipboard.h"
#include "platform/rtl/Error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <fstream>

namespace verdane {
namespace {

TColor pixelOf(const QImage& image, int x, int y) {
    // QRgb keeps red in a higher byte than blue, so the channels are taken out one by one and
    // packed again to compare with RGB() and clWhite.
    const QRgb rgb = image.pixel(x, y);
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// A picture of 100 by 50: a blue field with a red square in its top-left quarter, and a clip of
// its own around the square.
void recordField(QtPicture& picture) {
    Canvas& canvas = picture.BeginRecording(100, 50, 600);
    EXPECT_EQ(canvas.pixelsPerInch(), 600);
    canvas.brush() = {RGB(0, 0, 255), BrushStyle::Solid};
    canvas.fillRect({0, 0, 100, 50});
    // The second fill asks for the whole field, and only this clip cuts it down to 50 by 25. A
    // recording that lost the clip would come out entirely red.
    canvas.setClipRect({0, 0, 50, 25});
    canvas.brush() = {RGB(255, 0, 0), BrushStyle::Solid};
    canvas.fillRect({0, 0, 100, 50});
    canvas.clearClip();
    picture.EndRecording();
}

QImage drawnInto(const Picture& picture, const TRect& rect, int dotsPerMeter,
                 const std::optional<TRect>& clip = std::nullopt) {
    // The size in pixels is fixed, and just the stated resolution varies. A picture scaled by dots
    // per inch instead of by its rectangle would therefore land elsewhere.
    QImage image(300, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    // The clip is set before drawing, as it has to limit the replay of the picture, including the
    // clip calls recorded in it.
    if (clip) canvas.setClipRect(*clip);
    canvas.drawPicture(rect, picture);
    return image;
}

// The 100 by 50 picture is drawn into 200 by 100 pixels, a factor of 2. The red 50 by 25 corner
// thus covers 100 by 50 pixels, x 20 to 119 and y 10 to 59.
TEST(QtPicture, IsStretchedIntoItsRectangleAtAnyResolution) {
    QtPicture picture;
    recordField(picture);
    EXPECT_EQ(picture.Width(), 100);
    EXPECT_EQ(picture.Height(), 50);
    EXPECT_EQ(picture.PixelsPerInch(), 600);
    // 3780 dots per metre are about 96 per inch, 23622 about 600, which is the picture's own
    // resolution.
    for (const int dotsPerMeter : {3780, 23622}) {
        SCOPED_TRACE(dotsPerMeter);
        const QImage image = drawnInto(picture, {20, 10, 220, 110}, dotsPerMeter);
        EXPECT_EQ(pixelOf(image, 20, 10), RGB(255, 0, 0));
        EXPECT_EQ(pixelOf(image, 119, 59), RGB(255, 0, 0));
        // One pixel of slack is left after the red edge at (120, 60), and likewise after the right
        // and bottom edges below.
        EXPECT_EQ(pixelOf(image, 121, 61), RGB(0, 0, 255));
        EXPECT_EQ(pixelOf(image, 219, 109), RGB(0, 0, 255));
        EXPECT_EQ(pixelOf(image, 221, 50), clWhite);
        EXPECT_EQ(pixelOf(image, 100, 111), clWhite);
        EXPECT_EQ(pixelOf(image, 19, 50), clWhite);
    }
}

// Replaying the picture sets a clip and clears it again. Neither may widen the canvas's clip: the
// blue fill stays inside 60 to 149 by 30 to 89, as right and bottom are exclusive.
TEST(QtPicture, TheCanvasClipHoldsAlsoForThePicturesOwnClip) {
    QtPicture picture;
    recordField(picture);
    const QImage image = drawnInto(picture, {20, 10, 220, 110}, 3780, TRect{60, 30, 150, 90});
    EXPECT_EQ(pixelOf(image, 59, 50), clWhite);
    EXPECT_EQ(pixelOf(image, 60, 30), RGB(255, 0, 0));
    // Past the red edge at (120, 60) but within the clip, so the blue field shows.
    EXPECT_EQ(pixelOf(image, 130, 80), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(image, 150, 80), clWhite);
    EXPECT_EQ(pixelOf(image, 100, 90), clWhite);
    EXPECT_EQ(pixelOf(image, 100, 29), clWhite);
}

TEST(QtPicture, APictureDrawnUnderAClipIntoAPictureStaysInsideIt) {
    QtPicture block;
    recordField(block);
    QtPicture page;
    Canvas& canvas = page.BeginRecording(300, 200, 600);
    canvas.setClipRect({60, 30, 150, 90});
    canvas.drawPicture({20, 10, 220, 110}, block);
    // The strip below lies outside the block's clip and shows only if clearing the clip is
    // recorded too.
    canvas.clearClip();
    canvas.brush() = {RGB(0, 160, 0), BrushStyle::Solid};
    canvas.fillRect({0, 150, 300, 160});
    page.EndRecording();
    // The page is drawn at its own size, so image pixels equal page coordinates.
    const QImage image = drawnInto(page, {0, 0, 300, 200}, 23622);
    // Inside the block's rectangle but outside the clip around it.
    EXPECT_EQ(pixelOf(image, 30, 15), clWhite);
    EXPECT_EQ(pixelOf(image, 60, 30), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(image, 149, 89), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(image, 200, 100), clWhite);
    EXPECT_EQ(pixelOf(image, 10, 155), RGB(0, 160, 0));
}

TEST(QtPicture, ARoundTripThroughItsFileDrawsTheSame) {
    testing::ScratchFolder folder;
    QtPicture picture;
    recordField(picture);
    const std::string file = folder / "1.emf";
    picture.SaveToFile(file);
    QtPicture loaded;
    loaded.LoadFromFile(file);
    EXPECT_EQ(loaded.Width(), 100);
    EXPECT_EQ(loaded.Height(), 50);
    EXPECT_EQ(loaded.PixelsPerInch(), 600);
    // QImage compares the whole pixel contents, so a shift of a single pixel would fail.
    EXPECT_EQ(drawnInto(loaded, {20, 10, 220, 110}, 3780),
              drawnInto(picture, {20, 10, 220, 110}, 3780));
    // A picture drawn into a picture (a page of blocks) keeps its place too.
    QtPicture page;
    Canvas& canvas = page.BeginRecording(300, 200, 600);
    canvas.drawPicture({20, 10, 220, 110}, loaded);
    page.EndRecording();
    // The page is drawn one to one, so the nested block must give the same image as the block
    // drawn directly into that rectangle.
    EXPECT_EQ(drawnInto(page, {0, 0, 300, 200}, 3780), drawnInto(loaded, {20, 10, 220, 110}, 3780));
}

TEST(QtPicture, AMissingFileOrOneThatIsNoPictureIsAnError) {
    testing::ScratchFolder folder;
    QtPicture picture;
    EXPECT_THROW(picture.LoadFromFile(folder / "absent.emf"), Error);
    // An empty file, plain text and a short run of bytes. The last string is given its length of 8
    // because it contains zero bytes, where a string made from the bare literal would end.
    for (const std::string& bytes : {std::string(), std::string("not a picture at all"),
                                     std::string("\x56\x44\x50\x31\x00\x00\x00\x10", 8)}) {
        const std::string file = folder.write("bad.emf", bytes);
        EXPECT_THROW(picture.LoadFromFile(file), Error);
    }
    // Saving does not create missing folders; it reports them as an error.
    EXPECT_THROW(picture.SaveToFile(folder / "no/such/folder/1.emf"), Error);
}

TEST(QtPicture, AMappedRecordingDrawsItsLogicalSizeIntoThePicturesOwn) {
    QtPicture picture;
    // 200 by 100 logical pixels onto a picture of 100 by 50: the red square of the logical top-left
    // quarter fills the picture's.
    Canvas& canvas = picture.BeginMappedRecording(100, 50, 200, 100, 600);
    EXPECT_EQ(canvas.pixelsPerInch(), 600);
    canvas.brush() = {RGB(0, 0, 255), BrushStyle::Solid};
    canvas.fillRect({0, 0, 200, 100});
    canvas.brush() = {RGB(255, 0, 0), BrushStyle::Solid};
    canvas.fillRect({0, 0, 100, 50});
    picture.EndRecording();
    EXPECT_EQ(picture.Width(), 100);
    EXPECT_EQ(picture.Height(), 50);
    const QImage image = drawnInto(picture, {0, 0, 100, 50}, 3780);
    // The points keep two pixels away from the red edge at (50, 25), so that rounding or smoothing
    // there does not matter.
    EXPECT_EQ(pixelOf(image, 48, 23), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(image, 52, 27), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(image, 98, 48), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(image, 101, 25), clWhite);
}

// The base's mapped recording, as pictures other than the window layer's have it.
class PlainPicture : public Picture {
public:
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    int PixelsPerInch() const override { return 0; }
    // Hands out the public member, so a test can tell by its address that the base forwarded to
    // this method.
    Canvas& BeginRecording(int, int, int) override { return canvas; }
    void EndRecording() override {}
    void SaveToFile(const std::string&) const override {}
    void LoadFromFile(const std::string&) override {}
    RecordingCanvas canvas;
};

// With equal sizes the base passes on to BeginRecording. A logical width of 15 on a width of 10
// would need scaling, which the base refuses with an Error.
TEST(Picture, OnlyAnUnmappedRecordingNeedsNoOverride) {
    PlainPicture picture;
    EXPECT_EQ(&picture.BeginMappedRecording(10, 20, 10, 20, 96), &picture.canvas);
    EXPECT_THROW(picture.BeginMappedRecording(10, 20, 15, 20, 96), Error);
}

// 2540 units at 2540 per inch are 1 inch and 1270 are half an inch, hence 300 by 150 pixels. The
// fill covers the left half, x 0 to 149; the rest of the image must be white.
TEST(QtClipboard, APictureGoesOnAsAnImageAt300PixelsPerInch) {
    QtPicture picture;
    Canvas& canvas = picture.BeginRecording(2540, 1270, 2540);  // 1 by 0.5 inch
    canvas.brush() = {RGB(255, 0, 0), BrushStyle::Solid};
    canvas.fillRect({0, 0, 1270, 1270});
    picture.EndRecording();
    QtClipboard clipboard;
    clipboard.SetPicture(picture);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.width(), 300);
    ASSERT_EQ(image.height(), 150);
    EXPECT_EQ(pixelOf(image, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(image, 250, 100), clWhite);
}

TEST(MemoryClipboard, APictureReplacesTextAndBitmapAndKeepsItsSize) {
    QtPicture picture;
    // An empty recording is enough, since this clipboard is asked only for the picture's size and
    // resolution.
    picture.BeginRecording(40, 30, 600);
    picture.EndRecording();
    MemoryClipboard clipboard;
    clipboard.SetText("text");
    clipboard.SetPicture(picture);
    EXPECT_FALSE(clipboard.HasText());
    EXPECT_FALSE(clipboard.GetBitmap().has_value());
    EXPECT_EQ(clipboard.PictureHeld(), (ClipboardPicture{40, 30, 600}));
    // The replacement works the other way too: a bitmap drops the picture.
    clipboard.SetBitmap(Bitmap(2, 2));
    EXPECT_FALSE(clipboard.PictureHeld().has_value());
}

TEST(Picture, WithoutTheWindowLayerThereAreNoPicturesAndOnlyWindowCanvasesDrawThem) {
    try {
        CreatePicture();
        // Reached only if CreatePicture did not throw.
        ADD_FAILURE() << "a picture was made without a factory";
    } catch (const Error& error) {
        EXPECT_EQ(std::string(error.what()), "Printing needs the window program.");
    }
    {
        // The factory is in force for the lifetime of this object. After the block CreatePicture
        // throws again, so the registration leaves nothing behind for other tests.
        const PictureFactoryRegistration registration(MakeQtPicture);
        EXPECT_NE(dynamic_cast<QtPicture*>(CreatePicture().get()), nullptr);
    }
    EXPECT_THROW(CreatePicture(), Error);
    QtPicture picture;
    recordField(picture);
    RecordingCanvas recording;
    recording.drawPicture({1, 2, 3, 4}, picture);
    // The picture is noted as one call and not replayed: its rectangle, and its own size of 100 by
    // 50 as the single point.
    ASSERT_EQ(recording.calls().size(), 1u);
    EXPECT_EQ(recording.calls()[0].kind, RecordingCanvas::Kind::Picture);
    EXPECT_EQ(recording.calls()[0].rect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(recording.calls()[0].points, (std::vector<TPoint>{{100, 50}}));
}

}  // namespace
}  // namespace verdane
