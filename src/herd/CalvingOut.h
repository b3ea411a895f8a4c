#pragma once

#include "Common/FarmObject.h"
#include "Common/OptionalValues.h"
#include "Common/SharedTypes.h"
#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TCalvingRecordList;
class TCalvingYear;
class TDairy;
class TMob;
class TMobList;

// The calves of one sex a dairy mob's cows deliver on one day: the herd run's number (NumModel),
// the user's (NumActual), the best number under the year's total (cached, see NumBest), what the
// herd could deliver, the cows' condition at calving and the destination mob the calf rules gave
// or the user chose. Only DateInt, NumActual, IsFemale and OtherMobActual are stored.
// Children: DateInt 0, NumActual 1, IsFemale 2, OtherMobActual 3.
class TCalvingRecord : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCalvingRecord(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TCalvingRecordList* List() const;
    std::int32_t DateInt() const { return FDateInt.Value(); }
    void SetDateInt(std::int32_t day) { FDateInt.SetValue(day); }
    bool IsFemale() const { return FIsFemale.Value(); }
    void SetIsFemale(bool on) { FIsFemale.SetValue(on); }
    TMissingInteger& NumActual() { return FNumActual; }
    const TMissingInteger& NumActual() const { return FNumActual; }
    TMob* OtherMobActual() const;
    void SetOtherMobActual(TMob* mob);
    TUndoObjectPointer& OtherMobActualRef() { return FOtherMobActual; }

    std::int32_t NumBestUnconstrained() const;
    // Brings the whole year's best numbers up to date first when a change reached the year.
    std::int32_t NumBest() const;
    // Written only by the year's ConstrainTotal.
    void SetCachedNumBest(std::int32_t n) { FNumBest = n; }
    bool Any() const { return NumBest() > 0; }
    bool Overflow() const { return NumAvailable < NumBest(); }
    std::int32_t Delta() const { return FNumActual.Value() - NumModel; }
    bool Empty() const;
    TMob* OtherMobBest() const;
    std::string OtherMobNameModel() const;
    std::string OtherMobNameActual() const;
    std::string OtherMobNameBest() const;
    std::int32_t Year() const;
    std::int32_t MonthCode() const;
    std::string DateAsString() const;
    bool MatchesSex(TSex1 sex) const;
    void Assign(const TCalvingRecord& other);
    using TUndoObject::Assign;

    // Run-time values, rewritten by every herd run; writing them reports no change.
    std::int32_t NumModel = 0;
    std::int32_t NumAvailable = 0;
    float BCS = 0;
    TMob* OtherMobModel = nullptr;

    // DateInt, NumActual, IsFemale, OtherMobActual; the reader keeps the retired values' gates.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FDateInt{this};
    TMissingInteger FNumActual{this};
    std::int32_t FNumBest = 0;
    TUndoObjectPointer FOtherMobActual{this};
    TUndoBoolean FIsFemale{this};
};

// The records of one calving year in date order (within a day, the order of insertion). Intact
// says whether the records' cached best numbers are current; any change notification that
// reaches the year clears it.
class TCalvingRecordList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TCalvingRecordList(TUndoObject* parent);

    void Change() override;
    TCalvingYear* Year() const;
    TDairy* Mob() const;
    TCalvingRecord* GetRecord(int i) const { return static_cast<TCalvingRecord*>(GetItem(i)); }
    TCalvingRecord* AddRecord() { return static_cast<TCalvingRecord*>(AddItem()); }
    TCalvingRecord* InsertRecord(int i) { return static_cast<TCalvingRecord*>(InsertItem(i)); }
    bool Intact() const { return FIntact; }
    void SetIntact(bool on) { FIntact = on; }

    TCalvingRecord* FindByDaySex(std::int32_t day, bool female) const;
    TCalvingRecord* FindOrCreateByDaySex(std::int32_t day, bool female);
    TCalvingRecord* FindFirstByDay(std::int32_t day) const;
    // Merges the further records of the day and sex into the first; none when there is none.
    TCalvingRecord* ConsolidatedRecord(std::int32_t day, bool female);
    void ClearActuals();
    void ClearModelNumbers();
    void DeletePriorToStart();
    void DropAfter(std::int32_t monthCode);
    void DropBefore(std::int32_t monthCode);
    void DeleteAllFromMob(const TMob* mob);
    void MoveDays(std::int32_t years);

    std::int32_t GetNumberBetween(std::int32_t d1, std::int32_t d2) const;
    std::int32_t GetNumberBetween1(std::int32_t d1, std::int32_t d2, bool male) const;
    std::int32_t GetNumberByYear(std::int32_t year) const;
    std::int32_t GetNumberOn(std::int32_t day) const;
    std::int32_t GetToDate(std::int32_t day) const;
    std::int32_t GetNumBestBySubMonth(std::int32_t monthCode, std::int32_t subCode) const;
    // Moves the day's total to the number by whole calves on the day's records; raises Error
    // when the records cannot carry it.
    void SetNumberOn(std::int32_t day, std::int32_t number);
    std::int32_t MinDate() const;
    std::int32_t MaxDate() const;
    void ResolveMobs();
    void Touch() { Change(); }
    // Best numbers under a total: the cap on the records in date order, a total above them made
    // up on the last day (the odd calf to the female record).
    void ConstrainTotal(bool constrain, std::int32_t maximum);

    void ReadStream(MemoryStream& s) override;

