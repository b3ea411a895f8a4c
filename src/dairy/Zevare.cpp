/*
 * Runs one pass of the cow model, turning the record's opening state and diet into energy demands,
 * milk, condition change and the pasture eaten to meet them. The calculators work on the same
 * opening state, and their results go back into the record and its diagnostic. The order matters:
 * milk yield needs the energy from the alveoli step, the solids from the composition step and the
 * condition energy from the lipid step. Any gap to the target energy is shared out after that, and
 * pasture intake comes last because it depends on the final demand.
 */
#include "dairy/Zevare.h"

#include "dairy/ZevareSettings.h"

#include <algorithm>

namespace verdane {

void TZevare::Run() {
    TZevareData& d = FData;
    TZevareDiet& diet = d.Diet();
    // Pasture and supplement supply are added in double and narrowed once. The alveoli,
    // composition and lipid steps all take this same figure, so they agree on how well the cow is
    // fed.
    const float feedSupply =
        static_cast<float>(static_cast<double>(d.FeedSupplyPast()) + diet.SuppFS());
    const float latitude = d.Latitude();
    const float dietMD = diet.MD();
    TZevareDiagnostic& diagnostic = d.Diagnostic();

    // 1. Growth.
    FGrow.SetAdjLiveWt(d.OpenAdjLwt());
    FGrow.SetAge(d.Age());
    FGrow.SetDietMD(dietMD);
    FGrow.SetMatureWt(d.EstMatureWt());
    // Read before step 12 replaces it, so growth works from the pasture intake the record came in
    // with, not the one this run arrives at.
    FGrow.SetPastDM(diet.Past().DMEaten());
    FGrow.SetPastMD(diet.Past().MD());
    FGrow.SetSuppDM(diet.SuppDMEaten());
    FGrow.SetSuppMD(diet.SuppMD());
    FGrow.SetDayOfYear(d.DayOfYear());
    FGrow.SetLactating(true);
    FGrow.SetLatitude(latitude);
    FGrow.CalculateAll();
    d.SetMEGrow(FGrow.MEGrow());
    d.SetBWG1(FGrow.BWG());
    d.SetKg(FGrow.Kg());

    // 2. Alveoli.
    FAlveoli.SetAge(d.Age());
    FAlveoli.SetBCS(d.OpenBCS());
    FAlveoli.SetBreed(d.Breed());
    FAlveoli.SetBVMilk(d.BVMilk());
    FAlveoli.SetDayOfYear(d.DayOfYear());
    FAlveoli.SetFeedSupplyAdj(d.FeedSupplyTotalAdj());
    FAlveoli.SetFeedSupply(feedSupply);
    FAlveoli.SetLactLength(d.LactLength());
    FAlveoli.SetLactDay(d.LactDay());
    FAlveoli.SetHighestLactDay(d.HighestLactDay());
    FAlveoli.SetLatitude(latitude);
    FAlveoli.SetLiveWt(d.OpenLwt());
    FAlveoli.SetMatureWt(d.EstMatureWt());
    FAlveoli.SetMonth(d.Month());
    FAlveoli.SetOnceADay(d.OnceADay());
    FAlveoli.SetPriorOADEffect(d.PriorOADEffect());
    FAlveoli.CalculateAll();
    diagnostic.Active = FAlveoli.Active();
    diagnostic.Active15 = FAlveoli.Active15();
    diagnostic.ActiveM = FAlveoli.ActiveM();
    diagnostic.Drive = FAlveoli.Drive();
    diagnostic.LactE = FAlveoli.LactEnergy();
    diagnostic.ES = FAlveoli.ES();
    diagnostic.A0 = FAlveoli.A0();
    diagnostic.K1 = FAlveoli.K1();
    diagnostic.K2 = FAlveoli.K2();
    diagnostic.K3 = FAlveoli.K3();
    diagnostic.K4 = FAlveoli.K4();
    diagnostic.K5 = FAlveoli.K5();
    diagnostic.MFActive = FAlveoli.Mfactive();
    diagnostic.W6 = FAlveoli.W6();
    diagnostic.W7 = FAlveoli.W7();

    // 3. Milk composition.
    FComposition.SetBCS(d.OpenBCS());
    FComposition.SetBreed(d.Breed());
    FComposition.SetBVFat(d.BVFat());
    FComposition.SetBVMilk(d.BVMilk());
    FComposition.SetBVProtein(d.BVProtein());
    FComposition.SetDayOfYear(d.DayOfYear());
    FComposition.SetFeedSupply(feedSupply);
    FComposition.SetLactDay(d.LactDay());
    FComposition.SetLactLength(d.LactLength());
    FComposition.SetLatitude(latitude);
    FComposition.SetLiveWt(d.OpenLwt());
    FComposition.SetOnceADay(d.OnceADay());
    FComposition.CalculateAll();
    diagnostic.xdim = FComposition.xdim();
    diagnostic.lpdim1 = FComposition.lpdim1();
    diagnostic.lpdim2 = FComposition.lpdim2();
    diagnostic.lpdim3 = FComposition.lpdim3();
    diagnostic.lpdim4 = FComposition.lpdim4();
    diagnostic.yield1 = FComposition.yield1();
    diagnostic.fpct1 = FComposition.fpct1();
    diagnostic.ppct1 = FComposition.ppct1();
    diagnostic.RelIntake = FComposition.RelIntake();
    diagnostic.AutumnFat = FComposition.AutumnFat();
    diagnostic.AutumnProtein = FComposition.AutumnProtein();
    diagnostic.BCSFat = FComposition.BCSFat();
    diagnostic.FatPct = FComposition.FatPct();
    diagnostic.ProteinPct = FComposition.ProteinPct();
    // Kept for steps 5, 6 and 10, so that fat and protein stay at the same percentages when step
    // 10 changes the milk yield.
    const double fatPct = FComposition.FatPct();
    const double proteinPct = FComposition.ProteinPct();

    // 4. Body lipid.
    FLipid.SetAge(d.Age());
    FLipid.SetBodyWt(d.OpenBodyWt());
    FLipid.SetBreed(d.Breed());
    FLipid.SetBCS(d.OpenBCS());
    FLipid.SetBVBCS(d.BVBCS());
    FLipid.SetCalvingMonth(d.CalvingMonth());
    FLipid.SetDietMD(dietMD);
    FLipid.SetLactDay(d.LactDay());
    FLipid.SetMonth(d.Month());
    FLipid.SetFeedSupply(feedSupply);
    FLipid.SetLiveWt(d.OpenLwt());
    FLipid.SetOnceADay(d.OnceADay());
    FLipid.CalculateAll();
    // Must be stored before step 5, which reads the condition energy back from the record. Step 11
    // may replace all three values.
    d.SetMEBCS(FLipid.MEBCS());
    d.SetBWG2(FLipid.BWG());
    d.SetBCSG(FLipid.BCSG());

    // 5. Milk yield.
    FMilkYield.SetAge(d.Age());
    FMilkYield.SetBVFat(d.BVFat());
    FMilkYield.SetBVMilk(d.BVMilk());
    FMilkYield.SetBVProtein(d.BVProtein());
    FMilkYield.SetDayOfYear(d.DayOfYear());
    FMilkYield.SetDietMD(dietMD);
    FMilkYield.SetHybridVigour(d.HVMilkYield());
    FMilkYield.SetLactDay(d.LactDay());
    FMilkYield.SetLactEnergy(FAlveoli.LactEnergy());
    FMilkYield.SetLatitude(latitude);
    FMilkYield.SetMEBCS(d.MEBCS());
    FMilkYield.SetPregPct(d.PregPct());
    FMilkYield.SetSolidsPct(static_cast<float>(fatPct + proteinPct));
    FMilkYield.SetHeatStress(d.HeatStressMS());
    FMilkYield.CalculateAll();
    d.SetYieldMilk(FMilkYield.MilkYield());
    d.SetMELact(FMilkYield.MELact());
    diagnostic.BaseYield = FMilkYield.BaseYield();
    diagnostic.PregAdj = FMilkYield.PregAdj();
    diagnostic.HVAdj = FMilkYield.HVAdj();
    diagnostic.BCSAdj = FMilkYield.BCSAdj();
    diagnostic.AutAdj = FMilkYield.AutumnAdj();
    diagnostic.HeatAdj = FMilkYield.HeatAdj();

    // 6. Fat and protein.
    d.SetYieldFat(static_cast<float>(fatPct / 100.0 * d.YieldMilk()));
    // Percent of the milk: 3.5 percent of 20 gives 0.7.
    d.SetYieldProtein(static_cast<float>(proteinPct / 100.0 * d.YieldMilk()));

    // 7. Demand so far.
    d.SetMERawTotal(d.METotal());

    // 8, 9. Whether the energy gap goes into condition.
    bool absorb = false;
    // Settings other than 1 and 2 leave the gap open, unless step 10 decides otherwise.
    switch (ZevareSettings().ResidualEnergy) {
        case 1:
            absorb = true;
            break;
        case 2:
            // Both limits are exclusive: an allowance of 999 absorbs the gap, one of 1000 does
            // not.
            absorb = static_cast<double>(d.PastAllow()) > 0.1 && d.PastAllow() < 1000.0f;
            break;
        default:
            break;
    }
    // The fast track rules out steps 10 and 11, so the gap stays open. The failed flag is cleared
    // in the object itself and stays cleared for later runs until a caller sets it again.
    if (ZevareFastTrack()) {
        FSolverFailed = false;
        absorb = false;
    }

    // 10. At a bound, half of the gap goes to milk and the rest to condition.
    if (FSolverFailed && FSolvingForME) {
        // With a target of 200 and a demand of 180, half is 10: milk takes 10, the raw total
        // becomes 190, and step 11 finds the other 10. Half is negative when demand exceeds the
        // target, and then milk is cut.
        const double half = (static_cast<double>(FTargetME) - d.MERawTotal()) / 2.0;
        d.SetMELact(static_cast<float>(d.MELact() + half));
        // Raised by hand so that step 11 sees only the remaining half; otherwise condition would
        // take the whole gap on top of the milk's share.
        d.SetMERawTotal(static_cast<float>(d.MERawTotal() + half));
        // The energy is turned into milk by its cost per kg, and the floor stops a negative half
        // from taking the yield below zero.
        d.SetYieldMilk(
            static_cast<float>(std::max(0.0, d.YieldMilk() + half / FMilkYield.MEKgMilk())));
        d.SetYieldFat(static_cast<float>(fatPct / 100.0 * d.YieldMilk()));
        d.SetYieldProtein(static_cast<float>(proteinPct / 100.0 * d.YieldMilk()));
        // Overrides the residual energy setting, as the second half has to go to condition
        // whatever was chosen above.
        absorb = true;
    }

    // 11. The gap into condition.
    if (absorb && FSolvingForME) {
        // The gap is signed, so a demand above the target is passed as a negative amount. The
        // lipid results are then read again over those of step 4, while the raw total keeps the
        // demand from before this step.
        FLipid.AdjustBCS(static_cast<float>(static_cast<double>(FTargetME) - d.MERawTotal()));
        d.SetMEBCS(FLipid.MEBCS());
        d.SetBWG2(FLipid.BWG());
        d.SetBCSG(FLipid.BCSG());
    }

    // 12. Pasture eaten follows demand beyond the supplements.
    TZevareDietItem& pasture = diet.Past();
    // Takes the total demand afresh rather than the raw total of step 7. With a demand of 210 and
    // 50 from supplements, 160 is left, which at a pasture MD of 10 means 16 eaten. Supplements
    // that cover the whole demand give zero, not a negative intake.
    const double need = std::max(0.0, static_cast<double>(d.METotal()) - diet.SuppMEEaten());
    pasture.SetDMEaten(static_cast<float>(need / pasture.MD()));
}

}  // namespace verdane
