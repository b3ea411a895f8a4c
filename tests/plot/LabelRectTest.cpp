/*
 * Feeds pixel segments with a thickness into a set of run lists, then checks which runs each
 * threshold collects and where a caption lands. A segment goes to the lists whose threshold it
 * meets, and there it extends the run it adjoins or starts a new one. Drawing walks the same lists
 * in order, so that order decides how thin a stretch a caption may cover.
 */
#include "plot/LabelRect.h"

#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;

// Segments of 30 pixels with thickness 1, 1, 0.5 and 1.
TLabelRectListSet band() {
    // The thin segment 60..89 splits the first list into the runs 0..59 and 90..119, while at
    // threshold 0.5 a single run covers 0..119.
    TLabelRectListSet set;
    int x = 0;
    for (float p : {1.0f, 1.0f, 0.5f, 1.0f}) {
        set.AddPoint(x, x + 29, p);
        x += 30;
    }
    return set;
}

std::vector<RecordingCanvas::Call> textsOf(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> result;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Text) result.push_back(call);
    return result;
}

TEST(TLabelRectListSet, HoldsTwelveListsInTheirOrder) {
    TLabelRectListSet set;
    ASSERT_EQ(set.Count(), 12);
    const std::vector<float> expected{1.0f, 0.9f, 0.8f, 0.7f, 0.6f,  0.5f,
                                      0.4f, 0.3f, 0.2f, 0.1f, -1.0f, 0.0f};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(set.Lists(i).Threshold(), expected[i]) << i;
}

TEST(TLabelRectListSet, KeepsRunsPerThreshold) {
    TLabelRectListSet set;
    int x = 0;
    for (float p : {1.0f, 1.0f, 0.5f, 1.0f}) {
        set.AddPoint(x, x + 29, p);
        x += 30;
    }
    TLabelRectList& full = set.Lists(0);
    ASSERT_EQ(full.Count(), 2);
    // Both end pixels belong to a run, so 0..59 is 60 wide, and its centre is (0 + 59) / 2 = 29 in
    // whole pixels.
    EXPECT_EQ(full.Rects(0).Width(), 60);
    EXPECT_EQ(full.Rects(1).Width(), 30);
    EXPECT_EQ(full.Best().X1, 0);
    EXPECT_EQ(full.Best().Center(), 29);
    EXPECT_EQ(set.Lists(5).Best().Width(), 120);

    // The list with a negative threshold takes only segments thicker than 0, the last any.
    set.Clear();
    EXPECT_EQ(set.Lists(0).Count(), 0);
    set.AddPoint(0, 9, 0.0f);
    set.AddPoint(10, 19, 0.3f);
    EXPECT_EQ(set.Lists(10).Best().X1, 10);
    EXPECT_EQ(set.Lists(11).Best().X1, 0);
    EXPECT_EQ(set.Lists(0).Best().Width(), 1);  // never extended
}

TEST(TLabelRectListSet, CaptionGoesInTheFirstListWideEnough) {
    // Fifty pixels fit the run 0..59 of the first list. Seventy do not, so that caption moves on
    // to 0..119 at threshold 0.5, and 125 pixels fit no run, so nothing is drawn.
    struct Row {
        const char* name;
        std::string caption;
        bool isDrawn;
        int x;
    };
    // 8 points on the recording canvas: 11 pixels high, 5 wide a character.
    for (const Row& row : {Row{"50 pixels", std::string(10, 'a'), true, (0 + 59 - 50) / 2},
                           Row{"70 pixels", std::string(14, 'b'), true, (0 + 119 - 70) / 2},
                           Row{"wider than the band", std::string(25, 'c'), false, 0}}) {
        SCOPED_TRACE(row.name);
        TLabelRectListSet set = band();
        RecordingCanvas canvas;
        canvas.setBackgroundMode(BackgroundMode::Opaque);
        set.DrawLabel(canvas, 20, 41, row.caption);
        const auto drawn = textsOf(canvas);
        ASSERT_EQ(drawn.size(), row.isDrawn ? 1u : 0u);
        if (!row.isDrawn) continue;
        EXPECT_EQ(drawn[0].points[0], (TPoint{row.x, (20 + 41 - 11) / 2}));
        // The text is drawn transparent, and the mode the caller had set is back afterwards.
        EXPECT_EQ(drawn[0].backgroundMode, BackgroundMode::Transparent);
        EXPECT_EQ(drawn[0].font.Height, 11);
        EXPECT_EQ(canvas.backgroundMode(), BackgroundMode::Opaque);
        // The set keeps its runs after drawing.
        EXPECT_EQ(set.Lists(0).Count(), 2);
    }
}

}  // namespace
}  // namespace verdane
