#include "controls/model/TextBox.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Rounding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

struct Drawn {
    std::string text;
    TPoint at;
    int points;
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& drawn) {
    return out << '"' << drawn.text << "\" at (" << drawn.at.X << ", " << drawn.at.Y << ") size "
               << drawn.points;
}

// The box drawn on a 96-pixel-per-inch recording canvas (characters half the font height wide).
std::vector<Drawn> draw(const std::string& text, const TRect& rect, int* endSize = nullptr) {
    RecordingCanvas canvas;
    TTextBox box;
    box.SetCanvas(&canvas);
    box.SetText(text);
    box.SetRect(rect);
    box.DrawText();
    std::vector<Drawn> drawn;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text)
            drawn.push_back({call.text, call.points[0], MulDiv(call.font.Height, 72, 96)});
    if (endSize != nullptr) *endSize = canvas.fontSize();
    return drawn;
}

TEST(TextBox, ShrinksAndWrapsUntilTheTextFits) {
    int size = 0;
    EXPECT_EQ(draw("Pasture Silage (no cost)", {0, 0, 100, 40}, &size),
              (std::vector<Drawn>{{"Pasture Silage", {8, 7}, 10}, {"(no cost)", {23, 20}, 10}}));
    EXPECT_EQ(size, 10);
    EXPECT_EQ(draw("Maize", {0, 0, 100, 40}, &size), (std::vector<Drawn>{{"Maize", {30, 12}, 12}}));
    EXPECT_EQ(size, 12);
    // Offsets follow the box.
    EXPECT_EQ(draw("Maize", {10, 20, 110, 60}), (std::vector<Drawn>{{"Maize", {40, 32}, 12}}));
}

TEST(TextBox, EmptyTextDrawsNothingAndEndsBelowTheSmallestSize) {
    int size = 0;
    EXPECT_TRUE(draw("", {0, 0, 100, 40}, &size).empty());
    EXPECT_EQ(size, 6);
    // Too long at any size: nothing.
    EXPECT_TRUE(draw("Undeveloped", {0, 0, 20, 40}, &size).empty());
    EXPECT_EQ(size, 6);
}

TEST(TextBox, AtTheSmallestSizeTheWholeBoxAndTwoPixelsMoreCount) {
    // 9 pixels of "lg" at size 7 fit 9 + 2 but not Round(95 % of 9) = 9.
    EXPECT_EQ(draw("Kale", {0, 0, 16, 9}), (std::vector<Drawn>{{"Kale", {0, 0}, 7}}));
}

TEST(TextBox, WordsSplitAtBlanksAndQuotedWordsKeepThem) {
    TTextBox box;
    box.SetText("\"Dry Cows\" bought");
    EXPECT_EQ(box.Words(), (std::vector<std::string>{"Dry Cows", "bought"}));
    box.SetText("Maize,bought  silage");
    EXPECT_EQ(box.Words(), (std::vector<std::string>{"Maize,bought", "silage"}));
}

TEST(TextBox, WrapJoinsTheNarrowestPairFirst) {
    RecordingCanvas canvas;
    TTextBox box;
    box.SetCanvas(&canvas);
    box.SetText("aa b c dd");
    box.Wrap(3);
    // "b" + "c" is the narrowest joined pair.
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{"aa", "b c", "dd"}));
    box.Wrap(2);
    // "aab c" and "b cdd" are both 5 wide: the first pair joins.
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{"aa b c", "dd"}));
    box.SetText("x y z");
    box.Wrap(2);
    // A tie: the first pair.
    EXPECT_EQ(box.Lines(), (std::vector<std::string>{"x y", "z"}));
    box.Wrap(0);
    EXPECT_TRUE(box.Lines().empty());
    box.Wrap(4);
    EXPECT_TRUE(box.Lines().empty());
}

}  // namespace
}  // namespace verdane
