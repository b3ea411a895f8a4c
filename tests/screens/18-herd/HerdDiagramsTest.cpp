// The mob sizes, mob linkages and stock by mob pages as a user reaches them, and the links
// diagram on the standard farm.
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "platform/canvas/RecordingCanvas.h"
#include "screens/18-herd/FrameFarmStockByMob.h"
#include "screens/18-herd/FrameMobLinks.h"
#include "screens/18-herd/FrameUnitAllocation2.h"
#include "screens/18-herd/UMobLinks.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/PageMenus.h"
#include "shell/ViewPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using HerdDiagrams = HerdReportTest;

// Tells whether a user could see and use the item: it must be added to the menu under the given
// facts and also be enabled. The first entry with the caption decides, and an unknown caption
// gives false.
bool diagramMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

TEST_F(HerdDiagrams, TheMenusAndPageNamesOpenTheirClasses) {
    PageMenuFacts facts;
    // Set so that entries depending on diagnostics count as added.
    facts.DiagnosticsOn = true;
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const char* className;
    } reaches[] = {
        {PageMenuKind::Farm, "Mob Sizes", &m_farm, "TFrameUnitAllocation2"},
        {PageMenuKind::Plan, "Mob Linkages", m_farm.Plan(), "TFrameMobLinks"},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(r.caption);
        EXPECT_TRUE(diagramMenuShows(r.kind, r.caption, facts));
        // The menu caption doubles as the page name, and -1 asks for no single unit.
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.caption);
        // The class name is read through this pointer next, so a failed lookup ends the whole
        // test, including the remaining cases.
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
    }
    // This page is looked up by name only; no menu entry is checked for it.
    const TFrameDisplayClass* stock = controller.FrameByName(&m_farm, -1, "stock by mob");
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->ClassName, "TFrameFarmStockByMob");
    // A second name for the class that "Mob Sizes" opens.
    const TFrameDisplayClass* old = controller.FrameByName(&m_farm, -1, "mobsfarmlets");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->ClassName, "TFrameUnitAllocation2");
}

TEST_F(HerdDiagrams, TheConsoleWritesTheirTables) {
    const TDisplayFrameController controller;
    // The farm is the object for all three pages, even for the linkages, which the menu case above
    // opens from the plan.
    for (const char* page : {"mob sizes", "mob linkages", "stock by mob"}) {
        SCOPED_TRACE(page);
        std::ostringstream dump;
        EXPECT_EQ(controller.DataDumpPage(&m_farm, -1, "", page, false, false, dump),
                  TPageDumpResult::Written);
        EXPECT_FALSE(dump.str().empty());
    }
    std::ostringstream sizes;
    controller.DataDumpPage(&m_farm, -1, "", "mob sizes", false, false, sizes);
    // Looks for the enterprise's name, so a table of headings alone would not pass. The dump is
    // printed on failure.
    EXPECT_NE(sizes.str().find("Dairy"), std::string::npos) << sizes.str();
}

TEST_F(HerdDiagrams, TheFarmsLinksHoldItsDairyMobsAndTheirLegend) {
    TFrameMobLinks view;
    view.SetSelObject(&m_farm);
    EXPECT_EQ(view.Species(), 3);
    ASSERT_GT(view.Mobs().Count(), 0);
    EXPECT_EQ(view.Mobs().GetMob(0)->Mob, &cows());
    // One weaning link on any mob is enough, so the flag gathers the result over all mobs and
    // their links.
    bool hasWeaning = false;
    for (int m = 0; m < view.Mobs().Count(); ++m)
        for (int l = 0; l < view.Mobs().GetMob(m)->Links().Count(); ++l)
            hasWeaning |= view.Mobs().GetMob(m)->Links().GetLink(l)->Mode == TLinkMode::lmWean;
    EXPECT_TRUE(hasWeaning);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().ColCount(), 7);
    EXPECT_EQ(view.FairReport().GetGroups(0).Data().RowCount(), 20);
    BandCell diagram = dataCell(view, 0, 0);
    // The diagram is a single cell over columns 0 to 5 and all 20 rows, which leaves column 6, the
    // last of the seven, for the legend.
    EXPECT_EQ(diagram->ColSpan, 6);
    EXPECT_EQ(diagram->RowSpan, 20);
    EXPECT_EQ(dataCell(view, 6, 0)->ColWidth, 1.5);
    // Choosing item 1 leaves the species as it was on this farm.
    view.itmSpeciesClick(1);
    EXPECT_EQ(view.Species(), 3);
}

