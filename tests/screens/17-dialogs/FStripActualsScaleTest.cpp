// The strip-actuals and scale dialogs on the standard farm System 2.
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "land/CoverLog.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/Rounding.h"
#include "screens/17-dialogs/FScale.h"
#include "screens/17-dialogs/FStripActuals.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace verdane::test {
namespace {

// Builds a fresh System 2 farm for each test and starts it with an empty undo log, so an entry
// found later comes from the test itself.
class System2Dialogs : public ::testing::Test {
protected:
    // m_farm is bound to a farm that m_root owns, so m_root has to be declared first. The log is
    // cleared last because filling the farm may leave entries that would upset the counts of one.
    System2Dialogs() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        UndoLog().Clear();
    }
    // The log is reached through a free function and outlives the fixture, so it is emptied again
    // for whatever test runs next.
    ~System2Dialogs() override { UndoLog().Clear(); }
    TPlan& plan() { return *m_farm.Plan(); }
    // Returns the first enterprise whose species is dairy. With none it throws instead of
    // returning null, so callers can use the reference without a check.
    TEnterprise& dairy() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.Count(); ++i)
            if (enterprises.GetEnterprise(i)->Species() == TSpecies::spDairy)
                return *enterprises.GetEnterprise(i);
        throw std::logic_error("System 2 has a dairy enterprise");
    }
    // Every number a scale multiplies: each mob's opening number, and its purchases' numbers
    // and its disposals' fixed numbers.
    std::vector<std::int32_t> scaledNumbers() {
        // The list runs mob by mob, opening number first and then events in list order. Two
        // snapshots can therefore be compared index by index as long as no mob or event is added,
        // removed or moved between them.
        std::vector<std::int32_t> numbers;
        TMobList& mobs = dairy().Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TEventList& events = mobs.GetMob(m)->Events();
            numbers.push_back(events.Initial().Number());
            for (int e = 0; e < events.Count(); ++e) {
                TMobEvent& event = *events.GetEvent(e);
                // The static cast relies on the event type alone, so it must stay behind this
                // test.
                if (event.EventType() == TMobEventType::etPurchase)
                    numbers.push_back(static_cast<TAcquire&>(event).Number());
                // The dynamic cast gives null for events that are not disposals. A disposal counts
                // only when its rule sells a fixed number; one with another verb is left out of
                // the list.
                if (auto* disposal = dynamic_cast<TDisposeEvent*>(&event);
                    disposal && disposal->Sell().Verb() == TSaleVerb::svNumber)
                    numbers.push_back(disposal->Sell().Number());
            }
        }
        return numbers;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(System2Dialogs, StrippingOnlyMilkLeavesCoversAndCalvingAndLogsOneEntry) {
    const TMonthRange& run = *m_farm.FarmCal()->Run();
    plan().Covers().FindOrCreateOn(run.StartDateInt())->SetMass(2200.0f);
    plan().Covers().FindOrCreateOn(run.StartDateInt() + 40)->SetMass(2400.0f);
    plan().ActualNetMilk().SetDailyBetween(run.StartDateInt() + 90, run.StartDateInt() + 99,
                                           900.0f);
    // Casting to a reference throws if the first mob is not a TDairy, so the test stops here and
    // does not run on with a wrong object.
    auto& cows = dynamic_cast<TDairy&>(*dairy().Mobs().GetMob(0));
    TCalvingRecord& record = *cows.CalvingOut().GetByYear(2020).Records().FindOrCreateByDaySex(
        run.StartDateInt() + 60, true);
    record.NumActual().SetValue(12);
    // Counted after the two covers are set, so the check holds however many covers the standard
    // farm brings.
    const int covers = plan().Covers().Count();
    // Drops whatever the set-up above logged, leaving the strip as the only source of entries.
    UndoLog().Clear();

    TfrmStripActuals dialog;
    dialog.Plan = &plan();
    // Only covers and calving are switched off. The milk choice keeps its default, and the test
    // depends on that default being on.
    dialog.cbxCovers = false;
    dialog.cbxCalving = false;
    dialog.btnOKClick();

    // An assertion that stops the test, because the lines below read item 0 and need it to exist.
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Action(), "Strip");
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Actual Milk");
    EXPECT_EQ(plan().ActualNetMilk().Count(), 0);
    EXPECT_EQ(plan().Covers().Count(), covers);
    EXPECT_TRUE(record.NumActual().Exists());
    EXPECT_EQ(record.NumActual().Value(), 12);
}

