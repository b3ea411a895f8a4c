/*
 * Keeps the dated cover measurements of a plan and converts between pasture height and mass with
 * each day's calibration. An event uses its own slope and intercept when set and otherwise those
 * of its calendar month, so its date affects its conversions. The list finds, deletes and re-dates
 * events by scanning them all, so none of this relies on sorted order, and several events may
 * share a day. Look-ups for the latest date go through one shared scan that differs only in its
 * test.
 */
#include "land/CoverEventList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "Common/ValueLists.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TCoverEvent::Info = RegisterClass<TCoverEvent>("TCoverEvent", 'q');
const ClassInfo& TCoverEventList::Info = RegisterClass<TCoverEventList>("TCoverEventList");

namespace {

// A line giving cover as intercept + slope x height, used as it stands for heights above 10.
struct Calibration {
    float slope;
    float intercept;
};

// The default calibration by calendar month.
Calibration defaultCalibration(std::int32_t day) {
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeDate(day, year, month, dayOfMonth);
    switch (month) {
        case 12:
        case 1:
        case 2:
            return {26.2f, 663.0f};
        case 3:
        case 4:
        case 5:
            return {24.3f, 565.0f};
        case 6:
        case 7:
        case 8:
            return {15.8f, 668.0f};
        case 9:
        case 10:
            return {17.3f, 813.0f};
        // November, the one month not listed above.
        default:
            return {21.8f, 738.0f};
    }
}

}  // namespace

TCoverEvent::TCoverEvent(TUndoObject* parent)
    : TUndoObject(parent),
      FDate(this),
      FMethod(this),
      FEventSource(this),
      FSlope(this),
      FIntercept(this),
      FSource(this),
      FLifetimeID(this),
      FActive(this) {
    const SuppressGuard quiet(*this);
    // Any value below 0 counts as unset, so a new event follows the defaults of its month, and
    // re-dating it to another season changes its calibration, until values of 0 or more are
    // stored.
    FSlope.SetValue(-1.0f);
    FIntercept.SetValue(-1.0f);
    FActive.SetValue(true);
}

// "Active" was once not stored, so a measurement switched off came back on after a save; it is
// stored under a new ID that older readers pass over.
const ChildTable& TCoverEvent::Children() {
    static const ChildTable table({{"Date", 0, &ChildOf<&TCoverEvent::FDate>},
                                   {"Method", 1, &ChildOf<&TCoverEvent::FMethod>},
                                   {"EventSource", 2, &ChildOf<&TCoverEvent::FEventSource>},
                                   {"Slope", 3, &ChildOf<&TCoverEvent::FSlope>},
                                   {"Intercept", 4, &ChildOf<&TCoverEvent::FIntercept>},
                                   {"Source", 5, &ChildOf<&TCoverEvent::FSource>},
                                   {"LifetimeID", 6, &ChildOf<&TCoverEvent::FLifetimeID>},
                                   {"Active", 7, &ChildOf<&TCoverEvent::FActive>}});
    return table;
}

float TCoverEvent::Slope() const {
    // A stored 0 counts as set. Slope and intercept fall back separately, so a stored slope can be
    // paired with a default intercept.
    const float stored = FSlope.Value();
    return stored >= 0.0f ? stored : defaultCalibration(Date()).slope;
}

float TCoverEvent::Intercept() const {
    const float stored = FIntercept.Value();
    return stored >= 0.0f ? stored : defaultCalibration(Date()).intercept;
}

// The two lines meet at height 10, so the cover does not jump there, and low heights run down to 0
// instead of to the intercept. With the January defaults (26.2 and 663) the cover at 10 is 925:
// height 5 gives 5 x 925 / 10 = 462.5, and height 20 gives 663 + 524 = 1187.
float TCoverEvent::HeightToMass(float height) const {
    const double h = height;
    if (h <= 0.0) return 0.0f;
    const double slope = Slope();
    const double intercept = Intercept();
    if (h <= 10.0) return static_cast<float>(h * (intercept + 10.0 * slope) / 10.0);
    return static_cast<float>(intercept + h * slope);
}

