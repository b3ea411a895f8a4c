/*
 * Draws single nodes of the farm tree on a recording canvas and checks which calls came out,
 * where, and in which font and colour. Each test builds a farm through the shared fixture, loads
 * the tree, sends one node through draw() with the fixed rectangle r, and picks calls out of the
 * result with find(). The result is a copy, so draws of the same node in different states can be
 * compared although the canvas is cleared between them.
 */
#include "Common/VerdanePalette.h"
#include "FrameTreeTestSupport.h"
#include "farm/SpeciesGroupList.h"
#include "farm/TreeViewUtil.h"
#include "platform/canvas/RecordingCanvas.h"
#include "shell/FrameTreeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using DrawKind = RecordingCanvas::Kind;

// Nodes drawn on a recording canvas with a 10-pixel font: 5 pixels a character.
class FrameTreeDrawTest : public FrameTreeTest {
protected:
    std::vector<RecordingCanvas::Call> draw(const TTreeNode& node, bool selected = false,
                                            bool focused = true) {
        // Without this the calls of an earlier draw in the same test would be found again.
        m_canvas.clear();
        m_canvas.font().Height = 10;
        // The brush starts in the tree's face colour, so a test can tell whether DrawNode has put
        // it back after filling with another.
        m_canvas.brush() = Brush{VerdanePalette().TreeView.Face(), BrushStyle::Solid};
        tree.DrawNode(m_canvas, node, r, {selected, focused});
        std::vector<RecordingCanvas::Call> drawn;
        for (const auto& call : m_canvas.calls())
            if (call.kind != DrawKind::MeasureText) drawn.push_back(call);
        return drawn;
    }
    // Gives the first call of the kind, or null. An empty text matches whatever was drawn. The
    // pointer points into the vector passed in, so that vector must be kept in a variable for as
    // long as the result is used.
    static const RecordingCanvas::Call* find(const std::vector<RecordingCanvas::Call>& calls,
                                             DrawKind kind, const std::string& text = {}) {
        for (const auto& call : calls)
            if (call.kind == kind && (text.empty() || call.text == text)) return &call;
        return nullptr;
    }

    RecordingCanvas m_canvas;
    // The node's caption rectangle, 50 wide and 12 high. Icons are expected to the left of it and
    // area or file labels to the right.
    const TRect r{40, 20, 90, 32};
};

TEST_F(FrameTreeDrawTest, AFarmShowsItsIconAndItsFileNameInSmallGreyText) {
    TFarm& farm = addFarm("Home");
    farm.SetFileName("home.vdnd");
    tree.Load();
    const auto calls = draw(*nodeOf(farm));
    const auto* icon = find(calls, DrawKind::Draw);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->points.front(), (TPoint{r.Left - 19, r.Top + 1}));
    const auto* label = find(calls, DrawKind::TextRect, "home.vdnd");
    ASSERT_NE(label, nullptr);
    // Measured in the label's font, and tall enough for its descenders below the text's top.
    RecordingCanvas labelFont;
    labelFont.font().Name = "Arial";
    labelFont.font().Height = 9;
    const int width = labelFont.textWidth("home.vdnd");
    const int height = labelFont.textHeight("home.vdnd");
    EXPECT_EQ(label->rect.Left, r.Right + 3);
    EXPECT_EQ(label->rect.Right, r.Right + 3 + width);
    EXPECT_EQ(label->rect.Top, r.Top);
    EXPECT_GE(label->rect.Bottom, r.Top + 4 + height);
    EXPECT_EQ(label->points.front(), (TPoint{r.Right + 3, r.Top + 4}));
    EXPECT_EQ(label->font.Color, RGB(97, 97, 97));
    EXPECT_EQ(label->font.Name, "Arial");
    // 7 * 96 / 72 is 9.33, which comes to 9 whole pixels.
    EXPECT_EQ(label->font.Height, 9);  // 7 points at 96 pixels an inch
    // No box of its own over the row, which may be a selection.
    EXPECT_EQ(find(calls, DrawKind::FillRect), nullptr);
}

