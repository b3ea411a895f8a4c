// The monthly report list headless on the standard farm System 2 of 2020: its menu, the report
// it shows, archiving and the list commands, and the object kinds it finds reports for.
#include "screens/24-production/FrameMonthlyReports.h"

#include "../../platform/ScratchFolder.h"
#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/UndoLog.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "controls/model/PanelButton.h"
#include "farm/Notes.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "screens/24-production/FrameMonthlyReport.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Checks the monthly report list against the store held by the fixture's plan. Tests that build a
// list bind it with SetSelObject first, then read its menu, selected object and sub-frame. Those
// are compared by address with what store() returns, so a copy of a report would fail even with
// equal contents.
class MonthlyReportsList : public StandardStatementFarmTest {
protected:
    TMonthlyReportData& store() { return plan().MonthlyReports(); }
    // Keeps menu order, so one vector comparison checks the number, order and text of the entries
    // together.
    std::vector<std::string> captions(const TFrameMonthlyReports& list) {
        std::vector<std::string> result;
        for (const TListMenuEntry& entry : list.Menu()) result.push_back(entry.Caption);
        return result;
    }
};

TEST_F(MonthlyReportsList, ThePageNamesOpenTheListsWithTheirTitles) {
    const TDisplayFrameController controller;
    const struct {
        const char* page;
        const char* className;
        unsigned uid;
        const char* detail;
    } rows[] = {
        {"Monthly Management Report", "TFrameMonthlyReports", 306, "TFrameMonthlyReport"},
        {"monthly management report1", "TFrameMonthlyReports1", 307, "TFrameMonthlyReport1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        // The second row is spelled in lower case with a trailing 1, and must still resolve to its
        // own class.
        const TFrameDisplayClass* viewClass = controller.FrameByName(&m_farm, -1, r.page);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        // The cast has to succeed for both rows, so TFrameMonthlyReports1 must be usable as a
        // TFrameMonthlyReports. The unique_ptr keeps ownership; list only borrows the view.
        auto* list = dynamic_cast<TFrameMonthlyReports*>(view.get());
        ASSERT_NE(list, nullptr);
        list->SetSelObject(&m_farm);
        // Both pages share this name, without the 1. They are told apart by UID, 306 against 307,
        // and by the detail frame's class.
        EXPECT_EQ(list->Title().PageName(), "Monthly Management Report");
        EXPECT_EQ(list->HelpPage(), "monthly");
        EXPECT_EQ(list->Title().UID, r.uid);
        EXPECT_EQ(list->btnNew11().Caption(), "New Report");
        ASSERT_NE(list->SubFrame(), nullptr);
        EXPECT_EQ(list->SubFrame()->ClassType().ClassName, r.detail);
    }
}

TEST_F(MonthlyReportsList, WithoutArchivesTheCurrentReportIsShownAndCannotBeDeleted) {
    TFrameMonthlyReports list;
    list.SetSelObject(&m_farm);
    EXPECT_EQ(captions(list), (std::vector<std::string>{"Create New Report", "Archived Reports"}));
    const TListMenuEntry& create = list.Menu()[0];
    EXPECT_TRUE(create.Bold);
    EXPECT_TRUE(create.Selected);
    EXPECT_EQ(create.ImageIndex, 17);
    EXPECT_EQ(create.Color, TColor{0x00FFFFFF});
    EXPECT_EQ(list.Menu()[1].Style, TMenuItemStyle::isFlushHeader);
    // With nothing archived, the selected first entry stands for the store's current report.
    EXPECT_EQ(list.SubObject(), &store().Current());
    auto* shown = dynamic_cast<TFrameMonthlyReport*>(list.SubFrame());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Data(), &store().Current());
    EXPECT_FALSE(list.btnDelete11().Enabled());
    EXPECT_TRUE(list.btnDuplicate11().Enabled());
}

