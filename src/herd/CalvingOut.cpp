/*
 * Keeps a mob's calvings as one year object per year, holding records by day and sex with a model
 * number, an optional entered number and the other mob involved. Numbers are read through a
 * record's NumBest, which first has its list fit the cached figures to the year's total if a
 * change has marked them stale. The lookups that stop early rely on records staying in date order.
 * Periods work on pointers into a year's list, so edits must keep both in step. After loading,
 * ResolveMobs turns stored mob indexes into references.
 */
#include "herd/CalvingOut.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCodeSeries.h"
#include "dairy/Dairy.h"
#include "herd/CalvingUtil.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace verdane {

const ClassInfo& TCalvingRecord::Info = RegisterClass<TCalvingRecord>("TCalvingRecord");
const ClassInfo& TCalvingRecordList::Info = RegisterClass<TCalvingRecordList>("TCalvingRecordList");
const ClassInfo& TCalvingYear::Info = RegisterClass<TCalvingYear>("TCalvingYear");
const ClassInfo& TCalvingOut::Info = RegisterClass<TCalvingOut>("TCalvingOut");

namespace {

// Packs year and month into one integer, so 14 March 2021 gives 202103. Such codes sort by date,
// which lets DropAfter and DropBefore compare them directly.
std::int32_t monthCodeOf(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return y * 100 + m;
}

std::int32_t yearOf(std::int32_t day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return y;
}

std::string initialName(const TMob* mob) {
    return mob ? mob->Names().Initial() : std::string();
}

// The start of the first month of the run of the calendar the object belongs to; none outside
// a farm.
bool runStart(const TFarmList& list, std::int32_t& start) {
    if (!list.Farm()) return false;
    start = list.Cal()->Run()->StartDateInt();
    return true;
}

// The smallest legacy record of a file version, so that a count can be checked against the
// bytes left before any record is made.
std::size_t minRecordBytes(std::int16_t v) {
    // Adds up what TCalvingRecord::ReadStream consumes for the version and has to change along
    // with it. Version 6362 gives 9 + 10 + 1 + 1 + 4 = 25 bytes, while version 6364 gives 9 + 1 +
    // 4 = 14.
    std::size_t bytes = 4 + 5;
    if (v == 6347) bytes += 4 + 5;
    if (v >= 6348 && v <= 6363) bytes += 5 + 5;
    if (v >= 6349) bytes += 1;
    if (v == 6362 || v == 6363) bytes += 1;
    if (v >= 6362) bytes += 4;
    return bytes;
}

void checkCount(std::int32_t count, std::size_t each, const MemoryStream& s) {
    // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
    // overflowing the test. With 100 bytes left and 14 per record, a count of 7 passes and 8
    // throws.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / each)
        throw StreamReadError();
}

}  // namespace

// Names are compared without regard to case and empty ones are skipped. "Heifers", "heifers" and
// "" give "Heifers" in its first spelling; two different names give "[2 mobs]".
std::string MobNamesCaption(const std::vector<std::string>& names) {
    std::vector<std::string> seen;
    std::string first;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        std::string key = LowerCase(name);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        if (seen.empty()) first = name;
        seen.push_back(std::move(key));
    }
    if (seen.empty()) return {};
    if (seen.size() == 1) return first;
    return "[" + std::to_string(seen.size()) + " mobs]";
}

// TCalvingRecord -------------------------------------------------------------------------------

TCalvingRecord::TCalvingRecord(TUndoObject* parent) : TUndoObject(parent) {
    // A record made outside a dairy mob, as in the flat list that TCalvingOut::ReadStream uses for
    // older files, gets no mob list here. ResolveMobs supplies the list later.
    if (TDairy* mob = GetAncestor<TDairy>()) FOtherMobActual.SetDataList(mob->ParentList());
}

const ChildTable& TCalvingRecord::Children() {
    static const ChildTable table(
        TUndoObject::Children(),
        {{"DateInt", 0, &ChildOf<&TCalvingRecord::FDateInt>},
         {"NumActual", 1, &ChildOf<&TCalvingRecord::FNumActual>},
         {"IsFemale", 2, &ChildOf<&TCalvingRecord::FIsFemale>},
         {"OtherMobActual", 3, &ChildOf<&TCalvingRecord::FOtherMobActual>}});
    return table;
}

TCalvingRecordList* TCalvingRecord::List() const {
    return dynamic_cast<TCalvingRecordList*>(Parent());
}

