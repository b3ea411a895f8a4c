#include "platform/canvas/Canvas.h"

namespace verdane {

void Canvas::lineTo(int x, int y) {
    drawLine(m_penPos, {x, y});
    m_penPos = {x, y};
}

}  // namespace verdane
