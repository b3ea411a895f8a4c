/*
 * Builds the texts for closing an offline session with files still to upload; a count of 1 gives
 * "One file has" and "It", while 3 gives "3 files have" and "They".
 */
#include "shell/MainShutDown.h"

namespace verdane {

std::string OfflineWarningText(int n) {
    const bool one = n == 1;
    std::string text = one ? "One file has " : std::to_string(n) + " files have ";
    text += "been modified, but not yet uploaded because this session is offline.\n";
    text += one ? "It " : "They ";
    text += "will be uploaded in your next online session.\n\n";
    text += "If you are connected to the internet, consider relaunching Verdane now.";
    return text;
}

std::string OfflineWarningLogLine(int n) {
    return "Show offline message at close, " + std::to_string(n) + " file(s) pending.";
}

}  // namespace verdane
