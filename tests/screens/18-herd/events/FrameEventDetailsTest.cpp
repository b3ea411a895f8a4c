// The details of weighings, treatments, condition scorings, dry-offs, the run's automatic
// dry-offs and relocations.
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePersist.h"
#include "EventDetailTestSupport.h"
#include "herd/AutoDryOff.h"
#include "herd/BCS.h"
#include "herd/MgtEvent.h"
#include "herd/NewDryOff.h"
#include "herd/Relocate.h"
#include "herd/SaleRule.h"
#include "herd/Weight.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/FrameAutoDryOff.h"
#include "screens/18-herd/events/FrameBCS.h"
#include "screens/18-herd/events/FrameDryOff.h"
#include "screens/18-herd/events/FrameMgteEvent.h"
#include "screens/18-herd/events/FrameRelocate.h"
#include "screens/18-herd/events/FrameWeight.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Items = std::vector<std::string>;
// Tests add or find an event on the cows, open its detail with detailOf, call the handlers that an
// edit would reach, and read back the event and the fields. Looking at both sides catches a value
// that is stored but not shown, or shown but not stored.
class CowsDetails : public StandardFarmDetailsTest {
protected:
    // The cows' May drying-off (the reduction to once a day comes before it).
    TNewDryOff& dryingOff() {
        // The cast alone is not enough: the reduction to once a day is a TNewDryOff as well, so
        // the new state decides. Code 202105 is May 2021.
        for (TMobEvent* event : cows().Events().GetMonthByCode(202105, 0).Events())
            if (auto* dryOff = dynamic_cast<TNewDryOff*>(event);
                dryOff && dryOff->NewState() == TDryOffState::dosDry)
                return *dryOff;
        // The method returns a reference, so there is no null to hand back; the exception makes
        // googletest fail the calling test instead of letting it go on without an event.
        throw std::runtime_error("no drying-off");
    }
};

// Class descriptors are compared by address, so this relies on each Class() returning the same
// object at every call. The base matters too: a dry-off's detail builds on TFrameDispose, where a
// weighing's builds directly on the transaction detail.
TEST_F(CowsDetails, TheDetailsRegisterForTheirEventTypes) {
    const struct {
        std::int32_t type;
        const TFrameDisplayClass& detail;
        const TFrameDisplayClass& base;
    } cases[] = {
        {13, TFrameWeight::Class(), TFrameTransactionProperties::Class()},
        {18, TFrameMgteEvent::Class(), TFrameTransactionProperties::Class()},
        {23, TFrameDryOff::Class(), TFrameDispose::Class()},
        {24, TFrameBCS::Class(), TFrameTransactionProperties::Class()},
        {26, TFrameAutoDryOff::Class(), TFrameEventProperties::Class()},
        {29, TFrameRelocate::Class(), TFrameEventProperties::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail.ClassName);
        EXPECT_EQ(EventDetailClass(c.type), &c.detail);
        EXPECT_EQ(c.detail.Base, &c.base);
    }
}

TEST_F(CowsDetails, AWeighingShowsHowFarTheModelIsFromTheScales) {
    auto& weighing = added<TWeight>(cows(), &TFrameEvents::NewWeight, 202010);
    // A detail without an event names its page. Once it has an event, the page name goes empty and
    // the event's dated caption takes over as the object name.
    TFrameWeight fresh;
    EXPECT_EQ(fresh.Title().PageName(), "Weighing");
    EXPECT_FALSE(fresh.edtSold().Visible);
    weighing.SetLiveWeight(500);
    auto detail = detailOf<TFrameWeight>(weighing);
    EXPECT_EQ(detail->Title().PageName(), "");
    EXPECT_EQ(detail->Title().ObjectName(), weighing.DatedCaption());
    // Delta is the entered weight less the model's, so 500 less Delta gives the model's weight
    // back. The field shows the opposite sign: with a Delta of 20 the model is at 480, 468 is
    // entered and the field reads 12.
    const float model = 500 - weighing.Delta();
    ASSERT_GT(model, 100);

    detail->edtLiveWtValidate(model - 12);
    EXPECT_FLOAT_EQ(weighing.LiveWeight(), model - 12);
    EXPECT_NEAR(detail->edtDelta().Value, 12, 0.01);
    EXPECT_TRUE(detail->edtDelta().ReadOnly);
    EXPECT_EQ(detail->edtLiveWt().Suffix, "kg");
    EXPECT_FALSE(detail->edtLiveWt().DisplayZero);
    EXPECT_EQ(detail->edtLiveWt().Decimals, cows().DisplayLwtDecimals());
    // One column: the mob after the weighing, which changes nothing.
    EXPECT_EQ(detail->edtPreMean().Text, detail->edtPostMean().Text);
    EXPECT_EQ(detail->edtPreCount().Text, detail->edtPostCount().Text);
    EXPECT_FALSE(detail->edtSold().Visible);
}

