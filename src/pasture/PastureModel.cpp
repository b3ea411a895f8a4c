#include "pasture/PastureModel.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/DateCache.h"
#include "platform/rtl/MemoryStream.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoLog.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureTypeList.h"
#include "dairy/Feed.h"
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
#include "pasture/PastureSettings.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <optional>

namespace verdane {
namespace {

constexpr float StandardQuality = 10.8f;

TFarmData* openFarmsRoot(const TUndoObject* object) {
    for (const TUndoObject* at = object; at; at = at->Parent())
        if (auto* root = dynamic_cast<TFarmData*>(const_cast<TUndoObject*>(at))) return root;
    return FarmData();
}

// Tells the root that the farm's status changed when the run's scope ends, in every outcome.
class StatusNotice {
public:
    explicit StatusNotice(TFarmData* root) : m_root(root) {}
    ~StatusNotice() {
        if (m_root) m_root->StatusChanged();
    }
    StatusNotice(const StatusNotice&) = delete;
    StatusNotice& operator=(const StatusNotice&) = delete;

private:
    TFarmData* m_root;
};

float quality(const TPools& mass, const TPastureGSD& q) {
    const float total = mass.Total();
    if (total <= 0.0f) return StandardQuality;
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

// The pasture-area-weighted sums over the blocks for one period.
struct BlockSums {
    float area = 0.0f;
    float farmArea = 0.0f;
    TPools ctrl, unCtrl, quality;
    float startCtrlGreen = 0, startCtrlStem = 0, endCtrlGreen = 0, endCtrlStem = 0;
    float startUnCtrlGreen = 0, startUnCtrlStem = 0, endUnCtrlGreen = 0, endUnCtrlStem = 0;
    float noLoss = 0.0f;
    float noDecay = 0.0f;
};

}  // namespace

const ClassInfo& TPastureModel::Info = RegisterClass<TPastureModel>("TPastureModel");

TPastureModel::TPastureModel(TUndoObject* parent)
    : TFarmObject(parent), FDays(std::make_unique<TFarmDayList>(this)) {}

TPastureModel::~TPastureModel() = default;

const ChildTable& TPastureModel::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Field1", 1, &ChildOf<&TPastureModel::FWedgeModel>}});
    return table;
}

void TPastureModel::WriteStream(MemoryStream& s) {
    FWedgeModel.WriteStream(s);
}

void TPastureModel::ReadStream(MemoryStream& s) {
    FWedgeModel.ReadStream(s);
}

TPlan* TPastureModel::Plan() const {
    return dynamic_cast<TPlan*>(Parent());
}

TDecayList& TPastureModel::Decay() const {
    return Plan()->Decay();
}

bool TPastureModel::WedgeModel() const {
    if (!FWedgeModel.Value()) return false;
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm && farm->AllowWedge();
}

TModelStatus TPastureModel::Status() const {
    if (!FPeriods || !FPeriods->Intact()) return TModelStatus::msUnknown;
    return FPeriods->All().Feasible() ? TModelStatus::msFeasible : TModelStatus::msNotFeasible;
}

TFarmDayList& TPastureModel::Days() {
    if (!FPeriods)
        FPeriods =
            &static_cast<TModelPeriodList&>(Plan()->ModelPeriods().TPeriodListSet::AllUnits());
    FPeriods->ForceRun(false);
    return *FDays;
}

float TPastureModel::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    return Plan()->GetDenom(code, day1, day2, farmlet);
}

// Run ------------------------------------------------------------------------------------------

