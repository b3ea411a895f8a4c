// The nitrogen balance page headless on the standard farm System 3 wet of the season from June
// 2020: the table against the balance it shows, the denominator, the crude-protein warning, the
// dashboard's headline, plots, waterfall and links, and how the page is reached.
#include "screens/25-environment/FFrameNBalance.h"

#include "../../farm/FarmTestSupport.h"
#include "../../land/LandTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePersist.h"
#include "console/UGenerator.h"
#include "controls/model/DenomSelect.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/NBData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "screens/25-environment/WaterfallBar.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Builds the nitrogen balance page without a window and checks what it would show. A test selects
// a farm or plan on the page, then calls the report bands' own event handlers to get a cell's text
// or to paint it on a canvas that records its calls. Table figures are compared with a TNBData
// filled separately from the same plan and area, plots with the axis positions the page itself
// holds. The plot lines and waterfall bars are read after the cell that draws them has been
// painted. Two smaller tests leave the page out and call the bar and the marked-up text drawing
// directly.
constexpr TColor orange = RGB(219, 143, 85);
constexpr TColor olive = RGB(154, 131, 50);

// Stands in for the grid: a fresh cell is reset, told its band, column and row, and handed to the
// band's OnGetCell handler. Reset comes first so that the values set after it stand. With no
// handler the cell comes back as reset. The column comes before the row here, the reverse of the
// click table further down.
std::unique_ptr<TReportCellDraw> askNBCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

// The cell asked, then drawn into the rectangle on the canvas.
void drawNBCell(RAdudIvaruvBand& band, int col, int row, const TRect& rect, Canvas& canvas) {
    // Text, colours and font are filled by the get handler before the draw handler sees the cell,
    // the same cell object serving both. The canvas is lent by pointer and stays the caller's.
    std::unique_ptr<TReportCellDraw> cell = askNBCell(band, col, row);
    cell->Left = rect.Left;
    cell->Top = rect.Top;
    cell->Right = rect.Right;
    cell->Bottom = rect.Bottom;
    cell->Canvas = &canvas;
    if (const TCellDrawEvent& handler = band.GetOnDrawCell()) handler(band.Report(), *cell);
}

// The table leaves a zero blank, so an exact zero expects an empty string. Any other value has two
// decimals and a thousands separator: 1234.5 gives 1,234.50.
std::string expectedNumber(float value) {
    return value == 0.0f ? std::string() : FormatFloat(",0.00", value);
}

// Finds the first text call that matches in full, or null. The pointer leads into the canvas's own
// record, so it is to be used before that canvas is cleared or drawn on again.
const RecordingCanvas::Call* textCall(const RecordingCanvas& canvas, const std::string& text) {
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.text == text) return &call;
    return nullptr;
}

// The weight tells the balance figure from an axis label that may have the same digits in plain
// type.
const RecordingCanvas::Call* boldTextCall(const RecordingCanvas& canvas, const std::string& text) {
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.text == text && call.font.Bold)
            return &call;
    return nullptr;
}

