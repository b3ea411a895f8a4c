#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace verdane {

class TFrameDisplay;
class TMob;

// The two calving screens of the reproduction screens that a mob's numbers page shows in its
// events panel: the calving-out table behind a cow mob's calvings, the calving-in table behind a
// calf mob's births (or its bobby-calf sales). Their plain half registers them; while a kind has
// no registration the page shows the cell's events in its event list instead.
enum class TNumbersCalvingScreen : std::uint8_t { CalvingOut, CalvingIn };

struct TNumbersCalvingScreenMaker {
    // A new screen; each numbers page makes one of each kind registered and owns it.
    std::function<std::unique_ptr<TFrameDisplay>()> Create;
    // Shows the mob's calvings (or calves) in the month code: gives the screen the mob, the month
    // and whether the calf sales are shown (IsSales, calving-in only), then refreshes it.
    std::function<void(TFrameDisplay& Screen, TMob& Mob, std::int32_t MonthCode, bool IsSales)>
        Show;
};

// Registers the kind's maker for the program's lifetime, from a static initialiser of the
// registering screen's plain half; answers true. A kind registered already raises Error, as a
// second screen class of one name does.
bool RegisterNumbersCalvingScreen(TNumbersCalvingScreen kind, TNumbersCalvingScreenMaker maker);
// The kind's maker; null while none is registered.
const TNumbersCalvingScreenMaker* NumbersCalvingScreen(TNumbersCalvingScreen kind);

// Registers a maker of a kind for a scope, or none with an empty maker, and puts back what it
// replaced (tests).
class NumbersCalvingScreenRegistration {
public:
    NumbersCalvingScreenRegistration(TNumbersCalvingScreen kind, TNumbersCalvingScreenMaker maker);
    ~NumbersCalvingScreenRegistration();
    NumbersCalvingScreenRegistration(const NumbersCalvingScreenRegistration&) = delete;
    NumbersCalvingScreenRegistration& operator=(const NumbersCalvingScreenRegistration&) = delete;

private:
    TNumbersCalvingScreen m_kind;
    TNumbersCalvingScreenMaker m_previous;
};

}  // namespace verdane
