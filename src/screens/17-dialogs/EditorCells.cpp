/*
 * Gives the value editors' grids their common look, number entry and currency sign, with text size
 * and row height read from the persisted screen settings.
 */
#include "screens/17-dialogs/EditorCells.h"

#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"

namespace verdane {

void SetUpEditorCell(TReportCell& cell) {
    cell.Color = clWhite;
    cell.GradientFill = false;
    cell.Frame.Show();
    cell.Size = VerdanePersist().ScreenText();
}

void SetEditorRowHeight(RAdudIvaruv& grid) {
    grid.SetRowHeight(VerdanePersist().ScreenRowHeight());
}

std::optional<double> EnteredNumber(const TReportCellEdit& cell) {
    double value = 0;
    // A typed 0 comes back as a value holding 0, so callers must test for presence, not for
    // non-zero.
    if (cell.TryAsFloat(value)) return value;
    NotifyHandler::Message("'" + cell.Text() + "' is not a valid number.");
    return std::nullopt;
}

std::string CurrencySignOf(TUndoObject* object) {
    // A null object skips the ancestor search and ends at the same "$".
    const TFarm* farm = object ? object->GetAncestor<TFarm>() : nullptr;
    return farm ? farm->Context().DollarSign() : "$";
}

}  // namespace verdane
