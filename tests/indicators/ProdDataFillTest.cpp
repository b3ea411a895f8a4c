// The production accounting filled from real mobs: the event walk row by row on events placed
// after a real herd run, and the steady linked herd run to stability end to end.
#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "Common/UndoObject.h"
#include "farm/SpeciesGroupList.h"
#include "farm/UnitMove2.h"
#include "herd/Death.h"
#include "herd/EventSet.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Relocate.h"
#include "indicators/ProdData.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Every value of every field of every period of the data.
void eachValue(const TProdData& data, const std::function<void(const TProdValue&)>& check) {
    // The loops run to the ChildCount constants and cast the index, so a field or value added to
    // the enumerations is checked without a change here.
    const auto period = [&](const TProdPeriod& p) {
        for (int f = 0; f < TProdPeriod::ChildCount; ++f)
            for (int v = 0; v < TProdField::ChildCount; ++v)
                check(p.Field(static_cast<TProdPeriod::Child>(f))
                          .Value(static_cast<TProdField::Child>(v)));
    };
    for (const TProdPeriodList* list : {&data.Months, &data.SubMonths})
        for (int i = 0; i < list->Count(); ++i) period(*list->GetPeriod(i));
    period(data.Display);
}

// Relies on each field's own Any(), so a period counts as empty only when no field reports
// content; the first one that does ends the search.
bool anyField(const TProdPeriod& period) {
    for (int f = 0; f < TProdPeriod::ChildCount; ++f)
        if (period.Field(static_cast<TProdPeriod::Child>(f)).Any()) return true;
    return false;
}

// One mob of 100 cows over a season from June 2020, run once; events placed afterwards with
// change notification suppressed keep the run's results, so their numbers are the test's own.
class ProdMob : public ::testing::Test {
protected:
    // The order matters: the calendar ranges are set before the mob is added, and the mob's event
    // sets are refreshed before the run that reads them. The run is forced here so that events
    // placed later by a test are not part of it.
    ProdMob() {
        m_farm.SetName("Home");
        // Twelve months from 202006 make the season June 2020 to May 2021. Run and display get the
        // same range, so each month with results is also a month that the data lists.
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto* enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        enterprise->SetName("Dairy");
        m_cows = &LinkedHerd::AddMob(*enterprise, "Cows", true, 0, 100, 500);
        m_cows->Events().RefreshSets();
        m_cows->MobPeriods().AllUnits().ForceRun(false);
    }

    // Called with the mob's events unable to report a change.
    void place(const std::function<void(TEventList&)>& add) {
        {
            // The mob and its event list each report changes, so both are silenced. The inner
            // block ends the suppression before the run is checked below.
            const SuppressGuard quiet(*m_cows);
            const SuppressGuard quietEvents(m_cows->Events());
            add(m_cows->Events());
            m_cows->Events().RefreshSets();
        }
        // The premise of the tests that place events: a run marked out of date could be redone and
        // replace the figures entered by hand. A failed ASSERT returns from place() only, not from
        // the test that called it.
        ASSERT_TRUE(m_cows->MobPeriods().AllUnits().Intact());
    }

    // The cast is unchecked, so the caller has to name the class that belongs to the kind. The
    // event is dated after it is in the list, which is why place() refreshes the sets once the
    // callback is done.
    template <class Event>
    Event& added(TEventList& events, TMobEventType kind, int year, int month, int day) {
        auto& event = static_cast<Event&>(*events.AddEventByType(kind));
        event.SetEventDate(EncodeDate(year, month, day));
        return event;
    }

    // A disposal of the kind: 10 head, 4 of them from the farm, 500 kg and 250 kg carcass each
    // as entered, 480 kg and 240 kg by the model.
    TDisposeEvent& disposal(TEventList& events, TMobEventType kind, int month, int day) {
        // Months before June belong to the season's second calendar year: 7 gives July 2020 and 3
        // would give March 2021. Every date then falls inside the display range.
        auto& event = added<TDisposeEvent>(events, kind, month < 6 ? 2021 : 2020, month, day);
        // Four of ten on the farm make a share of 0.4. Entered and model weights differ on
        // purpose, so a result tells which pair was used: 10 x 500 x 0.4 = 2000 against 10 x 480 x
        // 0.4 = 1920.
        event.SetSold(10);
        event.SetSoldOnFarm(4);
        event.SetActualSoldLiveWt(500);
        event.SetActualSoldCarcassWt(250);
        event.SetModelSoldLiveWt(480);
        event.SetModelSoldCarcassWt(240);
        return event;
    }

