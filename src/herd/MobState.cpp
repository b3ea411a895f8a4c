/*
 * Carries a mob's cohort herd through a run and exchanges figures with the events and periods
 * handed to it. Acquisitions change the herd; relocations change only the off-farm count, a bare
 * number split into dry and lactating afresh when needed, dry first. UpdateInitial and UpdateStart
 * copy the herd's numbers and means into a period's dry, twice-a-day and once-a-day sub-periods,
 * and UpdateEnd writes the sub-periods' end weights and scores back as the herd's means, from
 * which the next period starts. A process-wide flag decides whether a wedge mob's start numbers
 * come from its wedge or its herd.
 */
#include "herd/MobState.h"

#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "herd/Herd.h"
#include "herd/Hist.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "land/WedgeMob.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace verdane {

namespace {

// Written only by the guard and by ResetWedgeNumbersUpdating; UpdateStart reads it through
// WedgeNumbersUpdating.
bool g_wedgeNumbersUpdating = false;

// The three sub-periods the run writes, with their states, dry first.
struct Group {
    // A reference, so setters called through a Group write into the period's own sub-period; the
    // period must outlive the Group.
    TMobSubPeriod& sub;
    TDairyState state;
};

std::array<Group, 3> groupsOf(TDairyPeriod& period) {
    return {Group{period.Dry(), TDairyState::dsDry}, Group{period.TAD(), TDairyState::dsTAD},
            Group{period.OAD(), TDairyState::dsOAD}};
}

// A copy without the copy's change notice; the handler stays cleared, as the run leaves it.
void copyQuietly(THist& target, const THist& source) {
    target.SetOnChange(nullptr);
    target.Assign(source);
}

std::int32_t roundToInt(double x) {
    return static_cast<std::int32_t>(Round(x));
}

}  // namespace

bool WedgeNumbersUpdating() {
    return g_wedgeNumbersUpdating;
}

// Remembers the earlier value instead of assuming false, so guards can nest: when an inner guard
// ends, the flag stays true for the outer one.
WedgeNumbersUpdatingGuard::WedgeNumbersUpdatingGuard() : m_previous(g_wedgeNumbersUpdating) {
    g_wedgeNumbersUpdating = true;
}

WedgeNumbersUpdatingGuard::~WedgeNumbersUpdatingGuard() {
    g_wedgeNumbersUpdating = m_previous;
}

void ResetWedgeNumbersUpdating() {
    g_wedgeNumbersUpdating = false;
}

// For a mob that is not a TDairy the pointer cast gives null, and the herd is built with that
// null. FHerd is declared before FParentMob and so is initialised first, which is why its
// initialiser uses the parameter and not the member.
TMobState::TMobState(TMob& AParentMob)
    : TUndoObject(nullptr),
      FHerd(std::make_unique<THerd>(dynamic_cast<const TDairy*>(&AParentMob))),
      FParentMob(&AParentMob) {}

// Defined here because the unique_ptr needs the complete THerd to delete it, and the header only
// forward-declares that type.
TMobState::~TMobState() = default;

TSpecies TMobState::Species() const {
    return FParentMob->Species();
}

std::int32_t TMobState::TotNumber() const {
    return FHerd->GetNumber(TDairyState::dsAll);
}

// The clamp covers a herd that has shrunk before UpdateStart caps the away count: 40 away from a
// herd of 35 gives 0, not -5.
std::int32_t TMobState::OnFarm() const {
    return std::max(0, TotNumber() - FOffFarm);
}

// Acquisitions ----------------------------------------------------------------------------------

