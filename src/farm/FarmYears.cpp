/*
 * Lengthens, shortens and shifts the span of months a farm covers, keeping plans, blocks, mobs,
 * supplements and target in step with the calendar run. Extending lengthens the run first and then
 * lets the objects fill the new months from their templates, which must be set beforehand.
 * Dropping the first year works in three passes: note the state at the new start while the old run
 * stands, move the run, then write the notes back as opening values. Dropping the last year
 * shortens the run and cuts what lies after it. These three finish by touching the results and the
 * current tax year; moving by years shifts dated data only.
 */
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UUtility.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "farm/Warnings.h"
#include "finance/ContractLists.h"
#include "finance/TaxYearList.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "land/CoverLog.h"
#include "land/FeedWedge.h"
#include "land/OldCoverData.h"
#include "land/PaddockDay.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Scope.h"
#include "stock/MobClass.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace verdane {

namespace farm_years {

TModelPeriodList& wholeFarmModel(TPlan& plan) {
    // The qualified call takes the base class's AllUnits, and the static_cast is unchecked, so
    // this relies on that list being a TModelPeriodList.
    return static_cast<TModelPeriodList&>(plan.ModelPeriods().TPeriodListSet::AllUnits());
}

// A mob's state at the new start, noted before the drop and applied after it.
struct MobStart {
    // Zero means no weight was noted, and the opening then keeps the weight it has; bcs works the
    // same way, while number is written even when zero.
    float liveWt = 0.0f;
    std::int32_t number = 0;
    float stDev = 0.0f;
    float bcs = 0.0f;
    // A separate copy, because the event it is taken from belongs to the part of the mob's history
    // that is being dropped.
    std::unique_ptr<TMatingHistory> matings;
    bool any = false;
};

// "2019" in a name raised to "2020", else the essential name with the birth year's last two
// digits.
std::string youngStockName(const TMob& mob, std::int32_t code) {
    int year = 0, month = 0, day = 0;
    DecodeDate(mob.BirthDate(), year, month, day);
    const std::string name = mob.Names().GetMostRecent1(code);
    // For a birth year of 2019 the limits passed are 2009 and 2029. A name that comes back
    // unchanged had no year to raise and falls through to the two-digit form.
    const std::string raised = IncrementYears(name, year - 10, year + 10);
    if (raised != name) return raised;
    // 2019 gives 19 and 2005 gives 5, which is padded to "05" below; adding 100 keeps the
    // remainder from going negative.
    const int twoDigits = ((year % 100) + 100) % 100;
    return mob.GetEssentialName(code) + " " + (twoDigits < 10 ? "0" : "") +
           std::to_string(twoDigits);
}

}  // namespace farm_years

void TFarm::SetExtensionSourcesFromSelf() {
    using namespace farm_years;
    // With every object as its own template, Extend continues the farm from its own data. Each mob
    // then counts as its own counterpart there, so no young mobs are added.
    Target().SetExtendTemplate(&Target());
    for (int p = 0; p < FPlans->Count(); ++p) {
        TPlan& plan = *FPlans->GetPlan(p);
        ForEachPastoralBlock(plan, [](TPastoralBlock& block) { block.SetExtendTemplate(&block); });
        ForEachMob(plan, [](TMob& mob) { mob.SetExtendTemplate(&mob); });
        plan.SetExtendTemplate(&plan);
        plan.Supps().SetExtendTemplate(&plan.Supps());
    }
}

