#pragma once

#include "Common/SharedTypes.h"
#include "model/CacheBoolean.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TCalvingList;
class THerd;
class THerdCell;
class TMatingMethods4;
class TMatingRecord;

enum class THerdField : std::uint8_t { hfLwt, hfBCS };

// One breeding method's share of a calving and its conception %, both 0..100.
class THerdMatingMethod {
public:
    float Pct() const { return FPct; }
    void SetPct(float x);
    float ConcPct() const { return FConcPct; }
    void SetConcPct(float x);

private:
    float FPct = 0;
    float FConcPct = 0;
};

// The methods of a calving, AI, SS, ET and NM; natural mating has the whole share at creation.
class THerdMatingMethods {
public:
    THerdMatingMethods() { FNM.SetPct(100); }
    THerdMatingMethod& AI() { return FAI; }
    THerdMatingMethod& SS() { return FSS; }
    THerdMatingMethod& ET() { return FET; }
    THerdMatingMethod& NM() { return FNM; }
    const THerdMatingMethod& AI() const { return FAI; }
    const THerdMatingMethod& SS() const { return FSS; }
    const THerdMatingMethod& ET() const { return FET; }
    const THerdMatingMethod& NM() const { return FNM; }
    // 0 AI, 1 SS, 2 ET, 3 NM.
    THerdMatingMethod& GetByIndex(int i);
    const THerdMatingMethod& GetByIndex(int i) const;
    void Assign(const THerdMatingMethods& x) { *this = x; }
    // Pct and ConcPct of the record's four methods, in the same order.
    void AssignFrom(const TMatingMethods4& x);
    // The record's methods, without making its method objects.
    void AssignFrom(const TMatingRecord& record);

private:
    THerdMatingMethod FAI;
    THerdMatingMethod FSS;
    THerdMatingMethod FET;
    THerdMatingMethod FNM;
};

// One pregnancy and calving of a cell. Gestation is 279 days: setting either day sets the other,
// so moving a calving moves the whole pregnancy. Day 0 means not set.
class THerdCalving {
public:
    THerdCalving(THerd* AHerd, THerdCell* AParent) : FHerd(AHerd), FParent(AParent) {}

    THerdCell* Parent() const { return FParent; }
    std::int32_t MatingDay() const { return FMatingDay; }
    void SetMatingDay(std::int32_t d);
    std::int32_t CalvingDay() const { return FCalvingDay; }
    void SetCalvingDay(std::int32_t d);
    // The calving list's sort key, set when the list fills.
    std::int32_t EarliestDay() const { return FEarliestDay; }
    float PctFemale() const { return FPctFemale; }
    void SetPctFemale(float pct) { FPctFemale = pct; }
    THerdMatingMethods& Methods() { return FMethods; }
    const THerdMatingMethods& Methods() const { return FMethods; }

    // On the herd's current day.
    bool Lactating1() const;
    std::int32_t LactDay() const;
    bool Pregnant() const { return GetPregnantOn(herdDay()); }
    bool GetPregnantOn(std::int32_t d) const {
        return FMatingDay > 0 && FMatingDay <= d && d < FCalvingDay;
    }
    std::int32_t PregDay() const;
    // Negative once calved.
    std::int32_t DaysToCalving() const { return FCalvingDay - herdDay(); }
    std::int32_t CalvingYear() const;

private:
    friend class TCalvingList;
    friend class THerdCell;
    std::int32_t herdDay() const;
    void changed();

    // The fields the herd's daily look-ups read come first, so that they share a cache line.
    THerd* FHerd;
    THerdCell* FParent;
    std::int32_t FMatingDay = 0;
    std::int32_t FCalvingDay = 0;
    std::int32_t FEarliestDay = 0;
    float FPctFemale = 50;
    THerdMatingMethods FMethods;
};

// A group of animals alike in number, weight, condition, milking and calvings. Owned by its herd,
// which keeps it in both indexes; its pregnant and lactating states follow the herd's day.
class THerdCell {
public:
    explicit THerdCell(THerd* AHerd) : FHerd(AHerd) {}
    ~THerdCell();
    THerdCell(const THerdCell&) = delete;
    THerdCell& operator=(const THerdCell&) = delete;

    THerd& Herd() const { return *FHerd; }

