// The new cloud farm's confirmation: what it shows, where its area help goes, and its answer.
#include "CloudConnectFixture.h"
#include "Common/Helpdesk.h"
#include "cloud/CloudError.h"
#include "cloud/dialog/FNewFarmConfirmDlg.h"

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// ShowRunner() gives a reference to one callback held for the class, not for a dialog object. It
// is cleared on both sides of a test, because a runner captures locals by reference and must not
// be called once those are gone.
class NewFarmConfirmTest : public CloudConnectFixture {
protected:
    NewFarmConfirmTest() { TfrmNewFarmConfirmDlg::ShowRunner() = nullptr; }
    ~NewFarmConfirmTest() override { TfrmNewFarmConfirmDlg::ShowRunner() = nullptr; }
};

TEST_F(NewFarmConfirmTest, ShowsTheNameAndTheAreaToOneDecimalAndAnswersAsClicked) {
    settings().SetAsString(std::string(TfrmNewFarmConfirmDlg::HelpdeskKey),
                           "Helpdesk 0800 000 000");
    struct Row {
        const char* name;
        bool isYes;
    };
    for (const Row& row : {Row{"Yes confirms", true}, Row{"No declines", false}}) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> seen;
        // This runs inside ShowModal() in place of a window. The captions are read here because
        // the title changes on showing: "New Farm" before, "Confirm New Farm" during. Each row
        // installs a new runner, as `seen` lives for one pass.
        TfrmNewFarmConfirmDlg::ShowRunner() = [&](TfrmNewFarmConfirmDlg& dialog) {
            seen = {dialog.Caption(), dialog.lblName(), dialog.lblArea(), dialog.lblText4()};
            if (row.isYes)
                dialog.btnContinueClick();
            else
                dialog.btnCloseClick();
        };
        TfrmNewFarmConfirmDlg dialog;
        EXPECT_EQ(dialog.Caption(), "New Farm");
        dialog.FarmName = "Hill Top";
        dialog.Area = 12.34f;
        EXPECT_EQ(dialog.ShowModal(), row.isYes);
        EXPECT_EQ(dialog.OK(), row.isYes);
        EXPECT_EQ(seen, (std::vector<std::string>{"Confirm New Farm", "Hill Top", "12.3 ha",
                                                  "Helpdesk 0800 000 000"}));
    }
}

// One helpdesk line from one setting, empty by default: the forms that name a helpdesk show it
// exactly when it is set.
TEST_F(NewFarmConfirmTest, TheHelpdeskLineIsOneSettingThatIsEmptyByDefault) {
    // A new dialog per call makes FormShow() fill the line again, so the same helper can be used
    // before and after the setting changes.
    const auto confirmLine = [] {
        TfrmNewFarmConfirmDlg dialog;
        dialog.FormShow();
        return dialog.lblText4();
    };
    EXPECT_EQ(HelpdeskLine(), "");
    EXPECT_EQ(TfrmCloudError::pnlHelp(), "");
    EXPECT_FALSE(TfrmCloudError::pnlFooterVisible());
    EXPECT_EQ(confirmLine(), "");
    // The blanks at both ends check trimming: the readers below get the text without them.
    settings().SetAsString(HelpdeskLineKey, " Helpdesk 0800 000 000 ");
    EXPECT_EQ(HelpdeskLine(), "Helpdesk 0800 000 000");
    EXPECT_EQ(TfrmCloudError::pnlHelp(), "Helpdesk 0800 000 000");
    EXPECT_TRUE(TfrmCloudError::pnlFooterVisible());
    EXPECT_EQ(confirmLine(), "Helpdesk 0800 000 000");
}

TEST_F(NewFarmConfirmTest, WithoutAWindowItDeclinesAndTheAreaHelpShowsFarmArea) {
    TfrmNewFarmConfirmDlg dialog;
    std::vector<std::string> topics;
    // No HelpForm is set yet, so this click must do nothing; the single topic below comes from the
    // second click.
    dialog.Label3Click();
    dialog.HelpForm = [&](const std::string& topic) { topics.push_back(topic); };
    dialog.Label3Click();
    EXPECT_EQ(topics, std::vector<std::string>{"Farm Area"});
    // With no runner installed ShowModal() answers false, so a farm is not confirmed by default.
    EXPECT_FALSE(dialog.ShowModal());
    EXPECT_EQ(dialog.lblText4(), "");
}

}  // namespace
}  // namespace verdane::test
