// The price-set list and the schedule view headless on the standard farm System 2: the list's
// settings and pictures, the disclaimer, duplicating the automatic set, "(in use)", the
// last-update label, the name field, the currency notice and the pages that reach the screen.
#include "screens/19-reproduction/FrameSchedules.h"

#include "Common/CurrencyExchange.h"
#include "Common/LifetimeID.h"
#include "Common/VerdanePalette.h"
#include "ScheduleScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "platform/rtl/DateTime.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Drives one TFrameSchedules without a window over the farm's price sets, and checks what the
// list, the schedule view nested in it and the page lookup report. The constructor hands the view
// the farm, so a set is already shown when a test body starts. Tests change the selection with
// select(), which goes through the list's own menu, and read the result from detail(), which asks
// for the nested view anew. Price cells are asked from the dairy editor's grid one level further
// down. The page index of the schedule view is shared between views, so it outlives the view that
// set it.
class SchedulesList : public StandardScheduleFarmTest {
protected:
    SchedulesList() { view.SetSelObject(&m_farm); }
    // Tidying up can still store a typed name in a price set. The destructor body runs before the
    // view and the base's farm are destroyed, so both still exist at that point.
    ~SchedulesList() override { view.TidyUp(); }

    void select(TStoreObject& item) {
        // Entries are matched by address, so two sets with equal names cannot be confused. Falling
        // out of the loop means no entry holds the item; the failure is recorded and the old
        // selection stays.
        for (const TListMenuEntry& entry : view.Menu())
            if (entry.Item == &item) return view.SelectItem(entry);
        ADD_FAILURE() << "not listed: " << item.Name();
    }
    TFrameSchedule& detail() {
        auto* shown = dynamic_cast<TFrameSchedule*>(view.SubFrame());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    std::unique_ptr<TReportCellDraw> priceCell(TFrameSchedule& schedule, int col, int row) {
        RAdudIvaruv& grid = schedule.Dairy().FairReport();
        // The group index is passed again beside its band, and the column comes before the row.
        return askScheduleCell(grid.GetGroups(0).Data(), 0, col, row);
    }

    TFrameSchedules view;
};

TEST_F(SchedulesList, IsTheFarmsPriceSetsWithTheAutomaticSetsOwnPicture) {
    EXPECT_EQ(view.Title().UID, 357u);
    EXPECT_EQ(view.Title().PageName(), "Schedules");
    EXPECT_TRUE(view.FFinancial);
    EXPECT_EQ(view.List(), &schedules());
    EXPECT_EQ(view.btnNew11().Caption(), "New Schedule");
    ASSERT_EQ(view.Menu().size(), static_cast<std::size_t>(schedules().Count()));
    // The automatic set and the user's set both have to be there, so that the loop meets picture 7
    // as well as picture 6.
    ASSERT_GE(schedules().Count(), 2);
    for (const TListMenuEntry& entry : view.Menu()) {
        SCOPED_TRACE(entry.Caption);
        const auto* price = dynamic_cast<const TPrice*>(entry.Item);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(entry.ImageIndex, price->Auto() ? 7 : 6);
    }
    EXPECT_EQ(view.Menu().front().ImageIndex, 7) << "the automatic set is at the head";
    // The set in use is shown first, with the dairy editor inside.
    EXPECT_EQ(view.SubObject(), &userSet());
    EXPECT_EQ(&detail().Dairy().ClassType(), &TFrameDairyPrices2::Class());
    EXPECT_EQ(detail().Dairy().SelObject(), &userSet());
}

TEST_F(SchedulesList, TheDisclaimerIsTheFootnoteBandAndThePagesExport) {
    const RAdudIvaruvBand& footnotes = view.FairReport().GetGroups(0).FootNote();
    ASSERT_EQ(footnotes.RowCount(), 3);
    EXPECT_EQ(footnotes.ColCount(), 1);
    // Compared letter for letter. Adjacent literals join, so these are three strings, one for each
    // footnote row.
    const std::vector<std::string> expected = {
        "Schedule information suppied by Verdane is confidential to subscribers and is not to be "
        "reproduced without prior approval.",
        "This information is believed to be correct at the time of distribution, but prices may "
        "change without prior notice.",
        "Verdane accepts no liability for any loss or damage which may result from actions or "
        "failures to act based on this information.",
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto cell = askScheduleCell(view.FairReport().GetGroups(0).FootNote(), 0, 0, row);
        EXPECT_EQ(cell->Text(), expected[static_cast<std::size_t>(row)]);
        EXPECT_EQ(cell->Alignment, TCellAlignment::caLeft);
        EXPECT_EQ(cell->Color, view.Palette().Background.Face());
    }
    EXPECT_EQ(view.DisclaimerHeight(), ScheduleGridHeight(view.FairReport()));
    // Only a lower bound of 30, so the check does not hang on an exact row height.
    EXPECT_GT(view.DisclaimerHeight(), 3 * 10) << "three rows and more";
    std::ostringstream exported;
    view.ExportToFile(exported, false);
    EXPECT_NE(exported.str().find("suppied by Verdane"), std::string::npos) << exported.str();
}

TEST_F(SchedulesList, DuplicatingTheAutomaticSetGivesAnEditableUserCopy) {
    TPrice& original = autoSet();
    ASSERT_TRUE(original.Auto());
    select(original);
    EXPECT_TRUE(detail().edtName().ReadOnly);
    EXPECT_TRUE(detail().lblLastUpdated().Visible);
    const int before = schedules().Count();
    // Empties the log so that the duplication is entry 0 below.
    UndoLog().Clear();
    view.DuplicateItem();
    view.Refresh();
    ASSERT_EQ(schedules().Count(), before + 1);
    // Nothing is selected here after duplicating: the list has to move to the copy by itself.
    auto* copy = dynamic_cast<TPrice*>(view.SubObject());
    ASSERT_NE(copy, nullptr);
    // If the original were still shown, the checks below would examine the wrong set.
    ASSERT_NE(copy, &original);
    EXPECT_FALSE(copy->Auto());
    EXPECT_FALSE(copy->System());
    EXPECT_TRUE(original.Auto());
    int sameName = 0;
    for (int i = 0; i < schedules().Count(); ++i)
        if (schedules().GetPrice(i)->Name() == copy->Name()) ++sameName;
    // The copy is counted too, so 1 means that no other set bears its name.
    EXPECT_EQ(sameName, 1) << copy->Name();
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Duplicate");
    // The log entry names the set that was duplicated, not the new one.
    EXPECT_EQ(UndoLog().GetItem(0).Element(), original.Name());

    TFrameSchedule& shown = detail();
    EXPECT_EQ(shown.Price(), copy);
    EXPECT_FALSE(shown.edtName().ReadOnly);
    EXPECT_FALSE(shown.lblLastUpdated().Visible);
    EXPECT_EQ(priceCell(shown, 1, 2)->State(), TCellState::csEditable);
    auto relativity = askScheduleCell(shown.Dairy().FairReport().GetGroups(2).Data(), 2, 1, 2);
    EXPECT_EQ(relativity->State(), TCellState::csEditable);

    // Duplicating the copy tries the bare name first, then numbers it.
    view.DuplicateItem();
    auto* second = dynamic_cast<TPrice*>(view.SubObject());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Name(), copy->Name());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // for a copy named "A", "A 1" gives 0 and "My A" gives npos.
    EXPECT_EQ(second->Name().rfind(copy->Name(), 0), 0u) << second->Name();
}

