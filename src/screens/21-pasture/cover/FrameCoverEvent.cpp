/*
 * Presents one cover point of a farm or a block: its date, its average cover, where that figure
 * comes from and, at farm level, a table of the blocks' covers. Refresh turns the selected point
 * into plain display fields for the window and announces them through OnRelayout and OnRefreshed.
 * The table's callbacks read the logs directly when a cell is drawn. The edit handlers share one
 * order: check the lock, add an undo entry, take a snapshot, change the data, then Refresh.
 */
#include "screens/21-pasture/cover/FrameCoverEvent.h"

#include "Common/Calendar.h"
#include "Common/ImportEventID.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "model/PeriodList.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameCoverEvent::Class() {
    return DeclareFrameDisplayClass<TFrameCoverEvent>("TFrameCoverEvent", TFrameDisplay::Class());
}

namespace {

constexpr TColor CoverEventReadOnlyColor = RGB(255, 255, 224);
constexpr TColor CoverEventOriginGrey = RGB(128, 128, 128);

// True for covers that rest on entered figures, given directly or through paddocks, as opposed to
// those from blocks or the model.
bool coverEventFromMeasured(TCoverFrom from) {
    return from == TCoverFrom::cfSupplied || from == TCoverFrom::cfPaddocks;
}

}  // namespace