TEST_F(System2Dialogs, ScalingTheDairyEnterpriseByHalfAgainRaisesEveryNumberAndUndoesAtOnce) {
    TEnterprise& enterprise = dairy();
    const std::vector<std::int32_t> before = scaledNumbers();
    // The first number is the first mob's opening number. A zero there would stay zero at any
    // scale and prove nothing.
    ASSERT_GT(before.front(), 0);
    // Each mob gives exactly one opening number, so a list longer than the mob count must hold at
    // least one purchase or disposal.
    ASSERT_GT(before.size(), static_cast<std::size_t>(enterprise.Mobs().Count()))
        << "events are counted too";

    TfrmScale dialog;
    dialog.SelObject = &enterprise;
    dialog.FormShow();
    EXPECT_EQ(dialog.Caption(), "Scale " + enterprise.Name());
    EXPECT_EQ(dialog.ScaleCaption(), "Adjust numbers by:");
    // OK stays off until a scale that changes something has been entered.
    EXPECT_FALSE(dialog.OKEnabled());
    // The number gives the factor, 150 / 100 = 1.5, and the log entry checked below reads "by
    // 150%".
    dialog.edtScaleChange(150, "150");
    ASSERT_TRUE(dialog.OKEnabled());
    EXPECT_TRUE(dialog.btnOKClick());

    const std::vector<std::int32_t> after = scaledNumbers();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        // Odd numbers land on a half, for example 75 * 1.5 = 112.5, so the expected value goes
        // through Round and not a plain cast, which would cut the fraction off.
        EXPECT_EQ(after[i], static_cast<std::int32_t>(Round(static_cast<float>(before[i]) * 1.5f)));
    }
    // However many numbers changed, they share one entry, which is what lets a single Undo bring
    // them all back.
    ASSERT_EQ(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(0);
    EXPECT_EQ(entry.Action(), "Scale");
    EXPECT_EQ(entry.Element(), "by 150%");
    EXPECT_EQ(entry.Operand(), enterprise.Name());
    // The entry is a reference into the log, so its fields are read before the undo and not
    // touched after it.
    m_root.Undo(entry.Began());
    EXPECT_EQ(scaledNumbers(), before);
}

TEST_F(System2Dialogs, AHundredPercentKeepsOKOffAndChangesNothing) {
    const std::vector<std::int32_t> before = scaledNumbers();
    TfrmScale dialog;
    dialog.SelObject = &dairy();
    dialog.FormShow();
    // 99 goes in first so that 100 has to switch OK off. With 100 alone the check would pass on
    // the state the dialog starts in.
    for (const float value : {99.0f, 100.0f}) dialog.edtScaleChange(value, "");
    EXPECT_FALSE(dialog.OKEnabled());
    // The handler is called directly although OK is off, so it has to refuse by itself. False
    // means the dialog was not accepted.
    EXPECT_FALSE(dialog.btnOKClick()) << "the dialog stays open";
    EXPECT_EQ(UndoLog().Count(), 0);
    EXPECT_EQ(scaledNumbers(), before);
}

TEST_F(System2Dialogs, APriceScaleLogsTheFactorAndThePriceSetsName) {
    ASSERT_GT(m_farm.Schedules().Count(), 0);
    TPrice& prices = *m_farm.Schedules().GetPrice(0);
    // A known starting price makes the result exact to work out: 5.0 * 90 / 100 = 4.5.
    prices.StockPrices().Dairy().SetBaseIndicator(5.0f);
    TfrmScale dialog;
    // The same dialog takes a price set or an enterprise, and the kind of object decides the
    // caption and what gets scaled.
    dialog.SelObject = &prices;
    dialog.FormShow();
    EXPECT_EQ(dialog.ScaleCaption(), "Adjust prices by:");
    dialog.edtScaleChange(90, "90");
    EXPECT_TRUE(dialog.btnOKClick());
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "by 90%");
    EXPECT_EQ(UndoLog().GetItem(0).Operand(), prices.Name());
    EXPECT_FLOAT_EQ(prices.StockPrices().Dairy().BaseIndicator(), 4.5f);
}

// Scaling by 0 wipes the numbers out, so no inverse factor could bring them back. The undo passes
// only if the old values themselves were kept.
TEST_F(System2Dialogs, AScaleOfZeroIsAcceptedAndUndoable) {
    const std::vector<std::int32_t> before = scaledNumbers();
    TfrmScale dialog;
    dialog.SelObject = &dairy();
    // The scale is entered without a FormShow first, so accepting it must not depend on the dialog
    // having been shown.
    dialog.edtScaleChange(0, "0");
    ASSERT_TRUE(dialog.btnOKClick());
    EXPECT_EQ(scaledNumbers(), std::vector<std::int32_t>(before.size(), 0));
    m_root.Undo(UndoLog().GetItem(0).Began());
    EXPECT_EQ(scaledNumbers(), before);
}

}  // namespace
}  // namespace verdane::test
