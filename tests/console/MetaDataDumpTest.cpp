/*
 * Tests the metadata dump, six rows that describe a farm and end in a hash of its content. Most
 * tests save the fixture's farm, open the file again under a root of its own and build the dump
 * from that copy, because building clears the names and cloud details of the farm it is given.
 * Others build from an empty farm set up by hand, to pin the current month, the clearing and the
 * treatment of odd names. One test leaves the dump aside and checks that the cloud details survive
 * each way of saving.
 */
#include "console/MetaDataDump.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/CloudInfo.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "pasture/PastureSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

std::vector<std::string> metaLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Writes the rows of a dump in the given format. The dump is const and its format has to be set,
// so the rows are copied into a new one, and one dump can be written both ways.
std::string metaText(const TMetaDataDump& dump, TMetaDataDumpFormat format) {
    TMetaDataDump copy;
    for (int i = 0; i < dump.Rows.Count(); ++i) {
        TMetaDataRow& row = copy.Rows.Add();
        row = dump.Rows.GetRow(i);
    }
    copy.Format = format;
    std::ostringstream out;
    copy.WriteTo(out);
    return out.str();
}

// Holds a generated farm to change and save. m_farm refers to a farm added to m_root, so m_root
// must be declared before it.
class MetaDataOfAFarm : public ::testing::Test {
protected:
    MetaDataOfAFarm() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
        // The first save of a new farm holds the cows' planned gains from before their first herd
        // run, which sets them, and later saves the gains after it: run the herd first, so that
        // every save below holds the same inputs.
        m_farm.Plan()->RunAllMobs(false);
    }
    // The standard farm of the 2020 season as it stands, saved.
    std::string save(const std::string& name) {
        const std::string path = m_folder / (name + ".vdnd");
        m_farm.SaveToZipFile2(path);
        return path;
    }
    // Opens the file under a separate root, so the clearing done by Build doesn't touch m_farm,
    // and a test can go on changing and saving it. The dump outlives the opened farm, which goes
    // with the local root on return.
    TMetaDataDump dumpOf(const std::string& path) {
        TFarmData root(nullptr);
        TFarm& farm = OpenFarmFile(root, path);
        TMetaDataDump dump;
        dump.Build(farm);
        return dump;
    }
    // Row 5, the last, holds the hash.
    std::string hashOf(const std::string& path) { return dumpOf(path).Rows.GetRow(5).Value; }

    test::ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    testing::ScratchFolder m_folder;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(MetaDataOfAFarm, SixRowsInAFrameOfEqualLinesOrAsJSON) {
    m_farm.SetName("Hill");
    const std::string path = save("Hill");
    const TMetaDataDump dump = dumpOf(path);
    ASSERT_EQ(dump.Rows.Count(), 6);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Name", "Hill"},      {"StartMonth", "202006"}, {"EndMonth", "202105"},
        {"CurrentMonth", "0"}, {"FarmClass", "0"},       {"FileHash", ""}};
    for (int i = 0; i < 6; ++i) {
        const TMetaDataRow& row = dump.Rows.GetRow(i);
        EXPECT_EQ(row.Caption, expected[i].first);
        // The hash depends on the farm's whole content, so its length and digits are checked
        // further down instead of a fixed value.
        if (i < 5) {
            EXPECT_EQ(row.Value, expected[i].second);
        }
        // The name and the hash are texts and get quotes in JSON, while the other four values are
        // written as bare numbers.
        EXPECT_EQ(row.IsString, i == 0 || i == 5);
    }
    const std::string hash = dump.Rows.GetRow(5).Value;
    ASSERT_EQ(hash.size(), 32u);
    EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hash;

    const std::string text = metaText(dump, TMetaDataDumpFormat::mfText);
    const std::vector<std::string> lines = metaLines(text);
    ASSERT_EQ(lines.size(), 8u);
    // Each line is 2 + 12 + 3 + 32 + 2 = 51 characters: the two columns, the bars and their
    // spaces. The second column is just wide enough for the hash.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 51u) << line;
    EXPECT_EQ(lines[0], "+--------------+----------------------------------+");
    EXPECT_EQ(lines[1], "| Name         | Hill                             |");
    EXPECT_EQ(lines[6], "| FileHash     | " + hash + " |");
    EXPECT_EQ(lines[7], lines[0]);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::string json = metaText(dump, TMetaDataDumpFormat::mfJSON);
    const std::vector<std::string> jsonLines = metaLines(json);
    ASSERT_EQ(jsonLines.size(), 8u);
    EXPECT_EQ(jsonLines[0], "[");
    EXPECT_EQ(jsonLines[1], "  { \"Name\": \"Hill\"},");
    EXPECT_EQ(jsonLines[2], "  { \"StartMonth\": 202006},");
    EXPECT_EQ(jsonLines[6], "  { \"FileHash\": \"" + hash + "\"}");
    EXPECT_EQ(jsonLines[7], "]");
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed[4]["FarmClass"], 0);
}

