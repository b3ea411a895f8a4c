/*
 * Exercises the report grid, its groups and bands, and the drawing of single cells, with a fake
 * host and a recording canvas in place of a window. Bands exist at two levels: a group's band
 * takes unset sizes, spans and handlers from its report-level twin, and handlers fall back further
 * to the grid. Drawing a cell first runs a span pass over the band, then presets the cell, asks
 * OnGetCell, and paints or hands over to OnDrawCell. Since the span pass calls the same handler,
 * many call counts below include both rounds. Selection, focus and invalidation live in the grid
 * and reach the host through callbacks.
 */
#include "grid/cFairReport.h"

#include "GridFakes.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace verdane {
namespace {

using B = TBandType;

// Counts the grid's callbacks instead of acting on them, so a test can tell one repaint or paging
// write from several. The focus answer is a plain field, false until a test sets it.
class TestHost : public ReportGridHost {
public:
    void RequestRepaint() override { ++repaints; }
    bool HasFocus() const override { return hasFocus; }
    void SetPaintColor(TColor color) override { paintColor = color; }
    void PagingChanged() override { ++pagingWrites; }
    int repaints = 0;
    bool hasFocus = false;
    TColor paintColor = 0;
    int pagingWrites = 0;
};

TEST(RAdudIvaruv, ANewGridHasOneEmptyGroupAndReportBandsWithDefaultHeights) {
    RAdudIvaruv grid;
    ASSERT_EQ(grid.GroupCount(), 1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    EXPECT_EQ(group.Caption, "Group 0");
    EXPECT_EQ(group.GroupID, 0);
    EXPECT_EQ(group.PreGroupGap, -1);
    EXPECT_EQ(group.TopRow, -1);
    EXPECT_EQ(group.MaxColWidth, -1);
    EXPECT_EQ(group.MinColWidth, -1);
    EXPECT_TRUE(group.IncludeWhenPrinting);
    EXPECT_TRUE(group.IncludeWhenExporting);
    EXPECT_TRUE(group.BlankRowAfter);
    EXPECT_FALSE(group.IsPlot);
    EXPECT_FALSE(group.NewPage);

    // The expected height holds at both levels, because a fresh group band has no height of its
    // own that differs from its twin's.
    struct Case {
        TBandType type;
        int rowHeight;
    };
    const Case cases[] = {{B::btPageHeader, 10},  {B::btTitle, 25},      {B::btSubTitle, 14},
                          {B::btGroupHeader, 20}, {B::btColHeader, 14},  {B::btData, 14},
                          {B::btTotal, 14},       {B::btPageFooter, 10}, {B::btContinued, 10},
                          {B::btFootNote, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const RAdudIvaruvBand& band = grid.GetBand(c.type);
        EXPECT_EQ(band.BandType(), c.type);
        EXPECT_TRUE(band.Global());
        EXPECT_EQ(band.Group(), nullptr);
        EXPECT_EQ(band.RowCount(), 0);
        EXPECT_EQ(band.RowHeight(), c.rowHeight);
        EXPECT_FALSE(band.Exists());
        // A group returns null for a type it has no band for, such as btTitle, so the checks on
        // the group's own band run just where there is one.
        if (const RAdudIvaruvBand* own = group.GetBand(c.type)) {
            EXPECT_FALSE(own->Global());
            EXPECT_EQ(own->Group(), &group);
            EXPECT_EQ(own->Twin(), &band);
            EXPECT_EQ(own->RowCount(), 0);
            EXPECT_EQ(own->RowHeight(), c.rowHeight);
            EXPECT_FALSE(own->Exists());
        }
    }
    EXPECT_EQ(group.GetBand(B::btTitle), nullptr);
    EXPECT_EQ(grid.SelBandType(), B::btData);
    EXPECT_EQ(grid.SelGroup(), 0);
    EXPECT_EQ(grid.SelRow(), -1);
    EXPECT_EQ(grid.SelCol(), -1);
    EXPECT_EQ(grid.Paging(), TReportPaging::rpNone);
    EXPECT_EQ(grid.PreGroupGap, 20);
    EXPECT_EQ(grid.JobName, "Report");
    // A new grid starts out needing a layout, so later tests clear this flag by hand before they
    // check that something sets it again.
    EXPECT_TRUE(grid.NeedsCalc);
    EXPECT_EQ(grid.ScreenDest().DestType, TPrintDestType::dtScreen);
}

// A count of -1 means unset and falls to the twin. Zero counts as set, so it is not borrowed over
// but raised to the minimum: own 0 with twin 4 gives 1, not 4.
TEST(RAdudIvaruvBand, ColCountBorrowsFromTheTwinExceptInFootnotesAndIsAtLeastOne) {
    struct Case {
        const char* name;
        TBandType type;
        int own;
        int twin;
        int count;
    };
    const Case cases[] = {
        {"both unset", B::btData, -1, -1, 1},
        {"twin's", B::btData, -1, 4, 4},
        {"own", B::btData, 2, 4, 2},
        {"own zero", B::btData, 0, 4, 1},
        {"group header", B::btGroupHeader, -1, 3, 3},
        {"column header", B::btColHeader, -1, 3, 3},
        {"total", B::btTotal, -1, 3, 3},
        {"footnote never borrows", B::btFootNote, -1, 5, 1},
        {"footnote own", B::btFootNote, 2, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RAdudIvaruv grid;
        grid.GetBand(c.type).SetColCount(c.twin);
        RAdudIvaruvBand& band = *grid.GetGroups(0).GetBand(c.type);
        band.SetColCount(c.own);
        EXPECT_EQ(band.ColCount(), c.count);
    }
    // A report-level band has no twin to borrow from, so an unset count goes straight to the
    // minimum of 1.
    RAdudIvaruv grid;
    grid.Title().SetColCount(-1);
    EXPECT_EQ(grid.Title().ColCount(), 1);
}

TEST(RAdudIvaruvBand, RowCountRowHeightAndHtmlClassBorrowUntilSet) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& twin = grid.FootNote();
    RAdudIvaruvBand& band = grid.GetGroups(0).FootNote();
    // Only the twin is written here; the group band must report these values without having stored
    // them.
    twin.SetRowCount(3);
    twin.SetRowHeight(12);
    twin.SetHTMLClass("notes");
    EXPECT_EQ(band.RowCount(), 3);
    EXPECT_EQ(band.RowHeight(), 12);
    EXPECT_EQ(band.HTMLClass(), "notes");
    // Existence follows the effective row count, so three borrowed rows are enough to make the
    // group band exist.
    EXPECT_TRUE(band.Exists());
    // For rows, zero is a real value of the band's own: it hides the twin's 3 rows and is not
    // raised to 1 as a column count would be. This is how one group can switch off a band that the
    // report defines.
    band.SetRowCount(0);
    band.SetRowHeight(9);
    band.SetHTMLClass("own");
    EXPECT_EQ(band.RowCount(), 0);
    EXPECT_EQ(band.RowHeight(), 9);
    EXPECT_EQ(band.HTMLClass(), "own");
    EXPECT_FALSE(band.Exists());
}

// Which of the band's, the twin's and the report's handler a lookup finds.
template <class Event, class Call>
void expectLookup(Event RAdudIvaruvBand::*own, Event RAdudIvaruv::*report,
                  const Event& (RAdudIvaruvBand::*lookup)() const, Call call) {
    // The handlers are installed from the weakest level to the strongest, with a lookup after each
    // step. Installed the other way round, the band's own handler would hide the other two and the
    // log could not show the order.
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    RAdudIvaruvBand& twin = grid.Data();
    std::vector<std::string> calls;
    // With no handler at any level the lookup still returns a reference, to an empty event, so
    // callers test it before calling.
    EXPECT_FALSE((band.*lookup)());
    grid.*report = call([&] { calls.push_back("report"); });
    call((band.*lookup)(), grid);
    twin.*own = call([&] { calls.push_back("twin"); });
    call((band.*lookup)(), grid);
    band.*own = call([&] { calls.push_back("own"); });
    call((band.*lookup)(), grid);
    // A report-level band without a handler of its own falls to the report's event.
    call((grid.Title().*lookup)(), grid);
    // The first three entries come from the group band as each level is added. The fourth comes
    // from the title, whose lookup must not pick up the handlers set on the data bands.
    EXPECT_EQ(calls, (std::vector<std::string>{"report", "twin", "own", "report"}));
}

// Each Make below builds a handler of one event type that runs a note, and calls one.
TEST(RAdudIvaruvBand, HandlersAreTheBandsOwnThenTheTwinsThenTheReports) {
    {
        SCOPED_TRACE("OnGetCell");
        // The two overloads let expectLookup stay independent of the event's signature: one wraps
        // a note in a handler of the right type, the other fires an event with a suitable cell.
        struct Make {
            TCellEvent operator()(std::function<void()> note) const {
                return [note](RAdudIvaruv&, TReportCell&) { note(); };
            }
            void operator()(const TCellEvent& event, RAdudIvaruv& grid) const {
                // The drawing cell serves as the argument for every event type here, since it
                // converts to the plain, editing and identifying cell types that the other
                // handlers take.
                TReportCellDraw probe(&grid);
                event(grid, probe);
            }
        };
        expectLookup(&RAdudIvaruvBand::OnGetCell, &RAdudIvaruv::OnGetCell,
                     &RAdudIvaruvBand::GetOnGetCell, Make{});
    }
    {
        SCOPED_TRACE("OnDrawCell");
        struct Make {
            TCellDrawEvent operator()(std::function<void()> note) const {
                return [note](RAdudIvaruv&, TReportCellDraw&) { note(); };
            }
            void operator()(const TCellDrawEvent& event, RAdudIvaruv& grid) const {
                TReportCellDraw probe(&grid);
                event(grid, probe);
            }
        };
        expectLookup(&RAdudIvaruvBand::OnDrawCell, &RAdudIvaruv::OnDrawCell,
                     &RAdudIvaruvBand::GetOnDrawCell, Make{});
    }
    {
        SCOPED_TRACE("OnAfterEdit");
        struct Make {
            TCellEditEvent operator()(std::function<void()> note) const {
                return [note](RAdudIvaruv&, TReportCellEdit&) { note(); };
            }
            void operator()(const TCellEditEvent& event, RAdudIvaruv& grid) const {
                TReportCellDraw probe(&grid);
                event(grid, probe);
            }
        };
        expectLookup(&RAdudIvaruvBand::OnAfterEdit, &RAdudIvaruv::OnAfterEdit,
                     &RAdudIvaruvBand::GetOnAfterEdit, Make{});
    }
    // The six remaining events share one signature, so a single builder serves them all and the
    // table below needs just the member pointers.
    struct MakeNotify {
        TCellNotifyEvent operator()(std::function<void()> note) const {
            return [note](RAdudIvaruv&, TReportCellID&) { note(); };
        }
        void operator()(const TCellNotifyEvent& event, RAdudIvaruv& grid) const {
            TReportCellDraw probe(&grid);
            event(grid, probe);
        }
    };
    // Holds the band's field, the grid's field and the band's lookup for one event. All three must
    // name the same event, or the test would compare unrelated handlers.
    struct NotifyCase {
        const char* name;
        TCellNotifyEvent RAdudIvaruvBand::*own;
        TCellNotifyEvent RAdudIvaruv::*report;
        const TCellNotifyEvent& (RAdudIvaruvBand::*lookup)() const;
    };
    const NotifyCase cases[] = {
        {"OnClick", &RAdudIvaruvBand::OnClick, &RAdudIvaruv::OnClick, &RAdudIvaruvBand::GetOnClick},
        {"OnDblClick", &RAdudIvaruvBand::OnDblClick, &RAdudIvaruv::OnDblClick,
         &RAdudIvaruvBand::GetOnDblClick},
        {"OnEditCell", &RAdudIvaruvBand::OnEditCell, &RAdudIvaruv::OnEditCell,
         &RAdudIvaruvBand::GetOnEditCell},
        {"OnEllipsis", &RAdudIvaruvBand::OnEllipsis, &RAdudIvaruv::OnEllipsis,
         &RAdudIvaruvBand::GetOnEllipsis},
        {"OnEnterCell", &RAdudIvaruvBand::OnEnterCell, &RAdudIvaruv::OnEnterCell,
         &RAdudIvaruvBand::GetOnEnterCell},
        {"OnExitCell", &RAdudIvaruvBand::OnExitCell, &RAdudIvaruv::OnExitCell,
         &RAdudIvaruvBand::GetOnExitCell},
    };
    for (const NotifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectLookup(c.own, c.report, c.lookup, MakeNotify{});
    }
}

// A handler that counts its calls and gives the cells of `spans` their spans.
struct SpanHandler {
    struct Span {
        int col, row, cols, rows;
    };
    SpanHandler() = default;
    explicit SpanHandler(std::vector<Span> given) : spans(std::move(given)) {}
    std::vector<Span> spans;
    // Records column and row of each request in order, so tests can check which cells were asked
    // as well as how many.
    std::vector<std::pair<int, int>> asked;
    // The returned event captures this, so the SpanHandler must stay alive and in place for as
    // long as the band may call it.
    TCellEvent handler() {
        return [this](RAdudIvaruv&, TReportCell& cell) {
            asked.push_back({cell.Col, cell.Row});
            // A cell that is not listed keeps the span it arrived with.
            for (const Span& span : spans)
                if (span.col == cell.Col && span.row == cell.Row) {
                    cell.ColSpan = span.cols;
                    cell.RowSpan = span.rows;
                }
            // Column 1 gets a weight unlike the default of 1, so a test can see that weights were
            // taken from the handler and stored under the right column.
            if (cell.Col == 1) cell.ColWidth = 2.5;
        };
    }
};

// The pass visits the full band once, 3 columns by 2 rows making 6 requests, and keeps its result
// until the band is touched or reset.
TEST(RAdudIvaruvBand, TheSpanPassAsksEveryCellAndStoresSpansAndWeights) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    band.SetColCount(3);
    band.SetRowCount(2);
    SpanHandler spans({{0, 0, 2, 1}, {2, 0, 1, 2}});
    band.OnGetCell = spans.handler();
    band.EnsureSpanInfo(true);
    EXPECT_TRUE(band.HasSpanInfo());
    EXPECT_EQ(spans.asked.size(), 6u);
    EXPECT_EQ(band.ColWidths, (std::vector<double>{1, 2.5, 1}));
    // Two of the six cells have a span other than one by one, and just those two are stored; a
    // cell without an entry, such as (1, 1), answers 1.
    ASSERT_EQ(band.StoreSpan().size(), 2u);
    EXPECT_EQ(band.GetColSpan(0, 0), 2);
    EXPECT_EQ(band.GetRowSpan(0, 0), 1);
    EXPECT_EQ(band.GetRowSpan(2, 0), 2);
    EXPECT_EQ(band.GetColSpan(1, 1), 1);
    // The stored result is reused, so the count of requests stays at 6.
    band.EnsureSpanInfo(true);
    EXPECT_EQ(spans.asked.size(), 6u);

    band.ResetSpanInfo();
    EXPECT_FALSE(band.HasSpanInfo());
    EXPECT_TRUE(band.StoreSpan().empty());
    // After a reset the query answers the default of 1 and does not start a new pass by itself.
    EXPECT_EQ(band.GetColSpan(0, 0), 1);
}

// With FastDraw the pass costs 3 requests instead of 15. The weights are still taken from row 0,
// but the 2 by 2 span that the handler gives cell (0, 0) is dropped.
TEST(RAdudIvaruvBand, FastDrawAsksRowZeroOnlyAndStoresNoSpans) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    band.SetColCount(3);
    band.SetRowCount(5);
    band.FastDraw = true;
    SpanHandler spans({{0, 0, 2, 2}});
    band.OnGetCell = spans.handler();
    band.EnsureSpanInfo(true);
    EXPECT_EQ(spans.asked, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(band.ColWidths, (std::vector<double>{1, 2.5, 1}));
    EXPECT_TRUE(band.StoreSpan().empty());
}

// The weight list is still filled to the column count, one entry per column, so code that indexes
// it by column needs no special case for a band without a handler.
TEST(RAdudIvaruvBand, WithoutAHandlerEveryWeightIsOne) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    band.SetColCount(4);
    band.EnsureSpanInfo(true);
    EXPECT_EQ(band.ColWidths, (std::vector<double>(4, 1.0)));
}

// The group bands borrow columns, rows and handler from the report-level band, so a change there
// makes their stored span results stale as well.
TEST(RAdudIvaruvBand, AReportLevelColCountRerunsTheGroupsSpanPasses) {
    RAdudIvaruv grid;
    grid.SetGroupCount(2);
    SpanHandler spans;
    grid.Data().SetRowCount(1);
    grid.Data().OnGetCell = spans.handler();
    for (int g = 0; g < 2; ++g) grid.GetGroups(g).Data().EnsureSpanInfo(true);
    // One request for each of two groups, with one column and one row.
    EXPECT_EQ(spans.asked.size(), 2u);
    grid.Data().SetColCount(2);
    for (int g = 0; g < 2; ++g) {
        EXPECT_FALSE(grid.GetGroups(g).Data().HasSpanInfo());
        grid.GetGroups(g).Data().EnsureSpanInfo(true);
    }
    // The second round asks 2 groups times 2 columns, 4 more requests; the first 2 are still in
    // the log.
    EXPECT_EQ(spans.asked.size(), 2u + 4u);
}

// Invalidation runs downward only: a group band drops its own result and leaves its sibling and
// its twin alone, while a touch on the twin also reaches the groups' bands.
TEST(RAdudIvaruvBand, TouchOnAGroupBandTouchesOnlyItself) {
    RAdudIvaruv grid;
    grid.SetGroupCount(2);
    // All three results must exist first, otherwise the checks for a cleared one would prove
    // nothing.
    grid.GetGroups(0).Total().EnsureSpanInfo(true);
    grid.GetGroups(1).Total().EnsureSpanInfo(true);
    grid.Total().EnsureSpanInfo(true);
    grid.GetGroups(0).Total().SetColCount(2);
    EXPECT_FALSE(grid.GetGroups(0).Total().HasSpanInfo());
    EXPECT_TRUE(grid.GetGroups(1).Total().HasSpanInfo());
    EXPECT_TRUE(grid.Total().HasSpanInfo());
    grid.Total().Touch();
    EXPECT_FALSE(grid.GetGroups(1).Total().HasSpanInfo());
}

TEST(RAdudIvaruvBand, SpansAreCutToTheBandAndFallBackToTheTwin) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& twin = grid.Data();
    twin.SetColCount(5);
    twin.SetRowCount(4);
    // The first two spans reach past the band of 5 columns by 4 rows on purpose; the third fits
    // and serves the twin lookup below.
    SpanHandler spans({{3, 0, 3, 1}, {0, 2, 1, 5}, {1, 1, 2, 2}});
    twin.OnGetCell = spans.handler();
    twin.EnsureSpanInfo(true);
    // Three columns at the last column but one: two.
    EXPECT_EQ(twin.GetColSpan(3, 0), 2);
    // Five rows from row 2 of four: two.
    EXPECT_EQ(twin.GetRowSpan(0, 2), 2);

    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    // The group band has run no pass of its own, so the answers that follow come from the twin's
    // stored spans.
    EXPECT_EQ(band.StoreSpan().size(), 0u);
    EXPECT_EQ(band.GetColSpan(1, 1), 2);
    EXPECT_EQ(band.GetRowSpan(1, 1), 2);
    EXPECT_EQ(band.GetColSpan(0, 0), 1);
    EXPECT_EQ(band.GetRowSpan(0, 0), 1);
    // The group band cuts the twin's span to its own counts.
    band.SetColCount(2);
    // Column 1 of two leaves a single column, so the twin's span of 2 is reported as 1.
    EXPECT_EQ(band.GetColSpan(1, 1), 1);
}

