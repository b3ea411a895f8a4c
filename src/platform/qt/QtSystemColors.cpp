/*
 * Answers system colour indices from the application's current palette. A lookup scans the table
 * for the index, asks the palette for that row's group and role, and falls back to the built-in
 * colour when no row matches.
 */
#include "platform/qt/QtSystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace verdane {

namespace {

struct PaletteRole {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The group matters as much as the role: clGrayText and clWindowText both read Text, but from the
// Disabled and Active groups.
constexpr PaletteRole Roles[] = {
    {clInactiveCaption, QPalette::Inactive, QPalette::Highlight},
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
};

}  // namespace

TColor QtSystemColors::color(int index) const {
    for (const PaletteRole& entry : Roles) {
        // The low byte of a system colour constant is its index.
        if (static_cast<int>(entry.color & 0xFF) != index) continue;
        const QColor c = QGuiApplication::palette().color(entry.group, entry.role);
        return RGB(c.red(), c.green(), c.blue());
    }
    return BuiltInSystemColor(index);
}

}  // namespace verdane
