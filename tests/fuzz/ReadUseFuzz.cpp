// libFuzzer target: whatever a reader accepts is then used, as the program would use it, and
// written back. A read may fail with the system's errors; what follows a read must neither
// crash nor hang nor grow without bound: calendar months and captions, series lookups and
// year moves, the histogram's count, mean and whole-animal rounding, stored and in the herd's
// form, the feed wedge with its paddock days and grazings, undo, and writing back, whose stated
// size must be the size written and whose output must read again.
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "UseRoot.h"
#include "cloud/CloudActivity.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPrices.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "finance/AgewiseContract.h"
#include "finance/ContractDisplayList.h"
#include "finance/ContractList.h"
#include "finance/ContractLists.h"
#include "finance/ExpenseField.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseTiming.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceYearList.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Hist.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "land/CropList.h"
#include "land/FWHistory.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/OldCoverData.h"
#include "land/PGRegionList.h"
#include "land/PaddockCoverList.h"
#include "land/PaddockDay.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "land/WedgeMob.h"
#include "pasture/DecayList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"
#include "stock/DairyPrices.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace verdane;
using verdane::fuzz::TUseRoot;

// A use may fail with the system's errors as the program's would (a date beyond the calendar);
// what follows it still runs.
template <class Use>
void tolerating(Use use) {
    try {
        use();
    } catch (const Error&) {
    }
}

// Walks the months of a range with their captions; bounded by the range's own check.
void useRange(const TMonthRange& range) {
    const TMonthList& months = range.Months();
    for (int i = 0; i < months.Count(); ++i) {
        (void)months.GetMonth(i)->ShortCaption();
        (void)months.GetMonth(i)->LongCaption();
    }
    (void)range.SubMonths().Count();
    (void)range.Caption();
    (void)range.YearLabel();
    (void)range.Days();
}

void useHistogram(TUndoHist& hist) {
    (void)hist.Count();
    (void)hist.Mean();
    (void)hist.MinBin();
    (void)hist.MaxBin();
    for (const auto use : {0, 1, 2, 3}) {
        try {
            switch (use) {
                case 0:
                    hist.SetDiscrete(true);
                    break;
                case 1:
                    hist.SetCount(hist.Count() + 1);
                    break;
                case 2:
                    hist.SetMean(hist.Mean() + 2.5f * hist.UnitsPerBin());
                    break;
                case 3:
                    hist.SetNormal(hist.Mean(), 3 * hist.UnitsPerBin(), hist.Count());
                    break;
            }
        } catch (const Error&) {
        }
    }
}

// The herd's distribution filled from the stored one, as a mob's state is, then rounded to
// whole animals, scaled, moved, reshaped and drafted.
void useHerdHistogram(const TUndoHist& stored) {
    THist hist;
    tolerating([&] { stored.CopyIntoHist(hist); });
    tolerating([&] {
        hist.SetDiscrete(false);
        hist.SetDiscrete(true);
    });
    tolerating([&] { hist.SetCount(hist.Count() * 2 + 1); });
    tolerating([&] { hist.SetMean(hist.Mean() + 2.5f * hist.UnitsPerBin()); });
    (void)hist.Variance();
    tolerating([&] { hist.Smooth(); });
    tolerating([&] { hist.Evolve(7, 0.8f); });
    tolerating([&] {
        THist sold;
        float count = 0;
        hist.DraftRandom(hist.Count() / 2, count, &sold);
    });
}

// Writes the object in the tagged form: the stated size is the size written, and it reads again.
template <class Fresh>
void writeBack(TUndoObject& object, Fresh fresh) {
    const std::size_t stated = object.Size();
    MemoryStream out;
    object.WriteStream2(out);
    if (out.Size() != stated) std::abort();
    out.Seek(0);
    try {
        fresh().ReadStream2(out);
    } catch (const Error&) {
        std::abort();  // the program wrote what it cannot read
    }
    (void)object.ToJSON();
}

