/*
 * Checks the paddock map dialog, from how it divides its paint box into cells to how clicks and
 * drags select paddocks and how the window is confirmed. The fixture fills a block, adds a map
 * item per paddock, sets the box size, arranges the grid and paints onto a recording canvas. That
 * order matters: the grid depends on the box size, and mouse positions are taken from the
 * rectangles of the last paint. The mouse handlers change the selected flags of the items, which
 * the status text, buttons, hint and fill colours then follow.
 */
#include "screens/17-dialogs/FPaddockSelect.h"

#include "../../land/LandTestSupport.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A paint box of aspect 1.5: (601 - 1) / (402 - 2).
constexpr int MapWideWidth = 601;
constexpr int MapWideHeight = 402;

// A block of paddocks of the given areas, named P1, P2, ..., on a map of its own.
class PaddockMapTest : public ::testing::Test {
protected:
    // Meant to be called once per test: it clears the block's paddock list but not the map, whose
    // items point at those paddocks. An item carries its own name besides the pointer, so a test
    // that renames a paddock has to update both.
    void addPaddocks(const std::vector<float>& areas) {
        TPaddockList& list = block.Paddocks().List();
        list.Clear();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            TPaddock& paddock = *list.AddPaddock();
            paddock.SetName("P" + std::to_string(i + 1));
            paddock.SetArea(areas[i]);
            TPaddockMapItem& item = dialog.Map().Add();
            item.Name = paddock.Name();
            item.Paddock = &paddock;
        }
        // The size comes first because the arrangement depends on it, and painting comes last
        // because it uses the row and column counts.
        dialog.SetPaintBoxSize(MapWideWidth, MapWideHeight);
        dialog.ArrangePaddocks();
        paint();
    }
    void paint() {
        canvas.clear();
        dialog.PaintBox1Paint(canvas);
    }
    // The centre of item i as last painted.
    MouseEvent at(int i, TShiftState shift = {}) const {
        const TPaddockMapItem& item = dialog.Map().GetItem(i);
        return {TMouseButton::mbLeft, shift, (item.X1 + item.X2) / 2, (item.Y1 + item.Y2) / 2};
    }
    // Press and release at the same point, so no drag is left open for the next step.
    void click(int i, TShiftState shift = {}) {
        dialog.PaintBox1MouseDown(at(i, shift));
        dialog.PaintBox1MouseUp(at(i, shift));
    }
    std::vector<bool> selection() const {
        std::vector<bool> selected;
        for (int i = 0; i < dialog.Map().Count(); ++i)
            selected.push_back(dialog.Map().GetItem(i).Selected);
        return selected;
    }
    // Painting makes one rectangle per paddock, so entry i of the result is the fill of item i.
    std::vector<TColor> fills() const {
        std::vector<TColor> colors;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Rectangle) colors.push_back(call.brush.Color);
        return colors;
    }

    // The order of these members matters: block refers into land, and dialog holds pointers to the
    // block's paddocks. Being declared later, dialog is destroyed while they still exist.
    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 30.0f);
    TfrmPaddockSelect dialog;
    RecordingCanvas canvas;
};

