#pragma once

#include "screens/17-dialogs/FExtend.h"
#include "shell/MainDialogs.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace verdane {

class ReportGridWidget;

// The extend wizard's window: the header panel, page 1 (the source: this file or another, the
// cloud's "Select..." and the file field with its ellipsis) or page 2 (the template grid over the
// help line), and Back and Next at the bottom. Every action goes to the plain half, and the window
// then shows what it holds; a file that cannot be read is reported and the page stays.
class FrmExtendDialog : public QDialog, public TExtendDialog {
public:
    explicit FrmExtendDialog(QWidget* parent = nullptr);
    ~FrmExtendDialog() override;

    TfrmExtend& Model() { return m_model; }

    void SetFarm(TFarm* farm) override { m_model.SetFarm(farm); }
    bool Execute() override;

    QLabel* pnlTop = nullptr;
    QWidget* pnlSelect = nullptr;
    QGroupBox* grpSource = nullptr;
    QRadioButton* btnSourcePlan = nullptr;
    QRadioButton* btnSourceExternal = nullptr;
    QPushButton* btnSelect = nullptr;
    QLineEdit* edtFileName = nullptr;
    QToolButton* btnFileName = nullptr;
    QWidget* pnlDefine = nullptr;
    ReportGridWidget* FairReport = nullptr;
    QLabel* pnlHelpBlock = nullptr;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;

    // The close box and Escape end the wizard with the farm unchanged.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Runs a step of the plain half; an error is reported and the dialog stays as it is.
    void run(const std::function<void()>& step);
    void showModel();
    void finishIfClosed();

    TfrmExtend m_model;
    bool m_shown = false;
};

}  // namespace verdane