TEST(RAdudIvaruvBand, ARowSpanOfASkippedCellIsZero) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.Data();
    band.SetColCount(2);
    band.SetRowCount(3);
    // The arguments are column, row, columns and rows. A cell has at most one entry and the first
    // one stays, so the second call, with 1 row, changes nothing.
    band.AddSkip(1, 1, 0, 0);
    band.AddSkip(1, 1, 0, 1);
    ASSERT_EQ(band.StoreSkip().size(), 1u);
    EXPECT_EQ(band.StoreSkip()[0].Cols, 0);
    EXPECT_EQ(band.StoreSkip()[0].Rows, 0);
    EXPECT_TRUE(band.IsSkipped(1, 1));
    // Zero rows mark a cell covered by another one's span. The column span of the same cell still
    // answers 1, so only the row span tells the two apart.
    EXPECT_EQ(band.GetRowSpan(1, 1), 0);
    EXPECT_EQ(band.GetRowSpan(0, 1), 1);
    EXPECT_EQ(band.GetColSpan(1, 1), 1);
}

// Reset returns sizes to unset, so the count falls to the minimum of 1 and the height to the
// default of 14. It drops the draw and after-edit handlers but keeps those for content and clicks.
TEST(RAdudIvaruvBand, ResetClearsSizesSpansAndTwoHandlers) {
    RAdudIvaruv grid;
    RAdudIvaruvBand& band = grid.GetGroups(0).Data();
    band.SetColCount(3);
    band.SetRowCount(3);
    band.SetRowHeight(3);
    band.AddSkip(1, 1, 0, 0);
    band.EnsureSpanInfo(true);
    band.OnDrawCell = [](RAdudIvaruv&, TReportCellDraw&) {};
    band.OnAfterEdit = [](RAdudIvaruv&, TReportCellEdit&) {};
    band.OnGetCell = [](RAdudIvaruv&, TReportCell&) {};
    band.OnClick = [](RAdudIvaruv&, TReportCellID&) {};
    band.Reset();
    EXPECT_EQ(band.ColCount(), 1);
    EXPECT_EQ(band.RowCount(), 0);
    EXPECT_EQ(band.RowHeight(), 14);
    EXPECT_TRUE(band.StoreSkip().empty());
    EXPECT_FALSE(band.HasSpanInfo());
    EXPECT_FALSE(band.OnDrawCell);
    EXPECT_FALSE(band.OnAfterEdit);
    EXPECT_TRUE(band.OnGetCell);
    EXPECT_TRUE(band.OnClick);
}

