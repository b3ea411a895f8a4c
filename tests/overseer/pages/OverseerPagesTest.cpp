// The Overseer property pages on the standard farm with a second pastoral block: summaries over
// the blocks with "(multiple)", edits given to every block, the block page's own values, the
// plan's region on both pages, undo, and the page registry reaching both.
#include "../OverseerTestFarm.h"
#include "Common/OptionalValues.h"
#include "Common/UndoClock.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "overseer/pages/FrameOverseerBlockFields.h"
#include "overseer/pages/FrameOverseerPlanFields.h"
#include "platform/rtl/Error.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class OverseerPages : public OverseerFarm {
protected:
    // The farm then has two blocks. The plan page is given the whole farm and the block page the
    // first block, so block(1) shows whether an edit spreads to the others or stays where it was
    // made.
    OverseerPages() {
        addBlock("Runoff", 20.0f);
        planPage.SetSelObject(&farm);
        blockPage.SetSelObject(&block(0));
    }
    TPastoralBlock& block(int i) { return *blocks().GetBlock(i); }
    TOverseerBlockFields& inputs(int i) { return block(i).Overseer(); }
    // The tests call this after changing the model directly, because the pages take up the model's
    // values when they are refreshed.
    void refresh() {
        planPage.Refresh();
        blockPage.Refresh();
    }

    ScratchSettings settings;
    TFrameOverseerPlanFields planPage;
    TFrameOverseerBlockFields blockPage;
};

TEST_F(OverseerPages, BothPagesCarryTheirTitlesAndFields) {
    ASSERT_EQ(blocks().Count(), 2);
    EXPECT_EQ(planPage.Title().PageName(), "Overseer Fields");
    EXPECT_EQ(planPage.HelpPage(), "overseer");
    EXPECT_EQ(planPage.Title().UID, 333u);
    EXPECT_EQ(blockPage.Title().UID, 332u);
    EXPECT_EQ(planPage.Plan(), farm.Plan());
    EXPECT_EQ(blockPage.Block(), &block(0));
    EXPECT_EQ(blockPage.Plan(), farm.Plan());
    // The captions stand in the order of the page's All(), so moving a field there means moving it
    // here. They are compared exactly: "Distance Fom Coast" belongs to the block page, while the
    // plan page has "Distance from Coast".
    const char* const captions[] = {"Region",        "Topography",  "Distance Fom Coast",
                                    "Rainfall",      "Temperature", "Irrigation",
                                    "From start of", "To end of",   "Soil Order",
                                    "Olsen P",       "QT K",        "QT Ca",
                                    "QT Mg",         "QT Na",       "Organic S"};
    const auto fields = blockPage.All();
    // The size is asserted first, because the loop below indexes captions by the field's position
    // and would read past its end if there were more fields.
    ASSERT_EQ(fields.size(), 15u);
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->Caption, captions[i]);
    EXPECT_EQ(planPage.edtKmFromCoast.Caption, "Distance from Coast");
    EXPECT_EQ(planPage.edtTopography.Items,
              (std::vector<std::string>{"", "Flat", "Rolling", "Easy Hill", "Steep Hill"}));
    // The plan page's list accepts text that is no item, which a later test uses by typing
    // "Hilly"; the block page's list is limited to its items.
    EXPECT_FALSE(planPage.edtTopography.ChooseOnly);
    EXPECT_TRUE(blockPage.edtTopography.ChooseOnly);
    // Thirteen items put December at index 12, so the index equals the month number. Choosing
    // "March" in a later test stores 3 for the same reason.
    EXPECT_EQ(blockPage.edtIrrigMonth1.Items.size(), 13u);
    EXPECT_EQ(blockPage.edtIrrigMonth1.Items[12], "December");
    EXPECT_EQ(blockPage.edtSoilOrder.Items.size(), 14u);
    EXPECT_EQ(blockPage.edtRegion.Items.size(), 18u);
    EXPECT_EQ(blockPage.edtTemperature.Decimals, 1);
    EXPECT_EQ(blockPage.edtTemperature.Suffix, "\u00b0C");
    EXPECT_EQ(blockPage.edtFertP.Decimals, 1);
    EXPECT_EQ(blockPage.edtRainfall.Decimals, 0);
    EXPECT_TRUE(blockPage.edtIrrigMonth2.Indented);
}

