#pragma once

#include "Common/CachedCast.h"
#include "Common/ChildTable.h"
#include "Common/JSONKind.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

class MemoryStream;
struct ClassInfo;

// The first four bytes (little-endian) by which the loader tells a zip archive from raw content
// and the tagged form from the others.
inline constexpr std::uint32_t ZipArchiveMark = 0x04034B50;    // bytes 50 4B 03 04
inline constexpr std::uint32_t TaggedStreamMark = 0x03044554;  // bytes 54 45 04 03

// Base of objects written to JSON only (result lists and periods): listed by tree objects as
// extra children, never stored, undone or notified.
class TJSONObject {
public:
    virtual ~TJSONObject() = default;
    // Abstract: raises AbstractError unless a class writes itself.
    virtual void WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code);
    virtual std::string JSONContent() const { return {}; }
};

// Node of the ownership tree of model objects. A parent owns its children; Parent() is a plain
// back link. Children are described by the class's child table (Children(), returned through the
// virtual Table()); lists and series override the child operations. Changes pass up the tree
// unless an object on the way is suppressed (dropped) or suspended (deferred until resumed).
class TUndoObject {
public:
    explicit TUndoObject(TUndoObject* parent);
    virtual ~TUndoObject();
    TUndoObject(const TUndoObject&) = delete;
    TUndoObject& operator=(const TUndoObject&) = delete;

    static const ClassInfo& Info;
    static const ChildTable& Children();
    virtual const ChildTable& Table() const { return Children(); }

    TUndoObject* Parent() const { return FParent; }
    void SetParent(TUndoObject* parent) { FParent = parent; }
    TUndoObject* Root();
    template <class T>
    T* GetAncestor() {
        for (TUndoObject* o = this; o; o = o->FParent)
            if (auto* match = CachedCast<T>(o)) return match;
        return nullptr;
    }
    bool GetIsDescendantOf(const TUndoObject* object) const;

    // Change notification.
    virtual void Change();
    void ForceChange() { Change(); }
    bool Suppressed() const { return FSuppressed > 0; }
    void SetSuppressed(bool on);
    bool Suspended() const { return FSuspended > 0; }
    void SetSuspended(bool on);
    bool ChangedWhileSuspended() const { return FChangedWhileSuspended; }
    std::uint8_t SuppressCount() const { return FSuppressed; }
    std::uint8_t SuspendCount() const { return FSuspended; }
    // Scratch position used while an owning list sorts its items.
    std::uint8_t IndexID() const { return FIndexID; }
    void SetIndexID(std::uint8_t id) { FIndexID = id; }

    // The child table, by index.
    virtual int ChildCount() const;
    virtual TUndoObject* GetChild(int i) const;
    virtual std::int32_t GetChildID(int i) const;
    virtual std::string GetChildName(int i) const;
    std::string GetChildNameLCC(int i) const { return LowerCaseFirst(GetChildName(i)); }
    virtual bool GetIncludeChildInJSON(int i) const;
    virtual TUndoObject* GetChildByID(std::int32_t id) const;
    virtual TUndoObject* GetChildByName(std::string_view name) const;
    // Objects written to JSON only, and only when a code is given.
    virtual int ChildCountEx() const { return 0; }
    virtual TJSONObject* GetChildEx(int i) const;
    virtual std::string GetChildNameEx(int i) const;

    // One-letter type code; '\0' for objects without one.
    virtual char Code() const { return '\0'; }
    // Left out of its parent's tagged, XML and JSON forms.
    virtual bool Legacy() const { return false; }

    // Tagged form: the self-describing walk of the child table.
    virtual std::size_t Size() const;
    virtual void WriteStream2(MemoryStream& s);
    virtual void ReadStream2(MemoryStream& s);
    // Legacy form: each class's fixed-order body; abstract in the base.
    virtual void WriteStream(MemoryStream& s);
    virtual void ReadStream(MemoryStream& s);
    // Makes this object a copy of source through the tagged form.
    virtual void Assign(TUndoObject& source);

    // JSON and XML forms.
    virtual void WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code);
    // Reads this object's value at the stream's position; answers the character that ended it
    // ('\0' when the object's own closing brace was read).
    virtual char ReadJSON(MemoryStream& s);
    // What ReadJSON takes: the walker of the object's holder refuses a value of another kind.
    virtual TJSONKind JSONKind() const { return TJSONKind::Object; }
    virtual void WriteXML(std::string& out, std::string_view tag, int indent,
                          std::string_view header);
    virtual std::string XMLContent() const { return {}; }
    virtual std::string JSONContent() const { return XMLContent(); }

    // Snapshots and undo.
    virtual void SaveSnapshot();
    virtual void Purge(double before);
    virtual void Undo(double backTo);
    virtual void RecoverMemory();

    // File and container forms; every form is built in memory and written in one piece.
    void SaveToFile(const std::string& fileName);
    void SaveToZipFile(const std::string& fileName);
    void SaveToZipFile2(const std::string& fileName);
    void SaveToJSONFile(const std::string& fileName, std::string_view code);
    void SaveToZippedJSONFile(const std::string& fileName, std::string_view code);
    void SaveToXMLFile(const std::string& fileName, std::string_view rootTag);
    virtual void LoadFromFile(const std::string& fileName);
    void WriteStreamZipped(MemoryStream& s);
    void WriteStreamZipped2(MemoryStream& s);
    void WriteJSONZipped(MemoryStream& s, std::string_view tag, int indent, std::string_view comma,
                         std::string_view code);
    void ReadStreamZipped(MemoryStream& s);
    void ReadStreamUnzipped(MemoryStream& s);
    void ReadJSONZipped(MemoryStream& s);
    std::string ToJSON(std::string_view code = {});
    std::string ToXML(std::string_view rootTag);

    // Varint: 0-253 in one byte, then 0xFE + 16 bits, then 0xFF + 32 bits.
    static int SizeOfInt(std::uint32_t n);
    static void WriteInt(MemoryStream& s, std::uint32_t n);
    // Raises FileError for a value outside 0..2^31-1.
    static std::uint32_t ReadInt(MemoryStream& s);
    static void SkipNextObject(MemoryStream& s);
    static bool IsJSONStream(MemoryStream& s);
    static std::string LowerCaseFirst(std::string_view s);

protected:
    // The generic walk over the child table, for classes that write more around it.
    void WriteChildren2(MemoryStream& s);
    void ReadChildren2(MemoryStream& s);
    std::size_t ChildrenSize() const;

private:
    TUndoObject* FParent;
    std::uint8_t FSuppressed = 0;
    std::uint8_t FSuspended = 0;
    bool FChangedWhileSuspended = false;
    std::uint8_t FIndexID = 0;
};

// Stops change notification at `object` for a scope (model runs, undo).
class SuppressGuard {
public:
    explicit SuppressGuard(TUndoObject& object) : m_object(object) { m_object.SetSuppressed(true); }
    ~SuppressGuard() { m_object.SetSuppressed(false); }
    SuppressGuard(const SuppressGuard&) = delete;
    SuppressGuard& operator=(const SuppressGuard&) = delete;

private:
    TUndoObject& m_object;
};

// Defers change notification at `object` for a scope; one change is passed on at the end when
// any arrived (loading, long edits).
class SuspendGuard {
public:
    explicit SuspendGuard(TUndoObject& object) : m_object(object) { m_object.SetSuspended(true); }
    ~SuspendGuard() { m_object.SetSuspended(false); }
    SuspendGuard(const SuspendGuard&) = delete;
    SuspendGuard& operator=(const SuspendGuard&) = delete;

private:
    TUndoObject& m_object;
};

}  // namespace verdane
