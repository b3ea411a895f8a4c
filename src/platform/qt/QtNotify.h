#pragma once

#include "platform/notify/Notify.h"

namespace verdane {

// The window program's notify handlers while it lives: a message is an OK message box posted to
// the event loop (so it never opens inside a paint), the beep is the desktop's. Needs a
// QApplication.
class QtNotify {
public:
    QtNotify();

private:
    NotifyHandler m_handler;
};

}  // namespace verdane
