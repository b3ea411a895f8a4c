// Where the pasture cover reports are reached: the page menus, the page names, the pasture
// reports container, and the console's report action on a saved farm.
#include "../../../platform/ScratchFolder.h"
#include "../growth/GrowthScreenTestSupport.h"
#include "Common/Calendar.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "controls/model/PanelButton.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "screens/21-pasture/growth/FrameNetGrowth1.h"
#include "screens/21-pasture/growth/FramePastureHistory.h"
#include "screens/21-pasture/reports/FrameCoverReport.h"
#include "screens/21-pasture/reports/FrameMinCover.h"
#include "screens/21-pasture/reports/FramePastureReports.h"
#include "screens/21-pasture/reports/FrameQuality.h"
#include "screens/21-pasture/reports/FrameWedgeCoverReport.h"
#include "screens/21-pasture/reports/FrameWedgeGrowthRateReport.h"
#include "screens/21-pasture/reports/ReportCover.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using PastureReportsReach = GrowthSystem2;

// Takes each entry through the whole route: the menu must hold its caption, the controller must
// turn object and caption into the expected class, and that class must create a view that accepts
// the object.
TEST_F(PastureReportsReach, TheMenusAndPageNamesOpenTheReports) {
    TStoreObject* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    const TDisplayFrameController controller;
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const TFrameDisplayClass* opens;
    } menus[] = {
        {PageMenuKind::Farm, "Cover", &m_farm, &TFrameCoverReport::Class()},
        {PageMenuKind::Plan, "Cover", &plan(), &TFrameCoverReport::Class()},
        {PageMenuKind::Block, "Cover", block, &TFrameCoverReport::Class()},
        {PageMenuKind::Farm, "Quality", &m_farm, &TFrameQuality::Class()},
        {PageMenuKind::Plan, "Quality", &plan(), &TFrameQuality::Class()},
        {PageMenuKind::Block, "Quality", block, &TFrameQuality::Class()},
        {PageMenuKind::FarmLite, "Cover   ", &m_farm, &TFrameWedgeCoverReport::Class()},
        {PageMenuKind::FarmLite, "Growth Rate ", &m_farm, &TFrameWedgeGrowthRateReport::Class()},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(std::string(m.caption) + " of menu " +
                     std::to_string(static_cast<int>(m.kind)));
        bool found = false;
        // The captions are compared exactly, trailing blanks included.
        for (const PageMenuRow& row : PageMenuRows(m.kind))
            found = found || std::string(row.Caption) == m.caption;
        EXPECT_TRUE(found);
        // For the farm, the blanks alone separate "Cover", which opens TFrameCoverReport, from
        // "Cover   ", which opens the wedge view. Trimming captions on the way would open the
        // wrong page.
        const TFrameDisplayClass* viewClass = controller.FrameByName(m.object, -1, m.caption);
        EXPECT_EQ(viewClass, m.opens);
        // Stops here on a missing class or creator, since the next line calls through both.
        ASSERT_TRUE(viewClass && viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(m.object);
        // A class is identified by the address of its Class() object, so comparing pointers is
        // enough.
        EXPECT_EQ(&view->ClassType(), m.opens);
    }
    // No menu row names these two: they open by page name.
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "min. cover"), &TFrameMinCover::Class());
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "pasture"), &TFramePastureReports::Class());
}

// The first page lives in an inner scope and is gone before the second is built. The chosen tab
// must therefore be kept outside the page object.
TEST_F(PastureReportsReach, TheContainerHoldsFourTabsAndReopensOnTheLastChosen) {
    {
        TFramePastureReports page;
        ASSERT_EQ(page.Count(), 4);
        const struct {
            const char* caption;
            const TFrameDisplayClass* view;
        } tabs[] = {
            {"Growth", &TFrameNetGrowth1::Class()},
            {"Cover", &TFrameCoverReportA::Class()},
            {"Quality", &TFrameQuality::Class()},
            {"Compare Growth", &TFramePastureHistory::Class()},
        };
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(page.GetButton(i).Caption(), tabs[i].caption);
            // The Cover tab holds TFrameCoverReportA, not the TFrameCoverReport that the menus
            // open.
            EXPECT_EQ(&page.GetFrame(i).ClassType(), tabs[i].view);
        }
        EXPECT_EQ(page.Title().HelpPage(), "pasture");
        page.SetSelObject(&m_farm);
        // The tab is chosen through its button's click handler. Index 2 is Quality, which differs
        // from the first tab, so reopening there can't be mistaken for a default of 0.
        page.TabButtonClick(page.GetButton(2));
        EXPECT_EQ(page.SelectedFrame(), &page.GetFrame(2));
    }
    TFramePastureReports again;
    again.SetSelObject(&m_farm);
    // Nothing was clicked on this page; the index comes from the earlier one.
    EXPECT_EQ(again.SelIndex(), 2);
    EXPECT_EQ(&again.SelectedFrame()->ClassType(), &TFrameQuality::Class());
}

