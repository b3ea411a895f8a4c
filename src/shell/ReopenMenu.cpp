/*
 * Builds the submenu by walking the recent entries backwards, splitting a leading model number
 * from each and shortening what remains. The list overload only copies its entries, in order, and
 * hands them to the vector overload.
 */
#include "shell/ReopenMenu.h"

#include "Common/PersistList.h"

#include <charconv>
#include <cstddef>

namespace verdane {

namespace {

// Lengths count characters, not bytes. The dots come on top of the 3 + 77 kept, so an 81-character
// path shows as 83.
constexpr std::size_t reopenLongestPath = 80;
constexpr std::size_t reopenHeadKept = 3;
constexpr std::size_t reopenTailKept = 77;

// The byte offsets of the characters of a UTF-8 text, so that shortening never cuts one.
std::vector<std::size_t> reopenCharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the form 10xxxxxx and start no character.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

std::string reopenShownPath(const std::string& path) {
    const std::vector<std::size_t> starts = reopenCharacterStarts(path);
    if (starts.size() <= reopenLongestPath) return path;
    return path.substr(0, starts[reopenHeadKept]) + "..." +
           path.substr(starts[starts.size() - reopenTailKept]);
}

// The cloud model identifier before "::", when that part is a whole number.
bool reopenModelId(const std::string& entry, std::size_t separator, int& id) {
    if (separator == 0) return false;
    const char* first = entry.data();
    const char* last = entry.data() + separator;
    const auto [end, error] = std::from_chars(first, last, id);
    // Parsing stops at the first non-digit, so "12a::" fails the end test; a number too large for
    // int sets the error.
    return error == std::errc() && end == last;
}

}  // namespace

std::vector<ReopenMenuItem> ReopenMenuItems(const std::vector<std::string>& recent) {
    std::vector<ReopenMenuItem> items;
    int number = 0;
    for (auto entry = recent.rbegin(); entry != recent.rend(); ++entry) {
        ReopenMenuItem item;
        std::string shown = *entry;
        const std::size_t separator = entry->find("::");
        // Without a valid number the entry shows whole, "::" included, and Tag stays 0.
        if (int id = 0; separator != std::string::npos && reopenModelId(*entry, separator, id)) {
            item.Tag = id;
            shown = entry->substr(separator + 2);
        }
        // Numbers follow the menu order, so the newest entry gets 1.
        item.Caption = "&" + std::to_string(++number) + " " + reopenShownPath(shown);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<ReopenMenuItem> ReopenMenuItems(const TPersistList& recent) {
    std::vector<std::string> entries;
    for (int i = 0; i < recent.Count(); ++i) entries.push_back(recent.GetItem(i));
    return ReopenMenuItems(entries);
}

}  // namespace verdane
