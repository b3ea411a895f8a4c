#pragma once

#include <string>

namespace verdane {

class MainCommandSite;

// The short date format the program shows: one without "yyyy" gets "yy" inserted before its
// first "yy" ("dd/mm/yy" becomes "dd/mm/yyyy"), so that dates show four-digit years. Letters
// are compared without case, as the format patterns are.
std::string FourDigitYearFormat(const std::string& format);
// Applies FourDigitYearFormat to the process-wide short date format (at start-up).
void UseFourDigitYears();

// The window's display commands: text size, colour theme, the cloud cache, the display
// switches and the align-years box, and touching the selected mob. Each logs its line first
// where it has one.
class TMainDisplayCommands {
public:
    explicit TMainDisplayCommands(MainCommandSite& site) : m_site(site) {}

    // "Text Size": ScreenText one smaller or larger, within 8 to 12; the shown view rescales and
    // refreshes, then the controls.
    void itmTextSizeClick(bool larger);
    // The custom theme with a base colour from 0 to 16777214, drawn from a generator of its own
    // so that the model's random sequence is left alone; the window applies the palette.
    void itmRandomColorClick();
    // Offline: only the message "You can only reset the cloud cache while on-line.".
    void itmResetCacheClick();

    // Flips the diagnostics switch; page menu, controls and the shown view follow.
    void ShowDiagnostics1Click();
    // "Show/Hide Exclusions": toggles the ShowExclusions setting; the page menu follows.
    void itmShowExclusionsClick();
    // "Show/Hide OpenCountry": flips the Open Country switch; the shown view refreshes.
    void itmShowOpenCountryClick();
    // The root's AlignYears takes the box's state; the aggregate plan is touched.
    void cbxAlignClick(bool checked);
    // The selected mob, if a mob is selected, is touched so that its results are computed again.
    void TouchObject();

private:
    void refreshShownView();

    MainCommandSite& m_site;
};

}  // namespace verdane
