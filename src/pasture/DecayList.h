#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class TPlan;

// A user-entered pasture decay percentage for a month (sub-code 0) or one of its thirds (1 to
// 3); -1 means present without a value. Its first and last day follow its codes. FCover is set
// by the models at the start of the record's month or third. Stored in the tagged, JSON and XML
// forms only.
class TDecayRecord : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TDecayRecord(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t MonthCode() const { return FMonthCode.Value(); }
    void SetMonthCode(std::int32_t code);
    std::int32_t SubCode() const { return FSubCode.Value(); }
    void SetSubCode(std::int32_t subCode);
    float DecayPct() const { return FDecayPct.Value(); }
    // Bounded: above 100 is 100; a negative value (or none) is -1, present without a value.
    void SetDecayPct(float pct) { FDecayPct.SetValue(BoundedDecayPct(pct)); }
    static float BoundedDecayPct(float pct);

    std::int32_t Date1() const { return FDate1; }
    std::int32_t Date2() const { return FDate2; }
    std::int32_t Days() const { return FDays; }
    float FCover = 0.0f;
    // kg DM/ha a day: the percentage of the cover spread over the record's days; 0 for a record
    // without days.
    float DailyDecay() const;
    // No dates for a code that names no month or third.
    void UpdateDates();

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The dates follow the codes back too.
    void Undo(double backTo) override;

private:
    void boundReadPct();

    TUndoInteger FMonthCode;
    TUndoInteger FSubCode;
    TUndoSingle FDecayPct;
    std::int32_t FDate1 = 0;
    std::int32_t FDate2 = 0;
    std::int32_t FDays = 0;
};

// The decay records of a pastoral block, or of a plan. A month holds either one whole-month
// record or records for its thirds, never both. The plan's list is an aggregate (IsPlan): its
// edits go to every block's list, and Build remakes it as the block-area-weighted mean of
// theirs whenever a block's list changed.
class TDecayList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TDecayList(TUndoObject* parent);

    bool IsPlan() const { return FIsPlan; }
    void SetIsPlan(bool isPlan) { FIsPlan = isPlan; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    TDecayRecord* GetRecord(int index) const;
    // The first record of the codes; nullptr when none.
    TDecayRecord* GetByCode(std::int32_t code, std::int32_t subCode) const;
    // -1 when there is no record.
    float GetDecayPct(std::int32_t code, std::int32_t subCode) const;
    bool GetHasDecay(std::int32_t code, std::int32_t subCode) const;
    void SetDecayPct(std::int32_t code, std::int32_t subCode, float pct);
    void SetHasDecay(std::int32_t code, std::int32_t subCode, bool hasDecay);
    // The daily decay of the first record holding the day; -1 when none does.
    float GetDecayOn(std::int32_t date) const;
    // A block's list tells its plan's aggregate that it is out of date.
    void InvalidatePlanDecay();
    // Remakes an aggregate that is not intact from the blocks' lists over the run range.
    void Build();

    void DropAfter(std::int32_t code);
    void DropBefore(std::int32_t code);
    void MoveYear(std::int32_t years);
    // Gives the last `months` run months the records of the same calendar month in the
    // second-last year of the source's run, as they stand there.
    void Extend(const TDecayList& source, std::int32_t months);

private:
    TPlan* plan() const;
    TDecayRecord& addRecord(std::int32_t code, std::int32_t subCode, float pct);
    template <class Edit>
    void forEachBlockList(Edit edit);

    bool FIsPlan = false;
    bool FIntact = false;
    bool FBuilding = false;
};

}  // namespace verdane
