#pragma once

#include "Common/UndoList.h"
#include "Common/UndoString.h"

#include <string>
#include <string_view>

namespace verdane {

// One key and its text; stored only in the tagged, JSON and XML forms.
class TUndoDictionaryItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUndoDictionaryItem(TUndoObject* parent)
        : TUndoObject(parent), FKey(this), FValue(this) {}
    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Key() const { return FKey.Value(); }
    void SetKey(std::string_view key) { FKey.SetValue(key); }
    std::string Value() const { return FValue.Value(); }
    void SetValue(std::string_view value) { FValue.SetValue(value); }

private:
    TUndoString FKey;
    TUndoString FValue;
};

// An undoable key-and-value dictionary (for example a paddock's identities in outside systems).
class TUndoDictionary : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TUndoDictionary(TUndoObject* parent) : TUndoList(parent, &TUndoDictionaryItem::Info) {}

    // The value of the first item whose key equals `key` exactly; empty when there is none.
    std::string GetValueFor(std::string_view key) const;
    // Sets the value of the item with that key, adding one at the end when there is none.
    void SetValueFor(std::string_view key, std::string_view value);
    TUndoDictionaryItem* GetDictItem(int i) const {
        return static_cast<TUndoDictionaryItem*>(GetItem(i));
    }

private:
    TUndoDictionaryItem* find(std::string_view key) const;
};

}  // namespace verdane
