/*
 * Decides which mob the calves of each calving record go to, by an ordered list of rules that take
 * all calves, a number of them or those born by a date. ApplyToCalvingRecords runs the records
 * past the rules, notes the mob on the record and the calves on the rule, and the Weaned counts
 * are sums of those notes. Several methods build, trim or extend the list and then let its last
 * rule take all, so that no calf is left over. Extend, FindWeanMobs and TidyUpAfterExtend work in
 * that order through the FNewlyCreated mark. The Initialised flag is kept beside the rules and
 * stored after them in the binary forms.
 */
#include "herd/DestMobList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/JsonText.h"
#include "Common/StoredValueError.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/LaterBody.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TDestMobRule::Info = RegisterClass<TDestMobRule>("TDestMobRule");
const ClassInfo& TDestMobList::Info = RegisterClass<TDestMobList>("TDestMobList");

namespace {

// 15 March 2024 gives 202403, so codes compare in date order.
std::int32_t monthCodeOf(double date) {
    int y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return y * 100 + m;
}

// Takes a year-and-month code: 202402 gives 29 February 2024.
double endOfMonth(std::int32_t code) {
    const int year = code / 100;
    const int month = code % 100;
    return EncodeDate(year, month, DaysInAMonth(year, month));
}

// A rule without a date keeps none when the rules move on a year.
double movedOnAYear(double date) {
    return date == 0 ? 0 : IncMonth(date, 12);
}

// The mob of the list whose ExtendTemplate is named like the given mob; the last such wins.
TMob* extendedMob(const TMobList* mobs, std::string_view name) {
    if (!mobs) return nullptr;
    TMob* found = nullptr;
    for (int i = 0; i < mobs->Count(); ++i) {
        TMob* mob = mobs->GetMob(i);
        if (mob->ExtendTemplate() && mob->ExtendTemplate()->Name() == name) found = mob;
    }
    return found;
}

}  // namespace

// TDestMobRule ---------------------------------------------------------------------------------

TDestMobRule::TDestMobRule(TUndoObject* parent) : TUndoObject(parent) {}

const ChildTable& TDestMobRule::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"MobName", 0, &ChildOf<&TDestMobRule::FMobName>},
                                   {"UntilDate", 1, &ChildOf<&TDestMobRule::FUntilDate>},
                                   {"Verb", 2, &ChildOf<&TDestMobRule::FVerb>},
                                   {"Number", 3, &ChildOf<&TDestMobRule::FNumber>}});
    return table;
}

std::int32_t TDestMobRule::Weaned() const {
    std::int32_t sum = 0;
    for (const TWeanDay& day : m_days) sum += day.Weaned;
    return sum;
}

// Both ends are included. Stopping at the first later day relies on the days being in ascending
// date order, which is the order in which the calving records are handed out.
std::int32_t TDestMobRule::GetWeanedInRange(double d1, double d2) const {
    std::int32_t sum = 0;
    for (const TWeanDay& day : m_days) {
        if (day.Date > d2) break;
        if (day.Date >= d1) sum += day.Weaned;
    }
    return sum;
}

std::string TDestMobRule::UntilDateAsString() const {
    return FormatDateTime("dd mmm yy", UntilDate());
}

// An undated rule counts as belonging to the first month of the run, or 0 when no farm is found.
std::int32_t TDestMobRule::MonthCode() const {
    if (UntilDate() != 0) return monthCodeOf(UntilDate());
    auto* farm = dynamic_cast<TFarm*>(FindFarm(this));
    return farm ? farm->FarmCal()->Run()->Start1Code() : 0;
}

std::string TDestMobRule::VerbAsString() const {
    const auto* list = dynamic_cast<const TDestMobList*>(Parent());
    // A rule outside a list is worded as if it were the first.
    const bool first = !list || list->IndexOf(this) <= 0;
    switch (Verb()) {
        case TDestMobVerb::dmvAll:
            return first ? "All" : "Remainder";
        case TDestMobVerb::dmvNumber:
            return first ? "First" : "Next";
        case TDestMobVerb::dmvDate:
            return "Born by";
    }
    return {};
}

