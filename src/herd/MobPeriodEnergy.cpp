/*
 * Works out the daily energy demand per head, turns it into dry matter by dividing by StdQuality,
 * and sets it against potential intake. Maintenance and gain come from the Australian calculators
 * or, for the NRC model, from formulas here, and are kept per position until TouchCache.
 * ConstrainLWG ties these together: it changes the stored gain, which makes the demand
 * recalculate, until the demand fits the intake limit.
 */
#include "dairy/AusModel2.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "model/StdQuality.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

TMob& ownerMob(const TMobPeriod& period) {
    TMob* mob = period.Mob();
    if (!mob) throw AbstractError();
    return *mob;
}

}  // namespace

// A position without a cell is calculated on each request and not kept.
float TMobPeriod::cached(TCachePeriodSingle& cache, TPeriodPos when,
                         float (TMobPeriod::*compute)(TPeriodPos)) {
    TCacheSingle* cell = cache.GetField(when);
    if (!cell) return (this->*compute)(when);
    if (!cell->Intact()) {
        const float value = (this->*compute)(when);
        cell->SetValue(value);
        // Marked intact only after the calculation has succeeded, so an exception thrown by it
        // leaves the cell stale and the next request tries again.
        cell->SetIntact(true);
    }
    return cell->Value();
}

float TMobPeriod::GetDailyMEPerHead(TEnergyFactor what, TPeriodPos when) {
    switch (what) {
        case TEnergyFactor::efMain:
            return GetDailyMEMainPerHead(when);
        case TEnergyFactor::efGain:
            return GetDailyMEGainPerHead(when);
        case TEnergyFactor::efPreg:
            return GetDailyMEPregPerHead(when);
        case TEnergyFactor::efLact:
            return GetDailyMELactPerHead(when);
        case TEnergyFactor::efBaby:
            return 0.0f;
        case TEnergyFactor::efDispMain: {
            const float main = GetDailyMEMainPerHead(when);
            const float gain = GetDailyMEGainPerHead(when);
            // A weight loss is taken off maintenance, but a gain is not added: maintenance 50 with
            // gain -8 shows 42, with gain 8 it shows 50.
            return gain < 0.0f ? main + gain : main;
        }
        case TEnergyFactor::efBody:
            return GetDailyMEMainPerHead(when) + GetDailyMEGainPerHead(when);
        case TEnergyFactor::efBodyPreg:
            return GetDailyMEMainPerHead(when) + GetDailyMEGainPerHead(when) +
                   GetDailyMEPregPerHead(when);
        case TEnergyFactor::efTotal:
            // The gain keeps its sign, so a heavy loss can pull the total below zero; ConstrainLWG
            // tests for that case.
            return GetDailyMEMainPerHead(when) + GetDailyMEGainPerHead(when) +
                   GetDailyMEPregPerHead(when) + GetDailyMELactPerHead(when);
        case TEnergyFactor::efAusMain:
            return GetDailyMEAusMainPerHead(when);
        case TEnergyFactor::efAusGain:
            return GetDailyMEAusGainPerHead(when);
        case TEnergyFactor::efPotential:
            return 0.0f;
    }
    return 0.0f;
}

float TMobPeriod::GetDailyDMPerHead(TEnergyFactor what, TPeriodPos when) {
    return GetDailyMEPerHead(what, when) / StdQuality;
}

float TMobPeriod::GetDailyDM(TPeriodPos when) {
    // Wedge mobs bypass the per-head demand altogether; the base wedgeDailyDM throws, so such a
    // mob needs a period that overrides it.
    if (ownerMob(*this).WedgeNumbers()) return wedgeDailyDM();
    return GetDailyDMPerHead(TEnergyFactor::efTotal, when) * static_cast<float>(All().NumberTot());
}

float TMobPeriod::TotalDM() {
    return GetDailyDM(TPeriodPos::ppMean) * static_cast<float>(Days());
}

TVerdaneModel TMobPeriod::Model() const {
    // The country flag wins over milk feeding. Since the energy formulas only test for vmNRC,
    // vmZevare uses the same calculators as vmAussie.
    if (FZevareCountry) return TVerdaneModel::vmZevare;
    if (gettingMilk()) return TVerdaneModel::vmNRC;
    return TVerdaneModel::vmAussie;
}