    // Looks up the whole month, which is what part 0 stands for. EXPECT is used because
    // GoogleTest's fatal assertions need a function that returns void; the code in the message
    // names the month that was not found.
    TProdPeriod& month(TProdData& data, std::int32_t code) {
        TProdPeriod* period = data.Months.GetByCode(code, 0);
        EXPECT_NE(period, nullptr) << code;
        return *period;
    }

    // Members are initialised in the order declared: the root has to exist before the farm
    // reference binds to a farm inside it, and the mob pointer is filled by the constructor.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TDairy* m_cows = nullptr;
};

TEST_F(ProdMob, NoAdultsOrNoAnimalsGiveZerosEverywhere) {
    TProdData data;
    // The switches are read during the fill, so they have to be set before it. The same goes for
    // UseModelWts, ValueDeaths and Code in the tests below.
    data.InclAdult = false;
    data.FillFromMob(*m_cows, -1, false);
    EXPECT_EQ(data.Name, "Cows");
    // Leaving the animals out does not shorten the lists: the 12 display months and their 12 x 3 =
    // 36 thirds are still there, holding zeros.
    ASSERT_EQ(data.Months.Count(), 12);
    ASSERT_EQ(data.SubMonths.Count(), 36);
    eachValue(data, [](const TProdValue& value) { EXPECT_EQ(value.Value(), 0.0f); });
    EXPECT_FALSE(anyField(data.Display));

    // A mob that never holds an animal.
    TDairy& empty = LinkedHerd::AddMob(*m_farm.Plan()->Enterprises().GetEnterprise(0), "Empty",
                                       true, 0, 0, 500);
    empty.Events().RefreshSets();
    TProdData none;
    none.FillFromMob(empty, -1, false);
    eachValue(none, [](const TProdValue& value) { EXPECT_EQ(value.Value(), 0.0f); });
    for (int m = 0; m < none.Months.Count(); ++m) EXPECT_FALSE(anyField(*none.Months.GetPeriod(m)));
    EXPECT_FALSE(anyField(none.Display));

    // The same mob with adults counted holds its 100 cows.
    TProdData cows;
    cows.FillFromMob(*m_cows, -1, false);
    // The display period opens once, with the first month's 100 head; adding up the twelve monthly
    // openings would give about 1200. It also proves that the zeros above came from the switch and
    // not from a mob without results.
    EXPECT_EQ(cows.Display.Number().Initial().Value(), 100);
}

TEST_F(ProdMob, DisposalsTakeTheOnFarmShareOfTheirWeights) {
    place([&](TEventList& events) {
        // One kind of disposal per month, so each monthly figure has a single source and a
        // disposal booked under the wrong kind shows up as zero.
        disposal(events, TMobEventType::etSale, 7, 15);
        disposal(events, TMobEventType::etTransferOut, 8, 15);
        disposal(events, TMobEventType::etDeath, 9, 15);
    });
    const struct {
        bool inclOffFarm;
        bool modelWts;
        float share;
        float liveWt;
        float carcassWt;
    } cases[] = {
        {false, false, 0.4f, 500, 250},
        {true, false, 1.0f, 500, 250},
        {false, true, 0.4f, 480, 240},
        {true, true, 1.0f, 480, 240},
    };
    for (const auto& row : cases) {
        // The trace reads as two digits, off-farm first: 01 is the case without off-farm animals
        // and with model weights.
        SCOPED_TRACE(std::to_string(row.inclOffFarm) + std::to_string(row.modelWts));
        TProdData data;
        data.UseModelWts = row.modelWts;
        data.FillFromMob(*m_cows, -1, row.inclOffFarm);
        const struct {
            std::int32_t code;
            TProdField::Child value;
        } flows[] = {{202007, TProdField::chSold},
                     {202008, TProdField::chTrOut},
                     {202009, TProdField::chDied}};
        for (const auto& flow : flows) {
            SCOPED_TRACE(flow.code);
            TProdPeriod& period = month(data, flow.code);
            // The head count stays at 10 in all four cases; only the weights are scaled by the
            // on-farm share.
            EXPECT_EQ(period.Number().Value(flow.value).Value(), 10);
            // Without off-farm animals the entered weights give 10 x 500 x 0.4 = 2000 live and 10
            // x 250 x 0.4 = 1000 carcass; with them the full 5000 and 2500.
            EXPECT_FLOAT_EQ(period.LiveWt().Value(flow.value).Value(), 10 * row.liveWt * row.share);
            EXPECT_FLOAT_EQ(period.CarcWt().Value(flow.value).Value(),
                            10 * row.carcassWt * row.share);
            // The third of the 15th holds it too.
            EXPECT_EQ(data.SubMonths.GetByCode(flow.code, 2)->Number().Value(flow.value).Value(),
                      10);
        }
        EXPECT_EQ(data.Display.Number().Sold().Value(), 10);
        EXPECT_EQ(data.Display.Number().TrOut().Value(), 10);
        EXPECT_EQ(data.Display.Number().Died().Value(), 10);
    }
}

