// The mob's presence, weight and money queries (TMob, declared in Mob.h).

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "land/WedgeMob.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockClass.h"

namespace verdane {

namespace {

// Accepts null. The opening number counts too, so a mob whose first period started with animals is
// found even if no period holds them any more.
bool anyAnimals(const TMobPeriodSet* set) {
    return set && (set->Any() || set->AnyInitial());
}

// Lets a mob that has sold or transferred its animals still count as present.
bool anyDisposals(const TEventSet& events) {
    return events.GetSaleNumber(0) > 0 || events.GetTransferOutNumber1(0) > 0;
}

bool mobIsFemale(const TMob& mob) {
    return mob.MobClass().Sex().IsFemale();
}

// Answers 0 when the run has no months, so callers test the run first.
std::int32_t lastRunCode(const TMob& mob) {
    const TMonth* last = mob.Cal()->Run()->Months().Last();
    return last ? last->Code() : 0;
}

// The twelve months ending with the month `monthsBack` before the run's last month.
bool anyInYearEnding(const TMob& mob, std::int32_t monthsBack) {
    // Without this test an empty run would send code 0 through the month stepping below.
    if (mob.Cal()->Run()->Count() <= 0) return false;
    std::int32_t code = lastRunCode(mob);
    for (std::int32_t i = 0; i < monthsBack; ++i) code = PrevMonthCode(code);
    TMobPeriodList& list = mob.MobPeriods().AllUnits();
    // Walks backwards from the ending month. For a run ending in June of year 3, monthsBack 0
    // covers July of year 2 to June of year 3, and 12 covers the twelve months before that. Months
    // before the run have no set and count as without animals.
    for (int i = 0; i < 12; ++i, code = PrevMonthCode(code)) {
        const TMobPeriodSet* month = list.GetMonthByCode(code, 0);
        if (month && month->Any()) return true;
    }
    return false;
}

// Null both for a month without a set and for a month whose set is empty, so callers need a single
// test.
TMobPeriod* lastPeriodOfMonth(const TMob& mob, std::int32_t code) {
    const TMobPeriodSet* month = mob.MobPeriods().AllUnits().GetMonthByCode(code, 0);
    return month ? month->Last() : nullptr;
}

}  // namespace

// Presence --------------------------------------------------------------------------------------

bool TMob::Any() const {
    return anyAnimals(&MobPeriods().AllUnits().All()) || anyDisposals(Events().All());
}

bool TMob::AnyDisplay() const {
    return anyAnimals(&MobPeriods().AllUnits().Display()) || anyDisposals(Events().Display());
}

bool TMob::AnyInFinalYear() const {
    return anyInYearEnding(*this, 0);
}

bool TMob::AnyInPrevFinalYear() const {
    return anyInYearEnding(*this, 12);
}

// The mob's own setting counts only on a farm that allows it; if Farm() is not a TFarm the cast
// gives null and the answer is false.
bool TMob::WedgeNumbers() const {
    if (!FWedgeNumbers.Value()) return false;
    const auto* farm = dynamic_cast<const TFarm*>(Farm());
    return farm && farm->AllowWedge();
}

// Judges by what was entered, namely wedge, opening number, purchases, transfers in and weaners,
// and reads no period list. The opening number counts whatever the display range, the other events
// only inside it.
bool TMob::Empty() const {
    if (WedgeNumbers() && Wedge().Any()) return false;
    if (Events().Initial().Number() != 0) return false;
    const TEventSet& display = Events().Display();
    return display.GetPurchaseNumber(0) == 0 && display.GetTransferInNumber1(0) == 0 &&
           display.WeanNumber() == 0;
}

bool TMob::Visible() const {
    const TMonthRange& run = *Cal()->Run();
    const TMonthRange& display = *Cal()->Display();
    if (display.Count() <= 0 || run.Count() <= 0) return true;
    // A display range that covers the whole run hides no mob, so the periods need not be
    // consulted.
    if (display.StartDate() <= run.StartDate() && display.EndDate() >= run.EndDate()) return true;
    TMobPeriodList& list = MobPeriods().AllUnits();
    // Has to come before Display() and All(), which would fill a stale list and so run the herd
    // just to decide on visibility. A mob without current results is shown.
    if (!list.Intact()) return true;
    if (anyAnimals(&list.Display())) return true;
    // The one case that hides a mob: it has animals somewhere in the run, but none in the display
    // range and no transactions there. A mob without animals in the whole run stays visible, so a
    // newly made one can still be reached.
    if (anyAnimals(&list.All()) && Events().Display().TransactionCount() == 0) return false;
    return true;
}

bool TMob::HasConceptus() const {
    if (!mobIsFemale(*this)) return false;
    const TMobPeriodSet& display = MobPeriods().AllUnits().Display();
    for (int i = 0; i < display.Count(); ++i)
        if (display.GetPeriod(i)->IsPregnant()) return true;
    return false;
}

bool TMob::HasLactation() const {
    if (!mobIsFemale(*this)) return false;
    const TMobPeriodSet& display = MobPeriods().AllUnits().Display();
    for (int i = 1; i < display.Count(); ++i)
        if (display.GetPeriod(i)->IsLactating()) return true;
    return false;
}

bool TMob::GetZevareCountry(std::int32_t code, bool IsOffset) const {
    // Mobs on wedge numbers answer true before their sex or any month is looked at;
    // GetZevareCountry1 leaves this shortcut out.
    if (WedgeNumbers()) return true;
    if (MobClass().Sex().Sex() != TSexType::sxDairyHeifer) return false;
    const TMobPeriodSet* month = MobPeriods().AllUnits().GetMonthByCodeOffset(code, 0, IsOffset);
    // The first period of the month decides for the whole month; a month without periods answers
    // false.
    return month && month->First() && month->First()->ZevareCountry();
}

bool TMob::GetZevareCountry1(std::int32_t code) const {
    if (MobClass().Sex().Sex() != TSexType::sxDairyHeifer) return false;
    const TMobPeriodSet* month = MobPeriods().AllUnits().GetMonthByCode(code, 0);
    return month && month->First() && month->First()->ZevareCountry();
}

bool TMob::ZevareCountryAny() const {
    // Asks about the last displayed month only, whereas ZevareCountryAll asks about the first.
    const TMonth* last = Cal()->Display()->Months().Last();
    return last && GetZevareCountry(last->Code(), false);
}

bool TMob::ZevareCountryAny1() const {
    const TMonth* last = Cal()->Display()->Months().Last();
    return last && GetZevareCountry1(last->Code());
}

bool TMob::ZevareCountryAll() const {
    const TMonth* first = Cal()->Display()->Months().First();
    return first && GetZevareCountry(first->Code(), false);
}

// Weights ---------------------------------------------------------------------------------------

float TMob::GetStartLwt1(std::int32_t code) const {
    // A month opens at the weight the month before it closed with, so codes up to the run's
    // Start1Code have nothing to look back to and answer 0.
    if (code <= Cal()->Run()->Start1Code()) return 0.0f;
    TMobPeriod* last = lastPeriodOfMonth(*this, PrevMonthCode(code));
    return last ? last->All().EndLwt() : 0.0f;
}

float TMob::GetFirstBodyWt() const {
    const TPurchase& initial = Events().Initial();
    // The opening stock wins when it has both a weight and a number. Otherwise the first purchase
    // or weaning in, in list order, that has both is used; other kinds of acquisition are passed
    // over.
    if (initial.LiveWt() > 0 && initial.Number() > 0) return initial.LiveWt();
    for (const TMobEvent* event : Events().All().Events()) {
        const auto* acquired = dynamic_cast<const TAcquire*>(event);
        if (!acquired) continue;
        if (event->EventType() != TMobEventType::etPurchase &&
            event->EventType() != TMobEventType::etWeanIn)
            continue;
        if (acquired->LiveWt() > 0 && acquired->Number() > 0) return acquired->LiveWt();
    }
    return 0.0f;
}

float TMob::GetFirstAge() const {
    const TPurchase& initial = Events().Initial();
    // The same search as for the first body weight, but among the events only purchases are
    // considered. The age is taken on the date of the entry found.
    if (initial.LiveWt() > 0 && initial.Number() > 0) return GetAgeByDate(initial.EventDate());
    for (const TMobEvent* event : Events().All().Events()) {
        if (event->EventType() != TMobEventType::etPurchase) continue;
        const auto* purchase = dynamic_cast<const TAcquire*>(event);
        if (purchase && purchase->LiveWt() > 0 && purchase->Number() > 0)
            return GetAgeByDate(event->EventDate());
    }
    return 0.0f;
}

std::int32_t TMob::GetMonthlyEndNumber(std::int32_t code) const {
    TMobPeriod* last = lastPeriodOfMonth(*this, code);
    return last ? last->All().NumberTot() : 0;
}

float TMob::GetMonthlyEndWeight(std::int32_t code) const {
    TMobPeriod* last = lastPeriodOfMonth(*this, code);
    // Without animals the answer is 0, so the weight carried by an empty period is not reported.
    if (!last || last->All().NumberTot() <= 0) return 0.0f;
    return last->All().EndLwt();
}

// Weight reconciliation -------------------------------------------------------------------------

float TMob::WRecOpen() const {
    const TPurchase& initial = Events().Initial();
    return static_cast<float>(initial.Number()) * initial.LiveWt();
}

float TMob::WRecClose() const {
    TMobPeriod* last = MobPeriods().AllUnits().Display().Last();
    if (!last) return 0.0f;
    return static_cast<float>(last->All().NumberTot()) * last->All().EndLwt();
}

float TMob::WRecDie() const {
    const TMonthList& months = Cal()->Display()->Months();
    TMobPeriodList& list = MobPeriods().AllUnits();
    float sum = 0.0f;
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        const std::int32_t deaths = Events().GetMonthByCode(code, 0).DeathNumber1();
        // Skips the period lookup for months without deaths.
        if (deaths == 0) continue;
        const TMobPeriodSet* month = list.GetMonthByCode(code, 0);
        if (!month || !month->First()) continue;
        // Animals that died are valued at the weight at which the month began, since the first
        // period of the month is used: 2 deaths in a month starting at 450 add 900.
        sum += static_cast<float>(deaths) * month->First()->All().StartLwt();
    }
    return sum;
}

