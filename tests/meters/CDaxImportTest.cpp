// The C-Dax import dialogs' models on the standard farm of system 2 (one block of twenty
// paddocks, "Paddock 1" to "Paddock 20"), with a meter of the test's own.

#include "../grid/GridFakes.h"
#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/UndoDictionary.h"
#include "Common/VerdanePersist.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/CDax.h"
#include "meters/FCDAX.h"
#include "meters/FCoverCDAX.h"
#include "platform/notify/Notify.h"
#include "platform/notify/PendingEvents.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace verdane::meters {
namespace {

using verdane::testing::ScratchFolder;

// Lies inside the plan's range of allowed dates, so the dialogs accept it as the proposed date.
const std::int32_t CDaxMarch5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// Stands in for the meter software: it notes the port it was asked for, waits for the given pause
// and returns the same text on every call. The sleep happens on the thread that reads the meter,
// which lets a test cancel while a reading is still under way.
class MeterSummary : public CDaxSummarySource {
public:
    MeterSummary(std::string summary, std::chrono::milliseconds pause)
        : m_summary(std::move(summary)), m_pause(pause) {}
    std::optional<std::string> GetSummary(std::int32_t port) override {
        askedPort = port;
        std::this_thread::sleep_for(m_pause);
        return m_summary;
    }
    std::int32_t askedPort = -1;

private:
    std::string m_summary;
    std::chrono::milliseconds m_pause;
};

// Meter records: farm 1 paddocks 3 (new), 4 (downloaded before), 5 (height 0) and farm 2
// paddock 9 (new).
const char* const FourRecords =
    "MAJOR = 04|MINOR = 01|SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS|"
    "1,1,3,20,80,700,186,0|1,1,4,20,90,710,190,2|1,1,5,20,0,700,186,0|2,2,9,25,60,650,170,0";

// A settings store of the test's own, the standard farm and the messages shown.
class CDaxImport : public ::testing::Test {
protected:
    // Notifications are collected in `messages` instead of being shown, so a test can check their
    // text.
    CDaxImport() : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    }

    TPlan& plan() { return *farm.Plan(); }
    TPaddock& paddock(int number) {
        // Paddock numbers start at 1 and list positions at 0, so paddock(3) is the entry at index
        // 2.
        return *plan().Blocks().PastoralList().GetBlock(0)->Paddocks().GetPaddock(number - 1);
    }
    // A meter answering `summary` after `pause`.
    std::shared_ptr<MeterSummary> meter(
        const std::string& summary,
        std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
        auto source = std::make_shared<MeterSummary>(summary, pause);
        // Replaces any source registered by an earlier call. The source is shared, so the pointer
        // returned stays valid after the scope has gone.
        m_scope.emplace(source);
        return source;
    }
    // Brings the dialog to the state a user first sees: plan, then proposed date, then FormShow.
    // The date given here is also the one the dialog falls back to when an entered date is
    // refused.
    std::unique_ptr<TfrmCDax> openCDax(std::int32_t date = CDaxMarch5th) {
        auto dialog = std::make_unique<TfrmCDax>();
        dialog->SetPlan(&plan());
        dialog->SetDate(date);
        dialog->FormShow();
        return dialog;
    }

    ScratchFolder scratch;
    std::unique_ptr<TVerdanePersist> store =
        std::make_unique<TVerdanePersist>(scratch / "app", scratch / "exe", nullptr);
    VerdanePersistOverride persist{*store};
    TFarmData root{nullptr};
    // Owned by `root`, so the reference is good for as long as the fixture lives.
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    // Must follow `messages`, which its callback appends to; the reverse order of destruction then
    // removes the handler first.
    NotifyHandler notify;
    std::optional<CDaxSummarySourceScope> m_scope;
};

