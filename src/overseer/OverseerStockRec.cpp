/*
 * Turns the plan's mobs into at most 30 rows per species and writes them to an Overseer project
 * object as comma-separated lists. UpdateFromVerdane empties the rows, walks the mobs to refill
 * them, reports the mobs beyond the limit and then sets the birth and weaning values of sheep,
 * beef and deer. WriteToFields works from what that left behind, so it has to run afterwards to
 * save current numbers. Class and breed are 0-based in memory and written one higher. The species
 * index ties the name lists, the counters and ByIndex together.
 */
#include "overseer/OverseerStockRec.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <array>

namespace verdane {

namespace {

// Indexed by month - 1. February has 28 days whatever the year, as the day and month are stored
// without one.
constexpr int stockRecMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Month 0, which stands for no date, must not reach the array as index -1 and gives an empty text.
// The name follows the current format settings, so it can differ from the fixed month words
// WriteToFields uses.
std::string stockRecMonthName(int month) {
    if (month < 1 || month > 12) return {};
    return CurrentFormat().ShortMonthNames[static_cast<std::size_t>(month - 1)];
}

// Zero or less becomes 0, the mark for no day. Otherwise the day is cut to the length of the
// month, so day 29 in month 2 gives 28; with month 0 the limit is 31.
std::int32_t clampedDay(std::int32_t day, std::int32_t month) {
    if (day <= 0) return 0;
    const int days = month >= 1 && month <= 12 ? stockRecMonthDays[month - 1] : 31;
    return day > days ? days : day;
}

// The list of a species by its index (0 sheep, 1 beef, 2 deer, 3 dairy); empty for any other.
const std::vector<std::string>& ofSpecies(
    int species, const std::array<const std::vector<std::string>*, 4>& lists) {
    // Static because a reference to it is returned and has to stay valid after the call. The
    // callers keep their lists static for the same reason.
    static const std::vector<std::string> none;
    return species >= 0 && species < 4 ? *lists[static_cast<std::size_t>(species)] : none;
}

// The position of a name is its 0-based class code, and UpdateFromVerdane tests dairy codes 0, 1,
// 2 and 8 by number. Moving or inserting a name would change the meaning of the codes after it.
const std::vector<std::string>& stockRecClasses(int species) {
    static const std::vector<std::string> sheep = {
        "Breeding Ewes (MA)", "Breeding Ewes",       "Hoggets",
        "Hoggets (lambing)",  "Ewes (non-breeding)", "Lambs (weaned)",
        "Lambs (ewe/wether)", "Lambs (male)",        "Wethers",
        "Rams (MA)"};
    static const std::vector<std::string> beef = {"Breeding Cows (MA)",
                                                  "Breeding Cows",
                                                  "Breeding Heifers",
                                                  "Cows (non-breeding)",
                                                  "Calves (weaned)",
                                                  "Calves (female)",
                                                  "Calves (male)",
                                                  "Heifers",
                                                  "Steers",
                                                  "Bulls",
                                                  "High Gr. Heifers",
                                                  "High Gr. Steers",
                                                  "High Gr. Bulls",
                                                  "Dairy MA Cows (preg.)",
                                                  "Dairy (pregnant)",
                                                  "Dairy (heifers)"};
    static const std::vector<std::string> deer = {
        "Breeding Hinds (MA)",  "Breeding Hinds", "Breeding Replacemt.",
        "Hinds (non-breeding)", "Fawns (weaned)", "Fawns (female)",
        "Fawns (male)",         "Stags (mature)", "Stags"};
    static const std::vector<std::string> dairy = {
        "Milking Herd 1",         "Milking Herd 2", "Milking Herd 3",
        "R2 Heifers (pre calv.)", "Heifers",        "Calves (weaned)",
        "Calves (female)",        "Calves (male)",  "Bulls"};
    return ofSpecies(species, {&sheep, &beef, &deer, &dairy});
}

// The position is the 0-based breed code, saved one higher: Romney is index 11 of the sheep list
// and is written as 12.
const std::vector<std::string>& stockRecBreeds(int species) {
    static const std::vector<std::string> sheep = {
        "Border L.",   "Cheviot", "Coopworth", "Corriedale", "Dorest Down",
        "East Fr.",    "Finn",    "Merino",    "Oxford",     "Perendale",
        "Poll Dorset", "Romney",  "Southdown", "Suffolk",    "Texel"};
    static const std::vector<std::string> beef = {
        "Angus",    "Beef Type", "Blonde",   "Charolais",   "Chianina",  "Dairy Cross", "Friesian",
        "Hereford", "Jersey",    "Limousin", "Maine Anjou", "Simmental", "South Devon"};
    static const std::vector<std::string> deer = {"Fallow", "Red", "Hybrid", "Elk"};
    static const std::vector<std::string> dairy = {"Friesian", "F x J Cross", "Jersey", "Ayrshire"};
    return ofSpecies(species, {&sheep, &beef, &deer, &dairy});
}

// The 30 values of a list field: one per row, then "0" for each missing row.
template <class Value>
std::string thirtyValues(const TOverseerStockRecSpecies& species, Value value) {
    std::string text;
    // Runs to MaxMobs and not to the row count, so the text has 30 values and 29 commas even for a
    // species without rows. Two rows with values 5 and 7 give "5,7,0,0" and so on to the thirtieth
    // value.
    for (int i = 0; i < TOverseerStockRec::MaxMobs; ++i) {
        if (i > 0) text += ',';
        text += i < species.Count() ? value(species.Classes(i)) : std::string("0");
    }
    return text;
}

// A later save finds the same field again and replaces its value. Only FNew changes, so FOld still
// holds what the template had. The quoted flag is set each time because a newly created field
// starts unquoted.
void setQuotedList(TOverseerObject& object, const std::string& name, const std::string& value) {
    TOverseerField& field = object.FindOrCreateByName(name);
    field.FQuoted = true;
    field.FNew.SetAsString(value);
}

// The pattern "0" of the program's number format.
std::string wholeNumber(float value) {
    // No decimals are written, so 504.2 becomes 504 and a decimal comma can't be mistaken for the
    // comma between list values.
    return FormatFloat("0", value);
}

}  // namespace

// Calendar month 1 is at index 0, so July is read from index 6 wherever the display range begins.
std::int32_t TOverseerStockRecClass::GetNumber(int month) const {
    return month >= 1 && month <= 12 ? FNumber[static_cast<std::size_t>(month - 1)] : 0;
}

void TOverseerStockRecClass::SetNumber(int month, std::int32_t value) {
    if (month >= 1 && month <= 12) FNumber[static_cast<std::size_t>(month - 1)] = value;
}

// Divides by 12 however many months were filled: 120 head in six months and none in the others
// average 60.
double TOverseerStockRecClass::AvgNumber() const {
    // 64 bits wide so that twelve large counts can't overflow the sum.
    std::int64_t sum = 0;
    for (const std::int32_t n : FNumber) sum += n;
    return static_cast<double>(sum) / 12.0;
}

TOverseerStockRecClass& TOverseerStockRecSpecies::Add() {
    // Each row is its own heap object, so the returned reference stays valid when later rows make
    // the vector grow. It ends with Clear.
    FList.push_back(std::make_unique<TOverseerStockRecClass>());
    return *FList.back();
}

void TOverseerStockRecSpecies::Clear() {
    while (!FList.empty()) FList.pop_back();
}

// Adds up the averages of the rows and does not divide by their number: rows averaging 60 and 40
// give 100 head.
double TOverseerStockRecSpecies::AvgNumber() const {
    double sum = 0.0;
    for (const auto& row : FList) sum += row->AvgNumber();
    return sum;
}

double TOverseerStockRecSpecies::AvgMANumber() const {
    double sum = 0.0;
    for (const auto& row : FList)
        if (row->FMixedAge) sum += row->AvgNumber();
    return sum;
}

void TOverseerStockRecSpecies::SetBirthMonth(std::int32_t month) {
    FBirthMonth = month < 0 ? 0 : month > 12 ? 12 : month;
    // The new month may be shorter, so the stored day is limited again: day 31 becomes 28 when the
    // month changes to 2. A longer month set later does not bring the lost days back.
    SetBirthDay(FBirthDay);
}

void TOverseerStockRecSpecies::SetWeanMonth(std::int32_t month) {
    FWeanMonth = month < 0 ? 0 : month > 12 ? 12 : month;
    SetWeanDay(FWeanDay);
}

// Limits the day by the month held at the time of the call, so a date is set month first. Day 31
// given while the month is still 2 is stored as 28, even if month 3 follows.
void TOverseerStockRecSpecies::SetBirthDay(std::int32_t day) {
    FBirthDay = clampedDay(day, FBirthMonth);
}

void TOverseerStockRecSpecies::SetWeanDay(std::int32_t day) {
    FWeanDay = clampedDay(day, FWeanMonth);
}

std::string TOverseerStockRecSpecies::BirthMonthAsString() const {
    return stockRecMonthName(FBirthMonth);
}

std::string TOverseerStockRecSpecies::WeanMonthAsString() const {
    return stockRecMonthName(FWeanMonth);
}

// 0 for a species code outside 0 to 3, as the list is then empty.
int TOverseerStockRecSpecies::ClassCount() const {
    return static_cast<int>(stockRecClasses(FSpeciesCode).size());
}

std::string TOverseerStockRecSpecies::ClassName(int index) const {
    const auto& names = stockRecClasses(FSpeciesCode);
    return index >= 0 && index < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(index)]
               : std::string();
}

