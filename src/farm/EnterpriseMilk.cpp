#include "Common/Calendar.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "farm/Enterprise.h"
#include "farm/MilkProdSeason.h"
#include "farm/Plan.h"
#include "finance/BrazilAdjustment.h"
#include "finance/BrazilMilkPriceYear.h"
#include "finance/FonterraMilkPriceYear.h"
#include "finance/MilkContract.h"
#include "finance/MilkPriceMonth.h"
#include "finance/MilkPriceMonthList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/SimpleMilkPriceYear.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"

namespace verdane {

namespace {

// Seasons run June to May: June is 0, May 11.
int seasonPosition(std::int32_t calendarMonth) {
    return (calendarMonth + 6) % 12;
}

bool isLateMonth(std::int32_t calendarMonth) {
    return calendarMonth == 4 || calendarMonth == 5;
}

TMilkProdItem& partOf(TMilkProdSeason& season, std::int32_t calendarMonth) {
    return isLateMonth(calendarMonth) ? season.Late() : season.Early();
}

void addTo(TMilkProdItem& item, float fat, float protein) {
    item.SetFat(item.Fat() + fat);
    item.SetProtein(item.Protein() + protein);
}

// The plan's net-to-gross milk ratios of a month; 1 each without a plan or a milk month.
struct MilkRatios {
    float fat = 1.0f;
    float protein = 1.0f;
    float volume = 1.0f;
};

MilkRatios ratiosOf(TPlan* plan, std::int32_t code) {
    MilkRatios ratios;
    if (!plan) return ratios;
    if (TMilkPeriodSet* month = plan->MilkPeriods().GetMonthByCode(code, 0)) {
        ratios.fat = month->MilkFatRatio();
        ratios.protein = month->MilkProteinRatio();
        ratios.volume = month->MilkVolumeRatio();
    }
    return ratios;
}

// The all-units stock of a month; nullptr before the run. Its readers read the milk, which the
// pasture model's hand-over leaves alone: the list is read as it stands and runs no model.
TStockSubData* monthStock(TStockPeriodListSet& lists, std::int32_t code, bool onFarm) {
    const StockFiguresScope stockFigures;
    TStockPeriodSet* month = lists.AllUnits().GetMonthByCode(code, 0);
    if (!month) return nullptr;
    return onFarm ? &month->Data().OnFarm() : &month->Data().InclOffFarm();
}

// Holds a flag set from the end of a scope on, however it ends.
class SetOnExit {
public:
    explicit SetOnExit(bool& flag) : m_flag(flag) {}
    ~SetOnExit() { m_flag = true; }
    SetOnExit(const SetOnExit&) = delete;
    SetOnExit& operator=(const SetOnExit&) = delete;

private:
    bool& m_flag;
};

}  // namespace

TMilkProdSeason& TEnterprise::MilkLastSeason() {
    if (LongTerm()) EstablishLongTermPriorMilk();
    return *FMilkLastSeason;
}

TMilkProdSeason& TEnterprise::MilkThisSeason() {
    if (LongTerm()) EstablishLongTermPriorMilk();
    return *FMilkThisSeason;
}

void TEnterprise::CopyBackMilkProduction(std::int32_t months) {
    if (months != 12 || !Cal()) return;
    TMilkProdSeason& last = MilkLastSeason();
    TMilkProdSeason& current = MilkThisSeason();
    last.Clear();
    current.Clear();
    const TMonthList& run = Cal()->Run()->Months();
    if (run.Count() == 0) return;
    const std::int32_t newStart = run.GetMonth(0)->Month();
    const bool keepsLastSeason = newStart >= 6 && newStart <= 9;
    TPlan* plan = owningPlan();
    for (int i = 0; i < run.Count() && i < 12; ++i) {
        const TMonth& month = *run.GetMonth(i);
        const std::int32_t calendarMonth = month.Month();
        TMilkProdSeason* target = nullptr;
        if (seasonPosition(calendarMonth) < seasonPosition(newStart))
            target = &current;
        else if (keepsLastSeason)
            target = &last;
        if (!target) continue;
        const TStockSubData* stock = monthStock(*FStockPeriods, month.Code(), true);
        if (!stock) continue;
        const MilkRatios ratios = ratiosOf(plan, month.Code());
        addTo(partOf(*target, calendarMonth), stock->GrossMilkFat().Total() * ratios.fat,
              stock->GrossMilkProtein().Total() * ratios.protein);
    }
}

// A derived record: its rebuild sends no change notice, which would make it stale again and mark
// the farm changed by a read.
void TEnterprise::EstablishLongTermPriorMilk() {
    if (FPriorMilkIntact || !Cal()) return;
    SetOnExit intact(FPriorMilkIntact);
    SuppressGuard quiet(*this);
    FMilkLastSeason->Clear();
    FMilkThisSeason->Clear();
    const TMonthList& run = Cal()->Run()->Months();
    bool thisSeason = false;
    bool firstMonth = true;
    for (int i = 0; i < run.Count(); ++i) {
        if (run.Count() - i >= 13) continue;
        const TMonth& month = *run.GetMonth(i);
        if (month.Month() == 6 && !firstMonth) thisSeason = true;
        firstMonth = false;
        const TStockSubData* stock = monthStock(*FStockPeriods, month.Code(), false);
        if (!stock) continue;
        TMilkProdSeason& target = thisSeason ? *FMilkThisSeason : *FMilkLastSeason;
        addTo(partOf(target, month.Month()), stock->GrossMilkFat().Total(),
              stock->GrossMilkProtein().Total());
    }
}

namespace {

// The kilograms of milk fat and protein of the season in progress and of the one before, each
// split into its early (June to March) and late (April, May) part.
struct PriorMilk {
    float lastEarlyFat = 0, lastLateFat = 0, lastEarlyProtein = 0, lastLateProtein = 0;
    float thisEarlyFat = 0, thisLateFat = 0, thisEarlyProtein = 0, thisLateProtein = 0;
};

bool isFonterraStyle(TMilkPriceType pricing) {
    return pricing == TMilkPriceType::mpFonterra || pricing == TMilkPriceType::mpAutoFonterra;
}

// Dollars go to the farmer by share; the kilograms of the item likewise.
void payByKg(TMilkFinancialItem& item, float fatKg, float fatPrice, float proteinKg,
             float proteinPrice, float share) {
    item.Fat().AddValue2(fatKg * fatPrice, fatKg, share);
    item.Pro().AddValue2(proteinKg * proteinPrice, proteinKg, share);
    item.FatKg().AddValueByShare(fatKg, share);
    item.ProKg().AddValueByShare(proteinKg, share);
}

TMilkPriceMonth* recordAt(const TMilkPriceMonthList& list, int index) {
    return index >= 0 && index < list.Count() ? list.GetMonth(index) : nullptr;
}

float increaseAt(const TMilkPriceMonthList& list, int index, bool fat) {
    if (index < 0 || index >= list.Count()) return 0.0f;
    return fat ? list.GetFatIncrease(index) : list.GetProteinIncrease(index);
}

}  // namespace

void TEnterprise::addMilkIncome(TStockFinancialPeriodList& list, float share) {
    TMilkContract& contract = *MilkContract();
    TMilkPriceYearList& seasons = *contract.Years();
    const TMilkPriceType pricing = contract.Pricing();
    seasons.ClearInUseFlags();
    PriorMilk prior;
    {
        TMilkProdSeason& last = MilkLastSeason();
        TMilkProdSeason& current = MilkThisSeason();
        prior.lastEarlyFat = last.Early().Fat();
        prior.lastLateFat = last.Late().Fat();
        prior.lastEarlyProtein = last.Early().Protein();
        prior.lastLateProtein = last.Late().Protein();
        prior.thisEarlyFat = current.Early().Fat();
        prior.thisLateFat = current.Late().Fat();
        prior.thisEarlyProtein = current.Early().Protein();
        prior.thisLateProtein = current.Late().Protein();
    }
    TPlan* plan = owningPlan();
    // The enterprise's share of the plan's milk, for the payments made per share held.
    float enterpriseShare = 1.0f;
    if (plan) {
        const float planLitres =
            plan->StockPeriods().AllUnits().All().Data().OnFarm().GrossMilk().Total();
        if (planLitres > 0.0f)
            enterpriseShare =
                FStockPeriods->AllUnits().All().Data().OnFarm().GrossMilk().Total() / planLitres;
    }
    const TMonthList& run = list.SetsCalendar().Run()->Months();
    for (int i = 0; i < run.Count() && i < list.GetItemCount(); ++i) {
        const TMonth& month = *run.GetMonth(i);
        const std::int32_t code = month.Code();
        const std::int32_t m = month.Month();
        TStockFinancialPeriod& period = *static_cast<TStockFinancialPeriod*>(list.GetItem(i));
        TMilkFinancialData& milk = period.Data().Milk();
        float fat = 0.0f;
        float protein = 0.0f;
        float litres = 0.0f;
        if (const TStockSubData* stock = monthStock(*FStockPeriods, code, true)) {
            const MilkRatios ratios = ratiosOf(plan, code);
            fat = stock->GrossMilkFat().Total() * ratios.fat;
            protein = stock->GrossMilkProtein().Total() * ratios.protein;
            litres = stock->GrossMilk().Total() * ratios.volume;
        }
        const float solids = fat + protein;

        if (isFonterraStyle(pricing)) {
            auto* season = dynamic_cast<TFonterraMilkPriceYear*>(seasons.GetPrimarySeason(code));
            auto* before =
                dynamic_cast<TFonterraMilkPriceYear*>(seasons.GetPrimarySeason(code - 100));
            int k = season ? season->Months().IndexByMonth(m) : -1;
            if (season) {
                if (TMilkPriceMonth* record = recordAt(season->Months(), k)) {
                    payByKg(milk.Standard1(), fat, record->Fat(), protein, record->Pro(), share);
                    const float extraLitres = record->ExpectedVolume(solids) - litres;
                    milk.VolumeAdj1().AddValue2(extraLitres * season->LitreCharge() / 100.0f,
                                                extraLitres, share);
                }
                milk.DairyNZLevy1().AddValue2(-solids * season->DairyNZLevy(), solids, share);
                milk.Premium().AddValue2(solids * season->Premiums().GetValue(m), solids, share);
                // Price increases are paid on the season's milk supplied before this month.
                const float fatSoFar = prior.thisEarlyFat + prior.thisLateFat;
                const float proteinSoFar = prior.thisEarlyProtein + prior.thisLateProtein;
                payByKg(milk.Increase1(), fatSoFar, increaseAt(season->Months(), k, true),
                        proteinSoFar, increaseAt(season->Months(), k, false), share);
            }
            if (isLateMonth(m)) {
                prior.thisLateFat += fat;
                prior.thisLateProtein += protein;
            } else {
                prior.thisEarlyFat += fat;
                prior.thisEarlyProtein += protein;
            }
            if (season && m == 3) {
                if (TMilkPriceMonth* valueAdd = recordAt(season->ValueAdd(), 0)) {
                    if (season->UseDividend())
                        milk.Dividend1().AddValue2(valueAdd->DividendTot() * enterpriseShare,
                                                   prior.thisEarlyFat, share);
                    else
                        payByKg(milk.ValueAdd1(), prior.thisEarlyFat, valueAdd->Fat(),
                                prior.thisEarlyProtein, valueAdd->Pro(), share);
                }
            }
            // The season before pays its later steps (June to September) on last season's milk.
            k += 12;
            if (before && m >= 6 && m <= 9) {
                const float lastFat = prior.lastEarlyFat + prior.lastLateFat;
                const float lastProtein = prior.lastEarlyProtein + prior.lastLateProtein;
                payByKg(milk.Increase2(), lastFat, increaseAt(before->Months(), k, true),
                        lastProtein, increaseAt(before->Months(), k, false), share);
            }
            if (before && m == 9) {
                if (before->UseDividend()) {
                    if (TMilkPriceMonth* valueAdd = recordAt(before->ValueAdd(), 1))
                        milk.Dividend2().AddValue2(valueAdd->DividendTot() * enterpriseShare,
                                                   prior.lastLateFat, share);
                } else {
                    if (TMilkPriceMonth* valueAdd = recordAt(before->ValueAdd(), 1))
                        payByKg(milk.ValueAdd2(), prior.lastLateFat, valueAdd->Fat(),
                                prior.lastLateProtein, valueAdd->Pro(), share);
                    payByKg(milk.ValueAddIncr2(), prior.lastEarlyFat,
                            increaseAt(before->ValueAdd(), 1, true), prior.lastEarlyProtein,
                            increaseAt(before->ValueAdd(), 1, false), share);
                }
            }
        } else if (pricing == TMilkPriceType::mpSimple) {
            if (auto* season =
                    dynamic_cast<TSimpleMilkPriceYear*>(seasons.GetPrimarySeason(code))) {
                TSimpleMilkFinancialItem& simple = milk.Simple();
                simple.Base().AddValue2(solids * season->Standard(), solids, share);
                simple.ValueAdd().AddValue2(solids * season->ValueAdd(), solids, share);
                simple.Premium().AddValue2(solids * season->Premiums().GetValue(m), solids, share);
                milk.DairyNZLevy1().AddValue2(-solids * season->DairyNZLevy(), solids, share);
            }
        } else if (pricing == TMilkPriceType::mpBrazil) {
            if (auto* season =
                    dynamic_cast<TBrazilMilkPriceYear*>(seasons.GetPrimarySeason(code))) {
                TBrazilMilkFinancialItem& brazil = milk.Brazil();
                const int k = m - 1;
                if (k < season->Months().Count())
                    brazil.Base().AddValue2(litres * season->Months().GetAdjustment(k)->Price(),
                                            litres, share);
                brazil.FatAdj().AddValue2(season->Fat().PriceTot1(fat, litres), fat, share);
                brazil.ProAdj().AddValue2(season->Protein().PriceTot1(protein, litres), protein,
                                          share);
                brazil.VolAdj().AddValue2(season->Volume().PriceTot2(litres, period.Days()), litres,
                                          share);
            }
        }
        // An Open Country contract has no payment rule: its milk earns nothing here.

        if (m == 5) {
            prior.lastEarlyFat = prior.thisEarlyFat;
            prior.lastLateFat = prior.thisLateFat;
            prior.lastEarlyProtein = prior.thisEarlyProtein;
            prior.lastLateProtein = prior.thisLateProtein;
            prior.thisEarlyFat = prior.thisLateFat = 0.0f;
            prior.thisEarlyProtein = prior.thisLateProtein = 0.0f;
        }
    }
}

}  // namespace verdane
