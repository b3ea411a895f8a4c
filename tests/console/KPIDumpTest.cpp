/*
 * Tests the KPI dump from the smallest piece upwards: the cells of one row, the caption and framed
 * table of one period, the JSON document of several periods, and last the dumps built from a
 * generated farm. Rows and periods filled by hand pin the exact text, while the farm of the
 * fixture pins the counts and a few real values. Text output follows the decimal separator in
 * force and JSON does not, so some tests switch the separator through a guard that lasts for its
 * scope.
 */
#include "console/KPIDump.h"

#include "../farm/FarmTestSupport.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

// The line feed that ends the text adds no empty line here, but an empty line inside the text is
// kept as "".
std::vector<std::string> kpiDumpLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The number of decimals is chosen from the unrounded value: 99.96 is below 100, so it gets one
// decimal and shows as 100.0, not 100. In the same way 9.996 gets two and shows as 10.00, and
// 0.09996 gets four and shows as 0.1000.
TEST(KPIDumpRow, NumbersTakeTheirPatternFromTheirMagnitudeBeforeRounding) {
    struct Row {
        float value;
        const char* text;
        const char* commaText;
    };
    const Row rows[] = {
        {99.96f, "100.0", "100,0"}, {9.996f, "10.00", "10,00"},      {0.09996f, "0.1000", "0,1000"},
        {0.0f, "0", "0"},           {1234.56f, "1235", "1235"},      {-42.25f, "-42.3", "-42,3"},
        {0.5f, "0.500", "0,500"},   {-0.004f, "-0.0040", "-0,0040"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TKPIDumpRow kpi;
        kpi.Total = row.value;
        kpi.Denom = row.value;
        kpi.Start = row.value;
        kpi.Finish = row.value;
        // These columns are Total, Denom, Start and Finish, which share one pattern. The mean in
        // column 4 is left out because it is a quotient and not the row's value.
        for (const int col : {2, 3, 7, 8}) EXPECT_EQ(kpi.GetStringByCol(col), row.text);
        FormatSettings comma;
        comma.DecimalSeparator = ',';
        // With a thousand separator set, 1234.56 must still show as 1235, which proves that
        // numbers are not grouped.
        comma.ThousandSeparator = '.';
        // The guard ends with each pass of the loop, so the next row's first checks see the full
        // stop again.
        const FormatSettingsGuard format(comma);
        EXPECT_EQ(kpi.GetStringByCol(2), row.commaText);
        // JSON keeps the full stop whatever the settings.
        std::ostringstream json;
        kpi.WriteJSON(json, true, "");
        EXPECT_NE(json.str().find("\"total\": " + std::string(row.text) + ",\n"), std::string::npos)
            << json.str();
    }
}

// The mean isn't stored but worked out from the row: 300 / -4 gives -75.0.
TEST(KPIDumpRow, CellsByColumn) {
    TKPIDumpRow row;
    row.Caption = "Pasture Demand";
    row.Code = "PASTUREDEMAND";
    row.Total = 300.0f;
    row.Denom = -4.0f;
    row.Units = "kgDM";
    row.Decimals = 1;
    row.Start = 2.0f;
    row.Finish = 3.0f;
    const std::vector<std::string> cells = {"Pasture Demand", "PASTUREDEMAND", "300", "-4.00",
                                            "-75.0",          "kgDM",          "1",   "2.00",
                                            "3.00",           "false"};
    for (int col = 0; col < 10; ++col) EXPECT_EQ(row.GetStringByCol(col), cells[col]) << col;
    // Columns outside 0 to 9 give an empty text rather than an error.
    EXPECT_EQ(row.GetStringByCol(10), "");
    EXPECT_EQ(row.GetStringByCol(-1), "");
    // A mean-only row hides Start and Finish in its cells, although the values 2 and 3 are still
    // stored.
    row.MeanOnly = true;
    EXPECT_EQ(row.GetStringByCol(7), "");
    EXPECT_EQ(row.GetStringByCol(8), "");
    EXPECT_EQ(row.GetStringByCol(9), "true");
    // A zero denominator gives a mean of zero instead of a division by zero.
    row.Denom = 0.0f;
    EXPECT_EQ(row.Mean(), 0.0f);
}

// The month code is the year times 100 plus the month. Sub code 0 stands for the whole month and 1
// to 3 for its thirds, the last of which runs to the month's end: day 29 in February 2024, a leap
// year, 30 in June and 31 in January.
TEST(KPIDumpPeriod, HeadersNameTheMonthOrTheThird) {
    struct Row {
        std::int32_t code;
        std::int32_t sub;
        const char* header;
    };
    const Row rows[] = {
        {202006, 0, "Jun 2020"},       {202006, 1, "1-10 Jun 2020"},  {202006, 2, "11-20 Jun 2020"},
        {202006, 3, "21-30 Jun 2020"}, {202402, 3, "21-29 Feb 2024"}, {202101, 3, "21-31 Jan 2021"},
    };
    for (const Row& row : rows) {
        TKPIDumpPeriod period;
        period.MonthCode = row.code;
        period.SubCode = row.sub;
        EXPECT_EQ(period.Header(), row.header);
    }
}

// Cells are aligned right and headers left. The caption column is 17 wide for "Conservation Area",
// and a space on either side makes the 19 dashes of the divider. Decimals is merely shown as a
// column: Utilisation has 2 there, yet its denominator still prints as 10.0.
TEST(KPIDumpPeriod, TheTextTableIsFramedAndRightAligned) {
    TKPIDumpPeriod period;
    period.MonthCode = 202006;
    period.SubCode = 1;
    TKPIDumpRow& area = period.Rows.Add();
    area.Caption = "Conservation Area";
    area.Code = "CONSERVATIONAREA";
    area.Denom = 10.0f;
    area.Units = "ha";
    area.Decimals = 1;
    TKPIDumpRow& util = period.Rows.Add();
    util.Caption = "Utilisation";
    util.Code = "UTILISATION";
    util.Total = 8.5f;
    util.Denom = 10.0f;
    util.Decimals = 2;
    util.MeanOnly = true;
    std::ostringstream out;
    period.WriteText(out);
    const std::string divider =
        "+-------------------+------------------+-------+-------+-------+-------+----------+-----"
        "--+--------+----------+\n";
    EXPECT_EQ(out.str(),
              divider +
                  "| 1-10 Jun 2020     | Code             | Total | Denom | Mean  | Units | "
                  "Decimals | Start | Finish | MeanOnly |\n" +
                  divider +
                  "| Conservation Area | CONSERVATIONAREA |     0 |  10.0 |     0 |    ha |     "
                  "   1 |     0 |      0 |    false |\n"
                  "|       Utilisation |      UTILISATION |  8.50 |  10.0 | 0.850 |       |     "
                  "   2 |       |        |     true |\n" +
                  divider + "\n");
}

TEST(KPIDumpPeriod, AHeaderWiderThanItsColumnIsWrittenWhole) {
    TKPIDumpPeriod period;
    period.MonthCode = 202006;
    period.SubCode = 3;
    TKPIDumpRow& bcs = period.Rows.Add();
    bcs.Caption = "BCS";
    bcs.Code = "BCS";
    // The steps are called by hand, columns first and widths after, so that the width can be read
    // before a header line is written.
    period.InitialiseCols();
    period.CalculateColWidths();
    // The width of the first column leaves out its own header, 14 characters here. The header is
    // then written in full and pushes the next column to the right.
    EXPECT_EQ(period.Cols.GetCol(0).MaxWidth, 4);
    std::ostringstream header;
    period.WriteHeaderLine(header);
    EXPECT_EQ(header.str().substr(0, 23), "| 21-30 Jun 2020 | Code");
}

// Adds the given periods to the dump, each with the same two rows.
void addTwoRowPeriods(TKPIDump& dump,
                      const std::vector<std::pair<std::int32_t, std::int32_t>>& periods) {
    for (const auto& [code, sub] : periods) {
        TKPIDumpPeriod& period = dump.Add();
        period.MonthCode = code;
        period.SubCode = sub;
        TKPIDumpRow& area = period.Rows.Add();
        area.Caption = "Total Area";
        area.Code = "TOTALAREA";
        area.Total = 1000.0f;
        area.Denom = 10.0f;
        area.Units = "ha";
        area.Decimals = 1;
        TKPIDumpRow& rate = period.Rows.Add();
        // The numbers of this row stay at their defaults, which gives the tests a mean-only row of
        // zeros.
        rate.Caption = "Nitrogen Rate";
        rate.Code = "NITROGENRATE";
        rate.Units = "kg";
        rate.Decimals = 1;
        rate.MeanOnly = true;
    }
}

// The layout is checked line by line as well as by parsing, because a parser would accept the same
// data with other line breaks.
TEST(KPIDump, TheJSONFormIsOneDocumentWithACommaLineBetweenPeriods) {
    TKPIDump dump;
    addTwoRowPeriods(dump, {{202402, 2}, {202402, 3}});
    dump.Format = TKPIDumpFormat::kfJSON;
    std::ostringstream out;
    dump.WriteTo(out);
    const std::string text = out.str();
    const std::vector<std::string> lines = kpiDumpLines(text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "{ \"periods\":");
    EXPECT_EQ(lines[1], "  [");
    EXPECT_EQ(lines[2], "    { \"caption\": \"11-20 Feb 2024\",");
    // The line after a period holds a comma if another period follows and is empty after the last
    // one.
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "  ]");
    EXPECT_EQ(lines.back(), "}");
    EXPECT_EQ(text.find("\r"), std::string::npos);
    EXPECT_NE(text.find("      \"kpis\": [\n        { \"kpicaption\": \"Total Area\",\n"),
              std::string::npos);
    EXPECT_NE(text.find("          \"meanonly\": true }\n      ] }\n,\n    { \"caption\": "
                        "\"21-29 Feb 2024\",\n"),
              std::string::npos)
        << text;
    const nlohmann::json json = nlohmann::json::parse(text);
    ASSERT_EQ(json["periods"].size(), 2u);
    const nlohmann::json& last = json["periods"][1];
    EXPECT_EQ(last["monthCode"], 202402);
    EXPECT_EQ(last["subCode"], 3);
    EXPECT_EQ(last["startDate"], "2024-02-21");
    // The last third of February 2024 runs from the 21st to the 29th, both counted, hence 9 days.
    EXPECT_EQ(last["endDate"], "2024-02-29");
    EXPECT_EQ(last["days"], 9);
    ASSERT_EQ(last["kpis"].size(), 2u);
    const nlohmann::json& area = last["kpis"][0];
    EXPECT_EQ(area["kpicaption"], "Total Area");
    EXPECT_EQ(area["code"], "TOTALAREA");
    EXPECT_EQ(area["total"], 1000);
    EXPECT_EQ(area["denom"], 10);
    EXPECT_EQ(area["mean"], 100);
    EXPECT_EQ(area["units"], "ha");
    EXPECT_EQ(area["decimals"], 1);
    EXPECT_EQ(area["meanonly"], false);
    // Start and finish are written for a mean-only row too.
    EXPECT_EQ(last["kpis"][1]["start"], 0);
    EXPECT_EQ(last["kpis"][1]["meanonly"], true);
}

