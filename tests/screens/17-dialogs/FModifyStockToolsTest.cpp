// The numbers and stock sale tools on System 2 of 2020, shown by a scripted stand-in for the
// window and run without a thread.
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Death.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "screens/17-dialogs/FModifyNumbers.h"
#include "screens/17-dialogs/FModifySell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Runs the sell and numbers tools on a generated standard farm, with the modal window replaced by
// a callback that plays the user. Execute reaches ShowModal, which fills the form through FormShow
// and then hands it to the script; the script ticks rows, presses Go and ends with OK or Cancel.
// Go has done its work by the time it returns, so a script can check the farm between Go and the
// closing button. The tests share the global undo log, which the fixture clears before and after
// the test body because its entries are counted.
template <class TTool>
class ScriptedStockTool final : public TTool {
public:
    // Runs after FormShow, so the list rows are already there. Left empty, the form is shown and
    // Execute returns with nothing pressed.
    std::function<void(ScriptedStockTool&)> Script;
    using TTool::FActionName;
    using TTool::FUndoString;

protected:
    void ShowModal() override {
        this->FormShow();
        if (Script) Script(*this);
    }
    // Closing does nothing here: a button pressed inside a script simply returns to the script,
    // and the form's fields can still be read once Execute is over.
    void Close() override {}
};

using ScriptedSell = ScriptedStockTool<TfrmModifySell>;
using ScriptedNumbers = ScriptedStockTool<TfrmModifyNumbers>;

class ModifyStockToolsOnSystem2 : public ::testing::Test {
protected:
    // The reference is bound to a farm reached through m_root, so m_root has to be declared before
    // m_farm.
    ModifyStockToolsOnSystem2() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        UndoLog().Clear();
    }
    ~ModifyStockToolsOnSystem2() override { UndoLog().Clear(); }
    TPlan& plan() { return *m_farm.Plan(); }
    TMob* cows() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows") return enterprises.GetMob(i);
        return nullptr;
    }
    // Scaling is part of a test's set-up, so the log is emptied afterwards and the entries counted
    // later come from the tool alone.
    void scaleCows(float factor) {
        cows()->Events().Scale(factor);
        UndoLog().Clear();
    }
    template <class TForm>
    void run(TForm& form) {
        form.Plan = &plan();
        form.Execute();
    }
    // Ticks exactly the row of that caption, highlights it and presses Go.
    template <class TForm>
    void tickOnlyAndGo(TForm& form, const std::string& caption) {
        // Starting from -1 makes a caption that matches no row fail the assertion below, instead
        // of pressing Go on a row left highlighted earlier.
        form.ItemIndex = -1;
        for (std::size_t i = 0; i < form.ListView1.size(); ++i) {
            form.ListView1[i].Checked = form.ListView1[i].Caption == caption;
            if (form.ListView1[i].Checked) form.ItemIndex = static_cast<int>(i);
        }
        // The assertion returns from this helper alone; a script that called it carries on with
        // its next statement.
        ASSERT_GE(form.ItemIndex, 0) << caption;
        form.ListView1Click();
        form.btnGoClick();
    }
    static std::string endText(bool feasible) {
        return std::string(feasible ? "The farm is now feasible."
                                    : "The farm is still not feasible.") +
               " Click OK to keep the changes, or Cancel to undo them.";
    }

    // The farm's stored form as it stands, written without first bringing results up to date.
    std::string storedJSON() {
        std::string out;
        m_farm.WriteJSON(out, {}, 0, {}, {});
        return out;
    }

    // These two guards stand before the farm, so they are built before it and destroyed after it.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(ModifyStockToolsOnSystem2, TheNumbersToolRaisesOnAWholeRunFeasiblePlanAndLowersOtherwise) {
    struct Case {
        float cows;
        bool feasible;
        const char* caption;
        const char* action;
    };
    // The direction follows from feasibility over the whole run: a quarter of the cows leaves feed
    // to spare and the tool offers an increase, twice the cows falls short and it offers a
    // reduction.
    for (const Case& c : {Case{0.25f, true, "Increase Numbers", "increased"},
                          Case{2.0f, false, "Reduce Numbers", "reduced"}}) {
        SCOPED_TRACE(c.caption);
        scaleCows(c.cows);
        // Checks the premise of the case. If the standard farm changed so that doubling stayed
        // feasible, the test would stop here and not fail on a caption.
        ASSERT_EQ(plan().ModelPeriods().AllUnits().All().Feasible(), c.feasible);
        ScriptedNumbers form;
        std::string help;
        form.Script = [&](ScriptedNumbers& f) { help = f.LabelHelp; };
        run(form);
        EXPECT_EQ(form.Caption, c.caption);
        EXPECT_EQ(form.FActionName, c.action);
        EXPECT_EQ(help, std::string("Select enterprises to be ") + c.action +
                            " by ticking the boxes, then click the Go button.\r"
                            "(right-click on the list to select all).");
        EXPECT_EQ(form.YAxisLabel1(), "Number of Animals");
        EXPECT_TRUE(form.YAxisLabel2().empty());
        EXPECT_FALSE(form.RightAxisVisible);
        // Takes the scaling back by its reciprocal, 4 after 0.25 and 0.5 after 2, so that the next
        // case starts from about the original herd.
        scaleCows(1.0f / c.cows);
    }
    ScriptedSell sell;
    run(sell);
    EXPECT_EQ(sell.Caption, "Sell Stock");
    EXPECT_EQ(sell.FActionName, "sold");
    EXPECT_EQ(sell.YAxisLabel1(), "Number of Animals");
    EXPECT_TRUE(sell.YAxisLabel2().empty());
}

