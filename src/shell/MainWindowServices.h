#pragma once

#include "shell/MainEditCommands.h"

#include <string>

namespace verdane {

// What the edit, help and support commands of the main window ask of its window half: the
// desktop's browser, the about box, the print preview, the waiting events and the focused
// control. The window half registers one with the form; without one these calls do nothing.
class TMainWindowServices {
public:
    virtual ~TMainWindowServices() = default;
    // Opens an http or https address in the desktop's browser.
    virtual void OpenURL(const std::string& address) = 0;
    // Opens a file as the desktop opens a document of its kind.
    virtual void OpenDocument(const std::string& path) = 0;
    virtual void ShowAboutBox() = 0;
    virtual void ShowPrintPreview() = 0;
    virtual void ProcessMessages() = 0;
    // The kind of the control with the focus; for a report grid, whether it can use the
    // clipboard.
    virtual TFocusedControl FocusedControl(bool& gridCanUseClipboard) const = 0;
};

}  // namespace verdane
