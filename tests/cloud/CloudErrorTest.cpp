/*
 * Checks the cloud error form, the two process-wide hooks around it and the synchronising dialog,
 * with no window on screen. The forms are plain objects built from a CloudErrorInfo, so the tests
 * call their click methods directly and read back captions, visibility and height. ShowCloudError
 * prepares a form and passes it to the installed handler, while shutdown goes through a hook of
 * its own.
 */
#include "cloud/CloudError.h"

#include "Common/ProductInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(CloudError, MemoLinesLeaveOutEmptyValues) {
    struct Row {
        const char* name;
        CloudErrorInfo info;
        std::vector<std::string> details;
    };
    // The product version always comes first, so the last row, with no values, expects that line
    // alone. The second row keeps its code of "0": a line is left out for empty text, not for a
    // zero.
    const Row rows[] = {
        {"every value",
         {"P: users", "404", "123", "EHttpStatusErrorHTTP/1.1 404 Not Found"},
         {"URL   = P: users", "Code  = 404", "ID    = 123",
          "Error = EHttpStatusErrorHTTP/1.1 404 Not Found"}},
        {"no URL line on the local server",
         {"", "0", "7", "gone"},
         {"Code  = 0", "ID    = 7", "Error = gone"}},
        {"nothing", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TfrmCloudError form(row.info);
        std::vector<std::string> expected{GetProductVersion()};
        expected.insert(expected.end(), row.details.begin(), row.details.end());
        EXPECT_EQ(form.MemoLines(), expected);
    }
}

TEST(CloudError, FormsDifferByTheirSwitches) {
    // The last two switches are offline and startup. Searching backwards from position 0 makes
    // rfind a test for the start of the text.
    const TfrmCloudError normal(CloudErrorInfo{"", "", "", "x", false, false});
    EXPECT_EQ(TfrmCloudError::Caption(), "Verdane Cloud");
    EXPECT_EQ(normal.lblText1().rfind("There has been a problem connecting", 0), 0u);
    EXPECT_EQ(normal.btnOKCaption(), "OK");
    EXPECT_FALSE(normal.btnExitVisible());

    const TfrmCloudError offline(CloudErrorInfo{"", "", "", "User selected go offline", true});
    EXPECT_EQ(offline.lblText1(), "You are now working offline.");

    TfrmCloudError startup(CloudErrorInfo{"", "", "", "x", false, true});
    EXPECT_EQ(startup.btnOKCaption(), "Continue");
    EXPECT_TRUE(startup.btnExitVisible());
    startup.btnDetailsClick();
    EXPECT_TRUE(startup.DetailsShown());
    EXPECT_EQ(startup.FormHeight(), 300);
    startup.btnExitClick();
    EXPECT_TRUE(startup.ExitChosen());
    EXPECT_TRUE(startup.IsClosed());
    // Prepare folds the details away again and brings the height from 300 back to 172, so a form
    // can be shown afresh.
    startup.Prepare();
    EXPECT_FALSE(startup.DetailsShown());
    EXPECT_EQ(startup.FormHeight(), 172);
}

TEST(CloudError, TheHandlerShowsThePreparedFormAndExitAsksForShutdown) {
    int shown = 0;
    bool wasHidden = false;
    SetCloudErrorHandler([&](TfrmCloudError& form) {
        ++shown;
        // The details were opened before ShowCloudError, so finding them hidden here proves that
        // the form is prepared before the handler sees it.
        wasHidden = !form.DetailsShown();
        form.btnExitClick();
    });
    int shutdowns = 0;
    SetCloudShutdownRequest([&] { ++shutdowns; });
    TfrmCloudError form(CloudErrorInfo{"", "", "", "x", false, true});
    form.btnDetailsClick();
    ShowCloudError(form);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(wasHidden);
    EXPECT_TRUE(form.ExitChosen());
    // The total of one comes from this call, so choosing Exit on the form only records the choice
    // and leaves the request to the caller.
    RequestCloudShutdown();
    EXPECT_EQ(shutdowns, 1);
    // Both hooks hold references to locals of this test and outlive it, so they have to be cleared
    // before it returns.
    SetCloudErrorHandler(nullptr);
    SetCloudShutdownRequest(nullptr);
}

TEST(CloudSyncDialog, LaterDisablesOnceAndStaysCaptionless) {
    TfrmCloudSyncDialog dialog;
    EXPECT_EQ(dialog.Text(), "");
    EXPECT_FALSE(dialog.CancelVisible());
    EXPECT_TRUE(dialog.CancelEnabled());
    EXPECT_EQ(dialog.CancelCaption(), "Later");
    dialog.SetAllowCancel(true);
    dialog.SetText("Synchronising");
    dialog.SetSubText("North farm");
    EXPECT_TRUE(dialog.CancelVisible());
    EXPECT_FALSE(dialog.Cancelled());
    // The second click must change nothing: the dialog stays cancelled and the button disabled,
    // with no caption.
    for (int click = 0; click < 2; ++click) {
        dialog.btnCancelClick();
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_FALSE(dialog.CancelEnabled());
        EXPECT_EQ(dialog.CancelCaption(), "");
    }
    EXPECT_EQ(dialog.Text(), "Synchronising");
    EXPECT_EQ(dialog.SubText(), "North farm");
}

}  // namespace
}  // namespace verdane::test