// Each test gets its own generated farm. The helpers name the report's parts: group 0 is the
// dashboard, group 1 the table with its column header and total band.
class NBalanceOnSystem3Wet : public ::testing::Test {
protected:
    NBalanceOnSystem3Wet() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
    }
    TPlan& plan() { return *m_farm.Plan(); }
    RAdudIvaruvBand& dash(TFrameNBalance& screen) {
        return screen.FairReport().GetGroups(0).Data();
    }
    RAdudIvaruvBand& table(TFrameNBalance& screen) {
        return screen.FairReport().GetGroups(1).Data();
    }
    RAdudIvaruvBand& total(TFrameNBalance& screen) {
        return screen.FairReport().GetGroups(1).Total();
    }
    RAdudIvaruvBand& header(TFrameNBalance& screen) {
        return screen.FairReport().GetGroups(1).ColHeader();
    }
    // Throws when the name is unknown, so a renamed feed ends the test with a message and no
    // caller has to check for null.
    TFeed& feedNamed(const std::string& name) {
        TFeedList& feeds = m_farm.Feeds();
        for (int f = 0; f < feeds.Count(); ++f)
            if (TFeed* feed = feeds.GetFeed(f); feed->Name() == name) return *feed;
        throw std::runtime_error("no feed " + name);
    }
    std::vector<std::string> warnings(TFrameNBalance& screen) {
        std::vector<std::string> texts;
        for (int i = 0; i < screen.PanelWarning().Count(); ++i)
            texts.push_back(screen.PanelWarning().GetWarning(i).Caption);
        return texts;
    }

    // Declaration order matters. The settings and pasture guards are built before the farm and
    // destroyed after it, so they are in place for its whole life, and m_farm refers into m_root,
    // which must therefore come first.
    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(NBalanceOnSystem3Wet, TheTableIsTheBalanceOfEachMonthPerTotalHectare) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    ASSERT_EQ(screen.Plan(), &plan());
    EXPECT_EQ(screen.Denom().SelCode(), u'A');
    // The expected area is read from the plan's land, not from the page, so the denominator is
    // checked against its source.
    const float area = plan().LandPeriods().AllUnits().Display().Data().Area().GetByCode('A');
    ASSERT_GT(area, 0.0f);
    EXPECT_EQ(screen.DenomValue(), area);

    TNBData expected;
    expected.FillFromPlan(plan(), -1, area);
    ASSERT_EQ(expected.Months.Count(), 12);
    ASSERT_EQ(screen.MaxRow(), 11);
    ASSERT_EQ(table(screen).RowCount(), 12);
    EXPECT_GT(expected.Display.Milk, 0.0f);
    EXPECT_GT(expected.Display.Fert, 0.0f);

    // The order is that of table columns 1 to 9, with column c at index c - 1: column 4 is the
    // total in at index 3, column 5 the milk at index 4 and column 9 the net at index 8. A column
    // moved in the table has to move here too.
    auto values = [](const TNBPeriod& p) {
        return std::vector<float>{p.Fert,   p.LwtIn,   p.SuppIn,     p.TotalIn(), p.Milk,
                                  p.LwtOut, p.SuppOut, p.TotalOut(), p.Net()};
    };
    // Row r of the table is period r of the balance. Texts are compared, not floats, so blanks for
    // zero and the rounding to two decimals are covered as well.
    for (int r = 0; r < 12; ++r) {
        const TNBPeriod& month = *expected.Months.GetPeriod(r);
        SCOPED_TRACE(month.MonthCode);
        EXPECT_EQ(askNBCell(table(screen), 0, r)->Text(), MonthCodeCaption(month.MonthCode));
        const std::vector<float> v = values(month);
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(askNBCell(table(screen), c, r)->Text(), expectedNumber(v[c - 1])) << c;
    }
    EXPECT_EQ(askNBCell(table(screen), 0, 0)->Text(), "Jun 20");
    EXPECT_EQ(askNBCell(total(screen), 0, 0)->Text(), "Total");
    const std::vector<float> v = values(expected.Display);
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(askNBCell(total(screen), c, 0)->Text(), expectedNumber(v[c - 1])) << c;

    // The dashboard shows the same period with no decimals, in its colours.
    const auto milk = askNBCell(dash(screen), 8, 6);
    EXPECT_EQ(milk->Text(), FormatFloat(",0", expected.Display.Milk));
    EXPECT_EQ(milk->TextColor, olive);
    EXPECT_TRUE(milk->Bold);
    const auto totalIn = askNBCell(dash(screen), 4, 9);
    EXPECT_EQ(totalIn->Text(), FormatFloat(",0", expected.Display.TotalIn()));
    EXPECT_EQ(totalIn->TextColor, orange);
    EXPECT_EQ(askNBCell(dash(screen), 1, 8)->Text(), "Purchased Feed");

    // The headline's figure is the balance rounded.
    const std::string rounded = std::to_string(std::lround(expected.Display.Net()));
    EXPECT_EQ(screen.HeadlineText(), "Your forecast N balance is ^" + rounded + "# kg N/Total ha");
    EXPECT_EQ(askNBCell(dash(screen), 1, 1)->Text(),
              "Your forecast N balance is " + rounded + " kg N/Total ha");

    EXPECT_EQ(screen.Title().PageName(), "Nitrogen Balance");
    EXPECT_EQ(screen.Title().HelpPage(), "nitrogenbalance");
    EXPECT_EQ(screen.Title().UID, 320u);
    // Every feed the farm buys has its crude protein: its nitrogen comes in, and no warning.
    EXPECT_GT(expected.Display.SuppIn, 0.0f);
    EXPECT_EQ(warnings(screen), std::vector<std::string>{});
}

