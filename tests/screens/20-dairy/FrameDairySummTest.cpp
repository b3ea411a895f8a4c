// The dairy physical summary pages headless on the standard farms: the statement's rows and
// section labels, the feed measure and its foot note, the shared denominator, the comparison's
// difference column, and the Data Dump's milk and summary blocks.
#include "screens/20-dairy/FrameDairySumm.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "console/DataDump.h"
#include "console/DataDumpFrame.h"
#include "controls/model/DenomSelect.h"
#include "farm/OpenFarmList.h"
#include "indicators/DairySumm.h"
#include "screens/20-dairy/FrameMilkReport.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The tested bands all sit in group 0. The pointer is dereferenced at once, so ask only for a band
// the report has.
RAdudIvaruvBand& summBand(TFrameReport& screen, TBandType type) {
    return *screen.FairReport().GetGroups(0).GetBand(type);
}

std::string summText(TFrameReport& screen, TBandType type, int col, int row) {
    return statementCellText(summBand(screen, type), col, row);
}

// The label the "Category" column should show on each row: the section's name where it starts,
// "(to Factory)" on the production section's second row.
std::vector<std::string> expectedLabels(const TReportFarm& rows) {
    // A category code that is not listed here gets no section name, so its rows expect a blank
    // label.
    const std::map<std::int32_t, std::string> names = {
        {2, "Farm"}, {3, "Herd"}, {4, "Production"}, {5, "Feeding"}, {8, "Diagnostics"}};
    std::vector<std::string> labels;
    int inCategory = 0;
    for (int r = 0; r < rows.Count(); ++r) {
        const std::int32_t category = rows.GetRow(r).Category;
        // Counts the position within a run of equal categories, starting again at 0 when the
        // category changes. Categories 2, 2, 3, 4, 4 give 0, 1, 0, 0, 1 and so the labels "Farm",
        // blank, "Herd", "Production", "(to Factory)".
        inCategory = r > 0 && rows.GetRow(r - 1).Category == category ? inCategory + 1 : 0;
        std::string label;
        if (inCategory == 0 && names.count(category) > 0) label = names.at(category);
        if (inCategory == 1 && category == 4) label = "(to Factory)";
        labels.push_back(label);
    }
    return labels;
}

class PhysicalSummary : public StandardStatementFarmTest {
protected:
    // The base class has set up its farm by the time this body runs, so the root calendar is
    // brought up to date with that farm before a test builds a screen.
    PhysicalSummary() { m_root.UpdateCalendar(); }
    // Adds a farm filled by the generator for the given system and updates the root calendar
    // again, because the set of farms it serves has changed. The reference is to the farm held by
    // the root.
    TFarm& addFarm(int system) {
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, system, false, 2020);
        m_root.UpdateCalendar();
        return farm;
    }
    // The plan's summary built as the single page builds it.
    static void build(TDairySummFarm& rows, TPlan& plan, TCalendar& cal, bool IsOffset,
                      int measure) {
        // Fill collects the figures and BuildRows then turns them into rows, so the order matters,
        // and both need the same denominator code. Measure 1 is feed offered and 2 is feed eaten.
        // Callers pass false for IsOffset with a plan's own calendar and true with the root's.
        rows.Fill(plan, cal, IsOffset, 'A', "/Total ha");
        rows.BuildRows(measure, 'A');
    }
};

