#pragma once

#include <string>
#include <vector>

namespace verdane {

class TVerdanePersist;

// The recent-files list of the settings store, section "RECENT" of settings.ini. Entries are
// opaque texts (file names, pseudo file names of cloud farms), oldest first; readers show the
// newest first. Owned by its store.
class TPersistList {
public:
    explicit TPersistList(TVerdanePersist* parent) : FParent(parent) {}

    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    // 0 is the oldest; i must lie in 0..Count()-1.
    const std::string& GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)); }

    // Not capped to the usual eight entries; a "count" beyond the other lines of the section is
    // taken as their number.
    void Load();
    // Makes name the newest entry, drops its older copies and at most one entry beyond eight,
    // and rewrites the section. An empty name changes nothing.
    void UpdateWith(const std::string& name);

    static constexpr std::size_t MaxEntries = 8;

private:
    TVerdanePersist* FParent;
    std::vector<std::string> FList;
};

}  // namespace verdane
