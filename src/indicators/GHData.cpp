/*
 * Works out greenhouse gas emissions for a mob, enterprise, species group, plan, block or all
 * farms, by month, by third of a month and over the display range. Each fill first builds empty
 * periods from the calendar, then adds stock and, where the source has blocks, nitrogen fertiliser
 * to both period lists, and last sums the months into the display period. The same emission is
 * booked under several headings, such as source, pathway and species, so children must not simply
 * be added together. Totals are worked out when they are read. The calculators for stock and
 * fertiliser are shared members, reloaded for each use.
 */
#include "indicators/GHData.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/ProdData.h"
#include "land/NitrogenList.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

namespace {

// Indexed by the child numbers, so the order must follow chRaw and chCO2E.
constexpr std::string_view kGHGFieldNames[TGHGField::ChildCount] = {"Raw", "CO2E"};

// Position is meaning here: a name's place must equal its child number. Too few names would still
// compile and leave empty names at the end.
constexpr std::string_view kGHPeriodChildNames[TGHPeriodData::ChildCount] = {
    "EntericCH4",    "ManureCH4",     "AnaerobicCH4", "TotalCH4",    "SheepCH4",  "BeefCH4",
    "DeerCH4",       "DairyCH4",      "SheepN2O",     "BeefN2O",     "DeerN2O",   "DairyN2O",
    "FertiliserN2O", "DirectN2O",     "VolatileN2O",  "LeachingN2O", "ManureN2O", "AnaerobicN2O",
    "TotalN2O",      "HydrolysisCO2", "Total",        "UrineD",      "UrineV",    "UrineL",
    "DungD",         "DungV",         "DungL",        "LagoonV",     "OrganicD",  "OrganicV",
    "OrganicL",      "UreaD",         "UreaV",        "UreaL",       "NonUreaD",  "NonUreaV",
    "NonUreaL"};

enum class GasKind { gkCH4, gkN2O, gkCO2, gkAll };

// The first test relies on all methane children standing at or before chDairyCH4. Nitrous oxide is
// what remains, so a new child of another gas needs its own test here, or it is built as nitrous
// oxide.
GasKind gasOf(int index) {
    if (index <= TGHPeriodData::chDairyCH4) return GasKind::gkCH4;
    if (index == TGHPeriodData::chHydrolysisCO2) return GasKind::gkCO2;
    if (index == TGHPeriodData::chTotal) return GasKind::gkAll;
    return GasKind::gkN2O;
}

// The code a field uses in place of 'H' when a denominator is asked for. Dairy and the children
// without a species keep 'H' itself.
char speciesCodeOf(int index) {
    switch (index) {
        case TGHPeriodData::chSheepCH4:
        case TGHPeriodData::chSheepN2O:
            return 'S';
        case TGHPeriodData::chBeefCH4:
        case TGHPeriodData::chBeefN2O:
            return 'B';
        case TGHPeriodData::chDeerCH4:
        case TGHPeriodData::chDeerN2O:
            return 'D';
        default:
            return 'H';
    }
}

// Adds in double and rounds to float once, at the end, instead of after each step.
float sumOf(float a, float b, float c) {
    return static_cast<float>(static_cast<double>(a) + static_cast<double>(b) +
                              static_cast<double>(c));
}

}  // namespace

// --- TGHGField ---------------------------------------------------------------------------------

TGHGField::TGHGField(const TDataNode* parent, char speciesCode)
    : TDataNode(parent),
      FRaw(TDataParent(this)),
      FCO2E(TDataParent(this)),
      FSpeciesCode(speciesCode) {}

std::string TGHGField::GetChildName(int index) const {
    if (index < 0 || index >= ChildCount) return {};
    return std::string(kGHGFieldNames[index]);
}

TDataNode* TGHGField::GetChild(int index) const {
    switch (index) {
        case chRaw:
            return &Raw();
        case chCO2E:
            return &CO2E();
        default:
            return nullptr;
    }
}

void TGHGField::Clear() {
    FRaw.Clear();
    FCO2E.Clear();
}

// Lets one request serve every field: asked for 'H', the SheepCH4 field passes on 'S' and BeefCH4
// passes on 'B', while TotalCH4 still asks for 'H'. Other codes go through unchanged.
float TGHGField::GetDenom(char code) const {
    return TDataNode::GetDenom(code == 'H' ? FSpeciesCode : code);
}

