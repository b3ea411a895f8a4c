/*
 * Keeps an ordered list of owned objects whose additions, removals and moves can be undone. FData
 * owns the items, hidden ones included, each with a position (-1 when hidden) and a history of
 * earlier positions; FApparent is derived from those positions and points to the visible items in
 * order. An edit changes positions through setPosition and must then bring FApparent into step, or
 * lookups and writers keep using the old order. Undo pops positions back, drops items left with no
 * visible position and rebuilds the view. The readers clear the list and add items through the
 * same path, and the typed lists at the end wrap it for integers, singles, strings and references
 * stored as indexes.
 */
#include "Common/UndoList.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/ReadBudget.h"
#include "Common/ReadReferences.h"
#include "Common/UndoClock.h"
#include "Common/UndoString.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TUndoList::Info = RegisterClass<TUndoList>("TUndoList");
const ClassInfo& TUndoIntegerList::Info = RegisterClass<TUndoIntegerList>("TUndoIntegerList");
const ClassInfo& TUndoSingleList::Info = RegisterClass<TUndoSingleList>("TUndoSingleList");
const ClassInfo& TUndoStringList::Info = RegisterClass<TUndoStringList>("TUndoStringList");
const ClassInfo& TUndoObjectPointer::Info = RegisterClass<TUndoObjectPointer>("TUndoObjectPointer");
const ClassInfo& TUndoPointerList::Info = RegisterClass<TUndoPointerList>("TUndoPointerList");

// itemClass may be null for a list that is given ready-made items; AddItem, InsertItem and the
// JSON reader then raise AbstractError, since they have no class to create from.
TUndoList::TUndoList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FClass(itemClass) {}

TUndoList::~TUndoList() = default;

TUndoObject* TUndoList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw ListIndexError(i);
    return FApparent[static_cast<std::size_t>(i)];
}

// Searches the visible items only, so an item that is held but hidden gives -1, just like one the
// list never had.
int TUndoList::IndexOf(const TUndoObject* x) const {
    for (std::size_t i = 0; i < FApparent.size(); ++i)
        if (FApparent[i] == x) return static_cast<int>(i);
    return -1;
}

// Positions -----------------------------------------------------------------------------------

bool TListPosition::AnyPositive() const {
    // Position 0 counts too: the question is whether the item is visible now or was at a moment
    // the history can still restore.
    if (m_value >= 0) return true;
    for (int i = 0; i < HistoryCount(); ++i)
        if (HistoryItem(i).Value >= 0) return true;
    return false;
}

// The first entry is stored in the object itself and later ones in a vector made on demand, so a
// position that moved once needs no extra allocation. m_more is either null or non-empty; pop
// relies on that.
void TListPosition::push(const Item& item) {
    if (!m_hasFirst) {
        m_firstToDate = item.ToDate;
        m_firstValue = item.Value;
        m_hasFirst = true;
    } else {
        if (!m_more) m_more = std::make_unique<std::vector<Item>>();
        m_more->push_back(item);
    }
}

void TListPosition::pop() {
    if (m_more) {
        m_more->pop_back();
        // An emptied vector is released at once, so that the next pop falls through to the entry
        // stored in the object.
        if (m_more->empty()) m_more.reset();
    } else {
        m_hasFirst = false;
    }
}

// ToDate is the moment a value was replaced. Entries that ended before the given time go; one that
// ended at or after it stays, because an undo to that time still needs its value. Entries run from
// oldest to newest, so the first one to keep ends the search.
void TListPosition::purge(double before) {
    int keep = 0;
    const int n = HistoryCount();
    while (keep < n && HistoryItem(keep).ToDate < before) ++keep;
    if (keep == 0) return;
    // The survivors are copied out and pushed again because the oldest of them has to move into
    // the slot inside the object.
    std::vector<Item> rest;
    for (int i = keep; i < n; ++i) rest.push_back(HistoryItem(i));
    m_hasFirst = false;
    m_more.reset();
    for (const Item& item : rest) push(item);
}

