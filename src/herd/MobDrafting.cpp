// Drafting the animals a disposal or dry-off takes from the run's herd (TMob, declared in Mob.h).

#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/Herd.h"
#include "herd/Hist.h"
#include "herd/Mob.h"
#include "herd/MobState.h"
#include "herd/NewDryOff.h"
#include "herd/Sale.h"
#include "herd/SaleGrades.h"
#include "herd/TransferOut.h"
#include "platform/rtl/Rounding.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/ScheduleIncrement.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

std::int32_t roundToInt(double x) {
    return static_cast<std::int32_t>(Round(x));
}

// Adds flags without clearing any, so the caller has to run UnflagAll first. A source with no case
// here flags nothing.
void flagSource(THerd& herd, TSaleSource source) {
    switch (source) {
        case TSaleSource::dpsAll:
            herd.FlagByState(TDairyState::dsAll);
            break;
        case TSaleSource::dpsDry:
            herd.FlagByState(TDairyState::dsDry);
            break;
        case TSaleSource::dpsLact:
            herd.FlagByState(TDairyState::dsLact);
            break;
        case TSaleSource::dpsOAD:
            herd.FlagByState(TDairyState::dsOAD);
            break;
        case TSaleSource::dpsTAD:
            herd.FlagByState(TDairyState::dsTAD);
            break;
        case TSaleSource::dpsPreg:
            herd.FlagPregnant();
            break;
        case TSaleSource::dpsEmpty:
            herd.FlagEmpty();
            break;
        case TSaleSource::dpsEmptyDry:
            herd.FlagEmptyDry();
            break;
    }
}

// The flagged animals beyond the cut-off of the rule type; an amount in weeks for the calving
// rules.
std::int32_t cutOffCount(THerd& herd, TSaleRuleType type, float amount, std::int32_t day) {
    // Counts the weeks from the event day: an amount of 2 on day 100 gives 2 * 7 + 100 + 1 = 115,
    // and 1.5 gives 111.5, cut to 111. A lambda, because for the other rule types the amount is no
    // number of weeks.
    const auto calvingDay = [&] {
        return static_cast<std::int32_t>(std::trunc(amount * 7.0 + day + 1));
    };
    switch (type) {
        case TSaleRuleType::rtAboveWt:
            return herd.Lwt().NumberAbove(amount);
        case TSaleRuleType::rtBelowWt:
            return herd.Lwt().NumberBelow(amount);
        case TSaleRuleType::rtAboveCS:
            return herd.BCS().NumberAbove(amount);
        case TSaleRuleType::rtBelowCS:
            return herd.BCS().NumberBelow(amount);
        case TSaleRuleType::rtEarly:
            return herd.NumberCalvedBefore(calvingDay());
        case TSaleRuleType::rtLate:
            return herd.NumberCalvedAfter(calvingDay());
        case TSaleRuleType::rtLongLact:
            return herd.NumberAboveLactDay(static_cast<std::int32_t>(std::trunc(amount)));
        case TSaleRuleType::rtShortLact:
            return herd.NumberBelowLactDay(static_cast<std::int32_t>(std::trunc(amount)));
        // A random choice has no value to measure against, so a cut-off verb combined with it
        // counts no animals.
        case TSaleRuleType::rtRandom:
        case TSaleRuleType::rtEmptyNotUsed:
            return 0;
    }
    return 0;
}

// Turns the sell or the keep rule into a head count. The result is not limited to the flagged
// animals here; DraftHist does that for the number to sell.
std::int32_t ruleCount(THerd& herd, const TDisposeEvent& event, const TSaleRule& rule,
                       std::int32_t flagged, std::int32_t day, bool allowAll) {
    switch (rule.Verb()) {
        case TSaleVerb::svNumber:
            return roundToInt(rule.Amount());
        case TSaleVerb::svPercent:
            // The percentage is of the flagged animals, not of the whole herd: 25 percent of 120
            // flagged is 30.
            return roundToInt(static_cast<double>(flagged) * rule.Amount() / 100.0);
        case TSaleVerb::svCutOff:
            // The type comes from the event and only the amount from the rule, so the sell and
            // keep cut-offs measure the same quantity from the same side.
            return cutOffCount(herd, event.RuleType(), rule.Amount(), day);
        case TSaleVerb::svAll:
            // DraftHist passes false for the keep rule, so "all" counts as zero there instead of
            // cancelling the sale.
            return allowAll ? flagged : 0;
        default:
            return 0;
    }
}