// The equivalent is derived afresh from the raw total on each call: raw 2 with factor 10 gives 20.
// Whatever was stored in FCO2E before is overwritten, so change the raw value, not the result.
TSimpleField& TGHGField::co2eOf(float factor) const {
    FCO2E.SetTotal(FRaw.Total() * factor);
    return FCO2E;
}

// --- TGHPeriodData -----------------------------------------------------------------------------

TGHPeriodData::TGHPeriodData(const TGHPeriod& period) : TDataNode(nullptr), m_period(period) {
    // The gas decides the field class and the species code is fixed at the same time. Every slot
    // is filled here, which is why the other methods use the pointers without a null test.
    for (int i = 0; i < ChildCount; ++i) {
        const char code = speciesCodeOf(i);
        switch (gasOf(i)) {
            case GasKind::gkCH4:
                FFields[static_cast<std::size_t>(i)] = std::make_unique<TCH4Field>(this, code);
                break;
            case GasKind::gkN2O:
                FFields[static_cast<std::size_t>(i)] = std::make_unique<TN2OField>(this, code);
                break;
            case GasKind::gkCO2:
                FFields[static_cast<std::size_t>(i)] = std::make_unique<TCO2Field>(this, code);
                break;
            case GasKind::gkAll:
                FFields[static_cast<std::size_t>(i)] = std::make_unique<TGHGField>(this, code);
                break;
        }
    }
}

TGHPeriodData::~TGHPeriodData() = default;

std::string TGHPeriodData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCount) return {};
    return std::string(kGHPeriodChildNames[index]);
}

TDataNode* TGHPeriodData::GetChild(int index) const {
    if (index < 0 || index >= ChildCount) return nullptr;
    // Brings a total up to date before it is handed out; for the other children this does nothing.
    recompute(index);
    return FFields[static_cast<std::size_t>(index)].get();
}

// Like GetChild, but for a known child and without a range check. A value written to one of the
// three totals through this reference is lost at the next read, because the total is summed again.
TGHGField& TGHPeriodData::Field(Child child) const {
    recompute(child);
    return *FFields[static_cast<std::size_t>(child)];
}

// Sums the three derived children from their parts, on reading, so adding to a part needs no
// follow-up. It is const because it changes only the fields that the pointers lead to, not the
// pointers.
void TGHPeriodData::recompute(int index) const {
    // Both helpers go straight to the stored fields. Going through Field would call recompute
    // again, and for a total that would never end.
    const auto raw = [this](Child child) -> TSimpleField& {
        return FFields[static_cast<std::size_t>(child)]->Raw();
    };
    const auto field = [this](Child child) -> TGHGField& {
        return *FFields[static_cast<std::size_t>(child)];
    };
    switch (index) {
        case chTotalCH4:
            // Sums by source only. The species children hold the same methane split by stock, so
            // adding them too would count it twice. Enteric 10, manure 1 and anaerobic 0.5 give
            // 11.5.
            field(chTotalCH4)
                .Raw()
                .SetTotal(sumOf(raw(chEntericCH4).Total(), raw(chManureCH4).Total(),
                                raw(chAnaerobicCH4).Total()));
            break;
        case chTotalN2O:
            // Sums by pathway only. The species, fertiliser, manure and anaerobic children are
            // other splits of the same nitrous oxide.
            field(chTotalN2O)
                .Raw()
                .SetTotal(sumOf(raw(chDirectN2O).Total(), raw(chVolatileN2O).Total(),
                                raw(chLeachingN2O).Total()));
            break;
        case chTotal: {
            // Both gas totals must be refreshed first, since the lines below read the stored
            // fields directly.
            recompute(chTotalCH4);
            recompute(chTotalN2O);
            const TGHGField& ch4 = field(chTotalCH4);
            const TGHGField& n2o = field(chTotalN2O);
            const TGHGField& co2 = field(chHydrolysisCO2);
            TGHGField& total = field(chTotal);
            total.Raw().SetTotal(sumOf(ch4.Raw().Total(), n2o.Raw().Total(), co2.Raw().Total()));
            // Each gas has its own conversion, so the equivalent is the sum of the three converted
            // figures and cannot be had from the raw sum above.
            total.CO2E().SetTotal(
                sumOf(ch4.CO2E().Total(), n2o.CO2E().Total(), co2.CO2E().Total()));
            break;
        }
        default:
            break;
    }
}

