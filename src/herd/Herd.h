#pragma once

#include "herd/CalvingUtil.h"
#include "herd/HerdCache.h"
#include "herd/HerdCell.h"
#include "herd/HerdIndex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TAutoDryOff;
class TDairy;
class TDairyMating;
class THist;
class TMatingHistory;

// The order in which MarkForDrafting takes animals.
enum class TDraftRule : std::uint8_t {
    drRandom,
    drLwtHi,
    drLwtLo,
    drBCSHi,
    drBCSLo,
    drEarly,
    drLate,
    drAll,
    drLactLo,
    drLactHi
};

// The calvings of the herd's cells with animals, by mating day and then the cell's random
// number. Points into the cells; valid until touched.
class TCalvingList {
public:
    explicit TCalvingList(THerd* AParent) : FHerd(AParent) {}
    // The calvings of a calving year, or of every year for 0.
    void Fill(std::int32_t ACalvingYear);
    void Touch() { FIntact = false; }
    bool Intact() const { return FIntact; }
    THerdCalving* GetCalving(int i) const { return FList.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(FList.size()); }
    const std::vector<THerdCalving*>& Items() const { return FList; }

private:
    std::vector<THerdCalving*> FList;
    THerd* FHerd;
    bool FIntact = false;
    std::int32_t m_filledYear = 0;
};

// The animals of one mob during a run, as cells of like animals; a cell's dairy state on a day
// follows from its calvings and its once-a-day flag alone, so moving the day changes every state
// without an edit. Owns its cells (each in both indexes), its day cache and its result histogram.
// Owned by the mob state of a run, or by an operation as a temporary herd.
class THerd {
public:
    // The calving-year rule is the dairy mob's; without one, a January seasonal rule.
    explicit THerd(const TDairy* AParentMob);
    ~THerd();
    THerd(const THerd&) = delete;
    THerd& operator=(const THerd&) = delete;

    // Structure. Every new cell draws its random number from the process generator.
    THerdCell* Add();
    THerdCell* Insert(int i);
    void Clear();
    void Assign(const THerd& AHerd);
    void Merge(const THerd& x);
    THerdCell* GetCell(int i) const { return FCells.at(static_cast<std::size_t>(i)).get(); }
    int Count() const { return static_cast<int>(FCells.size()); }
    int IndexOf(const THerdCell* cell) const;
    // The cell keeps n animals; a copy with the rest goes right after it or at the end.
    THerdCell* SplitCell(THerdCell* cell, std::int32_t n, bool AInsert);

    std::int32_t Day() const { return FDay; }
    void SetDay(std::int32_t d);
    float BirthWt() const { return FBirthWt; }
    // A new weight touches every cell's day state, which holds its conceptus weight.
    void SetBirthWt(float x);
    THerdIndex& BCS() { return FBCS; }
    THerdIndex& Lwt() { return FLwt; }
    THerdIndex& Index(THerdField f) { return f == THerdField::hfLwt ? FLwt : FBCS; }
    THerdCache& Cache() { return FCache; }
    TCalvingList& Calvings() { return FCalvings; }
    TCalvingUtil& Calving() { return FCalving; }
    const TCalvingUtil& Calving() const { return FCalving; }
    std::int32_t CarryCalves() const { return FCarryCalves; }
    // The histogram the histogram queries fill; made on first use.
    THist& Hist();

    // ACount animals over about TargetBinCount cells, with normal live weights and condition
    // scores correlated at 0.63; the same arguments always give the same herd.
    void SetNormal(float ALwtMean, float ALwtCV, float ABCSMean, float ABCSCV, std::int32_t ACount);
    // One deviate per cell, seeded by the day, for weight and condition; keeps both means.
    void Smooth();
    // Ascending last calving day (999999 without one), then random number.
    void Sort1();
    // Ascending last calving day (0 without one), then random number.
    void Sort2();

    // The day cache's figures for the herd's day.
    std::int32_t GetNumber(TDairyState l);
    std::int32_t GetPregNum(TDairyState l);
    std::int32_t GetLactDay(TDairyState l);
    std::int32_t GetPregDay(TDairyState l);
    float GetPregWt(TDairyState l);
    float GetBwt(TDairyState l);
    float GetBCSMean(TDairyState l);
    float GetLwtMean(TDairyState l);

