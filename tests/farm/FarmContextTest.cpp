/*
 * Holds the region and district tables of TFarmContext to text fixtures, then checks what depends
 * on the region: labels, currency signs and the reset of the district. The remaining tests pin the
 * child table and the legacy, tagged and JSON forms. Those forms do not carry the same children:
 * Country is written in the tagged form but left out of the other two. Wherever a test sets both,
 * the region goes in before the district, because a change of region clears the district.
 */
#include "farm/FarmContext.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Row = std::vector<std::string>;

// Strips blanks, tabs and the carriage return that getline leaves on lines with Windows endings.
std::string trimmedCell(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Text made only of blanks has no first character to keep; without this return, substr would
    // be given npos as its start and throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The rows of tests/data/farm/<name>: cells separated by "|", "#" lines are comments. A missing
// or empty fixture raises, so that its test fails.
std::vector<Row> readFixture(const std::string& name) {
    std::ifstream in(std::string(VERDANE_TEST_DATA) + "/farm/" + name);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        // Blank lines are skipped together with comments, so they add no empty row to the counts
        // that the tests compare.
        if (trimmedCell(line).empty() || trimmedCell(line)[0] == '#') continue;
        Row row;
        std::string::size_type start = 0;
        for (;;) {
            const auto end = line.find('|', start);
            // For the last cell end is npos, and the oversized length makes substr take the rest
            // of the line. Empty cells are kept, so "7 | | a" gives "7", "" and "a" and later
            // columns hold their positions.
            row.push_back(trimmedCell(line.substr(start, end - start)));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        rows.push_back(std::move(row));
    }
    // The table tests loop over the rows, so an empty file could otherwise let such a loop pass
    // without checking anything.
    if (rows.empty()) throw std::runtime_error("empty fixture " + name);
    return rows;
}

// Returns the raw legacy body, so that a test can compare exact bytes and not just what a reader
// makes of them.
std::vector<std::uint8_t> legacyBytes(TFarmContext& context) {
    MemoryStream s;
    context.WriteStream(s);
    return s.Bytes();
}

TEST(FarmContext, RegionTableRowByRow) {
    const auto rows = readFixture("regions.txt");
    // Stops the test when the fixture and the table differ in length, which would leave regions
    // unchecked.
    ASSERT_EQ(static_cast<int>(rows.size()), TFarmContext::RegionCount);
    EXPECT_EQ(TFarmContext::RegionCount, 13);
    for (const Row& row : rows) {
        SCOPED_TRACE("region " + row.at(0));
        // The cells are code, name, offered and group. at() throws on a row that is too short,
        // which fails the test instead of reading past the row.
        const int code = std::stoi(row.at(0));
        EXPECT_EQ(TFarmContext::RegionNameByIndex(code), row.at(1));
        const std::string& offered = row.at(2);
        // The third cell has three cases: "never" is refused with either flag, "yes" is accepted
        // with either, and any other word is accepted only when the flag is true.
        EXPECT_EQ(TFarmContext::IncludeRegion(code, true), offered != "never");
        EXPECT_EQ(TFarmContext::IncludeRegion(code, false), offered == "yes");

        TFarmContext context(nullptr);
        context.SetRegion(static_cast<std::uint8_t>(code));
        EXPECT_EQ(context.RegionName(), row.at(1));
        const std::string& group = row.at(3);
        EXPECT_EQ(context.NorthIsland(), group == "North Island");
        EXPECT_EQ(context.SouthIsland(), group == "South Island");
        // NZ covers both islands, while each island's own test accepts just its own group. A row
        // with some other group, or none, must answer false to all five questions.
        EXPECT_EQ(context.NZ(), group == "North Island" || group == "South Island");
        EXPECT_EQ(context.Aus(), group == "Australia");
        EXPECT_EQ(context.UK(), group == "UK");
        EXPECT_TRUE(context.IncludeDeer());
    }
}

TEST(FarmContext, RegionNamesOutsideTheTableAreEmpty) {
    EXPECT_EQ(TFarmContext::RegionNameByIndex(-1), "");
    // Codes run from 0 to 12, so 13 is the first one past the table. Lookups outside it give an
    // empty name and do not throw.
    EXPECT_EQ(TFarmContext::RegionNameByIndex(13), "");
    EXPECT_EQ(TFarmContext::RegionNameByIndex(255), "");
}

TEST(FarmContext, DistrictTableRowByRow) {
    const auto rows = readFixture("districts.txt");
    // Counts the rows seen so far for each region. The count serves first as the next district
    // number expected, then as the expected total for the region.
    std::map<int, int> counts;
    for (const Row& row : rows) {
        SCOPED_TRACE("region " + row.at(0) + " district " + row.at(1));
        const int region = std::stoi(row.at(0));
        const int district = std::stoi(row.at(1));
        // Districts must be numbered from 0 without gaps and in order: after rows 0 and 1 of a
        // region the count is 2, so the next row has to be 2.
        EXPECT_EQ(district, counts[region]) << "fixture rows out of order";
        ++counts[region];
        // The name is in the fourth cell; the third is not compared here.
        EXPECT_EQ(TFarmContext::DistrictNameByIndex(region, district), row.at(3));

        TFarmContext context(nullptr);
        // Setting the region second would put the district back to 0 and look up the wrong name.
        context.SetRegion(static_cast<std::uint8_t>(region));
        context.SetDistrict(static_cast<std::uint8_t>(district));
        EXPECT_EQ(context.DistrictName(), row.at(3));
    }
    // The range goes one step beyond the table at both ends; -1 and 13 must report no districts.
    for (int region = -1; region <= 13; ++region) {
        SCOPED_TRACE("count of region " + std::to_string(region));
        // A region without rows in the fixture is expected to have a count of 0.
        const int expected = counts.count(region) ? counts[region] : 0;
        EXPECT_EQ(TFarmContext::DistrictCount(region), expected);
    }
}

TEST(FarmContext, DistrictCountsAndNamesOfTheExamples) {
    // Indexed by region code: region 2 has 15 districts and region 11 has 5, while 0, 9, 10 and 12
    // have none. Unlike the test above, this one does not depend on the fixture.
    const int expected[] = {0, 8, 15, 9, 4, 18, 5, 13, 9, 0, 0, 5, 0};
    for (int region = 0; region < 13; ++region) {
        SCOPED_TRACE(region);
        EXPECT_EQ(TFarmContext::DistrictCount(region), expected[region]);
    }
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(2, 5), "Hamilton City");
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(5, 4), "Napier City");
    // Region 2 has districts 0 to 14, so 15 is the first without a name.
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(2, 15), "");
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(2, -1), "");
    // Region 10 has no districts, so any district number there gives an empty name.
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(10, 1), "");
    EXPECT_EQ(TFarmContext::DistrictNameByIndex(11, 4), "Northern Ireland");
}