TMob* TCalvingRecord::OtherMobActual() const {
    return dynamic_cast<TMob*>(FOtherMobActual.Reference());
}

void TCalvingRecord::SetOtherMobActual(TMob* mob) {
    FOtherMobActual.SetReference(mob);
}

std::int32_t TCalvingRecord::NumBestUnconstrained() const {
    // An entered 0 counts as an entry and overrides the model number; the model is used just when
    // nothing was entered.
    return FNumActual.Exists() ? FNumActual.Value() : NumModel;
}

std::int32_t TCalvingRecord::NumBest() const {
    TCalvingRecordList* list = List();
    // The first read after a change recomputes the whole list, so this const method can rewrite
    // the cached numbers of other records and even add records on the last day. The flag is set
    // after ConstrainTotal, because adding a record can raise Change, which would clear it again.
    if (list && !list->Intact()) {
        const TCalvingYear* year = list->Year();
        const bool constrain = year && year->Total().Exists();
        list->ConstrainTotal(constrain, constrain ? year->Total().Value() : 0);
        list->SetIntact(true);
    }
    return list ? FNumBest : NumBestUnconstrained();
}

bool TCalvingRecord::Empty() const {
    // A record with an entered 0 is not empty, so ClearModelNumbers keeps it along with the user's
    // entry.
    return NumModel == 0 && !FNumActual.Exists() && !OtherMobActual();
}

TMob* TCalvingRecord::OtherMobBest() const {
    // The entered mob wins over the model's mob. DeleteAllFromMob and RunSourceMobs both go by
    // this choice.
    if (TMob* actual = OtherMobActual()) return actual;
    return OtherMobModel;
}

std::string TCalvingRecord::OtherMobNameModel() const {
    return initialName(OtherMobModel);
}

std::string TCalvingRecord::OtherMobNameActual() const {
    return initialName(OtherMobActual());
}

std::string TCalvingRecord::OtherMobNameBest() const {
    return OtherMobActual() ? OtherMobNameActual() : OtherMobNameModel();
}

std::int32_t TCalvingRecord::Year() const {
    return yearOf(DateInt());
}

std::int32_t TCalvingRecord::MonthCode() const {
    return monthCodeOf(DateInt());
}

std::string TCalvingRecord::DateAsString() const {
    return FormatDateTime("dd mmm yy", DateInt());
}

bool TCalvingRecord::MatchesSex(TSex1 sex) const {
    switch (sex) {
        case TSex1::sxFemale:
            return IsFemale();
        case TSex1::sxMale:
            return !IsFemale();
        case TSex1::sxAll:
            return true;
    }
    return false;
}

void TCalvingRecord::Assign(const TCalvingRecord& other) {
    SetDateInt(other.DateInt());
    SetIsFemale(other.IsFemale());
    NumModel = other.NumModel;
    FNumActual.Assign(other.FNumActual);
    NumAvailable = other.NumAvailable;
    FNumBest = other.FNumBest;
    OtherMobModel = other.OtherMobModel;
    FOtherMobActual.SetReference(other.FOtherMobActual.Reference());
    // A record read before the mob list keeps the stored index until the list resolves it.
    FOtherMobActual.SetPIndex(other.FOtherMobActual.PIndex());
}

void TCalvingRecord::WriteStream(MemoryStream& s) {
    // The order of these four fields is the file layout, and ReadStream must take them in the same
    // order. The retired bytes of older versions are not written.
    FDateInt.WriteStream(s);
    FNumActual.WriteStream(s);
    FIsFemale.WriteStream(s);
    FOtherMobActual.WriteStream(s);
}

void TCalvingRecord::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FDateInt.ReadStream(s);
    FNumActual.ReadStream(s);
    // Older versions carry retired fields at this point: 9 bytes in 6347, and two groups of 5
    // bytes from 6348 to 6363. They are read and dropped so that the fields after them line up.
    if (v == 6347) {
        s.ReadInt32();
        s.ReadUInt8();
        s.ReadInt32();
    } else if (v >= 6348 && v <= 6363) {
        for (int k = 0; k < 2; ++k) {
            s.ReadUInt8();
            s.ReadInt32();
        }
    }
    // Files before 6349 hold no sex, so the record keeps the value it had. Before 6362 there is no
    // other mob either, and the index is set to -1 in its place.
    if (v >= 6349) FIsFemale.ReadStream(s);
    if (v == 6362 || v == 6363) s.ReadUInt8();
    if (v >= 6362)
        FOtherMobActual.ReadStream(s);
    else
        FOtherMobActual.SetPIndex(-1);
}

