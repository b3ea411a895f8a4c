/*
 * Holds a mob's stored values and events, and derives from them its name, age, stock classes,
 * mature weights and default gains. The period lists are results: fill routines hooked up in the
 * constructor produce them, and Change touches them unless the mob is suspended or suppressed.
 * Ages are counted in months from the start of the farm's run, so most questions of age and class
 * need a farm with a calendar. Values kept outside the child table, above all the allocation, have
 * to be reset by hand after an undo or a read. Transfers between mobs are settled in steps, with
 * marks cleared first and unmatched transfers in removed last.
 */
#include "herd/Mob.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCode.h"
#include "Common/TaggedSize.h"
#include "dairy/Ration.h"
#include "farm/Allocation.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "finance/ContractPointer.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/ReproSpread.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/TransferOut.h"
#include "land/WedgeMob.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scope.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"
#include "stock/StockClassScheme.h"
#include "stock/StockClassSchemeList.h"
#include "stock/VarovizoClassList.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace verdane {

const ClassInfo& TMob::Info = RegisterClass<TMob>("TMob", 'M');

TMob::TMob(TUndoObject* parent)
    : TFarmObject(parent),
      FMobPeriods(std::make_unique<TMobPeriodListSet>(this)),
      FStockPeriods(std::make_unique<TStockPeriodListSet>(this, GetParentPlan(this))),
      FFinancialPeriods(std::make_unique<TStockFinancialPeriodList>(this)),
      FReproSpread(std::make_unique<TReproSpread>(*this)),
      FAdjustMatureWt(this),
      FAutoReturn(this),
      FAutoReturnDays1(this),
      FAutoReturnDays2(this),
      FBwg(std::make_unique<TMonthlySingle>(this)),
      FBwgStore(std::make_unique<TMonthlySingle>(nullptr)),
      FBCSG(std::make_unique<TMonthlySingle>(nullptr)),
      FCategory(this),
      FPAMID(this),
      FFixedStartLwt1(std::make_unique<TMonthlyBoolean>(nullptr)),
      FHasCapitalValue(this),
      FMixedAge(this),
      FFinishing(this),
      FMobClass(std::make_unique<TMobClass>(this)),
      FStartAge(this),
      FWeanedThisYear(this),
      FWeanedWeeks(this),
      FNames(std::make_unique<TMonthlyString>(this)),
      FOpenState(this),
      FOtherMob(this),
      FEvents(std::make_unique<TEventList>(this)),
      FOwnership(this),
      FContractOn(std::make_unique<TContractPointer>(this)),
      FContractOff(std::make_unique<TContractPointer>(this)),
      FCalvingMobCowsNotUsed(std::make_unique<TDestMobList>(this)),
      FCalvingMobFemaleNotUsed(std::make_unique<TDestMobList>(this)),
      FCalvingMobMaleNotUsed(std::make_unique<TDestMobList>(this)),
      FWedge(std::make_unique<TWedgeMob>(this)),
      FWedgeNumbers(this),
      FInitialUnit(this),
      FLifetimeID(this),
      FAllocation(std::make_unique<TAllocation>(this)) {
    // The mob periods are filled by the farm data's herd run, while the stock and financial
    // periods are filled by this mob's own methods.
    FMobPeriods->SetOnFill(&TFarmData::HerdRun);
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });
    FFinancialPeriods->SetOnFill([this](TPeriodList& list) { FillFinancialPeriods(list); });
    FAdjustMatureWt.SetValue(1.0f);
    // The cached weights depend on the factor just set, so they start out marked as not computed.
    TouchMatureLwts();
    FAutoReturnDays1.SetValue(2);
    FAutoReturnDays2.SetValue(8);
    FHasCapitalValue.SetValue(true);
    FMixedAge.SetValue(true);
    FOpenState.SetValue(static_cast<std::uint8_t>(TOpenState::osNone));
    FMobClass->DamBreed().SetOnChange([this](TBreedObject&) { DamBreedChanged(); });
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
    // The cast gives null when the parent is not a mob list.
    FOtherMob.SetDataList(dynamic_cast<TMobList*>(parent));
    TPurchase& initial = FEvents->Initial();
    // The date comes from the farm's calendar, so a mob built outside a farm gets none here.
    if (Farm()) initial.SetEventDate(Cal()->Run()->StartDate());
    // The initial purchase gets a handler that does nothing; the destructor takes it off again.
    initial.SetOnChangeNumber([](TAcquire&, bool&) {});
    FAllocation->SetOnUpdate(
        [this](TAllocation& allocation) { allocation.RebuildFromInitialUnit(InitialUnit()); });
    // Half months count from 1 and the vector from 0, so the ration of half month 1 is
    // FRations[0].
    for (int half = 1; half <= HalfMonthCount; ++half) {
        FRations.push_back(std::make_unique<TRation>(this));
        FRations.back()->SetCalHm(half);
    }
}