// The plan is selected directly here, where other tests select the farm; both lead to the page
// showing the same plan.
TEST_F(NBalanceOnSystem3Wet, ThePlanIsDividedByTheAreaOfTheChosenDenominator) {
    TFrameNBalance screen;
    screen.SetSelObject(&plan());
    ASSERT_EQ(screen.Plan(), &plan());
    const TAreaData& area = plan().LandPeriods().AllUnits().Display().Data().Area();
    const struct {
        const char* code;
        const char* caption;
        float area;
    } choices[] = {{"F", "/Farm ha", area.Farm()},
                   {"G", "/Graze ha", area.Graze()},
                   {"A", "/Total ha", area.Total()}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.code);
        screen.Denom().SetAsString(choice.code);
        EXPECT_EQ(screen.btnDenom().Caption(), choice.caption);
        // A divisor above one makes sure that dividing by the area changes the figures, so an
        // undivided balance could not pass for a divided one.
        ASSERT_GT(choice.area, 1.0f);
        EXPECT_EQ(screen.DenomValue(), choice.area);
        // The expected balance is filled again for each choice because the area is applied during
        // the fill. Both sides make the same calculation, so the floats can be compared exactly.
        TNBData expected;
        expected.FillFromPlan(plan(), -1, choice.area);
        EXPECT_EQ(screen.Data().Display.Milk, expected.Display.Milk);
        EXPECT_EQ(askNBCell(total(screen), 5, 0)->Text(), expectedNumber(expected.Display.Milk));
        // The # that ends the figure is part of the searched text, which ties the unit to the
        // place right behind the number.
        EXPECT_NE(screen.HeadlineText().find("# kg N" + std::string(choice.caption)),
                  std::string::npos);
    }
}

TEST_F(NBalanceOnSystem3Wet, TotalAndPerHeadAreNeverOfferedAndEffectiveOnlyBySetting) {
    for (const bool effective : {false, true}) {
        SCOPED_TRACE(effective);
        // The setting is written before the page is built, and a new page is built for each value.
        // No farm is selected, so the choices offered do not depend on one.
        VerdanePersist().SetAsBool("ShowEffectiveArea", effective);
        TFrameNBalance screen;
        std::string visible;
        for (int i = 0; i < screen.Denom().Count(); ++i)
            if (screen.Denom().GetItem(i).Visible())
                visible += static_cast<char>(screen.Denom().GetItem(i).Code);
        // The codes are collected in item order, so the order is tested too: the effective area
        // comes between farm and graze when it is shown.
        EXPECT_EQ(visible, effective ? "AFEG" : "AFG");
        EXPECT_EQ(screen.Denom().SelCode(), u'A');
    }
}

// The inner scope destroys the first page before the stored setting is read. The second page then
// starts from what was stored, with no choice made on it.
TEST_F(NBalanceOnSystem3Wet, TheChoiceOfDenominatorIsRememberedWhenThePageGoes) {
    {
        TFrameNBalance screen;
        screen.SetSelObject(&m_farm);
        screen.Denom().SetAsString("G");
    }
    EXPECT_EQ(VerdanePersist().GetAsString("nbalanceDenom"), "G");
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Denom().SelCode(), u'G');
    EXPECT_EQ(screen.btnDenom().Caption(), "/Graze ha");
}

TEST_F(NBalanceOnSystem3Wet, SupplementsWithoutCrudeProteinAreNamedInTheWarning) {
    // The farm's feeds all get a crude protein, and a third feed is bought for the test.
    TSupplementList& supps = plan().Supps();
    TFeedList& feeds = m_farm.Feeds();
    // With a crude protein on every feed at the start, each warning below comes from a value the
    // test itself has removed.
    for (int f = 0; f < feeds.Count(); ++f) feeds.GetFeed(f)->SetCrudeProtein(12.0f);
    auto& hay = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    hay.SetName("Hay");
    hay.SetUnitName("kg");
    hay.SetUnitSize(1.0f);
    hay.SetDM(85.0f);
    hay.SetCrudeProtein(10.0f);
    // October 2020 lies inside the season shown, so the hay counts among the supplements of the
    // balance.
    supps.FindOrCreateByFeed(hay)->SetBought(202010, 1, 2000.0f);
    {
        TFrameNBalance screen;
        screen.SetSelObject(&m_farm);
        EXPECT_TRUE(warnings(screen).empty());
        EXPECT_GT(screen.Data().Display.SuppIn, 0.0f);
    }

    // A negative crude protein counts as not defined. The feed is changed between two pages, so
    // the next page fills its data with the change in place.
    feedNamed("Maize bought").SetCrudeProtein(-1.0f);
    {
        TFrameNBalance screen;
        screen.SetSelObject(&m_farm);
        EXPECT_EQ(warnings(screen),
                  std::vector<std::string>{"Crude protein % is not defined for Maize bought."});
    }
    feedNamed("Calf Meal").SetCrudeProtein(-1.0f);
    hay.SetCrudeProtein(-1.0f);
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    // With three feeds missing, one is named and the remaining two are counted. The name is taken
    // from the page's data, so the test does not depend on which of the three is met first.
    ASSERT_EQ(screen.Data().MissingCP, 3);
    EXPECT_EQ(warnings(screen),
              std::vector<std::string>{"Crude protein % is not defined for " +
                                       screen.Data().MissingCPName +
                                       " and 2 other supplements purchased or sold."});
}