// TCalvingRecordList ---------------------------------------------------------------------------

TCalvingRecordList::TCalvingRecordList(TUndoObject* parent)
    : TFarmList(parent, &TCalvingRecord::Info) {}

void TCalvingRecordList::Change() {
    // The flag falls before the change is passed on, so anything that reads NumBest in response
    // gets fresh numbers.
    FIntact = false;
    TFarmList::Change();
}

TCalvingYear* TCalvingRecordList::Year() const {
    return dynamic_cast<TCalvingYear*>(Parent());
}

TDairy* TCalvingRecordList::Mob() const {
    return const_cast<TCalvingRecordList*>(this)->GetAncestor<TDairy>();
}

TCalvingRecord* TCalvingRecordList::FindByDaySex(std::int32_t day, bool female) const {
    for (int i = 0; i < Count(); ++i) {
        TCalvingRecord* record = GetRecord(i);
        // Date order allows the search to stop at the first later day. A record out of order could
        // be missed, and FindOrCreateByDaySex would then add a second one for the same day and
        // sex.
        if (record->DateInt() > day) return nullptr;
        if (record->DateInt() == day && record->IsFemale() == female) return record;
    }
    return nullptr;
}

TCalvingRecord* TCalvingRecordList::FindOrCreateByDaySex(std::int32_t day, bool female) {
    if (TCalvingRecord* found = FindByDaySex(day, female)) return found;
    // The new record goes before the first later day, or at the end if there is none. With records
    // on days 5, 8 and 12, a new one for day 8 goes in at index 2, after the one already there.
    int at = Count();
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->DateInt() > day) {
            at = i;
            break;
        }
    TCalvingRecord* record = InsertRecord(at);
    record->SetDateInt(day);
    record->SetIsFemale(female);
    return record;
}

TCalvingRecord* TCalvingRecordList::FindFirstByDay(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i) {
        TCalvingRecord* record = GetRecord(i);
        if (record->DateInt() > day) return nullptr;
        if (record->DateInt() == day) return record;
    }
    return nullptr;
}

// Merges the records of one day and sex into the first of them and returns it, or null when there
// are none. Numbers are added up, while the kept record's mobs stay as they were.
TCalvingRecord* TCalvingRecordList::ConsolidatedRecord(std::int32_t day, bool female) {
    TCalvingRecord* kept = nullptr;
    int i = 0;
    while (i < Count()) {
        TCalvingRecord* record = GetRecord(i);
        if (record->DateInt() > day) break;
        if (record->DateInt() != day || record->IsFemale() != female) {
            ++i;
            continue;
        }
        if (!kept) {
            kept = record;
            ++i;
            continue;
        }
        kept->NumModel += record->NumModel;
        // The entered number is written only if at least one of the two records has one; otherwise
        // the merged record would stop following its model number.
        if (kept->NumActual().Exists() || record->NumActual().Exists())
            kept->NumActual().SetValue(kept->NumActual().Value() + record->NumActual().Value());
        // The index does not advance after a deletion, because the next record has moved into this
        // place.
        DeleteItem(i);
    }
    return kept;
}

void TCalvingRecordList::ClearActuals() {
    for (int i = 0; i < Count(); ++i) GetRecord(i)->NumActual().Annul();
}

void TCalvingRecordList::ClearModelNumbers() {
    for (int i = 0; i < Count(); ++i) GetRecord(i)->NumModel = 0;
    // Records with an entered number or an entered mob survive with a model number of 0; those
    // left with nothing are removed.
    DeleteItems(
        [](const TUndoObject& item) { return static_cast<const TCalvingRecord&>(item).Empty(); });
}

void TCalvingRecordList::DeletePriorToStart() {
    std::int32_t start = 0;
    // Outside a farm there is no run to measure from, so nothing is deleted.
    if (!runStart(*this, start)) return;
    DeleteItems([start](const TUndoObject& item) {
        return static_cast<const TCalvingRecord&>(item).DateInt() < start;
    });
}

void TCalvingRecordList::DropAfter(std::int32_t monthCode) {
    DeleteItems([monthCode](const TUndoObject& item) {
        // The given month itself is kept: with 202103, records from April 2021 on go. DropBefore
        // keeps its month in the same way.
        return static_cast<const TCalvingRecord&>(item).MonthCode() > monthCode;
    });
    Touch();
}