// An invalid count is ignored before any reset happens. That matters because a valid count clears
// the bands, even when it equals the current one.
TEST(RAdudIvaruv, GroupCountBelowOneChangesNothing) {
    RAdudIvaruv grid;
    grid.GetGroups(0).Data().SetRowCount(4);
    grid.SetGroupCount(0);
    grid.SetGroupCount(-2);
    EXPECT_EQ(grid.GroupCount(), 1);
    EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 4);
}

TEST(RAdudIvaruv, GroupCountResetsEveryGroupRewritesPagingAndPullsTheSelectionBack) {
    TestHost host;
    RAdudIvaruv grid(&host);
    grid.SetGroupCount(3);
    EXPECT_EQ(grid.GetGroups(2).Caption, "Group 2");
    EXPECT_EQ(grid.GetGroups(2).Data().GroupID, 2);
    // Each field gets a value unlike its default, so the checks after the next count change can
    // separate what is reset from what survives. The caption is the one that survives.
    for (int g = 0; g < 3; ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.Caption = "Kept " + std::to_string(g);
        group.NewPage = true;
        group.IsPlot = true;
        group.PreGroupGap = 5;
        group.Data().SetRowCount(7);
        group.Data().OnDrawCell = [](RAdudIvaruv&, TReportCellDraw&) {};
    }
    // The selection is put in the last group, which the smaller count removes. The group comes
    // first because changing it clears the row.
    grid.SetSelGroup(2);
    grid.SetSelRow(4);
    // Earlier calls may already have written paging, so the check below compares with this
    // baseline and expects exactly one more.
    const int pagingWrites = host.pagingWrites;
    grid.SetGroupCount(2);
    EXPECT_EQ(grid.GroupCount(), 2);
    // Group 2 is gone, so the selection moves to the last one left, group 1, and the row is
    // cleared because it belonged to the removed group.
    EXPECT_EQ(grid.SelGroup(), 1);
    EXPECT_EQ(grid.SelRow(), -1);
    EXPECT_EQ(host.pagingWrites, pagingWrites + 1);
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const RAdudIvaruvGroup& group = grid.GetGroups(g);
        EXPECT_EQ(group.Caption, "Kept " + std::to_string(g));
        EXPECT_FALSE(group.NewPage);
        EXPECT_FALSE(group.IsPlot);
        EXPECT_EQ(group.PreGroupGap, -1);
        EXPECT_EQ(group.Data().RowCount(), 0);
        EXPECT_FALSE(group.Data().OnDrawCell);
    }
    // The same count resets too; the selection stays where it is valid.
    grid.GetGroups(0).Data().SetRowCount(7);
    // The row is chosen again after the shrink so that the repeated count has a valid selection to
    // preserve.
    grid.SetSelRow(3);
    grid.SetGroupCount(2);
    EXPECT_EQ(grid.GetGroups(0).Data().RowCount(), 0);
    EXPECT_EQ(grid.SelGroup(), 1);
    EXPECT_EQ(grid.SelRow(), 3);
}

