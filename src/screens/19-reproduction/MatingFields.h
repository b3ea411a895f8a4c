#pragma once

#include "platform/canvas/Color.h"

#include <string>

namespace verdane {

// The plain state of the mating screens' fields, as their widgets show them.

struct TMatingCheckBox {
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
};

struct TMatingButton {
    bool Enabled = true;
    bool Visible = true;
};

// A number field; the widget shows Value with Decimals between Prefix and Suffix.
struct TMatingNumberField {
    double Value = 0;
    int Decimals = 0;
    std::string Prefix;
    std::string Suffix;
    bool Enabled = true;
    bool ReadOnly = false;
    bool Visible = true;
};

// A date field ("dd mmm yy"); Min and Max bound its calendar drop-down.
struct TMatingDateField {
    double Date = 0;
    double Min = 0;
    double Max = 0;
    bool Enabled = true;
    bool ReadOnly = false;
    TColor TextColor = clBlack;
};

inline constexpr const char* MatingDateFormat = "dd mmm yy";

}  // namespace verdane
