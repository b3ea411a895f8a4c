// The layout of the two land-map screens: the bottom panel and list sizes kept in the settings
// store, the Plot/Table switch, the miniature and the list colour.
#include "../../../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "CropScreensTestSupport.h"
#include "controls/model/MenuPanel.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameCrops.h"
#include "screens/22-farm/crops/FrameNitrogen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace verdane::test {
namespace {

// Runs the same tests on both map screens, with a settings store in a scratch folder in place of
// the usual one. Sizes saved by one test therefore cannot reach another.
template <typename View>
class LandMapLayoutTest : public ::testing::Test {
protected:
    // The steps depend on one another: the store needs its folder, and the override needs the
    // store it puts in force.
    LandMapLayoutTest() {
        m_folder.makeFolder("app");
        m_store = std::make_unique<TVerdanePersist>(
            m_folder / "app", m_folder / "exe",
            std::make_unique<UserFileSecretStore>(m_folder / "app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
    }
    void show(View& view) {
        // The fixture's crop is on the south block, its nitrogen on the north.
        if constexpr (std::is_same_v<View, TFrameCrops>)
            view.SetSelObject(fixture.south);
        else
            view.SetSelObject(fixture.north);
        view.Refresh();
    }

    CropScreensFixture fixture;

private:
    // These three are destroyed in reverse order, so the override ends before its store goes, and
    // the store goes before its folder.
    verdane::testing::ScratchFolder m_folder;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

// The default bottom-panel height and list width of each screen.
template <typename View>
struct LandMapDefaults;
// The primary template has no definition, so adding a view to LandMapViews without its own
// defaults fails to compile as soon as a test uses them.
template <>
struct LandMapDefaults<TFrameCrops> {
    static constexpr int events = 116;
    static constexpr int list = 121;
};
template <>
struct LandMapDefaults<TFrameNitrogen> {
    static constexpr int events = 190;
    static constexpr int list = 137;
};

using LandMapViews = ::testing::Types<TFrameCrops, TFrameNitrogen>;
TYPED_TEST_SUITE(LandMapLayoutTest, LandMapViews);

TYPED_TEST(LandMapLayoutTest, SplitterMovesAreRestoredByTheNextView) {
    {
        // The inner scope destroys the first view before the second is built, so the sizes can
        // travel only through the settings store. 150 and 90 differ from the defaults of both
        // screens, so a restored value cannot be mistaken for a default.
        TypeParam first;
        // The base class depends on TypeParam, so its members are found only through this->.
        this->show(first);
        EXPECT_EQ(first.EventsHeight(), LandMapDefaults<TypeParam>::events);
        EXPECT_EQ(first.ListWidth(), LandMapDefaults<TypeParam>::list);
        first.Splitter1Moved(150);
        first.Splitter2Moved(90);
    }
    TypeParam second;
    // A new view still has its defaults; the stored sizes are applied while it is being shown.
    EXPECT_EQ(second.EventsHeight(), LandMapDefaults<TypeParam>::events);
    this->show(second);
    EXPECT_EQ(second.EventsHeight(), 150);
    EXPECT_EQ(second.ListWidth(), 90);
}

TYPED_TEST(LandMapLayoutTest, TableShowsTheSecondGroupAndTellsTheWidget) {
    TypeParam view;
    this->show(view);
    int changes = 0;
    // The handler refers to a local that is destroyed before the view, which was declared earlier.
    // It is therefore removed at the end of the test.
    view.onContentChanged = [&changes] { ++changes; };
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
    view.ClickSubButton(true);
    EXPECT_EQ(view.FairReport().SelGroup(), 1);
    EXPECT_TRUE(view.FairReport().GetGroups(1).ColHeader().ColCount() > 1);
    EXPECT_GT(changes, 0);
    // Remembering the count makes the switch back prove its own notification. The number of
    // notifications per switch is left open.
    const int afterTable = changes;
    view.ClickSubButton(false);
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
    EXPECT_TRUE(view.FairReport().GetGroups(0).IsPlot);
    EXPECT_GT(changes, afterTable);
    view.onContentChanged = nullptr;
}

TYPED_TEST(LandMapLayoutTest, AMiniatureHidesTheListAndEditor) {
    TypeParam view;
    this->show(view);
    EXPECT_TRUE(view.EventsVisible());
    // The switch is followed by Refresh in both directions, and the panel must come back when the
    // miniature is turned off again.
    view.SetMiniature(true);
    view.Refresh();
    EXPECT_FALSE(view.EventsVisible());
    view.SetMiniature(false);
    view.Refresh();
    EXPECT_TRUE(view.EventsVisible());
}

TYPED_TEST(LandMapLayoutTest, RefreshColorGivesTheListTheListViewFace) {
    TypeParam view;
    this->show(view);
    const int items = view.MenuPanel1().Count();
    ASSERT_GT(items, 0);
    // A deliberately different colour, so that RefreshColor has something to change. The later
    // inequality check also fails if the palette's face happened to be this very colour.
    view.MenuPanel1().SetColor(RGB(200, 10, 10));
    view.RefreshColor();
    EXPECT_EQ(view.MenuPanel1().Color(), view.Palette().ListView.Face());
    EXPECT_NE(view.MenuPanel1().Color(), RGB(200, 10, 10));
    // Recolouring must leave the list's items in place.
    EXPECT_EQ(view.MenuPanel1().Count(), items);
}

TYPED_TEST(LandMapLayoutTest, ThePrintedPlotCellDrawsTheMapOnTheCellsCanvas) {
    TypeParam view;
    // Declared after the view and so destroyed before it, which is why the test unbinds it at the
    // end.
    TPlotFrame shown;
    view.BindPlot(&shown);
    this->show(view);
    RAdudIvaruvGroup& plotGroup = view.FairReport().GetGroups(0);
    EXPECT_TRUE(plotGroup.IsPlot);
    EXPECT_TRUE(plotGroup.IncludeWhenPrinting);
    RecordingCanvas canvas;
    TReportCellDraw cell(&view.FairReport());
    cell.Canvas = &canvas;
    cell.Right = 900;
    cell.Bottom = 560;
    view.DrawMapData(view.FairReport(), cell);
    // Every event with an area is drawn as a framed rectangle inside the cell.
    int events = 0;
    // The strict comparisons leave out rectangles that touch or cross the cell's border, and the
    // brush test leaves out hollow and white ones. What remains is counted as an event.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Rectangle && call.rect.Left > 0 &&
            call.rect.Right < cell.Right && call.rect.Top > 0 && call.rect.Bottom < cell.Bottom &&
            call.brush.Style == BrushStyle::Solid && call.brush.Color != clWhite)
            ++events;
    // Only the crop screen has to show such rectangles; the nitrogen screen is held to the label
    // and binding checks below.
    if constexpr (std::is_same_v<TypeParam, TFrameCrops>) {
        EXPECT_GT(events, 0);
    }
    bool labelled = false;
    for (const RecordingCanvas::Call& call : canvas.calls())
        labelled = labelled || call.kind == RecordingCanvas::Kind::Text ||
                   call.kind == RecordingCanvas::Kind::TextRect;
    EXPECT_TRUE(labelled);
    // The map's own plot stays bound and the view's plot lets go of the cell's canvas.
    EXPECT_EQ(&view.MapPlot(), &shown);
    EXPECT_EQ(view.Plot().Canvas(), nullptr);
    view.BindPlot(nullptr);
}

// The map's time axis counts the display range's days and labels its calendar months once each,
// on the map's own plot and on a plot bound to the screen before or after its refresh (the feed
// wedge's detail screen is bound after).
TYPED_TEST(LandMapLayoutTest, TheTimeAxisLabelsEachDisplayMonthOnce) {
    // The order of binding and showing matters: a plot bound after the refresh must still get the
    // axis range and labels that the refresh set up.
    for (const char* binding : {"own plot", "bound before", "bound after"}) {
        SCOPED_TRACE(binding);
        TypeParam view;
        TPlotFrame bound;
        const std::string how = binding;
        if (how == "bound before") view.BindPlot(&bound);
        this->show(view);
        if (how == "bound after") view.BindPlot(&bound);
        TPlotFrame& plot = how == "own plot" ? view.Plot() : bound;
        RecordingCanvas canvas;
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 1200, 500});
        plot.Paint();
        // The canvas lives for one pass only, so the plot lets go of it as soon as it has painted.
        plot.SetCanvas(nullptr);
        std::string labels;
        // Text that starts below the plot rectangle belongs to the time axis; other text is
        // ignored.
        for (const RecordingCanvas::Call& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text &&
                call.points.front().Y > plot.PlotRect().Bottom)
                labels += call.text;
        std::string months;
        const TMonthList& display = this->fixture.north->Cal()->Display()->Months();
        // Month numbers run from 1 to 12, hence the minus one. A range from July to June would
        // give "JASONDJFMAMJ". Comparing whole strings catches a missing, repeated or misplaced
        // label at once.
        for (int m = 0; m < display.Count(); ++m)
            months += "JFMAMJJASOND"[display.GetMonth(m)->Month() - 1];
        EXPECT_EQ(labels, months);
        EXPECT_EQ(plot.AxisBottom().MaxValue(),
                  static_cast<float>(this->fixture.north->Cal()->Display()->Days()));
        if (how != "own plot") view.BindPlot(nullptr);
    }
}

}  // namespace
}  // namespace verdane::test