// Empties the emission fields only. The stock figures keep their values until ClearStock is
// called.
void TGHPeriodData::Clear() {
    for (const auto& field : FFields) field->Clear();
}

// The order is a contract with StockSums and with the list that AddStockPeriod passes to IncStock.
// All entries are plain numbers, so a mismatch would compile and add to the wrong figure.
std::array<float*, TGHPeriodData::StockSumCount> TGHPeriodData::stockFields() {
    return {&DMEaten, &MEEaten,     &LWGain,   &FWGain,
            &VWGain,  &MilkProtein, &FaecalDM, &FaecalDMAnaerobic,
            &NIntake, &NLWG,        &NProduct, &NExcreted,
            &NUrine,  &NDung,       &NLagoon};
}

// Must list the figures in the same order as stockFields.
TGHPeriodData::TStockSums TGHPeriodData::StockSums() const {
    return {DMEaten, MEEaten, LWGain,   FWGain,    VWGain, MilkProtein, FaecalDM, FaecalDMAnaerobic,
            NIntake, NLWG,    NProduct, NExcreted, NUrine, NDung,       NLagoon};
}

void TGHPeriodData::IncStock(const TStockSums& add) {
    const auto fields = stockFields();
    for (std::size_t i = 0; i < add.size(); ++i)
        *fields[i] = static_cast<float>(static_cast<double>(*fields[i]) + add[i]);
}

void TGHPeriodData::ClearStock() {
    for (float* field : stockFields()) *field = 0.0f;
    // The head count is not one of the stock sums, so it is reset separately; IncStock never adds
    // to it.
    HeadCount = 0.0f;
}

// Adds another period's emissions child by child. The source is read through Field so that its
// totals are current, while the target is reached directly to avoid a needless recompute. Its
// totals are summed again when they are next read.
void TGHPeriodData::IncFrom(const TGHPeriodData& other) {
    for (int i = 0; i < ChildCount; ++i) {
        const TGHGField& source = other.Field(static_cast<Child>(i));
        TGHGField& target = *FFields[static_cast<std::size_t>(i)];
        target.Inc(source.Raw().Total());
        target.CO2E().SetTotal(target.CO2E().Total() + source.CO2E().Total());
    }
}

float TGHPeriodData::GetDays() const {
    return static_cast<float>(m_period.Days());
}

double TGHPeriodData::GetStartDate() const {
    return m_period.StartDate;
}

double TGHPeriodData::GetEndDate() const {
    return m_period.EndDate;
}

float TGHPeriodData::GetDenom(char code) const {
    // Code 'T' asks for the plain total, so it divides by 1 and works even for a period without an
    // owner.
    if (code == 'T') return 1.0f;
    const TGHData* data = m_period.OwnerData();
    if (!data) return 0.0f;
    // The denominator covers this period's own dates and the farmlet of the last fill, so the same
    // code can give different values from month to month.
    return data->Operand.GetDenom(code, m_period.StartDate, m_period.EndDate, data->Farmlet);
}

// The position is ignored: the area is that of the whole period.
float TGHPeriodData::GetGrazeArea(TPeriodPos) const {
    return GetDenom('G');
}

// --- TGHOperand --------------------------------------------------------------------------------

float TGHOperand::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) const {
    // The combined farms come first, then a single farm object. An operand with neither gives 0,
    // which callers must expect as a denominator.
    if (m_combined) return m_combined->GetDenom(code, day1, day2, farmlet);
    if (m_object) return m_object->GetDenom(code, day1, day2, farmlet);
    return 0.0f;
}

// --- TGHPeriod and its list --------------------------------------------------------------------

TGHPeriod::TGHPeriod(TGHData& data) : Data(*this), m_data(&data) {}

// A period in a list reaches its data set through the list; the display period, made by the other
// constructor, points to it directly.
TGHPeriod::TGHPeriod(TGHPeriodList& list) : Data(*this), m_list(&list) {}

// Set the dates through here: the emission data keeps its own day count, which would go stale if
// only the dates were changed.
void TGHPeriod::SetRange(std::int32_t startDate, std::int32_t endDate) {
    StartDate = startDate;
    EndDate = endDate;
    Data.SetDays(static_cast<float>(Days()));
}

