/*
 * Builds the report blocks that set the farms of a comparison beside each other, month by month.
 * Each Build wraps its own module in a DSGrid, lets layOut clear and shape it, and then writes
 * figures into the cells, in most blocks through forEachRun. Groups are addressed by number, so
 * the order of captions given to layOut and the numbers given to figure must agree. Look-ups
 * shifted by years depend on an offset stored in the lists themselves, which has to be copied from
 * the plan's stock periods to the mobs and supplements before they are read.
 */
#include "indicators/CompareDairySumm.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "dairy/Feed.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmWalks.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/NewDryOff.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/CompoundField.h"
#include "model/SimpleField.h"
#include "model/TransactionField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace verdane {

namespace {

// A group of rows, one per farm, and its captions.
struct DSGroup {
    std::string caption1;
    // Goes on the row of the group's second farm and is never bold; empty means no second line.
    std::string caption2{};
    bool bold = true;
};

// Columns 0 to 4 carry the group caption and 5 to 7 the farm name. Each month then takes two
// columns, so 12 months make a block 32 columns wide.
constexpr int DSFirstMonthColumn = 8;

// The block's grid as the common layout gives it; figures are written into it afterwards.
class DSGrid {
public:
    // The month list is held by reference and the farm count is taken once, so neither the display
    // period nor the farms may change while the grid is in use.
    DSGrid(TReportModule& module, TFarmData& data, bool IsOffset)
        : m_module(module),
          m_data(data),
          m_isOffset(IsOffset),
          m_months(data.Cal().Display()->Months()),
          m_farms(data.Farms().Count()) {}

    const TMonthList& months() const { return m_months; }
    int farmCount() const { return m_farms; }
    TFarm& farm(int j) const { return *m_data.Farms().GetFarm(j); }
    bool IsOffset() const { return m_isOffset; }

    // Clears the module and lays out the header, captions, farm names and frame.
    void layOut(const std::string& title, const std::vector<DSGroup>& groups) {
        // Wipes whatever the module held, so figures can only be written after this call.
        m_module.Clear();
        const int monthCount = m_months.Count();
        const int columns = 2 * monthCount + DSFirstMonthColumn;
        // One header row and then a row for each farm in each group: 5 groups of 3 farms make 16
        // rows. All cells are created first, because most of the steps below use GetCell's result
        // without testing it.
        const int rows = 1 + static_cast<int>(groups.size()) * m_farms;
        for (int c = 0; c < columns; ++c) {
            TRMCol& col = m_module.Add();
            for (int r = 0; r < rows; ++r) col.Add();
        }
        for (int c = 0; c < columns; ++c) {
            TRMCell& cell = *m_module.GetCell(c, 0);
            cell.Shaded = true;
            cell.Bold = true;
        }
        TRMCell& titleCell = *m_module.GetCell(0, 0);
        titleCell.Text = title;
        titleCell.ColSpan = 8;
        for (int i = 0; i < monthCount; ++i) {
            const TMonth& month = *m_months.GetMonth(i);
            TRMCell& cell = *m_module.GetCell(DSFirstMonthColumn + 2 * i, 0);
            cell.Text = monthCount >= 15 ? month.Initial() : month.GetShortCaption1(m_isOffset);
            cell.ColSpan = 2;
        }
        for (int r = 1; r < rows; ++r) {
            m_module.GetCell(0, r)->ColSpan = 5;
            m_module.GetCell(5, r)->ColSpan = 3;
            for (int i = 0; i < monthCount; ++i)
                m_module.GetCell(DSFirstMonthColumn + 2 * i, r)->ColSpan = 2;
            for (int c = 0; c < columns; ++c) {
                // Column 6 lies within the farm name's span and keeps its frame flags as created,
                // here and in the group frame below.
                if (c == 6) continue;
                TRMCell& cell = *m_module.GetCell(c, r);
                cell.FrameTop = false;
                cell.FrameBottom = false;
            }
        }
        // Captions row by row of their group: with a single farm a second line falls on the
        // next group's first row, whose caption then replaces it, and the last group's falls
        // outside the block.
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // Row 0 is the header, so with 3 farms the group numbered 2 starts on row 7. Without
            // farms every group starts on row 1, which the block does not have, hence the test of
            // the cell.
            const int first = static_cast<int>(g) * m_farms + 1;
            if (TRMCell* cell = m_module.GetCell(0, first)) {
                cell->Text = groups[g].caption1;
                cell->Bold = groups[g].bold;
            }
            if (!groups[g].caption2.empty())
                if (TRMCell* cell = m_module.GetCell(0, first + 1)) {
                    cell->Text = groups[g].caption2;
                    cell->Bold = false;
                }
            for (int j = 0; j < m_farms; ++j)
                m_module.GetCell(5, first + j)->Text = farm(j).CompareName().ShortName;
            // With no farms the first row does not exist and the last would be the header, so no
            // frame may be drawn.
            if (m_farms == 0) continue;
            for (int c = 0; c < columns; ++c) {
                if (c == 6) continue;
                m_module.GetCell(c, first)->FrameTop = true;
                m_module.GetCell(c, first + m_farms - 1)->FrameBottom = true;
            }
        }
    }

