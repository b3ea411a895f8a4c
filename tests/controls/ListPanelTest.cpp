/*
 * Checks the drop-down list field and its popup: the size of the list, where it opens, how pointer
 * and keys choose an entry, and how rows are drawn. A choice closes the list and fires change and
 * then validate; Escape, toggling and writes from code fire neither. Most tests build a scene that
 * fixes the screen size, so that positions can be compared exactly.
 */
#include "controls/ListPanel.h"

#include "ControlsTestSupport.h"
#include "controls/MiniButton.h"
#include "controls/PopupListForm.h"
#include "controls/PopupScreen.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::sendMouse;

// The texts have at most eight characters for the counts used here. With two blanks that is 10 * 6
// = 60 pixels, under the least width of 100.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) entries.push_back("entry " + std::to_string(i));
    return entries;
}

// Six pixels a character replace real font measuring, so the expected widths are the same on each
// machine.
int charWidths(std::string_view text) {
    return static_cast<int>(text.size()) * 6;
}

TEST(DropDownListSize, CountsTheFirstThirteenEntries) {
    struct Row {
        const char* name;
        std::vector<std::string> entries;
        int fieldWidth;
        TPoint expected;
    };
    const std::string wide(30, 'w');  // 32 characters with the blanks: 192
    std::vector<std::string> lateWide = numbered(13);
    // Entry 14 is the only wide one: if it were measured, the width would grow beyond 119.
    lateWide.push_back(wide);
    // An entry is 16 high, a divider 3, and the frame adds 2 each way: "a", "-", "b" give 16 + 3 +
    // 16 + 2 = 37, and 13 entries give 13 * 16 + 2 = 210. From 13 entries on, 17 for the scroll
    // bar widens 102 to 119. The field width is compared with the framed width, so 170 stays 170.
    const Row rows[] = {
        {"empty", {}, 50, {102, 2}},
        {"narrow entries at least 100", {"a", "b"}, 50, {102, 34}},
        {"a divider is 3 high", {"a", "-", "b"}, 50, {102, 37}},
        {"never narrower than the field", {"a"}, 170, {170, 18}},
        {"wide entry", {wide}, 50, {194, 18}},
        {"12 entries no scroll bar", numbered(12), 50, {102, 194}},
        {"13 entries sized for 13 and widened", numbered(13), 50, {119, 210}},
        {"20 entries show 13", numbered(20), 50, {119, 210}},
        {"a 14th entry counts for no width", lateWide, 50, {119, 210}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DropDownListSize(row.entries, charWidths, row.fieldWidth, 17), row.expected);
    }
}

// A list field with a fixed screen, and a record of its events.
struct ListScene {
    // Declared before the field, so the fixed screen is in force for the whole life of the field
    // and its list.
    PopupScreenGuard screen{PopupScreen{1000, 800, 17}};
    TListPanel field;
    std::vector<std::string> events;

    ListScene() {
        // The items are set before the handlers, and the handlers hold the address of this scene,
        // so a scene must stay where it was built.
        field.SetItems({"Ewes", "-", "Hoggets", "Rams"});
        field.OnChange = [this](TEditPanel& sender) {
            events.push_back("change " + sender.GetText());
        };
        field.OnValidate = [this](TEditPanel& sender) {
            events.push_back("validate " + sender.GetText());
        };
    }
    TPopupListForm& list() { return field.ListForm(); }
};

TEST(TListPanel, TextSelectsTheLastEqualEntry) {
    ListScene scene;
    scene.field.SetItems({"Ewes", "Rams", "Ewes", "ewes"});
    scene.field.SetText("Ewes");
    // The comparison minds case: "ewes" at 3 does not count, and the later of the two "Ewes" wins.
    EXPECT_EQ(scene.field.ItemIndex(), 2);
    EXPECT_EQ(scene.field.GetText(), "Ewes");
    scene.field.SetText("Lambs");
    // An unknown text clears the selection instead of leaving the former entry chosen.
    EXPECT_EQ(scene.field.ItemIndex(), -1);
    EXPECT_EQ(scene.field.GetText(), "");
    scene.field.SetItemIndex(1);
    EXPECT_EQ(scene.field.GetText(), "Rams");
    EXPECT_TRUE(scene.events.empty());
}

