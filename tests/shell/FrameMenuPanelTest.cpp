#include "shell/FrameMenuPanel.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/VerdanePalette.h"
#include "PageMenuTestSupport.h"
#include "controls/model/MenuPanel.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Notes.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/CropList.h"
#include "platform/input/InputEvents.h"
#include "shell/MenuPanelImages.h"
#include "shell/ShellSwitches.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace verdane::test {
namespace {

class FrameMenuPanelTest : public PageMenuTest {
protected:
    // Collapses or expands a header as a click on its arrow does.
    void toggle(const std::string& header) {
        TMenuPanelItem& row = item(header);
        row.SetExpanded(!row.Expanded());
        row.DoOnExpand(row);
    }
};

TEST_F(FrameMenuPanelTest, StartsWithBothHeadersOpenInTheReportsFace) {
    TFrameMenuPanel fresh;
    EXPECT_TRUE(fresh.InputExpanded());
    EXPECT_TRUE(fresh.ReportsExpanded());
    EXPECT_EQ(fresh.Sel, nullptr);
    EXPECT_EQ(fresh.LastView, nullptr);
    EXPECT_FALSE(fresh.Tools);
    EXPECT_FALSE(fresh.Lite);
    EXPECT_EQ(fresh.Color(), VerdanePalette().MenuPanel.Face());
    EXPECT_EQ(fresh.MenuPanel1().Color(), VerdanePalette().MenuPanel.Face());
    EXPECT_TRUE(fresh.MenuPanel1().CanSelectInvisible());
    EXPECT_EQ(fresh.MenuPanel1().Images(), &ImageListMenuPanel());
}

TEST_F(FrameMenuPanelTest, ItemsTakeTheirStyleColoursAndTexts) {
    VerdanePalette().MenuPanelInputs.SetFace(0x00C0E0);
    VerdanePalette().MenuPanel.SetFace(0xE0E0E0);
    VerdanePalette().MenuPanelCompare.SetFace(0xC0E0C0);
    VerdanePalette().MenuPanelCaption.SetFace(0x604020);
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    show(farm);

    const TMenuPanelItem& header = item("Data Input");
    EXPECT_EQ(header.Style(), TMenuItemStyle::isHeader);
    EXPECT_EQ(header.Color(), 0x604020);
    EXPECT_EQ(header.ColorText(), clWhite);
    EXPECT_TRUE(header.Expandable());
    EXPECT_TRUE(header.Expanded());
    EXPECT_FALSE(header.Selectable());

    const TMenuPanelItem& page = item("Harrowby");
    EXPECT_EQ(page.Style(), TMenuItemStyle::isNormal);
    EXPECT_EQ(page.Color(), 0x00C0E0);
    EXPECT_EQ(page.ColorText(), clBlack);
    EXPECT_EQ(page.ImageIndex(), 17);
    EXPECT_TRUE(page.CanSelect());
    EXPECT_EQ(page.Count(), 0);

    const TMenuPanelItem& group = item("Prices");
    EXPECT_EQ(group.Style(), TMenuItemStyle::isDivider);
    EXPECT_EQ(group.ImageIndex(), -1);
    EXPECT_FALSE(group.CanSelect());

    const TMenuPanelItem& diag = item("Herd Costs");
    EXPECT_EQ(diag.Style(), TMenuItemStyle::isNormal);
    EXPECT_EQ(diag.ColorText(), 0xFF00FF);

    EXPECT_EQ(item("Cover").Color(), 0xE0E0E0);

    const TMenuPanelItem& badge = item("N Balance");
    EXPECT_TRUE(badge.CanSelect());
    ASSERT_EQ(badge.Count(), 2);
    const TMenuPanelItem& copy = badge.GetItem(0);
    EXPECT_EQ(copy.Caption(), "N Balance");
    EXPECT_EQ(copy.ImageIndex(), 38);
    EXPECT_FLOAT_EQ(copy.RelSize, 4.0f);
    EXPECT_FALSE(copy.Selectable());
    const TMenuPanelItem& mark = badge.GetItem(1);
    EXPECT_EQ(mark.Caption(), "NEW");
    EXPECT_EQ(mark.ColorText(), 0x0000FF);
    EXPECT_FLOAT_EQ(mark.RelSize, 1.0f);
    EXPECT_TRUE(mark.Bold());
    EXPECT_EQ(mark.Size(), 7);
    EXPECT_FALSE(mark.Selectable());

    show(&m_roots.root());
    EXPECT_EQ(item("Supply").Color(), 0xC0E0C0);
    EXPECT_EQ(item("Compare Reports").Color(), 0x604020);
}

TEST_F(FrameMenuPanelTest, ContainerPagesReplaceTheSeparateReports) {
    VerdanePersist().SetAsBool("ReportContainers", true);
    show(farm);
    const std::vector<std::string> all = captions();
    const auto at = [&all](const std::string& caption) {
        return std::find(all.begin(), all.end(), caption) - all.begin();
    };
    TMenuPanelItem& financial = item("Financial");
    EXPECT_EQ(financial.Style(), TMenuItemStyle::isNormal);
    EXPECT_TRUE(financial.Arrow);
    EXPECT_EQ(financial.ImageIndex(), 47);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Financial"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "Summaries"), 1);
    EXPECT_EQ(item("Summaries").Style(), TMenuItemStyle::isNormal);
    EXPECT_GT(at("Summaries"), at("Milk Solids"));
    EXPECT_LT(at("Summaries"), at("QA Summary"));
    for (const char* gone : {"Profit & Loss", "Cash Forecast", "Gross Margin", "Capital Value",
                             "Supplements ", "Farm Summary ", "Production Summary"})
        EXPECT_FALSE(has(gone)) << gone;
    EXPECT_TRUE(has("Supplements"));
}

TEST_F(FrameMenuPanelTest, DefaultSettingsShowNoContainersAndNoDSMReport) {
    show(farm);
    EXPECT_FALSE(item("Financial").Arrow);
    EXPECT_EQ(item("Financial").Style(), TMenuItemStyle::isDivider);
    EXPECT_EQ(item("Summaries").Style(), TMenuItemStyle::isDivider);
    EXPECT_FALSE(has("DSM Report"));
    EXPECT_FALSE(has("Exclusions"));
    VerdanePersist().SetAsBool("ShowDSM", true);
    frame.Load();
    const std::vector<std::string> all = captions();
    const auto report = std::find(all.begin(), all.end(), "DSM Report");
    ASSERT_NE(report, all.end());
    EXPECT_EQ(*(report - 1), "");
    EXPECT_EQ(*(report - 2), "Milk Solids");
}

TEST_F(FrameMenuPanelTest, CollapsingReportsWhileCoverIsShownSelectsProperties) {
    show(farm);
    ASSERT_EQ(chosen, std::vector<std::string>{"Properties"});
    item("Cover").SetSelected(true);
    EXPECT_EQ(lastView.GetByCode(u'F').Value(), "Cover");
    chosen.clear();

    toggle("Reports");
    EXPECT_FALSE(frame.ReportsExpanded());
    EXPECT_FALSE(has("Cover"));
    EXPECT_FALSE(has("Milk Solids"));
    EXPECT_TRUE(has("Reports"));
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
    EXPECT_EQ(selectedCaption(), "Properties");
    EXPECT_EQ(lastView.GetByCode(u'F').Value(), "Properties");

    chosen.clear();
    toggle("Reports");
    EXPECT_TRUE(frame.ReportsExpanded());
    EXPECT_TRUE(has("Cover"));
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
    EXPECT_EQ(selectedCaption(), "Properties");
}

// A press on the header's caption, well right of its arrow, folds and unfolds the group.
TEST_F(FrameMenuPanelTest, APressOnAHeadersCaptionFoldsItsGroup) {
    show(farm);
    panel().SetBounds(0, 0, 150, 900);
    const auto pressCaption = [this](const std::string& header) {
        panel().Rebuild();
        const TMenuPanelRect& row = item(header).Frame();
        const int x = row.XMid();
        ASSERT_GT(x - row.Left, 20) << "beside the arrow's zone";
        MouseEvent press;
        press.Shift = TShiftState{ShiftKey::ssLeft};
        press.X = x;
        press.Y = row.YMid();
        panel().Inner().MouseDown(press);
        MouseEvent release = press;
        release.Shift = {};
        panel().Inner().MouseUp(release);
    };
    pressCaption("Reports");
    EXPECT_FALSE(frame.ReportsExpanded());
    EXPECT_FALSE(has("Cover"));
    pressCaption("Reports");
    EXPECT_TRUE(frame.ReportsExpanded());
    EXPECT_TRUE(has("Cover"));
    pressCaption("Data Input");
    EXPECT_FALSE(frame.InputExpanded());
    EXPECT_FALSE(has("Schedules"));
}

TEST_F(FrameMenuPanelTest, WithBothHeadersClosedNothingIsSelected) {
    show(farm);
    toggle("Reports");
    chosen.clear();
    toggle("Data Input");
    EXPECT_EQ(captions(), (std::vector<std::string>{"Data Input", "Reports"}));
    EXPECT_FALSE(item("Data Input").Expanded());
    EXPECT_FALSE(item("Reports").Expanded());
    EXPECT_FALSE(panel().AnySelected());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(lastView.GetByCode(u'F').Value(), "Properties");
}

TEST_F(FrameMenuPanelTest, ARememberedPageIsSelectedAgainForTheNextObjectOfItsKind) {
    auto& enterprise = *farm->Plan()->Enterprises().FindOrCreateEnterprise(TSpecies::spDairy);
    TMob& first = *enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
    TMob& second = *enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
    show(&first);
    item("Performance").SetSelected(true);
    chosen.clear();
    show(&second);
    EXPECT_EQ(chosen, std::vector<std::string>{"Performance"});
    EXPECT_EQ(selectedCaption(), "Performance");
    // Another kind keeps its own.
    chosen.clear();
    show(farm);
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
}

TEST_F(FrameMenuPanelTest, ARememberedMatingPageOfAMobThatCannotBeMatedFallsBack) {
    auto& enterprise = *farm->Plan()->Enterprises().FindOrCreateEnterprise(TSpecies::spBeef);
    TMob& steers = *enterprise.Mobs().AddSpeciesItem(TSpecies::spBeef);
    steers.MobClass().Sex().SetSex(TSexType::sxSteer);
    lastView.GetByCode(u'M').SetValue("Mating & Calving");
    show(&steers);
    EXPECT_TRUE(has("Mating & Calving"));
    EXPECT_FALSE(item("Mating & Calving").Enabled());
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
    EXPECT_EQ(selectedCaption(), "Properties");
}

TEST_F(FrameMenuPanelTest, ARememberedNameOfTwoItemsSelectsOnceAndAnUnknownOneFallsBack) {
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    lastView.GetByCode(u'F').SetValue("Model Days");
    show(farm);
    EXPECT_EQ(chosen, std::vector<std::string>{"Model Days"});
    EXPECT_EQ(panel().Master().SelCount(), 1);
    chosen.clear();
    lastView.GetByCode(u'F').SetValue("No Such Page");
    frame.Load();
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
}

TEST_F(FrameMenuPanelTest, NotesCarryTheirCountAndAreRememberedWithout) {
    for (int i = 0; i < 3; ++i) farm->Notes().AddItem();
    show(farm);
    item("Notes (3)").SetSelected(true);
    EXPECT_EQ(lastView.GetByCode(u'F').Value(), "Notes");
    chosen.clear();
    frame.Load();
    EXPECT_EQ(chosen, std::vector<std::string>{"Notes (3)"});
    farm->Notes().AddItem();
    frame.UpdateMenuCounts();
    EXPECT_TRUE(has("Notes (4)"));
    EXPECT_EQ(selectedCaption(), "Notes (4)");
}

TEST_F(FrameMenuPanelTest, UpdateMenuCountsCountsTheBlocksVisibleCrops) {
    auto* block = static_cast<TPastoralBlock*>(farm->Plan()->Blocks().PastoralList().AddItem());
    show(block);
    EXPECT_TRUE(has("Crops"));
    const TMonthRange& display = *farm->FarmCal()->Display();
    auto& crop = *static_cast<TCrop*>(block->Crops().AddItem());
    crop.SetDate1(display.StartDate() + 10);
    crop.SetDate2(display.StartDate() + 40);
    EXPECT_TRUE(has("Crops"));
    frame.UpdateMenuCounts();
    EXPECT_TRUE(has("Crops (1)"));
    EXPECT_FALSE(has("Crops"));
    EXPECT_TRUE(has("Nitrogen"));
    frame.Load();
    EXPECT_TRUE(has("Crops (1)"));
}

TEST_F(FrameMenuPanelTest, UpdateMenuCountsNeedsASelection) {
    for (int i = 0; i < 2; ++i) farm->Notes().AddItem();
    show(farm);
    EXPECT_TRUE(has("Notes (2)"));
    farm->Notes().AddItem();
    sel.Clear();
    frame.UpdateMenuCounts();
    EXPECT_TRUE(has("Notes (2)"));
}

TEST_F(FrameMenuPanelTest, NoOpenFarmGivesAnEmptyMenuAndNoEvent) {
    sel.SetSelObject(farm);
    sel.Clear();
    m_roots.root().CloseAll();
    farm = nullptr;
    show(&m_roots.root());
    EXPECT_EQ(panel().Count(), 0);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FrameMenuPanelTest, CtrlClickRelaysTheItemWithoutSelecting) {
    std::vector<std::string> opened;
    frame.OnCtrlClick = [&opened](TMenuPanelItem& clicked) { opened.push_back(clicked.Caption()); };
    show(farm);
    TMenuPanelItem& cover = item("Cover");
    cover.DoOnCtrlClick(cover);
    EXPECT_EQ(opened, std::vector<std::string>{"Cover"});
    EXPECT_EQ(selectedCaption(), "Properties");
}

TEST_F(FrameMenuPanelTest, RefreshColorTakesTheNewFaceAndRebuilds) {
    show(farm);
    chosen.clear();
    VerdanePalette().MenuPanel.SetFace(0x336699);
    frame.RefreshColor();
    EXPECT_EQ(frame.Color(), 0x336699);
    EXPECT_EQ(panel().Color(), 0x336699);
    EXPECT_EQ(item("Cover").Color(), 0x336699);
    EXPECT_EQ(chosen, std::vector<std::string>{"Properties"});
}

TEST_F(FrameMenuPanelTest, TheIconsAreDistinctPicturesOnTheKeyColour) {
    const MenuPanelImages& images = ImageListMenuPanel();
    std::vector<Bitmap> seen;
    for (int i = 0; i < MenuPanelImages::IconCount; ++i) {
        SCOPED_TRACE(i);
        const Bitmap icon = images.GetBitmap(i);
        ASSERT_EQ(icon.Width(), 16);
        ASSERT_EQ(icon.Height(), 16);
        EXPECT_EQ(icon.Pixel(0, 15), 0xFF00FF);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), icon), 0);
        seen.push_back(icon);
    }
    EXPECT_EQ(images.GetBitmap(-1).Width(), 0);
    EXPECT_EQ(images.GetBitmap(48).Width(), 0);
}

}  // namespace
}  // namespace verdane::test
