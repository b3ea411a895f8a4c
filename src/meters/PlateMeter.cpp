/*
 * Frames plate-meter messages, keeps the readings of an import and runs the exchange over the
 * serial port. GetRecordsFromPastureMeter takes the port number, opens the port, sends the fixed
 * Request, reads once and closes. SendFrame and ReceiveFrame do the same job for any TF400Frame,
 * reaching its bytes by position through GetByte and SetByte. The record list is separate from
 * that traffic: callers fill it through Add and Add1, then filter and sort it.
 */
#include "meters/PlateMeter.h"

#include "meters/BetterComPort.h"
#include "meters/CDax.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace verdane::meters {

// For the two bytes A5 07 the result is 0x223B, which goes out low byte first as 3B 22, the tail
// of TF400Importer::Request.
std::uint16_t ModbusCRC(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u)
                             : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

// Positions run over start byte, type, content, then the check code. With 49 content bytes the
// content is at 2 to 50 and the check code at 51 and 52; a position outside the frame gives 0.
std::uint8_t TF400Frame::GetByte(int position) const {
    const int length = static_cast<int>(FContent.size());
    if (position == 0) return StartByte;
    if (position == 1) return FFrameType;
    if (position >= 2 && position <= length + 1)
        return FContent[static_cast<std::size_t>(position - 2)];
    if (position == length + 2) return static_cast<std::uint8_t>(FCRC & 0xFF);
    if (position == length + 3) return static_cast<std::uint8_t>(FCRC >> 8);
    return 0;
}

// FCRC is left as it was, so BuildCRC must run again after a change.
void TF400Frame::SetByte(int position, std::uint8_t value) {
    const int length = static_cast<int>(FContent.size());
    if (position == 1) {
        FFrameType = value;
    } else if (position >= 2 && position <= length + 1) {
        FContent[static_cast<std::size_t>(position - 2)] = value;
    }
}

void TF400Frame::BuildCRC() {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(FContent.size() + 2);
    // Stops before the two check bytes, which cannot cover themselves; a frame without content
    // sums positions 0 and 1.
    for (int i = 0; i < Count() - 2; ++i) bytes.push_back(GetByte(i));
    FCRC = ModbusCRC(bytes.data(), bytes.size());
}

TF400MeasureFrame::TF400MeasureFrame() : TF400Frame(0x08) {
    FContent.assign(ContentSize, 0);
}

// Copies from the fields into the content, not the other way. Content bytes 11 to 48 keep their
// values.
void TF400MeasureFrame::ParseContent() {
    FContent.resize(ContentSize, 0);
    FContent[0] = static_cast<std::uint8_t>(FPaddockNum >> 8);
    FContent[1] = static_cast<std::uint8_t>(FPaddockNum & 0xFF);
    std::uint32_t height = 0;
    // Takes the bits of the single unchanged, so a height of 1.0 (0x3F800000) is stored as 00 00
    // 80 3F.
    std::memcpy(&height, &FHeight, sizeof height);
    for (int i = 0; i < 4; ++i)
        FContent[static_cast<std::size_t>(2 + i)] =
            static_cast<std::uint8_t>((height >> (8 * i)) & 0xFF);
    FContent[6] = FEquationID;
    FContent[7] = static_cast<std::uint8_t>(FX >> 8);
    FContent[8] = static_cast<std::uint8_t>(FX & 0xFF);
    FContent[9] = static_cast<std::uint8_t>(FY >> 8);
    FContent[10] = static_cast<std::uint8_t>(FY & 0xFF);
}

// Each record has its own allocation, so the reference survives later additions and sorting, until
// the record is removed.
TF400Record& TF400RecordList::Add() {
    m_records.push_back(std::make_unique<TF400Record>());
    return *m_records.back();
}

TF400Record& TF400RecordList::Add1(std::int32_t farmID, std::int32_t paddockID, float height,
                                   float intercept, float slope) {
    CheckMeterPaddockID(farmID, paddockID);
    TF400Record& record = Add();
    record.FFarmID = farmID;
    record.FPaddockID = paddockID;
    record.FHeight = height;
    record.FIntercept = intercept;
    record.FSlope = slope;
    return record;
}

void TF400RecordList::Clear() {
    m_records.clear();
}

bool TF400RecordList::AnyPaddocks() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const auto& record) { return record->FPaddock != nullptr; });
}

void TF400RecordList::RemoveEmptyRecords() {
    // Only an exact zero counts as empty; a height of 0.01 stays.
    std::erase_if(m_records, [](const auto& record) { return record->FHeight == 0.0f; });
}

void TF400RecordList::RemoveOldRecords() {
    std::erase_if(m_records, [](const auto& record) { return record->FDownloads >= 1; });
}

void TF400RecordList::Sort() {
    // Stable, so records with the same identity keep the order they were added in.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return a->CDaxID() < b->CDaxID(); });
}

TF400Importer::TF400Importer()
    : FComPort(std::make_unique<TBetterComPort>()), FData(std::make_unique<TF400RecordList>()) {
    TBetterComPort& port = *FComPort;
    port.BaudRate = TBaudRate::br115200;
    port.PortType = TPortType::COM4;
    port.Parity = TParity::prNone;
    port.StopBits = TStopBits::sbOneStopBit;
    port.FlowControl = TFlowControl::fcXonXoff;
    port.SetDataBits(8);
    port.Events = TEvents();
    port.EnableDTR = true;
    port.WriteBufSize = 4096;
    port.ReadBufSize = 4096;
}

TF400Importer::~TF400Importer() = default;

void TF400Importer::GetRecordsFromPastureMeter() {
    // Made and freed unsent, as the meter's protocol is not known beyond the request.
    TF400RequestFrame request;
    TF400MeasureFrame measure;
    // Checked before the port is touched; ports 1 to 4 become the enumeration values 0 to 3.
    if (FPort < 1 || FPort > 4)
        throw EComHandle("Unable to open com port: " + std::to_string(ENODEV));
    FComPort->PortType = static_cast<TPortType>(FPort - 1);
    try {
        FComPort->Open();
        SendRequest();
        ReadSomething();
    } catch (...) {
        // Also reached when Open itself fails; the caller then gets the original exception.
        FComPort->Close();
        throw;
    }
    FComPort->Close();
}

void TF400Importer::SendRequest() {
    FComPort->Write(Request, static_cast<int>(sizeof Request));
}

int TF400Importer::ReadSomething() {
    std::uint8_t buffer[ReplySize] = {};
    return FComPort->Read(buffer, ReplySize);
}

void TF400Importer::SendFrame(TF400Frame& frame) {
    // Content first, since the check code is computed over it.
    frame.BuildContent();
    frame.BuildCRC();
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < frame.Count(); ++i) bytes.push_back(frame.GetByte(i));
    FComPort->Write(bytes.data(), static_cast<int>(bytes.size()));
}

// The frame's present content size decides how many bytes are asked for, so the frame must have
// its full size beforehand. Only the content positions are copied, 2 to 50 for a measurement.
void TF400Importer::ReceiveFrame(TF400Frame& frame) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(frame.Count()), 0);
    FComPort->Read(bytes.data(), frame.Count());
    for (int i = 2; i <= frame.Count() - 3; ++i)
        frame.SetByte(i, bytes[static_cast<std::size_t>(i)]);
}

}  // namespace verdane::meters
