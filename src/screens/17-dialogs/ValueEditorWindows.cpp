/*
 * Keeps the process's one set of editor windows in a function static, built on first use, and lets
 * a scope object swap it out and back.
 */
#include "screens/17-dialogs/ValueEditorWindows.h"

#include <utility>

namespace verdane {

namespace {

TValueEditorWindows& valueEditorWindows() {
    static TValueEditorWindows windows;
    return windows;
}

}  // namespace

TValueEditorWindows& ValueEditorWindows() {
    return valueEditorWindows();
}

ValueEditorWindowsScope::ValueEditorWindowsScope(TValueEditorWindows windows)
    : m_previous(std::move(valueEditorWindows())) {
    valueEditorWindows() = std::move(windows);
}

ValueEditorWindowsScope::~ValueEditorWindowsScope() {
    // Nested scopes must end in reverse order, or an older set is overwritten.
    valueEditorWindows() = std::move(m_previous);
}

}  // namespace verdane
