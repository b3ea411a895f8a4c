/*
 * Covers the link between a transfer out of one mob and the transfer in that it makes at its
 * destination, within an enterprise or on another open farm. UpdateDestEvent on a single transfer,
 * or ResolveAllTransfers on the root, finds or makes the counterpart, and the tests then follow
 * numbers, prices, matings and names across the link. Others break the link by deletion, undo,
 * renaming or merging and check what is left on each side. The last fixture writes old stream
 * layouts byte by byte, reads them under a chosen version and checks what the loaded transfer can
 * still resolve.
 */
#include "herd/TransferOut.h"

#include "../platform/ScratchFolder.h"
#include "Common/FileVersion.h"
#include "Common/SecretStore.h"
#include "Common/UndoClock.h"
#include "Common/VerdanePersist.h"
#include "MobTestSupport.h"
#include "farm/Question.h"
#include "farm/RemoteMob.h"
#include "farm/Warnings.h"
#include "herd/DairyMating.h"
#include "herd/EventSet.h"
#include "herd/Herd.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "model/Stability.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Two mobs of one enterprise, Cows and Heifers, serve as source and destination. Links are given
// by mob name, so these names must match the captions used in the tests.
class TransferOutTest : public MobFixture {
protected:
    TransferOutTest() {
        m_farm.SetName("Home");
        m_mob->Names().SetByCode(202006, "Cows");
        m_heifers = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        m_heifers->Names().SetByCode(202006, "Heifers");
    }
    TTransferOut& addTransfer(TMob& from, double when, std::string_view dest,
                              std::int32_t sold = 0) {
        auto& transfer =
            static_cast<TTransferOut&>(*from.Events().AddEventByType(TMobEventType::etTransferOut));
        transfer.SetEventDate(when);
        transfer.Dest().SetName(dest);
        // The number goes into the rule and into the result, so a transfer looks as if a run had
        // already moved the animals. The sets are refreshed last, once date and destination are in
        // place.
        transfer.Sell().SetNumber(sold);
        transfer.SetSold(sold);
        from.Events().RefreshSets();
        return transfer;
    }
    // The result follows the destination's event order, so index 0 is the first transfer in of its
    // list. The events stay owned by the mob, and the pointers must not be used after one is
    // deleted.
    std::vector<TTransferIn*> transfersIn(TMob& mob) {
        std::vector<TTransferIn*> out;
        for (int i = 0; i < mob.Events().Count(); ++i)
            if (auto* transfer = dynamic_cast<TTransferIn*>(mob.Events().GetEvent(i)))
                out.push_back(transfer);
        return out;
    }
    // A second open farm with one enterprise and one mob of the name.
    TMob& otherFarmMob(std::string_view farmName, std::string_view scenario,
                       std::string_view mobName) {
        TFarm& farm = *m_root.AddFarm();
        farm.SetName(farmName);
        farm.SetScenarioName(scenario);
        // The run and the displayed range both cover twelve months from June 2020, so the dates
        // used in the tests fall inside this farm's run too.
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise->SetName("Dairy");
        TMob* mob = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob->Names().SetByCode(202006, mobName);
        return *mob;
    }

    TDairy* m_heifers = nullptr;
};

// Three things together make a transfer dead: an off-farm destination, the setting switched off,
// and a mob that is not grazed off. Each step below changes one of them.
TEST_F(TransferOutTest, AnOffFarmTransferIsDeadOnlyWithTheSettingOff) {
    verdane::testing::ScratchFolder folder;
    folder.makeFolder("app");
    // Declaration order matters: the folder must outlive the store, and the override after it ends
    // before the store is destroyed.
    TVerdanePersist store(folder / "app", folder / "exe",
                          std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
    VerdanePersistOverride scope(store);
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Off-Farm", 5);
    EXPECT_TRUE(transfer.Dest().OffFarm());
    // The setting has not been written yet, so this also fixes its default: off-farm transfers
    // count.
    EXPECT_FALSE(transfer.DeadEvent());
    store.SetAsBool("OffFarmTransfers", false);
    EXPECT_TRUE(transfer.DeadEvent());
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    EXPECT_FALSE(transfer.DeadEvent());
    m_mob->SetOwnership(TOwnership::osNormal);
    transfer.Dest().SetName("Heifers");
    EXPECT_FALSE(transfer.DeadEvent());
}

// A move inside the enterprise has a price by model but no value, so head price and total read 0.
// The same transfer sent to another farm is valued at the model's price.
TEST_F(TransferOutTest, OnlyATransferToAnotherFarmOrEnterpriseIsPricedAndWithoutCharges) {
    m_farm.Schedules().EnsureAutoPriceExists();
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(20);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 10);
    transfer.SetModelSoldLiveWt(350);
    ASSERT_NE(transfer.PriceClass(), nullptr);
    // The expected price is taken from the price class itself, for 350 kg in the transfer's month,
    // so the test does not depend on a figure in the price tables.
    const float free = transfer.PriceClass()->PricePerHead(transfer.MonthCode(), 350, false, true);
    EXPECT_GT(free, 0);
    EXPECT_FLOAT_EQ(transfer.ModelPricePerHead(), free);
    transfer.UpdateDestEvent();
    EXPECT_EQ(transfer.Dest().Status(), TResolveStatus::rsFound);
    EXPECT_FALSE(transfer.Dest().Valued());
    EXPECT_EQ(transfer.PricePerHead(), 0);
    EXPECT_EQ(transfer.PriceTotal(), 0);
    TMob& away = otherFarmMob("Hill", "", "Heifers");
    // A destination outside the enterprise is written as [farm] enterprise: mob. The transfer in
    // names its source in the same form, seen from the other side.
    transfer.Dest().SetName("[Hill] Dairy: Heifers");
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(away).size(), 1u);
    EXPECT_EQ(transfersIn(away)[0]->Source().Name(), "[Home] Enterprise: Cows");
    EXPECT_FLOAT_EQ(transfersIn(away)[0]->UpdatedPricePerHead(), free);
    EXPECT_TRUE(transfer.Dest().Valued());
    EXPECT_FLOAT_EQ(transfer.PricePerHead(), free);
    EXPECT_FLOAT_EQ(transfer.PriceTotal(), free * 10);
    transfer.SetActualPricePerKg(2);
    transfer.SetActualPriceExists(true);
    // An entered price per kilogram takes over once the flag is set, and the head price follows
    // from the model weight: 2 x 350 = 700.
    EXPECT_FLOAT_EQ(transfer.PricePerHead(), 700);
    EXPECT_FLOAT_EQ(transfer.PricePerKg(), 2);
}