// Both name handlers capitalise a first letter from a to z and leave anything else: "drench"
// becomes "Drench", while "éclair" and "5-in-1" stay as typed. The accented letter takes more than
// one byte in UTF-8, so changing its first byte alone would corrupt the text.
TEST_F(CowsDetails, ATreatmentsNamesStartWithACapitalAsciiLetter) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"drench", "Drench"},
        {"éclair", "éclair"},
        {"5-in-1", "5-in-1"},
        {"Vaccine", "Vaccine"},
        {"", ""},
    };
    auto& treatment = added<TMgtEvent>(cows(), &TFrameEvents::NewMgte, 202010);
    auto detail = detailOf<TFrameMgteEvent>(treatment);
    EXPECT_EQ(detail->edtRate().Decimals, 1);
    EXPECT_FALSE(detail->edtNumberTreated().DisplayZero);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        detail->edtTreatmentValidate(c.typed);
        EXPECT_EQ(treatment.Treatment(), c.stored);
        EXPECT_EQ(detail->edtTreatment().Text, c.stored);
        detail->edtProductValidate(c.typed);
        EXPECT_EQ(treatment.Product(), c.stored);
    }
    // The rest is stored as entered.
    detail->edtBatchValidate("batch 7");
    detail->edtNumberTreatedValidate(40);
    detail->edtRateValidate(2.5f);
    // Nothing is clamped here: -3 withholding days goes in and comes back as -3, in the event and
    // in the field.
    detail->edtWithholdingDaysValidate(-3);
    EXPECT_EQ(treatment.Batch(), "batch 7");
    EXPECT_EQ(treatment.NumberTreated(), 40);
    EXPECT_FLOAT_EQ(treatment.Rate(), 2.5f);
    EXPECT_EQ(treatment.WithholdingDays(), -3);
    EXPECT_EQ(detail->edtNumberTreated().Value, 40);
    EXPECT_EQ(detail->edtWithholdingDays().Value, -3);
    EXPECT_EQ(detail->lblEventHeader(), treatment.Caption());
}

TEST_F(CowsDetails, AConditionScoringAppliesToALactationState) {
    auto& scoring = added<TBCS>(cows(), &TFrameEvents::NewBCS, 202010);
    auto detail = detailOf<TFrameBCS>(scoring);
    // The order of the items is part of the stored data, since the chosen index becomes AppliesTo
    // unchanged: item 3, "Milkers (OAD)", is stored as 3. Inserting or moving an item would change
    // what stored scorings mean.
    EXPECT_EQ(detail->edtLactState().Items,
              (Items{"All", "Dries", "Milkers", "Milkers (OAD)", "Milkers (TAD)"}));
    EXPECT_EQ(detail->edtLactState().ItemIndex, 0);
    detail->edtLactStateValidate(3);
    EXPECT_EQ(scoring.AppliesTo(), 3);
    EXPECT_EQ(detail->edtLactState().ItemIndex, 3);
    detail->edtBCSValidate(4.5f);
    EXPECT_FLOAT_EQ(scoring.BCS(), 4.5f);
    EXPECT_FLOAT_EQ(detail->edtBCS().Value, 4.5f);
    EXPECT_EQ(detail->edtBCS().Decimals, 1);
    // The list has items 0 to 4, so 9 is ignored and the 3 stored above stays.
    detail->edtLactStateValidate(9);
    EXPECT_EQ(scoring.AppliesTo(), 3);
}

