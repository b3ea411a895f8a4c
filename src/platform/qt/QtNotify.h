#pragma once

#include "platform/notify/Notify.h"
#include "platform/notify/PendingEvents.h"
#include "platform/serial/SerialDispatch.h"

#include <string>

namespace verdane {

// The window program's notify handlers while it lives: a message is an OK message box posted to
// the event loop (so it never opens inside a paint), the beep is the desktop's. Needs a
// QApplication. The message boxes carry the given title.
class QtNotify {
public:
    explicit QtNotify(std::string title = {});

private:
    NotifyHandler m_handler;
    // A wait on the interface thread runs the event loop once.
    PendingEventsHandler m_pendingEvents;
    // A serial port's events reach their handlers through the event loop.
    SerialDispatchHandler m_serialDispatch;
};

}  // namespace verdane