// Only the first change after a snapshot saves the old value; later ones overwrite the current
// value. With 2 at the snapshot, moves to 3 and then 5 leave one history entry, 2, and an undo
// goes straight back to it. Setting the same value neither uses up the save flag nor reports a
// change.
void TUndoList::setPosition(TListPosition& position, std::int32_t v) {
    if (position.m_value == v) return;
    if (position.m_saveFlag) {
        position.push({UndoNow(), position.m_value});
        position.m_saveFlag = false;
    }
    position.m_value = v;
    Change();
}

void TUndoList::snapshotPosition(TListPosition& position) const {
    position.m_saveFlag = true;
}

// Steps back through each value that was replaced at or after backTo. With history (until 10: -1),
// (until 20: 3) and current value 5, an undo to 15 restores 3 and keeps the entry for 10.
void TUndoList::undoPosition(TListPosition& position, double backTo) {
    const std::int32_t before = position.m_value;
    while (position.HasHistoryList() && position.back().ToDate >= backTo) {
        position.m_value = position.back().Value;
        position.pop();
        Change();
    }
    if (position.m_value != before) Change();
    // The restored state acts as a fresh snapshot, so the next move records it.
    position.m_saveFlag = true;
}

// The returned reference points into FData and holds only until the next append or erase there.
// The item itself lives on the heap, so pointers to it survive when FData grows.
TUndoList::Held& TUndoList::appendHeld(std::unique_ptr<TUndoObject> x) {
    x->SetParent(this);
    FData.push_back(Held{std::move(x), {}});
    // A new position starts hidden, remembered as hidden unless the list keeps no undo.
    TListPosition& position = FData.back().Position;
    setPosition(position, -1);
    if (!FNoUndo) snapshotPosition(position);
    return FData.back();
}

TUndoObject* TUndoList::Add(std::unique_ptr<TUndoObject> x) {
    const int at = Count();
    Held& held = appendHeld(std::move(x));
    // This move from -1 to the end is what the history records, so undoing past it hides the item
    // again.
    setPosition(held.Position, at);
    FApparent.push_back(held.Item.get());
    ++m_generation;
    return held.Item.get();
}

TUndoObject* TUndoList::Insert(int i, std::unique_ptr<TUndoObject> x) {
    // An index equal to Count() is allowed and appends.
    if (i < 0 || i > Count()) throw ListIndexError(i);
    // Items at or after the slot move up before the new one is held, so the new item is not
    // shifted itself. Inserting at 1 among positions 0, 1, 2 gives 0, 2, 3 and leaves 1 free.
    for (Held& held : FData)
        if (held.Position.Value() >= i) setPosition(held.Position, held.Position.Value() + 1);
    Held& added = appendHeld(std::move(x));
    setPosition(added.Position, i);
    TUndoObject* raw = added.Item.get();
    RebuildApparent();
    return raw;
}

TUndoObject* TUndoList::AddItem() {
    if (!FClass) throw AbstractError();
    return Add(FClass->Create(this));
}

TUndoObject* TUndoList::InsertItem(int i) {
    if (!FClass) throw AbstractError();
    return Insert(i, FClass->Create(this));
}

// With undo the item stays in FData at position -1 and the later ones close up: deleting 1 from
// positions 0, 1, 2 leaves 0, -1, 1. Without undo the item is destroyed by CloseItem, so pointers
// to it end there.
void TUndoList::DeleteItem(int index) {
    if (FNoUndo) {
        CloseItem(index);
        return;
    }
    for (Held& held : FData) {
        const std::int32_t p = held.Position.Value();
        if (p == index)
            setPosition(held.Position, -1);
        else if (p > index)
            setPosition(held.Position, p - 1);
    }
    RebuildApparent();
    Change();
}

// Destroys the item instead of hiding it, whether or not the list keeps undo. An index that no
// item has erases nothing.
void TUndoList::CloseItem(int index) {
    std::ptrdiff_t closed = -1;
    for (std::size_t k = 0; k < FData.size(); ++k) {
        const std::int32_t p = FData[k].Position.Value();
        if (p == index)
            closed = static_cast<std::ptrdiff_t>(k);
        else if (p > index)
            setPosition(FData[k].Position, p - 1);
    }
    if (closed >= 0) FData.erase(FData.begin() + closed);
    // The older position history still counted the destroyed item; undoing into it would leave a
    // hole at its place, so entries that ended before now are dropped.
    const double now = UndoNow();
    for (Held& held : FData) held.Position.purge(now);
    RebuildApparent();
    Change();
}

