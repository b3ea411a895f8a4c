#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"
#include "screens/21-pasture/wedge/WedgeDayPaddock.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFarm;
class TFeed;
class TFeedWedge;
class TPaddock;
class TPlan;
class TPlotFrame;
class TPlotLegend;
class TReportCell;

// The six buttons of the date navigator and the days-ahead editor.
enum class TWedgeDateButton : std::uint8_t {
    BackMonth,
    BackDay,
    ForwardDay,
    ForwardMonth,
    DaysBack,
    DaysForward
};

// One text of the information table with the colour of its cell.
struct TWedgeInfoCell {
    std::string Text;
    TColor Color = clWhite;
};

// The feed wedge of one day: every paddock of the plan's wedge as a bar as wide as its area and
// as high as its cover on the view day, sorted from the highest cover down, with the average
// cover, the target line, a legend and a small read-only table; or, in the list variant, one row
// per paddock by name. The user selects bars with the mouse and keys and changes their land use
// on the view day from a context menu; the current view moves view day 1, the forecast view the
// days ahead. Owns its bars, legend, print plot, table model and menus; the plan, its wedge and
// paddocks belong to the farm. The selection is the paddocks' own, shared by every view.
// Refresh never writes to the model; while locked the context menu changes nothing.
class TFrameWedgeDay : public TFrameDisplay {
public:
    TFrameWedgeDay(bool isCurrent, bool listView);
    ~TFrameWedgeDay() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }
    bool IsCurrent() const { return FIsCurrent; }
    bool ListView() const { return FListView; }
    // View day 1 for a current view, view day 2 for a forecast view; 0 without a plan.
    std::int32_t ViewDate() const;
    TWedgeDayPaddockList& Paddocks() const { return *FPaddocks; }
    TPlotLegend& Legend() const { return *FLegend; }
    RAdudIvaruv& FairReport1() const { return *m_fairReport; }
    bool IsLocked() const;

    // This view's options, all on at creation.
    bool FShowSelected = true;
    bool FShowNames = true;
    bool FShowCrop = true;
    bool FShowConservation = true;
    bool FShowAverage = true;
    bool FShowTarget = true;

    void Refresh() override;
    void RefreshScale() override;
    // The bars, legend, average label and target line on a painted plot frame.
    virtual void DrawWedge(TPlotFrame& plot, Canvas& canvas);
    // The view of one paddock changed (a selection): repaint when it is listed.
    virtual void RedrawWedges(TPaddock* paddock);

    // Axes and colours of a plot frame showing this view; the print plot with print fonts.
    void SetUpPlot(TPlotFrame& plot, bool printing) const;
    // The screen plot's paint: the bars, then the plot area's pixels are kept.
    void PlotPanelPaint(TPlotFrame& plot, Canvas& canvas);
    // The view onto an outside canvas (print, copy): the plot at aspect 1.618 in the rectangle,
    // the date above it when previewing, the bars and the table.
    void DrawPlotToCanvas(Canvas& canvas, const TRect& rect, TColor background, bool preview);
    // The table at the top right of the plot area, 60 % of its width.
    void DrawInfoTable(Canvas& canvas, const TRect& plotArea);
    // The plot area of the last paint.
    TRect PlotArea() const { return {FPlotLeft, FPlotTop, FPlotRight, FPlotBottom}; }
    // Where the screen table goes for a plot panel of that width and margin.
    TRect InfoTableRect(int panelWidth, int margin) const;

    void FillPaddocks();
    void Draw1(Canvas& canvas, TWedgeDayPaddock& bar, bool showSelected, bool showName,
               bool listForm);
    void DrawAverageCover(TPlotFrame& plot, Canvas& canvas);
    void DrawTargetLine(TPlotFrame& plot, Canvas& canvas);
    void RebuildLegend();
    void FillPaddockMenu();
    void GetData(TReportCell& cell);
    // The table's cell: columns 0 to 3, rows 0 to 2.
    TWedgeInfoCell InfoCell(int col, int row);

    // Navigation.
    void btnDateClick(TWedgeDateButton button);
    // A number of days ahead typed into edtDays.
    void edtDaysChange(int days);
    void EnableDateButtons();
    bool DateButtonEnabled(TWedgeDateButton button) const;
    bool DateNavigatorVisible() const { return !FListView && FIsCurrent; }
    bool DaysEditorVisible() const { return !FListView && !FIsCurrent; }
    const std::string& DateText() const { return m_dateText; }
    const std::string& DaysText() const { return m_daysText; }
    const std::string& DaysSuffix() const { return m_daysSuffix; }
    const std::string& Caption() const { return m_caption; }

    // Selection by mouse and keys, in pixels of the plot panel (or the row panel).
    void MouseDown(const MouseEvent& event);
    void MouseMove(const MouseEvent& event);
    void MouseUp(const MouseEvent& event);
    void KeyDown(const KeyEvent& event);
    // The bar at the point; -1 for none.
    int BarAt(int x, int y) const;

    // Menus: "Show", the bars' context menu and its two feed submenus.
    PopupMenuModel& mnuShow() { return m_mnuShow; }
    PopupMenuModel& mnuPaddock() { return m_mnuPaddock; }
    PopupMenuModel& mnuCrop() { return m_mnuCrop; }
    PopupMenuModel& mnuConserve() { return m_mnuConserve; }
    // Enables the context menu from the selected paddocks' status on the view day.
    void mnuPaddockPopup();
    void PutIntoCrop(TFeed& feed);
    void ApplyNitrogen();
    void RestorePasture();

    // The list variant's rows.
    int RowHeight() const;
    int RowPanelHeight() const { return FPaddocks->Count() * RowHeight(); }
    void PaintRows(Canvas& canvas, int width);

    // The widget: repaint, open the context menu at a point, focus the hidden edit.
    std::function<void()> onRepaint;
    std::function<void(int x, int y)> onPaddockMenu;
    std::function<void()> onFocusEdit;