TEST_F(ModifyStockToolsOnSystem2, ListsMobsForSaleAndEnterprisesWithTheirMobsHeadCounts) {
    ScriptedSell sell;
    // Filled by the sell script and read by the numbers script further down, so the two runs have
    // to stay in this order.
    std::vector<float> mobStarts;  // each mob's head count at the first display month
    std::vector<float> mobMax;
    const std::int32_t first = plan().Cal()->Display()->Months().First()->Code();
    std::vector<std::int32_t> codes;
    const TMonthList& months = plan().Cal()->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    sell.Script = [&](ScriptedSell& f) {
        TEnterpriseList& enterprises = plan().Enterprises();
        ASSERT_EQ(static_cast<int>(f.ListView1.size()), enterprises.MobCount());
        for (int i = 0; i < enterprises.MobCount(); ++i) {
            const TModifyListRow& row = f.ListView1[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.Caption, enterprises.GetMob(i)->LongName());
            EXPECT_EQ(row.ImageIndex, 6);
            EXPECT_FALSE(row.Checked);
            float largest = 0;
            for (const std::int32_t code : codes) {
                // Before Go is pressed nothing has been changed, so a month's start and end values
                // agree and the After series equals the Before series.
                const float value = row.Item->Before().GetStartValue(1, code);
                EXPECT_EQ(row.Item->Before().GetEndValue(1, code), value);
                EXPECT_EQ(row.Item->After().GetStartValue(1, code), value);
                largest = std::max(largest, value);
            }
            mobStarts.push_back(row.Item->Before().GetStartValue(1, first));
            // The axis leaves a fifth of headroom above the largest monthly count: a mob that
            // peaks at 400 head gets a range of 480.
            EXPECT_FLOAT_EQ(row.Item->RangeMax(), 1.2f * largest);
        }
    };
    run(sell);
    // Shows that the script ran and saw at least one mob; otherwise the sums below would have
    // nothing to draw on.
    ASSERT_FALSE(mobStarts.empty());

    ScriptedNumbers numbers;
    numbers.Script = [&](ScriptedNumbers& f) {
        TEnterpriseList& enterprises = plan().Enterprises();
        ASSERT_EQ(static_cast<int>(f.ListView1.size()), enterprises.Count());
        // Counts on across the enterprises and is not reset for the next one. The sums therefore
        // rely on GetMob running through the mobs enterprise by enterprise, in the order of their
        // own lists.
        int mob = 0;
        for (int e = 0; e < enterprises.Count(); ++e) {
            const TModifyListRow& row = f.ListView1[static_cast<std::size_t>(e)];
            EXPECT_EQ(row.Caption, enterprises.GetEnterprise(e)->Name());
            EXPECT_EQ(row.ImageIndex, 3);
            // Enterprises open ticked, unlike the mobs of the sell tool, and Go can be pressed
            // straight away.
            EXPECT_TRUE(row.Checked);
            float sum = 0;
            for (int m = 0; m < enterprises.GetEnterprise(e)->Mobs().Count(); ++m)
                sum += mobStarts.at(static_cast<std::size_t>(mob++));
            EXPECT_FLOAT_EQ(row.Item->Before().GetStartValue(1, first), sum) << row.Caption;
        }
        EXPECT_TRUE(f.btnGoEnabled);
    };
    run(numbers);
}

