#pragma once

#include <QProxyStyle>

#include <cstdint>
#include <string>

class QAction;
class QMenu;

namespace verdane {

// How a menu item is drawn: as the platform draws it, as a command meant for diagnosis and
// testing (DiagnosticDrawItem), or as a scenario or Overseer command (ScienceDrawItem).
enum class TMenuDrawKind : std::uint8_t { Normal, Diagnostic, Science };

// The action property that holds the kind.
inline constexpr const char* MenuDrawKindProperty = "verdaneMenuDrawKind";

void SetMenuDrawKind(QAction& action, TMenuDrawKind kind);
TMenuDrawKind MenuDrawKind(const QAction& action);

// A caption as the two drawings show it: without its first "&".
std::string MenuDrawCaption(const std::string& caption);

// Draws the menu items whose action carries a kind other than Normal: the item as the base style
// draws it without its caption (background, highlight, submenu arrow), then the caption without its
// first "&", 30 pixels right of the left edge and 2 below the top, in fuchsia ($FF00FF, $C08080
// when disabled) for diagnostic items, in the window text colour (grey text when disabled) for the
// scenario and Overseer items. Every other item and element is drawn by the base style.
class MenuDrawStyle : public QProxyStyle {
public:
    MenuDrawStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The menus of the window use one style, made on first use and kept for the process.
void UseMenuDrawStyle(QMenu& menu);

}  // namespace verdane
