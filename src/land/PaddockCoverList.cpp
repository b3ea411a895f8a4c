/*
 * Keeps the dated readings of a paddock and turns them into covers, heights and growth rates. A
 * reading holds one number and the kind of measure it is; Cover and Height return it as it stands
 * or convert it through the plan's cover event for its date. The list looks readings up by day,
 * and its growth figures build on MeasuredOnDate and PreviousDate. Two copy methods exchange
 * covers with a cover log over the calendar's run. Days passed in should be whole, because stored
 * dates are truncated and lookups compare exactly.
 */
#include "land/PaddockCoverList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <cmath>
#include <unordered_set>

namespace verdane {

const ClassInfo& TPaddockCover::Info = RegisterClass<TPaddockCover>("TPaddockCover");
const ClassInfo& TPaddockCoverList::Info = RegisterClass<TPaddockCoverList>("TPaddockCoverList");

namespace {

// Legacy gates of a reading.
constexpr std::int16_t SkippedByteBefore = 6393;
constexpr std::int16_t MeasuredAsAbove = 6396;

}  // namespace

TPaddockCover::TPaddockCover(TUndoObject* parent)
    : TFarmObject(parent), FEventDate(this), FMeasure(this), FMeasuredAs(this) {
    SuppressGuard quiet(*this);
    // A new reading counts as a cover until a setter or ReadStream changes its kind.
    FMeasuredAs.SetValue(static_cast<std::uint8_t>(TCoverMeasure::cmCover));
}

const ChildTable& TPaddockCover::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Field1", 1, &ChildOf<&TPaddockCover::FEventDate>},
                                   {"Field2", 2, &ChildOf<&TPaddockCover::FMeasure>},
                                   {"Field3", 3, &ChildOf<&TPaddockCover::FMeasuredAs>}});
    return table;
}

// The time of day is dropped: 43831.75 is stored as 43831, which is what a lookup by whole day
// needs.
void TPaddockCover::SetEventDate(double date) {
    if (date == FEventDate.Value()) return;
    FEventDate.SetValue(std::trunc(date));
}

// The cast is there because GetParentPlan takes a non-const object. Without a plan above the
// reading the result is nullptr, so callers test it before converting.
TCoverEvent* TPaddockCover::Event() const {
    TPlan* plan = GetParentPlan(const_cast<TPaddockCover*>(this));
    return plan ? plan->CoverEvents().FindOrCreateOn(DateInt()) : nullptr;
}

// A stored kind wins. A reading of unknown kind, as older files give, takes its kind from the
// day's event at each call, so changing the event's method changes how the number is read. The two
// meter methods make it a height; another method, or no event, makes it a cover.
TCoverMeasure TPaddockCover::MeasuredAs() const {
    const TCoverMeasure stored = StoredMeasuredAs();
    if (stored != TCoverMeasure::cmUnknown) return stored;
    const TCoverEvent* event = Event();
    const bool meter = event && (event->Method() == TCoverMethod2::cmPlateMeter ||
                                 event->Method() == TCoverMethod2::cmCDAX);
    return meter ? TCoverMeasure::cmHeight : TCoverMeasure::cmCover;
}

float TPaddockCover::Cover() const {
    switch (MeasuredAs()) {
        case TCoverMeasure::cmCover:
            return Measure();
        case TCoverMeasure::cmHeight: {
            // The conversion belongs to the event of the day, so a height without an event has no
            // cover to give and returns 0.
            const TCoverEvent* event = Event();
            return event ? event->HeightToMass(Measure()) : 0.0f;
        }
        default:
            return 0.0f;
    }
}

float TPaddockCover::Height() const {
    switch (MeasuredAs()) {
        case TCoverMeasure::cmHeight:
            return Measure();
        case TCoverMeasure::cmCover: {
            const TCoverEvent* event = Event();
            return event ? event->MassToHeight(Measure()) : 0.0f;
        }
        default:
            return 0.0f;
    }
}

// Number and kind change together. Otherwise a cover put over a reading stored as a height would
// be converted as if it were a height.
void TPaddockCover::SetCover(float cover) {
    SetMeasure(cover);
    SetMeasuredAs(TCoverMeasure::cmCover);
}

void TPaddockCover::SetHeight(float height) {
    SetMeasure(height);
    SetMeasuredAs(TCoverMeasure::cmHeight);
}

// The order has to match ReadStream, which expects this layout for versions above MeasuredAsAbove.
void TPaddockCover::WriteStream(MemoryStream& s) {
    FEventDate.WriteStream(s);
    FMeasure.WriteStream(s);
    FMeasuredAs.WriteStream(s);
}

void TPaddockCover::ReadStream(MemoryStream& s) {
    // The version decides what follows the date and the number: 6392 has one more byte, which is
    // read and dropped, 6393 to 6396 have nothing more, and 6397 has the kind of measure. Skipping
    // these tests would shift every later read in the stream.
    const std::int16_t version = ReadFileVersion();
    FEventDate.ReadStream(s);
    FMeasure.ReadStream(s);
    if (version < SkippedByteBefore) s.ReadUInt8();
    if (version > MeasuredAsAbove)
        FMeasuredAs.ReadStream(s);
    else
        SetMeasuredAs(TCoverMeasure::cmUnknown);
}

// The list ------------------------------------------------------------------------------------

TPaddockCoverList::TPaddockCoverList(TUndoObject* parent)
    : TFarmList(parent, &TPaddockCover::Info) {}

TPaddockCover* TPaddockCoverList::FindByDate(double day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetCover(i)->EventDate() == day) return GetCover(i);
    return nullptr;
}

