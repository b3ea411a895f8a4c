#pragma once

#include "FrameEventsTestSupport.h"
#include "StandardFarmEvents.h"
#include "platform/notify/Notify.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/events/FrameEventProperties.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {

// The standard farm's mobs with the event details over their events: the first event of a kind,
// an event added as the list's New adds it, and a detail refreshed over an event.
class StandardFarmDetailsTest : public StandardFarmEventsTest {
protected:
    TMob& mob(const std::string& name) {
        TMob* found = m_farm.Plan()->Enterprises().FindMobByName(name);
        if (!found) throw std::runtime_error("no mob " + name);
        return *found;
    }
    // The first displayed event of the type, in the month when one is given.
    template <class Event>
    Event& first(TMob& owner, TMobEventType type, std::int32_t month = 0) {
        for (TMobEvent* event : owner.Events().Display().Events())
            if (event->EventType() == type && (month == 0 || event->MonthCode() == month))
                return static_cast<Event&>(*event);
        throw std::runtime_error("no such event");
    }
    template <class Detail>
    std::unique_ptr<Detail> detailOf(TMobEvent& event) {
        auto detail = std::make_unique<Detail>();
        detail->SetSelObject(&event);
        detail->Refresh();
        return detail;
    }
    // An event that the list's New handler adds to the mob in that month.
    template <class Event>
    Event& added(TMob& owner, void (TFrameEvents::*handler)(), std::int32_t month) {
        m_list.SetSelObject(&owner);
        m_list.Refresh();
        m_list.SetMonthCode(month);
        (m_list.*handler)();
        return static_cast<Event&>(*m_list.SelEvent());
    }

    ViewOptionReset m_viewOption;
    TFrameAllEvents m_list;
};

// Catches what the model tells the user.
class NotifiedMessages {
public:
    std::vector<std::string> messages;

private:
    NotifyHandler m_handler{[this](const std::string& text) { messages.push_back(text); }, [] {}};
};

}  // namespace verdane::test