TEST_F(TransferOutTest, UpdatingMakesAndFillsTheDestinationsTransferIn) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 12);
    transfer.SetModelSoldLiveWt(300);
    // Chosen above the top of the scale: the destination is expected to receive 10, so the score
    // is limited on its way across.
    transfer.SetModelSoldBCS(12);
    transfer.SetSoldWeightCV(0.2f);
    transfer.SetComment("to the runoff");
    transfer.SetActualPricePerHead(800);
    transfer.SetActualPriceExists(true);
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    TTransferIn& in = *transfersIn(*m_heifers)[0];
    EXPECT_EQ(in.EventDate(), transfer.EventDate());
    EXPECT_EQ(in.Number(), 12);
    EXPECT_EQ(in.LiveWt(), 300);
    EXPECT_FLOAT_EQ(in.LiveCV(), 0.2f);
    EXPECT_EQ(in.BCS(), 10);
    EXPECT_EQ(in.Comment(), "to the runoff");
    EXPECT_TRUE(in.ActualPriceExists());
    EXPECT_EQ(in.ActualPrice(), 800);
    EXPECT_EQ(in.Source().Name(), "Cows");
    // The link is held at both ends, and each end must resolve to the other's event object.
    EXPECT_EQ(in.Source().Event().Target(), &transfer);
    EXPECT_EQ(transfer.Dest().Event().Target(), &in);
    EXPECT_TRUE(m_root.Stability().Transfers().Unstable());
    // A transfer in that belongs to a transfer out is not offered for deletion on its own.
    EXPECT_FALSE(in.CanDelete());
    // Another run moves another number: reported again, on the same transfer in.
    m_root.Stability().MakeStable();
    transfer.SetSold(8);
    // Settled again after the sold number changes, so the unstable state found below must come
    // from UpdateDestEvent and not from the setter.
    m_root.Stability().MakeStable();
    transfer.UpdateDestEvent();
    EXPECT_EQ(transfersIn(*m_heifers).size(), 1u);
    EXPECT_EQ(in.Number(), 8);
    EXPECT_TRUE(m_root.Stability().Transfers().Unstable());
    transfer.SetCachedNumber(3);
    transfer.SetCachedWeight(280);
    // Once the cache counts as initialised, its values are sent instead of the run's: 3 animals of
    // 280 kg, although 8 of 300 kg were sold.
    transfer.SetCacheInitialised(true);
    transfer.UpdateDestEvent();
    EXPECT_EQ(in.Number(), 3);
    EXPECT_EQ(in.LiveWt(), 280);
    // Cleared so that the next step can be seen to set it. UpdateFromDestEvent works the other way
    // round and fills the cache from the transfer in.
    transfer.SetCacheInitialised(false);
    in.SetNumber(9);
    transfer.UpdateFromDestEvent();
    EXPECT_TRUE(transfer.CacheInitialised());
    EXPECT_EQ(transfer.CachedNumber(), 9);
    EXPECT_EQ(transfer.CachedWeight(), 280);
}

