#include "Common/UndoObject.h"

#include "Common/ClassRegistry.h"
#include "Common/JsonText.h"
#include "Common/ReadBudget.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/zip/Zip.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace verdane {

namespace {

std::uint32_t probe32(MemoryStream& s) {
    std::uint32_t value = 0;
    if (s.TryRead(&value, 4) < 4) return 0;
    return value;
}

bool written(const TUndoObject* child) {
    return child && !child->Legacy();
}

// ReadInt with its one-byte case inline: the walk reads two for every entry.
inline std::uint32_t readEntryInt(MemoryStream& s) {
    const std::uint8_t b = s.ReadUInt8();
    if (b < 254) return b;
    if (b == 254) return s.ReadUInt16();
    const std::int32_t v = s.ReadInt32();
    if (v < 0) throw StreamReadError();
    return static_cast<std::uint32_t>(v);
}

// The room for sizes that the tagged walk over one stream left unused. It is removed in one
// pass when the outermost walk over that stream ends, so each byte moves once rather than once
// for every level it is nested in.
struct SizeRoom {
    MemoryStream* stream = nullptr;
    // Position and length, in rising order: each entry is placed before its body is written.
    std::vector<std::pair<std::size_t, std::size_t>> gaps;
    std::size_t total = 0;  // bytes in gaps
};

thread_local std::vector<SizeRoom*> t_sizeRooms;

// The room of the walk in progress over `s`, or a new one that this scope owns and removes.
class SizeRoomScope {
public:
    explicit SizeRoomScope(MemoryStream& s) {
        if (!t_sizeRooms.empty() && t_sizeRooms.back()->stream == &s) {
            m_room = t_sizeRooms.back();
            return;
        }
        m_own.stream = &s;
        m_room = &m_own;
        t_sizeRooms.push_back(m_room);
    }
    ~SizeRoomScope() {
        if (m_room == &m_own) t_sizeRooms.pop_back();
    }
    SizeRoomScope(const SizeRoomScope&) = delete;
    SizeRoomScope& operator=(const SizeRoomScope&) = delete;

    SizeRoom& Room() { return *m_room; }
    // Removes the gaps when this scope is the outermost; the stream's position stays at its end.
    void Close() {
        if (m_room != &m_own || m_own.gaps.empty()) return;
        m_own.stream->EraseRanges(m_own.gaps);
        m_own.gaps.clear();
        m_own.total = 0;
    }

private:
    SizeRoom m_own;
    SizeRoom* m_room = nullptr;
};

}  // namespace

const ClassInfo& TUndoObject::Info = RegisterClass<TUndoObject>("TUndoObject");

void TJSONObject::WriteJSON(std::string&, std::string_view, int, std::string_view,
                            std::string_view) {
    throw AbstractError();
}

TUndoObject::TUndoObject(TUndoObject* parent) : FParent(parent) {
    ChargeReadObject();
}

TUndoObject::~TUndoObject() = default;

const ChildTable& TUndoObject::Children() {
    static const ChildTable table{};
    return table;
}

TUndoObject* TUndoObject::Root() {
    TUndoObject* o = this;
    while (o->FParent) o = o->FParent;
    return o;
}

bool TUndoObject::GetIsDescendantOf(const TUndoObject* object) const {
    for (const TUndoObject* o = this; o; o = o->FParent)
        if (o == object) return true;
    return false;
}

void TUndoObject::Change() {
    if (FSuppressed > 0) return;
    if (FSuspended > 0) {
        FChangedWhileSuspended = true;
        return;
    }
    if (FParent) FParent->Change();
    FChangedWhileSuspended = false;
}

void TUndoObject::SetSuppressed(bool on) {
    if (on) {
        if (FSuppressed < 255) ++FSuppressed;
    } else if (FSuppressed > 0) {
        --FSuppressed;
    }
}

void TUndoObject::SetSuspended(bool on) {
    if (on) {
        if (FSuspended < 255) ++FSuspended;
        return;
    }
    if (FSuspended == 0) return;
    --FSuspended;
    if (FSuspended == 0 && FChangedWhileSuspended) Change();
}

// Child table --------------------------------------------------------------------------------

int TUndoObject::ChildCount() const {
    return Table().Count();
}

TUndoObject* TUndoObject::GetChild(int i) const {
    const ChildTable& table = Table();
    if (i < 0 || i >= table.Count()) throw AbstractError();
    const ChildRow& row = table.Row(i);
    return row.Get ? row.Get(const_cast<TUndoObject&>(*this)) : nullptr;
}