void TCalvingRecordList::DropBefore(std::int32_t monthCode) {
    DeleteItems([monthCode](const TUndoObject& item) {
        return static_cast<const TCalvingRecord&>(item).MonthCode() < monthCode;
    });
    Touch();
}

void TCalvingRecordList::DeleteAllFromMob(const TMob* mob) {
    DeleteItems([mob](const TUndoObject& item) {
        // Goes by the mob in effect, so a record whose model mob is this one stays if the user
        // entered a different mob. A null mob would match the records that name no mob.
        return static_cast<const TCalvingRecord&>(item).OtherMobBest() == mob;
    });
}

void TCalvingRecordList::MoveDays(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) {
        TCalvingRecord& record = *GetRecord(i);
        // Moves by calendar months rather than by 365 days, so leap years do not shift the day of
        // the month.
        record.SetDateInt(static_cast<std::int32_t>(IncMonth(record.DateInt(), 12 * years)));
    }
    Touch();
}

std::int32_t TCalvingRecordList::GetNumberBetween(std::int32_t d1, std::int32_t d2) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        const TCalvingRecord& record = *GetRecord(i);
        // The range takes in d1 but not d2, so adjoining ranges can be added up without counting a
        // day twice.
        if (d1 <= record.DateInt() && record.DateInt() < d2) sum += record.NumBest();
    }
    return sum;
}

std::int32_t TCalvingRecordList::GetNumberBetween1(std::int32_t d1, std::int32_t d2,
                                                   bool male) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        const TCalvingRecord& record = *GetRecord(i);
        // Skips the unwanted sex: with male true, the female records are passed over.
        if (record.IsFemale() == male) continue;
        if (d1 <= record.DateInt() && record.DateInt() < d2) sum += record.NumBest();
    }
    return sum;
}

std::int32_t TCalvingRecordList::GetNumberByYear(std::int32_t year) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Year() == year) sum += GetRecord(i)->NumBest();
    return sum;
}

std::int32_t TCalvingRecordList::GetNumberOn(std::int32_t day) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->DateInt() == day) sum += GetRecord(i)->NumBest();
    return sum;
}

std::int32_t TCalvingRecordList::GetToDate(std::int32_t day) const {
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        if (GetRecord(i)->DateInt() > day) break;
        sum += GetRecord(i)->NumBest();
    }
    return sum;
}

std::int32_t TCalvingRecordList::GetNumBestBySubMonth(std::int32_t monthCode,
                                                      std::int32_t subCode) const {
    const int year = monthCode / 100;
    const int month = monthCode - 100 * year;
    const int lastDay = DaysInAMonth(year, month);
    // Codes 1, 2 and 3 stand for days 1 to 10, 11 to 20 and 21 to the month's end; any other code
    // takes the whole month. Month 202102 with code 3 covers 21 to 28 February, both ends
    // included.
    const int first = subCode == 2 ? 11 : subCode == 3 ? 21 : 1;
    const int last = subCode == 1 ? 10 : subCode == 2 ? 20 : lastDay;
    const auto d1 = static_cast<std::int32_t>(EncodeDate(year, month, first));
    const auto d2 = static_cast<std::int32_t>(EncodeDate(year, month, last));
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        const TCalvingRecord& record = *GetRecord(i);
        if (d1 <= record.DateInt() && record.DateInt() <= d2) sum += record.NumBest();
    }
    return sum;
}