void TMobState::AcquireStock(TMobEvent& AEvent) {
    // A reference cast: an event that is not a TAcquire throws std::bad_cast before the herd is
    // touched.
    auto& acquired = dynamic_cast<TAcquire&>(AEvent);
    std::int32_t day = static_cast<std::int32_t>(std::trunc(AEvent.EventDate()));
    // A month-initial event puts the herd on the day before its date: an event dated 100.6
    // truncates to 100 and gives day 99.
    if (AEvent.EventType() == TMobEventType::etMonthInitial) --day;
    FHerd->SetDay(day);
    SavePreEventData(AEvent, false);
    // An acquisition without animals or weight leaves the herd alone but still fills the
    // post-event data, which then match the pre-event data.
    if (acquired.Number() < 1 || acquired.LiveWt() <= 0) {
        SavePostEventData(AEvent, false);
        return;
    }
    // Only weights of zero or less were turned away above, so a stated 4 kg is raised to 10. The
    // CV floors keep SetNormal from being given a zero spread.
    if (acquired.LiveWt() < 10) acquired.SetLiveWt(10);
    if (acquired.LiveCV() < 0.05f) acquired.SetLiveCV(0.05f);
    if (acquired.BCS() < 1) acquired.SetBCS(1);
    if (acquired.BCSCV() < 0.05f) acquired.SetBCSCV(0.05f);

    {
        // The newcomers are built as a herd of their own, so that the day, matings and mean weight
        // set below touch none of the animals already here until Merge.
        THerd incoming(dynamic_cast<const TDairy*>(FParentMob));
        incoming.SetBirthWt(FHerd->BirthWt());
        incoming.SetDay(day);
        incoming.SetNormal(acquired.LiveWt(), acquired.LiveCV(), acquired.BCS(), acquired.BCSCV(),
                           acquired.Number());
        TMatingHistory& matings = acquired.Matings();
        matings.SortByDate();
        // Zero stands for no drying off. The date is the event's own, without the one-day step
        // back that a month-initial event applies to the herd's day.
        const std::int32_t dryOffDay =
            acquired.DryOff() ? static_cast<std::int32_t>(std::trunc(AEvent.EventDate())) : 0;
        incoming.ReadFromMatingHistory(matings, dryOffDay, acquired.Number(),
                                       acquired.HonorLactNum());
        // The stated live weight includes the conceptus of the pregnancies just read.
        incoming.Lwt().SetMean(TDairyState::dsAll, acquired.LiveWt());
        FHerd->Merge(incoming);
    }
    // Saved before double lactations are removed, so the event's post-event data describe the herd
    // just as merged.
    SavePostEventData(AEvent, false);
    FHerd->RemoveDoubleLactations();
}

// Relocations -----------------------------------------------------------------------------------

void TMobState::RelocateStock(TRelocate& AEvent) {
    // The split before the move is kept for the weight calculation at the end. With 50 away and 30
    // dry, 30 count as dry and 20 as lactating.
    const std::int32_t total = FHerd->GetNumber(TDairyState::dsAll);
    const std::int32_t dry = FHerd->GetNumber(TDairyState::dsDry);
    const std::int32_t oldDry = std::min(FOffFarm, dry);
    const std::int32_t oldLact = FOffFarm - oldDry;

    std::int32_t c = 0;
    switch (AEvent.Measure()) {
        case TRelocateMeasure::rmNone:
            break;
        case TRelocateMeasure::rmNumber:
            c = roundToInt(AEvent.Value());
            break;
        case TRelocateMeasure::rmPctDries:
            c = roundToInt(static_cast<double>(AEvent.Value()) * dry / 100.0);
            break;
        case TRelocateMeasure::rmPctTotal:
            c = roundToInt(static_cast<double>(AEvent.Value()) * total / 100.0);
            break;
        case TRelocateMeasure::rmAll:
            c = total;
            break;
    }

    // For a set-to, c is the wanted away count and becomes the difference. With 30 away, set to 50
    // sends off 20 and set to 10 brings back 20. Value gets this difference before the limits
    // below; NumMoved gets what was really moved.
    if (AEvent.Direction() == TRelocateDirection::rdSetTo) {
        AEvent.SetMeasure(TRelocateMeasure::rmNumber);
        if (c < FOffFarm) {
            AEvent.SetDirection(TRelocateDirection::rdBringBack);
            c = FOffFarm - c;
        } else {
            AEvent.SetDirection(TRelocateDirection::rdSendOff);
            c -= FOffFarm;
        }
        AEvent.SetValue(static_cast<float>(c));
    }

    // With auto return only dry cows may be away. At a limit of 60 with 50 away, sending 20 moves
    // 10; when the count is already over the limit, nothing moves.
    const std::int32_t limit = FParentMob->AutoReturn() ? dry : total;
    if (AEvent.Direction() == TRelocateDirection::rdSendOff) {
        if (FOffFarm + c > limit) c = std::max(0, limit - FOffFarm);
        FOffFarm += c;
    } else {
        c = std::min(c, FOffFarm);
        FOffFarm -= c;
    }

    const std::int32_t newDry = std::min(FOffFarm, dry);
    const std::int32_t newLact = FOffFarm - newDry;
    AEvent.SetNumMoved(c);
    AEvent.SetOffFarmDry(newDry);
    AEvent.SetOffFarmLact(newLact);
    if (c == 0) {
        AEvent.SetLiveWt(0);
        return;
    }
    // Mean weight of the animals moved, by the change in each part. With 30 dry cows and the away
    // count going from 20 to 50, 10 dry and 20 lactating move; at 500 and 450 kg that gives 14000
    // / 30, about 467 kg.
    const float moved =
        static_cast<float>(std::abs(newDry - oldDry)) * FHerd->GetLwtMean(TDairyState::dsDry) +
        static_cast<float>(std::abs(newLact - oldLact)) * FHerd->GetLwtMean(TDairyState::dsLact);
    AEvent.SetLiveWt(moved / static_cast<float>(c));
}

