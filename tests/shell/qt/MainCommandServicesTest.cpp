/*
 * Checks two services of the main window: remote support, which must open the configured web page
 * without starting a process, and the classification of the focused control. For remote support
 * the fixture sets the page address and moves the temp folder into a scratch folder, then the test
 * plants scripts that would leave a marker file. The click goes from TMainSupportCommands to
 * ServicesSite, which records the address and passes it on to the real services, so the process
 * count covers that path too.
 */
#include "shell/qt/MainCommandServices.h"

#include "../MainCommandTestSupport.h"
#include "Common/ProductInfo.h"
#include "shell/MainSupportCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace verdane::test {
namespace {

// The child processes of this process, over all its threads.
int childProcessCount() {
    // Linux lists children per thread, so the "children" file of one thread would miss those
    // started by another. With the error code, a folder that cannot be opened gives an empty loop
    // and 0 instead of an exception.
    int count = 0;
    const std::filesystem::path tasks = "/proc/self/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream children(task.path() / "children");
        std::string pid;
        while (children >> pid) ++count;
    }
    return count;
}

// A site whose browser is the window half's services.
class ServicesSite : public RecordingCommandSite {
public:
    // Holds the services by reference, so they must outlive the site.
    ServicesSite(TFarmData& root, MainCommandServices& services)
        : RecordingCommandSite(root), m_services(services) {}
    void OpenURL(const std::string& address) override {
        RecordingCommandSite::OpenURL(address);
        m_services.OpenURL(address);
    }

private:
    MainCommandServices& m_services;
};

class RemoteSupportServicesTest : public MainCommandTest {
protected:
    // The base fixture is built first, so m_folder already exists when TMPDIR is pointed into it.
    RemoteSupportServicesTest()
        : MainCommandTest("[GENERAL]\nremotesupportpage=https://support.example.org/dl\n"),
          m_temp("TMPDIR", m_folder.makeFolder("temp")) {}
    // An executable script at the path that leaves a mark when it runs.
    std::string plant(const std::string& path) {
        // The stream does not create folders, so the parents must exist first. The temporary
        // stream closes at the end of its statement, which leaves a complete script before it
        // becomes executable.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\ntouch " << marker << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }
    verdane::testing::EnvironmentGuard m_temp;
    std::string marker = m_folder / "ran";
};

TEST_F(RemoteSupportServicesTest, RemoteSupportStartsNoProcessEvenWithAToolPlantedBesideThePaths) {
    // rfind(prefix, 0) looks at position 0 alone, so a result of 0 means "starts with". A failure
    // stops the test before anything is planted.
    ASSERT_EQ(GetLocalTempDir().rfind(m_folder / "temp", 0), 0u)
        << "plants stay in the scratch folder";
    plant(GetLocalTempDir() + "/TeamViewer/TeamViewer.exe");
    // The name is appended without a slash, so GetExeDir() has to end with one.
    plant(GetExeDir() + "TeamViewer_Setup.exe");
    QWidget window;
    auto* services = new MainCommandServices(window);
    ServicesSite servicesSite(root, *services);
    TMainSupportCommands commands(servicesSite);
    // Counted after the setup, so that the comparison covers the click alone.
    const int before = childProcessCount();
    commands.itmRunTeamViewerClick();
    QApplication::processEvents();
    EXPECT_EQ(childProcessCount(), before);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(servicesSite.openedURLs,
              (std::vector<std::string>{"https://support.example.org/dl"}));
}

TEST(MainCommandServices, TheFocusedEditBoxIsATextEdit) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(edit);
    layout->addWidget(other);
    MainCommandServices services(window);
    window.show();
    // Focus is granted within the active window, so activation comes before setFocus.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // Starts as true so that the false below proves the call wrote it.
    bool gridCanUseClipboard = true;
    EXPECT_EQ(services.FocusedControl(gridCanUseClipboard), TFocusedControl::TextEdit);
    EXPECT_FALSE(gridCanUseClipboard);
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(services.FocusedControl(gridCanUseClipboard), TFocusedControl::Other);
}

}  // namespace
}  // namespace verdane::test
