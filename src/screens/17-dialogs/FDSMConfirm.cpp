/*
 * Lets the user confirm the codes, season and month kept in a farm's DSM record. SetFarm fills the
 * edit fields, btnOKClick writes them back, and nothing reaches the farm before that.
 */
#include "screens/17-dialogs/FDSMConfirm.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "indicators/DSMInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane {

void TfrmDSMConfirm::SetIncludeMonth(bool on) {
    FIncludeMonth = on;
}

void TfrmDSMConfirm::ProposeSeason(const TCalendar& calendar, std::string& season,
                                   std::string& month) {
    std::int32_t code = calendar.Current1Code();
    // A current code of 0 names no month, so the run's first month is used instead.
    if (code == 0) code = calendar.Run()->Months().First()->Code();
    const std::int32_t year = MonthCodeYear(code);
    const std::int32_t calMonth = MonthCodeMonth(code);
    season = TDSMInfo::SeasonOf(year, calMonth);
    // Day 1 only completes a valid date; the format keeps just the short month name.
    month = FormatDateTime("mmm", EncodeDate(year, calMonth, 1));
}

void TfrmDSMConfirm::SetFarm(TFarm* farm) {
    FFarm = farm;
    if (!farm) return;
    const TDSMInfo& dsm = farm->DSM();
    edtBusinessCode = dsm.BusinessCode();
    edtFarmCode = dsm.FarmCode();
    ProposeSeason(*farm->FarmCal(), edtSeason, edtMonth);
}

void TfrmDSMConfirm::btnOKClick() {
    OK = true;
    // OK is already true here, so confirming without a farm still counts but stores nothing.
    if (!FFarm) return;
    TDSMInfo& dsm = FFarm->DSM();
    dsm.SetBusinessCode(edtBusinessCode);
    dsm.SetFarmCode(edtFarmCode);
    dsm.SetSeason(edtSeason);
    if (FIncludeMonth) dsm.SetMonth(edtMonth);
}

void TfrmDSMConfirm::btnCancelClick() {
    OK = false;
}

// Built from the farm's stored record, so edited fields affect the name only after btnOKClick.
std::string TfrmDSMConfirm::FileName() const {
    if (!FFarm) return {};
    return FIncludeMonth ? FFarm->DSM().FileNameF() : FFarm->DSM().FileNameO();
}

}  // namespace verdane
