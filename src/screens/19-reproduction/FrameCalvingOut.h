#pragma once

#include "Common/SharedTypes.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TCalvingPeriod;
class TCalvingYears;
class TDairy;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReproPeriod;
class TReproPeriodList;

// The calvings of a cow mob in one calving year, by period: for heifer calves, bull calves or
// all calves, where they go (the model's calf mobs and the one entered), how many the model
// plans, the number entered and the running total. Shown inside the mob's numbers page. An entry
// writes an undo-log entry and a snapshot of the plan first.
class TFrameCalvingOut : public TFrameReport {
public:
    TFrameCalvingOut();
    ~TFrameCalvingOut() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int Columns = 18;
    static constexpr int GroupColumns = 5;
    static constexpr int FirstGroupColumn = 3;
    static constexpr const char* NoMob = "<None>";

    // The resolution the next view opens with: the last one a view had (monthly at first).
    static TTimeRes LastTimeRes();
    static void ResetLastTimeRes();

    TDairy* Mob() const { return FMob; }
    std::int32_t Year() const { return FYear; }
    TCalvingYears& CalvingYears() const { return *FCalvingYears; }
    TReproPeriodList* Periods() const { return FPeriods; }
    TTimeRes TimeRes() const { return FTimeRes; }
    // A resolution button: a change refreshes the view.
    void SetTimeRes(TTimeRes value);
    // "M/F": down shows the heifer and bull groups, up the all-calves group.
    bool MFDown() const { return m_isMFDown; }
    void SetMFDown(bool down);
    // The column is hidden (width 0): the date range, the groups "M/F" hides, and the entered
    // destination of all calves.
    bool ColumnHidden(int col) const;
    // The calf mobs a destination cell of the group offers, "<None>" first.
    std::vector<std::string> DestinationItems(TSex1 sex) const;

    void Refresh() override;

    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    // "Calf Mob" and "Calf Number": an empty entry clears the entered value; a number that is
    // not one is refused with the grid's message and nothing is written.
    void DataAfterEdit(TReportCellEdit& cell);

private:
    TCalvingPeriod* periodOfRow(int row) const;
    std::string periodCaption(const TReproPeriod& period) const;

    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TReproPeriodList* FPeriods = nullptr;
    std::unique_ptr<TCalvingYears> FCalvingYears;
    std::int32_t FYear = 0;
    TTimeRes FTimeRes = TTimeRes::trMonthly;
    bool m_isMFDown = false;
    bool FHideFemale = true;
    bool FHideMale = true;
    bool FHideAll = false;
    bool FHideOtherMob = false;
    bool FHideTopRow = true;
};

// The heading of column 0 of the calving tables by resolution: "Period", "Week", "Day", "Month".
std::string CalvingPeriodHeading(TTimeRes res);
// A number typed into a count cell as whole calves, halves away from zero.
std::int32_t WholeCalves(double entered);

}  // namespace verdane