// Every feed's conversions, captions and in-use test, the screens' order and the sort.
void useFeeds(TFeedList& feeds) {
    (void)feeds.DisplayOrder();
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed& feed = *feeds.GetFeed(i);
        (void)feed.UnitsToMeasure(1.0f, 201907, TFeedMeasure::fmUtilStdDM);
        (void)feed.MeasureToUnits(1.0f, 0, TFeedMeasure::fmUtilStdDM);
        (void)feed.Caption();
        (void)feed.ShortUnitName();
        (void)feed.OverseerType();
        (void)feed.IsInUse();
        (void)feed.CashPriceAvg();
        (void)feed.Image();
    }
    feeds.SortByFeedClass();
}

// Every grazing contract's captions and fees, the contracts' views and look-ups, each tax year's
// values by age, and each milk contract's captions and primary season.
void useContracts(TFarm& farm) {
    TContractLists& lists = farm.Contracts();
    ContractItems items;
    lists.FillItemList(items);
    (void)lists.Grazing().Count();
    (void)lists.DryMatter().Count();
    for (int l = 0; l < 5; ++l) {
        const TContractList& list = *lists.GetListByIndex(l);
        for (int i = 0; i < list.Count(); ++i) {
            TContract& contract = *list.GetContract(i);
            (void)contract.QAString();
            (void)contract.IsInUse();
            (void)lists.FindByName(contract.Name());
            if (auto* agewise = dynamic_cast<TAgewiseContract*>(&contract))
                for (float age : {-3.0f, 0.0f, 5.5f, 23.5f, 120.0f}) (void)agewise->FeeByAge(age);
        }
    }
    TTaxYearList& years = farm.TaxYears();
    (void)years.CurrentYear();
    for (int i = 0; i < years.Count(); ++i) {
        const TTaxYear& year = *years.GetYear(i);
        (void)year.Year();
        for (int sex = 0; sex < SexTypeCount; ++sex)
            for (float age : {-1.0f, 6.0f, 24.0f, 400.0f})
                tolerating([&] {
                    (void)year.CapitalValue(static_cast<TSexType>(sex), age, sex % 2 == 0,
                                            TBreedType::brRomney);
                });
    }
    const TMilkContractList& milk = farm.MilkContracts();
    const std::int32_t code = farm.FarmCal()->Run()->Start1Code();
    for (int i = 0; i < milk.Count(); ++i) {
        TMilkContract& contract = *milk.GetContract(i);
        (void)contract.QAString();
        if (TMilkPriceYearList* seasons = contract.Years()) (void)seasons->GetPrimarySeason(code);
    }
}

// Every expense plan in both orders, and every season's lines and totals for each run month.
void useExpensePlans(TFarm& farm) {
    TExpensePlanList& plans = farm.ExpensePlans();
    for (int i = 0; i < plans.Count(); ++i) {
        TExpensePlan& plan = *plans.GetSortedPlan(i);
        (void)plan.SortIndex();
        (void)plan.CanDelete();
        TExpenseYearList& years = plan.Years();
        for (int y = 0; y < years.Count(); ++y) {
            TExpenseYear& year = *years.GetYear(y);
            (void)year.Name();
            (void)year.DateRangeAsString();
            (void)year.OldName();
            (void)year.OldYear();
            year.SetPlan(farm.Plan());
            for (int row = 0; row < TExpenseYear::ReportCount; ++row)
                if (TExpenseField* field = year.GetReportField(0, row))
                    (void)field->Timing().AsString();
        }
    }
    (void)plans.Default();
    const TMonthList& months = farm.FarmCal()->Run()->Months();
    TExpensePlan* expenses = farm.Plan()->ExpensePlan();
    if (!expenses) return;
    TExpenseYearList& years = expenses->Years();
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        TExpenseYear& year = *years.GetNearestByCode(code);
        year.SetPlan(farm.Plan());
        for (int i = 0; i < TExpenseYear::InternalCount; ++i)
            (void)year.GetInternalField(i).GetTotalByMonth(code);
    }
}

