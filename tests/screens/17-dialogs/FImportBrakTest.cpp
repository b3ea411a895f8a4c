/*
 * Exercises the import of items from a saved farm file into an open farm, from choosing the source
 * through listing, selecting and closing the list to the merged result. A fixture builds the
 * receiving farm, writes source files from generated farms and opens the form with its questions
 * answered by hooks. The tests then compare list names and their order, ownership of linked
 * objects, recorded messages and the undo log. State is shared through that log, which is global
 * to the tests, so the fixture empties it before and after each one. Later tests cover errors,
 * damaged files and a full round trip through save and load.
 */
#include "screens/17-dialogs/FImportBrak.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/TaxYearList.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/CropList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"
#include "screens/17-dialogs/FBlockArea.h"
#include "screens/17-dialogs/FImportChooseScenario.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Names = std::vector<std::string>;

// Keeps the list's own order, so a comparison of names also checks where an imported item was put,
// not merely that it came.
Names namesOf(const TStoreList& list) {
    Names names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetStoreItem(i)->Name());
    return names;
}

// The farm of System 2 from June 2020 in a root of its own receives imports from farm files
// saved in a scratch folder; messages are recorded.
class FarmImport : public ::testing::Test {
protected:
    // The farm belongs to root and is only referred to here. Members are built in the order of
    // their declaration, so root must stay declared ahead of farm, or AddFarm would run on an
    // object not yet constructed.
    FarmImport() : farm(*root.AddFarm()) {
        // The log outlives a fixture. Entries left from another test would spoil the checks that
        // expect exactly one edit or none.
        UndoLog().Clear();
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    }
    // The body runs before the members are destroyed, so the log is emptied while the farm it
    // recorded is still there.
    ~FarmImport() override { UndoLog().Clear(); }

    // A standard farm, changed as the test says, saved under the name.
    std::string saveFarm(const std::string& name, int system = 3,
                         const std::function<void(TFarm&)>& change = {},
                         std::int32_t startYear = 2020) {
        // The source lives in a root of its own that ends with this call. Only the file carries it
        // to the form, so an import can't reach the objects the test set up.
        TFarmData sourceRoot(nullptr);
        TFarm& source = *sourceRoot.AddFarm();
        TFarmGenerator().FillStandardFarm(source, system, false, startYear);
        // The farm name and the file name are the same text. The form shows the farm name in its
        // caption, e.g. "Select Items to Import:  (Hill)" for saveFarm("Hill").
        source.SetName(name);
        // Runs last before saving, so a change can rename or link the standard objects. An empty
        // function tests as false and is skipped.
        if (change) change(source);
        const std::string file = folder / (name + ".vdnd");
        source.SaveToZipFile2(file);
        return file;
    }
    // Does by hand what Execute does with a chosen file, up to the filled list, and leaves
    // selecting and closing to the test. The hooks capture the fixture, so the form must not
    // outlive it.
    std::unique_ptr<TfrmImportBrak> open(const std::string& file) {
        auto form = std::make_unique<TfrmImportBrak>(root);
        form->SetFilePath(file);
        form->FillList();
        form->OnBlockArea = [this](const std::string& caption, TBlock& block) {
            // The answer is read when the question comes, not when the form is opened, so a test
            // may still change blockAreaAnswer after open.
            blockAreaCaptions.push_back(caption);
            return blockAreaAnswer;
        };
        // Takes the button for the actual plan and counts the question. Tests with one plan in the
        // receiving farm expect no call.
        form->OnChooseScenario = [this](TfrmImportChooseScenario& dialog) {
            ++scenarioQuestions;
            dialog.btnActualClick();
        };
        return form;
    }
    // Needs both code and caption, since items of different kinds may share a caption. The first
    // match wins. Without a match the test is marked as failed but runs on with -1.
    static int indexOf(const TfrmImportBrak& form, char code, const std::string& caption) {
        const std::vector<TImportItem>& items = form.Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Code == code && items[i].Caption == caption) return static_cast<int>(i);
        ADD_FAILURE() << "no item " << code << " " << caption;
        return -1;
    }
    // Selects the items and closes the list with OK.
    static void importItems(TfrmImportBrak& form, const std::vector<int>& selected) {
        form.ListView1Click(selected);
        // The argument says whether the list was cancelled: false closes with OK and runs the
        // import, true leaves the farm alone.
        form.FormCloseQuery(false);
    }
    static void importAll(TfrmImportBrak& form) {
        std::vector<int> all;
        for (std::size_t i = 0; i < form.Items().size(); ++i) all.push_back(static_cast<int>(i));
        importItems(form, all);
    }
    // Asks for the working plan at each call, so after an import has switched plans this gives the
    // blocks of the newly chosen one.
    TPastoralBlockList& blocks() { return farm.Plan()->Blocks().PastoralList(); }
    TEnterpriseList& enterprises() { return farm.Plan()->Enterprises(); }

    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    TFarmData root{nullptr};
    TFarm& farm;
    bool blockAreaAnswer = true;
    Names blockAreaCaptions;
    int scenarioQuestions = 0;
    Names messages;
    // Declared after messages, so it is destroyed first and its handler can't be called once the
    // vector it writes to is gone.
    NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); }, [] {}};
};

