/*
 * Takes one paddock through its naming, numbering and range rules, then through its legacy binary,
 * tagged binary, JSON and XML forms, reading the first three back. The round trips share one
 * helper that fills a paddock and one that checks it, so the two must change together. Reads whose
 * result depends on the farm go through a small fixture that owns a farm and hands out the first
 * unassigned paddock. Bodies of older versions are built by hand and read inside a version scope,
 * which selects the fields the reader expects. The last tests alter written bodies and hand them
 * back to the readers.
 */
#include "farm/Paddock.h"

#include "../Common/HostileInput.h"
#include "../Common/TestTree.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/PaddockCoverList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The table pins the rule by example. Case is kept, and digits join the initials, so "river flats
// 12" gives rf12. Plain words stop at two initials, as in NB and AB, and a name that begins with a
// number can give the number alone. The two-byte letter Ō is taken whole, while a word starting
// with é adds nothing.
TEST(Paddock, AbbreviationOfAName) {
    struct Case {
        const char* name;
        const char* abbrev;
    };
    const Case cases[] = {{"Paddock 1", "P1"},
                          {"North Block Flat", "NB"},
                          {"river flats 12", "rf12"},
                          {"12 North", "12"},
                          {"", ""},
                          {"Paddock 123", "P123"},
                          {"Paddock 12b", "P12b"},
                          {"A B C D", "AB"},
                          {"east 3rd terrace", "e3rt"},
                          {"Ōtaki Flat", "ŌF"},
                          {"Old école", "O"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaddockAbbreviation(c.name), c.abbrev);
    }
}