void useTree(MemoryStream& s) {
    TUseRoot root;
    try {
        root.ReadStreamZipped(s);
    } catch (const Error&) {
        return;
    }
    const double before = UndoNow();
    root.SaveSnapshot();
    tolerating([&] { useRange(*root.FCal.Run()); });
    tolerating([&] { useRange(*root.FCal.Display()); });
    tolerating([&] {
        const TMonthList& months = root.FCal.Run()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            (void)root.FMonthly.GetByCode(code);
            (void)root.FMonthlyText.GetByCode(code);
            (void)root.FMonthlyText.GetMostRecent(code);
        }
    });
    tolerating([&] {
        const TMonthRange& run = *root.FCal.Run();
        for (std::int32_t day = run.StartDateInt(); day <= run.EndDateInt(); day += 7) {
            (void)root.FDaily.GetValueAt(day);
            (void)root.FAnnual.GetValueAt(day);
        }
    });
    for (const std::int32_t years : {1, -2, 1}) {
        try {
            root.FMonthly.MoveYear(years);
            root.FDaily.MoveYear(years);
        } catch (const Error&) {
        }
    }
    useHistogram(root.FHist);
    useHerdHistogram(root.FHist);
    writeBack(root, []() -> TUndoObject& {
        static TUseRoot* again = nullptr;
        delete again;
        again = new TUseRoot;
        return *again;
    });
    root.Undo(before);
    (void)root.FHist.Count();
    tolerating([&] { useRange(*root.FCal.Run()); });
}

// Decay lookups over the run, year moves there and back, and the plan's aggregate rebuilt.
void useDecay(TPlan& plan, const TMonthRange& run) {
    const TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TDecayList& decay = blocks.GetBlock(b)->Decay();
        for (std::int32_t day = run.StartDateInt(); day <= run.EndDateInt(); day += 7)
            (void)decay.GetDecayOn(day);
        decay.MoveYear(1);
        decay.MoveYear(-1);
    }
    plan.Decay().SetIntact(false);
    plan.Decay().Build();
}

// The crops and nitrogen of every block over the run, as the land fill and the screens read
// them, then their years moved there and back.
void useLandEvents(TPlan& plan, const TMonthRange& run) {
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TCropList& crops = blocks.GetBlock(b)->Crops();
        TNitrogenList& nitrogen = blocks.GetBlock(b)->Nitrogen();
        for (std::int32_t day = run.StartDateInt(); day <= run.EndDateInt(); day += 7) {
            (void)crops.CropAreaOn1(day);
            (void)crops.MaxCropAreaBetween(day, day + 30);
            (void)nitrogen.GetGrowthOn(day);
            (void)blocks.GetCropFactor(day);
        }
        (void)crops.Visible().Count();
        (void)nitrogen.Visible().Count();
        (void)blocks.GetBlock(b)->LandPeriods().AllUnits().Count();
        (void)crops.GetQAString("Maize (ha)");
        (void)nitrogen.QAString();
        // Years near the last a date can hold have no year after them.
        tolerating([&] {
            crops.DuplicateWrappedCrops();
            crops.MoveYear(1);
            crops.MoveYear(-1);
            nitrogen.MoveYear(1);
            nitrogen.MoveYear(-1);
        });
    }
    (void)plan.LandPeriods().AllUnits().Count();
}

// Every price set's dairy prices by class over the run, as the events and capital values ask.
void usePrices(TFarm& farm, const TMonthRange& run) {
    TPriceList& sets = farm.Schedules();
    for (int j = 0; j < sets.Count(); ++j) {
        TDairyPrices& dairy = sets.GetPrice(j)->StockPrices().Dairy();
        for (int i = 0; i < run.Months().Count(); ++i) {
            const std::int32_t code = run.Months().GetMonth(i)->Code();
            (void)dairy.GetIndicator(code);
            for (int c = 0; c < dairy.Count(); ++c) {
                const TStockPriceClass& priced = *dairy.GetClassByIndex(c);
                (void)priced.PricePerHead(code, priced.SampleWt(), false, false);
                (void)priced.CapitalValuePerHead(code, priced.SampleWt());
            }
        }
    }
}

// A spread's views and summary figures, and its whole numbers of cows, as the screens read them.
void useSpread(TMatingSpread& spread) {
    for (TMatingPeriodList* view : {&spread.Weeks(), &spread.Months()}) {
        (void)view->Median();
        (void)view->Mean();
        (void)view->SixWeekRate();
        (void)view->WeeksAI();
        (void)view->Count1();
        for (int i = 0; i < view->Count(); ++i) (void)view->GetPeriod(i)->DateCaption();
    }
    TMatingRecordList& records = spread.Records();
    for (int i = 0; i < records.Count(); ++i) {
        (void)records.Record(i)->Number();
        (void)records.Record(i)->FemalePct();
    }
    (void)records.Cost();
    (void)spread.DisplayEmptyPct();
}

