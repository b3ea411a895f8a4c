#pragma once

#include "platform/canvas/Color.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

// The shared colour of read-only fields of the event details, light yellow.
inline constexpr TColor DetailReadOnlyColor = 0xE0FFFF;

// A number field of an event detail as the window half shows it: the value with its decimals
// and suffix, how zero and a missing value show, and its state.
struct TDetailField {
    float Value = 0;
    int Decimals = 0;
    std::string Suffix;
    // False: zero shows as an empty field.
    bool DisplayZero = true;
    bool AllowMissing = false;
    bool Missing = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    bool Bold = false;
    TColor ReadOnlyColor = clBtnFace;
    // Empty: the field keeps the caption its form gives it.
    std::string Caption;
};

// A check box of an event detail.
struct TDetailCheckBox {
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

// A list field of an event detail: its entries, the chosen one (-1 for none) and its state. Top
// and Width are design pixels; a Width of 0 keeps the form's.
struct TDetailList {
    std::string Caption;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    TColor ReadOnlyColor = clBtnFace;
    int Top = 0;
    int Width = 0;
};

// The model prices of an event detail, read-only, beside the actual ones the user enters, per kg,
// per head and in total.
struct TDetailPrices {
    TDetailField PricePerKg;
    TDetailField PricePerHead;
    TDetailField PriceTotal;
    TDetailField ActualPricePerKg;
    TDetailField ActualPricePerHead;
    TDetailField ActualPriceTotal;
    // The model captions: the currency sign and "/kg", "/head", " Total".
    std::string PerKgCaption;
    std::string PerHeadCaption;
    std::string TotalCaption;
    // lblOverride: the plan's label of entered values.
    std::string OverrideCaption;
    bool LabelsVisible = true;
};

// The validation of a field typed in and not validated yet (the window half reports every
// keystroke). The detail's TidyUp commits it, so that OK, or leaving the detail, keeps what was
// typed; the detail's refresh, which a validation ends with, drops it.
class TPendingEdit {
public:
    void Keep(std::function<void()> validate) { m_validate = std::move(validate); }
    void Drop() { m_validate = nullptr; }
    void Commit() {
        if (std::function<void()> validate = std::exchange(m_validate, nullptr)) validate();
    }

private:
    std::function<void()> m_validate;
};

// A text field of an event detail.
struct TDetailText {
    std::string Text;
    bool Visible = true;
    bool ReadOnly = false;
};

}  // namespace verdane
