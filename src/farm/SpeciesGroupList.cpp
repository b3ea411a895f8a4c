/*
 * Gathers a plan's enterprises into one group for each of four species, with their mobs numbered
 * in one run, their stock and money results merged, and a small drawn icon. The list makes the
 * groups once; GetGroup refills a group's enterprises when a touch has marked them stale. The
 * period lists and the image call back into the group when they need filling, and the period fills
 * read whatever enterprises the group holds then. Reach a group through GetGroup after a touch, so
 * that it holds the current ones.
 */
#include "farm/SpeciesGroupList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/VerdanePalette.h"
#include "farm/Allocation.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "herd/MobList.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "model/TenDailyMerge.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"

#include <vector>

namespace verdane {

const ClassInfo& TSpeciesGroup::Info = RegisterClass<TSpeciesGroup>("TSpeciesGroup", 'G');
const ClassInfo& TSpeciesGroupList::Info =
    RegisterClass<TSpeciesGroupList>("TSpeciesGroupList", 'g');

namespace {

using Outline = std::vector<TPoint>;

// Each outline ends on the point it starts from, because drawOutline adds no closing line and a
// gap would let the flood fill run out. Beef and dairy share the cattle shape.
const Outline& animalOf(TSpecies species) {
    // clang-format off
    static const Outline sheep{
        {3, 5}, {6, 2}, {8, 4}, {15, 4}, {16, 5}, {16, 8}, {15, 9}, {15, 11}, {14, 12}, {13, 11},
        {13, 10}, {12, 9}, {9, 9}, {8, 10}, {8, 11}, {7, 12}, {6, 11}, {6, 7}, {5, 6}, {4, 6},
        {3, 5}};
    static const Outline cattle{
        {3, 5}, {5, 3}, {6, 3}, {7, 4}, {16, 4}, {17, 5}, {17, 11}, {16, 12}, {15, 11}, {15, 10},
        {14, 9}, {10, 9}, {9, 10}, {9, 11}, {8, 12}, {7, 11}, {7, 9}, {6, 7}, {5, 6}, {4, 6},
        {3, 5}};
    static const Outline deer{
        {3, 3}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {7, 3}, {8, 4}, {16, 4}, {17, 5}, {17, 6},
        {16, 7}, {17, 8}, {17, 11}, {16, 12}, {15, 11}, {15, 9}, {14, 8}, {11, 8}, {10, 9},
        {10, 11}, {9, 12}, {8, 11}, {8, 8}, {6, 6}, {6, 5}, {5, 4}, {4, 4}, {3, 3}};
    // clang-format on
    switch (species) {
        case TSpecies::spSheep:
            return sheep;
        case TSpecies::spDeer:
            return deer;
        case TSpecies::spBeef:
        case TSpecies::spDairy:
            break;
    }
    return cattle;
}

void drawOutline(Canvas& canvas, const Outline& points) {
    // Needs at least one point, as front() on an empty outline is undefined.
    canvas.moveTo(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i) canvas.lineTo(points[i].X, points[i].Y);
}

}  // namespace

// TSpeciesGroup -----------------------------------------------------------------------------------

TSpeciesGroup::TSpeciesGroup(TUndoObject* parent)
    : TFarmObject(parent),
      FStockPeriods(std::make_unique<TStockPeriodListSet>(this, GetParentPlan(this))),
      FFinancialPeriods(std::make_unique<TStockFinancialPeriodList>(this)) {
    // The callbacks hold this, so a group has to stay at one address. The list keeps its groups by
    // unique_ptr, so FList can grow without moving them.
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });
    FFinancialPeriods->SetOnFill([this](TPeriodList& list) { FillFinancialPeriods(list); });
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
}

TSpeciesGroup::~TSpeciesGroup() = default;

std::string TSpeciesGroup::Caption() const {
    const TPlan* plan = GetParentPlan(const_cast<TSpeciesGroup*>(this));
    return (plan ? plan->Caption() : std::string()) + " : " + Name();
}

