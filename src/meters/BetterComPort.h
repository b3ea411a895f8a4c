#pragma once

#include "platform/rtl/Error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {
class SerialDevice;
}  // namespace verdane

namespace verdane::meters {

enum class TBaudRate : std::uint8_t {
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200
};
enum class TPortType : std::uint8_t { COM1, COM2, COM3, COM4 };
enum class TParity : std::uint8_t { prNone, prOdd, prEven, prMark, prSpace };
enum class TStopBits : std::uint8_t { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TFlowControl : std::uint8_t { fcNone, fcRtsCts, fcXonXoff };
enum class TEvent : std::uint8_t {
    evRxChar,
    evTxEmpty,
    evRxFlag,
    evRing,
    evBreak,
    evCTS,
    evDSR,
    evError,
    evRLSD
};

// A set of port events.
class TEvents {
public:
    constexpr TEvents() = default;
    static constexpr TEvents All() { return TEvents(0x1FF); }
    constexpr bool Contains(TEvent event) const { return (m_bits & bit(event)) != 0; }
    constexpr void Include(TEvent event) { m_bits |= bit(event); }
    constexpr void Exclude(TEvent event) { m_bits &= static_cast<std::uint16_t>(~bit(event)); }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr bool operator==(const TEvents&) const = default;

private:
    constexpr explicit TEvents(std::uint16_t bits) : m_bits(bits) {}
    static constexpr std::uint16_t bit(TEvent event) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(event));
    }
    std::uint16_t m_bits = 0;
};

// The port's failures; each message ends with the system's error number.
class EComHandle : public Error {
public:
    using Error::Error;
};
class EComState : public Error {
public:
    using Error::Error;
};
class EComStatus : public Error {
public:
    using Error::Error;
};
class EComPurge : public Error {
public:
    using Error::Error;
};
// A write or read the device failed.
class EComWrite : public Error {
public:
    using Error::Error;
};
class EComRead : public Error {
public:
    using Error::Error;
};

class TBetterComPort;
class TComThread;

using TRxCharEvent = std::function<void(TBetterComPort& sender, int InQue)>;
using TComNotifyEvent = std::function<void(TBetterComPort& sender)>;

// A serial port: COM1 to COM4 are the devices named by the settings "COM1" to "COM4" (by default
// /dev/ttyS0 to /dev/ttyS3; a Bluetooth serial link is /dev/rfcomm0 set there). Opens with its
// line settings, reads what has arrived without waiting, writes within 1000 ms a byte plus
// 1500 ms, and while open runs an event thread whose events reach the handlers on the interface
// thread through the serial dispatch hook. Used by one caller at a time; Close must not be
// called from a handler's thread other than the interface thread.
class TBetterComPort {
public:
    // The settings key of a port's device path, and its default.
    static std::string DeviceKey(TPortType port);
    static std::string DefaultDevice(TPortType port);

    TBetterComPort();
    ~TBetterComPort();
    TBetterComPort(const TBetterComPort&) = delete;
    TBetterComPort& operator=(const TBetterComPort&) = delete;

    TBaudRate BaudRate = TBaudRate::br9600;
    TPortType PortType = TPortType::COM1;
    TParity Parity = TParity::prNone;
    TStopBits StopBits = TStopBits::sbOneStopBit;
    TFlowControl FlowControl = TFlowControl::fcNone;
    TEvents Events = TEvents::All();
    bool EnableDTR = true;
    int WriteBufSize = 2048;
    int ReadBufSize = 2048;

    TRxCharEvent OnRxChar;
    TComNotifyEvent OnTxEmpty;
    TComNotifyEvent OnBreak;
    TComNotifyEvent OnRing;
    TComNotifyEvent OnCTS;
    TComNotifyEvent OnDSR;
    TComNotifyEvent OnRLSD;
    TComNotifyEvent OnError;
    TComNotifyEvent OnRxFlag;
    TComNotifyEvent OnOpen;
    TComNotifyEvent OnClose;

    // Kept within 5..8.
    std::uint8_t DataBits() const { return m_dataBits; }
    void SetDataBits(int bits);
    bool Connected() const { return m_connected; }
    // The device's descriptor; -1 until opened.
    int ComHandle() const;
    int GetComHandle() const { return ComHandle(); }
    // The device path of PortType as the settings give it.
    std::string DevicePath() const;

    // Closes first, then opens and applies the settings; EComHandle or EComState on failure,
    // the port then not connected.
    void Open();
    // Stops the event thread and closes; nothing (and no handler) when not connected.
    void Close();
    int Write(const void* buffer, int count);
    int WriteString(const std::string& text);
    int Read(void* buffer, int count);
    int ReadString(std::string& text, int count);
    int InQue() const;
    int OutQue() const;
    bool ActiveCTS() const;
    bool ActiveDSR() const;
    bool ActiveRLSD() const;
    void PurgeIn();
    void PurgeOut();

    // Runs the handlers of an event mask (TEvent bits) in the dispatcher's order; on the
    // interface thread.
    void Dispatch(std::uint32_t mask);

private:
    friend class TComThread;

    std::uint8_t m_dataBits = 8;
    bool m_connected = false;
    std::unique_ptr<SerialDevice> m_device;
    std::unique_ptr<TComThread> EventThread;
};

}  // namespace verdane::meters
