/*
 * Holds a mob's share in the feed wedge as two groups, milkers and dries, each with its own animal
 * numbers by date. Reads of a group's number go through one switch on the mob, which picks either
 * these own numbers or the herd's, while edits write only to the own ones. Intake per head comes
 * from the mob's stock results and is written back to a dairy mob's feeding. The wedge mob edits
 * both groups together so that their total can be kept, and passes clearing, year moves and
 * streaming on to them.
 */
#include "land/WedgeMob.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/DatedValues.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/GrazingRecord.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/Rounding.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <vector>

namespace verdane {

const ClassInfo& TWedgeSubMob::Info = RegisterClass<TWedgeSubMob>("TWedgeSubMob", 'S');
const ClassInfo& TWedgeMob::Info = RegisterClass<TWedgeMob>("TWedgeMob");

namespace {

// Null when the object does not sit under a TFarm; callers test for it before using the run.
const TMonthRange* runOf(const TUndoObject& object) {
    auto* owner = dynamic_cast<TFarm*>(FindFarm(&object));
    return owner ? owner->FarmCal()->Run() : nullptr;
}

// Both end days count: daily values of 100, 100 and 130 over days 10 to 12 give 330 / 3 = 110. The
// early return also keeps the divisor above zero.
float meanOver(std::int32_t day1, std::int32_t day2, auto daily) {
    if (day2 < day1) return 0.0f;
    float sum = 0.0f;
    for (std::int32_t day = day1; day <= day2; ++day) sum += daily(day);
    return sum / static_cast<float>(day2 - day1 + 1);
}

}  // namespace

// TWedgeSubMob -------------------------------------------------------------------------------

TWedgeSubMob::TWedgeSubMob(TUndoObject* parent, bool isMilkers)
    : TFarmObject(parent),
      FNumber(std::make_unique<TTemporalSingle>(this)),
      FPostGrazeNotUsed(std::make_unique<TTemporalSingle>(this)),
      FRotationNotUsed(std::make_unique<TTemporalSingle>(this)),
      FGrazings(std::make_unique<TGrazingList>()),
      FGrazingRecords(std::make_unique<TGrazingRecordList>(this)),
      FNumbersLastEditedByWedgeNotUsed(this),
      m_isMilkers(isMilkers) {}

TWedgeSubMob::~TWedgeSubMob() = default;

const ChildTable& TWedgeSubMob::Children() {
    static const ChildTable table(
        TStoreObject::Children(),
        {{"Number", 1, &ChildOf<&TWedgeSubMob::FNumber>},
         {"PostGrazeNotUsed", 2, &ChildOf<&TWedgeSubMob::FPostGrazeNotUsed>},
         {"RotationNotUsed", 3, &ChildOf<&TWedgeSubMob::FRotationNotUsed>},
         {"GrazingRecords", 4, &ChildOf<&TWedgeSubMob::FGrazingRecords>}});
    return table;
}

// Null when the parent is not a wedge mob, which leaves Mob() null and the herd's number 0.
TWedgeMob* TWedgeSubMob::WedgeMob() const {
    return dynamic_cast<TWedgeMob*>(TUndoObject::Parent());
}

TMob* TWedgeSubMob::Mob() const {
    const TWedgeMob* wedge = WedgeMob();
    return wedge ? wedge->Parent() : nullptr;
}

TFeedWedge* TWedgeSubMob::feedWedge() const {
    TPlan* plan = const_cast<TWedgeSubMob*>(this)->GetAncestor<TPlan>();
    return plan ? &plan->FeedWedge() : nullptr;
}

void TWedgeSubMob::dateChanged() const {
    if (TFeedWedge* wedge = feedWedge()) wedge->DateChanged();
}

// Without a mob this falls to the herd branch, which returns 0. Code that needs the stored value
// whatever the switch says must call GetLocalNumber.
float TWedgeSubMob::GetNumber(std::int32_t day) const {
    const TMob* mob = Mob();
    if (mob && mob->WedgeNumbers()) return GetLocalNumber(day);
    return GetVerdaneNumber(day);
}

float TWedgeSubMob::GetLocalNumber(std::int32_t day) const {
    return FNumber->GetByDate(day);
}

float TWedgeSubMob::GetVerdaneNumber(std::int32_t day) const {
    TMob* mob = Mob();
    if (!mob) return 0.0f;
    TMobPeriod* period = mob->MobPeriods().AllUnits().GetByDate(day);
    if (!period) return 0.0f;
    TMobSubPeriod& part = m_isMilkers ? period->Lact() : period->Dry();
    return static_cast<float>(part.NumberOnFarm());
}

void TWedgeSubMob::SetLocalNumber(std::int32_t day, float x) {
    FNumber->SetByDate(day, x);
    dateChanged();
}

void TWedgeSubMob::SetLocalNumberByRange(std::int32_t day1, std::int32_t day2, float x) {
    {
        // The inner block ends the suspension before dateChanged runs, and the wedge is told once
        // for the whole range instead of once a day.
        SuspendGuard quiet(*this);
        for (std::int32_t day = day1; day <= day2; ++day) FNumber->SetByDate(day, x);
    }
    dateChanged();
}

float TWedgeSubMob::GetNumberByRange(std::int32_t day1, std::int32_t day2) const {
    return meanOver(day1, day2, [this](std::int32_t day) { return GetNumber(day); });
}

// Divides the group's daily pasture removal by its animals on the farm. Milkers are all animals
// less the dry ones: with 200 in all and 50 dry there are 150, and 2250 kg removed gives 15 kg a
// head.
float TWedgeSubMob::GetIntake(std::int32_t day) const {
    TMob* mob = Mob();
    if (!mob || !Farm()) return 0.0f;
    const TMonthRange* run = Cal()->Run();
    if (day < run->StartDateInt() || day > run->EndDateInt()) return 0.0f;
    TStockPeriodSet* set =
        mob->StockPeriods().AllUnits().GetMonthByCode(DateToMonthCode(day), DateToSubCode(day));
    if (!set) return 0.0f;
    TStockSubData& onFarm = set->Data().OnFarm();
    const float number = m_isMilkers ? onFarm.All().Number().Daily() - onFarm.NumDry().Daily()
                                     : onFarm.NumDry().Daily();
    // Guards the division below; a group without animals has no intake.
    if (number == 0.0f) return 0.0f;
    TStockLact& part = m_isMilkers ? onFarm.Lact() : onFarm.Dry();
    const float intake = part.Demand().Pasture().Removed().DM().Daily() / number;
    // Tiny remainders and negative results become exactly 0, so GetNumberWithIntake does not count
    // animals that eat next to nothing.
    return intake < 0.000001f ? 0.0f : intake;
}

float TWedgeSubMob::GetNumberWithIntake(std::int32_t day) const {
    return GetIntake(day) > 0.0f ? GetNumber(day) : 0.0f;
}

// Does nothing for a mob that is not a TDairy. Milkers always take the direct entry, whereas dries
// take it only when GetZevareCountry holds for the month.
void TWedgeSubMob::SetIntake(std::int32_t day, float x) {
    auto* mob = dynamic_cast<TDairy*>(Mob());
    if (!mob) return;
    const std::int32_t code = DateToMonthCode(day);
    const std::int32_t third = DateToSubCode(day);
    if (m_isMilkers) {
        mob->Intake().Past().SetDMRemoved(TDairyState::dsLact, code, third, x);
    } else if (mob->GetZevareCountry(code, false)) {
        mob->Intake().Past().SetDMRemoved(TDairyState::dsDry, code, third, x);
    } else {
        // Outside the cow model the intake follows from the gain, so the gain is fitted to it;
        // each step of the fit runs the herd.
        mob->SetBWGFromIntake(x, code, third);
    }
}

// Tests day by day and stops at the first hit, so animals present on a single day are enough.
bool TWedgeSubMob::GetAny(std::int32_t code, std::int32_t subPart) const {
    const std::int32_t first = SubMonthStartDateInt(code, subPart);
    const std::int32_t last = SubMonthEndDateInt(code, subPart);
    for (std::int32_t day = first; day <= last; ++day)
        if (GetNumber(day) > 0.0f) return true;
    return false;
}

bool TWedgeSubMob::IsCurrent() const {
    const FeedWedgeView& view = WedgeView();
    for (std::int32_t day = view.WedgeDay1; day <= view.WedgeDay2; ++day)
        if (GetNumber(day) > 0.0f) return true;
    return false;
}

std::string TWedgeSubMob::Name() const {
    const TWedgeMob* wedge = WedgeMob();
    if (!wedge) return {};
    std::string name = wedge->Name();
    if (wedge->CanLactate()) name += m_isMilkers ? " (Milkers)" : " (Dries)";
    return name;
}

// The records are deleted and not shifted, and the two unused series keep their dates.
void TWedgeSubMob::MoveYear1(std::int32_t years) {
    FNumber->MoveYear2(years);
    FGrazingRecords->Clear();
}

// Index 0 stands for m_deficitStart: with a start of 1000 and 30 entries, days 1000 to 1029 are
// covered. The subtraction is done in 64 bits so that far-apart days cannot overflow.
float TWedgeSubMob::deficitOn(std::int32_t day) const {
    const std::int64_t at = std::int64_t{day} - m_deficitStart;
    if (at < 0 || at >= static_cast<std::int64_t>(m_deficits.size())) return 0.0f;
    return m_deficits[static_cast<std::size_t>(at)];
}

// Sets the window that deficitOn and addDeficit work in, so it must run before deficits are added.
// Days 1000 to 1029 give 30 zeros; a last day before the first gives an empty window.
void TWedgeSubMob::clearDeficits(std::int32_t firstDay, std::int32_t lastDay) {
    m_deficitStart = firstDay;
    m_deficits.assign(static_cast<std::size_t>(std::max(0, lastDay - firstDay + 1)), 0.0f);
}

// Adds to what the day already holds, so several shortfalls on one day sum up. Days outside the
// window are dropped without notice.
void TWedgeSubMob::addDeficit(std::int32_t day, float kg) {
    const std::int64_t at = std::int64_t{day} - m_deficitStart;
    if (at < 0 || at >= static_cast<std::int64_t>(m_deficits.size())) return;
    m_deficits[static_cast<std::size_t>(at)] += kg;
}

void TWedgeSubMob::Clear() {
    FNumber->Clear();
    FPostGrazeNotUsed->Clear();
    FRotationNotUsed->Clear();
    FGrazings->Clear();
}

// The bodies follow each other in a fixed order that ReadStream repeats; changing one without the
// other would misread every later field.
void TWedgeSubMob::WriteStream(MemoryStream& s) {
    FNumber->WriteStream(s);
    FPostGrazeNotUsed->WriteStream(s);
    FRotationNotUsed->WriteStream(s);
    FGrazingRecords->WriteStream(s);
}

void TWedgeSubMob::ReadStream(MemoryStream& s) {
    FNumber->ReadStream(s);
    FPostGrazeNotUsed->ReadStream(s);
    FRotationNotUsed->ReadStream(s);
    FGrazingRecords->ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    // Only versions 6378 to 6402 carry the flag. Reading it for any other version would take bytes
    // that belong to the next object.
    if (v <= 6377 || v >= 6403) return;
    FNumbersLastEditedByWedgeNotUsed.ReadStream(s);
    if (!FNumbersLastEditedByWedgeNotUsed.Value()) return;
    if (auto* farm = GetAncestor<TFarm>()) farm->SetAllowWedge(true);
    if (auto* plan = GetAncestor<TPlan>()) plan->Model().SetWedgeModel(true);
    // Without this switch GetNumber would go on returning the herd's numbers and ignore the series
    // just read.
    if (TMob* mob = Mob()) mob->SetWedgeNumbers(true);
}

// TWedgeMob ----------------------------------------------------------------------------------

TWedgeMob::TWedgeMob(TUndoObject* parent)
    : TUndoObject(parent),
      FInclude(this),
      FMilkers(std::make_unique<TWedgeSubMob>(this, true)),
      FDries(std::make_unique<TWedgeSubMob>(this, false)) {
    // Setting the starting value during construction must not be announced as an edit.
    SuppressGuard quiet(*this);
    FInclude.SetValue(true);
}

TWedgeMob::~TWedgeMob() = default;

const ChildTable& TWedgeMob::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Include", 0, &ChildOf<&TWedgeMob::FInclude>},
                                   {"Milkers", 1, &ChildOf<&TWedgeMob::FMilkers>},
                                   {"Dries", 2, &ChildOf<&TWedgeMob::FDries>}});
    return table;
}

