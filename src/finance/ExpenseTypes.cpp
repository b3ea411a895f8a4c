/*
 * Turns stored frequency and unit bytes into text by using the byte as an array index, so the
 * order of each label array has to follow its enum.
 */
#include "finance/ExpenseTypes.h"

#include <array>

namespace verdane {

std::string ExpFreqLabel(std::uint8_t value) {
    // "Aunual" is the stored label as files have always held it.
    static const std::array<const char*, 6> labels = {"Monthly",    "TwoMonthly", "Quarterly",
                                                      "SixMonthly", "Aunual",     "Custom"};
    return value < labels.size() ? labels[value] : std::string();
}

std::string ExpDenomLabel(std::uint8_t value) {
    // edNone is 6, one past the last label, so it takes the fallback text as any higher byte does.
    static const std::array<const char*, 6> labels = {"Model",  "Total", "PerMS",
                                                      "PerCow", "PerHa", "PerLitre"};
    return value < labels.size() ? labels[value] : "None";
}

}  // namespace verdane
