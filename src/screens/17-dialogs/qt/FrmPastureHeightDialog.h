#pragma once

#include "controls/model/PanelButton.h"

#include <QDialog>

class QLabel;

namespace verdane {

class PanelButtonWidget;
class TfrmPastureHeight;
class TNumPanel;

// The height conversion's window, "Slope and Intercept": the heading, the intercept and slope
// fields with their notes, OK and Cancel as panel buttons. OK reads both fields into the plain
// half. The plain half is not owned and must outlive the window.
class FrmPastureHeightDialog : public QDialog {
public:
    explicit FrmPastureHeightDialog(TfrmPastureHeight& model, QWidget* parent = nullptr);
    ~FrmPastureHeightDialog() override;

    QLabel* lblHeading = nullptr;
    TNumPanel* edtIntercept = nullptr;
    QLabel* lblIntercept = nullptr;
    TNumPanel* edtSlope = nullptr;
    QLabel* lblSlope = nullptr;
    PanelButtonWidget* btnOK = nullptr;
    PanelButtonWidget* btnCancel = nullptr;

private:
    TfrmPastureHeight& m_model;
    TPanelButton m_ok;
    TPanelButton m_cancel;
};

}  // namespace verdane