// The saved farm has an empty name, so the "Hill" in the caption can only come from the cloud
// source set on the form.
TEST_F(FarmImport, ACloudCacheFileIsReadWithItsPaddingUnderItsCloudFarmsName) {
    const std::string file = folder / "000000000042";
    {
        TFarmData sourceRoot(nullptr);
        TFarm& source = *sourceRoot.AddFarm();
        TFarmGenerator().FillStandardFarm(source, 3, false, 2020);
        source.SetName("");
        source.SaveToFileWithPadding(file, 1);
    }
    TfrmImportBrak form(root);
    form.SetCloudSource("Hill");
    bool listed = false;
    form.Execute([&file] { return std::optional<std::string>(file); },
                 [&listed](TfrmImportBrak&) {
                     listed = true;
                     // Returning false closes the list as a cancel does, so this run checks
                     // reading and listing without importing.
                     return false;
                 });
    EXPECT_TRUE(listed);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form.Caption(), "Select Items to Import:  (Hill)");
    EXPECT_FALSE(form.Items().empty());

    // Read as a farm file, the padded file is not one.
    TfrmImportBrak local(root);
    // This form has no cloud source set and so doesn't expect the padding. The first form left
    // messages empty, hence the one message counted below belongs to this attempt.
    local.Execute([&file] { return std::optional<std::string>(file); },
                  [](TfrmImportBrak&) { return false; });
    EXPECT_EQ(messages.size(), 1u);
}

// The items come grouped by kind. The leading groups are compared row by row; feeds, pasture types
// and patterns follow and are gathered by code, so the checks on them don't depend on exact
// positions.
TEST_F(FarmImport, TheListHoldsEveryKindInOrderWithItsCodeAndIconButNoCalfFeeds) {
    const std::string file = saveFarm("Hill", 3, [](TFarm& source) {
        TContractLists& contracts = source.Contracts();
        static_cast<TStoreObject*>(contracts.ByDMAge().AddItem())->SetName("DM by age");
        static_cast<TStoreObject*>(contracts.ByDMMonth().AddItem())->SetName("DM by month");
        static_cast<TStoreObject*>(contracts.ByWeightGain().AddItem())->SetName("By gain");
        TFeedList& feeds = source.Feeds();
        // Added as Kale, Barley, Wheat but expected as Barley, Kale, Wheat: the list follows the
        // feed class and not the order of adding.
        feeds.AddFeed("Kale", TFeedClass::fcForage, "kg", 1, 15, 11, 80, 70, 40, 10, 0, 0, 0, 0, 0);
        feeds.AddFeed("Barley", TFeedClass::fcFeed, "kg", 1, 85, 12, 95, 80, 20, 0, 0.4f, 0, 0, 0,
                      0);
        feeds.AddFeed("Wheat", TFeedClass::fcCashCrop, "t", 1000, 85, 12, 100, 80, 20, 8, 0, 0, 0,
                      0, 0);
    });
    const auto form = open(file);
    EXPECT_EQ(form->Caption(), "Select Items to Import:  (Hill)");
    struct Row {
        char code;
        int image;
        const char* caption;
    };
    const Row expected[] = {
        {'B', 6, "Block"},
        {'E', 0, "Dairy"},
        {'Z', 9, "Auto-Prices"},
        {'Z', 8, "Schedule 1"},
        {'a', 10, "Heifers/Cows by age"},
        {'b', 10, "Cows by month"},
        {'b', 10, "Heifers by month"},
        {'d', 10, "DM by age"},
        {'e', 10, "DM by month"},
        {'c', 10, "By gain"},
        {'*', 12, "2015"},
        {'=', 13, "Fonterra"},
        {'=', 13, "Simple 1"},
        {'^', 15, "No Sharing"},
        {'%', 14, "Default"},
    };
    const std::vector<TImportItem>& items = form->Items();
    // Stops the test if the list is too short, because the loop below would index past its end.
    // More items are expected, as the table covers only the first groups.
    ASSERT_GE(items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(items[i].Code, expected[i].code);
        EXPECT_EQ(items[i].ImageIndex, expected[i].image);
        EXPECT_EQ(items[i].Caption, expected[i].caption);
    }
    // The feeds after the expense plans, in the order of their classes; then the pasture types
    // and the patterns.
    std::vector<std::pair<std::string, int>> feeds;
    Names tail;
    for (const TImportItem& item : items) {
        if (item.Code == 'X') feeds.emplace_back(item.Caption, item.ImageIndex);
        if (item.Code == 'Y' || item.Code == '@') tail.push_back(item.Caption);
    }
    const std::vector<std::pair<std::string, int>> byClass = {
        {"Pasture Silage", 2}, {"Barley", 4}, {"Kale", 16}, {"Wheat", 3}, {"Maize bought", 5}};
    // Compares the whole vector, so one feed too many fails as surely as a missing one.
    EXPECT_EQ(feeds, byClass) << "no calf feed is offered";
    EXPECT_EQ(tail, (Names{"Irrigated", "North Island", "South Island", "Kikuyu", "100%",
                           "Dairy Default"}));
    EXPECT_EQ(items.back().ImageIndex, 18);
    // The code is held twice, in the item and by the object it points to. The two must agree for
    // every item.
    for (const TImportItem& item : items) EXPECT_EQ(item.Data->Code(), item.Code);
    // Nothing has been selected yet, so OK must still be disabled.
    EXPECT_FALSE(form->OKEnabled());
}

