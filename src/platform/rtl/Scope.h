#pragma once

#include <exception>
#include <utility>

namespace verdane {

// Gives a variable a value for a scope and puts back what it held, however the scope ends.
template <class T>
class ScopedAssign {
public:
    ScopedAssign(T& target, T value) : m_target(target), m_previous(std::move(target)) {
        m_target = std::move(value);
    }
    ~ScopedAssign() { m_target = std::move(m_previous); }
    ScopedAssign(const ScopedAssign&) = delete;
    ScopedAssign& operator=(const ScopedAssign&) = delete;

private:
    T& m_target;
    T m_previous;
};

// Runs an action when the scope ends, on every way out: the try/catch-rethrow pair written once.
// An exception the action raises on a normal exit passes on, as it would from the plain call;
// one it raises while an error is already leaving the scope is dropped, so that first error is
// the one reported (raising it would end the program).
template <class Action>
class OnExit {
public:
    explicit OnExit(Action action)
        : m_action(std::move(action)), m_inFlight(std::uncaught_exceptions()) {}
    ~OnExit() noexcept(false) {
        if (std::uncaught_exceptions() == m_inFlight) {
            m_action();
            return;
        }
        try {
            m_action();
        } catch (...) {
        }
    }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Action m_action;
    int m_inFlight;
};

}  // namespace verdane