// An undo back to before the run that made the destination's transfer in takes that event away;
// the link then finds or makes its counterpart afresh rather than keeping the freed one.
TEST_F(TransferOutTest, AnUndoThatTakesTheTransferInAwayLeavesTheLinkToLookAgain) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 12);
    m_farm.SaveSnapshot();
    // The time is read after the snapshot and before the update, so that the undo goes back to the
    // snapshot without the transfer in. The test goes on using the transfer out, which has to
    // survive the undo as the same object.
    const double beforeRun = UndoNow();
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    m_farm.Undo(beforeRun);
    EXPECT_TRUE(transfersIn(*m_heifers).empty());
    // The link must report itself unresolved here, since its former target no longer exists.
    EXPECT_FALSE(transfer.Dest().Event().Resolved());
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    EXPECT_EQ(transfer.Dest().Event().Target(), transfersIn(*m_heifers)[0]);
    EXPECT_EQ(transfersIn(*m_heifers)[0]->Number(), 12);
}

// The drafted herd is turned into matings at the destination: the calving day becomes the mating's
// PSC, and the draft's size becomes its number.
TEST_F(TransferOutTest, ADairyHeiferTransferCarriesTheDraftedAnimalsMatings) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    m_mob->SetCalvingYearStart(6);
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 10);
    THerd& drafted = transfer.Calving1();
    EXPECT_EQ(drafted.Calving().StartMonth(), 6);
    THerdCell& mated = *drafted.Add();
    mated.SetNumber(6);
    mated.AddCalving()->SetCalvingDay(static_cast<std::int32_t>(date(2021, 6, 10)));
    // Four animals without a calving join the six that have one. The mating still counts 6 + 4 =
    // 10, the whole draft.
    drafted.Add()->SetNumber(4);
    transfer.SetDryOff(true);
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    TTransferIn& in = *transfersIn(*m_heifers)[0];
    ASSERT_EQ(in.Matings().Count(), 1);
    const TDairyMating& mating = *in.Matings().GetMating(0);
    EXPECT_TRUE(mating.Mated());
    EXPECT_EQ(mating.PSC(), static_cast<std::int32_t>(date(2021, 6, 10)));
    EXPECT_EQ(mating.NumMated(), 10);
    EXPECT_TRUE(in.DryOff());
    // The same matings again: nothing to report; a change of their count is reported.
    m_root.Stability().MakeStable();
    transfer.UpdateDestEvent();
    EXPECT_FALSE(m_root.Stability().Transfers().Unstable());
    // With no calving left in the draft, the destination's mating is removed, and that loss counts
    // as a change worth another run.
    mated.ClearCalvings();
    transfer.UpdateDestEvent();
    EXPECT_EQ(in.Matings().Count(), 0);
    EXPECT_TRUE(m_root.Stability().Transfers().Unstable());
    // Other animals leave the destination's matings as they are.
    in.Matings().AddMating();
    // A mixed dairy mob carries no matings across, so the empty mating just added by hand must
    // survive the update.
    m_mob->MobClass().Sex().SetSex(TSexType::sxMixedDairy);
    transfer.UpdateDestEvent();
    EXPECT_EQ(in.Matings().Count(), 1);
}

// The name and day of the two transfers are the same, so their position within the day tells them
// apart: the first goes with the first transfer in, the second with the second.
TEST_F(TransferOutTest, TwoTransfersOfADayToOneMobMatchThatDaysTransfersInInOrder) {
    TTransferOut& first = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 4);
    TTransferOut& second = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 6);
    EXPECT_EQ(first.SameDayIndex(), 0);
    EXPECT_EQ(second.SameDayIndex(), 1);
    first.UpdateDestEvent();
    second.UpdateDestEvent();
    const std::vector<TTransferIn*> in = transfersIn(*m_heifers);
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0]->Number(), 4);
    EXPECT_EQ(in[1]->Number(), 6);
    // Touching the links makes them look again, so the matches below are not just the targets
    // remembered from the updates.
    first.Dest().Touch();
    second.Dest().Touch();
    TEventSet& august = m_heifers->Events().GetMonthByCode(202008, 0);
    EXPECT_EQ(august.FindMatchingTransferIn(first), in[0]);
    EXPECT_EQ(august.FindMatchingTransferIn(second), in[1]);
    in[1]->Source().Touch();
    EXPECT_EQ(in[1]->Source().Event().Target(), &first);
    EXPECT_TRUE(august.HasTransfersInto(*m_heifers) == false);
    // The question is asked of the source's month, which holds the transfers out. The
    // destination's own month holds the arrivals and answers no.
    EXPECT_TRUE(m_mob->Events().GetMonthByCode(202008, 0).HasTransfersInto(*m_heifers));
    // Transfers count among the day's sales at the source and among its purchases at the
    // destination: 4 + 6 = 10 on both sides.
    EXPECT_EQ(m_mob->Events().GetMonthByCode(202008, 0).GetSalesOn(date(2020, 8, 1)), 10);
    EXPECT_EQ(august.GetPurchasesOn(date(2020, 8, 1)), 10);
    EXPECT_EQ(august.GetTransferInNumber1(0), 10);
    EXPECT_EQ(m_mob->Events().GetMonthByCode(202008, 0).GetTransferOutNumber1(0), 10);
}

