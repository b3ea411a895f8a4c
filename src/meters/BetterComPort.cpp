/*
 * Drives a serial line through a SerialDevice and turns what happens on it into handler calls.
 * Open applies the line settings and starts a thread that polls the descriptor; the thread gathers
 * events into a bit mask, and report hands the mask through SerialDispatchHandler to the port's
 * Dispatch, which runs the handlers. Thread and port share a small link object whose pointer is
 * cleared on closing, so a mask still queued finds no port. Closing stops the thread before the
 * descriptor goes, since the thread uses it up to its last step. Device calls answer with error
 * numbers, which leave here as the ECom exceptions.
 */
#include "meters/BetterComPort.h"

#include "Common/VerdanePersist.h"
#include "platform/serial/SerialDevice.h"
#include "platform/serial/SerialDispatch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace verdane::meters {

namespace {

// Must number the bits as TEvents does, by enumerator position: evRxChar is 1, evCTS is 32, evRLSD
// is 256.
constexpr std::uint32_t comEventBit(TEvent event) {
    return 1u << static_cast<unsigned>(event);
}

// The table is indexed by enumerator position, so its order must follow TBaudRate: br9600 is the
// seventh enumerator, index 6, and gives 9600. A rate added to one needs its place in the other.
std::uint32_t comBaud(TBaudRate rate) {
    static constexpr std::uint32_t rates[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                                              14400, 19200, 38400, 56000, 57600, 115200};
    return rates[static_cast<std::size_t>(rate)];
}

// Takes a snapshot of the port's fields; Open is where it is applied, so a field changed while the
// port is open counts from the next Open. The casts carry plain numbers across, so the enumerators
// of both sides must stay in the same order.
SerialLineSettings comLineSettings(const TBetterComPort& port) {
    SerialLineSettings settings;
    settings.BaudRate = comBaud(port.BaudRate);
    settings.DataBits = port.DataBits();
    settings.Parity = static_cast<SerialParity>(port.Parity);
    settings.StopBits = static_cast<SerialStopBits>(port.StopBits);
    settings.FlowControl = static_cast<SerialFlowControl>(port.FlowControl);
    settings.EnableDTR = port.EnableDTR;
    return settings;
}

// How often the thread looks at the lines and the output queue while it watches them.
constexpr int comWatchMilliseconds = 20;

}  // namespace

// The port's event thread: waits with poll on the device and its stop signal, builds the mask
// of what happened and posts it to the interface thread. The posted task reaches the port only
// while the port is open: Close clears the link before it stops the thread.
class TComThread {
public:
    // Shared between the thread object and the queued tasks, so it outlives either. The pointer
    // needs no lock because it is cleared on the interface thread, the same thread that runs the
    // tasks.
    struct Link {
        TBetterComPort* port = nullptr;
    };

    TComThread(TBetterComPort& owner, int handle)
        : m_link(std::make_shared<Link>()),
          m_handle(handle),
          m_events(owner.Events),
          StopEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        // Set before the thread starts, so that the first report already finds the port.
        m_link->port = &owner;
        m_thread = std::thread([this] { run(); });
    }

    ~TComThread() {
        // On the interface thread: no posted task reaches the port from now on.
        m_link->port = nullptr;
        const std::uint64_t one = 1;
        // The write makes the eventfd readable, which wakes poll even when it waits without a
        // timeout. The join comes before the close, because run still polls this descriptor until
        // it leaves its loop.
        if (StopEvent >= 0) {
            const ssize_t written = ::write(StopEvent, &one, sizeof one);
            static_cast<void>(written);
        }
        if (m_thread.joinable()) m_thread.join();
        if (StopEvent >= 0) ::close(StopEvent);
    }

    TComThread(const TComThread&) = delete;
    TComThread& operator=(const TComThread&) = delete;

    // The events last reported.
    std::uint32_t Mask() const { return m_mask.load(); }

private:
    void run();
    void report(std::uint32_t mask);

    std::shared_ptr<Link> m_link;
    int m_handle;
    // A copy taken when the port opens: run reads it without a lock, and a later change to the
    // port's Events reaches the thread only through another Open.
    TEvents m_events;
    int StopEvent;
    std::atomic<std::uint32_t> m_mask{0};
    std::thread m_thread;
};

void TComThread::report(std::uint32_t mask) {
    m_mask.store(mask);
    // The task captures the link and the mask by value and not this object, since it may run after
    // the thread object is gone.
    SerialDispatchHandler::Dispatch([link = m_link, mask] {
        if (link->port) link->port->Dispatch(mask);
    });
}

