/*
 * Carries out the form's requests about its view area. The main view and the missing-page line are
 * widgets placed in pnlPlot through its align layout, while side panels and floating forms are
 * left to the process-wide registries. Focus and clipboard requests go to the window or to the
 * widget that has the focus.
 */
#include "shell/qt/FVerdaneMainWindowViews.h"

#include "controls/ControlAlignLayout.h"
#include "shell/qt/CalendarBox.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/FocusedClipboard.h"
#include "shell/qt/FormRegistry.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PanelRegistry.h"
#include "shell/qt/ViewPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>

namespace verdane {

// The window's calendar box must exist by now. The handler captures the window rather than this
// object, so it does not depend on this object's lifetime.
FVerdaneMainWindowViews::FVerdaneMainWindowViews(FVerdaneMainWindow& window)
    : m_window(window), m_updateLock(window) {
    window.CalendarBoxWidget().OnChange = [&window](TCalendarBox&) {
        window.Form().CalendarChanged();
    };
}

void FVerdaneMainWindowViews::placeView(TFrameDisplay& view) {
    QWidget* plot = m_window.WidgetOf("pnlPlot");
    if (plot == nullptr) return;
    auto* layout = dynamic_cast<ControlAlignLayout*>(plot->layout());
    if (layout == nullptr) layout = new ControlAlignLayout(plot);
    FrameDisplayWidget* widget = MakeBorrowingFrameWidget(view, plot);
    // Only the newest widget is remembered, so the view before it has to be removed first.
    m_shownView = widget;
    layout->addWidget(widget);
    layout->setAlign(widget, PanelAlign::Client);
    widget->show();
}

void FVerdaneMainWindowViews::removeView(TFrameDisplay&) {
    // The pointer becomes null by itself if pnlPlot has already freed the widget, and deleting
    // null does nothing.
    delete m_shownView.data();
    m_shownView = nullptr;
}

void FVerdaneMainWindowViews::showMissingPage(const std::string& text) {
    QWidget* plot = m_window.WidgetOf("pnlPlot");
    if (plot == nullptr) return;
    if (m_missingPage.isNull()) {
        // The label is made at the first text that is not empty. An empty text later hides it and
        // keeps it for reuse.
        if (text.empty()) return;
        auto* layout = dynamic_cast<ControlAlignLayout*>(plot->layout());
        if (layout == nullptr) layout = new ControlAlignLayout(plot);
        m_missingPage = new QLabel(plot);
        m_missingPage->setObjectName("lblMissingPage");
        m_missingPage->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_missingPage);
        layout->setAlign(m_missingPage, PanelAlign::Client);
    }
    m_missingPage->setText(QString::fromStdString(text));
    m_missingPage->setVisible(!text.empty());
}

int FVerdaneMainWindowViews::sidePanelCount() {
    return PanelRegistry().Count();
}

PlacedView* FVerdaneMainWindowViews::addSidePanel(const TFrameDisplayClass& viewClass) {
    return PanelRegistry().AddPanel(viewClass);
}

void FVerdaneMainWindowViews::refreshViewForms() {
    FormRegistry().Refresh();
    PanelRegistry().Refresh();
}

bool FVerdaneMainWindowViews::applicationActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void FVerdaneMainWindowViews::takeFocus() {
    if (m_window.isVisible() && m_window.isEnabled()) m_window.activateWindow();
}

void FVerdaneMainWindowViews::runClipboard(TClipboardCommand command) {
    RunClipboardCommand(QApplication::focusWidget(), command);
}

}  // namespace verdane
