/*
 * Shows the state and event history of the selected paddocks, with a detail grid for a chosen crop
 * or nitrogen event, and changes them through action buttons, a delete column and typed cells.
 * Refresh finds plan, farm, calendar and wedge from the selection; UpdateButtons then takes the
 * merged history that the event rows index, and EnterEventCell fills the detail from one of its
 * entries. Changes check the lock, add an undo entry and save a snapshot before they touch the
 * model. The history, crop and nitrogen pointers are borrowed, so they are taken again or cleared
 * when the selection or the events change.
 */
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockList.h"
#include "farm/Plan.h"
#include "grid/PrintInfo.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CropList.h"
#include "land/FWHistory.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/LandEvent.h"
#include "land/NitrogenList.h"
#include "platform/canvas/Canvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ViewHost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameWedgePaddockInspector::Class() {
    return DeclareFrameDisplayClass<TFrameWedgePaddockInspector>(
        "TFrameWedgePaddockInspector", TFrameDisplay::Class(), {"", "wedgeday", 0});
}

namespace {

constexpr TColor InspectorLabelColor = RGB(223, 227, 232);
constexpr TColor InspectorValueColor = RGB(255, 255, 224);
constexpr TColor InspectorSelectedColor = RGB(166, 202, 240);
constexpr int InspectorDeleteImage = 2;
constexpr int InspectorCropRows = 6;
constexpr int InspectorNitrogenRows = 7;
constexpr int InspectorStateRows = 6;

// Conservation counts as being in crop, nitrogen does not. UpdateButtons relies on this split to
// decide which actions apply.
bool inspectorIsInCrop(TPaddockStatus status) {
    switch (status) {
        case TPaddockStatus::psConservation:
        case TPaddockStatus::psCashCrop:
        case TPaddockStatus::psFeedCrop:
        case TPaddockStatus::psForageCrop:
            return true;
        default:
            return false;
    }
}

// Reading each byte as unsigned char keeps tolower defined for bytes above 127. The result serves
// only as a sort key; the menus show the original names.
std::string inspectorLower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void inspectorLabel(TReportCell& cell, const std::string& text) {
    cell.Color = InspectorLabelColor;
    cell.Alignment = TCellAlignment::caLeft;
    cell.SetText(text);
}

}  // namespace

TFrameWedgePaddockInspector::TFrameWedgePaddockInspector()
    : m_fairReport1(std::make_unique<RAdudIvaruv>()),
      m_fairReportDetail(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    m_buttons[0] = {"Into Crop", "Put paddock(s) into crop", false};
    m_buttons[1] = {"Conserve", "Close paddock(s) for conservation", false};
    m_buttons[2] = {"Nitrogen", "Apply nitrogen fertiliser", false};
    m_buttons[3] = {"Pasture", "Restore paddock(s) to pasture", false};

    RAdudIvaruv& grid = *m_fairReport1;
    grid.MaxColWidth = 90;
    grid.SetBorder(false);
    // The state rows use the header band and the events the data band, so one grid shows both. Row
    // 0 of the data band is the "Events" caption, which is why that band has one row even without
    // events.
    grid.ColHeader().SetRowCount(InspectorStateRows);
    grid.ColHeader().SetColCount(3);
    grid.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetStateCell(cell); };
    grid.Data().SetRowCount(1);
    grid.Data().SetColCount(3);
    grid.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetEventCell(cell); };
    grid.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawEventCell(cell); };
    grid.Data().OnEnterCell = [this](RAdudIvaruv&, TReportCellID& cell) {
        EnterEventCell(cell.Row);
    };
    // Entering a cell selects its event, while a click matters only in the delete column; both
    // callbacks can follow from one mouse press.
    grid.Data().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) {
        ClickEventCell(cell.Col, cell.Row);
    };

    RAdudIvaruv& detail = *m_fairReportDetail;
    detail.MaxColWidth = 90;
    detail.SetBorder(false);
    detail.ColHeader().SetRowCount(0);
    detail.Data().SetColCount(2);
    // FLastDetailRow is the index of the last row, so the count is one more.
    detail.Data().SetRowCount(FLastDetailRow + 1);
}

TFrameWedgePaddockInspector::~TFrameWedgePaddockInspector() = default;