int TOverseerStockRecSpecies::BreedCount() const {
    return static_cast<int>(stockRecBreeds(FSpeciesCode).size());
}

std::string TOverseerStockRecSpecies::BreedName(int index) const {
    const auto& names = stockRecBreeds(FSpeciesCode);
    return index >= 0 && index < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(index)]
               : std::string();
}

// Ends the names of the list fields, as in stNumberJan_deer, so a changed text here would address
// other fields.
std::string TOverseerStockRecSpecies::Suffix() const {
    static const char* const suffixes[] = {"sheep", "beef", "deer", "dairy"};
    return FSpeciesCode >= 0 && FSpeciesCode <= 3 ? suffixes[FSpeciesCode] : "";
}

TOverseerStockRec::TOverseerStockRec(TOverseerObject* parent) : TOverseerObject(parent) {
    FCaption = "TStockReconV5";
}

TOverseerStockRecSpecies& TOverseerStockRec::ByIndex(int index) {
    switch (index) {
        case 0:
            return FSheep;
        case 1:
            return FBeef;
        case 2:
            return FDeer;
        default:
            // Takes any index other than 0, 1 and 2, negative ones included, so a species code has
            // to be checked before the call, as UpdateFromVerdane does.
            return FDairy;
    }
}

// Removes the rows only; percentages, dates and weaning weights stay as they are.
void TOverseerStockRec::ClearStock() {
    for (int i = 0; i < 4; ++i) ByIndex(i).Clear();
}

