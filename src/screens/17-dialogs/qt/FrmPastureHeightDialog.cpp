/*
 * Edits the intercept and slope of a height conversion in a fixed-size modal window. A runner
 * registered at static initialisation builds the window over the caller's model and returns once
 * exec() ends. The constructor fills the fields from the model, OK writes them back, and both
 * buttons hand over to the model, whose OnClose hook ends the modal loop.
 */
#include "screens/17-dialogs/qt/FrmPastureHeightDialog.h"

#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <QApplication>
#include <QLabel>
#include <QString>

namespace verdane {

namespace {

constexpr int HeightClientWidth = 330;
constexpr int HeightClientHeight = 150;

// The length is passed along because a string_view need not end in a null character.
QString heightText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets decimals and range here, so they are in place before the constructor calls SetValue on the
// returned field.
TNumPanel* heightNumberField(const char* caption, const char* suffix, QWidget* parent) {
    auto* field = new TNumPanel(parent);
    field->SetCaption(caption);
    field->SetSuffix(suffix);
    field->SetDecimals(0);
    field->SetDisplayZero(true);
    field->SetRangeMin(TfrmPastureHeight::FieldMin);
    field->SetRangeMax(TfrmPastureHeight::FieldMax);
    field->SetCaptionWidth(70);
    field->SetFieldWidth(70);
    return field;
}

// The flag exists only so that its initialiser runs and installs the runner.
[[maybe_unused]] const bool pastureHeightRunnerRegistered = [] {
    LandDialogRunners().PastureHeight = [](TfrmPastureHeight& model) {
        FrmPastureHeightDialog dialog(model, QApplication::activeWindow());
        dialog.exec();
    };
    return true;
}();

}  // namespace

FrmPastureHeightDialog::FrmPastureHeightDialog(TfrmPastureHeight& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(heightText(TfrmPastureHeight::Caption));
    setFixedSize(HeightClientWidth, HeightClientHeight);
    lblHeading = new QLabel(heightText(TfrmPastureHeight::Heading), this);
    lblHeading->setWordWrap(true);
    lblHeading->setGeometry(10, 6, HeightClientWidth - 20, 32);
    edtIntercept = heightNumberField("Intercept", "kg", this);
    edtIntercept->setGeometry(10, 44, 170, 21);
    edtIntercept->SetValue(model.InterceptField());
    lblIntercept = new QLabel(heightText(TfrmPastureHeight::InterceptNote), this);
    lblIntercept->setGeometry(186, 44, HeightClientWidth - 196, 21);
    edtSlope = heightNumberField("Slope", "kg/cm", this);
    edtSlope->setGeometry(10, 72, 170, 21);
    edtSlope->SetValue(model.SlopeField());
    lblSlope = new QLabel(heightText(TfrmPastureHeight::SlopeNote), this);
    lblSlope->setGeometry(186, 72, HeightClientWidth - 196, 21);

    m_ok.SetCaption("OK");
    m_cancel.SetCaption("Cancel");
    btnOK = new PanelButtonWidget(m_ok, this);
    // With a width of 330, OK spans 164 to 239 and Cancel 247 to 322, leaving 8 pixels between
    // them and 8 at the right edge.
    btnOK->setGeometry(HeightClientWidth - 2 * 83, HeightClientHeight - 35, 75, 25);
    btnCancel = new PanelButtonWidget(m_cancel, this);
    btnCancel->setGeometry(HeightClientWidth - 83, HeightClientHeight - 35, 75, 25);
    // Both fields are validated before they are read, and the model holds both values before its
    // own OK step runs.
    m_ok.OnClick = [this](TPanelButton&) {
        edtIntercept->Validate();
        edtSlope->Validate();
        m_model.SetInterceptField(edtIntercept->Value());
        m_model.SetSlopeField(edtSlope->Value());
        m_model.btnOKClick();
    };
    m_cancel.OnClick = [this](TPanelButton&) { m_model.btnCancelClick(); };
    m_model.OnClose = [this] { m_model.OK() ? accept() : reject(); };
}

// The model outlives the window, so its hook, which captures this, must be cleared. The button
// widgets are built on m_ok and m_cancel, which are destroyed before the QDialog base deletes its
// children, so they go first.
FrmPastureHeightDialog::~FrmPastureHeightDialog() {
    m_model.OnClose = nullptr;
    delete btnOK;
    delete btnCancel;
}

}  // namespace verdane
