/*
 * Gives a new farm its starting content: a dairy enterprise with an empty cow mob, a pastoral
 * block where the plan has none, and the two feed wedge days. Both functions take the run start
 * from the farm's calendar, so the run must have its dates before either is called.
 */
#include "farm/NewFarmHerd.h"

#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/FeedWedge.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"

#include <cstdint>

namespace verdane {

void addNewFarmHerdAndBlock(TFarm& farm, const std::string& blockName,
                            std::optional<float> blockArea) {
    TCalendar& cal = *farm.FarmCal();
    TPlan& plan = *farm.Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    // Name and area reach only a block made here; a plan that already has blocks keeps them
    // untouched.
    if (blocks.Count() == 0) {
        auto* block = static_cast<TPastoralBlock*>(blocks.AddItem());
        if (!blockName.empty()) block->SetName(blockName);
        if (blockArea) block->SetArea(*blockArea);
    }
    TEnterprise& enterprise = *plan.Enterprises().FindOrCreateEnterprise(TSpecies::spDairy);
    // The enterprise is found or created, but the mob is added unconditionally, so a second call
    // gives a second "Cows" mob.
    auto& cows = *static_cast<TDairy*>(enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
    const TStockClass& cow = *StockClasses().GetItem(40);
    cows.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    cows.SetMixedAge(true);
    cows.SetStartAge(cow.DefaultAge2());
    cows.MobClass().DamBreed().SetBreed(TBreedType::brFriesian1);
    cows.MobClass().SireBreed().SetBreed(TBreedType::brFriesian1);
    cows.Names().SetByCode(cal.Run()->Start1Code(), "Cows");
    TPurchase& opening = cows.Events().Initial();
    opening.SetEventDate(cal.Run()->StartDate());
    opening.SetLiveWt(cow.DefaultLwt());
    // Date, weight and condition score are set although the purchase brings in no animals.
    opening.SetNumber(0);
    opening.SetBCS(4.5f);
    enterprise.SetExpanded(true);
    plan.SetExpanded(true);
}

void initNewFarmWedgeDates(TFarm& farm) {
    const std::int32_t runStart = farm.FarmCal()->Run()->StartDateInt();
    // The wedge is shared by the process, so a later call for another farm replaces these days. A
    // run starting on day 45000 gives 45000 and 45015.
    WedgeView().WedgeDay1 = runStart;
    WedgeView().WedgeDay2 = runStart + 15;
}

}  // namespace verdane
