/*
 * Fills an ordered list of regions from library text or the built-in dairy table, and keeps track
 * of the selected site and region. Both fills clear the list first, then add regions, which add
 * sites to their own site lists. Selections are held as indexes and checked at each use, so one
 * out of range falls back to the first entry. Select passes the choice upward, from region to list
 * to library. Clearing tells the library to forget its marked sites, since those pointers would
 * outlive the sites.
 */
#include "land/PGRegionList.h"

#include "land/DairyGrowthTable.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "land/TextLines.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"

#include <array>
#include <string>
#include <unordered_map>

namespace verdane {

namespace {

// Country, region, site, note and the twelve rates; fields after these are ignored.
constexpr std::size_t LibraryFields = 16;
// The rate of month index m, from 0, is field 4 + m, so December is field 15, the last one
// required.
constexpr std::size_t FirstRateField = 4;

int wholeNumber(const std::string& field, std::size_t line, const char* what) {
    int value = 0;
    if (!TryStrToInt(field, value))
        throw Error("Line " + std::to_string(line) +
                    " of the pasture growth library \"pgr.lib\" has the " + what + " \"" + field +
                    "\", which is not a whole number.");
    return value;
}

}  // namespace

// TPGRegion ------------------------------------------------------------------------------------

TPGRegion::TPGRegion(TPGRegionList* list, std::string_view name)
    : TUndoObject(list),
      m_list(list),
      m_name(name),
      FSites(std::make_unique<TPastureSiteList>(this)) {}

// Defined here, where TPastureSiteList is complete. The header only declares that type, and
// destroying the unique_ptr to it needs the full definition.
TPGRegion::~TPGRegion() = default;

TPastureSite& TPGRegion::Add(std::string_view name) {
    auto& site = *static_cast<TPastureSite*>(FSites->AddItem());
    site.SetName(name);
    site.SetCaption(name);
    site.SetRegion(this);
    return site;
}

// Scans the sites in order, so a call takes longer the more sites there are. FillFromLines keeps
// its own maps for this reason.
TPastureSite& TPGRegion::FindOrCreateByName(std::string_view name) {
    for (int i = 0; i < FSites->Count(); ++i)
        if (FSites->GetSite(i)->Name() == name) return *FSites->GetSite(i);
    return Add(name);
}

void TPGRegion::Clear() {
    FSites->ClearWithoutUndo();
    m_selected = -1;
    if (m_list && m_list->Library()) m_list->Library()->InvalidateMarked();
}

bool TPGRegion::Contains(const TPastureSite* site) const {
    return FSites->IndexOf(site) >= 0;
}

bool TPGRegion::Any() const {
    return FSites->Any();
}

int TPGRegion::Count() const {
    return FSites->Count();
}

TPastureSite* TPGRegion::GetSite(int index) const {
    return FSites->GetSite(index);
}

TPastureSite* TPGRegion::SelSite() const {
    if (!FSites->Any()) return nullptr;
    return FSites->GetSite(m_selected >= 0 && m_selected < Count() ? m_selected : 0);
}

// A site that is not in this region is not found, and SelSite then falls back to the first site.
void TPGRegion::SetSelSite(const TPastureSite* site) {
    m_selected = FSites->IndexOf(site);
}

// The region is set before the list, so the list already points at it when the library switches to
// that list.
void TPGRegion::Select() {
    if (!m_list) return;
    m_list->SetSelRegion(this);
    m_list->Select();
}

// TPGRegionList --------------------------------------------------------------------------------

TPGRegionList::TPGRegionList(TPastureLibrary* library, int index)
    : TUndoObject(library), m_library(library), m_index(index) {}

TPGRegionList::~TPGRegionList() = default;

TPGRegion& TPGRegionList::Add(std::string_view name) {
    m_regions.push_back(std::make_unique<TPGRegion>(this, name));
    return *m_regions.back();
}

TPGRegion& TPGRegionList::FindOrCreateByName(std::string_view name) {
    for (const auto& region : m_regions)
        if (region->Name() == name) return *region;
    return Add(name);
}

// This resets m_loaded, and the fills, which all clear first, do not set it again. Whoever fills
// the list has to call SetLoaded afterwards, not before.
void TPGRegionList::Clear() {
    m_regions.clear();
    m_loaded = false;
    m_selected = -1;
    if (m_library) m_library->InvalidateMarked();
}

TPGRegion* TPGRegionList::GetRegion(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return m_regions[static_cast<std::size_t>(index)].get();
}

TPGRegion* TPGRegionList::SelRegion() const {
    if (m_regions.empty()) return nullptr;
    return GetRegion(m_selected >= 0 && m_selected < Count() ? m_selected : 0);
}

// A region of another list, or null, leaves -1, which SelRegion reads as the first region.
void TPGRegionList::SetSelRegion(const TPGRegion* region) {
    m_selected = -1;
    for (int i = 0; i < Count(); ++i)
        if (m_regions[static_cast<std::size_t>(i)].get() == region) m_selected = i;
}

void TPGRegionList::Select() {
    if (m_library) m_library->SetSelList(m_index);
}

void TPGRegionList::UnmarkAll() {
    for (const auto& region : m_regions)
        for (int i = 0; i < region->Count(); ++i) region->GetSite(i)->SetMarked(false);
}

void TPGRegionList::FillFromFile(const std::string& fileName, int country) {
    // Cleared before the file is read, so that a read that throws leaves an empty list and not the
    // previous sites.
    Clear();
    FillFromLines(ReadTextFileLines(fileName), country);
}

void TPGRegionList::FillFromLines(const std::vector<std::string>& lines, int country) {
    Clear();
    // Regions and their sites by name for this load (FindOrCreateByName's exact names), so that
    // a file of many regions or sites loads in time in proportion to its lines.
    std::unordered_map<std::string, TPGRegion*> regionByName;
    std::unordered_map<const TPGRegion*, std::unordered_map<std::string, TPastureSite*>> sitesOf;
    int sites = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::vector<std::string> fields = SplitCommaText(lines[n]);
        if (fields.size() < LibraryFields) continue;
        // The country code is parsed on every line that is long enough, so a bad one raises Error
        // whichever country is wanted. Rates are parsed for the wanted country alone, so a bad
        // rate of another country has no effect.
        if (wholeNumber(fields[0], n + 1, "country code") != country) continue;
        // Every rate is checked before anything of the line is kept.
        std::array<float, 12> rates{};
        for (std::size_t m = 0; m < 12; ++m)
            rates[m] = static_cast<float>(wholeNumber(fields[FirstRateField + m], n + 1, "rate"));
        // A new region name gets only a null entry here. The region itself is made further down,
        // after the site limit has been checked, so a refused line leaves no empty region behind.
        TPGRegion*& region = regionByName[fields[1]];
        TPastureSite* found = nullptr;
        if (region) {
            const auto known = sitesOf[region].find(fields[2]);
            if (known != sitesOf[region].end()) found = known->second;
        }
        // Only a new pair of region and site counts toward the limit. A repeated pair reuses its
        // site, which is then initialised again from the later line.
        if (!found) {
            // Checked before anything of the line is kept, as the rates are.
            if (++sites > MaxLibrarySites)
                throw Error("Line " + std::to_string(n + 1) +
                            " of the pasture growth library \"pgr.lib\" gives a site beyond its "
                            "first " +
                            std::to_string(MaxLibrarySites) + ", more than a library may hold.");
            if (!region) region = &Add(fields[1]);
            found = &region->Add(fields[2]);
            sitesOf[region].emplace(fields[2], found);
        }
        TPastureSite& site = *found;
        site.SetCaption(site.Name());
        site.InitByMonth(rates, fields[3]);
    }
}

// Rows of one region share it by name, but each row adds a site of its own, even if a site name
// recurs.
void TPGRegionList::FillDairy() {
    Clear();
    for (const DairyGrowthSite& row : DairyGrowthSites()) {
        TPastureSite& site = FindOrCreateByName(row.region).Add(row.site);
        site.InitByMonth(row.rates, row.note);
    }
    for (const auto& region : m_regions)
        for (int i = 0; i < region->Count(); ++i) region->GetSite(i)->SetTimeStep(2);
}

}  // namespace verdane
