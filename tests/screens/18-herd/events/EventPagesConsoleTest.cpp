// The console's report action writes the event and herd tables of a saved standard farm.
#include "../../../platform/ScratchFolder.h"
#include "../HerdReportTestSupport.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class EventPagesConsole : public HerdReportTest {
protected:
    // Saves the farm before the test body runs. The members below are initialised before this
    // body, in the order they are declared, so the path is ready here; m_folder has to stay first
    // because both paths are built from it.
    EventPagesConsole() { m_farm.SaveToZipFile2(m_farmFile); }

    verdane::testing::ScratchFolder m_folder;
    const std::string m_farmFile = m_folder / "System2.vdnd";
    const std::string m_output = m_folder / "page.txt";
};

TEST_F(EventPagesConsole, TheReportActionWritesTheTables) {
    const struct {
        const char* page;
        const char* object;  // empty: the farm
        const char* header;
    } cases[] = {
        {"transfers", "/E1", "\"Date\",\"Mob\",\"Number In\",\"Source\",\"Number Out\""},
        {"deaths", "/E1M1", "\"Date\",\"Number\",\"Comment\""},
        {"mgt. events", "/E1M1", "\"Treatment\",\"Product\""},
        {"bcs", "/E1", "\"(end of month)\""},
        {"counts", "/E1", "\"Head\",\"Milkers\",\"Current Milkers\",\"Zevare\",\"Max Milkers\""},
        {"eventdump", "", "\"Dest\",\"NumProg\",\"Comment\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<std::string> arguments = {m_farmFile, m_output, "/R", c.page};
        // For the farm the argument is left out altogether, not passed as an empty string.
        if (*c.object) arguments.emplace_back(c.object);
        // A new root for each page makes the console load the saved file again, so no state
        // carries over from the page before.
        TFarmData consoleRoot(nullptr);
        TConsoleParams params;
        params.Fill(arguments);
        std::ostringstream out, err;
        TVerdaneConsole console(consoleRoot);
        ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        // If the file cannot be read the text is empty, and the header search below then fails.
        const std::string table = verdane::testing::readFile(m_output).value_or("");
        EXPECT_NE(table.find(c.header), std::string::npos) << table;
    }
}

}  // namespace
}  // namespace verdane::test
