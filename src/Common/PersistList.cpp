/*
 * Keeps the recent names in memory, oldest first, and mirrors them in one section of the settings
 * file. Load replaces the list with what the section holds, and UpdateWith changes it and writes
 * the whole section back at once. On disk the entries are "file0", "file1" and so on, next to a
 * "count".
 */
#include "Common/PersistList.h"

#include "Common/VerdanePersist.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/Strings.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr const char* RecentSection = "RECENT";

}  // namespace

void TPersistList::Load() {
    FList.clear();
    const IniFile::Entries entries = FParent->SettingsFile().ReadSection(RecentSection);
    const auto valueOf = [&entries](const std::string& key) -> std::string {
        const auto found = std::find_if(entries.begin(), entries.end(), [&key](const auto& entry) {
            return SameText(entry.first, key);
        });
        // A missing key gives an empty text, which Load still adds as an entry.
        return found == entries.end() ? std::string() : found->second;
    };
    const std::optional<std::int32_t> count = IniFile::ParseInteger(valueOf("count"));
    // The lines the section holds besides "count" bound the count, so that a damaged file
    // cannot ask for millions of entries.
    const std::int64_t n =
        std::min<std::int64_t>(count.value_or(0), static_cast<std::int64_t>(entries.size()) - 1);
    for (std::int64_t i = 0; i < n; ++i) FList.push_back(valueOf("file" + std::to_string(i)));
}

void TPersistList::UpdateWith(const std::string& name) {
    if (name.empty()) return;
    FList.push_back(name);
    // From the second-newest entry down to the oldest.
    for (std::size_t i = FList.size() - 1; i-- > 0;) {
        // Going downwards keeps the indexes still to visit valid after an erase: A, B, C updated
        // with A becomes A, B, C, A and then B, C, A.
        if (FList[i] == name) FList.erase(FList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (FList.size() > MaxEntries) FList.erase(FList.begin());
    IniFile::Entries entries;
    entries.emplace_back("count", std::to_string(FList.size()));
    for (std::size_t i = 0; i < FList.size(); ++i) {
        entries.emplace_back("file" + std::to_string(i), FList[i]);
    }
    FParent->SettingsFile().WriteSection(RecentSection, entries);
}

}  // namespace verdane
