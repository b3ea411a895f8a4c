/*
 * Checks the mob link diagram: which links are marked as loops, where the mobs sit on their
 * circle, what is drawn, and how mobs and links come from a farm plan. Most tests build a small
 * graph by hand from a list of edges, then run EstablishLoops, PositionMobs and DrawMobs as
 * needed. The order matters: links need their mobs, loop marks need the links, and drawing uses
 * both the marks and the positions. The last tests fill the list from real mobs and events through
 * a fixture that keeps the same order.
 */
#include "screens/18-herd/UMobLinks.h"

#include "../../herd/MobTestSupport.h"
#include "farm/RemoteMob.h"
#include "herd/CalvingOut.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// The loop search as first written: every trail of unbounded links from every mob, each with
// its own copy of the path; a link met again marks the whole path. Exponential, so only for
// small graphs: the reference the linear search must equal.
void markByTrails(TLinkMob& mob, const std::vector<TLink*>& path) {
    for (int l = 0; l < mob.Links().Count(); ++l) {
        TLink* link = mob.Links().GetLink(l);
        // A bounded link ends the trail, so a cycle with one such link in it is never closed.
        if (link->Bounded) continue;
        if (std::find(path.begin(), path.end(), link) == path.end()) {
            // The copy keeps sibling branches apart: a link walked on one trail must not count as
            // walked on the next. A path never holds a link twice, so the recursion goes no deeper
            // than the number of links.
            std::vector<TLink*> copy = path;
            copy.push_back(link);
            markByTrails(*link->Dest, copy);
        } else {
            // Marks the lead-in as well as the cycle. With links 0-1 and 1-1, the trail from mob 0
            // meets 1-1 a second time and marks both. Marks are only set, never cleared, so the
            // graph must be newly built.
            for (TLink* walked : path) walked->Loop = true;
        }
    }
}

// Mob indexes into the list that build makes; a bounded edge stands for a link by number, the
// others for links by percentage.
struct Edge {
    int from;
    int to;
    bool isBounded = false;
};

void build(TLinkMobList& list, int mobs, const std::vector<Edge>& edges) {
    list.Clear();
    // All the mobs are added before the first link, since an edge may point to a mob with a higher
    // index.
    for (int m = 0; m < mobs; ++m) list.Add()->Name = "M" + std::to_string(m);
    for (const Edge& edge : edges) {
        TLink* link = list.GetMob(edge.from)->Links().Add();
        link->Dest = list.GetMob(edge.to);
        link->Mode = TLinkMode::lmTransfer;
        link->Bounded = edge.isBounded;
    }
}

// The marks run mob by mob and, within a mob, in the order its links were added. They match the
// order of the edges only when those are listed by ascending source mob, as in the table of cases
// below.
std::vector<bool> loops(const TLinkMobList& list) {
    std::vector<bool> marks;
    for (int m = 0; m < list.Count(); ++m)
        for (int l = 0; l < list.GetMob(m)->Links().Count(); ++l)
            marks.push_back(list.GetMob(m)->Links().GetLink(l)->Loop);
    return marks;
}

// A link is marked when following it can lead into a cycle. So A-B is marked in A-B-C-B though A
// lies outside the cycle, while B-C, which leaves the cycle A-B-A for good, is not. Two parallel
// links make no cycle.
TEST(MobLinkLoops, MarksCyclesAndTheWalksIntoThem) {
    struct Case {
        const char* name;
        int mobs;
        std::vector<Edge> edges;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"A-B-A by percentage", 2, {{0, 1}, {1, 0}}, {true, true}},
        {"A-B-A with one by number", 2, {{0, 1, true}, {1, 0}}, {false, false}},
        {"A-B-C-B", 3, {{0, 1}, {1, 2}, {2, 1}}, {true, true, true}},
        {"chain", 3, {{0, 1}, {1, 2}}, {false, false}},
        {"two links on one line", 2, {{0, 1}, {0, 1}}, {false, false}},
        {"self loop and a walk into it", 2, {{0, 1}, {1, 1}}, {true, true}},
        {"a walk out of a cycle", 3, {{0, 1}, {1, 0}, {1, 2}}, {true, true, false}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TLinkMobList list;
        build(list, row.mobs, row.edges);
        list.EstablishLoops();
        EXPECT_EQ(loops(list), row.expected);
        // AnyLoop must agree with the single marks: true when at least one is set.
        EXPECT_EQ(list.AnyLoop(),
                  std::find(row.expected.begin(), row.expected.end(), true) != row.expected.end());
    }
}