TEST(TListPanel, TheDownButtonOpensTheListUnderTheFieldBox) {
    ListScene scene;
    scene.field.move(100, 50);
    scene.field.SetItemIndex(2);
    RecordingCanvas canvas;
    scene.field.PaintField(canvas);
    ASSERT_TRUE(scene.field.ButtonDown().Visible());
    // The handler is called directly, which checks what the field does with it apart from the
    // button's own mouse handling.
    scene.field.ButtonDown().OnClick(scene.field);
    ASSERT_TRUE(scene.list().isVisible());
    EXPECT_EQ(scene.list().pos(), QPoint(100 + 70, 50 + 21 - 1));
    // Sized for its entries, but as wide as the field box.
    EXPECT_EQ(scene.list().size(), QSize(102, 16 * 3 + 3 + 2));
    // The list box is the popup less a frame of one pixel on each side: 102 - 2 by 53 - 2.
    EXPECT_EQ(scene.list().ListBox().geometry().size(), QSize(100, 51));
    EXPECT_EQ(scene.list().ListBox().currentRow(), 2);
    scene.field.ToggleDropDown();
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_TRUE(scene.events.empty());
}

TEST(TListPanel, NearTheScreenEdgesTheListOpensLeftOrAbove) {
    ListScene scene;
    scene.field.move(880, 700);  // box at 950, 720: 102 wide passes 1000, 53 high passes 770
    scene.field.StartEdit();
    // 950 + 102 = 1052 is beyond 1000, so the list's right edge goes to 950. 720 + 53 = 773 is
    // beyond 770, so its bottom goes to 720.
    EXPECT_EQ(scene.list().pos(), QPoint(950 - 102, 720 - 53));
    scene.list().Hide();
}

TEST(TListPanel, TwentyEntriesShowThirteenRows) {
    ListScene scene;
    scene.field.SetItems(numbered(20));
    scene.field.StartEdit();
    QListWidget& box = scene.list().ListBox();
    EXPECT_EQ(scene.list().height(), 210);
    EXPECT_EQ(box.height(), 208);
    // Row 12 is the thirteenth and ends at 13 * 16 - 1 = 207, the last pixel of the box. The next
    // row starts outside it, within reach only by scrolling.
    EXPECT_EQ(box.visualItemRect(box.item(12)).bottom(), 207);
    EXPECT_GE(box.visualItemRect(box.item(13)).top(), 208);
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    scene.list().Hide();
}

TEST(TListPanel, APressInTheListChoosesTheEntryUnderThePointer) {
    ListScene scene;
    scene.field.StartEdit();
    QWidget& viewport = *scene.list().ListBox().viewport();
    // Hover selects: rows Ewes 0-15, divider 16-18, Hoggets 19-34, Rams 35-50.
    sendMouse(viewport, QEvent::MouseMove, {10, 40}, Qt::NoButton);
    EXPECT_EQ(scene.list().ListBox().currentRow(), 3);
    sendMouse(viewport, QEvent::MouseMove, {10, 17}, Qt::NoButton);
    EXPECT_EQ(scene.list().ListBox().currentRow(), 1);
    // A divider cannot be chosen: the list stays open and nothing fires.
    sendMouse(viewport, QEvent::MouseButtonPress, {10, 17});
    EXPECT_TRUE(scene.list().isVisible());
    EXPECT_TRUE(scene.events.empty());
    sendMouse(viewport, QEvent::MouseMove, {10, 25}, Qt::NoButton);
    sendMouse(viewport, QEvent::MouseButtonPress, {10, 25});
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change Hoggets", "validate Hoggets"}));
    // The choice has been validated already, so leaving the field later has no pending change to
    // validate.
    EXPECT_FALSE(scene.field.Changed());
    EXPECT_EQ(scene.field.ItemIndex(), 2);
}

