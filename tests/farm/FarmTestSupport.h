#pragma once

#include "../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/ChangeTimer.h"
#include "farm/OpenFarms.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// Settings of a scratch folder serve the process while it lives, so roots read no user's settings.
class ScratchSettings {
public:
    explicit ScratchSettings(const std::string& settingsIni = {}) {
        m_folder.makeFolder("app");
        if (!settingsIni.empty()) m_folder.write("app/settings.ini", settingsIni);
        m_store = std::make_unique<TVerdanePersist>(
            m_folder / "app", m_folder / "exe",
            std::make_unique<UserFileSecretStore>(m_folder / "app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
    }

private:
    verdane::testing::ScratchFolder m_folder;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

class FakeClock;

// A change timer that ticks when the test's clock passes its interval.
class FakeTimer : public ChangeTimer {
public:
    explicit FakeTimer(FakeClock& clock) : m_clock(clock) {}
    ~FakeTimer() override;
    bool Enabled() const override { return m_enabled; }
    void SetEnabled(bool enabled) override;
    int Interval() const override { return m_interval; }
    void SetInterval(int milliseconds) override;
    void SetOnTimer(TickEvent handler) override { m_handler = std::move(handler); }

    // Ticks when due (repeating, as a window timer does, until the handler disables it).
    void advanceTo(int now);

private:
    FakeClock& m_clock;
    TickEvent m_handler;
    bool m_enabled = false;
    int m_interval = 1000;
    int m_start = 0;
};

// Milliseconds of the timers it makes; installs itself as the timer factory for its lifetime.
class FakeClock {
public:
    FakeClock() {
        SetChangeTimerFactory([this] {
            auto timer = std::make_unique<FakeTimer>(*this);
            m_timers.push_back(timer.get());
            return timer;
        });
    }
    ~FakeClock() { SetChangeTimerFactory(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    int now() const { return m_now; }
    void advance(int milliseconds) {
        for (int k = 0; k < milliseconds; ++k) {
            ++m_now;
            for (FakeTimer* timer : std::vector<FakeTimer*>(m_timers)) timer->advanceTo(m_now);
        }
    }
    void forget(FakeTimer* timer) { std::erase(m_timers, timer); }

private:
    int m_now = 0;
    std::vector<FakeTimer*> m_timers;
};

inline FakeTimer::~FakeTimer() {
    m_clock.forget(this);
}

inline void FakeTimer::SetEnabled(bool enabled) {
    if (enabled && !m_enabled) m_start = m_clock.now();
    m_enabled = enabled;
}

inline void FakeTimer::SetInterval(int milliseconds) {
    m_interval = milliseconds;
    m_start = m_clock.now();
}

inline void FakeTimer::advanceTo(int now) {
    if (!m_enabled || now - m_start < m_interval) return;
    m_start = now;
    if (m_handler) m_handler();
}

}  // namespace verdane::test
