/*
 * Builds the page menu for one selected object of the farm tree at a time and compares what it
 * shows with captions written out in the test. A test first puts the farm, the frame flags or the
 * stored settings into the wanted state, then selects the object and loads the frame, and last
 * reads the panel back. That order matters: a change made after loading is checked only once the
 * menu has been loaded again. The full lists go through one helper that runs them with the
 * diagnostics switch off and then on. The narrower tests look up single captions, their enabled
 * state or their neighbours.
 */
#include "Common/ProgramSwitches.h"
#include "PageMenuTestSupport.h"
#include "dairy/Dairy.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/General.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceType.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/ShellSwitches.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace verdane::test {
namespace {

// The text colour that no row may have while the diagnostics switch is off. Ordinary rows are
// checked against clBlack in SettingsAddTheirItems.
constexpr TColor fuchsiaText = 0xFF00FF;

// Sheep, beef and deer mobs have no classes of their own yet: a dairy mob that answers another
// species stands in for them.
class SpeciesStandInMob : public TDairy {
public:
    // The species takes effect only once construction is over: while the TDairy constructor runs,
    // a call of Species() still reaches the base class's own version, and m_species is not yet
    // set.
    SpeciesStandInMob(TUndoObject* parent, TSpecies species) : TDairy(parent), m_species(species) {}
    TSpecies Species() const override { return m_species; }

private:
    TSpecies m_species;
};

// Each kind's menu read from the tables for a fixture of that kind, with the diagnostics switch
// off and on: off, no diagnostic page, no "Diagnostics" or "Diagnostic" group and no divider
// marked switch; on, all of them in their places.
class PageMenusTest : public PageMenuTest {
protected:
    // A new plan has one farm unit; adds units up to the count.
    void unitsTo(int count) {
        // Units are only added, so a plan that already has more than the count is left as it is
        // and fails the check below. For a new plan, unitsTo(1) adds nothing and unitsTo(2) adds
        // one.
        TFarmletData& units = farm->Plan()->Farmlets();
        while (units.Count() < count) units.List().AddItem();
        // A failed ASSERT leaves this helper only; the calling test goes on with the wrong number
        // of units and will probably report a menu mismatch as well.
        ASSERT_EQ(units.Count(), count);
    }

    // Rows are written as for shownWith. For example, {"Milk", "!", "!Mob Linkages"} expects just
    // "Milk" in the first pass and "Milk", "", "Mob Linkages" in the second. A row "" without the
    // mark is a divider expected in both passes.
    void expectMenu(TStoreObject* object, std::initializer_list<const char*> rows) {
        // The pass with the switch on comes last, so the panel still holds that fuller menu when
        // the helper returns. Checks that a test makes after expectMenu, without another show(),
        // read that menu.
        for (const bool switchOn : {false, true}) {
            SCOPED_TRACE(switchOn ? "switch on" : "switch off");
            // Has to stand before show(), because the menu is built there. Being local to the loop
            // body, it is destroyed before the next pass makes its own.
            const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, switchOn);
            show(object);
            // Compares whole lists, so order, repeated captions and trailing blanks all count:
            // "Cover" and "Cover " are different rows.
            EXPECT_EQ(captions(), shownWith(rows, switchOn));
            // The checks below hold only with the switch off; with it on, diagnostic rows are
            // expected.
            if (switchOn) continue;
            for (int i = 0; i < panel().Count(); ++i) {
                const TMenuPanelItem& row = panel().GetItem(i);
                // Independent of the written list: a diagnostic page entered there without its "!"
                // would pass the comparison above but is still caught here by its colour.
                EXPECT_NE(row.ColorText(), fuchsiaText) << row.Caption();
                // Only dividers are tested by caption, and only for the exact text, so a page such
                // as "PGR Diagnostic" is left to the colour check.
                if (row.Style() == TMenuItemStyle::isDivider) {
                    EXPECT_NE(row.Caption(), "Diagnostics");
                    EXPECT_NE(row.Caption(), "Diagnostic");
                }
            }
        }
    }

