// A page's figures are a function of the farm alone: the pages of every object of each standard
// farm, dumped on one farm after the other pages in name order, in the reverse order, or after
// edits and their undo, read as the golden files made one page at a time on a farm of their own.
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "StandardFarmPages.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Sale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

class PageOrderTest : public ::testing::TestWithParam<StandardFarm> {
protected:
    // Each dump against its golden file; answers how many differ.
    static int expectGolden(const std::map<std::string, std::string>& dumps,
                            const std::string& shownAs) {
        int differing = 0;
        for (const auto& [file, text] : dumps) {
            const auto expected = testing::readFile((goldenFolder(GetParam()) / file).string());
            if (expected && text == *expected) continue;
            ++differing;
            ADD_FAILURE() << file << " " << shownAs << " is not its golden file"
                          << (expected ? "" : " (there is none)");
        }
        return differing;
    }

    PageDumpEnvironment m_environment;
};

TEST_P(PageOrderTest, PagesReadInNameOrderAndInReverseDumpTheSameAsTheirGoldenFiles) {
    const std::vector<std::string> pages = pagesWithAScreen();
    std::vector<std::string> reversed(pages.rbegin(), pages.rend());
    StandardFarmCopy forward(GetParam());
    StandardFarmCopy backward(GetParam());
    const std::map<std::string, std::string> inOrder = dumpPages(forward.farm(), pages);
    const std::map<std::string, std::string> inReverse = dumpPages(backward.farm(), reversed);
    ASSERT_FALSE(inOrder.empty());
    EXPECT_EQ(inOrder.size(), inReverse.size());
    for (const auto& [file, text] : inOrder) {
        const auto other = inReverse.find(file);
        ASSERT_NE(other, inReverse.end()) << file;
        EXPECT_EQ(text, other->second) << file << " differs with the order of the pages";
    }
    expectGolden(inOrder, "read in name order");
}

// The first sale of a mob of the farm, which the herd model runs again when it moves.
TSale* firstSale(TFarm& farm) {
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TEventList& events = mobs.GetMob(m)->Events();
            for (int i = 0; i < events.Count(); ++i)
                if (auto* sale = dynamic_cast<TSale*>(events.GetEvent(i))) return sale;
        }
    }
    return nullptr;
}

TEST_P(PageOrderTest, EditsAndTheirUndoLeaveEveryPageAsItsGoldenFile) {
    const std::vector<std::string> pages = pagesWithAScreen();
    StandardFarmCopy copy(GetParam());
    const std::map<std::string, std::string> before = dumpPages(copy.farm(), pages);
    ASSERT_FALSE(before.empty());

    // A sale moved (the herd model runs the mob's cluster again, the pasture model follows) and
    // an opening cover changed (the pasture model alone runs again).
    const double began = UndoNow();
    UndoLog().Add("Edit", "Standard farm", "");
    TSale* sale = firstSale(copy.farm());
    if (sale) sale->SetEventDate(sale->EventDate() + 14);
    TPastoralBlock* block = copy.farm().Plan()->Blocks().PastoralList().GetBlock(0);
    ASSERT_NE(block, nullptr);
    ASSERT_GT(block->Paddocks().Count(), 0);
    TPaddock& paddock = *block->Paddocks().GetPaddock(0);
    paddock.SetInitialCover(paddock.InitialCover() + 400.0f);
    UndoLog().Ratify();
    const std::map<std::string, std::string> edited = dumpPages(copy.farm(), pages);
    const auto changed = std::count_if(edited.begin(), edited.end(), [&before](const auto& dump) {
        const auto was = before.find(dump.first);
        return was == before.end() || was->second != dump.second;
    });
    EXPECT_GT(changed, 0) << "the edits change no page";

    copy.root().Undo(began);
    UndoLog().Undo(began);
    const std::map<std::string, std::string> undone =
        dumpPages(copy.farm(), std::vector<std::string>(pages.rbegin(), pages.rend()));
    EXPECT_EQ(undone.size(), before.size());
    expectGolden(undone, "after edits and their undo");
}

// On one farm, after the same edits and their undo, every page read in name order and, after
// the edits and undo again, in the reverse order: each page's two dumps, as a map from file name
// to the pair. The pages read before the first edit are given.
std::map<std::string, std::pair<std::string, std::string>> dumpsInBothOrdersAfterEditsAndUndo(
    const StandardFarm& standard, const std::vector<std::string>& readFirst) {
    const std::vector<std::string> pages = pagesWithAScreen();
    StandardFarmCopy copy(standard);
    TFarm& farm = copy.farm();
    dumpPages(farm, readFirst);
    // A sale moved and an opening cover changed, pages read while they stand, and both undone.
    const auto editAndUndo = [&] {
        const double began = UndoNow();
        UndoLog().Add("Edit", "Standard farm", "");
        if (TSale* sale = firstSale(farm)) sale->SetEventDate(sale->EventDate() + 14);
        TPastoralBlock* block = farm.Plan()->Blocks().PastoralList().GetBlock(0);
        if (block && block->Paddocks().Count() > 0) {
            TPaddock& paddock = *block->Paddocks().GetPaddock(0);
            paddock.SetInitialCover(paddock.InitialCover() + 400.0f);
        }
        UndoLog().Ratify();
        dumpPages(farm, {"cover", "milk", "profit & loss"});
        copy.root().Undo(began);
        UndoLog().Undo(began);
    };
    editAndUndo();
    const std::map<std::string, std::string> inOrder = dumpPages(farm, pages);
    editAndUndo();
    const std::map<std::string, std::string> inReverse =
        dumpPages(farm, std::vector<std::string>(pages.rbegin(), pages.rend()));
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [file, text] : inOrder) both[file].first = text;
    for (const auto& [file, text] : inReverse) both[file].second = text;
    return both;
}

int expectBothOrdersAgree(const std::map<std::string, std::pair<std::string, std::string>>& dumps) {
    int differing = 0;
    for (const auto& [file, texts] : dumps) {
        if (texts.first == texts.second) continue;
        ++differing;
        ADD_FAILURE() << file << " differs with the order of the pages after edits and undo";
    }
    return differing;
}

TEST_P(PageOrderTest, OnOneFarmAfterEditsAndUndoPagesReadInEitherOrderAgree) {
    const auto dumps = dumpsInBothOrdersAfterEditsAndUndo(GetParam(), pagesWithAScreen());
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(expectBothOrdersAgree(dumps), 0);
}

// The same with one page read before the first edit. That read's run adds to a cow mob's
// milk-solids target series and the edit's run adds again, with no snapshot between; undone to
// the edit, the series once kept a gap where the edit's item was, and the next run read it.
TEST_P(PageOrderTest, FromOnePageReadAfterEditsAndUndoPagesReadInEitherOrderAgree) {
    const auto dumps = dumpsInBothOrdersAfterEditsAndUndo(GetParam(), {"farm summary"});
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(expectBothOrdersAgree(dumps), 0);
}

INSTANTIATE_TEST_SUITE_P(StandardFarms, PageOrderTest, ::testing::ValuesIn(StandardFarms),
                         [](const ::testing::TestParamInfo<StandardFarm>& info) {
                             return testNameOf(info.param);
                         });

}  // namespace
}  // namespace verdane::test
