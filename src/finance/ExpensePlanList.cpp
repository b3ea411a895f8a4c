/*
 * Keeps the farm's expense plans, fills in the built-in ones from fixed tables, merges plans from
 * another list and converts older files. A plan is identified by its name and regional flag
 * together, and appendPlan creates the named ones and empties the sorted cache. The built-in fill
 * leaves existing seasons alone, so it can run again on a filled list. The sorted cache holds
 * plain pointers to plans the list owns, which is why changes and reads clear it.
 */
#include "finance/ExpensePlanList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseBreeding.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "herd/DairyBreeding.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "stock/LocalPrices.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace verdane {

const ClassInfo& TExpensePlanList::Info = RegisterClass<TExpensePlanList>("TExpensePlanList");

namespace {

using namespace expense_line;

enum Unit : int { PerCow, PerHa };

struct DefaultLine {
    int line;
    Unit unit;
    float value;
};

// A line of the regional seasons: its unit and its value in each region, in region order.
constexpr float Unset = -1.0f;
struct RegionalLine {
    int line;
    Unit unit;
    float values[8];
};

// The position of a name here is the column index into RegionalLine::values and must agree with
// the Canterbury constant. TExpensePlan::SortIndex holds the same names in the same order; a name
// changed in one place only would make that regional plan sort at 99.
constexpr const char* Regions[8] = {
    "Northland",           "Waikato",    "Bay of Plenty", "Taranaki",
    "Hawkes Bay/Manawatu", "West Coast", "Canterbury",    "Southland"};
constexpr int Canterbury = 6;

// The "Default" plan's 2013 season.
constexpr DefaultLine DefaultPlan[] = {
    {Wages, PerCow, 210.0f},   {MgtWage, PerCow, 20.0f},      {Electricity, PerCow, 37.0f},
    {RunOff, PerHa, 27.0f},    {RunOffAdj, PerHa, 37.0f},     {Regrassing, PerHa, 5.0f},
    {Grazing, PerHa, 2.0f},    {FertExclN, PerHa, 420.0f},    {Nitrogen, PerHa, 10.87f},
    {Irrigation, PerHa, 4.0f}, {WeedPest, PerHa, 26.0f},      {Vehicles, PerHa, 180.0f},
    {Fuel, PerHa, 0.0f},       {RMLand, PerHa, 254.0f},       {Freight, PerCow, 17.0f},
    {Admin, PerHa, 118.0f},    {Insurance, PerHa, 57.0f},     {ACC, PerHa, 31.0f},
    {Rates, PerHa, 119.0f},    {Depreciation, PerHa, 291.0f},
};

// Each row reads across the regions: Wages is 210 per cow in Northland (column 0) and 283 in
// Canterbury (column 6).
constexpr RegionalLine Season2012[] = {
    {Wages, PerCow, {210, 210, 197, 136, 211, 192, 283, 242}},
    {MgtWage, PerCow, {184, 20, 142, 216, 116, 133, 56, 90}},
    {Health, PerCow, {70, 73, 84, 68, 71, 69, 84, 75}},
    {Breeding, PerCow, {45, 42, 44, 47, 41, 40, 45, 44}},
    {ShedCost, PerCow, {22, 18, 20, 23, 22, 18, 23, 25}},
    {Electricity, PerCow, {37, 37, 44, 39, 37, 41, 36, 45}},
    {Grazing, PerCow, {28, 110, 94, 79, 95, 72, 192, 223}},
    {RunOff, PerHa, {35, 27, 93, 32, 116, 65, 88, 84}},
    {RunOffAdj, PerHa, {97, 37, 49, 24, 120, 76, 139, 118}},
    {FertExclN, PerHa, {431, 420, 572, 179, 478, 601, 676, 494}},
    {Irrigation, PerHa, {4, 4, 15, 0, 35, 6, 213, 14}},
    {Regrassing, PerHa, {54, 58, 63, 35, 38, 33, 100, 70}},
    {WeedPest, PerHa, {44, 26, 42, 33, 33, 39, 37, 27}},
    {Vehicles, PerHa, {176, 180, 202, 203, 194, 202, 195, 154}},
    {Fuel, PerHa, {0, 0, 0, 0, 0, 0, 0, 0}},
    {RMLand, PerHa, {243, 254, 301, 297, 297, 261, 385, 273}},
    {RMPlant, PerHa, {0, 0, 0, 0, 0, 0, 0, 0}},
    {Freight, PerCow, {16, 17, 27, 17, 18, 20, 12, 18}},
    {Admin, PerHa, {91, 118, 134, 145, 108, 89, 131, 105}},
    {Insurance, PerHa, {47, 57, 55, 67, 64, 61, 76, 51}},
    {ACC, PerHa, {23, 31, 42, 27, 38, 29, 36, 28}},
    {Rates, PerHa, {72, 119, 116, 101, 125, 69, 68, 79}},
    {Depreciation, PerHa, {291, 291, 356, 392, 270, 371, 575, 459}},
};

// Units can differ from the 2012 table: Freight is per hectare here and per cow there, so figures
// cannot be moved between the tables without checking the unit.
constexpr RegionalLine Season2013[] = {
    {Wages, PerCow, {151, 231, 203, 190, 257, 212, 250, 242}},
    {MgtWage, PerCow, {227, 135, 150, 197, 133, 137, 133, 90}},
    {Health, PerCow, {75, 82, 82, 87, 86, 64, 83, 75}},
    {Breeding, PerCow, {44, 44, 43, 60, 50, 45, 46, 44}},
    {ShedCost, PerCow, {25, 18, 19, 23, 28, 20, 39, 25}},
    {Electricity, PerCow, {38, 41, 48, 39, 47, 38, 37, 45}},
    {Conservation, PerCow, {24, 183, 189, 58, 252, 184, 325, 261}},
    {FeedCrop, PerCow, {36, Unset, Unset, 12, 24, 8, Unset, 19}},
    {BoughtFeed, PerCow, {179, 133, 137, 319, 65, 86, 67, 38}},
    {CalfFeed, PerCow, {4, 4, 4, 4, 4, 4, 4, 4}},
    {Grazing, PerCow, {44, 144, 71, 83, 110, 106, 222, 223}},
    {RunOff, PerHa, {44, 82, 66, 59, 221, 66, 34, 84}},
    {RunOffAdj, PerHa, {133, 39, 92, 67, 114, 72, 246, 118}},
    {FertExclN, PerHa, {536, 564, 589, 606, 568, 724, 704, 494}},
    {Irrigation, PerHa, {0, 4, 15, 0, 15, 0, 10, 14}},
    {Regrassing, PerHa, {51, 54, 63, 22, 43, 47, 51, 70}},
    {WeedPest, PerHa, {39, 25, 37, 33, 44, 47, 36, 27}},
    {Vehicles, PerHa, {221, 210, 258, 252, 261, 250, 206, 154}},
    {Fuel, PerHa, {0, 0, 0, 0, 0, 0, 0, 0}},
    {RMLand, PerHa, {288, 353, 376, 388, 345, 343, 416, 273}},
    {RMPlant, PerHa, {0, 0, 0, 0, 0, 0, 0, 0}},
    {Freight, PerHa, {34, 37, 69, 50, 58, 93, 72, 18}},
    {Admin, PerHa, {93, 147, 122, 149, 157, 87, 90, 105}},
    {Insurance, PerHa, {54, 51, 58, 75, 60, 75, 66, 51}},
    {ACC, PerHa, {38, 45, 38, 38, 47, 35, 39, 28}},
    {Rates, PerHa, {70, 133, 139, 103, 158, 60, 74, 79}},
    {Depreciation, PerHa, {247, 287, 330, 392, 290, 358, 415, 459}},
};

// The unit decides which setter receives the value, so the tables can mix lines per cow and per
// hectare.
void setLine(TExpenseYear& year, int line, Unit unit, float value) {
    TExpenseField& field = year.GetInternalField(line);
    if (unit == PerCow)
        field.SetPerCow(0, value);
    else
        field.SetPerHa(0, value);
}

void fillRegionalSeason(TExpenseYear& year, std::int32_t season, int region) {
    // A generic lambda, because the two tables are arrays of different lengths and therefore of
    // different types.
    const auto fill = [&](const auto& rows) {
        for (const RegionalLine& row : rows) {
            const float value = row.values[region];
            // Unset leaves the line untouched, whereas a zero is stored. For Waikato in 2013
            // FeedCrop is skipped, but Fuel is written as 0. The exact comparison works because
            // the tables hold the very same constant.
            if (value == Unset) continue;
            // Canterbury's run-off lease of 2013 is published per cow.
            const bool perCow = row.unit == PerCow ||
                                (season == 2013 && region == Canterbury && row.line == RunOff);
            // For Canterbury in 2013 the RunOff value 34 is stored per cow, while Southland's 84
            // in the same row stays per hectare.
            setLine(year, row.line, perCow ? PerCow : PerHa, value);
        }
    };
    // Any season other than 2012 takes the 2013 table; AddDairyNZPlans passes just these two. A
    // further season needs its own branch here as well as its table.
    if (season == 2012)
        fill(Season2012);
    else
        fill(Season2013);
}

}  // namespace