// Copies the four stored fields only. The weaned days, Complete and FNewlyCreated are working
// state and stay with their own rule.
void TDestMobRule::Assign(const TDestMobRule& other) {
    SetMobName(other.MobName());
    SetUntilDate(other.UntilDate());
    SetVerb(other.Verb());
    SetNumber(other.Number());
}

void TDestMobRule::WriteStream(MemoryStream& s) {
    FMobName.WriteStream(s);
    FUntilDate.WriteStream(s);
    FVerb.WriteStream(s);
    FNumber.WriteStream(s);
}

void TDestMobRule::ReadStream(MemoryStream& s) {
    FMobName.ReadStream(s);
    FUntilDate.ReadStream(s);
    // Older files hold just a name and a date per rule; the list's ConvertScheme supplies the
    // verbs afterwards.
    if (ReadFileVersion() >= 6341) {
        FVerb.ReadStream(s);
        // The raw byte is checked because the code that switches on the verb has no branch for
        // other values.
        if (FVerb.Value() > static_cast<std::uint8_t>(TDestMobVerb::dmvDate))
            throw StoredValueError("a calf destination rule's verb out of range (" +
                                       std::to_string(FVerb.Value()) + ")",
                                   this);
        FNumber.ReadStream(s);
    }
}

// TDestMobList ---------------------------------------------------------------------------------

TDestMobList::TDestMobList(TUndoObject* parent) : TFarmList(parent, &TDestMobRule::Info) {}

// Adding a rule marks the list as initialised, so a caller that must keep the flag, such as
// TidyUp, has to put it back.
TDestMobRule* TDestMobList::AddRule() {
    auto* rule = static_cast<TDestMobRule*>(AddItem());
    SetInitialised(true);
    return rule;
}

std::int32_t TDestMobList::Weaned() const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) sum += GetRule(i)->Weaned();
    return sum;
}

std::string TDestMobList::LongestMobName() const {
    std::string longest;
    for (int i = 0; i < Count(); ++i) {
        std::string name = GetRule(i)->MobName();
        if (name.size() > longest.size()) longest = std::move(name);
    }
    return longest;
}

bool TDestMobList::Includes(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRule(i)->MobName() == name) return true;
    return false;
}

// Here a rule's date is the first day it applies: with rules dated 1 August and 1 September, 20
// August gives the first one's mob. Among equal dates the earlier rule wins, and a date before all
// rules gives an empty name.
std::string TDestMobList::GetMobNameOn(double date) const {
    const TDestMobRule* best = nullptr;
    for (int i = 0; i < Count(); ++i) {
        const TDestMobRule* rule = GetRule(i);
        if (rule->UntilDate() <= date && (!best || rule->UntilDate() > best->UntilDate()))
            best = rule;
    }
    return best ? best->MobName() : std::string();
}

// Uses the same reading of the date: a period ends on the day before another rule's date.
bool TDestMobList::IsEndOfPeriod(double date) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRule(i)->UntilDate() == date + 1) return true;
    return false;
}

TMobList* TDestMobList::MobList() const {
    TMob* mob = const_cast<TDestMobList*>(this)->GetAncestor<TMob>();
    return mob ? mob->ParentList() : nullptr;
}

bool TDestMobList::isUK() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm && farm->Context().UK();
}

// The other list must not be this one, since this list is emptied before the other is read.
void TDestMobList::Assign(const TDestMobList& other) {
    Clear();
    for (int i = 0; i < other.Count(); ++i) AddRule()->Assign(*other.GetRule(i));
}

void TDestMobList::lastTakesAll() {
    if (TDestMobRule* last = LastRule()) last->SetVerb(TDestMobVerb::dmvAll);
}

// Copies only the rules that matter to this mating's calving. With calving from 10 July to 20
// September, a rule until 30 June is dropped together with those before it, one until 31 August is
// kept, and one until 31 December becomes the last and takes all.
void TDestMobList::Assign1(const TDestMobList& other) {
    const auto* mating = dynamic_cast<const TDairyMating*>(Parent());
    const double start = mating ? mating->CalvingDate() : 0;
    const double end = mating ? mating->EndCalvingDate() : 0;
    Clear();
    for (int i = 0; i < other.Count(); ++i) {
        const TDestMobRule& source = *other.GetRule(i);
        AddRule()->Assign(source);
        if (source.Verb() != TDestMobVerb::dmvDate) continue;
        if (start > source.UntilDate()) {
            Clear();
        } else if (end < source.UntilDate()) {
            lastTakesAll();
            break;
        }
    }
}