    // A figure above 0 of month i, farm j and group g; anything else leaves the cell empty.
    void figure(int i, int j, int g, double value, const char* pattern = ",0") {
        // Written this way round, the test also rejects a NaN. It looks at the unrounded value, so
        // 0.3 is still written under a pattern without decimals.
        if (!(value > 0.0)) return;
        // With 4 farms, month 2, farm 1 and group 3 land in column 12, row 14; the last 1 added
        // steps over the header.
        m_module.GetCell(DSFirstMonthColumn + 2 * i, g * m_farms + j + 1)->Text =
            FormatFloat(pattern, value);
    }

    // Every month and farm whose run holds the month (shifted with IsOffset), with the farm's
    // working plan and the month's code.
    void forEachRun(
        const std::function<void(int i, int j, TPlan& plan, std::int32_t code)>& visit) {
        // Goes through the farms within each month. The code handed on is the displayed month's
        // own, not shifted, so a visitor has to look it up through the offset variants with the
        // same flag.
        for (int i = 0; i < m_months.Count(); ++i) {
            const std::int32_t code = m_months.GetMonth(i)->Code();
            for (int j = 0; j < m_farms; ++j) {
                TFarm& each = farm(j);
                if (!each.Cal()->Run()->GetMonthCodeInRangeOffset(code, m_isOffset)) continue;
                visit(i, j, *each.Plan(), code);
            }
        }
    }

private:
    TReportModule& m_module;
    TFarmData& m_data;
    bool m_isOffset;
    const TMonthList& m_months;
    int m_farms;
};

// The mobs' lists shift their look-ups by the plan's years, as the plan's own do.
void dsAlignMobs(TPlan& plan) {
    // The offset is written into the mobs' own lists and stays there after the block is built.
    // Lists left out would answer with whatever offset they last had.
    const std::int32_t years = plan.StockPeriods().AllUnits().OffsetYears();
    ForEachMob(plan, [years](TMob& mob) {
        mob.StockPeriods().AllUnits().SetOffsetYears(years);
        mob.MobPeriods().AllUnits().SetOffsetYears(years);
    });
}

// Covers the cows as well as the young stock: the stock numbers count mobs of this sex older than
// 24 months as milking or dry.
bool dsIsDairyHeifer(const TMob& mob) {
    return mob.MobClass().Sex().Sex() == TSexType::sxDairyHeifer;
}

}  // namespace

void TDSBlockLand::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Land", {{"Grazing Area", "ha"}, {"Crop Area", "ha"}});
    grid.forEachRun([&](int i, int j, TPlan& plan, std::int32_t code) {
        TLandPeriodSet* set = plan.LandPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
        // A month without a land period leaves both rows empty for that farm.
        if (!set) return;
        grid.figure(i, j, 0, set->Data().Area().Pasture());
        grid.figure(i, j, 1, set->Data().Area().Crop());
    });
}