TEST_F(ProdMob, DeathsCountAsOutgoingOnlyWhenValued) {
    place([&](TEventList& events) { disposal(events, TMobEventType::etDeath, 9, 15); });
    // ValueDeaths is left at its default here, which the zero outgoing figure at the end shows to
    // be off.
    TProdData unvalued;
    unvalued.FillFromMob(*m_cows, -1, false);
    TProdData valued;
    valued.ValueDeaths = true;
    valued.FillFromMob(*m_cows, -1, false);
    const float died = 10 * 500 * 0.4f;
    EXPECT_FLOAT_EQ(valued.Display.LiveWt().Died().Value(), died);
    // Counting the dead as outgoing raises the gain by exactly their on-farm weight, 10 x 500 x
    // 0.4 = 2000. The 0.5 leaves room for float rounding, since a gain is the small difference of
    // whole-herd weights.
    EXPECT_NEAR(valued.Display.LiveWt().Gain() - unvalued.Display.LiveWt().Gain(), died, 0.5);
    EXPECT_FLOAT_EQ(valued.Display.LiveWt().Outgoing(), died);
    EXPECT_EQ(unvalued.Display.LiveWt().Outgoing(), 0.0f);
}

TEST_F(ProdMob, PurchasesAndTransfersInCountWhole) {
    // Points into the mob's event list, which keeps the event after place() returns, so the
    // purchase can still be asked for its own carcass weight.
    const TAcquire* bought = nullptr;
    place([&](TEventList& events) {
        // Both events get identical figures on the same day, so one expected value serves for
        // Bought and TrIn alike.
        for (const TMobEventType kind : {TMobEventType::etPurchase, TMobEventType::etTransferIn}) {
            auto& event = added<TAcquire>(events, kind, 2020, 10, 5);
            event.SetNumber(20);
            event.SetLiveWt(400);
            // Only 5 of the 20 are on the farm, so if the share were applied here as it is to
            // disposals, the live weight would be 2000 instead of 20 x 400 = 8000.
            event.SetNumberOnFarm(5);
            if (!bought) bought = &event;
        }
    });
    TProdData data;
    data.FillFromMob(*m_cows, -1, false);
    const TAcquire& purchase = *bought;
    TProdPeriod& october = month(data, 202010);
    for (const TProdField* field : {&october.Number(), &october.LiveWt(), &october.CarcWt()}) {
        // The field's address tells which of the three figures is due: 20 head, 8000 live, or 20
        // times the carcass weight that the event itself reports.
        const float expected = field == &october.Number()   ? 20.0f
                               : field == &october.LiveWt() ? 20 * 400.0f
                                                            : 20 * purchase.ReportCarcassWt();
        EXPECT_FLOAT_EQ(field->Bought().Value(), expected);
        EXPECT_FLOAT_EQ(field->TrIn().Value(), expected);
    }
    // The carcass figure is compared with one from the event, so two zeros would have matched;
    // this rules that out.
    EXPECT_GT(october.CarcWt().Bought().Value(), 0.0f);
}