void TPastureModel::Run(TPeriodList& sender) {
    TPlan& plan = *Plan();
    auto& farm = *plan.owningFarm();
    TFarmData* root = openFarmsRoot(this);
    std::optional<TimedTask> task;
    if (root) task.emplace(root->TimeKeeper(), "Run (PastureModel)");
    auto& list = static_cast<TModelPeriodList&>(sender);
    FPeriods = &list;
    FAllowNegativePGRs = farm.PastureTypes().NoLoss();
    if (farm.Suppressed()) {
        // Computed nothing: the list must not end intact with the periods it had.
        list.SetIntact(false);
        return;
    }
    // Released in reverse order: cursor, suppression with the status notice, NoRatify, task.
    NoRatifyGuard noRatify(UndoLog());
    StatusNotice notice(root);
    SuppressGuard suppress(farm);
    WaitCursor cursor;

    Decay().Build();
    FDays->Clear();
    BuildPeriods();
    PrepareInputs();
    PrepareDemand();
    gatherMeasuredCovers();
    FControlled = FInitControl;
    if (LongTerm()) FInitCover = 3000.0f;
    const float green = FInitCover * FInitPctGreen / 100.0f;
    const float dead = FInitCover * FInitPctDead / 100.0f;
    FMass.SetPools(green, FInitCover - green - dead, dead);

    TModelPeriodSet& all = list.All();
    bool anyGrazed = false;
    for (int i = 0; i < all.Count() && !anyGrazed; ++i)
        anyGrazed = all.GetPeriod(i)->Data().GetGrazeArea(TPeriodPos::ppMean) > 0.0f;
    if (!anyGrazed) {
        list.SetIntact(true);
        setUngrazedDemandMet(list);
        return;
    }
    runPasses(list);
    sumDays(list);
    list.SetIntact(true);
}

void TPastureModel::runPasses(TModelPeriodList& list) {
    TPlan& plan = *Plan();
    PastureSettings& settings = pastureSettings();
    bool stop = !LongTerm();
    std::int32_t count = 0;
    for (;;) {
        const float controlled = FControlled;
        FMassTemp = FMass;
        FFinalControl = FControlled;
        RunDays(true);
        if (FAnyActuals) {
            FControlled = controlled;
            FMass = FMassTemp;
            RunDays(false);
        }
        const bool last = stop;
        ++count;
        if (plan.Sustainable() || count >= settings.MaxIterations - 1) stop = true;
        if (last) break;
    }
    settings.LastRunIterations = count;
}

void TPastureModel::setUngrazedDemandMet(TModelPeriodList& list) {
    if (!Plan()->GetAnyStock(-1)) return;
    TModelPeriodSet& all = list.All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        if (period.Data().Input().Demand().Total() != 0.0f) continue;
        period.SetDemandMet(1.0f);
        period.Data().Feed().Deficit().SetTotal(0.0f);
    }
}

void TPastureModel::sumDays(TModelPeriodList& list) {
    TModelPeriodSet& all = list.All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TModelData& data = period.Data();
        TFeedData& feed = data.Feed();
        TGrowthData& growth = data.Pasture().Growth();
        TCoverData& cover = data.Pasture().Cover();
        const float area = data.GetGrazeArea(TPeriodPos::ppMean);
        const auto days = static_cast<float>(period.Days());
        const std::int32_t first = period.StartDateInt();
        const std::int32_t last = period.EndDateInt();
        auto sum = [&](TFarmDayCode code) {
            return FDays->GetByRange(code, first, last) * area * days;
        };
        feed.NetGrowthA().SetTotal(sum(TFarmDayCode::fdcNetGrowth2));
        feed.NetGrowthStdDM().SetTotal(sum(TFarmDayCode::fdcNetGrowthStdDM2));
        feed.NetGrowth1().ME().SetTotal(sum(TFarmDayCode::fdcNetGrowthStdDM2) * StandardQuality);
        feed.NetGrowth1().DM().SetTotal(sum(TFarmDayCode::fdcNetGrowth2));
        feed.GrossGrowth().SetTotal(sum(TFarmDayCode::fdcGrossGrowth2));
        feed.GrowthMult().SetTotal(sum(TFarmDayCode::fdcGrowthMult));
        growth.Adj1().SetTotal(sum(TFarmDayCode::fdcPotGrowth1));
        growth.Net1().SetTotal(sum(TFarmDayCode::fdcNetGrowth1));
        growth.Net2().SetTotal(sum(TFarmDayCode::fdcNetGrowth2));
        growth.Adj2().SetTotal(sum(TFarmDayCode::fdcPotGrowth2));
        growth.NBoost().SetTotal(sum(TFarmDayCode::fdcNBoost));
        growth.LAILoss2().SetTotal(sum(TFarmDayCode::fdcLAILoss2));
        growth.Decay1().SetTotal(sum(TFarmDayCode::fdcDecay1));
        growth.Decay2().SetTotal(sum(TFarmDayCode::fdcDecay2));
        const float adj1 = growth.Adj1().Total();
        const float adj2 = growth.Adj2().Total();
        if (adj1 != 0.0f)
            growth.Pot2().SetTotal(adj2 * (growth.Pot1().Total() / adj1));
        else if (area > 0.0f)
            growth.Pot2().SetTotal(adj2 * data.GetFarmArea(TPeriodPos::ppMean) / area);
        else
            growth.Pot2().SetTotal(adj2);
        cover.DM().Start().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverPre2, first, first));
        cover.DM().Finish().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverPost2, last, last));
        cover.DM().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverMean2, first, last));
        cover.ME().Start().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverPre2ME, first, first));
        cover.ME().Finish().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverPost2ME, last, last));
        cover.ME().SetTotal(FDays->GetByRange(TFarmDayCode::fdcCoverMean2ME, first, last));
        if (const TFarmDay* before = FDays->GetByDate(first - 1);
            before && before->FFittedCover > 0.0f)
            data.Pasture().SetStartCover(before->FFittedCover);
        if (const TFarmDay* end = FDays->GetByDate(last); end && end->FFittedCover > 0.0f) {
            data.Pasture().SetFinishCover(end->FFittedCover);
            data.Pasture().SetFinalCover(end->FFittedCover);
        }
    }
}

