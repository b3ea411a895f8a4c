#pragma once

#include "Common/SharedTypes.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TCalendar;
class TCalfPeriod;
class TCalfPeriodList;
class TCalvingYears;
class TDairy;
class TPlan;
class TReportCell;
class TReportCellEdit;

// The calves entering a calf mob in one calving year, by period: from which mobs, how many (the
// model's, the number entered and the running total), their weight and, in bobby-sales mode,
// their price, the periods then being the sale periods four days after birth. Shown inside the
// mob's numbers page. An entry writes an undo-log entry and a snapshot of the plan first.
class TFrameCalvingIn : public TFrameReport {
public:
    TFrameCalvingIn();
    ~TFrameCalvingIn() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Columns = 11;

    // The resolution the next view opens with: the last one a view had (monthly at first).
    static TTimeRes LastTimeRes();
    static void ResetLastTimeRes();

    TDairy* Mob() const { return FMob; }
    std::int32_t Year() const { return FYear; }
    TCalvingYears& CalvingYears() const { return *FCalvingYears; }
    TCalfPeriodList* Periods() const { return FPeriods; }
    TTimeRes TimeRes() const { return FTimeRes; }
    // Monthly, weekly or daily; a change refreshes the view.
    void SetTimeRes(TTimeRes value);
    // Bobby-sales mode, set by the host before it refreshes the view.
    bool FIsSales = false;
    bool ColumnHidden(int col) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    // "Calf Number", "Calf Weight" and "Calf Price": an empty entry clears the entered value;
    // a text that is not a number is refused with the grid's message and nothing is written.
    void DataAfterEdit(TReportCellEdit& cell);

private:
    TCalfPeriod* periodOfRow(int row) const;

    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    std::int32_t FYear = 0;
    bool FHideWeights = false;
    bool FHidePrices = true;
    TTimeRes FTimeRes = TTimeRes::trMonthly;
    TCalfPeriodList* FPeriods = nullptr;
    std::unique_ptr<TCalvingYears> FCalvingYears;
};

}  // namespace verdane
