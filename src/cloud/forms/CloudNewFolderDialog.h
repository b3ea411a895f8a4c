#pragma once

#include "controls/AccentForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace verdane {

class TfrmCloudNewFolder;

// The new-folder dialog over its model (not owned): the name field, the two privacy choices,
// OK and Cancel; closing the window is Cancel.
class CloudNewFolderDialog : public TAccentForm {
public:
    explicit CloudNewFolderDialog(TfrmCloudNewFolder& model, QWidget* parent = nullptr);

    // Shows the model's state modally; answers the model's OK.
    bool Execute();
    // Fills the controls from the model; Execute does it before showing.
    void Fill();

    QLineEdit& edtName() const { return *m_name; }
    QRadioButton& rbtPublic() const { return *m_public; }
    QRadioButton& rbtPrivate() const { return *m_private; }
    QPushButton& btnOK() const { return *m_ok; }
    QPushButton& btnCancel() const { return *m_cancel; }

private:
    TfrmCloudNewFolder& m_model;
    QLineEdit* m_name;
    QRadioButton* m_public;
    QRadioButton* m_private;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace verdane