// The height is written to the report-level bands and to each group's bands of the four listed
// types; the other types keep their defaults.
TEST(RAdudIvaruv, SetRowHeightLeavesGroupHeadersTitlesAndPageBands) {
    RAdudIvaruv grid;
    grid.SetGroupCount(2);
    grid.SetRowHeight(30);
    for (const TBandType type : {B::btColHeader, B::btData, B::btTotal, B::btFootNote}) {
        EXPECT_EQ(grid.GetBand(type).RowHeight(), 30);
        for (int g = 0; g < 2; ++g) EXPECT_EQ(grid.GetGroups(g).GetBand(type)->RowHeight(), 30);
    }
    // Lowering the twin afterwards shows that the group holds its own 30: had it merely borrowed,
    // it would now answer 5.
    grid.Data().SetRowHeight(5);
    EXPECT_EQ(grid.GetGroups(0).Data().RowHeight(), 30);
    EXPECT_EQ(grid.GroupHeader().RowHeight(), 20);
    EXPECT_EQ(grid.Title().RowHeight(), 25);
    EXPECT_EQ(grid.PageHeader().RowHeight(), 10);
    EXPECT_EQ(grid.SubTitle().RowHeight(), 14);
}

// The maximum uses effective counts, so the 6 columns borrowed from the report's column header
// beat the group's own 3 in the total band.
TEST(RAdudIvaruvGroup, MaxColCountIsTheLargestOfTheFiveBands) {
    RAdudIvaruv grid;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    EXPECT_EQ(group.MaxColCount(), 1);
    group.Total().SetColCount(3);
    grid.ColHeader().SetColCount(6);
    EXPECT_EQ(group.MaxColCount(), 6);
}

