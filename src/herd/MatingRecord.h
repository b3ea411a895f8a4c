#pragma once

#include "Common/OptionalValues.h"
#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TDairyBreeding;
class TDairyMating;
class TMatingRecord;
class TMatingRecordList;
class TMatingSpread;
enum class TBreedingType : std::uint8_t;

// One breeding method of one daily mating record: its share of the record's submitted cows and
// the conception % entered for it (the farm's default for the method when none is). Owned by the
// record's TMatingMethods4; its type never changes. Children: Pct 0, ConcPct 1.
class TMatingMethod : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMatingMethod(TUndoObject* parent);
    TMatingMethod(TUndoObject* parent, TBreedingType type);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedingType Type() const { return FType; }
    float Pct() const { return FPct.Value(); }
    // Clamped to 0..100.
    void SetPct(float x);
    bool Any() const { return Pct() > 0; }
    // The entered value, or the farm's default for the method when none is entered and the
    // method belongs to a record.
    float ConcPct() const;
    // Values above 100 are stored as 100; marks the value entered.
    void SetConcPct(float x);
    void ClearConcPct();
    bool ConcPctExists() const { return FConcPct.Exists(); }
    // The conception % of the farm's method of this type; the stored value outside a farm.
    float DefaultConcPct() const;

    // Run-time sums of the herd's write-back: cows x share, cows x conception %.
    float FTot = 0;
    float FConcTot = 0;

    // Pct, then ConcPct: flagless for 6390-6393, as a missing single from 6394.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    friend class TMatingRecord;
    TMatingRecord* record() const;
    // ConcPct, the farm's methods found by the caller (null outside a farm).
    float concPctFrom(const TDairyBreeding* breeding) const;

    TBreedingType FType;
    TUndoSingle FPct{this};
    TMissingSingle FConcPct{this};
};

// The four breeding methods of a record, AI, SS, ET and NM; NM has the whole share at creation.
// Children: AI 0, SS 1, ET 2, NM 3.
class TMatingMethods4 : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMatingMethods4(TUndoObject* parent);
    // Every share 0: for a record that gives the methods the values it held for them.
    struct Blank {};
    TMatingMethods4(TUndoObject* parent, Blank);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMatingMethod& AI() { return FAI; }
    TMatingMethod& SS() { return FSS; }
    TMatingMethod& ET() { return FET; }
    TMatingMethod& NM() { return FNM; }
    const TMatingMethod& AI() const { return FAI; }
    const TMatingMethod& SS() const { return FSS; }
    const TMatingMethod& ET() const { return FET; }
    const TMatingMethod& NM() const { return FNM; }
    // 0 AI, 1 SS, 2 ET, 3 NM; null for any other index.
    TMatingMethod* GetByIndex(int i);
    const TMatingMethod* GetByIndex(int i) const;
    TMatingMethod& GetByType(TBreedingType type);
    const TMatingMethod& GetByType(TBreedingType type) const;
    float TotalPct() const;
    // Every share 0, then the type's 100.
    void SetTo100Pct(TBreedingType type);

    // The four methods in the order AI, SS, ET, NM, with no count.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMatingMethod FAI;
    TMatingMethod FSS;
    TMatingMethod FET;
    TMatingMethod FNM;
};

