// The new-folder and farm-name dialogs' states: their enabling, the privacy choices and the
// farm-name test against the stand-in service.
#include "CloudConnectFixture.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarmList.h"
#include "cloud/dialog/CloudNewFarm.h"
#include "cloud/dialog/CloudNewFolder.h"
#include "platform/notify/Notify.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// An empty name is the only text refused here: one space already enables OK, so the name is not
// trimmed before the check.
TEST(CloudNewFolder, OKNeedsAnyTextAndTheNameIsGivenOnlyWhenConfirmed) {
    TfrmCloudNewFolder form;
    EXPECT_FALSE(form.OK());
    EXPECT_FALSE(form.btnOKEnabled());
    EXPECT_EQ(form.FarmName(), "");
    EXPECT_EQ(form.RadioGroup1Index(), 0);
    form.edtNameChange(" ");
    EXPECT_TRUE(form.btnOKEnabled());
    form.edtNameChange("");
    EXPECT_FALSE(form.btnOKEnabled());

    // A name set from code enables OK just as typing does, but FolderName stays empty until
    // btnOKClick confirms it. Cancelling withdraws that confirmation, so a caller reading
    // FolderName afterwards gets an empty string, not the text still in the form.
    form.SetFolderName("Budgets");
    EXPECT_TRUE(form.btnOKEnabled());
    EXPECT_EQ(form.FolderName(), "");
    form.btnOKClick();
    EXPECT_EQ(form.FolderName(), "Budgets");
    form.btnCancelClick();
    EXPECT_EQ(form.FolderName(), "");
}

TEST(CloudNewFolder, TheFarmNameGoesIntoBothChoicesAndPrivacyIsTheSecond) {
    TfrmCloudNewFolder form;
    EXPECT_EQ(form.RadioGroup1()[0], "Public (visible to everyone)");
    // The farm name is worked into both captions. Until it is set, the first choice reads
    // "everyone" in place of the farm's users.
    form.SetFarmName("Hill");
    EXPECT_EQ(form.RadioGroup1(),
              (std::array<std::string, 2>{"Public (visible to all Hill users)",
                                          "Private (visible to Hill consultants only)"}));
    EXPECT_FALSE(form.IsPrivate());
    // IsPrivate and the radio index are two views of one state: index 0 is public and index 1 is
    // private, so the order of the two captions must not change.
    form.SetIsPrivate(true);
    EXPECT_EQ(form.RadioGroup1Index(), 1);
    EXPECT_TRUE(form.IsPrivate());
    form.SetIsPrivate(false);
    EXPECT_FALSE(form.IsPrivate());
}

class CloudNewFarmTest : public CloudConnectFixture {
protected:
    CloudNewFarmTest()
        : server(StandInTls::Trusted),
          messages([this](const std::string& text) { shownMessages.push_back(text); }, [] {}) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        farms.SetConnect(connect.get());
    }
    static std::string api(const std::string& path) { return "/cloud/production/api/" + path; }
    // Registers a reply holding count empty Farm elements, so 0 gives an empty array. The name
    // must be passed as the form sends it, with spaces and punctuation already removed, or the
    // route will not match the request.
    void answerCount(const std::string& name, int count) {
        std::string body = "<ArrayOfFarm>";
        for (int i = 0; i < count; ++i) body += "<Farm/>";
        server.Route({"GET", api("farms/by-name/" + name), 200, {}, body + "</ArrayOfFarm>"});
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    TCloudFarmList farms{nullptr};
    std::vector<std::string> shownMessages;
    NotifyHandler messages;
};

