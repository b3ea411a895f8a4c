/*
 * Works out a block's pasture over a model period: it turns land, pasture type and stock figures
 * into the period's inputs, then grazes, grows and senesces the standing mass day by day, and last
 * writes totals and means back. TModelState carries the mass from day to day as green, stem and
 * dead pools per hectare, with running sums that startModelPeriod clears, grazeDay and growDay add
 * to and closeModelPeriod reads. The inputs must stand in the period before its days run, since
 * the day steps read targets, quality, demand and growth rates from there. growDay leaves its
 * results in the day's record, from which writeDayMeans makes the period's growth and cover
 * figures. runPasses repeats whole runs through callbacks and knows nothing of blocks or periods.
 */
#include "pasture/PastureDayStep.h"

#include "Common/HalfMonths.h"
#include "farm/PastoralBlock.h"
#include "herd/StockLact.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/PastureTypeList.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/DecayList.h"
#include "pasture/FarmDayList.h"
#include "pasture/GrowthFunctions.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/ModelState.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <array>
#include <utility>

namespace verdane {
namespace {

// A period with no pasture type, or a plan with no pastoral area in it, takes this composition
// (percent of the pasture mass; no stem) for controlled and uncontrolled pasture, and the
// standard quality for every pool.
constexpr float NoTypeCtrlGreenPct = 70.0f;
constexpr float NoTypeCtrlDeadPct = 30.0f;
constexpr float NoTypeUnCtrlGreenPct = 50.0f;
constexpr float NoTypeUnCtrlDeadPct = 50.0f;
// The stock's pasture demand is taken from the pools in these shares.
constexpr float DemandGreenShare = 0.7f;
// The three shares add to 1, so splitting a demand by them keeps its total; a change to one needs
// a matching change in the others.
constexpr float DemandDeadShare = 0.2f;
constexpr float DemandStemShare = 0.1f;
// kg DM/ha at most that move from one pool to the next (green to stem, stem to dead, dead out)
// in a day.
constexpr float MaxDailySenescence = 1000.0f;
// kg DM/ha/day: no day grows faster.
constexpr float MaxGrowthRate = 999.0f;
// Outside the feed wedge, a period that met this share of its energy demand counts as met whole.
constexpr float DemandMetWhole = 0.99f;

// Mean quality weighted by mass: 1000 green at 11 and 1000 dead at 7 give 9. An empty pasture has
// no weights to divide by and reads as StdQuality.
float quality(const TPools& mass, const TPastureGSD& q) {
    const float total = mass.Total();
    if (total <= 0.0f) return StdQuality;
    return (mass.Green() * q.Green() + mass.Stem() * q.Stem() + mass.Dead() * q.Dead()) / total;
}

TPools poolsOf(const TPastureGSD& gsd) {
    TPools pools;
    pools.SetPools(gsd.Green(), gsd.Stem(), gsd.Dead());
    return pools;
}

void setGSD(TPastureGSD& target, float green, float stem, float dead) {
    target.SetGreen(green);
    target.SetStem(stem);
    target.SetDead(dead);
}

// The type's values for the period, its targets by day read through byDay(controlled, month,
// day, atStart, stem).
template <class ByDay>
PastureTypeValues valuesOf(TPastureType& type, const TModelPeriod& period, ByDay byDay) {
    const int month = period.Month();
    const int sub = period.SubCode();
    const int startDay = period.StartDay();
    const int endDay = period.EndDay();
    TPastureTarget& ctrl = type.Controlled();
    TPastureTarget& unCtrl = type.UnControlled();
    PastureTypeValues values;
    values.ctrl.SetPools(ctrl.GetGreen(month, sub), ctrl.GetStem(month, sub),
                         ctrl.GetDead(month, sub));
    values.unCtrl.SetPools(unCtrl.GetGreen(month, sub), unCtrl.GetStem(month, sub),
                           unCtrl.GetDead(month, sub));
    values.quality.SetPools(type.GetQualGreen(month, sub), type.GetQualStem(month, sub),
                            type.GetQualDead(month, sub));
    // In a one-day period the start and end day are the same, so only atStart can tell the start
    // target from the end one.
    values.startCtrlGreen = byDay(true, month, startDay, true, false);
    values.startCtrlStem = byDay(true, month, startDay, true, true);
    values.endCtrlGreen = byDay(true, month, endDay, false, false);
    values.endCtrlStem = byDay(true, month, endDay, false, true);
    values.startUnCtrlGreen = byDay(false, month, startDay, true, false);
    values.startUnCtrlStem = byDay(false, month, startDay, true, true);
    values.endUnCtrlGreen = byDay(false, month, endDay, false, false);
    values.endUnCtrlStem = byDay(false, month, endDay, false, true);
    values.noLoss = type.NoLoss();
    values.noDecay = type.NoDecay();
    return values;
}

}  // namespace

PastureTypeValues PastureTypeValues::of(TPastureType& type, const TModelPeriod& period) {
    return valuesOf(
        type, period, [&type](bool controlled, int month, int day, bool atStart, bool stem) {
            TPastureTarget& target = controlled ? type.Controlled() : type.UnControlled();
            return stem ? target.StemByDay(month, day, atStart)
                        : target.GreenByDay(month, day, atStart);
        });
}

// Takes only the by-day targets from the given months; period percentages, quality and the two
// flags still come from the type. Both sets of months must therefore belong to that type, or the
// result mixes two types.
PastureTypeValues PastureTypeValues::of(TPastureType& type, const TModelPeriod& period,
                                        const TTargetMonths& ctrlMonths,
                                        const TTargetMonths& unCtrlMonths) {
    return valuesOf(type, period,
                    [&](bool controlled, int month, int day, bool atStart, bool stem) {
                        const TTargetMonths& months = controlled ? ctrlMonths : unCtrlMonths;
                        return stem ? TPastureTarget::StemByDay(months, month, day, atStart)
                                    : TPastureTarget::GreenByDay(months, month, day, atStart);
                    });
}

// Keeps the values of the last type added, so a run of blocks with one type reads them once. The
// match is by pointer alone: a type edited between two adds would still give its earlier values. A
// null type goes to the standard composition, the cast choosing the overload.
void PastureTypeMeans::add(TPastureType* type, float area) {
    if (!type) {
        add(static_cast<const PastureTypeValues*>(nullptr), area);
        return;
    }
    if (type != m_lastType) {
        m_lastValues = PastureTypeValues::of(*type, m_period);
        m_lastType = type;
    }
    add(&m_lastValues, area);
}

// Sums value times area; write divides by the summed area. With 2 ha at 80% green and 1 ha without
// a type at 70%, the green sum is 160 + 70 = 230 and the mean 230 / 3, about 76.7%.
void PastureTypeMeans::add(const PastureTypeValues* values, float area) {
    m_area += area;
    if (!values) {
        m_ctrl.SetPools(m_ctrl.Green() + NoTypeCtrlGreenPct * area, m_ctrl.Stem(),
                        m_ctrl.Dead() + NoTypeCtrlDeadPct * area);
        m_unCtrl.SetPools(m_unCtrl.Green() + NoTypeUnCtrlGreenPct * area, m_unCtrl.Stem(),
                          m_unCtrl.Dead() + NoTypeUnCtrlDeadPct * area);
        m_quality.SetPools(m_quality.Green() + StdQuality * area,
                           m_quality.Stem() + StdQuality * area,
                           m_quality.Dead() + StdQuality * area);
        // The stem sums get nothing here because the standard composition has no stem, yet the
        // area has already been counted, so these hectares still dilute the stem share of the
        // others.
        m_startCtrlGreen += NoTypeCtrlGreenPct * area;
        m_endCtrlGreen += NoTypeCtrlGreenPct * area;
        m_startUnCtrlGreen += NoTypeUnCtrlGreenPct * area;
        m_endUnCtrlGreen += NoTypeUnCtrlGreenPct * area;
        return;
    }
    const PastureTypeValues& v = *values;
    m_ctrl.SetPools(m_ctrl.Green() + v.ctrl.Green() * area, m_ctrl.Stem() + v.ctrl.Stem() * area,
                    m_ctrl.Dead() + v.ctrl.Dead() * area);
    m_unCtrl.SetPools(m_unCtrl.Green() + v.unCtrl.Green() * area,
                      m_unCtrl.Stem() + v.unCtrl.Stem() * area,
                      m_unCtrl.Dead() + v.unCtrl.Dead() * area);
    m_quality.SetPools(m_quality.Green() + v.quality.Green() * area,
                       m_quality.Stem() + v.quality.Stem() * area,
                       m_quality.Dead() + v.quality.Dead() * area);
    m_startCtrlGreen += v.startCtrlGreen * area;
    m_startCtrlStem += v.startCtrlStem * area;
    m_endCtrlGreen += v.endCtrlGreen * area;
    m_endCtrlStem += v.endCtrlStem * area;
    m_startUnCtrlGreen += v.startUnCtrlGreen * area;
    m_startUnCtrlStem += v.startUnCtrlStem * area;
    m_endUnCtrlGreen += v.endUnCtrlGreen * area;
    m_endUnCtrlStem += v.endUnCtrlStem * area;
    // The flags become areas here and fractions in write: if 1 ha of 4 has the flag set, the
    // period gets 0.25.
    if (v.noLoss) m_noLoss += area;
    if (v.noDecay) m_noDecay += area;
}

void PastureTypeMeans::write(TModelPeriod& period) const {
    TInputData& input = period.Data().Input();
    const float a = m_area;
    if (a > 0.0f) {
        period.CtrlPct().SetPools(m_ctrl.Green() / a, m_ctrl.Stem() / a, m_ctrl.Dead() / a);
        period.UnCtrlPct().SetPools(m_unCtrl.Green() / a, m_unCtrl.Stem() / a, m_unCtrl.Dead() / a);
        setGSD(input.Quality(), m_quality.Green() / a, m_quality.Stem() / a, m_quality.Dead() / a);
        // The by-day sums are percent times hectares, while the start and end inputs are fractions
        // of the mass, hence the extra 100. A green sum of 160 over 2 ha gives 160 / 200 = 0.8.
        const float share = a * 100.0f;
        auto setShares = [share](TPastureGSD& target, float green, float stem) {
            const float g = green / share;
            const float s = stem / share;
            // Dead takes what green and stem leave, so the three fractions add to 1 and no dead
            // sum has to be kept for the start and end targets.
            setGSD(target, g, s, 1.0f - (g + s));
        };
        setShares(input.StartCtrl(), m_startCtrlGreen, m_startCtrlStem);
        setShares(input.EndCtrl(), m_endCtrlGreen, m_endCtrlStem);
        setShares(input.StartUnCtrl(), m_startUnCtrlGreen, m_startUnCtrlStem);
        setShares(input.EndUnCtrl(), m_endUnCtrlGreen, m_endUnCtrlStem);
        input.SetNoLoss(m_noLoss / a);
        input.SetNoDecay(m_noDecay / a);
        return;
    }
    period.CtrlPct().SetPools(NoTypeCtrlGreenPct, 0.0f, NoTypeCtrlDeadPct);
    period.UnCtrlPct().SetPools(NoTypeUnCtrlGreenPct, 0.0f, NoTypeUnCtrlDeadPct);
    setGSD(input.Quality(), StdQuality, StdQuality, StdQuality);
    constexpr float ctrlGreen = NoTypeCtrlGreenPct / 100.0f;
    constexpr float ctrlDead = NoTypeCtrlDeadPct / 100.0f;
    constexpr float unCtrlGreen = NoTypeUnCtrlGreenPct / 100.0f;
    constexpr float unCtrlDead = NoTypeUnCtrlDeadPct / 100.0f;
    setGSD(input.StartCtrl(), ctrlGreen, 0.0f, ctrlDead);
    setGSD(input.EndCtrl(), ctrlGreen, 0.0f, ctrlDead);
    setGSD(input.StartUnCtrl(), unCtrlGreen, 0.0f, unCtrlDead);
    setGSD(input.EndUnCtrl(), unCtrlGreen, 0.0f, unCtrlDead);
    input.SetNoLoss(0.0f);
    input.SetNoDecay(0.0f);
}

// pot1 and adj1 are daily amounts for the whole land, while pgr and ngr are divided by the mean
// grazing area. The rates do not depend on a model period's length, so one set can serve several
// periods on the same land.
LandInputRates LandInputRates::of(TLandData& land) {
    LandInputRates rates;
    const float graze = land.GetGrazeArea(TPeriodPos::ppMean);
    rates.pot1 = land.PGRSimple().Daily();
    rates.adj1 = land.PGRAdjusted().Daily();
    rates.pgr = land.PGRAdjusted().GetDailyPer(graze);
    rates.ngr = land.NGrowth().GetDailyPer(graze);
    return rates;
}

void writeLandInputs(TModelPeriod& period, TLandData& land) {
    writeLandInputs(period, LandInputRates::of(land));
}

// The growth fields hold period totals, so the daily amounts are multiplied by the days: 500 a day
// over 10 days is stored as 5000. PGR and NGR stay daily rates, because growDay applies them one
// day at a time.
void writeLandInputs(TModelPeriod& period, const LandInputRates& rates) {
    TModelData& data = period.Data();
    const auto days = static_cast<float>(period.Days());
    data.Pasture().Growth().Pot1().SetTotal(rates.pot1 * days);
    data.Pasture().Growth().Adj1().SetTotal(rates.adj1 * days);
    data.Input().SetPGR(rates.pgr);
    data.Input().SetNGR(rates.ngr);
}

// Reads the targets of day 0 of the first period at the block's initial control, so that period's
// inputs must have been written before.
void writeInitialComposition(TPastoralBlock& block, const TInputData& first) {
    SuppressGuard quiet(block);
    const float control = block.InitialControl();
    const float green = 100.0f * first.TargetGreen(0, control);
    block.SetInitialPctGreen(green);
    // Dead is set to what green and stem leave of 100. Target fractions of 0.7 green and 0.1 stem
    // give 70% green and 20% dead, the remaining 10% being the stem.
    block.SetInitialPctDead(100.0f - (green + 100.0f * first.TargetStem(0, control)));
}

StockDemandRates StockDemandRates::of(TStockSubData& onFarm, bool wedge) {
    StockDemandRates rates;
    rates.number = onFarm.All().Number().Daily();
    rates.removedDM = onFarm.All().Demand().Pasture().Removed().DM().Daily();
    rates.accessStart = onFarm.DMK().Start().DailyPerHead();
    rates.accessFinish = onFarm.DMK().Finish().DailyPerHead();
    rates.access = onFarm.DMK().DailyPerHead();
    float demand = onFarm.All().Demand().NetX().DailyPerHead();
    // Outside the feed wedge the net demand is held to the potential intake. Waste is added after
    // the cap, so it is never cut: net 12, potential 10 and waste 1 make 11, against 13 with the
    // wedge. StdQuality then turns dry matter into energy.
    if (!wedge) demand = std::min(demand, onFarm.DMPot().DailyPerHead());
    rates.demand = (demand + onFarm.DMWaste().DailyPerHead()) * StdQuality;
    return rates;
}

// Needs the period's mean grazing area to be in its data already, since the stocking rate is
// worked out from it.
void writeDemandInputs(TModelPeriod& period, const StockDemandRates& rates) {
    TModelData& data = period.Data();
    TInputData& input = data.Input();
    const auto days = static_cast<float>(period.Days());
    const float number = rates.number;
    const float area = data.GetGrazeArea(TPeriodPos::ppMean);
    // Head per hectare, which grazeDay multiplies per-head intake by. With no grazing area the
    // plain head count is kept rather than dividing by 0.
    input.SetNumber(area > 0.0f ? number / area : number);
    data.Feed().HeadCount().SetTotal(days * number);
    data.Feed().DMNet().SetTotal(days * rates.removedDM);
    TCoverField& access = data.Pasture().Accessibility();
    // Unlike the head count and removed dry matter, accessibility is not multiplied by the days:
    // grazeDay reads these totals directly as a per-head factor for one day.
    access.Start().SetTotal(rates.accessStart);
    access.Finish().SetTotal(rates.accessFinish);
    access.SetTotal(rates.access);
    const float demand = rates.demand;
    input.Demand().SetGreen(DemandGreenShare * demand);
    input.Demand().SetDead(DemandDeadShare * demand);
    input.Demand().SetStem(DemandStemShare * demand);
}

void writeDemandInputs(TModelPeriod& period, TStockSubData& onFarm, bool wedge) {
    writeDemandInputs(period, StockDemandRates::of(onFarm, wedge));
}

// For a period without grazing. Having no demand counts as fully met, so stockless periods do not
// show as underfed.
void setUngrazedDemand(TModelPeriod& period) {
    TModelData& data = period.Data();
    const bool hasDemand = data.Input().Demand().Total() != 0.0f;
    period.SetDemandMet(hasDemand ? 0.0f : 1.0f);
    // The whole net demand goes short, in kg DM as a grazed period's deficit is.
    data.Feed().Deficit().SetTotal(hasDemand ? data.Feed().DMNet().Total() : 0.0f);
}

// Must run before the period's first day and before any crop residue is mixed in, because it
// zeroes the residue fields that mixResidue adds to.
void startModelPeriod(TModelState& state, TModelPeriod& period, float area) {
    TModelData& data = period.Data();
    TFeedData& feed = data.Feed();
    TPastureData& pasture = data.Pasture();
    feed.CropResidualDM().SetTotal(0.0f);
    feed.CropResidual1().ME().SetTotal(0.0f);
    feed.CropResidual1().DM().SetTotal(0.0f);
    const TPools& mass = state.Mass();
    if (area != 0.0f) {
        // FDeficit is left out on purpose of these resets' scope: feed still owed from earlier
        // days carries over into the new period, and grazeDay adds it to the need.
        state.FDecay = state.FEaten = state.FEatenStdDM = 0.0f;
        state.FMEIntakeSum = state.FMEDemandSum = state.FDeficitDM = 0.0f;
        period.SetControlled(state.FControlled);
        pasture.GreenCover().Start().SetTotal(mass.Green() * area);
        pasture.DeadCover().Start().SetTotal(mass.Dead() * area);
        pasture.StemCover().Start().SetTotal(mass.Stem() * area);
        return;
    }
    // Without area there is no pasture to carry on. The pools are emptied and control goes back to
    // 1, so mass from before cannot reappear when the block has area again.
    setUngrazedDemand(period);
    state.Mass().Clear();
    state.FControlled = 1.0f;
    period.SetControlled(1.0f);
}

// Needs the start covers and the running sums of the same period. The state is per hectare, so
// covers and decay are multiplied by the area, while eaten and decay means are divided by the
// days.
void closeModelPeriod(TModelState& state, TModelPeriod& period, float area) {
    TModelData& data = period.Data();
    TFeedData& feed = data.Feed();
    TPastureData& pasture = data.Pasture();
    const TPools& mass = state.Mass();
    pasture.GreenCover().Finish().SetTotal(mass.Green() * area);
    pasture.DeadCover().Finish().SetTotal(mass.Dead() * area);
    pasture.StemCover().Finish().SetTotal(mass.Stem() * area);
    const auto dayCount = static_cast<float>(period.Days());
    // Mean of the two ends times the days, so that a daily reading gives the mean cover: 2000 at
    // the start and 2400 at the finish over 10 days give 22000, or 2200 a day.
    for (TCoverField* part : {&pasture.GreenCover(), &pasture.DeadCover(), &pasture.StemCover()})
        part->SetTotal(dayCount * (part->Start().Total() + part->Finish().Total()) / 2.0f);
    float demandMet = 1.0f;
    feed.Deficit().SetTotal(0.0f);
    // With no energy demand summed over the period, demandMet keeps its 1, which also avoids
    // dividing by 0.
    if (state.FMEDemandSum > 0.0f) demandMet = state.FMEIntakeSum / state.FMEDemandSum;
    if (!state.FWedgeModel && demandMet > DemandMetWhole) demandMet = 1.0f;
    period.SetDemandMet(demandMet);
    period.SetDecay(state.FDecay / dayCount);
    period.SetEaten(state.FEaten / dayCount);
    period.SetEatenStdDM(state.FEatenStdDM / dayCount);
    feed.EatenPastureDM().SetTotal(state.FEaten);
    feed.EatenPastureME().SetTotal(state.FEatenStdDM * StdQuality);
    // Scales what was eaten up to the full demand and takes the difference: 90 eaten at 0.9 met
    // means 100 wanted and 10 short. If nothing was met there is no ratio to scale by, so the
    // summed energy demand is turned into dry matter instead.
    feed.DeficitPastureDM().SetTotal(demandMet > 0.0f ? state.FEaten / demandMet - state.FEaten
                                                      : state.FMEDemandSum / StdQuality);
    feed.Deficit().SetTotal((1.0f - demandMet) * feed.DMNet().Total());
    feed.Decay().SetTotal(state.FDecay * area);
}

// Spreads the joined cover evenly over both areas. 3 ha at 2000 and 1 ha of residue at 1000 give
// 7000 / 4 = 1750, so the increase booked is -250: residue poorer than the pasture lowers the
// fields.
void mixResidue(TModelState& state, TModelPeriod& period, float area, float residueArea,
                float residueCover) {
    // Written as a negated test so that a NaN area returns as well as a zero or negative sum.
    if (!(area + residueArea > 0.0f)) return;
    TPools& mass = state.Mass();
    const float before = mass.Total();
    mass.SetTotal((before * area + residueCover * residueArea) / (area + residueArea));
    const float increase = mass.Total() - before;
    TFeedData& feed = period.Data().Feed();
    feed.CropResidualDM().SetTotal(feed.CropResidualDM().Total() + increase);
    TIntakeSubField& intake = feed.CropResidual1();
    intake.DM().SetTotal(intake.DM().Total() + increase);
    // Energy is worked out afresh from the accumulated dry matter, so a second residue in the same
    // period is not counted twice.
    intake.ME().SetTotal(intake.DM().Total() * StdQuality);
}

// Feeds one day's stock from the pools. Demand, offer and intake are per head until the head count
// per hectare is applied at the end; share scales that count down to the block's part of the day's
// grazing.
void grazeDay(TModelState& state, TModelPeriod& period, int day, bool isFirst, bool isLast,
              float share) {
    TModelData& data = period.Data();
    const TInputData& input = data.Input();
    TFeedData& feed = data.Feed();
    TPools& mass = state.Mass();
    const TPools quality = poolsOf(input.Quality());
    // The middle of the day as a fraction of the period, day counting from 0: day 0 of 10 gives
    // 0.05, and the only day of a one-day period 0.5. Accessibility is then read between its start
    // and finish values.
    const float w = (static_cast<float>(day) + 0.5f) / static_cast<float>(period.Days());
    TPools demandME = poolsOf(input.Demand());
    demandME.FixNegatives();
    const TCoverField& access = data.Pasture().Accessibility();
    const float k = access.Start().Total() * (1.0f - w) + access.Finish().Total() * w;
    // Pasture greener than its controlled target is offered more readily, staler pasture less: 60%
    // green against a target of 80% gives 0.75. Without a target or any mass it stays neutral at
    // 1.
    float preference = 1.0f;
    if (period.CtrlPct().Green() > 0.0f && mass.Total() > 0.0f)
        preference = mass.PctGreen() / period.CtrlPct().Green();
    // Leaves before any sum, deficit or pool is touched, so a day without grazing does not pay off
    // or add to the feed owed.
    if (input.Number() < 0.0f || demandME.Total() <= 0.0f || share == 0.0f) return;

    TPools demandDM = demandME;
    demandDM.DividePools(quality);
    demandDM.FixNegatives();
    TPools offerDM;
    // The product of demand and mass only sets how the offer divides among the pools; its size
    // comes from the SetTotal below. With k 0.01, 2000 of mass and preference 0.75 the offer is
    // 15.
    offerDM.AssignProduct(demandME, mass);
    offerDM.FixNegatives();
    offerDM.SetTotal(k * mass.Total() * preference);
    TPools offerME;
    offerME.AssignProduct(offerDM, quality);
    offerME.FixNegatives();

    const float offerQuality =
        offerDM.Total() > 0.0f ? offerME.Total() / offerDM.Total() : StdQuality;
    float minCover = 0.0f;
    // The cover at which the offer, leaving preference aside, would just meet the day's demand: a
    // demand of 110 with k 0.01 and quality 11 needs 110 / 0.11 = 1000.
    if (offerQuality > 0.0f && k > 0.0f) minCover = demandME.Total() / (k * offerQuality);
    TCoverField& min = data.Pasture().MinCover();
    // The first day clears the total that each grazed day then adds to, so isFirst must be true
    // once per period or the minimum cover builds on an earlier run.
    if (isFirst) {
        min.Start().SetTotal(minCover * data.GetGrazeArea(TPeriodPos::ppStart));
        min.SetTotal(0.0f);
    }
    if (isLast) min.Finish().SetTotal(minCover * data.GetGrazeArea(TPeriodPos::ppFinish));
    min.SetTotal(min.Total() + minCover * data.GetGrazeArea(TPeriodPos::ppMean));

    const float need = demandME.Total() + state.FDeficit;
    TPools eatenDM;
    TPools eatenME;
    // The offer falls short and all of it is eaten. FDeficit moves by today's demand less intake,
    // which may be negative: owing 20 with a demand of 100 and an offer of 110 (need 120) leaves
    // 10 owed. The wedge model does not take this branch.
    if ((need > offerME.Total() || offerME.Total() == 0.0f) && !state.FWedgeModel) {
        eatenDM = offerDM;
        eatenME = offerME;
        eatenDM.FixNegatives();
        eatenME.FixNegatives();
        state.FDeficit += demandME.Total() - eatenME.Total();
    } else {
        eatenME = offerME;
        eatenDM = offerDM;
        // Cuts the offer down to the need, the shortage owed included. In the wedge model the part
        // may exceed 1, so more than the offer can be eaten; an offer of 0 cannot be scaled and
        // stays 0.
        if (offerME.Total() != 0.0f) {
            const float part = need / offerME.Total();
            eatenME.ScaleBy(part);
            eatenDM.ScaleBy(part);
        }
        eatenME.FixNegatives();
        eatenDM.FixNegatives();
        const float oldDM = eatenDM.Total();
        // Net demand per head per day: the head count is the feed data's own.
        eatenDM.SetTotal(feed.DMNet().GetDailyPer(feed.HeadCount().Daily()));
        // Dry matter eaten has just been set to the net demand, so energy eaten and demanded are
        // scaled alike. Their ratio, from which closeModelPeriod gets the demand met, is unchanged
        // by this.
        const float factor = oldDM > 0.0f ? eatenDM.Total() / oldDM : 1.0f;
        eatenME.ScaleBy(factor);
        demandDM.ScaleBy(factor);
        demandME.ScaleBy(factor);
        state.FDeficit = 0.0f;
    }
    // Turns per-head amounts into amounts per hectare. The sums below multiply by it themselves,
    // so the intake pools may be scaled only after them.
    const float number = input.Number() * share;
    state.FMEIntakeSum += eatenME.Total() * number;
    state.FMEDemandSum += demandME.Total() * number;
    state.FEaten += eatenDM.Total() * number;
    state.FEatenStdDM += eatenME.Total() * number / StdQuality;
    eatenDM.ScaleBy(number);
    eatenME.ScaleBy(number);
    mass.SubtractPools(eatenDM);
}

void updateControl(TModelState& state, const TModelPeriod& period, bool UK,
                   const std::function<float(float cover, float share)>& controlPct) {
    // Half months count from 1: 20 March gives 3 * 2 = 6, and 1 March gives 5. The UK calendar is
    // moved by 12 halves, half a year, and wrapped, so that the same ranges below fit both
    // hemispheres' seasons.
    int half = period.Month() * 2 - (period.StartDay() < 16 ? 1 : 0);
    if (UK) {
        half += 12;
        if (half > HalfMonthCount) half -= HalfMonthCount;
    }
    // Control is recalculated from the cover only in half 1 and from half 17 to the last; in the
    // others it keeps its value.
    if (half == 1 || (half >= 17 && half <= HalfMonthCount))
        state.FControlled = controlPct(state.Mass().Total(), state.FControlled);
    // Comes after the recalculation so that it wins: a period starting on the first day of half
    // 17's month begins fully controlled, whatever the cover.
    if (half == 17 && period.StartDay() == 1) state.FControlled = 1.0f;
}

// Grows one day, ages the pools towards their targets, takes off decay and fills the day's record.
// The period must lie within the state's day list, or it throws before changing the mass.
TFarmDay& growDay(TModelState& state, TModelPeriod& period, int day, bool firstPass,
                  const GrowthSettings& settings) {
    const TInputData& input = period.Data().Input();
    TPools& mass = state.Mass();
    const std::int32_t date = period.StartDateInt() + day;
    TFarmDay* record = state.Days().GetByDate(date);
    if (!record) throw Error("A model period lies outside the run");
    // The first pass grows at the input rate with nitrogen; later passes read the fitted rate and
    // boost that the record holds from before. The record is overwritten further down, so this
    // read has to stay ahead of it.
    float rate = firstPass ? input.PGRWithN() : record->GrowthRate2() + record->FNBoost;
    rate = std::min(rate, MaxGrowthRate);
    if (!settings.allowNegativePGRs && rate < 0.0f) rate = 0.0f;
    const float pre = mass.Total();
    const float green = mass.Green();
    const float growth = NetGrowthRate(rate, pre, green, period.DayNumber() + day, period.Month(),
                                       settings.UK, input.NoLoss());
    const float qualityBefore = quality(mass, input.Quality());
    mass.SetGreen(mass.Green() + growth);
    const float total = mass.Total();
    // Targets are shares of the mass after growth, with dead as the remainder, so they add up to
    // the present total. They must be set before senesce, which compares the pools with them.
    const float targetGreen = total * input.TargetGreen(day, state.FControlled);
    const float targetStem = total * input.TargetStem(day, state.FControlled);
    state.Target().SetPools(targetGreen, targetStem, total - targetGreen - targetStem);
    senesce(state);
    const float qualityAfter = quality(mass, input.Quality());
    // What left the dead pool, found by balance: 2000 before plus 50 grown, with 2030 standing,
    // means 20 out. At NoDecay 0.25 the decay is 15 and the other 5 go back to green.
    const float out = pre + growth - mass.Total();
    float decay = out * (1.0f - input.NoDecay());
    // A negative value stands for no user decay. Zero is a real entry and replaces the calculated
    // decay, so that all the matter that left the dead pool returns to green.
    const float userDecay = settings.decay ? settings.decay->GetDecayOn(date) : -1.0f;
    if (userDecay >= 0.0f) decay = userDecay;
    mass.SetGreen(mass.Green() + out - decay);
    // A user decay can ask for more than the pasture holds: it takes what there is, and no
    // pool is left below 0 (the total kept when only the green pool went short).
    if (mass.Total() < 0.0f) {
        // The total is negative here, so adding it cuts decay to what was there: a decay of 80
        // that leaves -30 becomes 50.
        decay = std::max(0.0f, decay + mass.Total());
        mass.Clear();
    } else if (mass.Green() < 0.0f) {
        const float kept = mass.Total();
        mass.FixNegatives();
        mass.SetTotal(kept);
    }
    state.FDecay += decay;

    record->FNoLoss = input.NoLoss();
    record->FQualityPre = qualityBefore;
    record->FQualityPost = qualityAfter;
    record->FCoverPre1 = pre;
    record->FCoverPost2 = mass.Total();
    record->FGrowthRate1 = input.PGR();
    record->FNBoost = input.NGR();
    record->SetNetGrowth2(mass.Total() - pre);
    record->FDecay1 = record->FDecay2A = decay;
    record->FDecay2B = 0.0f;
    record->FHasUserDecay = userDecay >= 0.0f;
    // A fraction, despite the field's name, from the mass before growth. On a bare pasture the
    // record keeps its earlier value.
    if (pre > 0.0f) record->FGreenPct = green / pre;
    return *record;
}

// The order matters: matter leaving green is in the stem pool when that is tested, and likewise
// for dead, so it can pass through all three in a day. Pools 800/200/500 with targets 900/150/450
// become 800/150/450: 50 moves from stem to dead, and 100 leaves the pasture. Only the last step
// changes the total.
void senesce(TModelState& state) {
    TPools& mass = state.Mass();
    const TPools& target = state.Target();
    float x = std::min(mass.Green() - target.Green(), MaxDailySenescence);
    if (x > 0.0f) mass.SetPools(mass.Green() - x, mass.Stem() + x, mass.Dead());
    x = std::min(mass.Stem() - target.Stem(), MaxDailySenescence);
    if (x > 0.0f) mass.SetPools(mass.Green(), mass.Stem() - x, mass.Dead() + x);
    x = std::min(mass.Dead() - target.Dead(), MaxDailySenescence);
    if (x > 0.0f) mass.SetDead(mass.Dead() - x);
}

namespace {

// The quantities a model period's means read.
constexpr std::array SpanCodes = {
    TFarmDayCode::fdcNetGrowth2, TFarmDayCode::fdcNetGrowthStdDM2, TFarmDayCode::fdcGrossGrowth2,
    TFarmDayCode::fdcPotGrowth1, TFarmDayCode::fdcNetGrowth1,      TFarmDayCode::fdcPotGrowth2,
    TFarmDayCode::fdcNBoost,     TFarmDayCode::fdcLAILoss2,        TFarmDayCode::fdcDecay1,
    TFarmDayCode::fdcDecay2,     TFarmDayCode::fdcCoverMean2,      TFarmDayCode::fdcCoverMean2ME};
// The arrays are indexed by the code itself, so this must be greater than every code in SpanCodes;
// a new span code above fdcLAILoss2 would write past the end.
constexpr std::size_t DayCodeCount = static_cast<std::size_t>(TFarmDayCode::fdcLAILoss2) + 1;

// A quantity of the day, its fitted growth rate known already.
template <TFarmDayCode Code>
float dayQuantity(const TFarmDay& day, float growthRate2) {
    if constexpr (Code == TFarmDayCode::fdcPotGrowth2)
        return growthRate2;
    else if constexpr (Code == TFarmDayCode::fdcLAILoss2)
        return day.LAILoss2Of(growthRate2);
    else
        return DailyQuantity(day, Code);
}

// The span codes' means over the one day as GetByRange gives them: 0 plus each quantity (the
// division by one day is exact).
void oneDayMeans(const TFarmDay& day, std::array<float, DayCodeCount>& byCode) {
    // Read once because two of the quantities need it: the potential growth is this rate itself,
    // and the leaf area loss is worked out from it.
    const float growthRate2 = day.GrowthRate2();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((byCode[static_cast<std::size_t>(SpanCodes[I])] =
              0.0f + dayQuantity<SpanCodes[I]>(day, growthRate2)),
         ...);
    }
    (std::make_index_sequence<SpanCodes.size()>{});
}

}  // namespace

