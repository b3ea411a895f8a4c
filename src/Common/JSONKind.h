#pragma once

#include <cstdint>

namespace verdane {

// What a JSON reader takes as its value.
enum class TJSONKind : std::uint8_t { Object, List, Number, Text, Boolean, Value, Any };

}  // namespace verdane
