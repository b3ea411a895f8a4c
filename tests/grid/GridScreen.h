#pragma once

// A grid laid out on a recording canvas at 72 pixels per inch, so that points are pixels.

#include "GridFakes.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"

#include <functional>

namespace verdane::testing {

struct GridScreen {
    FakeGridHost host;
    RAdudIvaruv grid{&host};
    RecordingCanvas canvas;

    GridScreen() { canvas.setPixelsPerInch(72); }
    RAdudIvaruvGroup& group(int index = 0) { return grid.GetGroups(index); }
    RAdudIvaruvBand& data(int index = 0) { return group(index).Data(); }
    // A band of rows by columns, rows `height` points high, cells from `cell` (may be empty).
    static void shape(RAdudIvaruvBand& band, int rows, int columns, int height,
                      std::function<void(TReportCell&)> cell = {}) {
        band.SetRowCount(rows);
        band.SetColCount(columns);
        band.SetRowHeight(height);
        if (cell) band.OnGetCell = [cell](RAdudIvaruv&, TReportCell& c) { cell(c); };
    }
    // The layout paint and the drawing paint the layout asks for.
    void paint(int width, int height) {
        grid.SetPanelSize(width, height);
        grid.Paint(canvas);
        canvas.clear();
        grid.Paint(canvas);
    }
};

}  // namespace verdane::testing