bool TFrameWedgePaddockInspector::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// The start of the calendar run, used as the lower limit for dates; 0 when there is no calendar.
std::int32_t TFrameWedgePaddockInspector::runStart() const {
    return FCal ? FCal->Run()->StartDateInt() : 0;
}

std::int32_t TFrameWedgePaddockInspector::runEnd() const {
    return FCal ? FCal->Run()->EndDateInt() : 0;
}

void TFrameWedgePaddockInspector::contentChanged() {
    if (onContentChanged) onContentChanged();
}

// The order matters: the objects are found first, then the menus, which need the farm, then the
// buttons, which set the history and the last row used further down. The selected row is entered
// only after that, and the height is measured last.
void TFrameWedgePaddockInspector::Refresh() {
    TFrameDisplay::Refresh();
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    // The old crop or nitrogen may not belong to the new selection, so both are dropped before a
    // cell can read them; entering a row below sets them again.
    FCrop = nullptr;
    FNitrogen = nullptr;
    FillCropMenus();
    UpdateButtons();
    const TColor background = Palette().Background.Face();
    for (RAdudIvaruv* grid : {m_fairReport1.get(), m_fairReportDetail.get()}) {
        grid->BackColor1 = background;
        grid->BackColor2 = background;
    }
    m_headerFace2 = Palette().Header.Face();
    m_headerText2 = Palette().Header.Text();
    Title().SetPageName(FWedge ? FWedge->Paddocks().SelCaption() : std::string());
    Title().SetIncludeObject(false);
    SetShowPopout(false);
    // A flagged event is one to be selected once: its row is taken and the flag cleared. Row 0 is
    // the caption, so the event at index 2 becomes row 3. If several are flagged, the last one
    // wins and the flags of the others are cleared too.
    if (m_history) {
        FLastRow = m_history->Count();
        int flagged = -1;
        for (int i = 0; i < m_history->Count(); ++i) {
            TFWEvent& event = *m_history->GetEvent(i);
            if (!event.Flagged) continue;
            flagged = i + 1;
            event.Flagged = false;
            // The merged list is a copy: the paddocks' own entries carry the flag too.
            TFWPaddockList& paddocks = FWedge->Paddocks();
            // One event can appear in the histories of several selected paddocks, so each of them
            // is searched and entries are matched by Equals, not by address. A flag left behind
            // could select the row again at a later refresh.
            for (int p = 0; p < paddocks.SelCount(); ++p) {
                TFWHistory& own = paddocks.GetSelPaddock(p)->History();
                for (int k = 0; k < own.Count(); ++k)
                    if (own.GetEvent(k)->Equals(event)) own.GetEvent(k)->Flagged = false;
            }
        }
        if (flagged > 0) FSelectRow = flagged;
    }
    m_fairReport1->Data().SetRowCount(FLastRow + 1);
    m_fairReport1->Data().ResetSpanInfo();
    m_fairReport1->ColHeader().ResetSpanInfo();
    m_fairReport1->Invalidate();
    // The detail is hidden first, so it stays hidden when the selected row is out of range or its
    // event is neither crop nor nitrogen.
    m_isDetailVisible = false;
    m_headerCaption2.clear();
    // The row is entered as a click would, without moving the focus from the charts (their
    // arrow keys move the selection).
    if (FSelectRow >= 1 && FSelectRow <= FLastRow) EnterEventCell(FSelectRow);
    // Measured only now because the height depends on the number of event rows set above.
    m_clientHeight = GetGridHeight() + 20;
    // UpdateButtons and EnterEventCell may have raised this callback already; this call comes
    // after the new height is stored.
    contentChanged();
}