// Period inputs ----------------------------------------------------------------------------------

void TPastureModel::BuildPeriods() {
    TPlan& plan = *Plan();
    TModelPeriodList& list = *FPeriods;
    const TMonthRange& run = *Cal()->Run();
    TDateCache cache(run.StartDateInt(), run.EndDateInt());
    cache.BuildTenDailyPeriods();
    TLandPeriodSet& land = plan.LandPeriods().AllUnits().All();
    for (int i = 0; i < land.Count(); ++i) cache.Add(land.GetPeriod(i)->StartDateInt());
    TStockPeriodList& stockList = plan.StockPeriods().AllUnits();
    stockList.EnsureFilled();
    for (int i = 0; i < stockList.GetItemCount(); ++i)
        cache.Add(stockList.GetItem(i)->StartDateInt());
    list.Clear();
    for (std::int32_t i = 0; i < cache.Count(); ++i)
        if (cache.GetValue(i)) list.Add().SetStartDate(cache.GetDate(i));
    list.UpdatePeriodLengths();
    list.RefreshSets();
}

void TPastureModel::PrepareInputs() {
    TPlan& plan = *Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    TLandPeriodList& planLand = plan.LandPeriods().AllUnits();
    for (int b = 0; b < blocks.Count(); ++b) blocks.GetBlock(b)->Crops().DeleteInvalidCrops();
    TModelPeriodSet& all = FPeriods->All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TModelData& data = period.Data();
        TInputData& input = data.Input();
        const auto days = static_cast<float>(period.Days());
        const int month = period.Month();
        const int sub = period.SubCode();
        const std::int32_t mid = period.MidDate();
        const int startDay = period.StartDay();
        const int endDay = period.EndDay();

        if (TLandPeriod* land = planLand.GetByDate(mid)) {
            TLandData& landData = land->Data();
            const float graze = landData.GetGrazeArea(TPeriodPos::ppMean);
            data.Pasture().Growth().Pot1().SetTotal(landData.PGRSimple().Daily() * days);
            data.Pasture().Growth().Adj1().SetTotal(landData.PGRAdjusted().Daily() * days);
            input.SetPGR(landData.PGRAdjusted().GetDailyPer(graze));
            input.SetNGR(landData.NGrowth().GetDailyPer(graze));
        }

        BlockSums sums;
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            TCropList& crops = block.Crops();
            for (int c = 0; c < crops.Count(); ++c) {
                TCrop& crop = *crops.GetCrop(c);
                TFeed* feed = crop.Feed();
                if (!feed || !feed->HasResidual()) continue;
                if (static_cast<std::int32_t>(crop.Date2()) != period.EndDateInt()) continue;
                period.SetCropResidualTot(period.CropResidualTot() +
                                          crop.Area() * feed->Residual());
                period.SetCropResidualArea(period.CropResidualArea() + crop.Area());
            }
            TLandPeriod* blockLand = block.LandPeriods().AllUnits().GetByDate(mid);
            const float pa = blockLand ? blockLand->Data().Area().Pasture() : 0.0f;
            sums.area += pa;
            sums.farmArea += block.Area();
            auto* type = dynamic_cast<TPastureType*>(block.PastureType());
            if (!type) {
                // No type: the values of pasture with no area, weighted by its area.
                sums.ctrl.SetPools(sums.ctrl.Green() + 70 * pa, sums.ctrl.Stem(),
                                   sums.ctrl.Dead() + 30 * pa);
                sums.unCtrl.SetPools(sums.unCtrl.Green() + 50 * pa, sums.unCtrl.Stem(),
                                     sums.unCtrl.Dead() + 50 * pa);
                sums.quality.SetPools(sums.quality.Green() + StandardQuality * pa,
                                      sums.quality.Stem() + StandardQuality * pa,
                                      sums.quality.Dead() + StandardQuality * pa);
                sums.startCtrlGreen += 70 * pa;
                sums.endCtrlGreen += 70 * pa;
                sums.startUnCtrlGreen += 50 * pa;
                sums.endUnCtrlGreen += 50 * pa;
                continue;
            }
            TPastureTarget& ctrl = type->Controlled();
            TPastureTarget& unCtrl = type->UnControlled();
            sums.ctrl.SetPools(sums.ctrl.Green() + ctrl.GetGreen(month, sub) * pa,
                               sums.ctrl.Stem() + ctrl.GetStem(month, sub) * pa,
                               sums.ctrl.Dead() + ctrl.GetDead(month, sub) * pa);
            sums.unCtrl.SetPools(sums.unCtrl.Green() + unCtrl.GetGreen(month, sub) * pa,
                                 sums.unCtrl.Stem() + unCtrl.GetStem(month, sub) * pa,
                                 sums.unCtrl.Dead() + unCtrl.GetDead(month, sub) * pa);
            sums.quality.SetPools(sums.quality.Green() + type->GetQualGreen(month, sub) * pa,
                                  sums.quality.Stem() + type->GetQualStem(month, sub) * pa,
                                  sums.quality.Dead() + type->GetQualDead(month, sub) * pa);
            sums.startCtrlGreen += ctrl.GreenByDay(month, startDay, true) * pa;
            sums.startCtrlStem += ctrl.StemByDay(month, startDay, true) * pa;
            sums.endCtrlGreen += ctrl.GreenByDay(month, endDay, false) * pa;
            sums.endCtrlStem += ctrl.StemByDay(month, endDay, false) * pa;
            sums.startUnCtrlGreen += unCtrl.GreenByDay(month, startDay, true) * pa;
            sums.startUnCtrlStem += unCtrl.StemByDay(month, startDay, true) * pa;
            sums.endUnCtrlGreen += unCtrl.GreenByDay(month, endDay, false) * pa;
            sums.endUnCtrlStem += unCtrl.StemByDay(month, endDay, false) * pa;
            if (type->NoLoss()) sums.noLoss += pa;
            if (type->NoDecay()) sums.noDecay += pa;
        }

        data.Feed().GrazeArea().SetAllTotals(sums.area * days);
        data.Feed().FarmArea().SetAllTotals(sums.farmArea * days);
        const float a = sums.area;
        if (a > 0.0f) {
            period.CtrlPct().SetPools(sums.ctrl.Green() / a, sums.ctrl.Stem() / a,
                                      sums.ctrl.Dead() / a);
            period.UnCtrlPct().SetPools(sums.unCtrl.Green() / a, sums.unCtrl.Stem() / a,
                                        sums.unCtrl.Dead() / a);
            setGSD(input.Quality(), sums.quality.Green() / a, sums.quality.Stem() / a,
                   sums.quality.Dead() / a);
            const float share = a * 100.0f;
            auto setShares = [share](TPastureGSD& target, float green, float stem) {
                const float g = green / share;
                const float s = stem / share;
                setGSD(target, g, s, 1.0f - (g + s));
            };
            setShares(input.StartCtrl(), sums.startCtrlGreen, sums.startCtrlStem);
            setShares(input.EndCtrl(), sums.endCtrlGreen, sums.endCtrlStem);
            setShares(input.StartUnCtrl(), sums.startUnCtrlGreen, sums.startUnCtrlStem);
            setShares(input.EndUnCtrl(), sums.endUnCtrlGreen, sums.endUnCtrlStem);
            input.SetNoLoss(sums.noLoss / a);
            input.SetNoDecay(sums.noDecay / a);
        } else {
            period.CtrlPct().SetPools(70, 0, 30);
            period.UnCtrlPct().SetPools(50, 0, 50);
            setGSD(input.Quality(), StandardQuality, StandardQuality, StandardQuality);
            setGSD(input.StartCtrl(), 0.7f, 0.0f, 0.3f);
            setGSD(input.EndCtrl(), 0.7f, 0.0f, 0.3f);
            setGSD(input.StartUnCtrl(), 0.5f, 0.0f, 0.5f);
            setGSD(input.EndUnCtrl(), 0.5f, 0.0f, 0.5f);
            input.SetNoLoss(0.0f);
            input.SetNoDecay(0.0f);
        }
    }

    if (all.Any()) {
        const TInputData& first = all.GetPeriod(0)->Data().Input();
        for (int b = 0; b < blocks.Count(); ++b) {
            TPastoralBlock& block = *blocks.GetBlock(b);
            const float control = block.InitialControl();
            const float green = 100.0f * first.TargetGreen(0, control);
            block.SetInitialPctGreen(green);
            block.SetInitialPctDead(100.0f - (green + 100.0f * first.TargetStem(0, control)));
        }
    }
    FInitCover = blocks.InitialCover();
    FInitControl = blocks.InitialControl();
    FInitPctGreen = blocks.InitialPctGreen();
    FInitPctDead = blocks.InitialPctDead();
}

