/*
 * Fills a farm that the caller owns, from the top down: the plan gets a block with paddocks, then
 * an enterprise with a dairy herd. The grazing record comes last because it refers to a paddock of
 * that block and is dated from the start of the farm calendar's run.
 */
#pragma once

// A seed farm for the fuzz targets whose feed wedge grazes three paddocks, a herd on the wedge's
// own numbers with one grazing record.
#include "Common/DatedValues.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/WedgeMob.h"

#include <cstdint>
#include <string>

namespace verdane::fuzz {

inline void buildWedgeFarm(TFarm& farm) {
    farm.SetName("Wedge");
    farm.SetAllowWedge(true);
    TPlan& plan = *farm.Plan();
    const std::int32_t start = farm.FarmCal()->Run()->StartDateInt();
    // The cast is unchecked and relies on this list making pastoral blocks.
    auto& block = *static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
    block.SetName("North");
    block.SetArea(30.0f);
    TPaddockList& paddocks = block.Paddocks().List();
    // Drops any paddocks the new block came with, so that the list holds just the three added
    // below. Their 10 each make up the block's 30, and their covers are 1800, 2100 and 2400.
    paddocks.Clear();
    for (int i = 0; i < 3; ++i) {
        TPaddock& paddock = *paddocks.AddPaddock();
        paddock.SetName("P" + std::to_string(i + 1));
        paddock.SetArea(10.0f);
        paddock.SetInitialCover(1800.0f + 300.0f * static_cast<float>(i));
    }
    auto& enterprise = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
    auto& herd = static_cast<TDairy&>(*enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
    herd.Events().Initial().SetNumber(60);
    herd.Events().Initial().SetLiveWt(450);
    // The wedge's numbers from the start day, 50 milkers and 10 dries, add up to the 60 of the
    // initial event.
    herd.SetWedgeNumbers(true);
    herd.Wedge().Milkers().Number().SetByDate(start, 50.0f);
    herd.Wedge().Dries().Number().SetByDate(start, 10.0f);
    TGrazingRecord& record = *herd.Wedge().Milkers().GrazingRecords().AddRecord();
    record.SetDate(start + 2);
    record.SetTime(TGrazeTime::gtPM);
    // Adds an entry to the record and points it at a paddock already in the block.
    record.Paddocks().AddPaddock()->SetPaddock(paddocks.GetPaddock(1));
}

}  // namespace verdane::fuzz