// Adding a sub-report links the very object that was passed in and sets its parent. The root is
// found through any number of levels, and a report without a parent is its own root.
TEST(RAdudIvaruv, SubReportsHangBelowTheirRoot) {
    RAdudIvaruv root;
    RAdudIvaruv child;
    RAdudIvaruv grandchild;
    root.AddSubReport(child);
    child.AddSubReport(grandchild);
    EXPECT_EQ(root.SubReportCount(), 1);
    EXPECT_EQ(&root.GetSubReport(0), &child);
    EXPECT_EQ(grandchild.ParentReport, &child);
    EXPECT_EQ(&grandchild.RootReport(), &root);
    EXPECT_EQ(&root.RootReport(), &root);
}

// Each channel keeps a fifth of its value and gains 204, which is 80 percent of 255: a channel of
// 0 becomes 204 and one of 255 stays 255. A system colour is turned into channels first; a gray of
// 160 gives 204 + 32 = 236.
TEST(RAdudIvaruv, ProcessColorFadesEightyPercentToWhite) {
    struct Case {
        const char* name;
        TColor color;
        TColor faded;
    };
    const Case cases[] = {{"black", clBlack, RGB(204, 204, 204)},
                          {"red", RGB(255, 0, 0), RGB(255, 204, 204)},
                          {"white", clWhite, clWhite},
                          {"system colour", clBtnShadow, RGB(236, 236, 236)}};
    RAdudIvaruv grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without fading the colour passes through untouched, so a system colour stays a system
        // colour.
        EXPECT_EQ(grid.ProcessColor(c.color), c.color);
        grid.SetFaded(true);
        EXPECT_EQ(grid.ProcessColor(c.color), c.faded);
        grid.SetFaded(false);
    }
}