// A transfer in without a source name can still be claimed, but both conditions are needed: it is
// flagged as doubtful, and its number equals the cached number of the transfer out.
TEST_F(TransferOutTest, AnOldOffFarmTransferInMatchesByTheCachedNumber) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 4);
    transfer.SetCachedNumber(4);
    auto& old = static_cast<TTransferIn&>(*m_heifers->Events().AddEvent(TTransferIn::Info));
    old.SetEventDate(date(2020, 8, 1));
    old.SetNumber(3);
    m_heifers->Events().RefreshSets();
    TEventSet& august = m_heifers->Events().GetMonthByCode(202008, 0);
    EXPECT_EQ(august.FindMatchingTransferIn(transfer), nullptr);
    old.SetCouldBeDodgy(true);
    // The flag alone is not enough, since the number is 3 and the cached number is 4.
    EXPECT_EQ(august.FindMatchingTransferIn(transfer), nullptr);
    old.SetNumber(4);
    EXPECT_EQ(august.FindMatchingTransferIn(transfer), &old);
    transfer.UpdateDestEvent();
    // The old event is adopted and given its source name; a second transfer in would bring the
    // four animals in twice.
    EXPECT_EQ(transfersIn(*m_heifers).size(), 1u);
    EXPECT_EQ(old.Source().Name(), "Cows");
}

// Deletion works differently from each end. Removing the transfer out, or its whole mob, takes the
// transfer in along; removing the transfer in merely leaves the transfer out unresolved, and the
// next update makes a new one.
TEST_F(TransferOutTest, DeletingATransferOutDeletesItsTransferIn) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 4);
    transfer.UpdateDestEvent();
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    m_mob->Events().DeleteItem(m_mob->Events().IndexOf(&transfer));
    EXPECT_TRUE(transfersIn(*m_heifers).empty());

    TTransferOut& again = addTransfer(*m_mob, date(2020, 9, 1), "Heifers", 4);
    again.UpdateDestEvent();
    TTransferIn& in = *transfersIn(*m_heifers).at(0);
    EXPECT_EQ(again.Dest().Event().Target(), &in);
    // DeleteItem acts directly on the list, so the link has to cope with a target that disappears
    // while it is held.
    m_heifers->Events().DeleteItem(m_heifers->Events().IndexOf(&in));
    EXPECT_FALSE(again.Dest().Event().Resolved());
    again.UpdateDestEvent();
    EXPECT_EQ(transfersIn(*m_heifers).size(), 1u);
    // The source mob goes with all its events, so nothing after this line may use m_mob.
    m_enterprise->Mobs().DeleteItem(m_enterprise->Mobs().IndexOf(m_mob));
    EXPECT_TRUE(transfersIn(*m_heifers).empty());
}

TEST_F(TransferOutTest, ResolvingAfterLoadingDeletesOnlyOrphansOfTheSameScenario) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 4);
    transfer.UpdateDestEvent();
    // This transfer in names Cows as its source, but Cows has no transfer out on 1 October, which
    // makes it an orphan.
    auto& stray = static_cast<TTransferIn&>(*m_heifers->Events().AddEvent(TTransferIn::Info));
    stray.SetEventDate(date(2020, 10, 1));
    stray.Source().SetName("Cows");
    TMob& away = otherFarmMob("Hill", "Wet", "Steers");
    auto& fromHome = static_cast<TTransferIn&>(*away.Events().AddEvent(TTransferIn::Info));
    fromHome.SetEventDate(date(2020, 10, 1));
    fromHome.Source().SetName("[Home] Enterprise: Cows");
    m_root.ResolveAllTransfers();
    const std::vector<TTransferIn*> in = transfersIn(*m_heifers);
    ASSERT_EQ(in.size(), 1u);
    // The four animals identify the survivor as the linked transfer in; the stray had no number
    // set.
    EXPECT_EQ(in[0]->Number(), 4);
    // Home is found by name, but in another scenario: the transfer in is kept.
    EXPECT_EQ(transfersIn(away).size(), 1u);
    // The farm part of the source resolves by name even though no matching event is found for the
    // link as a whole.
    EXPECT_EQ(fromHome.Source().Farm().Target(), &m_farm);
}

TEST_F(TransferOutTest, AnExtendedDestinationResolvesToTheMobThatContinuesIt) {
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "Heifers", 4);
    transfer.Extend(12);
    EXPECT_EQ(transfer.Dest().Mob().Name(), "??Heifers");
    EXPECT_EQ(transfer.EventDate(), date(2021, 8, 1));
    setRun(202106);
    TMob* next = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    next->Names().SetByCode(202106, "R2 Heifers");
    // Names Heifers as the mob this one continues, which is how the marked destination can lead to
    // it.
    next->SetExtendTemplate(m_heifers);
    m_heifers->SetMixedAge(false);
    transfer.Dest().Touch();
    EXPECT_EQ(transfer.Dest().Mob().Target(), next);
    EXPECT_EQ(transfer.Dest().Mob().Name(), "R2 Heifers");
    // Resolving replaced the marked name with the mob found, so the mark has to be put back before
    // the second case. With mixed ages, the mob continues as itself.
    transfer.Dest().Mob().SetName("??Heifers");
    m_heifers->SetMixedAge(true);
    EXPECT_EQ(transfer.Dest().Mob().Target(), m_heifers);
}