TEST_F(ModifyStockToolsOnSystem2, SellingCowsEndsWithTheFeasibilityAndOKKeepsWhatCancelUndoes) {
    scaleCows(2.0f);
    ASSERT_FALSE(plan().ModelPeriods().AllUnits().All().Feasible());
    // Adds up the cows' sales over the display months, read from the plan at the moment of the
    // call, so it can be compared before, during and after a run.
    const auto sold = [&] {
        std::int32_t total = 0;
        const TMonthList& months = plan().Cal()->Display()->Months();
        for (int i = 0; i < months.Count(); ++i)
            total +=
                cows()->Events().GetMonthByCode(months.GetMonth(i)->Code(), 0).GetSaleNumber(0);
        return total;
    };
    const std::int32_t soldBefore = sold();
    // The number rules of every mob's disposals, which the tool sets.
    const auto saleRules = [&] {
        std::vector<std::int32_t> rules;
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i) {
            const TEventList& events = enterprises.GetMob(i)->Events();
            // The negated event count opens the mob's section of the list. A mob with three
            // events, one of them a disposal of 40, gives -3, 40, so an event added or lost shows
            // up even where the sale numbers agree.
            rules.push_back(-events.Count());
            for (int e = 0; e < events.Count(); ++e)
                if (const auto* sale = dynamic_cast<const TDisposeEvent*>(events.GetEvent(e)))
                    rules.push_back(sale->Sell().Number());
        }
        return rules;
    };
    const std::vector<std::int32_t> rulesBefore = saleRules();
    const std::string storedBefore = storedJSON();

    ScriptedSell cancel;
    std::string help;
    cancel.Script = [&](ScriptedSell& f) {
        tickOnlyAndGo(f, cows()->LongName());
        help = f.LabelHelp;
        EXPECT_EQ(f.State(), TModifyState::Finished);
        // Checked before Cancel, since otherwise a tool that sold nothing would pass the
        // comparisons of the restored farm.
        EXPECT_GT(sold(), soldBefore);
        f.btnCancelClick();
    };
    run(cancel);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // farms.
    EXPECT_TRUE(storedJSON() == storedBefore) << "the stored form differs";
    EXPECT_EQ(saleRules(), rulesBefore);
    EXPECT_EQ(UndoLog().Count(), 0);

    // Starts from the farm the Cancel restored. That is why the help text caught in the first run
    // can be held against the feasibility reached in this one.
    ScriptedSell ok;
    ok.Script = [&](ScriptedSell& f) {
        tickOnlyAndGo(f, cows()->LongName());
        f.btnOKClick();
    };
    run(ok);
    // The end text and the optimised mark are held against feasibility over the display months,
    // not over the whole run that steers the numbers tool.
    const bool feasible = plan().ModelPeriods().AllUnits().Display().Feasible();
    EXPECT_EQ(help, endText(feasible));
    EXPECT_GT(sold(), soldBefore);
    EXPECT_EQ(plan().JustOptimised(), feasible);
    // OK leaves one entry for the whole search, however many sales it set on the way.
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Sell Stock");
}