// The pointers gathered are borrowed from the plan. When an enterprise is added, removed or
// changes species, the group needs a Touch before it is next used.
void TSpeciesGroup::FillEnterprises() {
    FList.clear();
    if (TPlan* plan = GetParentPlan(this)) {
        TEnterpriseList& enterprises = plan->Enterprises();
        for (int i = 0; i < enterprises.Count(); ++i)
            if (enterprises.GetEnterprise(i)->Species() == FSpecies)
                FList.push_back(enterprises.GetEnterprise(i));
    }
    // Set even without a plan, so an empty group counts as filled and is not gathered again until
    // the next Touch.
    FIntact = true;
}

TEnterprise* TSpeciesGroup::GetEnterprise(int index) const {
    return index >= 0 && index < Count() ? FList[static_cast<std::size_t>(index)] : nullptr;
}

int TSpeciesGroup::IndexOf(const TEnterprise* enterprise) const {
    for (int i = 0; i < Count(); ++i)
        if (FList[static_cast<std::size_t>(i)] == enterprise) return i;
    return -1;
}

int TSpeciesGroup::MobCount() const {
    int count = 0;
    for (const TEnterprise* enterprise : FList) count += enterprise->Mobs().Count();
    return count;
}

TMob* TSpeciesGroup::GetMob(int index) const {
    if (index < 0) return nullptr;
    for (const TEnterprise* enterprise : FList) {
        TMobList& mobs = enterprise->Mobs();
        if (index < mobs.Count()) return mobs.GetMob(index);
        // With enterprises of 3 and 2 mobs, index 4 becomes 1 after the first and gives the
        // second's mob 1. Index 5 runs past both and gives nullptr.
        index -= mobs.Count();
    }
    return nullptr;
}

bool TSpeciesGroup::GetVisibleForUnit(int unit) const {
    // A negative unit stands for the whole farm, where the group is visible even with no
    // enterprises in it.
    if (unit < 0) return true;
    for (const TEnterprise* enterprise : FList)
        if (enterprise->GetVisibleForUnit(unit)) return true;
    return false;
}

bool TSpeciesGroup::GetVisibleForUnitAll(int unit) const {
    if (unit < 0) return true;
    for (const TEnterprise* enterprise : FList)
        if (enterprise->GetVisibleForUnitAll(unit)) return true;
    return false;
}

bool TSpeciesGroup::GetAnyForUnit(int unit) const {
    if (unit < 0) return Any();
    return GetCountForUnit(unit) > 0;
}

int TSpeciesGroup::GetCountForUnit(int unit) const {
    int count = 0;
    for (const TEnterprise* enterprise : FList)
        if (enterprise->GetVisibleForUnit(unit)) ++count;
    return count;
}

void TSpeciesGroup::Touch() {
    // Only the flag changes: FList keeps its old pointers until the group is filled again.
    FIntact = false;
    FStockPeriods->Touch();
    FFinancialPeriods->Touch();
}

void TSpeciesGroup::FillStockPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockPeriodList&>(sender);
    std::vector<TStockPeriodList*> sources;
    // Each source is the enterprise's list for the same farm unit as the list being filled, so the
    // figures of different units stay apart.
    for (TEnterprise* enterprise : FList)
        sources.push_back(&enterprise->StockPeriods().GetByUnit(list.UnitIndex()));
    MergeTenDaily(list, sources);
}

void TSpeciesGroup::FillFinancialPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockFinancialPeriodList&>(sender);
    list.Clear();
    const TMonthList& months = list.SetsCalendar().Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        // A period is added for every month of the run, even when no enterprise has money in it,
        // so the group's periods follow the calendar without gaps.
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        for (TEnterprise* enterprise : FList) {
            TStockFinancialPeriodList& money = enterprise->FinancialPeriods();
            if (money.Count() == 0) continue;
            // Matched by the month's code and not by position, so an enterprise whose list starts
            // later or has gaps still adds to the right month. One without that month adds
            // nothing.
            if (TStockFinancialPeriodSet* set = money.GetMonthByCode(month.Code(), 0))
                period.Data().AddFrom(set->Data(), false);
        }
    }
    // Comes last, once all periods have their dates and sums.
    list.RefreshSets();
}

