#pragma once

namespace verdane {

// Sets a flag for a scope and puts back what it held, however the scope ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag, bool on = true) : m_flag(flag), m_previous(flag) { m_flag = on; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace verdane
