/*
 * Drives the single-line text field through its edit box and records the callbacks it fires, since
 * their order is much of what is being checked. Text arrives by a write, by typing or from the
 * suggestion list. Writes and typing report a change and leave the field marked as changed until a
 * focus loss or Enter validates it, while a chosen suggestion validates at once. Painting goes to
 * a recording canvas, and it also places the edit box, so tests on the box's size paint first.
 */
#include "controls/StringPanel.h"

#include "ControlsTestSupport.h"
#include "controls/FieldEditBox.h"
#include "controls/MiniButton.h"
#include "controls/PopupListForm.h"
#include "controls/PopupScreen.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::key;
using testing_support::loseFocus;
using testing_support::type;

// Each callback adds one line to events, so a single comparison checks which ones fired, in what
// order and with what text. The handlers capture this, so a scene must stay where it was built.
struct StringScene {
    TStringPanel field;
    std::vector<std::string> events;
    StringScene() {
        field.OnChange = [this](TEditPanel& sender) {
            events.push_back("change " + sender.GetText());
        };
        field.OnValidate = [this](TEditPanel& sender) {
            events.push_back("validate " + sender.GetText());
        };
        field.OnKeyUp = [this](TEditPanel&, std::uint16_t& code, TShiftState) {
            events.push_back("keyup " + std::to_string(code));
        };
        field.OnKeyPress = [this](TEditPanel&, char32_t& character) {
            events.push_back("char " + std::to_string(static_cast<int>(character)));
        };
    }
};

TEST(TStringPanel, ATextWriteFiresOnlyWhenNewAndTheNextFocusLossValidates) {
    StringScene scene;
    // The field starts out empty, so writing an empty text is no change and fires nothing.
    scene.field.SetText("");
    EXPECT_TRUE(scene.events.empty());
    scene.field.SetText("North");
    EXPECT_TRUE(scene.field.Changed());
    scene.field.SetText("North");
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change North"}));
    loseFocus(scene.field.Edit());
    EXPECT_FALSE(scene.field.Changed());
    // The first focus loss cleared the changed mark, so the second has nothing to validate.
    loseFocus(scene.field.Edit());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change North", "validate North"}));
}

TEST(TStringPanel, EnterFiresKeyUpThenValidateWithTheTextSelectedAndTypesNothing) {
    StringScene scene;
    type(scene.field.Edit(), "ab");
    // Typing has filled the list already; clearing it leaves only what Enter causes.
    scene.events.clear();
    key(scene.field.Edit(), QEvent::KeyPress, Qt::Key_Return, "\r");
    key(scene.field.Edit(), QEvent::KeyRelease, Qt::Key_Return, "\r");
    // The 13 reaches OnKeyPress as a character but never the text. Validation follows the key-up
    // callback, so a key-up handler still runs ahead of it.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"char 13", "keyup 13", "validate ab"}));
    EXPECT_EQ(scene.field.GetText(), "ab");
    EXPECT_EQ(scene.field.Edit().selectedText(), "ab");
}

TEST(TStringPanel, TypingFiresOnChangeForEachCharacter) {
    StringScene scene;
    type(scene.field.Edit(), "ab");
    // For each character OnKeyPress runs before the text changes and OnKeyUp after it. OnKeyPress
    // gets the character (97 for "a"), OnKeyUp the key code (65 for the same key).
    EXPECT_EQ(scene.events, (std::vector<std::string>{"char 97", "change a", "keyup 65", "char 98",
                                                      "change ab", "keyup 66"}));
    EXPECT_TRUE(scene.field.Changed());
}

TEST(TStringPanel, APromptWithAnEmptyTextLeavesATwoPixelEditBox) {
    TStringPanel field;
    field.SetPrompt("Name");
    RecordingCanvas canvas;
    // Painting works out the edit area for this canvas and puts the box there. The box has to be
    // narrow, since one of full width would lie over the prompt.
    field.PaintField(canvas);
    const TRect area = field.Geometry(canvas).EditArea;
    EXPECT_EQ(field.Edit().width(), 2);
    EXPECT_EQ(field.Edit().pos(), QPoint(area.Left, area.Top));
    EXPECT_FALSE(field.Edit().isHidden());
    type(field.Edit(), "J");
    // The first character widens the box at once, with no further paint, and clearing the text
    // narrows it again.
    EXPECT_EQ(field.Edit().width(), area.Width());
    field.SetText("");
    EXPECT_EQ(field.Edit().width(), 2);
    // Without a prompt the box has the edit area's width.
    TStringPanel plain;
    plain.PaintField(canvas);
    EXPECT_EQ(plain.Edit().width(), plain.Geometry(canvas).EditArea.Width());
}