TEST(RAdudIvaruv, SwitchesThatChangeTheLookInvalidateWhenChanged) {
    TestHost host;
    RAdudIvaruv grid(&host);
    // The flag starts out true, so it has to be cleared before a switch can be seen to set it.
    grid.NeedsCalc = false;
    // These three calls write the values the grid already has, and must cost neither a repaint nor
    // a new layout.
    grid.SetHideSelection(false);
    grid.SetFaded(false);
    grid.SetBorder(true);
    EXPECT_EQ(host.repaints, 0);
    EXPECT_FALSE(grid.NeedsCalc);
    grid.SetHideSelection(true);
    grid.SetFaded(true);
    grid.SetBorder(false);
    grid.SetBorderColor(clBlack);
    grid.SetRowSelect(true);
    // One repaint for each of the five real changes; they are not merged into one.
    EXPECT_EQ(host.repaints, 5);
    EXPECT_TRUE(grid.NeedsCalc);
}

TEST(RAdudIvaruv, FinishEditingHidesTheDropDownsAndSavesTheEditor) {
    // The log is declared before the grid because the fakes, which the grid owns, write to it and
    // must not outlive it.
    std::vector<std::string> log;
    TestHost host;
    RAdudIvaruv grid(&host);
    // Finishing with no drop-downs and no editor set must do nothing, since the grid starts
    // without them.
    grid.FinishEditing();
    grid.SetFairListForm(std::make_unique<testing::FakeListDropDown>(log, "list"));
    grid.SetFairDateForm(std::make_unique<testing::FakeDateDropDown>(log, "date"));
    grid.SetFairDateForm1(std::make_unique<testing::FakeDateDropDown>(log, "date1"));
    grid.SetFairReportEdit(std::make_unique<testing::FakeCellEditor>(log));
    grid.FinishEditing();
    // The order is part of the check: the drop-downs close first, and the editor is then
    // deactivated with its text saved.
    EXPECT_EQ(log, (std::vector<std::string>{"list hidden", "date hidden", "date1 hidden",
                                             "editor deactivated, saving"}));

    log.clear();
    grid.NeedsCalc = false;
    grid.BackColor1 = RGB(1, 2, 3);
    // Refreshing ends any editing in the same four steps before it passes the background colour to
    // the host and invalidates once.
    grid.Refresh(true);
    EXPECT_EQ(host.paintColor, RGB(1, 2, 3));
    EXPECT_EQ(log.size(), 4u);
    EXPECT_TRUE(grid.NeedsCalc);
    EXPECT_EQ(host.repaints, 1);
}

// The host is optional. Without one the grid still marks its layout as stale, reports no focus,
// and has nobody to ask for a repaint.
TEST(RAdudIvaruv, AHeadlessGridInvalidatesWithoutAHost) {
    RAdudIvaruv grid;
    grid.NeedsCalc = false;
    grid.Invalidate();
    EXPECT_TRUE(grid.NeedsCalc);
    EXPECT_FALSE(grid.Focused());
    grid.Refresh(false);
}

TEST(RAdudIvaruv, WritingANewSelGroupClearsTheSelectedRow) {
    RAdudIvaruv grid;
    grid.SetGroupCount(2);
    grid.SetSelRow(5);
    // Writing the group that is already selected must leave the row alone; only a real change
    // clears it.
    grid.SetSelGroup(0);
    EXPECT_EQ(grid.SelRow(), 5);
    grid.SetSelGroup(1);
    EXPECT_EQ(grid.SelRow(), -1);
    EXPECT_TRUE(grid.IsLastGroup());
    EXPECT_FALSE(grid.IsFirstGroup());
}

// ---- The cell request ----

struct DrawFixture {
    // The host must stand before the grid, because members are built in this order and the grid is
    // given the host's address.
    TestHost host;
    RAdudIvaruv grid{&host};
    RecordingCanvas canvas;
    // Gives the first group's band where the group has one of this type, otherwise the
    // report-level band, so one table can run through every type.
    RAdudIvaruvBand& band(TBandType type) {
        RAdudIvaruvBand* own = grid.GetGroups(0).GetBand(type);
        return own != nullptr ? *own : grid.GetBand(type);
    }
};

