#pragma once

#include "screens/17-dialogs/FUpdates2.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace verdane {

// The updates dialog's window: a borderless box with a one-pixel black frame, the coloured
// header with its close images, the message line, Install Now and Later, and the file-manager
// check box. Every action goes to the plain half, and the window then shows what it holds.
class FrmUpdates2Dialog : public QDialog, private TUpdatesSite {
public:
    explicit FrmUpdates2Dialog(TCloudServices& services, QWidget* parent = nullptr);

    TfrmUpdates2& Model() { return m_model; }

    QLabel* pnlHeader = nullptr;
    QToolButton* imgClose = nullptr;
    QToolButton* imgCloseWhite = nullptr;
    QLabel* pnlTop = nullptr;
    QPushButton* btnInstall = nullptr;
    QPushButton* btnLater = nullptr;
    QCheckBox* cbxManual = nullptr;
    QPushButton* Button1 = nullptr;

    // Shows the plain half's state.
    void UpdateControls();
    // After closing: the program ends (ProgramEnd ran).
    bool EndsProgram() const { return m_endsProgram; }
    // How the dialog ends the program: by default the application's event loops are told to
    // exit.
    static std::function<void()>& ProgramEnd();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ProcessMessages() override;
    bool OpenFolder(const std::string& path) override;
    void Close() override;
    void EndProgram() override;

    TfrmUpdates2 m_model;
    bool m_endsProgram = false;
};

}  // namespace verdane