TEST(TStringPanel, PasswordShowsBulletsAndReadsBackTheTypedText) {
    StringScene scene;
    scene.field.SetIsPassword(true);
    // Switching the mode reports a change even though the text is empty and stays so.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change "}));
    type(scene.field.Edit(), "abc");
    EXPECT_EQ(scene.field.GetText(), "abc");
    // Only the display is masked, with one bullet (U+2022) for each character; GetText() still
    // returns what was typed.
    EXPECT_EQ(scene.field.Edit().displayText(), QString(3, QChar(0x2022)));
    scene.field.SetIsPassword(false);
    EXPECT_EQ(scene.field.Edit().displayText(), "abc");
}

TEST(TStringPanel, AutoCapitalCapitalisesWrittenAndTypedTextOnce) {
    StringScene scene;
    scene.field.SetText("west");
    scene.events.clear();
    // Turning the option on rewrites the text already there, and that counts as a single change.
    scene.field.SetAutoCapital(true);
    EXPECT_EQ(scene.field.GetText(), "West");
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change West"}));
    scene.field.SetText("new zealand-north");
    // A letter after a space or a hyphen is capitalised, as well as the first one.
    EXPECT_EQ(scene.field.GetText(), "New Zealand-North");
    scene.events.clear();
    // The cursor is put behind "New", so the rewrite happens in mid-text. It must end at 3 + 2 =
    // 5, behind the new "X"; a plain rewrite of the whole text would send it to the end.
    scene.field.Edit().setCursorPosition(3);
    type(scene.field.Edit(), " x");
    EXPECT_EQ(scene.field.GetText(), "New X Zealand-North");
    EXPECT_EQ(scene.field.GetSelStart(), 5);
}

TEST(TStringPanel, CharCaseAndMaxLength) {
    TStringPanel field;
    field.SetText("Mixed");
    // The case applies to the text already in the field as well as to what is typed later.
    field.SetCharCase(TEditCharCase::ecUpperCase);
    EXPECT_EQ(field.GetText(), "MIXED");
    type(field.Edit(), "a");
    EXPECT_EQ(field.GetText(), "MIXEDA");
    field.SetCharCase(TEditCharCase::ecNormal);
    // The text is emptied first so that the limit of 3 is met by typing alone; the fourth
    // character is then dropped.
    field.SetText("");
    field.SetMaxLength(3);
    type(field.Edit(), "abcd");
    EXPECT_EQ(field.GetText(), "abc");
}

TEST(TStringPanel, AReadOnlyFieldHasNoEditBoxAndIgnoresSetFocus) {
    TStringPanel field;
    field.SetText("fixed");
    field.SetReadOnly(true);
    RecordingCanvas canvas;
    field.PaintField(canvas);
    EXPECT_TRUE(field.Edit().isHidden());
    // On an editable field SetFocus() shows the box and selects its text, as the end of this test
    // shows. Here it must do neither.
    field.SetFocus();
    EXPECT_TRUE(field.Edit().isHidden());
    EXPECT_EQ(field.Edit().selectedText(), "");
    // The base painting shows the text.
    EXPECT_EQ(testing_support::textCall(canvas, "fixed").kind, RecordingCanvas::Kind::TextRect);

    field.SetReadOnly(false);
    field.SetFocus();
    EXPECT_FALSE(field.Edit().isHidden());
    EXPECT_EQ(field.Edit().selectedText(), "fixed");
}

TEST(TStringPanel, ChoosingASuggestionChangesAndValidates) {
    // The guard sets fixed screen figures for the test, so the list's expected position does not
    // depend on the machine.
    PopupScreenGuard screen(PopupScreen{1000, 800, 17});
    StringScene scene;
    scene.field.SetItems({"Ruakura", "Te Awamutu"});
    scene.field.ButtonDown().Show();
    // The handler is called directly in place of a mouse click on the button.
    scene.field.ButtonDown().OnClick(scene.field);
    TPopupListForm& list = scene.field.SuggestionList();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.pos(), QPoint(70, 20));
    EXPECT_EQ(list.width(), 102);
    // Rows count from 0, so row 1 is "Te Awamutu".
    list.ListBox().setCurrentRow(1);
    list.Choose();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(scene.events, (std::vector<std::string>{"change Te Awamutu", "validate Te Awamutu"}));
    scene.field.SetReadOnly(true);
    // On a read-only field the toggle must not open the list, since choosing from it would change
    // the text.
    scene.field.ToggleSuggestions();
    EXPECT_FALSE(list.isVisible());
}

}  // namespace
}  // namespace verdane
