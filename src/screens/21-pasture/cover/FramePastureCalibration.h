#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "plot/SmoothInterval.h"
#include "shell/FramePlotReport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class Canvas;
class SuspendGuard;
class TCalendar;
class TDragHandleList;
class TFarm;
class TModelPeriodList;
class TPlan;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TXORLines;

// Fits the plan's growth to covers the user drags or types at the end of each display month:
// each is a cover point of the plan, which the model's growth then follows. Once the six inputs
// are ticked as right the handles and the cover row open. OK turns the fitted growth into the
// plan's growth inputs and removes the covers; Cancel undoes the plan back to the opening.
// Owns the handles and the rubber band.
class TFramePastureCalibration : public TFramePlotReport {
public:
    static constexpr int BoxCount = 6;
    static const std::array<const char*, BoxCount> BoxCaptions;
    static constexpr TColor PlotGrey = RGB(224, 224, 224);
    static constexpr TColor BlackSegmentGrey = RGB(160, 160, 164);

    TFramePastureCalibration();
    ~TFramePastureCalibration() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    bool IsLocked() const;
    TSmoothInterval Smooth() const { return FSmooth; }
    int MaxCol() const { return FMaxCol; }
    float TotWidth() const { return FTotWidth; }
    float LeftMarginWidth() const { return FLeftMarginWidth; }

    // The plan becomes the selection: the time is taken and a snapshot of the plan saved, the
    // point Cancel and the close box undo back to.
    void OpenOn(TPlan* plan);
    void Refresh() override;
    void RefreshColor() override;

    // ---- Check boxes, OK and the status ----
    bool Checked(int box) const { return m_checked.at(static_cast<std::size_t>(box)); }
    // A click: enables OK again.
    void SetChecked(int box, bool on);
    bool BoxVisible(int box) const { return m_visible.at(static_cast<std::size_t>(box)); }
    bool OKEnabled() const { return m_isOKEnabled; }
    bool HintVisible() const { return m_isOKEnabled; }
    const std::string& StatusText() const { return m_statusText; }
    // The status line and the bottom bar take the palette's background face, the help block its
    // button face.
    TColor BarColor() const { return m_barColor; }
    TColor HelpColor() const { return m_helpColor; }
    TColor StatusColor() const { return m_statusColor; }
    bool OK() const { return FOK; }
    std::function<void()> OnClose;
    // The plot and table are to be repainted.
    std::function<void()> OnRepaint;

    // ---- Plot ----
    // The frame the lines are drawn on: a drag panel's when bound, else the view's own.
    TPlotFrame& CoverPlot() const { return *m_plot; }
    // Binds a drag panel's frame (null binds the view's own again) and sets it up.
    void BindPlot(TPlotFrame* plot);
    // Where the plot cell last placed the drag panel on the grid's paint panel.
    const TRect& PlotPanelRect() const { return m_plotPanelRect; }
    bool PlotPanelVisible() const { return m_isPlotPanelVisible; }
    // The plot cell was drawn on screen: the drag panel goes to PlotPanelRect.
    std::function<void()> OnPlacePlot;
    TDragHandleList& Handles() const { return *m_activeHandles; }
    // Another list (a drag panel's, whose owner passes its drag events on); null binds the
    // view's own again.
    void BindHandles(TDragHandleList* handles);
    TXORLines& XORLines() const { return *FXORLines; }
    std::int32_t DragCode() const { return FDragCode; }
    void SetUpPlot(TPlotFrame& plot) const;
    // The lines, then one handle per display month while OK is enabled.
    void pltCoverPaint(TPlotFrame& plot, Canvas& canvas);
    // The handles of the display months on the plot's current axes.
    void PlaceHandles(TPlotFrame& plot);
    void DragStart();
    // The rubber band through every handle, the dragged one at its new height.
    void DragMove();
    // Writes the cover at the end of every handle's month, the dragged one last.
    void DragEnd();
    // Undoes the plan to the drag's start.
    void DragCancel();

    // ---- Table ----
    void GetPlotCell(TReportCell& cell);
    // On screen the drag panel is placed over the cell, its plot area over the month columns;
    // for output the plot is drawn into the cell.
    void DrawPlotCell(TReportCellDraw& cell);
    void GetTableCell(TReportCell& cell);
    void TableAfterEdit(TReportCellEdit& cell);

    void btnOKClick();
    void btnCancelClick();
    // The window's close box: as Cancel unless OK or Cancel closed it already.
    void FormClose();

private:
    void enableOK();
    void endDrag();
    float handleValue(int y) const;

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    TModelPeriodList* FModelPeriods = nullptr;
    std::unique_ptr<TXORLines> FXORLines;
    TPlotFrame* m_plot = nullptr;
    TRect m_plotPanelRect{};
    bool m_isPlotPanelVisible = false;
    TColor m_barColor = clBtnFace;
    TColor m_helpColor = clBtnFace;
    std::unique_ptr<TDragHandleList> m_handles;
    TDragHandleList* m_activeHandles = nullptr;
    std::int32_t FDragCode = 0;
    bool FOK = false;
    TSmoothInterval FSmooth = TSmoothInterval::siMonthly;
    int FMaxCol = 13;
    float FTotWidth = 0.0f;
    float FLeftMarginWidth = 0.0f;
    std::array<bool, BoxCount> m_checked{};
    std::array<bool, BoxCount> m_visible{true, true, true, true, true, true};
    bool m_isOKEnabled = false;
    std::string m_statusText;
    TColor m_statusColor = RGB(0, 0, 255);
    double m_openedAt = 0.0;
    bool m_isClosed = false;
    double m_dragStartedAt = 0.0;
    std::unique_ptr<SuspendGuard> m_dragGuard;
};

}  // namespace verdane
