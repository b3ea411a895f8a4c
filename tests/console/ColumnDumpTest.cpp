#include "console/ColumnDump.h"

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "dairy/MilkPeriodList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/LandPeriodListSet.h"
#include "model/DataNode.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>

namespace verdane {
namespace {

// One period per run month, made by make(list, month index, month).
template <class Make>
void fillMonthly(TPeriodList& list, Make make) {
    // A list can be filled more than once in a test, so the old periods go first; otherwise the
    // new ones would be added beside them.
    list.Clear();
    // The months come from the list's own calendar at the time of the fill, so a run lengthened by
    // a test gets periods for its new months.
    const TMonthList& months = list.SetsCalendar().Run()->Months();
    for (int m = 0; m < months.Count(); ++m) make(list, m, *months.GetMonth(m));
    // Comes last, so that the sets are made from the complete list of periods.
    list.RefreshSets();
}

// A farm "Hill" whose run starts in June 2020, with stand-in fills for the plan's land list
// (pastoral area 10, 20, ... ha by month) and its two model lists (net feed 1 per day in the
// all-units list, 2 in the block-average list).
class ColumnDumpFarm : public ::testing::Test {
protected:
    explicit ColumnDumpFarm(int months = 2) {
        farm.SetName("Hill");
        farm.Cal()->Run()->SetStart1Code(202006);
        farm.Cal()->Run()->SetCount(months);
        TPlan& plan = *farm.Plan();
        // The fill runs when a dump first needs the list. It counts itself in landFills, by which
        // a test can tell how often the land results were worked out.
        plan.LandPeriods().SetOnFill([this](TPeriodList& list) {
            ++landFills;
            fillMonthly(list, [](TPeriodList& into, int m, const TMonth& month) {
                auto period = std::make_unique<TLandPeriod>(&into);
                period->SetStartDate(month.StartDate());
                period->SetEndDate(month.EndDate());
                period->Data().Area().SetPastoral(10.0f * static_cast<float>(m + 1));
                into.AddPeriod(std::move(period));
            });
        });
        // Makes a fill for a given daily feed. The rate is captured by value because the fill runs
        // long after this call has returned.
        const auto model = [](float perDay) {
            return [perDay](TPeriodList& list) {
                fillMonthly(list, [perDay](TPeriodList& into, int, const TMonth& month) {
                    auto period = std::make_unique<TModelPeriod>(&into);
                    period->SetStartDate(month.StartDate());
                    period->SetEndDate(month.EndDate());
                    // The field holds the month's total, so 1 a day is stored as 30 for June and
                    // 31 for July, and 2 a day as 60 and 62.
                    period->Data().Feed().DMNet().SetTotal(perDay *
                                                           static_cast<float>(month.Days()));
                    into.AddPeriod(std::move(period));
                });
            };
        };
        // The two lists get different rates so that a cell shows which of them its key was read
        // from.
        plan.ModelPeriods().SetOnFill(model(1.0f));
        plan.ModelPeriods().SetOnFillAvg(model(2.0f));
    }

    // A null operand stands for the fixture's farm, and unit -1 for the whole farm. The two flags
    // given to WriteTo say that this operand is both the first and the last of the document, so
    // the output is complete in itself.
    std::string dump(std::string_view keys, TColumnDumpFormat format,
                     TColumnDumpInterval interval = TColumnDumpInterval::ciMonthly,
                     TStoreObject* operand = nullptr, int unit = -1) {
        TColumnDump columns;
        columns.Operand = operand ? operand : &farm;
        columns.OpCode = "F1";
        columns.Farmlet = unit;
        columns.Params = std::string(keys);
        columns.Format = format;
        columns.Interval = interval;
        std::ostringstream out;
        columns.WriteTo(out, true, true);
        return out.str();
    }