// Moves the rules on a year: each is redirected to the mob extended from the one it named, and its
// date goes forward 12 months. A rule whose mob has no such successor ends up with an empty name,
// unlike in FindWeanMobs.
void TDestMobList::Assign2(const TDestMobList& other) {
    Clear();
    const TMobList* mobs = MobList();
    for (int i = 0; i < other.Count(); ++i) {
        TDestMobRule& rule = *AddRule();
        rule.Assign(*other.GetRule(i));
        const TMob* mob = extendedMob(mobs, rule.MobName());
        rule.SetMobName(mob ? mob->Name() : std::string());
        rule.SetUntilDate(movedOnAYear(rule.UntilDate()));
    }
}

void TDestMobList::Initialise(bool female, std::int32_t cows, std::string_view bobbyName,
                              std::string_view heiferName) {
    Clear();
    if (female) {
        TDestMobRule& heifers = *AddRule();
        heifers.SetVerb(TDestMobVerb::dmvNumber);
        // 22 % of the cows: 300 cows give 66 heifers. The number rule must stand before the rule
        // for all, which would otherwise take every calf first.
        heifers.SetNumber(static_cast<std::int32_t>(Round(static_cast<double>(cows) * 0.22)));
        heifers.SetMobName(heiferName);
    }
    TDestMobRule& bobbies = *AddRule();
    bobbies.SetVerb(TDestMobVerb::dmvAll);
    bobbies.SetMobName(bobbyName);
    SetInitialised(true);
}

// Months 1 to 6 are autumn. The UK shift of six months swaps the seasons and wraps past December:
// September becomes 15, then 3, and so autumn. The year is not shifted.
std::string TDestMobList::CalfMobName(std::int32_t month, std::int32_t year, bool female, bool uk) {
    if (uk) month += 6;
    const std::int32_t m = month <= 12 ? month : month - 12;
    std::string name = m >= 1 && m <= 6 ? "Autumn" : "Spring";
    name += female ? " Heifers" : " Bulls";
    name += " " + std::to_string(year % 100);
    return name;
}

// Splits the year at the ends of June and December, within the months of the run. The run is
// passed from first to last month, so the rules follow its order.
void TDestMobList::Initialise2(std::int32_t year, bool female) {
    Clear();
    const bool uk = isUK();
    const TMonthList& months = Cal()->Run()->Months();
    auto addFor = [&](const TMonth& month) {
        TDestMobRule& rule = *AddRule();
        rule.SetVerb(TDestMobVerb::dmvDate);
        rule.SetUntilDate(month.EndDate());
        rule.SetMobName(CalfMobName(month.Month(), month.Year(), female, uk));
    };
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        if ((month.Month() == 6 || month.Month() == 12) && month.Year() == year) addFor(month);
    }
    // A run that stops between those two months needs a closing rule of its own: if it ends in
    // March of the year, the rule runs until 31 March.
    if (const TMonth* last = months.Last())
        if (last->Month() != 6 && last->Month() != 12 && last->Year() == year) addFor(*last);
    lastTakesAll();
    // Needed for a year outside the run, where no rule was added to set the flag.
    SetInitialised(true);
}

// Leaves exactly one rule that takes all, at the end. Rules after the first such rule could never
// receive a calf and are deleted.
void TDestMobList::TidyUp() {
    for (int i = 0; i < Count(); ++i) {
        if (GetRule(i)->Verb() != TDestMobVerb::dmvAll) continue;
        while (Count() > i + 1) DeleteItem(Count() - 1);
        return;
    }
    // The closing rule is an internal repair and must not make an untouched list look initialised,
    // so the flag is put back after AddRule.
    const bool initialised = Initialised();
    {
        SuppressGuard quiet(*this);
        AddRule()->SetVerb(TDestMobVerb::dmvAll);
        SetInitialised(initialised);
    }
}

