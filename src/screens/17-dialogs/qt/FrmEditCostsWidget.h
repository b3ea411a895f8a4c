#pragma once

#include "screens/17-dialogs/FEditCosts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class TNumPanel;

// The one-value cost editor's window: the cost field, the urea field while the model shows it,
// OK and Cancel. A validated field updates the other one through the model.
class FrmEditCostsWidget : public QDialog {
public:
    explicit FrmEditCostsWidget(TfrmEditCosts& model, QWidget* parent = nullptr);

    TNumPanel* edtCost;
    TNumPanel* edtUrea;
    QLabel* Label1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFields();

    TfrmEditCosts& m_model;
};

}  // namespace verdane
