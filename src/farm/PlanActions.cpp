/*
 * Carries out bulk actions on a whole plan: removing recorded actuals, running the mobs' stock
 * periods and clearing sold numbers from disposals. Stripping passes a lock check, logs one undo
 * entry and saves a farm snapshot before the chosen kinds are cleared, each under its own suspend
 * guard. The cover strip also keeps the modelled growth: it is read into a temporary series per
 * block, the covers are cleared, and the series is then written to the block's daily growth.
 */
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "dairy/Dairy.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/OpenFarms.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockPeriodListSet.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/OldCoverData.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Error.h"

#include <memory>

namespace verdane {

namespace plan_actions {

// Frees the blocks' temporary growth series when the strip of covers ends, however it ends.
class TemporaryGrowth {
public:
    // Each pastoral block gets its series here; stripCovers dereferences PGRTemp() without a null
    // check, so the guard must be built ahead of its first loop.
    explicit TemporaryGrowth(TPastoralBlockList& blocks) : m_blocks(blocks) {
        for (int b = 0; b < m_blocks.PastoralCount(); ++b)
            m_blocks.GetPastoralBlock(b)->SetPGRTemp(std::make_unique<TDailySingle>(nullptr));
    }
    ~TemporaryGrowth() {
        for (int b = 0; b < m_blocks.PastoralCount(); ++b)
            m_blocks.GetPastoralBlock(b)->SetPGRTemp(nullptr);
    }
    TemporaryGrowth(const TemporaryGrowth&) = delete;
    TemporaryGrowth& operator=(const TemporaryGrowth&) = delete;

private:
    // Held by reference: the list must outlive the guard, since the destructor walks it again.
    TPastoralBlockList& m_blocks;
};

// Calls f(code, third) for every third of every run month.
template <class F>
void forEachRunThird(const TCalendar& cal, F f) {
    // A run of 12 months gives 36 calls, in list order, with thirds 1, 2 and 3 of a month
    // together.
    const TMonthList& months = cal.Run()->Months();
    for (int m = 0; m < months.Count(); ++m)
        for (std::int32_t third = 1; third <= 3; ++third) f(months.GetMonth(m)->Code(), third);
}

// The farm whose snapshot makes a strip undoable: the current farm of the plan's root of open
// farms, else the plan's own.
TFarm* snapshotFarm(TPlan& plan) {
    // The result can still be null when the plan has no owning farm; StripActuals then goes on
    // without a snapshot.
    TFarmData* root = plan.GetAncestor<TFarmData>();
    if (!root) root = FarmData();
    TFarm* farm = root ? root->Current() : nullptr;
    return farm ? farm : plan.owningFarm();
}

}  // namespace plan_actions

template <class Strip>
void TPlan::stripKind(Strip strip) {
    const SuspendGuard quiet(*this);
    strip();
}

void TPlan::StripActuals(bool covers, bool milk, bool calving) {
    // Tested first, so a refused strip leaves no undo entry, snapshot or half-cleared data.
    if (Locked()) {
        const TFarm* farm = owningFarm();
        throw Error("The plan of " + (farm ? farm->Name() : Name()) +
                    " is locked: its actuals cannot be stripped.");
    }
    // Covers with calving counts 2 and is logged as "Actuals"; calving alone counts 1 and gets its
    // own label.
    const int kinds = int{covers} + int{milk} + int{calving};
    if (kinds == 0) return;
    // One user action, one undo entry: a single Undo brings back every kind stripped.
    UndoLog().Add("Strip",
                  kinds > 1 ? "Actuals"
                  : covers  ? "Actual Covers"
                  : milk    ? "Actual Milk"
                            : "Actual Calving",
                  "");
    // Must come before the first clear, or the snapshot would already lack the actuals.
    if (TFarm* farm = plan_actions::snapshotFarm(*this)) farm->SaveSnapshot();
    if (covers) stripKind([this] { stripCovers(); });
    if (milk) {
        // The two use flags go with the figures: FillMilkPeriods takes actual over modelled milk
        // wherever a flag is set, and would otherwise pick the emptied series.
        stripKind([this] {
            FActualNetMilk->Clear();
            FActualNetFat->Clear();
            FActualNetProtein->Clear();
            FUseActualNet->Clear();
            FActualCalfMilk->Clear();
            FUseActualCalfMilk->Clear();
        });
    }
    if (calving) {
        stripKind([this] {
            ForEachMob(*FEnterprises, [](TMob& mob) {
                if (auto* dairy = dynamic_cast<TDairy*>(&mob)) dairy->CalvingOut().ClearActuals();
            });
        });
    }
}

void TPlan::stripCovers() {
    using plan_actions::forEachRunThird;
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    const plan_actions::TemporaryGrowth temporary(blocks);
    const TCalendar& cal = *Cal();
    // The growth that explains the covers, read while they are still there.
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPastoralBlock& block = *blocks.GetPastoralBlock(b);
        TDailySingle& growth = *block.PGRTemp();
        growth.SetCarryFwd(false);
        forEachRunThird(cal, [&](std::int32_t code, std::int32_t third) {
            TModelPeriodSet* set = block.ModelPeriods2().GetMonthByCode(code, third);
            // A third with no model period set is stored as zero growth.
            const float daily =
                set ? set->Data().Pasture().Growth().Pot2().GetDailyByDenom(3) : 0.0f;
            growth.SetDailyByMonth(code, third, daily);
        });
    }

    // The plan's own logs, its paddocks, and each pastoral block with its paddocks keep their
    // initial entry and lose the rest.
    FOldCovers->Events().ClearExceptInitial();
    FCovers->ClearExceptInitial();
    FCoverEvents->ClearExceptInitial();
    for (int i = 0; i < FPaddocks->Count(); ++i)
        FPaddocks->GetPaddock(i)->Covers().ClearExceptInitial();
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPastoralBlock& block = *blocks.GetPastoralBlock(b);
        block.Covers().ClearExceptInitial();
        TPaddockList& paddocks = block.Paddocks().List();
        for (int i = 0; i < paddocks.Count(); ++i)
            paddocks.GetPaddock(i)->Covers().ClearExceptInitial();
    }

    // Read back from the temporary series, which the guard frees when this method returns, so the
    // copy has to finish here.
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPastoralBlock& block = *blocks.GetPastoralBlock(b);
        TDailySingle& growth = *block.PGRTemp();
        growth.SetCarryFwd(false);
        forEachRunThird(cal, [&](std::int32_t code, std::int32_t third) {
            block.PGRDaily().SetDailyByMonth(code, third, growth.GetDailyByMonth(code, third));
        });
    }
}

void TPlan::RunAllMobs(bool always) {
    // The herd runs; the pasture model waits for a reader of its results.
    const HerdFiguresScope herdFigures;
    ForEachMob(*FEnterprises,
               [always](TMob& mob) { mob.StockPeriods().AllUnits().ForceRun(always); });
}

void TPlan::ClearSoldNumbers() {
    ForEachMob(*FEnterprises, [](TMob& mob) {
        TEventList& events = mob.Events();
        // The disposal events stay in the list; other kinds of event are passed over.
        for (int i = 0; i < events.Count(); ++i)
            if (auto* disposal = dynamic_cast<TDisposeEvent*>(events.GetEvent(i)))
                disposal->ClearSold();
    });
}

}  // namespace verdane
