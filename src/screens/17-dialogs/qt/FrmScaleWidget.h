#pragma once

#include "screens/17-dialogs/FScale.h"
#include "shell/TreeDialogMakers.h"

#include <QDialog>

class QPushButton;

namespace verdane {

class TNumPanel;

// The scale dialog's window: the percentage field, OK (the default, enabled away from 100) and
// Cancel, centred on its parent. Every change of the field goes to the plain half.
class FrmScaleWidget : public QDialog, public TScaleDialog {
public:
    explicit FrmScaleWidget(QWidget* parent = nullptr);

    TfrmScale& Model() { return m_model; }
    void SetSelObject(TStoreObject* object) override { m_model.SelObject = object; }
    void ShowModal() override { exec(); }

    TNumPanel* edtScale;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void edtScaleChange();
    void btnOKClick();

    TfrmScale m_model;
};

}  // namespace verdane
