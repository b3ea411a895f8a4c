/*
 * Keeps a tiny image with an open painter, so text can be measured at any time.
 */
#include "controls/MeasuringCanvas.h"

#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>

namespace verdane {

// Member order matters: the painter must end before its image is destroyed.
struct MeasuringCanvas::Surface {
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter{&image};
    PainterCanvas canvas{painter};
};

MeasuringCanvas::MeasuringCanvas() : m_surface(std::make_unique<Surface>()) {}

MeasuringCanvas::~MeasuringCanvas() = default;

Canvas& MeasuringCanvas::canvas() {
    return m_surface->canvas;
}

}  // namespace verdane
