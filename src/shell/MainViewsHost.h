#pragma once

#include "shell/ClipboardCommand.h"

#include <string>

namespace verdane {

class PlacedView;
class TFrameDisplay;
class UpdateLockTarget;
struct TFrameDisplayClass;

// What the main window's view area, its backups and its shut-down ask of the window half that
// shows it: the shown view's widget, the side panels, the floating view forms, the painting
// lock, the application's focus, the focused control's clipboard. Every
// call has a headless default; tests record them.
class TMainViewsHost {
public:
    virtual ~TMainViewsHost() = default;
    // The view becomes the one shown in pnlPlot; one about to be freed leaves it first.
    virtual void placeView(TFrameDisplay& /*view*/) {}
    virtual void removeView(TFrameDisplay& /*view*/) {}
    // The one line pnlPlot shows in place of a page that has no screen; empty hides it.
    virtual void showMissingPage(const std::string& /*text*/) {}
    // The side view panels: how many there are, and a new one holding a new view of the class
    // (null without a side pane).
    virtual int sidePanelCount() { return 0; }
    virtual PlacedView* addSidePanel(const TFrameDisplayClass& /*viewClass*/) { return nullptr; }
    // Every floating view form and side view panel refreshes.
    virtual void refreshViewForms() {}
    // The window whose painting is held off while a page is shown; null when none.
    virtual UpdateLockTarget* updateLockTarget() { return nullptr; }
    // Whether the program is the active application (has the input focus).
    virtual bool applicationActive() { return true; }
    // The window takes the focus when it is visible and can.
    virtual void takeFocus() {}
    // The command on the focused edit box or report grid; other controls are left alone.
    virtual void runClipboard(TClipboardCommand /*command*/) {}
};

}  // namespace verdane
