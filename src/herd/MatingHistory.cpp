/*
 * Holds a group's matings in an undoable list, shifts them in time, rescales them and stores them.
 * The percentages are not worked out here: the methods that change them pass the work to the
 * record list inside each mating's spread. The once-a-day flag and the two optional counts stand
 * beside the list, so the undo and stream methods handle the base list first and then these
 * fields, while the JSON form writes the fields ahead of the matings. Clear resets the flag and
 * the number along with the matings, so code that refills the list has to put back what it still
 * needs.
 */
#include "herd/MatingHistory.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/JsonText.h"
#include "farm/FarmData.h"
#include "farm/LaterBody.h"
#include "herd/BirthSpread.h"
#include "herd/DairyMating.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace verdane {

const ClassInfo& TMatingHistory::Info = RegisterClass<TMatingHistory>("TMatingHistory");

TMatingHistory::TMatingHistory(TUndoObject* parent) : TFarmList(parent, &TDairyMating::Info) {}

std::int32_t TMatingHistory::Number() const {
    // Under an acquisition the number is read from it and FNumber is ignored, so SetNumber then
    // has no effect on this result.
    if (const auto* acquisition = dynamic_cast<const TAcquire*>(Parent()))
        return acquisition->Number();
    return FNumber;
}

TDairyMating* TMatingHistory::AddMating() {
    return static_cast<TDairyMating*>(AddItem());
}

void TMatingHistory::DeleteMating(TDairyMating* mating) {
    const int index = IndexOf(mating);
    if (index >= 0) DeleteItem(index);
}

TDairyMating* TMatingHistory::GetMating(int i) const {
    return static_cast<TDairyMating*>(GetItem(i));
}

void TMatingHistory::Clear() {
    TFarmList::Clear();
    FOnceADay.SetValue(false);
    FNumber = 0;
}

TDairyMating* TMatingHistory::FindByCalvingYear(std::int32_t year) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetMating(i)->CalvingYear() == year) return GetMating(i);
    return nullptr;
}

TDairyMating* TMatingHistory::FindOrCreateByCalvingYear(std::int32_t year, double date,
                                                        bool clearSpread) {
    // A mating that is found comes back as it stands: date and clearSpread apply only to one made
    // here.
    if (TDairyMating* found = FindByCalvingYear(year)) return found;
    // A spread to be cleared is not first given the default submissions.
    TDairyMating* mating =
        clearSpread ? static_cast<TDairyMating*>(
                          Add(std::make_unique<TDairyMating>(this, TDairyMating::NoneSubmitted{})))
                    : AddMating();
    mating->SetEventDate(date);
    if (clearSpread) {
        // Its records are those of ZeroAll already: new, natural mating, none submitted.
        mating->SpreadNotUsed().SetAutoValidate(false);
        mating->SpreadNotUsed().Clear();
    }
    return mating;
}

void TMatingHistory::SortByDate() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const double x = static_cast<TDairyMating*>(a)->EventDate();
        const double y = static_cast<TDairyMating*>(b)->EventDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    });
}

void TMatingHistory::ExtendBy(std::int32_t months) {
    for (int i = 0; i < Count(); ++i) {
        TDairyMating& mating = *GetMating(i);
        mating.SetEventDate(IncMonth(mating.EventDate(), months));
    }
}

void TMatingHistory::MoveYear(std::int32_t years) {
    ExtendBy(12 * years);
}

void TMatingHistory::AssignWithWrap(TMatingHistory& source, std::int32_t years) {
    const auto* root = GetAncestor<TFarmData>();
    if (root && root->Fieldays()) return;
    // Only a call with years 1 empties the list. A call with 2 adds its copies behind those
    // already there, so when several years are wrapped, year 1 has to come first.
    if (years == 1) Clear();
    // Without a farm there is no run start to measure from; minus infinity then lets every mating
    // through.
    const double threshold = Farm() ? IncMonth(Cal()->Run()->StartDate(), -12)
                                    : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < source.Count(); ++i) {
        TDairyMating& from = *source.GetMating(i);
        if (from.EventDate() < threshold) continue;
        TDairyMating& copy = *AddMating();
        copy.Assign(from);
        // Set after Assign and worked out from the source's date, so the shift stands whatever
        // date Assign brought over. With years 2, a mating of June 2021 lands in June 2019.
        copy.SetEventDate(IncMonth(from.EventDate(), -12 * years));
    }
    // Clear may have reset both, so they are taken from the source last. The number goes through
    // Number(), which gives the acquisition's when the source belongs to one.
    SetOnceADay(source.OnceADay());
    FNumber = source.Number();
}

void TMatingHistory::SetAllCalvedOn(std::int32_t n, double day) {
    Clear();
    TDairyMating& mating = *AddMating();
    mating.SetMated(true);
    mating.SetNumMated(n);
    mating.SetCalvingDate(day);
    mating.Spread().Records().SetToAllCalveOnFirstDay();
}

void TMatingHistory::ConvertToPercentages(float total) {
    for (int i = 0; i < Count(); ++i) {
        TDairyMating& mating = *GetMating(i);
        // The order matters: the shares are first rebuilt from the sums gathered in the records,
        // then Reconcile cuts whatever takes the calvings above 100 percent. The number mated
        // drops the fraction, so a total of 120.7 gives 120.
        mating.Spread().Records().RebuildPercentages(total);
        mating.Spread().Records().Reconcile();
        mating.SetNumMated(static_cast<std::int32_t>(total));
    }
}

