/*
 * Checks the detail screen of a transfer out on the standard farm, through the screen's model and
 * without widgets. The fixture finds the heifer calves' November 2020 transfer and can open more
 * farms, so that destinations inside and outside the enterprise can be compared. Tests build a
 * detail for a transfer, read its fields or call its change and validate methods, then look at the
 * event itself. A transfer out is paired with a transfer in on the destination mob, so some checks
 * count that other end over all open farms.
 */
#include "screens/18-herd/events/FrameTransferOut.h"

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/UndoClock.h"
#include "EventDetailTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/RemoteMob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/WarningPanel.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Items = std::vector<std::string>;

// Holds no state of its own: the mob and the transfer are looked up at every call, so a check made
// after a destination change or an undo reads the farm as it then stands.
class HeiferTransfers : public StandardFarmDetailsTest {
protected:
    TMob& heiferCalves() { return mob("Heifer Calves"); }
    TTransferOut& transfer() {
        return first<TTransferOut>(heiferCalves(), TMobEventType::etTransferOut, 202011);
    }
    // Another open farm with a dairy enterprise "Dairy" holding one heifer mob of the name, over
    // a twelve-month run from the month given.
    TFarm& openFarm(const std::string& name, const std::string& mobName, std::int32_t start) {
        TFarm& farm = *m_root.AddFarm();
        farm.SetName(name);
        // The calendar's run and its display range get the same twelve months. From 202006 they
        // cover June 2020 to May 2021 and so hold the November 2020 transfer; from 202106 they
        // begin after it.
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(start);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise->SetName("Dairy");
        TMob* heifers = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        heifers->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        heifers->Names().SetByCode(start, mobName);
        return farm;
    }
    // The transfers in, on every mob of every open farm, that name the heifer calves as their
    // source on the transfer's day.
    int transfersInFromHeiferCalves() {
        // Goes through every farm and mob instead of the expected destination alone, so a transfer
        // in left behind on an earlier destination raises the count.
        int count = 0;
        for (int f = 0; f < m_root.Farms().Count(); ++f) {
            TEnterpriseList& enterprises = m_root.Farms().GetFarm(f)->Plan()->Enterprises();
            for (int m = 0; m < enterprises.MobCount(); ++m)
                for (TMobEvent* event : enterprises.GetMob(m)->Events().All().Events()) {
                    // The cast gives null for an event of another kind, so the null test has to
                    // come first below. The source is compared as an object, which keeps out a mob
                    // that merely has the same name.
                    auto* in = dynamic_cast<TTransferIn*>(event);
                    if (in && in->EventDate() == transfer().EventDate() &&
                        in->Source().Mob().Target() == &heiferCalves())
                        ++count;
                }
        }
        return count;
    }
};

TEST_F(HeiferTransfers, TheTransferOutRegistersItsDetailScreen) {
    EXPECT_EQ(EventDetailClass(11), &TFrameTransferOut::Class());
    EXPECT_TRUE(TFrameTransferOut::Class().InheritsFrom(TFrameDispose::Class()));
}