TEST_F(NBalanceOnSystem3Wet, TheMonthlyPlotIsCaptionedByTheSeasonOrByTheRange) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.MonthsCaption(), "N balance over the 2020-21 season");

    RecordingCanvas canvas;
    // Painting the cell is what this test relies on to fill the plot: the lines, axes and recorded
    // calls below are read after it.
    drawNBCell(dash(screen), 1, 11, {0, 200, 640, 400}, canvas);
    // The background covers what a plain cell's would: its own right frame line too.
    ASSERT_FALSE(canvas.calls().empty());
    EXPECT_EQ(canvas.calls().front().kind, RecordingCanvas::Kind::FillRect);
    EXPECT_EQ(canvas.calls().front().rect, (TRect{1, 200, 641, 400}));
    EXPECT_EQ(canvas.calls().front().brush.Color, clWhite);
    const TPlotLines& lines = screen.Lines();
    ASSERT_EQ(lines.Count(), 2);
    ASSERT_EQ(lines.Lines(0).Count(), 12);
    EXPECT_EQ(lines.Lines(1).Style(), TPlotLineStyle::plsBlob);
    EXPECT_EQ(lines.Lines(0).Color(), RGB(78, 147, 208));
    // Months are placed by their length in days, each starting where the one before ended. A first
    // month of 30 days and a second of 31 run from 0 to 30 and from 30 to 61. Whole days are exact
    // in a float, so equality is fair.
    float days = 0.0f;
    for (int i = 0; i < 12; ++i) {
        const TNBPeriod& month = *screen.Data().Months.GetPeriod(i);
        const TPlotPoint& point = lines.Lines(0).Points(i);
        EXPECT_EQ(point.X1, days);
        days += static_cast<float>(month.Days());
        EXPECT_EQ(point.X2, days);
        EXPECT_EQ(point.Y(), month.Net());
    }
    EXPECT_EQ(screen.PlotMonths().AxisBottom().MaxValue(), days);
    EXPECT_EQ(screen.PlotMonths().AxisTop().Caption1(), "N balance over the 2020-21 season");
    EXPECT_EQ(screen.PlotMonths().AxisLeft().MaxValue(), lines.AxisMax());
    ASSERT_NE(textCall(canvas, "0"), nullptr);
    // The grey zero line across the bottom axis's length.
    const int zero = screen.PlotMonths().AxisLeft().Position(0.0f);
    const TPoint from{screen.PlotMonths().AxisBottom().MinPosition(), zero};
    const TPoint to{screen.PlotMonths().AxisBottom().MaxPosition(), zero};
    // Colour and both end points must match, left end first, so a grid line of the same grey at
    // another height does not count.
    bool zeroLine = false;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == RGB(136, 136, 136) &&
            call.points.at(0) == from && call.points.at(1) == to)
            zeroLine = true;
    EXPECT_TRUE(zeroLine);

    // Half a season is no longer a season, so the caption falls back to the calendar's own range.
    // The row limit is the last index, 5 for six months. Refresh comes after the calendar change
    // so that the page takes it up.
    m_farm.FarmCal()->Display()->SetCount(6);
    screen.Refresh();
    EXPECT_EQ(screen.MaxRow(), 5);
    EXPECT_EQ(screen.MonthsCaption(), "N balance " + m_farm.FarmCal()->Display()->Caption());
}

TEST_F(NBalanceOnSystem3Wet, OnlyTheIconAndTheLinkOpenTheHelpPage) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    std::vector<std::string> opened;
    screen.OnHelp = [&](TFrameDisplay&, const std::string& page) { opened.push_back(page); };
    // Row comes first here, then column. The two cells that open help are set against their
    // neighbours in the same rows, the headline at 1,1, the monthly plot at 11,1 and the waterfall
    // at 1,10.
    const struct {
        int row;
        int col;
        bool opens;
    } clicks[] = {{9, 9, true},  {22, 1, true},  {0, 0, false},  {1, 1, false},
                  {9, 8, false}, {22, 7, false}, {11, 1, false}, {1, 10, false}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(std::to_string(click.row) + "," + std::to_string(click.col));
        // Emptied before every click, so the comparison also catches a click that opens the page
        // twice or leaves a call behind.
        opened.clear();
        TReportCellID cell(&screen.FairReport());
        cell.Row = click.row;
        cell.Col = click.col;
        dash(screen).GetOnClick()(screen.FairReport(), cell);
        EXPECT_EQ(opened,
                  click.opens ? std::vector<std::string>{"NBalance"} : std::vector<std::string>{});
    }
}

