// The plate-meter import's model on the standard farm of system 2 (one block of twenty paddocks,
// "Paddock 1" to "Paddock 20"), with a pseudo-terminal playing the meter on "COM2".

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
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/BetterComPort.h"
#include "meters/CDax.h"
#include "meters/FPlateMeter.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace verdane::meters {
namespace {

using verdane::testing::ScratchFolder;

// Whole day number of 5 March 2014, so adding 3 gives 8 March.
const std::int32_t PlateMarch5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// Members are built in the order declared and destroyed in reverse: the store exists before the
// override that refers to it, and the message list outlives the handler that pushes into it. The
// plan comes from the generated farm, so each test starts from a fresh one.
class PlateMeterImport : public ::testing::Test {
protected:
    PlateMeterImport()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
        char name[256] = {};
        // A constructor cannot use ASSERT, so a failure is recorded and construction goes on. The
        // fixture keeps the slave end open itself: on Linux a master whose last slave closes
        // reports a hang-up, which would disturb the reads after the import closes its port.
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) ADD_FAILURE() << "no pty";
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        // The dialog finds the device for a port number through this stored name, so port 2 opens
        // the pseudo-terminal.
        store->SetAsString("COM2", name);
        dialog.SetPlan(&plan());
        dialog.SetDate(PlateMarch5th);
        dialog.FormShow();
    }
    ~PlateMeterImport() override {
        ::close(slave);
        ::close(master);
    }
    TPlan& plan() { return *farm.Plan(); }
    TPaddock& paddock(int number) {
        return *plan().Blocks().PastoralList().GetBlock(0)->Paddocks().GetPaddock(number - 1);
    }
    // Collects up to `count` bytes sent by the import, giving up after two seconds. A silent
    // import therefore yields a short vector that fails the comparison instead of hanging the
    // test.
    std::vector<std::uint8_t> meterReads(std::size_t count) const {
        std::vector<std::uint8_t> got;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (got.size() < count && std::chrono::steady_clock::now() < until) {
            pollfd wait{master, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            std::uint8_t byte = 0;
            // One byte at a time never takes more than `count`; the non-blocking master keeps a
            // read from stalling.
            if (::read(master, &byte, 1) == 1) got.push_back(byte);
        }
        return got;
    }

    ScratchFolder scratch;
    std::unique_ptr<TVerdanePersist> store =
        std::make_unique<TVerdanePersist>(scratch / "app", scratch / "exe", nullptr);
    VerdanePersistOverride persist{*store};
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    NotifyHandler notify;
    int master = -1;
    int slave = -1;
    TfrmPlateMeter dialog;
};

TEST_F(PlateMeterImport, GoSendsTheRequestOnTheChosenPortAndSaysNothingWasFound) {
    EXPECT_EQ(std::string(TfrmPlateMeter::Caption), "F400 Plate Meter Import");
    EXPECT_EQ(dialog.Label(), "Connect the Plate Meter, and click \"Go\"...");
    EXPECT_EQ(dialog.Port(), 4);
    // Each click with false steps down by one: 4, 3, 2.
    dialog.UpDown1Click(false);
    dialog.UpDown1Click(false);
    ASSERT_EQ(dialog.Port(), 2);
    std::vector<std::uint8_t> received;
    // The import runs on the test's thread, so the meter needs its own. It reads the request and
    // never answers, which is why no records are found. `received` is looked at after the join,
    // when the thread has finished writing it.
    std::thread meter([&] { received = meterReads(4); });
    // The meter thread is joined whatever the import does.
    try {
        dialog.btnOKClick();
    } catch (const std::exception& error) {
        // Recorded without leaving the test, because destroying a thread that was not joined would
        // terminate the program.
        ADD_FAILURE() << error.what();
    }
    meter.join();
    EXPECT_EQ(received, (std::vector<std::uint8_t>{0xA5, 0x07, 0x3B, 0x22}));
    EXPECT_EQ(dialog.Label(), "No records found.");
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(dialog.Event(), nullptr);
    EXPECT_EQ(plan().CoverEvents().GetByDate(PlateMarch5th), nullptr);
}

TEST_F(PlateMeterImport, APortThatCannotOpenPassesItsFailureOn) {
    // A path inside the scratch folder that nothing created, so opening it must fail.
    store->SetAsString("COM3", scratch / "no-such-device");
    dialog.SetPort(3);
    EXPECT_THROW(dialog.btnOKClick(), EComHandle);
    // The failed opening leaves the label at its starting prompt.
    EXPECT_EQ(dialog.Label(), "Connect the Plate Meter, and click \"Go\"...");
}

TEST_F(PlateMeterImport, TestListsTheFixedRecordsMatchedUnderPM) {
    // A plate-meter identity stored earlier wins over the number; a C-Dax one does not count.
    paddock(9).IDs().SetValueFor("PM", "2060");
    paddock(8).IDs().SetValueFor("CX", "2110");
    dialog.pnlTestClick();
    EXPECT_FALSE(dialog.TestVisible());
    EXPECT_EQ(dialog.OKCaption(), "OK");
    EXPECT_EQ(dialog.DateColor(), clWhite);
    const TCDAXRecordList& records = dialog.Records();
    ASSERT_EQ(records.Count(), 8);
    EXPECT_EQ(records.GetRecord(0).Paddock(), &paddock(1));
    EXPECT_EQ(records.GetRecord(6).CDaxID(), 2060);
    EXPECT_EQ(records.GetRecord(6).Paddock(), &paddock(9));
    // The last record stays unmatched although paddock 8 carries 2110, since that identity is
    // stored under "CX".
    EXPECT_EQ(records.GetRecord(7).Paddock(), nullptr);
    // A record without a paddock does not block OK.
    EXPECT_TRUE(dialog.OKEnabled());
    EXPECT_EQ(dialog.Label(), "Select a Verdane paddock for each record, then click OK.");
}

TEST_F(PlateMeterImport, ADateWithACoverPointIsRefusedAndRestored) {
    // The 5th plus 3 is the 8th, the day named in the message.
    plan().Covers().FindOrCreateOn(PlateMarch5th + 3);
    dialog.EnterDate(PlateMarch5th + 3);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "There is already a cover event on 08 Mar 14");
    EXPECT_EQ(dialog.Date(), PlateMarch5th);
    // The 6th has no cover point, so this date is kept.
    dialog.EnterDate(PlateMarch5th + 1);
    EXPECT_EQ(dialog.Date(), PlateMarch5th + 1);
}

}  // namespace
}  // namespace verdane::meters