float TCoverEvent::MassToHeight(float mass) const {
    const double m = mass;
    const double slope = Slope();
    // A zero slope would divide by zero in the last line. Past this check the slope is above 0 and
    // the intercept at least 0, so atTen is above 0 and can also be divided by.
    if (m <= 0.0 || slope == 0.0) return 0.0f;
    const double intercept = Intercept();
    const double atTen = intercept + 10.0 * slope;
    // The switch is made on mass, at the cover for height 10. With the January defaults 462.5 is
    // below 925 and gives 5, while 1187 gives (1187 - 663) / 26.2 = 20.
    if (m < atTen) return static_cast<float>(m * 10.0 / atTen);
    return static_cast<float>((m - intercept) / slope);
}

std::string TCoverEvent::Source() const {
    return VerdaneDictionary().GetNameByCode(FSource.Value());
}

void TCoverEvent::SetSource(std::string_view name) {
    FSource.SetValue(VerdaneDictionary().GetCodeByName(name));
}

std::string TCoverEvent::DisplaySource() const {
    std::string source = Source();
    if (!source.empty()) return source;
    // Reached only without a named source. Two methods supply a text of their own; the rest stay
    // empty, which lets FromDisplaySource return nothing instead of a bare "From ".
    switch (Method()) {
        case TCoverMethod2::cmCDAX:
            return "C-Dax pasture meter";
        case TCoverMethod2::cmDadoRadeza:
            return "an external source";
        default:
            return {};
    }
}

std::string TCoverEvent::FromDisplaySource() const {
    const std::string source = DisplaySource();
    return source.empty() ? std::string() : "From " + source;
}

void TCoverEvent::ReadStream2(MemoryStream& s) {
    // Cleared before the read, so that an ID held earlier does not remain when the input carries
    // none.
    FLifetimeID.Clear();
    TUndoObject::ReadStream2(s);
}

char TCoverEvent::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TUndoObject::ReadJSON(s);
}

// The list -------------------------------------------------------------------------------------

TCoverEventList::TCoverEventList(TUndoObject* parent) : TFarmList(parent, &TCoverEvent::Info) {}

// When several events share the day, the first in list order is returned, so sorting can change
// which one that is.
TCoverEvent* TCoverEventList::GetByDate(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->Date() == day) return GetEvent(i);
    return nullptr;
}

TCoverEvent* TCoverEventList::FindOrCreateOn(std::int32_t day) {
    if (TCoverEvent* found = GetByDate(day)) return found;
    // The cast holds because the list is constructed with the class info of TCoverEvent. The new
    // event is not moved to its place by date; a caller that needs date order sorts afterwards.
    auto* event = static_cast<TCoverEvent*>(AddItem());
    event->SetDate(day);
    return event;
}

bool TCoverEventList::GetAnyByMonth(std::int32_t code, std::int32_t sub) const {
    for (int i = 0; i < Count(); ++i)
        if (DateInMonthPart(GetEvent(i)->Date(), code, sub)) return true;
    return false;
}

bool TCoverEventList::GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const {
    return GetAnyOn(SubMonthEndDateInt(code, sub));
}

bool TCoverEventList::GetCanEditGrowth(std::int32_t code, std::int32_t sub) const {
    for (int i = 0; i < Count(); ++i)
        if (DateFixesGrowthOf(GetEvent(i)->Date(), code, sub)) return false;
    return true;
}

template <class Test>
std::int32_t TCoverEventList::latestWhere(Test test) const {
    // The flag, not the 0, tells whether a match was seen, so the first match is taken whatever
    // its value. Callers see only the date and read 0 as none.
    std::int32_t latest = 0;
    bool any = false;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t day = GetEvent(i)->Date();
        if (!test(day)) continue;
        if (!any || day > latest) latest = day;
        any = true;
    }
    return latest;
}