void TFarm::Extend(std::int32_t months) {
    using namespace farm_years;
    // The flag holds for the whole call and is put back on leaving, also when something throws.
    const ScopedAssign extending(FExtending, true);
    // This has to come before SetCount below, while the run still has its old length.
    for (int p = 0; p < FPlans->Count(); ++p)
        ForEachPastoralBlock(*FPlans->GetPlan(p),
                             [](TPastoralBlock& block) { block.BeforeExtend(); });
    TMonthRange& run = *FarmCal()->Run();
    // Lengthening adds months at the end, so the start code stays valid and serves below as the
    // month in which new mobs get their names.
    const std::int32_t start = run.Start1Code();
    run.SetCount(run.Count() + months);
    FarmCal()->Display()->SetCount(12);
    Target().Extend(months);

    std::unordered_set<const TMob*> newlyCreated;
    for (int p = 0; p < FPlans->Count(); ++p) {
        TPlan& plan = *FPlans->GetPlan(p);
        ForEachPastoralBlock(plan, [months](TPastoralBlock& block) { block.Extend(months); });
        TPlan* source = plan.ExtendTemplate();
        // Without a template only the plan's blocks are extended; its supplements and mobs are
        // left as they are.
        if (!source) continue;
        // Collected first, because the loop below may add mobs to the list being walked when the
        // source is this very plan.
        std::vector<TMob*> templates;
        ForEachMob(*source, [&templates](TMob& mob) { templates.push_back(&mob); });
        for (TMob* model : templates) {
            // A model that some mob here already extends from needs no new mob; that mob carries
            // it on.
            const bool counterpart =
                AnyMob(plan, [model](TMob& mob) { return mob.ExtendTemplate() == model; });
            // newlyCreated matters when the source is a plan of this farm handled earlier in the
            // loop: the young mobs just added to it must not breed further ones here.
            if (counterpart || !model->AnyInPrevFinalYear() || newlyCreated.count(model)) continue;
            // A mixed-age mob has no younger year group to follow it, so it becomes its own
            // template and nothing is added.
            if (model->MixedAge()) {
                model->SetExtendTemplate(model);
                continue;
            }
            TEnterprise* enterprise = plan.Enterprises().FindEnterpriseFor(*model);
            if (!enterprise) continue;
            TMob& young = *enterprise->Mobs().AddSpeciesItem(model->Species());
            young.Names().SetByCode(start, model->Names().GetMostRecent1(start));
            auto* dairyModel = dynamic_cast<TDairy*>(model);
            auto* dairyYoung = dynamic_cast<TDairy*>(&young);
            if (dairyModel && dairyYoung) dairyYoung->SetSellBobbies(dairyModel->SellBobbies());
            // The new mob is one year group behind its model: a model of 22 months at the start
            // gives 10, and one of 10 months gives -2, a mob not yet born.
            young.SetStartAge(model->StartAge() - 12);
            young.SetMixedAge(model->MixedAge());
            if (young.MixedAge()) young.SetStartAge(99);
            // Only a mob born after the start is renamed by its birth year; others keep the
            // model's name. The start age has to be set by now, and uniqueness is settled
            // afterwards on the final name.
            if (young.StartAge() < 0) young.Names().SetByCode(start, youngStockName(young, start));
            young.MakeNameUnique();
            young.MobClass().Assign(model->MobClass());
            young.SetOwnership(model->Ownership());
            // The model's contracts are looked up by likeness in this farm's own list, so the new
            // mob does not point at contracts held elsewhere.
            young.SetContractOn(Contracts().FindLike(model->ContractOn()));
            young.SetContractOff(Contracts().FindLike(model->ContractOff()));
            young.SetHasCapitalValue(model->HasCapitalValue());
            // Must be set before the enterprises are extended below, and it also makes this mob
            // the counterpart of its model.
            young.SetExtendTemplate(model);
            newlyCreated.insert(&young);
        }
        plan.Supps().SetExtendTemplate(&source->Supps());
        plan.Supps().Extend(months);
        TEnterpriseList& enterprises = plan.Enterprises();
        // Comes after the young mobs are added, so that they are extended along with the rest.
        for (int e = 0; e < enterprises.Count(); ++e) enterprises.GetEnterprise(e)->Extend(months);
    }
    // Resolved while the templates the "??" names lean on are still set.
    for (int p = 0; p < FPlans->Count(); ++p)
        ForEachMob(*FPlans->GetPlan(p), [this](TMob& mob) {
            // Transfers whose destination could not be found are added to the running count, which
            // is not reset here.
            TEventList& events = mob.Events();
            for (int i = 0; i < events.Count(); ++i)
                if (const auto* transfer = dynamic_cast<const TTransferOut*>(events.GetEvent(i));
                    transfer && transfer->ExtendedDestMissing())
                    ++FExtendWarning1;
        });
    TouchAll();
    FTaxYears->TouchCurrentYear();
}

