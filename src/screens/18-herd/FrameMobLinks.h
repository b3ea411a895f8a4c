#pragma once

#include "shell/FrameReport.h"

#include <memory>

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TLinkMobList;
class TReportCell;
class TReportCellDraw;

// The page "mob linkages": the mobs of an enterprise, species group, farm or plan on a circle,
// joined by their ageing, weaning and transfer arrows, feedback paths drawn wide, with a legend
// column. Owns the link model, which each refresh rebuilds; positions follow the cell at paint.
class TFrameMobLinks : public TFrameReport {
public:
    TFrameMobLinks();
    ~TFrameMobLinks() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    // itmSheep, itmBeef and itmDeer: 0, 1 or 2, then a refresh (which puts dairy back).
    void itmSpeciesClick(int species);

    TLinkMobList& Mobs() const { return *FMobs; }
    TFarm* Farm() const { return FFarm; }
    int Species() const { return FSpecies; }
    // The species button stays hidden on every object the page handles.
    bool btnSpeciesVisible() const { return false; }
    // The icon of each species code (not owned): the page's own unless replaced.
    const TImageList* ImageListMobs = nullptr;

    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DrawDataCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);

private:
    std::unique_ptr<TLinkMobList> FMobs;
    std::unique_ptr<TImageList> m_icons;
    TFarm* FFarm = nullptr;
    int FSpecies = 3;
};

}  // namespace verdane