// Hides the base Parent() to give the typed mob; null when the parent is something else.
TMob* TWedgeMob::Parent() const {
    return dynamic_cast<TMob*>(TUndoObject::Parent());
}

std::string TWedgeMob::Name() const {
    const TMob* mob = Parent();
    return mob ? mob->Names().GetMostRecent(WedgeStartMonthCode()) : std::string();
}

// Age at the year start plus the run's count must reach 22: with a count of 12, an age of 10
// passes and 9 does not. This also decides whether the group names carry a suffix.
bool TWedgeMob::CanLactate() const {
    const TMob* mob = Parent();
    const TMonthRange* run = runOf(*this);
    if (!mob || !run || !mob->MobClass().Sex().IsFemale()) return false;
    return mob->AgeAtYearStart() + static_cast<float>(run->Count()) >= 22.0f;
}

// Uses GetNumber's choice of source, so the answer can change when the mob switches to or from
// wedge numbers.
bool TWedgeMob::Any() const {
    const TMonthRange* run = runOf(*this);
    if (!run) return false;
    const std::int32_t first = run->StartDateInt();
    const std::int32_t last = run->EndDateInt();
    return FMilkers->GetNumberByRange(first, last) > 0.0f ||
           FDries->GetNumberByRange(first, last) > 0.0f;
}