TExpensePlanList::TExpensePlanList(TUndoObject* parent) : TFarmList(parent, &TExpensePlan::Info) {}

// The cast relies on the constructor, which gives the base list TExpensePlan as its item class.
TExpensePlan* TExpensePlanList::GetPlan(int i) const {
    return static_cast<TExpensePlan*>(GetItem(i));
}

// An index outside the list goes straight to GetPlan, so both accessors fail in the same way.
// Otherwise the cache is rebuilt in full when it is too short, after which it has Count() entries
// and i is a valid index.
TExpensePlan* TExpensePlanList::GetSortedPlan(int i) {
    if (i < 0 || i >= Count()) return GetPlan(i);
    if (static_cast<std::size_t>(i) >= m_sorted.size()) {
        std::vector<std::pair<std::pair<int, std::string>, TExpensePlan*>> keyed;
        keyed.reserve(static_cast<std::size_t>(Count()));
        // The key is region index, then upper-cased name. Plans "Default", "budget" and "Waikato"
        // come out as "Waikato" (1), "budget" (99, BUDGET), "Default" (99, DEFAULT); without the
        // upper-casing "budget" would follow "Default".
        for (int p = 0; p < Count(); ++p)
            keyed.push_back({{GetPlan(p)->SortIndex(), UpperCase(GetPlan(p)->Name())}, GetPlan(p)});
        // Only the key is compared, not the plan pointer, so that the stable sort can keep list
        // order among equal keys.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        m_sorted.clear();
        for (const auto& entry : keyed) m_sorted.push_back(entry.second);
    }
    return m_sorted[static_cast<std::size_t>(i)];
}

