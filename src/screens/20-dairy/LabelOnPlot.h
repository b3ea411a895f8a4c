#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;

// One lactation's label on the milk-solids plot: the kilograms of milk solids of the lactation
// over its largest milking head count, at the highest point the lactation reached. Pixels.
class TLabelOnPlot {
public:
    int XPos = 0;
    int YPos = 0;
    float mstot = 0.0f;
    float num = 0.0f;
    int PlotXMax = 0;
    std::string Units;

    // A period of the lactation: its amount adds to the total, its head count may raise the
    // largest; the label moves to (x, y) when it has a total and had none, or y is higher.
    void Take(int x, int y, float amount, float heads);
    // "0" of total / head count, a blank and the units, in Arial 8 on white, kept inside
    // [2, PlotXMax - width - 2]; nothing without a head count. The pen position stays.
    void Draw(Canvas& ACanvas);
    std::string Text() const;
};

// The labels of one paint; owns them.
class TLabelOnPlotList {
public:
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TLabelOnPlot& GetLabel(int index) const { return *FList.at(static_cast<std::size_t>(index)); }
    // The last label, made when there is none.
    TLabelOnPlot& Current();
    // A new label for PlotXMax and Units.
    TLabelOnPlot& Add(int plotXMax, const std::string& units);
    // A period with milkers: the current label takes it; once that label has a total, a period
    // without milk starts the next lactation's label with the same right edge and units.
    void TakePeriod(int x, int y, float amount, float heads);

private:
    std::vector<std::unique_ptr<TLabelOnPlot>> FList;
};

}  // namespace verdane