    THerdCalving* AddCalving();
    void ClearCalvings();
    // Deletes the lactating calvings and clears OnceADay; the number when one was deleted, else 0.
    std::int32_t DryOff();
    // Calvings after d in d's calving year calve on d; the last one's advance in days, or 0.
    std::int32_t AdvanceCalvingTo(std::int32_t d);
    // Calvings before d in d's calving year calve on d.
    void DelayCalvingUntil(std::int32_t d);
    // Keeps only the most recent of several lactations.
    void RemoveDoubleLactations();
    // Number, weight, condition, flag, mark, milking and random number, then copies of x's
    // calvings.
    void Assign(const THerdCell& x);
    THerdCalving* GetCalving(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FList.size()); }

    float BCS() const { return FBCS; }
    void SetBCS(float x);
    float Bwt() const { return FBwt; }
    void SetBwt(float x);
    std::int32_t Number() const { return FNumber; }
    void SetNumber(std::int32_t n);
    bool OnceADay() const { return FOnceADay; }
    void SetOnceADay(bool on);
    bool Flagged() const { return FFlagged; }
    void SetFlagged(bool on) { FFlagged = on; }
    bool Marked() const { return FMarked; }
    void SetMarked(bool on) { FMarked = on; }
    std::int32_t RandomNum() const { return FRandomNum; }
    void SetRandomNum(std::int32_t n) { FRandomNum = n; }

    // On the herd's current day. The kept answers are read inline: the herd's loops ask every
    // cell at every step.
    bool Lactating() const { return FLactating.Intact() ? FLactating.Value() : findLactating(); }
    bool Pregnant() const { return FPregnant.Intact() ? FPregnant.Value() : findPregnant(); }
    std::int32_t LactDay() const;
    std::int32_t PregDay() const;
    float PregWt() const { return FPregWtIntact ? FPregWt : findPregWt(); }
    float Lwt() const { return FBwt + PregWt(); }
    // The largest of the calvings; 0 without a calving.
    std::int32_t DaysToCalving() const;
    bool Colostrum() const { return Lactating() && LactDay() < 4; }
    THerdCalving* First() const;
    std::int32_t FirstCalvingDay() const;
    THerdCalving* Last() const;
    // 999999 without a mated calving.
    std::int32_t LastCalvingDay1() const;
    // 0 without a mated calving.
    std::int32_t LastCalvingDay2() const;
    bool GetIsState(TDairyState l) const {
        switch (l) {
            case TDairyState::dsAll:
                return true;
            case TDairyState::dsDry:
                return !Lactating();
            case TDairyState::dsLact:
                return Lactating();
            case TDairyState::dsOAD:
                return Lactating() && FOnceADay;
            case TDairyState::dsTAD:
                return Lactating() && !FOnceADay;
        }
        return false;
    }
    float GetField(THerdField f) const { return f == THerdField::hfLwt ? Lwt() : FBCS; }
    // Live weight sets the body weight to x less the conceptus.
    void SetField(THerdField f, float x);
    // Adds delta to the body weight (for the live-weight field) or the condition score without
    // touching the herd's index or day cache, which the caller touches; true when it changed.
    bool ShiftFieldQuietly(THerdField f, float delta) {
        float& field = f == THerdField::hfLwt ? FBwt : FBCS;
        const float x = field + delta;
        if (x == field) return false;
        field = x;
        return true;
    }
    // Inline, with the other day look-ups the herd asks of every cell each day.
    bool GetCalvedOn(std::int32_t d) const {
        for (const auto& calving : FList)
            if (calving->CalvingDay() == d) return true;
        return false;
    }
    bool GetCalvedAfter(std::int32_t d) const;
    bool GetCalvedBefore(std::int32_t d) const;
    bool GetAnyMatingsAfter(std::int32_t d) const;
    bool GetPregnantOn(std::int32_t d) const;
    float GetFemaleCalvesOn(std::int32_t d) const {
        float sum = 0;
        const auto n = static_cast<float>(FNumber);
        for (const auto& calving : FList)
            if (calving->CalvingDay() == d) sum += n * calving->PctFemale() / 100.0f;
        return sum;
    }
    float GetMaleCalvesOn(std::int32_t d) const {
        float sum = 0;
        const auto n = static_cast<float>(FNumber);
        for (const auto& calving : FList)
            if (calving->CalvingDay() == d) sum += n - n * calving->PctFemale() / 100.0f;
        return sum;
    }

    // The day changed: the pregnant and lactating states are recomputed when next read.
    void TouchDayState() {
        FPregnant.Touch();
        FLactating.Touch();
        FPregWtIntact = false;
    }
    // A calving changed: the cell's states, the herd's reproductive caches and its day cache.
    void CalvingsChanged();

private:
    // Work out and keep the day's answers.
    bool findLactating() const;
    bool findPregnant() const;
    float findPregWt() const;

    // Ordered to leave no padding: a cell fills 64 bytes, and the herd's loops read most of it.
    std::vector<std::unique_ptr<THerdCalving>> FList;
    THerd* FHerd;
    float FBCS = 5;
    float FBwt = 200;
    std::int32_t FNumber = 0;
    std::int32_t FRandomNum = 0;
    // The conceptus weight on the herd's day, kept until the day, a calving or the herd's birth
    // weight changes.
    mutable float FPregWt = 0;
    mutable bool FPregWtIntact = false;
    bool FOnceADay = false;
    bool FFlagged = false;
    bool FMarked = false;
    mutable TCacheBoolean FPregnant;
    mutable TCacheBoolean FLactating;
};

}  // namespace verdane