TEST_F(FrameTreeDrawTest, LockedPlansRedrawTheCaptionAndTheSelectionWithoutFocusIsHighlighted) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 1, "North");
    tree.Load();
    const auto unlocked = draw(*nodeOf(north));
    EXPECT_EQ(find(unlocked, DrawKind::Text, "North"), nullptr);
    // The tree is not loaded again after this, so the lock has to be noticed while the node is
    // drawn.
    farm.Plan()->SetLocked(true);
    const auto locked = draw(*nodeOf(north));
    const auto* caption = find(locked, DrawKind::Text, "North");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->points.front(), (TPoint{r.Left + 2, r.Top + 1}));
    EXPECT_EQ(caption->font.Color, VerdanePalette().TreeView.Text());
    // Unlocked again, so the highlight below is checked without the redrawn caption of a locked
    // plan.
    farm.Plan()->SetLocked(false);

    const auto unfocused = draw(*nodeOf(north), true, false);
    const auto* fill = find(unfocused, DrawKind::FillRect);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->brush.Color, RGB(170, 182, 202));
    // "North" has 5 characters of 5 pixels, so the box is 25 + 4 = 29 wide, from 40 to 69. It runs
    // from 20 to 33, one pixel below r.Bottom.
    EXPECT_EQ(fill->rect, (TRect{r.Left, r.Top, r.Left + 5 * 5 + 4, r.Top + 10 + 3}));
    // With focus a fill may be drawn or not; it just must not have the colour kept for the
    // unfocused selection.
    for (const auto& call : draw(*nodeOf(north), true, true))
        if (call.kind == DrawKind::FillRect) {
            EXPECT_NE(call.brush.Color, RGB(170, 182, 202));
        }
    EXPECT_EQ(m_canvas.brush().Color, VerdanePalette().TreeView.Face());
}

TEST_F(FrameTreeDrawTest, IconsSitInTheImageSlotByKind) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    farm.SetShowFarmlets(true);
    // With units shown on the farm and species shown on the unit, the nodes nest as farm, unit,
    // species group, enterprise, mob, so one tree holds the three kinds tested.
    farm.Plan()->Farmlets().GetUnit(0)->SetShowSpecies(true);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", 0);
    farm.Plan()->SpeciesGroups().Touch();
    tree.Load();
    struct Case {
        const char* name;
        TTreeNode* node;
        TPoint at;
    };
    // A unit's node holds the plan as its object and the unit's index as its state index, so it is
    // looked up by both.
    TTreeNode* unit = nodeOf(*farm.Plan(), 0);
    ASSERT_NE(unit, nullptr);
    TTreeNode* group = nodeOf(dairy)->Parent();
    const Case cases[] = {{"mob", nodeOf(cows), {r.Left - 19, r.Top}},
                          {"species group", group, {r.Left - 22, r.Top + 3}},
                          {"farm unit", unit, {r.Left - 17, r.Top + 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto calls = draw(*c.node);
        const auto* icon = find(calls, DrawKind::Draw);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->points.front(), c.at);
    }
}

TEST_F(FrameTreeDrawTest, ACollapsedUnitShowsItsAreaInTheUnitsColumn) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Hill country"});
    farm.SetShowFarmlets(true);
    // "5.5 ha" and "120 ha" are both six characters, 30 pixels, so the two area terms below cancel
    // out and the label starts at 40 + 60 + 17 = 117.
    addBlock(farm, 0, "North", 0, 5.5f);
    addBlock(farm, 0, "South", 1, 120.0f);
    tree.Load();
    TTreeNode& milking = *nodeOf(*farm.Plan(), 0);
    milking.Expanded = true;
    const auto expanded = draw(milking);
    EXPECT_EQ(find(expanded, DrawKind::TextRect), nullptr);
    // Set on the node itself, with no reload, so the reference stays good and only the drawing
    // differs.
    milking.Expanded = false;
    const auto calls = draw(milking);
    const auto* label = find(calls, DrawKind::TextRect);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "(5.5 ha)");
    // Widest unit name "Hill country" (60) and widest area "120 ha" (30), less "5.5 ha" (30).
    EXPECT_EQ(label->rect.Left, r.Left + 60 + 30 - 30 + 17);
    // 8 * 96 / 72 is 10.67, so the height is rounded to the nearest pixel and not cut off.
    EXPECT_EQ(label->font.Height, 11);  // 8 points
    EXPECT_EQ(label->points.front().Y, r.Top + 2);
    // The width cache is not left holding the tree's canvas.
    EXPECT_EQ(farm.Plan()->TreeViewUtil().Canvas(), nullptr);
}

}  // namespace
}  // namespace verdane::test