// No digits and a number too large for 32 bits both give -1: 2147483647 is the last value accepted
// and 2147483648 is already refused. Leading zeros are dropped, and a hyphen ends the run, so "3-4
// West" is 3 and never negative.
TEST(Paddock, ApparentNumberIsTheFirstRunOfDigits) {
    struct Case {
        const char* name;
        std::int32_t number;
    };
    const Case cases[] = {{"Paddock 12b", 12}, {"3-4 West", 3},
                          {"North", -1},       {"", -1},
                          {"007", 7},          {"P2147483647", 2147483647},
                          {"P2147483648", -1}, {"P99999999999999999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApparentNumberOf(c.name), c.number);
    }
    // The paddock's own method gives the number found in its current name.
    TPaddock paddock(nullptr);
    paddock.SetName("Back 7");
    EXPECT_EQ(paddock.ApparentNumber(), 7);
}

TEST(Paddock, DefaultsAtCreation) {
    TPaddock paddock(nullptr);
    EXPECT_EQ(paddock.Code(), 'K');
    EXPECT_EQ(paddock.Name(), "");
    EXPECT_EQ(paddock.Abbrev(), "");
    EXPECT_EQ(paddock.Area(), 0.0f);
    EXPECT_EQ(paddock.WalkOrder(), 0);
    // Initial cover starts at 2000 rather than 0, so a test that needs to see this field stored
    // has to pick another value.
    EXPECT_EQ(paddock.InitialCover(), 2000.0f);
    EXPECT_TRUE(paddock.InitialControl());
    EXPECT_FALSE(paddock.HasMap());
    EXPECT_EQ(paddock.CDaxIDOld(), 0);
    EXPECT_EQ(paddock.IDs().Count(), 0);
    EXPECT_FALSE(paddock.Selected());
    // A paddock made in memory has an internal identity from the start; one read from the legacy
    // form ends up unassigned instead, as the legacy round trip below checks.
    EXPECT_EQ(paddock.LifetimeID().Status(), TIDStatus::idsInternal);
}

// The abbreviation is derived again on each SetName, so a typed one survives only if it is set
// after the name.
TEST(Paddock, SettingTheNameOverwritesATypedAbbreviation) {
    TPaddock paddock(nullptr);
    paddock.SetName("Paddock 1");
    EXPECT_EQ(paddock.Abbrev(), "P1");
    paddock.SetAbbrev("Front");
    EXPECT_EQ(paddock.AbbrevOrName(), "Front");
    // Setting the same name again is not skipped: "Front" is replaced by the derived P1.
    paddock.SetName("Paddock 1");
    EXPECT_EQ(paddock.Abbrev(), "P1");
    paddock.SetName("");
    EXPECT_EQ(paddock.Abbrev(), "");
    // A name of spaces is not treated as empty. Its abbreviation is a single space, whereas the
    // empty name gives an empty one.
    paddock.SetName("   ");
    EXPECT_EQ(paddock.Abbrev(), " ");
    // With the abbreviation cleared, AbbrevOrName falls back to the name exactly as stored, all
    // three spaces included.
    paddock.SetAbbrev("");
    EXPECT_EQ(paddock.AbbrevOrName(), "   ");
}

// Area accepts 0 and above; initial cover accepts 0 up to but not including 10000. A refused value
// leaves the field alone yet still tells the owner, so a caller cannot take a notification as
// proof that the value changed.
TEST(Paddock, RefusedValuesKeepTheOldOneAndStillNotify) {
    struct Case {
        const char* name;
        void (*set)(TPaddock&, float);
        float (*get)(const TPaddock&);
        float value;
        bool stored;
    };
    // Lambdas without captures convert to plain function pointers, which lets area and cover rows
    // share one table.
    auto setArea = [](TPaddock& p, float v) { p.SetArea(v); };
    auto getArea = [](const TPaddock& p) { return p.Area(); };
    auto setCover = [](TPaddock& p, float v) { p.SetInitialCover(v); };
    auto getCover = [](const TPaddock& p) { return p.InitialCover(); };
    const Case cases[] = {{"area -1", setArea, getArea, -1.0f, false},
                          {"area 0", setArea, getArea, 0.0f, true},
                          {"area 12.5", setArea, getArea, 12.5f, true},
                          {"cover 10000", setCover, getCover, 10000.0f, false},
                          {"cover 9999.9", setCover, getCover, 9999.9f, true},
                          {"cover 0", setCover, getCover, 0.0f, true},
                          {"cover -0.5", setCover, getCover, -0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeCounter owner(nullptr);
        TPaddock paddock(&owner);
        // An area of 3 differs from each area in the table, so keeping the old value and storing
        // the new one cannot look alike.
        paddock.SetArea(3.0f);
        const float before = c.get(paddock);
        // SetArea above has already notified the owner, so the count starts afresh before the call
        // under test.
        owner.changes = 0;
        c.set(paddock, c.value);
        EXPECT_EQ(c.get(paddock), c.stored ? c.value : before);
        // No change is expected only when an accepted value equals the one held. Every row differs
        // from the starting 3 ha or 2000, so each expects exactly one notification.
        EXPECT_EQ(owner.changes, c.stored && c.value == before ? 0 : 1);
    }
}

TEST(Paddock, YPosAndAdjustedCover) {
    TPaddockList list(nullptr);
    TPaddock* a = list.AddPaddock();
    TPaddock* b = list.AddPaddock();
    TPaddock* c = list.AddPaddock();
    a->SetArea(4.0f);
    b->SetArea(2.5f);
    c->SetArea(1.0f);
    // YPos is the summed area of the paddocks earlier in the list: 0, then 4.0, then 4.0 + 2.5 =
    // 6.5. A paddock in no list gives 0.
    EXPECT_EQ(a->YPos(), 0.0f);
    EXPECT_EQ(b->YPos(), 4.0f);
    EXPECT_EQ(c->YPos(), 6.5f);
    TPaddock alone(nullptr);
    EXPECT_EQ(alone.YPos(), 0.0f);

    a->SetCover(2500.0f);
    EXPECT_EQ(a->AdjCover(), 2500.0f);
    // Being in use takes 1000 off the adjusted cover, so 2500 becomes 1500; the stored cover is
    // not what changes here.
    a->SetInUse(true);
    EXPECT_EQ(a->AdjCover(), 1500.0f);
}

TEST(Paddock, ChildTableNamesIDsAndJSONKeys) {
    // A name's position here is also its child ID, so inserting or reordering a child would shift
    // the IDs of those after it.
    const char* names[] = {"Name",         "Area",           "CornersX",  "CornersY",  "HasMap",
                           "InitialCover", "InitialControl", "OldCovers", "Abbrev",    "CDaxID",
                           "WalkOrder",    "Covers",         "IDs",       "LifetimeID"};
    TPaddock paddock(nullptr);
    ASSERT_EQ(paddock.ChildCount(), 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(paddock.GetChildName(i), names[i]);
        EXPECT_EQ(paddock.GetChildID(i), i);
        EXPECT_NE(paddock.GetChild(i), nullptr);
    }
    // Only the first letter is lowered, giving iDs and cDaxID. These are the keys the JSON and XML
    // tests look for.
    EXPECT_EQ(paddock.GetChildNameLCC(12), "iDs");
    EXPECT_EQ(paddock.GetChildNameLCC(9), "cDaxID");
    const ClassInfo* info = ClassRegistry::Instance().Find("TPaddock");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TypeCode, 'K');
}

// A paddock with every stored value away from its default.
void fillPaddock(TPaddock& paddock) {
    paddock.SetName("River Flat 3");
    // This has to follow SetName, which would otherwise replace it with a derived abbreviation.
    paddock.SetAbbrev("RF3x");
    // 4.25, like the cover of 2350.5 below, is exact in binary, so it can be compared without
    // tolerance. The range test also searches written bytes for these two values, so each must
    // occur just once in a body.
    paddock.SetArea(4.25f);
    paddock.SetWalkOrder(7);
    // The X list gets two corners and the Y list one, so swapped lists would show up as wrong
    // counts.
    paddock.CornersX().Add(10);
    paddock.CornersX().Add(-20);
    paddock.CornersY().Add(30);
    paddock.SetHasMap(true);
    paddock.SetInitialCover(2350.5f);
    paddock.SetInitialControl(false);
    paddock.IDs().SetValueFor("CX", "44");
    // The quote inside the value makes the JSON round trip depend on proper escaping. The old
    // pasture-meter number and the old covers are not set here; tests that need them add their
    // own.
    paddock.IDs().SetValueFor("DL", "ab\"c");
}

// A failed ASSERT returns from this helper only, and the calling test carries on. Identity and old
// pasture-meter number are not checked here, so callers compare them where they matter.
void expectFilled(TPaddock& paddock) {
    EXPECT_EQ(paddock.Name(), "River Flat 3");
    EXPECT_EQ(paddock.Abbrev(), "RF3x");
    EXPECT_EQ(paddock.Area(), 4.25f);
    EXPECT_EQ(paddock.WalkOrder(), 7);
    ASSERT_EQ(paddock.CornersX().Count(), 2);
    EXPECT_EQ(paddock.CornersX().GetItem(1), -20);
    ASSERT_EQ(paddock.CornersY().Count(), 1);
    EXPECT_EQ(paddock.CornersY().GetItem(0), 30);
    EXPECT_TRUE(paddock.HasMap());
    EXPECT_EQ(paddock.InitialCover(), 2350.5f);
    EXPECT_FALSE(paddock.InitialControl());
    EXPECT_EQ(paddock.IDs().GetValueFor("CX"), "44");
    EXPECT_EQ(paddock.IDs().GetValueFor("DL"), "ab\"c");
}

TEST(Paddock, TaggedFormRoundTripsWithItsLifetimeIdentity) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    MemoryStream first;
    paddock.WriteStream2(first);

    TPaddock read(nullptr);
    // Writing leaves the stream at its end, so it has to be rewound before the read.
    first.Seek(0);
    read.ReadStream2(first);
    expectFilled(read);
    // The identity is restored from the body, not made anew; otherwise the second write could not
    // match the first byte for byte.
    EXPECT_EQ(read.LifetimeID().GUID().AsString(), paddock.LifetimeID().GUID().AsString());
    MemoryStream second;
    read.WriteStream2(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST(Paddock, JSONFormRoundTripsAndLeavesOutAnEmptyName) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    paddock.SetCDaxIDOld(17);
    const std::string text = paddock.ToJSON();
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.at("name"), "River Flat 3");
    EXPECT_EQ(json.at("cDaxID"), 17);
    EXPECT_TRUE(json.contains("iDs"));
    EXPECT_TRUE(json.contains("lifetimeID"));
    EXPECT_EQ(json.at("initialCover"), 2350.5);

    TPaddock read(nullptr);
    MemoryStream s(text);
    read.ReadJSON(s);
    expectFilled(read);
    // The old pasture-meter number is not moved when JSON is read.
    EXPECT_EQ(read.CDaxIDOld(), 17);
    EXPECT_EQ(read.IDs().Count(), 2);
    // Comparing the whole text also covers what expectFilled leaves out, such as the lifetime
    // identity.
    EXPECT_EQ(read.ToJSON(), text);

    TPaddock unnamed(nullptr);
    // An empty name is left out altogether rather than written as an empty string.
    EXPECT_FALSE(nlohmann::json::parse(unnamed.ToJSON()).contains("name"));
}

