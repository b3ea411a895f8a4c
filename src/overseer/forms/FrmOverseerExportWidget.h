#pragma once

#include "overseer/FrmOverseerExport.h"
#include "shell/MainDialogs.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QPushButton;

namespace verdane {

class FrameOverseerGridWidget;
class TFilerDialogs;

// The "Export to Overseer" window: the export grid above a bottom panel holding Load and Save,
// centred on the window given. The main window keeps the form from one export to the next, so it
// has no Qt parent that could free it first. The buttons run the plain half and then show its
// state; an error is reported through notify and leaves the buttons as the plain half left them.
class FrmOverseerExportWidget : public QDialog, public TOverseerExportForm {
public:
    static constexpr int ClientWidth = 800;
    static constexpr int ClientHeight = 560;
    static constexpr int BottomHeight = 41;

    explicit FrmOverseerExportWidget(QWidget* centreOn = nullptr);
    ~FrmOverseerExportWidget() override;

    TfrmOverseerExport& Model() { return m_model; }
    void SetPlan(TPlan* plan) override { m_model.SetPlan(plan); }
    void ShowModal() override { exec(); }
    // The open and save dialogs: Qt's file dialogs unless replaced (tests).
    void SetFileDialogs(std::unique_ptr<TFilerDialogs> dialogs);

    FrameOverseerGridWidget* FGrid;
    QWidget* pnlBottom;
    QPushButton* btnLoad;
    QPushButton* btnSave;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void run(void (TfrmOverseerExport::*click)());
    void showButtons();

    TfrmOverseerExport m_model;
    std::unique_ptr<TFilerDialogs> m_dialogs;
    QPointer<QWidget> m_centreOn;
};

}  // namespace verdane
