#pragma once

#include "platform/canvas/Canvas.h"
#include "shell/FramePlotReport.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace verdane {

class TCalendar;
class TFeedWedge;
class TPaddock;
class TPlan;
class TReportCell;
class TReportCellDraw;

// The feed wedge's cover report of a farm's working plan or a plan: every wedge paddock's daily
// cover as a thin line broken where it is not in pasture, the farm's mean as a saw-tooth from
// pre- to post-growth cover, and a table of mean, minimum and maximum cover by month or ten-day
// third. Read-only.
class TFrameWedgeCoverReport : public TFramePlotReport {
public:
    TFrameWedgeCoverReport();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int PlotGroup = 0;
    static constexpr int TableGroup = 1;
    static constexpr int PlotRows = 20;
    static constexpr int PlotCols = 7;

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* FeedWedge() const { return FFeedWedge; }
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }
    // The first and last day of a table row: its month, or its third in ten-day mode.
    void RowDays(int row, std::int32_t& day1, std::int32_t& day2) const;

    // A paddock's cover line: (days from the display start, post-growth cover) for each day in
    // pasture, one piece per run of such days.
    using TCoverPiece = std::vector<std::pair<float, float>>;
    std::vector<TCoverPiece> PaddockLine(TPaddock& paddock) const;

    void Refresh() override;
    void DrawChart(Canvas& canvas, const TRect& rect, bool isPrinting);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TFeedWedge* FFeedWedge = nullptr;
    int FMaxRow = -1;
    int FMaxCol = 3;
};

}  // namespace verdane