void TOverseerStockRec::UpdateFromVerdane(TPlan& plan) {
    ClearStock();
    ResetOverseerMilkingHerds();
    const TMonthList& months = plan.Cal()->Display()->Months();
    // Null when the plan's farm is not a TFarm; the rows then keep a carcass weight of 0.
    TFarm* farm = dynamic_cast<TFarm*>(plan.Farm());
    // Counts the qualifying mobs of each species, including those past the limit, so that the
    // excess can be reported after the walk.
    std::array<int, 4> counted{};
    ForEachMob(plan, [&](TMob& mob) {
        if (mob.Ownership() == TOwnership::osGrazedOff) return;
        TMobPeriodList& periods = mob.MobPeriods().AllUnits();
        // The numbers are collected before a row is added, so a mob without stock in the range
        // neither takes a row nor counts towards the 30.
        std::vector<std::pair<int, std::int32_t>> numbers;
        std::int64_t total = 0;
        for (int i = 0; i < months.Count(); ++i) {
            const TMonth& month = *months.GetMonth(i);
            const TMobPeriodSet* set = periods.GetMonthByCode(month.Code(), 0);
            // A month without a period set counts as 0. Each month is rounded before it enters the
            // total, so a mob whose months all round to 0 is dropped below even if its averages
            // are slightly above zero.
            const auto number = static_cast<std::int32_t>(Round(set ? set->AvgNumber() : 0.0));
            numbers.emplace_back(month.Month(), number);
            total += number;
        }
        if (total <= 0) return;
        const int species = static_cast<int>(mob.Species());
        // The counters have four entries, and ByIndex would file any other species under dairy.
        if (species < 0 || species > 3) return;
        // The count goes up before the test and so passes 30: the 31st mob gets no row but brings
        // the count to 31.
        if (++counted[static_cast<std::size_t>(species)] > MaxMobs) return;

        TOverseerStockRecClass& row = ByIndex(species).Add();
        // A calendar month met twice keeps its later number.
        for (const auto& [calendarMonth, number] : numbers) row.SetNumber(calendarMonth, number);
        row.FMobName = mob.Name();
        row.FStockClass = mob.OverseerClass();
        if (mob.Species() == TSpecies::spDairy) {
            const int c = row.FStockClass;
            // In the dairy list, codes 0 to 2 are the milking herds and 8 is the bulls. The flag
            // has to be set before the choice of mature weight below, which reads it.
            row.FMixedAge = c == 0 || c == 1 || c == 2 || c == 8;
        }
        row.FBreed = mob.MobClass().DamBreed().OverseerBreed();
        TMobPeriodSet& display = mob.MobPeriods().AllUnits().Display();
        if (row.FMixedAge) {
            row.FMatureWt = display.MaxLiveWt();
        } else if (auto* dairy = dynamic_cast<TDairy*>(&mob)) {
            // Reached by dairy mobs of the remaining classes, whose own highest weight is not
            // used. A mob that fits neither branch keeps a mature weight of 0.
            row.FMatureWt = dairy->BV().Lwt().Base() + 504.2f;
        }
        row.FLwtStart = display.FirstLwt();
        row.FLwtEnd = display.LastLwt();
        row.FStartAge = display.FirstAge();
        if (farm) {
            // Looked up by sex and by the age at the end of the range, cut to a whole number.
            // FLwtEnd has to be filled in before this, as the carcass weight is worked out from
            // it. Without a matching item the weight stays 0.
            if (TDressingOutItem* item = farm->DressingOut().GetItem(
                    mob.MobClass().Sex().Sex(), static_cast<int>(display.LastAge())))
                row.FCarcassWt = item->GetCarcassWt(row.FLwtEnd, false);
        }
    });

    std::string left;
    static const char* const names[] = {" Sheep, ", " Beef, ", " Deer, ", " Dairy, "};
    for (int species = 0; species < 4; ++species) {
        // With 32 sheep mobs and 31 beef mobs the loop builds "2 Sheep, 1 Beef, ", and the last
        // comma and blank are cut off before the message.
        const int over = counted[static_cast<std::size_t>(species)] - MaxMobs;
        if (over > 0) left += std::to_string(over) + names[species];
    }
    if (!left.empty()) {
        left.resize(left.size() - 2);
        NotifyHandler::Message("Overseer only supports 30 mobs per species.\rSome mobs (" + left +
                               ") have not been included.");
    }

    // Stops before dairy, which has no birth or weaning fields in WriteToFields either. The cast
    // relies on TSpecies numbering sheep, beef and deer as ByIndex does.
    for (int species = 0; species < 3; ++species) {
        TOverseerStockRecSpecies& s = ByIndex(species);
        const auto kind = static_cast<TSpecies>(species);
        s.FBirthPct = plan.GetBirthPct(kind);
        s.FReplacementPct = plan.GetReplacementPct(kind);
        // Cleared first, so that a date the plan lacks leaves 0 and not the value of an earlier
        // update.
        s.SetBirthMonth(0);
        s.SetBirthDay(0);
        s.SetWeanMonth(0);
        s.SetWeanDay(0);
        const double birth = plan.GetBirthDate();
        if (birth > 0) {
            int y = 0, mo = 0, d = 0;
            DecodeDate(birth, y, mo, d);
            // Month before day, because the day is limited by the month already stored. A birth
            // date of 29 February is kept as day 28.
            s.SetBirthMonth(mo);
            s.SetBirthDay(d);
        }
        const double wean = plan.GetWeanDate(kind);
        if (wean > 0) {
            int y = 0, mo = 0, d = 0;
            DecodeDate(wean, y, mo, d);
            s.SetWeanMonth(mo);
            s.SetWeanDay(d);
        }
        s.FWeanWt = plan.GetWeanWt(kind);
    }
}

