// The greenhouse gas screen's two summary pages on the standard System 3 wet farm of 2020: their
// layouts cell by cell, their figures against the emission data, their bars and plots as drawn
// on a recording canvas, the markup captions and the learn-more link.
#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "console/UGenerator.h"
#include "controls/model/DenomSelect.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/GHData.h"
#include "land/NitrogenList.h"
#include "model/SimpleField.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "screens/25-environment/FrameGHG2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Each colour marks one kind of content in the layout table: blue the totals and efficiencies,
// gold methane, orange nitrous oxide, crimson the carbon dioxide of urea hydrolysis, grey the
// captions. The bar tests also use them to pick one gas's rectangles out of a recording, so no two
// gases may share a colour.
constexpr TColor summaryBlue = RGB(78, 147, 208);
constexpr TColor summaryGold = RGB(227, 200, 75);
constexpr TColor summaryOrange = RGB(215, 145, 79);
constexpr TColor summaryCrimson = RGB(154, 26, 66);
constexpr TColor summaryGrey = RGB(136, 136, 136);
constexpr TColor summaryLink = RGB(0, 0, 255);

// A summary cell as the grid asks it, with a rectangle and canvas for drawing.
std::unique_ptr<TReportCellDraw> askSummaryCell(TFrameGHG2& view, int group, int col, int row,
                                                bool preview = true, Canvas* canvas = nullptr,
                                                const TRect& rect = {}) {
    RAdudIvaruvBand& band = *view.FairReport().GetGroups(group).GetBand(TBandType::btData);
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Canvas = canvas;
    // The band type, position, preview flag and rectangle are set after Reset, so nothing it does
    // to them can reach the handler.
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Group = group;
    cell->Col = col;
    cell->Row = row;
    cell->Preview = preview;
    cell->Left = rect.Left;
    cell->Top = rect.Top;
    cell->Right = rect.Right;
    cell->Bottom = rect.Bottom;
    // The handler fills in text, format and spans from the group, column, row and preview flag set
    // above. With no handler the cell would come back as Reset left it.
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

// Asks the cell and draws it as the grid does.
std::unique_ptr<TReportCellDraw> drawSummaryCell(TFrameGHG2& view, int group, int col, int row,
                                                 RecordingCanvas& canvas, const TRect& rect,
                                                 bool preview = true) {
    // The cell must pass through the get-cell handler before the draw handler, which works on the
    // text and format found there, just as the grid orders the two events.
    auto cell = askSummaryCell(view, group, col, row, preview, &canvas, rect);
    RAdudIvaruvBand& band = *view.FairReport().GetGroups(group).GetBand(TBandType::btData);
    // This is an EXPECT because the ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(cell->OwnerDraw);
    if (const TCellDrawEvent& draw = band.GetOnDrawCell()) draw(band.Report(), *cell);
    return cell;
}

// Matches only solid rectangles of exactly this brush colour and keeps the order of drawing. The
// calls are copied, so the result stays usable after the canvas is cleared. An empty result means
// that no bar of the colour was drawn.
std::vector<RecordingCanvas::Call> summaryFills(const RecordingCanvas& canvas, TColor colour) {
    std::vector<RecordingCanvas::Call> fills;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == colour &&
            call.brush.Style == BrushStyle::Solid)
            fills.push_back(call);
    return fills;
}

// GoogleTest builds a new fixture for each test, so a test may change fertiliser types or units
// without affecting the next. The constructor adds one farm to the scoped root and fills it; the
// tests then select its plan, or one of its blocks, in a view of their own.
class GHGSummaryPages : public ::testing::Test {
protected:
    GHGSummaryPages() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    // Overwrites the type of every nitrogen event in every pastoral block. The tests call it
    // before SetSelObject, so that the view takes up its figures from the changed events.
    void setAllFertTypes(TFertType type) {
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TNitrogenList& events = blocks.GetBlock(b)->Nitrogen();
            for (int e = 0; e < events.Count(); ++e) events.GetNitrogen(e)->SetFertType(type);
        }
    }
    // Urea everywhere but one event of no type.
    void oneUnknownFert() {
        // Making everything urea first leaves exactly one event of unknown type, which the calling
        // test confirms through UnknownFerts.
        setAllFertTypes(TFertType::ftUrea);
        TPastoralBlockList& blocks = plan().Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TNitrogenList& events = blocks.GetBlock(b)->Nitrogen();
            // Blocks without nitrogen events are passed over; the first event of the first block
            // that has any is changed, and the search ends there.
            if (events.Count() > 0) {
                events.GetNitrogen(0)->SetFertType(TFertType::ftUnassigned);
                return;
            }
        }
        // Reached only if no block has an event. FAIL leaves this helper but not the test that
        // called it, so that test still needs its own ASSERT on the count of unknown events.
        FAIL() << "no nitrogen event";
    }
    // Returns a reference into the view's own data, so it must not be used after the view is gone.
    const TGHPeriodData& display(TFrameGHG2& view) { return view.Data().Display.Data; }

    // Members are built in this order and destroyed in reverse. The scope must exist before m_root
    // binds to its root, and m_root must be bound before the constructor calls AddFarm on it.
    // Moving m_farm or m_root up would use a reference that is not yet set.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    FarmDataScope m_scope;
    TFarmData& m_root = m_scope.root();
    TFarm& m_farm;
};