// The waterfall of a display period set by hand, drawn into a cell of the dashboard.
class NBalanceWaterfall : public NBalanceOnSystem3Wet {
protected:
    // The order is three amounts in, then three out with milk first. The bars are drawn in another
    // order, with milk last.
    struct Amounts {
        float fert, lwtIn, suppIn, milk, lwtOut, suppOut;
    };
    // Writes straight into the page's display period, so a farm must have been selected first and
    // the page must not be refreshed in between, or the amounts would be filled from the plan
    // again. The months are left as they were. Clearing the canvas keeps the calls of an earlier
    // case out of the search.
    void draw(TFrameNBalance& screen, const Amounts& a) {
        TNBPeriod& p = screen.Data().Display;
        p.Fert = a.fert;
        p.LwtIn = a.lwtIn;
        p.SuppIn = a.suppIn;
        p.Milk = a.milk;
        p.LwtOut = a.lwtOut;
        p.SuppOut = a.suppOut;
        m_canvas.clear();
        drawNBCell(dash(screen), 10, 1, {300, 20, 900, 520}, m_canvas);
    }
    RecordingCanvas m_canvas;
};

TEST_F(NBalanceWaterfall, EachQuantityAboveZeroIsABarFromItsRunningTotal) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    // The levels are running totals: 50, 10 and 30 in climb to 90, then 10, 5 and 30 out come down
    // to 45. The axis adds a ninth of the range at both ends. From 0 to 90 that is 10, giving -10
    // to 100; for milk alone the range is 20 and the margin 20/9. A zero amount takes no bar and
    // no gap, so the next one moves up.
    const struct {
        const char* name;
        Amounts amounts;
        float min, max;
        std::vector<std::string> captions;
        std::vector<std::pair<float, float>> levels;
    } cases[] = {
        {"all six",
         {50, 10, 30, 30, 5, 10},
         -10,
         100,
         {"N Fertiliser", "Stock In", "Purchased Feed", "Sold Feed", "Stock Out", "Milk"},
         {{0, 50}, {50, 60}, {60, 90}, {90, 80}, {80, 75}, {75, 45}}},
        {"milk alone", {0, 0, 0, 20, 0, 0}, -20 - 20.0f / 9, 20.0f / 9, {"Milk"}, {{0, -20}}},
        {"no stock in",
         {40, 0, 5, 10, 0, 0},
         -5,
         50,
         {"N Fertiliser", "Purchased Feed", "Milk"},
         {{0, 40}, {40, 45}, {45, 35}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draw(screen, c.amounts);
        const TPlotAxis& left = screen.PlotWaterfall().AxisLeft();
        const TPlotAxis& bottom = screen.PlotWaterfall().AxisBottom();
        EXPECT_FLOAT_EQ(left.MinValue(), c.min);
        EXPECT_FLOAT_EQ(left.MaxValue(), c.max);
        // The bottom axis keeps its length of 9 whatever the number of bars, so bars have the same
        // width in every case. With six bars the last connector ends at 7.15, which leaves space
        // for the balance.
        EXPECT_EQ(bottom.MinValue(), 0.0f);
        EXPECT_EQ(bottom.MaxValue(), 9.0f);
        const TWaterfallBarList& bars = screen.Bars();
        ASSERT_EQ(bars.Count(), static_cast<int>(c.captions.size()));
        for (int i = 0; i < bars.Count(); ++i) {
            SCOPED_TRACE(i);
            const TWaterfallBar& bar = bars.GetBar(i);
            const auto x = static_cast<float>(i);
            EXPECT_EQ(bar.FCaption, c.captions[static_cast<std::size_t>(i)]);
            // Bar 0 stands from 0.85 to 1.15 and its connector runs on to 2.15, the right edge of
            // bar 1. Each level is thus carried across to the bar that starts from it.
            EXPECT_EQ(bar.FX1, bottom.Position(x + 0.85f));
            EXPECT_EQ(bar.FX2, bottom.Position(x + 1.15f));
            EXPECT_EQ(bar.FX3, bottom.Position(x + 2.15f));
            EXPECT_EQ(bar.FY1, left.Position(c.levels[static_cast<std::size_t>(i)].first));
            EXPECT_EQ(bar.FY2, left.Position(c.levels[static_cast<std::size_t>(i)].second));
            const bool incoming = bar.FCaption == "N Fertiliser" || bar.FCaption == "Stock In" ||
                                  bar.FCaption == "Purchased Feed";
            EXPECT_EQ(bar.FColor, incoming ? orange : olive);
        }
        // The balance beside the end of the last connector.
        const TNBPeriod& p = screen.Data().Display;
        const RecordingCanvas::Call* figure = boldTextCall(m_canvas, FormatFloat("0", p.Net()));
        ASSERT_NE(figure, nullptr);
        const TWaterfallBar& last = bars.GetBar(bars.Count() - 1);
        EXPECT_EQ(figure->points.at(0).X, last.FX3 + 7);
        // A second canvas turns size 20 into a font height, so the test need not know how the two
        // are related.
        RecordingCanvas sized;
        sized.setFontSize(20);
        EXPECT_EQ(figure->font.Height, sized.font().Height);
        EXPECT_EQ(figure->font.Color, RGB(78, 147, 208));
        const RecordingCanvas::Call* unit = textCall(m_canvas, "kg N/Total ha");
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->points.at(0).X, last.FX3 + 7);
        // Canvas Y grows downwards, so a greater Y puts the unit below the level at which the last
        // bar ends.
        EXPECT_GT(unit->points.at(0).Y, last.FY2);
    }
}