// The heifer calves' November transfer of 120 head goes to a mob of their own enterprise: the
// enterprise's like mobs are offered by their names alone, and no internal price shows.
TEST_F(HeiferTransfers, WithinTheEnterpriseTheMobsAreUnqualifiedAndUnpriced) {
    TTransferOut& out = transfer();
    ASSERT_EQ(out.Sell().Verb(), TSaleVerb::svNumber);
    ASSERT_EQ(out.Sell().Number(), 120);
    auto detail = detailOf<TFrameTransferOut>(out);
    // The expected names are worked out from the enterprise in list order, without the mob itself
    // and mobs of an unlike class. The vectors are compared whole, so an extra name or a different
    // order fails too.
    Items expected;
    const TMobList& mobs = heiferCalves().Enterprise()->Mobs();
    for (int i = 0; i < mobs.Count(); ++i) {
        const TMob* other = mobs.GetMob(i);
        if (other != &heiferCalves() && other->MobClass().IsLike(heiferCalves().MobClass()))
            expected.push_back(other->Name());
    }
    EXPECT_EQ(detail->DestNames(), expected);
    // Without this, two empty lists would pass the comparison above.
    EXPECT_NE(std::find(expected.begin(), expected.end(), "Heifer Calves off farm"),
              expected.end());
    // The box starts with "Off-Farm", which DestNames() does not hold, so ItemIndex counts into
    // Items and must not be used on DestNames().
    EXPECT_EQ(detail->edtDest().Items.front(), "Off-Farm");
    // A negative index would turn into a huge subscript once cast to std::size_t, so the test
    // stops here first.
    ASSERT_GE(detail->edtDest().ItemIndex, 0);
    EXPECT_EQ(detail->edtDest().Items[static_cast<std::size_t>(detail->edtDest().ItemIndex)],
              "Heifer Calves off farm");
    // The destination decides whether prices apply: one in the same enterprise is not valued, and
    // the label flag and the six price fields are then off together.
    EXPECT_FALSE(out.Dest().Valued());
    EXPECT_FALSE(detail->Prices().LabelsVisible);
    for (const TDetailField* price :
         {&detail->Prices().PricePerKg, &detail->Prices().PricePerHead,
          &detail->Prices().PriceTotal, &detail->Prices().ActualPricePerKg,
          &detail->Prices().ActualPricePerHead, &detail->Prices().ActualPriceTotal})
        EXPECT_FALSE(price->Visible);
    EXPECT_EQ(detail->edtSell().Caption, "Move");
    EXPECT_TRUE(detail->lblTransferToVisible());
    EXPECT_EQ(detail->edtSold().Value, static_cast<float>(out.Sold()));
    EXPECT_FLOAT_EQ(detail->edtTransferWt().Value, out.ModelSoldLiveWt());
    EXPECT_GT(detail->edtTransferWt().Value, 0);
    // Calves are not milked: they cannot be dried off on transfer.
    EXPECT_FALSE(out.IsLactating());
    EXPECT_TRUE(detail->edtDryOff().Visible);
    EXPECT_FALSE(detail->edtDryOff().Enabled);

    // The keep rule takes the place of "Transfer to:".
    detail->keepButtonClick();
    EXPECT_FALSE(detail->lblTransferToVisible());
}

// Of two open copies of a farm only the active one's mobs are offered, and a farm whose run
// does not hold the date offers none.
TEST_F(HeiferTransfers, OtherFarmsOfferTheirMobsFromTheActiveCopyWhoseRunHoldsTheDate) {
    // Both copies have the same farm name, so their mobs are named differently; the name in the
    // list then tells which copy it came from.
    openFarm("Neighbour", "Heifers A", 202006);
    TFarm& second = openFarm("Neighbour", "Heifers B", 202006);
    openFarm("Later", "Heifers C", 202106);
    second.Activate();
    ASSERT_TRUE(second.Active());
    auto detail = detailOf<TFrameTransferOut>(transfer());
    const Items& names = detail->DestNames();
    const auto offered = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(offered("[Neighbour] Dairy: Heifers B"));
    EXPECT_FALSE(offered("[Neighbour] Dairy: Heifers A"));
    EXPECT_FALSE(offered("[Later] Dairy: Heifers C"));
}