// The flag is part of the identity: a user's plan called "Waikato" is never returned for the
// regional one, and the other way round. The name comparison is case-sensitive.
TExpensePlan* TExpensePlanList::FindOrCreateByName(std::string_view name, bool regional) {
    for (int i = 0; i < Count(); ++i) {
        TExpensePlan* plan = GetPlan(i);
        if (plan->SystemDNZ() == regional && plan->Name() == name) return plan;
    }
    return appendPlan(name, regional);
}

// Adds without looking for a plan of the same name, so callers that want no duplicates must search
// first. The list owns the returned plan.
TExpensePlan* TExpensePlanList::appendPlan(std::string_view name, bool regional) {
    auto* plan = static_cast<TExpensePlan*>(AddItem());
    plan->SetName(name);
    plan->SetSystemDNZ(regional);
    m_sorted.clear();
    return plan;
}

// The name plays no part: a user's plan that stands before "Default" in the list is the one
// returned.
TExpensePlan* TExpensePlanList::Default() {
    for (int i = 0; i < Count(); ++i)
        if (!GetPlan(i)->SystemDNZ()) return GetPlan(i);
    return Any() ? GetPlan(0) : nullptr;
}

void TExpensePlanList::EnsureDefaultPlans() {
    if (!Any()) AddDefaultPlans();
}

