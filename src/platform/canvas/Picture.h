#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class Canvas;

// A recorded drawing at a size and resolution, kept as a file and drawn again stretched into a
// rectangle of any canvas (Canvas::drawPicture): the printed pages and the blocks queued for
// printing. Fonts are recorded in pixels of the picture, so a replay never rescales them apart
// from the drawing. The window layer makes them (a factory is registered); without one, as in
// console mode, there are none.
class Picture {
public:
    virtual ~Picture() = default;
    // The size and pixels per inch it was recorded at; 0 before it holds a drawing.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int PixelsPerInch() const = 0;
    // A canvas at that resolution to record on until EndRecording; what the picture held is
    // dropped.
    virtual Canvas& BeginRecording(int AWidth, int AHeight, int APixelsPerInch) = 0;
    // As BeginRecording, but the canvas's coordinates run over ALogicalWidth by ALogicalHeight,
    // mapped onto the picture's AWidth by AHeight. This default records only unmapped pictures
    // (equal sizes) and raises Error otherwise.
    virtual Canvas& BeginMappedRecording(int AWidth, int AHeight, int ALogicalWidth,
                                         int ALogicalHeight, int APixelsPerInch);
    virtual void EndRecording() = 0;
    // Raise Error naming the file when it cannot be written, or read as a picture.
    virtual void SaveToFile(const std::string& AFileName) const = 0;
    virtual void LoadFromFile(const std::string& AFileName) = 0;
};

using PictureFactory = std::function<std::unique_ptr<Picture>()>;

// A new, empty picture from the registered factory; Error "Printing needs the window program."
// without one.
std::unique_ptr<Picture> CreatePicture();

// Registers the factory for a scope; the one before it returns when it ends.
class PictureFactoryRegistration {
public:
    explicit PictureFactoryRegistration(PictureFactory AFactory);
    ~PictureFactoryRegistration();
    PictureFactoryRegistration(const PictureFactoryRegistration&) = delete;
    PictureFactoryRegistration& operator=(const PictureFactoryRegistration&) = delete;

private:
    friend std::unique_ptr<Picture> CreatePicture();
    PictureFactory m_factory;
    PictureFactoryRegistration* m_previous;
};

}  // namespace verdane