void TWedgeMob::Clear() {
    FMilkers->Clear();
    FDries->Clear();
}

void TWedgeMob::MoveYear(std::int32_t years) {
    FMilkers->MoveYear1(years);
    FDries->MoveYear1(years);
}

// Replaces both own series with one entry per mob period. It takes NumberTot, while
// GetVerdaneNumber reads NumberOnFarm, so the two can differ when animals are off the farm.
void TWedgeMob::FillNumbersFromMob() {
    TMob* mob = Parent();
    if (!mob) return;
    FMilkers->Number().Clear();
    FDries->Number().Clear();
    SuspendGuard quiet(*this);
    TMobPeriodSet& periods = mob->MobPeriods().AllUnits().All();
    for (int i = 0; i < periods.Count(); ++i) {
        TMobPeriod& period = *periods.GetPeriod(i);
        const double start = period.StartDateInt();
        FMilkers->Number().SetByDate(start, static_cast<float>(period.Lact().NumberTot()));
        FDries->Number().SetByDate(start, static_cast<float>(period.Dry().NumberTot()));
    }
    // Switched last, so GetNumber does not turn to the own numbers before they are filled.
    mob->SetWedgeNumbers(true);
}

void TWedgeMob::SetNumber(std::int32_t day1, std::int32_t day2, float x, TDairyState state,
                          bool reconcile) {
    const TMonthRange* run = runOf(*this);
    if (!run) return;
    SuspendGuard quiet(*this);
    const std::int32_t start = run->StartDateInt();
    const std::int32_t last = run->EndDateInt();
    // An edit starts at day1 only when that lies strictly inside the run. For a run of days 100 to
    // 465, day1 = 200 starts there, but day1 = 50 starts at 100.
    const std::int32_t first = day1 > start && day1 < last ? day1 : start;
    TTemporalSingle& milkers = FMilkers->Number();
    TTemporalSingle& dries = FDries->Number();
    // Takes the old totals before anything is written, because the loops below overwrite the
    // series they came from.
    std::vector<float> total;
    for (std::int32_t day = first; day <= last; ++day)
        total.push_back(milkers.GetByDate(day) + dries.GetByDate(day));
    // Valid only for days from first to last; other days would index outside the vector.
    auto totalOn = [&](std::int32_t day) { return total[static_cast<std::size_t>(day - first)]; };
    switch (state) {
        case TDairyState::dsAll:
            // Covers first to the end of the run, whatever day2 is. Going backwards means each
            // day's milkers are read before any earlier day is written.
            for (std::int32_t day = last; day >= first; --day) {
                const float sum = totalOn(day);
                // Splits the new total in the old proportion: 150 milkers and 50 dries with x =
                // 240 give 150 * 240 / 200 = 180 milkers and 60 dries. Rounding only the milkers
                // and giving the dries the rest keeps the sum at x. A day that had no animals puts
                // all of x in the dries.
                const float share =
                    sum > 0.0f ? static_cast<float>(Round(double(milkers.GetByDate(day)) * x / sum))
                               : 0.0f;
                milkers.SetByDate(day, share);
                dries.SetByDate(day, x - share);
            }
            break;
        case TDairyState::dsDry:
            for (std::int32_t day = day1; day <= day2; ++day) dries.SetByDate(day, x);
            if (reconcile) {
                // Holds the old total by adjusting the milkers: 80 dries out of 200 leave 120
                // milkers, and 250 dries leave 0, not -50.
                for (std::int32_t day = first; day <= last; ++day)
                    milkers.SetByDate(day, std::max(0.0f, totalOn(day) - dries.GetByDate(day)));
            } else {
                milkers.SetByDate(day2 < day1 ? day1 : day2 + 1, 0.0f);
            }
            break;
        case TDairyState::dsLact:
            for (std::int32_t day = day1; day <= day2; ++day) milkers.SetByDate(day, x);
            // The mirror of the dries case: 120 milkers out of an old total of 200 leave 80 dries.
            // Without reconcile the dries are not touched, so the total may change.
            if (reconcile)
                for (std::int32_t day = first; day <= last; ++day)
                    dries.SetByDate(day, std::max(0.0f, totalOn(day) - milkers.GetByDate(day)));
            break;
        default:
            break;
    }
}

void TWedgeMob::WriteStream(MemoryStream& s) {
    FInclude.WriteStream(s);
    FMilkers->WriteStream(s);
    FDries->WriteStream(s);
}

// Milkers come before dries, as written. Each group's body has no marker here to tell it apart, so
// swapping the calls would swap the groups.
void TWedgeMob::ReadStream(MemoryStream& s) {
    FInclude.ReadStream(s);
    FMilkers->ReadStream(s);
    FDries->ReadStream(s);
}

}  // namespace verdane
