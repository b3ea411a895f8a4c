#pragma once

#include <cstdint>

namespace verdane {

// The enumerations the report grid and its cells share. Their order is the stored order of
// values; TCellStyle and TCellState share the "cs" prefix, hence enum class.

enum class TCellAlignment : std::uint8_t {
    caLeft,
    caCenterLeft,
    caCenter,
    caCenterRight,
    caRight,
    caHardLeft
};

enum class TCellStyle : std::uint8_t {
    csText,
    csList,
    csCombo,
    csCheckBox,
    csDate,
    csDate1,
    csList2
};

// csDisplay: shown only; csSelectable: can be selected but not changed; csEditable: both.
enum class TCellState : std::uint8_t { csDisplay, csEditable, csSelectable };

enum class TBandType : std::uint8_t {
    btPageHeader,
    btTitle,
    btSubTitle,
    btGroupHeader,
    btColHeader,
    btData,
    btTotal,
    btPageFooter,
    btContinued,
    btFootNote
};
inline constexpr int BandTypeCount = 10;

enum class TPrintDestType : std::uint8_t { dtScreen, dtPrinter, dtExternal };

enum class TReportPaging : std::uint8_t { rpButton, rpTab, rpScroll, rpNone };

enum class TTabAction : std::uint8_t { taRight, taDown, taNone, taBlur };

}  // namespace verdane