// The expected format of one cell, named by the top left corner of the area it spans. The row
// comes before the column here, while askSummaryCell takes the column first.
struct SummaryCellCase {
    int group;
    int row;
    int col;
    int colSpan;
    int rowSpan;
    int size;
    TColor colour;
    bool bold;
    TCellAlignment alignment;
    int decimals;
    bool ownerDraw;
    // An empty string differs from null: it requires the cell's text to be empty, as for the plots
    // and bars, while null skips the text check.
    const char* text;  // null: a figure, checked elsewhere
};

constexpr TCellAlignment sLeft = TCellAlignment::caLeft;
constexpr TCellAlignment sCentre = TCellAlignment::caCenter;
constexpr TCellAlignment sHard = TCellAlignment::caHardLeft;

// Every cell of both layouts, on screen, kg of gas chosen, per farm hectare.
const SummaryCellCase summaryCases[] = {
    {0, 0, 2, 16, 3, 16, clBlack, false, sCentre, 0, true, "Total CO^2# Equivalent ~(kg/Farm ha)"},
    {0, 4, 3, 10, 12, 8, clBlack, false, sCentre, 0, true, ""},
    {0, 4, 22, 12, 12, 8, clBlack, false, sCentre, 0, true, ""},
    {0, 5, 14, 6, 2, 30, summaryBlue, true, sHard, 0, false, nullptr},
    {0, 9, 14, 2, 2, 12, summaryGold, true, sHard, 0, false, nullptr},
    {0, 9, 16, 5, 2, 9, summaryGrey, false, sHard, 0, false, "from Methane"},
    {0, 11, 14, 2, 2, 12, summaryOrange, true, sHard, 0, false, nullptr},
    {0, 11, 16, 5, 2, 9, summaryGrey, false, sHard, 0, false, "from Nitrous oxide"},
    {0, 13, 14, 2, 2, 10, summaryCrimson, true, sHard, 0, false, nullptr},
    {0, 13, 16, 5, 2, 9, summaryGrey, false, sHard, 0, false, "from Urea hydrolysis"},
    {0, 18, 2, 16, 2, 16, clBlack, false, sCentre, 0, true, "CO^2# Equivalent Efficiency"},
    {0, 20, 1, 8, 3, 8, summaryGrey, false, sCentre, 0, true, "vs"},
    {0, 20, 14, 8, 3, 8, summaryGrey, false, sCentre, 0, true, "vs"},
    {0, 20, 27, 8, 3, 8, summaryGrey, false, sCentre, 0, true, "vs"},
    {0, 23, 1, 8, 3, 30, summaryBlue, true, sCentre, 1, false, nullptr},
    {0, 23, 14, 8, 3, 30, summaryBlue, true, sCentre, 1, false, nullptr},
    {0, 23, 27, 8, 3, 30, summaryBlue, true, sCentre, 2, false, nullptr},
    {0, 26, 3, 4, 1, 8, summaryGrey, false, sCentre, 0, true, "kg CO^2#e"},
    {0, 26, 16, 4, 1, 8, summaryGrey, false, sCentre, 0, true, "kg CO^2#e"},
    {0, 26, 28, 6, 1, 8, summaryGrey, false, sCentre, 0, true, "kg CO^2#e"},
    {0, 27, 3, 4, 1, 8, summaryGrey, false, sCentre, 0, false, "$ gross margin"},
    {0, 27, 16, 4, 1, 8, summaryGrey, false, sCentre, 0, false, "kg product"},
    {0, 27, 28, 6, 1, 8, summaryGrey, false, sCentre, 0, false, "kg Dry matter consumed"},
    {0, 28, 16, 4, 1, 7, summaryGrey, false, sCentre, 0, false, "(milk solids)"},
    {0, 29, 12, 12, 1, 8, summaryLink, false, sCentre, 0, false, "Click here to learn more"},
    {1, 0, 2, 16, 3, 16, clBlack, false, sCentre, 0, true, "Raw GHG Outputs ~(kg/Farm ha)"},
    {1, 1, 24, 3, 3, 8, summaryGrey, false, sCentre, 0, true, "vs        "},
    {1, 1, 28, 3, 3, 8, summaryGrey, false, sCentre, 0, true, "vs        "},
    {1, 1, 32, 3, 3, 8, summaryGrey, false, sCentre, 0, true, "vs        "},
    {1, 4, 24, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "kg raw gas"},
    {1, 4, 28, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "kg raw gas"},
    {1, 4, 32, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "kg raw gas"},
    {1, 5, 24, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "$ Gross Margin"},
    {1, 5, 28, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "kg Product"},
    {1, 5, 32, 3, 1, 8, summaryGrey, false, sCentre, 0, false, "kg DM consumed"},
    {1, 8, 18, 5, 4, 8, clBlack, false, sCentre, 0, true, ""},
    {1, 9, 1, 4, 2, 11, summaryGrey, false, sLeft, 0, false, "Methane"},
    {1, 9, 6, 8, 2, 8, summaryGold, false, sCentre, 0, true, ""},
    {1, 9, 14, 4, 2, 20, summaryGold, true, sCentre, 0, false, nullptr},
    {1, 9, 24, 3, 2, 20, summaryGold, true, sCentre, 2, false, nullptr},
    {1, 9, 28, 3, 2, 20, summaryGold, true, sCentre, 2, false, nullptr},
    {1, 9, 32, 3, 2, 20, summaryGold, true, sCentre, 2, false, nullptr},
    {1, 14, 18, 5, 4, 8, clBlack, false, sCentre, 0, true, ""},
    {1, 15, 1, 4, 2, 11, summaryGrey, false, sLeft, 0, false, "Nitrous oxide"},
    {1, 15, 6, 8, 2, 8, summaryOrange, false, sCentre, 0, true, ""},
    {1, 15, 14, 4, 2, 20, summaryOrange, true, sCentre, 0, false, nullptr},
    {1, 15, 24, 3, 2, 20, summaryOrange, true, sCentre, 2, false, nullptr},
    {1, 15, 28, 3, 2, 20, summaryOrange, true, sCentre, 2, false, nullptr},
    {1, 15, 32, 3, 2, 20, summaryOrange, true, sCentre, 2, false, nullptr},
    {1, 20, 18, 5, 4, 8, clBlack, false, sCentre, 0, true, ""},
    {1, 21, 1, 4, 1, 11, summaryGrey, false, sLeft, 0, false, "Carbon dioxide"},
    {1, 22, 1, 4, 1, 11, summaryGrey, false, sLeft, 0, false, "(urea hydrolysis)"},
    {1, 21, 6, 8, 2, 8, summaryCrimson, false, sCentre, 0, true, ""},
    {1, 21, 14, 4, 2, 20, summaryCrimson, true, sCentre, 0, false, nullptr},
    {1, 21, 24, 3, 2, 20, summaryCrimson, true, sCentre, 2, false, nullptr},
    {1, 21, 28, 3, 2, 20, summaryCrimson, true, sCentre, 2, false, nullptr},
    {1, 21, 32, 3, 2, 20, summaryCrimson, true, sCentre, 2, false, nullptr},
    {1, 29, 12, 12, 1, 8, summaryLink, false, sCentre, 0, false, "Click here to learn more"},
};