TMob::~TMob() {
    FEvents->Initial().SetOnChangeNumber(nullptr);
}

// The allocation and the rations are not in this table, so code that walks the children does not
// reach them. That is why Undo, ReadStream2 and ReadJSON each deal with the allocation themselves.
// The numbers run to 28 and then jump to 130 and 135.
const ChildTable& TMob::Children() {
    static const ChildTable table(
        TFarmObject::Children(),
        {{"AdjustMatureWt", 1, &ChildOf<&TMob::FAdjustMatureWt>},
         {"AutoReturn", 2, &ChildOf<&TMob::FAutoReturn>},
         {"AutoReturnDays1", 3, &ChildOf<&TMob::FAutoReturnDays1>},
         {"AutoReturnDays2", 4, &ChildOf<&TMob::FAutoReturnDays2>},
         {"Bwg", 5, &ChildOf<&TMob::FBwg>},
         {"BCSG", 6, &ChildOf<&TMob::FBCSG>},
         {"Category", 7, &ChildOf<&TMob::FCategory>},
         {"PAMID", 8, &ChildOf<&TMob::FPAMID>},
         {"FixedStartLwt1", 9, &ChildOf<&TMob::FFixedStartLwt1>},
         {"HasCapitalValue", 10, &ChildOf<&TMob::FHasCapitalValue>},
         {"MixedAge", 11, &ChildOf<&TMob::FMixedAge>},
         {"Finishing", 12, &ChildOf<&TMob::FFinishing>},
         {"MobClass", 13, &ChildOf<&TMob::FMobClass>},
         {"StartAge", 14, &ChildOf<&TMob::FStartAge>},
         {"WeanedThisYear", 15, &ChildOf<&TMob::FWeanedThisYear>},
         {"WeanedWeeks", 16, &ChildOf<&TMob::FWeanedWeeks>},
         {"Names", 17, &ChildOf<&TMob::FNames>},
         {"OpenState", 18, &ChildOf<&TMob::FOpenState>},
         {"OtherMob", 19, &ChildOf<&TMob::FOtherMob>},
         {"Events", 20, &ChildOf<&TMob::FEvents>},
         {"Ownership", 21, &ChildOf<&TMob::FOwnership>},
         {"ContractOn", 22, &ChildOf<&TMob::FContractOn>},
         {"ContractOff", 23, &ChildOf<&TMob::FContractOff>},
         {"CalvingMobCowsNotUsed", 24, &ChildOf<&TMob::FCalvingMobCowsNotUsed>, false},
         {"CalvingMobFemaleNotUsed", 25, &ChildOf<&TMob::FCalvingMobFemaleNotUsed>, false},
         {"CalvingMobMaleNotUsed", 26, &ChildOf<&TMob::FCalvingMobMaleNotUsed>, false},
         {"Wedge", 27, &ChildOf<&TMob::FWedge>},
         {"WedgeNumbers", 28, &ChildOf<&TMob::FWedgeNumbers>},
         {"InitialUnit", 130, &ChildOf<&TMob::FInitialUnit>},
         {"LifetimeID", 135, &ChildOf<&TMob::FLifetimeID>}});
    return table;
}

