/*
 * Builds the frames, buttons and field panels of a tool bar. A frame is made first, then the Add
 * functions make widgets with the frame as Qt parent and also hand them to its addChild. Both
 * kinds of button, with their own model or over one passed in, go through one helper that applies
 * the ToolButtonLook.
 */
#include "shell/qt/ToolFrames.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"

namespace verdane {

namespace {

// Writes the look into the button's model, not the widget. Optional parts are set just when given,
// so a model passed in keeps its own alignment, caption and colour otherwise; its bounds are
// replaced in every case. A look made with left 4 and width 60 gives the bounds 4, 3, 60, 24
// through the default top and height.
PanelButtonWidget* shaped(PanelButtonWidget* widget, const ToolButtonLook& look) {
    TPanelButton& button = widget->Button();
    if (look.Align) button.SetAlign(*look.Align);
    button.SetBounds(look.Left, look.Top, look.Width, look.Height);
    if (!look.Caption.empty()) button.SetCaption(look.Caption);
    if (look.IsRadio) button.SetRadioButton(true);
    if (look.HasDropArrow) {
        button.SetArrow(true);
        button.SetArrowStyle(TArrowStyle::asMini);
        button.SetArrowDir(TArrowDir::adDown);
        button.SetArrowPos(TArrowPos::apRight);
    }
    if (look.Color) button.SetColor(*look.Color);
    return widget;
}

}  // namespace

PanelFrameWidget* MakeToolFrame(PanelWidget& bar, int width, PanelAlign align,
                                TPanelBevel outerBevel) {
    auto* layout = dynamic_cast<ControlAlignLayout*>(bar.layout());
    // A widget can have one layout, so a bar with a layout of another kind gets no new one; the
    // frame is then just its child.
    if (layout == nullptr && bar.layout() == nullptr) layout = new ControlAlignLayout(&bar);
    auto* frame = new PanelFrameWidget(&bar);
    TPanelFrame& panel = frame->Frame();
    panel.SetAlign(align);
    panel.SetBevelOuter(outerBevel);
    panel.SetBevelInner(TPanelBevel::bvNone);
    panel.SetWidth(width);
    if (layout != nullptr) layout->addWidget(frame);
    return frame;
}

PanelButtonWidget* MakeToolButton(QWidget* parent, const ToolButtonLook& look) {
    return shaped(new PanelButtonWidget(parent), look);
}

PanelButtonWidget* MakeToolButton(QWidget* parent, TPanelButton& model,
                                  const ToolButtonLook& look) {
    return shaped(new PanelButtonWidget(model, parent), look);
}

PanelButtonWidget* AddToolButton(PanelFrameWidget& frame, const ToolButtonLook& look) {
    PanelButtonWidget* button = MakeToolButton(&frame, look);
    frame.addChild(button);
    return button;
}

PanelButtonWidget* AddToolButton(PanelFrameWidget& frame, TPanelButton& model,
                                 const ToolButtonLook& look) {
    PanelButtonWidget* button = MakeToolButton(&frame, model, look);
    frame.addChild(button);
    return button;
}

PanelWidget* AddToolFieldPanel(PanelFrameWidget& frame, int width) {
    auto* panel = new PanelWidget(&frame);
    TCustomPanel& face = panel->Panel();
    face.SetAlign(PanelAlign::Left);
    face.SetBevelOuter(TPanelBevel::bvNone);
    face.SetBevelInner(TPanelBevel::bvNone);
    face.SetWidth(width);
    frame.addChild(panel);
    return panel;
}

}  // namespace verdane
