// The mob's planned start of calving and mated state by calving year.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "farm/Farm.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/CalvingUtil.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/Herd.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobRun.h"
#include "herd/MobState.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/Rounding.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace verdane {

namespace {

// A mob whose farm is null or not a TFarm counts as not extending, so callers carry on as for an
// ordinary run.
bool extending(const TMob& mob) {
    const auto* farm = dynamic_cast<const TFarm*>(mob.Farm());
    return farm && farm->Extending();
}

// The calf mobs of one sex for the mating's destination list, found or made, and the list
// initialised for them.
void initialiseDestinations(TMob& cows, TDestMobList& list, const TDairyMating& mating, bool female,
                            bool yearRound, double referenceDay, THerd& herd) {
    // Without a parent list there is nowhere to find or make calf mobs, so the destination list
    // stays as it was.
    TMobList* mobs = cows.ParentList();
    if (!mobs) return;
    if (yearRound) {
        // Initialise2 has to come first: the loop below reads the mob names from the rules it
        // leaves in the list.
        list.Initialise2(mating.CalvingYear(), female);
        for (int i = 0; i < list.Count(); ++i)
            mobs->FindOrCreateSeasonalCalves(cows, female, list.GetRule(i)->MobName());
        return;
    }
    // Bobby calves are needed for either sex, because the female list takes their name as well as
    // the heifers'.
    TMob* bobbies = mobs->FindOrCreateBobbyCalves(cows, referenceDay);
    if (!female) {
        list.Initialise(false, 0, bobbies->Name(), "");
        return;
    }
    TMob* heifers = mobs->FindOrCreateHeiferCalves(cows, referenceDay);
    list.Initialise(true, herd.GetNumber(TDairyState::dsAll), bobbies->Name(), heifers->Name());
}

}  // namespace

