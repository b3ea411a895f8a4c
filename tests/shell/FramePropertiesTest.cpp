/*
 * Checks a view whose back panel keeps a fixed size and is centred across the view. The tests set
 * a view width or move the panel, then read back its position. A recording card stands in for a
 * real one to show the colour that a refresh hands out.
 */
#include "shell/FrameProperties.h"

#include "ShellTestSupport.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

// A card that records the colours it is given.
class RecordingCard : public CardPanel {
public:
    bool isVisible() const override { return true; }
    TRect bounds() const override { return m_bounds; }
    void SetBounds(const TRect& bounds) override { m_bounds = bounds; }
    std::vector<TRect> visibleChildBounds() const override { return {}; }
    // The whole history is kept, since a card may be coloured more than once; the test looks at
    // the last entry.
    void setColor(TColor color) override { colors.push_back(color); }
    void setBevels(TPanelBevel, TPanelBevel) override {}
    void detachFromAlignment() override {}
    void setParent(CardHost&) override {}

    std::vector<TColor> colors;

private:
    TRect m_bounds{0, 0, 100, 60};
};

class FramePropertiesTest : public ShellTest {};

TEST_F(FramePropertiesTest, IsAFixedSizeViewOfThePropertiesPage) {
    TFrameProperties view;
    EXPECT_EQ(view.Title().PageName(), "Properties");
    EXPECT_FALSE(view.Sizeable());
    EXPECT_EQ(view.TabIndex(), 0);
    EXPECT_EQ(view.PanelBack().Width(), 320);
    EXPECT_EQ(view.PanelBack().Height(), 233);
    EXPECT_EQ(view.PanelBack().Color(), clBlack);
    EXPECT_EQ(view.PanelBack().BorderWidth(), 1);
    EXPECT_EQ(view.DefaultWidth(), 340);
    EXPECT_EQ(view.DefaultHeight(), CaptionButtonHeight() + 233 + 26);

    // The caption button height is shared outside the view, so it is put back afterwards. The view
    // must read it anew on request: with 30 the height is 30 + 233 + 26 = 289.
    const int before = CaptionButtonHeight();
    SetCaptionButtonHeight(30);
    EXPECT_EQ(view.DefaultHeight(), 30 + 233 + 26);
    SetCaptionButtonHeight(before);
}

TEST_F(FramePropertiesTest, CentresItsPanelNearTheTop) {
    // Left is half of what the 320 wide panel leaves free: (400 - 320) / 2 = 40. At 321 the one
    // spare pixel halves to 0.
    const struct {
        int width;
        int left;
    } cases[] = {{400, 40}, {340, 10}, {321, 0}, {700, 190}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        TFrameProperties view;
        view.SetViewWidth(c.width);
        EXPECT_EQ(view.PanelBack().Left(), c.left);
        EXPECT_EQ(view.PanelBack().Top(), 7);
        EXPECT_EQ(view.PanelBack().Width(), 320);
    }
}

TEST_F(FramePropertiesTest, RefreshRecentresAndColoursTheCards) {
    TFrameProperties view;
    RecordingCard card;
    view.Cards().Add(card);
    view.SetViewWidth(400);
    // A panel moved away (a rescale) goes back to the centre on refresh.
    view.PanelBack().SetBounds(0, 0, 400, 291);
    view.Refresh();
    EXPECT_EQ(view.PanelBack().Left(), 0);
    EXPECT_EQ(view.PanelBack().Top(), 7);
    ASSERT_FALSE(card.colors.empty());
    EXPECT_EQ(card.colors.back(), view.Palette().PropertiesSubPanel.Face());

    // Centring uses the panel's present width, not 320: (400 - 200) / 2 = 100.
    view.PanelBack().SetBounds(0, 0, 200, 291);
    view.Refresh();
    EXPECT_EQ(view.PanelBack().Left(), 100);
}

}  // namespace
}  // namespace verdane::test