// Removes many items in one pass instead of one DeleteItem call each, which would renumber and
// rebuild every time. The test runs once per visible item, in order, before anything changes.
void TUndoList::DeleteItems(const std::function<bool(const TUndoObject&)>& doomed) {
    // The visible position each item moves to, or -1 when it goes; the others keep their order.
    std::vector<std::int32_t> moved(FApparent.size());
    std::int32_t kept = 0;
    // For four items of which the second goes, moved becomes 0, -1, 1, 2 and kept ends at 3.
    for (std::size_t p = 0; p < FApparent.size(); ++p)
        moved[p] = doomed(*FApparent[p]) ? -1 : kept++;
    if (kept == Count()) return;
    // Hidden items pass through with their negative position; it must not be used as an index into
    // moved.
    auto movedFrom = [&moved](std::int32_t p) {
        return p < 0 ? p : moved[static_cast<std::size_t>(p)];
    };
    if (FNoUndo) {
        // Compacts FData in place: survivors, hidden items among them, slide down over the removed
        // ones in their held order, and the tail is erased afterwards.
        std::size_t to = 0;
        for (std::size_t k = 0; k < FData.size(); ++k) {
            const std::int32_t p = FData[k].Position.Value();
            if (p >= 0 && movedFrom(p) < 0) continue;
            if (p >= 0) setPosition(FData[k].Position, movedFrom(p));
            if (to != k) FData[to] = std::move(FData[k]);
            ++to;
        }
        FData.erase(FData.begin() + static_cast<std::ptrdiff_t>(to), FData.end());
        const double now = UndoNow();
        for (Held& held : FData) held.Position.purge(now);
    } else {
        for (Held& held : FData) {
            const std::int32_t p = held.Position.Value();
            if (movedFrom(p) != p) setPosition(held.Position, movedFrom(p));
        }
    }
    RebuildApparent();
    Change();
}

// With undo the items are only hidden and remain in FData, so FData may be non-empty while Count()
// is 0.
void TUndoList::Clear() {
    if (FNoUndo) {
        ClearWithoutUndo();
        return;
    }
    for (Held& held : FData) setPosition(held.Position, -1);
    RebuildApparent();
}

// Destroys the hidden items and the position history as well, so no later undo can bring anything
// back. FApparent goes first because it points into what FData owns.
void TUndoList::ClearWithoutUndo() {
    ++m_generation;
    FApparent.clear();
    FData.clear();
}

void TUndoList::SwapItems(int i1, int i2) {
    if (i1 < 0 || i1 >= Count()) throw ListIndexError(i1);
    if (i2 < 0 || i2 >= Count()) throw ListIndexError(i2);
    TListPosition* first = nullptr;
    TListPosition* second = nullptr;
    // Both positions are looked up before either is changed, since the lookup goes through
    // FApparent, which still shows the old order until the rebuild.
    for (Held& held : FData) {
        if (held.Item.get() == FApparent[static_cast<std::size_t>(i1)]) first = &held.Position;
        if (held.Item.get() == FApparent[static_cast<std::size_t>(i2)]) second = &held.Position;
    }
    setPosition(*first, i2);
    setPosition(*second, i1);
    RebuildApparent();
}

// toIndex is the gap in front of the item now at that index, counted before the move. Moving 1 to
// 3 among four items therefore puts it at 2, with the old 2 now at 1 and 3 unchanged; moving 3 to
// 1 puts it at 1 and shifts 1 and 2 up.
void TUndoList::Reposition(int fromIndex, int toIndex) {
    if (fromIndex == toIndex) return;
    for (Held& held : FData) {
        const std::int32_t j = held.Position.Value();
        if (j < 0) continue;
        const std::int32_t moved = j == fromIndex ? toIndex : (j >= toIndex ? j + 1 : j);
        setPosition(held.Position, fromIndex < moved ? moved - 1 : moved);
    }
    RebuildApparent();
}

