#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace verdane {

class MenuPanelWidget;
class TfrmAssignPaddocks;

// The "Unassigned Paddocks" window over its plain half: the heading, the checklist, the count
// and area labels, OK and Cancel. The plain half is not owned and must outlive the window.
class FrmAssignPaddocksDialog : public QDialog {
public:
    explicit FrmAssignPaddocksDialog(TfrmAssignPaddocks& model, QWidget* parent = nullptr);
    ~FrmAssignPaddocksDialog() override;

    QLabel* Panel2 = nullptr;
    MenuPanelWidget* MenuPanel1 = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblArea = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void showModel();

    TfrmAssignPaddocks& m_model;
};

}  // namespace verdane