// The inputs are set anew on every call, so the calculator follows the current gain and weight.
// The period keeps ownership, and a later call for the same position overwrites the inputs behind
// an earlier reference.
TAusModel2& TMobPeriod::GetAusModel(TPeriodPos when) {
    TAusModel2* model = when == TPeriodPos::ppStart  ? FAusModelStart.get()
                        : when == TPeriodPos::ppMean ? FAusModelMean.get()
                                                     : FAusModelFinish.get();
    if (!model) throw AbstractError();
    const float weight = GetBodyWt(when);
    model->SetBodyWt(weight);
    model->SetBodyWtAverage(weight);
    model->SetBodyWtGain(FBodyWtGain);
    model->SetMatureWt(MatureLiveWt());
    model->SetAgeMonths(GetAgeMonths(when));
    return *model;
}

float TMobPeriod::baseMEMain(TPeriodPos when) {
    if (!All().Any()) return 0.0f;
    if (Model() != TVerdaneModel::vmNRC) return GetAusModel(when).MEMaintenance();
    const float weight = GetBodyWt(when);
    // 0.086 Mcal per kg^0.75 in MJ, at an efficiency of 0.825.
    return weight > 0.0f ? std::pow(weight, 0.75f) * 0.3600648f / 0.825f : 0.0f;
}

float TMobPeriod::baseMEGain(TPeriodPos when) {
    if (!All().Any()) return 0.0f;
    if (Model() != TVerdaneModel::vmNRC) return GetAusModel(when).MEGain();
    // A loss needs no gain energy in the NRC model, and a negative base raised to the power 1.2
    // would give NaN.
    if (FBodyWtGain < 0.0f) return 0.0f;
    const float weight = GetBodyWt(when);
    if (weight <= 0.0f) return 0.0f;
    // At 100 kg and a gain of 0.5 kg a day this comes to about 8.3.
    return 0.84f * std::pow(weight, 0.355f) * std::pow(FBodyWtGain, 1.2f) * 2.888892f / 0.652f;
}

float TMobPeriod::GetDailyMEMainPerHead(TPeriodPos when) {
    return cached(FMEMain, when, &TMobPeriod::baseMEMain);
}

float TMobPeriod::GetDailyMEGainPerHead(TPeriodPos when) {
    return cached(FMEGain, when, &TMobPeriod::baseMEGain);
}

float TMobPeriod::GetDailyMEAusMainPerHead(TPeriodPos when) {
    if (!All().Any()) return 0.0f;
    // Intake is estimated from the whole demand, which is built from GetDailyMEMainPerHead and not
    // from this method, so the calculation does not call itself.
    const float total = GetDailyMEPerHead(TEnergyFactor::efTotal, when);
    const float intake = total / StdQuality;
    const float md = StdQuality;
    const float km = 0.02f * md + 0.5f;
    const TSexType sex = Sex();
    const float sexFactor =
        sex == TSexType::sxRam || sex == TSexType::sxBull || sex == TSexType::sxStag ? 1.15f : 1.0f;
    const float weight = GetBodyWt(when);
    // Age stops lowering the base at 1825 days, about 60 months; the exponential factor then stays
    // near 0.86.
    const float ageDays = std::min(GetAgeMonths(when) * 30.4f, 1825.0f);
    const float digestibility = (md / 0.156f + 0.535f) * 0.01f;
    // Terrain factor 1.0 and 1800 kg DM/ha of green herbage.
    const float grazing = (weight * 0.0025f * intake * (0.9f - digestibility) +
                           weight * 0.0026f * 1.0f / (1800.0f * 0.000052f + 0.16f) +
                           weight * (0.5f * 0.0039f + 0.0f * 0.042f)) /
                          km;
    // No energy from milk.
    const float base = sexFactor * 0.392f * std::pow(weight, 0.75f) *
                       std::exp(-0.00008f * ageDays) * (1.0f + 0.23f * 0.0f) / km;
    return grazing + base;
}

// The mature-weight curve rises with metabolic age towards 0.089 and is negative when that age is
// near 0. Up to and including 12 months a second estimate from body weight is made, and the larger
// one is used.
float TMobPeriod::basePotIntake(TPeriodPos when) {
    const float t = GetMetabolicAge(when);
    float potential = (0.089f - 0.15f * std::pow(0.8f, t)) * MatureLiveWt073();
    if (GetAgeMonths(when) <= 12.0f) {
        const float weight = std::clamp(GetBodyWt(when), 120.0f, 180.0f);
        // The rate falls evenly from 0.042 at 120 kg to 0.039 at 180 kg; at 150 kg it is 0.0405,
        // giving 6.075 before SC027 scales it. Weights outside that range are treated as the
        // nearest end.
        const float c = 0.042f - (weight - 120.0f) * 0.003f / 60.0f;
        const float young = c * weight * SC027();
        if (young > potential) potential = young;
    }
    return potential;
}

