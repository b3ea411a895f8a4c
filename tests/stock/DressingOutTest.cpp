/*
 * Checks the tables that turn live weight into carcass weight and back, using six weight bands
 * with a percentage each. One parent object holds eleven such tables, chooses among them by sex
 * and age, and reports edits to the farm as touches. Bands count from 1, and the upper limit of a
 * band is kept equal to the lower limit of the next. The tables are stored in a tagged form, as
 * JSON, and in an untagged legacy form whose layout depends on the file version, which must be set
 * before reading.
 */
#include "stock/DressingOut.h"

#include "Common/FileVersion.h"
#include "StockFixture.h"
#include "StockStandIns.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace verdane::test {
namespace {

// The three helpers collect one field over bands 1 to 6, so that a whole table can be compared at
// once.
std::vector<float> pctsOf(const TDressingOutItem& item) {
    std::vector<float> out;
    for (int i = 1; i <= 6; ++i) out.push_back(item.GetPct(i));
    return out;
}

std::vector<std::int32_t> lowersOf(const TDressingOutItem& item) {
    std::vector<std::int32_t> out;
    for (int i = 1; i <= 6; ++i) out.push_back(item.GetLwt1(i));
    return out;
}

std::vector<std::int32_t> uppersOf(const TDressingOutItem& item) {
    std::vector<std::int32_t> out;
    for (int i = 1; i <= 6; ++i) out.push_back(item.GetLwt2(i));
    return out;
}

// The pointers refer to tables inside the given object, which must outlive the map. Two tables
// with the same caption would collapse into one entry.
std::map<std::string, TDressingOutItem*> byCaption(TDressingOut& d) {
    std::map<std::string, TDressingOutItem*> out;
    for (TDressingOutItem* item :
         {&d.Lamb(), &d.Sheep(), &d.Bull(), &d.Steer(), &d.Heifer(), &d.Cow(), &d.Hind(), &d.Stag(),
          &d.DairyBull(), &d.DairyHeifer(), &d.DairyCow()})
        out[item->Caption()] = item;
    return out;
}

TEST(DressingOut, TablesAtCreation) {
    TStandInFarm farm;
    TDressingOut d(&farm);
    auto tables = byCaption(d);
    // Fewer than eleven entries would mean that two tables share a caption.
    ASSERT_EQ(tables.size(), 11u);
    int seen = 0;
    for (const FixtureRow& row : readFixture("dressing-out-defaults.txt")) {
        // One fixture row can describe several tables, its captions separated by semicolons.
        for (const std::string& caption : splitCells(row.at(0), ';')) {
            SCOPED_TRACE(caption);
            // The subscript below would insert a null pointer for an unknown caption and the test
            // would then dereference it, so the caption is checked first.
            ASSERT_EQ(tables.count(caption), 1u);
            const TDressingOutItem& item = *tables[caption];
            ++seen;
            EXPECT_EQ(item.Species(), toSpecies(row.at(1)));
            EXPECT_EQ(item.Weaning(), toFloat(row.at(2)));
            std::vector<std::int32_t> lowers;
            for (const std::string& cell : splitCells(row.at(3), ','))
                lowers.push_back(toInt(cell));
            std::vector<float> pcts;
            for (const std::string& cell : splitCells(row.at(4), ','))
                pcts.push_back(toFloat(cell));
            EXPECT_EQ(lowersOf(item), lowers);
            EXPECT_EQ(pctsOf(item), pcts);
            // The upper limits are the lower ones moved along by one band, with 0 for the open
            // last band: lowers of 0, 100, 200 would give uppers of 100, 200, 0.
            std::vector<std::int32_t> uppers(lowers.begin() + 1, lowers.end());
            uppers.push_back(0);
            EXPECT_EQ(uppersOf(item), uppers);
            EXPECT_EQ(item.Name(), "");
        }
    }
    // The count shows that the fixture did not leave some tables unchecked.
    EXPECT_EQ(seen, 11);
    // Filling in the defaults is not an edit, so creating the tables under a farm must not touch
    // it.
    EXPECT_EQ(farm.touches, 0);
    EXPECT_EQ(d.ChildCount(), 12);
    const char* names[] = {"Name", "Lamb", "Sheep", "Bull",      "Steer",       "Heifer",
                           "Cow",  "Hind", "Stag",  "DairyBull", "DairyHeifer", "DairyCow"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(d.GetChildName(i), names[i]);
        EXPECT_EQ(d.GetChildID(i), i);
    }
    EXPECT_EQ(d.GetChild(9), &d.DairyBull());
}

TEST(DressingOutItem, ChildIDs) {
    TDressingOutItem item(nullptr);
    ASSERT_EQ(item.ChildCount(), 20);
    EXPECT_EQ(item.GetChildName(1), "Weaning");
    EXPECT_EQ(item.GetChildID(1), 1);
    // Percentages have the IDs 2 to 7, lower limits 8 to 13 and upper limits 14 to 19. The band
    // number is appended to the name, so "Lwt14" is the lower limit of band 4, not a fourteenth
    // limit.
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(item.GetChildByID(1 + i)->Parent(), &item);
        EXPECT_EQ(item.GetChildName(1 + i), "Pct" + std::to_string(i));
        EXPECT_EQ(item.GetChildName(7 + i), "Lwt1" + std::to_string(i));
        EXPECT_EQ(item.GetChildID(7 + i), 7 + i);
        EXPECT_EQ(item.GetChildName(13 + i), "Lwt2" + std::to_string(i));
        EXPECT_EQ(item.GetChildID(13 + i), 13 + i);
    }
    EXPECT_EQ(item.Species(), TSpecies::spSheep);
    EXPECT_EQ(item.Caption(), "");
}

