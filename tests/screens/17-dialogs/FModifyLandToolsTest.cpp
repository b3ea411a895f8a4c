// The pasture growth and nitrogen tools on System 2 of 2020, shown by scripted stand-ins for the
// window and run without a thread.
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "land/NitrogenList.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "screens/17-dialogs/FModifyNitrogen.h"
#include "screens/17-dialogs/FModifyPGR.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The month code of season month i of 2020-21, June first.
std::int32_t seasonMonth(int i) {
    // Indexes 0 to 6 give 202006 to 202012 and 7 to 11 give 202101 to 202105: i = 4 is 202010, and
    // i = 7 is 202101 + 7 - 7 = 202101. Values outside 0 to 11 do not give valid season months.
    return i < 7 ? 202006 + i : 202101 + i - 7;
}

template <class TTool>
class ScriptedLandTool final : public TTool {
public:
    std::function<void(ScriptedLandTool&)> Script;

protected:
    void ShowModal() override {
        // The this-> is required: the base depends on the template parameter, so an unqualified
        // FormShow would not be looked up there.
        this->FormShow();
        if (Script) Script(*this);
    }
    void Close() override {}
};

using ScriptedPGR = ScriptedLandTool<TfrmModifyPGR>;
using ScriptedNitrogen = ScriptedLandTool<TfrmModifyNitrogen>;

class LandToolsOnSystem2 : public ::testing::Test {
protected:
    LandToolsOnSystem2() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        UndoLog().Clear();
    }
    ~LandToolsOnSystem2() override { UndoLog().Clear(); }
    TPlan& plan() { return *m_farm.Plan(); }
    // Makes the plan infeasible by doubling what the cows' events hold, then clears the log, so
    // later counts of entries cover the dialog alone.
    void doubleCows() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows")
                enterprises.GetMob(i)->Events().Scale(2.0f);
        UndoLog().Clear();
    }
    bool displayFeasible() { return plan().ModelPeriods().AllUnits().Display().Feasible(); }
    template <class TTool>
    void run(TTool& form) {
        // Execute works on the plan set here, so the assignment has to come first.
        form.Plan = &plan();
        form.Execute();
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(LandToolsOnSystem2, TheCaptionsFollowTheDisplayRangesFeasibility) {
    ASSERT_TRUE(displayFeasible());
    std::vector<std::string> captions;
    const auto caption = [&](auto& form) {
        // The inner lambda is generic too, because Script takes a different form type for each
        // tool. It is stored in the form and holds captions by reference, which outlives both
        // uses.
        form.Script = [&](auto& f) {
            captions.push_back(f.Caption);
            // Cancelling leaves the plan as it was, so each dialog's caption depends only on the
            // feasibility set up by the test.
            f.btnCancelClick();
        };
        run(form);
    };
    ScriptedPGR reduce;
    caption(reduce);
    // The same tool is opened on both sides of this call: its caption turns from Reduce to
    // Increase once the plan is short of feed.
    doubleCows();
    ASSERT_FALSE(displayFeasible());
    ScriptedPGR increase;
    caption(increase);
    ScriptedNitrogen nitrogen;
    caption(nitrogen);
    EXPECT_EQ(captions, (std::vector<std::string>{"Reduce Pasture Growth",
                                                  "Increase Pasture Growth", "Add Nitrogen"}));
    EXPECT_EQ(nitrogen.ObjectName(), "block");
    EXPECT_EQ(nitrogen.YAxisLabel1(), "kg N / ha");
    EXPECT_EQ(increase.YAxisLabel1(), "kgDM / ha / d");
}

TEST_F(LandToolsOnSystem2, TheResponseIsClampedIntoItsRangeAndZeroKeepsGoDisabled) {
    doubleCows();
    ScriptedNitrogen form;
    struct Typed {
        float Value;
        float Shown;
        bool GoEnabled;
    };
    std::vector<Typed> seen;
    float atShow = 0;
    bool rowsTicked = false;
    form.Script = [&](ScriptedNitrogen& f) {
        atShow = f.edtResponse.Value;
        rowsTicked = !f.ListView1.empty() && f.ListView1.front().Checked;
        // Covers a value above the range, one below it, zero itself and one inside: 30 is shown as
        // 25, -3 as 0, and 12 stays 12. Ending on 12 also shows that Go comes back after zero had
        // disabled it.
        for (const float typed : {30.0f, -3.0f, 0.0f, 12.0f}) {
            f.edtResponse.Value = typed;
            f.edtResponseValidate();
            // Keeps the typed value beside the shown one, so a failure message can name the input
            // that caused it.
            seen.push_back({typed, f.edtResponse.Value, f.btnGoEnabled});
        }
        f.btnCancelClick();
    };
    run(form);
    EXPECT_FLOAT_EQ(atShow, 10.0f);
    EXPECT_TRUE(rowsTicked);
    const std::vector<std::pair<float, bool>> expected{
        {25.0f, true}, {0.0f, false}, {0.0f, false}, {12.0f, true}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].Shown, expected[i].first) << seen[i].Value;
        EXPECT_EQ(seen[i].GoEnabled, expected[i].second) << seen[i].Value;
    }
}

