#pragma once

#include "screens/17-dialogs/FEditNote.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace verdane {

class TStringPanel;

// The memo editor's window: a sizeable tool window without a close box holding the heading
// field, the text with its vertical scroll bar, OK (the default) and Cancel. OK hands both
// fields to the model; Cancel leaves the model's key and text as they were.
class FrmEditNoteWidget : public QDialog {
public:
    explicit FrmEditNoteWidget(TfrmEditNote& model, QWidget* parent = nullptr);

    TStringPanel* edtHeading;
    QPlainTextEdit* edtContent;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TfrmEditNote& m_model;
};

}  // namespace verdane
