// The export dialog's state: cancelled and chosen files for Load and Save, the template loaded
// once, and the mob-limit message during Load.
#include "overseer/FrmOverseerExport.h"

#include "OverseerTestFarm.h"
#include "grid/cFairReport.h"
#include "overseer/FrameOverseerGrid.h"
#include "overseer/OverseerFile.h"
#include "overseer/OverseerStockRec.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

namespace verdane::test {
namespace {

// The two file dialogs are replaced by queues of prepared answers, so a test fills opens or saves
// first and then calls the click handler. An empty answer stands for a cancelled dialog, and
// closed counts how often the form asked to be closed.
class OverseerExportForm : public OverseerFarm {
protected:
    OverseerExportForm() {
        form.SetPlan(&plan());
        form.OpenDialog1 = [this] { return next(opens); };
        form.SaveDialog1 = [this] { return next(saves); };
        form.OnClose = [this] { ++closed; };
    }
    // Each answer is used once. With none left, the test is marked as failed but the form still
    // gets an empty string, so it carries on as if the user had cancelled.
    static std::string next(std::deque<std::string>& answers) {
        if (answers.empty()) {
            ADD_FAILURE() << "a file dialog nobody expected";
            return {};
        }
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    static std::string templatePath() {
        return std::string(VERDANE_TEST_DATA) + "/overseer/template-small.ovp";
    }

    TfrmOverseerExport form;
    std::deque<std::string> opens;
    std::deque<std::string> saves;
    int closed = 0;
};

TEST_F(OverseerExportForm, CancellingTheOpenLeavesLoadEnabledAndSaveDisabled) {
    EXPECT_EQ(form.btnLoad.Caption, "Load OVP Template File...");
    EXPECT_EQ(form.btnSave.Caption, "Save Modified OVP File As...");
    EXPECT_STREQ(TfrmOverseerExport::Filter, "Overseer Files|*.ovp");
    EXPECT_STREQ(TfrmOverseerExport::DefaultExt, "ovp");
    opens = {""};
    form.btnLoadClick();
    EXPECT_TRUE(form.btnLoad.Enabled);
    EXPECT_FALSE(form.btnSave.Enabled);
    EXPECT_EQ(form.Overseer().ChildCount(), 0);
}

TEST_F(OverseerExportForm, LoadFillsAndPreparesOnceThenSaveWritesAndCloses) {
    opens = {templatePath()};
    form.btnLoadClick();
    EXPECT_FALSE(form.btnLoad.Enabled);
    EXPECT_TRUE(form.btnSave.Enabled);
    EXPECT_EQ(form.Overseer().TemplateName(), templatePath());
    EXPECT_EQ(form.Grid().OverseerFile(), &form.Overseer());
    // The group past the fixed tabs belongs to the one species the farm has, dairy cattle.
    EXPECT_EQ(form.Grid().FairReport1().GroupCount(), TFrameOverseerGrid::FixedTabCount + 1);
    EXPECT_EQ(form.Overseer().StockRec().FDairy.Count(), 3);

    // A cancelled save keeps the dialog open with Save enabled.
    saves = {""};
    form.btnSaveClick();
    EXPECT_TRUE(form.btnSave.Enabled);
    EXPECT_EQ(closed, 0);

    const std::string out = scratch / "farm.ovp";
    saves = {out};
    form.btnSaveClick();
    EXPECT_EQ(closed, 1);
    // SaveToBytes() runs a second time here, so saving must be repeatable: filling in stock and
    // supplements again may not change the result.
    EXPECT_EQ(testing::readFile(out), form.Overseer().SaveToBytes());
}

TEST_F(OverseerExportForm, AFailedLoadLeavesLoadEnabledAndAFailedSaveLeavesSaveDisabled) {
    opens = {scratch / "missing.ovp"};
    EXPECT_THROW(form.btnLoadClick(), FileError);
    // Load has to stay enabled after the error, because the second half of this test loads a good
    // template through the same form.
    EXPECT_TRUE(form.btnLoad.Enabled);
    EXPECT_FALSE(form.btnSave.Enabled);

    opens = {templatePath()};
    form.btnLoadClick();
    saves = {scratch / "no-such-folder/farm.ovp"};
    EXPECT_THROW(form.btnSaveClick(), FileError);
    // A failed write differs from a cancelled dialog, after which Save stays enabled.
    EXPECT_FALSE(form.btnSave.Enabled);
    EXPECT_EQ(closed, 0);
}

TEST_F(OverseerExportForm, APlanWithThirtyTwoDairyMobsShowsTheMobLimitOnceDuringLoad) {
    // This record has no parent file and serves only to count the dairy mobs the plan already
    // gives. The loop then tops them up to 32, which means 29 more when the plan starts with 3.
    TOverseerStockRec counted(nullptr);
    counted.UpdateFromVerdane(plan());
    for (int i = counted.FDairy.Count(); i < 32; ++i)
        addDairyMob("Extra " + std::to_string(i), TSexType::sxDairyHeifer, 20, 10, 380.0f);
    // Anything reported during the set-up is dropped, so the count below covers the load alone.
    messages.clear();
    opens = {templatePath()};
    form.btnLoadClick();
    // Two mobs are over the limit, yet there is one message for the species and not one for each
    // mob.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Overseer only supports 30 mobs per species.", 0), 0u);
    EXPECT_EQ(form.Overseer().StockRec().FDairy.Count(), 30);
    // The grid must show the same 30 mobs as the stock record, so the two surplus mobs are missing
    // from both.
    EXPECT_EQ(
        form.Grid().FairReport1().GetGroups(TFrameOverseerGrid::FixedTabCount).Data().RowCount(),
        30);
}

}  // namespace
}  // namespace verdane::test