TEST_F(SchedulesList, TheScheduleViewShowsItsSetsStateAndName) {
    TPrice& used = userSet();
    ASSERT_TRUE(used.IsInUse());
    select(used);
    EXPECT_TRUE(detail().lblInUse().Visible);
    EXPECT_EQ(detail().lblInUse().Caption, "(in use)");
    EXPECT_EQ(detail().Title().PageName(), "");
    EXPECT_EQ(detail().Title().ObjectName(), used.Name());
    EXPECT_FALSE(detail().TextOutputsEnabled());
    EXPECT_EQ(detail().Dairy().Title().PageName(), "Dairy Stock Prices");

    select(autoSet());
    EXPECT_FALSE(detail().lblInUse().Visible);
    // The date is set on the price set directly, so the view has to be refreshed before its label
    // is read. 17 November 2020 becomes "Nov 20": month and two-digit year, without the day.
    autoSet().SetAutoLastUpdated(EncodeDate(2020, 11, 17));
    detail().Refresh();
    EXPECT_EQ(detail().lblLastUpdated().Caption, "(Last Updated Nov 20)");

    // A name being typed is stored when the view is tidied up; an empty one is refused.
    select(used);
    // No validation follows the typing, so it is the outer view's tidying up that must reach the
    // nested name field.
    detail().edtNameChange("Dairy prices 2021");
    view.TidyUp();
    EXPECT_EQ(used.Name(), "Dairy prices 2021");
    detail().edtNameChange("");
    detail().edtNameValidate();
    EXPECT_EQ(used.Name(), "Dairy prices 2021");
    // The lock is set on the list alone and has to pass down to the name field and to the dairy
    // editor.
    view.SetLocked(true);
    EXPECT_TRUE(detail().edtName().ReadOnly);
    EXPECT_TRUE(detail().Dairy().Locked());
}