TEST(Paddock, XMLFormNamesTheChildren) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    const std::string xml = paddock.ToXML("Paddock");
    // Simple values are matched with their text, while children with content of their own are
    // matched by opening tag alone.
    for (const char* tag : {"<name>River Flat 3</name>", "<area>4.25</area>", "<cornersX>", "<iDs>",
                            "<cDaxID>0</cDaxID>", "<walkOrder>7</walkOrder>", "<lifetimeID>"}) {
        SCOPED_TRACE(tag);
        EXPECT_NE(xml.find(tag), std::string::npos);
    }
}

// A farm whose plan's unassigned paddock list holds the paddocks being read.
struct FarmPaddock {
    TFarm farm{nullptr};
    TPaddock& paddock() {
        // The first call adds a paddock and later calls return that same one, so a test can read
        // into it and then inspect it. When a list read has already filled the list, its first
        // paddock is returned.
        TPaddockList& list = farm.Plan()->Paddocks();
        return list.Any() ? *list.GetPaddock(0) : *list.AddPaddock();
    }
};

// On reading either binary form, a nonzero old number is copied into the identifiers as text.
// Cloud farms 6538, 6558 and 6728 file it under DL, and others, including no cloud farm, under CX.
// The number itself stays where it was, and 0 adds no identifier.
TEST(Paddock, TheOldPastureMeterNumberMovesToTheIDsOfItsSource) {
    struct Case {
        const char* name;
        std::int32_t cloudFarm;
        std::int32_t number;
        const char* key;
    };
    const Case cases[] = {
        {"second source 6538", 6538, 17, "DL"}, {"second source 6558", 6558, 17, "DL"},
        {"second source 6728", 6728, 17, "DL"}, {"any other farm", 6559, 17, "CX"},
        {"no cloud farm", 0, 17, "CX"},         {"no number", 6558, 0, nullptr}};
    for (const bool tagged : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (tagged ? " tagged" : " legacy"));
            TPaddock source(nullptr);
            source.SetName("Paddock 9");
            source.SetCDaxIDOld(c.number);
            MemoryStream s;
            if (tagged)
                source.WriteStream2(s);
            else
                source.WriteStream(s);

            FarmPaddock target;
            // The farm ID must be in place before the read, because the key is chosen while
            // reading.
            target.farm.Cloud().SetFarmID(c.cloudFarm);
            s.Seek(0);
            if (tagged)
                target.paddock().ReadStream2(s);
            else
                target.paddock().ReadStream(s);
            TPaddock& read = target.paddock();
            EXPECT_EQ(read.CDaxIDOld(), c.number);
            if (c.key) {
                ASSERT_EQ(read.IDs().Count(), 1);
                EXPECT_EQ(read.IDs().GetValueFor(c.key), "17");
            } else {
                EXPECT_EQ(read.IDs().Count(), 0);
            }
        }
    }
}