// Works in two passes: the first checks each cell of the table and notes the area it spans, the
// second asks every remaining position of both groups and expects a plain empty cell.
TEST_F(GHGSummaryPages, EveryLayoutCellHasItsFormatAndTheOthersAreEmpty) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    // The captions in the table hold only while raw gas is chosen; in CO2 equivalents the
    // breakdown page has another title and other unit captions.
    ASSERT_FALSE(view.CO2E());
    // One set per group, holding pairs of column and row in that order. The insertion and the
    // lookup below must agree on it.
    std::set<std::pair<int, int>> covered[2];
    for (const SummaryCellCase& c : summaryCases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " row " + std::to_string(c.row) +
                     " col " + std::to_string(c.col));
        auto cell = askSummaryCell(view, c.group, c.col, c.row);
        EXPECT_EQ(cell->ColSpan, c.colSpan);
        EXPECT_EQ(cell->RowSpan, c.rowSpan);
        EXPECT_EQ(cell->Size, c.size);
        EXPECT_EQ(cell->TextColor, c.colour);
        EXPECT_EQ(cell->Bold, c.bold);
        EXPECT_EQ(cell->Alignment, c.alignment);
        EXPECT_EQ(cell->Decimals, c.decimals);
        EXPECT_EQ(cell->OwnerDraw, c.ownerDraw);
        EXPECT_EQ(cell->Color, clWhite);
        // The link colour occurs only in the learn-more rows of the table, so it serves here to
        // tell which cells must be underlined.
        EXPECT_EQ(cell->Underline, c.colour == summaryLink);
        if (c.text) {
            EXPECT_EQ(cell->Text(), c.text);
        }
        // Marks the whole spanned area as taken. The title at row 0, column 2 with spans of 16 and
        // 3 takes columns 2 to 17 of rows 0 to 2, which is 48 positions that the second pass must
        // not expect to be empty.
        for (int col = c.col; col < c.col + c.colSpan; ++col)
            for (int row = c.row; row < c.row + c.rowSpan; ++row)
                covered[c.group].insert({col, row});
    }
    for (int group = 0; group < 2; ++group)
        for (int row = 0; row <= 30; ++row)
            for (int col = 0; col <= 35; ++col) {
                if (covered[group].count({col, row})) continue;
                SCOPED_TRACE("empty " + std::to_string(group) + " " + std::to_string(row) + " " +
                             std::to_string(col));
                auto cell = askSummaryCell(view, group, col, row);
                EXPECT_EQ(cell->Text(), "");
                EXPECT_FALSE(cell->OwnerDraw);
                EXPECT_EQ(cell->ColSpan, 1);
                EXPECT_EQ(cell->RowSpan, 1);
                EXPECT_EQ(cell->Color, clWhite);
                // The outer border alone is drawn.
                EXPECT_EQ(cell->Frame.Left.Visible, col == 0);
                EXPECT_EQ(cell->Frame.Top.Visible, row == 0);
                EXPECT_EQ(cell->Frame.Right.Visible, col == 35);
                EXPECT_EQ(cell->Frame.Bottom.Visible, row == 30);
                // The widths differ by side, 2 on the right and bottom but 1 on the left, and are
                // checked only at the edge where that side is visible.
                if (col == 35) {
                    EXPECT_EQ(cell->Frame.Right.Width, 2);
                }
                if (row == 30) {
                    EXPECT_EQ(cell->Frame.Bottom.Width, 2);
                }
                if (col == 0) {
                    EXPECT_EQ(cell->Frame.Left.Width, 1);
                }
            }
    // Caption rules: under the units, over the divisors' names.
    EXPECT_TRUE(askSummaryCell(view, 0, 3, 26)->Frame.Bottom.Visible);
    EXPECT_EQ(askSummaryCell(view, 0, 3, 26)->Frame.Bottom.Color, summaryGrey);
    // Between a unit and its divisor the rule is expected on both facing edges: the bottom of the
    // upper cell and the top of the lower one, whose own bottom stays bare.
    EXPECT_TRUE(askSummaryCell(view, 0, 28, 27)->Frame.Top.Visible);
    EXPECT_FALSE(askSummaryCell(view, 0, 28, 27)->Frame.Bottom.Visible);
    EXPECT_TRUE(askSummaryCell(view, 1, 32, 4)->Frame.Bottom.Visible);
    EXPECT_EQ(askSummaryCell(view, 1, 24, 5)->Frame.Top.Color, summaryGrey);
    // The title's top is the outer border.
    EXPECT_TRUE(askSummaryCell(view, 0, 2, 0)->Frame.Top.Visible);
    // The second pass stops at row 30 and column 35. These counts, 31 rows and 36 columns, make
    // sure that no position lies outside the loops; if the grid grows, both have to change
    // together.
    for (int group = 0; group < 2; ++group) {
        EXPECT_EQ(view.FairReport().GetGroups(group).MaxColWidth, 30);
        EXPECT_EQ(view.FairReport().GetGroups(group).Data().RowCount(), 31);
        EXPECT_EQ(view.FairReport().GetGroups(group).Data().ColCount(), 36);
    }
}

