/*
 * Turns a tree of menu models into a QMenu, waits for the choice and passes it back to the model
 * it came from. Each action carries its index within its own menu, and a sub-menu's actions also
 * carry the address of their model, because the index alone does not tell which menu is meant. The
 * models must therefore outlive the QMenu built from them.
 */
#include "controls/PopupMenu.h"

#include "controls/model/PopupMenuModel.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace verdane {

namespace {

// The model an action of a sub-menu reports to; the top menu's actions carry none.
constexpr const char* kSubMenuModelProperty = "verdaneMenuModel";

void addMenuEntries(QMenu& qmenu, const PopupMenuModel& menu, bool isSubMenu) {
    for (int index = 0; index < menu.Count(); ++index) {
        const PopupMenuEntry& entry = menu.Item(index);
        QAction* action = nullptr;
        if (entry.Caption == "-") {
            action = qmenu.addSeparator();
        } else if (entry.SubMenu != nullptr) {
            QMenu* sub = qmenu.addMenu(QString::fromStdString(entry.Caption));
            sub->setToolTipsVisible(true);
            addMenuEntries(*sub, *entry.SubMenu, true);
            action = sub->menuAction();
        } else {
            action = qmenu.addAction(QString::fromStdString(entry.Caption));
        }
        action->setEnabled(entry.Enabled);
        // An unchecked entry stays a plain action; it does not become a checkable one that is off.
        action->setCheckable(entry.Checked);
        action->setChecked(entry.Checked);
        action->setVisible(entry.Visible);
        action->setData(index);
        if (!entry.Hint.empty()) action->setToolTip(QString::fromStdString(entry.Hint));
        if (isSubMenu)
            action->setProperty(kSubMenuModelProperty,
                                QVariant::fromValue(reinterpret_cast<quintptr>(&menu)));
    }
}

}  // namespace

std::unique_ptr<QMenu> MakeQMenu(const PopupMenuModel& menu) {
    auto qmenu = std::make_unique<QMenu>();
    // A disabled entry's hint says why.
    qmenu->setToolTipsVisible(true);
    addMenuEntries(*qmenu, menu, false);
    return qmenu;
}

void ShowPopupMenu(PopupMenuModel& menu, QPoint screenPoint, QWidget* widget) {
    const QPointer<QWidget> guard(widget);
    std::unique_ptr<QMenu> qmenu = MakeQMenu(menu);
    QAction* chosen = qmenu->exec(screenPoint);
    // exec returns null when the menu is dismissed. It also runs an event loop in which the widget
    // can be destroyed; the guard is then null and the model is left alone.
    if (chosen == nullptr || (widget != nullptr && guard.isNull())) return;
    const int index = chosen->data().toInt();
    const QVariant owner = chosen->property(kSubMenuModelProperty);
    PopupMenuModel* target =
        owner.isValid() ? reinterpret_cast<PopupMenuModel*>(owner.value<quintptr>()) : &menu;
    // The actions die with the menu, so the index and the target model are read before this.
    qmenu.reset();
    target->Click(index);
}

}  // namespace verdane
