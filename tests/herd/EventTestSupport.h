#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>

namespace verdane::test {

// The legacy head of an event of the version: leading word, name, date, stocktake flag, PAMID
// and comment.
inline void writeEventHead(MemoryStream& s, std::int16_t v, double when) {
    if (v > 6302) s.WriteInt32(0);
    s.WriteInt32(0);
    if (v > 6117) {
        s.WriteDouble(when);
    } else {
        int year = 0, month = 0, day = 0;
        DecodeDate(when, year, month, day);
        s.WriteUInt8(static_cast<std::uint8_t>(day));
        s.WriteUInt8(static_cast<std::uint8_t>(month));
    }
    s.WriteUInt8(0);
    s.WriteInt32(0);
    s.WriteInt32(0);
}

// A disposal's legacy part from 6128 with an active sell rule of the verb and number.
inline void writeDisposalPart(MemoryStream& s, std::int16_t v, std::uint8_t ruleType,
                              std::int32_t number, std::uint8_t verb, std::uint8_t source = 0) {
    const auto rule = [&s, v](std::int32_t n, std::uint8_t ruleVerb, bool active) {
        if (v > 6394) s.WriteUInt8(active ? 1 : 0);
        s.WriteSingle(0);
        s.WriteInt32(n);
        s.WriteSingle(0);
        s.WriteUInt8(ruleVerb);
    };
    s.WriteSingle(0);
    s.WriteUInt8(ruleType);
    rule(number, verb, true);
    if (v > 6394) rule(0, 0, false);
    if (v > 6108) s.WriteUInt8(1);
    if (v > 6352) s.WriteInt32(0);
    if (v > 6361) s.WriteUInt8(source);
}

}  // namespace verdane::test
