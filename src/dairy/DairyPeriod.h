#pragma once

#include "herd/MobPeriod.h"
#include "model/CachePeriodSingle.h"
#include "model/CachePeriodStateSingle.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace verdane {

class TDairy;
class TZevareCache;
class TZevareData;
class TDailySingle;

// The result record of one step of a dairy mob's herd run, the one kind of mob period that
// mob-period lists make. In a cow-model step it builds the cow-model record of its dry,
// twice-a-day and once-a-day cows on the first question asked of each (never before: the order
// of solves moves the solver's shared starting allowance), solves the milkers through the mob's
// solver and caches, and answers energy, intake and gains by milking state from the records.
// In other steps (young stock) it answers from the mob's diet and the inherited energy models.
// Owns its three records; the Australian-standard calculators have the mob's sex's gender.
class TDairyPeriod : public TMobPeriod {
public:
    explicit TDairyPeriod(TPeriodList* parent);
    // For a list that knows its dairy mob already (nullptr: found as above).
    TDairyPeriod(TPeriodList* parent, TDairy* dairy);
    ~TDairyPeriod() override;
    // From a pool of blocks: a run makes a period for every step and frees them for the next.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    // The records, built first; cleared while their group has no animals. A group that has had
    // no animals in the period has no record of its own: its reads are answered by a cleared
    // record shared by every such group.
    TZevareData& DryData();
    TZevareData& TADData();
    TZevareData& OADData();
    bool ZevareDryIntact() const { return FZevareDryIntact; }
    bool ZevareTADIntact() const { return FZevareTADIntact; }
    bool ZevareOADIntact() const { return FZevareOADIntact; }
    // Marking a record current makes its next read answer it as it stands, without the model.
    void SetZevareDryIntact(bool on) { FZevareDryIntact = on; }
    void SetZevareTADIntact(bool on) { FZevareTADIntact = on; }
    void SetZevareOADIntact(bool on) { FZevareOADIntact = on; }

    std::int32_t AISubmissions() const { return FAISubmissions; }
    void SetAISubmissions(std::int32_t x) { FAISubmissions = x; }
    std::int32_t ETSubmissions() const { return FETSubmissions; }
    void SetETSubmissions(std::int32_t x) { FETSubmissions = x; }
    std::int32_t SSSubmissions() const { return FSSSubmissions; }
    void SetSSSubmissions(std::int32_t x) { FSSSubmissions = x; }
    std::int32_t HighestLactDay() const { return FHighestLactDay; }
    void SetHighestLactDay(std::int32_t x) { FHighestLactDay = x; }
    std::int32_t AutoDryOffNum() const { return FAutoDryOffNum; }
    void SetAutoDryOffNum(std::int32_t x) { FAutoDryOffNum = x; }
    float PriorOADWeeks() const { return FPriorOADWeeks; }
    void SetPriorOADWeeks(float x) { FPriorOADWeeks = x; }
    float PriorOADPct() const { return FPriorOADPct; }
    void SetPriorOADPct(float x) { FPriorOADPct = x; }
    float PriorOADAvgES() const { return FPriorOADAvgES; }
    void SetPriorOADAvgES(float x) { FPriorOADAvgES = x; }
    bool GettingMilk() const { return FGettingMilk; }
    void SetGettingMilk(bool on) { FGettingMilk = on; }

    // Energy by state, MJ ME per head per day. Cow-model questions of a state the operation
    // does not handle raise "invalid state " and the operation's name.
    float GetMEByState(TDairyState state, TEnergyFactor factor, TPeriodPos when);
    float GetMEMain(TDairyState state, TPeriodPos when);
    float GetMEGain(TDairyState state, TPeriodPos when);
    float GetMELact(TDairyState state);
    // Computed on every call and kept per position.
    float GetMEPregBase(TDairyState state, TPeriodPos when);
    // All, dry and lactating animals only; cached per state and position.
    float GetPotIntake(TDairyState state, TPeriodPos when);

