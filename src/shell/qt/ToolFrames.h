#pragma once

#include "Common/PanelAlign.h"
#include "controls/model/ControlTypes.h"
#include "platform/canvas/Color.h"

#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class PanelWidget;
class TPanelButton;

// The tool bars' frames and buttons as every view builds them.

// A frame on a tool bar, aligned as given, with no inner bevel and the outer bevel given, placed by
// the bar's align layout (one is made for a bar that has none).
PanelFrameWidget* MakeToolFrame(PanelWidget& bar, int width, PanelAlign align = PanelAlign::Left,
                                TPanelBevel outerBevel = TPanelBevel::bvNone);

// A tool button: its caption (empty: the model's own), place and size, and what sets it apart.
struct ToolButtonLook {
    ToolButtonLook(std::string caption, int left, int width, int top = 3, int height = 24)
        : Caption(std::move(caption)), Left(left), Top(top), Width(width), Height(height) {}
    ToolButtonLook& Aligned(PanelAlign align) {
        Align = align;
        return *this;
    }
    // One of a group of which one is down.
    ToolButtonLook& Radio() {
        IsRadio = true;
        return *this;
    }
    // A small down arrow at its right (a drop-down button).
    ToolButtonLook& DropArrow() {
        HasDropArrow = true;
        return *this;
    }
    ToolButtonLook& Coloured(TColor color) {
        Color = color;
        return *this;
    }

    std::string Caption;
    int Left;
    int Top;
    int Width;
    int Height;
    // Unaligned unless given.
    std::optional<PanelAlign> Align;
    bool IsRadio = false;
    bool HasDropArrow = false;
    std::optional<TColor> Color;
};

// A button of its own model in the parent widget.
PanelButtonWidget* MakeToolButton(QWidget* parent, const ToolButtonLook& look);
// The same over a model the view owns; an empty caption leaves the model's.
PanelButtonWidget* MakeToolButton(QWidget* parent, TPanelButton& model, const ToolButtonLook& look);
// A button the frame holds as its child.
PanelButtonWidget* AddToolButton(PanelFrameWidget& frame, const ToolButtonLook& look);
PanelButtonWidget* AddToolButton(PanelFrameWidget& frame, TPanelButton& model,
                                 const ToolButtonLook& look);
// A panel of that width at the frame's left, after what it holds, for a field of the tool bar:
// the frame, which sizes itself to its aligned children, keeps room for it.
PanelWidget* AddToolFieldPanel(PanelFrameWidget& frame, int width);

}  // namespace verdane
