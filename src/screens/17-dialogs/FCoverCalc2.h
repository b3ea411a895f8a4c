#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class Canvas;
class TCoverDayTable;
class TCoverPointB;
class TPlan;
class TPlotFrame;
class TSortableCoverLogList;

// The cover calculator, plain half: for one block-level (or farm-level) cover measurement it
// hosts the per-paddock cover table of the day and draws the paddocks' covers as bars, lowest to
// highest, each as wide as the paddock's grazeable area, with a red line at the area-weighted
// mean. The table changes the model at once; Cancel undoes the plan back to the showing. Owns the
// sorted list of the paddocks' cover logs and the table; the cover point is not owned.
class TfrmCoverCalc2 {
public:
    static constexpr std::string_view Note =
        "If every paddock is assigned to a block, block average will be used at farm-level, "
        "instead of paddock average.";
    static constexpr TColor BarColor = RGB(192, 220, 192);
    static constexpr TColor MeanLineColor = RGB(255, 0, 0);

    TfrmCoverCalc2();
    ~TfrmCoverCalc2();
    TfrmCoverCalc2(const TfrmCoverCalc2&) = delete;
    TfrmCoverCalc2& operator=(const TfrmCoverCalc2&) = delete;

    TCoverPointB* Event() const { return FEvent; }
    // Also makes the point the table's selected object.
    void SetEvent(TCoverPointB* point);
    bool FarmLevel = false;
    bool ShowHeight() const { return FShowHeight; }
    // A new value refreshes the content.
    void SetShowHeight(bool showHeight);

    TSortableCoverLogList& Logs() { return *FLogs; }
    // Null without a registered table.
    TCoverDayTable* CoverTable() const { return m_table.get(); }

    // Takes the time stamp and the plan's snapshot, words the caption and refreshes.
    void FormShow();
    void ShowModal();
    double TimeStamp() const { return m_timeStamp; }
    const std::string& Caption() const { return m_caption; }

    // Sorts the paddocks' logs by cover on the day and works out the means and the axes, then
    // refreshes the table.
    void RefreshContent();
    const std::string& HeaderText() const { return m_header; }
    const std::string& LeftCaption() const { return m_leftCaption; }
    float BottomMax() const { return m_bottomMax; }
    float LeftMax() const { return m_leftMax; }

    void SetUpPlot(TPlotFrame& plot) const;
    // The frame is painted by its panel; this draws the bars and the mean line on it.
    void PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas);

    void btnOKClick();
    // Undoes every change of the plan since the showing, then closes.
    void btnCancelClick();

    // The header, the chart and the table are to be shown again.
    std::function<void()> OnChange;
    // The window is to close.
    std::function<void()> OnClose;

private:
    std::int32_t date() const;
    // A cover in the unit shown: kg DM/ha, or cm through the day's calibration.
    float shown(float cover) const;
    TPlan* plan() const;

    TCoverPointB* FEvent = nullptr;
    bool FShowHeight = false;
    std::unique_ptr<TSortableCoverLogList> FLogs;
    std::unique_ptr<TCoverDayTable> m_table;
    double m_timeStamp = 0;
    std::string m_caption = "Cover Measurements";
    std::string m_header;
    std::string m_leftCaption = "kg DM/ha";
    float m_bottomMax = 0.0f;
    float m_leftMax = 0.0f;
    float m_mean = 0.0f;
};

}  // namespace verdane