    TFarm farm{nullptr};
    int landFills = 0;
};

TEST_F(ColumnDumpFarm, TextAndCSVForms) {
    // The header is split at its dots and stacked over as many rows as the longest key has parts.
    // A number is set to the right, and an unknown key fills its cells with a message that widens
    // its column.
    EXPECT_EQ(dump("land.area.pastoral.daily,xyz", TColumnDumpFormat::cfText),
              "\n"
              "+----------+----------+---------------+\n"
              "| Hill     | land     | xyz           |\n"
              "|          | area     |               |\n"
              "|          | pastoral |               |\n"
              "|          | daily    |               |\n"
              "+----------+----------+---------------+\n"
              "| Jun 2020 |     10.0 | xyz not found |\n"
              "| Jul 2020 |     20.0 | xyz not found |\n"
              "+----------+----------+---------------+\n");
    // One dump with one land key fills the land list once, not once for each row.
    EXPECT_EQ(landFills, 1);
    // The CSV header keeps the key as it was typed, capitals included. Numbers are written bare,
    // while captions and messages are quoted.
    EXPECT_EQ(dump("Land.Area.Pastoral.Daily,xyz", TColumnDumpFormat::cfCSV),
              "Hill,Land.Area.Pastoral.Daily,xyz\n"
              "\"Jun 2020\",10.0,\"xyz not found\"\n"
              "\"Jul 2020\",20.0,\"xyz not found\"\n");
    // No keys: the caption column alone.
    EXPECT_EQ(dump("", TColumnDumpFormat::cfText),
              "\n+----------+\n| Hill     |\n+----------+\n| Jun 2020 |\n| Jul 2020 |\n"
              "+----------+\n");
}

// The cells read the lists as they stand, so the lists the keys read are filled first; keys of
// the land, stock and model lists alone leave the money and milk lists unfilled, and any other
// root fills every list.
TEST_F(ColumnDumpFarm, OnlyTheListsTheKeysReadAreFilled) {
    int financialFills = 0;
    int milkFills = 0;
    farm.Plan()->FinancialPeriods().SetOnFill([&](TPeriodList&) { ++financialFills; });
    farm.Plan()->MilkPeriods().SetOnFill([&](TPeriodList&) { ++milkFills; });
    struct Row {
        const char* keys;
        int fills;  // of each of the money and milk lists
    };
    const Row rows[] = {
        {"model.feed.dmnet", 0},
        {"land.area.pastoral,Stock.x,MODELB.feed.dmnet", 0},
        {"Financial.x", 1},
        {"model.feed.dmnet,MILK.x", 1},
        {"production.Number.Final", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        // The counts start again for each row of the table, and Touch() makes both lists due for a
        // fill once more. Without it a list filled for an earlier row would count as up to date
        // and its fill would not run. Roots are matched whatever their capitals, as "MODELB"
        // shows.
        financialFills = milkFills = 0;
        farm.Plan()->FinancialPeriods().Touch();
        farm.Plan()->MilkPeriods().Touch();
        dump(row.keys, TColumnDumpFormat::cfCSV);
        EXPECT_EQ(financialFills, row.fills);
        EXPECT_EQ(milkFills, row.fills);
    }
}

TEST_F(ColumnDumpFarm, RowsReadTheirMonthDayOrYear) {
    // A day reads the monthly period it lies in, so the value steps from 10 to 20 between 30 June
    // and 1 July.
    const std::string daily =
        dump("land.area.pastoral.daily", TColumnDumpFormat::cfCSV, TColumnDumpInterval::ciDaily);
    EXPECT_NE(daily.find("\"30 Jun 2020\",10.0\n\"01 Jul 2020\",20.0\n"), std::string::npos);
    // A month-long period is filed under the third it starts in; the other thirds hold none.
    const std::string tenDaily =
        dump("land.area.pastoral.daily", TColumnDumpFormat::cfCSV, TColumnDumpInterval::ciTenDaily);
    EXPECT_NE(tenDaily.find("\"1-10 Jun 2020\",10.0\n\"11-20 Jun 2020\",\"land not found\"\n"),
              std::string::npos);

    // The land list was filled for two months, so after the run is lengthened it has to be filled
    // again before the yearly rows are read.
    farm.Cal()->Run()->SetCount(24);
    farm.Plan()->LandPeriods().Touch();
    const std::string annual =
        dump("land.area.pastoral.daily", TColumnDumpFormat::cfCSV, TColumnDumpInterval::ciAnnually);
    // Each year's mean pastoral area: (10 + ... + 120) ha by days, then (130 + ... + 240).
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> result;
        std::istringstream in(annual);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }();
    ASSERT_EQ(lines.size(), 3u);
    // The quoted caption has 21 characters and the comma makes 22, so the value starts at position
    // 22.
    EXPECT_EQ(lines[1].substr(0, 22), "\"Jun 2020 - May 2021\",");
    // The plain mean of 10 to 120 is 65. The dump weights the months by their days, which moves
    // the result a little, hence the tolerance of 0.6.
    EXPECT_NEAR(std::stod(lines[1].substr(22)), 65.0, 0.6);
    EXPECT_NEAR(std::stod(lines[2].substr(22)), 185.0, 0.6);
    // The display range is left at the last year.
    EXPECT_EQ(farm.Cal()->Display()->Start1Code(), 202106);
    EXPECT_EQ(farm.Cal()->Display()->Count(), 12);
}

TEST_F(ColumnDumpFarm, ModelKeysChooseTheListByOperandAndUnit) {
    // Drops the header line, which repeats the key, so that cells read through different keys can
    // be compared directly.
    const auto cells = [&](const std::string& key, int unit) {
        const std::string csv =
            dump(key, TColumnDumpFormat::cfCSV, TColumnDumpInterval::ciMonthly, nullptr, unit);
        return csv.substr(csv.find('\n') + 1);
    };
    const std::string allUnits = "\"Jun 2020\",30.0\n\"Jul 2020\",31.0\n";
    const std::string average = "\"Jun 2020\",60.0\n\"Jul 2020\",62.0\n";
    EXPECT_EQ(cells("model.feed.dmnet", -1), allUnits);
    // "modelf" stays with the all-units list and "modelb" with the block average. The plain root
    // takes the first for the whole farm and the second once a unit is chosen.
    EXPECT_EQ(cells("modelf.feed.dmnet", -1), allUnits);
    EXPECT_EQ(cells("modelb.feed.dmnet", -1), average);
    EXPECT_EQ(cells("model.feed.dmnet", 0), average);
    // The message names the part of the key that was not found, not the whole key.
    EXPECT_EQ(cells("model.feed.nothing", -1),
              "\"Jun 2020\",\"nothing not found\"\n\"Jul 2020\",\"nothing not found\"\n");
}

TEST_F(ColumnDumpFarm, PerHectareKeysDivideByThePlansDenominators) {
    // June has 10 ha for 30 days, which is 300 hectare-days over the block's 10 ha, or 30. July
    // has 20 ha for 31 days, 620 over 10, or 62. The effective area grows with the pastoral area,
    // so the second column stays at 1.
    static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem())->SetArea(10);
    // Total pastoral hectare-days over the blocks' 10 ha; the daily mean over the land list's
    // own effective area.
    EXPECT_EQ(dump("land.area.pastoral.pertotalha,land.area.pastoral.dailypereffectiveha",
                   TColumnDumpFormat::cfCSV),
              "Hill,land.area.pastoral.pertotalha,land.area.pastoral.dailypereffectiveha\n"
              "\"Jun 2020\",30.0,1.00\n"
              "\"Jul 2020\",62.0,1.00\n");
}

TEST_F(ColumnDumpFarm, ObjectsWithoutAListAnswerNotFound) {
    // A mob has no land list to read. Its cells must carry the message, and a key given twice must
    // still give two columns.
    auto& herd = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMob& mob = *static_cast<TMob*>(herd.Mobs().AddSpeciesItem(TSpecies::spDairy));
    const std::string csv = dump("land.area.pastoral,land.area.pastoral", TColumnDumpFormat::cfCSV,
                                 TColumnDumpInterval::ciMonthly, &mob);
    EXPECT_NE(csv.find(",land.area.pastoral,land.area.pastoral\n"), std::string::npos);
    EXPECT_NE(csv.find("\"Jun 2020\",\"land not found\",\"land not found\"\n"), std::string::npos);
}

TEST_F(ColumnDumpFarm, JSONIsValidWhateverTheNumberFormat) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    // The guard must be in place while the dump is written, since the comma would otherwise not be
    // in force. JSON numbers need a decimal point whatever the setting.
    const FormatSettingsGuard guard(comma);
    // The second key differs from the first in its capital alone. Member names are written with a
    // small first letter, so both columns end up under one name.
    const std::string text =
        dump("land.area.pastoral.daily,Land.area.pastoral.daily,xyz,report.intake.grazed",
             TColumnDumpFormat::cfJSON);
    const nlohmann::json doc = nlohmann::json::parse(text);
    ASSERT_EQ(doc["objects"].size(), 1u);
    const nlohmann::json& object = doc["objects"][0];
    EXPECT_EQ(object["objectCode"], "F1");
    EXPECT_EQ(object["objectName"], "Hill");
    // The whole farm, unit -1 in the dump, is written as index 0.
    EXPECT_EQ(object["farmletIndex"], 0);
    EXPECT_EQ(object["farmletName"], "Whole Farm");
    ASSERT_EQ(object["rows"].size(), 2u);
    const nlohmann::json& july = object["rows"][1];
    EXPECT_EQ(july["caption"], "Jul 2020");
    EXPECT_EQ(july["startDate"], "2020-07-01");
    EXPECT_EQ(july["endDate"], "2020-07-31");
    EXPECT_EQ(july["days"], 31);
    EXPECT_EQ(july["land.area.pastoral.daily"], 20.0);
    EXPECT_TRUE(july["xyz"].is_null());
    // This macro key names nothing known, so the message itself becomes the column's header and
    // with it the member's name.
    EXPECT_TRUE(july["grazed not found"].is_null());
    // The same member twice: both are written.
    EXPECT_NE(
        text.find(
            "\"land.area.pastoral.daily\": 20.0,\n          \"land.area.pastoral.daily\": 20.0,"),
        std::string::npos);