// Turns the herd's calvings of each day from first to last into a female and a male record, then
// moves the herd to the records' best numbers where these differ. The result is true only if some
// day's calved number was set; the early exits answer false.
bool TMob::UpdateCalvings(TMobState& AState, std::int32_t first, std::int32_t last) {
    auto* dairy = dynamic_cast<TDairy*>(this);
    if (!dairy || extending(*this)) return false;
    THerd& herd = AState.Herd();
    // Animals that cannot calve have no matings to find, and none are made for them.
    if (!MobClass().Sex().IsFemale()) {
        if (FLastWeanDay == 0) FLastWeanDay = first;
        return false;
    }
    const bool yearRound = dairy->CalvingYearRound();
    const std::int32_t year = dairy->Calving().YearOf(first);
    TDairyMating& mating = runMating(year);
    // The result is dropped on purpose: the call matters because it finds or makes the mating of
    // the year before.
    if (yearRound) runMating(year - 1);

    TDestMobList& males = mating.CalvingMobMale1();
    TDestMobList& females = mating.CalvingMobFemale1();
    // Destinations wait until the mating is mated and a calf of that sex is born in the range.
    // Each sex is tested again inside the loop, so one already initialised is left alone.
    if (mating.Mated() && (!males.Initialised() || !females.Initialised())) {
        const TMonth* firstMonth = Cal()->Run()->Months().First();
        const std::int32_t runFirst = firstMonth ? firstMonth->StartDateInt() : 0;
        // The reference day is normally the calving day itself. If the run starts on day 1000 and
        // the milkers' lactation day is 60, day 1000 uses 940 and day 1001 uses 1001.
        for (std::int32_t d = first; d <= last; ++d) {
            // On the run's first day the milkers calved their lactation day ago.
            const double reference =
                d == runFirst ? d - herd.GetLactDay(TDairyState::dsLact) : static_cast<double>(d);
            if (!males.Initialised() && herd.GetMaleCalvesOn(d) > 0)
                initialiseDestinations(*this, males, mating, false, yearRound, reference, herd);
            if (!females.Initialised() && herd.GetFemaleCalvesOn(d) > 0)
                initialiseDestinations(*this, females, mating, true, yearRound, reference, herd);
        }
    }

    bool changed = false;
    // Held by reference in the state, so the rounding remainder passes from day to day and on to
    // the next call.
    float& carry = AState.femaleCalfCarry();
    for (std::int32_t d = first; d <= last; ++d) {
        // The herd stays as it is until calvings are moved below.
        const THerd::DayCalvings today = herd.GetCalvingsOn(d);
        // Whole calves are recorded and the fraction moves on. With 2.4 females a day and a carry
        // of 0.3, the first day gives 2.7, so 3 calves and a carry of -0.3; the next gives 2.1, so
        // 2 calves and a carry of 0.1.
        const float femaleCalves = today.female + carry;
        const auto femaleCount = static_cast<std::int32_t>(Round(femaleCalves));
        carry = femaleCalves - static_cast<float>(femaleCount);
        const std::int32_t calved = today.calved;
        // Males are the remainder, so the two counts add up to the day's calved number despite the
        // rounding.
        const std::int32_t counts[2] = {femaleCount, calved - femaleCount};

        // The calving year is taken afresh for each day, as a range may cross from one year into
        // the next.
        TCalvingRecordList& records =
            dairy->CalvingOut().GetByYear(dairy->Calving().YearOf(d)).Records();
        TCalvingRecord* bySex[2] = {nullptr, nullptr};
        std::int32_t best = 0;
        for (int sex = 0; sex < 2; ++sex) {
            const bool female = sex == 0;
            TCalvingRecord* record = records.ConsolidatedRecord(d, female);
            // A zero count makes no new record, but a record already there is still updated, down
            // to zero if need be.
            if (!record && counts[sex] > 0) record = records.FindOrCreateByDaySex(d, female);
            if (!record) continue;
            record->NumModel = counts[sex];
            record->NumAvailable = record->NumBest();
            best += record->NumBest();
            bySex[sex] = record;
        }
        // The records' best total wins over the herd's own number.
        if (calved != best) {
            herd.SetCalvedOn(d, best);
            changed = true;
            // Read back because the herd may end with a number other than the one asked for. If
            // best is 10, six of them female, and the herd reports 8, the ratio is 0.8: 4.8 rounds
            // to 5 females, leaving 3 males.
            const std::int32_t now = herd.GetCalvedOn(d);
            const float ratio =
                best > 0 ? static_cast<float>(now) / static_cast<float>(best) : 1.0f;
            std::int32_t femaleAvailable = 0;
            if (bySex[0]) {
                femaleAvailable = static_cast<std::int32_t>(
                    Round(static_cast<float>(bySex[0]->NumBest()) * ratio));
                bySex[0]->NumAvailable = femaleAvailable;
            }
            if (bySex[1]) bySex[1]->NumAvailable = now - femaleAvailable;
        }
        // The score in today was read before the herd was changed, so a day that was moved needs
        // it read again.
        const float score = calved != best ? herd.GetBCSAtCalving(d) : today.bcsAtCalving;
        for (TCalvingRecord* record : bySex)
            if (record) record->BCS = score;
        // The watch is told of each day, changed or not, with the number after any move.
        if (CalvingsPostedWatch watch = CalvingsPosted()) watch(d, herd.GetCalvedOn(d));
    }
    if (FLastWeanDay == 0) FLastWeanDay = first;
    return changed;
}

// While run matings are kept, each year is looked up in the events once and then answered from a
// short list. The list holds plain pointers, so it must not outlive the events it points to.
TDairyMating& TMob::runMating(std::int32_t year) {
    if (!m_keepsRunMatings) return *Events().FindOrCreateMatingByCalvingYear(year);
    for (const auto& [known, mating] : m_runMatings)
        if (known == year) return *mating;
    TDairyMating* mating = Events().FindOrCreateMatingByCalvingYear(year);
    m_runMatings.emplace_back(year, mating);
    return *mating;
}