// Gives each test a freshly generated farm whose season starts in June 2020. Members are
// initialised in the order of their declaration, so m_root must stay above m_farm, which refers to
// a farm added to it.
class KPIDumpOfTheStandardFarm : public ::testing::Test {
protected:
    KPIDumpOfTheStandardFarm() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 1, false, 2020);
    }

    test::ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

// Both dumps cover the same twelve months, so thirds give 12 x 3 = 36 periods. The rows don't
// depend on whether a KPI has data in the period.
TEST_F(KPIDumpOfTheStandardFarm, ARowPerKPIInEveryPeriodOfTheRun) {
    TKPIDump months;
    months.Interval = TKPIInterval::kpMonth;
    months.Build(m_farm);
    ASSERT_EQ(months.Count(), 12);
    for (int i = 0; i < months.Count(); ++i) {
        EXPECT_EQ(months.GetPeriod(i).SubCode, 0);
        EXPECT_EQ(months.GetPeriod(i).Rows.Count(), 42);
    }
    EXPECT_EQ(months.GetPeriod(0).MonthCode, 202006);
    EXPECT_EQ(months.GetPeriod(11).MonthCode, 202105);
    // July has no nitrogen: its row is zeros with the KPI's units and decimals.
    const TKPIDumpRow& rate = months.GetPeriod(1).Rows.GetRow(7);
    EXPECT_EQ(rate.Caption, "Nitrogen Rate");
    EXPECT_EQ(rate.Code, "NITROGENRATE");
    EXPECT_EQ(rate.Total, 0.0f);
    EXPECT_EQ(rate.Denom, 0.0f);
    EXPECT_EQ(rate.Units, "kg");
    EXPECT_EQ(rate.Decimals, 1);

    // The interval is left at its default, which is thirds of a month. Index 2 is therefore the
    // last third of June.
    TKPIDump thirds;
    thirds.Build(m_farm);
    ASSERT_EQ(thirds.Count(), 36);
    EXPECT_EQ(thirds.GetPeriod(2).MonthCode, 202006);
    EXPECT_EQ(thirds.GetPeriod(2).SubCode, 3);
    EXPECT_EQ(thirds.GetPeriod(35).Rows.Count(), 42);
}

