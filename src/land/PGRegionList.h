#pragma once

#include "Common/UndoObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TPastureLibrary;
class TPastureSite;
class TPastureSiteList;
class TPGRegionList;

// A named group of growth curves of the library. Owns its site list; List() is the back link
// to the region list that owns the region. Not stored.
class TPGRegion : public TUndoObject {
public:
    TPGRegion(TPGRegionList* list, std::string_view name);
    ~TPGRegion() override;

    TPGRegionList* List() const { return m_list; }
    const std::string& Name() const { return m_name; }
    TPastureSiteList& Sites() const { return *FSites; }

    // A new site with this name as its name and caption, and this region as its region.
    TPastureSite& Add(std::string_view name);
    // The site of exactly this name, else a new one.
    TPastureSite& FindOrCreateByName(std::string_view name);
    void Clear();
    bool Contains(const TPastureSite* site) const;
    bool Any() const;
    int Count() const;
    TPastureSite* GetSite(int index) const;
    // The selected site; the first when the selection is out of range, nullptr when empty.
    TPastureSite* SelSite() const;
    void SetSelSite(const TPastureSite* site);
    // Makes this the selected region of its list, and that list the library's selected list.
    void Select();

    // Cloud growth histories: a period code is year * 1000 + month * 10 + third (1 to 3). Files
    // the value into the site of its season (July to June, "2019-20"), made when missing.
    TPastureSite& AddByCode(std::int32_t periodCode, float value);
    // Append the mean line ("Mean") and the range band ("Range") over the sites before them;
    // nullptr, adding nothing, while the region holds fewer than two sites.
    TPastureSite* AddMean();
    TPastureSite* AddSpread();
    // Adds the records of one reply of the history service (each record's "PeriodCode" and
    // "Value"; a nil or missing field keeps the record before's). A reply that is not XML, or
    // holds a field that is not a number or a period code outside the months and thirds, is
    // refused whole: false, and nothing is added.
    bool ParseXML(const std::string& text);

private:
    TPGRegionList* m_list;
    std::string m_name;
    std::unique_ptr<TPastureSiteList> FSites;
    int m_selected = -1;
};

// An ordered list of regions: the library proper or the cloud histories. Owns its regions;
// Library() is the back link to the library that owns the list. Clearing frees the regions (and
// the library forgets its marked sites, which pointed into them).
class TPGRegionList : public TUndoObject {
public:
    TPGRegionList(TPastureLibrary* library, int index);
    ~TPGRegionList() override;

    TPastureLibrary* Library() const { return m_library; }
    // 0 the library, 1 the histories.
    int Index() const { return m_index; }
    bool Loaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }

    TPGRegion& Add(std::string_view name);
    // The region of exactly this name, else a new one.
    TPGRegion& FindOrCreateByName(std::string_view name);
    void Clear();
    bool Any() const { return !m_regions.empty(); }
    int Count() const { return static_cast<int>(m_regions.size()); }
    // Raises the list-index error outside 0..Count()-1.
    TPGRegion* GetRegion(int index) const;
    // The selected region; the first when the selection is out of range, nullptr when empty.
    TPGRegion* SelRegion() const;
    void SetSelRegion(const TPGRegion* region);
    // Makes this the library's selected list.
    void Select();
    void UnmarkAll();

    // Sites a "pgr.lib" file may give: a site costs some kilobytes in the object tree, so a file
    // of more, which no library of the dialog's holds, would pass the memory a file of its size
    // may take.
    static constexpr int MaxLibrarySites = 10'000;

    // Clears, then reads the sites of the country from a "pgr.lib" file: comma-text lines of
    // country, region, site, note and twelve whole-number rates from January; shorter lines and
    // other countries' lines are passed over. A bad number, or a site beyond MaxLibrarySites,
    // raises Error naming the line, keeping the sites read before it.
    void FillFromFile(const std::string& fileName, int country);
    void FillFromLines(const std::vector<std::string>& lines, int country);
    // Clears, then loads the built-in dairy table: five regions, 64 sites, TimeStep 2.
    void FillDairy();

private:
    TPastureLibrary* m_library;
    int m_index;
    std::vector<std::unique_ptr<TPGRegion>> m_regions;
    bool m_loaded = false;
    int m_selected = -1;
};

}  // namespace verdane