// The captions and the sell list's width follow the new milking state; only a drying-off
// chooses its source.
TEST_F(CowsDetails, ADryOffsCaptionsAndSourceFollowItsNewState) {
    // The table expects exact widths, 91 and 79, so the screen text setting is fixed before a
    // detail is built and not left at whatever it was.
    VerdanePersist().SetScreenText(10);
    const struct {
        const char* name;
        TDryOffState state;
        const char* draft;
        const char* number;
        const char* sell;
        int width;
        const char* help;
        bool sourceReadOnly;
    } cases[] = {
        {"drying off", TDryOffState::dosDry, "Dry Off", "Number Dried Off", "Dry", 91, nullptr,
         false},
        {"once a day", TDryOffState::dosOAD, "Reduce", "Number Reduced", "Reduce", 79,
         "Cows will be reduced to once-daily milking.", true},
        {"twice a day", TDryOffState::dosTAD, "Restore", "Number Restored", "Restore", 79,
         "Cows will be restored to twice-daily milking.", true},
    };
    auto& dryOff = first<TNewDryOff>(cows(), TMobEventType::etNewDryOff, 202105);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dryOff.SetNewState(c.state);
        auto detail = detailOf<TFrameDryOff>(dryOff);
        EXPECT_EQ(detail->edtDraft().Caption, c.draft);
        EXPECT_EQ(detail->edtSold().Caption, c.number);
        EXPECT_EQ(detail->edtSell().Caption, c.sell);
        EXPECT_EQ(detail->edtSell().Width, c.width);
        EXPECT_EQ(detail->lblHelp().Visible, c.help != nullptr);
        if (c.help) {
            EXPECT_EQ(detail->lblHelp().Text, c.help);
        }
        EXPECT_EQ(detail->edtSource().Items,
                  (Items{"Milkers", "Milkers (OAD)", "Milkers (TAD)", "In calf", "Empties"}));
        EXPECT_EQ(detail->edtSource().ReadOnly, c.sourceReadOnly);
        EXPECT_FALSE(detail->edtDraft().ReadOnly);
        EXPECT_FALSE(detail->Bevel1Visible());
    }
}