TEST(MobLinkLoops, EqualsTheSearchByTrailsOnRandomGraphs) {
    // A fixed seed gives the same 300 graphs on each run, so a graph number in a failure message
    // can be found again.
    std::mt19937 random(20260101);
    auto next = [&](int range) {
        return static_cast<int>(random() % static_cast<unsigned>(range));
    };
    for (int graph = 0; graph < 300; ++graph) {
        // One to five mobs and none to seven links keep the exponential search affordable.
        const int mobs = 1 + next(5);
        const int count = next(8);
        std::vector<Edge> edges;
        // Braces evaluate their items from left to right, so the draws come in a fixed order:
        // source, destination, then bounded for about one link in four. Self loops and parallel
        // links can occur.
        for (int e = 0; e < count; ++e) edges.push_back({next(mobs), next(mobs), next(4) == 0});
        TLinkMobList linear;
        build(linear, mobs, edges);
        linear.EstablishLoops();
        // The reference gets its own copy of the graph because both searches write to the same
        // Loop field.
        TLinkMobList reference;
        build(reference, mobs, edges);
        for (int m = 0; m < reference.Count(); ++m) markByTrails(*reference.GetMob(m), {});
        ASSERT_EQ(loops(linear), loops(reference)) << "graph " << graph;
    }
}

// Sixty mobs with a link to each other mob make 60 * 59 = 3540 links, far too many to walk trail
// by trail. Each pair is linked both ways, so every link lies on a cycle.
TEST(MobLinkLoops, DenseGraphMarksQuickly) {
    constexpr int Mobs = 60;
    std::vector<Edge> edges;
    for (int a = 0; a < Mobs; ++a)
        for (int b = 0; b < Mobs; ++b)
            if (a != b) edges.push_back({a, b});
    TLinkMobList list;
    build(list, Mobs, edges);
    const auto start = std::chrono::steady_clock::now();
    list.EstablishLoops();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
    for (bool mark : loops(list)) ASSERT_TRUE(mark);
}

// Mob m of n sits at angle m * 2 * pi / n, with y growing downwards. For mob 1 of 4 the angle is
// pi / 2: x = 200 + 50 * 0 = 200 and y = 100 - 50 * 1 = 50, above the centre.
TEST(MobLinkPositions, FollowTheCircleAnticlockwiseFromTheRight) {
    TLinkMobList list;
    list.CX = 200;
    list.CY = 100;
    list.Radius = 50;
    list.Add();
    list.PositionMobs();
    EXPECT_EQ(list.GetMob(0)->X, 250);
    EXPECT_EQ(list.GetMob(0)->Y, 100);
    EXPECT_FALSE(list.GetMob(0)->IsLeft);

    // Three more mobs make four. The positions depend on the count, so PositionMobs has to run
    // again after adding.
    for (int m = 0; m < 3; ++m) list.Add();
    list.PositionMobs();
    const std::pair<int, int> points[] = {{250, 100}, {200, 50}, {150, 100}, {200, 150}};
    // Mobs 1 and 3 both have x = 200, yet only mob 1 counts as left, so the side does not follow
    // from X alone.
    const bool left[] = {false, true, true, false};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(list.GetMob(m)->X, points[m].first);
        EXPECT_EQ(list.GetMob(m)->Y, points[m].second);
        EXPECT_EQ(list.GetMob(m)->IsLeft, left[m]);
    }
    EXPECT_FLOAT_EQ(list.GetMob(1)->Angle, static_cast<float>(std::numbers::pi / 2));
}

TEST(MobLinkDrawing, NamesBesideTheirPointsAndArrowsWithFilledHeads) {
    TLinkMobList list;
    // The link back is bounded, so there is no loop and both arrows keep the thin pen.
    build(list, 2, {{0, 1}, {1, 0, true}});
    list.GetMob(0)->Name = "Cows";
    list.GetMob(1)->Name = "Heifers";
    list.EstablishLoops();
    list.CX = 200;
    list.CY = 100;
    list.Radius = 100;
    list.PositionMobs();
    RecordingCanvas canvas;
    list.DrawMobs(canvas, nullptr, true);
    const int h = canvas.textHeight("Heifers");
    const int w = canvas.textWidth("Heifers");
    std::vector<RecordingCanvas::Call> texts;
    std::vector<RecordingCanvas::Call> lines;
    std::vector<RecordingCanvas::Call> heads;
    for (const auto& call : canvas.calls()) {
        if (call.kind == RecordingCanvas::Kind::Text) texts.push_back(call);
        if (call.kind == RecordingCanvas::Kind::Line) lines.push_back(call);
        if (call.kind == RecordingCanvas::Kind::Polygon) heads.push_back(call);
    }
    ASSERT_EQ(texts.size(), 2u);
    // Mob 0 is at (300, 100) and mob 1 at (100, 100). A right-hand name starts 12 pixels right of
    // its point, and a left-hand name ends 12 pixels left of its own, hence the text width in the
    // second check. Half the text height centres both on the point.
    EXPECT_EQ(texts[0].points[0], (TPoint{312, 100 - h / 2}));
    EXPECT_EQ(texts[1].points[0], (TPoint{100 - w - 12, 100 - h / 2}));
    EXPECT_EQ(texts[0].brush.Color, clWhite);
    // Each end pulled in by a tenth: from (300, 100) to (100, 100).
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (TPoint{280, 100}));
    EXPECT_EQ(lines[0].points[1], (TPoint{120, 100}));
    EXPECT_EQ(lines[0].pen.Color, RGB(0, 128, 0));
    EXPECT_EQ(lines[0].pen.Width, 1);
    ASSERT_EQ(heads.size(), 2u);
    // The head grows with the text height. Its tip is the end of the line, and its two back
    // corners lie s pixels back along the line and s to either side.
    const int s = static_cast<int>(std::lround(0.35 * h));
    const std::vector<TPoint> head = {{120, 100}, {120 + s, 100 + s}, {120 + s, 100 - s}};
    EXPECT_EQ(heads[0].points, head);
    EXPECT_EQ(heads[0].brush.Color, RGB(0, 128, 0));
    EXPECT_EQ(heads[0].brush.Style, BrushStyle::Solid);
}