void TComThread::run() {
    // evError counts as input because a hang-up or error shows in the poll result of the device,
    // and the device is polled only while input is wanted.
    const bool wantsInput =
        m_events.Contains(TEvent::evRxChar) || m_events.Contains(TEvent::evError);
    const bool wantsOutput = m_events.Contains(TEvent::evTxEmpty);
    const bool wantsLines = m_events.Contains(TEvent::evCTS) || m_events.Contains(TEvent::evDSR) ||
                            m_events.Contains(TEvent::evRLSD) || m_events.Contains(TEvent::evRing);
    int lines = 0;
    // Reads the starting state, so that the first comparison below does not take a line that was
    // already on for a change. A device that cannot answer for its lines is not watched for them.
    const bool hasLines = wantsLines && ::ioctl(m_handle, TIOCMGET, &lines) == 0;
    // The number of waiting bytes last reported. After a report of 5 bytes, nothing more is
    // reported while 5 wait; when 8 wait, evRxChar is reported again and this becomes 8. An
    // emptied queue sets it back to 0.
    int reportedInput = 0;
    int lastOutput = 0;
    bool isHungUp = false;
    for (;;) {
        pollfd waits[2] = {{StopEvent, POLLIN, 0}, {m_handle, 0, 0}};
        int inputNow = 0;
        // Poll answers at once as long as unread bytes wait, so asking for POLLIN here would keep
        // the thread spinning until the reader catches up. The device is left out of the poll
        // instead and the queue is looked at again after the timeout.
        if (wantsInput && !isHungUp && ::ioctl(m_handle, FIONREAD, &inputNow) == 0 &&
            inputNow <= reportedInput && inputNow > 0) {
            // What arrived was reported and is still unread: wait for more to arrive.
        } else if (wantsInput && !isHungUp) {
            waits[1].events = POLLIN;
        }
        if (inputNow == 0) reportedInput = 0;
        // Without anything to watch the thread waits for its stop signal alone.
        int timeout = -1;
        if (hasLines || (wantsOutput && lastOutput > 0) || (wantsInput && reportedInput > 0))
            timeout = comWatchMilliseconds;
        const int ready = ::poll(waits, waits[1].events != 0 ? 2 : 1, timeout);
        if (ready < 0 && errno != EINTR) break;
        if (waits[0].revents & POLLIN) break;
        std::uint32_t mask = 0;
        if (waits[1].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            // Poll would answer a hung-up device immediately in every round. From here on the
            // device is left out of the poll, so evError is reported once for each opening.
            isHungUp = true;
            if (m_events.Contains(TEvent::evError)) mask |= comEventBit(TEvent::evError);
        } else if (waits[1].revents & POLLIN) {
            int waiting = 0;
            if (::ioctl(m_handle, FIONREAD, &waiting) == 0 && waiting > reportedInput) {
                reportedInput = waiting;
                if (m_events.Contains(TEvent::evRxChar)) mask |= comEventBit(TEvent::evRxChar);
            }
        }
        if (wantsOutput) {
            int output = 0;
            if (::ioctl(m_handle, TIOCOUTQ, &output) == 0) {
                // Only the step from a filled to an empty queue counts: 12 bytes seen and then 0
                // gives the event, 0 seen twice gives none.
                if (lastOutput > 0 && output == 0) mask |= comEventBit(TEvent::evTxEmpty);
                lastOutput = output;
            }
        }
        if (hasLines) {
            int now = 0;
            if (::ioctl(m_handle, TIOCMGET, &now) == 0) {
                // The exclusive or leaves a bit set for each line that differs from the round
                // before. CTS, DSR and RLSD are thus reported both when they go on and when they
                // go off.
                const int changed = now ^ lines;
                lines = now;
                if ((changed & TIOCM_CTS) && m_events.Contains(TEvent::evCTS))
                    mask |= comEventBit(TEvent::evCTS);
                if ((changed & TIOCM_DSR) && m_events.Contains(TEvent::evDSR))
                    mask |= comEventBit(TEvent::evDSR);
                if ((changed & TIOCM_CD) && m_events.Contains(TEvent::evRLSD))
                    mask |= comEventBit(TEvent::evRLSD);
                // Ring is reported at the end of the signal, when the line has gone off, so one
                // pulse gives one event.
                if ((changed & TIOCM_RI) && !(now & TIOCM_RI) && m_events.Contains(TEvent::evRing))
                    mask |= comEventBit(TEvent::evRing);
            }
        }
        if (mask != 0) report(mask);
    }
    // Only the input is purged: discarding the output would lose bytes a Write reported sent
    // (a request written just before Close) while they still wait on the line.
    ::tcflush(m_handle, TCIFLUSH);
}

// The key counts from 1 and the default path from 0: COM3 has the key "COM3" and the path
// /dev/ttyS2.
std::string TBetterComPort::DeviceKey(TPortType port) {
    return "COM" + std::to_string(static_cast<int>(port) + 1);
}

std::string TBetterComPort::DefaultDevice(TPortType port) {
    return "/dev/ttyS" + std::to_string(static_cast<int>(port));
}

// The device object exists from the start, so the methods that use m_device need no null check
// before Open.
TBetterComPort::TBetterComPort() : m_device(std::make_unique<SerialDevice>()) {}

// A port still open runs its OnClose from here, so whatever that handler uses must outlive the
// port.
TBetterComPort::~TBetterComPort() {
    Close();
}

void TBetterComPort::SetDataBits(int bits) {
    // Clamped before it is narrowed: 256 becomes 8, where narrowing first would make it 0.
    m_dataBits = static_cast<std::uint8_t>(std::clamp(bits, 5, 8));
}

