#pragma once

#include "screens/17-dialogs/FEditHealthCosts.h"

#include <QDialog>

class QPushButton;

namespace verdane {

class ReportGridWidget;

// The animal health cost editor's window: the model's grid over OK and Cancel, at the model's
// place. An edited rate goes into the model at once.
class FrmEditHealthCostsWidget : public QDialog {
public:
    static constexpr int ClientWidth = 260;

    explicit FrmEditHealthCostsWidget(TfrmEditHealthCosts& model, QWidget* parent = nullptr);
    // The grid widget hands the model's grid back first.
    ~FrmEditHealthCostsWidget() override;

    ReportGridWidget* FairReport1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TfrmEditHealthCosts& m_model;
};

}  // namespace verdane