// Reads the day records, so the period's days must have been run. It also relies on the grazing
// area and on Pot1, which it reads but does not write.
void writeDayMeans(TFarmDayList& days, TModelPeriod& period) {
    TModelData& data = period.Data();
    TFeedData& feed = data.Feed();
    TGrowthData& growth = data.Pasture().Growth();
    TCoverData& cover = data.Pasture().Cover();
    const float area = data.GetGrazeArea(TPeriodPos::ppMean);
    const auto dayCount = static_cast<float>(period.Days());
    const std::int32_t first = period.StartDateInt();
    const std::int32_t last = period.EndDateInt();
    using enum TFarmDayCode;
    // The period's means by their codes: in one pass over its days, or as one day's quantities.
    std::array<float, DayCodeCount> byCode{};
    const TFarmDay* lastDay = nullptr;
    if (first == last) {
        lastDay = days.GetByDate(last);
        if (lastDay) oneDayMeans(*lastDay, byCode);
    } else {
        std::array<float, SpanCodes.size()> means{};
        days.GetByRange(SpanCodes, first, last, means);
        for (std::size_t c = 0; c < SpanCodes.size(); ++c)
            byCode[static_cast<std::size_t>(SpanCodes[c])] = means[c];
        lastDay = days.GetByDate(last);
    }
    auto mean = [&](TFarmDayCode code) { return byCode[static_cast<std::size_t>(code)]; };
    // Means are per hectare and day, the growth fields totals for the block: 50 over 20 ha and 10
    // days gives 10000.
    auto sum = [&](TFarmDayCode code) { return mean(code) * area * dayCount; };
    // The end days' values as a one-day GetByRange gives them (its mean adds to 0, so -0 reads
    // 0); days outside the run read 0.
    const TFarmDay* firstDay = first == last ? lastDay : days.GetByDate(first);
    auto oneDay = [](const TFarmDay* day, TFarmDayCode code) {
        return day ? 0.0f + DailyQuantity(*day, code) : 0.0f;
    };
    const std::array atFirst = {oneDay(firstDay, fdcCoverPre2), oneDay(firstDay, fdcCoverPre2ME)};
    const std::array atLast = {oneDay(lastDay, fdcCoverPost2), oneDay(lastDay, fdcCoverPost2ME)};

    feed.NetGrowthA().SetTotal(sum(fdcNetGrowth2));
    feed.NetGrowthStdDM().SetTotal(sum(fdcNetGrowthStdDM2));
    feed.NetGrowth1().ME().SetTotal(sum(fdcNetGrowthStdDM2) * StdQuality);
    feed.NetGrowth1().DM().SetTotal(sum(fdcNetGrowth2));
    feed.GrossGrowth().SetTotal(sum(fdcGrossGrowth2));
    growth.Adj1().SetTotal(sum(fdcPotGrowth1));
    growth.Net1().SetTotal(sum(fdcNetGrowth1));
    growth.Net2().SetTotal(sum(fdcNetGrowth2));
    growth.Adj2().SetTotal(sum(fdcPotGrowth2));
    growth.NBoost().SetTotal(sum(fdcNBoost));
    growth.LAILoss2().SetTotal(sum(fdcLAILoss2));
    growth.Decay1().SetTotal(sum(fdcDecay1));
    growth.Decay2().SetTotal(sum(fdcDecay2));
    const float adj1 = growth.Adj1().Total();
    const float adj2 = growth.Adj2().Total();
    // Applies the land inputs' ratio of potential to adjusted growth to the fitted growth: Pot1
    // 1000, Adj1 900 and Adj2 810 give 900. With Adj1 at 0 there is no ratio and Adj2 is taken as
    // it is.
    growth.Pot2().SetTotal(adj1 != 0.0f ? adj2 * (growth.Pot1().Total() / adj1) : adj2);
    // Compound fields hold each cover times the period's days, so that their daily reading is
    // the cover whatever the period's length (the whole-farm periods follow the stock's).
    cover.DM().Start().SetTotal(atFirst[0] * dayCount);
    cover.DM().Finish().SetTotal(atLast[0] * dayCount);
    cover.DM().SetTotal(mean(fdcCoverMean2) * dayCount);
    cover.ME().Start().SetTotal(atFirst[1] * dayCount);
    cover.ME().Finish().SetTotal(atLast[1] * dayCount);
    cover.ME().SetTotal(mean(fdcCoverMean2ME) * dayCount);
    // The period starts from the fitted cover at the end of the day before. If that day has no
    // record or no positive fitted cover, the start cover is left as it was.
    if (const TFarmDay* before = days.GetByDate(first - 1); before && before->FFittedCover > 0.0f)
        data.Pasture().SetStartCover(before->FFittedCover);
    if (lastDay && lastDay->FFittedCover > 0.0f) {
        data.Pasture().SetFinishCover(lastDay->FFittedCover);
        data.Pasture().SetFinalCover(lastDay->FFittedCover);
    }
}

// A short run makes one pass, a long-term one at least two. Each pass saves its start first, and
// when restoreReset returns true the days are run again with firstPass false, so growDay uses the
// fitted rates.
std::int32_t runPasses(bool longTerm, const PassSteps& steps) {
    PastureSettings& settings = pastureSettings();
    bool stop = !longTerm;
    std::int32_t count = 0;
    for (;;) {
        steps.savePassStart();
        steps.runDays(true);
        if (steps.restoreReset()) steps.runDays(false);
        // Taken before stop is updated, so one more pass follows the one that settles. Sustainable
        // after the third means four passes; with MaxIterations 10 the limit trips at 9 and the
        // tenth is the last.
        const bool last = stop;
        ++count;
        if (steps.sustainable() || count >= settings.MaxIterations - 1) stop = true;
        if (last) break;
    }
    settings.LastRunIterations = count;
    return count;
}

}  // namespace verdane