// The matings of one day counted from the planned start of calving: the share of the number
// mated submitted that day, by which methods, and so the share that calves on PSC + Day. Owned
// by a TMatingRecordList. Children: SubmPct 0, Methods 1, SubmScaler 2, ConcScaler 3, Day 4.
class TMatingRecord : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMatingRecord(TUndoObject* parent);
    // A mating is made and freed with its seventy or more records each time a run rewrites a
    // mob's matings: their blocks are kept for the next ones.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMatingRecordList* List() const;
    // The method objects are made on first request: until then the record holds their values
    // itself (the objects are three quarters of a record, and a run makes thousands of records
    // that no one asks for their methods). The readers and setters below work either way.
    TMatingMethods4& Methods() { return methods(); }
    const TMatingMethods4& Methods() const { return methods(); }

    // The method of index i (0 AI, 1 SS, 2 ET, 3 NM), as TMatingMethod answers and sets it.
    float MethodPct(int i) const;
    void SetMethodPct(int i, float x);
    float MethodConcPct(int i) const;
    void SetMethodConcPct(int i, float x);
    // Every share 0, then the type's 100.
    void SetMethodsTo100Pct(TBreedingType type);
    // The herd's run-time sums of the method (TMatingMethod's FTot and FConcTot).
    void AddMethodSums(int i, float total, float concTotal);
    // Gives back the room of the methods' sums, 0 from now on, once the herd's write-back has
    // turned them into percentages.
    void DropMethodSums();
    // Whether the method objects were made (for tests and measurements).
    bool methodsMade() const { return FMethods != nullptr; }
    // Whether the value objects of SubmPct, SubmScaler, ConcScaler and Day were made: as the
    // methods, they are made on the first walk of the record's children, and until then the
    // record holds their values itself.
    bool valuesMade() const { return FValues != nullptr; }

    float SubmPct() const { return FValues ? FValues->FSubmPct.Value() : m_submPct; }
    // Values above 100 are stored as 100; there is no lower bound.
    void SetSubmPct(float x);
    std::int32_t Day() const { return FValues ? FValues->FDay.Value() : m_day; }
    void SetDay(std::int32_t day);
    float SubmScaler() const { return FValues ? FValues->FSubmScaler.Value() : m_submScaler; }
    float ConcScaler() const { return FValues ? FValues->FConcScaler.Value() : m_concScaler; }

    // The conception % blended over the methods' shares.
    float ConcPct() const;
    // Scales the entered conception rates of the methods in use towards x.
    void SetConcPct(float x);
    float CalvingPct() const { return ConcPct() * SubmPct() / 100; }
    // Keeps the shares; the submission carries the change, the conception rate only where the
    // submission would pass 100 %.
    void SetCalvingPct(float x);
    bool Any() const { return CalvingPct() > 0; }
    float ExpectedNumber() const;
    void SetExpectedNumber(float x);
    float FemalePct() const;
    float Cost() const;
    // Brings the shares to 100 %, natural mating first, never touching the excluded type.
    void BalanceMethods(TBreedingType excluded);
    // The whole number of cows, balanced over the list first when the list's numbers are stale.
    std::int32_t Number();
    void SetNumber(std::int32_t n) { FNumber = n; }
    // The number as last set, without balancing.
    std::int32_t NumberAsSet() const { return FNumber; }

    // Run-time sum of cows written back by the herd on this day.
    float Total = 0;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // While the method and value objects are not made, reads the tagged form into the values
    // the record holds itself, so that reading a farm or copying a mating makes none of them.
    void ReadStream2(MemoryStream& s) override;
    // As every object's, leaving out the methods and values not made: they keep no history
    // before a snapshot (which makes them, as every walk by the child table does).
    void Purge(double before) override;
    void Undo(double backTo) override;
    void RecoverMemory() override;

private:
    friend class TMatingRecordList;
    friend class TMatingSpread;
    // Each child as the object walks do, but the methods only when made.
    template <class Visit>
    void eachMadeChild(Visit visit);
    TMatingSpread* spread() const;
    // The farm's breeding methods through the list; null outside a list or a farm.
    const TDairyBreeding* breeding() const;
    // SetConcPct for a caller that holds the blended rate as it stands.
    void setConcPct(float x, float old);
    // SetCalvingPct for the record at the index of its list.
    void setCalvingPct(float x, int index);
    // SetCalvingPct(x) for the record at the index of its list, standing as source stood when
    // source's was set to x: source's outcome, taken rather than worked out again.
    void takeCalvingPct(const TMatingRecord& source, int index);

    // The stored values of the record's own children, as objects.
    struct Values {
        explicit Values(TUndoObject* parent)
            : FSubmPct(parent), FSubmScaler(parent), FConcScaler(parent), FDay(parent) {}
        TUndoSingle FSubmPct;
        TUndoSingle FSubmScaler;
        TUndoSingle FConcScaler;
        TUndoInteger FDay;
    };
    // The objects, made on first request with the values the record held.
    Values& values() const;
    // SubmPct's stored value, as TUndoSingle sets it: a change is passed on, an equal value is not.
    void setSubmPctValue(float x);

    // A method's values while the method objects are not made; whether its conception rate was
    // entered is a bit of m_concPctEntered.
    struct MethodValues {
        float pct = 0;
        float concPct = 0;
    };
    // The methods' run-time sums while their objects are not made: only the records the herd
    // writes back into have them (most records of a run never do).
    struct MethodSums {
        std::array<float, 4> tot{};
        std::array<float, 4> concTot{};
    };

    TMatingMethods4& methods() const;
    // The index of the type, as TMatingMethods4::GetByType finds it.
    static int methodIndex(TBreedingType type);
    static TBreedingType methodType(int i);
    bool methodConcPctExists(int i) const;
    float methodConcPctValue(int i) const;
    // TMatingMethod::concPctFrom.
    float methodConcPctFrom(int i, const TDairyBreeding* breeding) const;
    void clearMethodConcPct(int i);
    float methodsTotalPct() const;
    // TMissingSingle's SetValue and SetExists of the method's conception rate.
    void setMethodConcPctValue(int i, float value);
    void setMethodConcPctExists(int i, bool exists);
    float methodTot(int i) const;
    float methodConcTot(int i) const;

    // SubmPct, SubmScaler, ConcScaler and Day while their objects are not made.
    float m_submPct = 0;
    float m_submScaler = 0;
    float m_concScaler = 0;
    std::int32_t m_day = 0;
    // The values of a record's methods as a record makes them: natural mating has the share.
    mutable std::array<MethodValues, 4> m_methodValues{{{}, {}, {}, {100.0f}}};
    mutable std::unique_ptr<TMatingMethods4> FMethods;
    mutable std::unique_ptr<Values> FValues;
    mutable std::unique_ptr<MethodSums> m_sums;
    std::int32_t FNumber = 0;
    // Bit i: method i's conception rate was entered (while the method objects are not made).
    std::uint8_t m_concPctEntered = 0;
};