int TBetterComPort::ComHandle() const {
    return m_device->Handle();
}

std::string TBetterComPort::DevicePath() const {
    const std::string set = VerdanePersist().GetAsString(DeviceKey(PortType));
    return set.empty() ? DefaultDevice(PortType) : set;
}

void TBetterComPort::Open() {
    Close();
    if (const int error = m_device->Open(DevicePath()); error != 0)
        throw EComHandle("Unable to open com port: " + std::to_string(error));
    if (const int error = m_device->Apply(comLineSettings(*this)); error != 0) {
        // Close would do nothing here because m_connected is still false, so the device is closed
        // directly.
        m_device->Close();
        throw EComState("Unable to set com state: " + std::to_string(error));
    }
    EventThread = std::make_unique<TComThread>(*this, ComHandle());
    m_connected = true;
    if (OnOpen) OnOpen(*this);
}

void TBetterComPort::Close() {
    if (!m_connected) return;
    // Must come first: the thread polls the descriptor and flushes its input on the way out.
    EventThread.reset();
    m_device->Close();
    // Cleared before OnClose, so the handler sees a closed port and may call Close again without
    // effect.
    m_connected = false;
    if (OnClose) OnClose(*this);
}

int TBetterComPort::Write(const void* buffer, int count) {
    if (count <= 0) return 0;
    std::size_t written = 0;
    // For 10 bytes this allows 11500 ms.
    const int timeout = 1000 * count + 1500;
    if (const int error =
            m_device->Write(buffer, static_cast<std::size_t>(count), timeout, written);
        error != 0)
        throw EComWrite("Unable to write to port: " + std::to_string(error));
    return static_cast<int>(written);
}

int TBetterComPort::WriteString(const std::string& text) {
    return Write(text.data(), static_cast<int>(text.size()));
}

int TBetterComPort::Read(void* buffer, int count) {
    if (count <= 0) return 0;
    std::size_t read = 0;
    if (const int error = m_device->Read(buffer, static_cast<std::size_t>(count), read); error != 0)
        throw EComRead("Unable to read from port: " + std::to_string(error));
    return static_cast<int>(read);
}

int TBetterComPort::ReadString(std::string& text, int count) {
    // The buffer is sized for the full request and then cut to what came: a count of 16 with 5
    // bytes read leaves 5 characters. A negative count gives empty text and 0. When Read throws,
    // the text keeps its full requested length.
    text.assign(static_cast<std::size_t>(std::max(count, 0)), '\0');
    const int read = Read(text.data(), count);
    text.resize(static_cast<std::size_t>(read));
    return read;
}

int TBetterComPort::InQue() const {
    int input = 0;
    int output = 0;
    if (const int error = m_device->Queues(input, output); error != 0)
        throw EComStatus("Unable to read com status: " + std::to_string(error));
    return input;
}

int TBetterComPort::OutQue() const {
    int input = 0;
    int output = 0;
    if (const int error = m_device->Queues(input, output); error != 0)
        throw EComStatus("Unable to read com status: " + std::to_string(error));
    return output;
}

namespace {

bool comLine(const SerialDevice& device, int line) {
    int lines = 0;
    if (const int error = device.ModemLines(lines); error != 0)
        throw EComStatus("Unable to read com status: " + std::to_string(error));
    return (lines & line) != 0;
}

}  // namespace

bool TBetterComPort::ActiveCTS() const {
    return comLine(*m_device, TIOCM_CTS);
}

bool TBetterComPort::ActiveDSR() const {
    return comLine(*m_device, TIOCM_DSR);
}

bool TBetterComPort::ActiveRLSD() const {
    return comLine(*m_device, TIOCM_CD);
}

void TBetterComPort::PurgeIn() {
    if (const int error = m_device->PurgeInput(); error != 0)
        throw EComPurge("Unable to purge com: " + std::to_string(error));
}

void TBetterComPort::PurgeOut() {
    if (const int error = m_device->PurgeOutput(); error != 0)
        throw EComPurge("Unable to purge com: " + std::to_string(error));
}

void TBetterComPort::Dispatch(std::uint32_t mask) {
    const auto has = [mask](TEvent event) { return (mask & comEventBit(event)) != 0; };
    // The count is taken now and not when the event was seen, so it can be larger, or 0 if the
    // bytes were read meanwhile. If InQue throws, the remaining handlers of this mask do not run.
    if (has(TEvent::evRxChar) && OnRxChar) OnRxChar(*this, InQue());
    if (has(TEvent::evTxEmpty) && OnTxEmpty) OnTxEmpty(*this);
    if (has(TEvent::evBreak) && OnBreak) OnBreak(*this);
    if (has(TEvent::evRing) && OnRing) OnRing(*this);
    if (has(TEvent::evCTS) && OnCTS) OnCTS(*this);
    if (has(TEvent::evDSR) && OnDSR) OnDSR(*this);
    if (has(TEvent::evRxFlag) && OnRxFlag) OnRxFlag(*this);
    if (has(TEvent::evRLSD) && OnRLSD) OnRLSD(*this);
    if (has(TEvent::evError) && OnError) OnError(*this);
}

}  // namespace verdane::meters
