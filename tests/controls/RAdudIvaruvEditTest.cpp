// The grid's in-place editor on an offscreen grid: how an edit starts, what the edit box does
// with keys and clicks, and how the edit is committed or abandoned.

#include "controls/RAdudIvaruvEdit.h"

#include "ControlsTestSupport.h"
#include "EditingGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::EditingGrid;

// Coordinates in texts, numbers, at() and the log are column first, then row. Keys that start an
// edit go in through the inherited key(); once the box is open the tests send to the box itself,
// as the focused control would receive them.
struct EditorScene : EditingGrid {
    RAdudIvaruvEdit& editor() { return widget->editor(); }
    TTabEdit& box() { return editor().Edit(); }
    std::string boxText() { return box().text().toStdString(); }
    // Types into the edit box: a press and a release per character.
    void typeInBox(const std::string& text) {
        // The key code comes from the upper-case character, because Qt numbers its letter keys
        // that way, while the event's text keeps the case as given. 'a' becomes key 65 with the
        // text "a", and '2' is 50 in both. QLineEdit inserts the text, so the code matters only to
        // handlers that look at keys.
        for (const char c : text) {
            const QString character(QChar::fromLatin1(c));
            keyOn(box(), QChar::fromLatin1(c).toUpper().unicode(), character);
        }
    }
};

TEST(RAdudIvaruvEdit, IsACellSizedFramelessArialBoxOnThePaintPanel) {
    EditorScene s;
    EXPECT_EQ(s.box().parentWidget(), &s.panel());
    EXPECT_FALSE(s.box().hasFrame());
    EXPECT_EQ(s.box().font().family().toStdString(), "Arial");
    EXPECT_EQ(s.box().font().pixelSize(), 11);
    EXPECT_TRUE(s.box().isHidden());
    s.texts[{1, 2}] = "North";
    // One click only selects the cell. The second click on the same cell opens the box.
    s.click(EditingGrid::at(1, 2));
    s.click(EditingGrid::at(1, 2));
    ASSERT_TRUE(s.editor().Active());
    ASSERT_TRUE(s.box().isVisible());
    // The cell (96, 40)-(192, 60): the box one pixel in, as wide and high as the cell less one.
    TRect cell{};
    // With the cell at (96, 40) and 96 x 20 in size, the box must be QRect(97, 41, 95, 19): it
    // starts one pixel in and ends on the cell's own last column and row.
    s.grid().CellRect(s.grid().GetGroups(0).Data(), 1, 2, true, cell);
    EXPECT_EQ(s.box().geometry(),
              QRect(cell.Left + 1, cell.Top + 1, cell.Width() - 1, cell.Height() - 1));
    EXPECT_EQ(s.boxText(), "North");
    // The old text is selected as a whole, so the first character typed replaces it.
    EXPECT_EQ(s.box().selectedText().toStdString(), "North");
    EXPECT_TRUE(s.editor().Cell().EditorVisible);
    EXPECT_EQ(s.editor().Asstring(), "North");
}

TEST(RAdudIvaruvEdit, TypingADigitOpensTheBoxAndDownCommitsAndMovesDown) {
    EditorScene s;
    // An entry in numbers makes this a number cell, so what is committed has to parse as a number.
    s.numbers[{1, 1}] = 3;
    s.click(EditingGrid::at(1, 1));
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    ASSERT_EQ(s.selected(), (std::pair{1, 1}));
    ASSERT_FALSE(s.editor().Active());
    s.key(Qt::Key_7, "7");
    ASSERT_TRUE(s.editor().Active());
    EXPECT_TRUE(s.box().isVisible());
    // The digit that opens the edit replaces the value: the box holds "7", not "37".
    EXPECT_EQ(s.boxText(), "7");
    EditingGrid::keyOn(s.box(), Qt::Key_Down);
    // The commit comes before the move. The log names cell 1,1 although the selection ends on 1,2.
    EXPECT_EQ(s.log, std::vector<std::string>{"after 1,1 7"});
    EXPECT_EQ(s.numbers[(std::pair{1, 1})], 7);
    EXPECT_FALSE(s.editor().Active());
    EXPECT_TRUE(s.box().isHidden());
    EXPECT_EQ(s.selected(), (std::pair{1, 2}));
}