TEST_F(CDaxImport, GoReadsTheMeterOnThePortAndListsItsRecords) {
    const auto source = meter(FourRecords);
    auto dialog = openCDax();
    EXPECT_EQ(std::string(TfrmCDax::Caption), "C-Dax Pasture Meter Import");
    EXPECT_EQ(dialog->Label(), "Turn the Pasture Meter on, and click \"Go\"...");
    EXPECT_EQ(dialog->OKCaption(), "Go");
    EXPECT_EQ(dialog->Port(), 4);
    dialog->UpDown1Click(true);
    dialog->UpDown1Click(true);
    dialog->UpDown1Click(false);
    // Starts at 4, then two steps up and one down give 5.
    EXPECT_EQ(dialog->Port(), 5);
    std::vector<std::string> labels;
    dialog->OnChange = [&] { labels.push_back(dialog->Label()); };
    // The first click on OK acts as "Go" and returns only when the reading has ended, so the
    // results can be checked straight after it.
    dialog->btnOKClick();
    EXPECT_EQ(source->askedPort, 5);
    // Busy first, before the reading ended.
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Importing...");
    ASSERT_TRUE(dialog->Done());
    EXPECT_EQ(dialog->OKCaption(), "OK");
    EXPECT_TRUE(dialog->GridVisible());
    EXPECT_TRUE(dialog->Grown());
    EXPECT_FALSE(dialog->FootNoteVisible());
    EXPECT_TRUE(dialog->FieldsReadOnly());
    EXPECT_FALSE(dialog->ArrowsEnabled());
    EXPECT_EQ(dialog->DateColor(), clWhite);
    EXPECT_EQ(dialog->Label(), "Select a Verdane paddock for each record, then click OK.");
    // "All records": the empty reading goes, the downloaded one stays.
    const TCDAXRecordList& records = dialog->Records();
    ASSERT_EQ(records.Count(), 3);
    // The meter identity is farm * 1000 + paddock: farm 1, paddock 3 gives 1003 and farm 2,
    // paddock 9 gives 2009.
    EXPECT_EQ(records.GetRecord(0).CDaxID(), 1003);
    EXPECT_EQ(records.GetRecord(1).CDaxID(), 1004);
    EXPECT_EQ(records.GetRecord(2).CDaxID(), 2009);
    EXPECT_EQ(records.GetRecord(0).Paddock(), &paddock(3));
    // Without a stored identity the match goes by paddock number alone, so the record of farm 2
    // still finds paddock 9 of the only block.
    EXPECT_EQ(records.GetRecord(2).Paddock(), &paddock(9));
    EXPECT_TRUE(dialog->OKEnabled());
    EXPECT_EQ(dialog->Grid().Data().RowCount(), 3);
}

TEST_F(CDaxImport, NewSinceLastDownloadDropsTheRecordsDownloadedBefore) {
    meter(FourRecords);
    auto dialog = openCDax();
    dialog->SetFresh(true);
    dialog->btnOKClick();
    const TCDAXRecordList& records = dialog->Records();
    // Of the four records, paddock 4 goes because it has 2 downloads and paddock 5 because its
    // height is 0.
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.GetRecord(0).CDaxID(), 1003);
    EXPECT_EQ(records.GetRecord(1).CDaxID(), 2009);
}

TEST_F(CDaxImport, AStoredIdentityMatchesThoughThePaddockNumbersChanged) {
    // An earlier import stored meter paddock 1003 on the paddock now called "Paddock 30"; the
    // paddock now numbered 3 was another one.
    paddock(7).IDs().SetValueFor("CX", "1003");
    paddock(7).SetName("Paddock 30");
    meter(FourRecords);
    auto dialog = openCDax();
    dialog->btnOKClick();
    // The stored identity wins over the number, even though another paddock is still called
    // "Paddock 3". Record 1004 has no stored identity and falls back to the number.
    EXPECT_EQ(dialog->Records().GetRecord(0).Paddock(), &paddock(7));
    EXPECT_EQ(dialog->Records().GetRecord(1).Paddock(), &paddock(4));
}

