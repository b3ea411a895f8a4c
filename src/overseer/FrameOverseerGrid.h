#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TOverseerFile;
class TReportCell;
class TReportCellEdit;

// The export grid: an Overseer project, loaded from a template and filled from a plan, shown as
// one tab per group of values, each edit written straight into the project. The project is not
// owned; the host sets it and calls Prepare after each load and fill. Owns its report grid.
class TFrameOverseerGrid {
public:
    // Farm, Pastoral Blocks, Location, Soil, Fodder Crop Blocks and Supplements; then one stock
    // tab per species with mobs.
    static constexpr int FixedTabCount = 6;

    TFrameOverseerGrid();
    ~TFrameOverseerGrid();
    TFrameOverseerGrid(const TFrameOverseerGrid&) = delete;
    TFrameOverseerGrid& operator=(const TFrameOverseerGrid&) = delete;

    TOverseerFile* OverseerFile() const { return FOverseerFile; }
    void SetOverseerFile(TOverseerFile* value) { FOverseerFile = value; }
    RAdudIvaruv& FairReport1() const { return *FFairReport1; }

    // Rebuilds the tabs for the current project: the fixed six and one per species (sheep,
    // beef, deer, dairy) that has a mob in its stock reconciliation.
    void Prepare();
    // The species (0 sheep, 1 beef, 2 deer, 3 dairy) of a stock tab; -1 for any other group.
    int TabSpecies(int group) const;

    // The pick lists whose items do not depend on a row.
    static std::vector<std::string> MonthItems();
    static std::vector<std::string> RegionItems();
    static const std::vector<std::string>& SoilGroupItems();
    static const std::vector<std::string>& TopographyItems();
    static const std::vector<std::string>& FodderCropItems();
    static const std::vector<std::string>& OnceADayItems();

private:
    void getCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);

    std::unique_ptr<RAdudIvaruv> FFairReport1;
    TOverseerFile* FOverseerFile = nullptr;
    std::vector<int> FTabSpecies;
};

}  // namespace verdane
