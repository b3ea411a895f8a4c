/*
 * Exercises a farm's price sets from the outside: loading the defaults, surviving a save and
 * reload, keeping the selected index right when a set is deleted, and working out which sets are
 * in use. Each test builds its own parentless farm, so no state passes from one to the next. The
 * sets are reached through the farm's schedule list, while the enterprises that price with them
 * sit under its plans, and the last test joins the two.
 */
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(FarmPrices, LoadDefaultScheduleLeavesOneSet) {
    TFarm farm(nullptr);
    farm.Schedules().AddItem();
    farm.Schedules().AddItem();
    // Loading has to replace the two sets added above, not append to them: the count goes from 2
    // to 1.
    farm.LoadDefaultLibraries();
    ASSERT_EQ(farm.Schedules().Count(), 1);
    EXPECT_EQ(farm.Schedules().GetPrice(0)->Name(), "Schedule 1");
    EXPECT_FALSE(farm.Schedules().GetPrice(0)->Auto());
}

TEST(FarmPrices, TaggedAndJSONReadsEnsureTheAutomaticSet) {
    TFarm source(nullptr);
    source.LoadDefaultSchedule();
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const std::string json = source.ToJSON();
    // Form 0 takes the tagged stream and form 1 the JSON text. Both must end in the same list,
    // with the automatic set at index 0 and Schedule 1 after it at index 1.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        TFarm copy(nullptr);
        if (form == 0) {
            // Reading has to start at the first byte written, so the stream is rewound.
            tagged.Seek(0);
            copy.ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            copy.ReadJSON(text);
        }
        // ASSERT, not EXPECT, because the lines below index sets 0 and 1 and must not run on a
        // shorter list.
        ASSERT_EQ(copy.Schedules().Count(), 2);
        EXPECT_EQ(copy.Schedules().GetPrice(0)->Name(), "Auto-Prices");
        EXPECT_TRUE(copy.Schedules().GetPrice(0)->Auto());
        EXPECT_EQ(copy.Schedules().GetPrice(1)->Name(), "Schedule 1");
    }
}

TEST(FarmPrices, TheFarmAnswersThePriceSets) {
    TFarm farm(nullptr);
    farm.LoadDefaultSchedule();
    farm.Schedules().AddItem();
    farm.Schedules().AddItem();
    // The index follows the set, not the position: with set 2 selected, deleting set 0 moves the
    // selected set down to 1.
    farm.General().SetPriceIndex(2);
    farm.Schedules().DeleteItem(0);
    EXPECT_EQ(farm.General().PriceIndex(), 1);
    farm.SetDairyRegion(7);
    EXPECT_EQ(farm.FarmDairyRegion(), 7);
    farm.Context().SetRegion(7);
    EXPECT_EQ(farm.ContextRegion(), 7);
    EXPECT_TRUE(farm.ContextSouthIsland());
    farm.SetReference(true);
    EXPECT_TRUE(farm.FarmReference());
    // No enterprise is added in this test, so nothing prices with the first set.
    EXPECT_FALSE(farm.Schedules().GetPrice(0)->IsInUse());
}

// A set is in use when an enterprise of any plan prices with it: the set it stores, else the
// farm's first set.
TEST(FarmPrices, ASetAnEnterpriseOfAnyPlanPricesWithIsInUse) {
    TFarm farm(nullptr);
    // Starting from an empty list makes the set added next the farm's first, which the fallback
    // checks below depend on.
    farm.Schedules().ClearWithoutUndo();
    TPrice& first = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TPrice& chosen = *static_cast<TPrice*>(farm.Schedules().AddItem());
    TPrice& spare = *static_cast<TPrice*>(farm.Schedules().AddItem());
    for (const TPrice* set : {&first, &chosen, &spare}) EXPECT_FALSE(set->IsInUse());

    // The two enterprises go into different plans, so a search that stopped at one plan would miss
    // a set in use.
    farm.Plans().AddItem();
    auto* plan2 = static_cast<TPlan*>(farm.Plans().AddItem());
    auto& choosing = *static_cast<TEnterprise*>(farm.Plans().GetPlan(0)->Enterprises().AddItem());
    choosing.SetSchedule(&chosen);
    EXPECT_TRUE(chosen.IsInUse());
    EXPECT_FALSE(chosen.CanDelete());
    EXPECT_FALSE(first.IsInUse());
    EXPECT_TRUE(first.CanDelete());

    plan2->Enterprises().AddItem();  // stores no set: prices with the farm's first
    EXPECT_TRUE(first.IsInUse());
    EXPECT_FALSE(first.CanDelete());
    EXPECT_FALSE(spare.IsInUse());
    EXPECT_TRUE(spare.CanDelete());

    // Without a stored set this enterprise falls back to the first one, which frees the chosen set
    // for deletion.
    choosing.SetSchedule(nullptr);
    EXPECT_FALSE(chosen.IsInUse());
    EXPECT_TRUE(chosen.CanDelete());
}

}  // namespace
}  // namespace verdane