TEST_F(CDaxImport, TheReadersErrorOrNoRecordsLeaveOKOff) {
    const struct {
        const char* name;
        std::optional<std::string> summary;
        const char* label;
    } cases[] = {
        {"XP1 device", "MAJOR = 03 MINOR = 10|1,1,3,20,80,700,186,0",
         "Verdane cannot read from XP1 device"},
        {"only empty readings", "1,1,3,20,0,700,186,0", "No records found."},
        {"no meter software", std::nullopt, "No records found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the source left by the previous case; otherwise the case without meter software
        // would read the old summary.
        m_scope.reset();
        if (c.summary) meter(*c.summary);
        auto dialog = openCDax();
        dialog->btnOKClick();
        // A reading that fails or finds nothing still counts as done; what differs is the label
        // and the disabled OK.
        EXPECT_TRUE(dialog->Done());
        EXPECT_EQ(dialog->Label(), c.label);
        EXPECT_FALSE(dialog->OKEnabled());
        EXPECT_EQ(dialog->Records().Count(), 0);
        // OK without a match writes nothing and keeps the dialog open.
        dialog->btnOKClick();
        EXPECT_FALSE(dialog->Closed());
    }
}

TEST_F(CDaxImport, OKWritesHeightsAndTheLastCalibrationAsACDaxDay) {
    meter("1,1,3,20,80,700,186,0|1,1,4,20,90,710,190,0|1,1,60,20,70,700,186,0");
    auto dialog = openCDax();
    dialog->btnOKClick();
    // The first click read the meter; this one writes the matched records and closes the dialog.
    dialog->btnOKClick();
    EXPECT_TRUE(dialog->Closed());
    EXPECT_FALSE(dialog->Cancelled());
    for (const auto& [number, height] : {std::pair{3, 80.0f}, std::pair{4, 90.0f}}) {
        SCOPED_TRACE(number);
        TCoverPoint* point = paddock(number).Covers().GetByDate(CDaxMarch5th);
        ASSERT_NE(point, nullptr);
        // The paddock keeps the height itself as the supplied value, and the mass is worked out
        // from it through the day's calibration.
        EXPECT_EQ(point->Method(), TCoverMethod::cmGenericHeight);
        EXPECT_EQ(point->Supplied(), height);
    }
    // The import stores each matched record's meter identity on its paddock, which is what a later
    // import looks for first.
    EXPECT_EQ(paddock(3).IDs().GetValueFor("CX"), "1003");
    EXPECT_EQ(paddock(4).IDs().GetValueFor("CX"), "1004");
    // The record of meter paddock 60 had no paddock.
    for (int p = 5; p <= 20; ++p) EXPECT_EQ(paddock(p).Covers().GetByDate(CDaxMarch5th), nullptr);
    TCoverEvent* event = plan().CoverEvents().GetByDate(CDaxMarch5th);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Method(), TCoverMethod2::cmCDAX);
    // One calibration serves the whole day and comes from the last record that has a paddock. That
    // is paddock 4, with 190 read as 19.0 and intercept 710; the later record of meter paddock 60
    // is unmatched and does not count.
    EXPECT_FLOAT_EQ(event->Slope(), 19.0f);
    EXPECT_EQ(event->Intercept(), 710.0f);
    // 710 + 90 * 19 = 2420.
    EXPECT_FLOAT_EQ(paddock(4).Covers().GetByDate(CDaxMarch5th)->Mass(), 710.0f + 90.0f * 19.0f);
    ASSERT_NE(dialog->Event(), nullptr);
    // The dialog hands its caller the plan's own cover point for the day, not a separate object.
    EXPECT_EQ(dialog->Event(), plan().Covers().GetByDate(CDaxMarch5th));
}

TEST_F(CDaxImport, ADateWithACoverPointIsRefusedAndTheProposedDateRestored) {
    // Occupies the day two after the proposed one, leaving the day between them free.
    plan().Covers().FindOrCreateOn(CDaxMarch5th + 2);
    auto dialog = openCDax();
    // The limits are the first and last day of the plan's twelve months.
    EXPECT_EQ(dialog->DateMin(), static_cast<std::int32_t>(EncodeDate(2013, 6, 1)));
    EXPECT_EQ(dialog->DateMax(), static_cast<std::int32_t>(EncodeDate(2014, 5, 31)));
    dialog->EnterDate(CDaxMarch5th + 1);
    EXPECT_EQ(dialog->Date(), CDaxMarch5th + 1);
    EXPECT_TRUE(messages.empty());
    dialog->EnterDate(CDaxMarch5th + 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "There is already a cover event on 07 Mar 14");
    // The refused entry brings back the date first proposed, not the free day accepted just before
    // it.
    EXPECT_EQ(dialog->Date(), CDaxMarch5th);
}