// On false the output is left as it was and the caller must not use it; DraftHist then marks
// nothing.
bool draftRuleOf(TSaleRuleType type, TDraftRule& rule) {
    switch (type) {
        case TSaleRuleType::rtAboveWt:
            rule = TDraftRule::drLwtHi;
            return true;
        case TSaleRuleType::rtBelowWt:
            rule = TDraftRule::drLwtLo;
            return true;
        case TSaleRuleType::rtRandom:
            rule = TDraftRule::drRandom;
            return true;
        case TSaleRuleType::rtAboveCS:
            rule = TDraftRule::drBCSHi;
            return true;
        case TSaleRuleType::rtBelowCS:
            rule = TDraftRule::drBCSLo;
            return true;
        case TSaleRuleType::rtEarly:
            rule = TDraftRule::drEarly;
            return true;
        case TSaleRuleType::rtLate:
            rule = TDraftRule::drLate;
            return true;
        case TSaleRuleType::rtLongLact:
            rule = TDraftRule::drLactHi;
            return true;
        case TSaleRuleType::rtShortLact:
            rule = TDraftRule::drLactLo;
            return true;
        case TSaleRuleType::rtEmptyNotUsed:
            return false;
    }
    return false;
}

// The target's change handler is removed before the copy, so that filling the event's histogram
// does not set it off. It is not put back afterwards.
void copyHist(THist& target, const THist& source) {
    target.SetOnChange(nullptr);
    target.Assign(source);
}

}  // namespace