TEST_F(GHGSummaryPages, PrintedPagesLeaveOutTheLinkAndWidenTheGasCaptions) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    for (int group = 0; group < 2; ++group) {
        // The false at the end asks for the cell as printed. The same position carries the
        // underlined link on screen in both groups.
        auto link = askSummaryCell(view, group, 12, 29, false);
        EXPECT_EQ(link->Text(), "");
        EXPECT_FALSE(link->Underline);
    }
    // On screen these three captions span 5 columns at size 9; in print they get 7 columns at size
    // 8.
    for (int row : {9, 11, 13}) {
        auto caption = askSummaryCell(view, 0, 16, row, false);
        EXPECT_EQ(caption->ColSpan, 7);
        EXPECT_EQ(caption->Size, 8);
    }
}

TEST_F(GHGSummaryPages, TheCO2EPageShowsTotalsAndEfficienciesInCO2Equivalents) {
    // The fertiliser types have to be changed before the view selects the plan, or the view would
    // not be known to hold the one unknown event.
    oneUnknownFert();
    TFrameGHG2 view;
    view.Denom().SetAsString("T");
    // Code T chooses whole totals in place of the amounts per farm hectare, so the cells can be
    // compared directly with the Total() figures of the data.
    view.SetSelObject(&plan());
    ASSERT_EQ(view.Data().UnknownFerts, 1);
    ASSERT_EQ(view.Denom().Caption(), " Total");
    const TGHPeriodData& d = display(view);
    const double total = d.Total().CO2E().Total();
    ASSERT_GT(total, 0);
    EXPECT_EQ(askSummaryCell(view, 0, 2, 0)->Text(), "Total CO^2# Equivalent ~(kg Total)");
    // The cell shows no decimals, so rounding alone may put it 0.5 off. The share of one millionth
    // allows for single precision: at a total of 500000 the limit is 0.51 + 0.5 = 1.01.
    EXPECT_NEAR(askSummaryCell(view, 0, 14, 5)->AsFloat(), total, 0.51 + total * 1e-6);
    // Whole numbers as text, in CO2 equivalents.
    for (const auto& [row, amount] :
         {std::pair{9, d.TotalCH4().CO2E().Total()}, std::pair{11, d.TotalN2O().CO2E().Total()}}) {
        const std::string text = askSummaryCell(view, 0, 14, row)->Text();
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        EXPECT_NEAR(std::stod(text), amount, 1.0 + amount * 1e-6) << row;
    }
    // A single event of no type is enough to replace the whole hydrolysis figure by this word,
    // although the other events are all urea.
    EXPECT_EQ(askSummaryCell(view, 0, 14, 13)->Text(), "Unknown");
    // The tolerances follow the decimals of the cells: one decimal can be 0.05 off and two
    // decimals 0.005, each with a little added for the arithmetic. They must change if the
    // Decimals in the layout table change.
    const struct {
        int col;
        float divisor;
        double tolerance;
    } efficiencies[] = {{1, view.GrossMargin(), 0.051},
                        {14, view.Product(), 0.051},
                        {27, view.DryMatter(), 0.0051}};
    for (const auto& e : efficiencies) {
        SCOPED_TRACE(e.col);
        // A divisor of zero would leave the cell blank and make the expected quotient meaningless,
        // so this stops the test first.
        ASSERT_GT(e.divisor, 0.0f);
        EXPECT_NEAR(askSummaryCell(view, 0, e.col, 23)->AsFloat(), total / e.divisor, e.tolerance);
    }
    // The bars still use the urea amount.
    const float urea = d.HydrolysisCO2().CO2E().Total();
    RecordingCanvas canvas;
    // Only the text turns to Unknown: the crimson bar must still appear, with the amount that the
    // remaining urea events give.
    drawSummaryCell(view, 0, 3, 4, canvas, {100, 100, 400, 340});
    ASSERT_EQ(summaryFills(canvas, summaryBlue).size(), 1u);
    EXPECT_EQ(summaryFills(canvas, summaryCrimson).size(), urea > 0 ? 1u : 0u);
    EXPECT_GT(urea, 0.0f);
}

