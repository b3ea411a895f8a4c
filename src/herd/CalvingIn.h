#pragma once

#include "Common/FarmObject.h"
#include "Common/OptionalValues.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCalfPeriodList;
class TCalvingIn;
class TCalvingInYear;
class TDairy;
class TMob;

// One mother mob's share of a day's calves, as the last herd run of that mob put it.
struct TCalfSource {
    TMob* Mob = nullptr;
    std::int32_t NumModel = 0;
};

// The mother mobs of one calf record, at most one entry per mob; not stored.
class TCalfSourceList {
public:
    // The mob's entry, appended with no calves when missing.
    TCalfSource& FindOrCreatebyMob(TMob* mob);
    void Clear() { m_sources.clear(); }
    // The mob's entries keep their place with no calves.
    void ClearFromMob(const TMob* mob);
    // True when an entry of the mob was removed.
    bool DeleteFromMob(const TMob* mob);
    int Count() const { return static_cast<int>(m_sources.size()); }
    const TCalfSource& GetSource(int i) const { return *m_sources[static_cast<std::size_t>(i)]; }
    std::int32_t NumModel() const;
    bool HasMob(const TMob* mob) const;

private:
    std::vector<std::unique_ptr<TCalfSource>> m_sources;
};

// The calves that arrive in a calf mob on one day: the mother mobs' model numbers, and the
// number, weight and price the user may enter. Children: DateInt 0, NumActual 1, WtActual 2,
// PriceActual 3.
class TCalfRecord : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCalfRecord(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TCalvingIn* List() const;
    std::int32_t DateInt() const { return FDateInt.Value(); }
    void SetDateInt(std::int32_t day) { FDateInt.SetValue(day); }
    TCalfSourceList& Sources() { return m_sources; }
    const TCalfSourceList& Sources() const { return m_sources; }
    TMissingInteger& NumActual() { return FNumActual; }
    const TMissingInteger& NumActual() const { return FNumActual; }
    TMissingSingle& WtActual() { return FWtActual; }
    const TMissingSingle& WtActual() const { return FWtActual; }
    TMissingSingle& PriceActual() { return FPriceActual; }
    const TMissingSingle& PriceActual() const { return FPriceActual; }

    std::int32_t NumModel() const { return m_sources.NumModel(); }
    std::int32_t NumBest() const;
    bool Any() const { return NumBest() > 0; }
    bool Any1() const { return NumBest() > 0 || NumModel() > 0; }
    std::int32_t Delta() const { return FNumActual.Value() - NumModel(); }
    bool Empty() const;
    // The calf mob's weaning weight by its dam breed.
    float WtModel() const;
    float WtBest() const;
    float TotWtBest() const { return static_cast<float>(NumBest()) * WtBest(); }
    // The bobby-calf price per head of the calf mob's enterprise schedule, on the transfer basis.
    float PriceModel() const;
    float PriceBest() const;
    std::string SourceMobNames() const;
    bool GetAnyFromMob(const TMob* mob) const { return m_sources.HasMob(mob); }
    // The calving year by the calf mob's rule.
    std::int32_t Year() const;
    std::int32_t MonthCode() const;
    std::string DateAsString() const;

    // DateInt, NumActual, WtActual, PriceActual; 6363 records carry 6 retired bytes more.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FDateInt{this};
    TCalfSourceList m_sources;
    TMissingInteger FNumActual{this};
    TMissingSingle FWtActual{this};
    TMissingSingle FPriceActual{this};
};

// A run of days of a calving-in year view: its records (not owned) and the entry operations.
// Owned by its period list.
class TCalfPeriod {
public:
    TCalfPeriod(TCalfPeriodList& list, std::int32_t date1, std::int32_t date2);

    TCalfPeriodList& List() const { return *m_list; }
    std::int32_t Date1() const { return m_date1; }
    std::int32_t Date2() const { return m_date2; }
    std::int32_t Index = 0;
    std::string Caption1;
    std::string Caption2;
    std::string Caption() const { return Caption1 + " " + Caption2; }