// Starts afresh each time: the completion marks and weaned days of an earlier pass are cleared, or
// number rules would count old calves. TidyUp first ensures a rule that takes all, so each record
// of the wanted sex finds a taker. Date rules rely on the records being in date order.
void TDestMobList::ApplyToCalvingRecords(TCalvingYear& year, bool female) {
    TidyUp();
    for (int i = 0; i < Count(); ++i) GetRule(i)->Complete = false;
    ClearDays();
    const TMobList* mobs = MobList();
    auto mobOf = [mobs](const TDestMobRule& rule, std::int32_t code) {
        return mobs ? mobs->FindByName1(rule.MobName(), code) : nullptr;
    };
    TCalvingRecordList& records = year.Records();
    for (int j = 0; j < records.Count(); ++j) {
        TCalvingRecord* record = records.GetRecord(j);
        if (record->IsFemale() != female) continue;
        const std::int32_t n = record->NumBest();
        bool assigned = false;
        auto take = [&](TDestMobRule& rule, TCalvingRecord& taken, std::int32_t number) {
            rule.AddCalves(taken.DateInt(), number);
            taken.OtherMobModel = mobOf(rule, taken.MonthCode());
            assigned = true;
        };
        // Rules are tried in list order and the first that takes the record ends the search.
        // Completed rules are passed over for the rest of the records.
        for (int r = 0; r < Count() && !assigned; ++r) {
            TDestMobRule& rule = *GetRule(r);
            if (rule.Complete) continue;
            switch (rule.Verb()) {
                case TDestMobVerb::dmvAll:
                    take(rule, *record, n);
                    break;
                case TDestMobVerb::dmvNumber: {
                    const std::int32_t w = rule.Weaned();
                    if (w + n <= rule.Number()) {
                        take(rule, *record, n);
                        if (w + n == rule.Number()) rule.Complete = true;
                    } else if (w < rule.Number()) {
                        // The record is split when only part of it fits. For a rule of 50 with 45
                        // taken, a record of 8 gives a copy of 5, and the other 3 stay in the
                        // record. The copy goes in at index j, so the remainder moves to j + 1 and
                        // is offered to the next rules on the following turn.
                        const std::int32_t k = rule.Number() - w;
                        TCalvingRecord& copy = *records.InsertRecord(j);
                        copy.Assign(*record);
                        // The figure that is split is the recorded one when it exists, else the
                        // modelled one, so the two parts add up to the calves there were.
                        if (record->NumActual().Exists()) {
                            copy.NumActual().SetValue(k);
                            record->NumActual().SetValue(record->NumActual().Value() - k);
                        } else {
                            copy.NumModel = k;
                            record->NumModel -= k;
                        }
                        take(rule, copy, copy.NumBest());
                        rule.Complete = true;
                    }
                    break;
                }
                // A calf born on the date itself still belongs to the rule. The first later record
                // closes the rule and moves on to the next one.
                case TDestMobVerb::dmvDate:
                    if (record->DateInt() <= rule.UntilDate())
                        take(rule, *record, n);
                    else
                        rule.Complete = true;
                    break;
            }
        }
    }
}

void TDestMobList::ClearDays() {
    for (int i = 0; i < Count(); ++i) GetRule(i)->ClearDays();
}

// Only number rules depend on herd size: a rule for 66 scaled by 0.5 becomes 33. Rules by date or
// for all stay as they are.
void TDestMobList::Scale(float factor) {
    for (int i = 0; i < Count(); ++i) {
        TDestMobRule& rule = *GetRule(i);
        if (rule.Verb() == TDestMobVerb::dmvNumber)
            rule.SetNumber(
                static_cast<std::int32_t>(Round(static_cast<double>(rule.Number()) * factor)));
    }
}

// Dates must match exactly, time of day included. A new rule goes to the end of the list, whatever
// its date.
TDestMobRule& TDestMobList::FindOrAddByUntilDate(double date) {
    for (int i = 0; i < Count(); ++i)
        if (GetRule(i)->UntilDate() == date) return *GetRule(i);
    TDestMobRule& rule = *AddRule();
    rule.SetUntilDate(date);
    return rule;
}

