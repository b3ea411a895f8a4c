#pragma once

#include <functional>
#include <memory>

namespace verdane {

// The timer through which the root of open farms debounces its change notification. The window
// program supplies one that ticks on the interface thread; without it (the console) a timer
// that never ticks is used. Disabling and enabling again restarts the wait.
class ChangeTimer {
public:
    using TickEvent = std::function<void()>;
    virtual ~ChangeTimer() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual int Interval() const = 0;
    virtual void SetInterval(int milliseconds) = 0;
    virtual void SetOnTimer(TickEvent handler) = 0;
};

// Makes the timers of roots created from now on.
using ChangeTimerFactory = std::function<std::unique_ptr<ChangeTimer>()>;

// A timer that keeps its settings and never ticks.
std::unique_ptr<ChangeTimer> MakeIdleTimer();

}  // namespace verdane