TEST_F(OverseerPages, DifferingBlocksShowMultipleWhichChangesNothingUntilAValueIsTyped) {
    inputs(0).Rainfall().SetValue(900.0f);
    inputs(1).Rainfall().SetValue(1100.0f);
    refresh();
    EXPECT_EQ(planPage.edtRainfall.Text, "(multiple)");
    // The summary text is still in the box, and validating it must not be taken as an edit: both
    // blocks keep their own rainfall.
    planPage.edtRainfallValdiate();
    EXPECT_EQ(inputs(0).Rainfall().Value(), 900.0f);
    EXPECT_EQ(inputs(1).Rainfall().Value(), 1100.0f);

    // The moment is read before the snapshot is saved and the edit made, and it is the moment
    // later handed to Undo, which brings back 900 and 1100.
    const double before = UndoNow();
    farm.SaveSnapshot();
    planPage.edtRainfall.Text = "1000";
    planPage.edtRainfallValdiate();
    EXPECT_EQ(inputs(0).Rainfall().Value(), 1000.0f);
    EXPECT_EQ(inputs(1).Rainfall().Value(), 1000.0f);
    refresh();
    EXPECT_EQ(planPage.edtRainfall.Text, "1000");
    farm.Undo(before);
    EXPECT_EQ(inputs(0).Rainfall().Value(), 900.0f);
    EXPECT_EQ(inputs(1).Rainfall().Value(), 1100.0f);
}