TEST_F(PaddockMapTest, ArrangesRowsAndColumnsForTheBoxShape) {
    struct Case {
        const char* name;
        int paddocks;
        int width;
        int height;
        int rows;
        int cols;
    };
    // One pixel of width and two of height are left out, so 601 by 402 gives 600 by 400. Six
    // paddocks in 2 rows of 3 are then squares of 200. The tall box of 21 by 1002 gives 20 by
    // 1000, and the flat one comes out with a height of 0, which is where the one-pixel minimum
    // applies.
    const Case cases[] = {
        {"one paddock", 1, MapWideWidth, MapWideHeight, 1, 1},
        {"two paddocks", 2, MapWideWidth, MapWideHeight, 1, 2},
        {"six paddocks", 6, MapWideWidth, MapWideHeight, 2, 3},
        {"twelve paddocks", 12, MapWideWidth, MapWideHeight, 3, 4},
        // An empty map keeps 1 x 1.
        {"empty map", 0, MapWideWidth, MapWideHeight, 1, 1},
        // A box of 1:50 stops at one paddock per row instead of thousands of thin rows.
        {"tall box", 12, 21, 1002, 12, 1},
        {"tall box, three paddocks", 3, 21, 1002, 3, 1},
        // A box with no height counts as one pixel high.
        {"flat box", 4, 601, 2, 1, 4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TfrmPaddockSelect map;
        // The items have a name but no paddock behind them; arranging needs nothing but their
        // number.
        for (int i = 0; i < row.paddocks; ++i) map.Map().Add().Name = std::to_string(i);
        map.SetPaintBoxSize(row.width, row.height);
        map.ArrangePaddocks();
        EXPECT_EQ(map.Map().RowCount(), row.rows);
        EXPECT_EQ(map.Map().ColCount(), row.cols);
    }
}

TEST_F(PaddockMapTest, PaintsRowByRowWithRoundedEdgesAndTheFillOfEachState) {
    addPaddocks({2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f});
    ASSERT_EQ(dialog.Map().RowCount(), 2);
    // W = 600, H = 400: columns at 0, 200, 400, 600; rows at 0, 200, 400.
    const TPaddockMapItem& fifth = dialog.Map().GetItem(4);
    // Index 4 in rows of three is row 4 / 3 = 1, column 4 % 3 = 1.
    EXPECT_EQ(fifth.PaddockRect(), (TRect{200, 200, 400, 400}));
    dialog.Map().GetItem(1).Marked = true;
    dialog.Map().GetItem(2).Marked = true;
    // This item is both marked and selected, and the expected fills show that selected wins: it
    // turns yellow, while the item that is only marked turns grey.
    dialog.Map().GetItem(2).Selected = true;
    paint();
    const TColor green = RGB(197, 215, 185);
    EXPECT_EQ(fills(), (std::vector<TColor>{green, RGB(192, 192, 192), RGB(255, 255, 128), green,
                                            green, green}));
    // The outline reaches X2 and Y2; the highlight line runs up the left edge and along the top.
    const RecordingCanvas::Call* outline = nullptr;
    std::vector<std::vector<TPoint>> highlights;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::Rectangle && !outline) outline = &call;
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == clBtnHighlight)
            highlights.push_back(call.points);
    }
    ASSERT_NE(outline, nullptr);
    // The right and bottom edges of the rectangle are exclusive, so 201 puts the outline at 200.
    // The next paddock starts at 200 too, so neighbours share one line.
    EXPECT_EQ(outline->rect, (TRect{0, 0, 201, 201}));
    EXPECT_EQ(outline->pen.Color, clBlack);
    // Stops the test before the two entries are indexed; the other paddocks add more highlight
    // lines.
    ASSERT_GE(highlights.size(), 2u);
    EXPECT_EQ(highlights[0], (std::vector<TPoint>{{1, 198}, {1, 1}}));
    EXPECT_EQ(highlights[1], (std::vector<TPoint>{{1, 1}, {199, 1}}));
}

TEST_F(PaddockMapTest, EdgesRoundHalvesToEven) {
    // W = 5 over 2 columns: 2.5 rounds to 2; H = 3 over 2 rows: 1.5 rounds to 2.
    addPaddocks({1.0f, 1.0f, 1.0f, 1.0f});
    // These settings replace the arrangement made by addPaddocks. The column edge is the one that
    // tells the rounding rules apart: rounding halves up would turn 2.5 into 3, while 1.5 becomes
    // 2 either way.
    dialog.SetPaintBoxSize(6, 5);
    dialog.Map().SetRowCount(2);
    dialog.Map().SetColCount(2);
    paint();
    EXPECT_EQ(dialog.Map().GetItem(0).PaddockRect(), (TRect{0, 0, 2, 2}));
    EXPECT_EQ(dialog.Map().GetItem(3).PaddockRect(), (TRect{2, 2, 5, 3}));
}

TEST_F(PaddockMapTest, LabelsCentreAndFallBackToTheShortNameWhenTooWide) {
    addPaddocks({1.0f, 1.0f});
    TPaddock& wide = *dialog.Map().GetItem(0).Paddock;
    wide.SetName("A very long paddock name that cannot fit in three hundred pixels at all");
    wide.SetAbbrev("LP");
    // The item's copy of the name is updated by hand, since renaming the paddock does not reach
    // it.
    dialog.Map().GetItem(0).Name = wide.Name();
    TPaddock& noShort = *dialog.Map().GetItem(1).Paddock;
    noShort.SetName("Another very long paddock name that cannot fit in three hundred pixels");
    noShort.SetAbbrev("");
    dialog.Map().GetItem(1).Name = noShort.Name();
    paint();
    std::vector<RecordingCanvas::Call> texts;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text) texts.push_back(call);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "LP");
    EXPECT_EQ(texts[0].font.Color, clBlack);
    const int width = canvas.textWidth("LP");
    const int height = canvas.textHeight("LP");
    const TPaddockMapItem& first = dialog.Map().GetItem(0);
    // Centred with whole-number division on both axes, using the size of the short name that is
    // drawn and not of the long one it replaces.
    EXPECT_EQ(texts[0].points.front(),
              (TPoint{(first.X1 + first.X2 - width) / 2, (first.Y1 + first.Y2 - height) / 2}));
    // Without a short name the long name stays.
    EXPECT_EQ(texts[1].text, noShort.Name());
}

