#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

// One hit of the help search service: the page's name without extension and its title.
struct TSearchResult {
    std::string Code;
    std::string Title;
    bool Valid() const { return !Code.empty() && !Title.empty(); }
};

// The results of one help search, in the service's order; owns its results.
class TSearchResultList {
public:
    std::string SearchTerm;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Any() const { return Count() > 0; }
    TSearchResult& GetItem(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    // Appends a new empty result.
    TSearchResult& Add();
    void Clear() { FItems.clear(); }

    // The results page, as Windows-1252 bytes without a byte-order mark: the term and titles
    // HTML-escaped, and only results with a page name of letters, digits, '_' and '-' linked, as
    // the names come from an outside service.
    std::string HTML() const;
    // Writes HTML() to the file, replacing it.
    void SaveAsHTML(const std::string& fileName) const;

private:
    std::vector<std::unique_ptr<TSearchResult>> FItems;
};

// Whether a result's page name may be linked from the local results page.
bool IsSafeHelpPageCode(const std::string& code);

}  // namespace verdane