// Every template spread, and every mating of the working plan's mobs and of their opening
// purchases: numbers, dates, histograms and spreads.
void useMatings(TFarm& farm) {
    for (int i = 0; i < farm.MatingSpreads().Count(); ++i)
        useSpread(*farm.MatingSpreads().GetSpread(i));
    TPlan* plan = farm.Plan();
    if (!plan) return;
    for (int m = 0; m < plan->Enterprises().MobCount(); ++m) {
        TEventList& events = plan->Enterprises().GetMob(m)->Events();
        std::vector<TDairyMating*> matings;
        for (int i = 0; i < events.Count(); ++i)
            if (auto* mating = dynamic_cast<TDairyMating*>(events.GetEvent(i)))
                matings.push_back(mating);
        TMatingHistory& carried = events.Initial().Matings();
        for (int i = 0; i < carried.Count(); ++i) matings.push_back(carried.GetMating(i));
        for (TDairyMating* mating : matings) {
            (void)mating->InCalfNum();
            (void)mating->CalvingYear();
            (void)mating->MaxDateAsString();
            (void)mating->GetAsHist(100).Count();
            useSpread(mating->Spread());
        }
        (void)carried.PlannedStartCalving();
        carried.Scale(carried.Number() + 1, carried.Number());
    }
}

// The feed wedge run over the read plan, as its screens read it: every paddock's days and
// history, the cover statistics and view orders, every group's grazings and records, the targets,
// then the groups' numbers and intakes edited on the run's first day and the wedge run again.
void useWedge(TPlan& plan, const TMonthRange& run) {
    TFeedWedge& wedge = plan.FeedWedge();
    const std::int32_t first = run.StartDateInt();
    const std::int32_t last = run.EndDateInt();
    wedge.Run();
    TFWPaddockList& paddocks = wedge.Paddocks();
    for (int i = 0; i < paddocks.Count(); ++i) {
        TFWPaddock& paddock = *paddocks.GetPaddock(i);
        (void)paddock.History().Count();
        const TPaddockDayList& days = paddock.Paddock->Days();
        for (int d = 0; d < days.Count(); ++d) {
            (void)days.GetDay(d)->StatusAsString();
            (void)days.GetDay(d)->DayNumber();
        }
        (void)days.GetStatusByDate(first - 1);
        paddock.Paddock->SetSelected(i % 2 == 0);
    }
    for (std::int32_t day = first; day <= last; day += 7) {
        (void)paddocks.GetPreCover(day);
        (void)paddocks.GetPostCover(day, day + 6);
        (void)paddocks.GetEaten(day);
        (void)paddocks.GetGrown(day);
        (void)paddocks.GetCoverMin(day, day + 6);
        (void)paddocks.GetCoverMax(day, day + 6);
        (void)paddocks.GetPastureGrowth(day);
        (void)paddocks.GetSelCover(day);
        (void)paddocks.GetSelState(day);
        (void)wedge.GetPreGraze(day);
        (void)wedge.GetPreGrazeByRange(day, day + 6);
    }
    (void)paddocks.SelCaption();
    (void)paddocks.SelHistory().Count();
    (void)paddocks.LongestName();
    (void)paddocks.LongestStatus();
    paddocks.SortByName(false);
    paddocks.SortByBlock(true);
    paddocks.SortByStatus(first, false);
    paddocks.SortByCover(last, true);
    paddocks.ClearSelection();
    TFWSubMobList& groups = wedge.SubMobs();
    for (int i = 0; i < groups.Count(); ++i) {
        TWedgeSubMob& group = *groups.GetSubMob(i);
        (void)group.Name();
        (void)group.IsCurrent();
        (void)group.GetNumberByRange(first, last);
        TGrazingList& grazings = group.Grazings();
        (void)grazings.LongestPaddockName();
        (void)grazings.PaddockNameByHalfDate(2 * first + 1);
        for (int g = 0; g < grazings.Count(); ++g) {
            const TGrazing& grazing = *grazings.GetGrazing(g);
            (void)grazing.PaddockName1();
            (void)grazing.Coverx();
            const std::int32_t day = grazing.StartHalfDate / 2;
            if (day >= first && day <= last)
                (void)grazing.AvailableMass(day, wedge.GetPostGraze(day));
        }
        TGrazingRecordList& records = group.GrazingRecords();
        for (int r = 0; r < records.Count(); ++r) {
            TGrazingRecord& record = *records.GetRecord(r);
            (void)record.Area();
            (void)records.GetByDateTime(record.Date(), record.Time());
        }
        records.Resolve();
    }
    (void)groups.GetIntakeByRange(first, first + 9);
    tolerating([&] { groups.SetNumber(first, groups.GetNumber(first) + 3.0f); });
    tolerating([&] { groups.SetIntake(first, groups.GetIntake(first) * 1.1f + 0.5f); });
    wedge.SetRotationByRange(first, first + 9, wedge.GetRotation(first) + 1.0f);
    wedge.SetPostGraze(first + 10, wedge.GetPostGraze(first) - 50.0f);
    wedge.InitialiseDates();
    wedge.Touch();
    wedge.Run();
}

