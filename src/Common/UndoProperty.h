#pragma once

#include "Common/UndoObject.h"

#include <memory>
#include <vector>

namespace verdane {

// Base of the stored values: a leaf of the tree whose tagged body is its legacy body. Each kind
// keeps the old values it had, stamped with the moment of the change, so that undo can return it
// to a moment; only the first change after a snapshot is remembered.
class TUndoProperty : public TUndoObject {
public:
    using TUndoObject::TUndoObject;

    int ChildCount() const override { return 0; }
    TJSONKind JSONKind() const override { return TJSONKind::Value; }
    void WriteStream2(MemoryStream& s) override { WriteStream(s); }
    void ReadStream2(MemoryStream& s) override { ReadStream(s); }
    void SaveSnapshot() override { FSaveFlag = true; }
    void RecoverMemory() override {}

    // Extra text the JSON form shows beside the value.
    virtual std::string AltLabel() const { return {}; }
    virtual int HistoryCount() const { return 0; }
    // Whether a history list is allocated; it is released as soon as it is empty.
    virtual bool HasHistoryList() const { return false; }
    bool SnapshotPending() const { return FSaveFlag; }

protected:
    bool FSaveFlag = false;
};

// A stored value of type T with its history (allocated on the first remembered change).
template <class T>
class TUndoValue : public TUndoProperty {
public:
    using ValueType = T;
    struct Item {
        double ToDate;
        T Value;
    };

    using TUndoProperty::TUndoProperty;

    T Value() const { return FValue; }
    T V() const { return FValue; }
    // Nothing happens when v equals the value; otherwise the first change after a snapshot is
    // remembered, v is stored and the change reported.
    void SetValue(T v);

    int HistoryCount() const override { return FList ? static_cast<int>(FList->size()) : 0; }
    bool HasHistoryList() const override { return FList != nullptr; }
    const Item& HistoryItem(int i) const { return (*FList)[static_cast<std::size_t>(i)]; }

    void Purge(double before) override;
    void Undo(double backTo) override;

protected:
    // Integer and word kinds report a change for every old value they give back.
    virtual bool ReportsEachUndo() const { return false; }

    T FValue{};
    std::unique_ptr<std::vector<Item>> FList;
};

}  // namespace verdane