TEST(FarmContext, ANewContextIsEmpty) {
    TFarmContext context(nullptr);
    EXPECT_EQ(context.Region(), 0);
    EXPECT_EQ(context.District(), 0);
    EXPECT_EQ(context.GSTNumber(), "");
    EXPECT_FALSE(context.IsReal());
    EXPECT_EQ(context.RegionName(), "");
    EXPECT_EQ(context.DistrictName(), "");
}

TEST(FarmContext, AnotherRegionResetsTheDistrict) {
    TFarmContext context(nullptr);
    context.SetRegion(2);
    context.SetDistrict(5);
    // Setting the region it already has must keep the district; only a real change, as to 3 below,
    // clears it. A district number has a meaning only within its region.
    context.SetRegion(2);
    EXPECT_EQ(context.District(), 5);
    context.SetRegion(3);
    EXPECT_EQ(context.Region(), 3);
    EXPECT_EQ(context.District(), 0);
}

TEST(FarmContext, WordsAndSignsByRegion) {
    struct Case {
        const char* name;
        std::uint8_t region;
        const char* dollar;
        const char* cent;
        const char* works;
        const char* tailing;
        const char* supplement;
        const char* supplements;
        const char* schedule;
        const char* schedules;
        int midWinter;
    };
    // Region 0 and Australia share the New Zealand wording, and region 11 alone differs. Its
    // dollar sign is the pound sign spelled as its two UTF-8 bytes, and its midwinter month is
    // January instead of July.
    const Case cases[] = {
        {"no region", 0, "$", "c", "Works", "Tailing", "Supplement", "Supplements", "Schedule",
         "Schedules", 7},
        {"Waikato", 2, "$", "c", "Works", "Tailing", "Supplement", "Supplements", "Schedule",
         "Schedules", 7},
        {"Australia", 10, "$", "c", "Works", "Tailing", "Supplement", "Supplements", "Schedule",
         "Schedules", 7},
        {"UK", 11, "\xC2\xA3", "p", "Slaughter", "Count", "Forage & Feed", "Forage & Feeds",
         "Beef & Lamb Price", "Beef & Lamb Prices", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFarmContext context(nullptr);
        context.SetRegion(c.region);
        EXPECT_EQ(context.DollarSign(), c.dollar);
        EXPECT_EQ(context.CentSign(), c.cent);
        EXPECT_EQ(context.LabelWorks(), c.works);
        EXPECT_EQ(context.LabelTailing(), c.tailing);
        EXPECT_EQ(context.GetLabelSupplement(false), c.supplement);
        EXPECT_EQ(context.GetLabelSupplement(true), c.supplements);
        EXPECT_EQ(context.GetLabelSchedule(false), c.schedule);
        EXPECT_EQ(context.GetLabelSchedule(true), c.schedules);
        EXPECT_EQ(context.MidWinterMonth(), c.midWinter);
    }
}

TEST(FarmContext, ChildTable) {
    const ChildTable& table = TFarmContext::Children();
    struct Expected {
        const char* name;
        std::int32_t id;
        bool json;
    };
    // The IDs are what the tagged form stores in front of each child, so renumbering them would
    // change how stored data is read. Country is the one child kept out of JSON.
    const Expected expected[] = {{"Region", 0, true},
                                 {"District", 1, true},
                                 {"GSTNumber", 2, true},
                                 {"IsReal", 3, true},
                                 {"Country", 4, false}};
    // The loop indexes the five expected rows by i, so a longer table has to stop the test here
    // before it reads past them.
    ASSERT_EQ(table.Count(), 5);
    TFarmContext context(nullptr);
    for (int i = 0; i < table.Count(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(context.GetChildName(i), expected[i].name);
        EXPECT_EQ(context.GetChildID(i), expected[i].id);
        EXPECT_EQ(context.GetIncludeChildInJSON(i), expected[i].json);
        EXPECT_NE(context.GetChild(i), nullptr);
    }
}

TEST(FarmContext, LegacyBodyHasNoCountryAndNoVersionBranches) {
    TFarmContext context(nullptr);
    context.SetRegion(7);
    context.SetDistrict(6);
    context.SetGSTNumber("12-345");
    context.SetIsReal(true);
    // Country is reached as a child by its ID, 4, and cast to its byte type. The 9 must not turn
    // up in the legacy bytes below.
    static_cast<TUndoByte*>(context.GetChildByID(4))->SetValue(9);
    // Region 7 and district 6 take one byte each, then comes the text length 6 as four bytes with
    // the lowest first, the six characters, and 1 for IsReal: 13 bytes in all.
    const std::vector<std::uint8_t> expected = {7, 6, 6, 0, 0, 0, '1', '2', '-', '3', '4', '5', 1};
    EXPECT_EQ(legacyBytes(context), expected);

    for (std::int16_t version : {std::int16_t{6000}, std::int16_t{7000}, CurrentFileVersion}) {
        SCOPED_TRACE(version);
        MemoryStream s(expected);
        ReadingFileScope scope;
        // The version has to be set before the read, while the scope is alive. The same bytes must
        // give the same result under all three versions.
        scope.SetVersion(version);
        TFarmContext read(nullptr);
        read.ReadStream(s);
        EXPECT_EQ(read.Region(), 7);
        EXPECT_EQ(read.District(), 6);
        EXPECT_EQ(read.GSTNumber(), "12-345");
        EXPECT_TRUE(read.IsReal());
        // The legacy body has no place for the country, so a new object keeps its 0 whatever the
        // writer held.
        EXPECT_EQ(static_cast<TUndoByte*>(read.GetChildByID(4))->Value(), 0);
        // Bytes left over would mean that some version expects a different layout.
        EXPECT_EQ(s.Remaining(), 0u);
    }
}

TEST(FarmContext, LegacyBodyEndingEarlyFails) {
    // The text claims a length of 10 but one character follows. The reader must raise FileError
    // and not accept a shortened text.
    const std::vector<std::uint8_t> truncated = {2, 5, 10, 0, 0, 0, '1'};
    MemoryStream s(truncated);
    TFarmContext context(nullptr);
    EXPECT_THROW(context.ReadStream(s), FileError);
}

TEST(FarmContext, TaggedFormHoldsTheCountryAndReadsBack) {
    TFarmContext context(nullptr);
    context.SetRegion(5);
    context.SetDistrict(4);
    context.SetGSTNumber("99");
    context.SetIsReal(true);
    static_cast<TUndoByte*>(context.GetChildByID(4))->SetValue(3);
    MemoryStream s;
    context.WriteStream2(s);
    // count 5; then size, ID, body per child in index order.
    const std::vector<std::uint8_t> expected = {5, 1,   0,   5, 1, 1, 4, 3, 2,
                                                2, '9', '9', 1, 3, 1, 1, 4, 3};
    // The text child reads 3, 2, 2, '9', '9': size 3, ID 2, then a body of one length byte and two
    // characters. The legacy form spends four bytes on that length. One count byte and records of
    // 3, 3, 5, 3 and 3 bytes make 18.
    EXPECT_EQ(s.Bytes(), expected);

    s.Seek(0);
    TFarmContext read(nullptr);
    read.ReadStream2(s);
    EXPECT_EQ(read.Region(), 5);
    EXPECT_EQ(read.District(), 4);
    EXPECT_EQ(read.GSTNumber(), "99");
    EXPECT_TRUE(read.IsReal());
    EXPECT_EQ(static_cast<TUndoByte*>(read.GetChildByID(4))->Value(), 3);
    // Writing the copy again shows that reading lost nothing, including children that the getters
    // above might not reveal.
    MemoryStream again;
    read.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), expected);
}

