#pragma once

#include "controls/model/AccentColors.h"

#include <QDialog>

namespace verdane {

class PanelWidget;

// The desktop accent as Qt reports it (QPalette::Accent, from Qt 6.6); nothing before that.
class QtAccentSource : public AccentSource {
public:
    std::optional<std::uint32_t> systemAccent() const override;
};

// A dialog base whose colours derive from the desktop accent: Color1 to Color4, the form colour
// of its Accent, and a title-bar border panel in Color4 shown only with a desktop accent. A
// change of the application palette or theme recomputes the colours and applies the current
// accent. Made with Accent acLight.
class TAccentForm : public QDialog {
public:
    // Null asks Qt; a given source is not owned.
    explicit TAccentForm(QWidget* parent = nullptr, const AccentSource* source = nullptr);
    ~TAccentForm() override;

    TFormAccent Accent() const { return m_accent; }
    // A different accent is applied.
    void SetAccent(TFormAccent value);
    TColor Color1() const { return m_colors.Color1; }
    TColor Color2() const { return m_colors.Color2; }
    TColor Color3() const { return m_colors.Color3; }
    TColor Color4() const { return m_colors.Color4; }
    TColor FormColor() const { return m_formColor; }
    PanelWidget& pnlTitleBarBorder() const { return *m_titleBarBorder; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void computeColors();
    void applyAccent();

    const AccentSource* m_source;
    QtAccentSource m_qtSource;
    TAccentColors m_colors;
    TFormAccent m_accent = TFormAccent::acLight;
    TColor m_formColor = clBtnFace;
    PanelWidget* m_titleBarBorder;
};

}  // namespace verdane