// The console on a saved System 2 farm, the report's output as one string.
struct PastureConsoleRun {
    int status = 0;
    std::string err;
    std::string output;
    // Tells a missing file from an empty one, as output is an empty string in both cases.
    bool wroteFile = false;
};

// Runs the console in this process and gathers its status, error text and file. The caller passes
// the path of a farm already saved to disk.
PastureConsoleRun runPastureConsole(const std::string& farmFile, const std::string& output,
                                    const std::string& report) {
    // Removes what an earlier run left at this path, so a run that writes nothing can't be judged
    // by old text. A file that doesn't exist is no error here.
    std::filesystem::remove(output);
    // The console gets a root of its own, so its report comes from the saved file and not from the
    // farm in the test's memory.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    // The farm file comes first, then the output file, then the switch with the report's name as a
    // separate argument.
    params.Fill({farmFile, output, "/R", report});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    PastureConsoleRun run;
    run.status = console.Execute(params, out, err);
    run.err = err.str();
    run.wroteFile = std::filesystem::exists(output);
    run.output = verdane::testing::readFile(output).value_or("");
    return run;
}

// Splits at line feeds and drops one carriage return from the end of a line, so "a\r\nb\r\n" gives
// "a" and "b". Empty lines in between are kept, and a final line break adds none.
std::vector<std::string> pastureLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The expected table comes from the same report filled directly from the farm in memory, so the
// test covers saving, loading and writing together.
TEST_F(PastureReportsReach, Cover4WritesTheCoverReportsTableCellByCell) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System 2.vdnd";
    m_farm.SaveToZipFile2(farmFile);
    const std::string output = folder / "out.csv";
    const PastureConsoleRun run = runPastureConsole(farmFile, output, "cover4");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> written = pastureLines(run.output);
    TFrameCoverReport view;
    view.SetSelObject(&m_farm);
    std::vector<std::string> table;
    view.FairReport().GetCSV1(table);
    const int months = m_farm.FarmCal()->Display()->Months().Count();
    // Two heading lines come before the months: twelve months make 14 lines, and index 2 is the
    // first month.
    ASSERT_EQ(static_cast<int>(table.size()), months + 2);
    // The loop indexes both lists by the same row, so their lengths must match first.
    ASSERT_EQ(written.size(), table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(growthCommaFields(written[row]), growthCommaFields(table[row]));
    }
    EXPECT_EQ(growthCommaFields(written[2]).front(), "Jun 20");
}

TEST_F(PastureReportsReach, TheConsoleWritesTheCoverQualityAndMinimumCoverPages) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System 2.vdnd";
    m_farm.SaveToZipFile2(farmFile);
    const std::string output = folder / "page.txt";
    const struct {
        const char* page;
        const char* part;
    } pages[] = {
        {"cover", "\"Grazing Area\""},
        {"quality", "\"Total Cover\""},
        {"min. cover", "\"Accessibility\""},
    };
    // The runs share one output path, which works because runPastureConsole clears it before each
    // run.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const PastureConsoleRun run = runPastureConsole(farmFile, output, p.page);
        ASSERT_EQ(run.status, 0) << run.err;
        // The search text includes the quotation marks, so the caption has to fill a whole field
        // and not just occur inside a longer one.
        EXPECT_NE(run.output.find(p.part), std::string::npos) << run.output;
        // A month's row shows that the output goes past its headings.
        EXPECT_NE(run.output.find("\"Jun 20\""), std::string::npos) << run.output;
    }
}

TEST_F(PastureReportsReach, TheWindowlessReportKeepsItsGroupApartAndStopsOnAModelError) {
    {
        TReportCover report;
        EXPECT_EQ(report.SelUnit(), 0);
        EXPECT_EQ(report.Title().PageName(), "Pasture Cover");
        EXPECT_EQ(report.Title().HelpPage(), "coverrep");
        ASSERT_EQ(report.GroupCount(), 2);
        EXPECT_EQ(report.GroupCaption(1), "Table");
        report.GoToTab(1);
        EXPECT_EQ(report.FairReport().SelGroup(), 1);
    }
    TFrameCoverReport screen;
    // The report was left on group 1, yet the screen view starts on 0: the two keep their
    // selections apart.
    EXPECT_EQ(screen.FairReport().SelGroup(), 0);
    TReportCover next;
    // A later report does take over the group, although the first one has been destroyed.
    EXPECT_EQ(next.FairReport().SelGroup(), 1);
    // Replaces the filling of the periods with a failure. Touch follows so that the next read
    // fills the list again and meets this handler, instead of using periods already worked out.
    plan().ModelPeriods().AllUnits().SetOnFill(
        [](TPeriodList&) { throw Error("The pasture model failed."); });
    plan().ModelPeriods().AllUnits().Touch();
    std::vector<std::string> lines;
    // Both calls stand inside the check, because the error may surface as soon as the object is
    // set or later when the table is written.
    EXPECT_THROW(
        {
            next.SetSelObject(&m_farm);
            next.GetCSV1(lines);
        },
        Error);
}

}  // namespace
}  // namespace verdane::test
