/*
 * Keeps a plain pointer to the registered form maker, and works out the height and the place that
 * an editor's form needs.
 */
#include "screens/20-dairy/MilkEditorDialog.h"

#include "grid/PrintInfo.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"

#include <algorithm>

namespace verdane {

namespace {

MilkEditorDialog* g_milkEditorDialog = nullptr;

}  // namespace

MilkEditorDialog* RegisteredMilkEditorDialog() {
    return g_milkEditorDialog;
}

MilkEditorDialogScope::MilkEditorDialogScope(MilkEditorDialog& dialog)
    : m_previous(g_milkEditorDialog) {
    // The dialog is not owned. Nested scopes must end in reverse order, as each puts back the
    // pointer it found.
    g_milkEditorDialog = &dialog;
}

MilkEditorDialogScope::~MilkEditorDialogScope() {
    g_milkEditorDialog = m_previous;
}

int ScreenGridHeight(RAdudIvaruv& grid) {
    grid::TPrintInfo& screen = grid.ScreenDest();
    if (screen.PixelsPerPoint() == 0 && screen.Canvas == nullptr) {
        RecordingCanvas measuring;
        // The measuring canvas lives only in this block, so the pointer to it is cleared before
        // the block ends.
        screen.Canvas = &measuring;
        screen.PixelsPerPoint();
        screen.Canvas = nullptr;
    }
    return grid.MinHeightWithoutScrolling();
}

TPoint KeepFormInWorkArea(TPoint at, int width, int height, const TRect& workArea) {
    TPoint place = at;
    place.X = std::min(place.X, workArea.Right - width);
    place.Y = std::min(place.Y, workArea.Bottom - height);
    // The left and top limits come last and so win: a width of 900 in an area from 0 to 800 gives
    // -100, then 0.
    place.X = std::max(place.X, workArea.Left);
    place.Y = std::max(place.Y, workArea.Top);
    return place;
}

}  // namespace verdane
