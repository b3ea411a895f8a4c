#pragma once

#include <cstdint>

namespace verdane {

// Told of every day a mob run posts its calvings, with the herd's calvings of that day once
// posted; for checking runs. Process-wide; none unless set.
using CalvingsPostedWatch = void (*)(std::int32_t day, std::int32_t calved);
CalvingsPostedWatch& CalvingsPosted();

}  // namespace verdane