    // Some tests use the returned enterprise, while DeerSpeciesGroup calls this only for its
    // effect on the plan and drops the result.
    TEnterprise& enterprise(TSpecies species) {
        return *farm->Plan()->Enterprises().FindOrCreateEnterprise(species);
    }

    // Returns a reference to a mob held by the enterprise's mob list, not a copy, so what a test
    // sets on it is seen by the next show(). Each call adds another mob.
    TMob& mob(TSpecies species) {
        TMobList& mobs = enterprise(species).Mobs();
        if (species == TSpecies::spDairy) return *mobs.AddSpeciesItem(species);
        return *static_cast<TMob*>(mobs.Add(std::make_unique<SpeciesStandInMob>(&mobs, species)));
    }

    // A new contract of the pricing, supplied by the farm's dairy enterprise.
    void supplyMilk(TMilkPriceType pricing) {
        // Only mpSimple starts from a simple contract. Every other pricing, mpBrazil included,
        // starts from a Fonterra contract and is told apart by the SetPricing call that follows.
        TMilkContractList& contracts = farm->MilkContracts();
        TMilkContract* contract = pricing == TMilkPriceType::mpSimple
                                      ? contracts.AddSimpleContract()
                                      : contracts.AddFonterraContract();
        contract->SetPricing(pricing);
        // Points the enterprise at the newest contract. Contracts made by earlier calls are not
        // removed here, which matters to a test that calls this several times.
        enterprise(TSpecies::spDairy).SetMilkContract(contract);
    }
};

TEST_F(PageMenusTest, AllFarms) {
    // Of these 43 rows six carry the mark, so 37 are expected with the switch off and 43 with it
    // on. Trailing blanks keep the comparison pages apart from the combined ones: "Profit & Loss "
    // stands under "Compare Reports" and "Profit & Loss" under "Financial".
    expectMenu(&m_roots.root(), {"Properties",
                                 "Compare Reports",
                                 "Profit & Loss ",
                                 "Gross Margin ",
                                 "!Diagnostics",
                                 "!Profitability ",
                                 "!Operating Expenses",
                                 "",
                                 "Supply",
                                 "Demand",
                                 "Supply-Demand",
                                 "Cover ",
                                 "Greenhouse Gas ",
                                 "",
                                 "Physical Summary ",
                                 "Milk Solids",
                                 "BCS",
                                 "QA Summary",
                                 "Monthly Summary",
                                 "",
                                 "Farm Summary ",
                                 "Production Summary",
                                 "Combined Reports",
                                 "Financial",
                                 "Profit & Loss",
                                 "Cash Forecast",
                                 "Gross Margin",
                                 "Capital Value",
                                 "!Profitability",
                                 "Farm",
                                 "Cover",
                                 "Supply/Demand",
                                 "Physical Summary",
                                 "Greenhouse Gas",
                                 "Pasture",
                                 "Land Use",
                                 "Pasture Growth",
                                 "!PGR Diagnostic",
                                 "Quality",
                                 "Stock",
                                 "Stock Rec.",
                                 "Intake",
                                 "!Allowance Plot"});
}