    // Over the cells.
    std::int32_t GetColostrumNumber(TDairyState l) const;
    std::int32_t HighestLactDay() const;
    std::int32_t FirstCalvingDay() const;
    std::int32_t GetCalvedOn(std::int32_t d) const;
    std::int32_t GetCalvedBefore(std::int32_t d) const;
    float GetFemaleCalvesOn(std::int32_t d) const;
    float GetMaleCalvesOn(std::int32_t d) const;
    float GetBCSAtCalving(std::int32_t d) const;
    // GetFemaleCalvesOn, GetCalvedOn and GetBCSAtCalving of one day from one walk of the cells,
    // each summed as its own look-up sums it.
    struct DayCalvings {
        float female = 0;
        std::int32_t calved = 0;
        float bcsAtCalving = 0;
    };
    DayCalvings GetCalvingsOn(std::int32_t d) const;
    std::int32_t GetCanCalveOn(std::int32_t d);
    // Weeks to calving of the pregnant and lactating cells; the herd's one histogram.
    THist& GetCalvingAsHist(bool FlaggedOnly);

    // After a reproductive change: live-weight means, condition means but the all-animal one,
    // and the calving list.
    void TouchRepro();
    void RemoveDoubleLactations();
    // The day cache's update handler.
    void FillCacheDay(THerdCacheDay& day);

    // Selection.
    void UnflagAll();
    void UnmarkAll();
    void UnflagMarked();
    void FlagByState(TDairyState l);
    void FlagPregnant();
    void FlagEmpty();
    void FlagEmptyDry();
    std::int32_t FlaggedNum() const;
    std::int32_t MarkedNum() const;
    std::int32_t FlaggedNumByMark(bool mark) const;
    std::int32_t NumberCalvedBefore(std::int32_t d) const;
    std::int32_t NumberCalvedAfter(std::int32_t d) const;
    std::int32_t NumberAboveLactDay(std::int32_t d) const;
    std::int32_t NumberBelowLactDay(std::int32_t d) const;
    // Marks ASell flagged animals after the first AKeep of the rule's order.
    void MarkForDrafting(std::int32_t AKeep, std::int32_t ASell, TDraftRule ARule);

    // Actions on the marked cells.
    void DraftMarked(THerd& ASold, std::int32_t& AvgLactDay);
    std::int32_t DryOffMarked(std::int32_t& AvgLactDay);
    std::int32_t ReduceMarked(bool IncludeFutureBirths, std::int32_t& AvgLactDay);
    std::int32_t RestoreMarked(bool IncludeFutureBirths, std::int32_t& AvgLactDay);

    // Reproduction.
    void ApplyMating(std::int32_t d, TDairyMating& AMating, std::int32_t ADryOffDay);
    void ReadFromMatingHistory(TMatingHistory& AMatings, std::int32_t ADryOffDay,
                               std::int32_t AMaxNum, bool IsTransferIn);
    void WriteToMatingHistory(TMatingHistory& AMatings, std::int32_t TotNum);
    // n2 animals, plus the shortfall carried from the last call, calve on d.
    void SetCalvedOn(std::int32_t d, std::int32_t n2);
    void SetLactNum(std::int32_t n);
    std::int32_t AutoDryOff(TAutoDryOff& AAutoDryOff, bool SaveEvents);

private:
    // Delays to `until` the calvings of up to count animals of the cells that qualify, in cell
    // order, splitting the last cell; answers the count still to move (0 or less when done).
    std::int32_t delayCalvings(std::int32_t count, std::int32_t until,
                               bool (*qualifies)(const THerdCell&, std::int32_t), std::int32_t day);
    // Brings forward to `to` the calvings after it of up to count animals, in the calving list's
    // order for the calving year, splitting the last cell; answers the count still to move.
    std::int32_t advanceCalvings(std::int32_t count, std::int32_t year, std::int32_t to);
    THerdCell* newCell(int position);
    void removeMarkedCells();
    THerdCell* pickCell(TDraftRule rule, bool mark) const;
    THerdCell* PickEarly(bool mark) const;
    THerdCell* PickLate(bool mark) const;
    THerdCell* PickRandom(bool mark) const;
    THerdCell* PickLactLo(bool mark) const;
    THerdCell* PickLactHi(bool mark) const;
    void smoothCells();
    template <class Key>
    void sortCells(Key key);

    THerdIndex FBCS{this, THerdField::hfBCS};
    THerdIndex FLwt{this, THerdField::hfLwt};
    std::int32_t FDay = 0;
    std::vector<std::unique_ptr<THerdCell>> FCells;
    std::unique_ptr<THist> FHist;
    float FBirthWt = 0;
    THerdCache FCache{this};
    TCalvingList FCalvings{this};
    std::int32_t FCarryCalves = 0;
    TCalvingUtil FCalving;
};

}  // namespace verdane