struct FarmFixture {
    FarmFixture() : root(nullptr) {}
    TFarmData root;
};

// The farm's growth curves as the comparison screen reads them.
void useCurves(TPastureSiteList& curves) {
    (void)curves.NextColor();
    for (int i = 0; i < curves.Count(); ++i) {
        TPastureSite& site = *curves.GetSite(i);
        (void)site.Name1();
        (void)site.TotDMAsString();
        (void)site.YAxisRange();
        (void)site.DrawColor();
        for (int month = 1; month <= 12; ++month)
            for (int part = 0; part <= 3; ++part) {
                (void)site.HasData(month, part);
                (void)site.GetByMonth(month, part);
                (void)site.GetRange(month, part);
            }
    }
}

// The transfers linked as after a load, and the sales and transfers valued over the run.
void useTransfers(TFarmData& root, TFarm& farm) {
    root.ResolveAllTransfers();
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        (void)mobs.WorksMeanCwt();
        (void)mobs.StoreIncome();
        for (int m = 0; m < mobs.Count(); ++m) {
            TEventSet& all = mobs.GetMob(m)->Events().All();
            (void)all.SaleIncome();
            (void)all.GetAvgSalePrice(TSaleDest::sdWorks, 1);
            (void)all.PurchaseCostPerKgLwt();
        }
    }
}

// Every dairy mob's diet: groups over the run, pasture quality from the blocks, a year move
// there and back.
void useDiets(TPlan& plan, const TMonthRange& run) {
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            if (!dairy) continue;
            TDairyIntake& intake = dairy->Intake();
            intake.UpdatePastureQual();
            for (int i = 0; i < run.Months().Count(); ++i) {
                const std::int32_t code = run.Months().GetMonth(i)->Code();
                (void)intake.Diet().GetMD(TDairyState::dsAll, code, 0);
                (void)intake.Supp().GetNDF(TDairyState::dsLact, code, 2);
                (void)intake.GetPastQual(code, 0);
            }
            intake.MoveYear(1);
            intake.MoveYear(-1);
        }
    }
}

// The plan's supplements: demands, feeding, every inventory with its sums, a year move there
// and back.
void useSupplements(TPlan& plan, const TMonthRange& run) {
    TSupplementList& supplements = plan.Supps();
    supplements.Refresh();
    (void)supplements.MaxDemand();
    (void)supplements.Cost();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& supplement = *supplements.GetSupp(i);
        const TSuppPeriodSet& all = supplement.Periods().All();
        (void)all.Turnover();
        (void)all.PctBought();
        (void)all.FirstDeficitMonth();
        (void)all.CloseCapValue();
        (void)supplement.IsEmpty();
        (void)supplement.PaidFor();
        if (const TMonth* first = run.Months().First())
            (void)supplement.GetTotalPctOfDemand(first->Code(), 1);
        supplement.MoveYear(1);
        supplement.MoveYear(-1);
    }
}

