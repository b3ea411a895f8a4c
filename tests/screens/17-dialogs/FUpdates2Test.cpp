// The updates dialog's states, its start-up rule, its closing and Install Now.
#include "screens/17-dialogs/FUpdates2.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/ProductInfo.h"
#include "Common/VerdanePalette.h"
#include "UpdateTestSupport.h"
#include "platform/canvas/Color.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/UpdateSignature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Stands in for the program around the dialog. All calls go into one list in the order they come,
// so a test can check the sequence as well as what was called.
class RecordingUpdatesSite final : public TUpdatesSite {
public:
    void ProcessMessages() override { calls.push_back("ProcessMessages"); }
    bool OpenFolder(const std::string& path) override {
        calls.push_back("OpenFolder " + path);
        // Reports the folder as opened, so these tests follow the path where opening succeeds.
        return true;
    }
    void Close() override { calls.push_back("Close"); }
    void EndProgram() override { calls.push_back("EndProgram"); }
    std::vector<std::string> calls;
};

class UpdatesDialog : public ::testing::Test {
protected:
    // The first callback collects the notices shown to the user and the second does nothing. The
    // key file is written in the body, when folder, keyFile and key all exist.
    UpdatesDialog() : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        key.writePublicKey(keyFile);
    }
    // Sets the status before the dialog is built, and the key file and start-up flag before
    // FormShow, so the dialog has all its inputs when it works out its state. The dialog works
    // with the fixture's services and site, which later checks read.
    TfrmUpdates2 shown(int status, bool startingUp) {
        updates.status = status;
        TfrmUpdates2 dialog(services, site);
        dialog.PublicKeyFile = keyFile;
        dialog.SetStartingUp(startingUp);
        dialog.FormShow();
        return dialog;
    }

    ScratchSettings settings;
    // Members are initialised in declaration order: keyFile and updates are built from folder, and
    // services from updates. Moving folder below them would break the set-up.
    verdane::testing::ScratchFolder folder;
    std::string keyFile = folder / "publisher.pem";
    SigningKey key;
    FakeCloudUpdate updates{folder};
    FakeCloudServices services{updates};
    RecordingUpdatesSite site;
    NotifyHandler notify;
    std::vector<std::string> messages;
};

TEST_F(UpdatesDialog, StartUpShowsItOnlyOnlineForAnAnnouncedUpdate) {
    struct Case {
        bool offline;
        int status;
        bool shows;
    };
    // Status 1 has an update but does not bring the dialog up at start-up, while 2 and 3 do. Being
    // offline overrides even status 3.
    const Case cases[] = {{false, -1, false}, {false, 0, false}, {false, 1, false},
                          {false, 2, true},   {false, 3, true},  {true, 3, false}};
    for (const Case& c : cases) {
        services.offline = c.offline;
        updates.status = c.status;
        EXPECT_EQ(TfrmUpdates2::ShowsAtStartUp(services), c.shows)
            << "offline " << c.offline << " status " << c.status;
    }
}

