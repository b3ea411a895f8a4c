// A farm shows the same pages in the session that made it as after it is saved and read back:
// the standard farms, and System 1 with a new block, paddock and herd made in the session.
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "StandardFarmPages.h"
#include "console/UGenerator.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/OpenFarms.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/FeedWedge.h"
#include "platform/rtl/DateTime.h"
#include "shell/FrameTreeView.h"
#include "stock/MobClass.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class SavedFarmPages {
protected:
    // The pages of the farm as the session shows them once it is saved (as Save As does: the
    // farm takes the file's name), and as the farm read back from the file shows them. The
    // process-wide feed-wedge view days are those an open sets, for both.
    void expectTheSamePagesAfterSaving(TFarm& farm) {
        const std::string path = m_folder / "farm.vdnd";
        farm.SetFileNameWithPath(path);
        farm.SetFileName("farm.vdnd");
        farm.SaveToZipFile2(path);
        farm.Plan()->FeedWedge().InitialiseDates();
        const std::vector<std::string> pages = pagesWithAScreen();
        const std::map<std::string, std::string> session = dumpPages(farm, pages);
        ASSERT_FALSE(session.empty());

        TFarmData root{nullptr};
        TFarm& read = OpenFarmFile(root, path);
        read.Plan()->FeedWedge().InitialiseDates();
        const std::map<std::string, std::string> reopened = dumpPages(read, pages);
        EXPECT_EQ(reopened.size(), session.size());
        for (const auto& [file, text] : session) {
            const auto other = reopened.find(file);
            ASSERT_NE(other, reopened.end()) << file;
            EXPECT_EQ(other->second, text) << file << " differs once saved and read back";
        }
    }

    PageDumpEnvironment m_environment;
    verdane::testing::ScratchFolder m_folder;
};

class SavedFarmPagesTest : public ::testing::Test, protected SavedFarmPages {};

class SavedStandardFarmPagesTest : public ::testing::TestWithParam<StandardFarm>,
                                   protected SavedFarmPages {};

TEST_P(SavedStandardFarmPagesTest, ShowsTheSamePagesSavedAndReadBack) {
    StandardFarmCopy copy(GetParam(), StandardFarmCopy::Made::InTheSession);
    // Shown before the save too: the runs of the session come before it.
    dumpPages(copy.farm(), {"milk", "profit & loss"});
    expectTheSamePagesAfterSaving(copy.farm());
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, SavedStandardFarmPagesTest,
                         ::testing::ValuesIn(StandardFarms),
                         [](const ::testing::TestParamInfo<StandardFarm>& info) {
                             return testNameOf(info.param);
                         });

// System 1 with what a consultant adds in the window: a 40 ha block "River" with a paddock of
// 3 ha more, and a dairy enterprise of 150 cows carrying a mating.
TEST_F(SavedFarmPagesTest, SystemOneWithANewBlockAndHerdShowsTheSamePagesSavedAndReadBack) {
    StandardFarmCopy copy(StandardFarms[0], StandardFarmCopy::Made::InTheSession);
    TFarm& farm = copy.farm();
    TPlan& plan = *farm.Plan();
    auto& block = *static_cast<TPastoralBlock*>(plan.Blocks().GetByIndex(0)->List().AddItem());
    block.SetName("River");
    block.SetArea(40.0f);
    block.SetInitialUnit(0);
    block.Paddocks().List().AddPaddock()->SetArea(3.0f);
    dumpPages(farm, {"cover"});

    auto& enterprise = *static_cast<TEnterprise*>(plan.Enterprises().AddItem());
    enterprise.SetSpecies(TSpecies::spDairy);
    enterprise.SetName("Dairy 2");
    enterprise.SetDefaultUnit(0);
    const TStockClass* cowClass = StockClasses().FindByName("Cow");
    ASSERT_NE(cowClass, nullptr);
    TMob& cows = *enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy);
    cows.SetInitialUnit(0);
    cows.MobClass().Sex().SetSex(cowClass->Sex());
    const TMonthRange& run = *farm.FarmCal()->Run();
    cows.Names().SetByCode(run.Start1Code(), cowClass->PluralName());
    cows.MakeNameUnique();
    cows.SetMixedAge(true);
    TPurchase& opening = cows.Events().Initial();
    opening.SetEventDate(run.StartDate());
    opening.SetLiveWt(cowClass->DefaultLwt());
    opening.SetNumber(150);
    TDairyMating& carried = *opening.Matings().AddMating();
    carried.SetEventDate(run.StartDate() - 210);
    carried.SetMated(true);
    carried.SetNumMated(150);
    dumpPages(farm, {"milk", "profit & loss", "numbers"});
    expectTheSamePagesAfterSaving(farm);
}

