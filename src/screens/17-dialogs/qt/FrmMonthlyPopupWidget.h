#pragma once

#include "screens/17-dialogs/FMonthlyPopup.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace verdane {

class ReportGridWidget;

// The window of a monthly value popup: a borderless black form whose inner panel holds the
// title bar (arrows for the paged popup, the caption, the close images), the model's grid and
// OK and Cancel. It forwards every close to the model, so that any close but OK cancels.
class FrmMonthlyPopupWidget : public QDialog {
public:
    explicit FrmMonthlyPopupWidget(TMonthlyPopupBase& model, QWidget* parent = nullptr);
    // The grid widget hands the model's grid back first.
    ~FrmMonthlyPopupWidget() override;

    TMonthlyPopupBase& Model() const { return m_model; }

    QWidget* pnlBack;
    QWidget* pnlTop;
    QLabel* lblCaption;
    // Only in the paged popup.
    QToolButton* btnPrev = nullptr;
    QToolButton* btnNext = nullptr;
    QLabel* imgCloseWhite;
    QLabel* imgCloseBlack;
    ReportGridWidget* FairReport1;
    QWidget* pnlBottom;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutPanels();

    TMonthlyPopupBase& m_model;
};

}  // namespace verdane
