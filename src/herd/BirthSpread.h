#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;

// The older weekly form of a calving season: the % of all births in week 0, 1, 2, ... from
// StartDate (week w covers StartDate + 7w to StartDate + 7w + 6; a day has a seventh of its
// week). Owned by a dairy mating as its retired spread, or by a reader for the moment. While
// AutoValidate is set, every edit keeps the weeks summing to 100 without changing the week
// edited. Never in use, so it can always be deleted.
// Children: Name 0, System 1, PctByWeek 2, StartDate 3.
class TBirthSpread : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TBirthSpread(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'J'; }

    bool AutoValidate() const { return FAutoValidate; }
    // Switching on rescales the weeks to sum to 100 (when their sum is positive); switching off
    // only clears the flag.
    void SetAutoValidate(bool on);
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool on) { FSystem.SetValue(on); }
    double StartDate() const { return FStartDate.Value(); }
    void SetStartDate(double date) { FStartDate.SetValue(date); }
    const TUndoSingleList& PctByWeek() const { return FPctByWeek; }

    int Weeks() const { return FPctByWeek.Count(); }
    double EndDate() const { return StartDate() + 7.0 * Weeks(); }
    void Clear() { FPctByWeek.Clear(); }
    void ClearWithoutUndo() { FPctByWeek.ClearWithoutUndo(); }

    // 0 outside the weeks.
    float GetPctByWeek(int w) const;
    // A negative x is stored as 0; weeks of 0 % are appended up to w; then Validate(w) when
    // AutoValidate is set.
    void SetPctByWeek(int w, float x);
    float GetPctByDay(int d) const;
    // Adds x to the week of day d.
    void SetPctByDay(int d, float x);
    // The positive weekly % of weeks 0..w.
    float GetCumPctByWeek(int w) const;
    // Daily shares of the days before ADate, and of the days on and after it.
    float GetPctBefore(double ADate) const;
    float GetPctAfter(double ADate) const;

    // Makes the weeks sum to 100: a surplus comes off the last weeks, a shortfall goes into the
    // last non-empty week or, when that is LastEdited, into the week after it.
    void Validate(int LastEdited);
    // AutoValidate off; each week becomes its number of animals out of ATotNum.
    void ConvertToNumbers(float ATotNum);
    // Each week from a number of animals out of ATotNum back to a %, then AutoValidate on.
    void ConvertToPercentages(float ATotNum);
    // Drops the whole weeks before ADate, rescaling the rest, and moves StartDate on.
    void DropBefore(double ADate);
    // Takes APct percentage points off the earliest (latest) weeks, then rescales to 100.
    void DropEarliestPct(float APct);
    void DropLatestPct(float APct);
    // Whole percentages summing to 100.
    void ScaleTo100Pct();
    // Mixes in ASpread's births with weight ARatio, from the earlier of the two start dates.
    // A spread without a start date takes the other's; ASpread may be given this one's.
    void Merge(TBirthSpread& ASpread, float ARatio);
    // The day (from StartDate rounded to whole weeks) and the week of the i-th of Count animals
    // spread evenly over the births; 0 when Count is 0.
    std::int32_t NonRandomDay(int Count, int i) const;
    int NonRandomWeek(int Count, int i) const;

    float EmptyPct1() const;
    float MaxPct() const;
    double MeanWeek() const;
    double MeanDate() const { return StartDate() + 7.0 * MeanWeek(); }
    std::string MeanDateAsString() const;
    std::string StartDateAsString() const;
    std::string MeanWeekAsString() const;
    int StartMonth() const;
    // Days of the calendar months from StartDate's month to EndDate's month inclusive.
    int MonthAxisDays() const;

    // Legacy body: the name, then the weekly list and the start date (before 6314 exactly 24
    // weekly values, without trailing empty weeks, and no start date), each % rounded to a whole
    // number, then System.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    float sum() const;
    void rescaleTo100();
    void setWeeks(const std::vector<float>& weeks);

    bool FAutoValidate = true;
    TUndoSingleList FPctByWeek{this};
    TUndoBoolean FSystem{this};
    TUndoDate FStartDate{this};
};

}  // namespace verdane
