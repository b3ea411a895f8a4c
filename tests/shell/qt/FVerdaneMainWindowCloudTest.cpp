// The window's start-up against the scripted account: the splash box synchronises.
#include "../../controls/ControlsTestSupport.h"
#include "../FVerdaneMainTestSupport.h"
#include "CloudAccount.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarmList.h"
#include "platform/http/HttpClient.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

using testing::AccountFarm;
using testing::CloudAccount;
using testing::CloudStandIn;
using testing::StandInTls;

// Starts the main window against a local server, with settings that lead to it and one farm in the
// account. The settings must be in place before a test opens the window, which is why the
// constructor writes them.
class MainWindowCloudTest : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    // The account is built on the server, so server has to be declared first among the members.
    MainWindowCloudTest() : server(StandInTls::Trusted), account(server) {
        VerdanePersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
        VerdanePersist().SetAsString("CloudCAFile", server.CAFile());
        VerdanePersist().SetAsString("BannerURL", server.BaseURL() + "banners/");
        VerdanePersist().SetAsInt("CloudUserID", 123);
        VerdanePersist().SetAsString2("CloudToken", "abc");
        root().Cloud().Connect().HTTP().CAFile = server.CAFile();
        AccountFarm hill;
        hill.ID = 31;
        hill.Name = "Hill";
        account.AddFarm(hill);
        // Counts each cloud error form and presses its OK at once, so an error shows up as a
        // failed count and does not leave the test waiting on a form.
        SetCloudErrorHandler([this](TfrmCloudError& form) {
            ++errors;
            form.btnOKClick();
        });
    }
    ~MainWindowCloudTest() override {
        // The window goes while the error handler is still installed; the handler captures this
        // fixture and so must be removed before the fixture is gone.
        m_window.reset();
        SetCloudErrorHandler({});
    }

    CloudStandIn server;
    CloudAccount account;
    int errors = 0;
    std::unique_ptr<FVerdaneMainWindow> m_window;
};

TEST_F(MainWindowCloudTest, AWindowStartedOnlineShowsNoOfflineNotice) {
    const std::string file = writeFarm("farms/Hill.vdnd", "Hill");
    TConsoleParams params;
    params.Fill({file});
    m_window = ShowMainWindow({file}, params);
    // The timer is stopped and its work called directly, so start-up runs exactly once and at a
    // known point.
    m_window->StartTimer().stop();
    m_window->Form().FormShowTimer();
    // Several rounds, because handling one event can post others that a single pass might leave
    // waiting.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(root().Cloud().Offline());
    // Exactly one request shows that the farm list was fetched and not fetched twice.
    EXPECT_EQ(account.RequestCount("GET", "farms/for-user/is-dairy/1?IncludeInActive=true"), 1);
    EXPECT_NE(root().Cloud().Farms().FindByID(31), nullptr);
    QWidget* offline = m_window->WidgetOf("pnlOffline");
    // Confirms the panel exists first, so that "not visible" cannot pass merely because the name
    // was not found.
    ASSERT_NE(offline, nullptr);
    EXPECT_FALSE(offline->isVisible());
}

}  // namespace
}  // namespace verdane::test
