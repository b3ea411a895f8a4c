/*
 * Drives one serial line through a non-blocking descriptor. Open obtains it, Apply then sets up
 * the line, and the transfers, queries and purges use it, answering EBADF while m_fd is negative.
 * Close puts m_fd back to -1, so it can be repeated, and both Open and the destructor call it
 * unconditionally.
 */
#include "platform/serial/SerialDevice.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace verdane {

namespace {

// The standard rates with a termios constant; 0 for the others.
speed_t serialSpeed(std::uint32_t rate) {
    switch (rate) {
        case 110:
            return B110;
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return 0;
    }
}

// Must follow the failing call directly, before anything else changes errno. EIO stands in when
// errno is 0, so that a failure is not reported as success.
int lastError() {
    return errno != 0 ? errno : EIO;
}

}  // namespace

SerialDevice::~SerialDevice() {
    Close();
}

int SerialDevice::Open(const std::string& path) {
    // The earlier device is released first, so a failed Open leaves the object closed.
    Close();
    // O_NONBLOCK keeps the open from waiting for a carrier and lets later reads and writes return
    // at once.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    if (::ioctl(fd, TIOCEXCL) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = lastError();
        ::close(fd);
        return error;
    }
    m_fd = fd;
    return 0;
}

int SerialDevice::Apply(const SerialLineSettings& settings) {
    if (m_fd < 0) return EBADF;
    if (settings.StopBits == SerialStopBits::OneAndHalf) return EINVAL;
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0) return lastError();
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    // The CS values share one field, which cfmakeraw has set to CS8; without clearing it, OR-ing
    // in a smaller size would not take effect.
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
    switch (settings.DataBits) {
        case 5:
            tio.c_cflag |= CS5;
            break;
        case 6:
            tio.c_cflag |= CS6;
            break;
        case 7:
            tio.c_cflag |= CS7;
            break;
        // Any count other than 5, 6 or 7 is taken as 8.
        default:
            tio.c_cflag |= CS8;
            break;
    }
    tio.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
    switch (settings.Parity) {
        case SerialParity::None:
            break;
        case SerialParity::Odd:
            tio.c_cflag |= PARENB | PARODD;
            break;
        case SerialParity::Even:
            tio.c_cflag |= PARENB;
            break;
        // With CMSPAR the parity bit is constant, and PARODD selects it: set for mark, clear for
        // space.
        case SerialParity::Mark:
            tio.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case SerialParity::Space:
            tio.c_cflag |= PARENB | CMSPAR;
            break;
    }
    if (settings.StopBits == SerialStopBits::Two)
        tio.c_cflag |= CSTOPB;
    else
        tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
    // Both kinds of flow control are cleared first, so that nothing left from the device's earlier
    // settings survives.
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (settings.FlowControl == SerialFlowControl::RtsCts) tio.c_cflag |= CRTSCTS;
    if (settings.FlowControl == SerialFlowControl::XonXoff) {
        tio.c_iflag |= IXON | IXOFF;
        tio.c_cc[VSTART] = 17;
        tio.c_cc[VSTOP] = 19;
    }
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    const speed_t speed = serialSpeed(settings.BaudRate);
    // A rate such as 128000 has no case above and gives 0. It is set only after tcsetattr, which
    // would otherwise put back the speed held in tio.
    if (speed != 0) {
        if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0) return lastError();
    }
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return lastError();
    if (speed == 0) {
        if (const int error = SetArbitrarySerialRate(m_fd, settings.BaudRate); error != 0)
            return error;
    }
    if (settings.EnableDTR) {
        // TIOCMBIS raises just the bits given and leaves the other modem lines as they are.
        int dtr = TIOCM_DTR;
        // A device without modem lines (a pseudo-terminal) has no DTR to raise.
        if (::ioctl(m_fd, TIOCMBIS, &dtr) != 0 && errno != ENOTTY && errno != EINVAL)
            return lastError();
    }
    return 0;
}

int SerialDevice::Read(void* buffer, std::size_t count, std::size_t& read) {
    read = 0;
    if (m_fd < 0) return EBADF;
    const ssize_t got = ::read(m_fd, buffer, count);
    // Nothing waiting is no error: the result is 0 with a count of 0.
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : lastError();
    read = static_cast<std::size_t>(got);
    return 0;
}

int SerialDevice::Write(const void* buffer, std::size_t count, int timeoutMilliseconds,
                        std::size_t& written) {
    written = 0;
    if (m_fd < 0) return EBADF;
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole call, so partial writes do not extend the wait.
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // The deadline is checked only when the device takes nothing, so a timeout of 0 still writes
    // what fits at once. On an error, written holds the bytes taken so far.
    while (written < count) {
        const ssize_t put = ::write(m_fd, bytes + written, count - written);
        if (put > 0) {
            written += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return lastError();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return ETIMEDOUT;
        // Whether poll finds room, times out or is interrupted, the loop tries the write again,
        // and the check above ends it once time is up.
        pollfd wait{m_fd, POLLOUT, 0};
        if (::poll(&wait, 1, static_cast<int>(left)) < 0 && errno != EINTR) return lastError();
    }
    return 0;
}

int SerialDevice::Queues(int& input, int& output) const {
    input = 0;
    output = 0;
    if (m_fd < 0) return EBADF;
    // If the second query fails, input keeps the count read here.
    if (::ioctl(m_fd, FIONREAD, &input) != 0) return lastError();
    if (::ioctl(m_fd, TIOCOUTQ, &output) != 0) return lastError();
    return 0;
}

int SerialDevice::ModemLines(int& lines) const {
    lines = 0;
    if (m_fd < 0) return EBADF;
    if (::ioctl(m_fd, TIOCMGET, &lines) != 0) return lastError();
    return 0;
}

int SerialDevice::PurgeInput() {
    if (m_fd < 0) return EBADF;
    return ::tcflush(m_fd, TCIFLUSH) == 0 ? 0 : lastError();
}

// Drops bytes written but not yet sent, so some that Write counted may never leave.
int SerialDevice::PurgeOutput() {
    if (m_fd < 0) return EBADF;
    return ::tcflush(m_fd, TCOFLUSH) == 0 ? 0 : lastError();
}

void SerialDevice::Close() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace verdane
