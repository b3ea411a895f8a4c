#pragma once

namespace tarnwell {

// Raised at the run's next check once SIGTERM, SIGINT or SIGHUP arrived. Not a std::exception,
// so that no archive's guard takes it for a failure of that archive: it unwinds the whole run,
// and every temporary folder on the way out is deleted by its owner.
struct TTerminated {
    int Signal = 0;
};

// Makes SIGTERM, SIGINT and SIGHUP only record their signal (system calls are restarted), so
// that the run ends at its next CheckTermination instead of dying with its folders left.
void InstallTerminationHandlers();

// The signal recorded by the handlers; 0 while none arrived.
int TerminationSignal();

// Raises TTerminated when a signal was recorded.
void CheckTermination();

}  // namespace tarnwell
