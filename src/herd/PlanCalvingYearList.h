#pragma once

#include "Common/FarmObject.h"
#include "Common/SharedTypes.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TPlanCalvingPeriodList;
class TPlanCalvingRecordList;

// The planned calvings of one day: the twin cows the user entered (stored) and the calvings the
// plan's lactating mobs make that day (not stored; written by the year's Fill). Children: Day 0,
// TwinCows 1.
class TPlanCalvingRecord : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPlanCalvingRecord(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Day() const { return FDay.Value(); }
    void SetDay(std::int32_t day) { FDay.SetValue(day); }
    std::int32_t TwinCows() const { return FTwinCows.Value(); }
    // Stores the value kept between 0 and CalvingNum.
    void SetTwinCows(std::int32_t n);
    // One more / one fewer through the clamp; whether the stored value rose / fell.
    bool IncTwinCows();
    bool DecTwinCows();
    std::int32_t CalvingNum = 0;
    std::int32_t SingleCows() const;
    std::int32_t CalfNum() const { return SingleCows() + 2 * TwinCows(); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FDay{this};
    TUndoInteger FTwinCows{this};
};

// The planned records of one year, in order of creation; a day has at most one.
class TPlanCalvingRecordList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPlanCalvingRecordList(TUndoObject* parent);

    TPlanCalvingRecord* AddRecord() { return static_cast<TPlanCalvingRecord*>(AddItem()); }
    TPlanCalvingRecord* GetRecord(int i) const {
        return static_cast<TPlanCalvingRecord*>(GetItem(i));
    }
    TPlanCalvingRecord* FindByDay(std::int32_t day) const;
    TPlanCalvingRecord* FindOrCreateByDay(std::int32_t day);

    // Legacy body: the count of the records with twin cows, then only those, each day and twin
    // cows. Reading takes the records as they come; a count beyond the bytes left is the file
    // error.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

// A run of days of a period view: sums of the records of its days.
class TPlanCalvingPeriod {
public:
    TPlanCalvingPeriod(TPlanCalvingPeriodList& owner, TPlanCalvingRecordList& records)
        : m_owner(&owner), m_records(&records) {}

    std::int32_t StartDay = 0;
    std::int32_t EndDay = 0;
    std::string Caption1;
    std::string Caption2;
    TPlanCalvingPeriodList& PeriodList() const { return *m_owner; }

    bool HasDate(std::int32_t day) const { return StartDay <= day && day <= EndDay; }
    std::int32_t CalvingNum() const;
    std::int32_t CalfNum() const;
    std::int32_t SingleCows() const;
    std::int32_t TwinCows() const;
    // One twin cow at a time onto the earliest day below its calvings, or off the earliest day
    // with twin cows, until the period holds the target or nothing moves.
    void SetTwinCows(std::int32_t target);

private:
    template <class Value>
    std::int32_t sum(Value value) const;

    TPlanCalvingPeriodList* m_owner;
    TPlanCalvingRecordList* m_records;
};

// A view of a year's planned calvings by periods in display order.
class TPlanCalvingPeriodList {
public:
    explicit TPlanCalvingPeriodList(TPlanCalvingRecordList& records) : m_records(&records) {}

    std::string Caption;
    bool Intact = false;
    int Count() const { return static_cast<int>(m_periods.size()); }
    TPlanCalvingPeriod* GetPeriod(int i) const {
        return m_periods.at(static_cast<std::size_t>(i)).get();
    }
    TPlanCalvingPeriod* First() const {
        return m_periods.empty() ? nullptr : m_periods.front().get();
    }
    TPlanCalvingPeriod* Last() const {
        return m_periods.empty() ? nullptr : m_periods.back().get();
    }
    TPlanCalvingPeriod* FindByDay(std::int32_t day) const;
    TPlanCalvingPeriod& Add();
    TPlanCalvingPeriod& Insert(std::int32_t first, std::int32_t last);
    void Clear() { m_periods.clear(); }
    void Touch() { Intact = false; }
    std::int32_t CalvingNum() const;
    std::int32_t CalfNum() const;

private:
    TPlanCalvingRecordList* m_records;
    std::vector<std::unique_ptr<TPlanCalvingPeriod>> m_periods;
};

// The calving range of all mobs of the plan for a calving year, first and last day.
using TCalvingRangeSource =
    std::function<void(std::int32_t year, std::int32_t& first, std::int32_t& last)>;

// One calving year of the plan's planned calvings. Children: Year 0, Records 1. The three views
// are rebuilt on their first read after a touch.
class TPlanCalvingYear : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPlanCalvingYear(TUndoObject* parent);
    ~TPlanCalvingYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Year() const { return FYear.Value(); }
    void SetYear(std::int32_t year) { FYear.SetValue(year); }
    TPlanCalvingRecordList& Records() const { return *FRecords; }
    // The calvings of every day over the plan's lactating-cow mobs, each mob's whole-mob
    // periods filled first; records keep their twin cows.
    void Fill();
    TPlanCalvingPeriodList& Days();
    TPlanCalvingPeriodList& Weeks();
    TPlanCalvingPeriodList& SubMonths();
    // Ten-daily, weekly and daily give their view; monthly none.
    TPlanCalvingPeriodList* GetByRes(TTimeRes res);
    void Touch();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void range(std::int32_t& first, std::int32_t& last) const;
    std::int32_t psc() const;
    void buildDays();
    void buildWeeks();
    void buildSubMonths();

    TUndoInteger FYear{this};
    std::unique_ptr<TPlanCalvingRecordList> FRecords;
    std::unique_ptr<TPlanCalvingPeriodList> FDays;
    std::unique_ptr<TPlanCalvingPeriodList> FWeeks;
    std::unique_ptr<TPlanCalvingPeriodList> FSubMonths;
};

// A plan's planned calvings by year, one item per calving year asked for, in order of first
// request. The plan's child "Calving".
class TPlanCalvingYearList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPlanCalvingYearList(TUndoObject* parent);

    TPlanCalvingYear* GetYear(int i) const { return static_cast<TPlanCalvingYear*>(GetItem(i)); }
    TPlanCalvingYear& FindOrCreateByYear(std::int32_t year);
    void Touch();
    // Where the views take the calving range of all mobs from; without one, the range of a plan
    // whose mobs do not calve (21 June of the year and 70 days later).
    void SetCalvingRangeSource(TCalvingRangeSource source) { m_range = std::move(source); }
    const TCalvingRangeSource& CalvingRangeSource() const { return m_range; }

    // A count of years the bytes left cannot hold is the file error.
    void ReadStream(MemoryStream& s) override;

private:
    TCalvingRangeSource m_range;
};

}  // namespace verdane
