/*
 * Exercises the serial port class and the plate meter importer over a pseudo-terminal pair, so one
 * process holds both ends of the line. The fixture stores the slave's path in the settings under
 * "COM2", the port opens whatever path it finds there, and the tests write and read the master as
 * the meter would. Incoming bytes become posted events, which reach the handlers when the test
 * runs the posted tasks or pumps them. The tests' own waits for bytes and events stop after two
 * seconds, so a missing byte fails an expectation instead of hanging the run.
 */
#include "meters/BetterComPort.h"

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "meters/PlateMeter.h"
#include "platform/serial/SerialDispatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace verdane::meters {
namespace {

using verdane::testing::ScratchFolder;

// A pseudo-terminal pair: the program opens the slave as "COM2", the test plays the meter on
// the master.
class ComPortOnPty : public ::testing::Test {
protected:
    // If no pair can be made, both descriptors keep their -1, which the destructor checks before
    // closing them.
    ComPortOnPty() {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        slaveName = name;
        // Redirects COM2 to the pseudo-terminal: the port looks up its device path by COM name in
        // the settings store that the fixture has put in force.
        store->SetAsString("COM2", slaveName);
        port.PortType = TPortType::COM2;
        port.BaudRate = TBaudRate::br115200;
        port.FlowControl = TFlowControl::fcXonXoff;
    }
    // The port closes first, while both ends of the pair still exist.
    ~ComPortOnPty() override {
        port.Close();
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    // What the meter received within two seconds, up to `count` bytes.
    std::vector<std::uint8_t> meterReads(std::size_t count) const {
        std::vector<std::uint8_t> got;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (got.size() < count && std::chrono::steady_clock::now() < until) {
            pollfd wait{master, POLLIN, 0};
            // The short poll lets the loop look at the deadline about every 50 ms even when
            // nothing arrives.
            if (::poll(&wait, 1, 50) <= 0) continue;
            std::uint8_t byte = 0;
            // The master is non-blocking, so a read that finds no byte returns at once and the
            // loop goes round again.
            if (::read(master, &byte, 1) == 1) got.push_back(byte);
        }
        return got;
    }
    // Pumps the serial events until `done` or two seconds.
    static bool pumpUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < until) {
            RunPendingSerialEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asks once more, so an event handled in the last round before the deadline still counts.
        return done();
    }

    ScratchFolder scratch;
    std::unique_ptr<TVerdanePersist> store =
        std::make_unique<TVerdanePersist>(scratch / "app", scratch / "exe", nullptr);
    // Declared after the store it refers to, so it is destroyed before the store goes.
    VerdanePersistOverride persist{*store};
    int master = -1;
    // Stays open for the whole test. On Linux the master reports a hang-up once the last slave
    // descriptor is closed, which would happen whenever the port closed its own.
    int slave = -1;
    std::string slaveName;
    TBetterComPort port;
};

TEST(ComPort, DefaultsAndTheDataBitsClamp) {
    TBetterComPort port;
    EXPECT_EQ(port.BaudRate, TBaudRate::br9600);
    EXPECT_EQ(port.PortType, TPortType::COM1);
    EXPECT_EQ(port.DataBits(), 8);
    EXPECT_EQ(port.Events, TEvents::All());
    EXPECT_TRUE(port.EnableDTR);
    EXPECT_EQ(port.WriteBufSize, 2048);
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(port.ComHandle(), -1);
    // Data bits are held to the range 5 to 8: 4 and -1 become 5, 9 becomes 8, and values inside
    // the range stay as set.
    const struct { int set, kept; } cases[] = {{4, 5}, {9, 8}, {5, 5}, {7, 7}, {-1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        port.SetDataBits(c.set);
        EXPECT_EQ(port.DataBits(), c.kept);
    }
    // Device numbers start at zero, so COM1 is ttyS0 and COM4 is ttyS3.
    EXPECT_EQ(TBetterComPort::DefaultDevice(TPortType::COM1), "/dev/ttyS0");
    EXPECT_EQ(TBetterComPort::DefaultDevice(TPortType::COM4), "/dev/ttyS3");
}

TEST_F(ComPortOnPty, OpenAppliesTheSettingsAndAReadNeverWaits) {
    std::vector<std::string> calls;
    port.OnOpen = [&](TBetterComPort&) { calls.push_back("open"); };
    port.OnClose = [&](TBetterComPort&) { calls.push_back("close"); };
    // Closing a port that was never opened raises no OnClose.
    port.Close();
    EXPECT_TRUE(calls.empty());
    port.Open();
    EXPECT_TRUE(port.Connected());
    EXPECT_GE(port.ComHandle(), 0);
    EXPECT_EQ(port.DevicePath(), slaveName);
    EXPECT_EQ(port.WriteString("ab"), 2);
    std::uint8_t buffer[8] = {};
    const auto started = std::chrono::steady_clock::now();
    // Nothing has been written to the master yet, so the read must return 0 at once; the time
    // limit shows that it did not wait for eight bytes.
    EXPECT_EQ(port.Read(buffer, 8), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    EXPECT_EQ(meterReads(2), (std::vector<std::uint8_t>{'a', 'b'}));
    // An open port is closed before it opens again.
    port.Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "close", "open"}));
    port.Close();
    // The second Close finds the port closed and stays silent, so the total is four calls: open,
    // close, open, close.
    port.Close();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_FALSE(port.Connected());
}

