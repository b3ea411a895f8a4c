/*
 * Converts points to pixels for a drawing destination: at 96 pixels per inch, 250 points come to
 * 333 pixels.
 */
#include "grid/PrintInfo.h"

#include "platform/rtl/Rounding.h"

namespace verdane::grid {

double TPrintInfo::PixelsPerPoint() const {
    if (FPixelsPerPoint == 0 && Canvas != nullptr) FPixelsPerPoint = Canvas->pixelsPerInch() / 72.0;
    return FPixelsPerPoint;
}

int TPrintInfo::MaxPlotHeight() const {
    return static_cast<int>(Round(PixelsPerPoint() * 250));
}

}  // namespace verdane::grid
