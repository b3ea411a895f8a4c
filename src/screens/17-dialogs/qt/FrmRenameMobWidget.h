#pragma once

#include "screens/17-dialogs/FRenameMob.h"
#include "shell/TreeDialogMakers.h"

#include <QDialog>

namespace verdane {

class ReportGridWidget;

// The mob-name dialog's window: the plain half's grid, filling the window. ShowModal runs the
// plain half's steps around the window's modal loop.
class FrmRenameMobWidget : public QDialog, public TRenameMobDialog {
public:
    explicit FrmRenameMobWidget(QWidget* parent = nullptr);
    ~FrmRenameMobWidget() override;

    TfrmRenameMob& Model() { return m_model; }

    void SetMob(TMob& mob) override { m_model.SetMob(&mob); }
    void ShowModal() override;

    ReportGridWidget* FairReport1 = nullptr;

private:
    TfrmRenameMob m_model;
};

}  // namespace verdane
