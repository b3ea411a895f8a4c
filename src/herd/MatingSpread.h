#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/OptionalValues.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TDairy;
class TDairyMating;
class TMatingPeriodList;
class TMatingRecord;
class TMatingRecordList;
class TMatingSpread;

// A run of days of a spread (a week or a month) and the spread's records that fall into it. A
// view: it refers to records without owning them and is rebuilt after records change.
class TMatingPeriod {
public:
    TMatingPeriod(TMatingPeriodList* parent, TMatingSpread* spread, std::int32_t start,
                  std::int32_t end);

    void Add(TMatingRecord* record) { FList.push_back(record); }
    void Clear() { FList.clear(); }
    TMatingRecord* GetRecord(int i) const { return FList.at(static_cast<std::size_t>(i)); }

    std::int32_t StartDate() const { return FStartDate; }
    std::int32_t EndDate() const { return FEndDate; }
    void SetStartDate(std::int32_t date) { FStartDate = date; }
    void SetEndDate(std::int32_t date) { FEndDate = date; }
    std::int32_t StartDay() const;
    std::int32_t EndDay() const;
    std::int32_t DayCount() const { return FEndDate - FStartDate + 1; }
    int Count() const { return static_cast<int>(FList.size()); }
    const std::string& WeekCaption() const { return FWeekCaption; }
    void SetWeekCaption(std::string caption) { FWeekCaption = std::move(caption); }
    std::string DateCaption() const;

    float SubmPct() const;
    float CalvingPct() const;
    float Cost() const;
    std::int32_t Number() const;
    float ExpectedNumber() const;
    bool Any() const { return SubmPct() > 0; }
    float FemalePct() const;
    std::int32_t MissingCount() const;
    // By breeding type number (0 natural, 1 AI, 2 embryo transfer, 3 sexed).
    float GetPctByMethod(int method) const;
    float GetConcPctByMethod(int method) const;
    bool GetAnyByMethod(int method) const;
    bool GetConcPctExists(int method) const;

    // Each setter but ClearConcPct first gives every day of the period a record (FillDays).
    void SetSubmPct(float x);
    void SetCalvingPct(float x);
    void SetExpectedNumber(float x);
    void SetConcPctByMethod(int method, float x);
    void SetPctByMethod(int method, float x);
    void ClearConcPct(int method);
    void FillDays();

private:
    friend class TMatingPeriodList;
    std::vector<TMatingRecord*> FList;
    std::int32_t FStartDate;
    std::int32_t FEndDate;
    TMatingSpread* FMatingSpread;
    TMatingPeriodList* FParent;
    std::string FWeekCaption;
};

// An owning list of periods of one spread, with an intact flag; owned by the spread.
class TMatingPeriodList {
public:
    explicit TMatingPeriodList(TMatingSpread* spread) : FSpread(spread) {}

    TMatingPeriod* Add(std::int32_t start, std::int32_t end);
    TMatingPeriod* Insert(std::int32_t start, std::int32_t end);
    void Clear() { FPeriods.clear(); }
    // The first period holding the day number; null when none does.
    TMatingPeriod* FindByDay(std::int32_t date) const;
    TMatingPeriod* GetPeriod(int i) const { return FPeriods.at(static_cast<std::size_t>(i)).get(); }
    bool Intact() const { return FIntact; }
    void SetIntact(bool on) { FIntact = on; }

    int Count() const { return static_cast<int>(FPeriods.size()); }
    int Count1() const;
    bool Any() const { return Count() > 0; }
    TMatingPeriod* First() const { return Any() ? GetPeriod(0) : nullptr; }
    TMatingPeriod* Last() const { return Any() ? GetPeriod(Count() - 1) : nullptr; }
    std::int32_t DayCount() const;
    float ExpectedNumber() const;
    std::int32_t Number() const;
    float CalvingPctMax() const;
    int MatingStart() const;
    float SixWeekRate() const;
    int WeeksAI() const;
    int WeeksMating() const;
    bool SexedSemen() const;
    float Mean() const;
    float Median() const;