    const nlohmann::json none = nlohmann::json::parse(dump("", TColumnDumpFormat::cfJSON));
    // Without keys JSON leaves out the rows, while the text table still writes its captions.
    EXPECT_TRUE(none["objects"][0]["rows"].empty());
}

TEST_F(ColumnDumpFarm, OperandsShareOneJSONDocument) {
    auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
    block.SetName("North");
    std::ostringstream out;
    for (int i = 0; i < 2; ++i) {
        TColumnDump columns;
        // The cast gives both arms of the conditional one pointer type, since a farm and a block
        // have just a base class in common.
        columns.Operand = i == 0 ? static_cast<TStoreObject*>(&farm) : &block;
        columns.OpCode = i == 0 ? "F1" : "B1";
        columns.Params = "land.area.pastoral.daily";
        columns.Format = TColumnDumpFormat::cfJSON;
        // The first operand opens the document and the last one closes it, so the text is valid
        // JSON only after the second pass.
        columns.WriteTo(out, i == 0, i == 1);
    }
    const nlohmann::json doc = nlohmann::json::parse(out.str());
    ASSERT_EQ(doc["objects"].size(), 2u);
    EXPECT_EQ(doc["objects"][0]["objectCode"], "F1");
    EXPECT_EQ(doc["objects"][1]["objectCode"], "B1");
    EXPECT_EQ(doc["objects"][1]["objectName"], "North");
}