// One farm unit, default settings, a dairy enterprise on a Fonterra-priced contract.
TEST_F(PageMenusTest, FarmInTheNormalMode) {
    // Adds nothing to a new plan; it states the fixture's condition and fails if a plan no longer
    // starts with one unit. The list below has "Mob Sizes", where the two-unit fixtures have
    // "Mobs/Farmlets".
    unitsTo(1);
    // Needed for "Payments by Month" and "Season Summary" in the list; without a contract neither
    // page is shown, as MilkPaymentPagesFollowThePriceTypeOfTheContracts checks.
    supplyMilk(TMilkPriceType::mpAutoFonterra);
    // Some captions occur twice on purpose, such as "Milk" and the marked "Model Days", and both
    // occurrences must be there. The bare "!" rows are dividers without a caption that come and go
    // with the switch.
    expectMenu(farm, {"Data Input",
                      "Properties",
                      "Harrowby",
                      "Notes",
                      "Prices",
                      "Schedules",
                      "Contracts",
                      "Tax Values",
                      "Milk Prices",
                      "Sharing",
                      "!Herd Costs",
                      "!Miscellaneous",
                      "Expenses",
                      "Databases",
                      "Crops & Feeds",
                      "Pasture Types",
                      "Dressing Out",
                      "Breeding Methods",
                      "Calving Spreads",
                      "Utilisation Patterns",
                      "!BVs Genetic",
                      "!BVs Economic",
                      "",
                      "Pasture Covers",
                      "Supplements",
                      "Overseer",
                      "Reports",
                      "Financial",
                      "Profit & Loss",
                      "Cash Forecast",
                      "Gross Margin",
                      "Capital Value",
                      "!Diagnostics",
                      "!Profitability",
                      "!Operating Expenses",
                      "!Cash Flow",
                      "!Gross Margin Old",
                      "Farm",
                      "!Production",
                      "Cover",
                      "Supply/Demand",
                      "Physical Summary",
                      "Supplements ",
                      "Greenhouse Gas",
                      "N Balance",
                      "Pasture",
                      "Land Use",
                      "Pasture Growth",
                      "!PGR Diagnostic",
                      "!PGR Targets",
                      "!Model Days",
                      "Compare Growth",
                      "Quality",
                      "Stock",
                      "Mob Sizes",
                      "Stock Rec.",
                      "Transactions",
                      "Allocation",
                      "Intake",
                      "BCS",
                      "Weight Rec.",
                      "!Colostrum",
                      "Milk",
                      "Milk",
                      "Payments by Month",
                      "Season Summary",
                      "Milk Solids",
                      "QA Summary",
                      "Monthly Management Report",
                      "Summaries",
                      "Farm Summary ",
                      "Production Summary",
                      "!",
                      "!DB KPIs",
                      "!EventDump",
                      "!Tuhono Whenua",
                      "!Diagnostic",
                      "!Counts",
                      "!Model Days",
                      "!Growth Rates - diagnostic",
                      "!Allowance Plot",
                      "!",
                      "!Mob Linkages"});
}

TEST_F(PageMenusTest, FarmInTheMonitoringMode) {
    // Set before the menu is loaded. It need not be put back, since GoogleTest makes a new
    // fixture, and so a new frame, for each test.
    frame.Tools = true;
    // Only "Profitability" is marked, so the two passes expect 18 and 19 rows.
    expectMenu(farm,
               {"Data Input", "Harrowby", "Supplements", "Notes", "Databases", "Crops & Feeds",
                "Reports", "Farm Summary ", "Production Summary", "Physical Summary",
                "Profit & Loss", "!Profitability", "Monthly Management Report", "Stock",
                "Stock Rec.", "Sales", "Purchases", "Deaths", "Transfers"});
}

TEST_F(PageMenusTest, FarmInTheFeedWedgeMode) {
    frame.Lite = true;
    // Seven of the 34 rows are marked, which leaves 27 with the switch off. Blanks matter here
    // too: "Feed Wedge" is near the top and "Feed Wedge " among the reports, "Cover   " ends in
    // three blanks, and "Farm Summary" has none, unlike in the other two modes.
    expectMenu(farm, {"Data Input",
                      "Feed Wedge",
                      "Setup",
                      "Land",
                      "Animals",
                      "Recording",
                      "Crops",
                      "Nitrogen",
                      "Covers",
                      "Paddock Allocation",
                      "Supplements",
                      "Notes",
                      "Databases",
                      "Crops & Feeds",
                      "Utilisation Patterns",
                      "Reports",
                      "Paddock List",
                      "Cover Measurements",
                      "Paddock Allocation ",
                      "Growth Rate ",
                      "Cover   ",
                      "!Supply/Demand",
                      "!Allocation",
                      "!Net Growth",
                      "!Quality",
                      "!Daily",
                      "Feed Wedge ",
                      "Farm Reports",
                      "Farm Summary",
                      "Production Summary",
                      "Physical Summary",
                      "Profit & Loss",
                      "!",
                      "!Diagnostics"});
}

