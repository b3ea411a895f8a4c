/*
 * Colours a dialog from the desktop accent in two steps: computeColors reads the accent into
 * m_colors and recolours the border line, then applyAccent derives the window background from
 * m_colors and m_accent. The second step reads what the first wrote, so a desktop change runs both
 * in that order, while a new accent needs the second alone.
 */
#include "controls/AccentForm.h"

#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QtGlobal>

namespace verdane {

std::optional<std::uint32_t> QtAccentSource::systemAccent() const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return static_cast<std::uint32_t>(QGuiApplication::palette().color(QPalette::Accent).rgba());
#else
    return std::nullopt;
#endif
}

TAccentForm::TAccentForm(QWidget* parent, const AccentSource* source)
    : QDialog(parent), m_source(source), m_titleBarBorder(new PanelWidget(this)) {
    TCustomPanel& border = m_titleBarBorder->Panel();
    border.SetBevelOuter(TPanelBevel::bvNone);
    border.SetBounds(0, 0, width(), 1);
    setAutoFillBackground(true);
    computeColors();
    applyAccent();
}

TAccentForm::~TAccentForm() = default;

void TAccentForm::computeColors() {
    const AccentSource& source = m_source != nullptr ? *m_source : m_qtSource;
    m_colors = AccentColors(source.systemAccent());
    TCustomPanel& border = m_titleBarBorder->Panel();
    border.SetColor(m_colors.Color4);
    border.SetVisible(m_colors.IsBorderShown);
}

void TAccentForm::applyAccent() {
    m_formColor = AccentFormColor(m_accent, m_colors);
    // A TColor may name a system colour, as the initial clBtnFace does, so it is resolved to plain
    // RGB before its channels are read.
    const TColor rgb = ColorToRGB(m_formColor);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    setPalette(colours);
}

void TAccentForm::SetAccent(TFormAccent value) {
    if (value == m_accent) return;
    m_accent = value;
    applyAccent();
}

bool TAccentForm::event(QEvent* event) {
    // The desktop's colours changed (our own palette writes arrive as PaletteChange instead).
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) {
        computeColors();
        applyAccent();
    }
    return QDialog::event(event);
}

void TAccentForm::resizeEvent(QResizeEvent* event) {
    // The strip is positioned by hand, outside any layout, so each resize has to stretch it to the
    // new width.
    m_titleBarBorder->Panel().SetBounds(0, 0, width(), 1);
    QDialog::resizeEvent(event);
}

}  // namespace verdane
