#pragma once

#include <memory>

namespace verdane {

class Canvas;

// A canvas over a one-pixel image, for measuring text in the fonts the screen uses outside a
// paint. Needs a QGuiApplication.
class MeasuringCanvas {
public:
    MeasuringCanvas();
    ~MeasuringCanvas();
    MeasuringCanvas(const MeasuringCanvas&) = delete;
    MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;
    Canvas& canvas();

private:
    struct Surface;
    std::unique_ptr<Surface> m_surface;
};

}  // namespace verdane
