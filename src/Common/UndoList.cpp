#include "Common/UndoList.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/UndoClock.h"
#include "Common/UndoString.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TUndoList::Info = RegisterClass<TUndoList>("TUndoList");
const ClassInfo& TUndoIntegerList::Info = RegisterClass<TUndoIntegerList>("TUndoIntegerList");
const ClassInfo& TUndoSingleList::Info = RegisterClass<TUndoSingleList>("TUndoSingleList");
const ClassInfo& TUndoStringList::Info = RegisterClass<TUndoStringList>("TUndoStringList");
const ClassInfo& TUndoObjectPointer::Info = RegisterClass<TUndoObjectPointer>("TUndoObjectPointer");
const ClassInfo& TUndoPointerList::Info = RegisterClass<TUndoPointerList>("TUndoPointerList");

namespace {

Error listIndexError(int i) { return Error("List index out of bounds (" + std::to_string(i) + ")"); }

std::string spaces(int indent) { return std::string(static_cast<std::size_t>(indent), ' '); }

std::string_view xmlTagOf(const TUndoObject& item) {
    const ClassInfo* info = ClassRegistry::Instance().FindByType(typeid(item));
    return info ? std::string_view(info->XMLTag) : std::string_view("UndoObject");
}

}  // namespace

TUndoList::TUndoList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FClass(itemClass) {}

TUndoList::~TUndoList() = default;

TUndoObject* TUndoList::GetItem(int i) const {
    if (i < 0 || i >= Count()) throw listIndexError(i);
    return FApparent[static_cast<std::size_t>(i)];
}

