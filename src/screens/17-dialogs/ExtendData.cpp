/*
 * Pairs a farm's blocks and mobs with templates in a source plan and then writes the pairs onto
 * the farm. FillFromFarm makes the rows, FillFromSource gives them their selectable names and
 * records the source plan, SetAutomaticTemplates fills the rows still without a template, and
 * UpdateFarm stamps the result; each step relies on the rows made by the first. Rows hold plain
 * pointers to farm and source objects, so both must outlive their use here.
 */
#include "screens/17-dialogs/ExtendData.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UUtility.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"

namespace verdane {

namespace {

// The enterprise groups' image in the template table.
constexpr int ExtendEnterpriseImage = 2;

// The plan must belong to a farm whose calendar has a run, as neither pointer is checked.
const TMonthRange& extendRunOf(TPlan& plan) {
    return *plan.owningFarm()->FarmCal()->Run();
}

// The All part of the last period of the mob's whole run holds animals.
bool extendHasAnimalsAtRunEnd(TMob& mob) {
    TMobPeriod* last = mob.MobPeriods().AllUnits().All().Last();
    // A mob without periods counts as having no animals.
    return last && last->All().Any();
}

}  // namespace

std::int32_t ExtendFinalYearCode(TPlan& plan) {
    const TMonthRange& run = extendRunOf(plan);
    const TMonth* last = run.Months().Last();
    // Codes step by 100 a year, so subtracting 100 keeps the month: a run ending in May 2012 has
    // June 2012 as its next month and gives June 2011. A run without months uses its start month
    // as the last.
    return NextMonthCode(last ? last->Code() : run.Start1Code()) - 100;
}

// TExtendItem ----------------------------------------------------------------------------------

TExtendItem::TExtendItem(std::string name, bool isBlock)
    : FName(std::move(name)), FIsBlock(isBlock) {}

std::string TExtendItem::SourceName() const {
    return FSource ? FSource->Name() : NoTemplate;
}

void TExtendItem::SetHeader(std::string header, int span) {
    FHeader = std::move(header);
    FSpan = span;
}

void TExtendItem::IncNewNameYear(int y1, int y2) {
    FNewName = IncrementYears(FNewName, y1, y2);
}

// TExtendGroup ---------------------------------------------------------------------------------

TExtendGroup::TExtendGroup(std::string name, bool isBlocks, int imageIndex)
    : FName(std::move(name)), FIsBlocks(isBlocks), FImageIndex(imageIndex) {}

TExtendItem& TExtendGroup::AddItem(std::string name) {
    FItems.push_back(std::make_unique<TExtendItem>(std::move(name), FIsBlocks));
    return *FItems.back();
}

TExtendItem& TExtendGroup::FindOrCreateItemByName(const std::string& name) {
    for (const auto& item : FItems)
        if (item->Name() == name) return *item;
    return AddItem(name);
}

// TExtendData ----------------------------------------------------------------------------------

TExtendData::TExtendData() : FBlocks("", true, 0) {}

TExtendData::~TExtendData() = default;

// The index is reduced by the size of each part it passes. With 3 block rows and groups of 2 and
// 4, index 6 becomes 3 after the blocks and 1 after the first group, which is the second row of
// the second group.
TExtendItem* TExtendData::Rows(int index) const {
    if (index < 0) return nullptr;
    if (index < FBlocks.Count()) return &FBlocks.GetItem(index);
    index -= FBlocks.Count();
    for (const auto& group : FList) {
        if (index < group->Count()) return &group->GetItem(index);
        index -= group->Count();
    }
    return nullptr;
}

int TExtendData::RowCount() const {
    int count = FBlocks.Count();
    for (const auto& group : FList) count += group->Count();
    return count;
}

TExtendGroup& TExtendData::AddGroup(std::string name, int imageIndex) {
    FList.push_back(std::make_unique<TExtendGroup>(std::move(name), false, imageIndex));
    return *FList.back();
}

TExtendGroup& TExtendData::FindOrCreateGroupByName(const std::string& name, int imageIndex) {
    for (const auto& group : FList)
        if (group->Name() == name) return *group;
    return AddGroup(name, imageIndex);
}

void TExtendData::FillFromFarm(TFarm& farm) {
    FList.clear();
    TPlanList& plans = farm.Plans();
    for (int p = 0; p < plans.Count(); ++p) {
        TPlan& plan = *plans.GetPlan(p);
        ForEachPastoralBlock(plan, [this](TPastoralBlock& block) {
            // Blocks of one name in several plans share a row, so one template choice covers them
            // all: two plans that each have a "Hills" block give one row with two objects.
            FBlocks.FindOrCreateItemByName(block.Name()).List().push_back(&block);
        });
        TEnterpriseList& enterprises = plan.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise& enterprise = *enterprises.GetEnterprise(e);
            // The group is made before its mobs are tested, so an enterprise whose mobs hold no
            // animals at the run's end can leave a group without rows.
            TExtendGroup& group = FindOrCreateGroupByName(enterprise.Name(), ExtendEnterpriseImage);
            TMobList& mobs = enterprise.Mobs();
            for (int m = 0; m < mobs.Count(); ++m) {
                TMob& mob = *mobs.GetMob(m);
                if (extendHasAnimalsAtRunEnd(mob))
                    group.FindOrCreateItemByName(mob.Name()).List().push_back(&mob);
            }
        }
    }
    // Headers come last because a span is the final row count, and rows may be added until the
    // last plan is read. Groups without rows have no first row to carry one.
    if (FBlocks.Count() > 0) FBlocks.GetItem(0).SetHeader("Land", FBlocks.Count());
    for (const auto& group : FList)
        if (group->Count() > 0) group->GetItem(0).SetHeader(group->Name(), group->Count());
}