TEST_F(FarmImport, ASourceOfTwoPlansPrefixesItsBlocksAndEnterprisesPlanByPlan) {
    const std::string file = saveFarm("Two plans", 3, [](TFarm& source) {
        TPlan& first = *source.Plans().GetPlan(0);
        auto& second = *static_cast<TPlan*>(source.Plans().AddItem());
        // The second plan is a copy, so both hold a "Block" and a "Dairy" and the captions would
        // be the same without the plan's name in front.
        second.Assign(first);
        source.Plans().Normalise();
    });
    const auto form = open(file);
    Names planned;
    for (const TImportItem& item : form->Items())
        if (item.Code == 'B' || item.Code == 'E') planned.push_back(item.Caption);
    // Blocks and enterprises of one plan stay together before the next plan begins; they aren't
    // grouped by kind across plans.
    EXPECT_EQ(planned, (Names{"Plan:Block", "Plan:Dairy", "Actual:Block", "Actual:Dairy"}));
}

// A free name is kept. On a clash a number at the end is cut off to get the base, which is taken
// if free, and otherwise 2, 3 and so on are tried. With "North" and "North 3" present, an incoming
// "North 3" has the base "North", which is taken, and so becomes "North 2".
TEST_F(FarmImport, AClashingNameTakesTheFirstFreeOneOfItsBase) {
    struct Row {
        const char* name;
        Names present;
        std::string imported;
        std::string arrives;
    };
    const Row rows[] = {
        {"no clash", {"South"}, "North", "North"},
        {"a clash with the base", {"North"}, "North", "North 2"},
        {"a clash with the base and its 2", {"North", "North 2"}, "North", "North 3"},
        {"a clash ending in digits, base free", {"North 3"}, "North 3", "North"},
        {"a clash ending in digits, base taken", {"North", "North 3"}, "North 3", "North 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the blocks of the row before, including the imported one, so that only the names
        // in present can clash.
        blocks().ClearWithoutUndo();
        for (const std::string& name : row.present)
            static_cast<TStoreObject*>(blocks().AddItem())->SetName(name);
        const std::string file = saveFarm("Clash", 3, [&](TFarm& source) {
            source.Plan()->Blocks().PastoralList().GetBlock(0)->SetName(row.imported);
        });
        const auto form = open(file);
        importItems(*form, {indexOf(*form, 'B', row.imported)});
        Names expected = row.present;
        // The copy goes to the end of the list and the blocks already there keep their names and
        // places.
        expected.push_back(row.arrives);
        EXPECT_EQ(namesOf(blocks()), expected);
    }
}

// An edited caption becomes the name as it stands. "Actual:Hill" therefore keeps the text before
// its colon, which is no longer read as a plan prefix.
TEST_F(FarmImport, AnEditedCaptionNamesTheCopyAPlanPrefixIncluded) {
    const std::string file = saveFarm("Two plans", 3, [](TFarm& source) {
        auto& second = *static_cast<TPlan*>(source.Plans().AddItem());
        second.Assign(*source.Plans().GetPlan(0));
        source.Plans().Normalise();
    });
    const auto form = open(file);
    const int block = indexOf(*form, 'B', "Actual:Block");
    const int enterprise = indexOf(*form, 'E', "Plan:Dairy");
    form->ListView1Edited(block, "Actual:Hill");
    form->ListView1Edited(enterprise, "Town herd");
    // Editing changes the caption in place and the item keeps its index, so the indices found
    // earlier can still be selected.
    EXPECT_EQ(form->Items()[static_cast<std::size_t>(block)].Caption, "Actual:Hill");
    importItems(*form, {block, enterprise});
    EXPECT_EQ(namesOf(blocks()), (Names{"Block", "Actual:Hill"}));
    EXPECT_EQ(namesOf(enterprises()), (Names{"Dairy", "Town herd"}));
}

TEST_F(FarmImport, AnAutomaticPriceSetArrivesAsAnOrdinaryOneWithItsName) {
    const std::string file = saveFarm("Prices", 3, [](TFarm& source) {
        source.Schedules().GetPrice(0)->SetName("Auto-Canterbury");
    });
    const auto form = open(file);
    const int canterbury = indexOf(*form, 'Z', "Auto-Canterbury");
    EXPECT_EQ(form->Items()[static_cast<std::size_t>(canterbury)].ImageIndex, 9);
    // "Auto-Canterbury" is free in the receiving farm and keeps its name, while "Schedule 1"
    // exists there and goes through the clash rule.
    importItems(*form, {canterbury, indexOf(*form, 'Z', "Schedule 1")});
    TPriceList& prices = farm.Schedules();
    ASSERT_EQ(namesOf(prices), (Names{"Auto-Prices", "Schedule 1", "Auto-Canterbury", "Schedule"}))
        << "Schedule 1 clashes, and its base is free";
    // The farm's own automatic set stays automatic. Only the copies, at positions 2 and 3, must be
    // ordinary.
    EXPECT_TRUE(prices.GetPrice(0)->Auto());
    EXPECT_FALSE(prices.GetPrice(2)->Auto());
    EXPECT_FALSE(prices.GetPrice(3)->Auto());
}

// The block has one crop on a feed the farm lacks and one on a feed it has, so both ways of
// resolving a link are taken in a single import.
TEST_F(FarmImport, ABlocksCropsKeepTheirYieldAndItsLinksAreTheFarmsOwn) {
    float defaultYield = 0.0f;
    const std::string file = saveFarm("Crops", 3, [&](TFarm& source) {
        TFeed& kale = *source.Feeds().AddFeed("Kale", TFeedClass::fcForage, "kg", 1, 15, 11, 80, 70,
                                              40, 10, 0, 0, 0, 0, 0);
        defaultYield = kale.DefYield();
        TPastoralBlock& block = *source.Plan()->Blocks().PastoralList().GetBlock(0);
        block.SetName("Hill");
        auto& crop = *static_cast<TCrop*>(block.Crops().AddItem());
        crop.SetFeed(&kale);
        crop.SetRawYieldPerHa(7.5f);
        auto& silage = *static_cast<TCrop*>(block.Crops().AddItem());
        silage.SetFeed(source.Feeds().FindByName("Pasture Silage"));
        silage.SetRawYieldPerHa(3.25f);
    });
    // Were the default yield 7.5 as well, the check on the imported crop couldn't tell a kept
    // yield from one taken from the feed.
    ASSERT_NE(defaultYield, 7.5f);
    ASSERT_EQ(farm.Feeds().FindByName("Kale"), nullptr);
    const int feedsBefore = farm.Feeds().Count();
    const auto form = open(file);
    importItems(*form, {indexOf(*form, 'B', "Hill")});

    TPastoralBlock& hill = *blocks().FindByName("Hill");
    ASSERT_EQ(hill.Crops().Count(), 2);
    TCrop& kale = *hill.Crops().GetCrop(0);
    ASSERT_NE(kale.Feed(), nullptr);
    EXPECT_EQ(kale.Feed(), farm.Feeds().FindByName("Kale")) << "a copy of the source's feed";
    EXPECT_EQ(kale.RawYieldPerHa(), 7.5f);
    TCrop& silage = *hill.Crops().GetCrop(1);
    EXPECT_EQ(silage.Feed(), farm.Feeds().FindByName("Pasture Silage")) << "the farm's own";
    EXPECT_EQ(silage.RawYieldPerHa(), 3.25f);
    // Exactly one more: Kale was brought along, and Pasture Silage was matched to the farm's own
    // feed instead of being copied.
    EXPECT_EQ(farm.Feeds().Count(), feedsBefore + 1);
    ASSERT_NE(hill.PastureType(), nullptr);
    // Climbs from the linked object to the farm that owns it. A link still pointing into the
    // source farm would give another address.
    EXPECT_EQ(hill.PastureType()->GetAncestor<TFarm>(), &farm);
    ASSERT_NE(hill.Utilisation(), nullptr);
    EXPECT_EQ(hill.Utilisation()->GetAncestor<TFarm>(), &farm);
    // The flag marks a block whose import is under way and must be off again when the import is
    // over.
    EXPECT_FALSE(hill.Importing());
    EXPECT_EQ(blockAreaCaptions, Names{"Import Block"});
}

TEST_F(FarmImport, AnEnterpriseComesWithItsMobsFeedLinesAndEventsInTheFarmsRun) {
    const std::string file = saveFarm("Later", 3, {}, 2021);
    const auto form = open(file);
    // The code is the year times 100 plus the month, so 202006 is June 2020. The source was
    // generated with 2021 as its start year and now stands in the same run as the receiving farm.
    EXPECT_EQ(form->SourceFarm().FarmCal()->Run()->Start1Code(), 202006)
        << "moved by whole years before listing";
    EXPECT_TRUE(form->SameStartMonth());
    importItems(*form, {indexOf(*form, 'E', "Dairy")});
    ASSERT_EQ(enterprises().Count(), 2);
    TEnterprise& copy = *enterprises().GetEnterprise(1);
    EXPECT_EQ(copy.Name(), "Dairy 2");
    EXPECT_FALSE(copy.Importing());
    // The copy needs an identity of its own, or it couldn't be told from the enterprise already in
    // the farm.
    EXPECT_NE(copy.LifetimeID().GUID().AsString(),
              enterprises().GetEnterprise(0)->LifetimeID().GUID().AsString());
    const TMonthRange& run = *farm.FarmCal()->Run();
    int lines = 0;
    for (int m = 0; m < copy.Mobs().Count(); ++m) {
        TMob& mob = *copy.Mobs().GetMob(m);
        SCOPED_TRACE(mob.Name());
        // Dates have to move with the run. An event still dated a year later could fall outside
        // the receiving farm's months.
        EXPECT_TRUE(run.GetDateInRange(mob.Events().Initial().EventDate()));
        for (int e = 0; e < mob.Events().Count(); ++e)
            EXPECT_TRUE(run.GetDateInRange(mob.Events().GetEvent(e)->EventDate()));
        auto& dairy = dynamic_cast<TDairy&>(mob);
        TDairyFeedList& feeding = dairy.Intake().Feeds();
        for (int i = 0; i < feeding.Count(); ++i) {
            // A line may have no feed. Such lines are skipped and not counted, as they have no
            // link to check.
            if (!feeding.GetFeed(i)->Feed()) continue;
            ++lines;
            EXPECT_EQ(feeding.GetFeed(i)->Feed()->GetAncestor<TFarm>(), &farm);
        }
    }
    // Without this the loop would also pass when the copy came with no feed lines at all.
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(blockAreaCaptions.empty()) << "no block came";
}

// The source's links are to objects that stand elsewhere in the current farm's lists (or not
// at all): the copy links to the current farm's object of that identity, else of that name and
// content, else to a copy brought along.
TEST_F(FarmImport, AnImportedEnterprisesLinksFollowTheirObjectsNotTheirPositions) {
    const std::string file = saveFarm("Linked", 3, [](TFarm& source) {
        TFeed& barley = *source.Feeds().AddFeed("Barley grain", TFeedClass::fcBought, "tonnes",
                                                1000, 86, 12, 90, 80, 20, 0, 300, 0, 0, 0, 1);
        // Sorting moves the new feed to its class, so positions in the source's feed list need not
        // match those in the receiving farm.
        source.Feeds().SortByFeedClass();
        TMilkContract& exported = *source.MilkContracts().AddSimpleContract();
        exported.SetName("Export milk");
        TContractList& grazing = source.Contracts().ByMonth();
        // Put ahead of the linked contract so that the link isn't to the first entry. An import
        // that went by position would have to get this right by chance.
        grazing.AddItem()->SetName("Runoff A");
        TContract& runoff = *grazing.AddItem();
        runoff.SetName("Runoff B");
        auto& prices = *static_cast<TPrice*>(source.Schedules().AddItem());
        prices.SetName("Own prices");
        TEnterprise& dairy = *source.Plan()->Enterprises().GetEnterprise(0);
        dairy.SetMilkContract(&exported);
        dairy.SetSchedule(&prices);
        TMob& cows = *dairy.Mobs().GetMob(0);
        cows.SetContractOff(&runoff);
        auto& intake = dynamic_cast<TDairy&>(cows).Intake();
        // A marked amount, 2.0 in September 2020, that is looked up in the copy to show that the
        // feed line came with its contents and not only its feed.
        intake.Feeds().FindOrCreateByType(&barley)->Lact().SetDMRemoved(202009, 0, 2.0f);
    });
    // These objects must be absent beforehand, otherwise the checks below would pass on the farm's
    // own and say nothing about copies.
    ASSERT_EQ(farm.MilkContracts().FindByName("Export milk"), nullptr);
    ASSERT_EQ(farm.Contracts().FindByName("Runoff B"), nullptr);
    const auto form = open(file);
    importItems(*form, {indexOf(*form, 'E', "Dairy")});
    TEnterprise& copy = *enterprises().GetEnterprise(1);
    ASSERT_NE(copy.MilkContract(), nullptr);
    EXPECT_EQ(copy.MilkContract()->Name(), "Export milk");
    EXPECT_EQ(copy.MilkContract()->GetAncestor<TFarm>(), &farm);
    ASSERT_NE(copy.Schedule(), nullptr);
    EXPECT_EQ(static_cast<TStoreObject*>(copy.Schedule())->Name(), "Own prices");
    EXPECT_EQ(copy.Schedule()->GetAncestor<TFarm>(), &farm);
    TMob& cows = *copy.Mobs().GetMob(0);
    ASSERT_NE(cows.ContractOff(), nullptr);
    EXPECT_EQ(cows.ContractOff()->Name(), "Runoff B");
    EXPECT_EQ(cows.ContractOff()->GetAncestor<TFarm>(), &farm);
    TDairyFeedList& lines = dynamic_cast<TDairy&>(cows).Intake().Feeds();
    bool fedBarley = false;
    for (int i = 0; i < lines.Count(); ++i)
        if (TFeed* feed = lines.GetFeed(i)->Feed(); feed && feed->Name() == "Barley grain") {
            fedBarley = lines.GetFeed(i)->Lact().GetDMRemoved(202009, 0) == 2.0f;
            EXPECT_EQ(feed->GetAncestor<TFarm>(), &farm);
        }
    EXPECT_TRUE(fedBarley);
    // The farm's own enterprise keeps its links, and a second import brings nothing twice.
    TEnterprise& own = *enterprises().GetEnterprise(0);
    // Bringing a contract along must not relink the enterprise that was there before.
    EXPECT_NE(own.MilkContract(), copy.MilkContract());
    const int milkContracts = farm.MilkContracts().Count();
    const int grazingContracts = farm.Contracts().ByMonth().Count();
    const int priceSets = farm.Schedules().Count();
    // The file is read anew, but the farm now holds the contract, grazing and price set from the
    // first import. They must be found again, so the three counts stay the same.
    const auto again = open(file);
    importItems(*again, {indexOf(*again, 'E', "Dairy")});
    EXPECT_EQ(farm.MilkContracts().Count(), milkContracts);
    EXPECT_EQ(farm.Contracts().ByMonth().Count(), grazingContracts);
    EXPECT_EQ(farm.Schedules().Count(), priceSets);
    // Position 2 is the enterprise of the second import. It shares the contract object with the
    // first copy instead of having its own.
    EXPECT_EQ(enterprises().GetEnterprise(2)->MilkContract(), copy.MilkContract());
}

// An enterprise imported with the contract it links to brings the contract once.
TEST_F(FarmImport, AContractImportedWithItsEnterpriseComesOnce) {
    const std::string file = saveFarm("Linked", 3, [](TFarm& source) {
        TMilkContract& exported = *source.MilkContracts().AddSimpleContract();
        exported.SetName("Export milk");
        source.Plan()->Enterprises().GetEnterprise(0)->SetMilkContract(&exported);
    });
    const auto form = open(file);
    // The contract is asked for twice, once through the enterprise's link and once as a selected
    // item.
    importItems(*form, {indexOf(*form, 'E', "Dairy"), indexOf(*form, '=', "Export milk")});
    int copies = 0;
    for (int i = 0; i < farm.MilkContracts().Count(); ++i)
        if (farm.MilkContracts().GetContract(i)->Name().starts_with("Export milk")) ++copies;
    EXPECT_EQ(copies, 1);
    ASSERT_NE(enterprises().GetEnterprise(1)->MilkContract(), nullptr);
    EXPECT_EQ(enterprises().GetEnterprise(1)->MilkContract()->Name(), "Export milk");
}

TEST_F(FarmImport, AnotherStartMonthIsToldOnlyWhenAnEnterpriseCame) {
    const std::string file = saveFarm("July", 3, [](TFarm& source) {
        // The month itself differs here, which moving by whole years can't put right, so the form
        // has to report it.
        source.FarmCal()->Run()->SetStart1Month(7);
        source.FarmCal()->Display()->SetStart1Month(7);
    });
    {
        const auto form = open(file);
        EXPECT_FALSE(form->SameStartMonth());
        EXPECT_EQ(form->ImportStartMonthName(), "July");
        // A block alone gives no message although the months differ. This also leaves messages
        // empty for the second import below.
        importItems(*form, {indexOf(*form, 'B', "Block")});
        EXPECT_TRUE(messages.empty());
    }
    const auto form = open(file);
    importItems(*form, {indexOf(*form, 'E', "Dairy")});
    EXPECT_EQ(messages, Names{"The import source file has a different Start Month (July). You "
                              "will need to check the stock reconciliations."});
}

TEST_F(FarmImport, ACancelledBlockAreaCheckRemovesEveryItemOfTheImport) {
    const Names blocksBefore = namesOf(blocks());
    const Names enterprisesBefore = namesOf(enterprises());
    const Names feedsBefore = namesOf(farm.Feeds());
    const Names pricesBefore = namesOf(farm.Schedules());
    const std::string file = saveFarm("Whole", 3, [](TFarm& source) {
        source.Feeds().AddFeed("Kale", TFeedClass::fcForage, "kg", 1, 15, 11, 80, 70, 40, 10, 0, 0,
                               0, 0, 0);
    });
    const auto form = open(file);
    // Refuses the area check. The hook installed by open reads this value when the block arrives.
    blockAreaAnswer = false;
    // Four kinds are selected, so the refusal for one block must also take back the enterprise,
    // the price set and the feed.
    importItems(*form, {indexOf(*form, 'B', "Block"), indexOf(*form, 'E', "Dairy"),
                        indexOf(*form, 'Z', "Schedule 1"), indexOf(*form, 'X', "Kale")});
    EXPECT_EQ(blockAreaCaptions, Names{"Import Block"});
    EXPECT_EQ(namesOf(blocks()), blocksBefore);
    EXPECT_EQ(namesOf(enterprises()), enterprisesBefore);
    EXPECT_EQ(namesOf(farm.Feeds()), feedsBefore);
    EXPECT_EQ(namesOf(farm.Schedules()), pricesBefore);
    // The cancelled import still leaves its one entry in the log, named after the form's caption,
    // while the lists are as before.
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Select Items to Import:  (Whole)");
}

TEST_F(FarmImport, AnImportIsOneUndoableEdit) {
    const std::string file = saveFarm("Whole");
    const auto form = open(file);
    importItems(*form, {indexOf(*form, 'B', "Block"), indexOf(*form, 'E', "Dairy")});
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_TRUE(UndoLog().GetItem(0).Ratified());
    // Shows that the import really took place, so that the names after the undo aren't right
    // merely because nothing came.
    EXPECT_EQ(blocks().Count(), 2);
    // Undo is given the moment the edit began. One call must take back both the block and the
    // enterprise.
    root.Undo(UndoLog().GetItem(0).Began());
    EXPECT_EQ(namesOf(blocks()), Names{"Block"});
    EXPECT_EQ(namesOf(enterprises()), Names{"Dairy"});
}

// Three items are imported but the question comes once, for the import as a whole. The chosen plan
// then becomes the working plan.
TEST_F(FarmImport, AFarmOfTwoPlansAsksTheDestinationOnceAndTheWorkingPlanReceives) {
    auto& second = *static_cast<TPlan*>(farm.Plans().AddItem());
    second.Assign(*farm.Plans().GetPlan(0));
    farm.Plans().Normalise();
    const std::string file = saveFarm("Whole");
    const auto form = open(file);
    importItems(*form, {indexOf(*form, 'B', "Block"), indexOf(*form, 'E', "Dairy"),
                        indexOf(*form, 'Z', "Schedule 1")});
    EXPECT_EQ(scenarioQuestions, 1);
    EXPECT_EQ(farm.Plan(), &second);
    EXPECT_EQ(namesOf(second.Blocks().PastoralList()), (Names{"Block", "Block 2"}));
    EXPECT_EQ(namesOf(second.Enterprises()), (Names{"Dairy", "Dairy 2"}));
    // The plan that wasn't chosen keeps its single block.
    EXPECT_EQ(farm.Plans().GetPlan(0)->Blocks().PastoralList().Count(), 1);

    // One plan: nothing to ask.
    blocks().ClearWithoutUndo();
    // Leaves one plan. The reference second must not be used from here on, as its plan has been
    // taken out of the list.
    farm.Plans().DeleteLast();
    const auto again = open(file);
    importItems(*again, {indexOf(*again, 'B', "Block")});
    // The count is still 1 from the first import, so this one asked nothing.
    EXPECT_EQ(scenarioQuestions, 1);
}

// The first close has a selection but is a cancel; the second is an OK with an empty selection.
// Neither may open an edit, hence the empty undo log.
TEST_F(FarmImport, ClosingWithCancelOrWithNothingSelectedChangesNothing) {
    const std::string file = saveFarm("Whole");
    const auto form = open(file);
    form->ListView1Click({0});
    EXPECT_TRUE(form->OKEnabled());
    form->FormCloseQuery(true);
    form->ListView1Click({});
    EXPECT_FALSE(form->OKEnabled());
    form->FormCloseQuery(false);
    EXPECT_EQ(blocks().Count(), 1);
    EXPECT_EQ(UndoLog().Count(), 0);
}

TEST_F(FarmImport, ExecuteChoosesTheSourceShowsTheListAndImportsOnOK) {
    const std::string file = saveFarm("Whole");
    TfrmImportBrak form(root);
    form.OnBlockArea = [](const std::string& caption, TBlock& block) {
        return TfrmBlockArea::Execute(caption, block, {});
    };
    int shown = 0;
    // The comma expression counts the call and returns true. With no file chosen, Execute must end
    // before it shows the list, and the same form can be executed again afterwards.
    form.Execute([] { return std::nullopt; }, [&](TfrmImportBrak&) { return ++shown, true; });
    EXPECT_EQ(shown, 0) << "the chooser was cancelled";
    form.Execute([&] { return std::optional<std::string>(file); },
                 [&](TfrmImportBrak& shownForm) {
                     ++shown;
                     shownForm.ListView1Click({indexOf(shownForm, 'B', "Block")});
                     return true;
                 });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(form.FilePath(), file);
    EXPECT_EQ(namesOf(blocks()), (Names{"Block", "Block 2"})) << "no cloud model: no dialog";
}

TEST_F(FarmImport, AnErrorDuringTheImportIsToldAndTheFarmStaysAsItWas) {
    // A second plan is needed to make the form ask for the destination, which is where the error
    // is thrown.
    auto& second = *static_cast<TPlan*>(farm.Plans().AddItem());
    second.Assign(*farm.Plans().GetPlan(0));
    farm.Plans().Normalise();
    const std::string file = saveFarm("Whole");
    TfrmImportBrak form(root);
    // Throws in the middle of the import. Execute has to catch it and pass its text to the notify
    // handler, since an exception that got out would fail the test.
    form.OnChooseScenario = [](TfrmImportChooseScenario&) { throw Error("No destination."); };
    form.Execute([&] { return std::optional<std::string>(file); },
                 [&](TfrmImportBrak& shown) {
                     shown.ListView1Click({indexOf(shown, 'B', "Block")});
                     return true;
                 });
    EXPECT_EQ(messages, Names{"No destination."});
    EXPECT_EQ(namesOf(second.Blocks().PastoralList()), Names{"Block"});
}

TEST_F(FarmImport, ACorruptOrForeignSourceGivesTheFileErrorAndImportsNothing) {
    const std::string good = saveFarm("Whole");
    const std::string content = *verdane::testing::readFile(good);
    struct Row {
        const char* name;
        std::string bytes;
    };
    // Half of a valid file, plain text and no bytes at all: each has to fail while the source is
    // being read, before a list can be shown.
    const Row rows[] = {
        {"cut short", content.substr(0, content.size() / 2)},
        {"not a farm", std::string("This is a note, not a farm.\r\n")},
        {"empty", std::string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        const std::string file = folder.write(std::string(row.name) + ".vdnd", row.bytes);
        TfrmImportBrak form(root);
        int shown = 0;
        form.Execute([&] { return std::optional<std::string>(file); },
                     [&](TfrmImportBrak&) { return ++shown, true; });
        EXPECT_EQ(shown, 0);
        ASSERT_EQ(messages.size(), 1u);
        // A find from the back limited to position 0 succeeds only if the message begins with this
        // text. The reason after the colon is left open, as it differs with the damage.
        EXPECT_EQ(messages[0].rfind("Cannot open the farm file \"" + file + "\": ", 0), 0u)
            << messages[0];
        EXPECT_EQ(namesOf(blocks()), Names{"Block"});
        EXPECT_EQ(UndoLog().Count(), 0);
    }
}

// Whatever a damaged file holds, the import either reports the file's error or lists what was
// read, imports all of it as one edit and leaves the farm as it was once that edit is undone.
TEST_F(FarmImport, DamagedFilesAreRefusedOrImportedWholeAndUndoneWhole) {
    TFarmData sourceRoot(nullptr);
    TFarm& source = *sourceRoot.AddFarm();
    TFarmGenerator().FillStandardFarm(source, 3, false, 2020);
    // The tagged form as a zipped file holds it, written unzipped.
    MemoryStream zipped;
    source.WriteStreamZipped2(zipped);
    // The damage is done to the unzipped body. In a zipped file the changed byte would mostly be
    // caught by the archive's checksum and never reach the farm reader.
    const std::vector<std::uint8_t> bytes = UnzipFirstEntry(zipped.Bytes());
    const Names blocksBefore = namesOf(blocks());
    const Names feedsBefore = namesOf(farm.Feeds());
    int refused = 0;
    int imported = 0;
    // Single bytes changed at positions spread over the body, to values a counter, a length, a
    // code or a number could take.
    for (int k = 1; k <= 16; ++k) {
        std::vector<std::uint8_t> damaged = bytes;
        // Leaves out the first 64 bytes and spreads the rest evenly. A body of 17064 bytes gives
        // 1064 for k = 1 and 16064 for k = 16; the factor stays below 17/17, so the index is
        // within the data.
        const std::size_t at = 64 + (damaged.size() - 64) * static_cast<std::size_t>(k) / 17;
        // Odd k writes 0xFF, a large or negative value in many fields. Even k flips some bits, so
        // 0x00 becomes 0x5A, and the byte is sure to change.
        damaged[at] = static_cast<std::uint8_t>(k % 2 ? 0xFF : damaged[at] ^ 0x5A);
        SCOPED_TRACE("byte " + std::to_string(at));
        const std::string file = folder / ("damaged" + std::to_string(k) + ".vdnd");
        WriteFileAtomically(file, damaged);
        messages.clear();
        // Each round starts with an empty log, because its count afterwards decides whether the
        // file was refused or imported.
        UndoLog().Clear();
        TfrmImportBrak form(root);
        form.OnBlockArea = [](const std::string& caption, TBlock& block) {
            return TfrmBlockArea::Execute(caption, block, {});
        };
        form.Execute([&] { return std::optional<std::string>(file); },
                     [&](TfrmImportBrak& shown) {
                         std::vector<int> all;
                         for (std::size_t i = 0; i < shown.Items().size(); ++i)
                             all.push_back(static_cast<int>(i));
                         shown.ListView1Click(all);
                         return true;
                     });
        // No entry means no edit was begun, so the file was refused and must have given exactly
        // one message. Otherwise the import is undone, and both ways lead to the same checks of
        // the lists.
        if (UndoLog().Count() == 0) {
            ++refused;
            EXPECT_EQ(messages.size(), 1u);

        } else {
            ++imported;
            root.Undo(UndoLog().GetItem(0).Began());
        }
        EXPECT_EQ(namesOf(blocks()), blocksBefore);
        EXPECT_EQ(namesOf(farm.Feeds()), feedsBefore);
    }
    // Both counters must be above zero, or the sixteen positions would have tried only one of the
    // two outcomes.
    EXPECT_GT(imported, 0) << "some damage leaves a farm that reads";
    EXPECT_GT(refused, 0) << "some does not";
}

TEST_F(FarmImport, SystemThreeWetWhollyIntoSystemTwoSavesAndReadsBack) {
    const std::string file = saveFarm("System 3 wet");
    const auto form = open(file);
    const std::size_t offered = form->Items().size();
    // Taken before the import from the same five kinds of list that are counted in the reread
    // farm, so the two sums can be compared.
    const int listsBefore = blocks().Count() + enterprises().Count() + farm.Schedules().Count() +
                            farm.TaxYears().Count() + farm.Feeds().Count();
    form->OnBlockArea = [](const std::string& caption, TBlock& block) {
        return TfrmBlockArea::Execute(caption, block, {});
    };
    importAll(*form);
    EXPECT_EQ(namesOf(blocks()), (Names{"Block", "Block 2"}));
    EXPECT_EQ(namesOf(enterprises()), (Names{"Dairy", "Dairy 2"}));
    // "100%" doesn't end in a digit, so the whole name is the base and the clash gives "100% 2".
    EXPECT_EQ(namesOf(farm.Utilisations()),
              (Names{"100%", "Dairy Default", "100% 2", "Dairy Default 2"}));

    const std::string saved = folder / "merged.vdnd";
    farm.SaveToZipFile2(saved);
    // Reads into a separate root, so what is checked below comes from the file and not from
    // objects still held by the merged farm.
    TFarmData reread(nullptr);
    TFarm& back = *reread.AddFarm();
    back.LoadFromFile(saved);
    TPlan& plan = *back.Plan();
    EXPECT_EQ(namesOf(plan.Blocks().PastoralList()), (Names{"Block", "Block 2"}));
    EXPECT_EQ(namesOf(plan.Enterprises()), (Names{"Dairy", "Dairy 2"}));
    EXPECT_EQ(namesOf(back.Schedules()), namesOf(farm.Schedules()));
    Names feeds = namesOf(farm.Feeds());
    Names feedsBack = namesOf(back.Feeds());
    // Both sides are sorted copies, since only the set of names has to survive saving, not the
    // order of the feeds.
    std::sort(feeds.begin(), feeds.end());
    std::sort(feedsBack.begin(), feedsBack.end());
    EXPECT_EQ(feedsBack, feeds) << "sorted by class when read";
    const int listsAfter = plan.Blocks().PastoralList().Count() + plan.Enterprises().Count() +
                           back.Schedules().Count() + back.TaxYears().Count() +
                           back.Feeds().Count();
    EXPECT_GT(listsAfter, listsBefore);
    EXPECT_GT(offered, 20u);
    // Position 1 is the imported enterprise. Its opening event must still lie in the run after the
    // import, the save and the load.
    TMob& copied = *plan.Enterprises().GetEnterprise(1)->Mobs().GetMob(0);
    EXPECT_TRUE(back.FarmCal()->Run()->GetDateInRange(copied.Events().Initial().EventDate()));
}

}  // namespace
}  // namespace verdane::test