// The one-pass form missed any difference larger than the day's records: the passes are
// repeated until the number is reached, and a number the records cannot reach is reported.
// Whole passes are applied at once, so a large number costs no more than a small one.
void TCalvingRecordList::SetNumberOn(std::int32_t day, std::int32_t number) {
    std::vector<TCalvingRecord*> records;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->DateInt() == day) records.push_back(GetRecord(i));
    for (;;) {
        // Measured again on each turn, since the year's total may cap or top up what was just
        // entered. The wide type keeps the subtraction from overflowing.
        const std::int64_t difference = static_cast<std::int64_t>(number) - GetNumberOn(day);
        if (difference == 0) return;
        std::vector<std::int64_t> best;
        for (const TCalvingRecord* record : records) best.push_back(record->NumBest());
        std::vector<std::int64_t> target = best;
        if (difference > 0 && !records.empty()) {
            const auto k = static_cast<std::int64_t>(records.size());
            // Shares the increase evenly, with the remainder going to the earliest records.
            // Raising 4, 4, 4 to a total of 17 adds 5 as 2, 2, 1 and gives 6, 6, 5.
            for (std::size_t i = 0; i < target.size(); ++i)
                target[i] +=
                    difference / k + (static_cast<std::int64_t>(i) < difference % k ? 1 : 0);
        } else if (difference < 0) {
            // p whole passes take min(best, p) from each record; the rest is one partial pass.
            const std::int64_t need = -difference;
            auto taken = [&best](std::int64_t passes) {
                std::int64_t sum = 0;
                for (std::int64_t b : best) sum += std::min(b, passes);
                return sum;
            };
            // Finds the largest number of whole passes that does not take more than needed.
            // Lowering 5, 2, 1 to a total of 4 needs 4: one pass takes 3 and two would take 5, so
            // low ends at 1 with 1 left. The loop below then makes 4, 1, 0 and takes the last one
            // from the first record, giving 3, 1, 0.
            std::int64_t low = 0;
            std::int64_t high = *std::max_element(best.begin(), best.end());
            while (low < high) {
                // Rounding up is needed because low moves to mid: with high one above low,
                // rounding down would give low again and the loop would not end.
                const std::int64_t mid = low + (high - low + 1) / 2;
                if (taken(mid) <= need)
                    low = mid;
                else
                    high = mid - 1;
            }
            std::int64_t left = need - taken(low);
            for (std::size_t i = 0; i < target.size(); ++i) {
                target[i] = std::max<std::int64_t>(best[i] - low, 0);
                if (left > 0 && target[i] > 0) {
                    --target[i];
                    --left;
                }
            }
        }
        bool changed = false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // A record whose number stays the same gets no entry, so it goes on following its
            // model number. A target too large for the field is skipped.
            if (target[i] == best[i] || target[i] > INT32_MAX) continue;
            records[i]->NumActual().SetValue(static_cast<std::int32_t>(target[i]));
            changed = true;
        }
        // Stops when a turn brought the number no nearer. A year total can cause this: lowering
        // the last day makes the year fall short, and ConstrainTotal puts the shortfall back on
        // that same day. Numbers entered before the throw remain in the records.
        if (!changed || static_cast<std::int64_t>(number) - GetNumberOn(day) == difference)
            throw Error("The number of calvings on " + FormatDateTime("dd mmm yy", day) +
                        " cannot be set to " + std::to_string(number) + ".");
    }
}

std::int32_t TCalvingRecordList::MinDate() const {
    return Count() == 0 ? 0 : GetRecord(0)->DateInt();
}

std::int32_t TCalvingRecordList::MaxDate() const {
    return Count() == 0 ? 0 : GetRecord(Count() - 1)->DateInt();
}

void TCalvingRecordList::ResolveMobs() {
    TDairy* mob = Mob();
    for (int i = 0; i < Count(); ++i) {
        TUndoObjectPointer& pointer = GetRecord(i)->OtherMobActualRef();
        // The mob list has to be set before Resolve, as records that were read or made outside a
        // mob have none.
        if (mob) pointer.SetDataList(mob->ParentList());
        pointer.Resolve();
    }
}

// Fills the cached numbers in date order up to the maximum and leaves the entered and model
// numbers alone. With a maximum of 10, records of 4, 5 and 3 become 4, 5 and 1, and later ones get
// 0.
void TCalvingRecordList::ConstrainTotal(bool constrain, std::int32_t maximum) {
    if (!constrain) {
        for (int i = 0; i < Count(); ++i)
            GetRecord(i)->SetCachedNumBest(GetRecord(i)->NumBestUnconstrained());
        return;
    }
    std::int32_t sum = 0;
    for (int i = 0; i < Count(); ++i) {
        TCalvingRecord& record = *GetRecord(i);
        const std::int32_t u = record.NumBestUnconstrained();
        // Added in 64 bits, since the sum and a large entry together could overflow before the
        // comparison.
        if (static_cast<std::int64_t>(sum) + u <= maximum) {
            record.SetCachedNumBest(u);
            sum += u;
        } else {
            record.SetCachedNumBest(std::max(maximum - sum, 0));
            sum = maximum;
        }
    }
    // An empty list has no last day to take the shortfall, so a total without records has no
    // effect on the numbers.
    if (sum >= maximum || Count() == 0) return;
    const std::int32_t d = maximum - sum;
    const std::int32_t lastDay = GetRecord(Count() - 1)->DateInt();
    TCalvingRecord& male = *FindOrCreateByDaySex(lastDay, false);
    // The shortfall goes to the last day, half to each sex with the odd calf to the females: 7
    // missing gives 3 males and 4 females. Both records are made if absent, even when the male
    // share is 0.
    male.SetCachedNumBest(male.NumBestUnconstrained() + d / 2);
    TCalvingRecord& female = *FindOrCreateByDaySex(lastDay, true);
    female.SetCachedNumBest(female.NumBestUnconstrained() + (d - d / 2));
}