protected:
    void bindPlan();
    void repaint();

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<TWedgeDayPaddockList> FPaddocks;
    std::unique_ptr<TPlotFrame> FPlot;
    std::unique_ptr<TPlotLegend> FLegend;
    bool FIsCurrent;
    bool FListView;
    bool FClicked = false;
    bool FDragging = false;
    int FClickX = 0;
    int FClickY = 0;
    int FPlotLeft = 0;
    int FPlotRight = 0;
    int FPlotTop = 0;
    int FPlotBottom = 0;

private:
    void shiftSelect(int index);
    void selectOnly(int index);
    void changeLandUse(const std::string& action, const std::string& element,
                       const std::function<void(TPaddock&, std::int32_t)>& change);
    void setUpShowMenu();
    std::int32_t runStart() const;
    std::int32_t runEnd() const;

    std::unique_ptr<RAdudIvaruv> m_fairReport;
    PopupMenuModel m_mnuShow;
    PopupMenuModel m_mnuPaddock;
    PopupMenuModel m_mnuCrop;
    PopupMenuModel m_mnuConserve;
    std::string m_dateText;
    std::string m_daysText;
    std::string m_daysSuffix = "days";
    std::string m_caption;
    bool m_enabled[6] = {};
};

// View day 1 as a bar chart with the date navigator.
class TFrameWedgeDay1 : public TFrameWedgeDay {
public:
    TFrameWedgeDay1() : TFrameWedgeDay(true, false) {}
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// View day 2 as a bar chart with the days-ahead editor.
class TFrameWedgeDay2 : public TFrameWedgeDay {
public:
    TFrameWedgeDay2() : TFrameWedgeDay(false, false) {}
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// View day 1 as a list of paddock names, one row each.
class TFrameWedgeDay3 : public TFrameWedgeDay {
public:
    TFrameWedgeDay3() : TFrameWedgeDay(true, true) {}
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    void Refresh() override;
    void RedrawWedges(TPaddock* paddock) override;
};

}  // namespace verdane
