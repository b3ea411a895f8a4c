// The main window's cloud steps at start-up and shut-down, against the scripted account.
#include "CloudAccount.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "FVerdaneMainTestSupport.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "farm/FarmData.h"
#include "platform/clock/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/PendingEvents.h"
#include "shell/SplashCloud.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::AccountFarm;
using testing::CloudAccount;
using testing::CloudStandIn;
using testing::StandInTls;

class MainFormCloudStartTest : public MainFormTest {
protected:
    MainFormCloudStartTest() : server(StandInTls::Trusted), account(server) {
        VerdanePersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
        VerdanePersist().SetAsString("CloudCAFile", server.CAFile());
        VerdanePersist().SetAsString("BannerURL", server.BaseURL() + "banners/");
        VerdanePersist().SetAsInt("CloudUserID", 123);
        VerdanePersist().SetAsString2("CloudToken", "abc");
        root().Cloud().Connect().HTTP().CAFile = server.CAFile();
        account.SetUser(123, "Anna Brook", "*Brook Farming*");
        AccountFarm hill;
        hill.ID = 31;
        hill.Name = "Hill";
        account.AddFarm(hill);
        SetCloudErrorHandler([this](TfrmCloudError& form) {
            errors.push_back(form.Info());
            form.btnOKClick();
        });
    }
    ~MainFormCloudStartTest() override { SetCloudErrorHandler({}); }

    // The start-up without a farm file; its welcome form is cancelled.
    void start() {
        form().FormShow();
        form().FormShowTimer();
    }
    // Starts with a manifest of an earlier run of this user in that environment.
    void expectStartIn(std::int32_t target, int image) {
        {
            TCloudData earlier(nullptr, true);
            earlier.Connect().SetUserID(123);
            earlier.Connect().SetTargetDB(target);
            earlier.Farms().Add()->SetID(40);
            earlier.SaveToManifest();
        }
        VerdanePersist().SetAsInt("TargetDB", target);
        makeForm();
        // The welcome form synchronises; by the time it is made the mirror is the manifest's
        // and nothing has been sent.
        bool isManifestFarmSeen = false;
        std::size_t requestsBefore = 0;
        dialogs.cloudMade = [&](TCloudDialogType type, TFarmData& farms) {
            EXPECT_EQ(type, TCloudDialogType::dtWelcome);
            isManifestFarmSeen = farms.Cloud().Farms().FindByID(40) != nullptr;
            requestsBefore = server.Requests().size();
        };
        start();
        TCloudData& cloud = root().Cloud();
        EXPECT_EQ(cloud.Connect().UserID(), 123);
        EXPECT_EQ(cloud.Connect().Token, "abc");
        EXPECT_EQ(cloud.Connect().TargetDB(), target);
        EXPECT_TRUE(isManifestFarmSeen);
        EXPECT_EQ(requestsBefore, 0u);  // the splash box is the host's
        EXPECT_EQ(farmListReads(), 1);  // the welcome form's synchronisation
        EXPECT_EQ(form().OpenImageIndex(), image);
        if (image >= 0) {
            EXPECT_EQ(item("itmOpen").ImageIndex, image);
        } else {
            EXPECT_NE(item("itmOpen").ImageIndex, 23);
            EXPECT_NE(item("itmOpen").ImageIndex, 24);
        }
        EXPECT_FALSE(form().pnlOffline.Visible());
    }
    int farmListReads() const {
        return account.RequestCount("GET", "farms/for-user/is-dairy/1?IncludeInActive=true");
    }

    CloudStandIn server;
    CloudAccount account;
    std::vector<CloudErrorInfo> errors;
};

TEST_F(MainFormCloudStartTest, NoTokenShowsTheStartUpErrorFormAndWorksOffline) {
    VerdanePersist().SetAsString2("CloudToken", "NONE");
    makeForm();
    form().FormShow();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].IsStartup);
    EXPECT_EQ(errors[0].ID, "123");
    EXPECT_TRUE(root().Cloud().Offline());
    form().FormShowTimer();
    EXPECT_TRUE(form().pnlOffline.Visible());
    EXPECT_TRUE(server.Requests().empty());
}

// Which stored credentials and training switch start the run in training mode: training shows
// no start-up error form, asks nothing of the service, keeps its own cache "LOCAL" and says so
// in the caption; outside it a missing token is the start-up error, as is "NONE".
struct TrainingStartRow {
    const char* name;
    const char* token;
    const char* trainingSwitch;
    bool isTraining;
};

void PrintTo(const TrainingStartRow& row, std::ostream* out) {
    *out << row.name;
}

class MainFormTrainingStartTest : public MainFormCloudStartTest,
                                  public ::testing::WithParamInterface<TrainingStartRow> {};

