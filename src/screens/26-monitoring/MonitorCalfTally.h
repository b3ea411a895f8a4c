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
class TCalfPeriodList;
class TCalvingInYear;
class TCalvingYears;
class TDairy;
class TFarm;
class TPlan;
class TPlanCalvingPeriodList;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// One calf mob's two grid rows: its calving-in periods of the calving year at the page's
// resolution (not owned). Owned by its list.
class TCalfMob {
public:
    TDairy* Mob = nullptr;
    TCalfPeriodList* Periods = nullptr;
    int ColCount = 0;
    std::string Name1;
    std::string Name2;
};

// The plan's calf mobs in enterprise and mob order.
class TCalfMobList {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    // Raises the list-index error outside the list.
    TCalfMob& GetMob(int i) const;
    int ColCount() const { return FColCount; }
    TCalfMob& Add();
    void Clear();
    // The plan's mobs that are not mixed-age, not grazed off, younger than 6 months at the
    // first display month and older than 0 at the last.
    void Fill(TPlan& plan, std::int32_t year, TTimeRes res);

private:
    std::vector<std::unique_ptr<TCalfMob>> FList;
    int FColCount = 0;
};

// The periods of a calving-in year at a resolution: ten-daily, weekly or daily.
TCalfPeriodList& CalfPeriodsAt(TCalvingInYear& year, TTimeRes res);

// The "Calf Tally" sub-page of the monitoring page for a plan: for one calving year and the
// plan's calving periods, the cows calving singles and twins, the calves born into each calf
// mob and the calves no calf mob took ("Calf Deaths"), each with running totals. The twin count
// and the calves born are typed in, each after an undo-log entry and a snapshot of the plan.
// Scrolling, the year row, the resolution and the host's panel height work as on the
// calving-numbers page; its remembered resolution is its own.
class TFrameMonitorCalfTally : public TMonitorCalvingYearPage {
public:
    TFrameMonitorCalfTally();
    ~TFrameMonitorCalfTally() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static TTimeRes LastTimeRes();
    static void ResetLastTimeRes();

    void Refresh() override;

    TCalfMobList& Mobs() { return FMobs; }
    // Calves of plan period i less those born into the calf mobs that have that period.
    std::int32_t DeadInPeriod(int i) const;

    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void GetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell) override;
    void DataDrawCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell) override;
    void DataEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell) override;

private:
    TMonthEra periodEra(int col) const;
    bool isLastPresentPeriod(int col) const;
    std::int32_t mobTotals() const;

    TCalfMobList FMobs;
};

}  // namespace verdane
