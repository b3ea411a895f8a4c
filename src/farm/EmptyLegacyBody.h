#pragma once

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdint>

namespace verdane {

// For the legacy bodies of placeholder classes that read and write their empty form: reads a
// 32-bit count (or text length) that must be 0. One below 0 or beyond the bytes left raises the
// stream error; one above 0 stands for records the class cannot keep yet and raises the
// abstract-call error, which the farm's readers turn into their message.
inline void ReadEmptyCount(MemoryStream& s) {
    const std::int32_t count = s.ReadInt32();
    if (count < 0 || static_cast<std::uint32_t>(count) > s.Remaining()) throw StreamReadError();
    if (count > 0) throw AbstractError();
}

}  // namespace verdane
