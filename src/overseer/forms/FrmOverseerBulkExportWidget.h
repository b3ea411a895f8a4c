#pragma once

#include "overseer/FrmOverseerBulkExport.h"
#include "shell/MainDialogs.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace verdane {

class FrameOverseerGridWidget;

// The "Bulk Export to Overseer" wizard's window: the folder page or the export grid in the
// centre, Load, Back and Next with the row count and the progress bar below, centred on its
// parent. Each button runs the plain half, then the window shows its state; an error is reported
// through notify.
class FrmOverseerBulkExportWidget : public QDialog, public TOverseerBulkExportForm {
public:
    static constexpr int ClientWidth = 800;
    static constexpr int ClientHeight = 560;
    static constexpr int BottomHeight = 41;

    explicit FrmOverseerBulkExportWidget(QWidget* parent = nullptr);
    ~FrmOverseerBulkExportWidget() override;

    TfrmOverseerBulkExport& Model() { return m_model; }
    void ShowModal() override { exec(); }
    // The template's open dialog and the folder dialog: Qt's unless replaced (tests).
    void SetOpenDialog(std::function<std::string()> dialog);
    void SetFolderDialog(std::function<std::string(const std::string& folder)> dialog);

    FrameOverseerGridWidget* FGrid;
    QWidget* pnlSelect;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* edtVdnDir;
    QLineEdit* edtOvpDir;
    QPushButton* btnVdnDir;
    QPushButton* btnOvpDir;
    QCheckBox* edtShowDialogs;
    QWidget* pnlBottom;
    QPushButton* btnLoad;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QLabel* lblRows;
    QProgressBar* ProgressBar1;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void run(void (TfrmOverseerBulkExport::*click)());
    void showModel();

    TfrmOverseerBulkExport m_model;
};

}  // namespace verdane
