#include "controls/PopupMenu.h"

#include "controls/model/PopupMenuModel.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace verdane {

std::unique_ptr<QMenu> MakeQMenu(const PopupMenuModel& menu) {
    auto qmenu = std::make_unique<QMenu>();
    for (int index = 0; index < menu.Count(); ++index) {
        const PopupMenuEntry& entry = menu.Item(index);
        QAction* action = entry.Caption == "-"
                              ? qmenu->addSeparator()
                              : qmenu->addAction(QString::fromStdString(entry.Caption));
        action->setEnabled(entry.Enabled);
        action->setCheckable(entry.Checked);
        action->setChecked(entry.Checked);
        action->setVisible(entry.Visible);
        action->setData(index);
    }
    return qmenu;
}

void ShowPopupMenu(PopupMenuModel& menu, QPoint screenPoint, QWidget* widget) {
    const QPointer<QWidget> guard(widget);
    std::unique_ptr<QMenu> qmenu = MakeQMenu(menu);
    QAction* chosen = qmenu->exec(screenPoint);
    if (chosen == nullptr || (widget != nullptr && guard.isNull())) return;
    const int index = chosen->data().toInt();
    qmenu.reset();
    menu.Click(index);
}

}  // namespace verdane
