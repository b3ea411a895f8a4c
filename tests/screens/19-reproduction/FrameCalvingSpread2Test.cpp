/*
 * Drives the calving spread editor through its own methods and checks what it shows against the
 * herd's records. The tests show a calving year, act by a typed cell, a drag, a menu item or a
 * setting, then read back cells, bars, records and the undo log. After an undo the editor is shown
 * again, so that it works from the restored records. In the totals band row 2 holds the numbers:
 * column 0 is the caption, columns 1 to n are the periods and column n + 1 is the total, so period
 * k sits in column k + 1.
 */
#include "screens/19-reproduction/FrameCalvingSpread2.h"

#include "Common/Calendar.h"
#include "MatingTestSupport.h"
#include "dairy/Dairy.h"
#include "herd/CalvingOut.h"
#include "herd/ReproSpread.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "shell/FrameReport.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Expected text colours of the totals numbers: red where actual calvings exceed the cows
// available, blue for an entered actual, grey for the model's own number.
constexpr TColor SpreadRed = RGB(255, 0, 0);
constexpr TColor SpreadBlue = RGB(0, 0, 255);
constexpr TColor SpreadGrey = RGB(128, 128, 128);

// The spread editor on the cows' calving year 2020, whose mating (19 October 2019) lies in the
// opening purchase's history and whose calvings fall in the run.
class SpreadEditor : public CowsMatingTest {
protected:
    // The editor reads the remembered resolution and view as it is made.
    struct RememberedReset {
        // Resetting at both ends means a test neither inherits a resolution or view from an
        // earlier one nor leaves its own behind.
        RememberedReset() { TFrameCalvingSpread2::ResetRemembered(); }
        ~RememberedReset() { TFrameCalvingSpread2::ResetRemembered(); }
    };

    // The herd and the year are set before Refresh, which brings the display in line with them. It
    // can be called again within a test, after an undo or to change the year.
    TFrameCalvingSpread2& show(std::int32_t year = 2020) {
        m_editor.SetSelObject(&cows());
        m_editor.SetCalvingYear(year);
        m_editor.Refresh();
        return m_editor;
    }
    RAdudIvaruvBand& totals() { return m_editor.FairReport().GetGroups(0).Total(); }
    // The first period from the PSC on with calves at mating.
    int firstNumberedPeriod() {
        // The result is a zero-based period index, or -1 when no period qualifies, which callers
        // assert against before using it.
        for (int i = 0; i < m_editor.PeriodCount(); ++i) {
            const TReproPeriod& p = *m_editor.Periods()->GetPeriod(i);
            // Testing the last day rather than the first lets a period that straddles the PSC
            // count.
            if (p.Date2() >= m_editor.Mating()->PSC() && p.Mating().Number() > 0) return i;
        }
        return -1;
    }
    // The mating records of the period's days, as day and calving %.
    std::vector<std::pair<int, float>> recordsOf(std::int32_t day1, std::int32_t day2) {
        // Copies the values out, so a list taken before an edit stays unchanged and can be
        // compared with one taken afterwards.
        std::vector<std::pair<int, float>> list;
        TMatingRecordList& records = m_editor.Spread()->Records();
        const std::int32_t psc = m_editor.Mating()->PSC();
        for (int i = 0; i < records.Count(); ++i) {
            const TMatingRecord& r = *records.Record(i);
            // A record's day is an offset from the PSC, while the limits are dates, so the PSC is
            // added first. With a PSC of 44000, day 3 is date 44003. Both limits are included.
            if (psc + r.Day() >= day1 && psc + r.Day() <= day2)
                list.emplace_back(r.Day(), r.CalvingPct());
        }
        return list;
    }
    // The limits are set far apart to take in the whole list, for comparisons before and after a
    // change.
    std::vector<std::pair<int, float>> allRecords() { return recordsOf(-100000, 100000); }

    // Must stay declared before the editor: members are built in this order and destroyed in
    // reverse, so the reset runs before the editor reads the remembered settings and again once it
    // is gone.
    RememberedReset m_reset;
    TFrameCalvingSpread2 m_editor;
};