TEST_F(HerdDiagrams, TheDiagramCellPlacesTheCircleAndTheLegendNamesTheLinks) {
    TFrameMobLinks view;
    view.SetSelObject(&m_farm);
    RAdudIvaruv& grid = view.FairReport();
    RecordingCanvas canvas;
    TReportCellDraw cell(&grid);
    // Reset comes before the fields are set, so that it cannot clear them.
    cell.Reset();
    cell.Canvas = &canvas;
    cell.Right = 600;
    cell.Bottom = 400;
    // Drawing is what lays out the circle for the cell's size, so the positions can be read only
    // after this call.
    grid.GetGroups(0).Data().OnDrawCell(grid, cell);
    TLinkMobList& mobs = view.Mobs();
    // The centre is half of the 600 by 400 cell. The first mob sits level with it on the right, at
    // X = 300 + 160 = 460.
    EXPECT_EQ(mobs.CX, 300);
    EXPECT_EQ(mobs.CY, 200);
    EXPECT_EQ(mobs.Radius, 160);
    EXPECT_EQ(mobs.GetMob(0)->X, 460);
    // One transparent picture, 16 wide, is expected per mob. They are counted before the legend is
    // drawn, because the legend uses the same canvas.
    int icons = 0;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::DrawTransparent) {
            ++icons;
            EXPECT_EQ(call.picture.Width(), 16);
        }
    EXPECT_EQ(icons, mobs.Count());

    const bool isLongTerm = m_farm.FarmLongTerm();
    // Draws one legend cell of column 6 and returns the text that the draw handler left in it.
    auto legend = [&](int row) {
        TReportCellDraw line(&grid);
        line.Reset();
        line.Canvas = &canvas;
        line.Col = 6;
        line.Row = row;
        line.Right = 100;
        line.Bottom = 15;
        grid.GetGroups(0).Data().OnDrawCell(grid, line);
        return line.Text();
    };
    EXPECT_EQ(legend(0), "");
    // A long-term farm starts its legend one row lower: Transfers, Weaning and the feedback line
    // are on rows 2, 3 and 4 instead of 1, 2 and 3.
    const int first = isLongTerm ? 2 : 1;
    EXPECT_EQ(legend(first), "Transfers");
    EXPECT_EQ(legend(first + 1), "Weaning");
    // The line on bold paths appears only when the links form a loop; otherwise the row stays
    // blank.
    EXPECT_EQ(legend(first + 2), mobs.AnyLoop() ? "Feedback paths shown bold" : "");
}

// Floating forms made through their classes, with what the page asked of them.
class HerdDiagramsPlacement : public ViewPlacement {
public:
    // Stands in for a window: it owns the view and records the size and the showing, so that no
    // real window is needed.
    struct Form : PlacedView {
        std::unique_ptr<TFrameDisplay> view;
        int width = 0;
        int height = 0;
        bool isShown = false;
        TFrameDisplay& View() override { return *view; }
        void SetCaption(const std::string&) override {}
        void SetSize(int w, int h) override {
            width = w;
            height = h;
        }
        void Show() override { isShown = true; }
    };
    // No panel is ever offered, so whatever the page opens has to arrive through AddForm.
    PlacedView* AddPanel(const TFrameDisplayClass&) override { return nullptr; }
    PlacedView& AddForm(const TFrameDisplayClass& viewClass) override {
        // Each form is held by pointer, so the reference returned here stays valid when the vector
        // grows.
        forms.push_back(std::make_unique<Form>());
        forms.back()->view = viewClass.Create();
        return *forms.back();
    }
    std::vector<std::unique_ptr<Form>> forms;
};

TEST_F(HerdDiagrams, ClickingAMobOpensItsNumbersInAFloatingForm) {
    HerdDiagramsPlacement placement;
    // Declared after the placement, so the scope ends before the object it refers to is destroyed.
    const ViewPlacementScope scope(placement);
    TFrameUnitAllocation2 view;
    view.SetSelObject(&m_farm);
    // Row 0 is a heading and the first mob is on row 1; the two clicks below rely on this.
    ASSERT_TRUE(view.Mobs().GetRow(0)->IsHeader);
    ASSERT_EQ(view.Mobs().GetRow(1)->Mob, &cows());
    RAdudIvaruv& grid = view.FairReport();
    TReportCellID header(&grid);
    header.Row = 0;
    grid.GetGroups(0).Data().OnClick(grid, header);
    // A click on a heading row opens nothing.
    EXPECT_TRUE(placement.forms.empty());
    TReportCellID mob(&grid);
    mob.Row = 1;
    mob.Col = 3;
    grid.GetGroups(0).Data().OnClick(grid, mob);
    // Asserted because the first form is read directly afterwards.
    ASSERT_EQ(placement.forms.size(), 1u);
    const auto& form = *placement.forms[0];
    EXPECT_EQ(form.view->ClassType().ClassName, "TFrameNumbers");
    EXPECT_EQ(form.view->SelObject(), &cows());
    EXPECT_EQ(form.width, 640);
    EXPECT_EQ(form.height, 640);
    EXPECT_TRUE(form.isShown);

    // Floating itself, the page sends the main window to the mob's numbers page instead.
    struct Navigator : MainPageNavigator {
        // Keeps the object and page caption of each request, in order.
        std::vector<std::pair<TStoreObject*, std::string>> shown;
        void ShowObjectPage(TStoreObject& object, const std::string& caption) override {
            shown.emplace_back(&object, caption);
        }
    } navigator;
    // The navigator is a local object registered by address, so it is unregistered again before
    // the test ends.
    RegisterMainPageNavigator(&navigator);
    view.SetIsFloating(true);
    grid.GetGroups(0).Data().OnClick(grid, mob);
    UnregisterMainPageNavigator(&navigator);
    // Still the form from the first click: the floating page opened no second one.
    EXPECT_EQ(placement.forms.size(), 1u);
    ASSERT_EQ(navigator.shown.size(), 1u);
    EXPECT_EQ(navigator.shown[0].first, &cows());
    EXPECT_EQ(navigator.shown[0].second, "Numbers");
}

}  // namespace
}  // namespace verdane::test