TEST_F(ProdMob, OpeningsAndClosingsTakeTheOnFarmShare) {
    TProdData whole;
    whole.FillFromMob(*m_cows, -1, true);
    TProdData onFarm;
    onFarm.FillFromMob(*m_cows, -1, false);
    // The run's own openings: the first month opens with the mob's 100 cows, all on the farm.
    const TEventSet& all = m_cows->Events().All();
    // The walk stops at the first month opening in the set and takes it for June's, so it depends
    // on the events being in date order.
    const TAcquire* opening = nullptr;
    for (int i = 0; i < all.Count() && !opening; ++i)
        if (all.GetEvent(i)->EventType() == TMobEventType::etMonthInitial)
            opening = static_cast<const TAcquire*>(all.GetEvent(i));
    ASSERT_NE(opening, nullptr);
    const TProdPeriod& june = *whole.Months.GetPeriod(0);
    EXPECT_EQ(june.Number().Initial().Value(), static_cast<float>(opening->Number()));
    EXPECT_FLOAT_EQ(june.LiveWt().Initial().Value(), opening->WeightTotal());
    EXPECT_FLOAT_EQ(june.CarcWt().Initial().Value(),
                    static_cast<float>(opening->Number()) * opening->ReportCarcassWt());
    // Read from the event rather than assumed. Both counts are converted before dividing, since
    // integer division would turn any share below one into zero.
    const float share =
        static_cast<float>(opening->NumberOnFarm()) / static_cast<float>(opening->Number());
    EXPECT_FLOAT_EQ(onFarm.Months.GetPeriod(0)->LiveWt().Initial().Value(),
                    opening->WeightTotal() * share);
    // As with disposals, the head count is left whole; the share touches only the weights.
    EXPECT_EQ(onFarm.Months.GetPeriod(0)->Number().Initial().Value(),
              static_cast<float>(opening->Number()));
}

TEST_F(ProdMob, TheMonthsSkipSubMonthOpeningsAndTheThirdsMeetThem) {
    TProdData data;
    data.FillFromMob(*m_cows, -1, false);
    for (int m = 0; m < data.Months.Count(); ++m) {
        const TProdPeriod& whole = *data.Months.GetPeriod(m);
        SCOPED_TRACE(whole.MonthCode);
        const TProdPeriod& first = *data.SubMonths.GetByCode(whole.MonthCode, 1);
        const TProdPeriod& last = *data.SubMonths.GetByCode(whole.MonthCode, 3);
        for (int f = 0; f < TProdPeriod::ChildCount; ++f) {
            const auto child = static_cast<TProdPeriod::Child>(f);
            // Exact equality is right here: the month and its first third take their opening from
            // the same event, and the month and its last third their closing.
            EXPECT_EQ(first.Field(child).Initial().Value(), whole.Field(child).Initial().Value());
            EXPECT_EQ(last.Field(child).Final().Value(), whole.Field(child).Final().Value());
        }
        // One opening and one closing a month: some 100 head, not the thirds' three.
        EXPECT_GT(whole.Number().Initial().Value(), 90);
        // The upper bound is the real check: adding the openings of the three thirds would give
        // close to 300, far above 101.
        EXPECT_LT(whole.Number().Initial().Value(), 101);
        EXPECT_GT(whole.Number().Final().Value(), 90);
        EXPECT_LT(whole.Number().Final().Value(), 101);
        // The opening that the month leaves out is still kept in its own third, so the middle
        // third has a full herd of its own.
        EXPECT_GT(data.SubMonths.GetByCode(whole.MonthCode, 2)->Number().Initial().Value(), 90);
    }
}

TEST_F(ProdMob, CodeChoosesWhatWeightCollects) {
    // Gives the season a sale, so the comparison below covers a flow as well as the openings and
    // closings.
    place([&](TEventList& events) { disposal(events, TMobEventType::etSale, 7, 15); });
    for (const std::uint8_t code : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(static_cast<int>(code));
        TProdData data;
        data.Code = code;
        data.FillFromMob(*m_cows, -1, false);
        const TProdPeriod& display = data.Display;
        // Live and carcass weight are filled whatever the code; it only decides which of them is
        // copied to Weight.
        EXPECT_GT(display.LiveWt().Sold().Value(), 0.0f);
        EXPECT_GT(display.CarcWt().Sold().Value(), 0.0f);
        EXPECT_GT(display.LiveWt().Initial().Value(), 0.0f);
        for (int v = 0; v < TProdField::ChildCount; ++v) {
            const auto child = static_cast<TProdField::Child>(v);
            // Code 1 takes the live weights, 0 and 2 the carcass weights, and 3 and 4 leave Weight
            // at zero. The comparison goes value by value, so openings, closings and flows must
            // all follow the same choice.
            const float expected = code == 1                ? display.LiveWt().Value(child).Value()
                                   : code == 0 || code == 2 ? display.CarcWt().Value(child).Value()
                                                            : 0.0f;
            EXPECT_EQ(display.Weight().Value(child).Value(), expected) << v;
        }
        // Fleece and velvet are never filled.
        EXPECT_FALSE(display.WoolWt().Any());
        EXPECT_FALSE(display.VelvWt().Any());
    }
}

