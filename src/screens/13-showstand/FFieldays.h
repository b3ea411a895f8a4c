#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

class Canvas;
class TFarm;
class TPlotFrame;

enum class TGoButton : std::uint8_t { btnGo1, btnGo2 };

// One slider of the second row: its range, position and the texts of its three labels.
struct TFieldaysSlider {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    std::string MinLabel;
    std::string MaxLabel;
    std::string PosLabel;
};

// The show-stand form's model half: the inputs as its fields hold them, the second row (season,
// second "Go", three sliders) with its ranges, positions and label texts, the growth plot's
// demand caption, and the handlers, which run the quick model on the current farm of the root of
// open farms (a new one when none is open) and draw the growth and cover plots from the farm it
// leaves. Holds no model state of its own: every "Go" rebuilds the farm.
class TfrmFieldays {
public:
    static const std::vector<std::string>& SystemItems();
    static const std::vector<std::string>& RegionItems();
    static const std::vector<std::string>& SeasonItems();

    int SystemIndex = 0;
    double Area = 100;
    int RegionIndex = 0;
    double Urea = 80;
    int Cows = 260;
    double CalvingDate = 0;
    double CalvingMin = 0;
    double CalvingMax = 0;
    int SeasonIndex = 0;
    bool SecondRowVisible = false;
    TFieldaysSlider Feeding{0, 100, 0, "0", "60", "0 %"};
    TFieldaysSlider Nitrogen{40, 250, 80, "40", "250", "80 kg N/ha"};
    TFieldaysSlider Conservation{0, 100, 8, "0", "100", "0 ha"};
    // The second caption of the growth plot's top axis.
    std::string GrowthCaption2;
    // The quick model's summary of the last run (the form does not use it).
    const std::string& Summary() const { return m_summary; }

    // The calving range: 1 June of the clock's year to 31 May of the next; the date 25 July.
    void FormShow();
    // The growth plot's height: half the right-hand panel's.
    int FormResize(int rightPanelHeight) const { return rightPanelHeight / 2; }
    // Runs the quick model with the inputs (the sliders' positions from btnGo2, the farm's own
    // values from btnGo1) and shows what it passes back. Errors of the model propagate.
    void btnGoClick(TGoButton sender);
    void tbrFeedingChange(int position);
    void tbrNitrogenChange(int position);
    void tbrConservationChange(int position);

    // Captions, month axes and scales of the two plots.
    void SetUpPlots(TPlotFrame& growth, TPlotFrame& cover) const;
    // Nothing without an open farm.
    void pnlGrowthPaint(TPlotFrame& plot, Canvas& canvas) const;
    void pnlCoverPaint(TPlotFrame& plot, Canvas& canvas) const;

    // The series the plots draw, by display-range month of the working plan of the current
    // farm; empty without one. Cover: each month's start and end; growth: the net pasture
    // growth, demand: the diet DM eaten on the farm, both per grazing hectare per day.
    std::vector<std::pair<float, float>> CoverSeries() const;
    std::vector<float> GrowthSeries() const;
    std::vector<float> DemandSeries() const;

    // Both plots are to repaint.
    std::function<void()> OnRepaintPlots;

private:
    std::string m_summary;
};

}  // namespace verdane