// Off-farm animals come home when the dry animals not due within Days1 days no longer cover
// them, enough to leave away only the dry animals not due within Days2 days.
void TMobState::AutoRelocate(TDairyPeriod& APeriod, std::int32_t Days1, std::int32_t Days2) {
    if (FOffFarm <= 0) return;
    const std::int32_t start = APeriod.StartDateInt();
    const std::int32_t dry = FHerd->GetNumber(TDairyState::dsDry);
    // Both ends count: from day 100 with days at 7, it sums the calvings of days 100 to 107, eight
    // days.
    const auto calvingBy = [this, start](std::int32_t days) {
        std::int32_t sum = 0;
        for (std::int32_t d = start; d <= start + days; ++d) sum += FHerd->GetCalvedOn(d);
        return sum;
    };
    // With 60 dry, 50 away and 15 calving by Days1, 45 no longer cover the 50. If 25 calve by
    // Days2, 35 may stay away and 15 come home.
    if (dry - calvingBy(Days1) >= FOffFarm) return;
    const std::int32_t stay = std::max(0, dry - calvingBy(Days2));
    if (stay >= FOffFarm) return;
    auto* dairy = dynamic_cast<TDairy*>(FParentMob);
    if (!dairy) return;
    // The return is added to the dairy mob's own list as an automatic event, then run through
    // RelocateStock like any other, which lowers FOffFarm and fills in the event's moved numbers
    // and weight.
    TRelocate& back = *dairy->AutoRelocate().Add();
    back.SetEventDate(start);
    back.SetAuto(true);
    back.SetMeasure(TRelocateMeasure::rmNumber);
    back.SetDirection(TRelocateDirection::rdBringBack);
    back.SetValue(static_cast<float>(FOffFarm - stay));
    RelocateStock(back);
}

void TMobState::AutoDryOff(TDairyPeriod& APeriod) {
    auto* dairy = dynamic_cast<TDairy*>(FParentMob);
    if (!dairy) return;
    APeriod.SetAutoDryOffNum(FHerd->AutoDryOff(dairy->AutoDryOff(), true));
}

// Histograms ------------------------------------------------------------------------------------

