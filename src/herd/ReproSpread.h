#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalvingPeriod;
class TCalvingYear;
class TDairy;
class TMatingPeriod;
class TMatingSpread;
class TMob;
class TReproPeriodList;
class TReproSpread;
class TReproSpreadYear;

// A run of days of a reproduction view with the mating records of the year's spread and the
// calving records of the year that fall in it (neither owned). Owned by its period list; its
// calving part counts to date over the calving parts of that list.
class TReproPeriod {
public:
    TReproPeriod(TReproPeriodList& parent, TMatingSpread& spread, TCalvingYear& year);
    ~TReproPeriod();

    TReproPeriodList& Parent() const { return *FParent; }
    std::string Caption1;
    std::string Caption2;
    std::string Caption() const { return Caption1 + " " + Caption2; }
    std::int32_t Date1() const { return FDate1; }
    std::int32_t Date2() const { return FDate2; }
    // Each also moves the matching end of the mating and the calving part.
    void SetDate1(std::int32_t day);
    void SetDate2(std::int32_t day);
    std::int32_t DayCount() const { return FDate2 - FDate1 + 1; }
    bool HasDate(std::int32_t day) const { return FDate1 <= day && day <= FDate2; }
    // Left at 0 by the builders.
    std::int32_t PSC = 0;
    TMatingPeriod& Mating() const { return *FMating; }
    TCalvingPeriod& Calving() const { return *FCalving; }

private:
    TReproPeriodList* FParent;
    std::int32_t FDate1 = 0;
    std::int32_t FDate2 = 0;
    std::unique_ptr<TMatingPeriod> FMating;
    std::unique_ptr<TCalvingPeriod> FCalving;
};

// One view of a calving year: owned periods in date order, none overlapping another. Not
// intact after a touch of its year or of every spread; its year rebuilds it on the next read.
class TReproPeriodList {
public:
    explicit TReproPeriodList(TReproSpreadYear& year);
    ~TReproPeriodList();
    TReproPeriodList(const TReproPeriodList&) = delete;
    TReproPeriodList& operator=(const TReproPeriodList&) = delete;

    TReproSpreadYear& Year() const { return *FYear; }
    bool Intact() const;
    void SetIntact(bool on);
    void Touch() { FIntact = false; }

    TReproPeriod& Add(std::int32_t date1, std::int32_t date2, TMatingSpread& spread,
                      TCalvingYear& year);
    TReproPeriod& Insert(std::int32_t date1, std::int32_t date2, TMatingSpread& spread,
                         TCalvingYear& year);
    void Clear();
    // The period holding the day; none when no period does.
    TReproPeriod* FindByDay(std::int32_t day) const;
    int Count() const { return static_cast<int>(FList.size()); }
    TReproPeriod* GetPeriod(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    TReproPeriod* First() const { return FList.empty() ? nullptr : FList.front().get(); }
    TReproPeriod* Last() const { return FList.empty() ? nullptr : FList.back().get(); }
    std::int32_t DayCount() const;
    // The largest mated number, respectively best calvings of both sexes, of a period; at
    // least 0.
    std::int32_t MaxMatingNum() const;
    std::int32_t MaxCalvingNum() const;
    bool Overflow() const;
    // Gives every day from the PSC on of periods 0 to n a mating record of the year's spread,
    // put into the period; then the spread's week views and this year's views are touched.
    void CompleteTo(int n);

private:
    TReproPeriod& make(std::int32_t date1, std::int32_t date2, TMatingSpread& spread,
                       TCalvingYear& year);
    void renumber();

    TReproSpreadYear* FYear;
    std::vector<std::unique_ptr<TReproPeriod>> FList;
    // The calving parts in period order, which their running totals walk.
    std::vector<TCalvingPeriod*> m_calvings;
    bool FIntact = false;
    std::uint64_t m_generation = 0;
};

// The eight views of one calving year of a dairy mob's matings and calvings: the whole year,
// months, ten-day thirds, weeks and days over the year's own first and last dates, and thirds,
// weeks and days over the calving range of all mobs of the plan (the views ending in 1). Each
// view is rebuilt on its first read after a touch. Owned by the mob's reproduction spread.
class TReproSpreadYear {
public:
    TReproSpreadYear(TReproSpread& parent, std::int32_t year);
    ~TReproSpreadYear();
    TReproSpreadYear(const TReproSpreadYear&) = delete;
    TReproSpreadYear& operator=(const TReproSpreadYear&) = delete;