void TCalvingRecordList::ReadStream(MemoryStream& s) {
    // The count is read once for the check and the stream is then set back, because the base class
    // reads it again. A damaged count thus throws before any record is made.
    const std::size_t at = s.Position();
    checkCount(s.ReadInt32(), minRecordBytes(ReadFileVersion()), s);
    s.Seek(at);
    TFarmList::ReadStream(s);
}

// TCalvingYear ---------------------------------------------------------------------------------

TCalvingYear::TCalvingYear(TUndoObject* parent) : TUndoObject(parent) {
    FRecords = std::make_unique<TCalvingRecordList>(this);
}

TCalvingYear::~TCalvingYear() = default;

const ChildTable& TCalvingYear::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Year", 0, &ChildOf<&TCalvingYear::FYear>},
                                   {"Records", 1, &ChildOf<&TCalvingYear::FRecords>},
                                   {"Total", 2, &ChildOf<&TCalvingYear::FTotal>}});
    return table;
}

void TCalvingYear::Change() {
    TUndoObject::Change();
    // A new total changes what the records may show, so their cached numbers become stale. The
    // list does not exist until the constructor body has run, hence the test.
    if (FRecords) FRecords->SetIntact(false);
}

void TCalvingYear::MoveYear(std::int32_t years) {
    // The year number and the record dates must move together, or GetNumberBetween would look for
    // the records under the wrong year.
    SetYear(Year() + years);
    FRecords->MoveDays(years);
}

void TCalvingYear::WriteStream(MemoryStream& s) {
    FYear.WriteStream(s);
    FRecords->WriteStream(s);
    FTotal.WriteStream(s);
}

void TCalvingYear::ReadStream(MemoryStream& s) {
    FYear.ReadStream(s);
    FRecords->ReadStream(s);
    FTotal.ReadStream(s);
}

// TCalvingOut ----------------------------------------------------------------------------------

TCalvingOut::TCalvingOut(TUndoObject* parent) : TFarmList(parent, &TCalvingYear::Info) {}

TDairy* TCalvingOut::Mob() const {
    return dynamic_cast<TDairy*>(Parent());
}

TCalvingYear* TCalvingOut::FindByYear(std::int32_t year) const {
    for (int i = 0; i < Count(); ++i)
        if (GetYear(i)->Year() == year) return GetYear(i);
    return nullptr;
}

TCalvingYear& TCalvingOut::GetByYear(std::int32_t year) {
    if (TCalvingYear* found = FindByYear(year)) return *found;
    // A new year goes at the end, so the years stand in the order they were first asked for;
    // FindByYear therefore searches the whole list.
    auto* added = static_cast<TCalvingYear*>(AddItem());
    added->SetYear(year);
    return *added;
}

void TCalvingOut::ClearActuals() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().ClearActuals();
}

void TCalvingOut::ClearModelNumbers() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().ClearModelNumbers();
}

void TCalvingOut::DeletePriorToStart() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().DeletePriorToStart();
}

void TCalvingOut::DropAfter(std::int32_t monthCode) {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().DropAfter(monthCode);
}

void TCalvingOut::DropBefore(std::int32_t monthCode) {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().DropBefore(monthCode);
}

void TCalvingOut::ResolveMobs() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().ResolveMobs();
}

void TCalvingOut::Touch() {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().Touch();
}

void TCalvingOut::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) GetYear(i)->MoveYear(years);
}

void TCalvingOut::DeleteAllFromMob(const TMob* mob) {
    for (int i = 0; i < Count(); ++i) GetYear(i)->Records().DeleteAllFromMob(mob);
}

std::int32_t TCalvingOut::GetNumberBetween(std::int32_t d1, std::int32_t d2) {
    static const TCalvingUtil calendarYears;
    const TDairy* mob = Mob();
    const TCalvingUtil& rule = mob ? mob->Calving() : calendarYears;
    const std::int32_t y1 = rule.YearOf(d1);
    const std::int32_t y2 = rule.YearOf(d2);
    std::int32_t sum = 0;
    // The range may touch several calving years by the mob's own rule, or by the default rule when
    // there is no mob. GetByYear adds a year that is missing, so this query can change the list.
    for (std::int32_t y = y1; y <= y2; ++y) sum += GetByYear(y).Records().GetNumberBetween(d1, d2);
    return sum;
}