void TMobState::SavePreEventData(TMobEvent& AEvent, bool FlaggedOnly) {
    copyQuietly(AEvent.HistPreLwt(), FHerd->Lwt().GetAsHist(FlaggedOnly));
    copyQuietly(AEvent.HistPreBCS(), FHerd->BCS().GetAsHist(FlaggedOnly));
    copyQuietly(AEvent.HistPreSpread(), FHerd->GetCalvingAsHist(FlaggedOnly));
    // Counted over the whole herd, even when FlaggedOnly narrows the histograms.
    AEvent.SetPreLactNum(FHerd->GetNumber(TDairyState::dsLact));
}

void TMobState::SavePostEventData(TMobEvent& AEvent, bool FlaggedOnly) {
    copyQuietly(AEvent.HistPostLwt(), FHerd->Lwt().GetAsHist(FlaggedOnly));
    copyQuietly(AEvent.HistPostBCS(), FHerd->BCS().GetAsHist(FlaggedOnly));
    copyQuietly(AEvent.HistPostSpread(), FHerd->GetCalvingAsHist(FlaggedOnly));
    AEvent.SetPostLactNum(FHerd->GetNumber(TDairyState::dsLact));
}

// Period hand-over ------------------------------------------------------------------------------

void TMobState::UpdateZevareStatus(std::int32_t ACode) {
    // Once set, the flag is never cleared, so later months return here at once.
    if (FZevareCountry || !dynamic_cast<TDairy*>(FParentMob)) return;
    if (FParentMob->MobClass().Sex().Sex() != TSexType::sxDairyHeifer) return;
    FZevareCountry = FHerd->GetNumber(TDairyState::dsLact) > 0 || FParentMob->GetAge1(ACode) > 22 ||
                     FParentMob->MixedAge();
}

void TMobState::UpdateInitial(TDairyPeriod& APeriod) {
    for (const Group& group : groupsOf(APeriod)) {
        const std::int32_t number = FHerd->GetNumber(group.state);
        group.sub.SetInitialNumber(number);
        // An empty group has no mean to give, so only its zero number is written.
        if (number <= 0) continue;
        group.sub.SetInitialLwt(FHerd->GetLwtMean(group.state));
        group.sub.SetInitialBCS(FHerd->GetBCSMean(group.state));
    }
    APeriod.SetInitialStDev1(FHerd->Lwt().GetStDev(TDairyState::dsAll));
    APeriod.SetZevareCountry(FZevareCountry);
    // Done last: the figures above are read while the herd is still on the day it was left at.
    FHerd->SetDay(APeriod.StartDateInt());
}

