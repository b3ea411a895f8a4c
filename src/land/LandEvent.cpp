/*
 * Supplies the date, scope and map-band rules shared by dated land uses, working through the
 * virtual accessors that each kind implements. Events are tested against the calendar's run and
 * display ranges, and the list builds on those tests when it purges or nudges its events.
 * PurgeOutOfRange and rangeKey look for a farm before they touch the calendar; the event's own
 * range tests do not, so their callers need one.
 */
#include "land/LandEvent.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/StoredValueError.h"
#include "farm/Block.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockList.h"
#include "platform/rtl/DateTime.h"

#include <cmath>

namespace verdane {

bool IsStoredEventDate(double date) {
    // 1 January of the year 1 to 1 July 9999, leaving room for the longest event.
    return std::isfinite(date) && date >= -693593.0 && date <= 2958282.0;
}

void CheckStoredLandDate(const TLandEvent& event, std::string_view kind, std::string_view key,
                         double date) {
    if (IsStoredEventDate(date)) return;
    throw StoredValueError(std::string(kind) + " date out of range (\"" + std::string(key) +
                               "\": day " + StoredNumberText(date) +
                               "; days of the years 1 to 9999 only)",
                           &event);
}

TLandEvent::TLandEvent(TUndoObject* parent) : TFarmObject(parent), FLifetimeID(this) {}

void TLandEvent::Assign(TUndoObject& source) {
    TFarmObject::Assign(source);
    Paddocks().Resolve();
}

std::int32_t TLandEvent::DateInt1() const {
    return DateOf(Date1());
}

std::int32_t TLandEvent::DateInt2() const {
    return DateOf(Date2());
}

std::int32_t TLandEvent::MonthCode1() const {
    return DateToMonthCode(DateInt1());
}

std::int32_t TLandEvent::MonthCode2() const {
    return DateToMonthCode(DateInt2());
}

// Both ends are inclusive: an event whose last day is the run's first day is still in scope.
bool TLandEvent::InScope() const {
    const TMonthRange& run = *Cal()->Run();
    return !(Date2() < run.StartDate() || Date1() > run.EndDate());
}

bool TLandEvent::Visible() const {
    const TMonthRange& display = *Cal()->Display();
    if (!(Date2() < display.StartDate() || Date1() > display.EndDate())) return true;
    // Reached when the display range is missed. The event is then hidden if it overlaps the run,
    // and shown if it lies outside both ranges.
    return !InScope();
}

bool TLandEvent::IncludesDate(std::int32_t day) const {
    return DateInt1() <= day && day <= DateInt2();
}

bool TLandEvent::IncludesPaddock(const TPaddock& paddock) const {
    return Paddocks().IndexOf(&paddock) >= 0;
}

TBlock* TLandEvent::Block() const {
    // Two steps up: the event's parent is its list, and the list's parent is the block.
    return Parent() ? dynamic_cast<TBlock*>(Parent()->Parent()) : nullptr;
}

void TLandEvent::EnsureValidMapPos() {
    TBlock* block = Block();
    if (!block) return;
    const float blockArea = block->Area();
    const float area = Area();
    // With a block of 100 and an area of 30, a band at 80 moves to 70. An area of 120 cannot fit,
    // so its band starts at 0.
    if (MapPos1() + area > blockArea) SetMapPos1(blockArea > area ? blockArea - area : 0.0f);
}

bool TLandEvent::Overlays(const TLandEvent& other) const {
    // The matching side must be exactly equal. Bands 0 to 20 and 20 to 40 on the same days only
    // touch, and two events that differ in both days and band do not count even where they cross.
    if (Date1() == other.Date1() && Date2() == other.Date2() && MapPos2() > other.MapPos1() &&
        other.MapPos2() > MapPos1())
        return true;
    return MapPos1() == other.MapPos1() && MapPos2() == other.MapPos2() &&
           Date2() > other.Date1() && other.Date2() > Date1();
}

// The list -------------------------------------------------------------------------------------

TBlock* TLandEventList::Block() const {
    return dynamic_cast<TBlock*>(Parent());
}

void TLandEventList::DropAfter(std::int32_t code) {
    deleteWhere([code](const TLandEvent& event) { return event.MonthCode1() > code; });
}

TLandEvent* TLandEventList::FirstWithNoPaddocks() const {
    const TMonthRange& display = *Cal()->Display();
    for (int i = 0; i < Count(); ++i) {
        TLandEvent* event = GetEvent(i);
        if (event->Paddocks().Count() == 0 && display.GetDateInRange(event->Date1())) return event;
    }
    return nullptr;
}

TLandEventList::RangeKey TLandEventList::rangeKey() const {
    // Without a farm the key is all zeros, so two such keys compare equal.
    if (!Farm()) return {};
    const TMonthRange& display = *Cal()->Display();
    const TMonthRange& run = *Cal()->Run();
    const TBlock* block = Block();
    const TBlocks* blocks = block ? block->Blocks() : nullptr;
    return {display.Start1Code(), display.Count(), run.Start1Code(), run.Count(),
            blocks ? blocks->VisibleTouchCount() : 0};
}

void TLandEventList::EnsureValidMapPos() {
    for (int i = 0; i < Count(); ++i) GetEvent(i)->EnsureValidMapPos();
}

void TLandEventList::OffsetIfNecessary(TLandEvent& event) {
    TBlock* block = Block();
    const float blockArea = block ? block->Area() : 0.0f;
    // A move can land the event on one already passed, so whole passes repeat until one makes no
    // move. Days and area are read before the move and set again after it, as a kind's setters may
    // depend on the date or position. On a block of 70 each step is 10 days and 2 of area.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < Count(); ++i) {
            const TLandEvent* other = GetEvent(i);
            if (other == &event || !event.Overlays(*other)) continue;
            const std::int32_t days = event.Days();
            const float area = event.Area();
            event.SetDate1(event.Date1() + 10);
            event.SetDays(days);
            event.SetMapPos1(event.MapPos1() + blockArea / 35.0f);
            event.SetArea(area);
            moved = true;
        }
    }
}

void TLandEventList::PurgeOutOfRange() {
    // Every block reads three such lists, mostly empty: the farm is not looked for then.
    if (!Any() || !Farm()) return;
    // The events are kept when there is no farm, since there is then no run to judge them by.
    deleteWhere([](const TLandEvent& event) { return !event.InScope(); });
}

}  // namespace verdane
