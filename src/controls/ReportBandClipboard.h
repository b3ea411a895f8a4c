#pragma once

namespace verdane {

class RAdudIvaruvBand;

// The band's CopyToClipboard: the band drawn as a picture of AWidth by AHeight at 16 bits per
// pixel (RAdudIvaruvBand::FillBitmap) and put on the clipboard.
void CopyBandToClipboard(RAdudIvaruvBand& ABand, int AWidth, int AHeight);

}  // namespace verdane
