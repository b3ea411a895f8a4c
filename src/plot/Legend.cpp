/*
 * Appends and clears legend entries; each has its own allocation, so Add's pointer survives later
 * additions until Clear.
 */
#include "plot/Legend.h"

namespace verdane {

TLegendItem* TLegend::Add(const std::string& ACaption, TColor AColor) {
    FList.push_back(std::make_unique<TLegendItem>());
    FList.back()->Caption = ACaption;
    FList.back()->Color = AColor;
    return FList.back().get();
}

void TLegend::Clear() {
    while (!FList.empty()) FList.pop_back();
}

}  // namespace verdane
