#pragma once

#include "screens/17-dialogs/FImportChooseScenario.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

// The "Import Destination" window: "Import into:" over the Plan and Actual buttons, without a
// close box or Escape, so that one of the buttons ends it.
class FrmImportChooseScenarioDialog : public QDialog {
public:
    explicit FrmImportChooseScenarioDialog(TfrmImportChooseScenario& model,
                                           QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QPushButton* btnPlan = nullptr;
    QPushButton* btnActual = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmImportChooseScenario& m_model;
};

}  // namespace verdane
