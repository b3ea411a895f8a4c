/*
 * Gathers the mobs behind an event table from the selected object, then captions, sorts and
 * colours what the table shows of them. The object's type code, stored in the source, decides
 * which mobs are collected and later how wide the mob column is and which name it carries. The
 * order of gathering matters beyond display, because the sort uses it to rank events of the same
 * date.
 */
#include "screens/18-herd/events/EventTableSource.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "shell/FrameReport.h"

#include <algorithm>
#include <unordered_map>

namespace verdane {

float TEventTableSource::MobColWidth() const {
    switch (Code) {
        case TypeCode::Mob:
            return 0;
        case TypeCode::Enterprise:
            return 2;
        default:
            return 3;
    }
}

// The cases pair with those of MobColWidth: the empty caption goes with width 0, the longer name
// with the widest column.
std::string TEventTableSource::MobCaption(const TMob& mob) const {
    switch (Code) {
        case TypeCode::Mob:
            return {};
        case TypeCode::Enterprise:
            return mob.Name();
        default:
            return mob.LongName();
    }
}

void TEventTableSource::SortByDateAndMob(std::vector<TMobEvent*>& events) const {
    std::unordered_map<const TMob*, std::size_t> position;
    // Indexes the mobs once so that each comparison is a lookup; emplace keeps the first position
    // of a mob listed twice.
    for (std::size_t i = 0; i < Mobs.size(); ++i) position.emplace(Mobs[i], i);
    const auto mobPosition = [&position](const TMobEvent* event) {
        const auto found = position.find(event->Mob());
        // An event whose mob was not gathered ranks with the first mob.
        return found == position.end() ? std::size_t{0} : found->second;
    };
    // Stability keeps one mob's events in their incoming order: on one date, events of mobs at
    // positions 2, 0, 2 come out as 0, 2, 2 with the two last unswapped.
    std::stable_sort(events.begin(), events.end(), [&](const TMobEvent* a, const TMobEvent* b) {
        if (a->EventDate() != b->EventDate()) return a->EventDate() < b->EventDate();
        return mobPosition(a) < mobPosition(b);
    });
}

TEventTableSource GatherEventTableMobs(TStoreObject* selected, bool farmsAndGroups) {
    TEventTableSource source;
    if (!selected) return source;
    source.Code = selected->Code();
    auto* farm = dynamic_cast<TFarm*>(selected);
    if (farm && source.Code == TypeCode::Farm)
        source.Plan = farm->Plan();
    else
        source.Plan = selected->GetAncestor<TPlan>();
    const auto add = [&source](TMob& mob) { source.Mobs.push_back(&mob); };
    switch (source.Code) {
        case TypeCode::Mob:
            if (auto* mob = dynamic_cast<TMob*>(selected)) add(*mob);
            break;
        case TypeCode::Enterprise:
            if (auto* enterprise = dynamic_cast<TEnterprise*>(selected)) {
                TMobList& mobs = enterprise->Mobs();
                for (int i = 0; i < mobs.Count(); ++i) add(*mobs.GetMob(i));
            }
            break;
        case TypeCode::Plan:
            if (source.Plan) ForEachMob(*source.Plan, add);
            break;
        case TypeCode::Farm:
            // Without farmsAndGroups the mob list stays empty, but Plan is still set.
            if (farmsAndGroups && source.Plan) ForEachMob(*source.Plan, add);
            break;
        case TypeCode::SpeciesGroup:
            if (auto* group = dynamic_cast<TSpeciesGroup*>(selected); group && farmsAndGroups) {
                // A group that is not intact is refilled before its enterprises are counted and
                // read.
                if (!group->Intact()) group->FillEnterprises();
                for (int e = 0; e < group->Count(); ++e) {
                    TMobList& mobs = group->GetEnterprise(e)->Mobs();
                    for (int i = 0; i < mobs.Count(); ++i) add(*mobs.GetMob(i));
                }
            }
            break;
        default:
            break;
    }
    return source;
}

void InitEventTableHeader(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = clHeaderFill;
}

void InitEventTableData(TReportCell& cell, const TMobEvent* event, bool printing) {
    // A null event gets the style of no era, so a row without an event can still be drawn.
    TFrameReport::InitDataCell(cell, TReportFormat::rfParchment,
                               event ? event->Era() : TMonthEra::meNone);
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(!printing) : clWhite;
}

}  // namespace verdane