TEST(CellRequest, PresetsByBandTypeComeBeforeTheHandler) {
    struct Case {
        const char* name;
        TBandType type;
        bool framed;
        bool opaque;
        bool bold;
        bool shaded;
        bool bevel;
        TCellAlignment alignment;
        const char* text;
    };
    using A = TCellAlignment;
    const Case cases[] = {
        {"page header", B::btPageHeader, false, false, false, false, false, A::caCenter, ""},
        {"title", B::btTitle, true, true, true, false, false, A::caCenter, ""},
        {"subtitle", B::btSubTitle, true, true, false, false, false, A::caCenter, ""},
        {"group header", B::btGroupHeader, true, true, true, true, true, A::caCenter, "Calving"},
        {"column header", B::btColHeader, true, true, true, true, true, A::caCenter, ""},
        {"data", B::btData, true, true, false, false, false, A::caCenter, ""},
        {"total", B::btTotal, true, true, true, false, false, A::caCenter, ""},
        {"page footer", B::btPageFooter, false, false, false, false, false, A::caCenter, ""},
        {"continued", B::btContinued, true, true, false, true, true, A::caCenter, ""},
        {"footnote", B::btFootNote, false, true, false, false, false, A::caLeft, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawFixture f;
        f.grid.GetGroups(0).Caption = "Calving";
        RAdudIvaruvBand& band = f.band(c.type);
        band.SetRowCount(1);
        int calls = 0;
        // The first call comes from the span pass, which the first drawing of a band triggers.
        // Only the second belongs to the cell being drawn, and there the presets can be checked.
        band.OnGetCell = [&](RAdudIvaruv& sender, TReportCell& cell) {
            ++calls;
            if (calls == 1) return;  // the span pass
            EXPECT_EQ(&sender, &f.grid);
            EXPECT_EQ(cell.BandType(), c.type);
            EXPECT_EQ(cell.Frame.Top.Visible, c.framed);
            EXPECT_EQ(cell.Frame.Left.Visible, c.framed);
            EXPECT_EQ(cell.Opaque, c.opaque);
            EXPECT_EQ(cell.Bold, c.bold);
            EXPECT_EQ(cell.Shaded, c.shaded);
            EXPECT_EQ(cell.Bevel, c.bevel);
            EXPECT_EQ(cell.Alignment, c.alignment);
            EXPECT_EQ(cell.Text(), c.text);
            EXPECT_EQ(cell.Size, 8);
            // Turning the preset around shows that the handler has the last word: the presets are
            // not applied again after it returns.
            cell.Bold = !c.bold;
        };
        band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(band.Cell().Bold, !c.bold);
    }
}

// DrawCell takes row before column, unlike the span queries. After the rectangle come page number,
// page total, the lower limit of the page, the preview flag and the flags for first and last row.
TEST(CellRequest, TheCellGetsItsAddressPlaceAndPageBeforeTheHandler) {
    DrawFixture f;
    f.host.hasFocus = true;
    f.grid.SetGroupCount(2);
    RAdudIvaruvBand& band = f.grid.GetGroups(1).Total();
    band.SetColCount(3);
    band.SetRowCount(2);
    // The group must be selected before the row, because a new group resets the row to -1.
    f.grid.SetSelGroup(1);
    f.grid.SetSelBandType(B::btTotal);
    f.grid.SetSelRow(1);
    f.grid.SetSelCol(2);
    std::vector<std::string> seen;
    // Running the span pass before the handler is installed keeps it from asking this handler,
    // whose checks hold just for the real request.
    band.EnsureSpanInfo(false);
    band.OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        auto& drawn = static_cast<TReportCellDraw&>(cell);
        EXPECT_EQ(drawn.Canvas, &f.canvas);
        EXPECT_EQ(drawn.AsRect(), (TRect{10, 20, 60, 40}));
        EXPECT_EQ(cell.Group, 1);
        EXPECT_EQ(cell.Col, 2);
        EXPECT_EQ(cell.Row, 1);
        EXPECT_FALSE(cell.Preview);
        EXPECT_EQ(cell.Size, 7);
        EXPECT_EQ(cell.PageNum, 3);
        EXPECT_EQ(cell.PageTot, 4);
        EXPECT_FALSE(cell.FirstRow);
        EXPECT_TRUE(cell.LastRow);
        // Focus and selection are filled in before the handler runs, from the match of group,
        // band, row and column with the grid's selection and, for focus, the host's answer.
        EXPECT_TRUE(cell.Focused);
        EXPECT_TRUE(cell.Selected);
        seen.push_back("asked");
        // The state set here decides whether the selection is kept afterwards; a cell left in the
        // default state would lose it.
        cell.SetState(TCellState::csEditable);
    };
    band.DrawCell(f.canvas, 1, 2, {10, 20, 60, 40}, 3, 4, 1000, false, false, true);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(band.Cell().Selected);
    // The canvas is the request's only.
    EXPECT_EQ(band.Cell().Canvas, nullptr);
}

TEST(CellRequest, PrintedCellsAreSevenPointsInTheCanvassPixels) {
    DrawFixture f;
    // The resolution must be set before drawing, since the font's pixel height is worked out from
    // the canvas: 7 * 600 / 72 is 58.3, rounded to 58.
    f.canvas.setPixelsPerInch(600);
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetRowCount(1);
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetText("x"); };
    band.DrawCell(f.canvas, 0, 0, {0, 0, 500, 100}, 1, 1, 1000, false, true, true);
    std::vector<int> heights;
    // Comparing the whole list also checks that the text is drawn just once.
    for (const auto& call : f.canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text) heights.push_back(call.font.Height);
    // MulDiv(7, 600, 72)
    EXPECT_EQ(heights, std::vector<int>{58});
}

TEST(CellRequest, ADisplayCellIsNeverShownSelected) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetRowCount(1);
    // Row and column are enough, because a new grid already has group 0 and the data band
    // selected.
    f.grid.SetSelRow(0);
    f.grid.SetSelCol(0);
    // Without a handler the cell keeps the default state, which cannot be selected, so the
    // matching address is not enough.
    band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    EXPECT_FALSE(band.Cell().Selected);
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.SetState(TCellState::csSelectable);
    };
    band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    EXPECT_TRUE(band.Cell().Selected);
}