TEST_P(MainFormTrainingStartTest, FollowsTheStoredTokenUnlessTheSwitchSaysOtherwise) {
    const TrainingStartRow& row = GetParam();
    VerdanePersist().SetAsString2("CloudToken", row.token);
    VerdanePersist().SetAsString("Training", row.trainingSwitch);
    makeForm();
    start();
    TCloudConnect& connect = root().Cloud().Connect();
    EXPECT_EQ(connect.Training(), row.isTraining);
    EXPECT_EQ(TrainingMode(), row.isTraining);
    EXPECT_TRUE(connect.Offline());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(form().pnlOffline.Visible());
    ASSERT_FALSE(host.captions.empty());
    if (row.isTraining) {
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(connect.Token.empty());
        EXPECT_EQ(std::filesystem::path(root().Cloud().Cache().Dir()).filename().string(),
                  "LOCALD");
        EXPECT_EQ(host.captions.back(), "Verdane Dairy (Training)");
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].IsStartup);
        EXPECT_EQ(host.captions.back(), "Verdane Dairy (Offline)");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Credentials, MainFormTrainingStartTest,
    ::testing::Values(TrainingStartRow{"NoTokenStored", "", "", true},
                      TrainingStartRow{"NoTokenSwitchOn", "", "1", true},
                      TrainingStartRow{"NoTokenSwitchOff", "", "0", false},
                      TrainingStartRow{"TokenStoredSwitchOn", "abc", "on", true},
                      TrainingStartRow{"TokenNONE", "NONE", "", false},
                      TrainingStartRow{"TokenNONESwitchOn", "NONE", "true", true}),
    [](const ::testing::TestParamInfo<TrainingStartRow>& info) { return info.param.name; });

TEST_F(MainFormCloudStartTest, StoredCredentialsInStagingLoadTheMirrorAndMarkTheOpenButton) {
    expectStartIn(1, 24);
}

TEST_F(MainFormCloudStartTest, TheTestEnvironmentMarksTheOpenButtonToo) {
    expectStartIn(2, 23);
}

TEST_F(MainFormCloudStartTest, ProductionKeepsTheDesignsOpenImage) {
    expectStartIn(0, -1);
}

TEST_F(MainFormCloudStartTest, TheSplashSynchronisesOnceWithoutADialogAndFetchesTheCompany) {
    makeForm();
    bool isInSplash = false;
    bool isDialogSeen = false;
    const PendingEventsHandler pump(
        [&] { isDialogSeen |= isInSplash && root().Cloud().SyncDialog() != nullptr; });
    host.onSplashSync = [&] {
        isInSplash = true;
        splashCloudWork(root().Cloud());
        isInSplash = false;
    };
    start();
    EXPECT_EQ(farmListReads(), 1);  // the welcome form's follows within ten seconds
    EXPECT_FALSE(isDialogSeen);
    EXPECT_EQ(root().Cloud().UserCompany(), "Brook Farming");
    EXPECT_NE(root().Cloud().Farms().FindByID(31), nullptr);
    EXPECT_TRUE(std::filesystem::exists(root().Cloud().GetManifestFilePath(false)));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(form().pnlOffline.Visible());
}

// The access token is read from the secret store and sent, but no file of the profile (the
// action log, the settings, the manifest, the cache) holds it or the credentials made of it.
TEST_F(MainFormCloudStartTest, TheStoredTokenIsWrittenToNoFile) {
    const std::string token = "tk-5b8e21f7c9";
    VerdanePersist().SetAsString2("CloudToken", token);
    makeForm();
    start();
    TCloudConnect& connect = root().Cloud().Connect();
    ASSERT_EQ(connect.Token, token);
    EXPECT_FALSE(connect.Training());
    EXPECT_EQ(farmListReads(), 1);
    const std::string credentials = connect.EncodedAuth();
    const ClockOverride later(Now() + 60.0 / 86400.0);
    form().FormClose();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path(""))) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string content = verdane::testing::readFile(entry.path().string()).value_or("");
        EXPECT_EQ(content.find(token), std::string::npos) << entry.path();
        EXPECT_EQ(content.find(credentials), std::string::npos) << entry.path();
    }
    EXPECT_GT(files, 3);
}

TEST_F(MainFormCloudStartTest, ClosingTheWindowSynchronisesWithTheDialogShown) {
    makeForm();
    start();
    EXPECT_EQ(farmListReads(), 1);
    std::vector<std::string> seen;
    const PendingEventsHandler pump([&] {
        if (const TfrmCloudSyncDialog* dialog = root().Cloud().SyncDialog())
            if (dialog->Visible()) seen.push_back(dialog->Text());
    });
    // A minute after the welcome form's synchronisation, so the closing one is a full one.
    const ClockOverride later(Now() + 60.0 / 86400.0);
    form().FormClose();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Please wait...");
    EXPECT_EQ(farmListReads(), 2);
    EXPECT_EQ(root().Cloud().SyncDialog(), nullptr);
}

}  // namespace
}  // namespace verdane::test
