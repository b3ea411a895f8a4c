#pragma once

#include "screens/17-dialogs/FBlockArea.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace verdane {

class ReportGridWidget;

// The block areas dialog's window: borderless with a one-pixel black frame, the green header
// with the header text and the close image, the grid, and the footer with the hint, OK and
// Cancel. It shows a plain half that the check made and owns; each edit or click in the grid
// shows the new hint, header and OK's enabling.
class FrmBlockAreaDialog : public QDialog {
public:
    explicit FrmBlockAreaDialog(TfrmBlockArea& model, QWidget* parent = nullptr);
    ~FrmBlockAreaDialog() override;

    TfrmBlockArea& Model() { return m_model; }
    // The form's size: 400 wide and as tall as the plain half works out for this screen.
    void placeOnScreen();
    void showModel();

    QWidget* pnlHeader = nullptr;
    QLabel* Panel1 = nullptr;
    QToolButton* imgClose = nullptr;
    ReportGridWidget* FairReport1 = nullptr;
    QWidget* pnlFooter = nullptr;
    QLabel* lblHint2 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TfrmBlockArea& m_model;
};

// Shows the plain half's dialog modally over the active window: the block-area check's way of
// asking in the window program.
void ShowBlockAreaDialog(TfrmBlockArea& form);

}  // namespace verdane
