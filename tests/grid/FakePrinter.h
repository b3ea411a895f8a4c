#pragma once

// A printer that records what the grid asks of it, over recording canvases at 72 pixels per
// inch (points are pixels). It can be told to fail at one of its calls.

#include "grid/PrinterDevice.h"
#include "platform/canvas/RecordingCanvas.h"

#include <string>
#include <vector>

namespace verdane::testing {

class FakePrinter : public PrinterDevice {
public:
    FakePrinter(int width = 500, int height = 400) : width(width), height(height) {
        page.setPixelsPerInch(72);
        measuring.setPixelsPerInch(72);
    }
    int PageWidth() const override {
        failAt("PageWidth");
        return width;
    }
    int PageHeight() const override {
        failAt("PageHeight");
        return height;
    }
    int PixelsPerInchX() const override { return resolution; }
    void SetTitle(const std::string& ATitle) override { log.push_back("title " + ATitle); }
    void BeginDoc() override {
        failAt("BeginDoc");
        log.push_back("begin");
    }
    void NewPage() override {
        failAt("NewPage");
        log.push_back("new page");
    }
    void EndDoc() override { log.push_back("end"); }
    Canvas& PageCanvas() override { return page; }
    Canvas& MeasuringCanvas() override { return measuring; }

    int width;
    int height;
    int resolution = 72;
    RecordingCanvas page;
    RecordingCanvas measuring;
    std::vector<std::string> log;
    // The call that raises the printer error; empty for none.
    std::string failing;

private:
    void failAt(const std::string& call) const {
        if (call == failing) throw PrinterError("The printer is out of paper.");
    }
};

}  // namespace verdane::testing
