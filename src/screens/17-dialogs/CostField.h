#pragma once

#include <string>

namespace verdane {

// A number field of the cost editors as the window half shows it: its caption, suffix and
// decimals, the value it holds, and whether it shows and may be edited.
struct TCostField {
    std::string Caption;
    std::string Suffix;
    int Decimals = 0;
    float Value = 0;
    bool Visible = true;
    bool ReadOnly = false;
};

}  // namespace verdane