void TCalvingOut::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() >= 6519) {
        const std::size_t at = s.Position();
        // The smallest year is 13 bytes: the year number, the count of its records and an empty
        // total.
        checkCount(s.ReadInt32(), 4 + 4 + 5, s);
        s.Seek(at);
        TFarmList::ReadStream(s);
        return;
    }
    // Files before 6519 hold one flat list of records, which is split here by the calendar year of
    // each day. The old years are cleared after the read, so a read that throws leaves them in
    // place.
    TCalvingRecordList flat(nullptr);
    flat.ReadStream(s);
    Clear();
    for (int i = 0; i < flat.Count(); ++i) {
        const TCalvingRecord& record = *flat.GetRecord(i);
        GetByYear(record.Year()).Records().AddRecord()->Assign(record);
    }
}

// TCalvingPeriod -------------------------------------------------------------------------------

TCalvingPeriod::TCalvingPeriod(TCalvingYear& year, std::int32_t startDate, std::int32_t endDate)
    : m_year(&year), m_startDate(startDate), m_endDate(endDate) {}

std::int32_t TCalvingPeriod::MonthCode() const {
    return monthCodeOf(m_startDate);
}

std::int32_t TCalvingPeriod::EndMonthCode() const {
    return monthCodeOf(m_endDate);
}

std::int32_t TCalvingPeriod::GetNumModel(TSex1 sex) const {
    std::int32_t sum = 0;
    for (const TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex)) sum += record->NumModel;
    return sum;
}

std::int32_t TCalvingPeriod::GetNumBest(TSex1 sex) const {
    std::int32_t sum = 0;
    for (const TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex)) sum += record->NumBest();
    return sum;
}

std::int32_t TCalvingPeriod::GetNumToDate(TSex1 sex) const {
    // Without a period list the period counts just itself. Otherwise the sum runs in list order
    // and includes this period.
    if (!PeriodList) return GetNumBest(sex);
    std::int32_t sum = 0;
    for (const TCalvingPeriod* period : *PeriodList) {
        sum += period->GetNumBest(sex);
        if (period == this) break;
    }
    return sum;
}

template <class NameOf>
std::string TCalvingPeriod::namesOf(TSex1 sex, NameOf nameOf) const {
    std::vector<std::string> names;
    // Mobs whose records have no calves are left out, so the caption names just the mobs that
    // count in this period.
    for (const TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex) && record->NumBest() > 0) names.push_back(nameOf(*record));
    return MobNamesCaption(names);
}

std::string TCalvingPeriod::GetOtherMobNamesModel(TSex1 sex) const {
    return namesOf(sex, [](const TCalvingRecord& r) { return r.OtherMobNameModel(); });
}

std::string TCalvingPeriod::GetOtherMobNamesActual(TSex1 sex) const {
    return namesOf(sex, [](const TCalvingRecord& r) { return r.OtherMobNameActual(); });
}

std::string TCalvingPeriod::GetOtherMobNamesBest(TSex1 sex) const {
    return namesOf(sex, [](const TCalvingRecord& r) { return r.OtherMobNameBest(); });
}

std::int32_t TCalvingPeriod::NumByMobName(TSex1 sex, std::string_view name) const {
    std::int32_t sum = 0;
    for (const TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex) && record->OtherMobNameBest() == name) sum += record->NumBest();
    return sum;
}

bool TCalvingPeriod::AnyNumbers() const {
    return std::any_of(m_records.begin(), m_records.end(), [](const TCalvingRecord* record) {
        return record->NumModel > 0 || record->NumBest() > 0;
    });
}

bool TCalvingPeriod::GetAnyActualNums(TSex1 sex) const {
    return std::any_of(m_records.begin(), m_records.end(), [sex](const TCalvingRecord* record) {
        return record->MatchesSex(sex) && record->NumActual().Exists();
    });
}

bool TCalvingPeriod::Overflow() const {
    return std::any_of(m_records.begin(), m_records.end(),
                       [](const TCalvingRecord* record) { return record->Overflow(); });
}

float TCalvingPeriod::BCS() const {
    float sum = 0;
    float weights = 0;
    for (const TCalvingRecord* record : m_records) {
        // Records without a score stay out of both sums and so do not pull the mean down. A score
        // of 4 for 10 model calvings and 5 for 30 gives 190 / 40 = 4.75; with no weights the
        // result is 0.
        if (record->BCS <= 0) continue;
        sum += record->BCS * static_cast<float>(record->NumModel);
        weights += static_cast<float>(record->NumModel);
    }
    return weights > 0 ? sum / weights : 0;
}

