#include "shell/qt/MainWindowCommands.h"

#include "shell/FVerdaneMain.h"
#include "shell/qt/FVerdaneMainWindow.h"
#include "shell/qt/MainCommandServices.h"
#include "shell/qt/MainMenuDrawing.h"
#include "shell/qt/StatusBox.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace verdane {

namespace {

// Runs the form's handlers for the window's activation and the "Learn more" link, and lets every
// menu show the hints of its items (why an item is disabled).
class MainWindowCommandEvents : public QObject {
public:
    MainWindowCommandEvents(FVerdaneMainWindow& window, QWidget* learnMore)
        : QObject(&window), m_window(window), m_learnMore(learnMore) {
        window.installEventFilter(this);
        if (learnMore) learnMore->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowActivate)
            m_window.Form().FormActivate();
        else if (watched == m_learnMore && event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_window.Form().LearnMoreClick();
        return false;
    }

private:
    FVerdaneMainWindow& m_window;
    QWidget* m_learnMore;
};

// Each submenu of the menu shows its items' hints too, once the window has rebuilt it.
void showMenuHints(QMenu& menu) {
    menu.setToolTipsVisible(true);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu] {
        for (QAction* action : menu.actions())
            if (QMenu* sub = action->menu(); sub && !sub->toolTipsVisible()) showMenuHints(*sub);
    });
}

}  // namespace

void InstallMainWindowCommands(FVerdaneMainWindow& window) {
    TfrmVerdaneDMain& form = window.Form();
    form.SetWindowServices(new MainCommandServices(window));
    InstallMainMenuDrawing(*window.menuBar());
    for (QAction* action : window.menuBar()->actions())
        if (QMenu* menu = action->menu()) showMenuHints(*menu);
    window.StatusBoxWidget().OnClick = [&form](TPaintPanel&) { form.pnlStatusClick(); };
    if (auto* align = window.findChild<QCheckBox*>("cbxAlign"))
        QObject::connect(align, &QCheckBox::clicked, &window,
                         [&form](bool checked) { form.cbxAlignClick(checked); });
    new MainWindowCommandEvents(window, window.WidgetOf("Label2"));
}

}  // namespace verdane