TEST_F(GHGSummaryPages, ADivisorOfZeroLeavesItsEfficiencyBlank) {
    TFrameGHG2 view;
    // Selecting one pastoral block in place of the plan gives a gross margin of zero. Only that
    // divisor is asserted, but the cells of all three must be blank, on the efficiency row of the
    // first page and the methane row of the second.
    view.SetSelObject(plan().Blocks().PastoralList().GetBlock(0));
    ASSERT_EQ(view.GrossMargin(), 0.0f);
    for (int col : {1, 14, 27}) EXPECT_EQ(askSummaryCell(view, 0, col, 23)->Text(), "");
    for (int col : {24, 28, 32}) EXPECT_EQ(askSummaryCell(view, 1, col, 9)->Text(), "");
}

TEST_F(GHGSummaryPages, TheBreakdownFollowsTheUnitsWhileTheCO2EPageStaysInEquivalents) {
    setAllFertTypes(TFertType::ftUrea);
    TFrameGHG2 view;
    view.Denom().SetAsString("T");
    view.SetSelObject(&plan());
    const TGHPeriodData& d = display(view);
    // The same view goes through both units, raw gas first, so the second pass also shows that the
    // switch replaces what the first one displayed. The reference d stays in use across the
    // clicks.
    for (const bool co2e : {false, true}) {
        SCOPED_TRACE(co2e);
        view.itmUnitsClick(co2e ? view.itmCO2E() : view.itmNormal());
        // This caption is not owner-drawn, so its unit is written without the markup signs that
        // the title next to it carries.
        EXPECT_EQ(askSummaryCell(view, 1, 24, 4)->Text(), co2e ? "kg CO2E" : "kg raw gas");
        EXPECT_EQ(askSummaryCell(view, 1, 2, 0)->Text(),
                  co2e ? "CO^2# Equivalent Outputs ~(kg Total)" : "Raw GHG Outputs ~(kg Total)");
        // The rows are those of the three gases on the breakdown page. The order of this array
        // also fixes the order of the amounts and colours used for the bars further down.
        const struct {
            int row;
            const TGHGField& field;
        } gases[] = {{9, d.TotalCH4()}, {15, d.TotalN2O()}, {21, d.HydrolysisCO2()}};
        for (const auto& g : gases) {
            const double amount = g.field.ByCode(co2e).Total();
            EXPECT_NEAR(askSummaryCell(view, 1, 14, g.row)->AsFloat(), amount,
                        0.51 + amount * 1e-6);
            // Column 28 divides by the product. Both units use the same divisor, so only the
            // amount follows the choice, and two decimals give the tolerance of 0.0051.
            EXPECT_NEAR(askSummaryCell(view, 1, 28, g.row)->AsFloat(), amount / view.Product(),
                        0.0051);
        }
        // The first page must show the same equivalents in both passes, whichever unit the
        // breakdown uses.
        const double total = d.Total().CO2E().Total();
        EXPECT_NEAR(askSummaryCell(view, 0, 14, 5)->AsFloat(), total, 0.51 + total * 1e-6);

        // The longest bar fills its cell, the others in proportion.
        float amounts[3];
        for (int i = 0; i < 3; ++i) amounts[i] = gases[i].field.ByCode(co2e).Total();
        // The largest amount sets the scale for all three bars. It is copied from the array, so
        // the exact comparison with it below holds for at least one gas.
        const float m = *std::max_element(amounts, amounts + 3);
        const TRect rect{10, 20, 250, 60};
        for (int i = 0; i < 3; ++i) {
            RecordingCanvas canvas;
            const TColor colours[] = {summaryGold, summaryOrange, summaryCrimson};
            drawSummaryCell(view, 1, 6, gases[i].row, canvas, rect);
            const auto fills = summaryFills(canvas, colours[i]);
            ASSERT_EQ(fills.size(), 1u) << i;
            const TRect bar = fills[0].rect;
            EXPECT_EQ(bar.Left, 11);
            EXPECT_EQ(bar.Top, 20);
            EXPECT_EQ(bar.Bottom, 60);
            // The cell is 240 wide, so a gas with half of the largest amount gets a bar of 120.
            // Bars start one pixel inside the left edge, at 11, and the longest therefore ends at
            // 251.
            EXPECT_EQ(bar.Right - bar.Left, Round(240.0 * amounts[i] / m));
            if (amounts[i] == m) {
                EXPECT_EQ(bar.Right - bar.Left, 240);
            }
        }
    }
}