void TDestMobList::Update(std::string_view name, double date) {
    FindOrAddByUntilDate(date).SetMobName(name);
}

// Carries the pattern of the template's last year into a run lengthened by 12 months; other
// lengths are ignored. The run's end must already be the new one. If it is 31 May 2027, the rule
// that took all so far now stops at 31 May 2026.
void TDestMobList::Extend(const TDestMobList& templateList, std::int32_t months) {
    if (months != 12) return;
    const double runEnd = Cal()->Run()->EndDate();
    if (TDestMobRule* last = LastRule()) {
        last->SetVerb(TDestMobVerb::dmvDate);
        last->SetUntilDate(IncMonth(runEnd, -12));
    }
    // Skips template rules that ended before its last year. In the same example those until 31 May
    // 2025 or earlier are passed over, and one until 31 August 2025 is copied as 31 August 2026.
    const double cut = IncMonth(runEnd, -24);
    int s = 0;
    for (int i = 0; i < templateList.Count(); ++i) {
        const TDestMobRule& rule = *templateList.GetRule(i);
        if (rule.Verb() == TDestMobVerb::dmvDate && rule.UntilDate() <= cut) s = i + 1;
    }
    for (int i = s; i < templateList.Count(); ++i) {
        const TDestMobRule& source = *templateList.GetRule(i);
        // Rules added by an extension are not copied again. This also ends the loop when the
        // template is this same list, which grows while it is read.
        if (source.FNewlyCreated) continue;
        TDestMobRule& rule = *AddRule();
        rule.FNewlyCreated = true;
        rule.SetVerb(source.Verb());
        rule.SetUntilDate(movedOnAYear(source.UntilDate()));
        rule.SetNumber(source.Number());
        rule.SetMobName(source.MobName());
    }
    lastTakesAll();
}

// Everything up to the last dated rule that ends in or before the month is removed, including
// number rules standing between. Item 0 is deleted each time because the rest move down.
void TDestMobList::DropBefore(std::int32_t monthCode) {
    int k = -1;
    for (int i = 0; i < Count(); ++i) {
        const TDestMobRule& rule = *GetRule(i);
        if (rule.Verb() == TDestMobVerb::dmvDate && rule.MonthCode() <= monthCode) k = i;
    }
    for (int i = 0; i <= k; ++i) DeleteItem(0);
    lastTakesAll();
}

// Cuts the list from the first dated rule that ends after the month. For 202506 and rules until 31
// March, 30 June and 31 December, the third is deleted and the second takes all.
void TDestMobList::DropAfter(std::int32_t monthCode) {
    const double e = endOfMonth(monthCode);
    int cut = Count();
    for (int i = Count() - 1; i >= 0; --i) {
        TDestMobRule& rule = *GetRule(i);
        if (rule.Verb() != TDestMobVerb::dmvDate) continue;
        if (rule.MonthCode() > monthCode)
            cut = i;
        else if (rule.UntilDate() == e)
            rule.SetVerb(TDestMobVerb::dmvAll);
    }
    while (Count() > cut) DeleteItem(Count() - 1);
    lastTakesAll();
}

// Must run after Extend and before TidyUpAfterExtend, because only rules still marked as new are
// redirected. A rule without a matching mob keeps its name.
void TDestMobList::FindWeanMobs() {
    const TMobList* mobs = MobList();
    for (int i = 0; i < Count(); ++i) {
        TDestMobRule& rule = *GetRule(i);
        if (!rule.FNewlyCreated) continue;
        if (const TMob* mob = extendedMob(mobs, rule.MobName())) rule.SetMobName(mob->Name());
    }
}

void TDestMobList::TidyUpAfterExtend() {
    for (int i = 0; i < Count(); ++i) GetRule(i)->FNewlyCreated = false;
}

