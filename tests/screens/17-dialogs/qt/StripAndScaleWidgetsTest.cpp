// The strip-actuals and scale dialogs reached as a user reaches them: the Tools menu and the
// farm tree's menu on the standard farm System 2, with the dialogs registered.
#include "../../../shell/MainCommandsTestSupport.h"
#include "Common/UndoDaily.h"
#include "console/UGenerator.h"
#include "controls/FieldEditBox.h"
#include "controls/NumPanel.h"
#include "herd/EventList.h"
#include "herd/Purchase.h"
#include "pasture/PastureSettings.h"
#include "platform/qt/Fonts.h"
#include "screens/17-dialogs/qt/FrmScaleWidget.h"
#include "screens/17-dialogs/qt/FrmStripActualsWidget.h"
#include "shell/FrameTreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Opens the strip-actuals and scale dialogs through the commands and tree menu that lead to them,
// on a generated farm that the fixture adds to the root. Each test queues a callback that works
// the modal dialog and presses OK, then starts the command, which blocks until the dialog closes.
// The results are checked twice, in the farm's data and in the undo log, which the constructor
// empties once the farm is filled.
class DialogsOnSystem2 : public MainCommandsTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    DialogsOnSystem2() : farm(*root().AddFarm()) {
        farm.SetName("System 2");
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        // Drops whatever filling the farm has logged, so a count of 1 later on means the dialog's
        // change alone.
        UndoLog().Clear();
    }
    // Finds the enterprise by species and not by position, so the tests don't depend on the order
    // in which the generator adds them. It throws when there is none, as a reference can't be
    // null.
    TEnterprise& dairy() {
        TEnterpriseList& enterprises = farm.Plan()->Enterprises();
        for (int i = 0; i < enterprises.Count(); ++i)
            if (enterprises.GetEnterprise(i)->Species() == TSpecies::spDairy)
                return *enterprises.GetEnterprise(i);
        throw std::logic_error("System 2 has a dairy enterprise");
    }

    // A member, so it is in place before the constructor's body fills the farm.
    PastureSettingsGuard pasture;
    TFarm& farm;
};

TEST_F(DialogsOnSystem2, TheToolsMenuOffersStripActualsAndOpensItForTheWorkingPlan) {
    const ToolsMenuState state = commands.mnuToolsClick();
    EXPECT_EQ(state.itmStripActuals.Visible, true);
    EXPECT_EQ(state.itmStripActuals.Enabled, true);
    EXPECT_FALSE(state.itmStripActuals.Hint.has_value());
    // Gives the dialog something to strip. The milk series must hold values first, or its count of
    // 0 at the end would prove nothing.
    farm.Plan()->ActualNetMilk().SetDailyBetween(farm.FarmCal()->Run()->StartDateInt(),
                                                 farm.FarmCal()->Run()->StartDateInt() + 9, 500.0f);

    std::string title;
    TPlan* plan = nullptr;
    bool allTicked = false;
    // The callback writes to the locals above by reference; they stay alive because the command
    // below returns only after the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmStripActualsWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        plan = dialog->Model().Plan;
        // Read before the boxes are changed below, to record how the dialog opens.
        allTicked = dialog->cbxCovers->isChecked() && dialog->cbxMilk->isChecked() &&
                    dialog->cbxCalving->isChecked();
        // Leaves only milk ticked, which is why the log is expected to hold the single entry
        // "Actual Milk".
        dialog->cbxCovers->setChecked(false);
        dialog->cbxCalving->setChecked(false);
        dialog->btnOK->click();
    });
    commands.itmStripActualsClick();
    EXPECT_EQ(title, "Strip Actuals");
    EXPECT_EQ(plan, farm.Plan());
    EXPECT_TRUE(allTicked);
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Actual Milk");
    EXPECT_EQ(farm.Plan()->ActualNetMilk().Count(), 0);
}

TEST_F(DialogsOnSystem2, TheTreesScaleOnTheDairyEnterpriseOpensScaleWithItsName) {
    TEnterprise& enterprise = dairy();
    TFrameTreeView tree;
    tree.Load();
    // Nodes are matched by the object they carry, not by their text, so renaming the enterprise
    // would not break the search.
    TTreeNode* node = nullptr;
    for (TTreeNode* each : tree.Items().All())
        if (each->Data == &enterprise) node = each;
    ASSERT_NE(node, nullptr);
    // Press, release and click at one point make a plain click with no drag. The node has to be
    // selected this way before the tree can say which menu belongs to it.
    tree.TreeView1MouseDown(TreeMouseButton::mbLeft, {10, 10}, node);
    tree.TreeView1MouseUp(TreeMouseButton::mbLeft, {10, 10});
    tree.TreeView1Click(node);
    ASSERT_EQ(tree.MenuForSelection(), &tree.mnuEnterprise());
    const TreeMenuItem& scale = *tree.mnuEnterprise().Find("itmScale");
    EXPECT_TRUE(scale.Enabled);
    EXPECT_EQ(scale.Hint, "");
    // Taken before the scale, as both the doubled number and the undone one are compared with it.
    const std::int32_t opening = enterprise.Mobs().GetMob(0)->Events().Initial().Number();

    std::string title;
    std::string caption;
    bool okAtFirst = true;
    bool okAway = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<FrmScaleWidget*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle().toStdString();
        caption = dialog->edtScale->Caption();
        okAtFirst = dialog->btnOK->isEnabled();
        // The number is a percentage: 200 doubles the herd, so an opening mob of 150 would become
        // 300. Setting the text alone must enable OK, without the field being left.
        dialog->edtScale->Edit().setText(QStringLiteral("200"));
        okAway = dialog->btnOK->isEnabled();
        dialog->btnOK->click();
    });
    // Checked first, since the handler is called directly below.
    ASSERT_TRUE(scale.OnClick);
    scale.OnClick(scale);
    EXPECT_EQ(title, "Scale " + enterprise.Name());
    EXPECT_EQ(caption, "Adjust numbers by:");
    EXPECT_FALSE(okAtFirst);
    EXPECT_TRUE(okAway);
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Caption(), "Scale by 200% for " + enterprise.Name());
    EXPECT_EQ(enterprise.Mobs().GetMob(0)->Events().Initial().Number(), 2 * opening);
    // The change reached the root, so the window's Undo offers the entry, and one undo to its
    // moment takes the scale back.
    ASSERT_EQ(UndoLog().RatifiedCount(), 1);
    root().Undo(UndoLog().LastRatifiedDate());
    // Exactly the opening number again, not half of a rounded figure, so the undo restores what
    // was stored.
    EXPECT_EQ(enterprise.Mobs().GetMob(0)->Events().Initial().Number(), opening);
}

}  // namespace
}  // namespace verdane::test