TGHData* TGHPeriod::OwnerData() const {
    return m_list ? &m_list->Data() : m_data;
}

TGHPeriod& TGHPeriodList::Add() {
    // Each period is a separate heap object because its data holds a reference back to it. Growing
    // the list moves only pointers, so that reference and the one returned stay good.
    FList.push_back(std::make_unique<TGHPeriod>(*this));
    return *FList.back();
}

void TGHPeriodList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TGHPeriod* TGHPeriodList::GetPeriod(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(index)].get();
}

// Both end dates belong to the period. The first match wins; a day outside all periods gives null.
TGHPeriod* TGHPeriodList::GetByDate(std::int32_t day) const {
    for (const auto& period : FList)
        if (period->StartDate <= day && day <= period->EndDate) return period.get();
    return nullptr;
}

// Months are stored with sub code 0 and thirds with 1 to 3, so a lookup needs the pair that fits
// the list.
TGHPeriod* TGHPeriodList::GetByCode(std::int32_t monthCode, std::int32_t subCode) const {
    for (const auto& period : FList)
        if (period->MonthCode == monthCode && period->SubCode == subCode) return period.get();
    return nullptr;
}

// --- TGHData -----------------------------------------------------------------------------------

TGHData::TGHData() : Months(*this), SubMonths(*this), Display(*this) {}

TGHData::~TGHData() = default;

void TGHData::BuildMonths(const TCalendar& cal) {
    Months.Clear();
    // KPIExtract chooses the run range instead of the display range, so it has to be set before a
    // fill starts.
    const TMonthList& months = (KPIExtract ? cal.Run() : cal.Display())->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        TGHPeriod& period = Months.Add();
        period.SetRange(month.StartDateInt(), month.EndDateInt());
        period.MonthCode = month.Code();
        period.SubCode = 0;
    }
}

void TGHData::BuildSubMonths(const TCalendar& cal) {
    SubMonths.Clear();
    const TMonthList& months = (KPIExtract ? cal.Run() : cal.Display())->Months();
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t first = month.StartDateInt();
        for (std::int32_t third = 1; third <= 3; ++third) {
            TGHPeriod& period = SubMonths.Add();
            // The first two thirds have ten days and the last takes the rest. A month of 31 days
            // that starts on day 100 gives 100 to 109, 110 to 119 and 120 to 130.
            period.SetRange(first + (third - 1) * 10,
                            third < 3 ? first + third * 10 - 1 : month.EndDateInt());
            period.MonthCode = month.Code();
            period.SubCode = third;
        }
    }
}

// Must come before stock or fertiliser is added: the adding methods look periods up and never
// create them, so without this step every emission would be dropped.
void TGHData::BuildPeriods(const TCalendar& cal) {
    BuildMonths(cal);
    BuildSubMonths(cal);
    Display.Data.Clear();
}

// Sums the finished months, so it must run after all adding is done. It uses the display range
// even when the months were built over the longer or shorter run range.
void TGHData::BuildDisplay(const TCalendar& cal) {
    Display.Data.Clear();
    Display.Data.ClearStock();
    const TMonthList& months = cal.Display()->Months();
    // With no months in the display range the dates stay as they were and the sums stay zero.
    if (months.Count() > 0)
        Display.SetRange(months.GetMonth(0)->StartDateInt(),
                         months.GetMonth(months.Count() - 1)->EndDateInt());
    for (int m = 0; m < months.Count(); ++m) {
        // A month the lists lack (a display range outside the built range) adds nothing.
        if (const TGHPeriod* month = Months.GetByCode(months.GetMonth(m)->Code(), 0)) {
            Display.Data.IncFrom(month->Data);
            Display.Data.IncStock(month->Data.StockSums());
        }
    }
}

void TGHData::Clear() {
    Months.Clear();
    SubMonths.Clear();
    Display.Data.Clear();
}