// Works in a fixed order: flag the source animals, record the state before, count, mark, then
// change or remove the marked animals and record the state after. The counts depend on the flags
// and the draft on the marks, so the steps can't be swapped.
void TMob::DraftHist(TDisposeEvent& AEvent, TMobState& AState) {
    THerd& herd = AState.Herd();
    // Only a disposal from the whole herd with no sell rule stops here. With a narrower source the
    // event goes through the full path even if its sell rule is empty.
    if (!AEvent.Sell().Any() && AEvent.Source() == TSaleSource::dpsAll) {
        AState.SavePreEventData(AEvent, false);
        AEvent.SetSold(0);
        AEvent.SetSoldOnFarm(0);
        AEvent.SetModelSoldLiveWt(0);
        AState.SavePostEventData(AEvent, false);
        return;
    }
    // A dead transfer takes no animals: the state is saved before and after with nothing in
    // between, and the sold figures on the event are not touched.
    if (auto* transfer = dynamic_cast<TTransferOut*>(&AEvent); transfer && transfer->DeadEvent()) {
        AState.SavePreEventData(AEvent, false);
        AState.SavePostEventData(AEvent, false);
        return;
    }

    // Has to be read before the draft, since the last line of the method subtracts the number then
    // on the farm from it.
    const std::int32_t onFarmBefore = AState.OnFarm();
    const std::int32_t day = static_cast<std::int32_t>(std::trunc(AEvent.EventDate()));
    herd.UnflagAll();
    flagSource(herd, AEvent.Source());
    // These copies must be made before animals are marked and drafted. The same calls after the
    // draft fill the matching Post histograms, so the two sets can be compared.
    copyHist(AEvent.HistPreLwt(), herd.Lwt().GetAsHist(true));
    copyHist(AEvent.HistPreBCS(), herd.BCS().GetAsHist(true));
    copyHist(AEvent.HistPreSpread(), herd.GetCalvingAsHist(true));
    AEvent.SetPreLactNum(herd.GetNumber(TDairyState::dsLact));

    const std::int32_t flagged = herd.FlaggedNum();
    std::int32_t toSell = ruleCount(herd, AEvent, AEvent.Sell(), flagged, day, true);
    std::int32_t toKeep = 0;
    if (AEvent.Keep().Active())
        toKeep = ruleCount(herd, AEvent, AEvent.Keep(), flagged, day, false);
    // Both cut-offs count from the same end, so the sell count includes the animals to keep. With
    // 40 animals above 450 kg to sell and 10 above 500 kg to keep, 30 are sold. The other verbs
    // state the number to sell directly.
    if (AEvent.Sell().Verb() == TSaleVerb::svCutOff) toSell -= toKeep;
    // Keeping more than the sell count would give a negative number, and a fixed number may exceed
    // the flagged animals: 200 asked of 120 becomes 120. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    toSell = std::clamp(toSell, 0, std::max(flagged, 0));

    herd.UnmarkAll();
    // The starting value is only a placeholder; it is read only after draftRuleOf has replaced it.
    TDraftRule rule = TDraftRule::drRandom;
    if (draftRuleOf(AEvent.RuleType(), rule)) herd.MarkForDrafting(toKeep, toSell, rule);

    // A dry-off works on the marked animals inside the herd itself, so no second herd is built and
    // no carcass figures are made.
    if (auto* dryOff = dynamic_cast<TNewDryOff*>(&AEvent)) {
        std::int32_t avgLactDay = 0;
        std::int32_t changed = 0;
        // Each call returns how many animals it changed and fills in the average lactation day. A
        // new state without a case leaves both at zero.
        switch (dryOff->NewState()) {
            case TDryOffState::dosDry:
                changed = herd.DryOffMarked(avgLactDay);
                break;
            case TDryOffState::dosOAD:
                changed = herd.ReduceMarked(AEvent.SellingAll(), avgLactDay);
                break;
            case TDryOffState::dosTAD:
                changed = herd.RestoreMarked(AEvent.SellingAll(), avgLactDay);
                break;
        }
        AEvent.SetSold(changed);
        herd.UnflagMarked();
        AEvent.SetAvgLactDay(avgLactDay);
    } else {
        // A temporary herd that receives the marked animals. It ends with this block, so whatever
        // the event needs from it must be stored before then. The cast yields null for a mob that
        // is not a dairy mob.
        THerd drafted(dynamic_cast<const TDairy*>(this));
        drafted.SetBirthWt(herd.BirthWt());
        drafted.SetDay(day);
        std::int32_t avgLactDay = 0;
        herd.DraftMarked(drafted, avgLactDay);
        drafted.SetDay(day);
        AEvent.SetSold(drafted.GetNumber(TDairyState::dsAll));
        AEvent.SetKept(toKeep);
        AEvent.SetModelSoldLiveWt(drafted.GetLwtMean(TDairyState::dsAll));
        AEvent.SetSoldWeightCV(drafted.Lwt().GetCV(TDairyState::dsAll));
        AEvent.SetModelSoldBCS(drafted.GetBCSMean(TDairyState::dsAll));
        AEvent.SetSoldBCSCV(drafted.BCS().GetCV(TDairyState::dsAll));
        AEvent.SetAvgLactDay(avgLactDay);
        // Must come before the flags of the drafted herd are cleared further down.
        if (auto* transfer = dynamic_cast<TTransferOut*>(&AEvent))
            transfer->Calving1().Assign(drafted);
        const auto* sale = dynamic_cast<TSale*>(&AEvent);
        const bool works = sale && sale->SaleDest() == TSaleDest::sdWorks;
        // Only sales and transfers get carcass figures, and only a sale to the works goes on to be
        // graded.
        if (sale || dynamic_cast<TTransferOut*>(&AEvent)) {
            drafted.UnflagAll();
            FillSoldCarcass(AEvent, drafted.Lwt().GetAsHist(false), works);
        }
    }

    copyHist(AEvent.HistPostLwt(), herd.Lwt().GetAsHist(true));
    copyHist(AEvent.HistPostBCS(), herd.BCS().GetAsHist(true));
    copyHist(AEvent.HistPostSpread(), herd.GetCalvingAsHist(true));
    AEvent.SetPostLactNum(herd.GetNumber(TDairyState::dsLact));
    // Taken from the change in the mob's state, not from the draft: 300 before and 280 now gives
    // 20.
    AEvent.SetSoldOnFarm(onFarmBefore - AState.OnFarm());
}