void TUndoList::Sort(const TListSortCompare& compare) {
    // Notes each item's place before the sort, capped at 255 to fit a byte, for the tie-break
    // below when compare calls two items equal.
    for (int i = 0; i < Count(); ++i)
        FApparent[static_cast<std::size_t>(i)]->SetIndexID(
            static_cast<std::uint8_t>(std::min(i, 255)));
    if (Count() <= 1) return;
    auto ordered = [&compare](TUndoObject* a, TUndoObject* b) {
        // The pivot meets itself during the scans and must compare as 0: the tie-break would give
        // -1 there and send the left scan past it.
        if (a == b) return 0;
        const int result = compare(a, b);
        if (result != 0) return result;
        return a->IndexID() > b->IndexID() ? 1 : -1;
    };
    // The position of each visible item, so a swap is two position changes and not a search
    // and a rebuild of the visible items.
    std::vector<TListPosition*> positionAt(FApparent.size(), nullptr);
    for (Held& held : FData)
        if (held.Position.Value() >= 0)
            positionAt[static_cast<std::size_t>(held.Position.Value())] = &held.Position;
    QuickSort(0, Count() - 1, ordered, positionAt);
}

void TUndoList::QuickSort(int left, int right,
                          const std::function<int(TUndoObject*, TUndoObject*)>& compare,
                          std::vector<TListPosition*>& positionAt) {
    // As SwapItems does, without looking for the two positions.
    auto swap = [this, &positionAt](int i1, int i2) {
        const auto k1 = static_cast<std::size_t>(i1);
        const auto k2 = static_cast<std::size_t>(i2);
        setPosition(*positionAt[k1], i2);
        setPosition(*positionAt[k2], i1);
        // The position pointers are swapped along with the items, so that positionAt[k] still
        // belongs to the item at k for the next swap.
        std::swap(positionAt[k1], positionAt[k2]);
        std::swap(FApparent[k1], FApparent[k2]);
        ++m_generation;
    };
    int i;
    do {
        i = left;
        int j = right;
        // The pivot is kept as a pointer, not an index, because swaps may move it to another
        // place.
        TUndoObject* pivot = GetItem((left + right) / 2);
        do {
            while (compare(GetItem(i), pivot) < 0) ++i;
            while (compare(GetItem(j), pivot) > 0) --j;
            if (i <= j) {
                if (i != j) swap(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurses into the left part only; the right part is handled by the outer loop with left
        // moved up to i, which saves stack depth.
        if (left < j) QuickSort(left, j, compare, positionAt);
        left = i;
    } while (i < right);
}

// Works for any held order, since each item is put at the index its position names. A position
// that no item has would leave a null entry, so callers must leave the visible positions running
// from 0 without gaps.
void TUndoList::RebuildApparent() {
    ++m_generation;
    FApparent.clear();
    for (const Held& held : FData) {
        const std::int32_t p = held.Position.Value();
        if (p < 0) continue;
        if (FApparent.size() < static_cast<std::size_t>(p) + 1)
            FApparent.resize(static_cast<std::size_t>(p) + 1, nullptr);
        FApparent[static_cast<std::size_t>(p)] = held.Item.get();
    }
}

// An item goes for good once neither its position nor its history shows it as visible, because no
// undo could bring it back.
void TUndoList::RemoveDeadItems() {
    std::erase_if(FData, [](const Held& held) { return !held.Position.AnyPositive(); });
}

// List items are not reachable through the child interface, so generic code that walks children
// must treat a list separately.
int TUndoList::ChildCount() const {
    throw Error("List GetChildCount");
}

TUndoObject* TUndoList::GetChild(int) const {
    throw Error("List GetChild");
}

// Stored forms ---------------------------------------------------------------------------------

std::size_t TUndoList::Size() const {
    std::size_t total = static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(Count())));
    for (const TUndoObject* item : FApparent) total += item->Size();
    return total;
}

void TUndoList::WriteStream(MemoryStream& s) {
    s.WriteInt32(Count());
    for (TUndoObject* item : FApparent) item->WriteStream(s);
}

void TUndoList::WriteStream2(MemoryStream& s) {
    WriteInt(s, static_cast<std::uint32_t>(Count()));
    for (TUndoObject* item : FApparent) item->WriteStream2(s);
}

TUndoObject* TUndoList::CreateItemForRead(MemoryStream&, bool) {
    return AddItem();
}

namespace {

// Reads one item with its change notification held: every value read would otherwise pass its
// change up through the whole tree. The item passes one change on when its read ends, as it
// would have for each value, so the owners see the same outcome.
template <class Body>
void readHeld(TUndoObject& item, Body& body) {
    item.SetSuspended(true);
    try {
        body(item);
    } catch (...) {
        // Notifications must be switched on again before the error travels on, or the item would
        // stay silent.
        item.SetSuspended(false);
        throw;
    }
    item.SetSuspended(false);
}

}  // namespace

template <class Body>
void TUndoList::readItems(MemoryStream& s, std::uint32_t count, bool tagged, Body body) {
    // Every stored item takes at least one byte, so a count beyond the bytes left is corrupt.
    if (count > s.Remaining()) throw StreamReadError();
    // Items read together are made at one moment: a clock reading for each new identity and
    // each position stamp would cost more than the rest of the item.
    const ClockHold sameMoment;
    Clear();
    // Room for the items at once instead of growing item by item; a count is trusted only as
    // far as the lists of real farms go.
    constexpr std::uint32_t trustedCount = 1024;
    const std::size_t room = std::min(count, trustedCount);
    // FData may still hold the old items, hidden by Clear for undo, so the new room is added to
    // its size.
    FData.reserve(FData.size() + room);
    FApparent.reserve(FApparent.size() + room);
    for (std::uint32_t k = 0; k < count; ++k) readHeld(*CreateItemForRead(s, tagged), body);
}

void TUndoList::ReadStream(MemoryStream& s) {
    const std::int32_t count = s.ReadInt32();
    // Tested before the cast to unsigned, where -1 would turn into 4294967295.
    if (count < 0) throw StreamReadError();
    readItems(s, static_cast<std::uint32_t>(count), false,
              [&s](TUndoObject& item) { item.ReadStream(s); });
}

void TUndoList::ReadStream2(MemoryStream& s) {
    readItems(s, ReadInt(s), true, [&s](TUndoObject& item) { item.ReadStream2(s); });
}

void TUndoList::WriteJSON(std::string& out, std::string_view tag, int indent,
                          std::string_view comma, std::string_view code) {
    const std::string pad = Indentation(indent);
    out += pad + "\"" + std::string(tag) + "\":";
    if (FApparent.empty()) {
        out += " []";
        out += comma;
        out += LineEnd;
        return;
    }
    out += LineEnd;
    out += pad + "[";
    out += LineEnd;
    // Items in a list have no key, so they get an empty tag; the last one gets no comma.
    for (std::size_t i = 0; i < FApparent.size(); ++i)
        FApparent[i]->WriteJSON(out, {}, indent + 2, i + 1 == FApparent.size() ? "" : ",", code);
    out += pad + "]";
    out += comma;
    out += LineEnd;
}

char TUndoList::ReadJSON(MemoryStream& s) {
    const ClockHold sameMoment;
    Clear();
    return ReadJSONObjects(s, [this] {
        if (!FClass) throw AbstractError();
        return Add(FClass->Create(this));
    });
}

char TUndoList::ReadJSONObjects(MemoryStream& s, const std::function<TUndoObject*()>& add) {
    JSONItem item;
    bool opened = false;
    // index counts items only. Branches that meet a key, the opening bracket or a separator take
    // back the loop's step, so an error in the second item is reported as [1].
    for (int index = 0;; ++index) {
        const char end = ReadJSONItem(s, item);
        if (item.IsNull()) return end;
        // The key in front of the list, when a caller reads the form its writer gives.
        if (!opened && end == ':') {
            --index;
            continue;
        }
        // An item that is no object ("[5]", "[[]]"); the list's own bracket opens it.
        const bool scalar = !item.Content.empty() || item.Quoted;
        if (scalar || (end == '[' && opened))
            throw JSONTypeError("[" + std::to_string(index) + "]", TJSONKind::Object);
        if (end == '[') {
            opened = true;
            --index;
            continue;
        }
        if (end == ']') return '\0';
        if (end == '{') {
            TUndoObject* added = add();
            try {
                if (added->ReadJSON(s) == '}') return '\0';
            } catch (const JSONTypeError& e) {
                // Adds this list's index as the error passes up, so nested lists build the path to
                // the faulty value step by step.
                throw e.Within("[" + std::to_string(index) + "]");
            }
        } else {
            --index;
        }
    }
}

char TUndoList::ReadJSONValues(MemoryStream& s, ValueReader addFromContent) {
    const ClockHold sameMoment;
    Clear();
    JSONItem item;
    bool opened = false;
    for (int index = 0;; ++index) {
        const char end = ReadJSONItem(s, item);
        if (item.IsNull()) return end;
        if (!opened && (end == ':' || (end == '[' && item.Content.empty() && !item.Quoted))) {
            opened = end == '[';
            --index;
            continue;
        }
        // A value list holds plain values only: no object, no list, no key.
        if (end == '[' || end == '{' || end == '}' || end == ':')
            throw JSONTypeError("[" + std::to_string(index) + "]", TJSONKind::Value);
        if (end == ',') {
            addFromContent(*this, item.Content, item.Quoted);
        } else if (end == ']') {
            // The last value ends at the bracket instead of a comma. Empty unquoted content there
            // means nothing to add, as in [], while [""] is quoted and adds one empty text.
            if (!item.Content.empty() || item.Quoted)
                addFromContent(*this, item.Content, item.Quoted);
            return '\0';
        }
    }
}

void TUndoList::WriteXML(std::string& out, std::string_view tag, int indent,
                         std::string_view header) {
    // The header is written even for an empty list, which then gets no element of its own.
    if (!header.empty()) {
        out += header;
        out += LineEnd;
    }
    if (FApparent.empty()) return;
    const auto pad = static_cast<std::size_t>(indent);
    out.append(pad, ' ');
    out += '<';
    out += tag;
    out += '>';
    out += LineEnd;
    for (TUndoObject* item : FApparent) item->WriteXML(out, XMLTagOf(*item), indent + 2, {});
    out.append(pad, ' ');
    out += "</";
    out += tag;
    out += '>';
    out += LineEnd;
}

// Undo -----------------------------------------------------------------------------------------

void TUndoList::SaveSnapshot() {
    if (FNoUndo) return;
    // Hidden items take part too, since an undo may make them visible again with their own values.
    for (Held& held : FData) held.Item->SaveSnapshot();
    for (Held& held : FData) snapshotPosition(held.Position);
}

void TUndoList::Purge(double before) {
    for (Held& held : FData) held.Item->Purge(before);
    for (Held& held : FData) held.Position.purge(before);
    // Only hidden items go, and no position changes: the visible items stay as they are.
    const std::size_t held = FData.size();
    RemoveDeadItems();
    if (FData.size() != held) RebuildApparent();
}

// Values are undone before positions because an item dropped by RemoveDeadItems is destroyed. An
// item added after backTo returns to -1 with no history left and goes here, so it cannot be
// redone.
void TUndoList::Undo(double backTo) {
    for (Held& held : FData) held.Item->Undo(backTo);
    for (Held& held : FData) undoPosition(held.Position, backTo);
    RemoveDeadItems();
    renumberVisible();
    RebuildApparent();
}

// A position remembers its old value only at its first move after a snapshot, while an addition
// always remembers that it was hidden. Undone back past an addition but not past the last
// snapshot of every position it moved (a snapshot of another object, an undo to a moment the
// list was not snapshotted at), the others keep where the addition put them and leave a gap.
// Their order is still the order of that moment: they are numbered again from 0 in it.
void TUndoList::renumberVisible() {
    std::vector<std::size_t> visible;
    visible.reserve(FData.size());
    for (std::size_t k = 0; k < FData.size(); ++k)
        if (FData[k].Position.Value() >= 0) visible.push_back(k);
    std::vector<bool> taken(visible.size(), false);
    bool exact = true;
    // Positions that are all different and all below the number of visible items must be exactly 0
    // to n-1, so no sort is needed in the usual case.
    for (const std::size_t k : visible) {
        const auto p = static_cast<std::size_t>(FData[k].Position.Value());
        if (p >= taken.size() || taken[p]) {
            exact = false;
            break;
        }
        taken[p] = true;
    }
    if (exact) return;
    std::stable_sort(visible.begin(), visible.end(), [this](std::size_t a, std::size_t b) {
        return FData[a].Position.Value() < FData[b].Position.Value();
    });
    // Positions 0, 2, 3 become 0, 1, 2. The value is written directly, past setPosition, so that
    // closing the gap does not enter the history as a move of its own.
    for (std::size_t i = 0; i < visible.size(); ++i)
        FData[visible[i]].Position.m_value = static_cast<std::int32_t>(i);
    Change();
}

void TUndoList::RecoverMemory() {
    // A list grown item by item holds up to twice the room its items take.
    FData.shrink_to_fit();
    FApparent.shrink_to_fit();
    for (Held& held : FData) held.Item->RecoverMemory();
}

// Typed lists ----------------------------------------------------------------------------------

TUndoIntegerList::TUndoIntegerList(TUndoObject* parent) : TUndoList(parent, &TUndoInteger::Info) {}

void TUndoIntegerList::Add(std::int32_t x) {
    // The static casts in the typed lists rely on the item class given to the constructor: AddItem
    // creates that class and no other.
    static_cast<TUndoInteger*>(AddItem())->SetValue(x);
}

std::int32_t TUndoIntegerList::GetItem(int i) const {
    return static_cast<TUndoInteger*>(TUndoList::GetItem(i))->Value();
}

void TUndoIntegerList::SetItem(int i, std::int32_t x) {
    static_cast<TUndoInteger*>(TUndoList::GetItem(i))->SetValue(x);
}

int TUndoIntegerList::IndexOf(std::int32_t x) const {
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i) == x) return i;
    return -1;
}