// With all amounts zero there is no last bar to place the balance beside, so the unit must be
// absent as well as the bars.
TEST_F(NBalanceWaterfall, NoQuantityDrawsNoBarAndNoBalance) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    draw(screen, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(screen.Bars().Count(), 0);
    EXPECT_EQ(textCall(m_canvas, "kg N/Total ha"), nullptr);
}

// A plan of one block whose only nitrogen is the milk of October 2019: no fertiliser, feed or
// stock movements.
TEST(NBalanceMilkOnly, TheWaterfallIsOneMilkBarDownFromZeroToTheBalance) {
    PastureSettingsGuard pasture;
    LandFarm land;
    land.farm.FarmCal()->Display()->SetStart1Code(201906);
    land.farm.FarmCal()->Display()->SetCount(12);
    land.addBlock("North", 20.0f);
    TPlan& plan = *land.farm.Plan();
    TMilkPeriodList& milk = plan.MilkPeriods();
    // Emptied first, so that the periods added below are the plan's only milk.
    milk.Clear();
    const TMonthList& months = land.farm.FarmCal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        TMilkPeriod& period = milk.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        // October alone gets protein; the other months still get a period, with zero, so the
        // months are covered without a gap.
        period.Data().BestNetMilk().Protein().SetTotal(month.Code() == 201910 ? 1000.0f : 0.0f);
    }
    milk.RefreshSets();
    milk.SetIntact(true);

    TFrameNBalance screen;
    screen.SetSelObject(&plan);
    ASSERT_GT(screen.DenomValue(), 0.0f);
    const TNBPeriod& display = screen.Data().Display;
    // Nitrogen is taken as 16 % of the protein: 1000 gives 160, which is then spread over the
    // denominator. Over 20 hectares that would be 8.
    EXPECT_FLOAT_EQ(display.Milk, 160.0f / screen.DenomValue());
    EXPECT_EQ(display.TotalIn(), 0.0f);
    EXPECT_LT(display.Net(), 0.0f);

    RecordingCanvas canvas;
    RAdudIvaruvBand& dash = screen.FairReport().GetGroups(0).Data();
    drawNBCell(dash, 10, 1, {300, 20, 900, 520}, canvas);
    const TWaterfallBarList& bars = screen.Bars();
    ASSERT_EQ(bars.Count(), 1);
    const TPlotAxis& left = screen.PlotWaterfall().AxisLeft();
    EXPECT_EQ(bars.GetBar(0).FCaption, "Milk");
    EXPECT_EQ(bars.GetBar(0).FY1, left.Position(0.0f));
    EXPECT_EQ(bars.GetBar(0).FY2, left.Position(display.Net()));
    // The balance stands below the zero level, inside the axis.
    EXPECT_GT(bars.GetBar(0).FY2, bars.GetBar(0).FY1);
    // The axis must reach below the balance, or the end of the bar would lie on its edge.
    EXPECT_LT(left.MinValue(), display.Net());

    // The table shows only the milk and the balance of October.
    RAdudIvaruvBand& table = screen.FairReport().GetGroups(1).Data();
    for (int r = 0; r < table.RowCount(); ++r) {
        const bool october = screen.Data().Months.GetPeriod(r)->MonthCode == 201910;
        for (int c = 1; c <= 9; ++c) {
            // Columns 5, 8 and 9 are milk, total out and balance. Every other cell is zero and so
            // must be blank, the total in included.
            const bool shown = october && (c == 5 || c == 8 || c == 9);
            EXPECT_EQ(askNBCell(table, c, r)->Text().empty(), !shown) << r << "," << c;
        }
    }
}