void TMatingHistory::Scale(std::int32_t newNumber, std::int32_t oldNumber) {
    // An old number of 0 gives no ratio, so the matings keep their numbers. Otherwise each is
    // rounded by itself: 30 mated out of 120 become 25 when the group shrinks to 100.
    if (oldNumber == 0) return;
    for (int i = 0; i < Count(); ++i) {
        TDairyMating& mating = *GetMating(i);
        mating.SetNumMated(static_cast<std::int32_t>(
            Round(static_cast<double>(mating.NumMated()) * newNumber / oldNumber)));
    }
}

std::int32_t TMatingHistory::PlannedStartCalving() const {
    if (!Farm()) return 0;
    const double start = Cal()->Run()->StartDate();
    std::int32_t best = 0;
    for (int i = 0; i < Count(); ++i) {
        // The calving day is the mating day plus 279. With a run starting on day 1000, a mating on
        // day 700 gives 979 and is passed over, while one on day 730 gives 1009 and counts. In
        // best, 0 means that none has been found yet.
        const std::int32_t day = GetMating(i)->DateInt() + 279;
        if (day >= start && (best == 0 || day < best)) best = day;
    }
    return best;
}

// The flag and the two counts are not items of the list, so each of the undo methods has to name
// them. FNumber is in none of them and is not stored either.
void TMatingHistory::SaveSnapshot() {
    TFarmList::SaveSnapshot();
    FOnceADay.SaveSnapshot();
    FNumLact.SaveSnapshot();
    FNumPreg.SaveSnapshot();
}

void TMatingHistory::Purge(double before) {
    TFarmList::Purge(before);
    FOnceADay.Purge(before);
    FNumLact.Purge(before);
    FNumPreg.Purge(before);
}

void TMatingHistory::Undo(double backTo) {
    TFarmList::Undo(backTo);
    FOnceADay.Undo(backTo);
    FNumLact.Undo(backTo);
    FNumPreg.Undo(backTo);
}

std::size_t TMatingHistory::Size() const {
    return TFarmList::Size() + FOnceADay.Size() + FNumLact.Size() + FNumPreg.Size();
}

void TMatingHistory::WriteStream(MemoryStream& s) {
    TFarmList::WriteStream(s);
    FOnceADay.WriteStream(s);
    FNumLact.WriteStream(s);
    FNumPreg.WriteStream(s);
    // ReadStream reads these two integers back and drops them. Both sides must keep them, or
    // whatever follows in the stream is read eight bytes off.
    s.WriteInt32(0);
    s.WriteInt32(0);
}

void TMatingHistory::ReadStream(MemoryStream& s) {
    TFarmList::ReadStream(s);
    FOnceADay.ReadStream(s);
    // Streams of earlier versions go straight from the flag to the two closing integers; the
    // counts then keep the values they had.
    if (ReadFileVersion() >= 6365) {
        FNumLact.ReadStream(s);
        FNumPreg.ReadStream(s);
    }
    s.ReadInt32();
    s.ReadInt32();
}

void TMatingHistory::WriteStream2(MemoryStream& s) {
    TFarmList::WriteStream2(s);
    FOnceADay.WriteStream2(s);
    FNumLact.WriteStream2(s);
    FNumPreg.WriteStream2(s);
}

void TMatingHistory::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // Lists written before the fields were kept end with the matings.
    if (s.Remaining() == 0) return;
    FOnceADay.ReadStream2(s);
    FNumLact.ReadStream2(s);
    FNumPreg.ReadStream2(s);
}

void TMatingHistory::WriteJSON(std::string& out, std::string_view tag, int indent,
                               std::string_view comma, std::string_view code) {
    OpenJSONObject(out, tag, indent);
    FOnceADay.WriteJSON(out, "onceADay", indent + 2, ",", code);
    FNumLact.WriteJSON(out, "numLact", indent + 2, ",", code);
    FNumPreg.WriteJSON(out, "numPreg", indent + 2, ",", code);
    TFarmList::WriteJSON(out, "matingEvents", indent + 2, "", code);
    CloseJSONObject(out, indent, comma);
}

char TMatingHistory::readMatings(MemoryStream& s) {
    // The list's reader clears it through Clear, which would reset the flag read before.
    const bool onceADay = OnceADay();
    const char end = TFarmList::ReadJSON(s);
    SetOnceADay(onceADay);
    return end;
}

// Reads item by item: a name ending in a colon is kept in key, and the value after it goes to the
// reader for that name. Unknown names are skipped with their values, so additions to the format do
// not stop the read.
char TMatingHistory::ReadJSON(MemoryStream& s) {
    CheckJSONObjectOrList(s);
    JSONItem item;
    std::string key;
    const std::size_t start = s.Position();
    for (bool first = true;; first = false) {
        char c = ReadJSONItem(s, item);
        // A bare list is the matings alone, as lists without the fields were written.
        if (first && c == '[') {
            // The opening bracket has been consumed by now, and the list's reader needs to see it,
            // so the stream goes back to where it was.
            s.Seek(start);
            return readMatings(s);
        }
        if (c == ':') {
            key = item.Content;
        } else if (c == '}') {
            return '\0';
        } else if (item.IsNull()) {
            return c;
        }
        if (key.empty()) continue;
        if (key == "onceADay")
            c = FOnceADay.ReadJSON(s);
        else if (key == "numLact")
            c = FNumLact.ReadJSON(s);
        else if (key == "numPreg")
            c = FNumPreg.ReadJSON(s);
        else if (key == "matingEvents")
            c = readMatings(s);
        else
            c = SkipJSONValue(s);
        key.clear();
        // A value's reader returns the character it ended on. A closing brace there is this
        // object's own and is already consumed, so reading on would run into the parent's text.
        if (c == '}') return '\0';
    }
}

}  // namespace verdane
