#pragma once

#include <functional>

class QWidget;

namespace verdane {

class TfrmCloudSyncDialog;

// How the window thread waits while a cloud request runs on its worker: its windows repaint,
// and only the synchronisation's progress window takes input, so that its Later button stops a
// running download. The program's other windows take nothing meanwhile: their input is
// dropped, close requests are refused and timers fire only after the request (a skipped tick
// comes again); calls queued before the request still run, and a request one of them makes is
// refused by the connection. Registered as the connection's wait hook for the object's
// lifetime.
class CloudRequestWait {
public:
    // The progress window to let input through to (null while there is none), and the
    // synchronisation state whose cancellation ends the running request.
    using WindowSource = std::function<QWidget*()>;
    using StateSource = std::function<const TfrmCloudSyncDialog*()>;
    CloudRequestWait(WindowSource progressWindow, StateSource progressState);
    ~CloudRequestWait();
    CloudRequestWait(const CloudRequestWait&) = delete;
    CloudRequestWait& operator=(const CloudRequestWait&) = delete;

    void Wait(const std::function<bool()>& isFinished, const std::function<void()>& cancel) const;

private:
    WindowSource m_progressWindow;
    StateSource m_progressState;
};

}  // namespace verdane
