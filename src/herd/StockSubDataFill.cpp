#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/StockSubData.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/StdQuality.h"

#include <utility>

namespace verdane {

namespace {

// The four intake figures of one state's supplement or pasture, per head per day.
struct Intake {
    float meEaten = 0.0f;
    float meRemoved = 0.0f;
    float dmEaten = 0.0f;
    float dmRemoved = 0.0f;
};

Intake groupIntake(TDairyFeedGroup& group, TDairyState state, std::int32_t code,
                   std::int32_t subCode) {
    return {group.GetMEEaten(state, code, subCode), group.GetMERemoved(state, code, subCode),
            group.GetDMEaten(state, code, subCode), group.GetDMRemoved(state, code, subCode)};
}

void setIntake(TIntakeField& field, const Intake& perHead, float factor) {
    field.Eaten().ME().SetTotal(perHead.meEaten * factor);
    field.Removed().ME().SetTotal(perHead.meRemoved * factor);
    field.Eaten().DM().SetTotal(perHead.dmEaten * factor);
    field.Removed().DM().SetTotal(perHead.dmRemoved * factor);
}

void setSum(TIntakeField& field, const TIntakeField& a, const TIntakeField& b) {
    field.Eaten().ME().SetTotal(a.Eaten().ME().Total() + b.Eaten().ME().Total());
    field.Removed().ME().SetTotal(a.Removed().ME().Total() + b.Removed().ME().Total());
    field.Eaten().DM().SetTotal(a.Eaten().DM().Total() + b.Eaten().DM().Total());
    field.Removed().DM().SetTotal(a.Removed().DM().Total() + b.Removed().DM().Total());
}

void setCompound(TCompoundField& field, float start, float mean, float finish) {
    field.Start().SetTotal(start);
    field.SetTotal(mean);
    field.Finish().SetTotal(finish);
}

// The daily colostrum, milk, fat and protein of one milking group of a period.
struct Milk {
    float colostrum = 0.0f;
    float milk = 0.0f;
    float fat = 0.0f;
    float protein = 0.0f;
};

Milk milkOf(TZevareData& record) {
    return {record.TotColostrum(), record.TotMilk(), record.TotFat(), record.TotProtein()};
}

// The twice-a-day and the once-a-day group; nothing for a period without cow-model records.
std::pair<Milk, Milk> milkOf(TDairyPeriod* period) {
    if (!period) return {};
    return {milkOf(period->TADData()), milkOf(period->OADData())};
}

}  // namespace

// The steps run in a fixed order: later ones read fields written by earlier ones (MinCov reads
// the pasture intake and DMK). t is the branch's days, P the period's; they are equal when the
// caller has set the days, and each step uses the one its rule names.
void TStockSubData::FillFromMobPeriod(TMobPeriod& x, TMobPeriod* next, float scDry, float scLact,
                                      float scAll) {
    auto* dairy = CachedCast<TDairyPeriod>(&x);
    auto* nextDairy = CachedCast<TDairyPeriod>(next);
    TMob* mob = x.Mob();
    auto* dairyMob = CachedCast<TDairy>(mob);
    const float t = GetDays();
    const auto P = static_cast<float>(x.Days());
    const std::int32_t code = x.MonthCode();
    const std::int32_t subCode = x.SubCode();
    const auto nAll = static_cast<float>(x.All().NumberTot());
    const auto nLact = static_cast<float>(x.Lact().NumberTot());
    const auto nDry = static_cast<float>(x.Dry().NumberTot());
    const auto nTAD = static_cast<float>(x.TAD().NumberTot());

    // 1. The cow-model records are read as the run left them.
    if (dairy) {
        dairy->SetZevareDryIntact(true);
        dairy->SetZevareTADIntact(true);
        dairy->SetZevareOADIntact(true);
    }

    // 2-5. Milkers, numbers, weights and gain.
    FMaxMilkers.SetValue(nLact * scLact);
    FAll.Number().SetAllTotals(nAll * t * scAll);
    FLact.Number().SetAllTotals(nLact * t * scAll);
    FDry.Number().SetAllTotals(nDry * t * scAll);
    TMobSubPeriod& all = x.All();
    setCompound(FLiveWt, all.StartLwt() * nAll * t * scAll, all.MeanLwt() * nAll * t * scAll,
                all.EndLwt() * nAll * t * scAll);
    FBodyWtGain.SetTotal((all.EndBwt() - all.StartBwt()) / P * t * nAll * scAll);

    // 6. Waste.
    if (mob && mob->WedgeNumbers() && dairy) {
        const float dryWaste = dairy->DryData().Diet().Past().WasteDM();
        const float tadWaste = dairy->TADData().Diet().Past().WasteDM();
        FDMWaste.SetTotal((dryWaste * nDry + tadWaste * nTAD) * t * scAll);
    } else {
        FDMWaste.SetTotal(x.GetDailyMEWastePerHead(TPeriodPos::ppMean) * nAll * t * scAll /
                          StdQuality);
    }

    // 7. Supplements from the mob's diet.
    TIntakeField& lactSupp = FLact.Demand().Supplement();
    TIntakeField& drySupp = FDry.Demand().Supplement();
    TIntakeField& allSupp = FAll.Demand().Supplement();
    TIntakeField& lactPast = FLact.Demand().Pasture();
    TIntakeField& dryPast = FDry.Demand().Pasture();
    TIntakeField& allPast = FAll.Demand().Pasture();
    Intake lactSuppPerHead;
    Intake drySuppPerHead;
    if (dairyMob) {
        TDairyFeedGroup& supp = dairyMob->Intake().Supp();
        lactSuppPerHead = groupIntake(supp, TDairyState::dsLact, code, subCode);
        drySuppPerHead = groupIntake(supp, TDairyState::dsDry, code, subCode);
    }
    setIntake(lactSupp, lactSuppPerHead, nLact * t * scLact);
    setIntake(drySupp, drySuppPerHead, nDry * t * scDry);
    setSum(allSupp, lactSupp, drySupp);

    // 8. Pasture ME eaten: the cow model's diet, else what the supplements leave of the dry
    // animals' demand.
    if (x.ZevareCountry()) {
        float lactME = 0.0f;
        float dryME = 0.0f;
        if (dairyMob) {
            TDairyFeedGroup& past = dairyMob->Intake().Past();
            lactME = past.GetMEEaten(TDairyState::dsLact, code, subCode);
            dryME = past.GetMEEaten(TDairyState::dsDry, code, subCode);
        }
        lactPast.Eaten().ME().SetTotal(lactME * nLact * t * scLact);
        dryPast.Eaten().ME().SetTotal(dryME * nDry * t * scDry);
        allPast.Eaten().ME().SetTotal(lactPast.Eaten().ME().Total() + dryPast.Eaten().ME().Total());
    } else {
        lactPast.Eaten().ME().SetTotal(0.0f);
        lactSupp.Eaten().ME().SetTotal(0.0f);
        const float demand =
            x.GetDailyMEPerHead(TEnergyFactor::efTotal, TPeriodPos::ppMean) * nDry * t * scDry;
        const float rest = demand - drySupp.Eaten().ME().Total();
        if (rest < 0.0f) {
            dryPast.Eaten().ME().SetTotal(0.0f);
            allPast.Eaten().ME().SetTotal(0.0f);
            drySupp.Eaten().ME().SetTotal(demand);
            allSupp.Eaten().ME().SetTotal(demand);
        } else {
            dryPast.Eaten().ME().SetTotal(rest);
            allPast.Eaten().ME().SetTotal(rest);
        }
    }

    // 9-10. Utilisation of the plan's pastoral blocks and the diet's pasture quality. Without a
    // utilisation (no pattern on any block, or no block) the pasture removed is what is eaten:
    // a removal of 0 would leave the pasture models nothing to graze.
    TPlan* plan = mob ? GetParentPlan(mob) : nullptr;
    float util = plan ? plan->Blocks().PastoralList().GetAvgUtil(code) / 100.0f : 0.0f;
    if (!(util > 0.0f)) util = 1.0f;
    const float quality = dairyMob ? dairyMob->Intake().GetPastQual(code, subCode) : 0.0f;
    for (TIntakeField* pasture : {&lactPast, &dryPast, &allPast}) pasture->SetUtil(util);
    for (TIntakeField* pasture : {&lactPast, &dryPast, &allPast}) pasture->SetQual(quality);

    // 11-12. Numbers by milking state, over the period's own days.
    FNumMilked.SetAllTotals(static_cast<float>(x.Lact().NumberNet()) * P * scLact);
    auto byState = [P](TCompoundField& field, TMobSubPeriod& group, float scale) {
        const float now = static_cast<float>(group.NumberTot()) * P * scale;
        setCompound(field, static_cast<float>(group.InitialNumber()) * P * scale, now, now);
    };
    byState(FNumTAD, x.TAD(), scLact);
    byState(FNumOAD, x.OAD(), scLact);
    byState(FNumDry, x.Dry(), scDry);

    // 13-15. Potential and accessible intake, and the demand against the accessible intake.
    FDMPot.SetTotal(x.GetPotDailyDMForLWGPerHead(TPeriodPos::ppMean) * nAll * t * scAll);
    setCompound(FDMK, x.GetAccessibility(TPeriodPos::ppStart) * nAll * t * scAll,
                x.GetAccessibility(TPeriodPos::ppMean) * nAll * t * scAll,
                x.GetAccessibility(TPeriodPos::ppFinish) * nAll * t * scAll);
    const float head = FAll.Number().Daily();
    const float accessible = head > 0.0f ? FDMK.Daily() / head : 0.0f;
    if (accessible > 0.000001f) {
        const float netPerHead = head > 0.0f ? FAll.Demand().NetX().Daily() / head : 0.0f;
        FMinCov.SetTotal(netPerHead * x.GetDailyDM(TPeriodPos::ppMean) * t * scAll / accessible);
    } else {
        FMinCov.SetTotal(0.0f);
    }

    // 16. The reconciliation is the whole mob's in both branches.
    const std::pair<TTransactionField*, TStockTransaction> transactions[] = {
        {&FBought, TStockTransaction::stBought},     {&FSold, TStockTransaction::stSold},
        {&FInitial, TStockTransaction::stInitial},   {&FFinal, TStockTransaction::stFinal},
        {&FBorn, TStockTransaction::stBorn},         {&FTransferIn, TStockTransaction::stTrIn},
        {&FTransferOut, TStockTransaction::stTrOut}, {&FDied, TStockTransaction::stDied}};
    for (const auto& [field, transaction] : transactions) {
        field->SetCount(static_cast<float>(x.GetTotalNumber(transaction)));
        field->SetTotLiveWt(x.GetTotalLiveWt(transaction));
        field->SetTotCarcWt(x.GetTotalCarcassWt(transaction));
    }

    // 17-18. Condition and numbers of the animals the cow model ran.
    TMobSubPeriod& lact = x.Lact();
    TMobSubPeriod& dry = x.Dry();
    const float lactWeight = static_cast<float>(lact.NumberZevare()) * t * scLact;
    const float dryWeight = static_cast<float>(dry.NumberZevare()) * t * scDry;
    setCompound(FBCS, lact.StartBCS() * lactWeight + dry.StartBCS() * dryWeight,
                lact.MeanBCS() * lactWeight + dry.MeanBCS() * dryWeight,
                lact.EndBCS() * lactWeight + dry.EndBCS() * dryWeight);
    FNumZevare.SetAllTotals(lactWeight + dryWeight);

    // 19. Milk: a period whose end demand meets the next period's start demand exactly is
    // taken as continuous with it and given the mean of the two.
    const auto [tad, oad] = milkOf(dairy);
    if (next && x.GetDailyDM(TPeriodPos::ppFinish) == next->GetDailyDM(TPeriodPos::ppStart)) {
        const auto [nextTad, nextOad] = milkOf(nextDairy);
        // Copies: some compilers cannot capture structured bindings.
        auto mean = [tad = tad, oad = oad, nextTad = nextTad,
                     nextOad = nextOad](float Milk::*part) {
            return (tad.*part + nextTad.*part + oad.*part + nextOad.*part) / 2.0f;
        };
        FColostrum.SetTotal(mean(&Milk::colostrum) * t * 0.8f * scLact);
        FGrossMilk.SetTotal(mean(&Milk::milk) * t * scLact);
        FGrossMilkFat.SetTotal(mean(&Milk::fat) * t * scLact);
        FGrossMilkProtein.SetTotal(mean(&Milk::protein) * t * scLact);
    } else {
        FColostrum.SetTotal((tad.colostrum + oad.colostrum) * P * scLact);
        FGrossMilk.SetTotal((tad.milk + oad.milk) * P * scLact);
        FGrossMilkFat.SetTotal((tad.fat + oad.fat) * P * scLact);
        FGrossMilkProtein.SetTotal((tad.protein + oad.protein) * P * scLact);
    }
    FGrossMilkSolids.SetTotal(FGrossMilkFat.Total() + FGrossMilkProtein.Total());
}

}  // namespace verdane