TFrameCoverEvent::TFrameCoverEvent() : m_table(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    RAdudIvaruv& grid = *m_table;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(4);
    // The table starts empty; Refresh gives it a row per block at farm level.
    group.Data().SetRowCount(0);
    group.Data().SetColCount(4);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetColHeader(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetData(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameCoverEvent::~TFrameCoverEvent() = default;

// Casts the selection afresh on each call, so there is no stored pointer to go stale when the
// selection moves.
TCoverPoint* TFrameCoverEvent::Point() const {
    return dynamic_cast<TCoverPoint*>(SelObject());
}

TPlan* TFrameCoverEvent::Plan() const {
    TCoverPoint* point = Point();
    TCoverLog* log = point ? point->Log() : nullptr;
    return log ? log->Plan() : nullptr;
}

bool TFrameCoverEvent::IsLocked() const {
    TPlan* plan = Plan();
    return Locked() || (plan && plan->Locked());
}

// Fits the block to its contents but caps it by the window. At farm level a table of 200 in a
// client height of 600 gives min(333, 590) + 40 = 373; with a client height of 300 it gives 290 +
// 40 = 330. Below farm level tableHeight is ignored and the uncapped result is 153.
int TFrameCoverEvent::BlockHeight(bool farmLevel, int tableHeight, int clientHeight) {
    const int extra = farmLevel ? tableHeight + 10 : -10;
    return std::min(extra + 123, clientHeight - 10) + 40;
}

void TFrameCoverEvent::Refresh() {
    TFrameDisplay::Refresh();
    m_backColor = Palette().Properties.Face();
    TCoverPoint* point = Point();
    TPlan* plan = Plan();
    RAdudIvaruvGroup& group = m_table->GetGroups(0);
    // Without a point or plan the table is emptied and hidden. The listener is still called, but
    // the other display fields keep their last values.
    if (!point || !plan) {
        m_isTableVisible = false;
        group.Data().SetRowCount(0);
        if (OnRefreshed) OnRefreshed();
        return;
    }
    TCoverLog* log = point->Log();
    // A log owned directly by the plan is the farm's; any other is treated as a block's.
    m_isFarmLevel = log->OwnerPlan() != nullptr;
    m_coverCaption = m_isFarmLevel ? "Farm Average Cover" : "Block Average Cover";
    TCoverEvent* event = point->Event();
    m_eventSourceText = event ? event->FromDisplaySource() : std::string();

    const int rows = m_isFarmLevel ? log->Blocks().Count() : 0;
    // Compares with the state of the previous refresh, so it must be worked out before the two
    // lines below overwrite that state.
    const bool relayout = m_isTableVisible != m_isFarmLevel || group.Data().RowCount() != rows;
    m_isTableVisible = m_isFarmLevel;
    group.Data().SetRowCount(rows);

    // The model run and the status update come before the point's origin and display value are
    // read below, since these can come from the model.
    plan->ModelPeriods().AllUnits().ForceRun(false);
    plan->Covers().UpdateStatus(point->Date());
    m_table->Invalidate();
    Title().SetPageName(point->Caption());

    // These limits are also what edtDateValidate checks a new date against. Without a calendar the
    // earlier ones stay.
    if (TCalendar* cal = plan->Cal()) {
        m_dateMin = cal->Run()->StartDateInt();
        m_dateMax = cal->Run()->EndDateInt();
    }
    m_date = point->Date();
    const auto source = static_cast<TEventSource>(event ? event->EventSource() : 0);
    m_dateTextColor = TImportEventID::TextColorBySource(source);

    const TCoverFrom from = point->From();
    // A supplied cover becomes the value. Any other leaves the value at 0 and shows the derived
    // figure as a prompt, so 1875.4 appears as "1875"; a derived 0 gives no prompt.
    if (from == TCoverFrom::cfSupplied) {
        m_coverValue = point->Mass();
        m_coverPrompt.clear();
    } else {
        m_coverValue = 0.0f;
        const float shown = point->Display();
        m_coverPrompt = shown != 0.0f ? FormatFloat("0", shown) : std::string();
    }
    m_isSourceVisible = from == TCoverFrom::cfPaddocks || from == TCoverFrom::cfBlocks ||
                        from == TCoverFrom::cfModel;
    switch (from) {
        case TCoverFrom::cfPaddocks:
            m_sourceText = "(from paddocks)";
            break;
        case TCoverFrom::cfBlocks:
            m_sourceText = "(from blocks)";
            break;
        // A block's modelled cover is credited to the farm when the farm has a measured cover on
        // the same day. Otherwise the label stays visible but empty.
        case TCoverFrom::cfModel:
            m_sourceText =
                !m_isFarmLevel && coverEventFromMeasured(plan->Covers().GetFromOn(point->Date()))
                    ? "(from farm cover)"
                    : "";
            break;
        default:
            m_sourceText.clear();
            break;
    }
    m_headerColor = TImportEventID::ColorBySource(source);
    m_headerShadow = DarkenColor(m_headerColor, 30);
    m_headerHighlight = LightenColor(m_headerColor, 30);
    m_isLogoVisible = source == TEventSource::esFarmIQ;
    // Layout comes first, so that OnRefreshed finds the window already arranged for the new table
    // size.
    if (relayout && OnRelayout) OnRelayout();
    if (OnRefreshed) OnRefreshed();
}

// Null without a point or for a row outside the blocks, which the callers take as nothing to draw
// or edit.
TCoverLog* TFrameCoverEvent::blockLog(int row) const {
    TCoverPoint* point = Point();
    if (!point) return nullptr;
    TCoverLogList& blocks = point->Log()->Blocks();
    return row >= 0 && row < blocks.Count() ? blocks.GetLog(row) : nullptr;
}

void TFrameCoverEvent::GetColHeader(TReportCell& cell) {
    static const char* const headers[] = {"Block", "Area", "Cover", ""};
    static const double widths[] = {2.5, 1.0, 1.0, 1.0};
    if (cell.Col < 0 || cell.Col > 3) return;
    cell.SetText(headers[cell.Col]);
    cell.ColWidth = widths[cell.Col];
    cell.Color = RGB(224, 224, 224);
    cell.Frame.Bottom.Show();
    // The last column holds remarks: without frames and in the window's face colour, it looks like
    // text beside the table.
    if (cell.Col == 3) {
        cell.Frame.Top.Hide();
        cell.Frame.Right.Hide();
        cell.Frame.Bottom.Hide();
        cell.Color = clBtnFace;
    }
}

void TFrameCoverEvent::GetData(TReportCell& cell) {
    TCoverLog* log = blockLog(cell.Row);
    TCoverPoint* point = Point();
    if (!log || !point) return;
    const std::int32_t day = point->Date();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == m_table->GetGroups(0).Data().RowCount() - 1) cell.Frame.Bottom.Shadow();
    switch (cell.Col) {
        case 0:
            cell.SetText(log->Name());
            cell.Color = RGB(224, 224, 224);
            cell.SetState(TCellState::csSelectable);
            cell.Alignment = TCellAlignment::caCenterLeft;
            cell.WideStr = point->Log()->Blocks().LongestName();
            cell.Frame.Left.Show();
            break;
        case 1: {
            const float area = log->GetAreaOn(day);
            cell.SetState(TCellState::csSelectable);
            cell.Alignment = TCellAlignment::caCenterRight;
            cell.BlankZero = true;
            cell.WideStr = "00.0";
            // Small areas keep one decimal: 9.5 is shown as "9.5" and 12.3 as "12". Both fit the
            // width sample above.
            cell.Decimals = area < 10.0f ? 1 : 0;
            cell.Color = CoverEventReadOnlyColor;
            cell.SetAsFloat(area);
            break;
        }
        case 2:
            cell.SetState(IsLocked() ? TCellState::csSelectable : TCellState::csEditable);
            cell.Alignment = TCellAlignment::caCenterRight;
            cell.BlankZero = true;
            cell.WideStr = "0000";
            cell.Frame.Right.Shadow();
            // The same split as in Refresh: an entered cover is the cell's value, a derived one
            // just a prompt over a blanked zero.
            if (log->GetFromOn(day) == TCoverFrom::cfSupplied) {
                cell.SetAsFloat(log->GetMassOn(day));
            } else {
                cell.SetAsFloat(0.0);
                const float shown = log->GetDisplayMassOn(day);
                if (shown != 0.0f) cell.Prompt = FormatFloat("0", shown);
            }
            break;
        case 3: {
            cell.Frame.Left.Shadow();
            cell.Frame.Top.Hide();
            cell.Frame.Right.Hide();
            cell.Frame.Bottom.Hide();
            cell.Color = clBtnFace;
            cell.TextColor = CoverEventOriginGrey;
            cell.Alignment = TCellAlignment::caLeft;
            // Says where a block's cover comes from when it was not entered in this table. A
            // modelled block is credited to the farm if the farm's point is itself measured; other
            // origins leave the cell empty.
            const TCoverFrom from = log->GetFromOn(day);
            if (from == TCoverFrom::cfPaddocks)
                cell.SetText("(from paddocks)");
            else if (from == TCoverFrom::cfModel && coverEventFromMeasured(point->From()))
                cell.SetText("(from farm cover)");
            break;
        }
        default:
            break;
    }
}

void TFrameCoverEvent::DataAfterEdit(TReportCellEdit& cell) {
    TCoverLog* log = blockLog(cell.Row);
    TCoverPoint* point = Point();
    TPlan* plan = Plan();
    // Column 2, the cover, is the one column that takes edits.
    if (!log || !point || !plan || cell.Col != 2 || IsLocked()) return;
    UndoLog().Add("", "Cover", "");
    // Snapshots the whole plan, as the edit lands in a block's log and not in the point shown. It
    // has to precede SetMassOn, or undo would bring back the new value.
    plan->SaveSnapshot();
    log->SetMassOn(point->Date(), static_cast<float>(cell.AsFloat()));
    Refresh();
}

void TFrameCoverEvent::edtCoverValidate(float value) {
    TCoverPoint* point = Point();
    if (!point || IsLocked()) return;
    UndoLog().Add("", "Cover", "");
    // Here the change stays within the point, so a snapshot of the point is taken instead of one
    // of the plan.
    point->SaveSnapshot();
    point->SetMass(value);
    Refresh();
}

void TFrameCoverEvent::edtDateValidate(std::int32_t day) {
    TCoverPoint* point = Point();
    TPlan* plan = Plan();
    // An unchanged date returns early, so that leaving the field untouched adds no undo entry.
    if (!point || !plan || IsLocked() || day == point->Date()) return;
    // The first and last day of the run are both allowed. A date outside is dropped without a
    // message and the point stays where it was.
    if (day < m_dateMin || day > m_dateMax) return;
    TCoverLog* log = point->Log();
    UndoLog().Add("Change", "Cover Date", "");
    plan->SaveSnapshot();
    log->ChangeDate(point->Date(), day);
    // After the move the point is looked up again by its new day and becomes the selection, here
    // and in the window. Refresh reads the selection, so this has to happen before it.
    TCoverPoint* moved = log->FindOrCreateOn(day);
    SetSelObject(moved);
    if (OnSetSelection) OnSetSelection(moved);
    Refresh();
}

void TFrameCoverEvent::btnCalculateClick() {
    // The calculator takes points of this type alone; for any other the button does nothing.
    auto* point = dynamic_cast<TCoverPointB*>(Point());
    TPlan* plan = Plan();
    if (!point || !plan || IsLocked()) return;
    UndoLog().Add("Calculate", "Cover", "");
    point->SaveSnapshot();
    {
        // Declaration order matters, because locals are destroyed in reverse: first the dialog,
        // then touch, which marks the log as changed, and last the guard. The log is therefore
        // touched while the guard still holds, even if the dialog throws.
        SuspendGuard quiet(*plan);
        struct TouchOnExit {
            TCoverLog& log;
            ~TouchOnExit() { log.Touch(); }
        } touch{*point->Log()};
        TfrmCoverCalc2 dialog;
        dialog.FarmLevel = m_isFarmLevel;
        dialog.SetEvent(point);
        dialog.ShowModal();
    }
    // Stands outside the block so that the guard has been released before the model runs again in
    // Refresh.
    Refresh();
}

}  // namespace verdane