TEST_F(PhysicalSummary, APlanShowsTheStatementRowsWithTheirSectionLabels) {
    TFrameDairySumm screen;
    screen.SetSelObject(&plan());
    EXPECT_EQ(screen.Title().PageName(), "Physical Summary");
    EXPECT_EQ(screen.Title().HelpPage(), "dairysumm");
    EXPECT_EQ(screen.Title().UID, 253u);
    EXPECT_EQ(screen.Denom().SelCode(), u'A');
    EXPECT_EQ(screen.btnDenom().Caption(), "/Total ha");
    EXPECT_EQ(screen.btnUnits().Caption(), "DM Offered");
    const char* const captions[] = {"Category", "Description", "Value", "Units"};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(summText(screen, TBandType::btColHeader, col, 0), captions[col]);

    // A second set of rows, built apart from the screen, supplies the captions, values and units
    // that the cells are compared with.
    TDairySummFarm expected;
    build(expected, plan(), *plan().Cal(), false, 1);
    const TDairySummFarm& rows = screen.Rows();
    ASSERT_EQ(rows.Count(), expected.Count());
    ASSERT_EQ(summBand(screen, TBandType::btData).RowCount(), rows.Count());
    const std::vector<std::string> labels = expectedLabels(rows);
    // Gathers the labels the cells really showed. The expected labels are worked out from the
    // screen's own rows, so a statement that lost a section would still match them; the check
    // after the loop catches that.
    std::set<std::string> shown;
    for (int r = 0; r < rows.Count(); ++r) {
        const TReportRow& row = expected.GetRow(r);
        SCOPED_TRACE(row.GetCaption(1));
        const auto label = askStatementCell(summBand(screen, TBandType::btData), 0, r);
        EXPECT_EQ(label->Text(), labels[static_cast<std::size_t>(r)]);
        EXPECT_TRUE(label->Bold);
        if (!label->Text().empty()) shown.insert(label->Text());
        EXPECT_EQ(summText(screen, TBandType::btData, 1, r), row.GetCaption(1));
        EXPECT_EQ(summText(screen, TBandType::btData, 2, r),
                  statementNumber(row.GetByGroup(1), row.Decimals));
        EXPECT_EQ(summText(screen, TBandType::btData, 3, r), row.GetCaption(2));
        // A line above the first row of each section.
        EXPECT_EQ(askStatementCell(summBand(screen, TBandType::btData), 1, r)->Frame.Top.Visible,
                  r == 0 || rows.GetRow(r - 1).Category != row.Category);
    }
    for (const char* label : {"Farm", "Herd", "Production", "(to Factory)", "Feeding"})
        EXPECT_EQ(shown.count(label), 1u) << label;
    EXPECT_EQ(summText(screen, TBandType::btData, 0, 0), "Farm");

    RAdudIvaruvBand& notes = summBand(screen, TBandType::btFootNote);
    EXPECT_EQ(notes.RowCount(), 2);
    EXPECT_EQ(statementCellText(notes, 0, 0),
              "NB. Previous versions of this report used a different area definition.");
    EXPECT_EQ(statementCellText(notes, 0, 1),
              "(*) feed offered to females > 20 months old / peak cows milked");
    std::string asked;
    screen.OnHelp = [&](TFrameDisplay&, const std::string& page) { asked = page; };
    // The first foot note acts as a link: a click on row 0 reaches OnHelp with the page "area".
    // The handler is called directly, with no mouse event behind it.
    TReportCellID click(&screen.FairReport());
    click.Row = 0;
    screen.FootNoteClick(screen.FairReport(), click);
    EXPECT_EQ(asked, "area");
}

TEST_F(PhysicalSummary, DMEatenBuildsTheRowsOfFeedEatenAndSaysSoInTheFootNote) {
    TFrameDairySumm screen;
    screen.SetSelObject(&m_farm);
    // The second menu entry selects measure 2 for the single page. The comparison keeps a measure
    // of its own, which must still be 1.
    screen.itmUnitsClick(screen.mnuUnits().Item(1));
    EXPECT_EQ(DairySummMeasure(), 2);
    EXPECT_EQ(CompareDairySummMeasure(), 1);
    EXPECT_EQ(screen.btnUnits().Caption(), "DM Eaten");
    EXPECT_EQ(statementCellText(summBand(screen, TBandType::btFootNote), 0, 1),
              "(*) feed eaten by females > 20 months old / peak cows milked");
    TDairySummFarm expected;
    build(expected, plan(), *plan().Cal(), false, 2);
    ASSERT_EQ(screen.Rows().Count(), expected.Count());
    // Shows that measure 2 really brings a row of its own. The loop has already matched the
    // screen's captions with these rows, so finding it here means that the screen has it too.
    bool isEatenRow = false;
    for (int r = 0; r < expected.Count(); ++r) {
        EXPECT_EQ(summText(screen, TBandType::btData, 1, r), expected.GetRow(r).GetCaption(1));
        isEatenRow =
            isEatenRow || expected.GetRow(r).GetCaption(1) == "Feed Conversion Efficiency (eaten)";
    }
    EXPECT_TRUE(isEatenRow);
    // A new page keeps the measure while the program runs.
    TFrameDairySumm next;
    next.SetSelObject(&plan());
    EXPECT_EQ(next.btnUnits().Caption(), "DM Eaten");
}

TEST_F(PhysicalSummary, OneDenominatorChoiceServesBothPages) {
    {
        // The inner scope destroys the single page before the comparison is created, so the choice
        // has to outlive the page it was made on.
        TFrameDairySumm single;
        single.SetSelObject(&plan());
        single.Denom().SetAsString("F");
        EXPECT_EQ(single.btnDenom().Caption(), "/Farm ha");
        TDairySummFarm expected;
        expected.Fill(plan(), *plan().Cal(), false, 'F', "/Farm ha");
        expected.BuildRows(1, 'F');
        ASSERT_EQ(single.Rows().Count(), expected.Count());
        for (int r = 0; r < expected.Count(); ++r)
            EXPECT_EQ(summText(single, TBandType::btData, 1, r), expected.GetRow(r).GetCaption(1));
    }
    // Nobody has chosen a denominator on this page; 'F' can only come from the choice shared with
    // the other one.
    TFrameCompareDairySumm compare;
    EXPECT_EQ(compare.Denom().SelCode(), u'F');
    EXPECT_EQ(compare.btnDenom().Caption(), "/Farm ha");
}