// The older covers of the plan: each event's captions, counts and net growth, the master
// paddocks' walk renumbering, a year move, and the copies to and from the cover log.
void useOldCovers(TPlan& plan) {
    TOldCoverData& old = plan.OldCovers();
    TCoverEventList1& events = old.Events();
    for (int i = 0; i < events.Count() && i < 64; ++i) {
        TCoverEvent1& event = *events.GetEvent(i);
        (void)event.Caption();
        (void)event.Warning();
        (void)event.AllPaddocks();
        (void)event.NetGrowth();
        (void)event.Source1();
        for (int k = 0; k < event.Paddocks().Count(); ++k)
            (void)event.Paddocks().GetPaddock(k)->Area();
    }
    TMasterPaddockList& masters = old.Paddocks();
    if (masters.Any()) masters.GetPaddock(masters.Count() - 1)->SetWalkOrder(1);
    (void)masters.LongestName();
    // The copies last, leaving the older covers in step with the log as the write expects.
    old.MoveYear(1);
    old.CopyFromCoverLog(plan.Covers());
    old.CopyToCoverLog(plan.Covers());
}

// Every dairy mob's calvings: best numbers under the years' totals, the calf rules of the run's
// calving years applied, the calving-in views of those years, a year move there and back.
void useCalvings(TPlan& plan, const TMonthRange& run) {
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            if (!dairy) continue;
            TCalvingOut& out = dairy->CalvingOut();
            for (int y = 0; y < out.Count(); ++y) {
                TCalvingRecordList& records = out.GetYear(y)->Records();
                for (int i = 0; i < records.Count(); ++i) (void)records.GetRecord(i)->NumBest();
                (void)records.GetNumberBetween(run.StartDateInt(), run.EndDateInt());
            }
            for (std::int32_t year = run.StartYear(); year <= run.EndYear(); ++year) {
                TDairyMating* mating = dairy->Events().FindMatingByCalvingYear1(year);
                if (!mating) continue;
                TCalvingYear& calvings = out.GetByYear(year);
                mating->CalvingMobFemale1().ApplyToCalvingRecords(calvings, true);
                mating->CalvingMobMale1().ApplyToCalvingRecords(calvings, false);
                TCalvingInYear& views = dairy->CalvingIn().Years().GetByYear(year);
                for (TCalfPeriodList* view :
                     {&views.Months(), &views.SubMonths(), &views.Weeks(), &views.Days(),
                      &views.SaleMonths(), &views.SaleSubMonths(), &views.SaleWeeks(),
                      &views.SaleDays()})
                    (void)view->Total();
            }
            out.MoveYear(1);
            out.MoveYear(-1);
            dairy->CalvingIn().MoveYear(1);
            dairy->CalvingIn().MoveYear(-1);
        }
    }
}

void useFarm(MemoryStream& s) {
    static FarmFixture fixture;
    TFarm* farm = fixture.root.AddFarm();
    try {
        farm->ReadStreamZipped(s);
        const double before = UndoNow();
        farm->SaveSnapshot();
        TCalendar& cal = *farm->FarmCal();
        tolerating([&] { useRange(*cal.Run()); });
        tolerating([&] { useRange(*cal.Display()); });
        const TMonthRange& run = *cal.Run();
        tolerating([&] {
            for (int i = 0; i < run.Months().Count(); ++i)
                (void)farm->Target().GetTargetCover(run.Months().GetMonth(i)->Code());
        });
        tolerating([&] {
            if (TPlan* plan = farm->Plan())
                for (std::int32_t day = run.StartDateInt(); day <= run.EndDateInt(); day += 7)
                    (void)plan->ActualNetMilk().GetValueAt(day);
        });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useDecay(*plan, run);
            if (TPlan* plan = farm->Plan()) useLandEvents(*plan, run);
        });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useDiets(*plan, run);
        });
        tolerating([&] { useFeeds(farm->Feeds()); });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useSupplements(*plan, run);
        });
        tolerating([&] { useContracts(*farm); });
        tolerating([&] { useCurves(farm->PastureCurves()); });
        tolerating([&] { usePrices(*farm, run); });
        tolerating([&] { useExpensePlans(*farm); });
        tolerating([&] { useTransfers(fixture.root, *farm); });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useOldCovers(*plan);
        });
        tolerating([&] { useMatings(*farm); });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useCalvings(*plan, run);
        });
        tolerating([&] {
            if (TPlan* plan = farm->Plan()) useWedge(*plan, run);
        });
        writeBack(*farm, []() -> TUndoObject& {
            static FarmFixture* again = nullptr;
            delete again;
            again = new FarmFixture;
            return *again->root.AddFarm();
        });
        farm->Undo(before);
    } catch (const Error&) {
    }
    fixture.root.Farms().CloseItem(fixture.root.Farms().IndexOf(farm));
}