void TDSBlockStockNumbers::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Stock Numbers", {{"Milking Cows"},
                                  {"Dry Cows"},
                                  {"Total Cows"},
                                  {"% Dry Cows"},
                                  {"Calving Cows"},
                                  {"R2 Heifers", "On Farm"},
                                  {"Heifer Calves", "On Farm"},
                                  {"Dry Cows", "Grazing Off"},
                                  {"R2 Heifers", "Grazing Off"},
                                  {"Heifer Calves", "Grazing Off"}});
    // Has to come before the visits, whose look-ups in the mobs' lists use the offset set here.
    for (int j = 0; j < grid.farmCount(); ++j) dsAlignMobs(*grid.farm(j).Plan());
    grid.forEachRun([&](int i, int j, TPlan& plan, std::int32_t code) {
        float milking = 0.0f;
        float dry = 0.0f;
        float dryOff = 0.0f;
        float calving = 0.0f;
        float r2On = 0.0f;
        float r2Off = 0.0f;
        float calvesOn = 0.0f;
        float calvesOff = 0.0f;
        ForEachMob(plan, [&](TMob& mob) {
            if (!dsIsDairyHeifer(mob)) return;
            // Ages rounded halves to even: 12.5 months is a calf, 13.5 an R2 heifer.
            const std::int64_t age = Round(mob.GetAge1(code));
            // The age is a whole number by now, so the two ranges meet without a gap. A mob
            // outside both, such as one of 25 months, is counted with the cows below.
            const bool calf = age >= -12 && age <= 12;
            const bool r2 = age >= 13 && age <= 24;
            if (!calf && !r2) {
                TMobPeriodSet* set =
                    mob.MobPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
                // Cow numbers are those of the month's last period, not a sum over its periods.
                if (TMobPeriod* last = set ? set->Last() : nullptr) {
                    milking += static_cast<float>(last->Lact().NumberTot());
                    dry += static_cast<float>(last->Dry().NumberTot());
                    dryOff += static_cast<float>(last->Dry().NumberOffFarm());
                }
                // Calvings come from the dairy's own records, so they are added even when the
                // month has no mob period. The year is the code without its last two digits:
                // 202407 gives 2024.
                if (auto* dairy = dynamic_cast<TDairy*>(&mob))
                    calving += static_cast<float>(dairy->CalvingOut()
                                                      .GetByYear(code / 100)
                                                      .Records()
                                                      .GetNumBestBySubMonth(code, 0));
                // Ends the visit for cows, so that they never reach the heifer and calf rows.
                return;
            }
            TStockPeriodSet* set =
                mob.StockPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
            if (!set) return;
            const float onFarm = set->Data().OnFarm().All().Number().Finish().Daily();
            // Includes the animals grazing off, so the difference is the number away: 120 in all
            // with 90 on the farm adds 30 to the off-farm row.
            const float all = set->Data().InclOffFarm().All().Number().Finish().Daily();
            (calf ? calvesOn : r2On) += onFarm;
            (calf ? calvesOff : r2Off) += all - onFarm;
        });
        // The group numbers from here on follow the order of the captions given to layOut above; a
        // caption inserted there moves every number after it.
        grid.figure(i, j, 0, milking);
        grid.figure(i, j, 1, dry);
        grid.figure(i, j, 2, milking + dry);
        // The first test keeps the division off zero. With 50 dry and 150 milking the row shows
        // 25.
        if (milking + dry > 0.0f && dry > 0.0f)
            grid.figure(i, j, 3, static_cast<double>(dry) * 100.0 / (milking + dry));
        grid.figure(i, j, 4, calving);
        grid.figure(i, j, 5, r2On);
        grid.figure(i, j, 6, calvesOn);
        grid.figure(i, j, 7, dryOff);
        grid.figure(i, j, 8, r2Off);
        grid.figure(i, j, 9, calvesOff);
    });
}

