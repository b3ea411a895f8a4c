/*
 * Shows the cover measurements of the selected block or plan as a list, with a detail view of the
 * selected one. Refresh finds the plan, calendar and log, sorts the log, rebuilds the rows and
 * brings the detail in line; a click on a row repeats the last part of that path, while adding and
 * deleting run it in full. The rows, the detail and the button states depend on FSelection, so it
 * has to be settled before ShowSubFrame and EnableButtons run. Adding and deleting first write an
 * undo entry and a plan snapshot.
 */
#include "screens/21-pasture/cover/FrameCoverEvents.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "screens/21-pasture/cover/FrameCoverEvent.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCoverEvents::Class() {
    return DeclareFrameDisplayClass<TFrameCoverEvents>("TFrameCoverEvents", TFrameDisplay::Class());
}

namespace {

constexpr const char* CoverEventsLayout = "CoverEvents";

}  // namespace

TFrameCoverEvents::TFrameCoverEvents() {
    Editable = true;
}

TFrameCoverEvents::~TFrameCoverEvents() = default;

bool TFrameCoverEvents::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// Gives -1 when the selection has no row, which FillMenu takes as the sign to choose another
// point.
int TFrameCoverEvents::SelectedIndex() const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Point == FSelection) return static_cast<int>(i);
    return -1;
}

void TFrameCoverEvents::SetLeftWidth(int width) {
    m_leftWidth = std::max(width, MinLeftWidth);
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().SavePanel(left, CoverEventsLayout);
}

void TFrameCoverEvents::Refresh() {
    TFrameDisplay::Refresh();
    TUndoObject* selected = SelObject();
    auto* block = dynamic_cast<TPastoralBlock*>(selected);
    // A block finds its plan among its ancestors; a selected plan is taken itself, and a farm
    // supplies its own plan. With none of these the page ends up empty.
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    if (!FPlan) FPlan = dynamic_cast<TPlan*>(selected);
    if (!FPlan)
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FLog = block ? &block->Covers() : (FPlan ? &FPlan->Covers() : nullptr);
    Title().SetPageName("Cover Measurements");
    if (FLog) FLog->SortByDate();
    EnableOutputs(false, false);
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().LoadPanel(left, CoverEventsLayout);
    // The limit is applied again because the stored width may be below MinLeftWidth.
    m_leftWidth = std::max(m_leftWidth, MinLeftWidth);

    m_isNewEnabled = FLog != nullptr;
    m_isDeleteEnabled = FLog != nullptr;
    // The selection outlives a refresh, so it may belong to the log shown before or to a point
    // since removed. It is dropped before the rows or the detail use it.
    if (FSelection && (!FLog || FLog->IndexOf(FSelection) < 0)) FSelection = nullptr;
    if (FLog && FCal) {
        FillMenu();
        ShowSubFrame();
        if (FSubFrame) FSubFrame->Refresh();
        EnableButtons();
    } else {
        FItems.clear();
        FSelection = nullptr;
        ShowSubFrame();
        EnableButtons();
    }
}

void TFrameCoverEvents::RefreshColor() {
    TFrameDisplay::RefreshColor();
    m_listColor = Palette().ListView.Face();
}

void TFrameCoverEvents::TidyUp() {
    TFrameDisplay::TidyUp();
    if (FSubFrame) FSubFrame->TidyUp();
}

void TFrameCoverEvents::FillMenu() {
    FItems.clear();
    const std::int32_t first = FCal->Display()->StartDateInt();
    const std::int32_t last = FCal->Display()->EndDateInt();
    for (int i = 0; i < FLog->Count(); ++i) {
        TCoverPoint* point = FLog->GetPoint(i);
        const std::int32_t day = point->Date();
        // A point also counts when the day after it lies in the range. With a range of 100 to 200,
        // day 99 is listed because 100 is inside, and day 98 is not.
        const bool inRange = (day >= first && day <= last) || (day + 1 >= first && day + 1 <= last);
        if (!inRange) continue;
        const bool active = point->Active();
        FItems.push_back({point->Caption(), active ? 0 : 2, !active, point});
    }
    if (SelectedIndex() < 0) FSelection = FItems.empty() ? nullptr : FItems.front().Point;
}