int TUndoList::IndexOf(const TUndoObject* x) const {
    for (std::size_t i = 0; i < FApparent.size(); ++i)
        if (FApparent[i] == x) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<TUndoInteger> TUndoList::makePosition() {
    auto position = std::make_unique<TUndoInteger>(this);
    position->SetValue(-1);
    if (!FNoUndo) position->SaveSnapshot();
    return position;
}

void TUndoList::appendHeld(std::unique_ptr<TUndoObject> x, std::unique_ptr<TUndoInteger> position) {
    x->SetParent(this);
    FData.push_back(std::move(x));
    FIndices.push_back(std::move(position));
}

TUndoObject* TUndoList::Add(std::unique_ptr<TUndoObject> x) {
    auto position = makePosition();
    position->SetValue(Count());
    TUndoObject* raw = x.get();
    appendHeld(std::move(x), std::move(position));
    FApparent.push_back(raw);
    ++m_generation;
    return raw;
}

TUndoObject* TUndoList::Insert(int i, std::unique_ptr<TUndoObject> x) {
    if (i < 0 || i > Count()) throw listIndexError(i);
    auto position = makePosition();
    for (auto& held : FIndices)
        if (held->Value() >= i) held->SetValue(held->Value() + 1);
    position->SetValue(i);
    TUndoObject* raw = x.get();
    appendHeld(std::move(x), std::move(position));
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

void TUndoList::DeleteItem(int index) {
    if (FNoUndo) {
        CloseItem(index);
        return;
    }
    for (auto& held : FIndices) {
        const std::int32_t p = held->Value();
        if (p == index) held->SetValue(-1);
        else if (p > index) held->SetValue(p - 1);
    }
    RebuildApparent();
    Change();
}

void TUndoList::CloseItem(int index) {
    std::ptrdiff_t closed = -1;
    for (std::size_t k = 0; k < FIndices.size(); ++k) {
        const std::int32_t p = FIndices[k]->Value();
        if (p == index) closed = static_cast<std::ptrdiff_t>(k);
        else if (p > index) FIndices[k]->SetValue(p - 1);
    }
    if (closed >= 0) {
        FData.erase(FData.begin() + closed);
        FIndices.erase(FIndices.begin() + closed);
    }
    const double now = UndoNow();
    for (auto& held : FIndices) held->Purge(now);
    RebuildApparent();
    Change();
}

void TUndoList::DeleteItems(const std::function<bool(const TUndoObject&)>& doomed) {
    // The visible position each item moves to, or -1 when it goes; the others keep their order.
    std::vector<std::int32_t> moved(FApparent.size());
    std::int32_t kept = 0;
    for (std::size_t p = 0; p < FApparent.size(); ++p)
        moved[p] = doomed(*FApparent[p]) ? -1 : kept++;
    if (kept == Count()) return;
    auto movedFrom = [&moved](std::int32_t p) {
        return p < 0 ? p : moved[static_cast<std::size_t>(p)];
    };
    if (FNoUndo) {
        std::size_t to = 0;
        for (std::size_t k = 0; k < FData.size(); ++k) {
            const std::int32_t p = FIndices[k]->Value();
            if (p >= 0 && movedFrom(p) < 0) continue;
            if (p >= 0) FIndices[k]->SetValue(movedFrom(p));
            FData[to] = std::move(FData[k]);
            FIndices[to] = std::move(FIndices[k]);
            ++to;
        }
        FData.resize(to);
        FIndices.resize(to);
        const double now = UndoNow();
        for (auto& held : FIndices) held->Purge(now);
    } else {
        for (auto& held : FIndices) {
            const std::int32_t p = held->Value();
            if (movedFrom(p) != p) held->SetValue(movedFrom(p));
        }
    }
    RebuildApparent();
    Change();
}

void TUndoList::Clear() {
    if (FNoUndo) {
        ClearWithoutUndo();
        return;
    }
    for (auto& held : FIndices) held->SetValue(-1);
    RebuildApparent();
}

void TUndoList::ClearWithoutUndo() {
    ++m_generation;
    FApparent.clear();
    FData.clear();
    FIndices.clear();
}

void TUndoList::SwapItems(int i1, int i2) {
    if (i1 < 0 || i1 >= Count()) throw listIndexError(i1);
    if (i2 < 0 || i2 >= Count()) throw listIndexError(i2);
    TUndoInteger* first = nullptr;
    TUndoInteger* second = nullptr;
    for (std::size_t k = 0; k < FData.size(); ++k) {
        if (FData[k].get() == FApparent[static_cast<std::size_t>(i1)]) first = FIndices[k].get();
        if (FData[k].get() == FApparent[static_cast<std::size_t>(i2)]) second = FIndices[k].get();
    }
    first->SetValue(i2);
    second->SetValue(i1);
    RebuildApparent();
}

void TUndoList::Reposition(int fromIndex, int toIndex) {
    if (fromIndex == toIndex) return;
    for (auto& held : FIndices) {
        const std::int32_t j = held->Value();
        if (j < 0) continue;
        const std::int32_t moved = j == fromIndex ? toIndex : (j >= toIndex ? j + 1 : j);
        held->SetValue(fromIndex < moved ? moved - 1 : moved);
    }
    RebuildApparent();
}

void TUndoList::Sort(const TListSortCompare& compare) {
    for (int i = 0; i < Count(); ++i) FApparent[static_cast<std::size_t>(i)]->SetIndexID(static_cast<std::uint8_t>(std::min(i, 255)));
    if (Count() <= 1) return;
    auto ordered = [&compare](TUndoObject* a, TUndoObject* b) {
        if (a == b) return 0;
        const int result = compare(a, b);
        if (result != 0) return result;
        return a->IndexID() > b->IndexID() ? 1 : -1;
    };
    quickSort(0, Count() - 1, ordered);
}

void TUndoList::quickSort(int left, int right,
                          const std::function<int(TUndoObject*, TUndoObject*)>& compare) {
    int i;
    do {
        i = left;
        int j = right;
        TUndoObject* pivot = GetItem((left + right) / 2);
        do {
            while (compare(GetItem(i), pivot) < 0) ++i;
            while (compare(GetItem(j), pivot) > 0) --j;
            if (i <= j) {
                if (i != j) SwapItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j) quickSort(left, j, compare);
        left = i;
    } while (i < right);
}

void TUndoList::RebuildApparent() {
    ++m_generation;
    FApparent.clear();
    for (std::size_t k = 0; k < FData.size(); ++k) {
        const std::int32_t p = FIndices[k]->Value();
        if (p < 0) continue;
        if (FApparent.size() < static_cast<std::size_t>(p) + 1) FApparent.resize(static_cast<std::size_t>(p) + 1, nullptr);
        FApparent[static_cast<std::size_t>(p)] = FData[k].get();
    }
}

void TUndoList::RemoveDeadItems() {
    for (std::size_t k = 0; k < FData.size();) {
        if (FIndices[k]->AnyPositive()) {
            ++k;
            continue;
        }
        FData.erase(FData.begin() + static_cast<std::ptrdiff_t>(k));
        FIndices.erase(FIndices.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

int TUndoList::ChildCount() const { throw Error("List GetChildCount"); }

TUndoObject* TUndoList::GetChild(int) const { throw Error("List GetChild"); }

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

TUndoObject* TUndoList::CreateItemForRead(MemoryStream&, bool) { return AddItem(); }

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
    Clear();
    for (std::uint32_t k = 0; k < count; ++k) readHeld(*CreateItemForRead(s, tagged), body);
}

void TUndoList::ReadStream(MemoryStream& s) {
    const std::int32_t count = s.ReadInt32();
    if (count < 0) throw StreamReadError();
    readItems(s, static_cast<std::uint32_t>(count), false, [&s](TUndoObject& item) { item.ReadStream(s); });
}

void TUndoList::ReadStream2(MemoryStream& s) {
    readItems(s, ReadInt(s), true, [&s](TUndoObject& item) { item.ReadStream2(s); });
}

void TUndoList::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                          std::string_view code) {
    const std::string pad = spaces(indent);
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
    for (std::size_t i = 0; i < FApparent.size(); ++i)
        FApparent[i]->WriteJSON(out, {}, indent + 2, i + 1 == FApparent.size() ? "" : ",", code);
    out += pad + "]";
    out += comma;
    out += LineEnd;
}

char TUndoList::ReadJSON(MemoryStream& s) {
    Clear();
    JSONItem item;
    for (;;) {
        const char end = ReadJSONItem(s, item);
        if (item.IsNull()) return end;
        if (end == ']') return '\0';
        if (end == '{') {
            if (!FClass) throw AbstractError();
            TUndoObject* added = Add(FClass->Create(this));
            if (added->ReadJSON(s) == '}') return '\0';
        }
    }
}

char TUndoList::ReadJSONValues(MemoryStream& s, ValueReader addFromContent) {
    Clear();
    JSONItem item;
    for (;;) {
        const char end = ReadJSONItem(s, item);
        if (item.IsNull()) return end;
        if (end == ',') {
            addFromContent(*this, item.Content, item.Quoted);
        } else if (end == ']') {
            if (!item.Content.empty() || item.Quoted) addFromContent(*this, item.Content, item.Quoted);
            return '\0';
        }
    }
}

void TUndoList::WriteXML(std::string& out, std::string_view tag, int indent, std::string_view header) {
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
    for (TUndoObject* item : FApparent) item->WriteXML(out, xmlTagOf(*item), indent + 2, {});
    out.append(pad, ' ');
    out += "</";
    out += tag;
    out += '>';
    out += LineEnd;
}

// Undo -----------------------------------------------------------------------------------------

void TUndoList::SaveSnapshot() {
    if (FNoUndo) return;
    for (auto& item : FData) item->SaveSnapshot();
    for (auto& position : FIndices) position->SaveSnapshot();
}

void TUndoList::Purge(double before) {
    for (auto& item : FData) item->Purge(before);
    for (auto& position : FIndices) position->Purge(before);
    RemoveDeadItems();
    RebuildApparent();
}

void TUndoList::Undo(double backTo) {
    for (auto& item : FData) item->Undo(backTo);
    for (auto& position : FIndices) position->Undo(backTo);
    RemoveDeadItems();
    RebuildApparent();
}

void TUndoList::RecoverMemory() {
    for (auto& item : FData) item->RecoverMemory();
}

// Typed lists ----------------------------------------------------------------------------------

TUndoIntegerList::TUndoIntegerList(TUndoObject* parent) : TUndoList(parent, &TUndoInteger::Info) {}

void TUndoIntegerList::Add(std::int32_t x) { static_cast<TUndoInteger*>(AddItem())->SetValue(x); }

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
        if (!TryStrToInt(content, value)) throw ConvertError("'" + content + "' is not a valid integer value");
        static_cast<TUndoIntegerList&>(list).Add(value);
    });
}

TUndoSingleList::TUndoSingleList(TUndoObject* parent) : TUndoList(parent, &TUndoSingle::Info) {}

void TUndoSingleList::Add(float x) { static_cast<TUndoSingle*>(AddItem())->SetValue(x); }

float TUndoSingleList::GetItem(int i) const {
    return static_cast<TUndoSingle*>(TUndoList::GetItem(i))->Value();
}

void TUndoSingleList::SetItem(int i, float x) {
    static_cast<TUndoSingle*>(TUndoList::GetItem(i))->SetValue(x);
}

int TUndoSingleList::IndexOf(float x) const {
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i) == x) return i;
    return -1;
}