TEST_F(OverseerPages, SummariesCountAnAbsentValueAndCompareTheShownTexts) {
    // One value beside an absent one gives "(multiple)", and two absent ones give an empty text.
    // 900.2 and 900.4 both show as "900" under the format "0" and so count as equal, but under
    // "0.0" they show as 900.2 and 900.4 and differ.
    const struct {
        bool first, second;
        float a, b;
        const char* format;
        const char* shown;
    } rows[] = {{true, false, 900.0f, 0.0f, "0", "(multiple)"},
                {true, true, 900.2f, 900.4f, "0", "900"},
                {true, true, 900.2f, 900.4f, "0.0", "(multiple)"},
                {false, false, 0.0f, 0.0f, "0", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        // Both values are made absent first, so no row inherits the one before it. SetValue makes
        // a value exist again, so the 0.0 in a column marked false is never stored.
        inputs(0).Rainfall().SetExists(false);
        inputs(1).Rainfall().SetExists(false);
        inputs(0).Rainfall().SetFormat(row.format);
        inputs(1).Rainfall().SetFormat(row.format);
        if (row.first) inputs(0).Rainfall().SetValue(row.a);
        if (row.second) inputs(1).Rainfall().SetValue(row.b);
        refresh();
        EXPECT_EQ(planPage.edtRainfall.Text, row.shown);
    }
    // Lists compare their display texts, case ignored.
    inputs(0).SoilOrder().SetValue(3);
    inputs(1).SoilOrder().SetValue(3);
    refresh();
    EXPECT_EQ(planPage.edtSoilOrder.Text, TOverseerBlockFields::SoilOrderText(3));
}

TEST_F(OverseerPages, PlanPageEditsReachEveryBlockAndClearingMakesTheValuesAbsent) {
    // Only the first block gets a value, so clearing has to work where one block has something to
    // lose and the other has nothing.
    inputs(0).FertP().SetValue(20.0f);
    refresh();
    // Blanks alone count as an empty text, so the value becomes absent instead of failing to
    // convert.
    planPage.edtFertP.Text = "  ";
    planPage.edtFertPValidate();
    EXPECT_FALSE(inputs(0).FertP().Exists());
    EXPECT_FALSE(inputs(1).FertP().Exists());

    planPage.edtFertK.Text = "abc";
    // Text that is no number raises the error before anything is stored, so the value stays
    // absent.
    EXPECT_THROW(planPage.edtFertKValidate(), ConvertError);
    EXPECT_FALSE(inputs(0).FertK().Exists());

    const double before = UndoNow();
    farm.SaveSnapshot();
    planPage.edtSoilOrder.Text = TOverseerBlockFields::SoilOrderText(5);
    planPage.edtSoilOrderValidate();
    EXPECT_EQ(inputs(0).SoilOrder().Value(), 5);
    EXPECT_EQ(inputs(1).SoilOrder().Value(), 5);
    EXPECT_TRUE(inputs(1).SoilOrder().Exists());
    planPage.edtSoilOrder.Text = "";
    planPage.edtSoilOrderValidate();
    EXPECT_FALSE(inputs(0).SoilOrder().Exists());
    // A typed text that matches no item makes the value absent too.
    planPage.edtTopography.Text = "Rolling";
    planPage.edtTopographyValidate();
    // The stored value is the item's index in the list: "" is 0, "Flat" is 1 and "Rolling" is 2.
    EXPECT_EQ(inputs(1).Topography().Value(), 2);
    planPage.edtTopography.Text = "Hilly";
    planPage.edtTopographyValidate();
    EXPECT_FALSE(inputs(1).Topography().Exists());
    farm.Undo(before);
    // Neither value existed when the snapshot was saved, so after the undo both must be absent
    // again.
    EXPECT_FALSE(inputs(0).SoilOrder().Exists());
    EXPECT_FALSE(inputs(1).Topography().Exists());
}

TEST_F(OverseerPages, TheBlockPageEditsItsBlockAndThePlansRegion) {
    inputs(0).Rainfall().SetValue(900.0f);
    refresh();
    EXPECT_EQ(blockPage.edtRainfall.Text, "900");
    EXPECT_FALSE(blockPage.edtRainfall.IsMissing);
    EXPECT_TRUE(blockPage.edtKmFromCoast.IsMissing);

    const double before = UndoNow();
    farm.SaveSnapshot();
    // IsMissing, not the number, decides whether a value exists. With it false a 0 is stored as a
    // real rainfall; with it true, a few lines below, the value is removed although Value was not
    // touched again.
    blockPage.edtRainfall.IsMissing = false;
    blockPage.edtRainfall.Value = 0;
    blockPage.edtRainfallValidate();
    EXPECT_TRUE(inputs(0).Rainfall().Exists()) << "0 is a value";
    EXPECT_EQ(inputs(0).Rainfall().Value(), 0.0f);
    blockPage.edtRainfall.IsMissing = true;
    blockPage.edtRainfallValidate();
    EXPECT_FALSE(inputs(0).Rainfall().Exists());
    // The second block never had a rainfall, and edits on the first block's page must not give it
    // one.
    EXPECT_FALSE(inputs(1).Rainfall().Exists());

    blockPage.edtIrrigMonth1.Text = "March";
    blockPage.edtIrrigMonth1Validate();
    EXPECT_EQ(inputs(0).IrrigMonth1().Value(), 3);
    EXPECT_FALSE(inputs(1).IrrigMonth1().Exists());

    // The region belongs to the plan and not to the block, so an edit on one block's page has to
    // show on the plan page and on the page of the other block.
    blockPage.edtRegion.Text = TOverseerPlanFields::RegionText(14);
    blockPage.edtRegionValidate();
    EXPECT_EQ(plan().Overseer().Region().Value(), 14);
    refresh();
    EXPECT_EQ(planPage.edtRegion.Text, TOverseerPlanFields::RegionText(14));
    TFrameOverseerBlockFields other;
    other.SetSelObject(&block(1));
    other.Refresh();
    EXPECT_EQ(other.edtRegion.Text, TOverseerPlanFields::RegionText(14));
    // Clearing works from the plan page as well, and the undo below must then go back past both
    // region edits to no region at all.
    planPage.edtRegion.Text = "";
    planPage.edtRegionValidate();
    EXPECT_FALSE(plan().Overseer().Region().Exists());

    farm.Undo(before);
    EXPECT_EQ(inputs(0).Rainfall().Value(), 900.0f);
    EXPECT_TRUE(inputs(0).Rainfall().Exists());
    EXPECT_FALSE(inputs(0).IrrigMonth1().Exists());
    EXPECT_FALSE(plan().Overseer().Region().Exists());
}

TEST_F(OverseerPages, ThePageRegistryReachesBothPages) {
    const TDisplayFrameController registry;
    // The same page name is looked up for a farm and then for a block, and the object given
    // decides which page class comes back.
    const TFrameDisplayClass* forFarm = registry.FrameByName(&farm, -1, "Overseer");
    ASSERT_NE(forFarm, nullptr);
    EXPECT_EQ(forFarm->ClassName, "TFrameOverseerPlanFields");
    ASSERT_TRUE(forFarm->Create);
    // The created page is a temporary that lives only until the end of this check, so the cast
    // pointer must not be kept.
    EXPECT_NE(dynamic_cast<TFrameOverseerPlanFields*>(forFarm->Create().get()), nullptr);
    const TFrameDisplayClass* forBlock = registry.FrameByName(&block(1), -1, "Overseer");
    ASSERT_NE(forBlock, nullptr);
    EXPECT_EQ(forBlock->ClassName, "TFrameOverseerBlockFields");
    ASSERT_TRUE(forBlock->Create);
    EXPECT_TRUE(forBlock->InheritsFrom(TFrameProperties::Class()));
}

}  // namespace
}  // namespace verdane::test
