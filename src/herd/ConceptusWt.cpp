#include "herd/ConceptusWt.h"

#include <cmath>

namespace verdane {

TConceptusWt::TConceptusWt() {
    for (std::int32_t d = 0; d <= LastDay; ++d)
        FCache[static_cast<std::size_t>(d)] =
            static_cast<std::uint8_t>(std::trunc((std::exp(0.0124 * d) * 0.06 - 0.06) * 100));
}

float TConceptusWt::ConceptusWt(std::int32_t d, float ABirthWt) const {
    if (d < 0 || d > LastDay) return 0.0f;
    return ABirthWt * static_cast<float>(FCache[static_cast<std::size_t>(d)]) / 100.0f;
}

const TConceptusWt& ConceptusWtTable() {
    static const TConceptusWt table;
    return table;
}

namespace {
// Made at start-up, before any farm opens, not on a herd's first use.
[[maybe_unused]] const TConceptusWt& g_madeAtStart = ConceptusWtTable();
}  // namespace

}  // namespace verdane