// Gives zero for another species' code, a missing farm or an unknown code, so a caller has to test
// the result before dividing by it.
float TSpeciesGroup::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    // A code tied to one species has no meaning in another's group: 'S' asked of the deer group
    // ends here with 0 and never reaches the stock periods.
    if ((code == 'S' && FSpecies != TSpecies::spSheep) ||
        (code == 'B' && FSpecies != TSpecies::spBeef) ||
        (code == 'D' && FSpecies != TSpecies::spDeer))
        return 0.0f;
    switch (code) {
        case 'A':
        case 'E':
        case 'F':
        case 'G': {
            auto* farm = dynamic_cast<TFarm*>(Farm());
            // These codes are answered by the farm's plan, so the result is not limited to this
            // group's enterprises.
            return farm ? farm->Plan()->GetDenom(code, day1, day2, farmlet) : 0.0f;
        }
        case 'B':
        case 'D':
        case 'H':
        case 'M':
        case 'N':
        case 'S':
        case 'X':
            // Averaged over the group's own merged stock periods for the unit asked for, so only
            // this species' animals count.
            return FStockPeriods->GetByUnit(farmlet).AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1.0f;
        default:
            return 0.0f;
    }
}

void TSpeciesGroup::RebuildImage(Bitmap& bitmap) {
    bitmap = Bitmap(21, 16);
    BitmapCanvas canvas(bitmap);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = VerdanePalette().ListView.Face();
    canvas.fillRect({0, 0, 21, 16});
    canvas.pen().Style = PenStyle::Solid;
    // Has to be the border colour passed to both flood fills, which stop only at black.
    canvas.pen().Color = clBlack;
    canvas.pen().Width = 1;
    drawOutline(canvas,
                {{2, 0}, {18, 0}, {20, 2}, {20, 12}, {18, 14}, {2, 14}, {0, 12}, {0, 2}, {2, 0}});
    canvas.brush().Color = clWhite;
    // Filled before the animal is drawn, so the white reaches the whole inside of the frame
    // whatever the animal's shape.
    canvas.floodFill(10, 10, clBlack, FloodFillStyle::Border);
    drawOutline(canvas, animalOf(FSpecies));
    canvas.brush().Color = clSilver;
    // The point (10, 7) lies inside all three animal outlines. A changed outline has to keep it
    // inside, or the silver would spread over the white around the animal.
    canvas.floodFill(10, 7, clBlack, FloodFillStyle::Border);
}

// TSpeciesGroupList -------------------------------------------------------------------------------

TSpeciesGroupList::TSpeciesGroupList(TUndoObject* parent) : TFarmObject(parent) {
    // This order fixes the group indexes: sheep 0, beef 1, deer 2 and dairy 3.
    for (TSpecies species :
         {TSpecies::spSheep, TSpecies::spBeef, TSpecies::spDeer, TSpecies::spDairy}) {
        auto group = std::make_unique<TSpeciesGroup>(this);
        group->SetSpecies(species);
        group->SetName(SpeciesToString(species));
        FList.push_back(std::move(group));
    }
}

TSpeciesGroupList::~TSpeciesGroupList() = default;

TSpeciesGroup* TSpeciesGroupList::GetGroup(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    TSpeciesGroup* group = FList[static_cast<std::size_t>(index)].get();
    // A group pointer kept across a Touch goes on holding the old enterprises until the group is
    // asked for here again or filled directly.
    if (!group->Intact()) group->FillEnterprises();
    return group;
}

int TSpeciesGroupList::IndexOf(const TSpeciesGroup* group) const {
    for (int i = 0; i < Count(); ++i)
        if (FList[static_cast<std::size_t>(i)].get() == group) return i;
    return -1;
}

void TSpeciesGroupList::Touch() {
    // GetGroup first refills a group that is not intact, so a second touch in a row walks the
    // plan's enterprises again; the plan has to be alive at this point.
    for (int i = 0; i < Count(); ++i) GetGroup(i)->Touch();
}

void TSpeciesGroupList::Clear() {
    // Destroys the groups, and GetGroup does not make new ones, so every index gives nullptr
    // afterwards and group pointers held elsewhere are no longer valid.
    FList.clear();
}

}  // namespace verdane
