#pragma once

#include "platform/rtl/Error.h"

#include <string>

namespace verdane {

// The run time's error for an index outside a list.
inline Error ListIndexError(long long index) {
    return Error("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace verdane