// The cloud connection's legacy bodies of both versions and its tagged form: whatever the bytes
// hold, the session's user and target stay as they were, and the written form reads again.
void useCloudConnect(const MemoryStream& s) {
    TCloudConnect connect(nullptr);
    connect.SetUserID(5);
    connect.SetTargetDB(3);
    for (const int form : {0, 1, 2}) {
        MemoryStream copy(s.Bytes());
        try {
            if (form == 2)
                connect.ReadStream2(copy);
            else
                connect.ReadStreamVersion(copy, form == 0 ? 1001 : 1002);
        } catch (const Error&) {
        }
        if (connect.UserID() != 5 || connect.TargetDB() != 3) std::abort();
    }
    MemoryStream written;
    connect.WriteStream2(written);
    MemoryStream again(written.Bytes());
    TCloudConnect reader(nullptr);
    reader.ReadStream2(again);
}

// A farm's cloud identity in its legacy bodies (before and after the price date) and its tagged
// and JSON forms, the mirror and the usage counters, then the cache record: a read that fails
// leaves the record as it was, the calendar follows the flag, and what is written reads again.
void useCloudIdentity(const MemoryStream& s) {
    TFarm farm(nullptr);
    TCloudInfo& cloud = farm.Cloud();
    const auto stored = [&cloud] {
        MemoryStream out;
        cloud.WriteStream2(out);
        return out.Bytes();
    };
    for (const int form : {0, 1, 2, 3}) {
        MemoryStream copy(s.Bytes());
        const std::vector<std::uint8_t> before = stored();
        try {
            ReadingFileScope version;
            version.SetVersion(form == 0 ? 6502 : CurrentFileVersion);
            if (form < 2)
                cloud.ReadStream(copy);
            else if (form == 2)
                cloud.ReadStream2(copy);
            else
                cloud.ReadJSON(copy);
        } catch (const Error&) {
            if (stored() != before) std::abort();  // a failed read changed the record
        }
        (void)cloud.RoleName();
        if (farm.FarmCal()->Monitoring() != cloud.IsMonitoring()) std::abort();
    }
    // A date read from hostile bytes may lie beyond what the text forms can write: the
    // system's error, as the program's save would give.
    tolerating([&] {
        for (const bool isLegacy : {false, true}) {
            MemoryStream written;
            if (isLegacy)
                cloud.WriteStream(written);
            else
                cloud.WriteStream2(written);
            written.Seek(0);
            TCloudInfo reader(nullptr);
            if (isLegacy)
                reader.ReadStream(written);
            else
                reader.ReadStream2(written);
        }
        MemoryStream json(cloud.ToJSON());
        TCloudInfo fromJSON(nullptr);
        fromJSON.ReadJSON(json);
    });

    // The mirror's farm list and the usage counters, in the manifest's oldest and current
    // versions: the lookups, counts, sorts and marks run over whatever was read.
    for (const std::int32_t version : {1000, CurrentCloudStreamVersion}) {
        for (const bool isLegacy : {false, true}) {
            TCloudFarmList farms(nullptr);
            TCloudActivityList activities(nullptr);
            MemoryStream copy(s.Bytes());
            try {
                const CloudStreamVersionGuard guard(version);
                if (isLegacy) {
                    farms.ReadStream(copy);
                    activities.ReadStream(copy);
                } else {
                    farms.ReadStream2(copy);
                    activities.ReadStream2(copy);
                }
            } catch (const Error&) {
            }
            // Texts of hostile dates may fail with the system's errors.
            tolerating([&] {
                (void)farms.UniqueName("New Farm");
                (void)farms.SelFarms();
                (void)farms.SelModels();
                (void)farms.UpdatedFileCount();
                (void)farms.GetDownloadCount(true);
                farms.UpdateVisibility();
                farms.Sort();
                farms.UpdateFileStatus();
                for (int i = 0; i < farms.Count(); ++i) {
                    TCloudFarm& farm = *farms.GetFarm(i);
                    (void)farm.StatusAsString();
                    (void)farm.PriceFileCode();
                    farm.Folders().EnsureReservedFoldersExist();
                    for (int j = 0; j < farm.Folders().Count(); ++j) {
                        TCloudFolder& folder = *farm.Folders().GetFolder(j);
                        (void)folder.CaptionWithCount();
                        for (int k = 0; k < folder.Models().Count(); ++k) {
                            TCloudModel& model = *folder.Models().GetModel(k);
                            (void)model.IsContention();
                            (void)model.LockCaption();
                            for (int f = 0; f < model.Files().Count(); ++f) {
                                TCloudFile& file = *model.Files().GetFile(f);
                                (void)file.MonthAsString();
                                (void)file.ModifiedAsString();
                                (void)file.NoteCaption();
                            }
                        }
                    }
                }
                farms.MarkAllFarms();
                farms.MarkAllModels();
                farms.DeleteMarkedFarms();
                for (int i = 0; i < activities.Count(); ++i)
                    (void)activities.GetActivity(i)->DBCode();
            });
            tolerating([&] {
                MemoryStream written;
                farms.WriteStream2(written);
                written.Seek(0);
                TCloudFarmList again(nullptr);
                again.ReadStream2(written);
            });
        }
    }

    TCloudCache cache(nullptr);
    for (const bool isLegacy : {false, true}) {
        MemoryStream copy(s.Bytes());
        try {
            if (isLegacy)
                cache.ReadStream(copy);
            else
                cache.ReadStream2(copy);
        } catch (const Error&) {
        }
        (void)cache.SavedDir();
        (void)cache.Portable();
    }

    // The whole cloud state as a manifest holds it, in training mode so that no cache folder is
    // made or set aside: the user texts, selection and prices over what was read, the prices
    // written back and read again (the cache record's writer would make the folder).
    for (const bool isLegacy : {false, true}) {
        TCloudData state(nullptr, true);
        state.Connect().SetTraining(true);
        MemoryStream copy(s.Bytes());
        try {
            if (isLegacy)
                state.ReadStream(copy);
            else
                state.ReadStream2(copy);
        } catch (const Error&) {
        }
        tolerating([&] {
            (void)state.UserCompany();
            (void)state.UserInitials();
            (void)state.UserDisplayName();
            (void)state.SelFolder();
            (void)state.UpdatedFileCount();
            (void)state.Prices().UpdateCount();
            for (int i = 0; i < state.Prices().Count(); ++i)
                (void)state.Prices().GetByCode(state.Prices().GetPrice(i)->PriceCode());
            MemoryStream written;
            state.Prices().WriteStream(written);
            written.Seek(0);
            TCloudPriceList again(nullptr);
            again.ReadStream(written);
        });
    }
}

}  // namespace