TEST_F(LandToolsOnSystem2, AddNitrogenMarksAndSortsItsEventsAndCancelRestoresTheFarm) {
    doubleCows();
    const std::string before = m_farm.ToJSON();
    bool shownBeforeGo = false;
    bool shownAfter = true;
    std::string help;
    std::string kept;
    std::vector<TNitrogen*> created;
    bool sorted = true;
    ScriptedNitrogen form;
    form.Script = [&](ScriptedNitrogen& f) {
        shownBeforeGo = f.edtResponse.Visible;
        f.btnGoClick();
        shownAfter = f.edtResponse.Visible;
        help = f.LabelHelp;
        // The events are examined inside the script because Cancel takes them away again. After
        // the run only the emptiness of created is tested, and its pointers are not followed.
        const TPastoralBlockGroup& group = plan().Blocks().Pastoral();
        for (int b = 0; b < group.Count(); ++b) {
            TNitrogenList& list = group.GetBlock(b)->Nitrogen();
            for (int i = 0; i < list.Count(); ++i) {
                TNitrogen* event = list.GetNitrogen(i);
                if (event->AutoCreated()) created.push_back(event);
                // Compares each event with the one before it across the whole list, not just the
                // new ones. Equal dates count as sorted.
                if (i > 0 && list.GetNitrogen(i - 1)->Date1() > event->Date1()) sorted = false;
            }
        }
        for (TNitrogen* event : created) {
            EXPECT_EQ(event->Days(), 60);
            // The response field was not edited, so the events carry the 10 it shows on opening.
            EXPECT_FLOAT_EQ(event->Response(), 10.0f);
            EXPECT_LE(event->Rate(), 45.0f);
        }
        // Taken before Cancel, while the plan is still the one the help text describes. Neither
        // phrase contains the other, so the search below cannot match the wrong message.
        kept = displayFeasible() ? "now feasible" : "still not feasible";
        f.btnCancelClick();
    };
    run(form);
    EXPECT_TRUE(shownBeforeGo);
    EXPECT_FALSE(shownAfter);
    EXPECT_FALSE(created.empty());
    EXPECT_TRUE(sorted);
    EXPECT_NE(help.find(kept), std::string::npos) << help;
    EXPECT_EQ(m_farm.ToJSON(), before);
}

TEST_F(LandToolsOnSystem2, PastureGrowthLeavesOneEntryAndOneUndoRestoresTheGrowth) {
    doubleCows();
    TPastoralBlock& block = *plan().Blocks().Pastoral().GetBlock(0);
    const TMonthRange& display = *plan().Cal()->Display();
    // Measured after the cows were doubled and before the dialog runs, so it is the total the undo
    // has to bring back.
    const float total =
        block.PGRDaily().GetTotalBetween(display.StartDateInt(), display.EndDateInt());
    ScriptedPGR form;
    form.Script = [&](ScriptedPGR& f) {
        f.btnGoClick();
        f.btnOKClick();
    };
    run(form);
    EXPECT_NE(block.PGRDaily().GetTotalBetween(display.StartDateInt(), display.EndDateInt()),
              total);
    // The log was emptied by doubleCows, so one entry means the whole run was gathered into a
    // single step.
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    EXPECT_EQ(UndoLog().LastRatifiedElement(), "Increase Pasture Growth");
    // Read once before either undo, so the farm data and the log go back to the same point.
    const double backTo = UndoLog().LastRatifiedDate();
    m_root.Undo(backTo);
    UndoLog().Undo(backTo);
    EXPECT_FLOAT_EQ(block.PGRDaily().GetTotalBetween(display.StartDateInt(), display.EndDateInt()),
                    total);
}