TEST_F(ProdMob, RelocationsCountByDirectionUnlessOffFarmAnimalsAreIncluded) {
    place([&](TEventList& events) {
        const struct {
            TRelocateDirection direction;
            int month;
        } moves[] = {{TRelocateDirection::rdSendOff, 7},
                     {TRelocateDirection::rdBringBack, 8},
                     {TRelocateDirection::rdSetTo, 9}};
        for (const auto& move : moves) {
            auto& relocate =
                added<TRelocate>(events, TMobEventType::etRelocate, 2020, move.month, 3);
            relocate.SetDirection(move.direction);
            // The entered moves carry 12 head and the automatic one 7, so a total tells which of
            // them were counted. The 3rd of the month puts them in the first third.
            relocate.SetNumMoved(12);
            relocate.SetLiveWt(450);
        }
        // One the run made itself, in November.
        TRelocate& automatic = *m_cows->AutoRelocate().Add();
        automatic.SetEventDate(EncodeDate(2020, 11, 3));
        automatic.SetDirection(TRelocateDirection::rdBringBack);
        automatic.SetNumMoved(7);
        automatic.SetLiveWt(450);
    });
    TProdData data;
    data.FillFromMob(*m_cows, -1, false);
    // Sending off counts as going out and bringing back as coming in. The September move, which
    // sets a number, has no direction and appears in neither.
    EXPECT_EQ(month(data, 202007).Number().TrOut().Value(), 12);
    EXPECT_FLOAT_EQ(month(data, 202007).LiveWt().TrOut().Value(), 12 * 450.0f);
    EXPECT_EQ(month(data, 202008).Number().TrIn().Value(), 12);
    EXPECT_EQ(month(data, 202009).Number().TrIn().Value(), 0);
    EXPECT_EQ(month(data, 202009).Number().TrOut().Value(), 0);
    EXPECT_EQ(month(data, 202011).Number().TrIn().Value(), 7);
    EXPECT_EQ(data.SubMonths.GetByCode(202011, 1)->Number().TrIn().Value(), 7);
    // August's 12 and November's 7 make 19; July's send-off is kept apart under TrOut.
    EXPECT_EQ(data.Display.Number().TrIn().Value(), 12 + 7);

    // A unit the mob (in unit 0) never enters: the automatic ones still count, unfiltered.
    TProdData unit;
    unit.FillFromMob(*m_cows, 1, false);
    EXPECT_EQ(unit.Display.Number().TrIn().Value(), 7);

    TProdData included;
    // Once off-farm animals belong to the count, moving them off or back changes nothing, so both
    // figures must be zero.
    included.FillFromMob(*m_cows, -1, true);
    EXPECT_EQ(included.Display.Number().TrIn().Value(), 0);
    EXPECT_EQ(included.Display.Number().TrOut().Value(), 0);
}

