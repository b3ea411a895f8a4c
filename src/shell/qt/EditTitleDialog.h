#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TfrmEditTitle;
class TStringPanel;

// "Edit Page Title": the modal, stay-on-top dialog in which the user changes a view's title and
// print subtitle, or returns them to the defaults. It edits the editor's working copy only; the
// caller copies it back when the dialog closes with OK.
class EditTitleDialog : public QDialog {
public:
    explicit EditTitleDialog(TfrmEditTitle& editor, QWidget* parent = nullptr);

    TStringPanel& edtMain() const { return *m_edtMain; }
    TStringPanel& edtSub() const { return *m_edtSub; }
    QPushButton& btnSetDefault() const { return *m_btnSetDefault; }
    QPushButton& btnOK() const { return *m_btnOK; }
    QPushButton& btnCancel() const { return *m_btnCancel; }
    QLabel& lblHelpTitle() const { return *m_lblHelpTitle; }
    QLabel& lblHelpPage() const { return *m_lblHelpPage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The fields from the editor, with their change events disconnected meanwhile.
    void FillFields();

    TfrmEditTitle& m_editor;
    TStringPanel* m_edtMain;
    TStringPanel* m_edtSub;
    QPushButton* m_btnSetDefault;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QLabel* m_lblHelpTitle;
    QLabel* m_lblHelpPage;
    bool m_isFilling = false;
};

}  // namespace verdane
