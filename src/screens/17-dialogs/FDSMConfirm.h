#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TCalendar;
class TFarm;

// The data-export confirmation's plain half, "Confirm DSM Settings": the codes, season and month
// that name a farm's export file. Setting the farm proposes them in the fields; only OK writes
// them to the farm's export settings, so Cancel changes nothing.
class TfrmDSMConfirm {
public:
    static constexpr std::string_view Caption = "Confirm DSM Settings";

    bool IncludeMonth() const { return FIncludeMonth; }
    // Shows or hides the month field; set it before the farm.
    void SetIncludeMonth(bool on);
    TFarm* Farm() const { return FFarm; }
    // Not owned: fills the fields from the farm's codes and the proposed season and month.
    void SetFarm(TFarm* farm);

    // The season and month proposed for a calendar: its current month, else the run's first
    // month; the season is that month's year, plus one from June on; the month is "mmm".
    static void ProposeSeason(const TCalendar& calendar, std::string& season, std::string& month);

    // The fields' texts.
    std::string edtBusinessCode;
    std::string edtFarmCode;
    std::string edtSeason;
    std::string edtMonth;
    bool MonthVisible() const { return FIncludeMonth; }

    // Writes the fields to the farm's settings (the month only when it is included).
    void btnOKClick();
    void btnCancelClick();

    // True after OK.
    bool OK = false;
    // The export file name of the farm's settings: the monthly one when the month is included.
    std::string FileName() const;

private:
    TFarm* FFarm = nullptr;
    bool FIncludeMonth = false;
};

}  // namespace verdane
