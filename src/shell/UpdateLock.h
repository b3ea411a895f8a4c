#pragma once

namespace verdane {

// A window whose painting can be held off while several of its parts change at once.
class UpdateLockTarget {
public:
    virtual ~UpdateLockTarget() = default;
    virtual bool updatesLocked() const = 0;
    virtual void setUpdatesLocked(bool locked) = 0;
};

// Holds the window's painting off for a scope and lets it paint again however the scope ends,
// an error passing included. A lock inside another leaves the window locked for the outer one.
// A null target (a window not shown) makes the guard do nothing.
class WindowUpdateLock {
public:
    explicit WindowUpdateLock(UpdateLockTarget* target);
    ~WindowUpdateLock();
    WindowUpdateLock(const WindowUpdateLock&) = delete;
    WindowUpdateLock& operator=(const WindowUpdateLock&) = delete;

private:
    UpdateLockTarget* m_target;
    bool m_wasLocked = false;
};

}  // namespace verdane