// A growth-history reply of the cloud service, then the season curves, mean and range it gives.
void usePastureHistory(const MemoryStream& stream) {
    TPastureLibrary library(nullptr);
    TPGRegion& region = library.History().Add("Farm");
    const bool isAccepted = region.ParseXML(stream.AsString());
    if (!isAccepted && region.Count() != 0) std::abort();  // refused whole
    region.AddMean();
    region.AddSpread();
    for (int s = 0; s < region.Count(); ++s) {
        TPastureSite& site = *region.GetSite(s);
        (void)site.TotDM();
        (void)site.YAxisRange();
        for (int month = 1; month <= 12; ++month) (void)site.GetRange(month, 1);
    }
}

// A whole archive, as the downloaded help is unpacked: within the caps or the archive's error.
void useArchive(const MemoryStream& stream) {
    try {
        std::size_t total = 0;
        for (const ZipEntry& entry : UnzipAllEntries(stream.Bytes())) total += entry.Content.size();
        if (total > ZipEntryCapFor(stream.Size())) std::abort();
    } catch (const FileError&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte chooses a tree of series, histogram and calendar, a whole farm, (2) the
    // cloud connection, (4) a farm's cloud identity and the cache record, (6) a whole archive or
    // (8) a growth-history reply.
    MemoryStream stream(std::vector<std::uint8_t>(data + 1, data + size));
    if (data[0] == 2)
        useCloudConnect(stream);
    else if (data[0] == 4)
        useCloudIdentity(stream);
    else if (data[0] == 6)
        useArchive(stream);
    else if (data[0] == 8)
        usePastureHistory(stream);
    else if (data[0] & 1)
        useFarm(stream);
    else
        useTree(stream);
    return 0;
}
