/*
 * Builds the regions and sites of the simple growth-rate library from comma text and derives a
 * site's display figures from its twelve rates. LoadFromFile hands the lines to LoadFromLines,
 * which finds or adds the region of a line, then adds a site to it and fills it. Loading does not
 * clear first, so a second load adds to the first. Regions and sites sit behind unique_ptr, so
 * references from Add stay valid while the lists grow, until Clear.
 */
#include "land/PGRLibrary.h"

#include "land/TextLines.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace verdane {

namespace {

constexpr int NonLeapDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::size_t SiteFields = 14;

// The cast matters where char is signed: a byte above 127 would be negative there and count as
// blank. An empty line is blank too.
bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

}  // namespace

// TPGRSite -------------------------------------------------------------------------------------

float TPGRSite::MaxPGR() const {
    return *std::max_element(m_rates.begin(), m_rates.end());
}

// Days times a daily rate in kg, divided down to tonnes: 40 in every month gives 365 * 40 / 1000,
// shown as 14.60 t/ha/yr.
std::string TPGRSite::TotalAsString() const {
    double total = 0.0;
    for (int m = 1; m <= 12; ++m) total += NonLeapDays[m - 1] * static_cast<double>(GetPGR(m));
    return FormatFloat("0.00", total / 1000.0) + " t/ha/yr";
}

// A maximum of 67 gives 70, raised to 80; 80 itself gives 90, so the axis ends above the largest
// rate.
int TPGRSite::YAxisRange() const {
    const int range = static_cast<int>(std::trunc(MaxPGR() / 10.0)) * 10 + 10;
    return std::max(range, 80);
}

std::string TPGRSite::NamePlusComment() const {
    std::string text = "Loaded from library site " + Name;
    if (!Comment.empty()) text += " (" + Comment + ")";
    return text + ".";
}

// TPGRRegion -----------------------------------------------------------------------------------

TPGRSite& TPGRRegion::Add() {
    m_sites.push_back(std::make_unique<TPGRSite>());
    return *m_sites.back();
}

// TPGRLibrary ----------------------------------------------------------------------------------

TPGRRegion& TPGRLibrary::Add() {
    m_regions.push_back(std::make_unique<TPGRRegion>());
    return *m_regions.back();
}

TPGRRegion* TPGRLibrary::FindByName(std::string_view name) const {
    for (const auto& region : m_regions)
        if (region->Name == name) return region.get();
    return nullptr;
}

TPGRRegion& TPGRLibrary::FindOrCreateByName(std::string_view name) {
    if (TPGRRegion* found = FindByName(name)) return *found;
    TPGRRegion& region = Add();
    region.Name = std::string(name);
    return region;
}

void TPGRLibrary::LoadFromFile(const std::string& fileName) {
    LoadFromLines(ReadTextFileLines(fileName));
}

void TPGRLibrary::LoadFromLines(const std::vector<std::string>& lines) {
    // The regions by name for this load, the first of a name as FindByName finds it, so that a
    // file of many regions loads in time in proportion to its lines.
    std::unordered_map<std::string, TPGRRegion*> regionByName;
    for (const auto& region : m_regions) regionByName.try_emplace(region->Name, region.get());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (isBlank(lines[n])) continue;
        const std::string where = "Line " + std::to_string(n + 1) + " of the growth-rate library";
        const std::vector<std::string> fields = SplitCommaText(lines[n]);
        if (fields.size() < SiteFields)
            throw Error(where + " has " + std::to_string(fields.size()) +
                        " fields; a site needs 14: region, site and twelve monthly rates.");
        // All twelve rates are parsed before a region or site is added, so a refused line leaves
        // nothing half filled. January is field 2, December field 13.
        std::array<int, 12> rates{};
        for (int m = 1; m <= 12; ++m)
            if (!TryStrToInt(fields[static_cast<std::size_t>(m + 1)], rates[m - 1]))
                throw Error(where + " has the rate \"" + fields[static_cast<std::size_t>(m + 1)] +
                            "\", which is not a whole number.");
        // A new name gets a null entry, and the reference lets the region made below be stored in
        // it for later lines.
        TPGRRegion*& region = regionByName[fields[0]];
        if (!region) {
            region = &Add();
            region->Name = fields[0];
        }
        TPGRSite& site = region->Add();
        site.Name = fields[1];
        for (int m = 1; m <= 12; ++m) site.SetPGR(m, static_cast<float>(rates[m - 1]));
        if (fields.size() > SiteFields) site.Comment = fields[SiteFields];
    }
}

}  // namespace verdane