void TCalvingPeriod::ClearActualNums(TSex1 sex) {
    {
        // The inner block ends the suspension before the source mobs are run, so they run after
        // the edits are complete.
        SuspendGuard quiet(*m_year);
        for (TCalvingRecord* record : m_records)
            if (record->MatchesSex(sex)) record->NumActual().Annul();
    }
    RunSourceMobs(sex);
}

void TCalvingPeriod::SetNumActual(TSex1 sex, std::int32_t n) {
    {
        SuspendGuard quiet(*m_year);
        TCalvingRecordList& records = m_year->Records();
        std::vector<TCalvingRecord*> doomed;
        std::vector<TCalvingRecord*> kept;
        for (TCalvingRecord* record : m_records)
            (record->MatchesSex(sex) ? doomed : kept).push_back(record);
        // The period lets go of the matching records before the list deletes them; otherwise it
        // would hold pointers to deleted records.
        m_records = std::move(kept);
        records.DeleteItems([&doomed](const TUndoObject& item) {
            return std::find(doomed.begin(), doomed.end(), &item) != doomed.end();
        });
        for (std::int32_t day = m_startDate; day <= m_endDate; ++day)
            for (const bool female : {true, false}) {
                if (!(sex == TSex1::sxAll || (sex == TSex1::sxFemale) == female)) continue;
                TCalvingRecord* record = records.FindOrCreateByDaySex(day, female);
                // An entered 0, unlike a missing number, keeps the model number from showing on
                // days that get no calves.
                record->NumActual().SetValue(0);
                // The record may have been found rather than made, and listing it twice would deal
                // to it twice and count it twice.
                if (std::find(m_records.begin(), m_records.end(), record) == m_records.end())
                    m_records.push_back(record);
            }
        const bool anyMatching =
            std::any_of(m_records.begin(), m_records.end(),
                        [sex](const TCalvingRecord* record) { return record->MatchesSex(sex); });
        std::int32_t placed = 0;
        // Deals one calf per record in turn: 7 females over three days become 3, 2 and 2. Without
        // a matching record the loop could not end, which the test prevents; with n at 0 or below,
        // the entered zeros stand.
        while (anyMatching && placed < n) {
            for (TCalvingRecord* record : m_records) {
                if (placed >= n) break;
                if (!record->MatchesSex(sex)) continue;
                record->NumActual().SetValue(record->NumActual().Value() + 1);
                ++placed;
            }
        }
    }
    RunSourceMobs(sex);
}

void TCalvingPeriod::SetOtherMobNamesActual(TSex1 sex, std::string_view name) {
    if (m_records.empty()) return;
    // An empty name leaves the mob null, which removes the entered mob and lets the model's mob
    // show again. A name is looked up as of the month in which the period starts.
    TMob* mob = nullptr;
    const TDairy* mother = m_year->Records().Mob();
    if (!name.empty() && mother && mother->ParentList())
        mob = mother->ParentList()->FindByName(name, MonthCode());
    SuspendGuard quiet(*m_year);
    for (TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex)) record->SetOtherMobActual(mob);
}

void TCalvingPeriod::SplitRecord(int i, std::int32_t n) {
    TCalvingRecord& old = *GetRecord(i);
    // The number is taken before the insertion and the new entries, which make the cached figures
    // stale. Splitting 4 from a record of 10 puts a copy with 4 ahead of the old one, which keeps
    // 6.
    const std::int32_t best = old.NumBest();
    TCalvingRecordList& records = m_year->Records();
    TCalvingRecord& added = *records.InsertRecord(records.IndexOf(&old));
    added.Assign(old);
    added.NumActual().SetValue(n);
    old.NumActual().SetValue(best - n);
    // The copy goes just before the old record here as well, so the period shows the same order as
    // the year's list.
    m_records.insert(m_records.begin() + i, &added);
}

void TCalvingPeriod::RunSourceMobs(TSex1 sex) const {
    // A mob named by several records is asked to run once for each of them, and records without a
    // mob are passed over.
    for (const TCalvingRecord* record : m_records)
        if (record->MatchesSex(sex))
            if (TMob* mob = record->OtherMobBest()) mob->MobPeriods().AllUnits().ForceRun(false);
}

}  // namespace verdane
