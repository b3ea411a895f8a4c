/*
 * Derives page names from menu captions by stateless string edits.
 */
#include "shell/PageName.h"

#include "platform/rtl/Strings.h"

#include <algorithm>

namespace verdane {

std::string SanitisePageName(const std::string& caption) {
    // Without " (" find returns npos, so substr keeps the whole caption.
    std::string name = caption.substr(0, caption.find(" ("));
    std::erase_if(name, [](char c) { return c == '/' || c == ':'; });
    return name;
}

std::string LowerCasePageName(std::string name) {
    return LowerCase(name);
}

}  // namespace verdane