TEST_F(ColumnDumpFarm, GraphMarksBandsAndLegends) {
    // Pastoral area 10 and 20 ha; a second column of the same values shares each band.
    const std::string graph =
        dump("land.area.pastoral.daily,land.area.pastoral.daily,xyz", TColumnDumpFormat::cfGraph);
    std::vector<std::string> lines;
    std::istringstream in(graph);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Range 0..20: gap 10, labels 0 to 2, 12 lines per label, 24 body lines less the bottom one.
    ASSERT_EQ(lines.size(), 1u + 1u + 23u + 1u + 1u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " 20.0 +-----+");
    EXPECT_EQ(lines[2], "      |     | Hill");
    EXPECT_EQ(lines[3], "      |     |");
    EXPECT_EQ(lines[4], "      |     | o land.area.pastoral.daily");
    EXPECT_EQ(lines[5], "      |     | # land.area.pastoral.daily");
    EXPECT_EQ(lines[6], "      |     | ~ xyz");
    // 20 lies on the top label, outside every band; 10 in the band starting at label 1, where
    // both columns mark it. "xyz" reads 0, the band on the bottom label, which is not drawn.
    EXPECT_EQ(lines[12], "      |     |");
    // The star stands where more than one column has its mark in the same place; a single column
    // would show its own sign from the legend. It stands under June, and July's 20 leaves no mark.
    EXPECT_EQ(lines[13], " 10.0 + *   |");
    EXPECT_EQ(lines[24], "      |     |");
    EXPECT_EQ(lines[25], "  0.0 +-+-+-+");
    EXPECT_EQ(lines[26], "        J J  ");
    EXPECT_EQ(dump("", TColumnDumpFormat::cfGraph), "");
}