void TMob::Change() {
    // Whatever becomes of the notice: the views would otherwise keep records a change deleted.
    if (FReproSpread) FReproSpread->Touch();
    // While notices are held back the period lists stay as they are; only the reproduction views
    // above are touched regardless.
    if (!Suspended() && !Suppressed()) {
        FMobPeriods->Touch();
        FFinancialPeriods->Touch();
        FStockPeriods->Touch();
    }
    TFarmObject::Change();
    if (Suspended() || Suppressed() || !Farm() || !LongTerm()) return;
    const TMobList* list = ParentList();
    if (!list) return;
    // A mob in the osAged state has its OtherMob as predecessor, so a change here reaches the mobs
    // of the same list that were aged from this one. Other links through OtherMob are passed over,
    // and so is the mob itself.
    for (int i = 0; i < list->Count(); ++i) {
        TMob* mob = list->GetMob(i);
        if (mob != this && mob->OpenState() == TOpenState::osAged && mob->OtherMob() == this)
            mob->Touch();
    }
}

// Without a farm there is no display range to choose names by, so the initial name is used. With
// one, the names over the displayed months are combined; an empty range counts as its start month
// alone.
std::string TMob::Name() const {
    if (!Farm()) return FNames->Initial();
    const TMonthRange& display = *Cal()->Display();
    const TMonth* last = display.Months().Last();
    return FNames->GetComboString(display.Start1Code(), last ? last->Code() : display.Start1Code());
}

std::string TMob::Caption() const {
    const TEnterprise* enterprise = Enterprise();
    return (enterprise ? enterprise->Caption() : std::string()) + " : " + Name();
}

// The plan answers for codes A, E, F and G, and the mob's own average number over the days for H,
// M, N and X, where the farmlet serves as the unit. T gives 1, so dividing by it leaves a total
// unchanged. An unknown code, or a missing plan, gives 0, which a caller that divides has to
// expect.
float TMob::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    switch (code) {
        case 'A':
        case 'E':
        case 'F':
        case 'G': {
            TPlan* plan = GetParentPlan(this);
            return plan ? plan->GetDenom(code, day1, day2, farmlet) : 0.0f;
        }
        case 'H':
        case 'M':
        case 'N':
        case 'X':
            return FStockPeriods->GetByUnit(farmlet).AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1;
        default:
            return 0;
    }
}

// From here to OverseerClass the methods have no answer for a plain mob and throw. They must be
// overridden before code that relies on them runs: LwtTolerance needs DisplayLwtDecimals,
// InitialiseLwgs needs Species, and GetAgeClassLabel needs GetAgeClass.
void TMob::RebuildImage(Bitmap&) {
    throw AbstractError();
}

std::int32_t TMob::GetAgeClass(std::int32_t) const {
    throw AbstractError();
}

std::int32_t TMob::DisplayLwtDecimals() const {
    throw AbstractError();
}

float TMob::DisplayRangeMax() const {
    throw AbstractError();
}

float TMob::IParam() const {
    throw AbstractError();
}

TSpecies TMob::Species() const {
    throw AbstractError();
}

float TMob::UnitsPerBin1() const {
    throw AbstractError();
}

std::int32_t TMob::OverseerClass() {
    throw AbstractError();
}

float TMob::GetConceptusWt(double, std::int32_t, float) const {
    return 0;
}

bool TMob::IsLactatingCows() const {
    return FMobClass->Sex().IsFemale() && FEvents->AnyLactation();
}

// Names ----------------------------------------------------------------------------------------

std::string TMob::LongName() const {
    const TEnterprise* enterprise = Enterprise();
    return (enterprise ? enterprise->Name() : std::string()) + ": " + Name();
}

std::string TMob::ReallyLongName() const {
    const TStoreObject* farm = Farm();
    return "[" + (farm ? farm->Name() : std::string()) + "] " + LongName();
}

std::string TMob::NameWithPlan() const {
    const TPlan* plan = GetParentPlan(const_cast<TMob*>(this));
    return (plan ? plan->Name() : std::string()) + " " + Name();
}

std::string TMob::QualifiedName(bool withFarm, bool withEnterprise, std::int32_t code) const {
    std::string text;
    if (withFarm) {
        const TStoreObject* farm = Farm();
        text += "[" + (farm ? farm->Name() : std::string()) + "] ";
    }
    if (withEnterprise) {
        const TEnterprise* enterprise = Enterprise();
        text += (enterprise ? enterprise->Name() : std::string()) + ": ";
    }
    return text + FNames->GetMostRecent(code);
}

