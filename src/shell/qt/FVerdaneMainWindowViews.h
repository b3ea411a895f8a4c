#pragma once

#include "shell/MainViewsHost.h"
#include "shell/qt/WidgetUpdateLock.h"

#include <QLabel>
#include <QPointer>

class QWidget;

namespace verdane {

class FVerdaneMainWindow;

// The main window's Qt side of its view area, backups and shut-down: the shown view's widget
// in pnlPlot, the side panels and floating view forms of the registries, painting held off
// through the window's updates switch, the application's state, the focused control's
// clipboard, the window's layout, and the calendar box's change. Owned by the window, which it
// must not outlive; the window attaches it to its form.
class FVerdaneMainWindowViews : public TMainViewsHost {
public:
    explicit FVerdaneMainWindowViews(FVerdaneMainWindow& window);

    // The widget of the view shown in pnlPlot; null when none is shown.
    QWidget* shownViewWidget() const { return m_shownView; }

    void placeView(TFrameDisplay& view) override;
    void removeView(TFrameDisplay& view) override;
    void showMissingPage(const std::string& text) override;
    // The line shown in pnlPlot for a page without a screen; null until one was shown.
    QLabel* missingPageLabel() const { return m_missingPage; }
    int sidePanelCount() override;
    PlacedView* addSidePanel(const TFrameDisplayClass& viewClass) override;
    void refreshViewForms() override;
    UpdateLockTarget* updateLockTarget() override { return &m_updateLock; }
    bool applicationActive() override;
    void takeFocus() override;
    void runClipboard(TClipboardCommand command) override;

private:
    FVerdaneMainWindow& m_window;
    WidgetUpdateLock m_updateLock;
    // Goes with pnlPlot when the window frees its controls first.
    QPointer<QWidget> m_shownView;
    QPointer<QLabel> m_missingPage;
};

}  // namespace verdane