void TDSBlockTransactions::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Stock Movements",
                {{"Purchases"}, {"Sales"}, {"Transfers Out"}, {"Deaths"}, {"Dry Off"}});
    const TMonthList& months = grid.months();
    // Loops by itself instead of through forEachRun, which would test the run with the unshifted
    // code.
    for (int i = 0; i < months.Count(); ++i) {
        for (int j = 0; j < grid.farmCount(); ++j) {
            TFarm& farm = grid.farm(j);
            // This block shifts the month itself, by the farm's own year delta.
            const std::int32_t code = months.GetMonth(i)->Code() + (IsOffset ? farm.CalDelta() : 0);
            // The code is already shifted, so the plain look-ups are used from here on; the offset
            // variants would shift it a second time. For the same reason the mobs need no aligning
            // in this block.
            if (!farm.Cal()->Run()->GetMonthCodeInRange(code)) continue;
            TPlan& plan = *farm.Plan();
            // Without a stock period the first four rows stay empty, but the dry-offs below are
            // still counted, since they come from the mobs' events.
            if (TStockPeriodSet* set = plan.StockPeriods().AllUnits().GetMonthByCode(code, 0)) {
                const TStockSubData& all = set->Data().InclOffFarm();
                grid.figure(i, j, 0, all.Bought().Count());
                grid.figure(i, j, 1, all.Sold().Count());
                grid.figure(i, j, 2, all.TransferOut().Count());
                grid.figure(i, j, 3, all.Died().Count());
            }
            float driedOff = 0.0f;
            ForEachMob(plan, [&](TMob& mob) {
                if (!dsIsDairyHeifer(mob)) return;
                // A mob may have several dry-offs in a month; the numbers of all of them are added
                // up, over all the dairy mobs of the plan.
                TEventSet& events = mob.Events().GetMonthByCode(code, 0);
                for (int k = 0; k < events.Count(); ++k)
                    if (const auto* dryOff = dynamic_cast<const TNewDryOff*>(events.GetEvent(k)))
                        driedOff += static_cast<float>(dryOff->Sold());
            });
            grid.figure(i, j, 4, driedOff);
        }
    }
}

void TDSBlockPasture::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Pasture", {{"Cover", "kg DM/ha (end month)"}, {"Net Growth", "kg DM/ha/d"}});
    grid.forEachRun([&](int i, int j, TPlan& plan, std::int32_t code) {
        TModelPeriodSet* set =
            plan.ModelPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
        // Nothing is shown for a month the model has no period for.
        if (!set) return;
        TPastureData& pasture = set->Data().Pasture();
        grid.figure(i, j, 0, pasture.FinishCover());
        grid.figure(i, j, 1, pasture.Growth().Net2().DailyPerGrazeHa(), ",0.0");
    });
}

void TDSBlockSupp::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    const auto figureOf = [&](TPlan& plan, TSupplement& supplement, std::int32_t code) {
        // Supplements keep an offset of their own, which dsAlignMobs does not touch, so it is set
        // before each look-up.
        supplement.Periods().SetOffsetYears(plan.StockPeriods().AllUnits().OffsetYears());
        TSuppPeriodSet* set = supplement.Periods().GetMonthByCodeOffset(code, 0, IsOffset);
        if (!set) return 0.0f;
        // One block class serves two reports: OnHand selects the closing stock, otherwise the
        // amount consumed. The same choice decides below which names get a row, so the two reports
        // can list different supplements.
        return OnHand ? set->TotRawDMClose() : set->TotRawDMConsumed();
    };
    const auto isMilk = [](const TSupplement& supplement) {
        // A supplement without a feed counts as not being milk and is kept.
        const TFeed* feed = supplement.Feed();
        return feed && feed->IsMilk();
    };

    // The names are a member and outlive the call, so a second Build would otherwise add to the
    // rows of the first.
    FSupps.clear();
    // First pass, which only collects names and writes no cells. A supplement earns a row when at
    // least one farm has a figure above 0 for it in a displayed month, and the rows follow the
    // order in which the names are met, by month and then by farm.
    grid.forEachRun([&](int, int, TPlan& plan, std::int32_t code) {
        TSupplementList& supplements = plan.Supps();
        for (int s = 0; s < supplements.Count(); ++s) {
            TSupplement& supplement = *supplements.GetSupp(s);
            if (isMilk(supplement) || !(figureOf(plan, supplement, code) > 0.0f)) continue;
            const std::string name = supplement.Name();
            const std::string key = UpperCase(name);
            // Names that differ only in case share one row under the spelling met first: "Maize"
            // followed by "MAIZE" leaves just "Maize".
            if (std::none_of(FSupps.begin(), FSupps.end(),
                             [&key](const std::string& seen) { return UpperCase(seen) == key; }))
                FSupps.push_back(name);
        }
    });

    std::vector<DSGroup> groups;
    for (const std::string& name : FSupps) groups.push_back({name, "kg DM", false});
    // Can only be done now, as the number of rows depends on the names found. If there are none,
    // the block is left with its header alone.
    grid.layOut(OnHand ? "Supplements On Hand" : "Supplements Fed", groups);
    grid.forEachRun([&](int i, int j, TPlan& plan, std::int32_t code) {
        for (std::size_t g = 0; g < FSupps.size(); ++g) {
            // By exactly that name: another farm's supplement that differs in case shows none.
            auto* supplement = dynamic_cast<TSupplement*>(plan.Supps().FindByName(FSupps[g]));
            // The cast gives null both when the farm has no such name and when the entry found is
            // not a TSupplement. Milk is tested again because another farm may use the same name
            // for a milk feed.
            if (!supplement || isMilk(*supplement)) continue;
            grid.figure(i, j, static_cast<int>(g), figureOf(plan, *supplement, code));
        }
    });
}

