#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <vector>

namespace verdane {

class TCalendar;
class TFarmContext;
class TFeedList;
class TPlan;
class TReportCell;
class TStockPeriodList;
class TSupplement;
class TSupplementList;

// What the feeding table shows of each fed supplement: units fed, tonnes of DM offered, tonnes
// of utilised DM eaten, or the percent of the plan's eaten energy.
enum class TSuppUnits : std::uint8_t { suUnits, suDM, suUtilDM, suPct };

// The feeding table of a farm's working plan or of a plan: one column per supplement fed in the
// display range (no cash crops; milk and calf feeds may be left out), one row per month or third,
// a total column except in units, a total row and, for dry matter, the total per milker. The
// unit choice and the exclusions are read from the settings when the view is made and written
// when it goes; the supplements' marks are cleared when it is tidied up or goes. Read-only.
class TFrameSuppFeeding : public TFrameReport, public TDropDownButtons {
public:
    TFrameSuppFeeding();
    ~TFrameSuppFeeding() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TSuppUnits Units() const { return FUnits; }
    void SetUnits(TSuppUnits units);
    bool ExcludeMilk() const { return FExcludeMilk; }
    bool ExcludeCalf() const { return FExcludeCalf; }
    void ToggleExcludeMilk();
    void ToggleExcludeCalf();
    // The supplements with a column, in order.
    const std::vector<TSupplement*>& Fed() const { return FFed; }
    // The largest daily number milked over the display range.
    float Milkers() const { return FMilkers; }
    // -1 in units.
    int TotalCol() const { return FTotalCol; }
    const std::vector<TSuppMonthRow>& Rows() const { return m_rows; }

    // "Units", "DM Offered", "DM Eaten" or "Percent"; its menu "Units", "DM Offerred",
    // "DM Eaten", "Percent of Demand".
    TPanelButton& btnUnits() { return m_btnUnits; }
    PopupMenuModel& mnuUnits() { return m_mnuUnits; }
    TPanelButton& btnOptions() { return m_btnOptions; }
    PopupMenuModel& mnuOptions() { return m_mnuOptions; }
    std::vector<TPanelButton*> DropDownButtons() override { return {&m_btnUnits, &m_btnOptions}; }

    // A supplement's feeding in the choice for a month or third (sub-code 0 for the month).
    float FedValue(TSupplement& supplement, std::int32_t code, std::int32_t subCode);
    // The energy the plan's stock ate (all farm units, on and off the farm) in MJ ME.
    float EatenEnergy(std::int32_t code, std::int32_t subCode);

    void Refresh() override;
    void TidyUp() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void GetTotalCell(TReportCell& cell);

private:
    // The cell's value for a column over a month or third, or over the display range.
    float columnValue(int col, std::int32_t code, std::int32_t subCode);
    float totalOverDisplay(int col);

    TPlan* FPlan = nullptr;
    TSupplementList* FSupps = nullptr;
    TCalendar* FCal = nullptr;
    TFeedList* FFeeds = nullptr;
    TFarmContext* FContext = nullptr;
    std::vector<TSupplement*> FFed;
    TSuppUnits FUnits = TSuppUnits::suUnits;
    bool FExcludeMilk = false;
    bool FExcludeCalf = false;
    TStockPeriodList* FStock = nullptr;
    float FMilkers = 0;
    int FTotalCol = -1;
    int FLastCol = 0;
    int FLastRow = 0;
    std::vector<TSuppMonthRow> m_rows;
    TPanelButton m_btnUnits;
    PopupMenuModel m_mnuUnits;
    TPanelButton m_btnOptions;
    PopupMenuModel m_mnuOptions;
};

}  // namespace verdane