TEST_F(SchedulesList, AnotherDisplayCurrencyShowsTheNoticeAndKeepsTheMoneyReadOnly) {
    EXPECT_EQ(view.PanelWarning().Count(), 0);
    // The same cell is asked again after the currency change, which shows that the change is what
    // closes it.
    EXPECT_EQ(priceCell(detail(), 1, 2)->State(), TCellState::csEditable);
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    ASSERT_FALSE(m_farm.Exchange().CanEdit());
    view.Refresh();
    // Stops the test here if there is no notice, since the next check reads notice 0.
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "NB. To edit prices, first set currency to USD.");
    TFrameSchedule& shown = detail();
    shown.Refresh();
    EXPECT_FALSE(shown.Dairy().FCanEdit);
    // Tests for "not editable" instead of one given state, so whichever closed state the grid
    // picks will pass.
    EXPECT_NE(priceCell(shown, 1, 2)->State(), TCellState::csEditable);
    auto kill = askScheduleCell(shown.Dairy().FairReport().GetGroups(1).Data(), 1, 4, 2);
    EXPECT_NE(kill->State(), TCellState::csEditable);
    auto relativity = askScheduleCell(shown.Dairy().FairReport().GetGroups(2).Data(), 2, 1, 2);
    EXPECT_EQ(relativity->State(), TCellState::csEditable) << "relativities are no money";
}

TEST_F(SchedulesList, TheHiddenPageControlKeepsItsPageFromOneViewToTheNext) {
    EXPECT_EQ(TFrameSchedule::PageCaptions(),
              (std::vector<std::string>{"Sheep", "Bull Beef", "Prime Beef", "Deer", "Dairy"}));
    {
        // The inner block destroys the first view before the next is built, so page 4, "Dairy",
        // can only come from the shared index.
        TFrameSchedule first;
        // Relies on the shared index standing at 0 when the test begins.
        EXPECT_EQ(first.ActivePage(), 0);
        first.SetActivePage(4);
    }
    EXPECT_EQ(TFrameSchedule::SharedPageIndex(), 4);
    TFrameSchedule next;
    EXPECT_EQ(next.ActivePage(), 4);
}

// The farm's page menus caption the page with the plural schedule label; the old name reaches it
// too, and any other object than a farm has no list.
TEST_F(SchedulesList, TheFarmsPageMenuAndTheOldNameReachTheList) {
    const TDisplayFrameController controller;
    PageMenuFacts facts;
    facts.SchedulesLabel = m_farm.Context().GetLabelSchedule(true);
    EXPECT_EQ(facts.SchedulesLabel, "Schedules");
    // Stays false if the entry is missing, and is false too if it is there but hidden.
    bool listed = false;
    for (const PageMenuEntry& entry : PageMenuEntries(PageMenuKind::Farm, facts))
        if (entry.Caption == facts.SchedulesLabel) listed = entry.Visible;
    EXPECT_TRUE(listed);
    for (const char* name : {"Schedules", "beef & lamb prices"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(controller.FrameByName(&m_farm, -1, name), &TFrameSchedules::Class());
    }
    TFrameSchedules onPlan;
    // A plan is not a farm, so both the list and the nested view stay null.
    onPlan.SetSelObject(m_farm.Plan());
    EXPECT_EQ(onPlan.List(), nullptr);
    EXPECT_EQ(onPlan.SubFrame(), nullptr);
    // The fixture tidies up only its own view, so this local one is done by hand, here with no
    // list behind it.
    onPlan.TidyUp();
}

}  // namespace
}  // namespace verdane::test
