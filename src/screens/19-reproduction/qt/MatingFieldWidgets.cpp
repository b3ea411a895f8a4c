/*
 * Builds the number and date fields of the mating screens and copies the screens' plain state
 * structs into live controls. The copying goes one way, from state to control, and each function
 * that sets a value first silences the control, so a refresh is not taken for the user's input.
 */
#include "screens/19-reproduction/qt/MatingFieldWidgets.h"

#include "controls/DatePanel.h"
#include "controls/NumPanel.h"
#include "screens/19-reproduction/MatingFields.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace verdane {

namespace {

constexpr int MatingFieldRowHeight = 22;

// The caption must not be null. An empty one gets no caption width, yet the minimum width still
// counts it: with captionWidth 80 the panel is at least 140 wide either way.
template <class Panel>
Panel* makeMatingPanel(QWidget* parent, const char* caption, int captionWidth) {
    auto* panel = new Panel(parent);
    panel->SetCaption(caption);
    panel->SetCaptionWidth(caption[0] == '\0' ? 0 : captionWidth);
    panel->setMinimumHeight(MatingFieldRowHeight);
    panel->setMinimumWidth(captionWidth + 60);
    return panel;
}

}  // namespace

void ShowMatingNumber(TNumPanel& panel, const TMatingNumberField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    panel.SetDecimals(field.Decimals);
    panel.SetPrefix(field.Prefix);
    panel.SetSuffix(field.Suffix);
    // A value of zero is shown as a number and not as an empty field.
    panel.SetDisplayZero(true);
    panel.SetValue(static_cast<float>(field.Value));
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
    panel.setVisible(field.Visible);
}

void ShowMatingDate(TDatePanel& panel, const TMatingDateField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    // Zero or less means not given: the panel then keeps the limit or date it already has. The
    // limits go in before the date.
    if (field.Min > 0) panel.SetMin(field.Min);
    if (field.Max > 0) panel.SetMax(field.Max);
    if (field.Date > 0) panel.SetDate(field.Date);
    // Only the colour changes; the rest of the field's font is carried over.
    Font font = panel.FieldFont();
    font.Color = field.TextColor;
    panel.SetFieldFont(font);
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
}

void ShowMatingCheck(QCheckBox& box, const TMatingCheckBox& state) {
    const QSignalBlocker blocker(box);
    box.setChecked(state.Checked);
    box.setEnabled(state.Enabled);
    box.setVisible(state.Visible);
}

void ShowMatingButton(QPushButton& button, const TMatingButton& state) {
    button.setEnabled(state.Enabled);
    button.setVisible(state.Visible);
}

TNumPanel* MakeMatingNumber(QWidget* parent, const char* caption, int captionWidth) {
    return makeMatingPanel<TNumPanel>(parent, caption, captionWidth);
}

TDatePanel* MakeMatingDate(QWidget* parent, const char* caption, int captionWidth) {
    auto* panel = makeMatingPanel<TDatePanel>(parent, caption, captionWidth);
    panel->SetFormat(MatingDateFormat);
    return panel;
}

}  // namespace verdane