char TUndoIntegerList::ReadJSON(MemoryStream& s) {
    return ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        int value = 0;
        if (!TryStrToInt(content, value))
            throw ConvertError("'" + content + "' is not a valid integer value");
        static_cast<TUndoIntegerList&>(list).Add(value);
    });
}

TUndoSingleList::TUndoSingleList(TUndoObject* parent) : TUndoList(parent, &TUndoSingle::Info) {}

void TUndoSingleList::Add(float x) {
    static_cast<TUndoSingle*>(AddItem())->SetValue(x);
}

float TUndoSingleList::GetItem(int i) const {
    return static_cast<TUndoSingle*>(TUndoList::GetItem(i))->Value();
}

void TUndoSingleList::SetItem(int i, float x) {
    static_cast<TUndoSingle*>(TUndoList::GetItem(i))->SetValue(x);
}

int TUndoSingleList::IndexOf(float x) const {
    // Compares exactly, so a value that was rounded on its way to a single may not be found, and
    // NaN never is.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i) == x) return i;
    return -1;
}

char TUndoSingleList::ReadJSON(MemoryStream& s) {
    return ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        double value = 0;
        if (!TryTextToFloat(content, value))
            throw ConvertError("'" + content + "' is not a valid floating point value");
        // The check is made on the narrowed value: 1e300 is finite as a double but beyond the
        // range of a single.
        CheckReadFinite(static_cast<float>(value));
        static_cast<TUndoSingleList&>(list).Add(static_cast<float>(value));
    });
}