TEST_F(ProdMob, TheUnitFilterFollowsTheMobsUnitMoves) {
    {
        // The unit is changed after the run, so the mob is silenced to keep that run's results in
        // force.
        const SuppressGuard quiet(*m_cows);
        m_cows->SetInitialUnit(2);
    }
    place([&](TEventList& events) {
        const auto move = [&](int year, int month, std::int32_t from, std::int32_t to) {
            auto& event = added<TUnitMove2>(events, TMobEventType::etUnitMove2, year, month, 5);
            event.SetSourceIndex(from);
            event.SetDestIndex(to);
            event.SetNumber(30);
            event.SetLiveWt(500);
        };
        // By date the mob goes from its initial unit 2 to 4 in June, then the August event takes
        // it from 2 to 3 and October's back to 2. June's move is added last though it comes first,
        // so the fill must follow dates, not the order of adding.
        move(2020, 8, 2, 3);
        disposal(events, TMobEventType::etSale, 9, 15);
        move(2020, 10, 3, 2);
        disposal(events, TMobEventType::etSale, 11, 15);
        // In June, before the display range below: the mob leaves unit 2 unseen.
        move(2020, 6, 2, 4);
    });
    // The lists start in July, after the June move.
    {
        // Only the display range shrinks, to July 2020 through May 2021, 11 months. The run still
        // covers June, so its June events exist but have no period to go to.
        const SuppressGuard quiet(*m_farm.FarmCal());
        m_farm.FarmCal()->Display()->SetStart1Code(202007);
        m_farm.FarmCal()->Display()->SetCount(11);
    }
    ASSERT_TRUE(m_cows->MobPeriods().AllUnits().Intact());

    TProdData whole;
    whole.FillFromMob(*m_cows, -1, false);
    // Without a unit filter a move between units stays inside the farm and is neither in nor out,
    // while both sales of 10 are counted.
    EXPECT_EQ(whole.Display.Number().TrOut().Value(), 0);
    EXPECT_EQ(whole.Display.Number().TrIn().Value(), 0);
    EXPECT_EQ(whole.Display.Number().Sold().Value(), 20);

    // Unit moves are never filtered: August's from 2 to 3 adds to TrOut, October's back to TrIn.
    TProdData two;
    two.FillFromMob(*m_cows, 2, false);
    ASSERT_EQ(two.Months.Count(), 11);
    ASSERT_EQ(two.Months.GetPeriod(0)->MonthCode, 202007);
    EXPECT_EQ(month(two, 202008).Number().TrOut().Value(), 30);
    EXPECT_FLOAT_EQ(month(two, 202008).LiveWt().TrOut().Value(), 30 * 500.0f);
    EXPECT_EQ(month(two, 202010).Number().TrIn().Value(), 30);
    // September's sale is in unit 3, November's back in unit 2.
    EXPECT_EQ(month(two, 202009).Number().Sold().Value(), 0);
    // The sale counts by the unit the mob is in on that day, which the walk has to track from the
    // moves; a disposal carries no unit of its own here.
    EXPECT_EQ(month(two, 202011).Number().Sold().Value(), 10);
    // July's opening is skipped: the June move outside the lists took the mob to unit 4.
    EXPECT_EQ(month(two, 202007).Number().Initial().Value(), 0);

    TProdData three;
    // The mirror image of unit 2: the same moves swap sides, and the sale missing there in
    // September appears here.
    three.FillFromMob(*m_cows, 3, false);
    EXPECT_EQ(month(three, 202008).Number().TrIn().Value(), 30);
    EXPECT_EQ(month(three, 202009).Number().Sold().Value(), 10);
    EXPECT_EQ(month(three, 202010).Number().TrOut().Value(), 30);
    EXPECT_EQ(month(three, 202011).Number().Sold().Value(), 0);
}

TEST_F(ProdMob, AMoveBetweenUnitsOfOneSideCountsAsComingIn) {
    place([&](TEventList& events) {
        auto& event = added<TUnitMove2>(events, TMobEventType::etUnitMove2, 2020, 8, 5);
        // Source and destination are both the unit asked for, so the event matches at either end.
        // It must be counted once, as coming in, and not on both sides.
        event.SetSourceIndex(0);
        event.SetDestIndex(0);
        event.SetNumber(30);
        event.SetLiveWt(500);
    });
    TProdData data;
    data.FillFromMob(*m_cows, 0, false);
    EXPECT_EQ(month(data, 202008).Number().TrIn().Value(), 30);
    EXPECT_EQ(month(data, 202008).Number().TrOut().Value(), 0);
}

