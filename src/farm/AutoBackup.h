#pragma once

namespace verdane {

// Whether the window program is writing the automatic backup of the open farms; legacy writers
// then keep the run's model numbers that a save would drop. Process-wide; set through the scope.
bool AutoBackupInProgress();

class AutoBackupScope {
public:
    AutoBackupScope();
    ~AutoBackupScope();
    AutoBackupScope(const AutoBackupScope&) = delete;
    AutoBackupScope& operator=(const AutoBackupScope&) = delete;

private:
    bool m_previous;
};

}  // namespace verdane
