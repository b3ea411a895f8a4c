/*
 * Checks MD5 against known digests, compared as upper-case hexadecimal text. One table hashes
 * whole strings, from empty to a million characters; the other hashes generated bytes whose
 * lengths lie around multiples of 64. Each row stands alone and is hashed in a single call.
 */
#include "platform/rtl/MD5.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

TEST(MD5, GivesTheDigestsOfTheRFCTestSuite) {
    struct Row {
        std::string data;
        const char* digest;
    };
    const Row rows[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
        {std::string(1000000, 'a'), "7707D6AE4E027C70EEA2A935C2296F21"},
    };
    for (const Row& row : rows) {
        // Cuts the label to 20 characters, so that a failure in the last row doesn't print a
        // million of them.
        SCOPED_TRACE(row.data.substr(0, 20));
        EXPECT_EQ(MD5HexUpper(MD5(row.data)), row.digest);
    }
}

// The padding takes one block or two depending on what is left of the last 64 bytes; every
// byte value is hashed as it is.
TEST(MD5, PadsEveryLengthAroundTheBlockEdges) {
    struct Row {
        std::size_t length;
        const char* digest;
    };
    // MD5 appends a marker byte and an 8-byte length: 55 bytes still fit one block (55 + 1 + 8 =
    // 64), 56 need a second. The same step comes between 119 and 120.
    const Row rows[] = {
        {55, "6912EE65FFF2D9F9CE2508CDDF8BCDA0"},  {56, "51FDD1ACDA72405DFDFA03FCB85896D7"},
        {63, "48A6295221902E8E0938F773A7185E72"},  {64, "B2D3F56BC197FD985D5965079B5E7148"},
        {65, "8BD7053801C768420FAF816FADBA971C"},  {119, "1C772251899A7FF007400B888D6B2042"},
        {120, "B7BA1EFC6022E9ED272F00B8831E26E6"}, {128, "37EFF01866BA3F538421B30B7CBEFCAC"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        std::string bytes;
        // Byte i has the value i, so the data starts with a zero byte and is passed with its size.
        for (std::size_t i = 0; i < row.length; ++i) bytes += static_cast<char>(i);
        EXPECT_EQ(MD5HexUpper(MD5(bytes.data(), bytes.size())), row.digest);
    }
}

}  // namespace
}  // namespace verdane
