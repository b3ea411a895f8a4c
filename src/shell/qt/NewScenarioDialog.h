#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace verdane {

class TfrmNewScenario;

// The new-scenario dialog, "New Scenario": the base farm chosen among the open farms, the
// scenario's name, OK (enabled while the name is not empty) and Cancel. Shows the choices its
// model holds, passes the typed name to it and writes the base back into it (not owned) when a
// button is pressed; closing the window otherwise is Cancel.
class NewScenarioDialog : public QDialog {
public:
    explicit NewScenarioDialog(TfrmNewScenario& model, QWidget* parent = nullptr);

    // Shows the model's choices modally; answers whether it was confirmed.
    bool Execute();

    QComboBox& cbxBase() const { return *m_base; }
    QLineEdit& edtName() const { return *m_name; }
    QPushButton& btnOK() const { return *m_ok; }
    QPushButton& btnCancel() const { return *m_cancel; }

    // Fills the fields from the model; Execute does it before showing.
    void Fill();

private:
    void confirm();
    void cancel();

    TfrmNewScenario& m_model;
    QComboBox* m_base;
    QLineEdit* m_name;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace verdane
