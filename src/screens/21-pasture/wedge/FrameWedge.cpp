/*
 * Runs the paddocks page, which binds three wedge charts, the mob and stock views and two
 * inspectors to one plan. Refresh hooks the page to the feed wedge's redraw callback, runs the
 * wedge, refreshes the views and then computes the layout. Later redraws from the wedge go through
 * RedrawWedges, which updates the charts and shows or hides the paddock inspector by the selection
 * count. Size changes end in FrameResize, which reports the new layout through onLayoutChanged.
 */
#include "screens/21-pasture/wedge/FrameWedge.h"

#include "farm/Paddock.h"
#include "farm/Plan.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "screens/21-pasture/wedge/FrameWedgeMobInspector.h"
#include "screens/21-pasture/wedge/FrameWedgeMobList2.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"
#include "screens/21-pasture/wedge/FrameWedgeStockInspector.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ViewHost.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameWedge::Class() {
    return DeclareFrameDisplayClass<TFrameWedge>("TFrameWedge", TFrameWedgeBase::Class(),
                                                 {"Paddocks", "wedgemain", 379});
}

namespace {

constexpr int WedgeGridPanelExtra = 40;
constexpr int WedgeChartGap = 54;

}  // namespace

TFrameWedge::TFrameWedge()
    : FFrameWedge1(std::make_unique<TFrameWedgeDay1>()),
      FFrameWedge2(std::make_unique<TFrameWedgeDay2>()),
      FFrameWedge3(std::make_unique<TFrameWedgeDay3>()),
      FFrameMobs(std::make_unique<TFrameWedgeMobList2>()),
      FFrameMob(std::make_unique<TFrameWedgeMobInspector>()),
      FFrameStock(std::make_unique<TFrameWedgeStockInspector>()),
      FFramePaddock(std::make_unique<TFrameWedgePaddockInspector>()),
      m_alive(std::make_shared<TFrameWedge*>(this)) {}

TFrameWedge::~TFrameWedge() = default;

const std::string& TFrameWedge::HintText() {
    static const std::string text =
        "\xE2\x80\xA2 use Shift+click, Ctrl+click, or click and drag to select multiple "
        "paddocks.";
    return text;
}

void TFrameWedge::layoutChanged() {
    if (onLayoutChanged) onLayoutChanged();
}

void TFrameWedge::Refresh() {
    TFrameWedgeBase::Refresh();
    Title().SetPageName("Paddocks");
    Title().SetIncludeObject(false);
    if (FWedge) {
        // The wedge belongs to the plan and may outlive this page. The callback therefore holds a
        // weak pointer, which expires with m_alive, and a redraw after the page is gone does
        // nothing.
        std::weak_ptr<TFrameWedge*> alive = m_alive;
        FWedge->OnRedraw = [alive](TUndoObject* sender) {
            // A sender that is not a paddock arrives in RedrawWedges as null.
            if (auto page = alive.lock()) (*page)->RedrawWedges(dynamic_cast<TPaddock*>(sender));
        };
        FWedge->Run();
    }
    auto bind = [this](TFrameDisplay& view, bool isRefreshed) {
        view.SetLocked(Locked());
        view.SetSelObject(FPlan);
        if (isRefreshed) view.Refresh();
    };
    // The mob inspector is only bound here, while the paddock inspector is refreshed below if a
    // paddock is selected.
    bind(*FFrameMobs, true);
    bind(*FFrameWedge1, true);
    bind(*FFrameWedge2, true);
    bind(*FFrameWedge3, true);
    bind(*FFrameStock, true);
    bind(*FFrameMob, false);
    bind(*FFramePaddock, false);
    m_isPaddockInspectorVisible = FWedge && FWedge->Paddocks().SelCount() > 0;
    if (m_isPaddockInspectorVisible) FFramePaddock->Refresh();
    // Comes after the mob list's refresh because the layout reads that list's table height.
    FrameResize();
}

void TFrameWedge::RefreshScale() {
    TFrameWedgeBase::RefreshScale();
    FrameResize();
}

void TFrameWedge::SetClientSize(int width, int height) {
    m_clientWidth = width;
    m_clientHeight = height;
    FrameResize();
}

void TFrameWedge::FrameResize() {
    m_layout.SideWidth = m_clientWidth / 4;
    m_layout.GridPanelHeight = FFrameMobs->TableHeight() + WedgeGridPanelExtra;
    m_layout.CentreHeight = std::max(m_clientHeight - TWedgeLayout::HintHeight, 0);
    // The gap is taken off before halving: a centre height of 654 gives 300, and one below 54
    // gives 0 instead of a negative height.
    m_layout.LowerChartHeight = std::max((m_layout.CentreHeight - WedgeChartGap) / 2, 0);
    layoutChanged();
}

void TFrameWedge::RedrawWedges(TPaddock* paddock) {
    FFrameWedge1->RedrawWedges(paddock);
    FFrameWedge2->RedrawWedges(paddock);
    FFrameWedge3->RedrawWedges(paddock);
    if (!FWedge) return;
    // Cleared before SelCount is read, so that the count reflects the selection as it now stands.
    FWedge->Paddocks().SelIntact = false;
    m_isPaddockInspectorVisible = FWedge->Paddocks().SelCount() > 0;
    if (m_isPaddockInspectorVisible) FFramePaddock->Refresh();
    // Only the inspector's visibility can have changed here, so the sizes are not computed again.
    layoutChanged();
}

void TFrameWedge::btnPrintClick() {
    if (ViewHost* viewHost = host()) viewHost->showPrintPreview();
}

}  // namespace verdane
