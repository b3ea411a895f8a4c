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

template <class TTool>
class ScriptedLandTool final : public TTool {
public:
    std::function<void(ScriptedLandTool&)> Script;

protected:
    void ShowModal() override {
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
        form.Script = [&](auto& f) {
            captions.push_back(f.Caption);
            f.btnCancelClick();
        };
        run(form);
    };
    ScriptedPGR reduce;
    caption(reduce);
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
        for (const float typed : {30.0f, -3.0f, 0.0f, 12.0f}) {
            f.edtResponse.Value = typed;
            f.edtResponseValidate();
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
        const TPastoralBlockGroup& group = plan().Blocks().Pastoral();
        for (int b = 0; b < group.Count(); ++b) {
            TNitrogenList& list = group.GetBlock(b)->Nitrogen();
            for (int i = 0; i < list.Count(); ++i) {
                TNitrogen* event = list.GetNitrogen(i);
                if (event->AutoCreated()) created.push_back(event);
                if (i > 0 && list.GetNitrogen(i - 1)->Date1() > event->Date1()) sorted = false;
            }
        }
        for (TNitrogen* event : created) {
            EXPECT_EQ(event->Days(), 60);
            EXPECT_FLOAT_EQ(event->Response(), 10.0f);
            EXPECT_LE(event->Rate(), 45.0f);
        }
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
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    EXPECT_EQ(UndoLog().LastRatifiedElement(), "Increase Pasture Growth");
    const double backTo = UndoLog().LastRatifiedDate();
    m_root.Undo(backTo);
    UndoLog().Undo(backTo);
    EXPECT_FLOAT_EQ(block.PGRDaily().GetTotalBetween(display.StartDateInt(), display.EndDateInt()),
                    total);
}

}  // namespace
}  // namespace verdane::test