TUndoStringList::TUndoStringList(TUndoObject* parent) : TUndoList(parent, &TUndoString::Info) {}

void TUndoStringList::Add(std::string_view x) {
    static_cast<TUndoString*>(AddItem())->SetValue(x);
}

std::string TUndoStringList::GetItem(int i) const {
    return static_cast<TUndoString*>(TUndoList::GetItem(i))->Value();
}

// Searches from the end, so among equal texts the last one is found, whereas the integer and
// single lists give the first.
int TUndoStringList::IndexOfString(std::string_view x) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i) == x) return i;
    return -1;
}

char TUndoStringList::ReadJSON(MemoryStream& s) {
    return ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        static_cast<TUndoStringList&>(list).Add(UnescapeJSONText(content));
    });
}

// Object pointers ------------------------------------------------------------------------------

std::int32_t TUndoObjectPointer::currentIndex() const {
    return Reference() && FDataList ? FDataList->IndexOf(Reference()) : -1;
}

TUndoObjectPointer::~TUndoObjectPointer() {
    // A pointer noted for a read must be taken off the scope's record before it goes, or the scope
    // would keep the address of a destroyed object.
    if (m_readSlot >= 0) ReadReferenceScope::Forget(*this);
}

// Second half of reading: the readers below store only the index, and this turns it into a
// reference once the target list is filled. An index outside that list, -1 included, gives a null
// reference.
void TUndoObjectPointer::Resolve() {
    if (FDataList && FIndex >= 0 && FIndex < FDataList->Count())
        SetValue(FDataList->GetItem(FIndex));
    else
        SetValue(nullptr);
    ReadReferenceScope::Note(*this);
}