TEST_F(MonthlyReportsList, ArchivedReportsAreListedAndDeletingSelectsTheNextElseThePrevious) {
    TFrameMonthlyReports list;
    list.SetSelObject(&m_farm);
    auto* shown = dynamic_cast<TFrameMonthlyReport*>(list.SubFrame());
    ASSERT_NE(shown, nullptr);
    // Each click archives one report. Three are needed so that the middle one has a neighbour on
    // both sides for the deletions below.
    shown->pnlArchiveClick();
    shown->pnlArchiveClick();
    shown->pnlArchiveClick();
    list.Refresh();
    // The archived entries derive from this caption: the first uses it unchanged, the later ones
    // append 2 and 3.
    const std::string caption = store().Current().Caption();
    ASSERT_EQ(store().Reports().Count(), 3);
    EXPECT_EQ(captions(list), (std::vector<std::string>{"Create New Report", "Archived Reports",
                                                        caption, caption + " 2", caption + " 3"}));
    EXPECT_EQ(list.Menu()[2].ImageIndex, 18);
    EXPECT_FALSE(list.Menu()[2].Bold);
    // Archiving and refreshing leave the current report selected.
    EXPECT_EQ(list.SubObject(), &store().Current());

    // Taken before the deletions, because indexes shift as reports go. Afterwards these pointers
    // are only compared, not dereferenced.
    TMonthlyReport* first = store().Reports().GetReport(0);
    TMonthlyReport* second = store().Reports().GetReport(1);
    TMonthlyReport* third = store().Reports().GetReport(2);
    // Menu indexes run two ahead of report indexes, since the create entry and the header come
    // first: entry 3 is report 1, the second one.
    list.SelectItem(list.Menu()[3]);
    EXPECT_EQ(list.SubObject(), second);
    EXPECT_EQ(dynamic_cast<TFrameMonthlyReport*>(list.SubFrame())->Data(), second);
    EXPECT_TRUE(list.Menu()[3].Selected);
    EXPECT_FALSE(list.Menu()[0].Selected);
    EXPECT_TRUE(list.btnDelete11().Enabled());
    // The count before the command is the index of the first undo entry the command adds.
    const int entries = UndoLog().Count();
    list.DeleteItem();
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Delete");
    // From first, second, third, deleting second selects third, the next one. Deleting third
    // leaves nothing after it, so first is selected. Deleting first leaves no report, so the
    // selection is null.
    EXPECT_EQ(list.SubObject(), third);
    list.DeleteItem();
    EXPECT_EQ(list.SubObject(), first);
    list.DeleteItem();
    EXPECT_EQ(list.SubObject(), nullptr);
    // The selection stays null after the last deletion until a refresh falls back to the current
    // report.
    list.Refresh();
    EXPECT_EQ(list.SubObject(), &store().Current());
}

TEST_F(MonthlyReportsList, NewAddsANumberedArchivedReport) {
    TFrameMonthlyReports list;
    list.SetSelObject(&m_farm);
    const int entries = UndoLog().Count();
    list.AddItem();
    ASSERT_EQ(store().Reports().Count(), 1);
    // The number starts at 1 in an empty store.
    EXPECT_EQ(store().Reports().GetReport(0)->Name(), "Report 1");
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Add");
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Report");
}

TEST_F(MonthlyReportsList, OnlyAFarmOrAPlanHasReports) {
    const struct {
        const char* what;
        TUndoObject* object;
        bool hasReports;
    } rows[] = {{"farm", &m_farm, true}, {"plan", &plan(), true}, {"root", &m_root, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A new list for each row keeps one object's menu from carrying over to the next.
        TFrameMonthlyReports list;
        list.SetSelObject(r.object);
        EXPECT_EQ(list.List() != nullptr, r.hasReports);
        EXPECT_EQ(list.Menu().empty(), !r.hasReports);
        if (r.hasReports) {
            // Farm and plan must both lead to the same report collection, not merely to some list.
            EXPECT_EQ(list.List(), &store().Reports());
        }
    }
}

TEST_F(MonthlyReportsList, TheFarmsPageMenuAndTheConsoleReachBothPages) {
    const PageMenuFacts facts;
    for (const char* caption : {"Monthly Management Report", "Notes"}) {
        SCOPED_TRACE(caption);
        // Stays false if the menu has no entry with this caption, so a missing entry fails like a
        // hidden one.
        bool offered = false;
        for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Farm, facts))
            if (entry.Caption == caption)
                offered = IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn);
        EXPECT_TRUE(offered);
    }
    const TDisplayFrameController controller;
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "Notes")->ClassName, std::string("TFrameNotes"));

    auto* note = dynamic_cast<TNote*>(m_farm.Notes().AddItem());
    note->SetContent("Grass is short");
    note->SetAuthor("Jane");
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System2.vdnd";
    const std::string output = folder / "page.txt";
    // Saved after the note is filled in, because the console runs below read the farm from this
    // file.
    m_farm.SaveToZipFile2(farmFile);
    const struct {
        const char* page;
        const char* expected;
    } cases[] = {
        {"notes", "\"Grass is short\""},
        {"monthly management report", "Monthly Management Report for System 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // A separate empty root for each run, so the page text has to come from the loaded file
        // and not from the fixture's farm.
        TFarmData consoleRoot(nullptr);
        TConsoleParams params;
        params.Fill({farmFile, output, "/R", c.page});
        std::ostringstream out, err;
        TVerdaneConsole console(consoleRoot);
        ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::optional<std::string> table = verdane::testing::readFile(output);
        // Stops here if no output file was written, since the checks below dereference the
        // optional.
        ASSERT_TRUE(table.has_value());
        EXPECT_NE(table->find(c.expected), std::string::npos) << *table;
        // A zero exit code and an empty error stream are not enough; the page text itself must not
        // report the page as unavailable.
        EXPECT_EQ(table->find("not available"), std::string::npos) << *table;
    }
}

}  // namespace
}  // namespace verdane::test