float TMob::WRecChange() const {
    // Deaths are added back so that they do not pass for lost growth. Example: sales 2000, closing
    // 3840 and deaths 450, less opening 4000 and purchases 1000, leave a gain of 1290.
    const TEventSet& display = Events().Display();
    return display.SaleLwtTotal() + WRecClose() + WRecDie() - WRecOpen() -
           display.PurchaseWtTotal() - display.WeanWtTotal();
}

// Money -----------------------------------------------------------------------------------------

float TMob::AnimalHealthCost() const {
    TPlan* plan = GetParentPlan(const_cast<TMob*>(this));
    TExpensePlan* expenses = plan ? plan->ExpensePlan() : nullptr;
    if (!expenses) return 0.0f;
    const TMonthRange& display = *Cal()->Display();
    // Scales the displayed days to twelve months: 6 months of 181 days give 362. A display of
    // exactly twelve months thus charges a full year per head, leap year or not. The fallback
    // avoids dividing by a zero month count.
    const float daysPerYear =
        display.Count() > 0
            ? static_cast<float>(display.Days()) / (static_cast<float>(display.Count()) / 12.0f)
            : 365.0f;
    const TMobPeriodSet& periods = MobPeriods().AllUnits().Display();
    float sum = 0.0f;
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        const std::int32_t number = period.All().NumberTot();
        if (number == 0) continue;
        const TStockClass* stockClass = period.StockClass();
        if (!stockClass) continue;
        // The start date alone picks the expense year, so a period that runs across a year's end
        // is costed entirely at the rate of the year it began in.
        const std::int32_t code = DateToMonthCode(period.StartDateInt());
        TExpenseYear* year = expenses->Years().GetNearestByCode(code);
        if (!year) continue;
        const float perHeadPerYear = year->Model().Health().GetByStockClass(stockClass->Index());
        // Example: 6 per head and year for 100 animals over 30 days of a 365-day year comes to
        // about 49.3.
        sum += perHeadPerYear * static_cast<float>(number) * static_cast<float>(period.Days()) /
               daysPerYear;
    }
    // A negative sum, which negative rates could produce, is answered as 0.
    return sum > 0.0f ? sum : 0.0f;
}

float TMob::Expenses() const {
    // Both parts cover the display range, as Income does, so the two results can be set against
    // each other.
    return Events().Display().PurchaseCost() + AnimalHealthCost();
}

float TMob::Income() const {
    return Events().Display().SaleIncome();
}

}  // namespace verdane