char TUndoSingleList::ReadJSON(MemoryStream& s) {
    return ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        double value = 0;
        if (!TryTextToFloat(content, value))
            throw ConvertError("'" + content + "' is not a valid floating point value");
        static_cast<TUndoSingleList&>(list).Add(static_cast<float>(value));
    });
}

TUndoStringList::TUndoStringList(TUndoObject* parent) : TUndoList(parent, &TUndoString::Info) {}

void TUndoStringList::Add(std::string_view x) { static_cast<TUndoString*>(AddItem())->SetValue(x); }

std::string TUndoStringList::GetItem(int i) const {
    return static_cast<TUndoString*>(TUndoList::GetItem(i))->Value();
}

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

void TUndoObjectPointer::Resolve() {
    if (FDataList && FIndex >= 0 && FIndex < FDataList->Count()) SetValue(FDataList->GetItem(FIndex));
    else SetValue(nullptr);
}

void TUndoObjectPointer::WriteStream(MemoryStream& s) {
    FIndex = currentIndex();
    s.WriteInt32(FIndex);
}

void TUndoObjectPointer::ReadStream(MemoryStream& s) { FIndex = s.ReadInt32(); }

std::string TUndoObjectPointer::XMLContent() const { return std::to_string(currentIndex()); }

std::string TUndoObjectPointer::JSONContent() const {
    const std::string number = std::to_string(currentIndex());
    const std::string label = AltLabel();
    return label.empty() ? number : "\"" + number + " (" + EscapeJSONText(label) + ")\"";
}

