#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// One site of the simple growth-rate library: twelve monthly rates (kg DM/ha/day) and an
// optional comment.
class TPGRSite {
public:
    std::string Name;
    std::string Comment;

    // Month 1 (January) to 12.
    float GetPGR(int month) const { return m_rates[static_cast<std::size_t>(month - 1)]; }
    void SetPGR(int month, float value) { m_rates[static_cast<std::size_t>(month - 1)] = value; }
    float MaxPGR() const;
    // The annual growth in t DM/ha over a non-leap year, "0.00" followed by " t/ha/yr".
    std::string TotalAsString() const;
    // The largest rate truncated to tens, plus 10; at least 80.
    int YAxisRange() const;
    // "Loaded from library site <name>[ (<comment>)]."
    std::string NamePlusComment() const;

private:
    std::array<float, 12> m_rates{};
};

// A named region of the simple library; its sites in file order (names may repeat).
class TPGRRegion {
public:
    std::string Name;

    TPGRSite& Add();
    void Clear() { m_sites.clear(); }
    int Count() const { return static_cast<int>(m_sites.size()); }
    TPGRSite& GetSite(int index) const { return *m_sites.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::unique_ptr<TPGRSite>> m_sites;
};

// The simple growth-rate library read from "pgr.txt": regions in order of first appearance.
// Lives as long as the dialog that made it.
class TPGRLibrary {
public:
    TPGRRegion& Add();
    void Clear() { m_regions.clear(); }
    int Count() const { return static_cast<int>(m_regions.size()); }
    TPGRRegion& GetRegion(int index) const {
        return *m_regions.at(static_cast<std::size_t>(index));
    }
    // Exact comparison; nullptr when absent.
    TPGRRegion* FindByName(std::string_view name) const;
    TPGRRegion& FindOrCreateByName(std::string_view name);

    // Appends the sites of the file (comma text: region, site, twelve whole-number rates and an
    // optional comment per line). Blank lines are skipped. A line with fewer than 14 fields or a
    // rate that is not a whole number raises Error naming the line; what was read before stays.
    void LoadFromFile(const std::string& fileName);
    void LoadFromLines(const std::vector<std::string>& lines);

private:
    std::vector<std::unique_ptr<TPGRRegion>> m_regions;
};

}  // namespace verdane