std::int32_t TUndoObject::GetChildID(int i) const {
    const ChildTable& table = Table();
    return i >= 0 && i < table.Count() ? table.Row(i).ID : i;
}

std::string TUndoObject::GetChildName(int i) const {
    const ChildTable& table = Table();
    if (i >= 0 && i < table.Count()) return std::string(table.Row(i).Name);
    return "Field" + std::to_string(GetChildID(i));
}

bool TUndoObject::GetIncludeChildInJSON(int i) const {
    const ChildTable& table = Table();
    return i >= 0 && i < table.Count() ? table.Row(i).IncludeInJSON : true;
}

TUndoObject* TUndoObject::GetChildByID(std::int32_t id) const {
    const int n = ChildCount();
    for (int i = 0; i < n; ++i)
        if (GetChildID(i) == id) return GetChild(i);
    return nullptr;
}

TUndoObject* TUndoObject::GetChildByName(std::string_view name) const {
    const int n = ChildCount();
    // The children the table has rows for are named by it, in every class (the registry's test
    // holds each to that): they are found by the table's keys, without making their names.
    const ChildTable& table = Table();
    const int rows = std::min(n, table.Count());
    const int row = table.IndexOfKey(name);
    if (row >= 0 && row < rows) return GetChild(row);
    for (int i = rows; i < n; ++i)
        if (GetChildNameLCC(i) == name) return GetChild(i);
    return nullptr;
}

TJSONObject* TUndoObject::GetChildEx(int) const {
    throw AbstractError();
}

std::string TUndoObject::GetChildNameEx(int i) const {
    return "ExField" + std::to_string(GetChildID(i));
}

std::string TUndoObject::LowerCaseFirst(std::string_view s) {
    std::string out(s);
    if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z')
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

// Varint and the tagged walk ------------------------------------------------------------------

int TUndoObject::SizeOfInt(std::uint32_t n) {
    if (n <= 253) return 1;
    if (n <= 65534) return 3;
    return 5;
}

void TUndoObject::WriteInt(MemoryStream& s, std::uint32_t n) {
    if (n <= 253) {
        s.WriteUInt8(static_cast<std::uint8_t>(n));
    } else if (n <= 65534) {
        s.WriteUInt8(254);
        s.WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        s.WriteUInt8(255);
        s.WriteInt32(static_cast<std::int32_t>(n));
    }
}

std::uint32_t TUndoObject::ReadInt(MemoryStream& s) {
    return readEntryInt(s);
}

std::size_t TUndoObject::Size() const {
    return ChildrenSize();
}

std::size_t TUndoObject::ChildrenSize() const {
    std::size_t count = 0;
    std::size_t total = 0;
    const int n = ChildCount();
    for (int i = 0; i < n; ++i) {
        const TUndoObject* child = GetChild(i);
        if (!written(child)) continue;
        ++count;
        const std::size_t size = child->Size();
        total += static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(size))) +
                 static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(GetChildID(i)))) +
                 size;
    }
    return total + static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(count)));
}

void TUndoObject::WriteStream2(MemoryStream& s) {
    WriteChildren2(s);
}

void TUndoObject::ReadStream2(MemoryStream& s) {
    ReadChildren2(s);
}

void TUndoObject::WriteChildren2(MemoryStream& s) {
    const int n = ChildCount();
    std::uint32_t count = 0;
    for (int i = 0; i < n; ++i)
        if (written(GetChild(i))) ++count;
    WriteInt(s, count);
    SizeRoomScope scope(s);
    SizeRoom& room = scope.Room();
    for (int i = 0; i < n; ++i) {
        TUndoObject* child = GetChild(i);
        if (!written(child)) continue;
        if (s.Position() != s.Size()) {
            // Writing over earlier bytes: the size must be known before the body.
            WriteInt(s, static_cast<std::uint32_t>(child->Size()));
            WriteInt(s, static_cast<std::uint32_t>(GetChildID(i)));
            child->WriteStream2(s);
            continue;
        }
        // The body is written first, after room for the widest size, and measured; the room
        // not needed is removed once the outermost walk ends. Asking each child for its size
        // before writing it would walk every subtree once per level above it.
        constexpr std::size_t widest = 5;
        constexpr std::uint8_t room5[widest] = {};
        const std::size_t start = s.Position();
        s.Write(room5, widest);
        WriteInt(s, static_cast<std::uint32_t>(GetChildID(i)));
        const std::size_t bodyStart = s.Position();
        const std::size_t gapsBefore = room.total;
        const std::size_t gap = room.gaps.size();
        room.gaps.emplace_back(start + widest, 0);
        child->WriteStream2(s);
        const std::size_t end = s.Position();
        // The body's own unused room goes too, so it does not count in the size.
        const auto size = static_cast<std::uint32_t>(end - bodyStart - (room.total - gapsBefore));
        const auto used = static_cast<std::size_t>(SizeOfInt(size));
        s.Seek(start);
        WriteInt(s, size);
        s.Seek(end);
        room.gaps[gap] = {start + used, widest - used};
        room.total += widest - used;
    }
    scope.Close();
}