TEST_F(GHGSummaryPages, AGasOfNoAmountDrawsNoBar) {
    setAllFertTypes(TFertType::ftOther);
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    // Confirms that fertiliser of this type gives no hydrolysis at all; otherwise a missing
    // crimson bar could have some other cause. The check is exact because nothing is added up but
    // zeros.
    ASSERT_EQ(display(view).HydrolysisCO2().Raw().Total(), 0.0f);
    RecordingCanvas breakdown;
    drawSummaryCell(view, 1, 6, 21, breakdown, {0, 0, 200, 40});
    EXPECT_TRUE(summaryFills(breakdown, summaryCrimson).empty());
    // A second canvas keeps the rectangles of the breakdown page out of the counts for the totals
    // plot.
    RecordingCanvas totals;
    drawSummaryCell(view, 0, 3, 4, totals, {0, 0, 300, 240});
    EXPECT_TRUE(summaryFills(totals, summaryCrimson).empty());
    ASSERT_EQ(summaryFills(totals, summaryGold).size(), 1u);
    ASSERT_EQ(summaryFills(totals, summaryBlue).size(), 1u);
    // The total spans the whole axis; the methane bar lies below it and is shorter.
    const TRect total = summaryFills(totals, summaryBlue)[0].rect;
    const TRect methane = summaryFills(totals, summaryGold)[0].rect;
    EXPECT_EQ(methane.Left, total.Left);
    EXPECT_LT(methane.Right, total.Right);
    // Vertical positions grow downwards, so a greater Top means lower on the page.
    EXPECT_GT(methane.Top, total.Bottom);
    // The bar covers the axis from its first position up to and including its last, so its right
    // edge lies one past MaxPosition.
    EXPECT_EQ(total.Right, view.BarPlot().AxisBottom().MaxPosition() + 1);
    EXPECT_EQ(total.Left, view.BarPlot().AxisBottom().MinPosition());
}

// Both kinds of month plot are drawn through the same Plot and Lines of the view. Drawing the
// small one first shows that the large one sets labels, tick marks and border afresh, and that it
// replaces the two lines where adding to them would give four.
TEST_F(GHGSummaryPages, MonthPlotsStepOverTheMonthsAndKeepTheirLabelsPerKind) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    RecordingCanvas canvas;
    drawSummaryCell(view, 1, 18, 8, canvas, {0, 0, 150, 96});
    EXPECT_FALSE(view.Plot().AxisLeft().ShowLabels());
    EXPECT_TRUE(view.Plot().BoundRect());
    ASSERT_EQ(view.Lines().Count(), 2);
    EXPECT_EQ(view.Lines().Lines(0).Color(), summaryGold);
    EXPECT_EQ(view.Lines().Lines(1).Style(), TPlotLineStyle::plsLine);

    canvas.clear();
    drawSummaryCell(view, 0, 22, 4, canvas, {0, 0, 360, 240});
    EXPECT_TRUE(view.Plot().AxisLeft().ShowLabels());
    EXPECT_TRUE(view.Plot().AxisLeft().ShowTickMarks());
    EXPECT_FALSE(view.Plot().BoundRect());
    // The labels take 40 on the left and 20 each at the top and bottom of the 360 by 240 cell;
    // nothing is kept free on the right.
    EXPECT_EQ(view.Plot().PaintRect(), TRect(40, 20, 360, 220));
    ASSERT_EQ(view.Lines().Count(), 2);
    const TPlotLine& line = view.Lines().Lines(0);
    EXPECT_EQ(line.Color(), summaryBlue);
    EXPECT_EQ(line.Style(), TPlotLineStyle::plsLine);
    EXPECT_EQ(view.Lines().Lines(1).Style(), TPlotLineStyle::plsBlob);
    const TGHPeriodList& months = view.Data().Months;
    // The loop below reads one point of the line per month, so the counts must agree before it
    // starts.
    ASSERT_EQ(line.Count(), months.Count());
    // Runs along the axis in days. A first month of 31 days gives a step from 0 to 31, and the
    // next step starts at 31, so the line has no gaps. Whole days are exact in a float, which is
    // why plain equality is enough here.
    float x = 0;
    float largest = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const TGHPeriod& period = *months.GetPeriod(m);
        EXPECT_EQ(line.Points(m).X1, x);
        EXPECT_EQ(line.Points(m).X2, x + static_cast<float>(period.Days()));
        x += static_cast<float>(period.Days());
        // The view keeps its default denominator in this test, per farm hectare, and code F reads
        // the data in the same terms.
        const float y = period.Data.Total().CO2E().GetByCode('F');
        EXPECT_FLOAT_EQ(line.Points(m).Y(), y);
        largest = std::max(largest, y);
    }
    // The axis leaves a tenth of headroom over the highest month: a largest value of 50 gives a
    // maximum of 55.
    EXPECT_FLOAT_EQ(view.Plot().AxisLeft().MaxValue(), largest * 1.1f);
    EXPECT_EQ(view.Plot().AxisBottom().MaxValue(), x);
}