TEST_F(ComPortOnPty, BytesFromTheMeterRaiseRxCharWithTheQueueThroughTheDispatchHook) {
    std::vector<std::function<void()>> posted;
    // Tasks can be posted from a thread other than the test's, so the vector is touched only under
    // this lock while the port is open.
    std::mutex postedMutex;
    const SerialDispatchHandler hook([&](std::function<void()> task) {
        const std::lock_guard lock(postedMutex);
        posted.push_back(std::move(task));
    });
    // Narrows the default set of all events to received characters.
    port.Events = TEvents();
    port.Events.Include(TEvent::evRxChar);
    std::vector<int> queues;
    port.OnRxChar = [&](TBetterComPort&, int waiting) { queues.push_back(waiting); };
    port.Open();
    ASSERT_EQ(::write(master, "xyz", 3), 3);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (queues.empty() && std::chrono::steady_clock::now() < until) {
        std::vector<std::function<void()>> tasks;
        {
            // The tasks are taken out under the lock but run after it is released, so a handler
            // never holds up a thread that is posting.
            const std::lock_guard lock(postedMutex);
            tasks.swap(posted);
        }
        for (auto& task : tasks) task();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(queues.empty());
    // The handler is given the number of bytes waiting, 3 for "xyz". ReadString then asks for up
    // to 10 and returns the 3 that are there.
    EXPECT_EQ(queues.front(), 3);
    std::string text;
    EXPECT_EQ(port.ReadString(text, 10), 3);
    EXPECT_EQ(text, "xyz");
    // After Close no posted event reaches the handlers.
    ASSERT_EQ(::write(master, "w", 1), 1);
    // Leaves time for the event of "w" to be posted, so that a task may be waiting when the port
    // closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port.Close();
    const std::size_t seen = queues.size();
    const std::lock_guard lock(postedMutex);
    // Runs the leftover tasks only after Close; the count taken before must not move.
    for (auto& task : posted) task();
    EXPECT_EQ(queues.size(), seen);
}

TEST_F(ComPortOnPty, WithoutAHookEventsWaitForThePump) {
    port.Events = TEvents();
    port.Events.Include(TEvent::evRxChar);
    int raised = 0;
    port.OnRxChar = [&](TBetterComPort&, int) { ++raised; };
    port.Open();
    ASSERT_EQ(::write(master, "q", 1), 1);
    // With no dispatch handler installed, the event is raised from inside the pump, on the test's
    // own thread.
    EXPECT_TRUE(pumpUntil([&] { return raised > 0; }));
}

TEST_F(ComPortOnPty, SettingsTheSystemCannotApplyAreRefused) {
    port.StopBits = TStopBits::sbOne5StopBits;
    int opened = 0;
    port.OnOpen = [&](TBetterComPort&) { ++opened; };
    try {
        port.Open();
        ADD_FAILURE() << "1.5 stop bits were taken";
    } catch (const EComState& error) {
        // The number ending the message is the system's error code; 22 is EINVAL on Linux.
        EXPECT_EQ(std::string(error.what()), "Unable to set com state: 22");
    }
    // A failure while applying the settings leaves the port closed and does not raise OnOpen.
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(opened, 0);
    store->SetAsString("COM3", scratch / "no-such-device");
    port.PortType = TPortType::COM3;
    // Goes back to a setting that can be applied, so the next failure can only come from the
    // missing device.
    port.StopBits = TStopBits::sbOneStopBit;
    EXPECT_THROW(
        {
            try {
                port.Open();
            } catch (const EComHandle& error) {
                // Code 2 is ENOENT, as the path does not exist. The inner catch checks the text
                // and throws again, so that EXPECT_THROW still sees the exception's type.
                EXPECT_EQ(std::string(error.what()), "Unable to open com port: 2");
                throw;
            }
        },
        EComHandle);
}

TEST_F(ComPortOnPty, ThePlateMeterImportSendsTheRequestOnTheChosenPortAndCloses) {
    TF400Importer importer;
    EXPECT_EQ(importer.Port(), 4);
    importer.SetPort(2);
    std::vector<std::uint8_t> received;
    // The meter's side must read on another thread because the import runs on this one and returns
    // only when it is finished.
    std::thread meter([&] { received = meterReads(4); });
    // The meter thread is joined whatever the import does.
    try {
        importer.GetRecordsFromPastureMeter();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    meter.join();
    EXPECT_EQ(received, (std::vector<std::uint8_t>{0xA5, 0x07, 0x3B, 0x22}));
    EXPECT_FALSE(importer.ComPort().Connected());
    EXPECT_EQ(importer.ComPort().BaudRate, TBaudRate::br115200);
    EXPECT_EQ(importer.ComPort().FlowControl, TFlowControl::fcXonXoff);
    EXPECT_TRUE(importer.ComPort().Events.Empty());
    // The meter got its request but never answered, so the import ends with no records and no
    // exception.
    EXPECT_FALSE(importer.Data().Any());
    // A port that cannot be opened passes its failure on.
    store->SetAsString("COM3", scratch / "no-such-device");
    importer.SetPort(3);
    EXPECT_THROW(importer.GetRecordsFromPastureMeter(), EComHandle);
    EXPECT_FALSE(importer.ComPort().Connected());
}

}  // namespace
}  // namespace verdane::meters
