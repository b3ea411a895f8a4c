#pragma once

#include "platform/canvas/Color.h"

#include <optional>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TReportCell;
class TReportCellEdit;
class TUndoObject;

// What the value editors' grids share.

// Read-only fields and locked cells.
inline constexpr TColor EditorReadOnlyColor = RGB(255, 255, 224);
inline constexpr TColor EditorHeaderColor = RGB(224, 224, 224);

// Every cell of the monthly popups and the schedule editor: white, no gradient, a visible black
// frame, the screen text size.
void SetUpEditorCell(TReportCell& cell);

// The rows of the editors' grids at the screen text size.
void SetEditorRowHeight(RAdudIvaruv& grid);

// The number typed into a cell. A text that is not a number is reported as the grid reports one
// ("'abc' is not a valid number.") and gives nothing: the cell keeps its value and nothing is
// stored.
std::optional<double> EnteredNumber(const TReportCellEdit& cell);

// The currency sign of the farm the object belongs to; "$" outside a farm.
std::string CurrencySignOf(TUndoObject* object);

}  // namespace verdane