    void Add(TCalfRecord* record) { m_records.push_back(record); }
    int Count() const { return static_cast<int>(m_records.size()); }
    TCalfRecord* GetRecord(int i) const { return m_records[static_cast<std::size_t>(i)]; }
    bool HasDate(std::int32_t day) const { return m_date1 <= day && day <= m_date2; }
    std::int32_t MonthCode() const;
    std::int32_t EndMonthCode() const;
    std::int32_t MidDay() const { return (m_date1 + m_date2) / 2; }

    std::int32_t NumModel() const;
    std::int32_t NumActual() const;
    std::int32_t NumBest() const { return NumActual(); }
    // Restarts at every period that does not follow the one before without a gap.
    std::int32_t GetNumToDate(int first) const;
    float PriceActual() const;
    float PriceBest() const { return PriceActual(); }
    float PriceModel() const;
    float WtModel() const;
    // Falls back on the model weight, then on 20 kg.
    float WtActual() const;
    float WtBest() const { return WtActual(); }
    bool AnyNumbers() const;
    bool AnyActualNums() const;
    bool AnyActualWts() const;
    bool AnyActualPrices() const;
    std::string SourceMobNames() const;

    void ClearActualNums();
    void ClearActualWts();
    void ClearActualPrices();
    void SetPriceActual(float price);
    void SetWtActual(float weight);
    // Gives every day of the period an entered record, then deals the calves one at a time.
    void SetNumActual(std::int32_t n);
    void SplitRecord(int i, std::int32_t n);

private:
    template <class Each>
    float meanOf(Each each) const;

    TCalfPeriodList* m_list;
    std::int32_t m_date1;
    std::int32_t m_date2;
    std::vector<TCalfRecord*> m_records;
};

// The periods of one view of a calving-in year, in display order.
class TCalfPeriodList {
public:
    explicit TCalfPeriodList(TCalvingIn& calvingIn) : m_calvingIn(&calvingIn) {}

    TCalvingIn& CalvingIn() const { return *m_calvingIn; }
    std::string Caption;
    // False after a change of any calving-in list since the view was built.
    bool Intact() const;
    void SetIntact(bool on);
    void Touch() { m_intact = false; }

    int Count() const { return static_cast<int>(m_periods.size()); }
    TCalfPeriod* GetPeriod(int i) const { return m_periods[static_cast<std::size_t>(i)].get(); }
    TCalfPeriod* First() const { return m_periods.empty() ? nullptr : GetPeriod(0); }
    TCalfPeriod* Last() const { return m_periods.empty() ? nullptr : GetPeriod(Count() - 1); }
    int IndexOf(const TCalfPeriod* period) const;
    TCalfPeriod* FindByDay(std::int32_t day) const;
    TCalfPeriod& Add(std::int32_t date1, std::int32_t date2);
    TCalfPeriod& Insert(std::int32_t date1, std::int32_t date2);
    void Clear() { m_periods.clear(); }
    std::int32_t GetToDate(int i) const;
    std::int32_t Total() const;
    TCalfPeriod& FindOrCreateByDay(std::int32_t day, std::int32_t length);

private:
    TCalvingIn* m_calvingIn;
    std::vector<std::unique_ptr<TCalfPeriod>> m_periods;
    bool m_intact = false;
    std::uint64_t m_generation = 0;
};

enum class TCalfPeriodKind : std::uint8_t { Month, SubMonth, Week, Day };

// The views of one calving year of a calving-in list, each rebuilt on its first read after a
// change touched it.
class TCalvingInYear {
public:
    TCalvingInYear(TCalvingIn& calvingIn, std::int32_t year);

    TCalvingIn& CalvingIn() const { return *m_calvingIn; }
    std::int32_t Year() const { return m_year; }
    // Earliest / latest day of the year's records with calves; 0 when none.
    std::int32_t MinDate() const;
    std::int32_t MaxDate() const;

