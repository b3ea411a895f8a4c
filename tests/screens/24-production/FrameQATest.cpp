// The quality assurance screen headless: the issues of a plan with a sale lacking actual data
// and two transfers to a missing mob, the Ignore box with its undo step, its grey text, the
// mark kept by a refresh and by a save and read, and the lock on a read-only farm.
#include "screens/24-production/FrameQA.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/EventList.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "reports/QAIssueList.h"
#include "shell/FrameTitle.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The tick of a check box, as the grid hands it over.
class QaTick : public TReportCellEdit {
public:
    // The column is fixed at 2, the Ignore box, so a tick needs only its row.
    QaTick(RAdudIvaruv& grid, int row, bool ticked) : TReportCellEdit(&grid) {
        Col = 2;
        Row = row;
        SetAsBoolean(ticked);
    }
    void SetAsFloat(double) override {}
    void SetAsInteger(std::int32_t) override {}
};

// No group is set on the cell, because the tests read this screen through grid group 0 alone.
std::unique_ptr<TReportCellDraw> qaCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    cell->Preview = true;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell;
}

// A monitored twelve-month farm whose beef cows have a sale without actual data and whose dairy
// cows have two transfers to a mob that does not exist.
class QAScreen : public ::testing::Test {
protected:
    QAScreen() {
        TCalendar& cal = *m_farm.FarmCal();
        // The run and the display get the same start and length, so both cover the same twelve
        // months.
        for (TMonthRange* range : {cal.Run(), cal.Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        cal.SetMonitoring(true);
        // This reads the last month of the run, so it has to follow the loop that sets the run's
        // start and count.
        cal.SetCurrent1Code(cal.Run()->Months().Last()->Code());
        m_farm.LoadDefaultLibraries();
        TDairy& beef = mob(TSpecies::spBeef, "Beef", TSexType::sxHeifer, 50, 500);
        addEvent<TSale>(beef, TMobEventType::etSale, EncodeDate(2020, 7, 10)).Sell().SetNumber(5);
        TDairy& dairy = mob(TSpecies::spDairy, "Dairy", TSexType::sxDairyHeifer, 100, 480);
        // Both transfers leave the same mob for the same missing destination and differ only in
        // date. That gives two issues of one type on one object, which the test of the shared tick
        // needs.
        for (const double when : {EncodeDate(2020, 7, 10), EncodeDate(2020, 8, 10)}) {
            auto& transfer = addEvent<TTransferOut>(dairy, TMobEventType::etTransferOut, when);
            transfer.Sell().SetNumber(5);
            transfer.Dest().SetName("Dairy: Missing");
        }
    }
    // Leaves no undo moment from the overridden clock to the tests that follow.
    ~QAScreen() override { ResetUndoClock(); }

    // The species is set before the mob is added, because the list is given that species to create
    // the mob. The cast to TDairy is unchecked, so call this only with species whose mobs are of
    // that class, as beef and dairy are used here.
    TDairy& mob(TSpecies species, const char* enterpriseName, TSexType sex, std::int32_t number,
                float liveWt) {
        auto& e = *static_cast<TEnterprise*>(m_plan.Enterprises().AddItem());
        e.SetSpecies(species);
        e.SetName(enterpriseName);
        auto& m = *static_cast<TDairy*>(e.Mobs().AddSpeciesItem(e.Species()));
        m.MobClass().Sex().SetSex(sex);
        m.SetMixedAge(true);
        m.Names().SetByCode(202006, "Cows");
        TPurchase& initial = m.Events().Initial();
        initial.SetNumber(number);
        initial.SetLiveWt(liveWt);
        return m;
    }
    // The cast is unchecked, so Event must be the class that goes with type, such as TSale with
    // etSale.
    template <class Event>
    Event& addEvent(TDairy& m, TMobEventType type, double when) {
        auto& event = static_cast<Event&>(*m.Events().AddEventByType(type));
        event.SetEventDate(when);
        // The sets are refreshed after the date is set, so they are built with the event on its
        // final date.
        m.Events().RefreshSets();
        return event;
    }
    RAdudIvaruvBand& data(TFrameQA& screen) { return screen.FairReport().GetGroups(0).Data(); }
    // The rows of the screen that show the issue type.
    std::vector<int> rowsOf(TFrameQA& screen, TQAIssueType type) {
        // Row r of the band is taken to be item r of the plan's issue list. A screen without a
        // plan has no rows, so the loop never reaches the null pointer.
        std::vector<int> rows;
        for (int r = 0; r < data(screen).RowCount(); ++r)
            if (screen.Plan()->QA().GetItem(r)->IssueType() == type) rows.push_back(r);
        return rows;
    }
    // Goes straight to the handler and does not ask whether the box is editable, so the locked
    // cases can send a tick as well.
    void tick(TFrameQA& screen, int row, bool ticked) {
        QaTick edit(screen.FairReport(), row, ticked);
        data(screen).OnAfterEdit(screen.FairReport(), edit);
    }

    ScratchSettings m_settings;
    // Undo moments before any real day, so that an undo never reaches the farm's making.
    ClockOverride m_clock{45000.0};
    // The comma expression only serves to run the reset at this point of construction: after the
    // clock is overridden and before the farm is made. Moving this member would change that order.
    bool m_undoClockReset = (ResetUndoClock(), true);
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TPlan& m_plan = *m_farm.Plan();
};

TEST_F(QAScreen, ARowReadsItsIssueAndTheIgnoreTickGreysItUntilUndone) {
    TFrameQA screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Title().PageName(), "Quality Assurance Report");
    EXPECT_EQ(screen.HelpPage(), "qa");
    EXPECT_EQ(screen.Title().UID, 350u);
    ASSERT_EQ(screen.Plan(), &m_plan);
    RAdudIvaruvBand& header = screen.FairReport().GetGroups(0).ColHeader();
    EXPECT_EQ(qaCell(header, 0, 0)->Text(), "Object");
    EXPECT_EQ(qaCell(header, 1, 0)->Text(), "Description");
    EXPECT_EQ(qaCell(header, 2, 0)->Text(), "Ignore");
    // One row per issue is what lets rowsOf use a row number as an index into the list.
    ASSERT_EQ(data(screen).RowCount(), m_plan.QA().Count());

    const std::vector<int> sales = rowsOf(screen, TQAIssueType::qaSaleAct);
    ASSERT_EQ(sales.size(), 1u);
    const int row = sales[0];
    EXPECT_EQ(qaCell(data(screen), 1, row)->Text(), "One or more sales has no actual data.");
    EXPECT_EQ(qaCell(data(screen), 0, row)->Text(), m_plan.QA().GetItem(row)->ObjectName());
    auto box = qaCell(data(screen), 2, row);
    EXPECT_EQ(box->Style, TCellStyle::csCheckBox);
    EXPECT_EQ(box->State(), TCellState::csEditable);
    EXPECT_FALSE(box->AsBoolean());
    EXPECT_EQ(qaCell(data(screen), 1, row)->TextColor, clBlack);
    EXPECT_EQ(qaCell(data(screen), 1, row)->Color, clInputFill);
    // The description is never editable.
    EXPECT_EQ(qaCell(data(screen), 1, row)->State(), TCellState::csDisplay);

    const int entries = UndoLog().Count();
    // The clock moves on before the tick, so the tick's undo moment is later than the making of
    // the farm. Undoing to that moment then takes back the tick and leaves the farm's mobs and
    // events.
    m_clock.Set(45000.1);
    tick(screen, row, true);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    // The count before the tick is also the index of the new entry: with 3 entries before, the new
    // one is item 3.
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Ignore");
    // The box and the grey text are read before any refresh, so the tick must show at once.
    EXPECT_TRUE(qaCell(data(screen), 2, row)->AsBoolean());
    EXPECT_EQ(qaCell(data(screen), 1, row)->TextColor, clGrayText);
    EXPECT_EQ(qaCell(data(screen), 0, row)->TextColor, clGrayText);

    // The checks run again and find the key still there.
    screen.Refresh();
    const std::vector<int> again = rowsOf(screen, TQAIssueType::qaSaleAct);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(qaCell(data(screen), 2, again[0])->AsBoolean());

    m_clock.Set(45000.2);
    m_farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    screen.Refresh();
    // The row number from before the undo is used again, which holds because the undo leaves the
    // issues and their order as they were.
    EXPECT_FALSE(qaCell(data(screen), 2, again[0])->AsBoolean());
    // Undoing removes the key from the exceptions; it does not leave an entry marked as unticked.
    EXPECT_EQ(m_plan.QA().Exceptions().Count(), 0);
}

TEST_F(QAScreen, TheMarkIsSavedWithTheFarm) {
    testing::ScratchFolder folder;
    TFrameQA screen;
    screen.SetSelObject(&m_farm);
    // The transfers' issue, which the checks raise whether or not the farm is monitored.
    const int row = rowsOf(screen, TQAIssueType::qaNoTransferDestMob).at(0);
    tick(screen, row, true);
    const std::string path = folder / "Checked.vdnd";
    m_farm.SaveToZipFile2(path);

    TFarm& opened = OpenFarmFile(m_root, path);
    // A new screen is set on the farm that was read, so no tick can carry over from the first
    // screen.
    TFrameQA reopened;
    reopened.SetSelObject(&opened);
    const std::vector<int> rows = rowsOf(reopened, TQAIssueType::qaNoTransferDestMob);
    // Only one row was ticked before saving, yet both must come back ticked, since the two issues
    // share one key.
    ASSERT_EQ(rows.size(), 2u);
    for (const int r : rows) {
        EXPECT_TRUE(qaCell(data(reopened), 2, r)->AsBoolean());
        EXPECT_EQ(qaCell(data(reopened), 1, r)->TextColor, clGrayText);
    }
}

TEST_F(QAScreen, TwoIssuesOfOneTypeAndObjectShareTheirTick) {
    TFrameQA screen;
    // The plan itself is selected here, not its farm, and the screen lists the same issues.
    screen.SetSelObject(&m_plan);
    const std::vector<int> rows = rowsOf(screen, TQAIssueType::qaNoTransferDestMob);
    ASSERT_EQ(rows.size(), 2u);
    tick(screen, rows[0], true);
    EXPECT_TRUE(qaCell(data(screen), 2, rows[1])->AsBoolean());
    EXPECT_EQ(qaCell(data(screen), 1, rows[1])->TextColor, clGrayText);
    // Two ticked rows stand for a single exception, so unticking either row clears both, as the
    // next lines check through the other row.
    EXPECT_EQ(m_plan.QA().Exceptions().Count(), 1);
    tick(screen, rows[1], false);
    EXPECT_FALSE(qaCell(data(screen), 2, rows[0])->AsBoolean());
}

TEST_F(QAScreen, OnAReadOnlyFarmOrALockedScreenTheBoxCannotBeTicked) {
    // Each pass applies one lock alone: first a read-only farm on an unlocked screen, then a
    // writable farm on a locked screen. Either must be enough to block the tick.
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only farm" : "locked screen");
        // The farm is shared by both passes, so the second one has to make it writable again.
        m_farm.SetReadOnly(readOnly);
        TFrameQA screen;
        screen.SetLocked(!readOnly);
        screen.SetSelObject(&m_farm);
        EXPECT_FALSE(screen.CanIgnore());
        EXPECT_TRUE(screen.FairReport().ReadOnly);
        const int row = rowsOf(screen, TQAIssueType::qaSaleAct).at(0);
        EXPECT_EQ(qaCell(data(screen), 2, row)->State(), TCellState::csDisplay);
        const int entries = UndoLog().Count();
        // The tick is sent although the cell is only for display. The handler must drop it without
        // an undo entry, an exception or a changed box.
        tick(screen, row, true);
        EXPECT_EQ(UndoLog().Count(), entries);
        EXPECT_EQ(m_plan.QA().Exceptions().Count(), 0);
        EXPECT_FALSE(qaCell(data(screen), 2, row)->AsBoolean());
    }
}

TEST_F(QAScreen, AnObjectWithoutAPlanListsNothing) {
    TFrameQA screen;
    // An enterprise lies below the plan and gives the screen no plan to check. Plan() is then
    // null, so code that uses it has to test for that first.
    screen.SetSelObject(m_plan.Enterprises().GetEnterprise(0));
    EXPECT_EQ(screen.Plan(), nullptr);
    EXPECT_EQ(data(screen).RowCount(), 0);
}

}  // namespace
}  // namespace verdane::test
