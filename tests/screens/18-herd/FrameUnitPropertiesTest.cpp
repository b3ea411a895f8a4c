/*
 * Checks the page that shows a unit's name, colour and areas, both for a single unit and for the
 * whole farm, which is selected as unit -1. The fixture fills a generated farm, adds a unit
 * without blocks, and show() builds a page on the plan. The tests then call the page's event
 * methods directly and compare its fields with the plan's data. Page and test work on the same
 * plan objects, so an edit made through the page can be read back from the TFarmlet itself.
 */
#include "screens/18-herd/FrameUnitProperties.h"

#include "../../farm/FarmTestSupport.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/Error.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Named, so that its file-local names stay apart from those of other files in a unity batch.
namespace verdane::test::unit_properties {
namespace {

// The standard farm System 2 of 2020 with a second farm unit "Runoff" to which no block belongs.
class UnitPropertiesTest : public ::testing::Test {
protected:
    UnitPropertiesTest() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        TFarmletData& units = plan().Farmlets();
        // The count before the item is added is the index the new unit will get: with n units at 0
        // to n - 1, "Runoff" lands at n.
        m_runoff = units.Count();
        static_cast<TFarmlet*>(units.List().AddItem())->SetName("Runoff");
    }
    TPlan& plan() { return *m_farm.Plan(); }
    TFarmlet& unit(int index) { return *plan().Farmlets().GetUnit(index); }
    // Each call replaces the page, so a reference from an earlier call no longer holds. Plan and
    // unit are both set before Refresh, which fills the fields from them.
    TFrameUnitProperties& show(int unit) {
        m_page = std::make_unique<TFrameUnitProperties>();
        m_page->SetSelObject(&plan());
        m_page->SetSelUnit(unit);
        m_page->Refresh();
        return *m_page;
    }

    // Members are destroyed in reverse order of declaration: the page goes first, while the plan
    // it points to still exists, and the settings go last.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    // Must stay declared after m_root, because its initializer calls m_root.AddFarm().
    TFarm& m_farm;
    int m_runoff = 0;
    std::unique_ptr<TFrameUnitProperties> m_page;
};

TEST_F(UnitPropertiesTest, ThePlansPropertiesMenuItemOpensThePageThroughTheRegistry) {
    const auto rows = PageMenuRows(PageMenuKind::Plan);
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const PageMenuRow& row) {
        return std::string(row.Caption) == "Properties";
    }));
    const TFrameDisplayClass* found =
        TDisplayFrameController().FrameByName(&plan(), -1, "Properties");
    // An assertion rather than an expectation, since the next step creates the page through this
    // pointer.
    ASSERT_EQ(found, &TFrameUnitProperties::Class());
    const std::unique_ptr<TFrameDisplay> view = found->Create();
    EXPECT_EQ(view->Title().PageName(), "Unit Properties");
    EXPECT_EQ(view->Title().UID, 374u);
    EXPECT_TRUE(view->Editable);
    EXPECT_TRUE(view->UnitAware);
    // The page has no table: the console's dump says so.
    std::ostringstream dump;
    EXPECT_THROW(
        TDisplayFrameController().DataDumpPage(&plan(), -1, "", "properties", false, false, dump),
        Error);
    // The error must come before any output, so a partly written dump would fail here.
    EXPECT_EQ(dump.str(), "");
}

TEST_F(UnitPropertiesTest, TheWholeFarmShowsAReadOnlyNameNoColourTextAndItsAreas) {
    TFrameUnitProperties& page = show(-1);
    // Addresses are compared: the page must hold the plan's own whole-farm unit, not a copy.
    EXPECT_EQ(page.Unit(), &plan().Farmlets().WholeFarm());
    // The name depends on the selection: a page just created calls itself "Unit Properties".
    EXPECT_EQ(page.Title().PageName(), "Properties");
    EXPECT_TRUE(page.edtName().ReadOnly);
    EXPECT_EQ(page.pnlColor().Text, "");
    EXPECT_FALSE(page.ImageOutputsEnabled());
    EXPECT_FALSE(page.TextOutputsEnabled());

    TBlocks& blocks = plan().Blocks();
    // Being above zero matters, as the comparisons that follow would also hold if both sides were
    // zero.
    EXPECT_GT(page.edtTotalArea().Value, 0);
    EXPECT_FLOAT_EQ(page.edtTotalArea().Value, blocks.GetAreaTotal(-1));
    EXPECT_FLOAT_EQ(page.edtFarmArea().Value, blocks.GetAreaFarm(-1));
    // Total and farm area come from the blocks, but effective and grazing area come from the land
    // periods of all units.
    const TAreaData& area = plan().LandPeriods().AllUnits().Display().Data().Area();
    EXPECT_GT(page.edtGrazingArea().Value, 0);
    EXPECT_FLOAT_EQ(page.edtEffectiveArea().Value, area.Effective());
    EXPECT_FLOAT_EQ(page.edtGrazingArea().Value, area.Pasture());
    for (const PropertyField* field : {&page.edtTotalArea(), &page.edtFarmArea(),
                                       &page.edtEffectiveArea(), &page.edtGrazingArea()}) {
        EXPECT_EQ(field->Decimals, 1);
        EXPECT_TRUE(field->ReadOnly);
    }

    // Its colour is not the user's to choose.
    int asked = 0;
    // The chooser would answer red, so a click that got through would both raise the count and
    // change the colour.
    page.OnChooseColor = [&](TColor) -> std::optional<TColor> {
        ++asked;
        return RGB(255, 0, 0);
    };
    page.pnlColorClick();
    EXPECT_EQ(asked, 0);
}

