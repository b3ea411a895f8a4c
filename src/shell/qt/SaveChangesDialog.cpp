/*
 * Asks whether to keep or discard changes and reports the answer through FAction. Ask sets the
 * question and runs exec; showing the dialog resets FAction to Cancel, a button's handler stores
 * its choice and closes the dialog, and Ask then returns what is stored. The constructor places
 * the buttons from the right edge leftwards, each measured from the one before.
 */
#include "shell/qt/SaveChangesDialog.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "shell/qt/ToolFrames.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace verdane {

namespace {

QFont promptFont(int pixels, bool bold) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A line of text on a panel button; the button under it takes the clicks.
// The look of the three answer buttons.
ToolButtonLook answerButton(int left, int width) {
    return ToolButtonLook("", left, width, 31, 40).Coloured(RGB(253, 253, 253));
}

// The button becomes the label's parent and frees it. The label takes the button's width at this
// moment, so the button needs its final size first.
QLabel* promptButtonLine(PanelButtonWidget& button, const char* text, const QFont& font, int top,
                         int height) {
    auto* label = new QLabel(QString::fromUtf8(text), &button);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Without this the label would take clicks meant for the button beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(0, top, button.width(), height);
    return label;
}

}  // namespace

TfrmSaveChanges::TfrmSaveChanges(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Close");
    setFixedSize(386, 77);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(253, 253, 253));
    setPalette(palette);
    setFont(promptFont(11, false));

    m_question = new QLabel(this);
    m_question->setGeometry(8, 6, 370, 20);
    m_question->setFont(promptFont(13, false));

    // From right to left: keep, discard, cancel.
    const QFont big = promptFont(21, true);
    const QFont small = promptFont(11, false);
    // The left edges come out as 386 - 6 - 153 = 227, then 227 - 6 - 100 = 121, then 121 - 6 - 100
    // = 15. Changing one width moves the buttons made after it.
    m_yes = MakeToolButton(this, answerButton(386 - 6 - 153, 153));
    m_yes->Button().SetExtraShadow(true);
    promptButtonLine(*m_yes, "Yes!", big, 1, 23);
    promptButtonLine(*m_yes, "Keep my changes", small, 23, 14);
    m_no = MakeToolButton(this, answerButton(m_yes->Button().Left() - 6 - 100, 100));
    promptButtonLine(*m_no, "No", big, 1, 23);
    promptButtonLine(*m_no, "Discard changes", small, 23, 14);
    m_cancel = MakeToolButton(this, answerButton(m_no->Button().Left() - 6 - 100, 100));
    m_cancel->Button().SetCaption("Cancel");

    m_yes->Button().OnClick = [this](TPanelButton&) { answer(KeepChanges); };
    m_no->Button().OnClick = [this](TPanelButton&) { answer(DiscardChanges); };
    m_cancel->Button().OnClick = [this](TPanelButton&) { answer(Cancel); };

    m_retainLock = new QCheckBox(this);
    m_retainLock->setGeometry(8, 44, 16, 16);
    m_retainLock->hide();
    m_retainLockLabel = new QLabel("Retain Lock", this);
    m_retainLockLabel->setGeometry(26, 44, 80, 16);
    m_retainLockLabel->hide();
}

void TfrmSaveChanges::SetFarmName(const std::string& name) {
    FFarmName = name;
    m_question->setText(QString::fromStdString("Save " + name + " first?"));
}

// The result of exec is ignored, since it cannot tell keeping from discarding.
int TfrmSaveChanges::Ask(const std::string& FarmName) {
    SetFarmName(FarmName);
    exec();
    return FAction;
}

void TfrmSaveChanges::showEvent(QShowEvent* event) {
    FAction = Cancel;
    QDialog::showEvent(event);
}

// The action is stored before the dialog closes, because closing ends the exec that Ask waits in.
// Keep and discard both accept; only FAction separates them.
void TfrmSaveChanges::answer(int action) {
    FAction = action;
    if (action == Cancel)
        reject();
    else
        accept();
}

}  // namespace verdane