// The two flags do not add up to a joint menu, nor does one of them win: with both set the panel
// stays empty.
TEST_F(PageMenusTest, FarmWithBothModesSetHasNoItems) {
    frame.Tools = true;
    frame.Lite = true;
    show(farm);
    EXPECT_EQ(panel().Count(), 0);
    // With no rows there is nothing to select, so the select handler must not have run and no page
    // is remembered.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(PageMenusTest, MilkPaymentPagesFollowThePriceTypeOfTheContracts) {
    const struct {
        const char* name;
        // Empty means that supplyMilk is not called for the row.
        std::optional<TMilkPriceType> pricing;
        bool byMonth;
        bool simple;
    } rows[] = {
        {"no contract", std::nullopt, false, false},
        {"Fonterra", TMilkPriceType::mpFonterra, true, false},
        {"automatic Fonterra", TMilkPriceType::mpAutoFonterra, true, false},
        {"simple", TMilkPriceType::mpSimple, false, true},
        {"Brazil", TMilkPriceType::mpBrazil, false, false},
    };
    // The rows share one farm and build on each other, so their order counts. "no contract" has to
    // come first, as nothing takes a contract away again. When "simple" runs, two Fonterra
    // contracts have been made before it, yet the monthly pages must be gone: the pages follow the
    // contract the enterprise is on now.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.pricing) supplyMilk(*row.pricing);
        show(farm);
        // For mpBrazil all three pages are expected to be missing, although supplyMilk starts that
        // contract as a Fonterra one.
        EXPECT_EQ(has("Payments by Month"), row.byMonth);
        EXPECT_EQ(has("Season Summary"), row.byMonth);
        EXPECT_EQ(has("Payments - Simple"), row.simple);
    }
}

// Two farm units, on a UK farm.
TEST_F(PageMenusTest, PlanOfAUKFarmWithTwoUnits) {
    unitsTo(2);
    // The region belongs to the farm, yet it also affects the menu of the plan below it, which
    // here says "Forage & Feeds".
    farm->Context().SetRegion(11);
    // The closing divider and "Mob Linkages" carry no mark here, so they are expected in both
    // passes; in the farm's own menu they appear only with the switch on.
    expectMenu(farm->Plan(), {"Data Input",
                              "Properties",
                              "Forage & Feeds",
                              "Reports",
                              "Financial",
                              "Gross Margin",
                              "Capital Value",
                              "Farm",
                              "Pasture Growth",
                              "!PGR Diagnostic",
                              "!PGR Targets",
                              "Intake",
                              "!Farm Demand",
                              "Supply/Demand",
                              "Cover",
                              "Production",
                              "Greenhouse Gas",
                              "N Balance",
                              "Physical Summary",
                              "Pasture",
                              "Land Use",
                              "Quality",
                              "Stock",
                              "Mobs/Farmlets",
                              "Stock Rec.",
                              "Sales",
                              "Transactions",
                              "Allocation",
                              "",
                              "Mob Linkages"});
}

TEST_F(PageMenusTest, UKFarmNamesItsSchedulesAndSupplementsByTheUKLabels) {
    farm->Context().SetRegion(11);
    show(farm);
    EXPECT_TRUE(has("Beef & Lamb Prices"));
    // The input page changes its name, but the report page "Supplements " keeps its own. The
    // lookup compares whole captions, so the trailing blank is what lets the last two checks hold
    // together.
    EXPECT_TRUE(has("Forage & Feeds"));
    EXPECT_FALSE(has("Schedules"));
    EXPECT_FALSE(has("Supplements"));
    EXPECT_TRUE(has("Supplements "));
}

TEST_F(PageMenusTest, PastoralBlockWithTheFarmUnitsShown) {
    // Set explicitly, so that the test does not lean on the default; the next test is its
    // counterpart.
    farm->SetShowFarmlets(true);
    TStoreObject* block =
        static_cast<TStoreObject*>(farm->Plan()->Blocks().PastoralList().AddItem());
    expectMenu(block, {"Data Input", "Properties", "Pasture Growth ", "Crops", "Nitrogen",
                       "Pasture Covers", "Paddocks", "Overseer", "Reports", "Pasture Growth",
                       "!PGR Diagnostic", "!PGR Targets", "Intake", "Supply/Demand", "Cover",
                       "!Quality", "", "Land Use", "Greenhouse Gas"});
}