// The transfer starts on 1 August and ends on 9 September: copying overwrites the date as well as
// comment, rule, percentage and weight. Values differ from those of a new transfer where that
// matters for the check.
TEST_F(TransferOutTest, CopyingASaleTakesItsRulesWeightsAndDate) {
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 9, 9));
    sale.SetComment("runoff");
    sale.SetRuleType(TSaleRuleType::rtBelowWt);
    sale.Sell().SetVerb(TSaleVerb::svPercent);
    sale.Sell().SetPercent(25);
    sale.SetSellDry(false);
    sale.SetActualSoldLiveWt(320);
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "");
    transfer.CopyFromSale(sale);
    EXPECT_EQ(transfer.EventDate(), date(2020, 9, 9));
    EXPECT_EQ(transfer.Comment(), "runoff");
    EXPECT_EQ(transfer.RuleType(), TSaleRuleType::rtBelowWt);
    EXPECT_EQ(transfer.Sell().Verb(), TSaleVerb::svPercent);
    EXPECT_EQ(transfer.Sell().Percent(), 25);
    EXPECT_FALSE(transfer.SellDry());
    EXPECT_EQ(transfer.ActualSoldLiveWt(), 320);
    EXPECT_EQ(transfer.Caption(), "Transfer Out 0");
    EXPECT_EQ(transfer.ShortCaption(), "Tfr Out 0");
    EXPECT_EQ(transfer.SortOrder(), 31);
}

TEST_F(TransferOutTest, RenamingTheSourceFarmOrEnterpriseRenamesTheLinkInTheOther) {
    TMob& away = otherFarmMob("Hill", "", "Steers");
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "[Hill] Dairy: Steers", 5);
    m_mob->Events().RefreshSets();
    // No update is called on the transfer itself: resolving from the root makes the missing
    // transfer in on the other farm.
    m_root.ResolveAllTransfers();
    ASSERT_EQ(transfersIn(away).size(), 1u);
    TTransferIn& in = *transfersIn(away)[0];
    EXPECT_EQ(in.Source().Name(), "[Home] Enterprise: Cows");
    // Links across farms are stored as text, so a rename has to rewrite the caption held on the
    // other farm, or the link would no longer be found.
    m_farm.SetName("Homestead");
    EXPECT_EQ(in.Source().Name(), "[Homestead] Enterprise: Cows");
    m_enterprise->SetName("Milkers");
    EXPECT_EQ(in.Source().Name(), "[Homestead] Milkers: Cows");
    ASSERT_EQ(transfersIn(away).size(), 1u);
    // The same single event must still be there, which shows that the link was renamed and not
    // broken and made again.
    EXPECT_EQ(transfersIn(away)[0], &in);
    EXPECT_EQ(in.Source().Event().Target(), &transfer);
    // And the other way: the destination's farm and enterprise.
    auto& hill = *static_cast<TFarm*>(FindFarm(&away));
    hill.SetName("High Hill");
    away.Enterprise()->SetName("Beef");
    EXPECT_EQ(transfer.Dest().Name(), "[High Hill] Beef: Steers");
    EXPECT_EQ(transfer.Dest().Event().Target(), &in);
}

// The caption kept on a farm that is not open cannot be rewritten, so a rename has to be
// confirmed. A refusal leaves the old name in place, for the farm and for the enterprise.
TEST_F(TransferOutTest, RenamingAFarmWhoseTransfersLeadToAFarmNotOpenAsksFirst) {
    addTransfer(*m_mob, date(2020, 8, 1), "[Gone] Dairy: Steers", 5);
    std::vector<std::string> asked;
    bool answer = false;
    // The handler captures answer by reference, so changing the variable further down changes the
    // reply to later questions.
    const QuestionHandler handler([&](const std::string& text) {
        asked.push_back(text);
        return answer;
    });
    m_farm.SetName("Homestead");
    EXPECT_EQ(m_farm.Name(), "Home");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("load Gone before renaming this farm"), std::string::npos);
    m_enterprise->SetName("Milkers");
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_NE(m_enterprise->Name(), "Milkers");
    answer = true;
    m_farm.SetName("Homestead");
    EXPECT_EQ(m_farm.Name(), "Homestead");
}