void TFarm::DropFirstYear(std::int32_t months) {
    using namespace farm_years;
    TMonthRange& run = *FarmCal()->Run();
    // The index equals the number of months dropped: dropping 12 makes the thirteenth month the
    // new first one. If the run has no such month, nothing is changed.
    const TMonth* first = run.Months().GetMonth(months);
    if (!first) return;
    const std::int32_t code = first->Code();
    const auto startDay = static_cast<std::int32_t>(first->StartDate());

    // Keyed by address, so the mobs must stay in place between the noting pass and the pass that
    // applies it.
    std::unordered_map<const TMob*, MobStart> noted;
    for (int p = 0; p < FPlans->Count(); ++p) {
        TPlan& plan = *FPlans->GetPlan(p);
        // The wedge is run before any opening value is read from the plan.
        plan.FeedWedge().Run();
        if (TModelPeriodSet* set = wholeFarmModel(plan).GetMonthByCode(code, 0);
            set && set->Any()) {
            const TPastureData& pasture = set->Data().Pasture();
            plan.tmpInitCover = pasture.StartCover();
            plan.tmpInitControl = set->GetPeriod(0)->Controlled();
            plan.tmpInitPctGreen = pasture.StartPctGreen();
            plan.tmpInitPctDead = pasture.StartPctDead();
        }
        TEnterpriseList& enterprises = plan.Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise& enterprise = *enterprises.GetEnterprise(e);
            // Exclusions and milk production are handled here because they count in months of the
            // old run, which is still in force.
            enterprise.Exclusions().Drop(months);
            enterprise.CopyBackMilkProduction(months);
            TMobList& mobs = enterprise.Mobs();
            for (int m = 0; m < mobs.Count(); ++m) {
                TMob& mob = *mobs.GetMob(m);
                // First of three stages: this one runs on the old calendar, DropBefore2 after the
                // run has moved but before the opening is rewritten, and DropBefore3 once opening
                // and start age are final.
                mob.DropBefore1(code);
                MobStart& state = noted[&mob];
                if (TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0)) {
                    if (TMobPeriod* period = set->First()) {
                        state.liveWt = period->All().InitialLwt();
                        state.number = period->All().InitialNumber();
                        state.bcs = period->All().InitialBCS();
                    }
                    state.stDev = set->InitialStDev1();
                }
                if (!state.matings) state.matings = std::make_unique<TMatingHistory>(nullptr);
                const std::int32_t uid = mob.Events().MonthInitialUID(1).GetByCode(code);
                auto* opening = dynamic_cast<TMonthInitial*>(mob.Events().FindByUID(uid));
                // The event counts only if it is dated exactly on the new first day; otherwise the
                // noted history stays as newly made and a warning names the mob and the date.
                if (opening && static_cast<std::int32_t>(opening->EventDate()) == startDay)
                    state.matings->Assign(opening->Matings());
                else
                    WarningHandler::Warn("The mob " + mob.Name() + " has no opening on " +
                                         FormatDateTime("d mmmm yyyy", startDay) +
                                         "; its matings there are not carried to the new start.");
                state.any = mob.Any();
                // Writes the name in force into the new first month, so that it no longer depends
                // on an entry in a dropped month.
                mob.Names().SetByCode(code, mob.Names().GetMostRecent1(code));
            }
        }
        TSupplementList& supps = plan.Supps();
        for (int s = 0; s < supps.Count(); ++s) {
            TSupplement& supplement = *supps.GetSupp(s);
            // Stock on hand at the new start has to be read before the earlier months that lead up
            // to it go.
            supplement.tmpOnhand = supplement.GetOpen(code, 0);
        }
        ForEachPastoralBlock(plan, [startDay](TPastoralBlock& block) {
            TPaddockList& paddocks = block.Paddocks().List();
            for (int i = 0; i < paddocks.Count(); ++i) {
                TPaddock& paddock = *paddocks.GetPaddock(i);
                if (const TPaddockDay* day = paddock.Days().GetByDate(startDay))
                    paddock.tmpInitCover = day->PostGrowth;
            }
        });
    }

    // Each pass moves the start on a month and takes one off the count, so the end stays put: 24
    // months less 12 leaves the last 12. The second month is fetched afresh each time because the
    // run has changed, and a run of one month falls back on the month code alone.
    for (std::int32_t i = 0; i < months; ++i) {
        const TMonth* second = run.Months().GetMonth(1);
        run.SetStart1Code(second ? second->Code() : NextMonthCode(run.Start1Code()));
        run.SetCount(run.Count() - 1);
    }
    FarmCal()->Display()->SetStart1Code(run.Start1Code());
    FarmCal()->Display()->SetCount(12);

    for (int p = 0; p < FPlans->Count(); ++p) {
        TPlan& plan = *FPlans->GetPlan(p);
        plan.FeedWedge().InitialiseDates();
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        blocks.SetInitialCover(plan.tmpInitCover);
        blocks.SetInitialControl(plan.tmpInitControl);
        blocks.SetInitialPctGreen(plan.tmpInitPctGreen);
        blocks.SetInitialPctDead(plan.tmpInitPctDead);
        blocks.DropBefore(code);
        ForEachMob(plan, [&](TMob& mob) {
            MobStart& state = noted[&mob];
            mob.DropBefore2(code);
            TPurchase& opening = mob.Events().Initial();
            // The opening moves with the run: 1 June 2019 becomes 1 June 2020 for 12 months.
            opening.SetEventDate(IncMonth(opening.EventDate(), months));
            opening.SetNumber(state.number);
            // The test also guards the division: a spread of 25 on a weight of 500 gives a
            // variation of 0.05.
            if (state.liveWt > 0) {
                opening.SetLiveWt(state.liveWt);
                opening.SetLiveCV(state.stDev / state.liveWt);
            }
            if (state.bcs > 0) opening.SetBCS(state.bcs);
            if (state.matings) opening.Matings().Assign(*state.matings);
            // Start age is counted at the start of the run, so the same animals are older there:
            // 10 months becomes 22.
            mob.SetStartAge(mob.StartAge() + months);
            mob.DropBefore3(code);
        });
        TSupplementList& supps = plan.Supps();
        for (int s = 0; s < supps.Count(); ++s) {
            TSupplement& supplement = *supps.GetSupp(s);
            // Set before the supplements drop their earlier months, from the amount noted on the
            // old run.
            supplement.SetOpenOnHand(supplement.tmpOnhand);
        }
        supps.DropBefore(code);
        ForEachPastoralBlock(plan, [](TPastoralBlock& block) {
            TPaddockList& paddocks = block.Paddocks().List();
            for (int i = 0; i < paddocks.Count(); ++i) {
                TPaddock& paddock = *paddocks.GetPaddock(i);
                paddock.SetInitialCover(paddock.tmpInitCover);
            }
        });
        // Written once more after the paddocks have received their own covers, so that the plan's
        // noted cover is the last one set.
        blocks.SetInitialCover(plan.tmpInitCover);
    }
    Target().DropBefore(code);
    TouchAll();
    FTaxYears->TouchCurrentYear();
}

