// The Data Dump: finishing its sections, the screen sections through the frame registry, the
// seven report builders on small plans and on the standard farms, and the file it writes.
#include "console/DataDump.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "console/CoverReport3.h"
#include "console/DDReport.h"
#include "console/DataDumpFrame.h"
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
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/NitrogenList.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "stock/MobClass.h"
#include "stock/StockTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Lines = std::vector<std::string>;

// A full dump needs all five of these to be registered; the test of an absent screen leaves out
// just one and expects an error.
const char* const ScreenClasses[] = {"TFrameProfitability", "TFrameDairySumm", "TFrameNetGrowth1",
                                     "TFrameSupplyDemand2", "TFrameMilkReport"};

// The fields of a CSV line; a quoted field is one field, its doubled quotes single.
std::vector<std::string> fieldsOf(const std::string& line) {
    // Starting with one field means that an empty line has one empty field, and a comma at the end
    // of a line adds an empty one after it.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a pair of quotes stands for one character, so the second is skipped. This
        // has to be tested before the single quote below, which would otherwise close the field:
        // "a ""b""",3 reads as a "b" and 3.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A screen that gives fixed lines and writes what the dump asked of it into a log. With a
// number to show it formats that number when it is refreshed, as screens that build their rows
// at refresh time do.
class StandInFrame : public TDataDumpFrame {
public:
    // The log is not owned and may be null. It has to outlive the frame, because the destructor
    // writes to it too.
    StandInFrame(Lines lines, Lines* log, const std::string& name)
        : m_lines(std::move(lines)), m_log(log), m_name(name) {
        if (m_log) m_log->push_back(m_name + " made");
    }
    ~StandInFrame() override {
        if (m_log) m_log->push_back(m_name + " freed");
    }
    void SetTenDaily(bool value) override {
        if (m_log) m_log->push_back(std::string("TenDaily ") + (value ? "true" : "false"));
    }
    void SetSelObject(TStoreObject* object) override {
        if (m_log) m_log->push_back("SelObject " + (object ? object->Name() : std::string("none")));
        // The number is turned into text here and not in GetCSV1, so it takes the separators in
        // force when the dump hands over the plan.
        if (ShownNumber) m_refreshed = FormatFloat(",0.0", *ShownNumber);
    }
    void SetTag1(int value) override {
        if (m_log) m_log->push_back("Tag1 " + std::to_string(value));
    }
    void GetCSV1(std::vector<std::string>& ACSV) override {
        if (m_log) m_log->push_back("GetCSV1");
        ACSV.insert(ACSV.end(), m_lines.begin(), m_lines.end());
        if (!m_refreshed.empty()) {
            std::string line = m_refreshed;
            // Removing the commas takes out thousands separators: "1,234.6" becomes "1234.6". Had
            // a decimal comma been in force at refresh, "1.234,6" would become "1.2346", and the
            // test of the number line would catch it.
            line.erase(std::remove(line.begin(), line.end(), ','), line.end());
            ACSV.push_back("Number," + line);
        }
    }

    // Has to be set before SetSelObject is called, since that is where it is read; left empty, the
    // frame gives its fixed lines alone.
    std::optional<double> ShownNumber;

private:
    Lines m_lines;
    Lines* m_log;
    std::string m_name;
    std::string m_refreshed;
};

// Stand-ins for the five screens for the life of the object, each giving "<class>,1,2".
class StandInScreens {
public:
    // Puts one factory in the registry for each class name. The factories copy the log pointer and
    // the number, so the log has to live as long as the screens are in use.
    explicit StandInScreens(Lines* log = nullptr, std::optional<double> number = {}) {
        for (const char* name : ScreenClasses)
            m_scopes.push_back(std::make_unique<DataDumpFrameScope>(name, [=] {
                auto frame =
                    std::make_unique<StandInFrame>(Lines{std::string(name) + ",1,2"}, log, name);
                frame->ShownNumber = number;
                return frame;
            }));
    }

private:
    std::vector<std::unique_ptr<DataDumpFrameScope>> m_scopes;
};

class DataDumpTest : public ::testing::Test {
protected:
    // m_farm refers to a farm that m_root owns, which is why m_root stands before it among the
    // members.
    DataDumpTest() : m_farm(*m_root.AddFarm()) {}

    // A twelve-month season from June 2020 with nothing in it.
    TPlan& emptyPlan() {
        // Both the run range and the display range are set, so they agree on the twelve months
        // 202006 to 202105.
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        return *m_farm.Plan();
    }
    TPlan& standardPlan(int system, bool dry = false) {
        TFarmGenerator().FillStandardFarm(m_farm, system, dry, 2020);
        return *m_farm.Plan();
    }
    // Runs one builder alone, without the finishing that TDataDump does, so blank heading lines
    // are still in the result. Plan has to be set before GetCSV, which throws without it.
    template <class Member>
    static Lines builderLines(TPlan& plan) {
        Member report;
        report.Plan = &plan;
        Lines lines;
        report.GetCSV(lines);
        return lines;
    }
    // Builds the expected first column: the heading lines, the twelve months of the 2020 season
    // and whatever follows them.
    static Lines withMonths(Lines head, Lines tail = {}) {
        for (const char* month : {"Jun 20", "Jul 20", "Aug 20", "Sep 20", "Oct 20", "Nov 20",
                                  "Dec 20", "Jan 21", "Feb 21", "Mar 21", "Apr 21", "May 21"})
            head.push_back(month);
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }
    // Adds to the dairy enterprise that is there, or makes one, so on a standard farm the new mob
    // stands beside the farm's own. The cast relies on the list giving a TDairy for the dairy
    // species.
    TDairy& addMob(TPlan& plan, const std::string& name) {
        TEnterprise& herd = *plan.Enterprises().FindOrCreateEnterprise(TSpecies::spDairy);
        auto& mob = *static_cast<TDairy*>(herd.Mobs().AddSpeciesItem(TSpecies::spDairy));
        // The name is entered for June 2020, the first month of the season.
        mob.Names().SetByCode(202006, name);
        return mob;
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    testing::ScratchFolder m_folder;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// ---- Finishing a section ----

TEST_F(DataDumpTest, BlankLinesAreDroppedAndStrippingTakesTheFirstFieldOfLinesWithAComma) {
    TPlan& plan = emptyPlan();
    // Of the eight lines, the empty one and the two made of commas and spaces are to be dropped.
    // The tab line is not counted as blank and stays.
    const DataDumpFrameScope screen("TStandIn", [] {
        return std::make_unique<StandInFrame>(Lines{"Row,a,b", "", ",,", " , ,", "Heading", "x,1,2",
                                                    "\t", "\"Farm, \"\"North\"\"\",\"c, d\",3"},
                                              nullptr, "stand-in");
    });
    struct Case {
        const char* name;
        int stripCols;
        Lines section;
    };
    const Case cases[] = {
        // A quoted field is one field, commas and doubled quotes inside included.
        {"none",
         0,
         {"*** SUPPLY DEMAND ***", "Row,a,b", "Heading", "x,1,2", "\t",
          "\"Farm, \"\"North\"\"\",\"c, d\",3", ""}},
        {"one", 1, {"*** SUPPLY DEMAND ***", "a,b", "Heading", "1,2", "\t", "\"c, d\",3", ""}},
        {"two", 2, {"*** SUPPLY DEMAND ***", "b", "Heading", "2", "\t", "3", ""}},
        {"three", 3, {"*** SUPPLY DEMAND ***", "b", "Heading", "2", "\t", "3", ""}},
    };
    // Stripping takes one field at a time while a comma is left, so "Row,a,b" becomes "a,b", then
    // "b", and a third round changes nothing. That is why the cases for two and three expect the
    // same lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sections add up within one dump, so each case needs a new one.
        TDataDump dump;
        dump.FillFromFrame("TStandIn", &plan, "Supply Demand", c.stripCols);
        EXPECT_EQ(dump.CSV(), c.section);
    }
    // Sections follow one another; no caption, no caption line.
    TDataDump dump;
    // The first section has no caption and so starts with its data, but it still ends with an
    // empty line.
    dump.FillFromFrame("TStandIn", &plan, "", 1);
    // Raising the caption to capitals touches ASCII letters alone, so the two bytes of the
    // accented letter come through unchanged.
    dump.FillFromFrame("TStandIn", &plan, "Café, net", 0);
    EXPECT_EQ(dump.CSV(), (Lines{"a,b", "Heading", "1,2", "\t", "\"c, d\",3", "",
                                 "*** CAFé, NET ***", "Row,a,b", "Heading", "x,1,2", "\t",
                                 "\"Farm, \"\"North\"\"\",\"c, d\",3", ""}));
}

TEST_F(DataDumpTest, ASectionOfBlankLinesStillWritesItsCaptionAndTheEmptyLine) {
    TPlan& plan = emptyPlan();
    const DataDumpFrameScope screen("TBlank", [] {
        return std::make_unique<StandInFrame>(Lines{",,,", "", "   "}, nullptr, "blank");
    });
    TDataDump dump;
    dump.FillFromFrame("TBlank", &plan, "Net Growth", 1);
    // The caption and the closing empty line are written even when no data line is left between
    // them.
    EXPECT_EQ(dump.CSV(), (Lines{"*** NET GROWTH ***", ""}));
    // A class name with no registered frame raises an error instead of giving an empty section.
    EXPECT_THROW(dump.FillFromFrame("TNotRegistered", &plan, "Net Growth", 0), Error);
}

// ---- The screen sections ----

TEST_F(DataDumpTest, AScreenIsGivenTenDailyThenThePlanThenTag1ThenReadAndFreed) {
    TPlan& plan = emptyPlan();
    // The plan is named so that the log can show which object the screen was given.
    plan.SetName("Plan A");
    Lines log;
    const DataDumpFrameScope screen(
        "TLogged", [&log] { return std::make_unique<StandInFrame>(Lines{"a,b"}, &log, "screen"); });
    TDataDump dump;
    dump.TenDaily = true;
    dump.FillFromFrame("TLogged", &plan, "Profitability", 1);
    // The whole log is compared, so an extra, absent or reordered call fails. The last entry shows
    // that the frame is gone by the time FillFromFrame returns.
    EXPECT_EQ(log, (Lines{"screen made", "TenDaily true", "SelObject Plan A", "Tag1 0", "GetCSV1",
                          "screen freed"}));
    EXPECT_EQ(dump.CSV(), (Lines{"*** PROFITABILITY ***", "b", ""}));
}

TEST_F(DataDumpTest, WithoutAScreenFillCSVNamesItsTableAndNoFileIsWritten) {
    TPlan& plan = emptyPlan();
    const std::string path = m_folder / "dump.csv";
    // Filling comes before writing, as in real use, so an error in FillCSV means that the file is
    // never begun.
    const auto run = [&] {
        TDataDump dump;
        dump.FillCSV(plan);
        dump.WriteCSVToFile(path);
    };
    // The error is caught by hand because its wording is checked, not just its type. The text
    // names the table by its caption and not by its class.
    try {
        run();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "The Data Dump needs the Profitability table, which this build does not "
                     "have yet.");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    // With all but the net growth screen, that one is named.
    std::vector<std::unique_ptr<DataDumpFrameScope>> scopes;
    // The four other screens return no lines at all, which the dump accepts; having a factory is
    // what counts.
    for (const char* name : ScreenClasses)
        if (std::string(name) != "TFrameNetGrowth1")
            scopes.push_back(std::make_unique<DataDumpFrameScope>(
                name, [] { return std::make_unique<StandInFrame>(Lines{}, nullptr, ""); }));
    try {
        run();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(),
                     "The Data Dump needs the Net Growth table, which this build does not have "
                     "yet.");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    scopes.clear();
    EXPECT_FALSE(FindDataDumpFrame("TFrameProfitability"));
}

TEST_F(DataDumpTest, NumbersAreRoundedToTheirDecimalsAndKeepAFullStopUnderADecimalComma) {
    TPlan& plan = emptyPlan();
    auto& block = *static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
    block.SetName("Flat");
    block.SetArea(2000.0f);
    auto& nitrogen = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
    nitrogen.SetName("Urea, early");
    nitrogen.SetDate1(EncodeDate(2020, 9, 8));
    nitrogen.SetDays(30);
    // The area and the rate of 1 make both the area and the amount 1234.56, which shows the
    // rounding to one decimal and to none.
    nitrogen.SetArea(1234.56f);
    nitrogen.SetRate(1.0f);
    nitrogen.SetResponse(10.0f);
    const StandInScreens screens(nullptr, 1234.56);
    // The two separators are swapped against the default, so a number formatted with these
    // settings would break the columns of the CSV.
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    for (const bool isComma : {false, true}) {
        SCOPED_TRACE(isComma ? "decimal comma" : "default");
        // The guard puts the settings in force for one pass of the loop, and the former ones
        // return when it ends.
        const FormatSettingsGuard format(isComma ? comma : FormatSettings());
        TDataDump dump;
        dump.FillCSV(plan);
        const Lines& csv = dump.CSV();
        // Gives the first line with this start, or an empty string when there is none, so an
        // absent line shows up as a failed comparison.
        const auto find = [&csv](const std::string& start) {
            for (const std::string& line : csv)
                if (line.rfind(start, 0) == 0) return line;
            return std::string();
        };
        // The name keeps its comma, quoted, and the header keeps four fields.
        EXPECT_EQ(find(",Units"), ",Units,Total,\"Urea, early\"");
        // Date has neither a unit nor a total, hence three commas in a row. Rate below has a unit
        // but no total either.
        EXPECT_EQ(find("Date"), "Date,,,08 Sep");
        EXPECT_EQ(find("Area"), "Area,ha,1234.6,1234.6");
        // 1234.56 * 1 rounds to 1235, and no thousands separator is written.
        EXPECT_EQ(find("Amount"), "Amount,kgN,1235,1235");
        EXPECT_EQ(find("Rate"), "Rate,kgN/ha,,1");
        // A screen's number formatted when it is refreshed keeps its decimal too.
        EXPECT_EQ(find("Number"), "Number,1234.6");
        // Whatever format the dump uses while it works, the caller's own has to be back in force
        // afterwards.
        EXPECT_EQ(CurrentFormat().DecimalSeparator, isComma ? ',' : '.');
    }
}

// ---- The builders on small plans ----

TEST_F(DataDumpTest, AnEmptyPlanGivesEachBuildersCaptionsAndMonthsOnly) {
    TPlan& plan = emptyPlan();
    EXPECT_EQ(builderLines<TDDPastureGrowth>(plan), withMonths({"Month"}, {"Total"}));
    // Without applications the sums still show as zeros, while date, rate, response and duration,
    // which have no total, stay empty.
    EXPECT_EQ(builderLines<TDDNitrogen>(plan),
              (Lines{",Units,Total", "Date,,", "Rate,kgN/ha,", "Response,kgDM/kgN,",
                     "Duration,days,", "Area,ha,0.0", "Amount,kgN,0", "Cost,$,0"}));
    EXPECT_EQ(builderLines<TDDSupplements>(plan),
              (Lines{"Supplement", "%DM", "ME", "Open", "Buy", "Prod.", "Sell", "Feed", "Close"}));
    EXPECT_EQ(builderLines<TDDStockRec>(plan), withMonths({"Month (end)"}));
    // Three heading lines come before the months. The first and third are empty here, as they hold
    // the mob names and the units.
    EXPECT_EQ(builderLines<TDDMilkers>(plan), withMonths({"", "Month", ""}));
    EXPECT_EQ(builderLines<TDDFeeding>(plan), withMonths({"", "Month", ""}));
    // Finished, the Feeding section is "Month" and the month captions.
    TDataDump dump;
    // Finishing drops the two empty heading lines and adds one empty line at the end, which is the
    // last entry expected.
    dump.FillFromDDreport(&CreateDDReport<TDDFeeding>, plan, "Feeding");
    EXPECT_EQ(dump.CSV(), withMonths({"*** FEEDING ***", "Month"}, {""}));
    // A builder that was given no plan raises an error and does not return an empty table.
    TDDFeeding unplanned;
    Lines lines;
    EXPECT_THROW(unplanned.GetCSV(lines), Error);
}

TEST_F(DataDumpTest, AYoungDairyMobGivesOneHeadingWithoutSuffixAndItsDryLines) {
    TPlan& plan = emptyPlan();
    TDairy& heifers = addMob(plan, "Heifers, young");
    heifers.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    heifers.SetMixedAge(false);
    heifers.SetStartAge(9);
    TFeed& silage = *m_farm.Feeds().AddFeed("Pasture Silage, own", TFeedClass::fcConserved,
                                            "tonnes DM", 1000.0f, 100.0f, 10.8f, 100.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    TDairyFeed& fed = *heifers.Intake().Feeds().FindOrCreateByType(&silage);
    // Set for the dry animals in August 2020, this amount is expected in the line for August, at
    // index 5 after three headings, June and July.
    fed.Dry().SetDMRemoved(202008, 0, 2.5f);
    TFeed& meal =
        *m_farm.Feeds().AddFeed("Meal", TFeedClass::fcBought, "tonnes DM", 1000.0f, 100.0f, 12.0f,
                                85.0f, 65.0f, 40.0f, 0.0f, 400.0f, 0.0f, 0.0f, 0.0f, 1);
    // Fed to lactating animals only: not a column of a mob that does not milk.
    heifers.Intake().Feeds().FindOrCreateByType(&meal)->Lact().SetDMRemoved(202008, 0, 1.0f);
    // The column check below depends on this mob not milking, so it is settled before the builder
    // runs.
    ASSERT_FALSE(heifers.IsLactatingCows());
    const Lines lines = builderLines<TDDFeeding>(plan);
    ASSERT_EQ(lines.size(), 15u);
    // The heading is padded with an empty second field to match the two columns below it, and the
    // name is quoted because it holds a comma.
    EXPECT_EQ(lines[0], "\"Dairy: Heifers, young\",");
    EXPECT_EQ(lines[1], "Month,\"Pasture Silage, own\"");
    EXPECT_EQ(lines[2], ",kgDM/h/d");
    EXPECT_EQ(lines[3], "Jun 20,0.0");
    EXPECT_EQ(lines[5], "Aug 20,2.5");
}

TEST_F(DataDumpTest, TwoLactatingMobsGiveElevenColumnsEach) {
    TPlan& plan = standardPlan(1);
    TDairy& second = addMob(plan, "Cows, North");
    second.MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TPurchase& opening = second.Events().Initial();
    // The opening numbers are dated to the first day of the run, so the mob is there from June
    // onwards.
    opening.SetEventDate(m_farm.FarmCal()->Run()->StartDate());
    opening.SetNumber(40);
    opening.SetLiveWt(480.0f);
    TDairyMating& carried = *opening.Matings().AddMating();
    // Mated in October 2019, the cows calve about nine months later, early in the 2020 season,
    // which is what makes the mob lactating.
    carried.SetEventDate(EncodeDate(2019, 10, 19));
    carried.SetMated(true);
    carried.SetNumMated(40);
    // The events were changed directly, so the sets drawn from them are refreshed before the mob
    // is asked whether it milks.
    second.Events().RefreshSets();
    ASSERT_TRUE(second.IsLactatingCows());
    const Lines lines = builderLines<TDDMilkers>(plan);
    ASSERT_EQ(lines.size(), 15u);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = fieldsOf(line);
        // Two mobs of 11 columns give 22 fields. The last column of each block, at index 10 and
        // 21, is an empty one that separates the mobs.
        ASSERT_EQ(fields.size(), 22u) << line;
        EXPECT_EQ(fields[10], "") << line;
        EXPECT_EQ(fields[21], "") << line;
    }
    const std::vector<std::string> names = fieldsOf(lines[1]);
    const std::vector<std::string> block(names.begin(), names.begin() + 11);
    EXPECT_EQ(block, (std::vector<std::string>{"Month", "Number", "Intake", "LiveWt", "BCS", "Milk",
                                               "Fat", "Protein", "Solids", "MS%", ""}));
    // The second block repeats the captions of the first exactly, including its own month column.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 11, names.end()), block);
    EXPECT_EQ(fieldsOf(lines[0])[0], "Dairy: Cows");
    EXPECT_EQ(fieldsOf(lines[0])[11], "Dairy: Cows, North");
    // The second block starts at index 11, so its intake column, two further on, is 13.
    EXPECT_EQ(fieldsOf(lines[2])[13], "kgDM/h/d");
    EXPECT_EQ(fieldsOf(lines[3])[11], "Jun 20");
}

// ---- The builders on the standard farms ----

TEST_F(DataDumpTest, TheStandardFarmsGrowthCoverStockAndMilkers) {
    TPlan& plan = standardPlan(1);
    const Lines growth = builderLines<TDDPastureGrowth>(plan);
    // A header, twelve months and a total line make 14.
    ASSERT_EQ(growth.size(), 14u);
    EXPECT_EQ(growth[0], "Month,Block");
    EXPECT_EQ(growth[1], "Jun 20,18.0");
    EXPECT_EQ(growth[12], "May 21,26.0");
    EXPECT_EQ(fieldsOf(growth[13])[0], "Total");

    const Lines cover = builderLines<TDDPastureCover>(plan);
    // Also 14, but made up differently: a header, a line for the start of the season and twelve
    // month ends.
    ASSERT_EQ(cover.size(), 14u);
    EXPECT_EQ(cover[0], "Month (end),Minimum,Model");
    EXPECT_EQ(fieldsOf(cover[1])[0], "Start");
    EXPECT_EQ(fieldsOf(cover[1])[2], "2300");
    EXPECT_EQ(fieldsOf(cover[13])[0], "May 21");
    // The minimum is a cover in kg DM/ha, as the console's cover report gives it: the range's
    // start is June's opening minimum there.
    TCoverReport3 report;
    report.Farm = &m_farm;
    std::ostringstream written;
    report.WriteTo(written);
    std::istringstream text(written.str());
    Lines reportLines;
    for (std::string line; std::getline(text, line);) reportLines.push_back(line);
    ASSERT_GE(reportLines.size(), 3u);
    // Field 1 is the minimum in both tables. The report has two heading lines, so its June row is
    // at index 2.
    EXPECT_EQ(fieldsOf(cover[1])[1], fieldsOf(reportLines[2])[1]) << reportLines[2];
    EXPECT_GT(std::stoi(fieldsOf(cover[1])[1]), 500);

    const Lines stock = builderLines<TDDStockRec>(plan);
    ASSERT_EQ(stock.size(), 13u);
    const std::vector<std::string> classes = fieldsOf(stock[0]);
    ASSERT_GE(classes.size(), 3u);
    EXPECT_EQ(classes.front(), "Month (end)");
    EXPECT_EQ(classes.back(), "Total");
    for (std::size_t i = 1; i < stock.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(stock[i]);
        ASSERT_EQ(fields.size(), classes.size()) << stock[i];
        int sum = 0;
        // The loop leaves out the month at the front and the total at the back, and so adds up the
        // classes between them.
        for (std::size_t c = 1; c + 1 < fields.size(); ++c) sum += std::stoi(fields[c]);
        EXPECT_EQ(std::stoi(fields.back()), sum) << stock[i];
        // One month with animals is enough to rule out a table of zeros, in which each sum would
        // match its total.
        if (i == 1) {
            EXPECT_GT(sum, 0);
        }
    }

    const Lines milkers = builderLines<TDDMilkers>(plan);
    ASSERT_EQ(milkers.size(), 15u);
    // A single mob gives 11 fields, half of what the two mobs give above.
    EXPECT_EQ(fieldsOf(milkers[0]).size(), 11u);
    EXPECT_EQ(fieldsOf(milkers[0])[0], "Dairy: Cows");
}

TEST_F(DataDumpTest, TheWetSystem3FarmsNitrogen) {
    TPlan& plan = standardPlan(3, false);
    const Lines lines = builderLines<TDDNitrogen>(plan);
    ASSERT_EQ(lines.size(), 8u);
    // The seven fields are the row's name, its unit, the total and four applications.
    for (const std::string& line : lines) EXPECT_EQ(fieldsOf(line).size(), 7u) << line;
    const std::vector<std::string> rates = fieldsOf(lines[2]);
    // Skips the first three fields and expects a rate of 30 in each of the four applications.
    EXPECT_EQ(std::vector<std::string>(rates.begin() + 3, rates.end()),
              (std::vector<std::string>(4, "30")));
    EXPECT_EQ(fieldsOf(lines[5])[2], "400.0");
    // The amount follows from the area and the common rate: 400 * 30 = 12000.
    EXPECT_EQ(fieldsOf(lines[6])[2], "12000");
}

TEST_F(DataDumpTest, TheSystem2FarmsSupplements) {
    TPlan& plan = standardPlan(2);
    const Lines lines = builderLines<TDDSupplements>(plan);
    ASSERT_EQ(lines.size(), 9u);
    const std::vector<std::string> header = fieldsOf(lines[0]);
    const std::vector<std::string> open = fieldsOf(lines[3]);
    // Makes sure that the fourth line is the opening stock before its values are read.
    ASSERT_EQ(open[0], "Open");
    // For an unknown name this gives the size of the header, which is past the last column; the
    // two asserts below stop the test before such an index is used.
    const auto column = [&header](const std::string& name) {
        return std::find(header.begin(), header.end(), name) - header.begin();
    };
    const auto maize = column("tonnes DM Maize bought");
    const auto silage = column("tonnes DM Pasture Silage");
    ASSERT_LT(maize, static_cast<long>(header.size())) << lines[0];
    ASSERT_LT(silage, static_cast<long>(header.size())) << lines[0];
    EXPECT_EQ(open[static_cast<std::size_t>(maize)], "20");
    EXPECT_EQ(open[static_cast<std::size_t>(silage)], "40");
}

TEST_F(DataDumpTest, TheWholeDumpOfAStandardFarmReadsBackAsTwelveBlocks) {
    TPlan& plan = standardPlan(1);
    const StandInScreens screens;
    TDataDump dump;
    dump.FillCSV(plan);
    const std::string path = m_folder / "System 1 Data Dump.csv";
    dump.WriteCSVToFile(path);
    // Opened as binary so that no platform turns CR LF into LF before the line ends are checked.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 4u);
    // The file ends with the end of the last data line and then the empty line that closes the
    // last section.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    Lines lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF";
        lines.push_back(bytes.substr(start, end - start));
        // No single CR or LF may be left inside a line. A quote would mean a field with a comma in
        // it, and this farm has none.
        EXPECT_EQ(lines.back().find_first_of("\r\n\""), std::string::npos) << lines.back();
        start = end + 2;
    }
    // The file holds the same lines as the dump in memory, with nothing added or lost on the way.
    EXPECT_EQ(lines, dump.CSV());
    const Lines captions = {"PROFITABILITY",        "PHYSICAL SUMMARY", "PASTURE COVER",
                            "PASTURE GROWTH RATES", "NET GROWTH",       "NITROGEN",
                            "SUPPLEMENTS",          "SUPPLY DEMAND",    "STOCK RECONCILIATION",
                            "MILK PRODUCTION",      "MILKERS",          "FEEDING"};
    std::size_t at = 0;
    // Walks through the file with one cursor: caption, lines up to the empty one, then over that
    // one. The captions therefore have to come in exactly this order.
    for (const std::string& caption : captions) {
        SCOPED_TRACE(caption);
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at], "*** " + caption + " ***");
        std::size_t fields = 0;
        // The cursor first moves past the caption, and a caption line inside the block would mean
        // that the empty line before it was left out.
        for (++at; at < lines.size() && !lines[at].empty(); ++at) {
            EXPECT_EQ(lines[at].rfind("***", 0), std::string::npos);
            const std::size_t count = fieldsOf(lines[at]).size();
            // Every line of a block has the block's fields; the Feeding and Milkers headings
            // and the stand-ins alike.
            if (fields == 0) fields = count;
            EXPECT_EQ(count, fields) << lines[at];
        }
        // Reaching the end here would mean that the last block has no empty line to close it.
        ASSERT_LT(at, lines.size());
        ++at;
    }
    // Nothing may follow the last block.
    EXPECT_EQ(at, lines.size());
    // The screen sections: the stand-ins' lines, stripped as the table says.
    EXPECT_EQ(lines[1], "1,2");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TFrameNetGrowth1,1,2"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TFrameSupplyDemand2,1,2"), lines.end());
    // Three of the five screen sections lose their first field; net growth and supply demand,
    // checked just above, keep theirs.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1,2"), 3);
}