TEST_F(PageMenusTest, PastoralBlockWithTheFarmUnitsHidden) {
    farm->SetShowFarmlets(false);
    TStoreObject* block =
        static_cast<TStoreObject*>(farm->Plan()->Blocks().PastoralList().AddItem());
    // Nine rows fewer than with the units shown: "Pasture Covers" and the reports from "Pasture
    // Growth" to the divider before "Land Use" are gone. "Pasture Growth " with the blank is an
    // input page and stays. No row is marked, so both passes expect the same ten.
    expectMenu(block, {"Data Input", "Properties", "Pasture Growth ", "Crops", "Nitrogen",
                       "Paddocks", "Overseer", "Reports", "Land Use", "Greenhouse Gas"});
}

// No "Reports" header that would head nothing.
TEST_F(PageMenusTest, ForestryAndOtherBlocks) {
    // With this setting on, a pastoral block gets its long menu, so the short one expected below
    // comes from the kind of block and not from hidden units.
    farm->SetShowFarmlets(true);
    TBlocks& blocks = farm->Plan()->Blocks();
    // The cast gives both entries the same pointer type, which a braced list in a range-based for
    // needs.
    for (TBlockGroup* group :
         {static_cast<TBlockGroup*>(&blocks.Forestry()), blocks.GetByIndex(2)}) {
        TStoreObject* block = static_cast<TStoreObject*>(group->List().AddItem());
        // Both groups run through the same expectation, so the block's name is what tells their
        // failures apart.
        SCOPED_TRACE(block->Name());
        expectMenu(block, {"Data Input", "Properties"});
    }
}

TEST_F(PageMenusTest, BlockGroup) {
    // The group itself is selected, with no block added to it; unlike its blocks it has no "Data
    // Input" row.
    expectMenu(&farm->Plan()->Blocks().Forestry(), {"Properties"});
}

// A sheep enterprise of a one-unit plan, with "ShowExclusions" on.
TEST_F(PageMenusTest, SheepEnterprise) {
    // Brings in the "Exclusions" row after "Properties"; it has to be on before the menu is built.
    VerdanePersist().SetAsBool("ShowExclusions", true);
    unitsTo(1);
    // "Transactions" is listed twice, the second time marked, so one is expected with the switch
    // off and two with it on. "Intake" and "Milk" appear twice in both passes.
    expectMenu(&enterprise(TSpecies::spSheep),
               {"Data Input",     "Properties", "Exclusions",   "Numbers",
                "Reports",        "Financial",  "Gross Margin", "Capital Value",
                "Intake",         "Allocation", "Intake",       "!Production",
                "Greenhouse Gas", "!BCS",       "Transactions", "Mob Sizes",
                "Stock Rec.",     "Shearings",  "Weight Rec.",  "!Transactions",
                "Sales",          "Purchases",  "Deaths",       "Transfers",
                "Milk",           "Milk",       "!Counts",      "!",
                "!Mob Linkages"});
}

// The deer group of a two-unit plan, with "ShowExclusions" on: the group's menu has no input
// items and starts with the "Financial" group caption.
TEST_F(PageMenusTest, DeerSpeciesGroup) {
    VerdanePersist().SetAsBool("ShowExclusions", true);
    unitsTo(2);
    // Called only so that the plan has deer before its species groups are searched.
    enterprise(TSpecies::spDeer);
    TSpeciesGroupList& groups = farm->Plan()->SpeciesGroups();
    TSpeciesGroup* deer = nullptr;
    for (int i = 0; i < groups.Count(); ++i)
        if (groups.GetGroup(i)->Species() == TSpecies::spDeer) deer = groups.GetGroup(i);
    // An ASSERT, because without the group the rest of the test would select nothing and fail for
    // a misleading reason.
    ASSERT_NE(deer, nullptr);
    expectMenu(deer, {"Financial",
                      "Gross Margin",
                      "Capital Value",
                      "Intake",
                      "Allocation",
                      "Intake",
                      "!Production",
                      "Greenhouse Gas",
                      "!BCS",
                      "Transactions",
                      "Mobs/Farmlets",
                      "Stock Rec.",
                      "Velvet",
                      "Weight Rec.",
                      "!Transactions",
                      "Sales",
                      "Purchases",
                      "Deaths",
                      "Transfers",
                      "Milk",
                      "Milk",
                      "!Counts",
                      "!",
                      "!Mob Linkages"});
    // The list comparison sees captions only, so the style is checked apart. "Financial" has no
    // mark and is first whichever pass built the panel.
    EXPECT_EQ(panel().GetItem(0).Style(), TMenuItemStyle::isDivider);
}