TEST(NBWaterfallBar, TheCaptionReadsDownBesideTheBarAndEndsOnTheBaseline) {
    // The cases are a bar running down with room for its caption, one so near the baseline that
    // its caption must move up, and one whose end lies above its start, as for an incoming amount.
    const struct {
        const char* caption;
        int fy1, fy2;
        int baseline;
        bool movedUp;
    } cases[] = {
        {"Milk", 100, 300, 400, false},
        {"Purchased Feed", 350, 380, 400, true},
        {"N Fertiliser", 390, 200, 400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TWaterfallBar bar;
        bar.FX1 = 50;
        bar.FX2 = 70;
        bar.FX3 = 130;
        bar.FY1 = c.fy1;
        bar.FY2 = c.fy2;
        bar.FColor = orange;
        bar.FCaption = c.caption;
        RecordingCanvas canvas;
        bar.Draw(canvas, c.baseline);

        RecordingCanvas measure;
        measure.setFontSize(8);
        const int w = measure.textWidth("i");
        const int h = measure.textHeight("A");
        // The trailing space belongs to the measured length, so a caption that was moved up ends a
        // space short of the baseline.
        const int t = measure.textWidth(std::string(c.caption) + " ");
        const RecordingCanvas::Call* text = textCall(canvas, c.caption);
        ASSERT_NE(text, nullptr);
        // Orientation is in tenths of a degree, so 2700 is text turned by 270 degrees, reading
        // downwards.
        EXPECT_EQ(text->font.Orientation, 2700);
        EXPECT_EQ(text->font.Color, RGB(136, 136, 136));
        // Text turned this way has its body to the left of its anchor. The anchor is therefore a
        // full text height, and half a narrow glyph more, to the right of the bar's edge at 70,
        // which keeps the letters off the bar.
        EXPECT_EQ(text->points.at(0).X, 70 + h + w / 2);
        const int natural = bar.YMin() + 2 * w;
        // Checks the case itself before its result: the measured widths must put the caption on
        // the side of the baseline that movedUp claims.
        EXPECT_EQ(natural + t > c.baseline, c.movedUp);
        EXPECT_EQ(text->points.at(0).Y, c.movedUp ? c.baseline - t : natural);
        // The turned font must not stay on the canvas, or whatever is drawn next would be turned
        // too.
        EXPECT_EQ(canvas.font().Orientation, 0);

        bool filled = false;
        bool connector = false;
        // Both flags are assigned, not accumulated, so the last orange rectangle and the last
        // orange line decide. The rectangle is ordered top to bottom whichever way the bar runs,
        // while the connector always lies at the end level, FY2.
        for (const RecordingCanvas::Call& call : canvas.calls()) {
            if (call.kind == RecordingCanvas::Kind::FillRect && call.brush.Color == orange)
                filled = call.rect == TRect{50, std::min(c.fy1, c.fy2), 70, std::max(c.fy1, c.fy2)};
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == orange)
                connector = call.points.at(0) == TPoint{50, c.fy2} &&
                            call.points.at(1) == TPoint{130, c.fy2};
        }
        EXPECT_TRUE(filled);
        EXPECT_TRUE(connector);
    }
}