TEST_F(ProdMob, AMobGrazedOffIsLeftOutUnlessOffFarmAnimalsAreIncluded) {
    {
        // Ownership is changed without notice so that the results already run remain; only the
        // fill's own test for grazed-off mobs can empty the figures.
        const SuppressGuard quiet(*m_cows);
        m_cows->SetOwnership(TOwnership::osGrazedOff);
    }
    TProdData left;
    left.FillFromMob(*m_cows, -1, false);
    EXPECT_EQ(left.Name, "Cows");
    EXPECT_FALSE(anyField(left.Display));
    TProdData plan;
    // The plan's fill applies the same rule to its mobs. This is the plan's only one, so the whole
    // plan comes out empty, though it still gets its name.
    plan.FillFromPlan(*m_farm.Plan(), -1, false);
    EXPECT_EQ(plan.Name, "Farm");
    EXPECT_FALSE(anyField(plan.Display));
    TProdData included;
    included.FillFromMob(*m_cows, -1, true);
    EXPECT_EQ(included.Display.Number().Initial().Value(), 100);
}

// The steady linked herd of one season, run to stability.
class ProdLinkedHerd : public ::testing::Test {
protected:
    LinkedHerd m_herd{1};
};

TEST_F(ProdLinkedHerd, EachMobsFlowsAreItsEventsAndItsMonthsMeet) {
    for (TDairy* mob : {&m_herd.cows(), &m_herd.calves(), &m_herd.bobbies(), &m_herd.heifers()}) {
        SCOPED_TRACE(mob->Name());
        TProdData data;
        data.FillFromMob(*mob, -1, false);
        std::int32_t sold = 0;
        std::int32_t transferred = 0;
        const TEventSet& events = mob->Events().All();
        const TMonthRange& display = *mob->Cal()->Display();
        for (int i = 0; i < events.Count(); ++i) {
            const TMobEvent& event = *events.GetEvent(i);
            // The run may hold events outside the display months, while Display covers only that
            // range, so those are left out of the count too.
            if (!display.GetDateInRange(event.DateInt())) continue;
            if (event.EventType() == TMobEventType::etSale)
                sold += static_cast<const TDisposeEvent&>(event).Sold();
            if (event.EventType() == TMobEventType::etTransferOut)
                transferred += static_cast<const TDisposeEvent&>(event).Sold();
        }
        // The events' full head is expected although off-farm animals are excluded, since the
        // on-farm share scales weights only.
        EXPECT_EQ(data.Display.Number().Sold().Value(), static_cast<float>(sold));
        EXPECT_EQ(data.Display.Number().TrOut().Value(), static_cast<float>(transferred));
        // No event of this system weans in, finds, loses or shears.
        for (int f = 0; f < TProdPeriod::ChildCount; ++f) {
            const TProdField& field = data.Display.Field(static_cast<TProdPeriod::Child>(f));
            for (const TProdValue* never :
                 {&field.WeanIn(), &field.Found(), &field.Lost(), &field.Shear()})
                EXPECT_EQ(never->Value(), 0.0f) << f;
        }
        // The minor-stock switch is the production screen's; the accounting ignores it.
        TProdData minorOff;
        minorOff.InclMinor = false;
        minorOff.FillFromMob(*mob, -1, false);
        EXPECT_EQ(minorOff.Display.Number().Final().Value(), data.Display.Number().Final().Value());
        EXPECT_EQ(minorOff.Display.LiveWt().Sold().Value(), data.Display.LiveWt().Sold().Value());
        // Nothing may change between one month's closing and the next one's opening, so twelve
        // months give eleven pairs to compare. Whole head counts are exact in float, hence the
        // strict equality; the thirds are checked the same way below.
        for (int m = 0; m + 1 < data.Months.Count(); ++m)
            EXPECT_EQ(data.Months.GetPeriod(m)->Number().Final().Value(),
                      data.Months.GetPeriod(m + 1)->Number().Initial().Value())
                << data.Months.GetPeriod(m)->MonthCode;
        for (int t = 0; t + 1 < data.SubMonths.Count(); ++t)
            EXPECT_EQ(data.SubMonths.GetPeriod(t)->Number().Final().Value(),
                      data.SubMonths.GetPeriod(t + 1)->Number().Initial().Value())
                << t;
    }
    // The farm sold and moved animals: the figures are a real run's.
    TProdData cows;
    cows.FillFromMob(m_herd.cows(), -1, false);
    EXPECT_GT(cows.Display.Number().Sold().Value(), 0.0f);
    EXPECT_GT(cows.Display.Number().TrIn().Value(), 0.0f);
    TProdData heifers;
    heifers.FillFromMob(m_herd.heifers(), -1, false);
    // Heifers join the cows by transfer, so the head leaving one mob must equal the head arriving
    // in the other. A one-sided booking would break this even if each mob looked right by itself.
    EXPECT_EQ(cows.Display.Number().TrIn().Value(), heifers.Display.Number().TrOut().Value());
    TProdData bobbies;
    bobbies.FillFromMob(m_herd.bobbies(), -1, false);
    EXPECT_GT(bobbies.Display.Number().Sold().Value(), 0.0f);
}

