#pragma once

#include <string_view>

namespace verdane {

// The note that supplements are now entered on an offered basis: shown at most once in a
// program run, after a legacy farm file older than that basis was read. The performance page and
// the monitoring feeding screen share the flag; the process-state reset clears it.
bool OfferedBasisNoteShown();

// Shows the note through notify and sets the flag, when the last legacy file read predates the
// offered basis and the note has not been shown yet; answers whether it showed. The note names
// the screen showing it ("performance", "feeding").
bool ShowOfferedBasisNoteOnce(std::string_view screen = "performance");

}  // namespace verdane