void TUndoObject::ReadChildren2(MemoryStream& s) {
    const std::uint32_t count = readEntryInt(s);
    // Entries are written in table order, so the search for each ID starts after the child the
    // previous entry found (IDs are unique); an ID not found from there is searched from the
    // start. This keeps a read linear in the number of children.
    int children = -1;
    int next = 0;
    // Where the children are exactly the table's rows (every class but the few that enumerate
    // more, and those only while they hold more), the rows are read directly instead of through
    // a virtual lookup of the table for each ID and each child.
    const ChildRow* rows = nullptr;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t size = readEntryInt(s);
        const auto id = static_cast<std::int32_t>(readEntryInt(s));
        if (size > s.Remaining()) throw StreamReadError();
        if (children < 0) {
            children = ChildCount();
            const ChildTable& table = Table();
            if (children == table.Count() && children > 0) rows = table.Rows().data();
        }
        int found = next;
        if (rows)
            while (found < children && rows[found].ID != id) ++found;
        else
            while (found < children && GetChildID(found) != id) ++found;
        TUndoObject* child = nullptr;
        if (found < children) {
            if (!rows)
                child = GetChild(found);
            else if (rows[found].Get)
                child = rows[found].Get(*this);
            next = found + 1;
        } else {
            child = GetChildByID(id);
        }
        if (!child) {
            s.Skip(size);
            continue;
        }
        // The child may not read past its entry; what it leaves unread is skipped so the
        // following entries stay aligned.
        const std::size_t end = s.Position() + size;
        {
            MemoryStream::LimitGuard limit(s, size);
            child->ReadStream2(s);
        }
        s.Seek(end);
    }
}

void TUndoObject::SkipNextObject(MemoryStream& s) {
    const std::uint32_t count = ReadInt(s);
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t size = ReadInt(s);
        ReadInt(s);
        s.Skip(size);
    }
}

void TUndoObject::WriteStream(MemoryStream&) {
    throw AbstractError();
}

void TUndoObject::ReadStream(MemoryStream&) {
    throw AbstractError();
}

void TUndoObject::Assign(TUndoObject& source) {
    MemoryStream m;
    source.WriteStream2(m);
    m.Seek(0);
    ReadStream2(m);
}

// JSON and XML --------------------------------------------------------------------------------

void TUndoObject::WriteJSON(std::string& out, std::string_view tag, int indent,
                            std::string_view comma, std::string_view code) {
    out += Indentation(indent);
    if (!tag.empty()) {
        out += '"';
        out += tag;
        out += "\": ";
    }
    out += JSONContent();
    const int n = ChildCount();
    const int m = code.empty() ? 0 : ChildCountEx();
    if (n > 0) {
        out += "{";
        out += LineEnd;
        auto included = [&](int i) {
            const TUndoObject* child = GetChild(i);
            return written(child) && GetIncludeChildInJSON(i);
        };
        int last = -1;
        for (int i = n - 1; i >= 0; --i)
            if (included(i)) {
                last = i;
                break;
            }
        for (int i = 0; i < n; ++i) {
            if (!included(i)) continue;
            GetChild(i)->WriteJSON(out, GetChildNameLCC(i), indent + 2,
                                   (i == last && m == 0) ? "" : ",", code);
        }
        for (int j = 0; j < m; ++j)
            GetChildEx(j)->WriteJSON(out, GetChildNameEx(j), indent + 2, j == m - 1 ? "" : ",",
                                     code);
        out += Indentation(indent);
        out += "}";
    }
    out += comma;
    out += LineEnd;
}