// Splits one application into a urea and a non-urea part, because the two are calculated
// differently. Rate 50 on area 10 with urea proportion 0.4 gives 200 of urea nitrogen and 300 of
// other nitrogen. Each part is booked by pathway, under fertiliser, and in its own detailed
// fields.
void TGHData::AddNitrogen(const TNitrogen& event, TGHPeriodData& data) {
    const double applied = static_cast<double>(event.Rate()) * static_cast<double>(event.Area());
    const double urea = static_cast<double>(event.UreaProportion());

    // FFert is one shared calculator, so all results of the urea part must be read before it is
    // loaded with the other part.
    FFert.FertiliserN = static_cast<float>(applied * urea);
    FFert.IsUrea = true;
    data.NUrea += FFert.FertiliserN;
    data.DirectN2O().Inc(FFert.N2ODirect());
    data.VolatileN2O().Inc(FFert.N2OVolatilisation());
    data.LeachingN2O().Inc(FFert.N2OLeaching());
    data.FertiliserN2O().Inc(FFert.N2OTotal());
    // Only the urea part releases carbon dioxide by hydrolysis, so the second half has no matching
    // line.
    data.HydrolysisCO2().Inc(FFert.CO2Hydrolysis());
    data.UreaD().Inc(FFert.N2ODirect());
    data.UreaV().Inc(FFert.N2OVolatilisation());
    data.UreaL().Inc(FFert.N2OLeaching());

    FFert.FertiliserN = static_cast<float>(applied * (1.0 - urea));
    FFert.IsUrea = false;
    data.NNonUrea += FFert.FertiliserN;
    data.DirectN2O().Inc(FFert.N2ODirect());
    data.VolatileN2O().Inc(FFert.N2OVolatilisation());
    data.LeachingN2O().Inc(FFert.N2OLeaching());
    data.FertiliserN2O().Inc(FFert.N2OTotal());
    data.NonUreaD().Inc(FFert.N2ODirect());
    data.NonUreaV().Inc(FFert.N2OVolatilisation());
    data.NonUreaL().Inc(FFert.N2OLeaching());
}

void TGHData::AddBlock(TPastoralBlock& block, std::int32_t unit) {
    // A negative unit means the whole farm. Otherwise a block counts only for the unit it started
    // in.
    if (unit >= 0 && unit != block.InitialUnit()) return;
    TNitrogenList& events = block.Nitrogen();
    for (int i = 0; i < events.Count(); ++i) {
        const TNitrogen& event = *events.GetNitrogen(i);
        // Counted once per event, ahead of the period lookups, so an event outside the built range
        // is counted as well.
        if (event.UnknownType()) ++UnknownFerts;
        // The event goes in full to its month and again to its third. The two lists are separate
        // views of the same emissions and must not be added together.
        if (TGHPeriod* month = Months.GetByCode(event.MonthCode(), 0))
            AddNitrogen(event, month->Data);
        if (TGHPeriod* third = SubMonths.GetByCode(event.MonthCode(), event.SubCode()))
            AddNitrogen(event, third->Data);
    }
}

namespace {

// The production accounting of one mob that the emissions of its months and thirds read.
void fillEmissionsProduction(TProdData& production, TMob& mob, std::int32_t unit) {
    // The options have to be set before FillFromMob, which does the accounting with them.
    production.ValueDeaths = true;
    production.ValueLostFound = true;
    production.InclAdult = true;
    production.InclMinor = true;
    production.KPIExtract = true;
    production.UseModelWts = false;
    production.Code = 0;
    production.FillFromMob(mob, unit, false);
}

}  // namespace

void TGHData::AddMob(const TCalendar& cal, TMob& mob, std::int32_t unit) {
    TStockPeriodList& stock =
        static_cast<TStockPeriodList&>(mob.StockPeriods().GetListByUnit(unit));
    // The list runs the plan's model and takes its eaten pasture quality itself.
    stock.EnsureFilled();
    // Comes before the mob periods are read by AddMobPeriods, and covers all units even when only
    // one is wanted.
    mob.MobPeriods().AllUnits().ForceRun(false);
    // One production data set serves the months and the thirds: both would fill the same.
    TProdData production;
    fillEmissionsProduction(production, mob, unit);
    AddMobPeriods(cal, mob, Months, unit, true, production);
    AddMobPeriods(cal, mob, SubMonths, unit, false, production);
}

// For a caller that fills a single list: it prepares its own production accounting and passes it
// on. AddMob uses the other overload to share one accounting between two lists.
void TGHData::AddMobPeriods(const TCalendar& cal, TMob& mob, TGHPeriodList& list, std::int32_t unit,
                            bool months) {
    TProdData production;
    fillEmissionsProduction(production, mob, unit);
    AddMobPeriods(cal, mob, list, unit, months, production);
}