float TMobPeriod::GetPotDailyDMForMinCoverPerHead(TPeriodPos when) {
    return cached(FPotCov, when, &TMobPeriod::basePotIntake);
}

float TMobPeriod::GetPotDailyDMForLWGPerHead(TPeriodPos when) {
    return GetPotDailyDMForMinCoverPerHead(when);
}

float TMobPeriod::GetAccessibility(TPeriodPos when) {
    return GetPotDailyDMForMinCoverPerHead(when) * ownerMob(*this).IParam();
}

float TMobPeriod::GetPotDailyDMForMinCover(TPeriodPos when) {
    return GetPotDailyDMForMinCoverPerHead(when) * static_cast<float>(All().NumberTot());
}

float TMobPeriod::GetPotDailyDMForLWG(TPeriodPos when) {
    return GetPotDailyDMForLWGPerHead(when) * static_cast<float>(All().NumberTot());
}

float TMobPeriod::SC027() {
    // A negative value means not yet calculated; TouchCache restores it so that a changed mature
    // weight is picked up.
    if (FSC027 < 0.0f) FSC027 = MatureLiveWt027() / std::pow(1300.0f, 0.27f);
    return FSC027;
}

void TMobPeriod::TouchCache() {
    FMEMain.Touch();
    FMEGain.Touch();
    FMEPreg.Touch();
    FMELact.Touch();
    FSC027 = -1.0f;
}

float TMobPeriod::GetMaturity(TPeriodPos when) {
    const float mature = MatureLiveWt();
    if (mature <= 0.0f) return 0.0f;
    // Capped at 1, so an animal heavier than its mature weight counts as fully mature.
    return std::min(GetBodyWt(when) / mature, 1.0f);
}

// Searches for the gain by stepping from the current one and halving the step at each crossing of
// the bound. The intake limit is read once, before the gain is moved, and stays fixed during the
// search.
bool TMobPeriod::ConstrainLWG(bool DefaultLwg) {
    TMob& mob = ownerMob(*this);
    const float g0 = FBodyWtGain;
    float g = g0;
    float limit = GetPotDailyDMForLWGPerHead(TPeriodPos::ppMean);
    if (DefaultLwg) {
        // Later tests override earlier ones: a finishing mob aged 10 months gets 0.8, not 0.6, and
        // a mixed-age mob gets 0.7 whatever else holds.
        float factor = 0.7f;
        if (mob.AgeAtYearStart() < 12.0f) factor = 0.6f;
        if (mob.Finishing()) factor = 0.8f;
        if (mob.MixedAge()) factor = 0.7f;
        limit *= factor;
    }
    float step = 0.0f;
    for (int pass = 1; pass <= 101; ++pass) {
        // Must come before the demand is read, because setting a new gain touches the caches that
        // the demand is taken from.
        SetBodyWtGain(g);
        const float dm = GetDailyDMPerHead(TEnergyFactor::efTotal, TPeriodPos::ppMean);
        if (pass == 1) {
            // The first pass fixes the direction: down when demand exceeds the limit, up when it
            // is negative. A demand already in range leaves the step at 0, so the loop ends at
            // once with the gain unchanged.
            step = dm > limit ? -1.0f : 0.0f;
            if (dm < 0.0f) step = 1.0f;
            step *= mob.UnitsPerBin1() / 2.0f;
        }
        if ((step < 0.0f && dm > limit) || (step > 0.0f && dm < 0.0f)) {
            g += step;
        } else if ((step < 0.0f && dm <= limit) || (step > 0.0f && dm >= 0.0f)) {
            // Once the demand fits, the search goes back one step and approaches again with half
            // the step. With steps of -0.05 from 0.50, if 0.45 is still too high and 0.40 fits, it
            // returns to 0.45 and tries 0.425 next.
            g -= step;
            step /= 2.0f;
        }
        if (std::fabs(step) < 0.001f) break;
    }
    SetBodyWtGain(g + step);
    return std::fabs(g0 - g) > 0.001f;
}

}  // namespace verdane