TEST_F(CDaxImport, TestListsTheFixedRecordsSortedWithoutRemovals) {
    auto dialog = openCDax();
    // Has no effect on the test records: all eight stay, including any that a real reading would
    // have removed.
    dialog->SetFresh(true);
    dialog->pnlTestClick();
    EXPECT_FALSE(dialog->TestVisible());
    ASSERT_TRUE(dialog->Done());
    const TCDAXRecordList& records = dialog->Records();
    ASSERT_EQ(records.Count(), 8);
    // Sorted by farm and then paddock, the records are farm 0 with paddocks 1 and 2, farm 1 with 1
    // to 3, and farm 2 with 1, 60 and 110. Several records may share a paddock, as the farm number
    // plays no part in the match, while 60 and 110 go beyond the twenty paddocks and stay
    // unmatched.
    const std::vector<TPaddock*> expected = {&paddock(1), &paddock(2), &paddock(1), &paddock(2),
                                             &paddock(3), &paddock(1), nullptr,     nullptr};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records.GetRecord(i).Paddock(), expected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(dialog->Label(), "Select a Verdane paddock for each record, then click OK.");
    EXPECT_TRUE(dialog->OKEnabled());
    // Go after Test reads nothing.
    dialog->btnOKClick();
    EXPECT_TRUE(dialog->Closed());
}

TEST_F(CDaxImport, CancelDuringAReadingClosesAtOnceAndWritesNothing) {
    meter("1,1,3,20,80,700,186,0", std::chrono::milliseconds(2000));
    auto dialog = openCDax();
    int waits = 0;
    // The window's message loop, where the user presses Cancel during the first wait.
    const PendingEventsHandler loop([&] {
        ++waits;
        dialog->btnCancelClick();
    });
    const auto started = std::chrono::steady_clock::now();
    dialog->btnOKClick();
    EXPECT_TRUE(dialog->Closed());
    EXPECT_TRUE(dialog->Cancelled());
    // The waiting ends as soon as the cancel is seen, without a second round.
    EXPECT_EQ(waits, 1);
    // The dialog, its importer and the list go while the meter call is still running.
    dialog.reset();
    // The meter call sleeps for 2000 ms, so staying under 1500 shows that neither the cancel nor
    // the destruction waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_EQ(paddock(3).Covers().GetByDate(CDaxMarch5th), nullptr);
    EXPECT_EQ(plan().CoverEvents().GetByDate(CDaxMarch5th), nullptr);
}