void TGHData::AddMobPeriods(const TCalendar& cal, TMob& mob, TGHPeriodList& list, std::int32_t unit,
                            bool months, const TProdData& production) {
    TMobPeriodList& mobList = mob.MobPeriods().GetByUnit(unit);
    TStockPeriodList& stockList =
        static_cast<TStockPeriodList&>(mob.StockPeriods().GetListByUnit(unit));
    const TMonthList& calMonths = (production.KPIExtract ? cal.Run() : cal.Display())->Months();
    int index = 0;
    for (int m = 0; m < calMonths.Count(); ++m) {
        const std::int32_t code = calMonths.GetMonth(m)->Code();
        // One pass with sub code 0 for months, three passes with 1 to 3 for thirds.
        for (std::int32_t sub = months ? 0 : 1; sub <= (months ? 0 : 3); ++sub, ++index) {
            TMobPeriodSet* mobSet = mobList.GetMonthByCode(code, sub);
            TStockPeriodSet* stockSet = stockList.GetMonthByCode(code, sub);
            const TProdPeriod* prod =
                (months ? production.Months : production.SubMonths).GetByCode(code, sub);
            TGHPeriod* period = list.GetPeriod(index);
            // All four records must exist, and both the mob and the stock set must hold something.
            // AddStockPeriod relies on this when it reads the first mob period without a check.
            if (mobSet && stockSet && prod && period && mobSet->Any() && stockSet->Any())
                AddStockPeriod(mob, *mobSet, *stockSet, *prod, *period);
        }
    }
}

