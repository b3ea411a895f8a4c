/*
 * Shrinks an axis's three fonts on construction and puts their sizes back on destruction.
 */
#include "screens/21-pasture/cover/AxisPrintFonts.h"

#include "plot/PlotAxis.h"
#include "plot/PlotFont.h"

namespace verdane {

namespace {

constexpr int CoverPrintPoints = 7;

PlotFont resizedFont(const PlotFont& font, int size) {
    PlotFont resized = font;
    resized.Size = size;
    return resized;
}

}  // namespace

AxisPrintFonts::AxisPrintFonts(TPlotAxis& axis)
    : m_axis(axis),
      m_labelSize(axis.LabelFont().Size),
      m_caption1Size(axis.Caption1Font().Size),
      m_caption2Size(axis.Caption2Font().Size) {
    m_axis.SetLabelFont(resizedFont(m_axis.LabelFont(), CoverPrintPoints));
    m_axis.SetCaption1Font(resizedFont(m_axis.Caption1Font(), CoverPrintPoints));
    m_axis.SetCaption2Font(resizedFont(m_axis.Caption2Font(), CoverPrintPoints));
}

AxisPrintFonts::~AxisPrintFonts() {
    // Only the size is restored, onto the font the axis has now, so another font attribute changed
    // meanwhile is kept.
    m_axis.SetLabelFont(resizedFont(m_axis.LabelFont(), m_labelSize));
    m_axis.SetCaption1Font(resizedFont(m_axis.Caption1Font(), m_caption1Size));
    m_axis.SetCaption2Font(resizedFont(m_axis.Caption2Font(), m_caption2Size));
}

}  // namespace verdane