void TUndoObjectPointer::WriteStream(MemoryStream& s) {
    FIndex = currentIndex();
    s.WriteInt32(FIndex);
}

void TUndoObjectPointer::ReadStream(MemoryStream& s) {
    FIndex = s.ReadInt32();
    ReadReferenceScope::Note(*this);
}

std::string TUndoObjectPointer::XMLContent() const {
    return std::to_string(currentIndex());
}

std::string TUndoObjectPointer::JSONContent() const {
    const std::string number = std::to_string(currentIndex());
    const std::string label = AltLabel();
    // With a label the value is a quoted text such as "3 (North)"; ReadJSON takes just the leading
    // number back, so the label is for the reader's eye and may change freely.
    return label.empty() ? number : "\"" + number + " (" + EscapeJSONText(label) + ")\"";
}

char TUndoObjectPointer::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    FIndex = LeadingInteger(item.Content, -1);
    ReadReferenceScope::Note(*this);
    return end;
}

std::string TUndoObjectPointer::AltLabel() const {
    TUndoObject* target = Reference();
    // Lists are left out before the search for a name, since their child methods raise an Error.
    if (!target || dynamic_cast<TUndoList*>(target)) return {};
    if (auto* name = dynamic_cast<TUndoString*>(target->GetChildByName("name")))
        return name->Value();
    return {};
}

