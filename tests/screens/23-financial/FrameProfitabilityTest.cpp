// The profitability and operating expense screens headless: the divisors under the column names,
// the group labels, the Data Dump's windowless screen.
#include "screens/23-financial/FrameProfitability.h"

#include "../../finance/StatementFarm.h"
#include "Common/Calendar.h"
#include "StatementScreenTestSupport.h"
#include "console/DataDumpFrame.h"
#include "finance/Opex.h"
#include "finance/Profitability.h"
#include "screens/23-financial/FrameOpex.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The result of GetBand is dereferenced at once, so the group must have a band of the requested
// type. The tests here ask for the column header and the data band.
RAdudIvaruvBand& groupBand(TFrameReport& screen, TBandType type) {
    return *screen.FairReport().GetGroups(0).GetBand(type);
}

// The fields of a comma line with the quotes of text fields removed (the grid removes commas
// from the texts it writes).
std::vector<std::string> commaFields(const std::string& line) {
    // Splitting at every comma works only because no field holds one. A quoted text with a comma
    // inside would come apart into two fields.
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        // The size check keeps a field of one lone quote whole, since that character is both its
        // front and its back.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
    }
    // getline returns no field after a closing comma. The line "a,b," gives a and b, and this adds
    // the empty third one. An empty line gives no fields at all.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

std::string withoutCommas(std::string text) {
    // Treats the expected text as the grid treats its own, so that 1,234 on the screen matches
    // 1234 in the dump.
    std::erase(text, ',');
    return text;
}

using ProfitabilityOnSystem2 = StandardStatementFarmTest;

TEST_F(ProfitabilityOnSystem2, TheDivisorsStandUnderTheColumnNames) {
    TFrameProfitability screen;
    screen.SetSelObject(&plan());
    RAdudIvaruvBand& header = groupBand(screen, TBandType::btColHeader);
    EXPECT_EQ(header.RowCount(), 2);
    const char* const names[] = {"$ Total", "$ / ha", "$ / Cow", "$ / kg MS"};
    // The value columns start at 2, after two caption columns, so column 2 takes name 0 and column
    // 5 takes name 3.
    for (int col = 2; col <= 5; ++col) EXPECT_EQ(statementCellText(header, col, 0), names[col - 2]);
    const std::int32_t month = plan().Cal()->Display()->Months().First()->Code();
    ASSERT_GT(plan().DenomArea(), 0.0f);
    // The order must follow columns 3 to 5, as both the header and the data checks pick a divisor
    // by column minus 3.
    const float divisors[] = {plan().DenomArea(), plan().GetDenomCows(month),
                              plan().GetDenomMS(month)};
    for (int col = 3; col <= 5; ++col) {
        const auto cell = askStatementCell(header, col, 1);
        EXPECT_EQ(cell->Text(), "(" + statementNumber(divisors[col - 3], 0) + ")");
        EXPECT_TRUE(cell->Italic);
        EXPECT_FALSE(cell->Bold);
        EXPECT_EQ(cell->Size, 8);
    }
    EXPECT_EQ(askStatementCell(header, 0, 0)->ColSpan, 2);
    EXPECT_EQ(askStatementCell(header, 0, 0)->RowSpan, 2);
    // The total has no divisor to show, so its name takes both header rows.
    EXPECT_EQ(askStatementCell(header, 2, 0)->RowSpan, 2);
    EXPECT_EQ(screen.Title().UID, 347u);
    EXPECT_EQ(screen.Title().HelpPage(), "profitability");

    // Each value column divides by its divisor.
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    // Rows of the band and rows of the statement share one index below, so their counts must agree
    // first.
    ASSERT_EQ(data.RowCount(), screen.Rows().Count());
    for (int r = 0; r < screen.Rows().Count(); ++r) {
        const double value = screen.Rows().GetRow(r).GetByGroup(0);
        EXPECT_EQ(statementCellText(data, 2, r), statementNumber(value, 0));
        EXPECT_EQ(statementCellText(data, 3, r), statementNumber(value / divisors[0], 0));
        EXPECT_EQ(statementCellText(data, 5, r), statementNumber(value / divisors[2], 2));
    }
}