TEST(RAdudIvaruvEdit, FourDigitsOrMoreGainThousandsSeparatorsWhenADigitKeyIsReleased) {
    EditorScene s;
    s.numbers[{0, 0}] = 0;
    s.click(EditingGrid::at(0, 0));
    // The first digit goes to the grid and opens the box; the other digits are typed into the box.
    s.key(Qt::Key_1, "1");
    s.typeInBox("234");
    EXPECT_EQ(s.boxText(), "1,234");
    s.typeInBox("5");
    // The "5" lands behind "1,234", so the old comma has to come out before the digits are grouped
    // again: "1,2345" becomes "12,345".
    EXPECT_EQ(s.boxText(), "12,345");
    // Position 6 is the end of "12,345". If the rewrite moved the cursor, the next digit would
    // land in the wrong place.
    EXPECT_EQ(s.box().cursorPosition(), 6);
    EXPECT_FALSE(s.box().hasSelectedText());
    // A decimal point or a sign keeps the text as typed.
    for (const char* typed : {"1234.5", "-1234"}) {
        s.box().setText(typed);
        // The empty text makes the press insert nothing, so only the rewrite on release could
        // alter the box. Both samples hold at least four digits and would gain a comma if digits
        // alone were counted.
        EditingGrid::keyOn(s.box(), Qt::Key_5, "");
        EXPECT_EQ(s.boxText(), typed);
    }
    // Only digit keys rewrite.
    s.box().setText("1234");
    EditingGrid::keyOn(s.box(), Qt::Key_Shift);
    EXPECT_EQ(s.boxText(), "1234");
    EditingGrid::keyOn(s.box(), Qt::Key_9, "");
    EXPECT_EQ(s.boxText(), "1,234");
}

TEST(RAdudIvaruvEdit, EscapeAbandonsTheEditAndEnterCommitsIt) {
    EditorScene s;
    s.numbers[{2, 3}] = 4;
    s.click(EditingGrid::at(2, 3));
    s.key(Qt::Key_9, "9");
    ASSERT_TRUE(s.editor().Active());
    EditingGrid::keyOn(s.box(), Qt::Key_Escape);
    EXPECT_FALSE(s.editor().Active());
    EXPECT_TRUE(s.box().isHidden());
    // Abandoning writes nothing: no commit is logged and the cell keeps 4, although the box held
    // "9".
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.numbers[(std::pair{2, 3})], 4);
    // Focus can be checked only when the platform made the window active; an offscreen one may not
    // be.
    if (s.isActiveWindow()) {
        EXPECT_TRUE(s.widget->hasFocus());
    }

    // The selection outlives Escape, so a key starts a new edit in the same cell without another
    // click.
    s.key(Qt::Key_8, "8");
    EditingGrid::keyOn(s.box(), Qt::Key_Return);
    EXPECT_EQ(s.log, std::vector<std::string>{"after 2,3 8"});
    EXPECT_FALSE(s.editor().Active());
    EXPECT_EQ(s.selected(), (std::pair{2, 3}));
    if (s.isActiveWindow()) {
        EXPECT_TRUE(s.widget->hasFocus());
    }
}

TEST(RAdudIvaruvEdit, CtrlDownCopiesTheValueIntoTheNextEditableCellBelow) {
    EditorScene s;
    s.numbers[{0, 4}] = 12;
    s.numbers[{0, 5}] = 1;
    s.click(EditingGrid::at(0, 4));
    // No edit is open here. The grid moves to row 5 and writes 12 over the 1 there, and the write
    // is logged like a commit from the box.
    s.key(Qt::Key_Down, {}, Qt::ControlModifier);
    EXPECT_EQ(s.selected(), (std::pair{0, 5}));
    EXPECT_EQ(s.log, std::vector<std::string>{"after 0,5 12"});
    EXPECT_EQ(s.numbers[(std::pair{0, 5})], 12);
}

TEST(RAdudIvaruvEdit, AFirstClickSelectsASecondEditsAndAQuickThirdIsADoubleClick) {
    EditorScene s;
    s.texts[{3, 6}] = "South";
    const QPointF cell = EditingGrid::at(3, 6);
    s.click(cell);
    EXPECT_EQ(s.selected(), (std::pair{3, 6}));
    EXPECT_FALSE(s.editor().Active());
    s.click(cell);
    ASSERT_TRUE(s.editor().Active());
    // The click that opened the edit also started the timer. While it runs, the next press on the
    // box counts as the second half of a double click.
    ASSERT_TRUE(s.editor().IsTimerRunning());
    s.typeInBox("x");
    // The press lands on the box, over the cell.
    EditingGrid::mouseOn(s.box(), QEvent::MouseButtonPress, {5, 5});
    // The typed text is committed first, so the double-click handler finds the cell already
    // holding "x" and no edit open.
    EXPECT_EQ(s.log, (std::vector<std::string>{"after 3,6 x", "double 3,6"}));
    EXPECT_FALSE(s.editor().Active());
}

