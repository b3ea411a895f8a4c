/*
 * Reads the selected event into the header, date field and colours of a detail screen, and writes
 * an edited date back to it. Refresh finds the event through ShownEvent, which derived screens may
 * override, and takes mob, calendar and farm from it. The date handler relies on those pointers,
 * so it does nothing until a Refresh has found an event.
 */
#include "screens/18-herd/events/FrameEventProperties.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "Common/VerdanePalette.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "platform/rtl/DateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameProperties.h"

#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameEventProperties::Class() {
    return DeclareFrameDisplayClass<TFrameEventProperties>("TFrameEventProperties",
                                                           TFrameDisplay::Class());
}

// Detail screens edit their event: each accepted field goes to the event's setter.
TFrameEventProperties::TFrameEventProperties() {
    Editable = true;
}
TFrameEventProperties::~TFrameEventProperties() = default;

// The window's caption-button height is the one the properties views share.
int TFrameEventProperties::CaptionButtonHeight() {
    // The qualifier picks the free function of the namespace; without it the member would call
    // itself.
    return verdane::CaptionButtonHeight();
}

void TFrameEventProperties::SetCaptionButtonHeight(int pixels) {
    verdane::SetCaptionButtonHeight(pixels);
}

// With the initial panel height of 400 and a caption button of 22 this gives 424.
int TFrameEventProperties::DefaultHeight() const {
    return m_panelHeight + CaptionButtonHeight() + 2;
}

void TFrameEventProperties::setPanelSize(int width, int height) {
    m_panelWidth = width;
    m_panelHeight = height;
    placePanel(m_screenWidth);
}

// Keeps the width so that a later change of panel size or scale can centre again. A 420 panel in a
// 500 screen starts at 40; in a 400 screen it starts at -10.
void TFrameEventProperties::placePanel(int screenWidth) {
    m_screenWidth = screenWidth;
    m_panelLeft = (screenWidth - m_panelWidth) / 2;
}

void TFrameEventProperties::RefreshScale() {
    TFrameDisplay::RefreshScale();
    placePanel(m_screenWidth);
}

void TFrameEventProperties::Refresh() {
    TFrameDisplay::Refresh();
    // The colours come before the event is looked up, so they are set without one too.
    m_screenColor = Palette().Properties.Face();
    m_headerShadow = DarkenColor(EventHeaderColor, 30);
    m_headerHighlight = LightenColor(EventHeaderColor, 30);
    FEvent = ShownEvent();
    if (!FEvent) {
        FMob = nullptr;
        FCal = nullptr;
        FFarm = nullptr;
        return;
    }
    FMob = FEvent->GetAncestor<TMob>();
    FCal = FEvent->Cal();
    FFarm = FEvent->Farm();
    FLongTerm = FEvent->LongTerm();

    m_eventHeader = FEvent->Caption();
    m_eventMob = FMob ? FMob->Names().GetMostRecent(FEvent->MonthCode()) : std::string();

    const TMonthRange& run = *FCal->Run();
    // For a mating detail, a run starting on 1 July 2020 allows dates from 1 July 2017.
    m_dateMin = FIsMatingDetail ? IncMonth(run.StartDate(), -36) : run.StartDate();
    m_dateMax = run.EndDate();
    m_dateValue = FEvent->EventDate();
    m_isDateReadOnly = Locked() || !FEvent->CanEdit();

    m_uid = std::to_string(FEvent->UID());
    FEvent->SetIsCurrent(true);
}

// The cast gives null for no selection or an object of another kind, which Refresh takes as no
// event.
TMobEvent* TFrameEventProperties::ShownEvent() const {
    return dynamic_cast<TMobEvent*>(SelObject());
}

void TFrameEventProperties::imgPopout2MouseUp(TShiftState shift) {
    imgPopoutMouseUp(shift.include(ShiftKey::ssCtrl));
}

void TFrameEventProperties::edtDateValidate(double date) {
    if (!FEvent || date == FEvent->EventDate()) return;
    FEvent->SetEventDate(date);
    // The sets are refreshed after the event has its new date; date and UID are then read back, so
    // the fields show what the event holds.
    if (FMob) FMob->Events().RefreshSets();
    m_dateValue = FEvent->EventDate();
    m_uid = std::to_string(FEvent->UID());
}

}  // namespace verdane