// Three saves of one farm are compared. The second differs from the first in names and cloud
// details, and the third has one more cow besides, so a changed hash there can come from the cow
// alone.
TEST_F(MetaDataOfAFarm, TheHashKeepsToTheContentNotToNamesFilesOrTheCloud) {
    const std::string original = save("original");
    m_farm.SetName("Another Name");
    m_farm.SetScenarioName("Another scenario");
    m_farm.SetFileName("elsewhere.vdnd");
    m_farm.SetFileNameWithPath("/somewhere/elsewhere.vdnd");
    m_farm.Cloud().SetFarmID(812);
    m_farm.Cloud().SetModelID(77);
    m_farm.Cloud().SetMonthCode(202010);
    m_farm.Cloud().SetStatus(3);
    m_farm.Cloud().SetIsMonitoring(true);
    m_farm.Cloud().SetIsCloud(true);
    m_farm.Cloud().SetPricesUpdated(44000.0);
    m_farm.Cloud().SetPaddocksUpdated(44001.0);
    m_farm.Cloud().SetCoversUpdated(44002.0);
    const std::string renamed = save("renamed");
    TMob& cows = *m_farm.Plan()->Enterprises().FindMobByName("Cows");
    cows.Events().Initial().SetNumber(cows.Events().Initial().Number() + 1);
    const std::string moreCows = save("more cows");
    const std::string hash = hashOf(original);
    // If hashing gave "?" for both files, the comparison below would pass without proving
    // anything.
    EXPECT_NE(hash, "?");
    EXPECT_EQ(hashOf(renamed), hash);
    // Hashing the first file a second time shows that opening it and building a dump leaves its
    // hash as it was.
    EXPECT_EQ(hashOf(original), hash);
    EXPECT_NE(hashOf(moreCows), hash);
}