TEST_F(PhysicalSummary, TwoIncludedFarmsGainADifferenceColumnOneOrThreeDoNot) {
    TFarm& second = addFarm(1);
    TFrameCompareDairySumm screen;
    screen.SetSelObject(&m_root);
    EXPECT_EQ(screen.Title().UID, 220u);
    // Two farms and their difference make three value columns. With Category and Description
    // before them and Units after, that is six columns, the units in column 5.
    ASSERT_EQ(screen.Data().Count(), 3);
    EXPECT_EQ(screen.ColCount(), 6);
    EXPECT_EQ(summBand(screen, TBandType::btColHeader).RowCount(), 2);
    EXPECT_TRUE(summBand(screen, TBandType::btData).FastDraw);
    EXPECT_EQ(summText(screen, TBandType::btColHeader, 0, 0), "Category");
    EXPECT_EQ(summText(screen, TBandType::btColHeader, 2, 0), m_farm.CompareName().FarmName);
    EXPECT_EQ(summText(screen, TBandType::btColHeader, 3, 1), second.CompareName().ScenarioName);
    EXPECT_EQ(summText(screen, TBandType::btColHeader, 4, 1), "Difference");
    const TReportFarm& first = screen.Data().GetReportFarm(0);
    const TReportFarm& other = screen.Data().GetReportFarm(1);
    ASSERT_EQ(screen.RowCount(), first.Count());
    // Empty rows stay: every row the statement builds is shown.
    TDairySummFarm built;
    build(built, plan(), m_root.Cal(), true, 1);
    EXPECT_EQ(first.Count(), built.Count());
    const std::vector<std::string> labels = expectedLabels(first);
    for (int r = 0; r < first.Count(); ++r) {
        SCOPED_TRACE(first.GetRow(r).GetCaption(1));
        EXPECT_EQ(summText(screen, TBandType::btData, 0, r), labels[static_cast<std::size_t>(r)]);
        // Second farm minus first: 400 against 410 shows 10, and the other way round -10. The
        // subtraction is done in double and only the result goes back to float for formatting.
        const double difference =
            static_cast<double>(other.GetRow(r).GetByGroup(1)) - first.GetRow(r).GetByGroup(1);
        EXPECT_EQ(summText(screen, TBandType::btData, 4, r),
                  statementNumber(static_cast<float>(difference), first.GetRow(r).Decimals));
        EXPECT_EQ(summText(screen, TBandType::btData, 3, r),
                  statementNumber(other.GetRow(r).GetByGroup(1), other.GetRow(r).Decimals));
        EXPECT_EQ(summText(screen, TBandType::btData, 5, r), first.GetRow(r).GetCaption(2));
    }

    // One farm left has nothing to be compared with: a single value column between the two label
    // columns and the units makes four. The screen takes up the change only on Refresh.
    second.SetIncludeInReports(false);
    screen.Refresh();
    EXPECT_EQ(screen.Data().Count(), 1);
    EXPECT_EQ(screen.ColCount(), 4);
    TFarm& third = addFarm(3);
    second.SetIncludeInReports(true);
    // Only the adding of the farm matters; the cast keeps the unused reference from raising a
    // warning.
    static_cast<void>(third);
    screen.Refresh();
    EXPECT_EQ(screen.Data().Count(), 3);
    EXPECT_EQ(screen.ColCount(), 6);
    // Three farms give the same counts as two farms with a difference, 3 and 6, so only the header
    // texts of columns 2 to 4 can tell the two layouts apart.
    for (int col = 2; col <= 4; ++col)
        EXPECT_NE(summText(screen, TBandType::btColHeader, col, 1), "Difference");
}