void TExpensePlanList::AddDefaultPlans() {
    AddDefaultPlan();
    AddDairyNZPlans();
}

void TExpensePlanList::AddDefaultPlan() {
    TExpensePlan* plan = FindOrCreateByName("Default", false);
    // An existing 2013 season is kept as it is, so edits to it survive a repeated call.
    if (plan->Years().GetYearExists(2013)) return;
    TExpenseYear* year = plan->Years().AddBlankYear();
    year->SetYear(2013);
    for (const DefaultLine& row : DefaultPlan) setLine(*year, row.line, row.unit, row.value);
    year->SetModelFlags();
}

void TExpensePlanList::AddDairyNZPlans() {
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    for (int region = 0; region < 8; ++region) {
        TExpensePlan* plan = FindOrCreateByName(Regions[region], true);
        for (const std::int32_t season : {2012, 2013}) {
            // Tested season by season, so a regional plan that has only 2012 still gains 2013.
            if (plan->Years().GetYearExists(season)) continue;
            TExpenseYear* year = plan->Years().AddBlankYear();
            year->SetYear(season);
            fillRegionalSeason(*year, season, region);
            year->SetModelFlags();
        }
    }
}

// With false the question is reversed: whether the list holds a plan that is not regional.
bool TExpensePlanList::GetAnyDairyNZ(bool regional) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPlan(i)->SystemDNZ() == regional) return true;
    return false;
}

// This and the three methods after it use no list state; each passes the question to the given
// plan.
float TExpensePlanList::GetArea(TPlan& plan) {
    return plan.DenomArea();
}
float TExpensePlanList::GetCows(std::int32_t c, TPlan& plan) {
    return plan.GetDenomCows(c);
}
float TExpensePlanList::GetMS(std::int32_t c, TPlan& plan) {
    return plan.GetDenomMS(c);
}
float TExpensePlanList::GetVol(std::int32_t c, TPlan& plan) {
    return plan.GetDenomVol(c);
}

void TExpensePlanList::UpdateFrom(const TExpensePlanList& source) {
    // The first plan of each name and flag, kept as plans are added, so that a merge costs one
    // pass over each list.
    std::map<std::pair<std::string, bool>, TExpensePlan*> byName;
    // Runs backwards so that the earliest plan is written last and wins. With equal plans at 0 and
    // 3, the entry for 3 is replaced by the one for 0, the plan FindOrCreateByName would find.
    for (int i = Count() - 1; i >= 0; --i)
        byName[{GetPlan(i)->Name(), GetPlan(i)->SystemDNZ()}] = GetPlan(i);
    for (int i = 0; i < source.Count(); ++i) {
        const TExpensePlan& from = *source.GetPlan(i);
        // The lookup inserts a null entry for an unknown key. Because plan is a reference into the
        // map, the assignment below records the new plan, and a later source plan with the same
        // key merges into it instead of being appended again.
        TExpensePlan*& plan = byName[{from.Name(), from.SystemDNZ()}];
        if (!plan) plan = appendPlan(from.Name(), from.SystemDNZ());
        if (from.SystemDNZ()) {
            plan->Years().UpdateFrom(from.Years());
            continue;
        }
        for (int y = 0; y < from.Years().Count(); ++y) {
            TExpenseYear& season = *from.Years().GetYear(y);
            // A season already present wins over the received one, so a user's figures are not
            // overwritten.
            if (plan->Years().GetYearExists(season.Year())) continue;
            plan->Years().FindOrCreateByYear(season.Year())->Assign(season);
        }
    }
}

