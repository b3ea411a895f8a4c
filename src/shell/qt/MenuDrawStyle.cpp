/*
 * Paints marked menu items in two passes: the base style draws the item with its text blanked,
 * then the caption is painted on top in the colour of its kind. The kind travels as a dynamic
 * property on the action, written by SetMenuDrawKind and read back at paint time. A style option
 * does not name its action, so drawControl finds it by comparing the item's rectangle with the
 * menu's geometry.
 */
#include "shell/qt/MenuDrawStyle.h"

#include "platform/canvas/Color.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace verdane {

namespace {

QColor menuDrawColour(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QColor menuDrawTextColour(TMenuDrawKind kind, bool enabled) {
    if (kind == TMenuDrawKind::Diagnostic)
        return enabled ? menuDrawColour(RGB(255, 0, 255)) : menuDrawColour(0xC08080);
    return menuDrawColour(enabled ? clWindowText : clGrayText);
}

// The action of the menu whose item fills the rectangle.
const QAction* menuDrawAction(const QMenu& menu, const QRect& rect) {
    // The match is exact. When no rectangle is equal the result is null, and drawControl leaves
    // the item to the base style.
    for (const QAction* action : menu.actions())
        if (menu.actionGeometry(const_cast<QAction*>(action)) == rect) return action;
    return nullptr;
}

}  // namespace

void SetMenuDrawKind(QAction& action, TMenuDrawKind kind) {
    action.setProperty(MenuDrawKindProperty, static_cast<int>(kind));
}

TMenuDrawKind MenuDrawKind(const QAction& action) {
    const QVariant value = action.property(MenuDrawKindProperty);
    // An action that was never marked has no such property. Numbers outside the enum also end as
    // Normal, through the default branch.
    if (!value.isValid()) return TMenuDrawKind::Normal;
    switch (value.toInt()) {
        case static_cast<int>(TMenuDrawKind::Diagnostic):
            return TMenuDrawKind::Diagnostic;
        case static_cast<int>(TMenuDrawKind::Science):
            return TMenuDrawKind::Science;
        default:
            return TMenuDrawKind::Normal;
    }
}

std::string MenuDrawCaption(const std::string& caption) {
    std::string text = caption;
    // "Save &As" becomes "Save As"; a caption without "&" comes back unchanged.
    if (const std::size_t at = text.find('&'); at != std::string::npos) text.erase(at, 1);
    return text;
}

MenuDrawStyle::MenuDrawStyle() = default;

void MenuDrawStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const QAction* action =
        (element == CE_MenuItem && menu && item) ? menuDrawAction(*menu, option->rect) : nullptr;
    const TMenuDrawKind kind = action ? MenuDrawKind(*action) : TMenuDrawKind::Normal;
    // A null action always comes with kind Normal, so the first test protects the second. Past
    // this point menu and item are not null either, since the action was found through them.
    if (kind == TMenuDrawKind::Normal || action->isSeparator()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }

    // The base style draws the item without its caption: the menu's own background and frame stay,
    // the highlight, check mark and submenu arrow are the platform's.
    QStyleOptionMenuItem blank = *item;
    blank.text.clear();
    QProxyStyle::drawControl(element, &blank, painter, widget);

    const bool enabled = action->isEnabled();
    // The same painter may go on to draw other items, so restore() below must undo the font and
    // pen set here.
    painter->save();
    QFont font = menu->font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter->setFont(font);
    painter->setPen(menuDrawTextColour(kind, enabled));
    // The text's top-left corner, as the menu's canvas places text.
    const QFontMetrics metrics(font);
    // drawText takes the baseline, not the top, hence the ascent. An item at left 0, top 40 with
    // an ascent of 12 has its text start at (30, 54).
    const QPoint origin(option->rect.left() + 30, option->rect.top() + 2 + metrics.ascent());
    painter->drawText(origin,
                      QString::fromStdString(MenuDrawCaption(action->text().toStdString())));
    painter->restore();
}

void UseMenuDrawStyle(QMenu& menu) {
    // QWidget::setStyle does not take ownership, so one style can serve many menus and stays valid
    // when any of them is deleted.
    static MenuDrawStyle* style = new MenuDrawStyle;
    menu.setStyle(style);
}

}  // namespace verdane
