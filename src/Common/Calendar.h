#pragma once

#include "Common/SharedTypes.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCalendar;
class TIntegerList;
class TMonthList;
class TMonthlyBoolean;

// Past and present months are drawn in this colour.
inline constexpr std::int32_t ActualMonthColor = 0x00FF4040;

// One whole month (sub-code 0) or one ten-day part (1 to 3) of a calendar range, made by the
// range's month lists and valid until the list is next rebuilt: callers must not keep months
// across a change of the range or of an expanded flag. Not part of the tree; its code reports
// to nobody. Date properties and captions raise ConvertError for a code that is no month.
class TMonth {
public:
    TMonth(TMonthList* parent, TCalendar* cal);

    TCalendar* Cal() const { return FCal; }
    TMonthList* Parent() const { return FParent; }

    // A null month reads code, year, month and their offsets as 0.
    bool IsNull() const { return FIsNull; }
    void SetIsNull(bool isNull) { FIsNull = isNull; }
    std::int32_t Code() const { return FIsNull ? 0 : FCode.Value(); }
    void SetCode(std::int32_t code) { FCode.SetValue(code); }
    std::int32_t SubCode() const { return FSubCode; }
    void SetSubCode(std::int32_t subCode) { FSubCode = subCode; }
    // A cumulative width kept for drawing clients; the month itself never uses it.
    float CumWidth() const { return FCumWidth; }
    void SetCumWidth(float width) { FCumWidth = width; }

    std::int32_t Year() const;
    void SetYear(std::int32_t year);
    std::int32_t Month() const;
    void SetMonth(std::int32_t month);
    // Shifted back by the calendar's OffsetYears.
    std::int32_t CodeOffset() const;
    std::int32_t YearOffset() const;
    std::int32_t NextCode() const;
    std::int32_t PrevCode() const;

    double StartDate() const;
    std::int32_t Days() const;
    double EndDate() const;
    std::int32_t StartDateInt() const;
    std::int32_t EndDateInt() const;
    // Day 16 of the month, whatever the sub-code.
    double MidDate() const;
    // Days from 1 January of the month's year; 0 for 1 January.
    std::int32_t DayNumber() const;
    std::int32_t DaysSinceRunStart() const;
    // The July-June year, named after the year in which it ends.
    std::int32_t JulJunYear() const;
    bool GetInMonth(double date) const;
    // Some of date1..date2 may lie in the month: false only when both lie before or both after it.
    bool GetFallsWithin(double date1, double date2) const;
    // 0 on the first day, 1 on the last.
    float GetProportion(double date) const;

    std::int32_t CurrentMonthCode() const;
    bool IsCurrent() const;
    bool IsPast() const;
    bool IsFuture() const;
    TMonthEra Era() const;
    // Future months are drawn dashed.
    bool Dashed() const { return Era() == TMonthEra::meFuture; }
    std::int32_t Color() const;
    bool Expanded() const;
    void SetExpanded(bool expanded);
    // Drawing width: 1 for a whole month, 0.7 for a ten-day part.
    float Width() const;

    std::string AsString0() const;  // "mmmm yy"
    std::string AsString1() const;  // "mmmm"
    std::string AsString2() const;  // "mmmm yyyy"
    std::string AsString3() const;  // "mmm yy"
    std::string AsString4() const;  // "mmm"
    std::string LongCaption() const { return AsString0(); }
    std::string ShortCaption() const { return AsString3(); }
    std::string AsMonthString() const { return AsString4(); }
    std::string AsExcelString() const;
    std::string StartCaption() const;  // "d mmm yy"
    std::string EndCaption() const;    // the end date as "d mmm"
    // The first character of ShortCaption.
    std::string Initial() const;
    // Aligned farms hide the year.
    std::string GetShortCaption1(bool IsOffset) const;

private:
    std::string caption(const char* pattern) const;

    TCalendar* FCal;
    TMonthList* FParent;
    TUndoInteger FCode{nullptr};
    std::int32_t FSubCode = 0;
    float FCumWidth = 0.0f;
    bool FIsNull = false;
};

// The months of a range in order, owned; also the drawing axis over them, where x runs from 0 at
// the first month's start to TotalWidth at the last month's end. Its range rebuilds it whenever
// it is not intact.
class TMonthList {
public:
    explicit TMonthList(TCalendar* cal) : FCal(cal) {}
    TMonthList(const TMonthList&) = delete;
    TMonthList& operator=(const TMonthList&) = delete;