TEST(NBMarkupText, RunsTakeTheirFontsAndTheSizeShrinksToFit) {
    // The marks split the text into four runs: ab plain, cd bold and coloured after ^, ef plain
    // again after #, and gh small after ~. The marks themselves are not drawn.
    const std::string text = "ab^cd#ef~gh";
    // The widths cover text that fits at the full 16, text that has to shrink, and a width so
    // small that the size stops at 1. A size of -1 means that the expected value is worked out
    // from measured widths.
    const struct {
        int width;
        int size;
    } cases[] = {{1000, 16}, {60, -1}, {3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        RecordingCanvas canvas;
        canvas.brush() = {clWhite, BrushStyle::Solid};
        const TRect rect{10, 100, 10 + c.width, 140};
        const int size = DrawNBMarkupText(canvas, rect, text, 16);
        // Fixed-pitch measures: the plain and small runs' width at a size, bold one more a glyph.
        auto widthAt = [](int s) {
            RecordingCanvas m;
            m.setFontSize(s);
            const int plain = m.textWidth("abef");
            m.font().Bold = true;
            const int bold = m.textWidth("cd");
            m.font().Bold = false;
            // The small run has 0.6 of the size, rounded: at 16 that is 9.6, so 10.
            m.setFontSize(static_cast<int>(Round(0.6 * s)));
            return plain + bold + m.textWidth("gh");
        };
        if (c.size > 0) {
            EXPECT_EQ(size, c.size);
        } else {
            // The size must be the largest that fits: the text is narrower than the rectangle at
            // this size and no longer so at the next one up.
            EXPECT_LT(widthAt(size), c.width);
            EXPECT_GE(widthAt(size + 1), c.width);
        }
        // The glyphs are drawn with a clear brush, as checked below, and the solid brush set
        // before the call must be back afterwards.
        EXPECT_EQ(canvas.brush().Style, BrushStyle::Solid);

        std::vector<const RecordingCanvas::Call*> glyphs;
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text) glyphs.push_back(&call);
        // Each letter is a text call of its own, so an index picks a run: 0 and 1 are ab, 2 and 3
        // cd, 4 and 5 ef, 6 and 7 gh.
        ASSERT_EQ(glyphs.size(), 8u);
        std::string drawn;
        for (const auto* g : glyphs) drawn += g->text;
        EXPECT_EQ(drawn, "abcdefgh");
        EXPECT_EQ(glyphs[0]->points.at(0).X, 10);
        // At size 1 the fixed-pitch glyphs have no width and the small run no smaller size.
        if (size < 2) continue;
        for (std::size_t i = 1; i < glyphs.size(); ++i)
            EXPECT_GT(glyphs[i]->points.at(0).X, glyphs[i - 1]->points.at(0).X);
        EXPECT_EQ(glyphs[0]->brush.Style, BrushStyle::Clear);
        EXPECT_FALSE(glyphs[0]->font.Bold);
        EXPECT_TRUE(glyphs[2]->font.Bold);
        EXPECT_EQ(glyphs[2]->font.Color, RGB(78, 147, 208));
        EXPECT_FALSE(glyphs[4]->font.Bold);
        EXPECT_LT(glyphs[6]->font.Height, glyphs[0]->font.Height);
        // Plain text is centred on the rectangle; small text stands lower.
        const int height = glyphs[0]->font.Height;
        // 240 is the rectangle's top and bottom added, 100 + 140, so half of it less the height is
        // the top of centred text. A height of 16 would start at 112.
        EXPECT_EQ(glyphs[0]->points.at(0).Y, static_cast<int>(Round((240 - height) / 2.0)));
        EXPECT_GT(glyphs[6]->points.at(0).Y, glyphs[0]->points.at(0).Y);
    }
}

// The first entry with this caption decides. It has to be both added to the menu and enabled; a
// menu with no such entry gives false.
bool nbMenuShows(PageMenuKind kind, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == "N Balance")
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

TEST_F(NBalanceOnSystem3Wet, TheFarmAndPlanMenusOpenThePage) {
    const PageMenuFacts facts;
    const TDisplayFrameController controller;
    const struct {
        PageMenuKind kind;
        TStoreObject* object;
    } reaches[] = {{PageMenuKind::Farm, &m_farm}, {PageMenuKind::Plan, &plan()}};
    for (const auto& r : reaches) {
        EXPECT_TRUE(nbMenuShows(r.kind, facts));
        // The page is found by its menu caption, and the class descriptor is compared by address,
        // so it must be the very one TFrameNBalance hands out.
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, "N Balance");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass, &TFrameNBalance::Class());
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(r.object);
        // A cast to a reference throws if the created view is another type, so the checks after it
        // work on the right page.
        auto& page = dynamic_cast<TFrameNBalance&>(*view);
        EXPECT_EQ(page.Plan(), &plan());
        EXPECT_EQ(page.FairReport().SelGroup(), 0);
    }
}

TEST_F(NBalanceOnSystem3Wet, TheSubButtonsSwitchBetweenTheDashboardAndTheTable) {
    TFrameNBalance screen;
    screen.SetSelObject(&m_farm);
    EXPECT_TRUE(screen.PlotButtonDown());
    // True picks the table and false the dashboard, and the report's selected group follows.
    screen.ClickSubButton(true);
    EXPECT_EQ(screen.FairReport().SelGroup(), 1);
    EXPECT_TRUE(screen.TableButtonDown());
    EXPECT_EQ(askNBCell(header(screen), 1, 0)->Text(), "Incoming");
    // The heading spans columns 1 to 4: the three incoming amounts and their total. The second
    // header row names the single columns, so 7 there is the feed going out.
    EXPECT_EQ(askNBCell(header(screen), 1, 0)->ColSpan, 4);
    EXPECT_EQ(askNBCell(header(screen), 9, 0)->Text(), "Balance");
    EXPECT_EQ(askNBCell(header(screen), 7, 1)->Text(), "Feed");
    screen.ClickSubButton(false);
    EXPECT_EQ(screen.FairReport().SelGroup(), 0);
}

}  // namespace
}  // namespace verdane::test