// Switches the buttons off first, so a missing wedge or an empty selection leaves them off. It
// also takes the history and row count again, which is why the methods that change paddocks call
// it at the end.
void TFrameWedgePaddockInspector::UpdateButtons() {
    for (TWedgeActionButton& button : m_buttons) button.Enabled = false;
    m_history = nullptr;
    if (FWedge) {
        TFWPaddockList& list = FWedge->Paddocks();
        const int count = list.SelCount();
        if (count > 0) {
            // The statuses are judged on the first view day, the same date runAction passes to its
            // changes.
            const std::int32_t date = FWedge->WedgeDay1();
            // These two start as true and mean something only because at least one paddock is
            // selected.
            bool isAllInCrop = true;
            bool isAllNitrogen = true;
            bool isAnyInCrop = false;
            for (int i = 0; i < count; ++i) {
                const TPaddockStatus status = list.GetSelPaddock(i)->Paddock->GetStatusOn(date);
                const bool isInCrop = inspectorIsInCrop(status);
                isAllInCrop = isAllInCrop && isInCrop;
                isAnyInCrop = isAnyInCrop || isInCrop;
                isAllNitrogen = isAllNitrogen && status == TPaddockStatus::psNitrogen;
            }
            // With one paddock in crop and one on nitrogen, all four buttons are enabled. With
            // every paddock in crop only "Pasture" is left, and with every paddock on nitrogen
            // only "Into Crop" and "Conserve".
            btnCrop().Enabled = !isAllInCrop;
            btnCons().Enabled = !isAllInCrop;
            btnNitrogen().Enabled = !isAllNitrogen && !isAllInCrop;
            btnPasture().Enabled = isAnyInCrop;
        }
        // Points into the wedge's paddock list and is not owned. It is taken even when no paddock
        // is selected.
        m_history = &list.SelHistory();
    }
    // The lock is applied last so that it overrides whatever the statuses allowed.
    if (IsLocked())
        for (TWedgeActionButton& button : m_buttons) button.Enabled = false;
    FLastRow = m_history ? m_history->Count() : 0;
    // One row more than there are events, for the caption row.
    m_fairReport1->Data().SetRowCount(FLastRow + 1);
    m_fairReport1->Data().ResetSpanInfo();
    m_fairReport1->Invalidate();
    contentChanged();
}

// Bought and calf feeds are left out; conserved feeds go to the "Conserve" menu and the rest to
// "Into Crop". The menus are cleared before the farm is checked, so losing the farm leaves them
// empty and not stale.
void TFrameWedgePaddockInspector::FillCropMenus() {
    m_mnuNewCrop.Clear();
    m_mnuNewCons.Clear();
    if (!FFarm) return;
    std::vector<std::pair<std::string, TFeed*>> feeds;
    TFeedList& list = FFarm->Feeds();
    for (int i = 0; i < list.Count(); ++i) {
        TFeed* feed = list.GetFeed(i);
        if (feed->FeedClass() == TFeedClass::fcBought ||
            feed->FeedClass() == TFeedClass::fcCalfFeed)
            continue;
        feeds.emplace_back(inspectorLower(feed->Name()), feed);
    }
    // Sorting by the lower-case key ignores case, and the stable sort keeps the feed list's order
    // for names that differ only in case.
    std::stable_sort(feeds.begin(), feeds.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, feed] : feeds) {
        PopupMenuModel& menu =
            feed->FeedClass() == TFeedClass::fcConserved ? m_mnuNewCons : m_mnuNewCrop;
        // A plain copy of the pointer, captured by value, because the loop's own names end with
        // the iteration while the menu entry lives on. The entry does not own the feed, so the
        // menus must be filled again when feeds change.
        TFeed* chosen = feed;
        menu.Add(feed->Name()).OnClick = [this, chosen](const PopupMenuEntry&) {
            AddCropClick(*chosen);
        };
    }
}

// Applies one change to the whole selection as a single undo step. It leaves before the undo log
// when there is no plan, no wedge, a lock or an empty selection, so no empty step is recorded.
void TFrameWedgePaddockInspector::runAction(
    const char* action, const std::string& element,
    const std::function<void(TPaddock&, std::int32_t)>& change) {
    if (!FPlan || !FWedge || IsLocked()) return;
    TFWPaddockList& list = FWedge->Paddocks();
    // The paddocks are copied out first, so the loop below does not walk the wedge's list while
    // the changes run.
    std::vector<TPaddock*> selected;
    for (int i = 0; i < list.SelCount(); ++i) selected.push_back(list.GetSelPaddock(i)->Paddock);
    if (selected.empty()) return;
    const std::int32_t date = FWedge->WedgeDay1();
    UndoLog().Add(action, element, "");
    FPlan->SaveSnapshot();
    for (TPaddock* paddock : selected) change(*paddock, date);
    // The change can alter statuses and events, so the buttons and the history pointer are brought
    // up to date at once.
    UpdateButtons();
}

// Serves the entries of both menus, so the feed alone tells a crop from conservation. Capturing it
// by reference is enough because runAction calls the lambda before it returns.
void TFrameWedgePaddockInspector::AddCropClick(TFeed& feed) {
    runAction("Add", feed.Name() + " Crop",
              [&feed](TPaddock& paddock, std::int32_t date) { paddock.PutIntoCrop(date, feed); });
}

