#pragma once

#include <array>
#include <span>

namespace verdane {

// One site of the built-in dairy growth-rate table: twelve whole-month rates (kg DM/ha/day,
// January first) and its note (empty for none).
struct DairyGrowthSite {
    const char* region;
    const char* site;
    const char* note;
    std::array<float, 12> rates;
};

// The 64 sites in library order, grouped by region.
std::span<const DairyGrowthSite> DairyGrowthSites();

}  // namespace verdane