    TReproSpread& Parent() const { return *FParent; }
    std::int32_t Year() const { return FYear; }

    TReproPeriodList& All();
    TReproPeriodList& Months();
    TReproPeriodList& SubMonths();
    TReproPeriodList& Weeks();
    TReproPeriodList& Days();
    TReproPeriodList& SubMonths1();
    TReproPeriodList& Weeks1();
    TReproPeriodList& Days1();
    void Touch();

    // The spread of the year's mating; for a year without one, of the mating it would get, which
    // the mob's event list holds without adding it.
    TMatingSpread& MatingSpread();
    // The mob's calving-out year; for a year the mob has none of, an empty one held here and not
    // added to the mob.
    TCalvingYear& CalvingYear();
    // The first and last day of the year's matings (from the PSC), calvings and calves in;
    // calving dates of 0 or less are passed over.
    std::int32_t MinDate();
    std::int32_t MaxDate();

private:
    enum class Kind : std::uint8_t { Months, SubMonths, Weeks, Days };
    TDairy& mob() const;
    void buildAll();
    void build(TReproPeriodList& view, Kind kind, std::int32_t first, std::int32_t last);
    void buildCalendarWeeks(TReproPeriodList& view, TMatingSpread& spread, TCalvingYear& year);
    void place(TReproPeriodList& view, TMatingSpread& spread, TCalvingYear& year) const;
    void ownRange(std::int32_t& first, std::int32_t& last);
    void planRange(std::int32_t& first, std::int32_t& last) const;
    TReproPeriodList& rebuilt(TReproPeriodList& view, Kind kind, bool overPlanRange);

    std::int32_t FYear;
    TReproPeriodList FAll;
    TReproPeriodList FMonths;
    TReproPeriodList FSubMonths;
    TReproPeriodList FWeeks;
    TReproPeriodList FDays;
    TReproPeriodList FSubMonths1;
    TReproPeriodList FWeeks1;
    TReproPeriodList FDays1;
    std::unique_ptr<TCalvingYear> FNoCalvings;
    TReproSpread* FParent;
};

// The reproduction views of one dairy mob by calving year, in the order first asked for.
// Created and owned by the mob (TMob::ReproSpread).
class TReproSpread {
public:
    explicit TReproSpread(TMob& mob);
    ~TReproSpread();
    TReproSpread(const TReproSpread&) = delete;
    TReproSpread& operator=(const TReproSpread&) = delete;

    // The mob is a dairy mob, the only concrete mob.
    TDairy& Mob() const;
    TReproSpreadYear& GetByYear(std::int32_t year);
    TReproSpreadYear* GetYear(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FList.size()); }
    void Clear() { FList.clear(); }
    void Touch();

    // Makes every view of every mob stale at once: a change of any calving-in list touches the
    // spreads of all mobs of its plan, and this costs the same however many there are.
    static void touchEverySpread();
    // The widest range of days a view spans (twice the widest mating spread).
    static constexpr std::int32_t MaxViewDays = 7320;
    // Keeps a view's range to MaxViewDays inside the years 1 to 9999, so that dates a corrupt
    // file holds cannot make a view of millions of periods; records beyond it stay out of view.
    static void boundRange(std::int32_t& first, std::int32_t& last);
    // The latest day on or before first that lies whole weeks from psc.
    static std::int32_t weekStartOnOrBefore(std::int32_t first, std::int32_t psc);

private:
    TMob* FMob;
    std::vector<std::unique_ptr<TReproSpreadYear>> FList;
};

}  // namespace verdane
