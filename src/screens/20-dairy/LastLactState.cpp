/*
 * Holds one milking state for the whole process in a file-local variable behind a getter and a
 * setter; the reset registered during static initialisation restores dsAll.
 */
#include "screens/20-dairy/LastLactState.h"

#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

TDairyState g_lastLactState = TDairyState::dsAll;

[[maybe_unused]] const bool kLastLactStateReset = RegisterProcessStateReset(
    "DairyScreens.LastLactState", [] { g_lastLactState = TDairyState::dsAll; });

}  // namespace

TDairyState LastLactState() {
    return g_lastLactState;
}

void SetLastLactState(TDairyState state) {
    g_lastLactState = state;
}

}  // namespace verdane