// A destination on another farm carries an internal price; moving it there moves the matching
// transfer in, and moving it off the farm leaves none anywhere. One undo puts both ends back.
TEST_F(HeiferTransfers, ChangingTheDestinationMovesTheMatchingTransferInAndUndoRestoresIt) {
    TFarm& neighbour = openFarm("Neighbour", "Heifers", 202006);
    TMob& neighbours = *neighbour.Plan()->Enterprises().GetMob(0);
    TMob& offFarm = mob("Heifer Calves off farm");
    ASSERT_EQ(transfersInFromHeiferCalves(), 1);
    // The two ends of the transfer will lie on different farms, so each farm takes its snapshot
    // before the mark and both are later taken back to that one mark.
    m_farm.SaveSnapshot();
    neighbour.SaveSnapshot();
    const double mark = UndoNow();

    auto detail = detailOf<TFrameTransferOut>(transfer());
    detail->edtDestChange("[Neighbour] Dairy: Heifers");
    EXPECT_EQ(transfer().Dest().Name(), "[Neighbour] Dairy: Heifers");
    // The count on the old destination drops to 0 and on the new one rises to 1: the transfer in
    // is moved, not copied.
    EXPECT_EQ(offFarm.Events().All().GetCountByType(TMobEventType::etTransferIn), 0);
    EXPECT_EQ(neighbours.Events().All().GetCountByType(TMobEventType::etTransferIn), 1);
    EXPECT_TRUE(transfer().Dest().Valued());
    EXPECT_TRUE(detail->Prices().LabelsVisible);
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.Visible);
    // A price field can be shown and still have no entered value; Missing marks that until an
    // actual price is given.
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.Missing);
    EXPECT_EQ(detail->Prices().PerHeadCaption, "$/head");
    EXPECT_EQ(detail->edtDest().Items[static_cast<std::size_t>(detail->edtDest().ItemIndex)],
              "[Neighbour] Dairy: Heifers");

    detail->edtActualIntPricePerHeadValidate(800, false);
    EXPECT_TRUE(transfer().ActualPriceExists());
    EXPECT_TRUE(detail->Prices().ActualPricePerHead.Bold);
    // The total follows from the price per head and the head sold: 800 a head for 120 head makes
    // 96,000.
    EXPECT_FLOAT_EQ(detail->Prices().ActualPriceTotal.Value, 800.0f * transfer().Sold());

    detail->edtDestChange("Off-Farm");
    EXPECT_TRUE(transfer().Dest().OffFarm());
    EXPECT_EQ(transfersInFromHeiferCalves(), 0);
    EXPECT_EQ(neighbours.Events().All().GetCountByType(TMobEventType::etTransferIn), 0);
    EXPECT_EQ(detail->edtDest().ItemIndex, 0);
    // The same name again changes nothing.
    detail->edtDestChange("Off-Farm");
    EXPECT_EQ(transfersInFromHeiferCalves(), 0);

    m_farm.Undo(mark);
    neighbour.Undo(mark);
    EXPECT_EQ(transfer().Dest().Name(), "Heifer Calves off farm");
    EXPECT_EQ(offFarm.Events().All().GetCountByType(TMobEventType::etTransferIn), 1);
    EXPECT_EQ(neighbours.Events().All().GetCountByType(TMobEventType::etTransferIn), 0);
    EXPECT_EQ(transfersInFromHeiferCalves(), 1);
}

