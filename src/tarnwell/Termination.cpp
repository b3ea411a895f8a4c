/*
 * Turns termination signals into a flag that the run polls: the handler only stores a number, and
 * the exception is raised later from ordinary code, where unwinding is possible.
 */
#include "tarnwell/Termination.h"

#include <csignal>
#include <initializer_list>

namespace tarnwell {

namespace {

volatile std::sig_atomic_t recordedSignal = 0;

extern "C" void recordSignal(int signal) {
    // The first signal is kept; later ones do not replace it.
    if (recordedSignal == 0) recordedSignal = signal;
}

}  // namespace

void InstallTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int TerminationSignal() {
    return recordedSignal;
}

void CheckTermination() {
    if (const int signal = recordedSignal) throw TTerminated{signal};
}

}  // namespace tarnwell
