/*
 * Keeps one slot per kind of calving screen, through which the numbers page gets screens without
 * knowing their classes. Registration fills a slot for good, a scoped object swaps it for a time,
 * and the lookup hands out a pointer into the slot itself.
 */
#include "screens/18-herd/NumbersCalvingScreens.h"

#include "platform/rtl/Error.h"

#include <array>
#include <utility>

namespace verdane {

namespace {

std::array<TNumbersCalvingScreenMaker, 2>& calvingScreenMakers() {
    // Built at the first call, so static initialisers of other source files can register in
    // whatever order they run.
    static std::array<TNumbersCalvingScreenMaker, 2> makers;
    return makers;
}

TNumbersCalvingScreenMaker& calvingScreenMaker(TNumbersCalvingScreen kind) {
    return calvingScreenMakers()[static_cast<std::size_t>(kind)];
}

}  // namespace

bool RegisterNumbersCalvingScreen(TNumbersCalvingScreen kind, TNumbersCalvingScreenMaker maker) {
    TNumbersCalvingScreenMaker& slot = calvingScreenMaker(kind);
    if (slot.Create)
        throw Error(kind == TNumbersCalvingScreen::CalvingOut
                        ? "The numbers page's calving-out screen is registered already."
                        : "The numbers page's calving-in screen is registered already.");
    slot = std::move(maker);
    return true;
}

const TNumbersCalvingScreenMaker* NumbersCalvingScreen(TNumbersCalvingScreen kind) {
    const TNumbersCalvingScreenMaker& slot = calvingScreenMaker(kind);
    // A maker lacking either function counts as none.
    return slot.Create && slot.Show ? &slot : nullptr;
}

// Replaces without the check for an earlier maker. Nested scopes of one kind must end in reverse
// order to bring the first maker back.
NumbersCalvingScreenRegistration::NumbersCalvingScreenRegistration(TNumbersCalvingScreen kind,
                                                                   TNumbersCalvingScreenMaker maker)
    : m_kind(kind), m_previous(std::exchange(calvingScreenMaker(kind), std::move(maker))) {}

NumbersCalvingScreenRegistration::~NumbersCalvingScreenRegistration() {
    calvingScreenMaker(m_kind) = std::move(m_previous);
}

}  // namespace verdane
