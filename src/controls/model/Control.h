#pragma once

#include "Common/PanelAlign.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class PopupMenuModel;
class TControl;

// The mouse pointer shapes the controls ask for.
enum class TCursor : std::uint8_t { crDefault, crDrag, crSizeNWSE, crHSplit, crVSplit };

// A single-shot timer that a host makes for a control; it belongs to the host and dies with it.
class HostTimer {
public:
    virtual ~HostTimer() = default;
    // Fires once after the interval, counted from this call.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// What a plain control needs of the window that shows it. The window half implements it and
// attaches itself with TControl::setHost; tests attach fakes. A control without a host paints
// nothing, opens no menu and has no siblings.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    // Asks for a repaint soon.
    virtual void invalidate() = 0;
    // A point of the control's client area on the screen.
    virtual TPoint clientToScreen(TPoint point) const = 0;
    // A new timer of the host; `onTick` runs each time it fires.
    virtual HostTimer& makeTimer(int milliseconds, std::function<void()> onTick) = 0;
    // Shows the menu at the screen point; its entries' handlers run when chosen.
    virtual void popupMenu(PopupMenuModel& menu, TPoint screenPoint) = 0;
    // The other plain controls of the control's parent, in the parent's order.
    virtual std::vector<TControl*> siblings() const = 0;
    // The control's bounds, visibility, enabled state or hint changed.
    virtual void controlChanged() {}
    // A canvas to measure text on outside a paint, or null.
    virtual Canvas* measuringCanvas() { return nullptr; }
    // The keyboard focus: whether the control has it, and taking it (false when it cannot).
    virtual bool hasFocus() const { return false; }
    virtual bool setFocus() { return false; }
    virtual void setCursor(TCursor cursor) {}
    // The plain controls among the control's own children, in their order.
    virtual std::vector<TControl*> children() const { return {}; }
    // The parent's client area (origin 0, 0); empty without a parent.
    virtual TRect parentClientRect() const { return {}; }
    // Lays the parent's aligned children out again.
    virtual void realignParent() {}
    // The top-level window the control sits on, on the screen; empty without one.
    virtual TRect windowBounds() const { return {}; }
    virtual void setWindowBounds(const TRect& bounds) {}
    // Keeps the mouse events with the control until released.
    virtual void captureMouse(bool isCaptured) {}
};

// The state every plain control shares: bounds in its parent, visibility, enabled state, tag,
// hint and alignment. A write that changes something tells the host; a size change runs Resize.
class TControl {
public:
    TControl() = default;
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    ControlHost* host() const { return m_host; }
    // Not owned; null detaches. A host detaches before it goes; what a control got from its host
    // (timers) goes with it.
    virtual void setHost(ControlHost* host) { m_host = host; }

    int Left() const { return m_bounds.Left; }
    int Top() const { return m_bounds.Top; }
    int Width() const { return m_bounds.Width(); }
    int Height() const { return m_bounds.Height(); }
    // In the parent's coordinates.
    const TRect& BoundsRect() const { return m_bounds; }
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    // Negative sizes count as 0.
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

    bool Visible() const { return m_isVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return m_isEnabled; }
    // Stores and repaints when the value changes.
    virtual void SetEnabled(bool value);
    PanelAlign Align() const { return m_align; }
    virtual void SetAlign(PanelAlign value);
    int Tag() const { return m_tag; }
    void SetTag(int value) { m_tag = value; }
    const std::string& Hint() const { return m_hint; }
    void SetHint(const std::string& value);
    bool ShowHint() const { return m_isHintShown; }
    void SetShowHint(bool value);

    // A repaint through the host; nothing without one.
    void Invalidate();

    // Paints the control's client area (origin at its top-left corner).
    virtual void Paint(Canvas& canvas) {}
    // Input from the window, in client coordinates. A click (a left press and release inside)
    // comes before its release; a double click raises DblClick and then a press marked ssDouble,
    // and its release is no click.
    virtual void MouseDown(const MouseEvent& event) {}
    virtual void MouseMove(const MouseEvent& event) {}
    virtual void MouseUp(const MouseEvent& event) {}
    virtual void Click() {}
    virtual void DblClick() {}
    virtual void KeyDown(const KeyEvent& event) {}
    // True when the wheel was handled.
    virtual bool MouseWheel(const MouseWheelEvent& event) { return false; }
    // The keyboard focus came or went.
    virtual void Enter() {}
    virtual void Exit() {}

    std::function<void(TControl& sender)> OnResize;

protected:
    // After the size changed, and when a control's content changes what its size means; runs
    // OnResize.
    virtual void Resize();
    // Tells the host that bounds, visibility, enabled state or hint changed.
    virtual void notifyHost();

private:
    ControlHost* m_host = nullptr;
    TRect m_bounds;
    bool m_isVisible = true;
    bool m_isEnabled = true;
    PanelAlign m_align = PanelAlign::None;
    int m_tag = 0;
    std::string m_hint;
    bool m_isHintShown = false;
};

}  // namespace verdane