// Does nothing without a farm. The farm's prices do not vary by plan or season, so the seasons
// treated here all end up with the same rates, replacing what they held.
void TExpensePlanList::UpdateModelPrices() {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!farm) return;
    TLocalPrices& prices = farm->Prices();
    for (int p = 0; p < Count(); ++p) {
        TExpensePlan& plan = *GetPlan(p);
        if (plan.SystemDNZ() || plan.System()) continue;
        for (int y = 0; y < plan.Years().Count(); ++y) {
            TExpenseModel& model = plan.Years().GetYear(y)->Model();
            // Rate k is read from price index 37 + k: rate 0 from 37, rate 2 from 39. The order of
            // the health rates must therefore match that of the price entries.
            for (int k = 0; k < TExpenseHealth::RateCount; ++k)
                model.Health().SetByIndex(k, prices.GetAnHealthNotUsed(37 + k));
            model.ShedCost().SetValue(prices.ShedCostNotUsed());
            model.Nitrogen().SetValue(prices.NPriceNotUsed());
            model.Regrass().SetValue(prices.RegrassCostNotUsed());
            model.SetInterestRate(prices.InterestRateNotUsed());
            TExpenseBreeding& breeding = model.Breeding();
            // Breeding costs come from the farm's breeding methods, not from its price object.
            const TDairyBreeding& methods = farm->Breeding();
            breeding.AI().SetValue(methods.AI().CostNotUsed().Value());
            breeding.ET().SetValue(methods.ET().CostNotUsed().Value());
            breeding.Sexed().SetValue(methods.Sexed().CostNotUsed().Value());
            breeding.Natural().SetValue(methods.Natural().CostNotUsed().Value());
        }
    }
}

void TExpensePlanList::Change() {
    // Cleared before the notification, so that a listener asking for the sorted order gets a fresh
    // one.
    m_sorted.clear();
    TFarmList::Change();
}

void TExpensePlanList::ReadStream(MemoryStream& s) {
    // Cleared before the read because the cached pointers belong to the old contents, and again
    // afterwards in case the order was asked for while plans were still arriving.
    m_sorted.clear();
    if (ReadFileVersion() >= 6602)
        TFarmList::ReadStream(s);
    else
        readOldYears(s);
    m_sorted.clear();
}

// Reads the old year list into a temporary holder plan, then gives each year a plan of its own.
// Two old years with the same name become two plans, since appendPlan does not merge.
void TExpensePlanList::readOldYears(MemoryStream& s) {
    ClearWithoutUndo();
    auto* holder = static_cast<TExpensePlan*>(AddItem());
    holder->Years().ReadStream(s);
    // Stands in for years stored as 0: with a run starting in 2011 such a year becomes 2011.
    // Without a farm it stays 0.
    std::int32_t runYear = 0;
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) {
        int year = 0, month = 0, day = 0;
        DecodeDate(farm->Cal()->Run()->StartDate(), year, month, day);
        runYear = year;
    }
    const TExpenseYearList& old = holder->Years();
    for (int i = 0; i < old.Count(); ++i) {
        TExpenseYear& oldYear = *old.GetYear(i);
        TExpensePlan* plan = appendPlan(oldYear.OldName(), oldYear.OldSystemDNZ());
        TExpenseYear* season = plan->Years().AddBlankYear();
        {
            // The inner braces limit the guard to the copy.
            const CurrentVersionGuard current;
            season->Assign(oldYear);
        }
        const std::int32_t oldSeason = oldYear.OldYear();
        // Set after Assign, so the copy cannot overwrite the chosen year.
        season->SetYear(oldSeason != 0 ? oldSeason : runYear);
    }
    // The holder has to stay until here, because old refers to the year list it owns.
    CloseItem(IndexOf(holder));
    // Runs last so that it sees the converted plans: a regional "Waikato" that came with 2012
    // keeps it and gains only 2013.
    AddDefaultPlans();
}

void TExpensePlanList::ReadStream2(MemoryStream& s) {
    m_sorted.clear();
    TFarmList::ReadStream2(s);
    m_sorted.clear();
}

char TExpensePlanList::ReadJSON(MemoryStream& s) {
    m_sorted.clear();
    const char end = TFarmList::ReadJSON(s);
    m_sorted.clear();
    return end;
}

}  // namespace verdane
