#pragma once

namespace verdane {

// While one made with keep set lives, TPeriodList::Touch leaves a list whose fill is running as
// it stands. For the touches a run makes of the results of what it ran, when every fill running
// then waits on the run and reads those results only after it.
class RunningFillsKept {
public:
    explicit RunningFillsKept(bool keep = true);
    ~RunningFillsKept();
    RunningFillsKept(const RunningFillsKept&) = delete;
    RunningFillsKept& operator=(const RunningFillsKept&) = delete;

    // Some guard made with keep set lives on this thread.
    static bool Active();

private:
    bool m_keep;
};

}  // namespace verdane