// Strips outer spaces and then trailing digits along with the spaces between them: " Heifers 12 3
// " becomes "Heifers". Digits further in stay, as in "R2 Heifers", but "R2" alone becomes "R" and
// a name of digits only becomes empty.
std::string TMob::GetEssentialName(std::int32_t code) const {
    std::string name = FNames->GetMostRecent(code);
    auto trimRight = [&name](auto drop) {
        while (!name.empty() && drop(name.back())) name.pop_back();
    };
    trimRight([](char c) { return c == ' '; });
    std::size_t start = 0;
    while (start < name.size() && name[start] == ' ') ++start;
    name.erase(0, start);
    trimRight([](char c) { return (c >= '0' && c <= '9') || c == ' '; });
    return name;
}

// The mob this one's animals were a year younger in: the linked mob for an aged one, which may be
// null, and the mob itself for a mixed-age one, as it carries on from year to year. Any other mob
// has none.
TMob* TMob::Predecessor1() const {
    if (OpenState() == TOpenState::osAged) return OtherMob();
    return MixedAge() ? const_cast<TMob*>(this) : nullptr;
}

// Two steps back along the same links; a mixed-age mob arrives at itself again.
TMob* TMob::Predecessor2() const {
    const TMob* first = Predecessor1();
    return first ? first->Predecessor1() : nullptr;
}

// Ages -----------------------------------------------------------------------------------------

float TMob::AgeAtYearStart() const {
    // Mixed age is given as 99 months, far above the limit of 23 that the class choices below test
    // for.
    return MixedAge() ? 99.0f : static_cast<float>(StartAge());
}

float TMob::GetAge1(std::int32_t code) const {
    if (MixedAge()) return 99;
    // The run's months ascend by code: the count before code is found by halving.
    const TMonthList& months = Cal()->Run()->Months();
    // With a start age of 3 and a run from June, August has two months before it, so the age is 5.
    // A code before the run gives the start age itself, and one past its end adds the full count
    // of months.
    int before = 0;
    for (int rest = months.Count(); rest > 0;) {
        const int half = rest / 2;
        if (months.GetMonth(before + half)->Code() < code) {
            before += half + 1;
            rest -= half + 1;
        } else {
            rest = half;
        }
    }
    return AgeAtYearStart() + static_cast<float>(before);
}

float TMob::GetAgeByDate(double date) const {
    if (MixedAge()) return 99;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    const double monthStart = EncodeDate(year, month, 1);
    // Whole months come from the days between month starts, divided by an average month and
    // rounded. For a run from 1 June, a start age of 3 and the date 16 August, 61 / 30.4 rounds to
    // 2 and the day adds 15 / 31, giving about 5.48.
    const double whole =
        static_cast<double>(Round((monthStart - Cal()->Run()->StartDate()) / 30.4));
    return static_cast<float>(AgeAtYearStart() + whole +
                              static_cast<double>(day - 1) / DaysInAMonth(year, month));
}

double TMob::BirthDate() const {
    // A start age of 3 in a run from 1 June gives 1 March. A mixed-age mob gets a nominal date 99
    // months before the run.
    return IncMonth(Cal()->Run()->StartDate(), -static_cast<int>(Round(AgeAtYearStart())));
}

std::string TMob::GetAgeClassLabel(std::int32_t code) const {
    switch (GetAgeClass(code)) {
        case 1:
            return "R1";
        case 2:
            return "R2";
        case 3:
            return "MA";
        default:
            return {};
    }
}

bool TMob::GetLivedThroughJuly(std::int32_t code) const {
    const float age = GetAge1(code);
    if (age > 12) return true;
    std::int32_t month = code % 100;
    // Steps back from the given month to the month of birth, both included. In October an age of 3
    // tests October, September, August and July and finds it; an age of 2 stops at August and does
    // not. Ages above 12 have been answered already, since they span a full year.
    for (std::int64_t k = Round(age); k >= 0; --k) {
        if (month == 7) return true;
        month = month == 1 ? 12 : month - 1;
    }
    return false;
}

bool TMob::GetColostrumCountry(std::int32_t code) const {
    return GetAge1(code) < 4;
}

