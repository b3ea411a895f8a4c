#pragma once

#include "shell/qt/ViewFrameWidget.h"

#include <memory>

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;
class TFrameDisplay;
class WarningPanelWidget;

// The widget of a content view, and the widget every screen without one of its own is shown by.
// Under the header, in this order: the warning panel, the first tool bar (30 pixels, hidden until
// a screen shows it) with the Print button in its lowered frame, the second tool bar (24
// pixels, hidden) with the frame for a screen's sub-buttons, a 7-pixel margin (hidden), and the
// display panel that takes the rest and holds the screen's content. It shows the print preview
// for the view and makes sure the logo form, whose picture printed blocks carry, exists. The
// view must be a TFrameDisplay.
class FrameDisplayWidget : public ViewFrameWidget {
public:
    explicit FrameDisplayWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameDisplayWidget() override;

    TFrameDisplay& View() const;
    WarningPanelWidget& PanelWarning() const { return *m_warning; }
    PanelWidget& pnlToolBar1() const { return *m_toolBar1; }
    PanelFrameWidget& pnlButtons11() const { return *m_buttons11; }
    PanelButtonWidget& btnPrint11() const { return *m_print11; }
    PanelWidget& pnlToolBar2() const { return *m_toolBar2; }
    PanelFrameWidget& PanelFrameSubToolBar() const { return *m_subToolBar; }
    PanelWidget& pnlToolBarMargin() const { return *m_toolBarMargin; }
    PanelWidget& pnlDisplayBack() const { return *m_displayBack; }

    // Once a screen has made its controls: fields get the read-only colour, panel buttons the
    // down colour, and the view's colours and header are applied. The widget registry runs it.
    virtual void Loaded();

    void applyColors(const TVerdanePalette& palette) override;
    void showPrintPreview() override;
    // The page set-up of the program's printer, for screens with a set-up button.
    void btnPrintSetupClick();

protected:
    void headerMenuRequested(QPoint screenPoint) override;

private:
    WarningPanelWidget* m_warning;
    PanelWidget* m_toolBar1;
    PanelFrameWidget* m_buttons11;
    PanelButtonWidget* m_print11;
    PanelWidget* m_toolBar2;
    PanelFrameWidget* m_subToolBar;
    PanelWidget* m_toolBarMargin;
    PanelWidget* m_displayBack;
};

}  // namespace verdane