TEST(MobLinkDrawing, LoopLinksAreDrawnWide) {
    TLinkMobList list;
    build(list, 2, {{0, 1}, {1, 0}});
    list.EstablishLoops();
    list.Radius = 100;
    list.PositionMobs();
    RecordingCanvas canvas;
    list.DrawMobs(canvas, nullptr, false);
    const int h = canvas.textHeight("M1");
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line) {
            // A loop's pen is a seventh of the text height, rounded: a height of 14 would give a
            // width of 2.
            EXPECT_EQ(call.pen.Width, static_cast<int>(std::lround(h / 7.0)));
        }
}

// Two dairy mobs of one enterprise, "A" (the fixture's) and "B", with their results kept.
class MobLinksFromModel : public MobFixture {
protected:
    MobLinksFromModel() {
        // Names are set by month code, and the start of the display range is the month used for
        // both mobs.
        const std::int32_t start = m_farm.FarmCal()->Display()->Start1Code();
        m_mob->Names().SetByCode(start, "A");
        m_b = m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        m_b->Names().SetByCode(start, "B");
    }
    TTransferOut& transfer(TMob& from, const std::string& to, bool byNumber) {
        auto& event =
            static_cast<TTransferOut&>(*from.Events().AddEventByType(TMobEventType::etTransferOut));
        event.SetEventDate(date(2020, 9, 15));
        event.Dest().SetName(to);
        event.Sell().SetVerb(byNumber ? TSaleVerb::svNumber : TSaleVerb::svPercent);
        // The destination is given as a name, so the name is set before the transfers are
        // resolved, and the mob's event sets are refreshed after that.
        m_root.ResolveAllTransfers();
        from.Events().RefreshSets();
        return event;
    }
    void fill() {
        // Starts from an empty list, so a test can change the model and fill again. Links come
        // after the mobs they join, and loop marks after the links.
        m_list.Clear();
        m_list.AddMobsFromPlan(*m_farm.Plan(), 3, -1);
        m_list.BuildLinks();
        m_list.EstablishLoops();
    }

    TMob* m_b = nullptr;
    TLinkMobList m_list;
};

TEST_F(MobLinksFromModel, TransfersByPercentageFormALoopAndByNumberDoNot) {
    transfer(*m_mob, "B", false);
    TTransferOut& back = transfer(*m_b, "A", false);
    fill();
    ASSERT_EQ(m_list.Count(), 2);
    ASSERT_EQ(m_list.GetMob(0)->Links().Count(), 1);
    EXPECT_EQ(m_list.GetMob(0)->Links().GetLink(0)->Dest, m_list.GetMob(1));
    EXPECT_EQ(m_list.GetMob(0)->Links().GetLink(0)->Mode, TLinkMode::lmTransfer);
    EXPECT_TRUE(m_list.AnyLoop());

    // The event itself is changed and the list filled anew: B's link becomes bounded, which breaks
    // the cycle A-B-A.
    back.Sell().SetVerb(TSaleVerb::svNumber);
    fill();
    EXPECT_TRUE(m_list.GetMob(1)->Links().GetLink(0)->Bounded);
    EXPECT_FALSE(m_list.AnyLoop());
}

TEST_F(MobLinksFromModel, CalvingRecordsToOneMobGiveOneWeaningLink) {
    TCalvingYear& year = m_mob->CalvingOut().GetByYear(2020);
    // Two records name the same destination, and the list must still hold one link for them, not
    // two.
    for (int r = 0; r < 2; ++r) year.Records().AddRecord()->SetOtherMobActual(m_b);
    fill();
    ASSERT_EQ(m_list.GetMob(0)->Links().Count(), 1);
    EXPECT_EQ(m_list.GetMob(0)->Links().GetLink(0)->Mode, TLinkMode::lmWean);
    EXPECT_EQ(m_list.GetMob(0)->Links().GetLink(0)->Dest, m_list.GetMob(1));
    EXPECT_EQ(m_list.GetMob(0)->Links().GetLink(0)->Color(), RGB(255, 0, 0));
    EXPECT_EQ(m_list.GetMob(1)->Links().Count(), 0);
}

}  // namespace
}  // namespace verdane::test