// Converts the live weights bin by bin into a carcass histogram and stores its mean. For a works
// sale it then spreads the carcasses over the weight bands of the price schedule.
void TMob::FillSoldCarcass(TDisposeEvent& AEvent, const THist& AHist, bool IsWorks) {
    const double when = AEvent.EventDate();
    TDressingOutItem* dressing = nullptr;
    // Without a farm there is no dressing-out item; the carcass histogram then stays empty and the
    // mean is stored as zero.
    if (auto* farm = dynamic_cast<TFarm*>(Farm()))
        dressing = farm->DressingOut().GetItem(MobClass().Sex().Sex(),
                                               static_cast<int>(std::trunc(GetAgeByDate(when))));
    const bool justWeaned = Events().JustWeaned(when);

    THist carcass;
    const float width = AHist.UnitsPerBin();
    carcass.SetUnitsPerBin(width);
    if (AHist.NotEmpty() && width > 0 && dressing) {
        for (std::int32_t i = AHist.MinBin(); i <= AHist.MaxBin(); ++i) {
            const float count = AHist.Data(i);
            if (count == 0) continue;
            // The middle of the bin stands for all its animals: with a width of 10 and no carry,
            // bin 45 is taken as 455.
            const float live = (static_cast<float>(i) + AHist.Carry() + 0.5f) * width;
            const float c = dressing->GetCarcassWt(live, justWeaned) / width;
            // c is measured in bins, not kilograms, and the animals are split over two
            // neighbouring bins so that the mean is kept. For c = 24.8 bin 24 gets 0.7 and bin 25
            // gets 0.3; with middles at 24.5 and 25.5 that averages 24.8 again.
            const auto lower = static_cast<std::int32_t>(std::trunc(c - 0.5f));
            const std::int32_t upper = lower + 1;
            carcass.SetData(lower,
                            carcass.Data(lower) + count * (static_cast<float>(upper) - c + 0.5f));
            carcass.SetData(upper,
                            carcass.Data(upper) + count * (c - static_cast<float>(lower) - 0.5f));
        }
    }
    AEvent.SetModelSoldCarcassWt(carcass.NotEmpty() ? carcass.Mean() : 0.0f);
    auto* sale = dynamic_cast<TSale*>(&AEvent);
    if (!IsWorks || !sale) return;

    // A recorded carcass weight overrides the modelled mean for the grading only; the modelled
    // mean has already been stored on the event.
    if (AEvent.ActualSoldCarcassWt() > 0 && carcass.NotEmpty())
        carcass.SetMean(AEvent.ActualSoldCarcassWt());
    TSaleGrades& grades = sale->Grades();
    grades.Clear();
    const TEnterprise* enterprise = Enterprise();
    const auto* schedule =
        enterprise ? dynamic_cast<const TPrice*>(enterprise->Schedule()) : nullptr;
    const TStockPriceClass* priceClass =
        schedule ? schedule->StockPrices().FindClass(MobClass().Sex().Sex(), GetAgeByDate(when),
                                                     GetAgeClass(AEvent.MonthCode()), true)
                 : nullptr;
    const TScheduleIncrementList* increments = priceClass ? priceClass->Increments() : nullptr;
    if (increments) {
        // A grade is added for each band, even one without carcasses, so grades and bands keep the
        // same index.
        for (int i = 0; i < increments->Count(); ++i) {
            const TScheduleIncrement& band = *increments->GetIncrement(i);
            TSaleGrade& grade = grades.Add();
            float count = 0;
            float mean = 0;
            carcass.AnalyseRange(band.MinCwt(), band.MaxCwt(), count, mean);
            if (count > 0) {
                grade.SetNumber(roundToInt(count + 1));
                grade.SetCarcassWt(mean);
            }
        }
    }
    // Relies on the sold number, which DraftHist sets before it calls this method.
    grades.FixNumbers(AEvent.Sold());
}

}  // namespace verdane