TEST_F(DataDumpTest, TheFileIsWrittenWholeWithCRLFAfterEveryLine) {
    TPlan& plan = emptyPlan();
    const DataDumpFrameScope screen(
        "TText", [] { return std::make_unique<StandInFrame>(Lines{"Rākau,1"}, nullptr, "text"); });
    TDataDump dump;
    dump.FillFromFrame("TText", &plan, "Net Growth", 0);
    const std::string path = m_folder / "dump.csv";
    // The older file has different text and more line ends, so anything left over from it would
    // show in the comparison.
    m_folder.write("dump.csv", "an older, longer file\r\n\r\n\r\n");
    dump.WriteCSVToFile(path);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The accented letter is expected as its two UTF-8 bytes, C4 81, so the text is written
    // without conversion. The empty line that closes the section gets its CR LF too.
    EXPECT_EQ(bytes, "*** NET GROWTH ***\r\nR\xC4\x81kau,1\r\n\r\n");
    // A file that cannot be made raises the file error and leaves nothing.
    const std::string nowhere = m_folder / "missing/dump.csv";
    EXPECT_THROW(dump.WriteCSVToFile(nowhere), FileError);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    // The listing shows that neither the good write nor the failed one leaves a helper file beside
    // the dump.
    Lines left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Lines{"dump.csv"});
}

}  // namespace
}  // namespace verdane::test