bool TMob::ColostrumCountryAny() const {
    // Only the first displayed month decides; a display range without months gives false.
    const TMonth* first = Cal()->Display()->Months().First();
    return first && GetColostrumCountry(first->Code());
}

// Stock classes ----------------------------------------------------------------------------------

std::int32_t TMob::seasonMonth(std::int32_t code) {
    // Counts months from July: July is 1, December 6, January 7 and June 12.
    const std::int32_t month = code % 100;
    return month >= 7 ? month - 6 : month + 6;
}

TStockClass* TMob::stockClassAt(float age, std::int32_t seasonMonthNumber) const {
    const TSexType sex = MobClass().Sex().Sex();
    TStockClassList& classes = StockClasses();
    if (MixedAge()) return classes.FindAdultClass(sex);
    // The age the animals had when the season began in July. Age and season month both rise by one
    // each month, so the result, and with it the class, holds until the next July. At 15 months in
    // September, season month 3, it is 13 and gives the two-year class; at 1 month it is -1, born
    // within the season, and gives the birth class.
    const float a = age - static_cast<float>(seasonMonthNumber - 1);
    if (a < 0) return classes.FindBirthClass(sex);
    if (a > 23) return classes.Find3YrClass(sex);
    if (a > 11) return classes.Find2YrClass(sex);
    return classes.Find1YrClass(sex);
}

TStockClass* TMob::GetStockClass1(std::int32_t code) const {
    return stockClassAt(MixedAge() ? 99.0f : GetAge1(code), seasonMonth(code));
}

TStockClass* TMob::GetStockClassByDate(double date) const {
    return stockClassAt(MixedAge() ? 99.0f : GetAgeByDate(date),
                        seasonMonth(DateToMonthCode(DateOf(date))));
}

std::string TMob::GetNewStockClass(std::int32_t code) const {
    const TStockClassScheme* scheme = StockClassSchemes().Current();
    // The scheme takes the age in whole months, cut off rather than rounded, and the calendar
    // month rather than the season month used above. Without a current scheme the class is empty.
    return scheme ? scheme->GetClassBySexAgeMonth(
                        MobClass().Sex().Sex(), static_cast<int>(Trunc(GetAge1(code))), code % 100)
                  : std::string();
}

std::string TMob::GetClassicStockClass(std::int32_t code) const {
    const TStockClassScheme* scheme = StockClassSchemes().Classic();
    return scheme ? scheme->GetClassBySexAgeMonth(
                        MobClass().Sex().Sex(), static_cast<int>(Trunc(GetAge1(code))), code % 100)
                  : std::string();
}

TVarovizoClass* TMob::GetVarovizoClass1(std::int32_t code) const {
    return varovizoClassAt(code, seasonMonth(code));
}

// With no displayed months, the month after the range is its start month itself.
std::int32_t TMob::monthAfterDisplay() const {
    const TMonthRange& display = *Cal()->Display();
    const TMonth* last = display.Months().Last();
    return last ? NextMonthCode(last->Code()) : display.Start1Code();
}

std::string TMob::FinalNewStockClass() const {
    return GetNewStockClass(monthAfterDisplay());
}

std::string TMob::FinalClassicStockClass() const {
    return GetClassicStockClass(monthAfterDisplay());
}

TVarovizoClass* TMob::FinalVarovizoClass() const {
    // The age is that of the month after the display, but the season month is that of the
    // display's start. For a display from July to December the age is taken in January, with no
    // months subtracted for the season.
    return varovizoClassAt(monthAfterDisplay(), seasonMonth(Cal()->Display()->Start1Code()));
}

TVarovizoClass* TMob::varovizoClassAt(std::int32_t code, std::int32_t seasonMonthNumber) const {
    TVarovizoClassList& classes = VarovizoClasses();
    if (MixedAge()) return classes.FindAdultClass(MobClass());
    // The limits differ from stockClassAt at the low end: an age of exactly 0 at the season's
    // start falls into the birth class here, and into the one-year class there.
    const float a = GetAge1(code) - static_cast<float>(seasonMonthNumber - 1);
    if (a > 23) return classes.FindAdultClass(MobClass());
    if (a > 11) return classes.Find2YrClass(MobClass());
    if (a > 0) return classes.Find1YrClass(MobClass());
    return classes.FindBirthClass(MobClass());
}

