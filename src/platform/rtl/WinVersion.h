#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

// A Windows version named by a small code, with a readable name and a short abbreviation. Codes
// 5 to 9 are Vista to 10; plus 30 their 32-bit forms, plus 60 their 64-bit forms.
class TWinVersion {
public:
    using TNotifyEvent = std::function<void(TWinVersion& sender)>;

    TWinVersion() = default;

    std::int32_t Index() const { return FIndex; }
    // Raises OnChange only when the code changes.
    void SetIndex(std::int32_t value);
    TNotifyEvent OnChange;

    // "Unknown" for any code outside the table.
    std::string Name() const;
    // Name, empty where Name is "Unknown".
    std::string Name1() const;
    // "?" for any code outside the table.
    std::string Abbrev() const;

    void Assign(const TWinVersion& other) { SetIndex(other.Index()); }
    void SetToUnknown() { SetIndex(0); }
    // The running system's code, then its 64-bit form for Vista to 10 (OnChange may fire twice).
    void SetToCurrent();

private:
    std::int32_t FIndex = 0;
};

// The code of a Windows version text: the first of "10.", "6.3", "6.2", "6.1", "6.0", "5.2",
// "5.1", "5.0", "4." that the text contains gives 9 down to 1; none gives 0.
std::int32_t WinVersionCode(const std::string& versionText);

// Where SetToCurrent reads the running system's Windows version text. The system has no Windows
// management service, so the built-in source answers empty and the code is 0 "Unknown": a kernel
// release fed to the substring rule would be misread ("6.18" contains "6.1").
using WindowsVersionSource = std::function<std::string()>;
std::string WindowsVersionText();

// Replaces the version source for a scope (tests), then restores the one before.
class WindowsVersionSourceScope {
public:
    explicit WindowsVersionSourceScope(WindowsVersionSource source);
    ~WindowsVersionSourceScope();
    WindowsVersionSourceScope(const WindowsVersionSourceScope&) = delete;
    WindowsVersionSourceScope& operator=(const WindowsVersionSourceScope&) = delete;

private:
    WindowsVersionSource m_previous;
};

// The running platform as the cloud client reports it: the os-release name and the kernel
// release, e.g. "Debian GNU/Linux 13 (trixie); Linux 6.12.0"; parts that cannot be read are left
// out.
std::string PlatformVersionText();

// The program is a 64-bit process, so the system is 64-bit.
inline bool Is64BitWindows() {
    return true;
}

}  // namespace verdane