// A block left unticked keeps what an earlier run of the tool gave it, though its event is still
// marked as made by the tool: only the ticked blocks' new events are lowered.
TEST_F(LandToolsOnSystem2, AddNitrogenLowersTheRatesOfTheTickedBlocksOnly) {
    // A little short of feed: one application is more than enough.
    TEnterpriseList& enterprises = plan().Enterprises();
    for (int i = 0; i < enterprises.MobCount(); ++i)
        if (enterprises.GetMob(i)->Name() == "Cows") enterprises.GetMob(i)->Events().Scale(1.1f);
    TPastoralBlockList& blocks = plan().Blocks().PastoralList();
    auto& runoff = *static_cast<TPastoralBlock*>(blocks.AddItem());
    runoff.SetName("Runoff");
    // The added block copies the first block's pasture type and growth, so it can take part in the
    // model like the others.
    runoff.SetPastureType(blocks.GetBlock(0)->PastureType());
    runoff.SetArea(1.0f);
    runoff.PGRDaily().Assign(blocks.GetBlock(0)->PGRDaily());
    blocks.SetInitialCover(2300.0f);
    // Plays the part of an event left by an earlier run. Its rate of 30 is already below the 45
    // limit, so the test has to compare it with 30 exactly to see that it was left alone.
    TNitrogen& earlier = runoff.Nitrogen().FindOrCreateNitrogen(202008);
    earlier.SetDays(60);
    earlier.SetArea(1.0f);
    earlier.SetRate(30.0f);
    UndoLog().Clear();
    // Without this mark the event would not look like the tool's own, and its unchanged rate would
    // prove nothing about unticked blocks.
    ASSERT_TRUE(earlier.AutoCreated());
    ASSERT_FALSE(displayFeasible());
    bool lowered = false;
    ScriptedNitrogen form;
    form.Script = [&](ScriptedNitrogen& f) {
        for (TModifyListRow& row : f.ListView1) row.Checked = row.Caption != "Runoff";
        f.ItemIndex = 0;
        // Checked is set directly on the rows, so the click handler is called to let the form take
        // in the new ticks before Go.
        f.ListView1Click();
        f.btnGoClick();
        TNitrogenList& list = blocks.GetBlock(0)->Nitrogen();
        // One new event under 45 is enough to show that the lowering step ran. If it had not, the
        // unchanged event on the other block would be no evidence.
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetNitrogen(i)->AutoCreated() && list.GetNitrogen(i)->Rate() < 45.0f)
                lowered = true;
        f.btnOKClick();
    };
    run(form);
    EXPECT_TRUE(lowered) << "the ticked block's new events were lowered";
    EXPECT_FLOAT_EQ(earlier.Rate(), 30.0f);
}

// Lowering the growth of a feasible System 2 keeps each block's seasonal curve: every month is
// lowered by one factor, so October still grows more than three times June.
TEST_F(LandToolsOnSystem2, ReducingPastureGrowthKeepsTheSeasonalCurve) {
    ASSERT_TRUE(displayFeasible());
    TPastoralBlock& block = *plan().Blocks().Pastoral().GetBlock(0);
    TDailySingle& growth = block.PGRDaily();
    std::vector<float> before;
    for (int i = 0; i < 12; ++i) before.push_back(growth.GetDailyByMonth(seasonMonth(i), 0));
    ScriptedPGR form;
    form.Script = [&](ScriptedPGR& f) {
        f.btnGoClick();
        f.btnOKClick();
    };
    run(form);
    // Confirms that the tool ran in its reducing direction and that OK left an entry in the log.
    ASSERT_EQ(UndoLog().LastRatifiedElement(), "Reduce Pasture Growth");
    // Index 4 is October, so this is the share of October's growth that is left. If October fell
    // from 50 to 40, the factor would be 0.8, and a June of 15 would have to come out within 0.01
    // of 12.
    const float factor = growth.GetDailyByMonth(202010, 0) / before[4];
    EXPECT_LT(factor, 1.0f) << "the growth was lowered";
    EXPECT_GT(factor, 0.0f);
    // October agrees by construction, so the other eleven months carry the check. Taking off a
    // fixed amount instead of a share would fail in months whose growth differs from October's.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(seasonMonth(i));
        EXPECT_NEAR(growth.GetDailyByMonth(seasonMonth(i), 0), before[i] * factor, 0.01f);
    }
}

}  // namespace
}  // namespace verdane::test