void TPastureModel::PrepareDemand() {
    TPlan& plan = *Plan();
    if (!plan.GetAnyStock(-1)) return;
    TStockPeriodList& stock = plan.StockPeriods().AllUnits();
    const bool wedge = WedgeModel();
    TModelPeriodSet& all = FPeriods->All();
    for (int i = 0; i < all.Count(); ++i) {
        TModelPeriod& period = *all.GetPeriod(i);
        TStockPeriod* stockPeriod = stock.GetByDate(period.MidDate());
        if (!stockPeriod) continue;
        TModelData& data = period.Data();
        TInputData& input = data.Input();
        const auto days = static_cast<float>(period.Days());
        TStockSubData& onFarm = stockPeriod->Data().OnFarm();
        const float number = onFarm.All().Number().Daily();
        const float area = data.GetGrazeArea(TPeriodPos::ppMean);
        input.SetNumber(area > 0.0f ? number / area : number);
        data.Feed().HeadCount().SetTotal(days * number);
        data.Feed().DMNet().SetTotal(days * onFarm.All().Demand().Pasture().Removed().DM().Daily());
        TCoverField& access = data.Pasture().Accessibility();
        access.Start().SetTotal(onFarm.DMK().Start().DailyPerHead());
        access.Finish().SetTotal(onFarm.DMK().Finish().DailyPerHead());
        access.SetTotal(onFarm.DMK().DailyPerHead());
        float demand = onFarm.All().Demand().NetX().DailyPerHead();
        if (!wedge) demand = std::min(demand, onFarm.DMPot().DailyPerHead());
        demand = (demand + onFarm.DMWaste().DailyPerHead()) * StandardQuality;
        input.Demand().SetGreen(0.7f * demand);
        input.Demand().SetDead(0.2f * demand);
        input.Demand().SetStem(0.1f * demand);
    }
}