TEST(RAdudIvaruvEdit, AClickOnTheBoxAfterTheDoubleClickTimeOnlyEdits) {
    EditorScene s;
    const QPointF cell = EditingGrid::at(1, 7);
    s.click(cell);
    s.click(cell);
    ASSERT_TRUE(s.editor().Active());
    // The press below must come after the timer has stopped; earlier it would end the edit as in
    // the test above. The limit of 3000 keeps a timer that never stops from hanging the test.
    ASSERT_TRUE(testing_support::waitFor([&] { return !s.editor().IsTimerRunning(); }, 3000));
    EditingGrid::mouseOn(s.box(), QEvent::MouseButtonPress, {5, 5});
    EditingGrid::mouseOn(s.box(), QEvent::MouseButtonRelease, {5, 5});
    EXPECT_TRUE(s.editor().Active());
    EXPECT_TRUE(s.log.empty());
    // A double click on the box commits and double-clicks the cell.
    EditingGrid::mouseOn(s.box(), QEvent::MouseButtonDblClick, {5, 5});
    // The space at the end of the first entry is followed by the committed text, which is empty:
    // an untouched empty box is committed too.
    EXPECT_EQ(s.log, (std::vector<std::string>{"after 1,7 ", "double 1,7"}));
}

TEST(RAdudIvaruvEdit, DeleteCommitsAndReopensTheCellEmpty) {
    EditorScene s;
    s.numbers[{2, 2}] = 0;
    s.click(EditingGrid::at(2, 2));
    s.key(Qt::Key_5, "5");
    EditingGrid::keyOn(s.box(), Qt::Key_Delete);
    // Only the "5" has been committed at this point. The emptied box is a new edit of the same
    // cell, and its empty text is not yet in the log.
    EXPECT_EQ(s.log, std::vector<std::string>{"after 2,2 5"});
    ASSERT_TRUE(s.editor().Active());
    EXPECT_TRUE(s.box().isVisible());
    EXPECT_EQ(s.boxText(), "");
    EXPECT_EQ(s.editor().Col, 2);
    EXPECT_EQ(s.editor().Row, 2);
}

TEST(RAdudIvaruvEdit, TextThatIsNoNumberIsRefusedByANumberCellAndKeptByATextCell) {
    EditorScene s;
    s.numbers[{0, 1}] = 40;
    s.click(EditingGrid::at(0, 1));
    s.key(Qt::Key_1, "1");
    s.typeInBox("2a");
    // The box takes the letter without complaint; the check for a number happens at the commit.
    ASSERT_EQ(s.boxText(), "12a");
    EditingGrid::keyOn(s.box(), Qt::Key_Return);
    EXPECT_EQ(s.messages, std::vector<std::string>{"'12a' is not a valid number."});
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.numbers[(std::pair{0, 1})], 40);
    // A refused text also closes the edit. The user gets the message and the old 40, not the box
    // with the wrong text.
    EXPECT_FALSE(s.editor().Active());

    s.click(EditingGrid::at(1, 1));
    s.key(Qt::Key_A, "a");
    s.typeInBox("bc");
    EditingGrid::keyOn(s.box(), Qt::Key_Return);
    EXPECT_EQ(s.log, std::vector<std::string>{"after 1,1 abc"});
    // The count is still the one message from the number cell, so the text cell took "abc" without
    // any.
    EXPECT_EQ(s.messages.size(), 1u);
}

TEST(RAdudIvaruvEdit, TabIsKeptByTheBoxUnlessTheGridBlursOnTab) {
    EditorScene s;
    s.click(EditingGrid::at(1, 3));
    s.key(Qt::Key_Q, "q");
    ASSERT_TRUE(s.box().AcceptTabs);
    // The event is built by hand so that its accepted flag can be read after sending. An accepted
    // Tab is not passed on to move the focus.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(&s.box(), &tab);
    EXPECT_TRUE(tab.isAccepted());
    EXPECT_EQ(s.boxText(), "q");
    EXPECT_TRUE(s.editor().Active());
    // The first edit is closed before the setting changes, and the box shows the new setting once
    // the next edit opens.
    EditingGrid::keyOn(s.box(), Qt::Key_Escape);
    s.grid().TabAction = TTabAction::taBlur;
    s.key(Qt::Key_W, "w");
    EXPECT_FALSE(s.box().AcceptTabs);
}

TEST(RAdudIvaruvEdit, OtherStylesAreActiveWithoutABoxAndCommitTheirListIndex) {
    EditorScene s;
    s.styles[{2, 5}] = TCellStyle::csList2;
    s.texts[{2, 5}] = "high";
    // The point is (212, 110). Column 2 spans 192 to 288 and row 5 spans 100 to 120, so the click
    // falls near the cell's left side.
    s.click({2 * 96.0 + 20, 5 * 20.0 + 10});
    ASSERT_EQ(s.selected(), (std::pair{2, 5}));
    s.key(Qt::Key_Return);
    EXPECT_TRUE(s.editor().Active());
    EXPECT_TRUE(s.box().isHidden());
    EXPECT_EQ(s.editor().Asstring(), "");
    // The first Return started the edit and this one commits it. The log shows the chosen index
    // behind the text.
    s.key(Qt::Key_Return);
    EXPECT_EQ(s.log, std::vector<std::string>{"after 2,5 high #2"});
}

}  // namespace
}  // namespace verdane
