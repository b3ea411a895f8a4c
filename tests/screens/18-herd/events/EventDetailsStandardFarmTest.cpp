// The event details as a user reaches them on the standard farm: the mob's "Events" page, an
// event chosen in its list, and the detail's pop-out.
#include "../../../shell/ShellTestSupport.h"
#include "EventDetailTestSupport.h"
#include "herd/Death.h"
#include "herd/NewDryOff.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameDeath.h"
#include "screens/18-herd/events/FrameDryOff.h"
#include "screens/18-herd/events/FrameSale.h"
#include "screens/18-herd/events/FrameTransferOut.h"
#include "shell/DisplayFrameController.h"
#include "shell/ViewPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace verdane::test {
namespace {

// Takes the user's path to an event's detail: eventsPage opens the mob's page through the
// registry, and select picks an event in its list and returns the detail now shown. The tests cast
// that detail to the class they expect, so a wrong kind of detail shows up as null.
class EventsPageDetails : public StandardFarmDetailsTest {
protected:
    // The mob's "Events" page, made as the page registry makes it, showing the mob.
    std::unique_ptr<TFrameEvents> eventsPage(TMob& owner) {
        const TFrameDisplayClass* pageClass =
            TDisplayFrameController().FrameByName(&owner, -1, "Events");
        EXPECT_EQ(pageClass, &TFrameAllEventsDisplay::Class());
        std::unique_ptr<TFrameDisplay> view = pageClass->Create();
        // Ownership passes from the general pointer to one of the events page type. The unchecked
        // cast holds because the class was compared just above.
        std::unique_ptr<TFrameEvents> page(static_cast<TFrameEvents*>(view.release()));
        page->SetSelObject(&owner);
        return page;
    }
    // Chooses the event in the page's list; the detail it then shows.
    static TFrameEventProperties* select(TFrameEvents& page, const TMobEvent& event) {
        for (int i = 0; i < page.MenuPanel1().Count(); ++i) {
            TMenuPanelItem& item = page.MenuPanel1().GetItem(i);
            // Items are matched by the event they carry, not by caption, as two events may read
            // alike.
            if (item.Data != &event) continue;
            page.MenuPanel1Select(item);
            EXPECT_EQ(page.SelEvent(), &event);
            return page.Detail();
        }
        // A missing event is recorded as a failure and gives null. The callers' dynamic_cast
        // passes null through, and their ASSERT_NE then ends the test.
        ADD_FAILURE() << "not listed: " << event.DatedCaption();
        return nullptr;
    }
    TNewDryOff& dryingOff() {
        for (TMobEvent* event : cows().Events().GetMonthByCode(202105, 0).Events())
            if (auto* dryOff = dynamic_cast<TNewDryOff*>(event);
                dryOff && dryOff->NewState() == TDryOffState::dosDry)
                return *dryOff;
        // The method returns a reference and has no null to give, so it throws, which ends the
        // test as failed.
        throw std::runtime_error("no drying-off");
    }
};

TEST_F(EventsPageDetails, TheCowsFirstSaleShowsItsModelPricePerHeadTimesTheNumberSold) {
    auto page = eventsPage(cows());
    auto& sale = first<TSale>(cows(), TMobEventType::etSale);
    // These fatal checks pin down the farm's data, a sale by number in March 2021, before the
    // figures below rely on it.
    ASSERT_EQ(sale.MonthCode(), 202103);
    ASSERT_EQ(sale.Sell().Verb(), TSaleVerb::svNumber);
    auto* detail = dynamic_cast<TFrameSale*>(select(*page, sale));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(&detail->ClassType(), EventDetailClass(0));
    ASSERT_EQ(sale.Sold(), 10);
    EXPECT_FLOAT_EQ(detail->Prices().PricePerHead.Value, sale.ModelPricePerHead());
    // Ten head are sold, so the total is ten times the price per head.
    EXPECT_FLOAT_EQ(detail->Prices().PriceTotal.Value, sale.ModelPricePerHead() * 10);
    // Without this, a price of zero would pass both checks above.
    EXPECT_GT(detail->Prices().PriceTotal.Value, 0);
    // Index 1 of the sell list goes with svNumber, the verb checked above.
    EXPECT_EQ(detail->edtSell().ItemIndex, 1);
    EXPECT_EQ(detail->edtSellAmt().Value, 10);
    EXPECT_EQ(detail->lblEventHeader(), "Sell 10");
    EXPECT_EQ(detail->lblEventMob(), "Cows");
}

TEST_F(EventsPageDetails, TheCowsSeptemberDeathReadsDiedAndDeaths) {
    auto page = eventsPage(cows());
    auto* detail = dynamic_cast<TFrameDeath*>(
        select(*page, first<TDeath>(cows(), TMobEventType::etDeath, 202009)));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(&detail->ClassType(), EventDetailClass(3));
    EXPECT_EQ(detail->edtSell().Caption, "Died");
    EXPECT_EQ(detail->edtDraft().Caption, "Deaths");
}

// The dry-off detail puts its own captions on the draft, sold and sell fields, shows no help label
// and leaves the source open to editing.
TEST_F(EventsPageDetails, TheCowsDryOffShowsTheDryOffCaptions) {
    auto page = eventsPage(cows());
    auto* detail = dynamic_cast<TFrameDryOff*>(select(*page, dryingOff()));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(&detail->ClassType(), EventDetailClass(23));
    EXPECT_EQ(detail->edtDraft().Caption, "Dry Off");
    EXPECT_EQ(detail->edtSold().Caption, "Number Dried Off");
    EXPECT_EQ(detail->edtSell().Caption, "Dry");
    EXPECT_FALSE(detail->lblHelp().Visible);
    EXPECT_FALSE(detail->edtSource().ReadOnly);
}

TEST_F(EventsPageDetails, TheHeiferCalvesTransferOutListsTheirEnterprisesMobsAndItsDestination) {
    TMob& calves = mob("Heifer Calves");
    auto page = eventsPage(calves);
    // The transfer of November 2020, with its 120 head checked next, is the one whose destination
    // is known.
    auto& transfer = first<TTransferOut>(calves, TMobEventType::etTransferOut, 202011);
    ASSERT_EQ(transfer.Sell().Number(), 120);
    auto* detail = dynamic_cast<TFrameTransferOut*>(select(*page, transfer));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(&detail->ClassType(), EventDetailClass(11));
    for (const std::string& name : detail->DestNames()) {
        SCOPED_TRACE(name);
        // The names must be plain mob names, without an enterprise prefix such as "Dairy: " or a
        // bracketed part, so that each can be found in the plan as it stands.
        EXPECT_EQ(name.find(':'), std::string::npos);
        EXPECT_EQ(name.find('['), std::string::npos);
        EXPECT_NE(m_farm.Plan()->Enterprises().FindMobByName(name), nullptr);
    }
    // An empty list would pass the loop above without a single check.
    EXPECT_GT(detail->DestNames().size(), 1u);
    const TDetailList& dest = detail->edtDest();
    // A negative index means no choice, and the cast to size_t below would turn it into a huge
    // position.
    ASSERT_GE(dest.ItemIndex, 0);
    EXPECT_EQ(dest.Items[static_cast<std::size_t>(dest.ItemIndex)], "Heifer Calves off farm");
}

// The pop-out image of a detail opens a new detail of its class, on the same event, in a side
// panel.
TEST_F(EventsPageDetails, ThePopOutOpensTheSameDetailInASidePanel) {
    RecordingPlacement placement;
    // In force before the page is made, so that the pop-out goes to the recorder. It is declared
    // after the recorder and therefore ends before it.
    const ViewPlacementScope scope(placement);
    auto page = eventsPage(cows());
    auto& sale = first<TSale>(cows(), TMobEventType::etSale);
    TFrameEventProperties* detail = select(*page, sale);
    ASSERT_NE(detail, nullptr);
    detail->imgPopout2MouseUp(TShiftState{});
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(placement.placed.size(), 1u);
    const RecordingPlacement::Placed& placed = *placement.placed[0];
    EXPECT_EQ(placed.kind, "panel");
    EXPECT_TRUE(placed.isShown);
    EXPECT_EQ(&placed.view->ClassType(), &TFrameSale::Class());
    // The side panel's view works on the same event object, not on a copy of it, so its header and
    // total match those of the detail in the page.
    EXPECT_EQ(placed.view->SelObject(), &sale);
    auto& shown = static_cast<TFrameSale&>(*placed.view);
    EXPECT_EQ(shown.lblEventHeader(), "Sell 10");
    EXPECT_FLOAT_EQ(shown.Prices().PriceTotal.Value, sale.ModelPricePerHead() * 10);
}

// Details are forms shown beside their list: no page names them, so none has a page dump.
TEST_F(EventsPageDetails, NoPageNamesADetail) {
    const std::set<std::string_view> details = {
        "TFrameDispose", "TFrameSale",      "TFrameDeath",  "TFrameTransferOut", "TFrameWeight",
        "TFrameBCS",     "TFrameMgteEvent", "TFrameDryOff", "TFrameAutoDryOff",  "TFrameRelocate"};
    // Goes through the whole page table, so a page that later names one of these classes fails
    // here, with the row's name in the message.
    for (const TPageTableRow& row : PageTableRows())
        EXPECT_EQ(details.count(row.ClassName), 0u) << row.Name;
}

}  // namespace
}  // namespace verdane::test
