/*
 * Checks the Qt dialog laid over a TfrmEditTitle: its window settings, its fields and its three
 * buttons. The dialog works on the fixture's editor by reference, so the tests act on widgets and
 * then read the result from the editor's title or its OK() flag. The tests do not call Fill()
 * themselves; the fields are expected to be filled once the dialog is shown.
 */
#include "shell/qt/EditTitleDialog.h"

#include "../../controls/ControlsTestSupport.h"
#include "controls/StringPanel.h"
#include "shell/FrameTitle.h"
#include "shell/frmEditTitle.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace verdane {
namespace {

class EditTitleDialogTest : public ::testing::Test {
protected:
    EditTitleDialogTest() {
        editor.Title().SetPageName("Production Summary");
        editor.Title().SetObjectName("Home Farm");
        editor.Title().DateRange = "Jun 20 - May 21";
    }
    // Declared before the editor, so the title path is set before any title exists and the guard
    // outlasts them.
    TitlePathGuard path{TTitlePath::tpInSubtitle};
    TfrmEditTitle editor;
};

TEST_F(EditTitleDialogTest, ShowsTheTitleItsHelpPageAndHash) {
    EditTitleDialog dialog(editor);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Page Title");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.edtMain().Caption(), "Title");
    EXPECT_EQ(dialog.edtSub().Caption(), "Subtitle (for printing)");
    EXPECT_EQ(dialog.edtMain().GetText(), "Production Summary for Home Farm");
    EXPECT_EQ(dialog.edtSub().GetText(), "Jun 20 - May 21");
    EXPECT_EQ(dialog.lblHelpPage().text(), "prodsumm");
    EXPECT_EQ(dialog.lblHelpTitle().text(), "2265397760");
    EXPECT_FALSE(dialog.btnSetDefault().isEnabled());
    EXPECT_TRUE(editor.Title().IsDefault());
}

TEST_F(EditTitleDialogTest, TypingMakesTheUsersTitleAndSetToDefaultsUndoesIt) {
    EditTitleDialog dialog(editor);
    dialog.show();
    // Setting the text is enough to update the title; no button has to be pressed for the edit to
    // count.
    dialog.edtMain().SetText("Season summary");
    EXPECT_EQ(editor.Title().PageCaption(), "Season summary");
    EXPECT_TRUE(dialog.btnSetDefault().isEnabled());

    dialog.btnSetDefault().click();
    EXPECT_TRUE(editor.Title().IsDefault());
    // The reset must also write the default back into the visible field, not just clear the user
    // caption in the title.
    EXPECT_EQ(dialog.edtMain().GetText(), "Production Summary for Home Farm");
    EXPECT_FALSE(dialog.btnSetDefault().isEnabled());
}

TEST_F(EditTitleDialogTest, OKAndCancelSetTheResult) {
    {
        // The inner block destroys this dialog before the next one is built on the same editor.
        EditTitleDialog dialog(editor);
        dialog.show();
        dialog.btnOK().click();
        EXPECT_TRUE(editor.OK());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EditTitleDialog dialog(editor);
    dialog.show();
    dialog.btnCancel().click();
    // OK() was left true by the first dialog, so this shows that a cancelled dialog does not keep
    // the earlier answer.
    EXPECT_FALSE(editor.OK());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace verdane