char TUndoObject::ReadJSON(MemoryStream& s) {
    std::string pendingKey;
    JSONItem item;
    for (;;) {
        char current = ReadJSONItem(s, item);
        if (current == ':') {
            pendingKey = item.Content;
        } else if (current == '}') {
            return '\0';
        } else if (item.IsNull()) {
            return current;
        }
        if (pendingKey.empty()) continue;
        if (TUndoObject* child = GetChildByName(pendingKey)) {
            try {
                CheckJSONKind(s, child->JSONKind());
                current = child->ReadJSON(s);
            } catch (const JSONTypeError& e) {
                throw e.Within(pendingKey);
            }
        } else if (const char end = SkipJSONValue(s)) {
            current = end;
        }
        pendingKey.clear();
        if (current == '}') return '\0';
    }
}

void TUndoObject::WriteXML(std::string& out, std::string_view tag, int indent,
                           std::string_view header) {
    if (!header.empty()) {
        out += header;
        out += LineEnd;
    }
    const auto pad = static_cast<std::size_t>(indent);
    const std::string content = XMLContent();
    const int n = ChildCount();
    if (n == 0 && content.empty()) {
        out.append(pad, ' ');
        out += '<';
        out += tag;
        out += "/>";
        out += LineEnd;
    }
    if (!content.empty()) {
        out.append(pad, ' ');
        out += '<';
        out += tag;
        out += '>';
        out += content;
        out += "</";
        out += tag;
        out += '>';
        out += LineEnd;
    }
    if (n > 0) {
        out.append(pad, ' ');
        out += '<';
        out += tag;
        out += '>';
        out += LineEnd;
        for (int i = 0; i < n; ++i) {
            TUndoObject* child = GetChild(i);
            if (written(child)) child->WriteXML(out, GetChildNameLCC(i), indent + 2, {});
        }
        out.append(pad, ' ');
        out += "</";
        out += tag;
        out += '>';
        out += LineEnd;
    }
}

namespace {

// Room for a text form of `object`, reserved before it is written: regrowing a buffer of many
// megabytes costs more than writing into it, most of it in fresh memory pages. The tagged size,
// a cheap walk, scaled by how much wider the text usually is, sets the room; room beyond the
// text is never touched, so a generous estimate costs address space, not pages.
void reserveTextRoom(std::string& out, const TUndoObject& object, std::size_t textPerTaggedByte) {
    out.reserve(object.Size() * textPerTaggedByte + 4096);
}

}  // namespace

std::string TUndoObject::ToJSON(std::string_view code) {
    std::string out;
    reserveTextRoom(out, *this, 5);
    WriteJSON(out, {}, 0, {}, code);
    return out;
}