float TMob::GetDefaultLwt1(std::int32_t code) const {
    const TStockClass* stockClass = GetStockClass1(code);
    // The class's default weight is scaled in proportion to the mob's mature weight, so a mature
    // weight of 650 halves it. A mob for which no class is found gets 0.
    return stockClass ? stockClass->DefaultLwt() * MatureLwt() / 1300.0f : 0.0f;
}

// Weights
// ------------------------------------------------------------------------------------------

void TMob::computeMatureLwts() const {
    // The weight and its three powers are filled together, so whichever getter finds its value
    // missing also serves the others.
    FMatureLwt = MobClass().MatureWtUnadjusted() * AdjustMatureWt();
    FMatureLwt027 = static_cast<float>(std::pow(FMatureLwt, 0.27));
    FMatureLwt073 = static_cast<float>(std::pow(FMatureLwt, 0.73));
    FMatureLwt075 = static_cast<float>(std::pow(FMatureLwt, 0.75));
}

float TMob::MatureLwt() const {
    if (FMatureLwt < 0) computeMatureLwts();
    return FMatureLwt;
}

float TMob::MatureLwt027() const {
    if (FMatureLwt027 < 0) computeMatureLwts();
    return FMatureLwt027;
}

float TMob::MatureLwt073() const {
    if (FMatureLwt073 < 0) computeMatureLwts();
    return FMatureLwt073;
}

float TMob::MatureLwt075() const {
    if (FMatureLwt075 < 0) computeMatureLwts();
    return FMatureLwt075;
}

// A negative value means not computed; 0 is a valid result, as when the adjustment is 0. Whatever
// alters the class's mature weight or the adjustment has to call this, or the getters go on
// returning the old weights.
void TMob::TouchMatureLwts() {
    FMatureLwt = FMatureLwt027 = FMatureLwt073 = FMatureLwt075 = -1;
}

float TMob::LwtTolerance() const {
    // One step of the last decimal shown: 0 decimals give 1 and 1 decimal gives 0.1.
    return static_cast<float>(std::pow(10.0, -DisplayLwtDecimals()));
}

void TMob::SetAdjustMatureWt(float factor) {
    // A factor outside 0 to 2 is not stored, but a change is still raised. Both ends of the range
    // are accepted.
    if (factor < 0 || factor > 2) {
        Change();
        return;
    }
    FAdjustMatureWt.SetValue(factor);
    TouchMatureLwts();
}

// Links and units
// ------------------------------------------------------------------------------------

TMob* TMob::OtherMob() const {
    return dynamic_cast<TMob*>(FOtherMob.Reference());
}

void TMob::SetOtherMob(TMob* mob) {
    FOtherMob.SetReference(mob);
}

TEnterprise* TMob::Enterprise() const {
    return const_cast<TMob*>(this)->GetAncestor<TEnterprise>();
}

TMobList* TMob::ParentList() const {
    return dynamic_cast<TMobList*>(Parent());
}

// A negative stored unit reads as unit 0.
std::int32_t TMob::InitialUnit() const {
    const std::int32_t unit = FInitialUnit.Value();
    return unit < 0 ? 0 : unit;
}

void TMob::SetInitialUnit(std::int32_t unit) {
    FInitialUnit.SetValue(unit);
    // The allocation is rebuilt from the initial unit by its update routine, so its present
    // contents no longer hold.
    FAllocation->TouchAll();
}

// Units above the deleted one move down by one. When unit 2 goes, a mob on unit 2 falls back to 0,
// one on 5 moves to 4 and one on 1 stays. The events hold units too and are adjusted with it.
void TMob::AdjustForUnitDeletion(std::int32_t unit) {
    const std::int32_t current = InitialUnit();
    if (current == unit)
        SetInitialUnit(0);
    else if (current > unit)
        SetInitialUnit(current - 1);
    FEvents->AdjustForUnitDeletion(unit);
}

TContract* TMob::ContractOn() const {
    return FContractOn->Contract();
}

void TMob::SetContractOn(TContract* contract) {
    FContractOn->SetContract(contract);
}

TContract* TMob::ContractOff() const {
    return FContractOff->Contract();
}