// Only opens the menu; nothing changes until an entry calls AddCropClick.
void TFrameWedgePaddockInspector::pnlCropClick() {
    if (btnCrop().Enabled && !IsLocked() && onPopupMenu) onPopupMenu(m_mnuNewCrop, 0);
}

void TFrameWedgePaddockInspector::pnlConserveClick() {
    if (btnCons().Enabled && !IsLocked() && onPopupMenu) onPopupMenu(m_mnuNewCons, 1);
}

void TFrameWedgePaddockInspector::pnlNitrogenClick() {
    runAction("Apply", "Nitrogen",
              [](TPaddock& paddock, std::int32_t date) { paddock.ApplyNitrogen(date); });
}

void TFrameWedgePaddockInspector::pnlPastureClick() {
    runAction("Restore", "to Pasture",
              [](TPaddock& paddock, std::int32_t date) { paddock.RestorePasture(date); });
}

void TFrameWedgePaddockInspector::btnPrintClick() {
    printing::TPrintInfo& queue = printing::PrintQueue();
    if (queue.Ready && SuppressDblPrinting) queue.Ready = false;
    if (ViewHost* viewHost = host()) viewHost->showPrintPreview();
}

int TFrameWedgePaddockInspector::GetGridHeight() const {
    RAdudIvaruv& grid = *m_fairReport1;
    // Until the grid has painted on a screen, at the screen's 96 pixels per inch.
    double pixelsPerPoint = grid.ScreenDest().PixelsPerPoint();
    if (pixelsPerPoint <= 0) pixelsPerPoint = 96.0 / 72.0;
    // Both bands count, because the state rows sit in the header band and the events in the data
    // band.
    return grid.ColHeader().PixelsPerBand1(pixelsPerPoint) +
           grid.Data().PixelsPerBand1(pixelsPerPoint) + MarginHeight;
}

// Maps a grid row to its event: row 1 is event 0, and row 3 is event 2. The caption row, rows past
// the end and a missing history give null, which the callers must check for.
TFWEvent* TFrameWedgePaddockInspector::eventOfRow(int row) const {
    if (!m_history || row < 1 || row > m_history->Count()) return nullptr;
    return m_history->GetEvent(row - 1);
}

void TFrameWedgePaddockInspector::GetStateCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    // The narrow third column is there for the delete image of the event rows below; the state
    // rows span it.
    cell.ColWidth = cell.Col == 0 ? 1.2 : cell.Col == 1 ? 1.0 : 0.2;
    // The first and last rows run across the full width, as the title and as a borderless spacer
    // before the events. Returning here also keeps the label index below within 1 to 4.
    if (cell.Row == 0 || cell.Row == InspectorStateRows - 1) {
        if (cell.Col != 0) return;
        cell.ColSpan = 3;
        if (cell.Row == 0) {
            inspectorLabel(cell, "Current State");
            cell.Bold = true;
            cell.Frame.Right.Shadow();
        } else {
            cell.Color = Palette().Background.Face();
            cell.Frame.Left.Hide();
            cell.Frame.Right.Hide();
            cell.Frame.Top.Shadow();
        }
        return;
    }
    static const char* const labels[] = {"", "Paddock", "Area (ha)", "Cover (kgDM/ha)", "Land Use"};
    if (cell.Col == 0) {
        inspectorLabel(cell, labels[cell.Row]);
        return;
    }
    if (cell.Col != 1) return;
    cell.ColSpan = 2;
    cell.Color = InspectorValueColor;
    cell.Frame.Right.Shadow();
    if (!FWedge) return;
    TFWPaddockList& list = FWedge->Paddocks();
    const std::int32_t date = FWedge->WedgeDay1();
    switch (cell.Row) {
        case 1:
            cell.SetText(list.SelCaption());
            break;
        case 2:
            cell.SetText(FormatFloat("0.0", list.SelArea()));
            break;
        case 3: {
            const float cover = list.GetSelCover(date);
            // A cover of zero is left blank instead of shown as 0.
            cell.SetText(cover == 0.0f ? std::string() : FormatFloat("0", cover));
            break;
        }
        case 4:
            cell.SetText(list.GetSelState(date));
            break;
        default:
            break;
    }
}