std::string TUndoObject::ToXML(std::string_view rootTag) {
    std::string out;
    // XML takes some 6 times the tagged size. No more room than needed: above the allocator's
    // largest reused block (32 MB) the room is mapped afresh, and its pages faulted in again, at
    // every save of a large farm.
    reserveTextRoom(out, *this, 7);
    WriteXML(out, rootTag.empty() ? std::string_view("Root") : rootTag, 0,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    return out;
}

// Snapshots -----------------------------------------------------------------------------------

namespace {

// Visits each child of the object in index order. Where the children are exactly the table's
// rows (as the tagged reader checks), the rows are walked directly: a whole-tree walk would
// otherwise look the table up once for each child of every object.
template <class Visit>
void eachUndoChild(const TUndoObject& object, Visit visit) {
    const int n = object.ChildCount();
    const ChildTable& table = object.Table();
    if (n == table.Count()) {
        auto& owner = const_cast<TUndoObject&>(object);
        for (const ChildRow& row : table.Rows())
            if (row.Get)
                if (TUndoObject* child = row.Get(owner)) visit(*child);
        return;
    }
    for (int i = 0; i < n; ++i)
        if (TUndoObject* child = object.GetChild(i)) visit(*child);
}

}  // namespace

void TUndoObject::SaveSnapshot() {
    eachUndoChild(*this, [](TUndoObject& child) { child.SaveSnapshot(); });
}

void TUndoObject::Purge(double before) {
    eachUndoChild(*this, [before](TUndoObject& child) { child.Purge(before); });
}

void TUndoObject::Undo(double backTo) {
    eachUndoChild(*this, [backTo](TUndoObject& child) { child.Undo(backTo); });
}

void TUndoObject::RecoverMemory() {
    eachUndoChild(*this, [](TUndoObject& child) { child.RecoverMemory(); });
}

// Containers and files ------------------------------------------------------------------------

void TUndoObject::WriteStreamZipped(MemoryStream& s) {
    MemoryStream body;
    WriteStream(body);
    const auto archive = ZipOneEntry("data", body.Bytes());
    s.Write(archive.data(), archive.size());
}

void TUndoObject::WriteStreamZipped2(MemoryStream& s) {
    MemoryStream body;
    body.WriteUInt32(TaggedStreamMark);
    WriteStream2(body);
    const auto archive = ZipOneEntry("data", body.Bytes());
    s.Write(archive.data(), archive.size());
}

void TUndoObject::WriteJSONZipped(MemoryStream& s, std::string_view tag, int indent,
                                  std::string_view comma, std::string_view code) {
    std::string text;
    reserveTextRoom(text, *this, 5);
    WriteJSON(text, tag, indent, comma, code);
    const auto archive =
        ZipOneEntry("data.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    s.Write(archive.data(), archive.size());
}

void TUndoObject::ReadStreamZipped(MemoryStream& s) {
    if (probe32(s) == ZipArchiveMark) {
        MemoryStream entry(UnzipFirstEntry(s.Bytes(), nullptr, ZipEntryCapFor(s.Size())));
        const ReadBudgetGuard budget(entry.Size());
        ReadStreamUnzipped(entry);
        return;
    }
    s.Seek(0);
    const ReadBudgetGuard budget(s.Size());
    ReadStreamUnzipped(s);
}

void TUndoObject::ReadStreamUnzipped(MemoryStream& s) {
    if (probe32(s) == TaggedStreamMark) {
        ReadStream2(s);
        return;
    }
    if (IsJSONStream(s)) {
        s.Seek(0);
        ReadJSON(s);
        return;
    }
    s.Seek(0);
    ReadStream(s);
}

void TUndoObject::ReadJSONZipped(MemoryStream& s) {
    s.Seek(0);
    if (probe32(s) == ZipArchiveMark) {
        MemoryStream entry(UnzipFirstEntry(s.Bytes(), nullptr, ZipEntryCapFor(s.Size())));
        const ReadBudgetGuard budget(entry.Size());
        ReadJSON(entry);
        return;
    }
    s.Seek(0);
    const ReadBudgetGuard budget(s.Size());
    ReadJSON(s);
}

// JSON text: a UTF-8 byte-order mark may lead, and any JSON white space (tab, line feed, carriage
// return, space) may stand before the first brace and between it and the first key.
bool TUndoObject::IsJSONStream(MemoryStream& s) {
    s.Seek(0);
    static constexpr std::uint8_t ByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    std::uint8_t mark[3] = {};
    if (s.TryRead(mark, 3) < 3 || !std::equal(mark, mark + 3, ByteOrderMark)) s.Seek(0);
    auto next = [&s](std::uint8_t& b) {
        do {
            if (s.TryRead(&b, 1) < 1) return false;
        } while (b == 9 || b == 10 || b == 13 || b == 32);
        return true;
    };
    std::uint8_t b = 0;
    if (!next(b) || b != '{') return false;
    return next(b) && b == '"';
}

void TUndoObject::SaveToFile(const std::string& fileName) {
    MemoryStream m;
    WriteStream(m);
    WriteFileAtomically(fileName, m.Bytes());
}

void TUndoObject::SaveToZipFile(const std::string& fileName) {
    MemoryStream m;
    WriteStreamZipped(m);
    WriteFileAtomically(fileName, m.Bytes());
}

void TUndoObject::SaveToZipFile2(const std::string& fileName) {
    MemoryStream m;
    WriteStreamZipped2(m);
    WriteFileAtomically(fileName, m.Bytes());
}

void TUndoObject::SaveToJSONFile(const std::string& fileName, std::string_view code) {
    WriteFileAtomically(fileName, ToJSON(code));
}

void TUndoObject::SaveToZippedJSONFile(const std::string& fileName, std::string_view code) {
    MemoryStream m;
    WriteJSONZipped(m, {}, 0, {}, code);
    WriteFileAtomically(fileName, m.Bytes());
}

void TUndoObject::SaveToXMLFile(const std::string& fileName, std::string_view rootTag) {
    WriteFileAtomically(fileName, ToXML(rootTag));
}

void TUndoObject::LoadFromFile(const std::string& fileName) {
    MemoryStream m(ReadWholeFile(fileName));
    ReadStreamZipped(m);
}

}  // namespace verdane