// A mixed-age dairy cow mob, with "ShowMatingEvents" on: it can be mated.
TEST_F(PageMenusTest, FemaleMixedAgeMob) {
    VerdanePersist().SetAsBool("ShowMatingEvents", true);
    TMob& cows = mob(TSpecies::spDairy);
    cows.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    cows.SetMixedAge(true);
    // "Mating Events" stands here twice in a row: the first comes from the setting, the second is
    // the diagnostic page.
    expectMenu(&cows, {"Data Input",
                       "Properties",
                       "Numbers",
                       "Mating Events",
                       "!Mating Events",
                       "Mating & Calving",
                       "Location",
                       "Performance",
                       "Events",
                       "Reports",
                       "Demand",
                       "Intake",
                       "!BCS",
                       "!Production",
                       "Greenhouse Gas",
                       "Transactions",
                       "!Transactions",
                       "Sales",
                       "Purchases",
                       "Deaths",
                       "Transfers",
                       "Mgt. Events",
                       "Contract",
                       "Profile",
                       "Milk",
                       "Milk",
                       "Milkers",
                       "!Diagnostic",
                       "!Zevare Properties",
                       "!OAD Properties",
                       "!Counts",
                       "!Zevare - year summary",
                       "!Zevare - summary",
                       "!Zevare - feeding",
                       "!Zevare - energy",
                       "!Zevare - energy supply",
                       "!Zevare - weights",
                       "!Zevare - maintenance",
                       "!Zevare - yield",
                       "!Zevare - composition",
                       "!Zevare - alveoli",
                       "!Zevare - heat stress"});
    EXPECT_TRUE(item("Mating & Calving").Enabled());
    // item() returns the first match, so this is the page the setting adds, at index 3, and not
    // the diagnostic one after it.
    EXPECT_TRUE(item("Mating Events").Enabled());
}

// A young stag mob: male, so no cow-model pages and no mating; its velvet page is enabled.
TEST_F(PageMenusTest, MaleDeerMob) {
    // The object is a TDairy that answers spDeer, so the missing "Zevare" pages also show that the
    // menu does not go by the C++ class alone.
    TMob& stags = mob(TSpecies::spDeer);
    stags.MobClass().Sex().SetSex(TSexType::sxStag);
    stags.SetMixedAge(false);
    expectMenu(
        &stags,
        {"Data Input",   "Properties",    "Numbers",     "!Mating Events", "Mating & Calving",
         "Velvet",       "Location",      "Performance", "Events",         "Reports",
         "Demand",       "Intake",        "!BCS",        "!Production",    "Greenhouse Gas",
         "Transactions", "!Transactions", "Sales",       "Purchases",      "Deaths",
         "Transfers",    "Mgt. Events",   "Contract",    "Profile",        "Milk",
         "Milk",         "Milkers",       "!Diagnostic", "!Counts",        "!Calf Energy"});
    // The page stays in the menu for a mob that cannot be mated; it is disabled rather than left
    // out.
    EXPECT_FALSE(item("Mating & Calving").Enabled());
    EXPECT_TRUE(item("Velvet").Enabled());
    // "ShowMatingEvents" is not turned on here, so the only "Mating Events" row is the diagnostic
    // one. The switch must be on while the menu is built, or item() would find no such row and
    // fail.
    const ProgramSwitchGuard diagnostics(TProgramSwitch::DgnReports, true);
    show(&stags);
    EXPECT_FALSE(item("Mating Events").Enabled());
}