TEST_F(CDaxImport, TheGridListsThePaddocksNotTakenAboveAndTakesAPick) {
    auto dialog = openCDax();
    dialog->pnlTestClick();
    RAdudIvaruv& grid = dialog->Grid();
    std::vector<std::string> log;
    // The fake list keeps the offered entries in `items`, which lets the test read what the cell
    // would drop down.
    grid.SetFairListForm(std::make_unique<testing::FakeListDropDown>(log, "list"));
    auto& list = static_cast<testing::FakeListDropDown&>(*grid.FairListForm());
    // Row 0 (paddock 1) offers every paddock.
    grid.SelectCell(0, TBandType::btData, 3, 0);
    // Twenty paddocks plus the "Select Paddock..." entry at the top.
    ASSERT_EQ(list.items.size(), 21u);
    EXPECT_EQ(list.items[0], "Select Paddock...");
    // Row 4 does not offer paddocks 1 and 2, taken above; 3 is its own.
    list.Hide();
    grid.SelectCell(0, TBandType::btData, 3, 4);
    // Rows 0 to 3 hold paddocks 1, 2, 1 and 2, so two different paddocks are taken and 21 - 2 = 19
    // entries remain.
    EXPECT_EQ(list.items.size(), 19u);
    EXPECT_EQ(std::count(list.items.begin(), list.items.end(), "Paddock 1"), 0);
    EXPECT_EQ(std::count(list.items.begin(), list.items.end(), "Paddock 3"), 1);
    int changes = 0;
    dialog->OnChange = [&changes] { ++changes; };
    // Row 6 (meter paddock 60) takes "Paddock 20", the list's last entry there.
    list.Hide();
    grid.SelectCell(0, TBandType::btData, 3, 6);
    const auto last = static_cast<int>(list.items.size()) - 1;
    EXPECT_EQ(list.items[static_cast<std::size_t>(last)], "Paddock 20");
    // Setting the index only marks the entry; FairListFormSelect is what passes the pick to the
    // record.
    grid.FairListForm()->SetItemIndex(last);
    grid.FairListFormSelect();
    EXPECT_EQ(dialog->Records().GetRecord(6).Paddock(), &paddock(20));
    EXPECT_EQ(changes, 1);
    // The first entry clears every match; OK follows.
    for (int row = 0; row < 8; ++row) {
        grid.SelectCell(0, TBandType::btData, 3, row);
        // Index 0 is "Select Paddock...", which takes the paddock off the record instead of
        // assigning one.
        grid.FairListForm()->SetItemIndex(0);
        grid.FairListFormSelect();
    }
    EXPECT_FALSE(dialog->Records().AnyPaddocks());
    EXPECT_FALSE(dialog->OKEnabled());
}

TEST_F(CDaxImport, ThePortAndIncludeChoiceAreKeptInTheSettings) {
    {
        auto dialog = openCDax();
        EXPECT_FALSE(dialog->Fresh());
        dialog->SetPort(7);
        dialog->SetFresh(true);
    }
    // Read after the dialog has been destroyed, so the values must have reached the store by then.
    EXPECT_EQ(store->GetAsInt("CDaxPort"), 7);
    EXPECT_TRUE(store->GetAsBool("CDaxFresh"));
    // The other import dialog starts from the same two settings, so a choice made in one carries
    // over to the other.
    TfrmCoverCDax again;
    EXPECT_EQ(again.Port(), 7);
    EXPECT_TRUE(again.Fresh());
}

TEST_F(CDaxImport, TheCoverDayImportWritesIntoThatDayAndKeepsItsDateReadOnly) {
    // The day exists beforehand. As a new date in the other dialog it would be refused; here it is
    // the target.
    TCoverPoint* day = plan().Covers().FindOrCreateOn(CDaxMarch5th);
    meter("1,1,3,20,80,700,186,0");
    TfrmCoverCDax dialog;
    dialog.SetPlan(&plan());
    dialog.SetEvent(day);
    dialog.FormShow();
    EXPECT_EQ(dialog.Date(), CDaxMarch5th);
    EXPECT_TRUE(dialog.DateReadOnly());
    EXPECT_EQ(dialog.DateColor(), TfrmCoverCDax::ReadOnlyDateColor);
    dialog.btnOKClick();
    // The reading leaves the date's colour alone, whereas the other dialog shows white once its
    // reading is done.
    EXPECT_EQ(dialog.DateColor(), TfrmCoverCDax::ReadOnlyDateColor);
    dialog.btnOKClick();
    EXPECT_FALSE(dialog.Cancelled());
    TCoverPoint* point = paddock(3).Covers().GetByDate(CDaxMarch5th);
    // The height lands on the paddock under the given day's date, although no date was ever
    // entered in this dialog.
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Supplied(), 80.0f);
    EXPECT_EQ(plan().CoverEvents().GetByDate(CDaxMarch5th)->Method(), TCoverMethod2::cmCDAX);
    EXPECT_EQ(paddock(3).IDs().GetValueFor("CX"), "1003");
}

}  // namespace
}  // namespace verdane::meters
