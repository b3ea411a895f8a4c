#pragma once

#include "Common/UndoObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class TDataNode;
class TPeriodList;

// One dated period of a result list, from its start day to its end day inclusive; base of every
// period kind. Owned by its list; Parent() is a back link. Kinds that carry result data pass
// the day count on to it in SetDays.
class TPeriod : public TJSONObject {
public:
    explicit TPeriod(TPeriodList* parent) : FParent(parent) {}

    TPeriodList* Parent() const { return FParent; }
    void SetParent(TPeriodList* parent) { FParent = parent; }

    double StartDate() const { return FStartDate; }
    double EndDate() const { return FEndDate; }
    std::int32_t StartDateInt() const { return FStartDate; }
    std::int32_t EndDateInt() const { return FEndDate; }
    // Keeps the whole day and its calendar parts; sets the day count directly, without SetDays.
    void SetStartDate(double date);
    // Keeps the whole day; calls SetDays when the day count changes.
    void SetEndDate(double date);
    std::int32_t Days() const { return FDays; }
    virtual void SetDays(std::int32_t days) { FDays = days; }

    // Of the start date, decoded when it is set: steps ask for them often.
    std::int32_t Year() const { return FYear; }
    std::int32_t Month() const { return FMonth; }
    std::int32_t StartDay() const { return FStartDay; }
    std::int32_t EndDay() const;
    std::int32_t MonthCode() const { return Year() * 100 + Month(); }
    // 1 for days 1-10, 2 for 11-20, 3 from day 21.
    std::int32_t SubCode() const {
        if (FStartDay >= 1 && FStartDay <= 10) return 1;
        if (FStartDay >= 11 && FStartDay <= 20) return 2;
        if (FStartDay >= 21 && FStartDay <= 31) return 3;
        return 0;
    }
    // Half-months of the year, 1 to 24, and the start day within its half.
    std::int32_t HalfMonth() const;
    std::int32_t HalfMonthDay() const;
    std::int32_t MidDate() const;
    // Day of the year of the start date, 1 for 1 January.
    std::int32_t DayNumber() const { return FDayNumber; }
    // As DayNumber; for a UK farm counted from 3 July (2 July in a leap year), so that 1 January
    // is day 183.
    std::int32_t GetStartDayOfYear(bool UK) const;

    // The result tree of the period, read by column key; none for kinds without result data.
    virtual TDataNode* ResultData() { return nullptr; }

    // One day of the period as a JSON item. No kind of this layer has a day form, so the base
    // refuses with an Error naming the code.
    virtual void WriteJSONDay(std::string& out, std::string_view tag, int indent,
                              std::string_view comma, std::string_view code, std::int32_t day);

private:
    std::int32_t FStartDate = 0;
    std::int32_t FEndDate = 0;
    // The calendar parts of FStartDate; day 0 is 30 December 1899.
    std::int32_t FYear = 1899;
    std::int8_t FMonth = 12;
    std::int8_t FStartDay = 30;
    std::int16_t FDayNumber = 364;
    TPeriodList* FParent;
    std::int32_t FDays = 0;
};

}  // namespace verdane
