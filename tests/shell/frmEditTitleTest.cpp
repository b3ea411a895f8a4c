/*
 * Checks the title editor's model without a dialog: Fill() copies the title into the editor's
 * texts, and MainChanged and SubChanged carry edits back. An edit becomes a user caption when it
 * differs from the default, and SetToDefaults() removes it again.
 */
#include "shell/frmEditTitle.h"

#include "ShellTestSupport.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class TfrmEditTitleTest : public ShellTest {
protected:
    TfrmEditTitleTest() {
        // The editor owns the title, so it is changed by reference and must be complete before
        // Fill() reads it.
        TFrameTitle& title = editor.Title();
        title.SetPageName("Stock Reconciliation");
        title.SetObjectName("Home Farm");
        title.DateRange = "Jun 20 - May 21";
        editor.Fill();
    }
    TfrmEditTitle editor;
};

TEST_F(TfrmEditTitleTest, ShowingFillsTheFieldsAndHelpLabelsFromTheTitle) {
    EXPECT_EQ(editor.MainText(), "Stock Reconciliation for Home Farm");
    EXPECT_EQ(editor.SubText(), "Jun 20 - May 21");
    EXPECT_EQ(editor.HelpPageText(), "stockrec");
    EXPECT_EQ(editor.HelpTitleText(), "3667172774");
    EXPECT_FALSE(editor.SetDefaultEnabled());
    EXPECT_FALSE(editor.OK());
}

TEST_F(TfrmEditTitleTest, OnlyAChangedTextBecomesTheUsersCaption) {
    // Text equal to the default is not stored, so a change event raised while filling the fields
    // does not create a user caption.
    editor.MainChanged("Stock Reconciliation for Home Farm");
    editor.SubChanged("Jun 20 - May 21");
    EXPECT_TRUE(editor.Title().IsDefault());
    EXPECT_FALSE(editor.SetDefaultEnabled());

    editor.SubChanged("For the bank");
    // The two captions are independent: one user subtitle is enough to enable the reset while the
    // main title stays default.
    EXPECT_TRUE(editor.Title().UserSub().Exists());
    EXPECT_FALSE(editor.Title().UserMain().Exists());
    EXPECT_TRUE(editor.SetDefaultEnabled());
    editor.MainChanged("Stock on hand");
    EXPECT_EQ(editor.Title().PageCaption(), "Stock on hand");
    EXPECT_EQ(editor.Title().PrintSubCaption(), "For the bank");
}

TEST_F(TfrmEditTitleTest, SetToDefaultsForgetsTheUsersCaptionsAndFillsAgain) {
    editor.MainChanged("Stock on hand");
    editor.SubChanged("For the bank");
    editor.SetToDefaults();
    EXPECT_TRUE(editor.Title().IsDefault());
    EXPECT_EQ(editor.MainText(), "Stock Reconciliation for Home Farm");
    EXPECT_EQ(editor.SubText(), "Jun 20 - May 21");
    EXPECT_FALSE(editor.SetDefaultEnabled());
}

}  // namespace
}  // namespace verdane::test