// Loads the stock calculator with one mob's figures for one period, then books the results under
// each heading. Feed, head count and milk protein come from the stock period, the gains from the
// production accounting, and dates and age from the mob period.
void TGHData::AddStockPeriod(TMob& mob, TMobPeriodSet& mobSet, TStockPeriodSet& stockSet,
                             const TProdPeriod& production, TGHPeriod& period) {
    TGHGStock& calc = FStock;
    // The calculator is reused for every mob and period; clearing it keeps figures of the previous
    // one from carrying over.
    calc.Clear();
    int year = 0;
    int month = 0;
    int day = 0;
    // Year and month are those of the period's first day.
    DecodeDate(mobSet.StartDate(), year, month, day);
    calc.Year = year;
    calc.Month = month;
    calc.Days = mobSet.Days();
    calc.Species = mob.Species();
    // Judged by the mob's age at the start of the period, so a mob can be lambs in one month and
    // not in a later one. An age of exactly 12 still counts; mobs of mixed age never do.
    calc.IsLamb = calc.Species == TSpecies::spSheep && !mob.MixedAge() &&
                  mob.GetAge1(mobSet.GetPeriod(0)->MonthCode()) <= 12.0f;

    // Only the on-farm part of the stock period is read for feed, head count and milk protein.
    const TStockSubData& onFarm = stockSet.Data().OnFarm();
    const TIntakeSubField& eaten = onFarm.All().Demand().Total().Eaten();
    calc.DMEaten = eaten.DM().Total();
    calc.MEEaten = eaten.ME().Total();
    calc.HeadCount = onFarm.All().Number().Daily();
    calc.MilkProtein = onFarm.GrossMilkProtein().Total();

    calc.LWGain = production.LiveWt().Gain();
    calc.FWGain = production.WoolWt().Gain();
    calc.VWGain = production.VelvWt().Gain();

    TGHPeriodData& data = period.Data;
    data.EntericCH4().Inc(calc.CH4Enteric());
    data.ManureCH4().Inc(calc.CH4Manure());
    data.AnaerobicCH4().Inc(calc.CH4Anaerobic());
    const float ch4 = calc.CH4Total();
    // Books the mob's whole methane a second time, under its species. This does not raise the
    // total, which is summed from the three sources above.
    switch (calc.Species) {
        case TSpecies::spSheep:
            data.SheepCH4().Inc(ch4);
            break;
        case TSpecies::spBeef:
            data.BeefCH4().Inc(ch4);
            break;
        case TSpecies::spDeer:
            data.DeerCH4().Inc(ch4);
            break;
        case TSpecies::spDairy:
            data.DairyCH4().Inc(ch4);
            break;
    }

    const TN2O anaerobic = calc.N2OAnaerobic();
    const TN2O organic = calc.N2OOrganic();
    const TN2O urine = calc.N2OUrine();
    const TN2O dung = calc.N2ODung();
    const TN2O total = calc.N2OTotal();
    // This heading joins two manure stores, the anaerobic and the organic one, while urine and
    // dung go together under ManureN2O.
    data.AnaerobicN2O().Inc(
        static_cast<float>(static_cast<double>(anaerobic.Total()) + organic.Total()));
    data.ManureN2O().Inc(static_cast<float>(static_cast<double>(urine.Total()) + dung.Total()));
    // The pathway fields also receive fertiliser in AddNitrogen, so for a whole plan the nitrous
    // oxide total covers stock and fertiliser together.
    data.DirectN2O().Inc(total.Direct);
    data.VolatileN2O().Inc(total.Volatilisation);
    data.LeachingN2O().Inc(total.Leaching);
    switch (calc.Species) {
        case TSpecies::spSheep:
            data.SheepN2O().Inc(total.Total());
            break;
        case TSpecies::spBeef:
            data.BeefN2O().Inc(total.Total());
            break;
        case TSpecies::spDeer:
            data.DeerN2O().Inc(total.Total());
            break;
        case TSpecies::spDairy:
            data.DairyN2O().Inc(total.Total());
            break;
    }

    // The finest split, by source and pathway. It repeats amounts already booked above and feeds
    // no total. For the lagoon only volatilisation is recorded.
    data.UrineD().Inc(urine.Direct);
    data.UrineV().Inc(urine.Volatilisation);
    data.UrineL().Inc(urine.Leaching);
    data.DungD().Inc(dung.Direct);
    data.DungV().Inc(dung.Volatilisation);
    data.DungL().Inc(dung.Leaching);
    data.LagoonV().Inc(anaerobic.Volatilisation);
    data.OrganicD().Inc(organic.Direct);
    data.OrganicV().Inc(organic.Volatilisation);
    data.organicL().Inc(organic.Leaching);

    // The period's inputs and nitrogen flows are those of all its mobs: the head, feed, gains,
    // product, faeces and nitrogen add up; the kind of stock is the last mob's.
    data.Species = calc.Species;
    data.IsLamb = calc.IsLamb;
    data.Month = calc.Month;
    data.Year = calc.Year;
    data.Days = calc.Days;
    // Added separately because the head count is not part of the stock sums. It adds up over the
    // mobs in this period.
    data.HeadCount += calc.HeadCount;
    // The order must match stockFields entry by entry, since the values are matched by position
    // alone.
    data.IncStock({calc.DMEaten, calc.MEEaten, calc.LWGain, calc.FWGain, calc.VWGain,
                   calc.MilkProtein, calc.FaecalDM(), calc.FaecalDMLagoon(), calc.NIntake(),
                   calc.NRetainedLWG(), calc.NRetainedProduct(), calc.NExcreted(),
                   calc.NExcretedUrine(), calc.NExcretedDung(), calc.NExcretedLagoon()});
}

void TGHData::addEnterprise(const TCalendar& cal, TEnterprise& enterprise, std::int32_t unit) {
    TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < mobs.Count(); ++i) {
        TMob& mob = *mobs.GetMob(i);
        // Mobs owned as grazed off are left out altogether, so neither their methane nor their
        // nitrogen reaches any heading.
        if (mob.Ownership() != TOwnership::osGrazedOff) AddMob(cal, mob, unit);
    }
}

// Adds the fertiliser of the plan's pastoral blocks. Only the fills for a whole plan and for all
// farms call it; a mob, enterprise or group has stock emissions alone.
void TGHData::addBlocks(TPlan& plan, std::int32_t unit) {
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i) AddBlock(*blocks.GetBlock(i), unit);
}

void TGHData::finishFill(const TCalendar& cal, std::string name, TGHOperand operand,
                         std::int32_t unit) {
    // The last step of each fill, when the months are complete. Name, operand and farmlet can
    // follow it because denominators are looked up only when a figure is read.
    BuildDisplay(cal);
    Name = std::move(name);
    Operand = operand;
    Farmlet = unit;
}

