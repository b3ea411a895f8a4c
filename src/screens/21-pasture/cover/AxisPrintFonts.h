#pragma once

namespace verdane {

class TPlotAxis;

// An axis's label and caption fonts at 7 points for the guard's life, as the cover plots print;
// the sizes they had come back however the printing ends.
class AxisPrintFonts {
public:
    explicit AxisPrintFonts(TPlotAxis& axis);
    ~AxisPrintFonts();
    AxisPrintFonts(const AxisPrintFonts&) = delete;
    AxisPrintFonts& operator=(const AxisPrintFonts&) = delete;

private:
    TPlotAxis& m_axis;
    int m_labelSize;
    int m_caption1Size;
    int m_caption2Size;
};

}  // namespace verdane