TEST_F(GHGSummaryPages, PlotLabelsAreSmallerAndMayOverlapWhenPrinted) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    // Printing comes first, so the screen pass also shows that the smaller font and the permitted
    // overlap do not stick to the shared plots.
    for (const bool preview : {false, true}) {
        for (int group = 0; group < 2; ++group) {
            SCOPED_TRACE(std::to_string(preview) + " " + std::to_string(group));
            RecordingCanvas canvas;
            // This is the title cell, not a plot: drawing it must already set the label fonts of
            // all three axes for the current mode.
            drawSummaryCell(view, group, 2, 0, canvas, {0, 0, 480, 60}, preview);
            for (const TPlotAxis* axis : {&view.Plot().AxisBottom(), &view.BarPlot().AxisBottom(),
                                          &view.BarPlot().AxisTop()}) {
                EXPECT_EQ(axis->LabelFont().Size, preview ? 8 : 6);
                EXPECT_EQ(axis->OverlapLabels(), !preview);
            }
        }
    }
}

TEST_F(GHGSummaryPages, TheLinkCellAloneCallsForHelp) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    std::vector<std::string> topics;
    view.OnHelp = [&](TFrameDisplay& sender, const std::string& topic) {
        EXPECT_EQ(&sender, &view);
        topics.push_back(topic);
    };
    for (int group = 0; group < 2; ++group) {
        RAdudIvaruvBand& band = *view.FairReport().GetGroups(group).GetBand(TBandType::btData);
        const struct {
            int row;
            int col;
            std::size_t calls;
        } clicks[] = {{29, 12, 1}, {29, 13, 0}, {28, 12, 0}, {0, 2, 0}};
        for (const auto& click : clicks) {
            topics.clear();
            TReportCellID cell(&band.Report());
            cell.Group = group;
            cell.Row = click.row;
            cell.Col = click.col;
            // The click handler gets only a position, without text or format. It is called without
            // a check, so the band must have one set.
            band.GetOnClick()(band.Report(), cell);
            EXPECT_EQ(topics.size(), click.calls) << click.row << " " << click.col;
            if (!topics.empty()) {
                EXPECT_EQ(topics[0], "GHG");
            }
        }
    }
}

// The recording canvas's font: each character Height / 2 wide, Height = points * 96 / 72.
int markupCharWidth(int points) {
    // For 16 points the height is 21 and the width 10; for 15 points it is 20 and again 10,
    // because the halving drops the remainder.
    return MulDiv(points, 96, 72) / 2;
}

int markupWidth(int points) {
    // "kg CO^2#e": six normal characters and one lowered.
    return 6 * markupCharWidth(points) + markupCharWidth(static_cast<int>(Round(points * 0.4)));
}

TEST_F(GHGSummaryPages, MarkupFitsByShrinkingAndPlacesEachPart) {
    const std::string text = "kg CO^2#e";
    // These fix the widths on which the cases rest. The text has to be narrower than the cell:
    // with 39 available, size 11 needs 44 and is refused, while size 10 needs 38 and is taken.
    ASSERT_EQ(markupWidth(16), 64);
    ASSERT_EQ(markupWidth(15), 64);
    ASSERT_EQ(markupWidth(14), 58);
    ASSERT_EQ(markupWidth(11), 44);
    ASSERT_EQ(markupWidth(10), 38);
    const struct {
        int width;
        int expectedSize;
    } cases[] = {
        {65, 16},  // fits at the starting size
        {64, 14},  // 16 and 15 are not below the width
        {39, 10},
        {3, 1},  // nothing fits: down to size 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RecordingCanvas canvas;
        // Set to solid beforehand so that the last check of the loop can tell whether the brush is
        // put back after the letters were drawn with a clear one.
        canvas.brush().Style = BrushStyle::Solid;
        const TRect rect{10, 40, 10 + c.width, 80};
        TFrameGHG2::DrawGHGMarkupText(canvas, rect, 16, false, text);
        std::vector<RecordingCanvas::Call> letters;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text) letters.push_back(call);
        // Of the nine characters the two markup signs are not drawn, and each of the others, the
        // space included, is a text call of its own.
        ASSERT_EQ(letters.size(), 7u);
        // With the fourth argument false the text starts at the left edge of the rectangle even
        // when it is narrower than the cell.
        int x = 10;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto& letter = letters[i];
            const bool lowered = i == 5;
            const int points =
                lowered ? static_cast<int>(Round(c.expectedSize * 0.5)) : c.expectedSize;
            const int h = MulDiv(points, 96, 72);
            EXPECT_EQ(letter.text, std::string(1, "kg CO2e"[i]));
            EXPECT_EQ(letter.font.Height, h) << i;
            EXPECT_EQ(letter.brush.Style, BrushStyle::Clear);
            ASSERT_EQ(letter.points.size(), 1u);
            EXPECT_EQ(letter.points[0].X, x) << i;
            // The rectangle runs from 40 to 80, so its middle is at 60. A normal letter of height
            // 21 is centred there, with its top at 49.5 before rounding; the lowered one of height
            // 11 starts just below the middle, at 60.275.
            const double y = lowered ? (120 + 0.05 * h) / 2 : (120 - h) / 2.0;
            EXPECT_EQ(letter.points[0].Y, Round(y)) << i;
            x += h / 2;
        }
        EXPECT_EQ(canvas.brush().Style, BrushStyle::Solid);
    }
}

