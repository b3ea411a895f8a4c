#pragma once

#include "platform/canvas/Color.h"

namespace verdane {

// What the report grid asks of the window that shows it. The widget registers one; a headless
// grid has none, never has the focus and repaints nothing.
class ReportGridHost {
public:
    virtual ~ReportGridHost() = default;
    // The grid's content or shape changed: paint it again.
    virtual void RequestRepaint() = 0;
    virtual bool HasFocus() const = 0;
    // The colour of the surface the grid paints on.
    virtual void SetPaintColor(TColor color) { (void)color; }
    // Paging was written (also by GroupCount): the tab strip follows it.
    virtual void PagingChanged() {}
};

// A drop-down editor of the grid (the list and the two date drop-downs): what the grid needs of
// it before the model behind it changes.
class ReportDropDown {
public:
    virtual ~ReportDropDown() = default;
    // Closes the drop-down; harmless when it is hidden already.
    virtual void Hide() = 0;
};

// The in-place editor of the grid, as far as the grid ends an edit.
class ReportCellEditor {
public:
    virtual ~ReportCellEditor() = default;
    // Leaves the cell; with DoSave the typed text is written to it first.
    virtual void DeActivate(bool DoSave, bool Refocus) = 0;
};

}  // namespace verdane