TEST_F(SpreadEditor, AnUnmatedMatingShowsNoBarsHandlesNumbersOrRate) {
    // Changed before the editor is shown, so the first Refresh already meets an unmated mating.
    historyMating().SetMated(false);
    TFrameCalvingSpread2& editor = show();
    ASSERT_GT(editor.PeriodCount(), 0);
    EXPECT_TRUE(editor.Bars().empty());
    EXPECT_TRUE(editor.Handles().empty());
    EXPECT_FALSE(editor.InCalfVisible());
    EXPECT_FALSE(editor.LoadEnabled());
    // The bound of PeriodCount() + 1 takes in the total column, which must be blank and closed to
    // typing too.
    for (int col = 1; col <= editor.PeriodCount() + 1; ++col) {
        TReportCellDraw& cell = bandCell(totals(), 2, col);
        EXPECT_EQ(cell.Text(), "") << col;
        EXPECT_NE(cell.State(), TCellState::csEditable) << col;
    }
}

TEST_F(SpreadEditor, AtMatingShowsTheForecastWithHeaderStyledPeriodsBeforePSC) {
    TFrameCalvingSpread2& editor = show();
    ASSERT_TRUE(editor.Mating()->Mated());
    EXPECT_EQ(bandCell(totals(), 0, 0).Text(), "Period");
    EXPECT_EQ(bandCell(totals(), 2, 0).Text(), "Forecast from mating results");
    const int n = editor.PeriodCount();
    EXPECT_EQ(bandCell(totals(), 0, n + 1).Text(), "Total");
    EXPECT_EQ(bandCell(totals(), 2, n + 1).AsInteger(), editor.Mating()->Spread().Weeks().Number());
    // A spare cell given the report's header style supplies the expected colour, so the test
    // follows that style instead of fixing a value.
    TReportCellDraw header(&editor.FairReport());
    TFrameReport::InitHeader2Cell(header, TReportFormat::rfEdit);
    const std::int32_t psc = editor.Mating()->PSC();
    int before = 0;
    int after = 0;
    std::int32_t largest = 0;
    for (int col = 1; col <= n; ++col) {
        const TReproPeriod& period = *editor.PeriodOfColumn(col);
        EXPECT_EQ(bandCell(totals(), 0, col).Text(), period.Caption1);
        TReportCellDraw& cell = bandCell(totals(), 2, col);
        // Only a period that ends before the PSC is styled as a header. One that contains the PSC
        // is editable and counts as after.
        if (period.Date2() < psc) {
            ++before;
            EXPECT_NE(cell.State(), TCellState::csEditable) << col;
            EXPECT_EQ(cell.Color, header.Color) << col;
            EXPECT_EQ(cell.Text(), "") << col;
        } else {
            ++after;
            EXPECT_EQ(cell.State(), TCellState::csEditable) << col;
            EXPECT_EQ(cell.Color, clWhite) << col;
            EXPECT_EQ(cell.AsInteger(), period.Mating().Number()) << col;
            largest = std::max(largest, period.Mating().Number());
        }
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    EXPECT_EQ(editor.BarColor(), RGB(236, 151, 151));
    // Every period has a bar, even those before the PSC, but only the editable ones get a handle
    // to drag.
    EXPECT_EQ(static_cast<int>(editor.Bars().size()), n);
    EXPECT_EQ(static_cast<int>(editor.Handles().size()), after);
    // The axis leaves a tenth of headroom above the tallest period: a largest number of 100 gives
    // an axis of 110.
    EXPECT_FLOAT_EQ(editor.AxisMax(), 1.1f * static_cast<float>(largest));
    EXPECT_TRUE(editor.InCalfVisible());
    EXPECT_TRUE(editor.LoadEnabled());
    // By default nearbyint rounds halves to the even number, so a rate of 78.5 would be expected
    // as 78% and 79.5 as 80%.
    EXPECT_EQ(editor.InCalfCaption(), "  6-week in-calf rate: " +
                                          std::to_string(static_cast<int>(std::nearbyint(
                                              editor.Spread()->Weeks().SixWeekRate()))) +
                                          "%");
}

TEST_F(SpreadEditor, TheTotalsBandShadowsItsFootAndTheTotalsRightEdge) {
    TFrameCalvingSpread2& editor = show();
    const int n = editor.PeriodCount();
    // With at least two periods, columns 0, 1, n and n + 1 are four different columns.
    ASSERT_GT(n, 1);
    // A shadow is recognised as a visible line two wide; an ordinary grid line may be visible as
    // well, so visibility alone proves nothing.
    const auto shadowed = [](const TFrameSide& line) { return line.Visible && line.Width == 2; };
    for (const int col : {0, 1, n, n + 1}) {
        EXPECT_TRUE(shadowed(bandCell(totals(), 2, col).Frame.Bottom)) << col;
        // Only the band's last row carries the shadow at its foot; the row above must not.
        EXPECT_EQ(shadowed(bandCell(totals(), 1, col).Frame.Bottom), false) << col;
        for (const int row : {0, 1, 2})
            EXPECT_EQ(shadowed(bandCell(totals(), row, col).Frame.Right), col == n + 1)
                << row << "," << col;
    }
    // A period's two caption rows have no line between them.
    EXPECT_FALSE(bandCell(totals(), 0, 1).Frame.Bottom.Visible);
    EXPECT_FALSE(bandCell(totals(), 1, 1).Frame.Top.Visible);
    EXPECT_TRUE(bandCell(totals(), 1, 1).Frame.Bottom.Visible);
}

TEST_F(SpreadEditor, ADragBelowTheAxisSetsNoCalvesAndDeletesThePeriodsRecords) {
    TFrameCalvingSpread2& editor = show();
    const int k = firstNumberedPeriod();
    ASSERT_GE(k, 0);
    // The dates are kept because the records are looked up by day again after the drag has emptied
    // the period.
    const std::int32_t day1 = editor.Periods()->GetPeriod(k)->Date1();
    const std::int32_t day2 = editor.Periods()->GetPeriod(k)->Date2();
    ASSERT_FALSE(recordsOf(day1, day2).empty());
    const auto before = allRecords();
    editor.DragStart();
    // The farm stays suspended from DragStart until the drag ends, and the undo entry is already
    // written here, before any move.
    EXPECT_TRUE(m_farm.Suspended());
    EXPECT_EQ(lastEntry().Element(), "Calving Pattern");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    // A pointer below the axis gives a negative value, which is held at 0: -4 becomes no calves.
    editor.DragMove(k, -4.0f);
    EXPECT_EQ(editor.RubberBand().at(static_cast<std::size_t>(k)).Number, 0);
    // In pixels: a joined line per period, the moved one on the axis.
    const TXORLine& band = editor.XORLines().Current();
    ASSERT_EQ(band.Count(), editor.PeriodCount());
    EXPECT_EQ(band.GetItem(k).Y1, editor.Plot().AxisLeft().Position(0));
    // The first point has no earlier one to join to. The next line therefore picks item 1 when the
    // moved period is itself the first.
    EXPECT_FALSE(band.GetItem(0).AnyPrev);
    EXPECT_TRUE(band.GetItem(k > 0 ? k : 1).AnyPrev);
    editor.DragEnd(true);
    // Ending the drag clears the rubber band and resumes the farm, and the number reached by the
    // last move stands.
    EXPECT_EQ(editor.XORLines().Current().Count(), 0);
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(editor.Periods()->GetPeriod(k)->Mating().Number(), 0);
    EXPECT_TRUE(recordsOf(day1, day2).empty());

    // One undo takes back the whole drag, since it wrote a single entry at its start.
    undoLastEntry();
    show();
    EXPECT_EQ(allRecords(), before);
}

TEST_F(SpreadEditor, ACancelledDragLeavesTheRecordsAsBefore) {
    TFrameCalvingSpread2& editor = show();
    const int k = firstNumberedPeriod();
    ASSERT_GE(k, 0);
    const auto before = allRecords();
    editor.DragStart();
    // Moving to 0 first removes the period's records, so the second move and the cancel must cope
    // with records that are already gone.
    editor.DragMove(k, 0.0f);
    editor.DragMove(k, 40.0f);
    // The moves write to the records while the drag is still going on. Without this check, an
    // equal list after the cancel could simply mean that nothing had changed.
    ASSERT_NE(allRecords(), before);
    // Cancelling restores the records by itself: neither an undo nor a new Refresh is needed
    // before they are compared.
    editor.DragCancel();
    EXPECT_FALSE(m_farm.Suspended());
    EXPECT_EQ(allRecords(), before);
}

TEST_F(SpreadEditor, AnEditAtMatingSetsThePeriodsNumberUndoably) {
    TFrameCalvingSpread2& editor = show();
    const int k = firstNumberedPeriod();
    ASSERT_GE(k, 0);
    const auto before = allRecords();
    // A typed number is logged under "Calving", whereas a drag is logged under "Calving Pattern".
    typeInto(totals(), 2, k + 1, "0");
    EXPECT_EQ(lastEntry().Element(), "Calving");
    EXPECT_EQ(editor.Periods()->GetPeriod(k)->Mating().Number(), 0);
    undoLastEntry();
    show();
    EXPECT_EQ(allRecords(), before);

    // Not a number: refused after the grid's message, nothing written.
    CaughtMessages caught;
    // Counted after the undo above, so the comparison covers the refused text alone.
    const int entries = UndoLog().Count();
    typeInto(totals(), 2, k + 1, "many");
    EXPECT_EQ(caught.messages, std::vector<std::string>{"'many' is not a valid number."});
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_EQ(allRecords(), before);
}

TEST_F(SpreadEditor, AnActualSevenAtHalfFemalesDealsFourHeifersAndThreeBulls) {
    TFrameCalvingSpread2& editor = show();
    editor.SetView(TSpreadView::svCalving);
    ASSERT_TRUE(editor.CalvingViewEnabled());
    EXPECT_EQ(bandCell(totals(), 2, 0).Text(), "Forecast/Actual at calving");
    EXPECT_EQ(editor.BarColor(), RGB(192, 192, 192));
    int col = 0;
    for (int c = 1; c <= editor.PeriodCount(); ++c) {
        const TReproPeriod& p = *editor.PeriodOfColumn(c);
        // Looks for a ten-day period from the PSC on whose calves split evenly, either because it
        // has no mating records or because its female share is 50%. The daily figures expected
        // below hold only for such a period.
        if (p.DayCount() == 10 && p.Date1() >= editor.Mating()->PSC() &&
            (p.Mating().Count() == 0 || p.Mating().FemalePct() == 50.0f)) {
            col = c;
            break;
        }
    }
    ASSERT_GT(col, 0);
    const std::int32_t day1 = editor.PeriodOfColumn(col)->Date1();
    typeInto(totals(), 2, col, "7");
    EXPECT_EQ(lastEntry().Element(), "Calving");
    // Read from the herd's own calving records, not from the editor, to prove that the typed
    // number was stored.
    TCalvingRecordList& records = cows().CalvingOut().GetByYear(2020).Records();
    std::vector<int> heifers;
    std::vector<int> bulls;
    // Each of the ten days must have a heifer and a bull record, even where the actual number is
    // 0.
    for (std::int32_t day = day1; day < day1 + 10; ++day) {
        TCalvingRecord* heifer = records.FindByDaySex(day, true);
        TCalvingRecord* bull = records.FindByDaySex(day, false);
        ASSERT_NE(heifer, nullptr);
        ASSERT_NE(bull, nullptr);
        heifers.push_back(heifer->NumActual().Value());
        bulls.push_back(bull->NumActual().Value());
    }
    // Half of 7 is 3.5, dealt as 4 heifers and 3 bulls so that the sum stays 7. Each sex is laid
    // out one calf a day from the period's first day, leaving zeros on the later days.
    EXPECT_EQ(heifers, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bulls, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    TReportCellDraw& cell = bandCell(totals(), 2, col);
    EXPECT_EQ(cell.AsInteger(), 7);
    EXPECT_EQ(cell.TextColor, SpreadBlue);

    // Cleared: back to the model's numbers, in grey.
    typeInto(totals(), 2, col, "");
    EXPECT_FALSE(editor.PeriodOfColumn(col)->Calving().GetAnyActualNums(TSex1::sxAll));
    EXPECT_EQ(bandCell(totals(), 2, col).TextColor, SpreadGrey);

    // This takes back the clearing only, so the 7 entered before it is an actual number again.
    undoLastEntry();
    show();
    EXPECT_TRUE(editor.PeriodOfColumn(col)->Calving().GetAnyActualNums(TSex1::sxAll));
}

TEST_F(SpreadEditor, OverflowShowsRedNumbersAndTheWarning) {
    TFrameCalvingSpread2& editor = show();
    editor.SetView(TSpreadView::svCalving);
    const int col = editor.PeriodCount() / 2;
    // Far more calvings than the herd has cows, which turns the number red and raises exactly one
    // warning.
    typeInto(totals(), 2, col, "5000");
    EXPECT_EQ(bandCell(totals(), 2, col).TextColor, SpreadRed);
    ASSERT_EQ(editor.PanelWarning().Count(), 1);
    EXPECT_EQ(editor.PanelWarning().GetWarning(0).Caption,
              "Red numbers show where actual calvings exceed cows available.");
}

TEST_F(SpreadEditor, TheYearsActualTotalIsEnteredAndCleared) {
    TFrameCalvingSpread2& editor = show();
    editor.SetView(TSpreadView::svCalving);
    const int total = editor.PeriodCount() + 1;
    // The last column takes an actual total for the whole year, stored apart from the periods' own
    // numbers.
    typeInto(totals(), 2, total, "250");
    editor.Refresh();
    EXPECT_EQ(bandCell(totals(), 2, total).AsInteger(), 250);
    EXPECT_EQ(bandCell(totals(), 2, total).TextColor, SpreadBlue);
    // A lone space clears the total: the stored value ceases to exist rather than becoming 0, and
    // the model's number returns in grey.
    typeInto(totals(), 2, total, " ");
    editor.Refresh();
    EXPECT_FALSE(cows().CalvingOut().GetByYear(2020).Total().Exists());
    EXPECT_EQ(bandCell(totals(), 2, total).TextColor, SpreadGrey);
}

TEST_F(SpreadEditor, WidthsFollowTheResolution) {
    struct Case {
        TTimeRes res;
        int k;
        double maxColWidth;
        const char* caption;
    };
    // The width is (days * 5 + k) / 4, where k is five times the days of one period: 10, 7 or 1.
    // At ten-day periods over 100 days that is (500 + 50) / 4 = 137.5, with a margin of 27.5.
    const Case cases[] = {{TTimeRes::tr10Daily, 50, 5, "Period"},
                          {TTimeRes::trWeekly, 35, 7, "Week"},
                          {TTimeRes::trDaily, 5, 50, "Day"}};
    TFrameCalvingSpread2& editor = show();
    for (const Case& c : cases) {
        editor.SetTimeRes(c.res);
        const std::int32_t days = editor.Periods()->DayCount();
        EXPECT_FLOAT_EQ(editor.TotWidth(), static_cast<float>(days * 5 + c.k) / 4);
        EXPECT_FLOAT_EQ(editor.MarginWidth(), editor.TotWidth() / 5);
        EXPECT_DOUBLE_EQ(editor.FairReport().MaxColWidth, c.maxColWidth);
        EXPECT_EQ(bandCell(totals(), 0, 0).Text(), c.caption);
        // The two extra columns are the caption and the total.
        EXPECT_EQ(totals().ColCount(), editor.PeriodCount() + 2);
    }
    // The resolution set last is remembered outside the editor object, and the last case was
    // daily.
    EXPECT_EQ(TFrameCalvingSpread2::LastTimeRes(), TTimeRes::trDaily);
}

TEST_F(SpreadEditor, AWideTableScrollsAndEnteringAColumnKeepsItInView) {
    TFrameCalvingSpread2& editor = show();
    const int c = editor.PeriodCount() + 2;
    // Each column needs at least 30 pixels, so this width leaves 10 to spare and no scroll bar
    // appears.
    editor.SetClientWidth(30 * c + 10);
    EXPECT_FALSE(editor.ScrollVisible());
    const int w = 200;
    editor.SetClientWidth(w);
    ASSERT_TRUE(editor.ScrollVisible());
    EXPECT_EQ(editor.ScrollMax(), 30 * c);
    EXPECT_EQ(editor.ScrollPage(), w);
    EXPECT_EQ(editor.GridWidth(), 30 * c);
    // The margin shrinks with the part of the table in view. With 22 columns it is 20 * 200 / 660
    // / 5, about 1.21.
    EXPECT_FLOAT_EQ(editor.MarginWidth(), static_cast<float>(c - 2) * w / (30.0f * c) / 5);
    struct Case {
        int from;
        int col;
        int to;
    };
    // x = 30k: left of the view gives x + 60; past its right edge x - page + 90.
    const Case cases[] = {{300, 5, 210}, {0, 10, 300 - w + 90}, {100, 6, 100}};
    for (const Case& s : cases) {
        editor.SetScrollPos(s.from);
        // Column 5 starts at 150, left of a view from 300, so the view moves to 210. Column 10
        // starts at 300, beyond the view's end at 200, giving 190. Column 6 starts at 180, inside
        // 100 to 300, and nothing moves.
        editor.EnterTotalsCell(s.col);
        EXPECT_EQ(editor.ScrollPos(), s.to) << s.from << " " << s.col;
    }
}

TEST_F(SpreadEditor, TheCalvingViewIsDisabledForACalvingAfterTheRun) {
    TFrameCalvingSpread2& editor = show();
    editor.SetView(TSpreadView::svCalving);
    // The calving view is chosen while it is allowed; changing to a year that does not allow it
    // must drop the editor back to the mating view.
    show(2021);
    EXPECT_FALSE(editor.CalvingViewEnabled());
    EXPECT_EQ(editor.View(), TSpreadView::svMating);
}

TEST_F(SpreadEditor, ALockedEditorPlacesNoHandlesAndCannotLoad) {
    // Locked before it is shown, so the first Refresh already leaves out the handles. The bars
    // remain, as the spread may still be looked at.
    m_editor.SetLocked(true);
    TFrameCalvingSpread2& editor = show();
    EXPECT_FALSE(editor.Bars().empty());
    EXPECT_TRUE(editor.Handles().empty());
    EXPECT_FALSE(editor.LoadEnabled());
    const int k = firstNumberedPeriod();
    EXPECT_NE(bandCell(totals(), 2, k + 1).State(), TCellState::csEditable);
    const int entries = UndoLog().Count();
    // The drag is refused at its start, before the undo entry that an unlocked drag writes there.
    editor.DragStart();
    EXPECT_FALSE(editor.Dragging());
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(SpreadEditor, LoadingAnotherMatingsSpreadWritesAnEntryAndUndoes) {
    TFrameCalvingSpread2& editor = show();
    EXPECT_EQ(editor.OfferedYears(), (std::vector<std::int32_t>{2020, 2021}));
    editor.btnLoadClick();
    // The item is found by its caption and not by position, and -1 means that it was not offered.
    int item = -1;
    for (int i = 0; i < editor.mnuLoadMating().Count(); ++i)
        if (editor.mnuLoadMating().Item(i).Caption == "Cows Calving 2021") item = i;
    ASSERT_GE(item, 0);
    // The mating of 2020 is the one that calves in 2021. Cutting its spread to two weeks makes it
    // differ plainly from the spread being edited.
    keepWeeks(mating2020().Spread(), 2);
    const auto before = allRecords();
    // Calls the item's handler with the item itself as sender, as choosing it from the menu would.
    editor.mnuLoadMating().Item(item).OnClick(editor.mnuLoadMating().Item(item));
    EXPECT_EQ(lastEntry().Action(), "Load");
    EXPECT_EQ(lastEntry().Element(), "Calving Pattern");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    EXPECT_NE(allRecords(), before);
    undoLastEntry();
    show();
    EXPECT_EQ(allRecords(), before);
}

}  // namespace
}  // namespace verdane::test