void TGHData::FillFromMob(TMob& mob, std::int32_t unit) {
    UnknownFerts = 0;
    const TCalendar& cal = *mob.Cal();
    BuildPeriods(cal);
    AddMob(cal, mob, unit);
    // The operand keeps a pointer to the mob, so the mob must still exist when per-hectare or
    // similar figures are read later. The same holds for the source of each other fill.
    finishFill(cal, mob.Name(), TGHOperand(&mob), unit);
}

void TGHData::FillFromEnterprise(TEnterprise& enterprise, std::int32_t unit) {
    UnknownFerts = 0;
    const TCalendar& cal = *enterprise.Cal();
    BuildPeriods(cal);
    addEnterprise(cal, enterprise, unit);
    finishFill(cal, enterprise.Name(), TGHOperand(&enterprise), unit);
}

void TGHData::FillFromGroup(TSpeciesGroup& group, std::int32_t unit) {
    UnknownFerts = 0;
    const TCalendar& cal = *group.Cal();
    BuildPeriods(cal);
    // The group's enterprises all add to the same periods, which accumulate, so their order
    // affects only the fields that keep the last mob's values.
    for (int i = 0; i < group.Count(); ++i) addEnterprise(cal, *group.GetEnterprise(i), unit);
    finishFill(cal, group.Name(), TGHOperand(&group), unit);
}

void TGHData::FillFromPlan(TPlan& plan, std::int32_t unit) {
    UnknownFerts = 0;
    const TCalendar& cal = *plan.Cal();
    BuildPeriods(cal);
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i)
        addEnterprise(cal, *enterprises.GetEnterprise(i), unit);
    // Fertiliser is added after the stock, but before finishFill, or it would be missing from the
    // display range.
    addBlocks(plan, unit);
    finishFill(cal, "Farm", TGHOperand(&plan), unit);
}

void TGHData::FillFromPlan1(TPlan& plan, std::int32_t unit, TSpecies species) {
    UnknownFerts = 0;
    const TCalendar& cal = *plan.Cal();
    BuildPeriods(cal);
    TEnterpriseList& enterprises = plan.Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i) {
        TEnterprise& enterprise = *enterprises.GetEnterprise(i);
        // Only enterprises of the wanted species count, and no fertiliser is added, as it belongs
        // to no species. The operand is still the whole plan, so denominators are the plan's.
        if (enterprise.Species() == species) addEnterprise(cal, enterprise, unit);
    }
    finishFill(cal, "Farm", TGHOperand(&plan), unit);
}

void TGHData::FillFromBlock(TPastoralBlock& block, std::int32_t unit) {
    UnknownFerts = 0;
    const TCalendar& cal = *block.Cal();
    BuildPeriods(cal);
    // A block brings only fertiliser, so the stock sums and all methane fields stay at zero.
    AddBlock(block, unit);
    finishFill(cal, block.Name(), TGHOperand(&block), unit);
}

void TGHData::FillFromAllFarms(TFarmData& root) {
    UnknownFerts = 0;
    // One calendar, the root's, lays out the periods for all farms. Results of each farm are
    // matched to it by month code.
    const TCalendar& cal = root.Cal();
    BuildPeriods(cal);
    farms::TFarmList& farms = root.Farms();
    for (int f = 0; f < farms.Count(); ++f) {
        TFarm& farm = *farms.GetFarm(f);
        // A farm without a plan has no results; asking for its working plan would add one.
        if (!farm.Plans().Any()) continue;
        TPlan& plan = *farm.Plan();
        TEnterpriseList& enterprises = plan.Enterprises();
        // Unit -1 takes every farm as a whole, since a farmlet number would mean something only
        // within one farm.
        for (int i = 0; i < enterprises.Count(); ++i)
            addEnterprise(cal, *enterprises.GetEnterprise(i), -1);
        addBlocks(plan, -1);
    }
    // The combined operand gives denominators over the farms together, to match the summed
    // emissions.
    finishFill(cal, "Combined", TGHOperand(&root.Combined()), -1);
}

// --- TGHDataList -------------------------------------------------------------------------------

TGHData& TGHDataList::Add() {
    // Held by pointer, so a reference returned earlier stays good when more data sets are added,
    // until Clear.
    FList.push_back(std::make_unique<TGHData>());
    return *FList.back();
}

void TGHDataList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

TGHData* TGHDataList::GetData(int index) const {
    // An index outside the list gives null, so callers have to test the result.
    if (index < 0 || index >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(index)].get();
}

}  // namespace verdane
