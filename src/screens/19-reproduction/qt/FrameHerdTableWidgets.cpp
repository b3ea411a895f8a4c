/*
 * Adds edit fields to the first tool bar of two herd reports: year and name for a breeding-value
 * year, and the name alone for a sharing scheme. Both widgets work alike: a validated edit goes to
 * the view and the fields are read back from it, so they show what the view accepted. After the
 * bars are arranged, the reload is queued until the refresh has ended; on a show event it runs
 * directly.
 */
#include "screens/19-reproduction/qt/FrameHerdTableWidgets.h"

#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "screens/19-reproduction/FrameBreeding.h"
#include "screens/19-reproduction/FrameDairyShares.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QMetaObject>
#include <QPointer>

#include <string>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameBreedingValueWidgetClass =
    RegisterFrameWidget<FrameBreedingValueWidget>(TFrameBreedingValue::Class());
// The genetic view shares this widget, whose Year() casts without a check, so its class must
// derive from TFrameBreedingValue.
[[maybe_unused]] const TFrameDisplayClass& frameGeneticBreedingValueWidgetClass =
    RegisterFrameWidget<FrameBreedingValueWidget>(TFrameGeneticBreedingValue::Class());
[[maybe_unused]] const TFrameDisplayClass& frameDairyShareWidgetClass =
    RegisterFrameWidget<FrameDairyShareWidget>(TFrameDairyShare::Class());

constexpr int HerdFieldCaptionWidth = 40;
constexpr int HerdYearFieldWidth = 60;
constexpr int HerdNameFieldWidth = 200;
constexpr int HerdFieldsLeft = 320;

// The width is that of the edit box alone; the caption's 40 is added, so a year field of 60 takes
// up 100. The bar becomes the field's parent and deletes it.
TStringPanel* makeField(QWidget& bar, const char* caption, int left, int width) {
    auto* field = new TStringPanel(&bar);
    field->SetCaption(caption);
    field->SetCaptionWidth(HerdFieldCaptionWidth);
    field->SetFieldWidth(width);
    field->setGeometry(left, 4, HerdFieldCaptionWidth + width, 22);
    return field;
}

// Loads a field from the view under a loading guard. Text that is already equal is not set again,
// which leaves the field alone when a reload brings nothing new.
void showFieldText(TStringPanel& field, const std::string& text, bool readOnly, bool visible) {
    const TEditPanel::LoadingGuard loading(field);
    if (field.GetText() != text) field.SetText(text);
    field.SetReadOnly(readOnly);
    field.setVisible(visible);
}

// A refresh arranges the bars first and sets the fields after.
template <class Widget>
void showLater(Widget* widget, void (Widget::*show)()) {
    // The widget may be deleted before the queued call runs; the guard is then null and the call
    // does nothing.
    const QPointer<Widget> guard(widget);
    QMetaObject::invokeMethod(
        widget,
        [guard, show] {
            if (guard) (guard.data()->*show)();
        },
        Qt::QueuedConnection);
}

}  // namespace

// ---- A breeding-value year ----

FrameBreedingValueWidget::FrameBreedingValueWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    edtYear = makeField(pnlToolBar1(), "Year", HerdFieldsLeft, HerdYearFieldWidth);
    // The name starts 8 past the end of the year field: 320 + 40 + 60 + 8 = 428. A change to the
    // year's width moves it along.
    edtName = makeField(pnlToolBar1(), "Name",
                        HerdFieldsLeft + HerdFieldCaptionWidth + HerdYearFieldWidth + 8,
                        HerdNameFieldWidth);
    // The year reaches the view only when validated, so a half-typed number is not passed on. The
    // name is also passed on while it is being typed.
    edtYear->OnValidate = [this](TEditPanel&) {
        Year().edtYearValidate(edtYear->GetText());
        showFields();
    };
    edtName->OnChange = [this](TEditPanel&) { Year().edtNameChange(edtName->GetText()); };
    edtName->OnValidate = [this](TEditPanel&) {
        Year().edtNameValidate(edtName->GetText());
        showFields();
    };
}

FrameBreedingValueWidget::~FrameBreedingValueWidget() = default;

TFrameBreedingValue& FrameBreedingValueWidget::Year() const {
    return static_cast<TFrameBreedingValue&>(FrameReportWidget::View());
}

void FrameBreedingValueWidget::showFields() {
    const TFrameBreedingValue& view = Year();
    // Without a year the fields are hidden, and the year number is not asked for; an empty text
    // stands in its place.
    const bool shown = view.Year() != nullptr;
    showFieldText(*edtYear, shown ? std::to_string(view.edtYear()) : std::string(),
                  view.FieldsReadOnly(), shown);
    showFieldText(*edtName, view.edtName(), view.FieldsReadOnly(), shown);
}

void FrameBreedingValueWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    showLater(this, &FrameBreedingValueWidget::showFields);
}

void FrameBreedingValueWidget::showEvent(QShowEvent* event) {
    FrameReportWidget::showEvent(event);
    showFields();
}

// ---- A sharing scheme ----

FrameDairyShareWidget::FrameDairyShareWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    edtName = makeField(pnlToolBar1(), "Name", HerdFieldsLeft, HerdNameFieldWidth);
    edtName->OnChange = [this](TEditPanel&) { Share().edtNameChange(edtName->GetText()); };
    edtName->OnValidate = [this](TEditPanel&) {
        Share().edtNameValidate(edtName->GetText());
        ShowName();
    };
}

FrameDairyShareWidget::~FrameDairyShareWidget() = default;

TFrameDairyShare& FrameDairyShareWidget::Share() const {
    return static_cast<TFrameDairyShare&>(FrameReportWidget::View());
}

void FrameDairyShareWidget::ShowName() {
    const TFrameDairyShare& view = Share();
    // The field is hidden while the view has no sharing scheme.
    showFieldText(*edtName, view.edtName(), view.edtNameReadOnly(), view.Share() != nullptr);
}

void FrameDairyShareWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    showLater(this, &FrameDairyShareWidget::ShowName);
}

void FrameDairyShareWidget::showEvent(QShowEvent* event) {
    FrameReportWidget::showEvent(event);
    ShowName();
}

}  // namespace verdane
