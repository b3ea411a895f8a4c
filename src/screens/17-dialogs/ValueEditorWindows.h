#pragma once

#include <functional>

namespace verdane {

class TMonthlyPopupBase;
class TfrmEditBreedingCosts;
class TfrmEditCosts;
class TfrmEditHealthCosts;
class TfrmEditNote;
class TfrmExpTiming1;
class TfrmSchedule;

// The windows of the value editors, as the window program registers them: each shows its form
// modally and returns once it closed, the form's own close handlers called. Without a window a
// form's ShowModal closes it unconfirmed, so a headless caller changes nothing.
struct TValueEditorWindows {
    std::function<void(TMonthlyPopupBase&)> MonthlyPopup;
    std::function<void(TfrmEditHealthCosts&)> EditHealthCosts;
    std::function<void(TfrmEditBreedingCosts&)> EditBreedingCosts;
    std::function<void(TfrmEditCosts&)> EditCosts;
    std::function<void(TfrmExpTiming1&)> ExpTiming1;
    std::function<void(TfrmSchedule&)> Schedule;
    std::function<void(TfrmEditNote&)> EditNote;
};

// The process's windows, empty at start.
TValueEditorWindows& ValueEditorWindows();

// Replaces the windows for a scope (tests); the ones before return when it ends.
class ValueEditorWindowsScope {
public:
    explicit ValueEditorWindowsScope(TValueEditorWindows windows);
    ~ValueEditorWindowsScope();
    ValueEditorWindowsScope(const ValueEditorWindowsScope&) = delete;
    ValueEditorWindowsScope& operator=(const ValueEditorWindowsScope&) = delete;

private:
    TValueEditorWindows m_previous;
};

}  // namespace verdane