    // The first n periods all to AI (or sexed semen), the later ones to natural mating.
    void SetAI(int weeks, bool sexed);
    // Gives every day at or after the PSC of periods 0 to n a record.
    void CompleteTo(int n);

private:
    TMatingSpread* FSpread;
    std::vector<std::unique_ptr<TMatingPeriod>> FPeriods;
    bool FIntact = false;
};

// The calving season of one mating as daily records counted from the planned start of calving,
// inside a dairy mating (PSC its calving date, Number its number mated) or as a named template
// of the farm's list (no PSC, 100 cows). Owns its records and its week and month views.
// Children: Name 0, Records 1, System 2, FixedCalvingNum 3, LifetimeID 4.
class TMatingSpread : public TFarmObject {
public:
    static const ClassInfo& Info;
    // Seventy records over ten weeks of 7, 15, 19, 17, 12, 10, 8, 6, 4 and 2 % calving.
    explicit TMatingSpread(TUndoObject* parent);
    // The seventy records with their conception rates but none submitted: as those records
    // after TMatingRecordList::ZeroAll.
    struct NoneSubmitted {};
    TMatingSpread(TUndoObject* parent, NoneSubmitted);
    ~TMatingSpread() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'r'; }

    TMatingRecordList& Records() const { return *FRecords; }
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool on) { FSystem.SetValue(on); }
    TMissingInteger& FixedCalvingNum() { return FFixedCalvingNum; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // The mating the spread belongs to; null for a template.
    TDairyMating* Mating() const;
    // The dairy mob above the spread; null when there is none.
    TDairy* DairyMob() const;
    std::int32_t PSC() const;
    std::int32_t Number() const;
    std::int32_t TargetMax() const;
    std::int32_t TargetMin() const;
    float InCalfPct() const;
    float EmptyPct() const { return 100 - InCalfPct(); }
    std::int32_t EmptyNumber() const;
    float DisplayEmptyPct() const;

    // Calendar weeks for a mob that calves all year round, weeks from the PSC otherwise.
    TMatingPeriodList& Weeks();
    TMatingPeriodList& Months();
    void TouchSets();
    // The seventy default records.
    void SetDefaultRecords();

    void Assign(TUndoObject& source) override;
    void Undo(double backTo) override;
    void Change() override;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TMatingSpread(TUndoObject* parent, bool submitted);
    void setDefaultRecords(bool submitted);
    void BuildSeasonWeeks();
    void BuildCalendarWeeks();
    void buildMonths();
    std::int32_t viewYear() const;
    void addRecordsTo(TMatingPeriodList& view);
    void ReadOldTemplate(MemoryStream& s);

    std::unique_ptr<TMatingPeriodList> FWeeks;
    std::unique_ptr<TMatingPeriodList> FMonths;
    std::unique_ptr<TMatingRecordList> FRecords;
    TUndoBoolean FSystem{this};
    TMissingInteger FFixedCalvingNum{this};
    TLifetimeID FLifetimeID{this};
    // The kind of weeks the week view was last built as.
    bool m_calendarWeeks = false;
};

// While one lives, a change of a spread of the history's matings leaves the dairy mob's
// reproduction views to be touched once, when it ends, instead of looking for the mob above
// the spread at every change of a record. Scopes nest.
class ReproTouchHeld {
public:
    explicit ReproTouchHeld(TUndoObject& history);
    ~ReproTouchHeld();
    ReproTouchHeld(const ReproTouchHeld&) = delete;
    ReproTouchHeld& operator=(const ReproTouchHeld&) = delete;

    // The innermost scope holding the spread's touches, or null.
    static ReproTouchHeld* Holding(const TMatingSpread& spread);
    void Hold() { m_touched = true; }

private:
    TUndoObject& m_history;
    ReproTouchHeld* m_outer;
    bool m_touched = false;
};

}  // namespace verdane