TEST(FarmContext, JSONLeavesOutTheCountryAndLabelsRegionAndDistrict) {
    TFarmContext context(nullptr);
    context.SetRegion(2);
    context.SetDistrict(5);
    // The quotes inside the number check that JSON text is escaped on writing and restored on
    // reading.
    context.SetGSTNumber("GST \"7\"");
    context.SetIsReal(true);
    static_cast<TUndoByte*>(context.GetChildByID(4))->SetValue(3);
    const std::string text = context.ToJSON();
    const auto json = nlohmann::json::parse(text);
    EXPECT_FALSE(json.contains("country"));
    // A region or district with a name is written as text, the number followed by the name in
    // brackets. The reader has to get the 2 back out of "2 (Waikato)".
    EXPECT_EQ(json.at("region"), "2 (Waikato)");
    EXPECT_EQ(json.at("district"), "5 (Hamilton City)");
    EXPECT_EQ(json.at("gSTNumber"), "GST \"7\"");
    EXPECT_EQ(json.at("isReal"), true);
    // Four keys in total also rule out the country being written under some other name.
    EXPECT_EQ(json.size(), 4u);

    MemoryStream s(text);
    TFarmContext read(nullptr);
    read.ReadJSON(s);
    EXPECT_EQ(read.Region(), 2);
    EXPECT_EQ(read.District(), 5);
    EXPECT_EQ(read.GSTNumber(), "GST \"7\"");
    EXPECT_TRUE(read.IsReal());
    // The country was 3 in the source object; JSON does not carry it, so the copy has 0, and its
    // JSON still matches.
    EXPECT_EQ(static_cast<TUndoByte*>(read.GetChildByID(4))->Value(), 0);
    EXPECT_EQ(read.ToJSON(), text);
}

TEST(FarmContext, RegionZeroAndDistrictZeroHaveNoLabel) {
    TFarmContext context(nullptr);
    const auto json = nlohmann::json::parse(context.ToJSON());
    // Without a name to add, the value stays a plain JSON number, so a reader of this form has to
    // accept both numbers and labelled text.
    EXPECT_EQ(json.at("region"), 0);
    EXPECT_EQ(json.at("district"), 0);
}

TEST(FarmContext, IsRegisteredWithoutTypeCode) {
    const ClassInfo* info = ClassRegistry::Instance().Find("TFarmContext");
    // Stops here when the class is not registered, because the lines below dereference the entry.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TypeCode, '\0');
    auto object = info->Create(nullptr);
    // Compares addresses, not contents: an object made through the registry must use the very
    // table that the class itself returns.
    EXPECT_EQ(&object->Table(), &TFarmContext::Children());
    EXPECT_EQ(object->Code(), '\0');
}

}  // namespace
}  // namespace verdane::test