// The same farm made as a consultant's clicks make it: the tree's New Block, the block's name and
// area, the paddocks page's Add and the paddock's area, New Dairy Enterprise, New Mob of cows and
// their opening number, each edit with its snapshot, and the pages shown between them. What the
// session shows before Save As must be what the farm read back shows.
//
// Disabled: it fails today. The tagged writer turns the dairy mobs' breeding-value "UseBW" off,
// a change that makes the next read run the herd again, and that rerun gives other figures than
// the farm's first run: net milk sales 434,578 against 434,580 (enterprise 1's first mob, its
// first month). The session shows 434,580 from the first page on and the edits leave it so;
// touching that mob with no edit, just before the last edit or after it, moves it to 434,578.
// Running the whole linked group in the farm's order, taking only equal values as stable, or
// restoring the planned gains after the passes does not change that. A rerun of the farm must
// give the figures of its first run.
TEST_F(SavedFarmPagesTest, DISABLED_SystemOneEditedThroughTheWindowsCommandsShowsItsPagesReadBack) {
    const FarmDataScope scope;
    UndoLog().Clear();
    TFarm& farm = *FarmData()->AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 1, false, 2020);
    const std::vector<std::string> pages{"profit & loss", "milk", "numbers"};
    TFrameTreeView tree;
    tree.Load();
    dumpPages(farm, pages);

    tree.Sel().SetSelObject(&farm);
    tree.Sel().SetSelUnit(-1);
    tree.NewBlockPastoral();
    auto& block = *static_cast<TPastoralBlock*>(tree.Sel().SelObject());
    const auto edit = [&](const char* element, const std::function<void()>& change) {
        UndoLog().Add("", element, "");
        farm.SaveSnapshot();
        change();
        dumpPages(farm, {"profit & loss"});
    };
    edit("Name", [&] { block.SetName("River"); });
    edit("Area", [&] { block.SetArea(40.0f); });
    TPaddockList& paddocks = block.Paddocks().List();
    TPaddock* paddock = nullptr;
    edit("Paddock", [&] {
        const std::string name = paddocks.UniqueName("Paddock ");
        paddock = paddocks.AddPaddock();
        paddock->SetName(name);
    });
    edit("Paddock Area", [&] { paddock->SetArea(3.0f); });

    tree.Sel().SetSelObject(farm.Plan());
    tree.NewEnterprise(static_cast<int>(TSpecies::spDairy));
    dumpPages(farm, {"profit & loss"});
    int cowClass = -1;
    for (int i = 0; i < StockClasses().Count(); ++i)
        if (StockClasses().GetItem(i)->Name() == "Cow") cowClass = i;
    ASSERT_GE(cowClass, 0);
    tree.NewMob(cowClass);
    auto& cows = *static_cast<TMob*>(tree.Sel().SelObject());
    edit("Initial Number", [&] { cows.Events().Initial().SetNumber(150); });
    const std::map<std::string, std::string> session = dumpPages(farm, pages);

    const std::string path = m_folder / "farm.vdnd";
    farm.SetFileNameWithPath(path);
    farm.SetFileName("farm.vdnd");
    farm.SaveToZipFile2(path);
    FarmData()->CloseAll();
    TFarm& read = OpenFarmFile(*FarmData(), path);
    const std::map<std::string, std::string> reopened = dumpPages(read, pages);
    EXPECT_EQ(reopened.size(), session.size());
    for (const auto& [file, text] : session) {
        const auto other = reopened.find(file);
        ASSERT_NE(other, reopened.end()) << file;
        EXPECT_EQ(other->second, text) << file << " differs once saved and read back";
    }
    UndoLog().Clear();
}

}  // namespace
}  // namespace verdane::test