// The same two events go through the newer stream, the older stream and JSON, chosen by form 0, 1
// and 2. Streams are also written again and compared byte for byte.
TEST_F(TransferOutTest, SalesAndTransfersOutRoundTripInEveryFormAndCutStreamsFail) {
    EmptyLaterBodies bodies{{"FMatings"}};
    LegacyBodiesOverride useBodies{bodies};
    auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
    sale.SetEventDate(date(2020, 9, 1));
    sale.SetSaleDest(TSaleDest::sdStore);
    sale.Sell().SetVerb(TSaleVerb::svPercent);
    sale.Sell().SetPercent(40);
    sale.Keep().SetActive(true);
    sale.Keep().SetNumber(3);
    sale.SetActualSoldLiveWt(410);
    sale.SetActualPriceTotal(12000);
    sale.SetActualPriceExists(true);
    sale.SetSold(9);
    TTransferOut& transfer = addTransfer(*m_mob, date(2020, 8, 1), "[Hill] Dairy: Steers", 4);
    transfer.SetCachedNumber(4);
    transfer.SetCachedBCS(4.5f);
    transfer.SetDryOff(true);
    // The JSON covers the whole mob, whereas the two streams hold just its event list, so form 2
    // reads into a mob and the others into its events.
    const std::string json = m_mob->ToJSON();
    MemoryStream first;
    events().WriteStream2(first);
    MemoryStream old;
    events().WriteStream(old);
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TMob& copy = *m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        MemoryStream s(form == 0 ? first.Bytes() : old.Bytes());
        if (form == 0) {
            copy.Events().ReadStream2(s);
        } else if (form == 1) {
            copy.Events().ReadStream(s);
        } else {
            MemoryStream text(json);
            copy.ReadJSON(text);
        }
        TEventList& read = copy.Events();
        ASSERT_EQ(read.Count(), 2);
        // The list keeps the order in which the events were added, so the sale of September comes
        // before the transfer of August and the casts by position hold.
        const auto& readSale = static_cast<const TSale&>(*read.GetEvent(0));
        EXPECT_EQ(readSale.Sell().Percent(), 40);
        EXPECT_EQ(readSale.Keep().Number(), 3);
        EXPECT_TRUE(readSale.Keep().Active());
        EXPECT_EQ(readSale.ActualSoldLiveWt(), 410);
        // Setting a total price also records which price field the user filled in, and that choice
        // has to survive with the amount.
        EXPECT_EQ(readSale.UserField(), TSaleUserField::sufPriceTotal);
        EXPECT_EQ(readSale.ActualPrice(), 12000);
        EXPECT_EQ(readSale.Sold(), 9);
        const auto& readTransfer = static_cast<const TTransferOut&>(*read.GetEvent(1));
        EXPECT_EQ(readTransfer.Dest().Name(), "[Hill] Dairy: Steers");
        EXPECT_EQ(readTransfer.CachedBCS(), 4.5f);
        EXPECT_TRUE(readTransfer.DryOff());
        EXPECT_EQ(readTransfer.Sold(), 4);
        MemoryStream again;
        if (form == 0) {
            read.WriteStream2(again);
            EXPECT_EQ(again.Bytes(), first.Bytes());
        } else if (form == 1) {
            read.WriteStream(again);
            EXPECT_EQ(again.Bytes(), old.Bytes());
        }
    }
    for (const MemoryStream* whole : {&first, &old}) {
        // Tries each length from 0 up to one byte short of the whole. Each must end in a
        // FileError, so no field may be read past the end or quietly given a default.
        for (std::size_t cut = 0; cut < whole->Size(); ++cut) {
            MemoryStream s(std::vector<std::uint8_t>(
                whole->Bytes().begin(), whole->Bytes().begin() + static_cast<std::ptrdiff_t>(cut)));
            TEventList list(m_mob);
            if (whole == &first)
                EXPECT_THROW(list.ReadStream2(s), FileError) << cut;
            else
                EXPECT_THROW(list.ReadStream(s), FileError) << cut;
        }
    }
}

// The merged enterprise's mobs move over with their events, and links to open farms are renamed to
// suit. A farm that is not open cannot be updated and brings a warning instead.
TEST_F(TransferOutTest, MergingCarriesTheMergedEnterprisesLinksAndWarnsOfFarmsNotOpen) {
    TMob& away = otherFarmMob("Hill", "", "Steers");
    auto& other = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    other.SetName("Beef");
    TMob& bulls = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
    bulls.Names().SetByCode(202006, "Bulls");
    addTransfer(bulls, date(2020, 8, 1), "[Hill] Dairy: Steers", 5);
    addTransfer(bulls, date(2020, 9, 1), "[Gone] Dairy: Steers", 5);
    m_root.ResolveAllTransfers();
    ASSERT_EQ(transfersIn(away).size(), 1u);
    TTransferIn& in = *transfersIn(away)[0];
    EXPECT_EQ(in.Source().Name(), "[Home] Beef: Bulls");
    std::vector<std::string> warned;
    const WarningHandler catcher([&warned](const std::string& text) { warned.push_back(text); });
    m_enterprise->MergeFrom(other);
    // Two farms are linked but one warning is expected: Hill is open and its link can be carried
    // over, while Gone is not.
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_NE(warned[0].find("Merging this enterprise will break existing transfers between it "
                             "and Gone"),
              std::string::npos);
    // The merged enterprise takes the name of the one it goes into, so captions built from either
    // agree.
    EXPECT_EQ(other.Name(), m_enterprise->Name());
    EXPECT_EQ(in.Source().Enterprise().Name(), m_enterprise->Name());
    // Cows, Heifers and the Bulls that came over; Bulls is appended last and still has both its
    // transfers.
    ASSERT_EQ(m_enterprise->Mobs().Count(), 3);
    EXPECT_EQ(m_enterprise->Mobs().GetMob(2)->Events().Count(), 2);
}