    TCalendar* Cal() const { return FCal; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    TMonth* Add();
    void AddExisting(std::unique_ptr<TMonth> month);
    // Frees every month, the last first.
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // nullptr when the list is empty or i is outside it.
    TMonth* First() const { return GetMonth(0); }
    TMonth* Last() const { return GetMonth(Count() - 1); }
    TMonth* GetMonth(int i) const;
    // The first month of that code (of an expanded month, its first part).
    TMonth* GetMonthByCode(std::int32_t code) const;
    // The month holding the day of date; nullptr outside the list.
    TMonth* GetMonthByDate(double date) const;
    // The month holding the day that many days after the first month's start; day 366 falls
    // back to day 365.
    TMonth* GetMonthByDay(std::int32_t day) const;

    // The drawing axis; Error on an empty list.
    float TotalWidth() const;
    float GetWidthByDate(double date) const;
    float GetWidthByDay(std::int32_t day) const;
    double GetDateByWidth(float width) const;

private:
    const TMonth& first() const;
    const TMonth& last() const;

    std::vector<std::unique_ptr<TMonth>> FList;
    TCalendar* FCal;
    bool FIntact = false;
};

// A run of whole months of a calendar: a first month code and a count, with the lazily rebuilt
// lists of its months and of its displayed parts (a month, or its three ten-day parts while the
// calendar shows it expanded). Owned by a calendar; a range made with another owner fails.
// Its date properties need at least one month and raise Error on an empty range.
class TMonthRange : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthRange(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TCalendar* Cal() const { return FCal; }
    // Writes that change the value are undoable and Touch the range.
    std::int32_t Count() const { return FCount.Value(); }
    void SetCount(std::int32_t count);
    std::int32_t Start1Code() const { return FStart1Code.Value(); }
    void SetStart1Code(std::int32_t code);
    std::int32_t Start1Year() const;
    // Raise Error, changing nothing, for a start that would not be valid (IsValidStart).
    void SetStart1Year(std::int32_t year);
    std::int32_t Start1Month() const;
    void SetStart1Month(std::int32_t month);
    std::int32_t StartMonth() const { return Start1Month(); }

    // Fired by Touch; the farm hooks it.
    using ChangeEvent = std::function<void(TMonthRange& sender)>;
    const ChangeEvent& OnChange() const { return FOnChange; }
    void SetOnChange(ChangeEvent handler) { FOnChange = std::move(handler); }

    TMonthList& Months() const;
    TMonthList& SubMonths() const;

    double StartDate() const;
    double EndDate() const;
    std::int32_t StartDateInt() const;
    std::int32_t EndDateInt() const;
    std::int32_t StartYear() const;
    std::int32_t EndYear() const;
    std::int32_t Days() const;
    float Years() const;
    // "Jun 20 - May 21"
    std::string Caption() const;
    // "2020-21", "2008-9"; the start year alone when the range ends in the year it starts.
    std::string YearLabel() const;

    TMonth* GetMonthByCode(std::int32_t code) const;
    // The month of calendar month 1 to 12 among the first twelve months.
    TMonth* GetCalMonth(std::int32_t month) const;
    // The start of the first month of that calendar month; the range's start when there is none.
    double GetFirstByCalMonth(std::int32_t month) const;
    // The second-last month of that calendar month (the last when there is one only).
    TMonth* GetSecondLastByCalMonth(std::int32_t month) const;
    bool GetDateInRange(double date) const;
    bool GetDateInRangeOrBefore(double date) const;
    bool GetMonthCodeInRange(std::int32_t code) const;
    // The same for a code shifted back by the calendar's OffsetYears.
    bool GetMonthCodeInRangeOffset(std::int32_t code, bool IsOffset) const;
    // The date of that month and day within the first twelve months; 29 February becomes the 28th
    // in a common year.
    double MakeInRange(double date) const;
    // Clears the list, then adds the July-June year of every month, each once, in order.
    void FillYears(TIntegerList& list) const;
    // Moves the first month by that many months, either way.
    void Move(std::int32_t months);
    // June of this year (from the clock), twelve months.
    void Clear();
    // Gives a start year of 0 or below the coming year of the start month.
    void EnsureValidStartYear();
    // Marks both lists not intact and fires OnChange.
    void Touch();
    void TouchSubMonths() { FSubMonths.SetIntact(false); }

    // Legacy body: the count, then the first month code.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void Undo(double backTo) override;
    // Raises FileError for a stored count outside 0 to MaxMonths or a start that is no month
    // code (IsValidStart).
    void CheckStoredCount() const;
    // More months than any farm runs; bounds what a stored range can make the lists hold.
    static constexpr std::int32_t MaxMonths = 1200;
    // The last start year: MaxMonths from its December still end within the year 9999, the last
    // a date can have, so the months of any range a read accepts have dates and captions.
    static constexpr std::int32_t MaxStartYear = 9899;
    // A start a range can hold: month 1 to 12 of a year 0 (to be made valid) to MaxStartYear, so
    // that month arithmetic and dates over the range cannot overflow.
    static bool IsValidStart(std::int64_t year, std::int64_t month);
    static bool IsValidStartCode(std::int32_t code);

private:
    void EnsureLists() const;
    TMonth& monthAt(int i) const;

    TCalendar* FCal;
    TUndoInteger FCount;
    mutable TMonthList FMonths;
    mutable TMonthList FSubMonths;
    TUndoInteger FStart1Code;
    ChangeEvent FOnChange;
};

// A farm's calendar: the months the model runs (Run), the window the screens show inside it
// (Display), the current month of a monitored farm, the months shown split into their ten-day
// parts, and the years by which the farm is shifted when open farms are aligned. Owned by the
// farm as its child "Cal". The expanded flags are not stored and take no part in undo.
class TCalendar : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCalendar(TUndoObject* parent);
    ~TCalendar() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMonthRange* Display() const { return FDisplay.get(); }
    TMonthRange* Run() const { return FRun.get(); }
    std::int32_t OffsetYears() const { return FOffsetYears; }
    void SetOffsetYears(std::int32_t years) { FOffsetYears = years; }
    bool Monitoring() const { return FMonitoring; }
    void SetMonitoring(bool on) { FMonitoring = on; }
    bool LongTerm() const { return FLongTerm; }
    void SetLongTerm(bool on) { FLongTerm = on; }