// Fills the caption row or one event row. For an event that can be deleted, the caption cell and
// the image cell hide the border between them and look like one; otherwise the caption spans the
// image column.
void TFrameWedgePaddockInspector::GetEventCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.ColWidth = cell.Col == 0 ? 1.2 : cell.Col == 1 ? 1.0 : 0.2;
    cell.SetState(TCellState::csSelectable);
    if (cell.Row == FLastRow) cell.Frame.Bottom.Shadow();
    if (cell.Row == 0) {
        if (cell.Col != 0) return;
        inspectorLabel(cell, "Events");
        cell.Bold = true;
        cell.ColSpan = 3;
        cell.Frame.Right.Shadow();
        return;
    }
    TFWEvent* event = eventOfRow(cell.Row);
    if (!event) return;
    switch (cell.Col) {
        case 0:
            inspectorLabel(cell, event->DateAsString());
            break;
        case 1:
            cell.Color = InspectorValueColor;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(event->Caption);
            cell.Frame.Right.Hide();
            if (!event->CanDelete) {
                cell.ColSpan = 2;
                cell.Frame.Right.Shadow();
            }
            break;
        case 2:
            cell.Color = InspectorValueColor;
            cell.Frame.Left.Hide();
            cell.Frame.Right.Shadow();
            // Owner drawing brings the cell to DrawEventCell, which adds the delete image.
            cell.OwnerDraw = event->CanDelete;
            break;
        default:
            break;
    }
    // Comes after the switch so that it replaces the value colour set there. The date column keeps
    // its label colour.
    if (cell.Col >= 1 && cell.Row == FSelectRow) cell.Color = InspectorSelectedColor;
}

// Draws the cell first, the image over it and the frame last, so the image does not cover the
// border.
void TFrameWedgePaddockInspector::DrawEventCell(TReportCellDraw& cell) {
    cell.Draw();
    if (cell.Col == 2 && cell.Canvas && ImageListExpand) {
        // The image starts 15 pixels from the right edge but not left of the cell: a cell from 100
        // to 130 puts it at 115, and one only 10 wide at its left edge. Vertically the 16 pixels
        // are centred, so a height of 20 leaves 2 above.
        const int x = std::max(cell.Right - 15, cell.Left);
        const int y = cell.Top + (cell.Height() - 16) / 2;
        cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(InspectorDeleteImage));
    }
    cell.DrawFrame();
}

// Called by the grid and by Refresh. A row without an event leaves the present selection and
// detail as they are.
void TFrameWedgePaddockInspector::EnterEventCell(int row) {
    TFWEvent* event = eventOfRow(row);
    if (!event) return;
    FSelectRow = row;
    m_fairReport1->Invalidate();
    showDetail(*event);
    contentChanged();
}

// One grid serves both kinds of detail: the callbacks are swapped and the row count set to six for
// a crop or seven for nitrogen. For other events the grid is only hidden; with both pointers null,
// its cell callbacks return early.
void TFrameWedgePaddockInspector::showDetail(TFWEvent& event) {
    RAdudIvaruv& detail = *m_fairReportDetail;
    FCrop = nullptr;
    FNitrogen = nullptr;
    switch (event.DataCode) {
        case TDataCode::dcCrop:
            // The cast gives null for a missing land event or one of another type, and the detail
            // is then hidden.
            FCrop = dynamic_cast<TCrop*>(event.LandEvent);
            break;
        case TDataCode::dcNitr:
            FNitrogen = dynamic_cast<TNitrogen*>(event.LandEvent);
            break;
        default:
            break;
    }
    if (FCrop) {
        FLastDetailRow = InspectorCropRows - 1;
        detail.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCropCell(cell); };
        detail.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
            CropAfterEdit(cell);
        };
    } else if (FNitrogen) {
        FLastDetailRow = InspectorNitrogenRows - 1;
        detail.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
            GetNitrogenCell(cell);
        };
        detail.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
            NitrogenAfterEdit(cell);
        };
    } else {
        m_isDetailVisible = false;
        return;
    }
    detail.Data().SetRowCount(FLastDetailRow + 1);
    detail.Data().ResetSpanInfo();
    detail.Invalidate();
    m_isDetailVisible = true;
    // A successful cast above is the only way here, so the land event is not null.
    m_headerCaption2 = event.LandEvent->Name();
}