// A decimal comma in a JSON number would split it in two and the parse would fail, so the same
// dump is written in both forms while the comma is in force.
TEST_F(KPIDumpOfTheStandardFarm, UnderADecimalCommaTheTextShowsItAndTheJSONStaysValid) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    const FormatSettingsGuard format(comma);
    TKPIDump dump;
    dump.Interval = TKPIInterval::kpMonth;
    dump.Build(m_farm);
    std::ostringstream text;
    dump.WriteTo(text);
    // The area of the farm, 100 ha a day over June's 30 days: a denominator with a comma.
    const std::vector<std::string> lines = kpiDumpLines(text.str());
    ASSERT_GE(lines.size(), 4u);
    std::vector<std::string> cells;
    std::istringstream row(lines[3]);
    // Splitting at the bars gives an empty piece before the first one, which is dropped. A blank
    // cell would be dropped too and shift those after it, but this row has none.
    for (std::string cell; std::getline(row, cell, '|');) {
        const std::size_t first = cell.find_first_not_of(' ');
        if (first != std::string::npos)
            cells.push_back(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    // The total is 100 ha x 30 days = 3000, and the mean is 3000 / 30 = 100.
    EXPECT_EQ(cells, (std::vector<std::string>{"Total Area", "TOTALAREA", "3000", "30,0", "100",
                                               "ha", "1", "0", "0", "false"}));
    dump.Format = TKPIDumpFormat::kfJSON;
    std::ostringstream json;
    dump.WriteTo(json);
    const nlohmann::json parsed = nlohmann::json::parse(json.str());
    ASSERT_EQ(parsed["periods"].size(), 12u);
    EXPECT_EQ(parsed["periods"][0]["kpis"][0]["denom"], 30.0);
}

}  // namespace
}  // namespace verdane