// A destination that no longer resolves keeps its stored name, offered as the list's last item.
TEST_F(HeiferTransfers, ADestinationThatNoLongerResolvesKeepsItsStoredName) {
    const struct {
        const char* name;
        const char* stored;
    } cases[] = {
        {"a mob renamed", "Heifers Gone"},
        {"a farm closed", "[Closed Farm] Dairy: Heifers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name is written straight to the event, past the list. One case has the plain form
        // used within the enterprise, the other the bracketed form used for another farm.
        transfer().Dest().SetName(c.stored);
        auto detail = detailOf<TFrameTransferOut>(transfer());
        EXPECT_EQ(detail->DestNames().back(), c.stored);
        EXPECT_EQ(detail->edtDest().Items.back(), c.stored);
        EXPECT_EQ(detail->edtDest().ItemIndex,
                  static_cast<int>(detail->edtDest().Items.size()) - 1);
        // Listed once only.
        EXPECT_EQ(std::count(detail->DestNames().begin(), detail->DestNames().end(), c.stored), 1);
    }
}

TEST_F(HeiferTransfers, LactatingCowsMayBeDriedOffOnTransfer) {
    auto& out = added<TTransferOut>(cows(), &TFrameEvents::NewTransferOut, 202010);
    out.Sell().SetVerb(TSaleVerb::svNumber);
    out.Sell().SetNumber(5);
    auto detail = detailOf<TFrameTransferOut>(out);
    ASSERT_TRUE(out.IsLactating());
    EXPECT_TRUE(detail->edtDryOff().Enabled);
    EXPECT_FALSE(detail->edtDryOff().Checked);
    detail->edtDryOffClick(true);
    EXPECT_TRUE(out.DryOff());
    EXPECT_TRUE(detail->edtDryOff().Checked);
    detail->edtActualWtValidate(505);
    EXPECT_EQ(out.ActualSoldLiveWt(), 505);
    EXPECT_EQ(detail->edtActualWt().Value, 505);
}

TEST_F(HeiferTransfers, ALockedTransferOrOneWhosePricesAreInAnotherCurrencyIsReadOnly) {
    openFarm("Neighbour", "Heifers", 202006);
    transfer().Dest().SetName("[Neighbour] Dairy: Heifers");
    auto detail = detailOf<TFrameTransferOut>(transfer());
    // Everything is editable to begin with, so the read-only state further down comes from the
    // currency or the lock.
    EXPECT_TRUE(detail->edtDest().Enabled);
    EXPECT_FALSE(detail->Prices().ActualPricePerKg.ReadOnly);
    EXPECT_FALSE(detail->edtActualWt().ReadOnly);
    EXPECT_EQ(detail->edtActualWt().ReadOnlyColor, clBtnFace);

    // The restriction and editing in US dollars together make CanEdit() false, and Refresh()
    // brings that into the fields.
    m_farm.Exchange().SetRestrictEdit(true);
    m_farm.Exchange().SetEditCurrency(TCurrency::cUSD);
    ASSERT_FALSE(m_farm.Exchange().CanEdit());
    detail->Refresh();
    EXPECT_FALSE(detail->CanEditPrices());
    EXPECT_TRUE(detail->Prices().ActualPricePerKg.ReadOnly);
    EXPECT_TRUE(detail->edtActualWt().ReadOnly);
    EXPECT_FALSE(detail->edtSell().ReadOnly);
    ASSERT_EQ(detail->PanelWarning().Count(), 1);
    EXPECT_EQ(detail->PanelWarning().GetWarning(0).Caption, m_farm.Exchange().Warning());

    // Lifting the restriction first leaves the lock as the cause of what follows. The lock reaches
    // further than the currency did: the sell rule, which stayed open above, is now closed as
    // well.
    m_farm.Exchange().SetRestrictEdit(false);
    detail->SetLocked(true);
    detail->Refresh();
    EXPECT_FALSE(detail->edtDest().Enabled);
    EXPECT_TRUE(detail->edtSell().ReadOnly);
    EXPECT_TRUE(detail->edtDraft().ReadOnly);
    EXPECT_TRUE(detail->edtSellAmt().ReadOnly);
    EXPECT_TRUE(detail->Prices().ActualPriceTotal.ReadOnly);
    EXPECT_EQ(detail->edtActualWt().ReadOnlyColor, DetailReadOnlyColor);
}

TEST_F(HeiferTransfers, ATidyUpCommitsTheSellAmountOrInternalPriceBeingTypedIn) {
    openFarm("Neighbour", "Heifers", 202006);
    transfer().Dest().SetName("[Neighbour] Dairy: Heifers");
    auto detail = detailOf<TFrameTransferOut>(transfer());
    // FieldTyped() stands for text in a box that has not been validated yet; TidyUp() is what
    // passes it to the event.
    detail->FieldTyped(TDisposeFieldId::ActualPriceTotal, 40000);
    detail->TidyUp();
    EXPECT_TRUE(transfer().ActualPriceExists());
    EXPECT_FLOAT_EQ(transfer().ActualPriceTotal(), 40000);
    // The rule is a number of head, so 100 replaces the 120 of the standard farm.
    detail->FieldTyped(TDisposeFieldId::SellAmt, 100);
    detail->TidyUp();
    EXPECT_EQ(transfer().Sell().Number(), 100);
}

}  // namespace
}  // namespace verdane::test