// Builds transfer bodies in the layouts of earlier versions and reads them into real events. The
// order of the writes is the format itself, so a field moved or left out shifts everything after
// it.
class TransferOutLegacyTest : public TransferOutTest {
protected:
    // A transfer out's legacy body of the version, with the disposal part of 6128 on, a
    // destination caption and the given cache.
    static MemoryStream body(std::int16_t v, std::string_view dest, std::int32_t number,
                             float weight, float cv, float score, float scoreCV) {
        MemoryStream s;
        if (v > 6302) s.WriteInt32(0);
        s.WriteInt32(0);
        s.WriteDouble(EncodeDate(2020, 8, 1));
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
        s.WriteSingle(0);
        s.WriteUInt8(2);
        s.WriteSingle(0);
        s.WriteInt32(number);
        s.WriteSingle(0);
        s.WriteUInt8(1);
        s.WriteUInt8(1);
        if (v > 6352) s.WriteInt32(number);
        if (v > 6361) s.WriteUInt8(0);
        // Present in a narrow span of versions: a body of 6305 has these three integers, one of
        // 6320 or 6359 does not.
        if (v >= 6303 && v <= 6308)
            for (int k = 0; k < 3; ++k) s.WriteInt32(77);
        if (v > 6302) {
            // The caption is written as its length in bytes followed by the characters, without a
            // terminator.
            s.WriteInt32(static_cast<std::int32_t>(dest.size()));
            s.Write(std::string(dest));
        }
        if (v > 6355) s.WriteUInt8(0);
        if (v > 6300) s.WriteSingle(0);
        if (v >= 6300 && v <= 6302) s.WriteInt32(1);
        if (v < 6303) s.WriteInt32(2);
        if (v > 6127) s.WriteInt32(0);
        if (v > 6308) s.WriteUInt8(1);
        // The cached weight, number and two variations start after 6309, and the score pair after
        // 6358. A 6320 body therefore carries the first four and drops the score arguments, and a
        // 6305 body has none of them.
        if (v > 6309) {
            s.WriteSingle(weight);
            s.WriteInt32(number);
            s.WriteSingle(cv);
            s.WriteSingle(cv);
            if (v > 6358) {
                s.WriteSingle(score);
                s.WriteSingle(scoreCV);
            }
        }
        if (v > 6310) s.WriteInt32(0);
        if (v > 6361) s.WriteUInt8(1);
        // Rewinds the stream, as writing leaves the position at its end and a reader would find
        // nothing.
        s.Seek(0);
        return s;
    }
    TTransferOut& read(MemoryStream& s, std::int16_t v) {
        auto& transfer = static_cast<TTransferOut&>(
            *m_mob->Events().AddEventByType(TMobEventType::etTransferOut));
        ReadingFileScope scope;
        // The version must be set before the read, since it decides which fields are expected. It
        // applies for the life of the scope, so the next read can use another.
        scope.SetVersion(v);
        transfer.ReadStream(s);
        // Nothing may be left over: a field that the reader skipped or misjudged for this version
        // would show up here.
        EXPECT_EQ(s.Remaining(), 0u);
        return transfer;
    }
};

TEST_F(TransferOutLegacyTest, The6359CacheIsCompleteThe6320CacheIsNot) {
    MemoryStream later = body(6359, "Heifers", 7, 310, 0.15f, 4.5f, 0.05f);
    TTransferOut& full = read(later, 6359);
    EXPECT_TRUE(full.CacheInitialised());
    EXPECT_EQ(full.CachedNumber(), 7);
    EXPECT_EQ(full.CachedWeight(), 310);
    EXPECT_FLOAT_EQ(full.CachedWeightCV(), 0.15f);
    EXPECT_EQ(full.CachedBCS(), 4.5f);
    EXPECT_FLOAT_EQ(full.CachedBCSCV(), 0.05f);
    EXPECT_TRUE(full.DryOff());
    EXPECT_EQ(full.Dest().Mob().Name(), "Heifers");
    MemoryStream earlier = body(6320, "Heifers", 7, 310, 0.15f, 4.5f, 0.05f);
    TTransferOut& part = read(earlier, 6320);
    // The number, weight and variation are read, but without a score the cache does not count as
    // initialised, so its values are not taken as complete.
    EXPECT_FALSE(part.CacheInitialised());
    EXPECT_EQ(part.CachedNumber(), 7);
    EXPECT_EQ(part.CachedWeight(), 310);
    EXPECT_FLOAT_EQ(part.CachedWeightCV(), 0.15f);
    // The score of 4.5 was passed to body but not written for 6320, so the field keeps 0.
    EXPECT_EQ(part.CachedBCS(), 0);
    EXPECT_FALSE(part.ResolveByID());
    MemoryStream current;
    full.WriteStream(current);
    current.Seek(0);
    // The transfer read from 6359 is written in the current layout and read under the current
    // version, which shows that its old values last through a save.
    TTransferOut& back = read(current, CurrentFileVersion);
    EXPECT_TRUE(back.CacheInitialised());
    EXPECT_EQ(back.CachedBCS(), 4.5f);
    EXPECT_EQ(back.Dest().Name(), "Heifers");
}

