/*
 * Supplies a timer that remembers whether it is enabled and its interval but never ticks.
 */
#include "farm/ChangeTimer.h"

namespace verdane {

namespace {

class IdleTimer : public ChangeTimer {
public:
    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    int Interval() const override { return m_interval; }
    void SetInterval(int milliseconds) override { m_interval = milliseconds; }
    // The handler is dropped, so enabling the timer later calls nothing.
    void SetOnTimer(TickEvent) override {}

private:
    bool m_enabled = false;
    int m_interval = 0;
};

}  // namespace

std::unique_ptr<ChangeTimer> MakeIdleTimer() {
    return std::make_unique<IdleTimer>();
}

}  // namespace verdane