// Rebuilds what this mob sends to other dairy mobs: earlier contributions are cleared,
// destinations are put on the calving records, then the calves are added to the receiving mobs.
void TMob::ResolveCalfDestinations() {
    auto* dairy = dynamic_cast<TDairy*>(this);
    if (!dairy || extending(*this)) return;
    TMobList* mobs = ParentList();
    if (mobs) {
        // This must precede the additions below, which use +=, or repeated calls would pile up. It
        // also precedes the exit for no calvings, so old contributions go even then.
        for (int i = 0; i < mobs->Count(); ++i)
            if (auto* other = dynamic_cast<TDairy*>(mobs->GetMob(i)))
                other->CalvingIn().ClearAllFromMob(this);
    }
    TCalvingOut& out = dairy->CalvingOut();
    if (out.Count() == 0) return;

    const TMonthRange& run = *Cal()->Run();
    const TMonthList& months = run.Months();
    if (months.Count() == 0) return;
    const TCalvingUtil& rule = dairy->Calving();
    const std::int32_t firstYear = rule.YearOf(run.StartDate());
    // Looking 279 days past the run's end can bring in a further calving year. The next line drops
    // that year again when the run's last month is numbered below 6, but at least one year is
    // left.
    std::int32_t lastYear = rule.YearOf(run.EndDate() + 279);
    if (months.Last()->Month() < 6 && firstYear < lastYear) --lastYear;

    // Rules are applied to the records of every year first, because the second loop reads each
    // record's destination mob.
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        TDairyMating& mating = *Events().FindOrCreateMatingByCalvingYear(year);
        TCalvingYear& records = out.GetByYear(year);
        mating.CalvingMobFemale1().ApplyToCalvingRecords(records, true);
        mating.CalvingMobMale1().ApplyToCalvingRecords(records, false);
    }

    const std::int32_t runFirst = months.First()->StartDateInt();
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        TCalvingRecordList& records = out.GetByYear(year).Records();
        for (int i = 0; i < records.Count(); ++i) {
            TCalvingRecord& record = *records.GetRecord(i);
            auto* destination = dynamic_cast<TDairy*>(record.OtherMobBest());
            if (!record.Any() || !destination) continue;
            TCalfRecord& calves = destination->CalvingIn().FindOrCreateByDay(record.DateInt());
            // Age at the start of the run in months, cut towards zero: born 100 days before gives
            // 3.28, so 3; born 40 days after gives -1.
            const auto ageMonths = static_cast<std::int32_t>(
                Trunc(static_cast<double>(runFirst - record.DateInt()) / 30.4));
            // Tested before this record's calves are added. While the destination has no model
            // numbers its start age is replaced outright; after that it can only rise, so ages 2,
            // 4 and 3 met in turn leave 4.
            if (!destination->CalvingIn().AnyModelNumbers() && record.NumBest() > 0)
                destination->SetStartAge(ageMonths);
            calves.Sources().FindOrCreatebyMob(this).NumModel += record.NumBest();
            if (calves.NumBest() > 0 && destination->StartAge() < ageMonths)
                destination->SetStartAge(ageMonths);
        }
    }
}

bool TMob::GetCanBeMated(double day) const {
    return MobClass().Sex().IsFemale() && (MixedAge() || day >= EarliestMateDate());
}

double TMob::EarliestMateDate() const {
    // Mixed-age mobs have no single birth date to count from, so they get 0, earlier than any
    // ordinary day.
    return MixedAge() ? 0.0 : IncMonth(BirthDate(), 12);
}

bool TMob::GetCanBeWeaned(double day) const {
    // For long-term mobs the day plays no part. Others are judged on the rounded age, so 12.4
    // still passes and 12.6 does not.
    if (LongTerm()) return !MixedAge();
    const std::int64_t age = Round(GetAgeByDate(day));
    return age >= 0 && age <= 12;
}

namespace {

// Each daily mating record of the mob's dairy mating events dated in the month, with whether
// its mating says the cows are mated.
template <class Visit>
void forMatingRecordsIn(const TEventList& events, std::int32_t code, Visit visit) {
    for (int i = 0; i < events.Count(); ++i) {
        auto* mating = dynamic_cast<TDairyMating*>(events.GetEvent(i));
        if (!mating) continue;
        // Record days are offsets from the event's whole day, so its time of day is cut off before
        // they are added.
        const std::int32_t start = static_cast<std::int32_t>(std::trunc(mating->EventDate()));
        TMatingRecordList& records = mating->Spread().Records();
        for (int r = 0; r < records.Count(); ++r) {
            TMatingRecord& record = *records.Record(r);
            // The month is that of the record, not of the event: a mating dated 25 March with a
            // record at day 10 counts in April.
            if (DateToMonthCode(start + record.Day()) == code) visit(*mating, record);
        }
    }
}

}  // namespace

