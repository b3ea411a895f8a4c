#pragma once

#include "screens/18-herd/events/FrameEvents.h"

#include <cstdint>
#include <initializer_list>

namespace verdane {

class TMob;
class TMobEvent;

// A set of event type codes: bit n stands for type n (types 0 to 31); the empty set stands for
// every type.
using TEventTypeSet = std::uint32_t;
constexpr TEventTypeSet EventTypeBit(int type) {
    return type >= 0 && type <= 31 ? TEventTypeSet{1} << type : 0;
}
constexpr TEventTypeSet EventTypes(std::initializer_list<int> types) {
    TEventTypeSet set = 0;
    for (const int type : types) set |= EventTypeBit(type);
    return set;
}

// What an embedding screen shows below its table for the cell the user picked: the event types
// of the cell's row, the mob, the cell's month (0 for the display range) and third (0 the whole
// month), and either the row's event type whose first event is selected or an event the screen
// knows.
struct TEventsCell {
    TEventTypeSet Filter = 0;
    TMob* Mob = nullptr;
    std::int32_t MonthCode = 0;
    std::int32_t SubCode = 0;
    std::int32_t EventType = -1;
    TMobEvent* Event = nullptr;
    // A cell that shows no events hides the list.
    bool HasEvents = true;
};

// A mob's events of every kind, or of the types of Filter; matings only for a female mob. Other
// screens embed it below their tables and steer it through ShowCell. Its own New menu offers the
// events of the filter's types that the mob may have; a filter of weanings in, or of month
// states, adds nothing.
class TFrameAllEvents : public TFrameEvents {
public:
    TFrameAllEvents();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Takes effect at the next refresh.
    TEventTypeSet Filter() const { return FFilter; }
    void SetFilter(TEventTypeSet value) { FFilter = value; }
    // An event is selected, its CanDelete is true and the list is not locked.
    bool CanDelete() const;
    // Whether an embedding screen shows the list: a refresh shows it, a cell without events
    // hides it.
    bool Shown() const { return m_isShown; }

    // The embedding screens' one way in: the filter, mob, month and third of the cell, no event
    // headers, the list shown, the event selected (the one given, else the first of the row's
    // type when none is selected), then refreshed; a cell without events only hides the list.
    void ShowCell(const TEventsCell& cell);

    void mnuNewPopup() override;
    void UpdateButtons() override;
    bool IncludeEvent(TMobEvent& event) override;
    void Refresh() override;

private:
    TEventTypeSet FFilter = 0;
    bool m_isShown = true;
};

// The page "events" of a mob: the all-events list, whose run states are only the opening state
// of the display range and its closing state, or, with a month set, only that month's items
// (matings of the opening history and the run's dry-offs and relocations included).
class TFrameAllEventsDisplay : public TFrameAllEvents {
public:
    TFrameAllEventsDisplay();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    bool IncludeEvent(TMobEvent& event) override;
};

}  // namespace verdane
