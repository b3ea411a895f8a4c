/*
 * Checks the list of a block's paddocks, the block data that wraps it with a mark for the default
 * division, and the list that points at paddocks held elsewhere. The tests cover naming, areas and
 * covers, the two ways of dividing an area anew, and the tagged, legacy and JSON forms. The mark
 * links these: while it is set, a new block area is spread evenly over the paddocks, and a change
 * to one paddock clears it. Streams that were just written must be set back to the start before
 * reading.
 */
#include "farm/PaddockList.h"

#include "../Common/HostileInput.h"
#include "../Common/TestTree.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "land/CoverLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(PaddockList, NewPaddocksTakeTheFirstFreeNumber) {
    TPaddockList list(nullptr);
    EXPECT_EQ(list.AddPaddock()->Name(), "Paddock 1");
    TPaddock* second = list.AddPaddock();
    EXPECT_EQ(second->Name(), "Paddock 2");
    EXPECT_EQ(second->Abbrev(), "P2");
    // Renaming frees number 1, so the next paddock takes it again and the one after goes on with
    // 3, as 2 is in use.
    list.GetPaddock(0)->SetName("Hill");
    TPaddock* third = list.AddPaddock();
    EXPECT_EQ(third->Name(), "Paddock 1");
    EXPECT_EQ(third->Abbrev(), "P1");
    EXPECT_EQ(third->Parent(), &list);
    EXPECT_EQ(list.AddPaddock()->Name(), "Paddock 3");
}

TEST(PaddockList, AreaAndAreaWeightedInitialCover) {
    TPaddockList list(nullptr);
    EXPECT_EQ(list.TotArea(), 0.0f);
    EXPECT_EQ(list.InitialCover(), 0.0f);

    TPaddock* a = list.AddPaddock();
    TPaddock* b = list.AddPaddock();
    a->SetInitialCover(1800.0f);
    // Without any area the weights add up to 0 and no mean can be formed.
    b->SetInitialCover(2400.0f);
    // No area: the first paddock's cover.
    EXPECT_EQ(list.InitialCover(), 1800.0f);
    a->SetArea(1.0f);
    b->SetArea(3.0f);
    EXPECT_EQ(list.TotArea(), 4.0f);
    EXPECT_EQ(list.TotalArea(), 4.0f);
    // (1 x 1800 + 3 x 2400) / 4 = 2250, where a plain mean would give 2100.
    EXPECT_FLOAT_EQ(list.InitialCover(), 2250.0f);

    list.SetInitialCover(2100.0f);
    EXPECT_EQ(a->InitialCover(), 2100.0f);
    EXPECT_EQ(b->InitialCover(), 2100.0f);
    // A cover of 12000 is refused, not cut to a limit: the paddocks keep 2100.
    list.SetInitialCover(12000.0f);
    EXPECT_EQ(a->InitialCover(), 2100.0f);
}

