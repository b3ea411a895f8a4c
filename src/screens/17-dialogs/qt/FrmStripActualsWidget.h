#pragma once

#include "screens/17-dialogs/FStripActuals.h"
#include "shell/MainDialogs.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace verdane {

// The strip-actuals dialog's window: the three ticks, OK and Cancel, white, centred on its
// parent. OK reads the ticks into the plain half, which strips.
class FrmStripActualsWidget : public QDialog, public TStripActualsDialog {
public:
    explicit FrmStripActualsWidget(QWidget* parent = nullptr);

    TfrmStripActuals& Model() { return m_model; }
    void SetPlan(TPlan* plan) override { m_model.Plan = plan; }
    void ShowModal() override { exec(); }

    QCheckBox* cbxCovers;
    QCheckBox* cbxMilk;
    QCheckBox* cbxCalving;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();

    TfrmStripActuals m_model;
};

}  // namespace verdane