TEST_F(ProfitabilityOnSystem2, RevenueIsRotatedOverItsRowsAndTheProfitSpansTwoColumns) {
    TFrameProfitability screen;
    screen.SetSelObject(&plan());
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    const TProfitabilityFarm& rows = screen.Rows();
    ASSERT_GT(rows.Count(), 3);
    const auto revenue = askStatementCell(data, 0, 0);
    EXPECT_EQ(revenue->Text(), "Revenue");
    EXPECT_TRUE(revenue->RotateText);
    EXPECT_EQ(revenue->RowSpan, rows.CategoryCount(0));
    // The expense label sits on the first row after the revenue rows. With 5 revenue rows they
    // fill rows 0 to 4 and the label is on row 5.
    const int expenses = rows.CategoryCount(0);
    const auto expenseLabel = askStatementCell(data, 0, expenses);
    EXPECT_EQ(expenseLabel->Text(), "Expenses");
    EXPECT_EQ(expenseLabel->RowSpan, rows.CategoryCount(1));
    const int profit = rows.Count() - 1;
    // The profit is the last row and a category of its own. Its caption lies across both caption
    // columns and is not rotated like the group labels.
    ASSERT_EQ(rows.GetRow(profit).Category, 2);
    const auto profitCell = askStatementCell(data, 0, profit);
    EXPECT_EQ(profitCell->Text(), "Operating Profit");
    EXPECT_FALSE(profitCell->RotateText);
    EXPECT_EQ(profitCell->ColSpan, 2);
    EXPECT_TRUE(profitCell->Bold);
    EXPECT_EQ(statementCellText(data, 1, 1), rows.GetRow(1).GetCaption(2));
}

TEST_F(ProfitabilityOnSystem2, APlanWithoutPastoralAreaShowsZeroAndAnEmptyColumn) {
    TFarm& bare = *m_root.AddFarm();
    bare.SetName("Bare");
    // A new farm without land has an area divisor of 0. The header still reports it as (0), while
    // the column under it stays blank instead of showing a division by zero.
    ASSERT_EQ(bare.Plan()->DenomArea(), 0.0f);
    TFrameProfitability screen;
    screen.SetSelObject(bare.Plan());
    EXPECT_EQ(statementCellText(groupBand(screen, TBandType::btColHeader), 3, 1), "(0)");
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    ASSERT_GT(data.RowCount(), 0);
    for (int r = 0; r < data.RowCount(); ++r) {
        EXPECT_EQ(statementCellText(data, 3, r), "");
        EXPECT_FALSE(statementCellText(data, 2, r).empty());
    }
}

TEST_F(ProfitabilityOnSystem2, TheDataDumpReadsTheGridWithoutAWindow) {
    // The dump screen is made from its class name. An unknown name is caught by the assertion
    // before the maker is called.
    const TDataDumpFrameClass maker = FindDataDumpFrame("TFrameProfitability");
    ASSERT_TRUE(maker);
    std::unique_ptr<TDataDumpFrame> frame = maker();
    frame->SetTenDaily(false);
    frame->SetSelObject(&plan());
    frame->SetTag1(0);
    std::vector<std::string> lines;
    frame->GetCSV1(lines);

    // A normal screen on the same plan supplies the expected texts, so the dump is checked against
    // what a user would see.
    TFrameProfitability screen;
    screen.SetSelObject(&plan());
    RAdudIvaruvBand& header = groupBand(screen, TBandType::btColHeader);
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    // The dump writes the header rows first and then the data rows, so data row r is found at the
    // header's row count plus r.
    ASSERT_EQ(static_cast<int>(lines.size()), header.RowCount() + data.RowCount());
    for (int r = 0; r < data.RowCount(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(header.RowCount() + r)];
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = commaFields(line);
        // Columns 1 to 5 are read by index below, which needs at least six fields.
        ASSERT_GE(fields.size(), 6u);
        for (int col = 1; col <= 5; ++col) {
            // The caption cell of the profit line covers column 1.
            const bool isCovered = col == 1 && screen.Rows().GetRow(r).Category == 2;
            EXPECT_EQ(fields[static_cast<std::size_t>(col)],
                      isCovered ? "" : withoutCommas(statementCellText(data, col, r)));
        }
    }
}

