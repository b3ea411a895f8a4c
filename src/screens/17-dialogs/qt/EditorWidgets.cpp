/*
 * Carries values between the editors' plain halves and Qt: colours, UTF-8 text, cost fields and
 * screen rectangles. A window fills its number panels from cost fields, and brings back the value
 * alone once the user has edited it. Nothing here keeps state between calls.
 */
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include "controls/NumPanel.h"
#include "screens/17-dialogs/CostField.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace verdane {

QColor EditorColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

void FillEditorBackground(QWidget& widget, TColor color) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, EditorColor(color));
    widget.setPalette(colours);
    // A plain child widget does not paint its palette's window colour unless this is on.
    widget.setAutoFillBackground(true);
}

QString EditorText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* EditorButton(const char* caption, QWidget* parent, bool isDefault) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->resize(75, 25);
    // Buttons in a QDialog are auto-default by default, so a focused Cancel would otherwise take
    // Enter from OK.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

void ShowCostField(TNumPanel& panel, const TCostField& field) {
    panel.SetCaption(field.Caption);
    panel.SetSuffix(field.Suffix);
    panel.SetDecimals(field.Decimals);
    panel.SetValue(field.Value);
    panel.SetReadOnly(field.ReadOnly);
    panel.setVisible(field.Visible);
}

void ReadCostField(TNumPanel& panel, TCostField& field) {
    // The caption, suffix, decimals and flags are the plain half's to set, so they are not read
    // back.
    field.Value = panel.Value();
}

TRect VirtualScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0, 1024, 768};
    const QRect area = screen->virtualGeometry();
    // Right and bottom are exclusive: a 1920-wide desktop starting at 0 gives 1920, where
    // QRect::right() would give 1919.
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

TRect WorkAreaAt(TPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(QPoint(point.X, point.Y));
    // screenAt gives null for a point on no screen, such as a gap between two monitors.
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {0, 0, 1024, 768};
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

}  // namespace verdane