private:
    bool FIntact = false;
};

// One calving year of a dairy mob: the year, its records and the total the user may enter.
// Children: Year 0, Records 1, Total 2.
class TCalvingYear : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCalvingYear(TUndoObject* parent);
    ~TCalvingYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    // Passes the change on, then clears the records' Intact whatever became of the notice.
    void Change() override;

    std::int32_t Year() const { return FYear.Value(); }
    void SetYear(std::int32_t year) { FYear.SetValue(year); }
    TCalvingRecordList& Records() const { return *FRecords; }
    TMissingInteger& Total() { return FTotal; }
    const TMissingInteger& Total() const { return FTotal; }
    void MoveYear(std::int32_t years);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FYear{this};
    std::unique_ptr<TCalvingRecordList> FRecords;
    TMissingInteger FTotal{this};
};

// The calving years of a dairy mob's cows, in the order first asked for. Owned by the mob as
// its child "CalvingOut".
class TCalvingOut : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TCalvingOut(TUndoObject* parent);

    TDairy* Mob() const;
    // Adds the year when it is missing.
    TCalvingYear& GetByYear(std::int32_t year);
    // nullptr when the year is missing.
    TCalvingYear* FindByYear(std::int32_t year) const;
    TCalvingYear* GetYear(int i) const { return static_cast<TCalvingYear*>(GetItem(i)); }
    void ClearActuals();
    void ClearModelNumbers();
    void DeletePriorToStart();
    void DropAfter(std::int32_t monthCode);
    void DropBefore(std::int32_t monthCode);
    void ResolveMobs();
    void Touch();
    void MoveYear(std::int32_t years);
    void DeleteAllFromMob(const TMob* mob);
    // Over the calving years of d1 to d2 by the mob's calving-year rule.
    std::int32_t GetNumberBetween(std::int32_t d1, std::int32_t d2);

    // Files up to 6518 hold one flat list of records, put into years by calendar year.
    void ReadStream(MemoryStream& s) override;
};

// A run of days of one calving year as a view shows it: the records of those days (not owned)
// and the operations the calving screens enter numbers and destinations through. Made by the
// view that owns the period; PeriodList gives the view's periods in order.
class TCalvingPeriod {
public:
    TCalvingPeriod(TCalvingYear& year, std::int32_t startDate, std::int32_t endDate);

    TCalvingYear& Year() const { return *m_year; }
    std::int32_t StartDate() const { return m_startDate; }
    std::int32_t EndDate() const { return m_endDate; }
    void SetStartDate(std::int32_t date) { m_startDate = date; }
    void SetEndDate(std::int32_t date) { m_endDate = date; }
    std::int32_t Index = 0;
    std::string Caption;
    const std::vector<TCalvingPeriod*>* PeriodList = nullptr;

    void Add(TCalvingRecord* record) { m_records.push_back(record); }
    int Count() const { return static_cast<int>(m_records.size()); }
    TCalvingRecord* GetRecord(int i) const { return m_records[static_cast<std::size_t>(i)]; }
    bool HasDate(std::int32_t day) const { return m_startDate <= day && day <= m_endDate; }
    std::int32_t MonthCode() const;
    std::int32_t EndMonthCode() const;
    std::int32_t MidDate() const { return (m_startDate + m_endDate) / 2; }
    std::int32_t Days() const { return m_endDate - m_startDate + 1; }

    std::int32_t GetNumModel(TSex1 sex) const;
    std::int32_t GetNumBest(TSex1 sex) const;
    std::int32_t GetNumToDate(TSex1 sex) const;
    std::string GetOtherMobNamesModel(TSex1 sex) const;
    std::string GetOtherMobNamesActual(TSex1 sex) const;
    std::string GetOtherMobNamesBest(TSex1 sex) const;
    std::int32_t NumByMobName(TSex1 sex, std::string_view name) const;
    bool AnyNumbers() const;
    bool GetAnyActualNums(TSex1 sex) const;
    bool Overflow() const;
    float BCS() const;

    void ClearActualNums(TSex1 sex);
    // Replaces the period's records of the selector by entered numbers dealt one calf at a time.
    void SetNumActual(TSex1 sex, std::int32_t n);
    void SetOtherMobNamesActual(TSex1 sex, std::string_view name);
    void SplitRecord(int i, std::int32_t n);
    void RunSourceMobs(TSex1 sex) const;

private:
    template <class NameOf>
    std::string namesOf(TSex1 sex, NameOf nameOf) const;

    TCalvingYear* m_year;
    std::int32_t m_startDate;
    std::int32_t m_endDate;
    std::vector<TCalvingRecord*> m_records;
};

// "" for none, the name for one, "[n mobs]" for more; names differing only in case count once.
std::string MobNamesCaption(const std::vector<std::string>& names);

}  // namespace verdane