// Day loop -------------------------------------------------------------------------------------

void TPastureModel::RunDays(bool firstPass) {
    FDeficit = 0.0f;
    FAnyActuals = false;
    TDecayList& decay = Decay();
    TMonthList& months = Cal()->Run()->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        FDeficit = 0.0f;
        if (TDecayRecord* record = decay.GetByCode(code, 0)) record->FCover = FMass.Total();
        for (int third = 1; third <= 3; ++third) {
            if (TDecayRecord* record = decay.GetByCode(code, third)) record->FCover = FMass.Total();
            TModelPeriodSet* set = FPeriods->GetMonthByCode(code, third);
            if (!set) continue;
            for (int i = 0; i < set->Count(); ++i) runPeriod(*set->GetPeriod(i), firstPass);
        }
    }
}

void TPastureModel::runPeriod(TModelPeriod& period, bool firstPass) {
    TModelData& data = period.Data();
    TFeedData& feed = data.Feed();
    TPastureData& pasture = data.Pasture();
    const TInputData& input = data.Input();
    feed.CropResidualDM().SetTotal(0.0f);
    feed.CropResidual1().ME().SetTotal(0.0f);
    feed.CropResidual1().DM().SetTotal(0.0f);
    const float area = data.GetGrazeArea(TPeriodPos::ppMean);
    if (area == 0.0f) {
        const float demand = input.Demand().Total();
        period.SetDemandMet(demand == 0.0f ? 1.0f : 0.0f);
        feed.Deficit().SetTotal(demand == 0.0f ? 0.0f : demand);
        FMass.Clear();
        FControlled = 1.0f;
        period.SetControlled(1.0f);
    } else {
        FDecay = FEaten = FEatenStdDM = MEIntakeSum = MEDemandSum = 0.0f;
        period.SetControlled(FControlled);
        pasture.GreenCover().Start().SetTotal(FMass.Green() * area);
        pasture.DeadCover().Start().SetTotal(FMass.Dead() * area);
        pasture.StemCover().Start().SetTotal(FMass.Stem() * area);
        const int days = period.Days();
        for (int d = 0; d < days; ++d) {
            GrazeDay(period, d, d == 0, d == days - 1);
            UpdateControl(period);
            GrowDay(period, d, firstPass);
            applyMeasuredCover(period.StartDateInt() + d);
        }
        pasture.GreenCover().Finish().SetTotal(FMass.Green() * area);
        pasture.DeadCover().Finish().SetTotal(FMass.Dead() * area);
        pasture.StemCover().Finish().SetTotal(FMass.Stem() * area);
        const auto dayCount = static_cast<float>(days);
        for (TCoverField* part :
             {&pasture.GreenCover(), &pasture.DeadCover(), &pasture.StemCover()})
            part->SetTotal(dayCount * (part->Start().Total() + part->Finish().Total()) / 2.0f);
        float demandMet = 1.0f;
        feed.Deficit().SetTotal(0.0f);
        if (MEDemandSum > 0.0f) demandMet = MEIntakeSum / MEDemandSum;
        if (!WedgeModel() && demandMet > 0.99f) demandMet = 1.0f;
        period.SetDemandMet(demandMet);
        period.SetDecay(FDecay / dayCount);
        period.SetEaten(FEaten / dayCount);
        period.SetEatenStdDM(FEatenStdDM / dayCount);
        feed.EatenPastureDM().SetTotal(FEaten);
        feed.EatenPastureME().SetTotal(FEatenStdDM * StandardQuality);
        feed.DeficitPastureDM().SetTotal(demandMet > 0.0f ? FEaten / demandMet - FEaten
                                                          : MEDemandSum / StandardQuality);
        feed.Deficit().SetTotal((1.0f - demandMet) * feed.DMNet().Total());
        feed.Decay().SetTotal(FDecay * area);
    }
    mixCropResidue(period, area);
    pasture.SetFinalCover(FMass.Total());
}

