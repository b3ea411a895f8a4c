#pragma once

#include "Common/UndoObject.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TDairyPeriod;
class THerd;
class TMob;
class TMobEvent;
class TRelocate;

// Whether the plan is filling the feed-wedge numbers from the mobs: while it does, a run takes
// a wedge mob's own herd numbers. Process-wide; set through the guard.
bool WedgeNumbersUpdating();
class WedgeNumbersUpdatingGuard {
public:
    WedgeNumbersUpdatingGuard();
    ~WedgeNumbersUpdatingGuard();
    WedgeNumbersUpdatingGuard(const WedgeNumbersUpdatingGuard&) = delete;
    WedgeNumbersUpdatingGuard& operator=(const WedgeNumbersUpdatingGuard&) = delete;

private:
    bool m_previous;
};
void ResetWedgeNumbersUpdating();

// What one run of a mob carries from period to period: the cohort herd, the number of animals
// off the farm (counted, not tracked by cell), whether the cow model runs the mob, and the
// once-a-day stretch so far. Made by the run and freed at its end; never stored. Owns its
// herd; the mob is a back link. The run's calling order: AcquireStock with the opening; per
// month UpdateZevareStatus; per period UpdateInitial, AutoDryOff, UpdateStart (again after each
// event), AutoRelocate, then UpdateEnd.
class TMobState : public TUndoObject {
public:
    explicit TMobState(TMob& AParentMob);
    ~TMobState() override;

    THerd& Herd() const { return *FHerd; }
    TMob& ParentMob() const { return *FParentMob; }
    bool ZevareCountry() const { return FZevareCountry; }
    std::int32_t OffFarm() const { return FOffFarm; }
    TSpecies Species() const;
    std::int32_t TotNumber() const;
    std::int32_t OnFarm() const;
    // The fraction of a female calf carried from one day's calvings to the next, so that the
    // day counts of rounded calves add up; 0 when the run starts.
    float& femaleCalfCarry() { return m_femaleCalfCarry; }

    // The acquired animals join the herd; their floors (10 kg, CV 0.05, score 1, CV 0.05) are
    // written back into the event.
    void AcquireStock(TMobEvent& AEvent);
    // A set-to is rewritten into the event as the move it makes.
    void RelocateStock(TRelocate& AEvent);
    void AutoDryOff(TDairyPeriod& APeriod);
    // Brings animals home before they calve (see the .cpp).
    void AutoRelocate(TDairyPeriod& APeriod, std::int32_t Days1, std::int32_t Days2);
    // Called at the start and end of every period; changes nothing.
    void AddAISubmissions(TDairyPeriod&) {}
    // The herd's live-weight, condition and weeks-to-calving histograms and lactating count,
    // into the event, without change notices.
    void SavePreEventData(TMobEvent& AEvent, bool FlaggedOnly);
    void SavePostEventData(TMobEvent& AEvent, bool FlaggedOnly);
    // A dairy heifer mob enters the cow model once a cow milks, past 22 months or when mixed
    // age, and stays in it.
    void UpdateZevareStatus(std::int32_t ACode);
    void UpdateInitial(TDairyPeriod& APeriod);
    void UpdateStart(TDairyPeriod& APeriod);
    void UpdateEnd(TDairyPeriod& APeriod);

private:
    std::unique_ptr<THerd> FHerd;
    bool FZevareCountry = false;
    TMob* FParentMob;
    float FOADTotalES = 0;
    float FOADDenom = 0;
    float FOADDenom1 = 0;
    float FOADWeeks = 0;
    std::int32_t FOffFarm = 0;
    float m_femaleCalfCarry = 0;
};

}  // namespace verdane
