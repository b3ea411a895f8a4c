/*
 * Builds the stack of bars that content screens share and links it to a TFrameDisplay. The
 * constructor creates the warning panel, two tool bars, margin and display panel; derived screens
 * then fill or restyle them through the accessors. Loaded is the second stage, run when those
 * controls exist, and it prepares them, refreshes the colours and arranges the bars. Colours flow
 * in through applyColors, while printing and the header menu are small forwards to the view or the
 * printer.
 */
#include "shell/qt/FrameDisplayWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/QtPrinterDevice.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "shell/FrameDisplay.h"
#include "shell/qt/PermanentForms.h"
#include "shell/qt/ToolFrames.h"
#include "shell/qt/ViewControls.h"
#include "shell/qt/WarningPanelWidget.h"

#include <QPageSetupDialog>
#include <QPalette>

namespace verdane {

namespace {

// Only creates and sets up the bar; the caller must still hand it to addAligned, and the order of
// those calls sets the stacking.
PanelWidget* makeBar(QWidget* parent, PanelAlign align, int height, bool isVisible) {
    auto* bar = new PanelWidget(parent);
    TCustomPanel& panel = bar->Panel();
    panel.SetAlign(align);
    panel.SetBevelOuter(TPanelBevel::bvNone);
    panel.SetHeight(height);
    panel.SetVisible(isVisible);
    return bar;
}

void paintBackground(QWidget& widget, TColor color) {
    // Converted first because the channel macros below read a plain RGB value.
    const TColor rgb = ColorToRGB(color);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
    widget.setPalette(palette);
    // Without this a child widget would not fill itself with the palette's Window colour.
    widget.setAutoFillBackground(true);
}

}  // namespace

FrameDisplayWidget::FrameDisplayWidget(HeldView view, QWidget* parent)
    : ViewFrameWidget(std::move(view), parent) {
    frmLogo();
    TFrameDisplay& display = View();
    m_warning = new WarningPanelWidget(display.PanelWarning(), this);
    addAligned(m_warning, PanelAlign::Top);

    m_toolBar1 = makeBar(this, PanelAlign::Top, 30, false);
    addAligned(m_toolBar1);
    m_buttons11 = MakeToolFrame(*m_toolBar1, 102, PanelAlign::Left, TPanelBevel::bvLowered);
    m_print11 = new PanelButtonWidget(m_buttons11);
    TPanelButton& print = m_print11->Button();
    print.SetAlign(PanelAlign::Left);
    // One pixel stays free on each side for the lowered bevel: 102 - 2 = 100 wide and 30 - 2 = 28
    // high.
    print.SetBounds(1, 1, 100, 28);
    print.SetCaption("Print");
    print.SetHint("Print");
    print.SetArrow(true);
    print.SetArrowStyle(TArrowStyle::asMini);
    print.SetArrowDir(TArrowDir::adDown);
    print.SetArrowPos(TArrowPos::apRight);
    print.SetPopupMenu(&display.PrintMenu());
    m_buttons11->addChild(m_print11);

    m_toolBar2 = makeBar(this, PanelAlign::Top, 24, false);
    addAligned(m_toolBar2);
    m_subToolBar = MakeToolFrame(*m_toolBar2, 0);

    m_toolBarMargin = makeBar(this, PanelAlign::Top, 7, false);
    addAligned(m_toolBarMargin);
    // Height 0 is only a start value, as client alignment gives the panel the space left over.
    m_displayBack = makeBar(this, PanelAlign::Client, 0, true);
    addAligned(m_displayBack);
}

FrameDisplayWidget::~FrameDisplayWidget() = default;

TFrameDisplay& FrameDisplayWidget::View() const {
    return static_cast<TFrameDisplay&>(ViewFrameWidget::View());
}

void FrameDisplayWidget::Loaded() {
    PrepareViewControls(*this, View().Palette());
    View().RefreshColor();
    arrangeBars();
}

void FrameDisplayWidget::applyColors(const TVerdanePalette& palette) {
    paintBackground(*this, palette.Background.Face());
    m_displayBack->Panel().SetColor(palette.Background.Face());
    m_toolBarMargin->Panel().SetColor(palette.Background.Face());
    m_print11->Button().SetColor(palette.Button.Face());
    m_toolBar1->Panel().SetColor(palette.ButtonPanel.Face());
    m_toolBar2->Panel().SetColor(palette.Background.Face());
    ApplyViewControlColors(*this, palette);
}

void FrameDisplayWidget::showPrintPreview() {
    // The two names differ only in case: this forwards and does not recurse.
    ShowPrintPreview();
}

void FrameDisplayWidget::btnPrintSetupClick() {
    QPageSetupDialog dialog(&CurrentQtPrinter().Printer(), this);
    // The result can be ignored, because Qt's dialog writes accepted settings into the printer it
    // was given.
    dialog.exec();
}

void FrameDisplayWidget::headerMenuRequested(QPoint screenPoint) {
    // Runs before the menu opens, so that changes the view makes to the items are already in it.
    View().mnuDisplayHeaderPopup();
    ShowPopupMenu(View().HeaderMenu(), screenPoint, this);
}

}  // namespace verdane
