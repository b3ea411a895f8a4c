#include "controls/DatePanel.h"

#include "controls/MeasuringCanvas.h"
#include "controls/MiniButton.h"
#include "controls/PopupDateForm.h"
#include "controls/model/DateField.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

TDatePanel::TDatePanel(QWidget* parent)
    : TEditPanel(parent), FDateForm(std::make_unique<TPopupDateForm>()) {
    setFocusPolicy(Qt::NoFocus);
    FDateForm->OnSelect = [this](TPopupDateForm&) { chosen(); };
    ButtonDown().OnClick = [this](TEditPanel&) { ToggleCalendar(); };
}

TDatePanel::~TDatePanel() {
    FDateForm->OnSelect = nullptr;
}

double TDatePanel::Date() const {
    return FDateForm->Date();
}

void TDatePanel::SetDate(double date) {
    FDateForm->SetDate(date);
    Invalidate();
}

std::int32_t TDatePanel::DateInt() const {
    return DateOf(Date());
}

double TDatePanel::Min() const {
    return FDateForm->MinDate();
}

void TDatePanel::SetMin(double date) {
    FDateForm->SetMinDate(date);
}

double TDatePanel::Max() const {
    return FDateForm->MaxDate();
}

void TDatePanel::SetMax(double date) {
    FDateForm->SetMaxDate(date);
}

void TDatePanel::SetFormat(const std::string& format) {
    if (format == FFormat) return;
    FFormat = format;
    Invalidate();
}

std::string TDatePanel::GetText() const {
    return DateFieldText(Date(), FFormat);
}

void TDatePanel::StartEdit() {
    ToggleCalendar();
}

void TDatePanel::ToggleCalendar() {
    if (ReadOnly() || !Enabled()) return;
    if (FDateForm->isVisible()) {
        FDateForm->Hide();
        return;
    }
    MeasuringCanvas measuring;
    const TRect box = Geometry(measuring.canvas()).FieldBox;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    FDateForm->SetLeft(origin.x() + box.Left);
    FDateForm->SetTop(origin.y() + height() - 1);
    FDateForm->Show();
}

void TDatePanel::DoKeyDown(std::uint16_t& key, TShiftState shift) {
    // The open calendar takes the keys and handles none.
    if (FDateForm->isVisible()) return;
    TEditPanel::DoKeyDown(key, shift);
}

void TDatePanel::PaintField(Canvas& canvas) {
    ButtonDown().SetVisible(Enabled());
    ButtonDown().SetEnabled(!ReadOnly());
    TEditPanel::PaintField(canvas);
}

void TDatePanel::chosen() {
    DoChange();
    repaint();
    Validate();
}

}  // namespace verdane
