/*
 * Edits a note's heading and text in a resizable modal tool window. The fields are filled from the
 * model when the window is shown and are read back only by OK, so typing changes nothing in the
 * model before that. Fonts, the read-only state of the heading and the first focus also come from
 * the model at showing time.
 */
#include "screens/17-dialogs/qt/FrmEditNoteWidget.h"

#include "controls/StringPanel.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

constexpr int noteButtonPanel = 41;

[[maybe_unused]] const bool editNoteRegistered = [] {
    ValueEditorWindows().EditNote = [](TfrmEditNote& model) {
        FrmEditNoteWidget window(model, QApplication::activeWindow());
        // A caller that gives a place (the mouse's) has the window open there.
        if (model.Left != 0 || model.Top != 0) window.move(model.Left, model.Top);
        window.exec();
    };
    return true;
}();

}  // namespace

// CustomizeWindowHint switches off the default title bar buttons, and WindowTitleHint brings back
// the title alone.
FrmEditNoteWidget::FrmEditNoteWidget(TfrmEditNote& model, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(model) {
    setWindowTitle(QString::fromUtf8(TfrmEditNote::Caption));
    setSizeGripEnabled(true);
    edtHeading = new TStringPanel(this);
    edtHeading->SetCaption("Name");
    edtHeading->SetCaptionWidth(50);
    edtHeading->SetReadOnlyColor(EditorReadOnlyColor);
    edtContent = new QPlainTextEdit(this);
    edtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.btnOKClick(edtHeading->GetText(), edtContent->toPlainText().toStdString());
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    resize(360, 260);
}

void FrmEditNoteWidget::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        // The dialog's font passes down to children without a font of their own, such as the text
        // box and the buttons. The heading field keeps three separate fonts, which are set one by
        // one below.
        QFont sized = font();
        sized.setPointSize(m_model.FontSize);
        setFont(sized);
        // The heading field's fonts in pixels, as the screen canvas sizes points.
        const int height = MulDiv(m_model.FontSize, 96, 72);
        // Each font is copied and only its height replaced, so face and style stay. A FontSize of
        // 9 gives a height of 9 * 96 / 72 = 12.
        verdane::Font caption = edtHeading->Font();
        caption.Height = height;
        edtHeading->SetFont(caption);
        verdane::Font field = edtHeading->FieldFont();
        field.Height = height;
        edtHeading->SetFieldFont(field);
        verdane::Font readOnly = edtHeading->ReadOnlyFont();
        readOnly.Height = height;
        edtHeading->SetReadOnlyFont(readOnly);
        edtHeading->SetText(m_model.Key);
        edtHeading->SetReadOnly(m_model.HeadingReadOnly());
        edtContent->setPlainText(EditorText(m_model.Content));
        move(m_model.Left, m_model.Top);
        if (m_model.FocusOnHeading())
            edtHeading->SetFocus();
        else
            edtContent->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void FrmEditNoteWidget::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    edtHeading->setGeometry(8, 8, w - 16, 21);
    // The field gets what the two 8-pixel margins and the 50-pixel caption leave: 294 at a width
    // of 360. The 50 must match SetCaptionWidth in the constructor.
    edtHeading->SetFieldWidth(w - 16 - 50);
    // At a height of 260 the text box is 260 - 36 - 41 = 183 high and ends at 219, where the
    // button strip starts.
    edtContent->setGeometry(8, 36, w - 16, h - 36 - noteButtonPanel);
    btnCancel->move(w - btnCancel->width() - 8, h - noteButtonPanel + 8);
    btnOK->move(btnCancel->x() - btnOK->width() - 8, btnCancel->y());
    QDialog::resizeEvent(event);
}

}  // namespace verdane