TEST_F(PaddockMapTest, AClickOnTheBorderLineSelectsNothing) {
    addPaddocks({1.0f, 1.0f, 1.0f});
    const TPaddockMapItem& first = dialog.Map().GetItem(0);
    // The line at X2 belongs to neither neighbour: one pixel to the left hits the first paddock
    // and one to the right hits the second, so a hit must lie strictly inside the edges.
    const int border = first.X2;
    EXPECT_EQ(dialog.Map().GetByXY(border, 50), nullptr);
    EXPECT_EQ(dialog.Map().GetByXY(border - 1, 50), &first);
    EXPECT_EQ(dialog.Map().GetByXY(border + 1, 50), &dialog.Map().GetItem(1));
    dialog.PaintBox1MouseDown({TMouseButton::mbLeft, {}, border, 50});
    EXPECT_EQ(dialog.Map().SelCount(), 0);
}

// In drag mode a plain click toggles one paddock and leaves the others as they are. A drag can
// only add, so passing over a selected paddock does not switch it off.
TEST_F(PaddockMapTest, DragModeTogglesOneAndADragOfSixPixelsOnlyAdds) {
    addPaddocks({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_EQ(dialog.MultiSelect(), TPdkMultiSelect::pmsDrag);
    click(0);
    click(2);
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true, false, false, false}));
    click(0);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false, false, false}));

    // Press on the third (deselecting it), move 5 pixels: no drag yet; 6 pixels: dragging.
    MouseEvent press = at(2);
    dialog.PaintBox1MouseDown(press);
    MouseEvent move = press;
    move.X += 5;
    dialog.PaintBox1MouseMove(move);
    // This point is well beyond the limit, but it is the first move to be so, and the paddock
    // under it stays unselected. Paddocks are picked up by the moves that follow the one crossing
    // the limit.
    dialog.PaintBox1MouseMove(at(3));
    EXPECT_FALSE(dialog.Map().GetItem(3).Selected) << "a move within 5 pixels starts no drag";
    dialog.PaintBox1MouseUp(move);

    // Selected again directly, so that the drag below passes over a paddock that is already on;
    // toggling would switch it off.
    dialog.Map().GetItem(2).Selected = true;
    dialog.PaintBox1MouseDown(at(1));
    move = at(1);
    move.Y += 6;
    // Six pixels down is still inside the second paddock, so this move starts the drag without
    // reaching another one.
    dialog.PaintBox1MouseMove(move);
    dialog.PaintBox1MouseMove(at(4));
    dialog.PaintBox1MouseMove(at(2));
    dialog.PaintBox1MouseMove(at(5));
    dialog.PaintBox1MouseUp(at(5));
    // The drag added 5 and 6 and kept 3 selected; the press had toggled 2 on.
    EXPECT_EQ(selection(), (std::vector<bool>{false, true, true, false, true, true}));
    // After the release moves select nothing.
    dialog.PaintBox1MouseMove(at(0));
    EXPECT_FALSE(dialog.Map().GetItem(0).Selected);
}

