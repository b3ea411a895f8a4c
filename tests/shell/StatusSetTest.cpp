#include "shell/StatusSet.h"

#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

constexpr TColor StatusFace = RGB(230, 227, 227);
constexpr TColor StatusBlue = RGB(0, 0, 255);
constexpr TColor StatusRed = RGB(255, 0, 0);

struct StatusDrawn {
    std::vector<TRect> fills;
    std::vector<RecordingCanvas::Call> texts;
};

StatusDrawn statusDrawnOn(const RecordingCanvas& canvas) {
    StatusDrawn drawn;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::FillRect) {
            EXPECT_EQ(call.brush.Color, StatusFace);
            drawn.fills.push_back(call.rect);
        }
        if (call.kind == RecordingCanvas::Kind::Text) drawn.texts.push_back(call);
    }
    return drawn;
}

struct StatusSingleCase {
    const char* name;
    bool intact;
    bool feasible;
    std::string text;
    TColor color;
};

// The recording canvas measures Arial 8 (11 pixels high) at 5 pixels a character, 6 when bold.
TEST(StatusItem, OneItemAloneIsCentredInItsColourAndWeight) {
    const StatusSingleCase cases[] = {
        {"not run", false, false, "Feasibility", clGray},
        {"not run, feasible left over", false, true, "Feasibility", clGray},
        {"infeasible", true, false, "Not Feasible", StatusRed},
        {"feasible", true, true, "Feasible", StatusBlue},
    };
    const TRect box{0, 0, 93, 41};
    for (const StatusSingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStatusSet status;
        status.TheUnit().SetActive(false);
        status.Farm().SetIntact(c.intact);
        status.Farm().SetFeasible(c.feasible);
        RecordingCanvas canvas;
        status.Draw(canvas, box);
        const StatusDrawn drawn = statusDrawnOn(canvas);
        EXPECT_EQ(drawn.fills, std::vector<TRect>{box});
        ASSERT_EQ(drawn.texts.size(), 1u);
        const RecordingCanvas::Call& text = drawn.texts[0];
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.font.Name, "Arial");
        EXPECT_EQ(text.font.Height, 11);
        EXPECT_EQ(text.font.Color, c.color);
        // Bold only for a result; the grey word is regular.
        EXPECT_EQ(text.font.Bold, c.intact);
        const int width = static_cast<int>(c.text.size()) * (c.intact ? 6 : 5);
        EXPECT_EQ(text.points[0], (TPoint{(93 - width) / 2, (41 - 11) / 2}));
    }
}

TEST(StatusSet, AnActiveUnitSplitsTheBoxWhenEitherItemIsIntact) {
    TStatusSet status;
    status.Farm().SetIntact(true);
    status.Farm().SetFeasible(true);
    status.TheUnit().SetIntact(true);
    RecordingCanvas canvas;
    status.Draw(canvas, {0, 4, 93, 45});
    // m = (4 + 45) div 2 - 1 = 23.
    StatusDrawn drawn = statusDrawnOn(canvas);
    EXPECT_EQ(drawn.fills, (std::vector<TRect>{{0, 4, 93, 23}, {0, 23, 93, 45}}));
    ASSERT_EQ(drawn.texts.size(), 2u);
    EXPECT_EQ(drawn.texts[0].text, "Feasible");
    EXPECT_EQ(drawn.texts[0].font.Color, StatusBlue);
    EXPECT_FALSE(drawn.texts[0].font.Bold);
    EXPECT_EQ(drawn.texts[0].points[0], (TPoint{(93 - 40) / 2, (4 + 23 - 11) / 2}));
    EXPECT_EQ(drawn.texts[1].text, "Not Feasible");
    EXPECT_EQ(drawn.texts[1].font.Color, StatusRed);
    EXPECT_FALSE(drawn.texts[1].font.Bold);
    EXPECT_EQ(drawn.texts[1].points[0], (TPoint{(93 - 60) / 2, (23 + 45 - 11) / 2}));

    // Split with the farm's results out of date: its half holds no word, not even "Feasibility".
    status.Farm().SetIntact(false);
    canvas.clear();
    status.Draw(canvas, {0, 4, 93, 45});
    drawn = statusDrawnOn(canvas);
    EXPECT_EQ(drawn.fills.size(), 2u);
    ASSERT_EQ(drawn.texts.size(), 1u);
    EXPECT_EQ(drawn.texts[0].text, "Not Feasible");
}

TEST(StatusSet, TheFarmAloneFillsTheBoxUnlessTheUnitIsActiveAndSomethingIsIntact) {
    struct Case {
        const char* name;
        bool unitActive;
        bool farmIntact;
        bool unitIntact;
    };
    const Case cases[] = {
        {"unit inactive, both intact", false, true, true},
        {"unit active, neither intact", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStatusSet status;
        status.TheUnit().SetActive(c.unitActive);
        status.Farm().SetIntact(c.farmIntact);
        status.TheUnit().SetIntact(c.unitIntact);
        RecordingCanvas canvas;
        status.Draw(canvas, {0, 0, 93, 41});
        const StatusDrawn drawn = statusDrawnOn(canvas);
        EXPECT_EQ(drawn.fills, std::vector<TRect>{(TRect{0, 0, 93, 41})});
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_TRUE(drawn.texts[0].font.Bold || !c.farmIntact);
    }
}

}  // namespace
}  // namespace verdane::test
