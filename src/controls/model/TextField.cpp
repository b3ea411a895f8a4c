/*
 * Capitalises ASCII word starts; looking back into the partly changed copy is harmless, as
 * capitals count as word characters too: "o'neil 2nd" becomes "O'Neil 2nd".
 */
#include "controls/model/TextField.h"

namespace verdane {

namespace {

bool isWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string AutoCapitalize(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const bool isWordStart = i == 0 || !isWordCharacter(result[i - 1]);
        if (isWordStart && result[i] >= 'a' && result[i] <= 'z')
            result[i] = static_cast<char>(result[i] - 'a' + 'A');
    }
    return result;
}

}  // namespace verdane