// Stand-in indicator sets: the data-export text and the greenhouse-gas node by period.
class IndicatorDump : public TColumnDump {
public:
    // Roots are added in the order in which the dump prepares them, and the list is not cleared
    // between builds.
    std::vector<std::string> prepared;

protected:
    // Notes the root without filling anything. The values come from the two overrides below, so no
    // real indicator set is needed for these roots.
    void PrepareIndicators(TIndicatorRoot root) override {
        prepared.push_back(root == TIndicatorRoot::irDSM   ? "dsm"
                           : root == TIndicatorRoot::irGHG ? "ghg"
                                                           : "production");
    }
    // Puts the period's index and the rest of the key into the cell, so a test can see exactly
    // what reached this method.
    std::optional<TColumnDumpCell> DSMText(std::int32_t periodIndex,
                                           std::string_view rest) override {
        return TColumnDumpCell{std::to_string(periodIndex) + ":" + std::string(rest)};
    }
    TDataNode* GHGNode(const TColumnDumpPeriod& period) override {
        // One field serves all periods and is overwritten at each call, so its value has to be
        // read before the next period is asked for.
        m_ghg.SetTotal(static_cast<float>(period.third + 1));
        return &m_ghg;
    }

private:
    TSimpleField m_ghg{nullptr};
};

TEST_F(ColumnDumpFarm, IndicatorRootsGoThroughTheirOwnSets) {
    IndicatorDump columns;
    columns.Operand = &farm;
    columns.Params = "dsm.MilkingCows.Number,ghg,DSM.x,production.any,GHG.deep";
    columns.Interval = TColumnDumpInterval::ciTenDaily;
    columns.Build();
    // Five keys name three roots, two of them twice and with other capitals. Each root is prepared
    // once, in the order of its first mention.
    EXPECT_EQ(columns.prepared, (std::vector<std::string>{"dsm", "ghg", "production"}));
    // Two months give six rows, and row 4 is the middle third of July.
    EXPECT_EQ(columns.Cols.GetColumn(0).Rows[4], "4:MilkingCows.Number");
    EXPECT_EQ(columns.Cols.GetColumn(1).Rows[2], "4.00");
    // The farm's production has the third but no value "any".
    EXPECT_EQ(columns.Cols.GetColumn(3).Rows[0], "any not found");
    EXPECT_EQ(columns.Cols.GetColumn(4).Rows[0], "deep not found");

    // The same object is built again with daily rows. The rest of a key no longer matters there,
    // as the message names the root.
    columns.Interval = TColumnDumpInterval::ciDaily;
    columns.Build();
    EXPECT_EQ(columns.Cols.GetColumn(0).Rows[0], "dsm not found");
    EXPECT_EQ(columns.Cols.GetColumn(1).Rows[0], "ghg not found");
    EXPECT_EQ(columns.Cols.GetColumn(3).Rows[0], "production not found");

    // The plain dump reads the farm's own data-export table; a key that is its root alone, or
    // a day, reads nothing.
    farm.SetFileName("Hill.vdnd");
    TColumnDump plain;
    plain.Operand = &farm;
    plain.Params = "dsm.Header.Strategy,dsm,dsm.Header.Rain";
    plain.Build();
    EXPECT_EQ(plain.Cols.GetColumn(0).Rows[0], "\"Hill.vdnd\"");
    EXPECT_EQ(plain.Cols.GetColumn(1).Rows[0], "dsm not found");
    EXPECT_EQ(plain.Cols.GetColumn(2).Rows[1], "Rain not found");
    plain.Interval = TColumnDumpInterval::ciDaily;
    plain.Build();
    EXPECT_EQ(plain.Cols.GetColumn(0).Rows[0], "dsm not found");
}

