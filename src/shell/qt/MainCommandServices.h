#pragma once

#include "shell/MainWindowServices.h"

#include <QObject>

class QWidget;

namespace verdane {

// The window half's services for the main window's commands: the browser through the desktop
// services (nothing is started by the program itself), the about box modal over the window, the
// permanent print preview, the event loop, and the focused widget's kind. A child of the window.
class MainCommandServices : public QObject, public TMainWindowServices {
public:
    explicit MainCommandServices(QWidget& window);

    void OpenURL(const std::string& address) override;
    void OpenDocument(const std::string& path) override;
    void ShowAboutBox() override;
    void ShowPrintPreview() override;
    void ProcessMessages() override;
    TFocusedControl FocusedControl(bool& gridCanUseClipboard) const override;

private:
    QWidget& m_window;
};

}  // namespace verdane