TEST_F(PhysicalSummary, AllFarmsSumsEveryOpenFarmIncludedOrNot) {
    TFarm& second = addFarm(1);
    // Left out of the reports on purpose: the sum over all farms has to count it all the same,
    // unlike the comparison page.
    second.SetIncludeInReports(false);
    TFrameDairySumm screen;
    screen.SetSelObject(&m_root);
    EXPECT_TRUE(screen.Title().Combined());
    TDairySummFarm expected;
    expected.Fill(plan(), m_root.Cal(), true, 'A', "/Total ha");
    // A second Fill on the same object adds to the first instead of replacing it. BuildRows comes
    // once, after both, so that the rows are worked out from the summed figures.
    expected.Fill(*second.Plan(), m_root.Cal(), true, 'A', "/Total ha");
    expected.BuildRows(1, 'A');
    ASSERT_EQ(screen.Rows().Count(), expected.Count());
    int cows = -1;
    for (int r = 0; r < expected.Count(); ++r) {
        EXPECT_EQ(summText(screen, TBandType::btData, 2, r),
                  statementNumber(expected.GetRow(r).GetByGroup(1), expected.GetRow(r).Decimals));
        if (expected.GetRow(r).GetCaption(1) == "Peak Cows Milked") cows = r;
    }
    // Ensures that the row was found before cows is used as an index.
    ASSERT_GE(cows, 0);
    TDairySummFarm one;
    build(one, plan(), m_root.Cal(), true, 1);
    // The sum must exceed the first farm's cows alone; otherwise both sides of the comparison
    // above could have missed the second farm and still agreed.
    EXPECT_GT(screen.Rows().GetRow(cows).GetByGroup(1), one.GetRow(cows).GetByGroup(1));
}

// The Data Dump in process: its milk and summary blocks are the pages' own comma text, blank
// lines dropped and the first field removed.
TEST_F(PhysicalSummary, TheDataDumpBlocksAreThePagesOwnCommaText) {
    std::vector<std::unique_ptr<DataDumpFrameScope>> standIns;
    for (const char* name : {"TFrameProfitability", "TFrameNetGrowth1", "TFrameSupplyDemand2"})
        if (!FindDataDumpFrame(name))
            standIns.push_back(std::make_unique<DataDumpFrameScope>(name, [] {
                struct StandIn : TDataDumpFrame {
                    void SetTenDaily(bool) override {}
                    void SetSelObject(TStoreObject*) override {}
                    void SetTag1(int) override {}
                    void GetCSV1(std::vector<std::string>& lines) override {
                        lines.push_back("x,1");
                    }
                };
                return std::make_unique<StandIn>();
            }));
    TDataDump dump;
    dump.FillCSV(plan());
    const std::vector<std::string>& csv = dump.CSV();
    // Returns the lines between a caption and the next blank line or the end of the dump. A
    // caption that is not found fails the test and yields no lines, so the search never steps past
    // the end.
    const auto block = [&](const std::string& caption) {
        std::vector<std::string> lines;
        auto at = std::find(csv.begin(), csv.end(), caption);
        EXPECT_NE(at, csv.end()) << caption;
        if (at == csv.end()) return lines;
        for (++at; at != csv.end() && !at->empty(); ++at) lines.push_back(*at);
        return lines;
    };
    const auto ownLines = [](TFrameReport& screen, TPlan& plan) {
        screen.SetSelObject(&plan);
        std::vector<std::string> lines;
        screen.GetCSV1(lines);
        std::vector<std::string> kept;
        for (std::string line : lines) {
            // Drops lines made up of nothing but commas and spaces; an empty line passes the test
            // too and goes with them.
            if (std::all_of(line.begin(), line.end(), [](char c) { return c == ',' || c == ' '; }))
                continue;
            // Removes the first field with its comma: "Herd,Cows,400,hd" becomes "Cows,400,hd". A
            // line without a comma is kept whole.
            if (const std::size_t comma = line.find(','); comma != std::string::npos)
                line.erase(0, comma + 1);
            kept.push_back(line);
        }
        return kept;
    };
    TFrameMilkReport milk;
    const std::vector<std::string> milkLines = ownLines(milk, plan());
    // Guards the comparison that follows, which would also hold if both sides were nearly empty.
    EXPECT_GT(milkLines.size(), 12u);
    EXPECT_EQ(block("*** MILK PRODUCTION ***"), milkLines);
    TFrameDairySumm summary;
    const std::vector<std::string> summaryLines = ownLines(summary, plan());
    EXPECT_EQ(block("*** PHYSICAL SUMMARY ***"), summaryLines);
    ASSERT_FALSE(summaryLines.empty());
    // The page's header starts with "Category"; with the first field removed it opens at
    // "Description".
    EXPECT_EQ(summaryLines.front(), "Description,Value,Units");
    const TReportRow& first = summary.Rows().GetRow(0);
    EXPECT_EQ(summaryLines[1], first.GetCaption(1) + "," +
                                   statementNumber(first.GetByGroup(1), first.Decimals) + "," +
                                   first.GetCaption(2));
}

}  // namespace
}  // namespace verdane::test