void TPastureModel::mixCropResidue(TModelPeriod& period, float area) {
    const float residueArea = period.CropResidualArea();
    if (!(residueArea > 0.0f)) return;
    const float before = FMass.Total();
    const float residueCover = period.CropResidualTot() / residueArea;
    if (!(area + residueArea > 0.0f)) return;
    if (before == 0.0f) {
        const TInputData& input = period.Data().Input();
        const float green = input.TargetGreen(0, FControlled);
        const float stem = input.TargetStem(0, FControlled);
        FMass.SetPools(green, stem, 1.0f - green - stem);
    }
    FMass.SetTotal((before * area + residueCover * residueArea) / (area + residueArea));
    const float increase = FMass.Total() - before;
    TFeedData& feed = period.Data().Feed();
    feed.CropResidualDM().SetTotal(feed.CropResidualDM().Total() + increase);
    TIntakeSubField& intake = feed.CropResidual1();
    intake.DM().SetTotal(intake.DM().Total() + increase);
    intake.ME().SetTotal(intake.DM().Total() * StandardQuality);
}

void TPastureModel::gatherMeasuredCovers() {
    const TMonthRange& run = *Cal()->Run();
    m_runStart = run.StartDateInt();
    m_measured.assign(static_cast<std::size_t>(std::max(0, run.EndDateInt() - m_runStart + 1)),
                      0.0f);
    std::vector<bool> seen(m_measured.size(), false);
    TCoverLog& covers = Plan()->Covers();
    for (int i = 0; i < covers.Count(); ++i) {
        TCoverPoint& point = *covers.GetPoint(i);
        const std::int64_t index = std::int64_t{point.Date()} - m_runStart;
        if (index < 0 || index >= static_cast<std::int64_t>(m_measured.size())) continue;
        const auto at = static_cast<std::size_t>(index);
        // The first point of a day, as the log's own look-up answers.
        if (seen[at]) continue;
        seen[at] = true;
        m_measured[at] = point.Mass();
    }
}