TEST_F(ProdLinkedHerd, TheEnterpriseAndThePlanAreTheSumsOfTheirMobs) {
    // The reference figures are filled mob by mob and held by pointer, so a growing vector moves
    // only pointers and not the data.
    std::vector<std::unique_ptr<TProdData>> mobs;
    for (TDairy* mob : {&m_herd.cows(), &m_herd.calves(), &m_herd.bobbies(), &m_herd.heifers()}) {
        mobs.push_back(std::make_unique<TProdData>());
        mobs.back()->FillFromMob(*mob, -1, false);
    }
    TProdData enterprise;
    enterprise.FillFromEnterprise(m_herd.enterprise(), -1, false);
    EXPECT_EQ(enterprise.Name, "Dairy");
    TProdData plan;
    plan.FillFromPlan(m_herd.plan(), -1, false);
    TProdData dairy;
    // The same plan is filled again with a species filter. The herd has only dairy mobs, so the
    // dairy fill must equal the whole plan and the beef fill stay empty.
    dairy.FillFromPlan1(m_herd.plan(), -1, TSpecies::spDairy, false);
    TProdData beef;
    beef.FillFromPlan1(m_herd.plan(), -1, TSpecies::spBeef, false);
    EXPECT_EQ(dairy.Name, "Farm");
    EXPECT_FALSE(anyField(beef.Display));
    // The dairy group, the fourth.
    TSpeciesGroup& group = *m_herd.plan().SpeciesGroups().GetGroup(3);
    // The group is fetched by position, so this stops the test if the order of the groups changes,
    // before its figures are compared with the wrong species.
    ASSERT_EQ(group.Species(), TSpecies::spDairy);
    TProdData grouped;
    grouped.FillFromGroup(group, -1, false);
    EXPECT_EQ(grouped.Name, "Farm");

    const auto sumOfMobs = [&](const std::function<const TProdPeriod&(const TProdData&)>& pick,
                               TProdPeriod::Child field, TProdField::Child value) {
        // Added in double, so that the expected sum does not bring rounding of its own.
        double sum = 0.0;
        for (const auto& mob : mobs) sum += pick(*mob).Field(field).Value(value).Value();
        return sum;
    };
    // Three samples stand for the three kinds of period: the display total, the twelfth month, and
    // the fifth third, which is the middle one of the second month. The lambdas spell out a
    // reference return type; without it they would return a copy.
    const std::vector<std::function<const TProdPeriod&(const TProdData&)>> picks = {
        [](const TProdData& d) -> const TProdPeriod& { return d.Display; },
        [](const TProdData& d) -> const TProdPeriod& { return *d.Months.GetPeriod(11); },
        [](const TProdData& d) -> const TProdPeriod& { return *d.SubMonths.GetPeriod(4); },
    };
    for (const auto& pick : picks)
        for (int f = 0; f < TProdPeriod::ChildCount; ++f)
            for (int v = 0; v < TProdField::ChildCount; ++v) {
                const auto field = static_cast<TProdPeriod::Child>(f);
                const auto value = static_cast<TProdField::Child>(v);
                // All four ways of totalling are held to the same sum. The tolerance is relative
                // with a small fixed part: an expected 50,000 may be off by 5.001 and an expected
                // 0 by 0.001.
                const double expected = sumOfMobs(pick, field, value);
                for (const TProdData* total : {&enterprise, &plan, &dairy, &grouped})
                    EXPECT_NEAR(pick(*total).Field(field).Value(value).Value(), expected,
                                1e-4 * std::fabs(expected) + 1e-3)
                        << f << " " << v;
            }
    // Keeps the sums above from passing on a herd with no flows at all.
    EXPECT_GT(plan.Display.Number().Sold().Value(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