TEST_F(CloudNewFarmTest, ARealFarmNeedsRegionAreaAndGSTNumberAndRenameModeNeedsOnlyTheName) {
    TfrmCloudNewFarm form(farms);
    form.FormShow();
    EXPECT_EQ(form.Caption(), "New Farm");
    EXPECT_TRUE(form.IsReal());
    EXPECT_TRUE(form.DetailsVisible());
    // Unlike the folder name, the farm name is trimmed: "  Hill  " is read back as "Hill". The GST
    // number below gets the same treatment.
    form.SetFarmName("  Hill  ");
    EXPECT_EQ(form.FarmName(), "Hill");
    EXPECT_FALSE(form.btnOKEnabled());
    form.edtRegionIDChange(10);
    form.edtGSTNumberChange(" 12-345 ");
    EXPECT_FALSE(form.btnOKEnabled());  // area 0
    form.edtEstAreaChange(140.0f);
    EXPECT_TRUE(form.btnOKEnabled());
    EXPECT_EQ(form.RegionID(), 10);
    EXPECT_EQ(form.GSTNumber(), "12-345");
    // Region 0 counts as no region, so going back to it disables OK even though the area and GST
    // number are still filled in.
    form.edtRegionIDChange(0);
    EXPECT_FALSE(form.btnOKEnabled());

    // Not a real farm: the details are disabled, read empty and block nothing.
    form.edtIsRealClick(false);
    EXPECT_FALSE(form.DetailsEnabled());
    // The region is still 0 at this point, which blocked OK a moment ago. The GST number and area
    // entered above are now read as empty and 0, so stale details cannot reach a farm that is not
    // real.
    EXPECT_TRUE(form.btnOKEnabled());
    EXPECT_EQ(form.GSTNumber(), "");
    EXPECT_EQ(form.EstArea(), 0.0f);

    TfrmCloudNewFarm rename(farms);
    rename.SetRename(true);
    rename.FormShow();
    EXPECT_EQ(rename.Caption(), "Rename Farm");
    EXPECT_EQ(rename.edtFarmNameCaption(), "New Name");
    EXPECT_EQ(rename.Height(), 125);
    EXPECT_FALSE(rename.DetailsVisible());
    EXPECT_FALSE(rename.edtIsRealEnabled());
    // Rename mode still reports a real farm, yet a name alone enables OK below: the region, area
    // and GST number are unset and hidden, and are left out of the check.
    EXPECT_TRUE(rename.IsReal());
    EXPECT_FALSE(rename.btnOKEnabled());
    rename.SetFarmName("Top");
    EXPECT_TRUE(rename.btnOKEnabled());
}

TEST_F(CloudNewFarmTest, TheNameTestAsksForTheLettersAndDigitsAndPassesOnlyOnNone) {
    struct Row {
        const char* name;
        const char* query;
        int count;
        bool isPassed;
        const char* message;
    };
    // The query drops spaces and punctuation, so "My Farm!" is looked up as "MyFarm", while the
    // message quotes the name as typed. One match refuses the name; a null message means that no
    // dialog may appear.
    const Row rows[] = {
        {"My Farm!", "MyFarm", 1, false,
         "There is already a Verdane farm called My Farm!.\n\nTry adding more information to "
         "the name (e.g. district or owner) to make it unique."},
        {"Top 2", "Top2", 0, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answerCount(row.query, row.count);
        shownMessages.clear();
        TfrmCloudNewFarm form(farms);
        form.SetFarmName(row.name);
        // A farm that is not real needs no details, which leaves the result of the click to the
        // name lookup alone.
        form.edtIsRealClick(false);
        form.FormShow();
        EXPECT_EQ(form.btnOKClick(), row.isPassed);
        EXPECT_EQ(form.OK(), row.isPassed);
        EXPECT_EQ(server.Requests().back().Target, api(std::string("farms/by-name/") + row.query));
        EXPECT_EQ(shownMessages,
                  row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    }
    // Shown again, the form starts unconfirmed.
    TfrmCloudNewFarm form(farms);
    // The route for "Top2" from the last row is still registered with no farms, so this name
    // passes again.
    form.SetFarmName("Top 2");
    ASSERT_TRUE(form.btnOKClick());
    form.FormShow();
    EXPECT_FALSE(form.OK());
}

TEST_F(CloudNewFarmTest, WithoutTheServiceTheFormStaysOpenWithTheModesMessage) {
    connect->SetOffline(true);
    for (const bool isRename : {false, true}) {
        SCOPED_TRACE(isRename);
        shownMessages.clear();
        TfrmCloudNewFarm form(farms);
        form.SetRename(isRename);
        form.SetFarmName("Hill");
        form.FormShow();
        EXPECT_FALSE(form.btnOKClick());
        EXPECT_FALSE(form.OK());
        EXPECT_EQ(shownMessages,
                  std::vector<std::string>{std::string("Problem ") +
                                           (isRename ? "renaming" : "creating") +
                                           " farm - unable to connect to the server."});
    }
    // Checked after both passes: neither mode sent a request before giving up.
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace verdane::test