TEST_F(ProfitabilityOnSystem2, AllFarmsSumsEveryFarmAndKeepsItsEmptyRows) {
    TFarm& second = *m_root.AddFarm();
    // The second farm gets the same standard filling, so each combined figure should be twice that
    // of one farm.
    TFarmGenerator().FillStandardFarm(second, 2, false, 2020);
    TFrameProfitability screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    TProfitabilityFarm one;
    one.Cal = plan().Cal();
    one.Fill(plan(), false);
    ASSERT_EQ(screen.Rows().Count(), one.Count());
    for (int r = 0; r < one.Count(); ++r)
        EXPECT_NEAR(screen.Rows().GetRow(r).GetByGroup(0), 2.0 * one.GetRow(r).GetByGroup(0),
                    1e-4 * std::abs(one.GetRow(r).GetByGroup(0)) + 0.01);
    EXPECT_FLOAT_EQ(screen.DenomArea(), 2.0f * plan().DenomArea());
}

using OpexOnSystem2 = StandardStatementFarmTest;

TEST_F(OpexOnSystem2, TheGroupsHaveHorizontalLabels) {
    TFrameOpex screen;
    screen.SetSelObject(&plan());
    EXPECT_EQ(screen.Title().PageName(), "Operating Expenses");
    EXPECT_EQ(screen.Title().HelpPage(), "opex");
    EXPECT_EQ(screen.Title().UID, 3331u);
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    const TOpexFarm& rows = screen.Rows();
    ASSERT_EQ(data.RowCount(), rows.Count());
    std::vector<std::string> labels;
    for (int r = 0; r < rows.Count(); ++r) {
        // A label cell belongs to the first row of its category, so the rows that repeat the
        // category above are skipped.
        if (r > 0 && rows.GetRow(r - 1).Category == rows.GetRow(r).Category) continue;
        const auto cell = askStatementCell(data, 0, r);
        EXPECT_FALSE(cell->RotateText);
        EXPECT_EQ(cell->RowSpan, rows.CategoryCount(rows.GetRow(r).Category));
        labels.push_back(cell->Text());
    }
    const std::vector<std::string> expected = {
        "Labour", "Stock",     "Feed",         "Grazing",
        "Other",  "Overheads", "Depreciation", "Total Operating Expenses"};
    // Comparing whole lists checks the order and the number of groups as well as their names.
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(askStatementCell(data, 0, rows.Count() - 1)->ColSpan, 2);
    EXPECT_EQ(statementCellText(groupBand(screen, TBandType::btColHeader), 3, 1),
              "(" + statementNumber(plan().DenomArea(), 0) + ")");
    EXPECT_FALSE(screen.btnSharing().Visible());
}

TEST(OpexSharing, APlanWithAMilkerShareOffersTheSharesOfEveryLine) {
    // This test has no fixture, so the guards are locals. They stand before the farm data and are
    // therefore destroyed after it.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    buildStatementFarm(farm, 120, true);
    TFrameOpex screen;
    screen.SetSelObject(farm.Plan());
    ASSERT_TRUE(screen.btnSharing().Visible());
    RAdudIvaruvBand& data = groupBand(screen, TBandType::btData);
    // Menu item and group index agree: 0 is the total, 1 the farm's share and 2 the milker's. One
    // number therefore serves both calls.
    for (const int share : {0, 1, 2}) {
        screen.mnuSharing().Click(share);
        for (int r = 0; r < screen.Rows().Count(); ++r)
            EXPECT_EQ(statementCellText(data, 2, r),
                      statementNumber(screen.Rows().GetRow(r).GetByGroup(share), 0));
    }
    // The page answers for plans only.
    screen.SetSelObject(&farm);
    // The band reference was taken before the selection changed, so the same band must now be
    // empty and not merely replaced by another.
    EXPECT_EQ(data.RowCount(), 0);
    EXPECT_FALSE(screen.btnSharing().Visible());
}

}  // namespace
}  // namespace verdane::test
