/*
 * Guards a one-time message with a process-wide flag: the note goes out only if the file check
 * passes and the flag is still clear, and the registered reset clears the flag again.
 */
#include "screens/20-dairy/OfferedBasisNote.h"

#include "farm/FarmFile.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/ProcessState.h"

#include <string>

namespace verdane {

namespace {

bool g_offeredBasisNoteShown = false;

[[maybe_unused]] const bool kOfferedBasisNoteReset = RegisterProcessStateReset(
    "DairyScreens.OfferedBasisNote", [] { g_offeredBasisNoteShown = false; });

}  // namespace

bool OfferedBasisNoteShown() {
    return g_offeredBasisNoteShown;
}

bool ShowOfferedBasisNoteOnce(std::string_view screen) {
    // A call that fails the file check leaves the flag alone, so a legacy file read later in the
    // run can still bring up the note.
    if (!FileBeforeOfferedBasis() || g_offeredBasisNoteShown) return false;
    // Set first: a message box that raises must not bring the note back on every refresh.
    g_offeredBasisNoteShown = true;
    NotifyHandler::Message(
        "Please note: \r"
        "Supplements in the " +
        std::string(screen) +
        " screen should now be defined on an Offered basis. \r"
        "Supplement intake values from files developed in previous versions of Verdane Dairy "
        "Pro have been automatically converted to an Offered basis.");
    return true;
}

}  // namespace verdane
