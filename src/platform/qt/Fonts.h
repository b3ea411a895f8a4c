#pragma once

namespace verdane {

// Makes Liberation Sans known to Qt (from the system font folder when fontconfig lacks it) and
// substitutes it for "Arial", whose metrics it shares, so layouts measured in Arial hold, and for
// "Tahoma", which the buttons draw in and which is not installed here. Raises
// an Error naming the missing package when the font cannot be found. Needs a QGuiApplication.
void installFonts();

}  // namespace verdane
