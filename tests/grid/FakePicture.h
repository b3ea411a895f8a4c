/*
 * Stands in for a real picture: BeginRecording hands out the canvas, EndRecording marks the
 * picture as recorded, and the file methods store and restore the size as a line of text. Calls
 * drawn on the canvas are not saved, so a loaded picture knows its size but not its content.
 */
#pragma once

// A picture that records onto a recording canvas and keeps only its size in its file, for the
// print queue's headless tests.

#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"

#include <fstream>
#include <memory>
#include <string>

namespace verdane::testing {

class FakePicture : public Picture {
public:
    int Width() const override { return width; }
    int Height() const override { return height; }
    int PixelsPerInch() const override { return pixelsPerInch; }
    Canvas& BeginRecording(int AWidth, int AHeight, int APixelsPerInch) override {
        canvas.clear();
        canvas.setPixelsPerInch(APixelsPerInch);
        width = AWidth;
        height = AHeight;
        pixelsPerInch = APixelsPerInch;
        return canvas;
    }
    void EndRecording() override { isRecorded = true; }
    void SaveToFile(const std::string& AFileName) const override {
        std::ofstream out(AFileName, std::ios::trunc);
        out << "fake " << width << ' ' << height << ' ' << pixelsPerInch;
        // One check covers opening and writing, as a stream that failed to open stays failed.
        if (!out) throw Error("Unable to write the picture " + AFileName + ".");
    }
    void LoadFromFile(const std::string& AFileName) override {
        std::ifstream in(AFileName);
        std::string mark;
        // Accepts a text such as "fake 100 50 600". A failed load can already have changed the
        // size fields, but fileName is set only after success.
        if (!(in >> mark) || mark != "fake" || !(in >> width >> height >> pixelsPerInch))
            throw Error("The file " + AFileName + " is not a picture.");
        fileName = AFileName;
    }

    RecordingCanvas canvas;
    int width = 0;
    int height = 0;
    int pixelsPerInch = 0;
    bool isRecorded = false;
    std::string fileName;
};

// Registers fake pictures for a scope.
struct FakePictures {
    // Lasts as long as this object, so it must outlive the code that asks for pictures.
    PictureFactoryRegistration registration{[] { return std::make_unique<FakePicture>(); }};
};

}  // namespace verdane::testing
