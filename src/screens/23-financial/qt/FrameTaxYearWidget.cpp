/*
 * Puts a name field into the report tool bar and keeps it in step with the tax year editor in both
 * directions. Typed text goes to the editor through the field's callbacks, and the editor calls
 * back when its fields are shown, which reloads the text, the read-only state and the tool bar
 * layout.
 */
#include "screens/23-financial/qt/FrameTaxYearWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "controls/model/PanelFrame.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameTaxYearWidgetClass =
    RegisterFrameWidget<FrameTaxYearWidget>(TFrameTaxYear::Class());

constexpr int TaxYearNameCaptionWidth = 40;
constexpr int TaxYearNameFieldWidth = 100;
constexpr int TaxYearNameHeight = 21;

}  // namespace

FrameTaxYearWidget::FrameTaxYearWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameTaxYear& editor = Editor();
    edtName = new TStringPanel(&pnlButtons11());
    edtName->SetCaption(editor.edtNameCaption());
    edtName->SetCaptionWidth(TaxYearNameCaptionWidth);
    edtName->SetFieldWidth(TaxYearNameFieldWidth);
    edtName->resize(TaxYearNameCaptionWidth + TaxYearNameFieldWidth, TaxYearNameHeight);
    // Stored on validation, or when the editor is tidied up.
    edtName->OnChange = [this](TEditPanel& sender) { Editor().NameTyped(sender.GetText()); };
    // The text is handed over again first, so the editor validates what the field holds now.
    edtName->OnValidate = [this](TEditPanel& sender) {
        Editor().NameTyped(sender.GetText());
        Editor().edtNameValidate();
    };
    editor.OnFieldsShown = [this] { showFields(); };
    showFields();
}

FrameTaxYearWidget::~FrameTaxYearWidget() {
    // The callback captures this widget, so it is cleared while the view is still held.
    Editor().OnFieldsShown = nullptr;
}

TFrameTaxYear& FrameTaxYearWidget::Editor() const {
    return static_cast<TFrameTaxYear&>(View());
}

void FrameTaxYearWidget::showFields() {
    const TFrameTaxYear& editor = Editor();
    // Text the editor already shares with the field is not written back, so an echo of the user's
    // typing leaves the field alone.
    if (edtName->GetText() != editor.edtNameText()) {
        // The guard lives to the end of this block and so covers just the SetText call.
        const TEditPanel::LoadingGuard loading(*edtName);
        edtName->SetText(editor.edtNameText());
    }
    edtName->SetReadOnly(editor.edtNameReadOnly());
    btnPrint11().hide();
    // The print button's width and the year panel, plus 2.
    const int left = 1;
    // The field takes the hidden print button's place, centred in height: a bar 29 high gives (29
    // - 21) / 2 = 4.
    edtName->move(left, (pnlButtons11().height() - TaxYearNameHeight) / 2);
    pnlButtons11().Frame().SetWidth(btnPrint11().width() + edtName->width() + 2);
}

}  // namespace verdane
