#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {
class TPaddock;
}  // namespace verdane

namespace verdane::meters {

class TBetterComPort;

// CRC-16/MODBUS: from 0xFFFF, each byte folded into the low byte and shifted out eight times
// through the reflected polynomial 0xA001, no final exclusive-or.
std::uint16_t ModbusCRC(const std::uint8_t* bytes, std::size_t count);

// A plate-meter message on the wire: 0xA5, the frame type, the content and the check code (low
// byte first) over everything before it.
class TF400Frame {
public:
    static constexpr std::uint8_t StartByte = 0xA5;

    explicit TF400Frame(std::uint8_t frameType) : FFrameType(frameType) {}
    virtual ~TF400Frame() = default;

    // Before the frame is sent; nothing here.
    virtual void BuildContent() {}
    // Writes the frame's fields into its content; nothing here.
    virtual void ParseContent() {}

    // Content length + 4.
    int Count() const { return static_cast<int>(FContent.size()) + 4; }
    std::uint8_t GetByte(int position) const;
    // The start byte and the check code are not written.
    void SetByte(int position, std::uint8_t value);
    void BuildCRC();

    std::uint16_t FCRC = 0;
    std::vector<std::uint8_t> FContent;
    std::uint8_t FFrameType;
};

// The request frame: type 0x40, no content.
class TF400RequestFrame : public TF400Frame {
public:
    TF400RequestFrame() : TF400Frame(0x40) {}
};

// A measurement: type 0x08, 49 content bytes; ParseContent places the paddock, height, equation
// and position at their offsets (the paddock, X and Y high byte first, the height as a
// little-endian single).
class TF400MeasureFrame : public TF400Frame {
public:
    static constexpr int ContentSize = 49;

    TF400MeasureFrame();
    void ParseContent() override;

    std::uint16_t FPaddockNum = 0;
    std::uint8_t FEquationID = 0;
    float FHeight = 0.0f;
    std::uint16_t FX = 0;
    std::uint16_t FY = 0;
    float FTemperature = 0.0f;
    std::uint8_t FNumReadings = 0;
    std::string FTimerStart;
    std::string FTimerEnd;
    std::uint8_t FCancelled = 0;
    std::string FReadingDate;
};

// One paddock's plate-meter reading, with the farm paddock matched to it (not owned).
class TF400Record {
public:
    // Farm × 1000 + paddock; the list makes only records whose identity fits.
    std::int32_t CDaxID() const {
        return static_cast<std::int32_t>(std::int64_t{FFarmID} * 1000 + FPaddockID);
    }
    float Cover() const { return FIntercept + FHeight * FSlope; }

    std::int32_t FSession = 0;
    std::int32_t FFarmID = 0;
    std::int32_t FPaddockID = 0;
    std::int32_t FRecordCount = 0;
    float FHeight = 0.0f;
    float FIntercept = 0.0f;
    float FSlope = 0.0f;
    std::int32_t FDownloads = 0;
    TPaddock* FPaddock = nullptr;
};

// The readings of one import, in order, with its error text. Owns its records.
class TF400RecordList {
public:
    TF400Record& Add();
    // Raises Error, adding nothing, when the farm and paddock form no identity (MeterPaddockID).
    TF400Record& Add1(std::int32_t farmID, std::int32_t paddockID, float height, float intercept,
                      float slope);
    void Clear();
    int Count() const { return static_cast<int>(m_records.size()); }
    TF400Record& GetRecord(int index) const {
        return *m_records.at(static_cast<std::size_t>(index));
    }
    bool Any() const { return !m_records.empty(); }
    bool AnyPaddocks() const;
    void RemoveEmptyRecords();
    void RemoveOldRecords();
    void Sort();

    std::string FError;

private:
    std::vector<std::unique_ptr<TF400Record>> m_records;
};

// The link to an F400 plate meter: opens the port chosen, sends the fixed request, reads what
// has arrived and closes the port, also when a step fails. Nothing decodes the reply: its format
// is not known, so the record list stays empty. Works on the calling thread. Owns its port and
// records.
class TF400Importer {
public:
    // The bytes of a frame of type 0x07 without content.
    static constexpr std::uint8_t Request[4] = {0xA5, 0x07, 0x3B, 0x22};
    static constexpr int ReplySize = 55;

    // The port at 115200 baud 8N1 with XON/XOFF, no events, DTR raised, 4096-byte buffers, on
    // COM4 until another port is chosen.
    TF400Importer();
    ~TF400Importer();
    TF400Importer(const TF400Importer&) = delete;
    TF400Importer& operator=(const TF400Importer&) = delete;

    TBetterComPort& ComPort() const { return *FComPort; }
    TF400RecordList& Data() const { return *FData; }
    // The port number (1 to 4) the import opens.
    std::int32_t Port() const { return FPort; }
    void SetPort(std::int32_t port) { FPort = port; }

    void Execute() {}
    // Open, request, read, close; a port failure passes to the caller after the close.
    void GetRecordsFromPastureMeter();
    void SendRequest();
    // At most 55 bytes of what has arrived; the bytes are not kept. The count read.
    int ReadSomething();
    void SendFrame(TF400Frame& frame);
    void ReceiveFrame(TF400Frame& frame);
    void RequestMeasurementData() {}

private:
    std::unique_ptr<TBetterComPort> FComPort;
    std::int32_t FPort = 4;
    std::unique_ptr<TF400RecordList> FData;
};

}  // namespace verdane::meters