// The daily records of a mating spread, its owner and parent. Keeps the calving percentages
// within 100 %, builds the default patterns, turns the herd's write-back into percentages and
// the percentages into whole numbers of cows (lazily, on the next read of a record's Number).
class TMatingRecordList : public TUndoList {
public:
    static const ClassInfo& Info;
    // 57 records for days 0 to 56.
    // With days 0 to 56, unless told to start empty.
    explicit TMatingRecordList(TUndoObject* parent, bool withDays = true);

    TMatingRecord* GetRecord(int i);
    TMatingRecord* Record(int i) const { return static_cast<TMatingRecord*>(GetItem(i)); }
    TMatingRecord* Add();
    TMatingRecord* FindByDay(std::int32_t day) const;
    TMatingRecord* FindOrCreateByDay(std::int32_t day);
    TMatingRecord* LastRecord() const { return static_cast<TMatingRecord*>(Last()); }
    std::int32_t MaxDay() const;
    std::int32_t MinDay() const;
    float MaxPct() const;
    float Cost() const;

    TMatingSpread* Spread() const;
    // The farm's breeding methods, looked up on first use and kept; null outside a farm.
    TDairyBreeding* Breeding() const;
    std::int32_t LastEdited() const { return FLastEdited; }
    void SetLastEdited(std::int32_t index) { FLastEdited = index; }
    bool NumbersIntact() const { return FNumbersIntact; }

    void Change() override;
    void TouchNumbers() { FNumbersIntact = false; }

    bool DeleteEmpties();
    void DeleteTrailingEmpties();
    void Reconcile();
    void SetToAllCalveOnFirstDay();
    void SetToDefaultPattern(bool yearRound);
    // The days SetToDefaultPattern makes, with their records as they stand: for a spread
    // ZeroAll clears at once.
    void SetToDefaultDays(bool yearRound);
    void ZeroAll();
    void RebuildPercentages(float total);
    void BalanceExpectedNumbers();

    std::size_t Size() const override;
    // The binary forms leave out the records without a calving %; JSON and XML keep them.
    void WriteStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // Days further than this from the PSC are corrupt: the views walk every day up to the last.
    static constexpr std::int32_t MaxDaySpan = 3660;
    // The plain list forms, with no conversion and no deletion.
    void WriteStreamA(MemoryStream& s) { TUndoList::WriteStream(s); }
    void ReadStreamA(MemoryStream& s) { TUndoList::ReadStream(s); }

private:
    // Raises the file error for a day beyond MaxDaySpan.
    void checkDays() const;
    // The days the default pattern covers: ten weeks, or the calving year round the year.
    std::int32_t defaultPatternDays(bool yearRound) const;

    bool FNumbersIntact = false;
    std::int32_t FLastEdited = 0;
    mutable TDairyBreeding* FBreeding = nullptr;
};

}  // namespace verdane
