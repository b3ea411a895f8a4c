#pragma once

#include "Common/ReadReferences.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;

// Compares two items: negative, 0 or positive.
using TListSortCompare = std::function<int(TUndoObject* a, TUndoObject* b)>;

// A held item's visible position (-1 while hidden) and the old positions undo can return to,
// kept as a TUndoInteger keeps its value and history, but inside the list's own storage: one
// object and one history allocation for each item of every list would dominate reading a farm.
// The oldest old position is held in place; later ones, rare, go to a vector made for them, so
// that a position costs 32 bytes (a run holds a hundred thousand in mating records alone).
class TListPosition {
public:
    struct Item {
        double ToDate;
        std::int32_t Value;
    };

    std::int32_t Value() const { return m_value; }
    int HistoryCount() const {
        return m_hasFirst ? 1 + (m_more ? static_cast<int>(m_more->size()) : 0) : 0;
    }
    bool HasHistoryList() const { return m_hasFirst; }
    Item HistoryItem(int i) const {
        return i == 0 ? Item{m_firstToDate, m_firstValue}
                      : (*m_more)[static_cast<std::size_t>(i - 1)];
    }
    // The position or some remembered old position is 0 or more.
    bool AnyPositive() const;

private:
    friend class TUndoList;
    void push(const Item& item);
    void pop();
    Item back() const { return m_more ? m_more->back() : Item{m_firstToDate, m_firstValue}; }
    void purge(double before);

    std::int32_t m_value = 0;
    std::int32_t m_firstValue = 0;
    double m_firstToDate = 0;
    // Null or not empty.
    std::unique_ptr<std::vector<Item>> m_more;
    bool m_saveFlag = false;
    bool m_hasFirst = false;
};

// The owning list of the tree. Deleting hides an item instead of freeing it: each held item has
// an undoable position (-1 while hidden), so undo restores additions, deletions, moves and sorts.
// Hidden items are freed once no remembered position could make them visible again.
// Invariant: visible positions are exactly 0..Count()-1; every item's parent is the list.
class TUndoList : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUndoList(TUndoObject* parent, const ClassInfo* itemClass = nullptr);
    ~TUndoList() override;

    const ClassInfo* ItemClass() const { return FClass; }
    void SetItemClass(const ClassInfo* itemClass) { FClass = itemClass; }

    int Count() const { return static_cast<int>(FApparent.size()); }
    // Moves on whenever the visible items or their order may have changed: a watcher that saw
    // the same number last time may skip looking again.
    std::uint64_t Generation() const { return m_generation; }
    bool Any() const { return !FApparent.empty(); }
    TUndoObject* First() const { return FApparent.empty() ? nullptr : FApparent.front(); }
    TUndoObject* Last() const { return FApparent.empty() ? nullptr : FApparent.back(); }
    bool NoUndo() const { return FNoUndo; }
    void SetNoUndo(bool on) { FNoUndo = on; }

    // Raises the list-index error outside 0..Count()-1.
    TUndoObject* GetItem(int i) const;
    int IndexOf(const TUndoObject* x) const;
    // Every held item, visible or hidden, in the order added.
    int HeldCount() const { return static_cast<int>(FData.size()); }
    TUndoObject* HeldItem(int i) const { return FData[static_cast<std::size_t>(i)].Item.get(); }
    const TListPosition& HeldPosition(int i) const {
        return FData[static_cast<std::size_t>(i)].Position;
    }

    TUndoObject* Add(std::unique_ptr<TUndoObject> x);
    TUndoObject* Insert(int i, std::unique_ptr<TUndoObject> x);
    virtual TUndoObject* AddItem();
    virtual TUndoObject* InsertItem(int i);
    virtual void DeleteItem(int index);
    // Deletes for good: frees the item at once and forgets every remembered position.
    virtual void CloseItem(int index);
    // Deletes every visible item the test picks, in one pass however many they are.
    void DeleteItems(const std::function<bool(const TUndoObject&)>& doomed);
    virtual void Clear();
    void ClearWithoutUndo();
    void SwapItems(int i1, int i2);
    // Undoable sort; items that compare equal keep their order (exactly for the first 256).
    void Sort(const TListSortCompare& compare);
    // Moves the item at fromIndex before the item now at toIndex (Count() moves it to the end).
    void Reposition(int fromIndex, int toIndex);

    // A list is never walked as a generic object.
    int ChildCount() const override;
    TUndoObject* GetChild(int i) const override;

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::List; }
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;
    void RecoverMemory() override;

