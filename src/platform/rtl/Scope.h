#pragma once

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
// An exception the action raises on a normal exit passes on, as it would from the plain call; the
// action must not raise while an exception is already leaving the scope.
template <class Action>
class OnExit {
public:
    explicit OnExit(Action action) : m_action(std::move(action)) {}
    ~OnExit() noexcept(false) { m_action(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Action m_action;
};

}  // namespace verdane