void TMob::SetContractOff(TContract* contract) {
    FContractOff->SetContract(contract);
}

// Run state
// ------------------------------------------------------------------------------------------

void TMob::SetUnstable(bool on) {
    // Only a real switch marks the tree as changed and rebuilds the icons.
    if (on == FUnstable) return;
    FUnstable = on;
    if (auto* root = dynamic_cast<TFarmData*>(Root())) root->SetTreeChanged(true);
    RebuildIcons();
}

bool TMob::DisplayUnstable() const {
    return FUnstable && Farm() && LongTerm();
}

namespace {

// The default daily gain, kg/day, of a young animal of Friesian size by its age in whole months
// from 0 to 20; every other age gains DefaultGainOtherAges. InitialiseLwgs scales it by the
// mob's mature weight against a Friesian's.
constexpr std::array<float, 21> DefaultGainByAge = {0.6f, 0.6f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f,
                                                    0.9f, 0.8f, 0.6f, 0.5f, 0.4f, 0.4f, 0.6f,
                                                    0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.5f};
constexpr float DefaultGainOtherAges = 0.4f;

}  // namespace

void TMob::InitialiseLwgs() {
    if (Species() != TSpecies::spDairy) {
        const float start = UnitsPerBin1();
        const TMonthList& months = Cal()->Run()->Months();
        // An even starting gain for the whole run, which the forced run below then replaces.
        for (int i = 0; i < months.Count(); ++i) FBwg->SetByCode(months.GetMonth(i)->Code(), start);
        // The run's gain constraint for default gains settles them; the flag is back however
        // the run ends.
        const ScopedAssign establishing(FEstablishingDefaultLwg, true);
        FMobPeriods->AllUnits().ForceRun(true);
        return;
    }
    // The weight the mob would have with both breeds Friesian, from a copy of its class.
    TMobClass friesianClass(nullptr);
    friesianClass.Sex().SetSex(MobClass().Sex().Sex());
    friesianClass.DamBreed().SetBreed(TBreedType::brFriesian1);
    friesianClass.SireBreed().SetBreed(TBreedType::brFriesian1);
    const float own = MobClass().MatureWtUnadjusted() * AdjustMatureWt();
    const float friesian = friesianClass.MatureWtUnadjusted() * AdjustMatureWt();
    // The adjustment scales both weights and so cancels out, unless it is 0: then the Friesian
    // weight is 0 as well and the gains all become 0. With 450 kg against 500 the ratio is 0.9,
    // and a gain of 0.8 at 4 months becomes 0.72.
    const float ratio = friesian > 0 ? own / friesian : 0.0f;
    const TMonthList& months = Cal()->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        const std::int64_t age = Round(GetAge1(code));
        // The table is used only for ages it covers; a mixed-age mob, at 99, takes the gain for
        // other ages.
        const float gain = age >= 0 && age < static_cast<std::int64_t>(DefaultGainByAge.size())
                               ? DefaultGainByAge[static_cast<std::size_t>(age)]
                               : DefaultGainOtherAges;
        FBwg->SetByCode(code, gain * ratio);
    }
}

void TMob::TouchFinancial() {
    FFinancialPeriods->Touch();
}

// For changes that leave the herd run's results standing: the mob periods are kept and only the
// other two sets are touched.
void TMob::TouchAllExceptMobPeriods() {
    FStockPeriods->Touch();
    FFinancialPeriods->Touch();
}

void TMob::RecoverMemory() {
    TFarmObject::RecoverMemory();
    FStockPeriods->Clear();
    FMobPeriods->Clear();
    FFinancialPeriods->Clear();
}

// Stored forms (tagged and JSON)
// -------------------------------------------------------------------

void TMob::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    // The allocation is not a child, so it is marked for rebuilding from the initial unit, which
    // the undo may have changed.
    FAllocation->TouchAll();
    // Undo raises no change notice, and the records the views show may be gone.
    FReproSpread->Touch();
}

void TMob::ReadStream2(MemoryStream& s) {
    // Cleared before the read, so that data without an identifier does not leave the mob with its
    // former one.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    // Comes after the read, since the allocation has to follow the initial unit just read.
    FAllocation->Clear();
    FAllocation->TouchAll();
}

