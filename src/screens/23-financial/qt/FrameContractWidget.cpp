/*
 * Shows the name of a contract in the report's tool bar and passes edits back to the view. Typed
 * and validated text goes from the field to the editor; the other way, nameShown copies the
 * editor's text and read-only state into the field. The widget is the editor's host from the end
 * of its constructor until its destructor.
 */
#include "screens/23-financial/qt/FrameContractWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameContractWidgetClass =
    RegisterFrameWidget<FrameContractWidget>(TFrameContract::Class());

constexpr int ContractNameCaptionWidth = 50;
constexpr int ContractNameHeight = 21;
constexpr int ContractNameGap = 6;
constexpr int ContractNameTop = 4;

}  // namespace

FrameContractWidget::FrameContractWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameContract& editor = Editor();
    // The caption takes 50 of the 260 pixels, which leaves 210 for the text.
    edtName = new TStringPanel(&pnlToolBar1());
    edtName->SetCaption(editor.edtNameCaption());
    edtName->SetCaptionWidth(ContractNameCaptionWidth);
    edtName->SetFieldWidth(NameWidth - ContractNameCaptionWidth);
    edtName->resize(NameWidth, ContractNameHeight);
    edtName->OnChange = [this](TEditPanel& sender) { Editor().NameTyped(sender.GetText()); };
    edtName->OnValidate = [this](TEditPanel& sender) {
        Editor().edtNameValidate(sender.GetText());
    };
    editor.setContractHost(this);
    nameShown();
}

FrameContractWidget::~FrameContractWidget() {
    // The view holds a plain pointer to this widget, so it must be cleared before the widget is
    // gone.
    Editor().setContractHost(nullptr);
}

TFrameContract& FrameContractWidget::Editor() const {
    return static_cast<TFrameContract&>(View());
}

void FrameContractWidget::Loaded() {
    FrameReportWidget::Loaded();
    nameShown();
}

void FrameContractWidget::nameShown() {
    if (edtName == nullptr) return;
    const TFrameContract& editor = Editor();
    // Beside the print button's frame.
    edtName->move(btnPrint11().width() + ContractNameGap, ContractNameTop);
    // An equal text is not set again, so a refresh during typing leaves the field alone.
    if (edtName->GetText() != editor.edtNameText()) {
        const TEditPanel::LoadingGuard loading(*edtName);
        edtName->SetText(editor.edtNameText());
    }
    edtName->SetReadOnly(editor.edtNameReadOnly());
}

}  // namespace verdane