char TUndoObjectPointer::ReadJSON(MemoryStream& s) {
    JSONItem item;
    const char end = ReadJSONItem(s, item);
    FIndex = LeadingInteger(item.Content, -1);
    return end;
}

std::string TUndoObjectPointer::AltLabel() const {
    TUndoObject* target = Reference();
    if (!target || dynamic_cast<TUndoList*>(target)) return {};
    if (auto* name = dynamic_cast<TUndoString*>(target->GetChildByName("name"))) return name->Value();
    return {};
}

TUndoPointerList::TUndoPointerList(TUndoObject* parent) : TUndoList(parent, &TUndoObjectPointer::Info) {}

void TUndoPointerList::SetDataList(TUndoList* list) {
    FDataList = list;
    for (int k = 0; k < HeldCount(); ++k) static_cast<TUndoObjectPointer*>(HeldItem(k))->SetDataList(list);
}

void TUndoPointerList::Add(TUndoObject* x) {
    auto* pointer = static_cast<TUndoObjectPointer*>(AddItem());
    pointer->SetDataList(FDataList);
    pointer->SetReference(x);
}

TUndoObjectPointer* TUndoPointerList::GetPointer(int i) const {
    return static_cast<TUndoObjectPointer*>(TUndoList::GetItem(i));
}

TUndoObject* TUndoPointerList::GetItem(int i) const { return GetPointer(i)->Reference(); }

int TUndoPointerList::IndexOf(const TUndoObject* x) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i) == x) return i;
    return -1;
}

void TUndoPointerList::Resolve() {
    for (int i = 0; i < Count(); ++i) GetPointer(i)->Resolve();
    for (int i = 0; i < Count();) {
        if (GetItem(i)) ++i;
        else DeleteItem(i);
    }
}

void TUndoPointerList::ReadStream(MemoryStream& s) {
    TUndoList::ReadStream(s);
    SetDataList(FDataList);
}

void TUndoPointerList::ReadStream2(MemoryStream& s) {
    TUndoList::ReadStream2(s);
    SetDataList(FDataList);
}

char TUndoPointerList::ReadJSON(MemoryStream& s) {
    const char end = ReadJSONValues(s, [](TUndoList& list, const std::string& content, bool) {
        auto* pointer = static_cast<TUndoObjectPointer*>(list.AddItem());
        pointer->SetPIndex(LeadingInteger(content, -1));
    });
    SetDataList(FDataList);
    return end;
}

}  // namespace verdane