TEST(CellRequest, ASpanTakesTheRightEdgeOfItsLastColumnAndRowHeightsAndSkipsTheRest) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetColCount(4);
    band.SetRowCount(3);
    // The right edges are set by hand because no layout has run; a spanning cell reads its right
    // side from this list.
    band.X2 = {100, 200, 300, 400};
    SpanHandler spans({{1, 0, 2, 2}});
    band.OnGetCell = spans.handler();
    band.DrawCell(f.canvas, 0, 1, {100, 10, 200, 30}, 1, 1, 1000, true, true, false);
    // Columns 1 and 2 end at X2[2] = 300. The rectangle is 20 high, so two rows reach from 10 to
    // 50.
    EXPECT_EQ(band.Cell().AsRect(), (TRect{100, 10, 300, 50}));
    std::vector<std::pair<int, int>> skipped;
    for (const TStoreSpan& skip : band.StoreSkip()) {
        skipped.push_back({skip.Col, skip.Row});
        EXPECT_EQ(skip.Cols, 1);
        EXPECT_EQ(skip.Rows, 0);
    }
    // The spanning cell itself, (1, 0), is missing from the list: it has to be drawn, while the
    // other three cells of the block are covered.
    EXPECT_EQ(skipped, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {2, 1}}));
    // Drawing the cell again records nothing twice.
    band.DrawCell(f.canvas, 0, 1, {100, 10, 200, 30}, 1, 1, 1000, true, true, false);
    EXPECT_EQ(band.StoreSkip().size(), 3u);

    // A covered cell is neither asked nor drawn.
    f.canvas.clear();
    const std::size_t asked = spans.asked.size();
    // Row 1, column 2 lies inside the block, so the call returns before the handler is asked.
    band.DrawCell(f.canvas, 1, 2, {200, 30, 300, 50}, 1, 1, 1000, true, false, false);
    EXPECT_EQ(spans.asked.size(), asked);
    EXPECT_TRUE(f.canvas.calls().empty());
}

TEST(CellRequest, APageCutHidesTheBottomSide) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetColCount(2);
    band.SetRowCount(4);
    band.X2 = {100, 200};
    SpanHandler spans({{0, 1, 1, 3}});
    band.OnGetCell = spans.handler();
    // Three rows of 20 from 20 would end at 80, past the page's limit of 70. The cell is cut
    // there, and its bottom line is left out because the cell does not end on this page.
    band.DrawCell(f.canvas, 1, 0, {0, 20, 100, 40}, 1, 2, 70, false, false, false);
    EXPECT_EQ(band.Cell().Bottom, 70);
    EXPECT_FALSE(band.Cell().Frame.Bottom.Visible);
    EXPECT_TRUE(band.Cell().Frame.Top.Visible);
    // On the screen nothing is cut.
    band.ResetSpanInfo();
    // With the preview flag set the limit of 70 is not applied, so the cell keeps its full height
    // and its bottom line.
    band.DrawCell(f.canvas, 1, 0, {0, 20, 100, 40}, 1, 2, 70, true, false, false);
    EXPECT_EQ(band.Cell().Bottom, 80);
    EXPECT_TRUE(band.Cell().Frame.Bottom.Visible);
}

TEST(CellRequest, AColumnOfNoWeightDrawsNothing) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetColCount(2);
    band.SetRowCount(1);
    int asked = 0;
    band.OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        ++asked;
        if (cell.Col == 0) cell.ColWidth = 0;
        cell.SetText("x");
    };
    band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    // Both requests come from the span pass, one for each column. Drawing column 0 adds none,
    // because its stored weight of 0 stops it before the handler.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(f.canvas.calls().empty());
    band.DrawCell(f.canvas, 0, 1, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    // Column 1 has its weight, so drawing it asks the handler once more and puts something on the
    // canvas.
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(f.canvas.calls().empty());
}

TEST(CellRequest, OwnerDrawCallsOnDrawCellInsteadOfDrawing) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetRowCount(1);
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.OwnerDraw = true;
        cell.SetText("x");
    };
    band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    // An owner-drawn cell without a draw handler stays blank; the normal painting does not step
    // in.
    EXPECT_TRUE(f.canvas.calls().empty());
    int drawn = 0;
    // The handler sits on the grid, so this also runs the fallback from band to report. The cell
    // still carries the canvas and the text set by the content handler.
    f.grid.OnDrawCell = [&](RAdudIvaruv&, TReportCellDraw& cell) {
        ++drawn;
        EXPECT_EQ(cell.Canvas, &f.canvas);
        EXPECT_EQ(cell.Text(), "x");
    };
    band.DrawCell(f.canvas, 0, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(f.canvas.calls().empty());
}

TEST(CellRequest, ACellOutOfRangeIsNotAsked) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetRowCount(1);
    int asked = 0;
    band.OnGetCell = [&](RAdudIvaruv&, TReportCell&) { ++asked; };
    // Row 1 is past the single row here, and column 1 past the single column in the next call. The
    // range check comes before the span pass, or the count of requests would not stay 0.
    band.DrawCell(f.canvas, 1, 0, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    band.DrawCell(f.canvas, 0, 1, {0, 0, 50, 18}, 1, 1, 100, true, true, true);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(f.canvas.calls().empty());
}

TEST(CellRequest, IsCellSelectableAsksTheHandlerForTheState) {
    DrawFixture f;
    RAdudIvaruvBand& band = f.band(B::btData);
    band.SetColCount(2);
    band.SetRowCount(2);
    // Without a handler nothing can raise the default state, so no cell can be selected.
    EXPECT_FALSE(band.IsCellSelectable(0, 0));
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        EXPECT_EQ(cell.BandType(), B::btData);
        // Selectable and editable both count as selectable; cell (0, 0) gets neither and keeps the
        // default.
        if (cell.Col == 1 && cell.Row == 1) cell.SetState(TCellState::csSelectable);
        if (cell.Col == 0 && cell.Row == 1) cell.SetState(TCellState::csEditable);
    };
    EXPECT_FALSE(band.IsCellSelectable(0, 0));
    EXPECT_TRUE(band.IsCellSelectable(1, 1));
    EXPECT_TRUE(band.IsCellSelectable(0, 1));
    // This handler would accept any cell, so the three refusals below must come from the range
    // check on column and row.
    band.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetState(TCellState::csEditable); };
    EXPECT_FALSE(band.IsCellSelectable(2, 0));
    EXPECT_FALSE(band.IsCellSelectable(0, 2));
    EXPECT_FALSE(band.IsCellSelectable(-1, 0));
}

}  // namespace
}  // namespace verdane