// Counts records whether or not their mating is mated, whereas GetMatingCost leaves the unmated
// ones out.
std::int32_t TMob::GetMatingCount(std::int32_t code) const {
    std::int32_t count = 0;
    forMatingRecordsIn(Events(), code,
                       [&](TDairyMating&, TMatingRecord& record) { count += record.Number(); });
    return count;
}

float TMob::GetMatingCost(std::int32_t code) const {
    float cost = 0;
    forMatingRecordsIn(Events(), code, [&](TDairyMating& mating, TMatingRecord& record) {
        if (mating.Mated()) cost += record.Cost();
    });
    return cost;
}

// Gathers the counts and costs of all months in one walk, with the same mated test on cost as
// GetMatingCost. Months without a record are absent from the result.
std::vector<TMob::MatingMonth> TMob::GetMatingsByMonth() const {
    std::vector<MatingMonth> months;
    std::unordered_map<std::int32_t, std::size_t> index;
    const TEventList& events = Events();
    for (int i = 0; i < events.Count(); ++i) {
        // The kind by its type code: a cast would search each event's class tree.
        TMobEvent* event = events.GetEvent(i);
        if (event->EventType() != TMobEventType::etMate2) continue;
        // The unchecked cast relies on etMate2 being the type of TDairyMating events alone.
        auto* mating = static_cast<TDairyMating*>(event);
        const std::int32_t start = static_cast<std::int32_t>(std::trunc(mating->EventDate()));
        const bool mated = mating->Mated();
        TMatingRecordList& records = mating->Spread().Records();
        for (int r = 0; r < records.Count(); ++r) {
            TMatingRecord& record = *records.Record(r);
            const std::int32_t code = DateToMonthCode(start + record.Day());
            // The map holds positions rather than pointers, so growth of the vector does not upset
            // it. A new code gets the current size, which is where the push_back then puts it.
            auto [at, added] = index.try_emplace(code, months.size());
            if (added) months.push_back({code, 0, 0.0f});
            MatingMonth& month = months[at->second];
            month.count += record.Number();
            if (mated) month.cost += record.Cost();
        }
    }
    // Sorting moves the entries and makes the positions in the index stale, so it has to come
    // after the last lookup.
    std::sort(months.begin(), months.end(),
              [](const MatingMonth& a, const MatingMonth& b) { return a.code < b.code; });
    return months;
}

std::int32_t TMob::GetPSC(std::int32_t year) {
    return Events().MatingByCalvingYear(year).PSC();
}

// A year with no mating answers false, as does a mob that is not female.
bool TMob::GetMated(std::int32_t year) const {
    if (!MobClass().Sex().IsFemale()) return false;
    const TDairyMating* mating = Events().FindMatingByCalvingYear1(year);
    return mating && mating->Mated();
}

std::string TMob::BirthDateAsString() {
    // Mobs that are not dairy have no calving rule of their own and share this default one.
    static const TCalvingUtil calendarYears;
    const auto* dairy = dynamic_cast<const TDairy*>(this);
    const TCalvingUtil& rule = dairy ? dairy->Calving() : calendarYears;
    const TMonthRange& display = *Cal()->Display();
    std::int32_t found = 0;
    // Years run backwards and each hit overwrites the last, so the earliest calving year whose
    // date lies in the display range is the one shown.
    for (std::int32_t year = rule.YearOf(display.EndDate());
         year >= rule.YearOf(display.StartDate()); --year) {
        const std::int32_t psc = GetPSC(year);
        if (display.GetDateInRange(psc)) found = psc;
    }
    // Zero means no year matched and gives an empty string.
    return found == 0 ? std::string() : FormatDateTime("dd mmm", found);
}

}  // namespace verdane