TEST_F(GHGSummaryPages, RaisedMarkupIsDrawnAtSixTenthsAboveTheMiddle) {
    RecordingCanvas canvas;
    // The raised part is not closed here and runs to the end of the text. The fourth argument true
    // centres the line in the rectangle.
    TFrameGHG2::DrawGHGMarkupText(canvas, {0, 0, 1000, 50}, 20, true, "A~b");
    std::vector<RecordingCanvas::Call> letters;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text) letters.push_back(call);
    ASSERT_EQ(letters.size(), 2u);
    const int normal = MulDiv(20, 96, 72);
    const int raised = MulDiv(12, 96, 72);
    EXPECT_EQ(letters[1].font.Height, raised);
    // At 20 points the raised size is 12 and its height 16, so its top is at (50 - 9.6) / 2 =
    // 20.2, rounded to 20.
    EXPECT_EQ(letters[1].points[0].Y, Round((50 - 0.6 * raised) / 2));
    // Centred on the measured width.
    const int width = normal / 2 + raised / 2;
    // The widths are 13 and 8, together 21, so the first letter starts at 489 and the second 13
    // further on, at 502.
    EXPECT_EQ(letters[0].points[0].X, (1000 - width) / 2);
    EXPECT_EQ(letters[1].points[0].X, (1000 - width) / 2 + normal / 2);
}

TEST_F(GHGSummaryPages, TheComparisonPicturesFlankTheCentre) {
    TFrameGHG2 view;
    view.SetSelObject(&plan());
    RecordingCanvas canvas;
    // 240 wide, 120 high: q = 30 around (120, 60).
    drawSummaryCell(view, 0, 14, 20, canvas, {0, 0, 240, 120});
    std::vector<RecordingCanvas::Call> pictures;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Draw) pictures.push_back(call);
    ASSERT_EQ(pictures.size(), 2u);
    // The left picture covers 30 to 90 and the right one 150 to 210, both 2q wide and at equal
    // distance from the centre at 120, which keeps the middle free for the caption.
    EXPECT_EQ(pictures[0].points[0], TPoint(30, 30));
    EXPECT_EQ(pictures[0].picture.Width(), 60);
    EXPECT_EQ(pictures[1].points[0], TPoint(150, 30));
    const TImageList& images = TFrameGHG2::ImageListGHG();
    for (int i = 0; i < 6; ++i) {
        const Bitmap picture = images.GetBitmap(i);
        EXPECT_EQ(picture.Width(), 24);
        EXPECT_EQ(picture.Height(), 24);
        // Comparing each picture only with the earlier ones covers every pair of the six once.
        for (int j = 0; j < i; ++j) EXPECT_FALSE(picture == images.GetBitmap(j)) << i << j;
    }
    // An index past the last picture gives a bitmap of no width.
    EXPECT_EQ(images.GetBitmap(6).Width(), 0);
    canvas.clear();
    drawSummaryCell(view, 1, 28, 1, canvas, {0, 0, 90, 80});
    pictures.clear();
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Draw) pictures.push_back(call);
    ASSERT_EQ(pictures.size(), 1u);
    // On the second page there is one picture, whose left edge lies on the centre line at 45. Here
    // q is 80 / 4 = 20, giving a width of 40 and a top of 40 - 20 = 20.
    EXPECT_EQ(pictures[0].points[0], TPoint(45, 20));
    EXPECT_EQ(pictures[0].picture.Width(), 40);
}

TEST_F(GHGSummaryPages, TheConsolesReportActionWritesBothPagesBeforeTheTables) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System3.vdnd";
    const std::string output = folder / "page.txt";
    m_farm.SaveToZipFile2(farmFile);
    // A root separate from the fixture's, so the console can get the farm only from the saved
    // file.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    params.Fill({farmFile, output, "/R", "greenhouse gas"});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    // A file that cannot be read becomes an empty page, which then fails at the search for the
    // table heading.
    const std::string page = verdane::testing::readFile(output).value_or("");
    // The quoted heading Month marks where the tables start; both summary pages must be written
    // before it.
    const std::size_t tables = page.find("\"Month\"");
    ASSERT_NE(tables, std::string::npos);
    std::size_t previous = 0;
    for (const char* text : {"\"Total CO^2# Equivalent ~(kg/Farm ha)\"", "\"from Methane\"",
                             "\"CO^2# Equivalent Efficiency\"", "\"kg Dry matter consumed\"",
                             "\"Raw GHG Outputs ~(kg/Farm ha)\"", "\"kg raw gas\"",
                             "\"Carbon dioxide\"", "\"(urea hydrolysis)\""}) {
        // Each search starts at the beginning of the page and must find its text further on than
        // the one before, which proves the order of the cells as well as their presence. The
        // quotes are part of the search, so a longer cell that merely contains the words does not
        // match.
        const std::size_t at = page.find(text);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_GT(at, previous) << text;
        EXPECT_LT(at, tables) << text;
        previous = at;
    }
}

}  // namespace
}  // namespace verdane::test