// In the old scheme a date was the start of a rule; now it is the end, so each rule takes over the
// date of the next. Going upward reads that date before it is replaced. Rules dated 0, 1 September
// and 1 October become until 1 September, until 1 October and all.
void TDestMobList::ConvertScheme() {
    SetInitialised(true);
    if (Count() == 0) {
        TidyUp();
        return;
    }
    for (int i = 0; i + 1 < Count(); ++i) {
        GetRule(i)->SetVerb(TDestMobVerb::dmvDate);
        GetRule(i)->SetUntilDate(GetRule(i + 1)->UntilDate());
    }
    lastTakesAll();
}

// Stored forms ---------------------------------------------------------------------------------

void TDestMobList::SaveSnapshot() {
    TFarmList::SaveSnapshot();
    // The flag is not an item of the list, so each undo step has to include it separately, or it
    // would fall out of step with the rules.
    FInitialised.SaveSnapshot();
}

void TDestMobList::Purge(double before) {
    TFarmList::Purge(before);
    FInitialised.Purge(before);
}

void TDestMobList::Undo(double backTo) {
    TFarmList::Undo(backTo);
    FInitialised.Undo(backTo);
}

std::size_t TDestMobList::Size() const {
    return TFarmList::Size() + FInitialised.Size();
}

void TDestMobList::WriteStream(MemoryStream& s) {
    TFarmList::WriteStream(s);
    FInitialised.WriteStream(s);
}

void TDestMobList::ReadStream(MemoryStream& s) {
    // Each rule holds at least a text length and a date.
    const std::size_t at = s.Position();
    const std::int32_t count = s.ReadInt32();
    // Rejects a count that the remaining bytes cannot hold before any rule is created: 120 bytes
    // allow at most 10. The position is then set back because the base class reads the count
    // itself.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / 12) throw StreamReadError();
    s.Seek(at);
    TFarmList::ReadStream(s);
    if (ReadFileVersion() < 6341)
        ConvertScheme();
    else
        FInitialised.ReadStream(s);
}

void TDestMobList::WriteStream2(MemoryStream& s) {
    TFarmList::WriteStream2(s);
    FInitialised.WriteStream2(s);
}

// The list must be the last thing in the stream, since the end of the data is what shows that no
// flag follows. In that case the flag keeps its present value.
void TDestMobList::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // Lists written before the flag was kept end with the rules.
    if (s.Remaining() == 0) return;
    FInitialised.ReadStream2(s);
}

void TDestMobList::WriteJSON(std::string& out, std::string_view tag, int indent,
                             std::string_view comma, std::string_view code) {
    OpenJSONObject(out, tag, indent);
    FInitialised.WriteJSON(out, "initialised", indent + 2, ",", code);
    TFarmList::WriteJSON(out, "rules", indent + 2, "", code);
    CloseJSONObject(out, indent, comma);
}

// Returns 0 once the object's closing brace has been consumed, otherwise the character at which
// reading stopped. Unknown keys are skipped, and the two known ones may come in either order.
char TDestMobList::ReadJSON(MemoryStream& s) {
    CheckJSONObjectOrList(s);
    JSONItem item;
    std::string key;
    const std::size_t start = s.Position();
    for (bool first = true;; first = false) {
        char c = ReadJSONItem(s, item);
        // A bare list is the rules alone, as lists without the flag were written.
        if (first && c == '[') {
            // The bracket has already been consumed, so the stream goes back for the base class to
            // read the list from its start.
            s.Seek(start);
            return TFarmList::ReadJSON(s);
        }
        if (c == ':') {
            key = item.Content;
        } else if (c == '}') {
            return '\0';
        } else if (item.IsNull()) {
            return c;
        }
        if (key.empty()) continue;
        if (key == "initialised") {
            c = FInitialised.ReadJSON(s);
        } else if (key == "rules") {
            // The flag may have been read before the rules; putting it back keeps that value
            // whatever reading the rules does to it.
            const bool initialised = Initialised();
            c = TFarmList::ReadJSON(s);
            SetInitialised(initialised);
        } else {
            c = SkipJSONValue(s);
        }
        key.clear();
        // A value can end on the brace that closes this object, which must then not be looked for
        // again.
        if (c == '}') return '\0';
    }
}

}  // namespace verdane