TEST_F(UnitPropertiesTest, AUnitWithoutBlocksHasNoEffectiveOrGrazingArea) {
    // States the precondition: without blocks the unit has no land period list at all, and the
    // page has to show zeros instead of reading through the null.
    ASSERT_EQ(plan().LandPeriods().GetByUnit(m_runoff), nullptr);
    TFrameUnitProperties& page = show(m_runoff);
    EXPECT_EQ(page.Unit(), &unit(m_runoff));
    EXPECT_EQ(page.edtName().Text, "Runoff");
    EXPECT_FALSE(page.edtName().ReadOnly);
    EXPECT_EQ(page.edtTotalArea().Value, 0.0f);
    EXPECT_EQ(page.edtEffectiveArea().Value, 0.0f);
    EXPECT_EQ(page.edtGrazingArea().Value, 0.0f);
}

TEST_F(UnitPropertiesTest, ANameIsStoredWithACapitalAndAnEmptyOneKeepsTheOld) {
    TFrameUnitProperties& page = show(m_runoff);
    // Only the first letter is raised, and the result goes both to the unit and back into the edit
    // field.
    page.edtNameValidate("north");
    EXPECT_EQ(unit(m_runoff).Name(), "North");
    EXPECT_EQ(page.edtName().Text, "North");
    page.edtNameValidate("");
    EXPECT_EQ(unit(m_runoff).Name(), "North");

    // Tidied up while typed: the same rule.
    page.edtNameChange("");
    // edtNameChange only holds the typed text; TidyUp is what stores it. An empty pending text
    // leaves "North" in place.
    page.TidyUp();
    EXPECT_EQ(unit(m_runoff).Name(), "North");
    page.edtNameChange("south block");
    page.TidyUp();
    // Later words keep their case: "south block" does not become "South Block".
    EXPECT_EQ(unit(m_runoff).Name(), "South block");
    // Validated, the typed text is no longer pending.
    page.edtNameChange("east");
    page.edtNameValidate("West");
    // If "east" were still pending, this call would overwrite "West" with "East".
    page.TidyUp();
    EXPECT_EQ(unit(m_runoff).Name(), "West");
}

TEST_F(UnitPropertiesTest, TheColourPanelShowsItsTextAndTheChooserStoresAColour) {
    TFarmlet& runoff = unit(m_runoff);
    runoff.SetColor(RGB(0, 128, 255));
    TFrameUnitProperties& page = show(m_runoff);
    EXPECT_EQ(page.pnlColor().Text, "Click here to edit colour...");
    EXPECT_EQ(page.pnlColor().FontColor, clBlack);
    EXPECT_EQ(page.pnlColor().Color, runoff.Color());
    {
        // The diagnostic switch is held on for this block only; the page must be refreshed under
        // it to show the colour value as text.
        const ProgramSwitchGuard reports(TProgramSwitch::DgnReports, true);
        page.Refresh();
        // TColor keeps blue in the higher byte and red in the lowest, so RGB(0, 128, 255) reads as
        // 00, FF, 80, 00.
        EXPECT_EQ(page.pnlColor().Text, "$00FF8000");
        EXPECT_EQ(page.pnlColor().FontColor, runoff.TextColor());
    }

    std::vector<TColor> offered;
    // Empty means that the user cancelled. The chooser captures it by reference, so assigning it
    // later changes the next reply.
    std::optional<TColor> answer;
    page.OnChooseColor = [&](TColor current) {
        offered.push_back(current);
        return answer;
    };
    // The cancelled choice: the chooser is asked, but the unit keeps its colour.
    page.pnlColorClick();
    EXPECT_EQ(runoff.Color(), RGB(0, 128, 255));
    answer = RGB(10, 20, 30);
    page.pnlColorClick();
    // Both clicks were offered the old colour, because the new one is stored only after the second
    // answer.
    EXPECT_EQ(offered, (std::vector<TColor>{RGB(0, 128, 255), RGB(0, 128, 255)}));
    EXPECT_EQ(runoff.Color(), RGB(10, 20, 30));
    EXPECT_EQ(page.pnlColor().Color, RGB(10, 20, 30));

    // Locked: no text, no chooser, a read-only name.
    page.SetLocked(true);
    page.Refresh();
    EXPECT_EQ(page.pnlColor().Text, "");
    EXPECT_TRUE(page.edtName().ReadOnly);
    page.pnlColorClick();
    // Still the two earlier calls: the click on the locked page did not reach the chooser.
    EXPECT_EQ(offered.size(), 2u);
}

TEST_F(UnitPropertiesTest, TheAreaHelpImageAsksForTheAreaPage) {
    TFrameUnitProperties& page = show(-1);
    std::vector<std::string> pages;
    page.OnHelp = [&](TFrameDisplay&, const std::string& help) { pages.push_back(help); };
    page.imgHelpAreaClick();
    EXPECT_EQ(pages, std::vector<std::string>{"Area"});
}

TEST_F(UnitPropertiesTest, TheTwoCardsAreArrangedOnTheBackPanel) {
    TFrameUnitProperties& page = show(-1);
    EXPECT_EQ(page.pnlName().Heading(), "Name");
    EXPECT_EQ(page.pnlArea().Heading(), "Area");
    EXPECT_EQ(page.Cards().Count(), 2);
    // The back panel is two units wider and higher than the room its cards ask for.
    EXPECT_EQ(page.PanelBack().Width(), page.Cards().RequiredWidth() + 2);
    EXPECT_EQ(page.PanelBack().Height(), page.Cards().RequiredHeight() + 2);
    EXPECT_EQ(page.pnlName().Panel().Color(), page.Palette().PropertiesSubPanel.Face());
}

}  // namespace
}  // namespace verdane::test::unit_properties
