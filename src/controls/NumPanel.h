#pragma once

#include "controls/EditPanel.h"
#include "controls/model/ControlTypes.h"
#include "controls/model/NumberField.h"

#include <string>

namespace verdane {

class FieldEditBox;

// The captioned number input: an edit box that takes digits, "-" and "." only, holding a single
// shown with Decimals decimals (7 significant digits). Validation clamps the value into
// RangeMin..RangeMax with a beep for each bound crossed, rewrites it and fires OnValidate. With
// AllowMissing an empty field is a missing value; without DisplayZero zero shows as an empty
// field. The value lives only in the box's text. AllowMissing implies DisplayZero.
class TNumPanel : public TEditPanel {
public:
    explicit TNumPanel(QWidget* parent = nullptr);
    ~TNumPanel() override;

    // Parsed from the text; reading an empty field with DisplayZero (and no missing value)
    // writes a zero into it first.
    float Value();
    // Rewrites the text without firing OnChange and clears Changed.
    void SetValue(float value);
    int AsInteger();
    void SetAsInteger(int value) { SetValue(static_cast<float>(value)); }
    bool AllowMissing() const { return FAllowMissing; }
    void SetAllowMissing(bool isAllowed);
    bool DisplayZero() const { return FDisplayZero; }
    void SetDisplayZero(bool isDisplayed);
    bool IsMissing() const { return FIsMissing && FAllowMissing; }
    void SetIsMissing(bool isMissing);
    int Decimals() const { return FDecimals; }
    void SetDecimals(int decimals);
    float RangeMin() const { return FRangeMin; }
    void SetRangeMin(float minimum);
    float RangeMax() const { return FRangeMax; }
    void SetRangeMax(float maximum);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    FieldEditBox& Edit() const { return *FEdit; }

    std::string GetText() const override;
    bool Focused() const override;
    void SetFocus() override;
    void StartEdit() override;
    void Validate() override;
    void PaintField(Canvas& canvas) override;

private:
    void changed();
    void rangeCheck();
    void setOwnText(const std::string& text);

    bool FAllowMissing = false;
    int FDecimals = 0;
    FieldEditBox* FEdit;
    bool FIsMissing = false;
    float FRangeMin = -1.0E20f;
    float FRangeMax = 1.0E20f;
    bool FDisplayZero = true;
    bool FSetting = false;
    TAlignment m_alignment = TAlignment::taLeftJustify;
};

}  // namespace verdane