    // Intake per head per day, eaten when util is set, else removed.
    float GetDMPast(TDairyState state, TPeriodPos when, bool util);
    float GetDMSupp(TDairyState state, TPeriodPos when, bool util);
    float GetDMTotal(TDairyState state, TPeriodPos when, bool util);
    float GetMEPast(TDairyState state, TPeriodPos when, bool util);
    float GetMESupp(TDairyState state, TPeriodPos when, bool util);
    float GetMETotal1(TDairyState state, TPeriodPos when, bool util);
    float GetDailyDMPerHead1(TPeriodPos when);
    float PastAllow1();

    float GetBCSG(TDairyState state) override;
    float GetBWG(TDairyState state) override;
    float GetDailyMEMainPerHead(TPeriodPos when) override;
    float GetDailyMEGainPerHead(TPeriodPos when) override;
    float GetDailyMEPregPerHead(TPeriodPos when) override;
    float GetDailyMELactPerHead(TPeriodPos when) override;
    float GetDailyMEWastePerHead(TPeriodPos when) override;
    bool IsPregnant() override;
    bool IsLactating() override;
    // Age in months at the position times 4.34 (weeks), within 8 to 140, over the mature
    // weight to the 0.27.
    float GetMetabolicAge(TPeriodPos when) override;
    float GetPotDailyDMForMinCoverPerHead(TPeriodPos when) override;
    // The mature weight to the 0.27, times 1.07 in September to November, else 0.9.
    float TZero() override;
    // The inherited caches, then the pregnancy and potential-intake ones; the records stay.
    void TouchCache() override;

protected:
    bool gettingMilk() const override { return FGettingMilk; }
    float wedgeDailyDM() override;

private:
    // The mob, found again only when the period's list changes: a step asks for it often.
    TDairy& dairy() const;
    void UpdateDryData();
    void UpdateTADData();
    void UpdateOADData();
    // The milkers' record of TAD or OAD cows: built, solved and written back.
    void updateMilkers(bool onceADay);
    // Dry weight x1 + TAD x2 + OAD x3 by shares of all animals; 0 without animals.
    float weightAll(float dry, float tad, float oad);
    // (TAD x2 × number + OAD x3 × number) / lactating number; 0 without milkers.
    float weightLact(float tad, float oad);
    // The diet's inputs of a record for the state's feeding this period (DairyPeriodIntake.cpp).
    void fillDiet(TZevareData& record, TDairyState state);
    float dietMD(TDairyState state);
    float dietNDF(TDairyState state);
    float dietMEEaten(TDairyState state);
    float suppDM1(TDairyState state, bool util);
    float suppME1(TDairyState state, bool util);
    float pastureDM1(TDairyState state, bool util);
    float pastureMD();
    float meanPastureUtil();

    bool FZevareDryIntact = false;
    bool FZevareTADIntact = false;
    bool FZevareOADIntact = false;
    std::int32_t FAISubmissions = 0;
    std::int32_t FETSubmissions = 0;
    std::int32_t FSSSubmissions = 0;
    // The dry, TAD or OAD record, made when its group first has animals to read it for: a run
    // makes a period for every step, most steps have one or two groups with animals and young
    // stock none.
    struct Record;
    enum class RecordKind : std::uint8_t { dry, tad, oad };
    // The group's record, made when the group has animals; the shared cleared record otherwise.
    TZevareData& recordFor(RecordKind kind, bool groupHasAnimals);
    std::unique_ptr<Record> FRecords[3];
    std::int32_t FHighestLactDay = 0;
    TCachePeriodSingle FMEPregBase;
    TCachePeriodSingle FPotIntake1;
    TCachePeriodStateSingle FPotIntake2;
    bool FGettingMilk = false;
    std::int32_t FAutoDryOffNum = 0;
    float FPriorOADWeeks = 0.0f;
    float FPriorOADPct = 0.0f;
    float FPriorOADAvgES = 0.0f;
    mutable TPeriodList* m_dairyList = nullptr;
    mutable TDairy* m_dairy = nullptr;
};

}  // namespace verdane