TEST(DressingOutItem, CarcassWeightByBand) {
    struct Row {
        const char* name;
        TSpecies species;
        const char* caption;
        float live;
        bool weaning;
        float carcass;
    } rows[] = {
        {"beef band 1 edge", TSpecies::spBeef, "Bull", 250, false, 115.0f},
        {"beef band 2", TSpecies::spBeef, "Bull", 251, false, 117.97f},
        {"beef band 6", TSpecies::spBeef, "Bull", 700, false, 385.0f},
        {"beef band 5 upper edge", TSpecies::spBeef, "Bull", 650, false, 344.5f},
        {"beef weaning ignored", TSpecies::spBeef, "Bull", 251, true, 117.97f},
        {"sheep weaning", TSpecies::spSheep, "Lamb", 30, true, 13.8f},
        {"sheep", TSpecies::spSheep, "Lamb", 30, false, 12.6f},
        {"deer band 3", TSpecies::spDeer, "Stag", 110, false, 61.6f},
        {"deer weaning ignored", TSpecies::spDeer, "Stag", 60, true, 31.2f},
        {"dairy cow band 1", TSpecies::spDairy, "Dairy Cow", 200, false, 76.0f},
        {"dairy heifer band 4", TSpecies::spDairy, "Dairy Heifer", 500, false, 260.0f},
        {"zero", TSpecies::spBeef, "Bull", 0, false, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDressingOutItem item(nullptr, row.species, row.caption);
        EXPECT_FLOAT_EQ(item.GetCarcassWt(row.live, row.weaning), row.carcass);
    }
}

// The carcass weight has to select the band. Band 1 for beef ends at 250 * 0.46 = 115, so 150 kg
// falls in band 2 and gives 150 / 0.47, about 319.1. Band 5 ends at 650 * 0.53 = 344.5, so 400 kg
// uses the 55 percent of band 6.
TEST(DressingOutItem, LiveWeightFromCarcass) {
    struct Row {
        const char* name;
        TSpecies species;
        float carcass;
        bool weaning;
        float live;
    } rows[] = {
        {"beef band 1", TSpecies::spBeef, 115, false, 250.0f},
        {"beef band 2", TSpecies::spBeef, 150, false, 150.0f * 100 / 47},
        {"beef beyond band 5 uses band 6", TSpecies::spBeef, 400, false, 400.0f * 100 / 55},
        {"sheep weaning", TSpecies::spSheep, 13.8f, true, 30.0f},
        {"deer weaning ignored", TSpecies::spDeer, 26, true, 50.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TDressingOutItem item(nullptr, row.species, "x");
        EXPECT_FLOAT_EQ(item.GetLiveWt(row.carcass, row.weaning), row.live);
    }
    TDressingOutItem sheep(nullptr, TSpecies::spSheep, "Lamb");
    sheep.SetWeaning(0);
    // A weaning percentage of zero gives a live weight of 0 instead of a division by zero.
    EXPECT_EQ(sheep.GetLiveWt(10, true), 0.0f);
    // Bands without a percentage are passed over; none at all gives 0.
    TDressingOutItem beef(nullptr, TSpecies::spBeef, "Bull");
    beef.SetPct(1, 0);
    // 100 kg would belong to band 1, but with that percentage cleared band 2 answers with about
    // 212.8, even though this lies below its own lower limit of 250.
    EXPECT_FLOAT_EQ(beef.GetLiveWt(100, false), 100.0f * 100 / 47);
    for (int i = 1; i <= 6; ++i) beef.SetPct(i, 0);
    EXPECT_EQ(beef.GetLiveWt(100, false), 0.0f);
}

TEST(DressingOutItem, LimitsStayContiguous) {
    TDressingOutItem beef(nullptr, TSpecies::spBeef, "Bull");
    // Neighbouring bands share a limit, so setting the lower limit of band 3 also moves the upper
    // limit of band 2.
    beef.SetLwt1(3, 320);
    EXPECT_EQ(beef.GetLwt2(2), 320);
    EXPECT_EQ(beef.GetLwt1(3), 320);
    // The link works in the other direction too: the upper limit of band 4 sets the lower limit of
    // band 5.
    beef.SetLwt2(4, 500);
    EXPECT_EQ(beef.GetLwt1(5), 500);
    // Band 6 has no band after it, so 900 is stored as its own upper limit and changes nothing
    // else.
    beef.SetLwt2(6, 900);
    EXPECT_EQ(uppersOf(beef), (std::vector<std::int32_t>{250, 320, 450, 500, 650, 900}));
    EXPECT_EQ(lowersOf(beef), (std::vector<std::int32_t>{0, 250, 320, 450, 500, 650}));
    // Band 1 has no band before it, so the upper limits stay as they were.
    beef.SetLwt1(1, 10);
    EXPECT_EQ(lowersOf(beef), (std::vector<std::int32_t>{10, 250, 320, 450, 500, 650}));
    EXPECT_EQ(uppersOf(beef), (std::vector<std::int32_t>{250, 320, 450, 500, 650, 900}));
    // Both carcass limits use the band's own percentage: 320 * 0.49 = 156.8 and 450 * 0.49 =
    // 220.5. The end of one band therefore need not equal the start of the next in carcass weight.
    EXPECT_FLOAT_EQ(beef.GetCwt1(3), 320 * 0.49f);
    EXPECT_FLOAT_EQ(beef.GetCwt2(3), 450 * 0.49f);
}

// A percentage out of range is dropped without an error and the default of 47 stays; 0 and 100
// themselves are accepted.
TEST(DressingOutItem, PercentagesOutsideZeroToHundredAreIgnored) {
    struct Row {
        float value;
        float stored;
    } rows[] = {{101, 47}, {-1, 47}, {100, 100}, {0, 0}, {55.5f, 55.5f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        TDressingOutItem beef(nullptr, TSpecies::spBeef, "Bull");
        beef.SetPct(2, row.value);
        EXPECT_EQ(beef.GetPct(2), row.stored);
    }
}

TEST(DressingOutItem, RangeLabels) {
    TDressingOutItem sheep(nullptr, TSpecies::spSheep, "Lamb");
    const char* labels[] = {"- 25 kg",    "25 - 30 kg", "30 - 35 kg",
                            "35 - 40 kg", "40 - 45 kg", "45 + kg"};
    // The outer bands are open, so the first label leaves out its lower limit and the last shows a
    // plus sign. Bands count from 1 and the array from 0.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(sheep.GetRangeLabel(i), labels[i - 1]);
}

TEST(DressingOut, GetItemBySexAndAge) {
    TStandInFarm farm;
    TDressingOut d(&farm);
    // Sheep change tables between 14 and 15, whatever their sex, and heifers between 24 and 25,
    // when they become cows. Mixed groups use the male table for beef, deer and dairy, while mixed
    // sheep go by age like the others.
    struct Row {
        TSexType sex;
        int age;
        const char* caption;
    } rows[] = {
        {TSexType::sxEwe, 14, "Lamb"},
        {TSexType::sxEwe, 15, "Sheep"},
        {TSexType::sxMixedSheep, 14, "Lamb"},
        {TSexType::sxRam, 40, "Sheep"},
        {TSexType::sxWether, 2, "Lamb"},
        {TSexType::sxHeifer, 24, "Heifer"},
        {TSexType::sxHeifer, 25, "Cow"},
        {TSexType::sxBull, 5, "Bull"},
        {TSexType::sxMixedBeef, 50, "Bull"},
        {TSexType::sxSteer, 30, "Steer"},
        {TSexType::sxHind, 3, "Hind"},
        {TSexType::sxStag, 3, "Stag"},
        {TSexType::sxMixedDeer, 30, "Stag"},
        {TSexType::sxDairyHeifer, 24, "Dairy Heifer"},
        {TSexType::sxDairyHeifer, 25, "Dairy Cow"},
        {TSexType::sxDairyBull, 60, "Dairy Bull"},
        {TSexType::sxMixedDairy, 1, "Dairy Bull"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        TDressingOutItem* item = d.GetItem(row.sex, row.age);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption(), row.caption);
    }
    // A sex value without a table gives null, so callers must check before using the result.
    EXPECT_EQ(d.GetItem(static_cast<TSexType>(14), 10), nullptr);
}

TEST(DressingOut, AnyEditTouchesTheWholeFarm) {
    TStandInFarm farm;
    TDressingOut d(&farm);
    EXPECT_EQ(farm.touches, 0);
    // Creation may already have counted changes on the farm, so the test compares with this
    // starting point instead of zero.
    const int changes = farm.changes;
    d.Cow().SetPct(3, 50);
    EXPECT_EQ(farm.touches, 1);
    EXPECT_EQ(farm.changes, changes + 1);
    d.Lamb().SetWeaning(40);
    // The lower limit of band 2 is also the upper limit of band 1. Both values touch the farm,
    // which brings the total to 1 + 1 + 2 = 4.
    d.DairyCow().SetLwt1(2, 260);  // two values change
    EXPECT_EQ(farm.touches, 4);
    // Storing the value already held must not count as an edit.
    d.Cow().SetPct(3, 50);  // unchanged
    EXPECT_EQ(farm.touches, 4);
}

void writeInts(MemoryStream& s, std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) s.WriteInt32(v);
}

void writeFloats(MemoryStream& s, std::initializer_list<float> values) {
    for (float v : values) s.WriteSingle(v);
}

// One table's legacy body: weaning, percentages, lower and upper limits.
void writeTable(MemoryStream& s, float weaning, std::initializer_list<float> pcts,
                std::initializer_list<std::int32_t> lowers,
                std::initializer_list<std::int32_t> uppers) {
    // The legacy form has no tags, so this order is the format itself: swapping two groups would
    // still read without an error but fill the wrong fields.
    s.WriteSingle(weaning);
    writeFloats(s, pcts);
    writeInts(s, lowers);
    writeInts(s, uppers);
}

TEST(DressingOut, LegacyBeforeVersion6131HoldsThreeTablesFieldByField) {
    MemoryStream s;
    // The name comes first, as a four-byte length followed by its characters.
    s.WriteInt32(3);
    s.Write("Old");
    // The old layout groups by field, not by table: percentages for all three tables, then their
    // lower limits, then their upper limits.
    writeFloats(s, {40, 41, 42, 43, 44, 45});  // Lamb
    writeFloats(s, {50, 51, 52, 53, 54, 55});  // Bull
    writeFloats(s, {60, 61, 62, 63, 64, 65});  // Hind
    writeInts(s, {0, 20, 30, 40, 50, 60});
    writeInts(s, {0, 200, 300, 400, 500, 600});
    writeInts(s, {0, 70, 80, 90, 100, 110});
    writeInts(s, {20, 30, 40, 50, 60, 0});
    writeInts(s, {200, 300, 400, 500, 600, 0});
    writeInts(s, {70, 80, 90, 100, 110, 0});
    TStandInFarm farm;
    TDressingOut d(&farm);
    ReadingFileScope scope;
    // The stream does not carry its version, so it must be set on the scope before ReadStream
    // chooses a layout.
    scope.SetVersion(6130);
    s.Seek(0);
    d.ReadStream(s);
    // A remainder of zero shows that the reader consumed exactly this layout and did not stop
    // early.
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(d.Name(), "Old");
    // Three stored tables supply eleven: the first fills Lamb and Sheep, the second the seven beef
    // and dairy tables, and the third Hind and Stag.
    for (TDressingOutItem* item : {&d.Lamb(), &d.Sheep()}) {
        SCOPED_TRACE(item->Caption());
        EXPECT_EQ(pctsOf(*item), (std::vector<float>{40, 41, 42, 43, 44, 45}));
        EXPECT_EQ(lowersOf(*item), (std::vector<std::int32_t>{0, 20, 30, 40, 50, 60}));
        // No weaning percentage was written, so the 46 expected here and the 52 for deer do not
        // come from the stream.
        EXPECT_EQ(item->Weaning(), 46.0f);
    }
    for (TDressingOutItem* item : {&d.Bull(), &d.Steer(), &d.Heifer(), &d.Cow(), &d.DairyBull(),
                                   &d.DairyHeifer(), &d.DairyCow()}) {
        SCOPED_TRACE(item->Caption());
        EXPECT_EQ(pctsOf(*item), (std::vector<float>{50, 51, 52, 53, 54, 55}));
        EXPECT_EQ(uppersOf(*item), (std::vector<std::int32_t>{200, 300, 400, 500, 600, 0}));
        EXPECT_EQ(item->Weaning(), 46.0f);
    }
    for (TDressingOutItem* item : {&d.Hind(), &d.Stag()}) {
        SCOPED_TRACE(item->Caption());
        EXPECT_EQ(pctsOf(*item), (std::vector<float>{60, 61, 62, 63, 64, 65}));
        EXPECT_EQ(lowersOf(*item), (std::vector<std::int32_t>{0, 70, 80, 90, 100, 110}));
        EXPECT_EQ(item->Weaning(), 52.0f);
    }
}

TEST(DressingOut, LegacyFrom6131ToBefore6333CopiesTheDairyTables) {
    // 6131 and 6332 are the two ends of the range that uses this layout.
    for (std::int16_t version : {6131, 6200, 6332}) {
        SCOPED_TRACE(version);
        MemoryStream s;
        // Adding the table number makes each table recognisable, so a table read into the wrong
        // place fails. The last one, number 7, has a weaning percentage of 37 and belongs to Stag.
        for (int t = 0; t < 8; ++t)
            writeTable(s, 30.0f + t, {10.0f + t, 11, 12, 13, 14, 15},
                       {0, 100, 200, 300, 400, 500 + t}, {100, 200, 300, 400, 500 + t, 0});
        TStandInFarm farm;
        TDressingOut d(&farm);
        ReadingFileScope scope;
        scope.SetVersion(version);
        s.Seek(0);
        d.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(d.Stag().Weaning(), 37.0f);
        EXPECT_EQ(d.DairyBull().Weaning(), 32.0f);  // copies Bull (table 2)
        EXPECT_EQ(pctsOf(d.DairyHeifer()), pctsOf(d.Heifer()));
        EXPECT_EQ(lowersOf(d.DairyCow()), lowersOf(d.Cow()));
        EXPECT_EQ(uppersOf(d.DairyCow()), uppersOf(d.Cow()));
        EXPECT_EQ(d.DairyCow().Weaning(), d.Cow().Weaning());
        // Dairy Cow takes its limits and weaning percentage from Cow but not the band percentages:
        // the stream holds 15, 11, 12 and so on for Cow, while 43 to 48 is expected here.
        EXPECT_EQ(pctsOf(d.DairyCow()), (std::vector<float>{43, 44, 45, 46, 47, 48}));
    }
}

TEST(DressingOut, LegacyFrom6333HoldsElevenTablesAndRoundTrips) {
    TStandInFarm farm;
    TDressingOut source(&farm);
    // The edits cover a percentage, a limit and a weaning value in three tables, the last stored
    // table among them, so a reader that lost its place would be noticed.
    source.DairyCow().SetPct(6, 47.5f);
    source.Stag().SetLwt2(2, 90);
    source.Lamb().SetWeaning(44);
    MemoryStream written;
    source.WriteStream(written);
    // A table takes 76 bytes and the eleven take 836, which leaves no room for a name in this
    // layout.
    EXPECT_EQ(written.Size(), 11u * (4 + 6 * 4 + 6 * 4 + 6 * 4));
    for (std::int16_t version : {6333, 8002}) {
        SCOPED_TRACE(version);
        TStandInFarm other;
        TDressingOut back(&other);
        ReadingFileScope scope;
        scope.SetVersion(version);
        // The same stream is read once for each version, so it has to be rewound every time.
        written.Seek(0);
        back.ReadStream(written);
        EXPECT_EQ(written.Remaining(), 0u);
        MemoryStream again;
        back.WriteStream(again);
        EXPECT_EQ(again.AsString(), written.AsString());
        EXPECT_EQ(back.DairyCow().GetPct(6), 47.5f);
        // Setting the upper limit of band 2 moved this lower limit as well, and both were stored.
        EXPECT_EQ(back.Stag().GetLwt1(3), 90);
    }
}

TEST(DressingOut, TaggedAndJSONFormsRoundTrip) {
    TStandInFarm farm;
    TDressingOut source(&farm);
    source.Heifer().SetPct(1, 45.5f);
    source.Hind().SetLwt1(4, 130);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    // An empty name is left out of the JSON, whereas a limit of zero is still written, as the last
    // check of this group shows.
    EXPECT_FALSE(parsed.contains("name"));
    EXPECT_FLOAT_EQ(parsed["heifer"]["pct1"].get<float>(), 45.5f);
    // The single edit of the fourth lower limit appears twice: "lwt14" is the lower limit of band
    // 4 and "lwt23" the upper limit of band 3.
    EXPECT_EQ(parsed["hind"]["lwt14"], 130);
    EXPECT_EQ(parsed["hind"]["lwt23"], 130);
    EXPECT_EQ(parsed["dairyCow"]["weaning"], 46);
    EXPECT_EQ(parsed["lamb"]["lwt26"], 0);

    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        TStandInFarm other;
        TDressingOut back(&other);
        if (form == 0) {
            tagged.Seek(0);
            back.ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            back.ReadJSON(text);
        }
        EXPECT_EQ(back.Heifer().GetPct(1), 45.5f);
        EXPECT_EQ(back.Hind().GetLwt2(3), 130);
        MemoryStream again;
        back.WriteStream2(again);
        // Both forms must lead back to the same bytes and the same text, whichever of them was
        // read.
        EXPECT_EQ(again.AsString(), tagged.AsString());
        EXPECT_EQ(back.ToJSON(), json);
    }
}

}  // namespace
}  // namespace verdane::test