TUndoPointerList::TUndoPointerList(TUndoObject* parent)
    : TUndoList(parent, &TUndoObjectPointer::Info) {}

void TUndoPointerList::SetDataList(TUndoList* list) {
    FDataList = list;
    // Covers hidden pointers as well, so that one brought back by an undo looks up its index in
    // the same list.
    for (int k = 0; k < HeldCount(); ++k)
        static_cast<TUndoObjectPointer*>(HeldItem(k))->SetDataList(list);
}

void TUndoPointerList::Add(TUndoObject* x) {
    auto* pointer = static_cast<TUndoObjectPointer*>(AddItem());
    pointer->SetDataList(FDataList);
    pointer->SetReference(x);
}

TUndoObjectPointer* TUndoPointerList::GetPointer(int i) const {
    return static_cast<TUndoObjectPointer*>(TUndoList::GetItem(i));
}

TUndoObject* TUndoPointerList::GetItem(int i) const {
    return GetPointer(i)->Reference();
}

int TUndoPointerList::IndexOf(const TUndoObject* x) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i) == x) return i;
    return -1;
}

void TUndoPointerList::Resolve() {
    for (int i = 0; i < Count(); ++i) GetPointer(i)->Resolve();
    // Pointers without a target are removed after resolving. After a deletion the next pointer
    // slides into place i, so i advances only when the item is kept.
    for (int i = 0; i < Count();) {
        if (GetItem(i))
            ++i;
        else
            DeleteItem(i);
    }
}

void TUndoPointerList::ReadStream(MemoryStream& s) {
    TUndoList::ReadStream(s);
    // The items just read were created without a data list; without this call they would all
    // resolve to null.
    SetDataList(FDataList);
}

void TUndoPointerList::ReadStream2(MemoryStream& s) {
    TUndoList::ReadStream2(s);
    SetDataList(FDataList);
}

char TUndoPointerList::ReadJSON(MemoryStream& s) {
    const char end = ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        auto* pointer = static_cast<TUndoObjectPointer*>(list.AddItem());
        // Content without a leading number becomes -1, which Resolve turns into a null reference
        // and the list then drops.
        pointer->SetPIndex(LeadingInteger(content, -1));
        ReadReferenceScope::Note(*pointer);
    });
    SetDataList(FDataList);
    return end;
}

}  // namespace verdane