void TFrameCoverEvents::ItemSelect(int index) {
    if (index < 0 || index >= static_cast<int>(FItems.size())) return;
    FSelection = FItems[static_cast<std::size_t>(index)].Point;
    ShowSubFrame();
    if (FSubFrame) FSubFrame->Refresh();
    EnableButtons();
}

// Sets the selection before the rows are rebuilt, so FillMenu keeps it if it is still in range and
// otherwise falls back to the first row. The detail calls this itself after a date change, and it
// is not refreshed from here.
void TFrameCoverEvents::SetSelection(TCoverPoint* point) {
    FSelection = point;
    if (FLog && FCal) FillMenu();
    EnableButtons();
}

void TFrameCoverEvents::ShowSubFrame() {
    if (!FSelection) {
        if (FSubFrame) {
            FSubFrame->TidyUp();
            // The widget showing the detail goes before the detail does.
            const std::unique_ptr<TFrameCoverEvent> dropped = std::move(FSubFrame);
            // SubFrame() already gives null here, while the old detail lives on until this block
            // ends.
            if (OnSubFrameChanged) OnSubFrameChanged();
        }
        return;
    }
    if (!FSubFrame) {
        FSubFrame = std::make_unique<TFrameCoverEvent>();
        FSubFrame->Hosted = true;
        FSubFrame->SetMiniature(true);
        FSubFrame->OnSetSelection = [this](TCoverPoint* point) { SetSelection(point); };
        if (OnSubFrameChanged) OnSubFrameChanged();
    }
    FSubFrame->SetLocked(IsLocked());
    if (FSubFrame->SelObject() != FSelection) FSubFrame->SetSelObject(FSelection);
}

void TFrameCoverEvents::EnableButtons() {
    m_isNewEnabled = FLog != nullptr && !IsLocked();
    m_isDeleteEnabled = FSelection != nullptr && !IsLocked();
    if (OnListChanged) OnListChanged();
}

std::int32_t TFrameCoverEvents::DefaultNewDate() const {
    if (!FCal || !FLog) return 0;
    const TMonthList& months = FCal->Display()->Months();
    std::int32_t date = FCal->Display()->StartDateInt();
    if (MonthCode() <= 0) {
        int year = 0;
        // Takes today's day of the month in the first listed month with today's month number: on
        // the 15th, a month starting on day 1000 gives 1014. Without a match the start of the
        // display range stands.
        int month = 0;
        int day = 0;
        DecodeDate(std::floor(Now()), year, month, day);
        for (int i = 0; i < months.Count(); ++i) {
            TMonth* entry = months.GetMonth(i);
            if (entry->Month() == month) {
                date = entry->StartDateInt() + day - 1;
                break;
            }
        }
    } else if (TMonth* entry = months.GetMonthByCode(MonthCode())) {
        // The month's last day is preferred, then its first. For a month of days 500 to 529 with
        // 529 and 500 both taken, the search below ends on 501 if that is free.
        date = entry->EndDateInt();
        if (FLog->GetAnyOn(date)) date = entry->StartDateInt();
    }
    while (FLog->GetAnyOn(date)) ++date;
    return date;
}

void TFrameCoverEvents::NewCover() {
    if (!FLog || !FPlan || IsLocked()) return;
    UndoLog().Add("Add", "Cover Event", "");
    FPlan->SaveSnapshot();
    const std::int32_t date = DefaultNewDate();
    auto* point = static_cast<TCoverPoint*>(FLog->AddItem());
    point->SetDate(date);
    // Selected before Refresh, so the detail opens on the new point.
    FSelection = point;
    Refresh();
    if (OnChange) OnChange(*this);
}

void TFrameCoverEvents::DeleteEvent() {
    if (!FLog || !FPlan) return;
    if (!FSelection || IsLocked()) {
        if (FCal) FillMenu();
        return;
    }
    // The position and caption are read while the point still exists. Deleting the last of five
    // gives position 4, which is then limited to 3, the new last point.
    const int position = FLog->IndexOf(FSelection);
    UndoLog().Add("Delete", FSelection->Caption(), "");
    FPlan->SaveSnapshot();
    FLog->DeleteByDate(FSelection->Date(), true);
    if (FLog->Count() == 0)
        FSelection = nullptr;
    else
        FSelection = FLog->GetPoint(std::min(position, FLog->Count() - 1));
    Refresh();
    if (OnChange) OnChange(*this);
}

}  // namespace verdane
