/*
 * Fills the cow model's input record from the mob and walks the mob's matings for other dairy
 * code. Matings come from the event list and the opening purchase, through one visitor that walks
 * them directly or, while a run steps, reads kept lists. UpdateIntakes uses that visitor to hand
 * the diet its calving month. The window, the calving month and the farm cast are each cached
 * beside the key they came from, so a changed key makes the next call work them out again.
 */
#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSolver.h"
#include "farm/Farm.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "platform/rtl/Error.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"

#include <string>
#include <typeinfo>

namespace verdane {

namespace {

// A breed without a case of its own is modelled as Friesian, so a breed added to TBreedType takes
// that path silently until it gets a case here.
TZevareBreed zevareBreed(TBreedType breed) {
    switch (breed) {
        case TBreedType::brJersey1:
            return TZevareBreed::mbJersey;
        case TBreedType::brKiwiX:
            return TZevareBreed::mbKiwiX;
        case TBreedType::brFriesianX:
            return TZevareBreed::mbFriesianX;
        case TBreedType::brJerseyX:
            return TZevareBreed::mbJerseyX;
        case TBreedType::brAyrshire:
            return TZevareBreed::mbAyrshire;
        case TBreedType::brOtherDairy:
            return TZevareBreed::mbOther;
        case TBreedType::brGirolando:
            return TZevareBreed::mbGirolando;
        default:
            return TZevareBreed::mbFriesian;
    }
}

}  // namespace

// Switching on or off empties the lists and sets both counts to -1, which no real count equals, so
// the next refresh lists afresh and pointers from an earlier run are not reused.
void TDairy::KeepEventLists(bool on) {
    m_keepsEventLists = on;
    m_keptEventCount = -1;
    m_keptCarriedCount = -1;
    m_keptMatings.clear();
    m_keptDryOffs.clear();
}

// The mob must have an event list, which visitMatings tests before calling.
void TDairy::refreshKeptEvents() const {
    const TEventList& events = *EventsIfAny();
    const TMatingHistory& carried = events.Initial().Matings();
    // Only the counts are compared, so code that replaces an event while the lists are kept must
    // call KeepEventLists again.
    if (events.Count() == m_keptEventCount && carried.Count() == m_keptCarriedCount) return;
    m_keptMatings.clear();
    m_keptDryOffs.clear();
    for (int i = 0; i < events.Count(); ++i) {
        const TMobEvent& event = *events.GetEvent(i);
        if (event.EventType() == TMobEventType::etMate2)
            m_keptMatings.push_back(static_cast<const TDairyMating*>(&event));
        else if (typeid(event) == typeid(TNewDryOff))
            m_keptDryOffs.push_back(static_cast<const TNewDryOff*>(&event));
    }
    for (int i = 0; i < carried.Count(); ++i) m_keptMatings.push_back(carried.GetMating(i));
    m_keptEventCount = events.Count();
    m_keptCarriedCount = carried.Count();
}

// The dairy-mating events in list order, then the opening purchase's matings; the kept list
// during a run.
template <class Visit>
void TDairy::visitMatings(Visit&& visit) const {
    const TEventList* events = EventsIfAny();
    if (!events) return;
    if (m_keepsEventLists) {
        refreshKeptEvents();
        for (const TDairyMating* mating : m_keptMatings) visit(*mating);
        return;
    }
    for (int i = 0; i < events->Count(); ++i) {
        const TMobEvent& event = *events->GetEvent(i);
        if (event.EventType() == TMobEventType::etMate2)
            visit(static_cast<const TDairyMating&>(event));
    }
    const TMatingHistory& carried = events->Initial().Matings();
    for (int i = 0; i < carried.Count(); ++i) visit(*carried.GetMating(i));
}

void TDairy::forEachMating(const std::function<void(const TDairyMating&)>& visit) const {
    visitMatings(visit);
}

void TDairy::UpdateIntakes() {
    if (!Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    // The window is keyed on the run's first month and length. For a run starting on 1 July of a
    // common year it opens after 13 December; a calving dated exactly on either bound is left out.
    if (!m_windowKnown || run.Start1Code() != m_windowStart || run.Count() != m_windowCount) {
        m_windowAfter = run.StartDate() - 200;
        m_windowBefore = run.EndDate();
        m_windowStart = run.Start1Code();
        m_windowCount = run.Count();
        m_windowKnown = true;
    }
    const double after = m_windowAfter;
    const double before = m_windowBefore;
    // The last mating calving inside the window gives the month.
    const TDairyMating* last = nullptr;
    visitMatings([&](const TDairyMating& mating) {
        const double calving = mating.CalvingDate();
        // Overwriting on each match keeps the last one visited, not the latest by date, so a
        // matching mating of the opening purchase wins over a mating event.
        if (calving > after && calving < before) last = &mating;
    });
    std::int32_t month = 0;
    if (last) {
        if (!m_calvingKnown || last->CalvingDate() != m_calvingDate) {
            m_calvingMonth = last->CalvingCalMonth();
            m_calvingDate = last->CalvingDate();
            m_calvingKnown = true;
        }
        month = m_calvingMonth;
    }
    FIntake->SetCalvingMonth(month);
}

TFarm* TDairy::DairyFarm() const {
    TStoreObject* farm = Farm();
    // An object's typeid changes as its constructors run, so the same address can fail the cast
    // early and pass it later; comparing the class as well drops the early answer.
    const std::type_info* farmClass = farm ? &typeid(*farm) : nullptr;
    if (farm != m_farmKey || farmClass != m_farmClass) {
        m_farmKey = farm;
        m_farmClass = farmClass;
        m_farm = dynamic_cast<TFarm*>(farm);
    }
    return m_farm;
}

void TDairy::InitialiseZevareDry(TZevareData& data) const {
    data.ClearX();
    data.SetBreed(zevareBreed(MobClass().DamBreed().Breed()));
    TBreedingValue& bv = BV();
    data.SetBVBCS(bv.BCS().Base());
    data.SetBVFat(bv.Fat().Base());
    data.SetBVLwt(bv.Lwt().Base());
    data.SetBVMilk(bv.MilkVol().Base());
    data.SetBVProtein(bv.Protein().Base());
    // The model takes years: a mob of 30 months gives 2.5, and a mixed-age mob counts as 4.
    const float age = MixedAge() ? 4.0f : static_cast<float>(StartAge()) / 12.0f;
    // By now the breed and breeding values are already in the record, so a caller that catches
    // this error holds a partly filled one.
    if (!(age >= TZevareData::MinAge && age <= TZevareData::MaxAge)) {
        throw Error("The cow model takes a dairy mob's age at the start of the run from " +
                    std::to_string(static_cast<int>(TZevareData::MinAge * 12)) + " to " +
                    std::to_string(static_cast<int>(TZevareData::MaxAge * 12)) +
                    " months; this mob's is " + std::to_string(StartAge()) + ".");
    }
    data.SetAge(age);
    // Outside a farm the region, terrain and temperature stay as ClearX left them.
    if (TFarm* farm = DairyFarm()) {
        data.SetRegion(ZevareRegionOf(farm->DairyRegion()));
        const std::uint8_t terrain = farm->Terrain();
        // Terrain numbers 0 to 3 are cast straight to the slope, so the two numberings must stay
        // in step; a higher number becomes flat.
        data.SetTerrain(terrain <= 3 ? static_cast<TZevareSlope>(terrain) : TZevareSlope::msFlat);
        data.SetMaxTempIncr(farm->MaxTemp());
    }
    data.SetYieldMilk(0.0f);
    data.SetYieldFat(0.0f);
    data.SetYieldProtein(0.0f);
}

void TDairy::InitialiseZevareLact(TZevareSolver& zevare) const {
    InitialiseZevareDry(zevare.Data());
}

}  // namespace verdane
