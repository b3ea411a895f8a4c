#pragma once

#include "indicators/AllowancePlot.h"
#include "shell/FramePlotReport.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace verdane {

class Canvas;
class TFarmData;
class TMob;
class TPlotFrame;
class TReportCell;
class TReportCellDraw;
struct TRect;

// A diagnostic scatter of the cow model over every open farm: for each dairy mob of each farm's
// working plan and each of its ten-day periods, one point per milking group (once a day, code 1,
// red; twice a day, code 2, blue) with pasture on offer, at the milking cows' total energy in
// standard DM (x) and the logarithm of the group's pasture allowance (y). The same for the
// all-farms node, a farm or a plan. The plot is drawn on a plot frame: the widget's plot panel's
// on screen, the view's own in the grid's one plot cell when printed. It has no table to export.
class TFrameAllowancePlot : public TFramePlotReport {
public:
    TFrameAllowancePlot();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarmData* Root() const { return FRoot; }
    TAPRecordList& Records() { return FRecords; }
    // Adds the mob's points when it is a dairy mob with cow-model data; other mobs add none.
    void AddMobRecords(TMob& mob);

    void Refresh() override;

    // Colours, margin, fonts and axes of a frame showing the plot.
    void SetUpPlot(TPlotFrame& plot) const;
    // The points and the reference line on a frame laid out for its canvas (the panel's paint
    // event, clipped to the plot area).
    void PaintPoints(TPlotFrame& plot);
    // The whole picture on a canvas, with the view's own frame.
    void DrawPlot(Canvas& canvas, const TRect& rect);

    void GetPlotCell(TReportCell& cell);
    void DrawPlotCell(TReportCellDraw& cell);

    void CopyTextToClipboard() override;
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;

    // The widget's plot panel is to be set up and repainted.
    std::function<void()> OnRepaintPlot;

private:
    TFarmData* FRoot = nullptr;
    TAPRecordList FRecords;
};

}  // namespace verdane