void TMob::WriteStream2(MemoryStream& s) {
    if (Farm()) {
        // The cut is made at the month before the run: for a run from July 2024 the code is that
        // of June 2024. Writing therefore alters both series. Without a farm there is no run to
        // measure by, and they are written whole.
        const std::int32_t before = PrevMonthCode(Cal()->Run()->Start1Code());
        FBwg->DropBefore(before);
        FBCSG->DropBefore(before);
    }
    TFarmObject::WriteStream2(s);
}

// The size the drops before writing will leave, computed without making them: a size asked for
// makes no change to the farm.
std::size_t TMob::Size() const {
    if (!Farm()) return TFarmObject::Size();
    const std::int32_t before = PrevMonthCode(Cal()->Run()->Start1Code());
    // The series picked out here by address must be the same two that WriteStream2 shortens, with
    // the same month, or the size will not match what is written.
    return TaggedChildrenSize(*this, [this, before](const TUndoObject& child) {
        for (const TMonthlySingle* series : {FBwg.get(), FBCSG.get()})
            if (&child == series) return series->SizeDroppedBefore(before);
        return child.Size();
    });
}

char TMob::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TFarmObject::ReadJSON(s);
    FAllocation->Clear();
    FAllocation->TouchAll();
    // The base class's closing character is handed back unchanged, as the caller's parsing
    // continues from it.
    return end;
}

// Transfer links -------------------------------------------------------------------------------

void TMob::MarkTransfersIn() {
    // Clears the marks. This has to come before transfers are matched, because ResolveTransfersIn
    // takes a transfer in that is still unmarked as one without a transfer out.
    for (int i = 0; i < FEvents->Count(); ++i)
        if (auto* transfer = dynamic_cast<TTransferIn*>(FEvents->GetEvent(i)))
            transfer->SetMarked(false);
}

void TMob::ResolveTransfersOut() {
    // The transfers are gathered first, so that the events are no longer being walked by index
    // when the updates at the other end run.
    std::vector<TTransferOut*> transfers;
    for (int i = 0; i < FEvents->Count(); ++i)
        if (auto* transfer = dynamic_cast<TTransferOut*>(FEvents->GetEvent(i)))
            transfers.push_back(transfer);
    for (TTransferOut* transfer : transfers) {
        transfer->Dest().Touch();
        // A transfer whose cache is not yet filled takes its values from the destination event
        // before writing to it; in the reverse order the unfilled values would be written over it.
        if (!transfer->CacheInitialised()) transfer->UpdateFromDestEvent();
        transfer->UpdateDestEvent();
    }
}

void TMob::ResolveTransfersIn() {
    const auto* own = dynamic_cast<const TFarm*>(Farm());
    std::vector<TTransferIn*> doomed;
    for (int i = 0; i < FEvents->Count(); ++i) {
        auto* transfer = dynamic_cast<TTransferIn*>(FEvents->GetEvent(i));
        if (!transfer) continue;
        TRemoteMob& source = transfer->Source();
        source.Touch();
        source.Resolve();
        // A transfer in is deleted only when it is unmarked, comes from a farm that can be found
        // in the same scenario, and is dated within that farm's run. Failing any of these tests
        // keeps it.
        if (transfer->Marked() || source.OffFarm()) continue;
        auto* sourceFarm = dynamic_cast<TFarm*>(source.Farm().Target());
        if (!sourceFarm) continue;
        // A farm found by name in another scenario is not this link's source: the transfer in
        // stays, unresolved, rather than be deleted for a transfer out that is not open.
        if (own && sourceFarm->ScenarioName() != own->ScenarioName()) continue;
        const TMonthRange& run = *sourceFarm->FarmCal()->Run();
        const double date = transfer->EventDate();
        // The first and last day of the source's run count as inside it.
        if (date < run.StartDate() || date > run.EndDate()) continue;
        doomed.push_back(transfer);
    }
    // Each deletion shifts the events after it, so the index is looked up anew every time. The
    // sets are then refreshed once for the whole batch, and not at all when nothing was deleted.
    for (TTransferIn* transfer : doomed) FEvents->DeleteItem(FEvents->IndexOf(transfer));
    if (!doomed.empty()) FEvents->RefreshSets();
}

}  // namespace verdane