TEST_F(CowsDetails, ADryOffStoresItsSourceByItsOwnList) {
    TNewDryOff& dryOff = dryingOff();
    auto detail = detailOf<TFrameDryOff>(dryOff);
    // The list's positions are its own and are mapped to TSaleSource: 3 gives dpsPreg and 4 gives
    // dpsEmpty. After an index beyond the five items, such as 7, the event holds dpsLact and the
    // field shows item 0, the milkers.
    const struct {
        int item;
        TSaleSource stored;
        int shown;
    } cases[] = {
        {3, TSaleSource::dpsPreg, 3}, {4, TSaleSource::dpsEmpty, 4}, {1, TSaleSource::dpsOAD, 1},
        {0, TSaleSource::dpsLact, 0}, {7, TSaleSource::dpsLact, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        detail->edtSourceValidate(c.item);
        EXPECT_EQ(dryOff.Source(), c.stored);
        EXPECT_EQ(detail->edtSource().ItemIndex, c.shown);
    }
    // A source the list does not hold shows the milkers.
    dryOff.SetSource(TSaleSource::dpsAll);
    detail->Refresh();
    EXPECT_EQ(detail->edtSource().ItemIndex, 0);

    // Locking closes the source and draft lists, which a drying-off otherwise leaves open, along
    // with the sell list, the amount and the date.
    detail->SetLocked(true);
    detail->Refresh();
    for (const TDetailList* list : {&detail->edtSource(), &detail->edtDraft(), &detail->edtSell()})
        EXPECT_TRUE(list->ReadOnly);
    EXPECT_TRUE(detail->edtSellAmt().ReadOnly);
    EXPECT_TRUE(detail->DateReadOnly());
}

TEST_F(CowsDetails, ADryOffsTidyUpCommitsTheAmountBeingTyped) {
    auto& dryOff = first<TNewDryOff>(cows(), TMobEventType::etNewDryOff, 202105);
    dryOff.Sell().SetVerb(TSaleVerb::svPercent);
    auto detail = detailOf<TFrameDryOff>(dryOff);
    // FieldTyped leaves the 40 in the field as unfinished input, with no validate call. TidyUp has
    // to commit it, or an amount would be lost when the detail is left in the middle of an edit.
    detail->FieldTyped(TDisposeFieldId::SellAmt, 40);
    detail->TidyUp();
    EXPECT_FLOAT_EQ(dryOff.Sell().Percent(), 40);
}

TEST_F(CowsDetails, TheAutomaticDryOffTextFollowsTheEnteredDays) {
    // A value of -1 means the limit is not entered. When both are entered, the days since calving
    // come first in the sentence and the two parts are joined by "or".
    const struct {
        const char* name;
        int before;
        int after;
        const char* text;
    } cases[] = {
        {"before only", 60, -1,
         "Lactating cows are dried off automtically if they are within 60 days of their next "
         "calving."},
        {"after only", -1, 280,
         "Lactating cows are dried off automtically if it is more than 280 days since they "
         "calved."},
        {"both", 60, 280,
         "Lactating cows are dried off automtically if it is more than 280 days since they "
         "calved or they are within 60 days of their next calving."},
        {"neither", -1, -1, "Lactating cows are dried off automtically if."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAutoDryOff& settings = cows().AutoDryOff();
        // The rows share the cows' settings, so both limits are cleared first. Otherwise the 60
        // days of the first row would still exist in the second, and its text would name both
        // limits.
        settings.DaysBeforeCalving().SetExists(false);
        settings.DaysAfterCalving().SetExists(false);
        if (c.before >= 0) settings.DaysBeforeCalving().SetValue(c.before);
        if (c.after >= 0) settings.DaysAfterCalving().SetValue(c.after);
        EXPECT_EQ(TFrameAutoDryOff::RuleText(settings), c.text);
    }
}

TEST_F(CowsDetails, AnAutomaticDryOffShowsItsCowsAndTheirDaysToCalving) {
    cows().AutoDryOff().DaysBeforeCalving().SetExists(false);
    cows().AutoDryOff().DaysAfterCalving().SetValue(200);
    TAutoDryOffEventList& dryOffs = cows().AutoDryOff().Events();
    // The list's refresh runs the herd, which makes the dry-offs.
    m_list.SetSelObject(&cows());
    ASSERT_GT(dryOffs.Count(), 0);
    TAutoDryOffEvent& dryOff = *dryOffs.GetDryOff(0);
    // The event holds the days in calf while the field shows the days left to calving; the two add
    // up to 279, so 219 shows as 60.
    dryOff.SetAvgPregDay(219);
    auto detail = detailOf<TFrameAutoDryOff>(dryOff);
    EXPECT_EQ(detail->edtPregDay().Value, 60);
    EXPECT_EQ(detail->edtNumber().Value, dryOff.Number());
    EXPECT_EQ(detail->edtLactDay().Value, dryOff.AvgLactDay());
    EXPECT_TRUE(detail->DateReadOnly());
    EXPECT_EQ(detail->Title().ObjectName(), "Dry Off " + std::to_string(dryOff.Number()));
    EXPECT_EQ(detail->Label1(),
              "Lactating cows are dried off automtically if it is more than 200 days since they "
              "calved.");
}

TEST_F(CowsDetails, ARelocationShowsItsDirectionRuleAndCounts) {
    auto& sendOff = added<TRelocate>(cows(), &TFrameEvents::NewSendOff, 202010);
    auto detail = detailOf<TFrameRelocate>(sendOff);
    EXPECT_EQ(detail->lblVerb(), "Send off");
    EXPECT_EQ(detail->lblMoved(), "Number sent off");
    // Positions are mapped to measures: 1 stores rmNumber and 2 stores rmPctTotal.
    EXPECT_EQ(detail->edtNewRule().Items, (Items{"None", "Number", "Percent", "All"}));
    EXPECT_EQ(detail->edtNewRule().ItemIndex, 0);
    // None and All take no value.
    EXPECT_FALSE(detail->edtNewVal().Enabled);
    EXPECT_TRUE(detail->edtNewVal().ReadOnly);

    // The rule comes before its value, as the value field opens for input once a rule that takes a
    // value is chosen.
    detail->edtNewRuleValidate(1);
    detail->edtNewValValidate(30);
    EXPECT_EQ(sendOff.Measure(), TRelocateMeasure::rmNumber);
    EXPECT_FLOAT_EQ(sendOff.Value(), 30);
    EXPECT_TRUE(detail->edtNewVal().Enabled);
    EXPECT_FALSE(detail->edtNewVal().ReadOnly);
    EXPECT_EQ(detail->edtMoved().Value, static_cast<float>(sendOff.NumMoved()));
    EXPECT_EQ(detail->edtTotal().Value, detail->edtDries().Value + detail->edtMilkers().Value);
    EXPECT_EQ(detail->edtTotal().Value, static_cast<float>(sendOff.OffFarmTot()));

    // A percentage of the dries has no item; choosing "Percent" stores one of all the cows.
    sendOff.SetMeasure(TRelocateMeasure::rmPctDries);
    detail->Refresh();
    EXPECT_EQ(detail->edtNewRule().ItemIndex, -1);
    // An index of -1 means no item is chosen. It must leave the measure alone, or passing through
    // the list would overwrite a percentage of the dries that the list cannot show.
    detail->edtNewRuleValidate(-1);
    EXPECT_EQ(sendOff.Measure(), TRelocateMeasure::rmPctDries);
    detail->edtNewRuleValidate(2);
    EXPECT_EQ(sendOff.Measure(), TRelocateMeasure::rmPctTotal);

    auto& bringBack = added<TRelocate>(cows(), &TFrameEvents::NewBringBack, 202011);
    // The same detail is handed another relocation, so its labels have to follow the new event's
    // direction and not the one it was opened with.
    detail->SetSelObject(&bringBack);
    EXPECT_EQ(detail->lblVerb(), "Bring back");
    EXPECT_EQ(detail->lblMoved(), "Number returned");
}

TEST_F(CowsDetails, TheLiveWeightMovedShowsInDiagnosticModeOnly) {
    auto& sendOff = added<TRelocate>(cows(), &TFrameEvents::NewSendOff, 202010);
    sendOff.SetMeasure(TRelocateMeasure::rmNumber);
    sendOff.SetValue(20);
    // The list's refresh runs the herd, which moves the cows.
    m_list.Refresh();
    for (const bool diagnostic : {false, true}) {
        SCOPED_TRACE(diagnostic);
        // Declared before the detail, the guard is destroyed after it, so the switch keeps this
        // pass's value for as long as the detail lives.
        const ProgramSwitchGuard mode(TProgramSwitch::Diagnostic, diagnostic);
        auto detail = detailOf<TFrameRelocate>(sendOff);
        EXPECT_EQ(detail->lblLwt().Visible, diagnostic);
        // The text is filled in both modes; the switch decides visibility alone.
        EXPECT_EQ(detail->lblLwt().Text, FormatFloat("0.00", sendOff.TotLiveWt()));
    }
    // Without this a weight of zero would satisfy the comparison above, and the test would pass
    // with no cows moved.
    EXPECT_GT(sendOff.TotLiveWt(), 0);
}

TEST_F(CowsDetails, AnAutomaticRelocationIsReadOnlyWithoutItsComment) {
    auto& relocate = added<TRelocate>(cows(), &TFrameEvents::NewBringBack, 202010);
    // A number takes a value, so the value field is enabled. It stays enabled after SetAuto(true)
    // below, which makes it read-only: the measure governs the one property and the automatic flag
    // the other.
    relocate.SetMeasure(TRelocateMeasure::rmNumber);
    auto detail = detailOf<TFrameRelocate>(relocate);
    EXPECT_TRUE(detail->pnlCommentVisible());
    EXPECT_TRUE(detail->CommentEnabled());
    EXPECT_FALSE(detail->DateReadOnly());
    EXPECT_EQ(detail->DateColor(), clWindow);
    detail->edtCommentChange("Back for calving");
    detail->TidyUp();
    EXPECT_EQ(relocate.Comment(), "Back for calving");

    relocate.SetAuto(true);
    detail->Refresh();
    EXPECT_FALSE(detail->pnlCommentVisible());
    EXPECT_FALSE(detail->CommentEnabled());
    EXPECT_TRUE(detail->DateReadOnly());
    EXPECT_EQ(detail->DateColor(), DetailReadOnlyColor);
    EXPECT_TRUE(detail->edtNewRule().ReadOnly);
    EXPECT_TRUE(detail->edtNewVal().ReadOnly);
    EXPECT_TRUE(detail->edtNewVal().Enabled);

    // Locked: the comment shows, read-only.
    relocate.SetAuto(false);
    detail->SetLocked(true);
    detail->Refresh();
    EXPECT_TRUE(detail->pnlCommentVisible());
    EXPECT_TRUE(detail->CommentReadOnly());
    EXPECT_EQ(detail->CommentColor(), DetailReadOnlyColor);
    EXPECT_FALSE(detail->CommentEnabled());
}

}  // namespace
}  // namespace verdane::test
