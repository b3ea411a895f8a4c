#pragma once

#include "platform/canvas/Color.h"

namespace verdane {

// The system colours of the application palette, read at every call so that a theme change
// shows at the next paint; indices the palette has no role for keep the built-in table's
// colours. The window program registers one with SetSystemColors; tests keep the built-in table.
class QtSystemColors : public SystemColorTable {
public:
    TColor color(int index) const override;
};

}  // namespace verdane
