/*
 * Checks the plate meter's frames byte by byte and the list that holds its readings. A frame is a
 * start byte, a type, the content and a two-byte check code; BuildCRC fills the code, and for a
 * measurement ParseContent first lays the fields out into the content. The record list joins farm
 * and paddock numbers into one identity, by which it sorts, and drops empty or already downloaded
 * readings.
 */
#include "meters/PlateMeter.h"

#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace verdane::meters {
namespace {

// Reads the frame through GetByte, so the start byte and check code are compared as well as the
// content.
std::vector<std::uint8_t> frameBytes(const TF400Frame& frame) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < frame.Count(); ++i) bytes.push_back(frame.GetByte(i));
    return bytes;
}

TEST(PlateMeterFrame, TheCheckCodeIsModbusCRCLowByteFirst) {
    TF400Frame frame(0x07);
    frame.BuildCRC();
    // The code is 0x223B, sent as 0x3B and then 0x22.
    EXPECT_EQ(frameBytes(frame), (std::vector<std::uint8_t>{0xA5, 0x07, 0x3B, 0x22}));
    // The standard check value of CRC-16/MODBUS.
    const char* digits = "123456789";
    // The length 9 leaves out the string's terminating zero.
    EXPECT_EQ(ModbusCRC(reinterpret_cast<const std::uint8_t*>(digits), 9), 0x4B37);
    TF400RequestFrame request;
    request.BuildCRC();
    EXPECT_EQ(request.Count(), 4);
    EXPECT_EQ(frameBytes(request), (std::vector<std::uint8_t>{0xA5, 0x40, 0x7B, 0x10}));
}

TEST(PlateMeterFrame, SetByteWritesTheTypeAndContentOnly) {
    TF400Frame frame(0x07);
    // Two content bytes make six in all: 0 start, 1 type, 2 and 3 content, 4 and 5 check code.
    // Writes to 0, 4, 5 and the out-of-range 9 are ignored.
    frame.FContent = {1, 2};
    frame.BuildCRC();
    const std::vector<std::uint8_t> before = frameBytes(frame);
    frame.SetByte(0, 0x11);
    frame.SetByte(4, 0x22);
    frame.SetByte(5, 0x33);
    frame.SetByte(9, 0x44);
    EXPECT_EQ(frameBytes(frame), before);
    frame.SetByte(1, 0x08);
    // Index 3 is the second content byte, after the start and type.
    frame.SetByte(3, 0x99);
    EXPECT_EQ(frame.FFrameType, 0x08);
    EXPECT_EQ(frame.FContent, (std::vector<std::uint8_t>{1, 0x99}));
    EXPECT_EQ(frame.GetByte(0), 0xA5);
}

TEST(PlateMeterFrame, AMeasurementPlacesItsFieldsAtTheirOffsets) {
    TF400MeasureFrame frame;
    EXPECT_EQ(frame.FFrameType, 0x08);
    EXPECT_EQ(frame.Count(), 49 + 4);
    // Whole numbers go most significant byte first, unlike the height.
    frame.FPaddockNum = 0x1234;
    frame.FHeight = 42.5f;
    frame.FEquationID = 7;
    frame.FX = 0xABCD;
    frame.FY = 0x0102;
    frame.FTemperature = 18.0f;
    frame.ParseContent();
    ASSERT_EQ(frame.FContent.size(), 49u);
    EXPECT_EQ(frame.FContent[0], 0x12);
    EXPECT_EQ(frame.FContent[1], 0x34);
    float height = 0.0f;
    // Copying the bytes straight into a float matches on a little-endian machine.
    std::memcpy(&height, &frame.FContent[2], 4);
    EXPECT_EQ(height, 42.5f);
    // 42.5 is 0x422A0000: least significant byte first.
    EXPECT_EQ(frame.FContent[5], 0x42);
    EXPECT_EQ(frame.FContent[4], 0x2A);
    EXPECT_EQ(frame.FContent[6], 7);
    EXPECT_EQ(frame.FContent[7], 0xAB);
    EXPECT_EQ(frame.FContent[8], 0xCD);
    EXPECT_EQ(frame.FContent[9], 0x01);
    EXPECT_EQ(frame.FContent[10], 0x02);
    for (std::size_t i = 11; i < 49; ++i) EXPECT_EQ(frame.FContent[i], 0) << i;
}

TEST(PlateMeterRecords, RemovalsAndSortAsTheCDaxList) {
    TF400RecordList list;
    // The arguments are farm, paddock, height and the two cover terms. 0.001 is small but not
    // empty, so this record survives while the zero height below goes.
    list.Add1(2, 1, 50, 700, 18);
    list.Add1(1, 3, 0.001f, 700, 18);
    list.Add1(1, 4, 0, 700, 18);
    list.Add1(1, 5, 60, 700, 18).FDownloads = 1;
    list.RemoveEmptyRecords();
    ASSERT_EQ(list.Count(), 3);
    list.RemoveOldRecords();
    ASSERT_EQ(list.Count(), 2);
    list.Sort();
    // Identity is farm times 1000 plus paddock: 1 and 3 give 1003.
    EXPECT_EQ(list.GetRecord(0).CDaxID(), 1003);
    EXPECT_EQ(list.GetRecord(1).CDaxID(), 2001);
    EXPECT_FLOAT_EQ(list.GetRecord(1).Cover(), 700.0f + 50.0f * 18.0f);
    EXPECT_FALSE(list.AnyPaddocks());
}

TEST(PlateMeterRecords, ARecordWhoseFarmAndPaddockFormNoIDIsRefused) {
    TF400RecordList list;
    // 2147483 * 1000 + 647 is exactly the largest 32-bit integer, so it is accepted.
    list.Add1(2147483, 647, 50, 700, 18);
    EXPECT_THROW(list.Add1(2147483647, 5, 50, 700, 18), Error);
    // This would be -2147483649, one below the smallest 32-bit integer.
    EXPECT_THROW(list.Add1(-2147483, -649, 50, 700, 18), Error);
    // A refused record leaves nothing behind in the list.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetRecord(0).CDaxID(), 2147483647);
}

}  // namespace
}  // namespace verdane::meters
