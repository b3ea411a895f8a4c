#pragma once

#include <string>
#include <vector>

namespace verdane {

class TMob;
class TMobEvent;
class TReportCell;
class TPlan;
class TStoreObject;

// The mobs an event table page gathers for its selected object, and how its Mob column shows
// them: a mob alone (no column), an enterprise's mobs (their names, width 2), or every mob of a
// plan, a farm's working plan or a species group (their long names, width 3). Points at mobs
// the plan owns; made again by every refresh.
struct TEventTableSource {
    TPlan* Plan = nullptr;
    std::vector<TMob*> Mobs;
    char Code = '\0';

    float MobColWidth() const;
    std::string MobCaption(const TMob& mob) const;
    // The events sorted by date; on one date by the gathering position of their mobs (so in the
    // order of an enterprise's mobs), one mob's events keeping the order they were added in.
    void SortByDateAndMob(std::vector<TMobEvent*>& events) const;
};

// The gathering of the selected object. A farm and a species group give mobs only when
// farmsAndGroups; an object of any other kind gives none. Plan is the farm's working plan for a
// farm, else the plan above the object.
TEventTableSource GatherEventTableMobs(TStoreObject* selected, bool farmsAndGroups);

// The look the event tables share: header cells in the parchment header style on light grey;
// data cells in the parchment data style of the event's era, white on even rows and the row
// shading ("RowShading", "PrintRowShading" when printed) on odd ones.
void InitEventTableHeader(TReportCell& cell);
void InitEventTableData(TReportCell& cell, const TMobEvent* event, bool printing);

}  // namespace verdane