void TOverseerStockRec::WriteToFields() {
    // These words are parts of field names and keep this spelling (Sept, March) in any locale, so
    // they can't be replaced by the short month names of the format settings.
    static const char* const monthWords[] = {"July", "Aug", "Sept",  "Oct",   "Nov", "Dec",
                                             "Jan",  "Feb", "March", "April", "May", "June"};
    // Matches monthWords by position: position 6 is Jan, so stNumberJan_sheep takes GetNumber(1).
    // The two arrays have to change together.
    static const int monthNumbers[] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    for (TOverseerStockRecSpecies* species : {&FDairy, &FSheep, &FBeef, &FDeer}) {
        const std::string s = species->Suffix();
        // The number of real rows, which separates the used list positions from the zeros that
        // fill up the rest.
        FindOrCreateByName("count_" + s).FNew.SetAsInteger(species->Count());
        setQuotedList(*this, "stClass_" + s, thirtyValues(*species, [](const auto& row) {
            // Class 0 is written as 1, so that 0 is left to mean a position without a row. The
            // breed below follows the same rule.
            return std::to_string(row.FStockClass + 1);
        }));
        setQuotedList(*this, "stBreed_" + s, thirtyValues(*species, [](const auto& row) {
            return std::to_string(row.FBreed + 1);
        }));
        for (int i = 0; i < 12; ++i) {
            const int month = monthNumbers[i];
            setQuotedList(*this, std::string("stNumber") + monthWords[i] + "_" + s,
                          thirtyValues(*species, [month](const auto& row) {
                              return std::to_string(row.GetNumber(month));
                          }));
        }
        setQuotedList(*this, "stMatureWeight_" + s, thirtyValues(*species, [](const auto& row) {
            return wholeNumber(row.FMatureWt);
        }));
        setQuotedList(*this, "stLiveWeightStart_" + s, thirtyValues(*species, [](const auto& row) {
            return wholeNumber(row.FLwtStart);
        }));
        setQuotedList(*this, "stLiveWeightEnd_" + s, thirtyValues(*species, [](const auto& row) {
            return wholeNumber(row.FLwtEnd);
        }));
        setQuotedList(*this, "stCarcassWeight_" + s, thirtyValues(*species, [](const auto& row) {
            return wholeNumber(row.FCarcassWt);
        }));
        setQuotedList(*this, "stAgeStart_" + s, thirtyValues(*species, [](const auto& row) {
            return wholeNumber(row.FStartAge);
        }));
    }
    FindOrCreateByName("UseStockReconcil").FNew.SetAsBoolean(true);
    FindOrCreateByName("CalvesMilkPowder").FNew.SetAsBoolean(false);
    // Ties each species to its field names. The stems differ (Lambing, Calving, Fawning), so they
    // can't be formed from Suffix as the list names are.
    const struct {
        TOverseerStockRecSpecies* species;
        const char* percent;
        const char* replacements;
        const char* day;
        const char* month;
        const char* weanDay;
        const char* weanMonth;
        const char* weanWt;
    } rows[] = {
        {&FSheep, "LambingPercent", "SheepReplacements", "LambingDay", "LambingMonth",
         "SheepWeaningDay", "SheepWeaningMonth", "SheepWeanWt"},
        {&FBeef, "CalvingPercent", "BeefReplacements", "CalvingDay", "CalvingMonth",
         "BeefWeaningDay", "BeefWeaningMonth", "BeefWeanWt"},
        {&FDeer, "FawningPercent", "DeerReplacements", "FawningDay", "FawningMonth",
         "DeerWeaningDay", "DeerWeaningMonth", "DeerWeanWt"},
    };
    for (const auto& r : rows) {
        // The percentages go into whole-number fields and are rounded first, so 127.6 is written
        // as 128. The weaning weight below is passed on unrounded.
        FindOrCreateByName(r.percent).FNew.SetAsInteger(
            static_cast<std::int32_t>(Round(r.species->FBirthPct)));
        FindOrCreateByName(r.replacements)
            .FNew.SetAsInteger(static_cast<std::int32_t>(Round(r.species->FReplacementPct)));
        FindOrCreateByName(r.day).FNew.SetAsInteger(r.species->BirthDay());
        FindOrCreateByName(r.month).FNew.SetAsInteger(r.species->BirthMonth());
        FindOrCreateByName(r.weanDay).FNew.SetAsInteger(r.species->WeanDay());
        FindOrCreateByName(r.weanMonth).FNew.SetAsInteger(r.species->WeanMonth());
        FindOrCreateByName(r.weanWt).FNew.SetAsFloat(r.species->FWeanWt);
    }
}

}  // namespace verdane