std::int32_t TCoverEventList::MostRecentDate() const {
    return latestWhere([](std::int32_t) { return true; });
}

std::int32_t TCoverEventList::GetMostRecentDateBefore(std::int32_t day) const {
    return latestWhere([day](std::int32_t d) { return d < day; });
}

// Includes the day itself: with events on 100 and 110, asking for 110 gives 110 here and 100 from
// GetMostRecentDateBefore.
std::int32_t TCoverEventList::GetMostRecentDateBefore1(std::int32_t day) const {
    return latestWhere([day](std::int32_t d) { return d <= day; });
}

std::int32_t TCoverEventList::GetPreviousDate(std::int32_t day) const {
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    const std::int32_t latest =
        latestWhere([day, start](std::int32_t d) { return d < day && d >= start; });
    // The day after the fallback is the run's start. With a start of 100 and events on 90, 100 and
    // 110, day 110 gives 100, while day 100 gives 99 because the event on 90 lies before the run.
    return latest != 0 ? latest : start - 1;
}

bool TCoverEventList::AnyInDisplay() const {
    const TMonthRange& display = *Cal()->Display();
    const double first = display.StartDate();
    const double last = display.EndDate();
    for (int i = 0; i < Count(); ++i) {
        const double day = GetEvent(i)->Date();
        // Both ends of the display range count as inside.
        if (day >= first && day <= last) return true;
    }
    return false;
}

void TCoverEventList::DeleteOn(std::int32_t day, const TCoverEvent* except) {
    for (int i = 0; i < Count(); ++i) {
        if (GetEvent(i)->Date() == day && GetEvent(i) != except) {
            DeleteItem(i);
            // Stops after one deletion, so further events of the same day stay; DeleteByDate
            // removes them all.
            return;
        }
    }
}

void TCoverEventList::DeleteOn1(std::int32_t day, std::uint8_t source) {
    for (int i = 0; i < Count(); ++i) {
        if (GetEvent(i)->Date() == day && GetEvent(i)->EventSource() == source) {
            DeleteItem(i);
            return;
        }
    }
}

void TCoverEventList::DeleteByDate(std::int32_t day) {
    DeleteItems([day](const TUndoObject& item) {
        return static_cast<const TCoverEvent&>(item).Date() == day;
    });
}

void TCoverEventList::ChangeDate(std::int32_t oldDate, std::int32_t newDate) {
    // Without this check the next step would delete the very events that are to keep their date.
    if (oldDate == newDate) return;
    // Must come before the re-dating, or the moved events would be deleted too. The new day is
    // emptied even when the old day has no events.
    DeleteByDate(newDate);
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->Date() == oldDate) GetEvent(i)->SetDate(newDate);
}

void TCoverEventList::ClearExceptInitial() {
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    DeleteItems([start](const TUndoObject& item) {
        return static_cast<const TCoverEvent&>(item).Date() != start;
    });
}

// Not always reversible: 29 February moved on one year becomes 28 February, and moving back leaves
// it there, possibly on the same day as another event. SetDate keeps 16 bits, so the shifted day
// number must lie between 0 and 65535.
void TCoverEventList::MoveYear(int years) {
    for (int i = 0; i < Count(); ++i) {
        TCoverEvent& event = *GetEvent(i);
        event.SetDate(static_cast<std::int32_t>(IncMonth(event.Date(), 12 * years)));
    }
}

void TCoverEventList::SortByDate() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const std::int32_t da = static_cast<TCoverEvent*>(a)->Date();
        const std::int32_t db = static_cast<TCoverEvent*>(b)->Date();
        return da < db ? -1 : da > db ? 1 : 0;
    });
}

void TCoverEventList::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // Set even when the list read holds no events, so Empty() tells whether a read has finished,
    // not whether Count() is 0.
    FEmpty = false;
}

char TCoverEventList::ReadJSON(MemoryStream& s) {
    const char end = TFarmList::ReadJSON(s);
    FEmpty = false;
    return end;
}

}  // namespace verdane
