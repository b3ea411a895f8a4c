#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace verdane {

enum class SerialParity : std::uint8_t { None, Odd, Even, Mark, Space };
enum class SerialStopBits : std::uint8_t { One, OneAndHalf, Two };
enum class SerialFlowControl : std::uint8_t { None, RtsCts, XonXoff };

// The line settings a serial device is opened with.
struct SerialLineSettings {
    std::uint32_t BaudRate = 9600;
    int DataBits = 8;
    SerialParity Parity = SerialParity::None;
    SerialStopBits StopBits = SerialStopBits::One;
    SerialFlowControl FlowControl = SerialFlowControl::None;
    bool EnableDTR = true;
};

// One serial device over termios, opened exclusively without becoming the controlling terminal,
// in raw mode; reads never wait. Every operation answers 0 or the errno of its failure, which the
// caller turns into its own message. Closed on destruction. Not copyable.
class SerialDevice {
public:
    SerialDevice() = default;
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Handle() const { return m_fd; }

    int Open(const std::string& path);
    // Raw mode with the settings; VMIN and VTIME 0. A setting the system cannot apply (1.5 stop
    // bits; a rate neither standard nor taken by the arbitrary-rate call) answers EINVAL.
    int Apply(const SerialLineSettings& settings);
    // What has arrived, at most `count` bytes, without waiting.
    int Read(void* buffer, std::size_t count, std::size_t& read);
    // Waits through poll for the device to take the bytes, at most `timeoutMilliseconds` in all;
    // ETIMEDOUT when it did not take them all in time.
    int Write(const void* buffer, std::size_t count, int timeoutMilliseconds, std::size_t& written);
    // Bytes waiting in the input and output queues.
    int Queues(int& input, int& output) const;
    // The modem lines (TIOCM_ bits).
    int ModemLines(int& lines) const;
    int PurgeInput();
    int PurgeOutput();
    void Close();

private:
    int m_fd = -1;
};

// Sets a rate that has no Bnnn constant through the arbitrary-rate call; 0 or errno.
int SetArbitrarySerialRate(int handle, std::uint32_t rate);

}  // namespace verdane