// An identifier carried in the same body wins over the old number: CX stays 25 although the old
// number is 17, and that number is still kept.
TEST(Paddock, ALaterIdentifierIsNotOverwrittenByTheOldNumber) {
    TPaddock source(nullptr);
    source.SetCDaxIDOld(17);
    source.IDs().SetValueFor("CX", "25");
    MemoryStream s;
    source.WriteStream2(s);
    FarmPaddock target;
    s.Seek(0);
    target.paddock().ReadStream2(s);
    EXPECT_EQ(target.paddock().IDs().GetValueFor("CX"), "25");
    EXPECT_EQ(target.paddock().CDaxIDOld(), 17);
}

TEST(Paddock, LegacyFormRoundTripsWithoutTheNewerChildren) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    paddock.SetCDaxIDOld(5);
    MemoryStream first;
    paddock.WriteStream(first);
    // The layout in order: name, area, initial cover, control flag, map flag, the counted X and Y
    // corners, the count of old covers, abbreviation and old number. Walk order, identifiers and
    // lifetime identity have no place in it.
    const auto expected = Bytes()
                              .text("River Flat 3")
                              .f32(4.25f)
                              .f32(2350.5f)
                              .u8(0)
                              .u8(1)
                              .i32(2)
                              .i32(10)
                              .i32(-20)
                              .i32(1)
                              .i32(30)
                              .i32(0)
                              .text("RF3x")
                              .i32(5)
                              .stream();
    // Comparing as hex makes a mismatch readable in the failure message.
    EXPECT_EQ(hex(first.Bytes()), hex(expected.Bytes()));

    FarmPaddock target;
    first.Seek(0);
    target.paddock().ReadStream(first);
    TPaddock& read = target.paddock();
    EXPECT_EQ(read.Area(), 4.25f);
    EXPECT_EQ(read.Abbrev(), "RF3x");
    // The source had walk order 7, which this form does not carry, so the default is what remains.
    EXPECT_EQ(read.WalkOrder(), 0);
    // The source held 44 under CX, but identifiers are not written here. The reader therefore
    // finds none and moves the old number 5 in.
    EXPECT_EQ(read.IDs().GetValueFor("CX"), "5");
    EXPECT_EQ(read.LifetimeID().Status(), TIDStatus::idsUnassigned);
    EXPECT_EQ(first.Remaining(), 0u);
    MemoryStream second;
    read.WriteStream(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST(Paddock, LegacyBodiesOfOlderVersions) {
    struct Case {
        const char* name;
        std::int16_t version;
        const char* savedBy;
        MemoryStream body;
        bool control;
        bool map;
        const char* abbrev;
        std::int32_t cdax;
    };
    // A list of one paddock: name, area, initial cover, then what each version adds.
    auto head = [] { return Bytes().i32(1).text("Paddock 4").f32(6.5f).f32(2200.0f); };
    // Adds a set map flag, then one X corner of 8 and one Y corner of 9, each list preceded by its
    // count.
    auto map = [](Bytes b) { return b.u8(1).i32(1).i32(8).i32(1).i32(9); };
    Case cases[] = {
        {"5100: a skipped word only", 5100, "", head().i32(-1).stream(), true, false, "", 0},
        {"5400: skipped word and map", 5400, "", map(head().i32(-1)).stream(), true, true, "", 0},
        {"5500: map only", 5500, "", map(head()).stream(), true, true, "", 0},
        {"6000: control and map", 6000, "", map(head().u8(0)).stream(), false, true, "", 0},
        {"6372: no old covers", 6372, "6.3.71.13", map(head().u8(0)).stream(), false, true, "", 0},
        {"6372 by 6.3.71.14", 6372, "6.3.71.14", map(head().u8(0)).i32(0).text("P4x").stream(),
         false, true, "P4x", 0},
        {"6392: old covers and abbreviation", 6392, "",
         map(head().u8(0)).i32(0).text("P4x").stream(), false, true, "P4x", 0},
        {"6393: pasture-meter number", 6393, "",
         map(head().u8(0)).i32(0).text("P4x").i32(21).stream(), false, true, "P4x", 21},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        FarmPaddock target;
        // This is set before the read, since the reader needs it to tell the two layouts of 6372
        // apart.
        target.farm.SetSavedBy(c.savedBy);
        {
            ReadingFileScope scope;
            scope.SetVersion(c.version);
            target.farm.Plan()->Paddocks().ReadStream(c.body);
        }
        ASSERT_EQ(target.farm.Plan()->Paddocks().Count(), 1);
        TPaddock& read = target.paddock();
        // Nothing may be left over: a field wrongly skipped for a version would leave bytes behind
        // even if the values read so far looked right.
        EXPECT_EQ(c.body.Remaining(), 0u);
        EXPECT_EQ(read.Name(), "Paddock 4");
        EXPECT_EQ(read.Area(), 6.5f);
        EXPECT_EQ(read.InitialCover(), 2200.0f);
        EXPECT_EQ(read.InitialControl(), c.control);
        EXPECT_EQ(read.HasMap(), c.map);
        EXPECT_EQ(read.CornersX().Count(), c.map ? 1 : 0);
        // A paddock read is not named and abbreviated as a new one.
        EXPECT_EQ(read.Abbrev(), c.abbrev);
        EXPECT_EQ(read.CDaxIDOld(), c.cdax);
        // This farm has no cloud ID, so the number goes under CX. A key that is absent reads as an
        // empty string.
        EXPECT_EQ(read.IDs().GetValueFor("CX"), c.cdax ? std::to_string(c.cdax) : "");
    }
}

TEST(Paddock, PastureGrowthOfItsBlockByTenDayThird) {
    TFarm farm(nullptr);
    auto* block = static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
    // The paddock data is built on the block, which is how a paddock added to its list can find
    // that block.
    TPaddockData data(block);
    TPaddock* paddock = data.List().AddPaddock();
    EXPECT_EQ(paddock->Block(), block);
    const std::int32_t code = 202110;
    // Third 0 sets the whole month and third 2 the middle one. Days 11 to 20 therefore give 55,
    // while days 1 to 10 and 21 to 31 keep 40.
    block->PGRDaily().SetDailyByMonth(code, 0, 40.0f);
    block->PGRDaily().SetDailyByMonth(code, 2, 55.0f);
    struct Case {
        int dayOfMonth;
        float growth;
    };
    for (const Case c : {Case{1, 40.0f}, Case{10, 40.0f}, Case{11, 55.0f}, Case{20, 55.0f},
                         Case{21, 40.0f}, Case{31, 40.0f}}) {
        SCOPED_TRACE(c.dayOfMonth);
        const auto day = static_cast<std::int32_t>(EncodeDate(2021, 10, c.dayOfMonth));
        EXPECT_FLOAT_EQ(paddock->GetPastureGrowth(day), c.growth);
    }

    // A paddock of the plan's unassigned list stands in no block.
    TPaddock* unplaced = farm.Plan()->Paddocks().AddPaddock();
    EXPECT_EQ(unplaced->Block(), nullptr);
    EXPECT_EQ(unplaced->GetPastureGrowth(static_cast<std::int32_t>(EncodeDate(2021, 10, 5))), 0.0f);
}

TEST(Paddock, OldCoverReadingsOfEachVersion) {
    struct Case {
        const char* name;
        std::int16_t version;
        MemoryStream readings;
        TCoverMeasure measure;
    };
    // Each reading starts with its date as a double and its measure as a single; only what follows
    // differs by version.
    auto reading = [](Bytes b) {
        b.s.WriteDouble(44100.0);
        return b.f32(2300.0f);
    };
    // The byte 9 in version 6380 is read past and its value ignored. Version 6397 has a byte in
    // the same place that counts, 2 being cmHeight. Without a usable kind the reading is
    // cmUnknown, not the cmCover of a newly added one.
    Case cases[] = {
        {"6380: a skipped byte", 6380, reading(Bytes().i32(1)).u8(9).stream(),
         TCoverMeasure::cmUnknown},
        {"6394: neither", 6394, reading(Bytes().i32(1)).stream(), TCoverMeasure::cmUnknown},
        {"6397: the kind", 6397, reading(Bytes().i32(1)).u8(2).stream(), TCoverMeasure::cmHeight}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes body = Bytes().text("North").f32(3.0f).f32(2100.0f).u8(1).u8(0).i32(0).i32(0);
        // The readings sit between the two empty corner lists and the abbreviation, so a wrong
        // reading size would also spoil the abbreviation checked at the end.
        body.s.Write(std::string(c.readings.Bytes().begin(), c.readings.Bytes().end()));
        body.text("N");
        // The old number follows the abbreviation only from 6393 on, so the 6380 body must end
        // without it.
        if (c.version > 6392) body.i32(0);
        MemoryStream s = body.stream();
        FarmPaddock target;
        {
            ReadingFileScope scope;
            scope.SetVersion(c.version);
            target.paddock().ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        TPaddockCoverList& covers = target.paddock().OldCovers();
        ASSERT_EQ(covers.Count(), 1);
        EXPECT_EQ(covers.GetCover(0)->EventDate(), 44100.0);
        EXPECT_EQ(covers.GetCover(0)->Measure(), 2300.0f);
        EXPECT_EQ(covers.GetCover(0)->StoredMeasuredAs(), c.measure);
        EXPECT_EQ(target.paddock().Abbrev(), "N");
    }
}

TEST(Paddock, OldCoverReadingsAreKeptInEveryForm) {
    TPaddock paddock(nullptr);
    paddock.SetName("North");
    auto* reading = static_cast<TPaddockCover*>(paddock.OldCovers().AddItem());
    reading->SetEventDate(44100.0);
    reading->SetMeasure(85.0f);
    reading->SetMeasuredAs(TCoverMeasure::cmHeight);
    // Besides checking the default kind, this line adds the second reading that the counts of 2
    // below rely on.
    EXPECT_EQ(static_cast<TPaddockCover*>(paddock.OldCovers().AddItem())->StoredMeasuredAs(),
              TCoverMeasure::cmCover);

    MemoryStream legacy;
    paddock.WriteStream(legacy);
    MemoryStream tagged;
    paddock.WriteStream2(tagged);
    const std::string text = paddock.ToJSON();
    const auto json = nlohmann::json::parse(text);
    // A reading's children have numbered keys in JSON: field2 holds the measure and field3 the
    // kind, as its number.
    EXPECT_EQ(json.at("oldCovers")[0].at("field2"), 85.0);
    EXPECT_EQ(json.at("oldCovers")[0].at("field3"), 2);

    TPaddock fromLegacy(nullptr);
    legacy.Seek(0);
    fromLegacy.ReadStream(legacy);
    TPaddock fromTagged(nullptr);
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    TPaddock fromJSON(nullptr);
    MemoryStream jsonStream(text);
    fromJSON.ReadJSON(jsonStream);
    for (TPaddock* read : {&fromLegacy, &fromTagged, &fromJSON}) {
        ASSERT_EQ(read->OldCovers().Count(), 2);
        const TPaddockCover* got = read->OldCovers().GetCover(0);
        EXPECT_EQ(got->EventDate(), 44100.0);
        EXPECT_EQ(got->Measure(), 85.0f);
        EXPECT_EQ(got->StoredMeasuredAs(), TCoverMeasure::cmHeight);
        EXPECT_EQ(read->OldCovers().GetCover(1)->StoredMeasuredAs(), TCoverMeasure::cmCover);
    }
    MemoryStream again;
    fromTagged.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());
}

// The bytes of `from` in `bytes`, once, replaced by those of `to`.
std::vector<std::uint8_t> replaceSingle(std::vector<std::uint8_t> bytes, float from, float to) {
    // The singles are compared as raw bytes in memory order, so a match depends on the stream
    // storing them the same way.
    std::uint8_t a[4];
    std::uint8_t b[4];
    std::memcpy(a, &from, 4);
    std::memcpy(b, &to, 4);
    const auto at = std::search(bytes.begin(), bytes.end(), a, a + 4);
    EXPECT_NE(at, bytes.end());
    // A second match would mean the edit might land in another field, so the value has to be
    // unique in the body.
    EXPECT_EQ(std::search(at + 1, bytes.end(), a, a + 4), bytes.end());
    if (at != bytes.end()) std::copy(b, b + 4, at);
    return bytes;
}

// What the setters refuse (a negative area, an initial cover outside 0 to under 10,000) and a
// number that is not finite are the file error in every form; the edges of the ranges read.
TEST(Paddock, NumbersOutsideTheSettersRangesAreRefusedInEveryForm) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    MemoryStream tagged;
    paddock.WriteStream2(tagged);
    MemoryStream legacy;
    paddock.WriteStream(legacy);
    const std::string text = paddock.ToJSON();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row gives one edit twice, as singles for the two binary forms and as text for JSON.
    // JSON has no infinity, so 1e39 stands in its place, being beyond the largest single of about
    // 3.4e38.
    const struct {
        const char* name;
        float from;
        float to;
        const char* fromText;
        const char* toText;
        bool refused;
    } rows[] = {
        {"negative area", 4.25f, -1.0f, "\"area\": 4.25", "\"area\": -1", true},
        {"infinite area", 4.25f, inf, "\"area\": 4.25", "\"area\": 1e39", true},
        {"cover of 10000", 2350.5f, 10000.0f, "\"initialCover\": 2350.5", "\"initialCover\": 10000",
         true},
        {"negative cover", 2350.5f, -5.0f, "\"initialCover\": 2350.5", "\"initialCover\": -5",
         true},
        {"area 0", 4.25f, 0.0f, "\"area\": 4.25", "\"area\": 0", false},
        {"cover just under 10000", 2350.5f, 9999.9f, "\"initialCover\": 2350.5",
         "\"initialCover\": 9999.9", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string json = text;
        // The search text includes the space after the colon, so it depends on how ToJSON lays out
        // its output; the assertion stops the test if that changes.
        const std::size_t at = json.find(row.fromText);
        ASSERT_NE(at, std::string::npos);
        json.replace(at, std::strlen(row.fromText), row.toText);
        MemoryStream fromTagged(replaceSingle(tagged.Bytes(), row.from, row.to));
        MemoryStream fromLegacy(replaceSingle(legacy.Bytes(), row.from, row.to));
        MemoryStream fromJSON(json);
        TPaddock a(nullptr), b(nullptr), c(nullptr);
        if (row.refused) {
            EXPECT_THROW(a.ReadStream2(fromTagged), FileError);
            EXPECT_THROW(b.ReadStream(fromLegacy), FileError);
            EXPECT_THROW(c.ReadJSON(fromJSON), FileError);
        } else {
            a.ReadStream2(fromTagged);
            b.ReadStream(fromLegacy);
            c.ReadJSON(fromJSON);
            // The value replaced tells which field was edited. The other one must still hold what
            // fillPaddock gave it.
            const bool area = row.from == 4.25f;
            for (TPaddock* read : {&a, &b, &c}) {
                EXPECT_EQ(read->Area(), area ? row.to : 4.25f);
                EXPECT_EQ(read->InitialCover(), area ? 2350.5f : row.to);
            }
        }
    }
}

TEST(Paddock, HostileBodiesGiveFileErrors) {
    TPaddock paddock(nullptr);
    fillPaddock(paddock);
    // With one reading in the list, the altered bodies also reach the code that reads old covers.
    static_cast<TPaddockCover*>(paddock.OldCovers().AddItem())->SetMeasure(2000.0f);
    MemoryStream tagged;
    paddock.WriteStream2(tagged);
    // Each altered body gets a fresh paddock, so nothing left from a failed read can affect the
    // next.
    feedMutations(tagged.Bytes(), [](MemoryStream& s) {
        TPaddock read(nullptr);
        read.ReadStream2(s);
    });
    MemoryStream legacy;
    paddock.WriteStream(legacy);
    feedMutations(legacy.Bytes(), [](MemoryStream& s) {
        TPaddock read(nullptr);
        read.ReadStream(s);
    });
    feedJsonGarbage([](MemoryStream& s) {
        TPaddock read(nullptr);
        read.ReadJSON(s);
    });
}

}  // namespace
}  // namespace verdane::test