void TFarm::DropLastYear(std::int32_t months) {
    using namespace farm_years;
    TMonthRange& run = *FarmCal()->Run();
    // The last month that stays: 24 months less 12 gives index 11, the twelfth. No notes are
    // needed, since the opening state does not change.
    const TMonth* last = run.Months().GetMonth(run.Count() - months - 1);
    if (!last) return;
    const std::int32_t code = last->Code();
    run.SetCount(run.Count() - months);
    FarmCal()->Display()->SetStart1Code(run.Start1Code());
    FarmCal()->Display()->SetCount(12);
    for (int p = 0; p < FPlans->Count(); ++p) {
        TPlan& plan = *FPlans->GetPlan(p);
        // The run is already shorter here; the code names the last month to keep, and what follows
        // it goes.
        plan.Blocks().PastoralList().DropAfter(code);
        ForEachMob(plan, [code](TMob& mob) { mob.DropAfter2(code); });
        plan.Supps().DropAfter(code);
    }
    Target().DropAfter(code);
    TouchAll();
    FTaxYears->TouchCurrentYear();
}

void TFarm::MoveYear(std::int32_t years) {
    // The calendar run is not moved and no results are touched here, unlike in the methods above.
    for (int p = 0; p < FPlans->Count(); ++p) FPlans->GetPlan(p)->MoveYear(years);
    Target().MoveYear(years);
}

void TPlan::MoveYear(std::int32_t years) {
    FActualNetMilk->MoveYear(years);
    FActualNetFat->MoveYear(years);
    FActualNetProtein->MoveYear(years);
    FUseActualNet->MoveYear(years);
    FActualCalfMilk->MoveYear(years);
    FUseActualCalfMilk->MoveYear(years);
    // The monthly series above shift by themselves; blocks, enterprises and supplements pass the
    // shift down to what they hold.
    FBlocks->PastoralList().MoveYear(years);
    FEnterprises->MoveYear(years);
    FSupps->MoveYear(years);
    FOldCovers->MoveYear(years);
    FCovers->MoveYear(years);
}

void TEnterprise::Extend(std::int32_t months) {
    // Called from TFarm::Extend after new mobs have joined the list, so they are included.
    for (int m = 0; m < FMobs->Count(); ++m) FMobs->GetMob(m)->Extend(months);
    FExclusions->Extend(months);
}

void TEnterpriseList::MoveYear(std::int32_t years) {
    // Goes straight to each enterprise's mob list, which shifts its own mobs.
    for (int e = 0; e < Count(); ++e) GetEnterprise(e)->Mobs().MoveYear(years);
}

}  // namespace verdane