void TPastureModel::applyMeasuredCover(std::int32_t date) {
    TPlan& plan = *Plan();
    const std::int64_t index = std::int64_t{date} - m_runStart;
    if (index < 0 || index >= static_cast<std::int64_t>(m_measured.size())) return;
    const float mass = m_measured[static_cast<std::size_t>(index)];
    if (!(mass > 0.0f)) return;
    // A measured day without a cover event takes part, as the cover log's active dates count it.
    if (const TCoverEvent* event = plan.CoverEvents().GetByDate(date); event && !event->Active())
        return;
    FDays->ApplyCoverEvent(date, mass, 0);
    FMass.SetTotal(mass);
    FAnyActuals = true;
}

void TPastureModel::GrazeDay(TModelPeriod& period, int day, bool isFirst, bool isLast) {
    TModelData& data = period.Data();
    const TInputData& input = data.Input();
    TFeedData& feed = data.Feed();
    const TPools quality = poolsOf(input.Quality());
    const float number = input.Number();
    const float w = (static_cast<float>(day) + 0.5f) / static_cast<float>(period.Days());
    TPools demandME = poolsOf(input.Demand());
    demandME.FixNegatives();
    const TCoverField& access = data.Pasture().Accessibility();
    const float k = access.Start().Total() * (1.0f - w) + access.Finish().Total() * w;
    float preference = 1.0f;
    if (period.CtrlPct().Green() > 0.0f && FMass.Total() > 0.0f)
        preference = FMass.PctGreen() / period.CtrlPct().Green();
    if (number < 0.0f || demandME.Total() <= 0.0f) return;

    TPools demandDM = demandME;
    demandDM.DividePools(quality);
    demandDM.FixNegatives();
    TPools offerDM;
    offerDM.AssignProduct(demandME, FMass);
    offerDM.FixNegatives();
    offerDM.SetTotal(k * FMass.Total() * preference);
    TPools offerME;
    offerME.AssignProduct(offerDM, quality);
    offerME.FixNegatives();

    const float offerQuality =
        offerDM.Total() > 0.0f ? offerME.Total() / offerDM.Total() : StandardQuality;
    float minCover = 0.0f;
    if (offerQuality > 0.0f && k > 0.0f) minCover = demandME.Total() / (k * offerQuality);
    TCoverField& min = data.Pasture().MinCover();
    if (isFirst) {
        min.Start().SetTotal(minCover * data.GetGrazeArea(TPeriodPos::ppStart));
        min.SetTotal(0.0f);
    }
    if (isLast) min.Finish().SetTotal(minCover * data.GetGrazeArea(TPeriodPos::ppFinish));
    min.SetTotal(min.Total() + minCover * data.GetGrazeArea(TPeriodPos::ppMean));

    const float need = demandME.Total() + FDeficit;
    TPools eatenDM;
    TPools eatenME;
    if ((need > offerME.Total() || offerME.Total() == 0.0f) && !WedgeModel()) {
        eatenDM = offerDM;
        eatenME = offerME;
        eatenDM.FixNegatives();
        eatenME.FixNegatives();
        FDeficit += demandME.Total() - eatenME.Total();
    } else {
        eatenME = offerME;
        eatenDM = offerDM;
        if (offerME.Total() != 0.0f) {
            const float share = need / offerME.Total();
            eatenME.ScaleBy(share);
            eatenDM.ScaleBy(share);
        }
        eatenME.FixNegatives();
        eatenDM.FixNegatives();
        const float oldDM = eatenDM.Total();
        // Net demand per head per day: the head count is the feed data's own.
        eatenDM.SetTotal(feed.DMNet().GetDailyPer(feed.HeadCount().Daily()));
        const float factor = oldDM > 0.0f ? eatenDM.Total() / oldDM : 1.0f;
        eatenME.ScaleBy(factor);
        demandDM.ScaleBy(factor);
        demandME.ScaleBy(factor);
        FDeficit = 0.0f;
    }
    MEIntakeSum += eatenME.Total() * number;
    MEDemandSum += demandME.Total() * number;
    FEaten += eatenDM.Total() * number;
    FEatenStdDM += eatenME.Total() * number / StandardQuality;
    eatenDM.ScaleBy(number);
    eatenME.ScaleBy(number);
    FMass.SubtractPools(eatenDM);
}