TEST_F(UpdatesDialog, EachStatusShowsItsHeaderMessageAndButtons) {
    const std::string product = TProductInfo::Caption();
    struct Case {
        int status;
        bool startingUp;
        TColor header;
        std::string caption;
        std::string message;
        bool bold;
        std::string later;
        bool install;
        bool white;
    };
    // Built from the product caption, so the expected texts follow a change of product name.
    const std::string available = "A new version of " + product + " is available.";
    // Statuses 1 and 2 look the same once the dialog is open; they differ in the start-up rule
    // tested above. Status 3 depends on the start-up flag, which turns Later into Quit and adds
    // the bold message.
    const Case cases[] = {
        {-1, true, RGB(255, 168, 168), "Update Error", "Unable to check for updates at this time",
         false, "Close", false, false},
        {0, false, RGB(0, 223, 223), "No updates available.",
         "You already have the latest version of " + product + ".", false, "Close", false, false},
        {1, false, RGB(46, 120, 171), available, "", false, "Later", true, true},
        {2, true, RGB(46, 120, 171), available, "", false, "Later", true, true},
        {3, true, RGB(46, 120, 171), available, "This is a required update", true, "Quit", true,
         true},
        // A required update from the menu offers Later.
        {3, false, RGB(46, 120, 171), available, "", false, "Later", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        const TfrmUpdates2 dialog = shown(c.status, c.startingUp);
        EXPECT_EQ(dialog.HeaderColor, c.header);
        EXPECT_EQ(dialog.HeaderShadowColor, DarkenColor(c.header, 30));
        EXPECT_EQ(dialog.HeaderHighlightColor, LightenColor(c.header, 30));
        // The two checks above use the same colour helpers as their expected values. This one
        // fails if both helpers hand the colour back unchanged.
        EXPECT_NE(dialog.HeaderShadowColor, dialog.HeaderHighlightColor);
        EXPECT_EQ(dialog.HeaderCaption, c.caption);
        EXPECT_EQ(dialog.Message, c.message);
        EXPECT_EQ(dialog.MessageBold, c.bold);
        EXPECT_EQ(dialog.LaterCaption, c.later);
        EXPECT_EQ(dialog.InstallEnabled, c.install);
        // The manual choice is about the install, so it is visible in just the cases where Install
        // is enabled.
        EXPECT_EQ(dialog.ManualVisible, c.install);
        EXPECT_EQ(dialog.HeaderWhite, c.white);
    }
}

TEST_F(UpdatesDialog, ClosingEndsTheProgramOnlyForARequiredUpdateAtStartUp) {
    struct Case {
        int status;
        bool startingUp;
        std::vector<std::string> calls;
    };
    // Ending the program needs both status 3 and start-up, and Close comes before EndProgram. Each
    // of the other rows drops at least one of the two conditions.
    const Case cases[] = {{3, true, {"Close", "EndProgram"}},
                          {3, false, {"Close"}},
                          {2, true, {"Close"}},
                          {-1, true, {"Close"}}};
    for (const Case& c : cases) {
        // The site is shared by all the cases, so calls from the one before must be cleared.
        site.calls.clear();
        TfrmUpdates2 dialog = shown(c.status, c.startingUp);
        dialog.btnLaterClick();
        EXPECT_EQ(site.calls, c.calls) << "status " << c.status << " start-up " << c.startingUp;
    }
}

TEST_F(UpdatesDialog, AVerifiedDownloadOpensItsFolderAndEndsTheProgram) {
    // Signed with the key whose public half is in keyFile, and set before the click because the
    // download happens there.
    updates.signature = key.sign(updates.installer);
    TfrmUpdates2 dialog = shown(2, true);
    dialog.btnInstallClick();
    EXPECT_EQ(updates.downloads, 1);
    // The folder is opened before the program ends, and this path makes no Close call.
    EXPECT_EQ(site.calls,
              (std::vector<std::string>{"ProcessMessages", "OpenFolder " + updates.DestFilePath(),
                                        "EndProgram"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.InstallCaption, "Downloading...");
}

TEST_F(UpdatesDialog, ADownloadThatDoesNotVerifyOpensNothing) {
    // A second key pair whose public half is never written to keyFile, so its signatures are well
    // formed but must not be accepted.
    SigningKey stranger;
    struct Case {
        const char* what;
        std::string installer;
        std::string signature;
        bool manual;
    };
    // In the first row the key is right but the bytes have grown since signing. In the next two
    // the bytes match but the key is wrong, and ticking the file manager choice must not bypass
    // the check.
    const Case cases[] = {
        {"changed after signing", "installer bytes plus", key.sign("installer bytes"), false},
        {"signed by another key", "installer bytes", stranger.sign("installer bytes"), false},
        {"signed by another key, file manager ticked", "installer bytes",
         stranger.sign("installer bytes"), true},
        {"no signature", "installer bytes", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        site.calls.clear();
        messages.clear();
        updates.installer = c.installer;
        updates.signature = c.signature;
        TfrmUpdates2 dialog = shown(2, true);
        dialog.ManualChecked = c.manual;
        dialog.btnInstallClick();
        // ProcessMessages is still called because the refusal comes after the download has begun.
        // Neither OpenFolder nor EndProgram may follow.
        EXPECT_EQ(site.calls, (std::vector<std::string>{"ProcessMessages"}));
        EXPECT_EQ(messages,
                  (std::vector<std::string>{std::string(TfrmUpdates2::NotVerifiedMessage)}));
        // The buttons switched off for the download are not switched on again after a refusal.
        EXPECT_FALSE(dialog.InstallEnabled);
        EXPECT_FALSE(dialog.LaterEnabled);
        EXPECT_FALSE(dialog.ManualEnabled);
    }
}

TEST_F(UpdatesDialog, AFailedDownloadStartsNothingAndKeepsTheButtonsDisabled) {
    updates.downloadSucceeds = false;
    TfrmUpdates2 dialog = shown(3, true);
    dialog.btnInstallClick();
    // The counter includes a failed download, so 1 means it was tried once and not repeated.
    EXPECT_EQ(updates.downloads, 1);
    EXPECT_EQ(site.calls, (std::vector<std::string>{"ProcessMessages"}));
    // A failed download sends no notice, unlike one that fails verification.
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(dialog.InstallEnabled);
    EXPECT_FALSE(dialog.LaterEnabled);
    // The close image still closes, and a required update at start-up still ends the program.
    dialog.btnLaterClick();
    // The list was not cleared, so it still begins with the call from the install. Close and
    // EndProgram show that the handler works although LaterEnabled is false.
    EXPECT_EQ(site.calls, (std::vector<std::string>{"ProcessMessages", "Close", "EndProgram"}));
}

TEST_F(UpdatesDialog, NoUpdateOrAnErrorDownloadsNothing) {
    // The install handler is called directly, without regard to whether the button is enabled, so
    // it must check the status itself.
    for (int status : {-1, 0}) {
        TfrmUpdates2 dialog = shown(status, false);
        dialog.btnInstallClick();
    }
    // Downloads and calls add up over both statuses, so one check after the loop covers them both.
    EXPECT_EQ(updates.downloads, 0);
    EXPECT_TRUE(site.calls.empty());
}

TEST(UpdateSignature, AMissingOrBrokenKeyVerifiesNothing) {
    const verdane::testing::ScratchFolder folder;
    const SigningKey key;
    const std::string file = folder.write("setup.bin", "bytes");
    const std::string signature = folder.write("setup.bin.sig", key.sign("bytes"));
    const std::string good = folder / "key.pem";
    key.writePublicKey(good);
    // Has the opening line of a PEM key but no valid body or end line, so the file can be read but
    // not parsed as a key.
    const std::string broken = folder.write("broken.pem", "-----BEGIN PUBLIC KEY-----\nxx\n");
    // The one good combination comes first. It shows that the false results below are due to the
    // argument that was swapped.
    EXPECT_TRUE(VerifyDetachedSignature(file, signature, good));
    EXPECT_FALSE(VerifyDetachedSignature(file, signature, broken));
    EXPECT_FALSE(VerifyDetachedSignature(file, signature, folder / "absent.pem"));
    EXPECT_FALSE(VerifyDetachedSignature(file, signature, ""));
    // A missing input file has to give false and not an exception, which would fail the test.
    EXPECT_FALSE(VerifyDetachedSignature(folder / "absent.bin", signature, good));
}

}  // namespace
}  // namespace verdane::test