TEST(TListPanel, KeysGoToTheOpenListEscapeClosesWithoutChoosing) {
    ListScene scene;
    scene.field.SetItemIndex(0);
    // DoKeyDown takes the key by reference, so it needs a variable, which is set anew for each
    // different key.
    std::uint16_t key = VK_DOWN;
    int keyDowns = 0;
    scene.field.OnKeyDown = [&](TEditPanel&, std::uint16_t&, TShiftState) { ++keyDowns; };
    scene.field.DoKeyDown(key, {});
    EXPECT_EQ(keyDowns, 1);  // closed: the field's own key event
    scene.field.StartEdit();
    scene.field.DoKeyDown(key, {});
    scene.field.DoKeyDown(key, {});
    // Two steps from row 0 end at row 2: the divider at row 1 takes a step of its own.
    EXPECT_EQ(scene.list().ListBox().currentRow(), 2);
    key = VK_ESCAPE;
    scene.field.DoKeyDown(key, {});
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_TRUE(scene.events.empty());
    // Moving through the open list leaves the field's own entry alone until one is chosen.
    EXPECT_EQ(scene.field.GetText(), "Ewes");
    scene.field.StartEdit();
    key = 'R';
    scene.field.DoKeyDown(key, {});
    // A letter moves to the entry that starts with it, here from Ewes to Rams.
    EXPECT_EQ(scene.list().ListBox().currentRow(), 3);
    key = VK_RETURN;
    scene.field.DoKeyDown(key, {});
    // Still 1: the open list took all the keys since, and the field's own event did not fire.
    EXPECT_EQ(keyDowns, 1);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change Rams", "validate Rams"}));
}

TEST(TListPanel, EnterInTheListChoosesAndEscapeCloses) {
    ListScene scene;
    scene.field.StartEdit();
    QListWidget& box = scene.list().ListBox();
    // Moves the mark in the list only. The keys in this test go straight to the list box, not
    // through the field.
    box.setCurrentRow(3);
    testing_support::key(box, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_TRUE(scene.events.empty());
    scene.field.StartEdit();
    box.setCurrentRow(3);
    testing_support::key(box, QEvent::KeyPress, Qt::Key_Return, "\r");
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change Rams", "validate Rams"}));
}

TEST(TListPanel, APressOnAnotherFieldsDownButtonOnlyClosesTheOpenList) {
    ListScene scene;
    TListPanel other;
    other.SetItems({"a", "b"});
    RecordingCanvas canvas;
    other.PaintField(canvas);
    scene.field.StartEdit();
    ASSERT_TRUE(scene.list().isVisible());
    // The first click is used up by closing the open list. Only the second opens the list of the
    // button's own field.
    testing_support::click(other.ButtonDown(), {4, 4});
    EXPECT_FALSE(scene.list().isVisible());
    EXPECT_FALSE(other.ListForm().isVisible());
    testing_support::click(other.ButtonDown(), {4, 4});
    EXPECT_TRUE(other.ListForm().isVisible());
    other.ListForm().Hide();
}

TEST(TListPanel, DisabledHidesTheDownButtonAndReadOnlyDisablesIt) {
    for (const bool isDisabled : {true, false}) {
        SCOPED_TRACE(isDisabled ? "disabled" : "read-only");
        ListScene scene;
        if (isDisabled)
            scene.field.SetEnabled(false);
        else
            scene.field.SetReadOnly(true);
        RecordingCanvas canvas;
        scene.field.PaintField(canvas);
        // The two states differ: a disabled field hides the button but leaves it enabled, a
        // read-only field shows it but disables it.
        EXPECT_EQ(scene.field.ButtonDown().Visible(), !isDisabled);
        EXPECT_EQ(scene.field.ButtonDown().Enabled(), isDisabled);
        // Neither way of opening may get past these states.
        scene.field.StartEdit();
        scene.field.ToggleDropDown();
        EXPECT_FALSE(scene.list().isVisible());
    }
}

TEST(TPopupListForm, DrawsDividersAndEntriesAsTheOwnerDrawsThem) {
    TPopupListForm form;
    form.SetItems({"Ewes", "-", "Rams"});
    form.SetItemIndex(2);
    form.Show();
    const QImage image = form.ListBox().viewport()->grab().toImage();
    using testing_support::pixel;
    // The divider's line 2 pixels below its top, the rest of it the list colour.
    EXPECT_EQ(pixel(image, 5, 16), ColorToRGB(clWindow));
    EXPECT_EQ(pixel(image, 5, 18), ColorToRGB(clBtnFace));
    EXPECT_EQ(pixel(image, 5, 17), ColorToRGB(clWindow));
    // The selected entry is on the selection colour.
    EXPECT_EQ(pixel(image, 90, 30), ColorToRGB(clHighlight));
    // Ewes is not selected. Its row is probed at the same x as the selected one, to the right of
    // the short texts.
    EXPECT_EQ(pixel(image, 90, 5), ColorToRGB(clWindow));
    form.Hide();
}

}  // namespace
}  // namespace verdane