TEST_F(MetaDataOfAFarm, TheStandardFarmKeepsItsCloudIdentityInEveryTaggedAndTextForm) {
    TCloudInfo& cloud = m_farm.Cloud();
    cloud.SetFarmID(812);
    cloud.SetModelID(77);
    cloud.SetMonthCode(202010);
    cloud.SetStatus(2);
    cloud.SetIsMonitoring(true);
    cloud.SetIsCloud(true);
    // Quarters, halves and three quarters of a day are exact in binary, so they can come back
    // unchanged. The fraction is the time of day: 44002.75 is 20 June 2020 at 18:00, as the XML
    // check at the end expects.
    cloud.SetPricesUpdated(44000.25);
    cloud.SetPaddocksUpdated(44001.5);
    cloud.SetCoversUpdated(44002.75);
    // Each form pairs a file name with the call that saves it, so that one loop can check the same
    // values for all four.
    const struct {
        const char* name;
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"zipped JSON", "Hill.zjson",
         [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }},
        {"cache file", "000111222333",
         [](TFarm& f, const std::string& p) { f.SaveToFileWithPadding(p, 1); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = m_folder / form.fileName;
        form.save(m_farm, path);
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        // The padded form has a loader of its own, which is given the farm's name and the same
        // last argument, 1, as the save. The other three share LoadFromFile.
        if (std::string(form.name) == "cache file")
            farm.LoadFromFileWithPadding(path, "Hill", 1);
        else
            farm.LoadFromFile(path);
        const TCloudInfo& read = farm.Cloud();
        EXPECT_EQ(read.FarmID(), 812);
        EXPECT_EQ(read.ModelID(), 77);
        EXPECT_EQ(read.MonthCode(), 202010);
        EXPECT_EQ(read.Status(), 2);
        EXPECT_TRUE(read.IsMonitoring());
        EXPECT_TRUE(read.IsCloud());
        EXPECT_DOUBLE_EQ(read.PricesUpdated(), 44000.25);
        EXPECT_DOUBLE_EQ(read.PaddocksUpdated(), 44001.5);
        EXPECT_DOUBLE_EQ(read.CoversUpdated(), 44002.75);
        // A stored monitoring farm opens in monitoring mode.
        EXPECT_TRUE(farm.FarmCal()->Monitoring());
        root.CloseAll();
    }
    const std::string xml = m_farm.ToXML("Farm");
    for (const char* element : {"<farmID>812</farmID>", "<isMonitoring>true</isMonitoring>",
                                "<coversUpdated>2020-06-20 18:00:00.000</coversUpdated>"}) {
        SCOPED_TRACE(element);
        EXPECT_NE(xml.find(element), std::string::npos);
    }
}

// The row still holds "Hill" after the farm's name is gone, so Build takes the values it shows
// before it clears them. A caller who needs the names later must keep them or build from a copy.
TEST_F(MetaDataOfAFarm, BuildingClearsTheFarmsMetadata) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.SetName("Hill");
    farm.SetScenarioName("Dry year");
    farm.Cloud().SetFarmID(9);
    TMetaDataDump dump;
    dump.Build(farm);
    EXPECT_EQ(dump.Rows.GetRow(0).Value, "Hill");
    EXPECT_EQ(farm.Name(), "");
    EXPECT_EQ(farm.ScenarioName(), "");
    EXPECT_EQ(farm.Cloud().FarmID(), 0);
}

TEST_F(MetaDataOfAFarm, TheCurrentMonthIsZeroOutsideTheRunAndOnALongTermFarm) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TCalendar& cal = *farm.Cal();
    // A run of 12 months from 202006 ends in 202105. Both ends count as inside, so 202105 is
    // shown, while 202005 and 202106 give 0.
    cal.Run()->SetStart1Code(202006);
    cal.Run()->SetCount(12);
    cal.SetMonitoring(true);
    struct Row {
        const char* name;
        std::int32_t current;
        bool longTerm;
        const char* shown;
    };
    const Row rows[] = {
        {"inside the run", 202010, false, "202010"},
        {"the run's last month", 202105, false, "202105"},
        {"before the run", 202005, false, "0"},
        {"after the run", 202106, false, "0"},
        {"long-term", 202010, true, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One farm serves all the rows, so the long-term setting and the current month are both
        // set anew on each pass. The start month must still read 202006, which shows that Build
        // leaves the run alone.
        farm.General().SetLongTerm(row.longTerm);
        cal.SetCurrent1Code(row.current);
        TMetaDataDump dump;
        dump.Build(farm);
        EXPECT_EQ(dump.Rows.GetRow(1).Value, "202006");
        EXPECT_EQ(dump.Rows.GetRow(3).Value, row.shown);
    }
}

// The text form keeps the name as it is. The JSON form drops the double quotes, so "Top" comes
// back bare, but the backslash and the tab survive the parse.
TEST_F(MetaDataOfAFarm, ANameOfQuotesBackslashesAndControlsStaysInTextAndGivesValidJSON) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    const std::string name = "The \"Top\" C:\\Farms\tNorth";
    farm.SetName(name);
    TMetaDataDump dump;
    dump.Build(farm);
    const std::vector<std::string> lines = metaLines(metaText(dump, TMetaDataDumpFormat::mfText));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NE(lines[1].find(name), std::string::npos) << lines[1];
    const std::string json = metaText(dump, TMetaDataDumpFormat::mfJSON);
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed[0]["Name"], "The Top C:\\Farms\tNorth");
    // The tab must not break a line: six rows and the two brackets still make eight.
    EXPECT_EQ(metaLines(json).size(), 8u);
}

}  // namespace
}  // namespace verdane
