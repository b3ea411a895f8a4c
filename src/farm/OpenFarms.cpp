/*
 * Owns the process-wide root of open farms together with its calendar, the change timer factory
 * and the read-only flag. Initialise and finalise calls must be paired: the first builds the root
 * and hooks its action log to the undo log, and the last undoes both.
 */
#include "farm/OpenFarms.h"

#include "Common/UndoLog.h"
#include "farm/ActionLog.h"
#include "farm/FarmData.h"
#include "model/OpenFarmsCalendar.h"
#include "platform/rtl/ProcessState.h"

#include <memory>

namespace verdane {

namespace {

struct ProcessState {
    std::unique_ptr<TFarmData> root;
    std::unique_ptr<OpenFarmsCalendar> calendar;
    int initialisations = 0;
    ChangeTimerFactory timerFactory;
    bool readOnlySession = false;
};

// Built on first use, so it is ready even for calls made during static initialisation.
ProcessState& state() {
    static ProcessState s;
    return s;
}

void freeRoot() {
    ProcessState& s = state();
    // The hook holds a plain pointer into the root's action log, so it is removed before the root
    // is freed.
    if (s.root) UndoLog().SetOnRatify(nullptr);
    s.calendar.reset();
    s.root.reset();
}

}  // namespace

TFarmData* FarmData() {
    return state().root.get();
}

void InitialiseFarmData() {
    ProcessState& s = state();
    if (s.initialisations++ > 0) return;
    // The root comes first, as the calendar and the log are both taken from it.
    s.root = std::make_unique<TFarmData>(nullptr);
    s.calendar = std::make_unique<OpenFarmsCalendar>(s.root->Cal());
    TActionLog* log = &s.root->ActionLog();
    UndoLog().SetOnRatify(
        [log](TUndoLog& sender, const std::string& caption) { log->LogUndoItem(sender, caption); });
}

void FinaliseFarmData() {
    ProcessState& s = state();
    // With a count of 2, the first call leaves 1 and returns; at 0, a surplus call changes
    // nothing.
    if (s.initialisations == 0 || --s.initialisations > 0) return;
    freeRoot();
}

void SetChangeTimerFactory(ChangeTimerFactory factory) {
    state().timerFactory = std::move(factory);
}

std::unique_ptr<ChangeTimer> MakeChangeTimer() {
    const ChangeTimerFactory& factory = state().timerFactory;
    return factory ? factory() : MakeIdleTimer();
}

bool ReadOnlySession() {
    return state().readOnlySession;
}

void SetReadOnlySession(bool on) {
    state().readOnlySession = on;
}

void ResetOpenFarms() {
    ProcessState& s = state();
    freeRoot();
    // A zero count lets the next initialisation build a new root.
    s.initialisations = 0;
    s.timerFactory = nullptr;
    s.readOnlySession = false;
}

namespace {

[[maybe_unused]] const bool openFarmsResetRegistered =
    RegisterProcessStateReset("OpenFarms", ResetOpenFarms, ProcessStateResetOrder::FreesObjects);

}  // namespace

}  // namespace verdane