void TExtendData::FillFromSource(TPlan& plan) {
    const std::int32_t y = ExtendFinalYearCode(plan);
    std::vector<std::string> blockNames;
    ForEachPastoralBlock(
        plan, [&blockNames](TPastoralBlock& block) { blockNames.push_back(block.Name()); });
    std::vector<std::string> mobNames;
    ForEachMob(plan, [&mobNames, y](TMob& mob) {
        // Mobs are offered under their name at the source's final year, and those without animals
        // in that year are left out.
        if (mob.AnyInFinalYear()) mobNames.push_back(mob.Names().GetMostRecent1(y));
    });
    // Only rows that exist by now get names, so the farm must be read first.
    for (int r = 0; r < RowCount(); ++r) {
        TExtendItem& row = *Rows(r);
        row.Sources() = row.IsBlock() ? blockNames : mobNames;
    }
    FSrcPlan = &plan;
}

void TExtendData::SetAutomaticTemplates(TPlan& source, TFarm& farm) {
    const std::int32_t y = ExtendFinalYearCode(source);
    TPastoralBlockList& sourceBlocks = source.Blocks().PastoralList();
    for (int r = 0; r < FBlocks.Count(); ++r) {
        TExtendItem& row = FBlocks.GetItem(r);
        // A template already chosen is kept, here and in the passes below.
        if (row.Source()) continue;
        if (TPastoralBlock* same = sourceBlocks.FindByName(row.Name())) {
            row.SetSource(same);
            row.SetNewName(same->Name());
        }
    }
    // Rows left over take the first source block as template but keep their own name. With source
    // blocks "Flats" and "Hills", a row "River" copies from "Flats" and stays "River".
    if (sourceBlocks.Count() > 0)
        for (int r = 0; r < FBlocks.Count(); ++r) {
            TExtendItem& row = FBlocks.GetItem(r);
            if (row.Source()) continue;
            row.SetSource(sourceBlocks.GetBlock(0));
            row.SetNewName(row.Name());
        }

    const TMonthRange& run = *farm.FarmCal()->Run();
    const TMonth* last = run.Months().Last();
    const int firstYear = MonthCodeYear(run.Start1Code());
    const int lastYear = last ? last->Year() : firstYear;
    for (const auto& group : FList)
        for (int r = 0; r < group->Count(); ++r) {
            TExtendItem& row = group->GetItem(r);
            // Skipping rows that have a template also keeps their new names from being moved on a
            // second time.
            if (row.Source() || row.List().empty()) continue;
            // FillFromFarm puts only mobs in these rows, which makes the cast valid. The first
            // mob's default template serves the whole row.
            auto& first = static_cast<TMob&>(*row.List().front());
            first.SetDefaultExtendMob(source);
            TMob* chosen = first.ExtendTemplate();
            row.SetSource(chosen);
            if (chosen) row.SetNewName(chosen->Names().GetMostRecent1(y));
            // The range keeps other numbers in a name unchanged. For a run from 2011 to 2012 it is
            // 2001 to 2022, so "Calves 2012" becomes "Calves 2013".
            row.IncNewNameYear(firstYear - 10, lastYear + 10);
        }
}

void TExtendData::UpdateFarm(TFarm& farm) {
    for (int r = 0; r < FBlocks.Count(); ++r) {
        TExtendItem& row = FBlocks.GetItem(r);
        // A row without a template passes null on, which replaces any template set on its objects
        // earlier.
        for (TFarmObject* object : row.List())
            static_cast<TPastoralBlock&>(*object).SetExtendTemplate(
                static_cast<TPastoralBlock*>(row.Source()));
    }

    const TMonthRange& run = *farm.FarmCal()->Run();
    const TMonth* last = run.Months().Last();
    const std::int32_t first = run.Start1Code();
    // The first month after the run, from which the new names apply; earlier months keep theirs.
    const std::int32_t m = NextMonthCode(last ? last->Code() : first);
    for (const auto& group : FList)
        for (int r = 0; r < group->Count(); ++r) {
            TExtendItem& row = group->GetItem(r);
            for (TFarmObject* object : row.List()) {
                auto& mob = static_cast<TMob&>(*object);
                mob.SetExtendTemplate(static_cast<TMob*>(row.Source()));
                mob.Names().SetByCode(m, row.NewName());
                // The new name may equal the one already in force, so repeats are removed right
                // after it is set.
                mob.Names().RemoveDuplicates(first, m);
            }
        }

    TPlanList& plans = farm.Plans();
    for (int p = 0; p < plans.Count(); ++p) {
        TPlan& plan = *plans.GetPlan(p);
        plan.SetExtendTemplate(FSrcPlan);
        plan.Supps().SetExtendTemplate(FSrcPlan ? &FSrcPlan->Supps() : nullptr);
    }
    // The target belongs to the farm and not to a plan, so it is stamped once, from the farm that
    // owns the source plan. Without a source plan it gets null, as the plans do.
    TFarm* sourceFarm = FSrcPlan ? FSrcPlan->owningFarm() : nullptr;
    farm.Target().SetExtendTemplate(sourceFarm ? &sourceFarm->Target() : nullptr);
}

}  // namespace verdane