    // Both ranges to June of this year, twelve months; no current month.
    void SetToDefault();
    // Both ranges twelve months long, the display starting with the run.
    void Standardise();
    // 0 while there is no current month (a long-term or unmonitored farm), whatever is stored.
    std::int32_t Current1Code() const;
    void SetCurrent1Code(std::int32_t code) { FCurrent1Code.SetValue(code); }
    std::int32_t StoredCurrent1Code() const { return FCurrent1Code.Value(); }
    bool CurrentIsNull() const { return FLongTerm || !FMonitoring; }
    // Stores code when it lies in the run or is 0.
    void UpdateCurrentMonth(std::int32_t code);
    // A current month outside the run becomes the run's first month.
    void EnsureValidCurrentMonth();
    std::string CurrentMonthAsString0() const;  // "mmmm yy"
    std::string CurrentMonthAsString2() const;  // "mmmm yyyy"
    TMonthEra GetEraByCode(std::int32_t code) const;

    bool GetExpanded(std::int32_t code) const;
    void SetExpanded(std::int32_t code, bool expanded);
    const TMonthlyBoolean& Expanded() const { return *FExpanded; }

    bool CanMoveBack() const;
    bool CanMoveFwd() const;
    static std::int32_t MonthsBetweenCodes(std::int32_t code1, std::int32_t code2);
    // Need a run of at least twelve months.
    bool InFirstYear(double date) const;
    bool InSecondYear(double date) const;
    // The date lies in the last `months` months of the run.
    bool InExtendedPart(double date, std::int32_t months) const;
    // The months, rounded, by which date must move in whole years to fall in the run after its
    // first twelve months.
    std::int32_t ExtendMonths(double date) const;
    void TouchAll();
    void EnsureValidStartYear();

    // Legacy body: the current month, then the display and the run range (20 bytes).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Drops the expanded flags of months before the run first.
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    std::unique_ptr<TMonthlyBoolean> FExpanded;
    TUndoInteger FCurrent1Code;
    std::unique_ptr<TMonthRange> FRun;
    std::unique_ptr<TMonthRange> FDisplay;
    std::int32_t FOffsetYears = 0;
    bool FMonitoring = false;
    bool FLongTerm = false;
};

}  // namespace verdane