void TDSBlockBCS::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Cow Condition",
                {{"Dries Average", "BCS (end month)"}, {"Milkers Average", "BCS (end month)"}});
    for (int j = 0; j < grid.farmCount(); ++j) dsAlignMobs(*grid.farm(j).Plan());
    grid.forEachRun([&](int i, int j, TPlan& plan, std::int32_t code) {
        // Scores are summed times the number of animals, so that large mobs weigh more: 10 cows at
        // 4.0 and 30 at 4.8 average 4.6, not 4.4.
        float dryCount = 0.0f;
        float drySum = 0.0f;
        float milkerCount = 0.0f;
        float milkerSum = 0.0f;
        ForEachMob(plan, [&](TMob& mob) {
            TMobPeriodSet* set =
                mob.MobPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
            // Unlike the stock numbers, this block does not test the sex of the mob;
            // GetZevareCountry for the month decides whether it takes part.
            if (!set || !set->Any() || !mob.GetZevareCountry(code, IsOffset)) return;
            TMobPeriod* last = set->Last();
            if (!last) return;
            const auto dry = static_cast<float>(last->Dry().NumberTot());
            dryCount += dry;
            drySum += dry * last->Dry().EndBCS();
            const auto milkers = static_cast<float>(last->Lact().NumberTot());
            milkerCount += milkers;
            milkerSum += milkers * last->Lact().EndBCS();
        });
        // The counts are tested to avoid dividing by zero, separately, so a month with only
        // milkers still shows their average.
        if (dryCount > 0.0f) grid.figure(i, j, 0, drySum / dryCount, ",0.0");
        if (milkerCount > 0.0f) grid.figure(i, j, 1, milkerSum / milkerCount, ",0.0");
    });
}

void TDSBlockMilk::Build(TFarmData& data, bool IsOffset) {
    DSGrid grid(*this, data, IsOffset);
    grid.layOut("Milk Solids",
                {{"By Month", "kg MS"}, {"Accumulated", "kg MS"}, {"Daily per ha", "kg MS/ha/d"}});
    const TMonthList& months = grid.months();
    // Farms are the outer loop here, the reverse of forEachRun, because the accumulated figure
    // runs through one farm's months in order and starts again at 0 for the next farm.
    for (int j = 0; j < grid.farmCount(); ++j) {
        TFarm& farm = grid.farm(j);
        TPlan& plan = *farm.Plan();
        float accumulated = 0.0f;
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            // A month outside the farm's run shows nothing and leaves the running total as it is.
            if (!farm.Cal()->Run()->GetMonthCodeInRangeOffset(code, IsOffset)) continue;
            plan.RefreshFinancial();
            TMilkPeriodSet* milk = plan.MilkPeriods().GetMonthByCodeOffset(code, 0, IsOffset);
            // A month without milk counts as 0, so its own cell stays empty while the accumulated
            // row repeats the total: 100, 0 and 50 accumulate to 100, 100 and 150.
            const float monthly = milk ? milk->Data().BestNetMilk().Solids().Total() : 0.0f;
            accumulated += monthly;
            grid.figure(i, j, 0, monthly);
            grid.figure(i, j, 1, accumulated);
            // This row is taken from the stock periods and is gross milk solids, while the two
            // rows above are net, so it cannot be derived from them by dividing by days and area.
            if (TStockPeriodSet* set =
                    plan.StockPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset))
                grid.figure(i, j, 2, set->Data().InclOffFarm().GrossMilkSolids().DailyPerFarmHa(),
                            ",0.00");
        }
    }
}

}  // namespace verdane