void TPastureModel::UpdateControl(TModelPeriod& period) {
    int half = period.Month() * 2 - (period.StartDay() < 16 ? 1 : 0);
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (farm && farm->Context().UK()) {
        half += 12;
        if (half > 24) half -= 24;
    }
    if (half == 1 || (half >= 17 && half <= 24))
        FControlled = Plan()->Blocks().PastoralList().GetControlPct(period.StartDateInt(),
                                                                    FMass.Total(), FControlled);
    if (half == 17 && period.StartDay() == 1) FControlled = 1.0f;
}

TFarmDay& TPastureModel::GrowDay(TModelPeriod& period, int day, bool firstPass) {
    const TInputData& input = period.Data().Input();
    const std::int32_t date = period.StartDateInt() + day;
    TFarmDay* record = FDays->GetByDate(date);
    if (!record) throw Error("A model period lies outside the run");
    float rate = firstPass ? input.PGRWithN() : record->GrowthRate2() + record->FNBoost;
    rate = std::min(rate, 999.0f);
    if (!FAllowNegativePGRs && rate < 0.0f) rate = 0.0f;
    const float pre = FMass.Total();
    const float green = FMass.Green();
    auto* farm = dynamic_cast<TFarm*>(Farm());
    const bool UK = farm && farm->Context().UK();
    const float growth = NetGrowthRate(rate, pre, green, period.DayNumber() + day, period.Month(),
                                       UK, input.NoLoss());
    const float qualityBefore = quality(FMass, input.Quality());
    FMass.SetGreen(FMass.Green() + growth);
    const float total = FMass.Total();
    const float targetGreen = total * input.TargetGreen(day, FControlled);
    const float targetStem = total * input.TargetStem(day, FControlled);
    FTarget.SetPools(targetGreen, targetStem, total - targetGreen - targetStem);
    Senesce();
    const float qualityAfter = quality(FMass, input.Quality());
    const float out = pre + growth - FMass.Total();
    float decay = out * (1.0f - input.NoDecay());
    const float userDecay = Decay().GetDecayOn(date);
    if (userDecay >= 0.0f) decay = userDecay;
    FMass.SetGreen(FMass.Green() + out - decay);
    FDecay += decay;

    record->FNoLoss = input.NoLoss();
    record->FQualityPre = qualityBefore;
    record->FQualityPost = qualityAfter;
    record->FCoverPre1 = pre;
    record->FCoverPost2 = FMass.Total();
    record->FGrowthRate1 = input.PGR();
    record->FNBoost = input.NGR();
    record->SetNetGrowth2(FMass.Total() - pre);
    record->FDecay1 = record->FDecay2A = decay;
    record->FDecay2B = 0.0f;
    record->FHasUserDecay = userDecay >= 0.0f;
    if (pre > 0.0f) record->FGreenPct = green / pre;
    return *record;
}

void TPastureModel::Senesce() {
    float x = std::min(FMass.Green() - FTarget.Green(), 1000.0f);
    if (x > 0.0f) FMass.SetPools(FMass.Green() - x, FMass.Stem() + x, FMass.Dead());
    x = std::min(FMass.Stem() - FTarget.Stem(), 1000.0f);
    if (x > 0.0f) FMass.SetPools(FMass.Green(), FMass.Stem() - x, FMass.Dead() + x);
    x = std::min(FMass.Dead() - FTarget.Dead(), 1000.0f);
    if (x > 0.0f) FMass.SetDead(FMass.Dead() - x);
}

}  // namespace verdane