// JSON writes null for a key that named no value, whatever the text of a found value says.
TEST_F(ColumnDumpFarm, JSONNullsTheCellsThatNamedNoValueOnly) {
    IndicatorDump columns;
    columns.Operand = &farm;
    // The quotation marks keep a key with spaces together as one. Its cell will contain the words
    // "not found" although a value was found, so the dump cannot decide on null by the text.
    columns.Params = "\"DSM.Said not found here\",GHG.deep";
    std::ostringstream out;
    columns.WriteJSON(out, true, true);
    const nlohmann::json doc = nlohmann::json::parse(out.str());
    const nlohmann::json& june = doc["objects"][0]["rows"][0];
    std::vector<nlohmann::json> cells;
    // The parsed object is sorted by name and not by column, so the cells are gathered by leaving
    // out the four fixed members and are then counted, not looked up by position.
    for (const auto& [name, value] : june.items())
        if (name != "caption" && name != "startDate" && name != "endDate" && name != "days")
            cells.push_back(value);
    ASSERT_EQ(cells.size(), 2u) << out.str();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), nlohmann::json("0:Said not found here")), 1)
        << out.str();
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                            [](const nlohmann::json& cell) { return cell.is_null(); }),
              1)
        << out.str();
}

TEST_F(ColumnDumpFarm, ColumnHelpListsTheResultTreesAndTheMacros) {
    TColumnDump columns;
    columns.Operand = &farm;
    std::ostringstream all;
    columns.WriteAvailableColumnList(all, "", true);
    const std::string text = all.str();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The newline ties each match to the start of a line. The positions are then compared to check
    // the order of the groups: land, model, and the report macros last.
    const std::size_t land = text.find("\nland.Area.");
    const std::size_t model = text.find("\nmodel.Feed.");
    const std::size_t report = text.find("report.Intake\n");
    ASSERT_NE(land, std::string::npos);
    ASSERT_NE(model, std::string::npos);
    ASSERT_NE(report, std::string::npos);
    EXPECT_LT(land, model);
    EXPECT_LT(model, report);
    // Only the data-export table, filled from the plan, reads the land results.
    EXPECT_EQ(landFills, 1);
    const std::size_t milk = text.find("\nmilk.");
    const std::size_t dsm = text.find("\ndsm.MilkingCows.Number\n");
    ASSERT_NE(dsm, std::string::npos);
    EXPECT_LT(milk, dsm);
    EXPECT_LT(dsm, text.find("\nproduction."));
    EXPECT_NE(text.find("\ndsm.General.Farmsize\n"), std::string::npos);
    EXPECT_NE(text.find("\ndsm.Pasture.SuppDemand\n"), std::string::npos);
    EXPECT_EQ(text.find(".Date\n"), std::string::npos);
    EXPECT_EQ(text.find("dsm.MilkingCows.BCS"), std::string::npos);
    // The 72 production keys, after the model's and before the macros, compact or not.
    for (const bool compact : {true, false}) {
        std::ostringstream listing;
        columns.WriteAvailableColumnList(listing, "", compact);
        const std::string keys = listing.str();
        const std::size_t first = keys.find("\nproduction.LiveWt.Initial\n");
        const std::size_t last = keys.find("\nproduction.Number.Final\n");
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(last, std::string::npos);
        EXPECT_LT(keys.find("\nmodel."), first);
        EXPECT_LT(last, keys.find("\nreport."));
        std::size_t count = 0;
        // The search goes on one character past each hit, so every key is counted once, in the
        // compact list as in the full one.
        for (std::size_t at = keys.find("\nproduction."); at != std::string::npos;
             at = keys.find("\nproduction.", at + 1))
            ++count;
        EXPECT_EQ(count, 72u);
    }

    std::ostringstream filtered;
    columns.WriteAvailableColumnList(filtered, "INTAKE", true);
    // The filter ignores capitals. In compact form the alternatives for one part of a key are
    // joined in braces, so one line stands for four keys, and the macro's own name follows it.
    EXPECT_NE(filtered.str().find("report.Intake.{Eaten|Removed}.{DM|ME}\nreport.Intake\n"),
              std::string::npos);
    EXPECT_EQ(filtered.str().find("land."), std::string::npos);
}

}  // namespace
}  // namespace verdane