TEST(PaddockList, RebuildReplacesTheOldFifteenPaddockDefault) {
    struct Case {
        const char* name;
        int count;
        float total;
        int rebuilt;  // 0: left alone
    };
    // A list of exactly 15 paddocks is replaced by one paddock per 4 ha, rounded half to even and
    // kept within 1 and 20. So 50 / 4 = 12.5 gives 12, 54 / 4 = 13.5 gives 14, 1 ha gives 1 and
    // 200 ha gives 20. An infinite total is left alone.
    const Case cases[] = {
        {"48 ha", 15, 48.0f, 12},      {"50 ha rounds 12.5 to even", 15, 50.0f, 12},
        {"54 ha", 15, 54.0f, 14},      {"1 ha", 15, 1.0f, 1},
        {"0 ha", 15, 0.0f, 1},         {"200 ha", 15, 200.0f, 20},
        {"1e30 ha", 15, 1e30f, 20},    {"infinite", 15, std::numeric_limits<float>::infinity(), 0},
        {"14 paddocks", 14, 48.0f, 0}, {"16 paddocks", 16, 48.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeCounter owner(nullptr);
        TPaddockList list(&owner);
        // Whole hectares, so that the total is exact.
        const float others = c.total >= 2.0f * static_cast<float>(c.count) ? 2.0f : 0.0f;
        // The first paddock takes what the others leave: for 48 ha it has 48 - 14 x 2 = 20. A
        // total under 2 ha per paddock goes to it whole.
        for (int k = 0; k < c.count; ++k) {
            TPaddock* paddock = list.AddPaddock();
            paddock->SetArea(k == 0 ? c.total - others * static_cast<float>(c.count - 1) : others);
            // Two covers on unequal areas set the weighted mean apart from the plain one. For 48
            // ha the first five paddocks hold 28 ha and the rest 20, which gives 2125 and not
            // 2500.
            paddock->SetInitialCover(k < 5 ? 1500.0f : 3000.0f);
        }
        ASSERT_EQ(list.TotArea(), c.total);
        // Read before the rebuild, which replaces the paddocks it is computed from.
        const float cover = list.InitialCover();
        const TPaddock* first = list.GetPaddock(0);
        // Drops the changes counted while filling the list. The rebuild must then report one
        // change for the whole replacement, not one for each paddock.
        owner.changes = 0;
        list.Rebuild();
        if (c.rebuilt == 0) {
            EXPECT_EQ(list.Count(), c.count);
            EXPECT_EQ(list.GetPaddock(0), first);
            EXPECT_EQ(owner.changes, 0);
            continue;
        }
        ASSERT_EQ(list.Count(), c.rebuilt);
        EXPECT_EQ(owner.changes, 1);
        for (int k = 0; k < c.rebuilt; ++k) {
            const TPaddock* paddock = list.GetPaddock(k);
            EXPECT_EQ(paddock->Name(), "Paddock " + std::to_string(k + 1));
            EXPECT_FLOAT_EQ(paddock->Area(), c.total / static_cast<float>(c.rebuilt));
            EXPECT_FLOAT_EQ(paddock->InitialCover(), cover);
        }
    }
}

TEST(PaddockList, MoveYearMovesEveryPaddocksCovers) {
    auto day = [](int y, int m, int d) { return static_cast<std::int32_t>(EncodeDate(y, m, d)); };
    TPaddockList list(nullptr);
    TCoverLog& first = list.AddPaddock()->Covers();
    TCoverLog& second = list.AddPaddock()->Covers();
    // 29 February has no counterpart in 2021, so this cover must land on 28 February. Moving back
    // two years keeps it on the 28th.
    first.SetMassOn(day(2020, 2, 29), 2100.0f);
    first.SetMassOn(day(2020, 7, 1), 1900.0f);
    second.SetMassOn(day(2021, 3, 15), 2500.0f);
    list.MoveYear(1);
    ASSERT_EQ(first.Count(), 2);
    EXPECT_EQ(first.GetMassOn(day(2021, 2, 28)), 2100.0f);
    EXPECT_EQ(first.GetMassOn(day(2021, 7, 1)), 1900.0f);
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second.GetMassOn(day(2022, 3, 15)), 2500.0f);
    list.MoveYear(-2);
    EXPECT_EQ(second.GetMassOn(day(2020, 3, 15)), 2500.0f);
    EXPECT_EQ(first.GetMassOn(day(2019, 2, 28)), 2100.0f);
}

TEST(PaddockList, StoredPaddocksKeepTheirNames) {
    TPaddockList list(nullptr);
    list.AddPaddock()->SetName("Hill");
    list.AddPaddock()->SetName("Flat");
    // Setting a name also derives the abbreviation, "H" from "Hill". An emptied one must come back
    // empty, so reading may not derive it again.
    list.GetPaddock(1)->SetAbbrev("");
    MemoryStream tagged;
    list.WriteStream2(tagged);
    MemoryStream legacy;
    list.WriteStream(legacy);

    TPaddockList fromTagged(nullptr);
    // Writing leaves the position at the end, where a read would find nothing.
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    TPaddockList fromLegacy(nullptr);
    legacy.Seek(0);
    fromLegacy.ReadStream(legacy);
    for (TPaddockList* read : {&fromTagged, &fromLegacy}) {
        ASSERT_EQ(read->Count(), 2);
        EXPECT_EQ(read->GetPaddock(0)->Name(), "Hill");
        EXPECT_EQ(read->GetPaddock(0)->Abbrev(), "H");
        EXPECT_EQ(read->GetPaddock(1)->Name(), "Flat");
        EXPECT_EQ(read->GetPaddock(1)->Abbrev(), "");
    }
}

TEST(PaddockData, ABlockAreaOnNoPaddocksBuildsTheDefaultDivision) {
    TPaddockData data(nullptr);
    // An empty division does not count as the default one.
    EXPECT_FALSE(data.IsDefault());
    EXPECT_FALSE(data.Any());
    data.SetArea(60.0f);
    ASSERT_EQ(data.Count(), 20);
    EXPECT_TRUE(data.IsDefault());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(data.GetPaddock(k)->Area(), 3.0f);
    EXPECT_EQ(data.GetPaddock(19)->Name(), "Paddock 20");
    EXPECT_EQ(data.GetPaddock(19)->Abbrev(), "P20");
    EXPECT_FLOAT_EQ(data.Area(), 60.0f);

    // The mark is still set, so the new area is spread again: 80 / 20 = 4 ha each.
    data.SetArea(80.0f);
    EXPECT_EQ(data.GetPaddock(0)->Area(), 4.0f);
    EXPECT_TRUE(data.IsDefault());

    // Any stored change to a paddock ends the default division.
    data.GetPaddock(3)->SetArea(7.0f);
    EXPECT_FALSE(data.IsDefault());
    // The mark is gone, so the paddocks keep their areas, now 19 x 4 + 7 = 83 ha in sum.
    data.SetArea(100.0f);
    EXPECT_EQ(data.GetPaddock(0)->Area(), 4.0f);
    EXPECT_EQ(data.GetPaddock(3)->Area(), 7.0f);

    data.BuildDefaultPaddocks();
    EXPECT_EQ(data.Count(), 20);
    // 100 / 20 = 5: the division uses the block area last set, not the 83 ha the paddocks added up
    // to.
    EXPECT_EQ(data.GetPaddock(0)->Area(), 5.0f);
    EXPECT_TRUE(data.IsDefault());
    // A new name ends the default division just as a new area does.
    data.GetPaddock(0)->SetName("Hill");
    EXPECT_FALSE(data.IsDefault());
}