// Takes the event away from the selected paddocks only. If it covers three paddocks and two of
// them are selected, it stays with the third; if all three are selected, it goes with the last
// one.
void TFrameWedgePaddockInspector::ClickEventCell(int col, int row) {
    if (col != 2 || !FPlan || IsLocked()) return;
    TFWEvent* event = eventOfRow(row);
    if (!event || !event->CanDelete || !event->LandEvent || !FWedge) return;
    TLandEvent& landEvent = *event->LandEvent;
    const std::string caption = event->Caption;
    TFWPaddockList& list = FWedge->Paddocks();
    // Collected before anything is removed, while the land event can still be asked which paddocks
    // it includes.
    std::vector<TPaddock*> included;
    for (int i = 0; i < list.SelCount(); ++i) {
        TPaddock* paddock = list.GetSelPaddock(i)->Paddock;
        if (landEvent.IncludesPaddock(*paddock)) included.push_back(paddock);
    }
    UndoLog().Add("Delete", caption, "");
    FPlan->SaveSnapshot();
    {
        // The braces end the guard before UpdateButtons reads the plan again.
        const SuspendGuard suspended(*FPlan);
        // The event is deleted with its last paddock, so nothing reads it after the loop.
        for (TPaddock* paddock : included) paddock->RemoveFromLandEvent(landEvent);
    }
    // The crop or nitrogen shown may just have been deleted, so the detail is hidden and both
    // pointers are dropped before anything is drawn.
    m_isDetailVisible = false;
    FCrop = nullptr;
    FNitrogen = nullptr;
    UpdateButtons();
}

// Reads a typed number and tells the user when the text is not one. On false the callers return
// before the undo entry, so a mistyped value changes nothing.
bool TFrameWedgePaddockInspector::typedNumber(TReportCellEdit& cell, double& value) {
    if (cell.TryAsFloat(value)) return true;
    NotifyHandler::Message("'" + cell.Text() + "' is not a valid number.");
    return false;
}

// Row 0 holds the name, rows 1 and 2 show figures that cannot be edited, and rows 3 to 5 take
// input. CropAfterEdit uses the same row numbers, so the two must be changed together.
void TFrameWedgePaddockInspector::GetCropCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.ColWidth = 1.2;
    if (cell.Row == FLastDetailRow) cell.Frame.Bottom.Shadow();
    if (!FCrop) return;
    if (cell.Row == 0) {
        if (cell.Col != 0) return;
        inspectorLabel(cell, FCrop->Name());
        cell.Bold = true;
        cell.ColSpan = 2;
        cell.Frame.Right.Shadow();
        return;
    }
    if (cell.Col == 0) {
        static const char* const captions[] = {"", "Paddocks", "Area (ha)", "Date In", "Date Out"};
        if (cell.Row < 5) {
            inspectorLabel(cell, captions[cell.Row]);
        } else {
            TFeed* feed = FCrop->Feed();
            // The yield label follows the feed's unit: a unit named "t" gives "t/ha", and a crop
            // without a feed gives just "/ha".
            inspectorLabel(cell, (feed ? feed->UnitName() : std::string()) + "/ha");
        }
        return;
    }
    cell.Frame.Right.Shadow();
    // A locked cell keeps the white background but does not become editable.
    auto editable = [this, &cell] {
        cell.Color = clWhite;
        if (!IsLocked()) cell.SetState(TCellState::csEditable);
    };
    switch (cell.Row) {
        case 1:
            cell.Color = InspectorValueColor;
            cell.SetAsInteger(FCrop->Paddocks().Count());
            break;
        case 2:
            cell.Color = InspectorValueColor;
            cell.Decimals = 1;
            cell.SetAsFloat(FCrop->Area());
            break;
        case 3:
        case 4:
            cell.Style = TCellStyle::csDate1;
            // Offers only dates within the calendar run; CropAfterEdit limits the typed value to
            // the same range again.
            cell.MinDate = runStart();
            cell.MaxDate = runEnd();
            cell.SetAsDate(cell.Row == 3 ? FCrop->Date1() : FCrop->Date2());
            editable();
            break;
        case 5:
            cell.Decimals = 1;
            cell.SetAsFloat(FCrop->RawYieldPerHa());
            editable();
            break;
        default:
            break;
    }
}

