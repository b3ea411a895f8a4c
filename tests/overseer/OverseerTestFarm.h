#pragma once

// The standard farm of system 2 for the season from June 2013 (one 100 ha block of twenty
// paddocks with a silage crop, a dairy herd of five mobs, two of them grazed off), in a root of
// its own, with the messages shown, the user's supplement list read from a scratch documents
// folder, and small builders for what the tests add.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {

class OverseerFarm : public ::testing::Test {
protected:
    OverseerFarm()
        : documents("XDG_DOCUMENTS_DIR", scratch.makeFolder("Documents")),
          notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
        farm.SetFileName("Standard.vdnd");
    }

    TPlan& plan() { return *farm.Plan(); }
    TPastoralBlockList& blocks() { return plan().Blocks().PastoralList(); }
    TPastoralBlock& addBlock(const std::string& name, float area) {
        auto& block = *static_cast<TPastoralBlock*>(blocks().AddItem());
        block.SetName(name);
        block.SetArea(area);
        return block;
    }
    TFeed& addForage(const std::string& name) {
        // Tonnes of fresh crop at 20 % dry matter.
        return *farm.Feeds().AddFeed(name, TFeedClass::fcForage, "tonnes", 1000.0f, 20.0f, 11.0f,
                                     80.0f, 70.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    }
    TCrop& addCrop(TPastoralBlock& block, TFeed& feed, double sown, double ends, float area,
                   float tonnesPerHa) {
        TCrop& crop = block.Crops().AddCrop(feed);
        crop.SetDate1(sown);
        crop.SetDate2(ends);
        crop.SetArea(area);
        crop.SetRawYieldPerHa(tonnesPerHa);
        return crop;
    }
    // A dairy mob of that sex and age (mixed age for a negative one) that opens the run with
    // `number` head.
    TDairy& addDairyMob(const std::string& name, TSexType sex, int startAge, int number,
                        float weight) {
        TEnterprise& herd = *plan().Enterprises().FindOrCreateEnterprise(TSpecies::spDairy);
        auto& mob = *static_cast<TDairy*>(herd.Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob.Names().SetByCode(201306, name);
        mob.MobClass().Sex().SetSex(sex);
        mob.SetMixedAge(startAge < 0);
        if (startAge >= 0) mob.SetStartAge(startAge);
        TPurchase& opening = mob.Events().Initial();
        opening.SetEventDate(farm.FarmCal()->Run()->StartDate());
        opening.SetNumber(number);
        opening.SetLiveWt(weight);
        return mob;
    }

    testing::ScratchFolder scratch;
    testing::EnvironmentGuard documents;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    NotifyHandler notify;
};

inline double day(int year, int month, int dayOfMonth) {
    return EncodeDate(year, month, dayOfMonth);
}

}  // namespace verdane::test