    TCalfPeriodList& Months();
    TCalfPeriodList& SubMonths();
    TCalfPeriodList& Weeks();
    TCalfPeriodList& Days();
    TCalfPeriodList& SaleMonths();
    TCalfPeriodList& SaleSubMonths();
    TCalfPeriodList& SaleWeeks();
    TCalfPeriodList& SaleDays();
    // The views over a range the caller gives: the calving range of all the plan's mobs.
    TCalfPeriodList& SubMonths1(std::int32_t first, std::int32_t last);
    TCalfPeriodList& Weeks1(std::int32_t first, std::int32_t last);
    TCalfPeriodList& Days1(std::int32_t first, std::int32_t last);
    // The same over the plan's calving range for the year (21 June and 70 days later outside
    // a plan), taken when the view is rebuilt after a touch.
    TCalfPeriodList& SubMonths1();
    TCalfPeriodList& Weeks1();
    TCalfPeriodList& Days1();
    void Touch();

    // The view frame: periods of the kind over first..last, the list's records placed by their
    // day + shift, an empty period added at either end that stays in the calving year, captions.
    void Build(TCalfPeriodList& view, TCalfPeriodKind kind, std::int32_t first, std::int32_t last,
               std::int32_t shift);

private:
    TCalfPeriodList& recordRange(TCalfPeriodList& view, TCalfPeriodKind kind, std::int32_t shift);
    TCalfPeriodList& givenRange(TCalfPeriodList& view, TCalfPeriodKind kind, std::int32_t first,
                                std::int32_t last);
    bool inYear(std::int32_t day) const;
    // The first and last day of this calving year.
    void yearDays(std::int32_t& first, std::int32_t& last) const;
    void planRange(std::int32_t& first, std::int32_t& last) const;
    std::int32_t plannedStart() const;

    TCalvingIn* m_calvingIn;
    std::int32_t m_year;
    TCalfPeriodList m_months, m_subMonths, m_weeks, m_days;
    TCalfPeriodList m_subMonths1, m_weeks1, m_days1;
    TCalfPeriodList m_saleMonths, m_saleSubMonths, m_saleWeeks, m_saleDays;
};

// The year views of a calving-in list, made when first asked for.
class TCalvingInYearList {
public:
    explicit TCalvingInYearList(TCalvingIn& calvingIn) : m_calvingIn(&calvingIn) {}

    TCalvingInYear& GetByYear(std::int32_t year);
    int Count() const { return static_cast<int>(m_years.size()); }
    TCalvingInYear* GetYear(int i) const { return m_years[static_cast<std::size_t>(i)].get(); }
    void Clear() { m_years.clear(); }
    void Touch();

private:
    TCalvingIn* m_calvingIn;
    std::vector<std::unique_ptr<TCalvingInYear>> m_years;
};

// The calves arriving in a dairy mob, by day in date order, owned by the mob as its child
// "CalvingIn". A change touches its year views, the plan's planned calvings and the year views
// of every mob of the plan: the views of every calving-in list share one change count, so the
// touch costs the same however many mobs there are.
class TCalvingIn : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TCalvingIn(TUndoObject* parent);
    ~TCalvingIn() override;

    void Change() override;
    void Undo(double backTo) override;

    TDairy* Mob() const;
    TCalvingInYearList& Years() const { return *m_years; }
    TCalfRecord* AddRecord() { return static_cast<TCalfRecord*>(AddItem()); }
    TCalfRecord* GetRecord(int i) const { return static_cast<TCalfRecord*>(GetItem(i)); }
    TCalfRecord* FindByDay(std::int32_t day) const;
    // A new record marks the weaning of the running cluster unstable.
    TCalfRecord& FindOrCreateByDay(std::int32_t day);
    std::int32_t GetNumBestByMonth(std::int32_t monthCode) const;
    std::int32_t GetNumberBetween(std::int32_t d1, std::int32_t d2) const;
    bool GetAnyFromMob(const TMob* mob) const;
    bool AnyModelNumbers() const;
    void ClearAllFromMob(const TMob* mob);
    bool DeleteAllFromMob(const TMob* mob);
    void PurgeEmptyRecords();
    void DeletePriorToStart();
    void DropAfter(std::int32_t monthCode);
    void DropBefore(std::int32_t monthCode);
    void MoveYear(std::int32_t years);

    void ReadStream(MemoryStream& s) override;

private:
    void touchPlan();

    std::unique_ptr<TCalvingInYearList> m_years;
};

}  // namespace verdane
