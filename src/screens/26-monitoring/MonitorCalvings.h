#pragma once

#include "Common/SharedTypes.h"
#include "screens/26-monitoring/MonitorCalvingYearPage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TCalendar;
class TCalvingYears;
class TDairy;
class TFarm;
class TPlan;
class TPlanCalvingPeriodList;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TReproPeriod;
class TReproPeriodList;
class TReproSpreadYear;

// One lactating mob's two grid rows: its reproduction-spread year for the calving year and that
// year's periods at the page's resolution (neither owned). Owned by its list.
class TCalvingMob {
public:
    TDairy* Mob = nullptr;
    TReproSpreadYear* Repro = nullptr;
    TReproPeriodList* Periods = nullptr;
    int ColCount = 0;
    std::string Name1;
    std::string Name2;
};

// The plan's lactating mobs in enterprise and mob order.
class TCalvingMobList {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside the list.
    TCalvingMob& GetMob(int i) const;
    // The most periods of a mob; 0 after Clear.
    int ColCount() const { return FColCount; }
    // Some mob's periods hold actual calvings beyond the cows available.
    bool Overflow() const { return FOverflow; }
    TCalvingMob& Add();
    void Clear();
    // Refills the list for the plan's mobs that are lactating cows, running each mob's period
    // lists first.
    void Fill(TPlan& plan, std::int32_t year, TTimeRes res);

private:
    std::vector<std::unique_ptr<TCalvingMob>> FList;
    int FColCount = 0;
    bool FOverflow = false;
};

// The periods of a reproduction-spread year at a resolution: ten-daily, weekly or daily.
TReproPeriodList& CalvingPeriodsAt(TReproSpreadYear& year, TTimeRes res);

// The "Calving Numbers" sub-page of the monitoring page for a plan: for one calving year, each
// lactating mob against the plan's calving periods (ten-daily, weekly or daily), with the best
// number calved in each period, the running total and the year total, and a total band. Typed
// period counts are spread over the period's days and both sexes as actual calvings. The host
// page writes the undo-log entry when it opens the page, and sizes its panel through
// OnSetPanelHeight. The widget gives the grid panel's width (SetPanelWidth) and shows the
// scroll bar, the year row and the resolution buttons from the state read here.
class TFrameMonitorCalvings : public TMonitorCalvingYearPage {
public:
    TFrameMonitorCalvings();
    ~TFrameMonitorCalvings() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The resolution the next page starts with: the last one a page had (ten-daily at first).
    static TTimeRes LastTimeRes();
    static void ResetLastTimeRes();

    void Refresh() override;

    TCalvingMobList& Mobs() { return FMobs; }
    int LastRow() const { return FLastRow; }

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) override;
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) override;

    // Hands a count of actual calvings out over the period's days and the two sexes of the
    // mob's calving-out year; nothing for an empty day range.
    void SetPeriodActual(TCalvingMob& mob, TReproPeriod& period, std::int32_t n);
    // Clears the actual calvings of the period's days and of its calving period.
    void ClearPeriodActual(TCalvingMob& mob, TReproPeriod& period);

private:
    TCalvingMob* mobOfRow(int row) const;
    TMonthEra periodEra(int col) const;
    bool isLastPresentPeriod(int col) const;

    TCalvingMobList FMobs;
    std::int32_t FLastRow = -1;
};

}  // namespace verdane