// Works like GetCropCell with one row more: rows 3 to 6 take input, and NitrogenAfterEdit depends
// on the same numbering.
void TFrameWedgePaddockInspector::GetNitrogenCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.ColWidth = 1.2;
    if (cell.Row == FLastDetailRow) cell.Frame.Bottom.Shadow();
    if (!FNitrogen) return;
    if (cell.Row == 0) {
        if (cell.Col != 0) return;
        inspectorLabel(cell, FNitrogen->Name());
        cell.Bold = true;
        cell.ColSpan = 2;
        cell.Frame.Right.Shadow();
        return;
    }
    if (cell.Col == 0) {
        static const char* const captions[] = {"",
                                               "Paddocks",
                                               "Area (ha)",
                                               "Date",
                                               "Rate (kg N/ha)",
                                               "Response (kg DM/kg N)",
                                               "Duration (days)"};
        // The captions array has exactly InspectorNitrogenRows entries, so a row added to the grid
        // needs a caption as well.
        if (cell.Row < InspectorNitrogenRows) inspectorLabel(cell, captions[cell.Row]);
        return;
    }
    cell.Frame.Right.Shadow();
    auto editable = [this, &cell] {
        cell.Color = clWhite;
        if (!IsLocked()) cell.SetState(TCellState::csEditable);
    };
    switch (cell.Row) {
        case 1:
            cell.Color = InspectorValueColor;
            cell.SetAsInteger(FNitrogen->Paddocks().Count());
            break;
        case 2:
            cell.Color = InspectorValueColor;
            cell.Decimals = 1;
            cell.SetAsFloat(FNitrogen->Area());
            break;
        case 3:
            cell.Style = TCellStyle::csDate1;
            cell.MinDate = runStart();
            cell.MaxDate = runEnd();
            cell.SetAsDate(FNitrogen->Date1());
            editable();
            break;
        case 4:
            cell.Decimals = 1;
            cell.SetAsFloat(FNitrogen->Rate());
            editable();
            break;
        case 5:
            cell.Decimals = 1;
            cell.SetAsFloat(FNitrogen->Response());
            editable();
            break;
        case 6:
            cell.SetAsInteger(FNitrogen->Days());
            editable();
            break;
        default:
            break;
    }
}

// Accepts just the rows GetCropCell makes editable. The number is checked before the undo entry,
// and the snapshot is taken of the crop itself, not of the whole plan.
void TFrameWedgePaddockInspector::CropAfterEdit(TReportCellEdit& cell) {
    if (!FCrop || IsLocked() || cell.Row < 3 || cell.Row > 5) return;
    double value = 0.0;
    if (!typedNumber(cell, value)) return;
    UndoLog().Add("", "Crop " + FCrop->Name(), "");
    FCrop->SaveSnapshot();
    switch (cell.Row) {
        case 3:
            // A date outside the calendar run is moved to the nearer end: one before the start
            // becomes the start.
            FCrop->SetDate1(
                std::clamp(value, static_cast<double>(runStart()), static_cast<double>(runEnd())));
            break;
        case 4:
            FCrop->SetDate2(
                std::clamp(value, static_cast<double>(runStart()), static_cast<double>(runEnd())));
            break;
        // After the row check at the top, only row 5, the yield, is left for this case.
        default:
            FCrop->SetRawYieldPerHa(static_cast<float>(value));
            break;
    }
}

// Follows the same steps as CropAfterEdit, for rows 3 to 6, with the snapshot taken of the
// nitrogen event.
void TFrameWedgePaddockInspector::NitrogenAfterEdit(TReportCellEdit& cell) {
    if (!FNitrogen || IsLocked() || cell.Row < 3 || cell.Row > 6) return;
    double value = 0.0;
    if (!typedNumber(cell, value)) return;
    UndoLog().Add("", "Nitrogen " + FNitrogen->Name(), "");
    FNitrogen->SaveSnapshot();
    switch (cell.Row) {
        case 3:
            FNitrogen->SetDate1(
                std::clamp(value, static_cast<double>(runStart()), static_cast<double>(runEnd())));
            break;
        case 4:
            FNitrogen->SetRate(static_cast<float>(value));
            break;
        case 5:
            FNitrogen->SetResponse(static_cast<float>(value));
            break;
        default:
            // Days are whole numbers, so the value is rounded to the nearest, with halves going
            // away from zero: 30.4 becomes 30 and 30.5 becomes 31.
            FNitrogen->SetDays(static_cast<std::int32_t>(std::lround(static_cast<float>(value))));
            break;
    }
}

}  // namespace verdane