TEST_F(TransferOutLegacyTest, A6305TransferResolvesItsMobByNameOrWarns) {
    std::vector<std::string> warnings;
    const WarningHandler catcher(
        [&warnings](const std::string& text) { warnings.push_back(text); });
    MemoryStream found = body(6305, "Heifers", 7, 0, 0, 0, 0);
    TTransferOut& byName = read(found, 6305);
    // The flag stays set from the read until the links are resolved, and is clear afterwards.
    EXPECT_TRUE(byName.ResolveByID());
    MemoryStream lost = body(6305, "Yearlings", 3, 0, 0, 0, 0);
    TTransferOut& missing = read(lost, 6305);
    // These transfers were read directly into the list without addTransfer, so the sets have to be
    // refreshed before resolving.
    m_mob->Events().RefreshSets();
    m_root.ResolveAllTransfers();
    EXPECT_FALSE(byName.ResolveByID());
    EXPECT_EQ(byName.Dest().Mob().Target(), m_heifers);
    ASSERT_EQ(transfersIn(*m_heifers).size(), 1u);
    EXPECT_EQ(transfersIn(*m_heifers)[0]->Source().Mob().Target(), m_mob);
    // No mob is called Yearlings: the destination stays empty, no transfer in is made for it, and
    // the one warning names it.
    EXPECT_EQ(missing.Dest().Mob().Target(), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Yearlings"), std::string::npos);
}

// A sale from before 6128 can stand for a transfer and is turned into a transfer out when read;
// from 6128 on the same destination byte leaves it a sale. Number and date must come through in
// both cases.
TEST_F(TransferOutLegacyTest, A6120SaleToATransferBecomesATransferOutA6128SaleStays) {
    for (std::int16_t v : {6120, 6128}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        s.WriteInt32(1);
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteDouble(EncodeDate(2020, 8, 1));
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
        // The two layouts place their fields differently, so each is written out in full. Both
        // carry 5 as the number to sell, which is what the check at the end looks for.
        if (v == 6128) {
            s.WriteSingle(0);
            s.WriteUInt8(2);
            s.WriteSingle(0);
            s.WriteInt32(5);
            s.WriteSingle(0);
            s.WriteUInt8(1);
            s.WriteUInt8(1);
            s.WriteSingle(0);
            s.WriteUInt8(2);
        } else {
            s.WriteSingle(0);
            s.WriteSingle(0);
            s.WriteUInt8(2);
            s.WriteUInt8(2);
            s.WriteSingle(0);
            s.WriteInt32(5);
            s.WriteSingle(0);
            s.WriteUInt8(1);
            s.WriteUInt8(1);
            s.WriteSingle(0);
            s.WriteInt32(0);
            s.WriteSingle(0);
            s.WriteUInt8(0);
        }
        // The opening purchase, in the layout of both versions.
        s.WriteInt32(0);
        // This block follows the counted events in the stream. It has to be consumed for the
        // remaining length to be 0, yet it does not appear as an event of the list.
        s.WriteDouble(EncodeDate(2020, 6, 1));
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
        s.WriteSingle(0);
        s.WriteSingle(0);
        s.WriteInt32(100);
        s.WriteUInt8(0);
        s.WriteSingle(0.1f);
        s.WriteSingle(250);
        s.Seek(0);
        EmptyLaterBodies bodies{{"FMatings"}};
        LegacyBodiesOverride useBodies{bodies};
        ReadingFileScope scope;
        scope.SetVersion(v);
        events().ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(events().Count(), 1);
        const TMobEvent& event = *events().GetEvent(0);
        // Reading can change the class of the event, so the type is checked first; the number is
        // then read through the base class that sales and transfers out share.
        EXPECT_EQ(event.EventType(),
                  v == 6120 ? TMobEventType::etTransferOut : TMobEventType::etSale);
        EXPECT_EQ(static_cast<const TDisposeEvent&>(event).Sell().Number(), 5);
        EXPECT_EQ(event.EventDate(), EncodeDate(2020, 8, 1));
    }
}

}  // namespace
}  // namespace verdane::test