TEST_F(ModifyStockToolsOnSystem2, TheNumbersToolScalesTheDairyMobsOfALongTermFarmByOneFactor) {
    m_farm.General().SetLongTerm(true);
    UndoLog().Clear();
    TEnterpriseList& enterprises = plan().Enterprises();
    TEnterprise* dairy = cows()->Enterprise();
    ASSERT_NE(dairy, nullptr);
    // The head counts the user sets, mob by mob: the opening number, then the purchases' and
    // the deaths' numbers (transfers from the farm's own mobs follow those mobs).
    const auto numbers = [&] {
        // One list per mob with the opening number at index 0, which the factor below is read
        // from; purchases and deaths follow in event order.
        std::vector<std::vector<std::int32_t>> all;
        for (int m = 0; m < enterprises.MobCount(); ++m) {
            const TEventList& events = enterprises.GetMob(m)->Events();
            std::vector<std::int32_t> mob{events.Initial().Number()};
            for (int e = 0; e < events.Count(); ++e) {
                const TMobEvent* event = events.GetEvent(e);
                if (event->EventType() == TMobEventType::etPurchase)
                    mob.push_back(static_cast<const TAcquire*>(event)->Number());
                else if (const auto* death = dynamic_cast<const TDeath*>(event))
                    mob.push_back(death->Sell().Number());
            }
            all.push_back(std::move(mob));
        }
        return all;
    };
    const auto before = numbers();
    const std::string storedBefore = storedJSON();

    ScriptedNumbers cancel;
    cancel.Script = [&](ScriptedNumbers& f) {
        tickOnlyAndGo(f, dairy->Name());
        // Go has to have changed something for the equality after Cancel to mean anything.
        EXPECT_NE(numbers(), before);
        f.btnCancelClick();
    };
    run(cancel);
    EXPECT_EQ(numbers(), before);
    EXPECT_TRUE(storedJSON() == storedBefore) << "the stored form differs";
    EXPECT_EQ(UndoLog().Count(), 0);

    // What the one undo goes back to: the farm as the tool opened on it (the model has run again
    // since the Cancel, rewriting what it writes into the farm).
    std::string storedAtOpen;
    ScriptedNumbers ok;
    ok.Script = [&](ScriptedNumbers& f) {
        // Taken before Go, while the farm is still as the tool found it.
        storedAtOpen = storedJSON();
        tickOnlyAndGo(f, dairy->Name());
        EXPECT_EQ(f.State(), TModifyState::Finished);
        f.btnOKClick();
    };
    run(ok);
    const auto after = numbers();
    ASSERT_EQ(after.size(), before.size());
    // One factor, read off the largest opening number of the enterprise's mobs.
    double factor = -1;
    std::int32_t largest = 0;
    for (int m = 0; m < enterprises.MobCount(); ++m)
        if (enterprises.GetMob(m)->Enterprise() == dairy &&
            before[static_cast<std::size_t>(m)][0] > largest) {
            // The largest count gives the most exact factor, because its rounding to whole head
            // weighs least: half a head in 400 shifts the factor by 0.00125, half a head in 10 by
            // 0.05.
            largest = before[static_cast<std::size_t>(m)][0];
            factor = static_cast<double>(after[static_cast<std::size_t>(m)][0]) / largest;
        }
    ASSERT_GT(largest, 0);
    EXPECT_NE(after, before);
    for (int m = 0; m < enterprises.MobCount(); ++m) {
        const auto& was = before[static_cast<std::size_t>(m)];
        const auto& now = after[static_cast<std::size_t>(m)];
        // The tool may change numbers but not add or drop purchases and deaths; the loop below
        // also relies on equal lengths.
        ASSERT_EQ(now.size(), was.size());
        const bool scaled = enterprises.GetMob(m)->Enterprise() == dairy;
        for (std::size_t k = 0; k < was.size(); ++k) {
            SCOPED_TRACE(enterprises.GetMob(m)->Name() + " number " + std::to_string(k));
            // Rounded once to whole head, against a factor read off a rounded count.
            if (scaled)
                EXPECT_NEAR(now[k], factor * was[k], 0.5 + 0.5 * was[k] / largest + 1e-6);
            else
                EXPECT_EQ(now[k], was[k]);
        }
    }
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    const double backTo = UndoLog().LastRatifiedDate();
    // The farm and the log keep separate histories, so both are taken back to the same moment.
    m_farm.Undo(backTo);
    UndoLog().Undo(backTo);
    EXPECT_EQ(numbers(), before);
    EXPECT_TRUE(storedJSON() == storedAtOpen) << "the stored form differs";
}

// A farm that starts bare and grows no pasture is short of feed whatever its stock: the tool
// says the target cannot be met and offers no farm without stock as the answer.
TEST_F(ModifyStockToolsOnSystem2, NoFeasibleNumbersAreToldAndTheNumbersStay) {
    TPastoralBlock& block = *plan().Blocks().Pastoral().GetBlock(0);
    const TMonthList& months = plan().Cal()->Run()->Months();
    // Growth is set to zero over the run's months, not just the display's, so that no month of the
    // model brings in feed.
    for (int i = 0; i < months.Count(); ++i)
        block.PGRDaily().SetDailyByMonth(months.GetMonth(i)->Code(), 0, 0.0f);
    plan().Blocks().PastoralList().SetInitialCover(0.0f);
    UndoLog().Clear();
    // Confirms that the farm is short of feed before the tool is tried on it.
    ASSERT_FALSE(plan().ModelPeriods().AllUnits().Display().Feasible());
    const std::int32_t opening = cows()->Events().Initial().Number();
    std::string help;
    ScriptedNumbers form;
    form.Script = [&](ScriptedNumbers& f) {
        tickOnlyAndGo(f, cows()->Enterprise()->Name());
        help = f.LabelHelp;
        // Looked at before a closing button is pressed: Go itself leaves the numbers alone, and
        // nothing had to be cancelled to get them back.
        EXPECT_EQ(cows()->Events().Initial().Number(), opening);
        f.btnOKClick();
    };
    run(form);
    EXPECT_EQ(help, ModifyNumbersUnmetText(TModifyNumbersOutcome::NoFeasibleNumbers) +
                        " Click OK or Cancel to close.");
    EXPECT_EQ(cows()->Events().Initial().Number(), opening);
}

}  // namespace
}  // namespace verdane::test
