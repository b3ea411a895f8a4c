#pragma once

#include "platform/canvas/Picture.h"

#include <QPicture>

#include <memory>

class QPainter;

namespace verdane {

class PainterCanvas;

// A picture kept as a QPicture: recorded through the canvas over QPainter, saved with its size
// and resolution, drawn stretched by PainterCanvas::drawPicture.
class QtPicture : public Picture {
public:
    QtPicture();
    ~QtPicture() override;

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int PixelsPerInch() const override { return m_pixelsPerInch; }
    Canvas& BeginRecording(int AWidth, int AHeight, int APixelsPerInch) override;
    // The painter scales the logical size onto the picture's.
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int ALogicalWidth, int ALogicalHeight,
                                 int APixelsPerInch) override;
    void EndRecording() override;
    void SaveToFile(const std::string& AFileName) const override;
    void LoadFromFile(const std::string& AFileName) override;

    const QPicture& Recorded() const { return m_picture; }

private:
    QPicture m_picture;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterCanvas> m_canvas;
    int m_width = 0;
    int m_height = 0;
    int m_pixelsPerInch = 0;
};

// The factory the window program and the Qt tests register.
std::unique_ptr<Picture> MakeQtPicture();

}  // namespace verdane
