#pragma once

#include "Common/FarmObject.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TExpenseYear;
class TPlan;

// The seasons of an expense plan (its child "Years"), in list order; owns them. Consumers ask
// for the season nearest to the month they work on (GetNearestByCode), never for a fixed year.
// Every form writes every season: a save removes none.
class TExpenseYearList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TExpenseYearList(TUndoObject* parent);

    // The list-index error outside the list.
    TExpenseYear* GetYear(int i) const;
    bool GetYearExists(std::int32_t year) const { return FindByYear(year) != nullptr; }
    TExpenseYear* FindByYear(std::int32_t year) const;
    TExpenseYear* FindOrCreateByYear(std::int32_t year);
    // The first year from the current season year (the clock's) up that no season has.
    std::int32_t NextAvailableYear() const;
    // A new season of NextAvailableYear, appended.
    TExpenseYear* AddBlankYear();
    // The season for month code c: an empty list first gains a blank year; the only season;
    // else the first season in list order of those nearest to the season year of c (January
    // to May belong to the season that began the previous June).
    TExpenseYear* GetNearestByCode(std::int32_t c);
    // Ascending Year, equal years keeping their order (undoable).
    void SortByYear();

    // The plan's denominators, for the lines.
    static float GetArea(TPlan& plan);
    static float GetCows(std::int32_t c, TPlan& plan);
    static float GetMS(std::int32_t c, TPlan& plan);
    static float GetVol(std::int32_t c, TPlan& plan);

    // Copies (whole) every source season from the last one before the calendar year of the
    // run's first month on into the season of the same Year here, made when missing; seasons
    // the source lacks stay. Nothing on a reference farm.
    void UpdateFrom(const TExpenseYearList& source);
};

}  // namespace verdane