// Here a plain click replaces the whole selection, Shift adds to it and Ctrl toggles one paddock,
// so the same Ctrl click can select or deselect.
TEST_F(PaddockMapTest, ShiftModeClickSelectsOneAndCtrlClickDeselects) {
    addPaddocks({1.0f, 1.0f, 1.0f, 1.0f});
    dialog.SetMultiSelect(TPdkMultiSelect::pmsShift);
    click(0);
    click(1, {ShiftKey::ssShift});
    click(2, {ShiftKey::ssCtrl});
    EXPECT_EQ(selection(), (std::vector<bool>{true, true, true, false}));
    click(1, {ShiftKey::ssCtrl});
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, true, false}));
    click(3);
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true}));
    // Shift mode never drags.
    dialog.PaintBox1MouseDown(at(0, {ShiftKey::ssShift}));
    dialog.PaintBox1MouseMove(at(1));
    dialog.PaintBox1MouseMove(at(2));
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, true}));

    // With single selection Ctrl has no effect: the click replaces the selection instead of adding
    // to it.
    dialog.SetMultiSelect(TPdkMultiSelect::pmsNone);
    click(2, {ShiftKey::ssCtrl});
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(PaddockMapTest, StatusAndButtonsFollowTheSelection) {
    addPaddocks({2.5f, 2.5f, 2.5f, 1.0f});
    EXPECT_EQ(dialog.StatusText(), "No Paddocks Selected.");
    EXPECT_FALSE(dialog.OKEnabled());
    EXPECT_FALSE(dialog.ClearEnabled());
    click(0);
    EXPECT_EQ(dialog.StatusText(), "1 Paddock Selected, 2.5 ha");
    EXPECT_TRUE(dialog.OKEnabled());
    EXPECT_TRUE(dialog.ClearEnabled());
    click(1);
    click(2);
    EXPECT_EQ(dialog.StatusText(), "3 Paddocks Selected, 7.5 ha");
    // The areas are multiples of a half, which a float holds exactly, so the sum can be compared
    // without a tolerance.
    EXPECT_EQ(dialog.Map().SelArea(), 7.5f);
    EXPECT_EQ(dialog.Map().FirstSelected(), &dialog.Map().GetItem(0));
    dialog.btnClearClick();
    EXPECT_EQ(dialog.Map().SelCount(), 0);
    EXPECT_EQ(dialog.Map().FirstSelected(), nullptr);
    EXPECT_FALSE(dialog.OKEnabled());
    // An empty selection normally blocks OK. With this setting it is a valid answer, and the Clear
    // that follows brings the button up to date.
    dialog.SetAllowNone(true);
    dialog.btnClearClick();
    EXPECT_TRUE(dialog.OKEnabled());

    // Single selection also changes the wording: the message speaks of one paddock and not of
    // several.
    dialog.SetMultiSelect(TPdkMultiSelect::pmsNone);
    dialog.btnClearClick();
    EXPECT_EQ(dialog.StatusText(), "No Paddock Selected.");

    // An empty map can always be confirmed.
    TfrmPaddockSelect empty;
    empty.ArrangePaddocks();
    EXPECT_TRUE(empty.OKEnabled());
}

TEST_F(PaddockMapTest, ShowModalSetsTheFlagAndHintAndOnlyOKConfirms) {
    addPaddocks({1.0f, 1.0f});
    struct Case {
        const char* name;
        TPdkMultiSelect mode;
        std::string_view hint;
        bool hintVisible;
    };
    const Case cases[] = {
        {"drag", TPdkMultiSelect::pmsDrag, TfrmPaddockSelect::DragHint, true},
        {"shift", TPdkMultiSelect::pmsShift, TfrmPaddockSelect::ShiftHint, true},
        {"single", TPdkMultiSelect::pmsNone, "", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TfrmPaddockSelect map;
        map.Map().Add().Name = "A";
        map.SetMultiSelect(row.mode);
        // Proves that the runner was called; otherwise the checks inside it could be skipped
        // without the test failing.
        bool shown = false;
        LandDialogRunnersScope runners({.PaddockSelect = [&](TfrmPaddockSelect& sender) {
            shown = true;
            // The flag is up only while the window is open: the checks before and after ShowModal
            // find it down.
            EXPECT_TRUE(PaddockSelectShowing());
            EXPECT_EQ(sender.HintText(), row.hint);
            EXPECT_EQ(sender.HintVisible(), row.hintVisible);
            sender.btnOKClick();
        }});
        EXPECT_FALSE(PaddockSelectShowing());
        map.ShowModal();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(PaddockSelectShowing());
        EXPECT_TRUE(map.OK());
    }
    // In drag mode the hint shows exactly while nothing is selected.
    {
        // The dialog shown is the fixture's own, so click() acts on the same object as sender. The
        // two clicks select and deselect the first paddock, and the hint goes and comes back with
        // them.
        LandDialogRunnersScope runners({.PaddockSelect = [&](TfrmPaddockSelect& sender) {
            click(0);
            EXPECT_FALSE(sender.HintVisible());
            click(0);
            EXPECT_TRUE(sender.HintVisible());
            sender.btnCancelClick();
        }});
        dialog.ShowModal();
    }
    EXPECT_FALSE(dialog.OK());

    // The close box (the window closes without a button) is a Cancel.
    dialog.SetOK(true);
    {
        // A paddock is selected but no button is pressed. OK was set to true beforehand, so the
        // false below shows that ShowModal resets the old answer and that a selection by itself
        // confirms nothing.
        LandDialogRunnersScope runners({.PaddockSelect = [&](TfrmPaddockSelect&) { click(1); }});
        dialog.ShowModal();
    }
    EXPECT_FALSE(dialog.OK());

    // The flag comes down when the window raises.
    {
        LandDialogRunnersScope runners({.PaddockSelect = [](TfrmPaddockSelect&) {
            throw std::runtime_error("window failed");
        }});
        // The exception has to pass through ShowModal to the caller, and the flag must be lowered
        // on that path too; left up, it would report a window that is no longer open.
        EXPECT_THROW(dialog.ShowModal(), std::runtime_error);
    }
    EXPECT_FALSE(PaddockSelectShowing());
}

}  // namespace
}  // namespace verdane::test