// The new reading goes behind those of the same or an earlier day. The search stops at the first
// later date, so it counts on the list being in date order and keeps it so.
TPaddockCover* TPaddockCoverList::FindOrCreateByDate(double day) {
    if (TPaddockCover* found = FindByDate(day)) return found;
    int at = 0;
    while (at < Count() && GetCover(at)->EventDate() <= day) ++at;
    auto* reading = static_cast<TPaddockCover*>(InsertItem(at));
    reading->SetEventDate(day);
    return reading;
}

void TPaddockCoverList::DeleteByDate(double day) {
    for (int i = 0; i < Count(); ++i) {
        if (GetCover(i)->EventDate() == day) {
            DeleteItem(i);
            return;
        }
    }
}

float TPaddockCoverList::GetCoverByDate(double day) const {
    const TPaddockCover* reading = FindByDate(day);
    return reading ? reading->Cover() : 0.0f;
}

float TPaddockCoverList::GetHeightByDate(double day) const {
    const TPaddockCover* reading = FindByDate(day);
    return reading ? reading->Height() : 0.0f;
}

float TPaddockCoverList::GetDeltaByDate(double day) const {
    const TPaddockCover* reading = FindByDate(day);
    return reading ? reading->Delta() : 0.0f;
}

// A cover of 0 or less stands for no reading and removes the one of that day. A positive one also
// turns an existing height reading into a cover reading.
void TPaddockCoverList::SetCoverByDate(double day, float cover) {
    if (cover <= 0.0f)
        DeleteByDate(day);
    else
        FindOrCreateByDate(day)->SetCover(cover);
}

void TPaddockCoverList::SetHeightByDate(double day, float height) {
    FindOrCreateByDate(day)->SetHeight(height);
}

void TPaddockCoverList::SetDeltaByDate(double day, float delta) {
    FindOrCreateByDate(day)->SetDelta(delta);
}

// Judged by Cover(), so a height counts only when the day's event converts it to more than 0.
bool TPaddockCoverList::MeasuredOnDate(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetCover(i)->DateInt() == day && GetCover(i)->Cover() > 0.0f) return true;
    return false;
}

// Looks through the whole list and does not depend on its order. The result lies strictly before
// the day, and 0 means there is none.
std::int32_t TPaddockCoverList::PreviousDate(std::int32_t day) const {
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t d = GetCover(i)->DateInt();
        if (d < day && d > latest) latest = d;
    }
    return latest;
}

// 2100 on day 100 and 2400 on day 110 give 30 a day. The previous date is earlier than the day, so
// the divisor is at least 1. Without an earlier reading, or with nothing measured on the day, the
// result is -1.
float TPaddockCoverList::GetNetGrowth(std::int32_t day) const {
    const std::int32_t previous = PreviousDate(day);
    if (previous <= 0 || !MeasuredOnDate(day)) return -1.0f;
    return (GetCoverByDate(day) - GetCoverByDate(previous)) / static_cast<float>(day - previous);
}

// A measured day returns its own cover and ignores the rate. Otherwise the last earlier cover
// grows on: 2000 on day 100 at 40 a day gives 2200 on day 105. With no earlier reading the result
// is 0.
float TPaddockCoverList::GetApparentCover(std::int32_t day, float rate) const {
    if (MeasuredOnDate(day)) return GetCoverByDate(day);
    const std::int32_t previous = PreviousDate(day);
    if (previous <= 0) return 0.0f;
    return GetCoverByDate(previous) + rate * static_cast<float>(day - previous);
}

// All readings move by the same number of months, so their date order holds without sorting again.
void TPaddockCoverList::MoveYear(int years) {
    if (years == 0) return;
    for (int i = 0; i < Count(); ++i) {
        TPaddockCover& reading = *GetCover(i);
        reading.SetEventDate(IncMonth(reading.EventDate(), 12 * years));
    }
}

void TPaddockCoverList::CopyToCoverLog(TCoverLog& log) {
    // Emptied before the early return, so that the log does not keep points of an earlier copy
    // when there is nothing to copy.
    log.Clear();
    // Without readings there is nothing to copy, and no need to look for the farm up the tree.
    if (!Any() || !Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    for (int i = 0; i < Count(); ++i) {
        const TPaddockCover& reading = *GetCover(i);
        if (!run.GetDateInRange(reading.EventDate())) continue;
        const float cover = reading.Cover();
        if (cover > 0.0f) log.SetMassOn(reading.DateInt(), cover);
    }
}

void TPaddockCoverList::CopyFromCoverLog(TCoverLog& log) {
    // Days taken from the log, which the removal at the end spares. If the log supplies days 10
    // and 20 of the run, a reading on day 15 is deleted and those two stay.
    std::unordered_set<std::int32_t> supplied;
    for (int i = 0; i < log.Count(); ++i) {
        TCoverPoint& point = *log.GetPoint(i);
        // Points of another origin are not copied, and their days stay out of the set, so a
        // reading on such a day within the run is removed.
        if (point.From() != TCoverFrom::cfSupplied) continue;
        FindOrCreateByDate(point.Date())->SetCover(point.Mass());
        supplied.insert(point.Date());
    }
    // Readings outside the run never reached the log, so they are kept; outside a farm, where
    // nothing is converted, all are. With no readings there is nothing to remove, and no need to
    // find the farm, which a freshly read list would have to look for up the whole tree.
    if (!Any() || !Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    DeleteItems([&supplied, &run](const TUndoObject& item) {
        const auto& reading = static_cast<const TPaddockCover&>(item);
        return run.GetDateInRange(reading.EventDate()) && !supplied.contains(reading.DateInt());
    });
}

}  // namespace verdane
