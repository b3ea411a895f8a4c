/*
 * Edits the slope and intercept of a cover event as whole numbers. Edit copies the values in,
 * shows the dialog through the registered runner and writes them back only after OK.
 */
#include "screens/17-dialogs/FPastureHeight.h"

#include "controls/model/NumberField.h"
#include "land/CoverEventList.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/17-dialogs/LandDialogRunners.h"

namespace verdane {

namespace {

// A value as a whole-number field shows it and reads it back, within the field's range.
float wholeFieldValue(float value) {
    // Clamps first, then formats without decimals and parses the text again, so the stored number
    // is what the field shows. Both steps use the same format settings.
    const float clamped =
        ClampToFieldRange(value, TfrmPastureHeight::FieldMin, TfrmPastureHeight::FieldMax).Value;
    return static_cast<float>(ParseNumberFieldText(
        FormatNumberFieldValue(clamped, 0, true, CurrentFormat()), CurrentFormat()));
}

}  // namespace

void TfrmPastureHeight::SetInterceptField(float value) {
    m_intercept = wholeFieldValue(value);
}

void TfrmPastureHeight::SetSlopeField(float value) {
    m_slope = wholeFieldValue(value);
}

void TfrmPastureHeight::ShowModal() {
    if (const auto& runner = LandDialogRunners().PastureHeight) runner(*this);
}

void TfrmPastureHeight::btnOKClick() {
    FOK = true;
    if (OnClose) OnClose();
}

void TfrmPastureHeight::btnCancelClick() {
    if (OnClose) OnClose();
}

bool TfrmPastureHeight::Edit(TCoverEvent& event) {
    TfrmPastureHeight dialog;
    // Ten times the slope lets a whole-number field carry one decimal: 14.2 is edited as 142 and
    // divided back below.
    dialog.SetSlope(event.Slope() * 10.0f);
    dialog.SetIntercept(event.Intercept());
    dialog.ShowModal();
    if (!dialog.OK()) return false;
    event.SetSlope(dialog.Slope() / 10.0f);
    event.SetIntercept(dialog.Intercept());
    return true;
}

}  // namespace verdane