void TMobState::UpdateStart(TDairyPeriod& APeriod) {
    FHerd->SetDay(APeriod.StartDateInt());
    const std::int32_t total = FHerd->GetNumber(TDairyState::dsAll);
    // Sales or deaths may have left fewer animals than are counted away. A grazed-off mob is then
    // wholly away, whatever was relocated.
    FOffFarm = std::min(FOffFarm, total);
    if (FParentMob->Ownership() == TOwnership::osGrazedOff) FOffFarm = total;

    // A mob using wedge numbers takes its wedge groups' numbers on the start day unless the
    // plan is filling them from the mobs (WedgeNumbersUpdating): dries to Dry, milkers to TAD.
    const bool fromWedge = FParentMob->WedgeNumbers() && !WedgeNumbersUpdating();
    auto numberOf = [&](TDairyState state) -> std::int32_t {
        if (!fromWedge) return FHerd->GetNumber(state);
        const TWedgeMob& wedge = FParentMob->Wedge();
        const std::int32_t day = APeriod.StartDateInt();
        switch (state) {
            case TDairyState::dsDry:
                return static_cast<std::int32_t>(Round(wedge.Dries().GetNumber(day)));
            case TDairyState::dsTAD:
                return static_cast<std::int32_t>(Round(wedge.Milkers().GetNumber(day)));
            default:
                return 0;
        }
    };

    for (const Group& group : groupsOf(APeriod)) {
        TMobSubPeriod& sub = group.sub;
        // Only the count can come from the wedge; weights, scores and pregnancy figures below are
        // the herd's in either case. The count is written before the empty check, so a group that
        // has emptied gets its zero.
        const std::int32_t number = numberOf(group.state);
        sub.SetNumberTot(number);
        sub.SetNumberZevare(FZevareCountry ? number : 0);
        if (number <= 0) continue;
        const bool isDry = group.state == TDairyState::dsDry;
        sub.SetNumberCol(isDry ? 0 : FHerd->GetColostrumNumber(group.state));
        sub.SetStartBwt(FHerd->GetBwt(group.state));
        sub.SetStartBCS(FHerd->GetBCSMean(group.state));
        sub.SetStartLactDay(isDry ? 0.0f : static_cast<float>(FHerd->GetLactDay(group.state)));
        sub.SetPregNum(FHerd->GetPregNum(group.state));
        sub.SetStartPregDay(static_cast<float>(FHerd->GetPregDay(group.state)));
        sub.SetStartPregWt(FHerd->GetPregWt(group.state));
    }
    APeriod.SetHighestLactDay(FHerd->HighestLactDay());

    // Hands over the once-a-day stretch when a period milks twice a day only. The average is
    // weighted by cow-days; 1400 once-a-day cow-days out of 2800 milker cow-days give 50 percent.
    if (FOADDenom > 0 && APeriod.TAD().Any() && !APeriod.OAD().Any()) {
        APeriod.SetPriorOADAvgES(FOADTotalES / FOADDenom);
        APeriod.SetPriorOADWeeks(FOADWeeks);
        APeriod.SetPriorOADPct(FOADDenom * 100.0f / FOADDenom1);
    }

    // Away animals are laid over the dry cows first, then once-a-day, then twice-a-day.
    std::int32_t rest = FOffFarm;
    // With 50 away and groups of 30 dry, 10 once-a-day and 100 twice-a-day, the away numbers
    // become 30, 10 and 10.
    for (TMobSubPeriod* sub : {&APeriod.Dry(), &APeriod.OAD(), &APeriod.TAD()}) {
        const std::int32_t away = std::min(rest, sub->NumberTot());
        sub->SetNumberOffFarm(away);
        rest -= away;
    }
}

void TMobState::UpdateEnd(TDairyPeriod& APeriod) {
    FHerd->SetDay(APeriod.EndDateInt());
    // A pass of its own, so that every group's pregnancy weight is read before any herd mean is
    // changed and is in place when EndLwt is read below.
    for (const Group& group : groupsOf(APeriod))
        group.sub.SetEndPregWt(FHerd->GetPregWt(group.state));
    for (const Group& group : groupsOf(APeriod)) {
        if (!group.sub.Any()) continue;
        FHerd->Lwt().SetMean(group.state, group.sub.EndLwt());
        FHerd->BCS().SetMean(group.state, group.sub.EndBCS());
    }

    const std::int32_t onceADay = APeriod.OAD().NumberTot();
    // Adds cow-days: 100 once-a-day cows among 200 milkers over 14 days add 1400 to FOADDenom,
    // 2800 to FOADDenom1 and 2 weeks.
    if (onceADay > 0) {
        const float days = static_cast<float>(APeriod.Days());
        const float milkers = static_cast<float>(APeriod.TAD().NumberTot() + onceADay);
        FOADDenom += days * static_cast<float>(onceADay);
        FOADDenom1 += days * milkers;
        FOADTotalES += APeriod.OADData().Diagnostic().ES * days * static_cast<float>(onceADay);
        FOADWeeks += days / 7.0f;
    }
    // Only a period with no milkers at all ends the stretch. A twice-a-day period keeps the sums,
    // which UpdateStart still needs.
    if (APeriod.TAD().NumberTot() + onceADay == 0) {
        FOADTotalES = 0;
        FOADDenom = 0;
        FOADDenom1 = 0;
        FOADWeeks = 0;
    }
}

namespace {

// Initialising this constant at program start is what registers the reset; its value is not read.
[[maybe_unused]] const bool wedgeNumbersResetRegistered =
    RegisterProcessStateReset("MobState.WedgeNumbersUpdating", ResetWedgeNumbersUpdating);

}  // namespace

}  // namespace verdane