TEST(PaddockData, ChildrenHaveTheGenericNames) {
    TPaddockData data(nullptr);
    ASSERT_EQ(data.ChildCount(), 2);
    EXPECT_EQ(data.GetChildName(0), "Field0");
    EXPECT_EQ(data.GetChildID(0), 0);
    EXPECT_EQ(data.GetChild(0), &data.List());
    EXPECT_EQ(data.GetChildName(1), "Field1");
    EXPECT_EQ(data.GetChildID(1), 1);
    data.SetArea(40.0f);
    const auto json = nlohmann::json::parse(data.ToJSON());
    EXPECT_EQ(json.at("field0").size(), 20u);
    // The second child is the mark of the default division. Its generic name gives no hint of
    // that, and stored JSON depends on the key.
    EXPECT_EQ(json.at("field1"), true);
}

TEST(PaddockData, StoredFormsKeepTheDivisionMark) {
    TPaddockData data(nullptr);
    data.SetArea(40.0f);
    MemoryStream tagged;
    data.WriteStream2(tagged);
    TPaddockData read(nullptr);
    tagged.Seek(0);
    read.ReadStream2(tagged);
    EXPECT_EQ(read.Count(), 20);
    EXPECT_TRUE(read.IsDefault());
    MemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    TPaddockData fromJSON(nullptr);
    MemoryStream text(data.ToJSON());
    fromJSON.ReadJSON(text);
    EXPECT_EQ(fromJSON.Count(), 20);
    EXPECT_TRUE(fromJSON.IsDefault());
    EXPECT_EQ(fromJSON.ToJSON(), data.ToJSON());

    // The legacy body is the paddock list alone.
    MemoryStream legacy;
    data.WriteStream(legacy);
    MemoryStream list;
    data.List().WriteStream(list);
    // So the legacy form does not carry the mark of the default division.
    EXPECT_EQ(legacy.Bytes(), list.Bytes());
}

TEST(PaddockData, HostileBodiesGiveFileErrors) {
    TPaddockData data(nullptr);
    data.SetArea(12.0f);
    data.GetPaddock(1)->SetName("Back");
    MemoryStream tagged;
    data.WriteStream2(tagged);
    // Each input is read into a new object, so what a failed read leaves behind cannot affect the
    // next one.
    feedMutations(tagged.Bytes(), [](MemoryStream& s) {
        TPaddockData read(nullptr);
        read.ReadStream2(s);
    });
    MemoryStream legacy;
    data.WriteStream(legacy);
    feedMutations(legacy.Bytes(), [](MemoryStream& s) {
        TPaddockData read(nullptr);
        read.ReadStream(s);
    });
    feedBinaryGarbage([](MemoryStream& s) {
        TPaddockData read(nullptr);
        read.ReadStream2(s);
    });
}

TEST(PaddockPointerList, AreaAndTopOfTheSpan) {
    TPaddockList paddocks(nullptr);
    for (float area : {2.0f, 3.0f, 4.0f, 5.0f}) paddocks.AddPaddock()->SetArea(area);
    TPaddockPointerList covered(nullptr);
    EXPECT_EQ(covered.Area(), 0.0f);
    EXPECT_EQ(covered.YPos(), 0.0f);
    covered.Add(paddocks.GetPaddock(3));
    covered.Add(paddocks.GetPaddock(1));
    EXPECT_EQ(covered.GetPaddock(0), paddocks.GetPaddock(3));
    EXPECT_EQ(covered.Area(), 8.0f);
    // The position is that of the topmost paddock, not of the first added: paddock 1 lies below 2
    // ha, while paddock 3 lies below 2 + 3 + 4 = 9. The order of adding is kept all the same.
    EXPECT_EQ(covered.YPos(), 2.0f);
}

TEST(PaddockList, ClassesAreRegistered) {
    for (const char* name :
         {"TPaddockList", "TPaddockPointerList", "TPaddockData", "TPaddockCoverList"}) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassRegistry::Instance().Find(name);
        // Stops the test here on an unknown name, as the next line goes through the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->Create(nullptr), nullptr);
    }
    EXPECT_EQ(TPaddockList(nullptr).ItemClass(), &TPaddock::Info);
}

}  // namespace
}  // namespace verdane::test
