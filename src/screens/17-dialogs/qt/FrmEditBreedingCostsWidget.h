#pragma once

#include "screens/17-dialogs/FEditBreedingCosts.h"

#include <QDialog>

class QPushButton;

namespace verdane {

class TNumPanel;

// The breeding cost editor's window: three number fields, OK and Cancel, at the model's place.
// A validated field goes into the model at once.
class FrmEditBreedingCostsWidget : public QDialog {
public:
    explicit FrmEditBreedingCostsWidget(TfrmEditBreedingCosts& model, QWidget* parent = nullptr);

    TNumPanel* edtAI;
    TNumPanel* edtET;
    TNumPanel* edtSexed;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TfrmEditBreedingCosts& m_model;
};

}  // namespace verdane