protected:
    // Creates one item for a stream reader; mixed-class lists override it to read a type code.
    virtual TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged);
    void RebuildApparent();
    void RemoveDeadItems();
    // Numbers the visible positions 0..n-1 in their order where an undo left gaps or ties.
    void renumberVisible();
    // Items of typed lists are read from plain JSON values.
    using ValueReader = void (*)(TUndoList& list, const std::string& content, bool quoted);
    char ReadJSONValues(MemoryStream& s, ValueReader addFromContent);
    // Reads a JSON list of objects after what the list holds, each into the item `add` makes; a
    // bare value or a list in an object's place refuses the file. Answers as ReadJSON does.
    char ReadJSONObjects(MemoryStream& s, const std::function<TUndoObject*()>& add);

private:
    struct Held {
        std::unique_ptr<TUndoObject> Item;
        TListPosition Position;
    };
    // What a position's TUndoInteger did: every change is reported to the list.
    void setPosition(TListPosition& position, std::int32_t v);
    void snapshotPosition(TListPosition& position) const;
    void undoPosition(TListPosition& position, double backTo);
    Held& appendHeld(std::unique_ptr<TUndoObject> x);
    void QuickSort(int left, int right,
                   const std::function<int(TUndoObject*, TUndoObject*)>& compare,
                   std::vector<TListPosition*>& positionAt);
    template <class Body>
    void readItems(MemoryStream& s, std::uint32_t count, bool tagged, Body body);

    const ClassInfo* FClass;
    std::vector<Held> FData;
    std::vector<TUndoObject*> FApparent;
    bool FNoUndo = false;
    std::uint64_t m_generation = 0;
};

class TUndoIntegerList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TUndoIntegerList(TUndoObject* parent);
    void Add(std::int32_t x);
    std::int32_t GetItem(int i) const;
    void SetItem(int i, std::int32_t x);
    // The first visible place holding exactly x; -1 if none.
    int IndexOf(std::int32_t x) const;
    char ReadJSON(MemoryStream& s) override;
};

class TUndoSingleList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TUndoSingleList(TUndoObject* parent);
    void Add(float x);
    float GetItem(int i) const;
    void SetItem(int i, float x);
    // The first visible place holding exactly x as a single; -1 if none.
    int IndexOf(float x) const;
    char ReadJSON(MemoryStream& s) override;
};

class TUndoStringList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TUndoStringList(TUndoObject* parent);
    void Add(std::string_view x);
    std::string GetItem(int i) const;
    // The last visible place whose text equals x exactly; -1 if none.
    int IndexOfString(std::string_view x) const;
    char ReadJSON(MemoryStream& s) override;
};

// An undoable reference to a visible item of another list, stored as that item's index.
// Readers store the index only; Resolve binds the reference once the whole farm is read. While a
// read is open the pointer notes itself when it is read or bound, for the read's reference
// checks (ReadReferenceScope).
class TUndoObjectPointer : public TUndoPointer {
public:
    static const ClassInfo& Info;
    explicit TUndoObjectPointer(TUndoObject* parent) : TUndoPointer(parent) {}
    ~TUndoObjectPointer() override;

    TUndoList* DataList() const { return FDataList; }
    void SetDataList(TUndoList* list) { FDataList = list; }
    std::int32_t PIndex() const { return FIndex; }
    void SetPIndex(std::int32_t index) { FIndex = index; }
    TUndoObject* Reference() const { return static_cast<TUndoObject*>(FValue); }
    void SetReference(TUndoObject* object) {
        SetValue(object);
        ReadReferenceScope::Note(*this);
    }
    void Resolve();

    std::size_t Size() const override { return 4; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    // The referenced object's "name" text, when it has one.
    std::string AltLabel() const override;

private:
    friend class ReadReferenceScope;
    std::int32_t currentIndex() const;

    TUndoList* FDataList = nullptr;
    std::int32_t FIndex = -1;
    // Its place among the pointers the open read noted; -1 when not noted.
    std::int32_t m_readSlot = -1;
};

class TUndoPointerList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TUndoPointerList(TUndoObject* parent);

    TUndoList* DataList() const { return FDataList; }
    void SetDataList(TUndoList* list);
    void Add(TUndoObject* x);
    // The object pointer i references.
    TUndoObject* GetItem(int i) const;
    TUndoObjectPointer* GetPointer(int i) const;
    // Searches from the last pointer to the first; -1 if none.
    int IndexOf(const TUndoObject* x) const;
    // Binds every pointer, then deletes (undoably) those that came out nil.
    void Resolve();

    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // Reads the plain index values the writer puts out, so that the references survive a
    // JSON round trip once resolved.
    char ReadJSON(MemoryStream& s) override;

private:
    TUndoList* FDataList = nullptr;
};

}  // namespace verdane