// Each setting adds its items where the tables put them.
TEST_F(PageMenusTest, SettingsAddTheirItems) {
    TMob& cows = mob(TSpecies::spDairy);
    const struct {
        const char* setting;
        TStoreObject* object;
        const char* caption;
        // The caption expected directly before the new row. For "DSM Report" it is empty, meaning
        // that a divider without a caption comes before it.
        const char* after;
    } rows[] = {
        {"ShowExclusions", farm, "Exclusions", "Harrowby"},
        {"ShowExclusions", &enterprise(TSpecies::spDairy), "Exclusions", "Properties"},
        {"ShowDSM", farm, "DSM Report", ""},
        {"ShowMatingEvents", &cows, "Mating Events", "Numbers"},
    };
    // Each setting is turned off and then left on, so later rows run with the earlier settings
    // still on. That does no harm, since a row looks only at its own caption and the one before
    // it.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.setting) + " " + row.caption);
        VerdanePersist().SetAsBool(row.setting, false);
        show(row.object);
        // Relies on the diagnostics switch being off: with it on, the cow mob would show the
        // diagnostic "Mating Events" even without the setting.
        EXPECT_FALSE(has(row.caption));
        VerdanePersist().SetAsBool(row.setting, true);
        show(row.object);
        // Kept in a local because captions() returns a new vector at each call; begin() and end()
        // taken from two calls would not belong together.
        const std::vector<std::string> shown = captions();
        const auto at = std::find(shown.begin(), shown.end(), row.caption);
        ASSERT_NE(at, shown.end());
        // Ensures that there is a row before the match, so that at - 1 below is valid. If it
        // fails, the whole test ends, not just this row.
        ASSERT_NE(at, shown.begin());
        EXPECT_EQ(*(at - 1), row.after);
        // Black text marks it as an ordinary page; a diagnostic page of the same caption would not
        // pass.
        EXPECT_EQ(item(row.caption).ColorText(), clBlack);
    }
}

TEST_F(PageMenusTest, MobOfALongTermFarmHasNoManagementEvents) {
    TMob& cows = mob(TSpecies::spDairy);
    show(&cows);
    EXPECT_TRUE(has("Mgt. Events"));
    farm->General().SetLongTerm(true);
    // The same mob is shown again because the menu reflects the farm as it was at the last load.
    // "Contract" follows "Mgt. Events" in the full lists and must survive, so only the one page is
    // dropped.
    show(&cows);
    EXPECT_FALSE(has("Mgt. Events"));
    EXPECT_TRUE(has("Contract"));
}

TEST_F(PageMenusTest, SheepMobOffersShearingAndAHindsVelvetIsDisabled) {
    TMob& ewes = mob(TSpecies::spSheep);
    ewes.MobClass().Sex().SetSex(TSexType::sxEwe);
    show(&ewes);
    // Two different pages whose captions differ by one letter; has() compares whole captions, so
    // neither can stand in for the other.
    EXPECT_TRUE(has("Shearing"));
    EXPECT_TRUE(has("Shearings"));
    EXPECT_FALSE(has("Velvet"));
    TMob& hinds = mob(TSpecies::spDeer);
    hinds.MobClass().Sex().SetSex(TSexType::sxHind);
    show(&hinds);
    EXPECT_FALSE(has("Shearing"));
    // Also checks that the page is there, since item() fails the test when the caption is missing.
    // A sheep mob has no such page, while a hind mob has it disabled.
    EXPECT_FALSE(item("Velvet").Enabled());
}

// The plan's farm-unit list (code "u") and no selection ("?").
TEST_F(PageMenusTest, CodesWithoutAMenuBuildNoItems) {
    show(&farm->Plan()->Farmlets());
    // Confirms which code was loaded, so that the empty panel below is tied to it.
    EXPECT_EQ(sel.Code(), 'u');
    EXPECT_EQ(panel().Count(), 0);
    // Done by hand instead of through show(), which would set an object. The panel is already
    // empty at this point, so the second count shows that this load adds nothing.
    sel.Clear();
    frame.Load();
    EXPECT_EQ(panel().Count(), 0);
    // Covers both loads: neither may report a chosen page.
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace verdane::test
