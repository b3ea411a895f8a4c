#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"

#include <memory>
#include <string>

namespace verdane {

class TFrameWedgeDay1;
class TFrameWedgeDay2;
class TFrameWedgeDay3;
class TFrameWedgeMobInspector;
class TFrameWedgeMobList2;
class TFrameWedgePaddockInspector;
class TFrameWedgeStockInspector;
class TPaddock;

// Pixel sizes of the page's areas for a client area; the widget places its panels by them.
struct TWedgeLayout {
    int SideWidth = 0;
    int GridPanelHeight = 0;
    int CentreHeight = 0;
    int LowerChartHeight = 0;
    static constexpr int HintHeight = 22;
};

// The main feed wedge page: the current and forecast day charts in the centre, the mob grid over
// the paddock name list on the left and, while paddocks are selected, the paddock inspector on
// the right. It uses its base only to bind the plan. Owns the hosted views (the mob and stock
// inspectors are kept bound to the plan but never shown); the plan and its wedge belong to the
// farm. The wedge's redraw notification points at this page from its refresh on, through a
// token that goes with the page.
class TFrameWedge : public TFrameWedgeBase {
public:
    TFrameWedge();
    ~TFrameWedge() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void RefreshScale() override;
    void FrameResize() override;
    void RedrawWedges(TPaddock* paddock);
    // The preview only: no page of this screen is queued.
    void btnPrintClick() override;

    // The client area the widget gives; FrameResize lays the areas out in it.
    void SetClientSize(int width, int height);
    const TWedgeLayout& Layout() const { return m_layout; }
    static const std::string& HintText();
    bool PaddockInspectorVisible() const { return m_isPaddockInspectorVisible; }
    bool MobInspectorVisible() const { return false; }

    TFrameWedgeDay1& FrameWedge1() const { return *FFrameWedge1; }
    TFrameWedgeDay2& FrameWedge2() const { return *FFrameWedge2; }
    TFrameWedgeDay3& FrameWedge3() const { return *FFrameWedge3; }
    TFrameWedgeMobList2& FrameMobs() const { return *FFrameMobs; }
    TFrameWedgeMobInspector& FrameMob() const { return *FFrameMob; }
    TFrameWedgeStockInspector& FrameStock() const { return *FFrameStock; }
    TFrameWedgePaddockInspector& FramePaddock() const { return *FFramePaddock; }

    // The widget: the inspector was shown or hidden, the layout changed.
    std::function<void()> onLayoutChanged;

private:
    void layoutChanged();

    std::unique_ptr<TFrameWedgeDay1> FFrameWedge1;
    std::unique_ptr<TFrameWedgeDay2> FFrameWedge2;
    std::unique_ptr<TFrameWedgeDay3> FFrameWedge3;
    std::unique_ptr<TFrameWedgeMobList2> FFrameMobs;
    std::unique_ptr<TFrameWedgeMobInspector> FFrameMob;
    std::unique_ptr<TFrameWedgeStockInspector> FFrameStock;
    std::unique_ptr<TFrameWedgePaddockInspector> FFramePaddock;
    std::shared_ptr<TFrameWedge*> m_alive;
    TWedgeLayout m_layout;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_isPaddockInspectorVisible = false;
};

}  // namespace verdane
