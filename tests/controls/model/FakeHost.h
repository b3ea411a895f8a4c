/*
 * Supplies a hand-fired timer and a recording host, so that controls can be tested without a
 * window. A host attaches itself to its control when built and detaches when destroyed, so the
 * control has to outlive it. Calls from the control end up in counters and lists that tests read,
 * while public flags and callbacks let a test steer the answers. Hosts given the same parent list
 * see each other's controls as siblings.
 */
#pragma once

#include "controls/model/Control.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/RecordingCanvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::testing_support {

// A timer that fires only when the test says so.
class FakeTimer : public HostTimer {
public:
    FakeTimer(int milliseconds, std::function<void()> onTick)
        : interval(milliseconds), m_onTick(std::move(onTick)) {}
    void start() override {
        m_isActive = true;
        // Counts calls, not activations, so restarting a running timer shows as well.
        ++starts;
    }
    void stop() override { m_isActive = false; }
    bool isActive() const override { return m_isActive; }
    // Fires when started, as the single-shot timer would after its interval.
    void fire() {
        if (!m_isActive) return;
        // Cleared before the callback, so that a callback may start the timer again; clearing it
        // afterwards would undo that restart.
        m_isActive = false;
        m_onTick();
    }

    int interval;
    int starts = 0;

private:
    std::function<void()> m_onTick;
    bool m_isActive = false;
};

// A host that counts repaints and records menus; its client area sits at (100, 200) on the
// screen. Siblings are the controls of the same fake parent.
class FakeHost : public ControlHost {
public:
    explicit FakeHost(TControl& control, std::vector<TControl*>* parent = nullptr)
        : m_control(control), m_parent(parent) {
        control.setHost(this);
        if (m_parent != nullptr) m_parent->push_back(&control);
    }
    // The control would otherwise keep a pointer to a destroyed host.
    ~FakeHost() override { m_control.setHost(nullptr); }

    void invalidate() override { ++repaints; }
    TPoint clientToScreen(TPoint point) const override { return {point.X + 100, point.Y + 200}; }
    HostTimer& makeTimer(int milliseconds, std::function<void()> onTick) override {
        // Each timer is a separate allocation, so the reference returned for it stays valid when
        // the vector grows.
        timers.push_back(std::make_unique<FakeTimer>(milliseconds, std::move(onTick)));
        return *timers.back();
    }
    void popupMenu(PopupMenuModel& menu, TPoint screenPoint) override {
        // Keeps the address and not a copy, so the menu must still exist when a test looks into
        // it.
        menus.push_back(&menu);
        menuPoints.push_back(screenPoint);
    }
    std::vector<TControl*> siblings() const override {
        std::vector<TControl*> others;
        if (m_parent == nullptr) return others;
        for (TControl* control : *m_parent)
            if (control != &m_control) others.push_back(control);
        return others;
    }
    void controlChanged() override { ++changes; }
    Canvas* measuringCanvas() override { return &canvas; }
    bool hasFocus() const override { return isFocused; }
    bool setFocus() override {
        if (log) log("focus");
        // A refused request leaves isFocused as it was, though the log has already been told of
        // the attempt.
        if (canFocus) isFocused = true;
        return canFocus;
    }
    void setCursor(TCursor cursor) override { cursors.push_back(cursor); }
    std::vector<TControl*> children() const override { return childControls; }
    TRect parentClientRect() const override { return parentClient; }
    void realignParent() override {
        ++realigns;
        // Lets a test do the parent's alignment work, or observe it, at the moment the control
        // asks for it.
        if (onRealign) onRealign();
    }
    TRect windowBounds() const override { return window; }
    void setWindowBounds(const TRect& bounds) override { window = bounds; }
    void captureMouse(bool isCaptured) override { captured = isCaptured; }

    int repaints = 0;
    int changes = 0;
    std::vector<std::unique_ptr<FakeTimer>> timers;
    std::vector<PopupMenuModel*> menus;
    std::vector<TPoint> menuPoints;
    RecordingCanvas canvas;
    bool isFocused = false;
    bool canFocus = true;
    std::vector<TCursor> cursors;
    std::function<void(const std::string&)> log;
    std::vector<TControl*> childControls;
    TRect parentClient;
    int realigns = 0;
    std::function<void()> onRealign;
    TRect window;
    bool captured = false;

private:
    TControl& m_control;
    std::vector<TControl*>* m_parent;
};

}  // namespace verdane::testing_support
