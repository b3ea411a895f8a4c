#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace verdane {

struct ClassInfo;
class TDailyBoolean;
class TDailySingle;

// How the quantity of a month relates to the quantities of its three ten-day parts.
enum class TDataType : std::uint8_t { dtRate, dtEndPoint, dtSimple, dtTotal, dtMaxRate };

// One entry of a month-code series: a month code, a sub-code (0 the whole month, 1 to 3 a
// ten-day part) and a valid flag; the typed kinds add the value. Owned by its series, which frees
// no item while it lives: clearing and dropping only mark items not valid, so undo can revive them.
class TMonthlyItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMonthlyItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t MonthCode() const { return FMonthCode.Value(); }
    void SetMonthCode(std::int32_t code) { FMonthCode.SetValue(code); }
    std::int32_t SubCode() const { return FSubCode.Value(); }
    void SetSubCode(std::int32_t subCode) { FSubCode.SetValue(subCode); }
    bool Valid() const { return FValid.Value(); }
    void SetValid(bool valid) { FValid.SetValue(valid); }

    // The value is the kind's zero value; abstract here.
    virtual bool IsEmpty() const;
    // Month code, sub-code and valid flag; the typed kinds then copy the value of an item of
    // their own kind.
    virtual void CopyFrom(const TMonthlyItem& x);

protected:
    // The legacy body's month code and sub-code; files before version 6339 hold no sub-code.
    void WriteCodes(MemoryStream& s);
    void ReadCodes(MemoryStream& s);
    // Whether the series that owns this item keeps no undo.
    bool OwnerNoUndo() const;
    // Makes a new item valid, after a snapshot unless its series keeps no undo: what is set on
    // the item after its creation is remembered, the valid flag too, so that undo before the
    // creation leaves the item empty and not valid. Each kind calls it once, in its constructor.
    void snapshotAtCreation();

    TUndoInteger FMonthCode;
    TUndoInteger FSubCode;
    TUndoBoolean FValid;
};

// An item holding one stored value of kind V as its child "Value". A new item takes a snapshot
// (unless its series keeps no undo), so the code, sub-code and value set right after creation
// are remembered and undo before the creation empties the item and marks it not valid.
template <class V>
class TMonthlyValueItem : public TMonthlyItem {
public:
    explicit TMonthlyValueItem(TUndoObject* parent) : TMonthlyItem(parent), FValue(this) {
        snapshotAtCreation();
    }

    static const ChildTable& Children() {
        static const ChildTable table(TMonthlyItem::Children(),
                                      {{"Value", 3, &ChildOf<&TMonthlyValueItem::FValue>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    auto Value() const { return FValue.Value(); }
    template <class X>
    void SetValue(X&& x) {
        FValue.SetValue(std::forward<X>(x));
    }
    V& ValueObject() { return FValue; }
    const V& ValueObject() const { return FValue; }

    bool IsEmpty() const override {
        if constexpr (std::is_same_v<V, TUndoString>)
            return FValue.IsBlank();
        else
            return FValue.Value() == typename V::ValueType{};
    }
    void CopyFrom(const TMonthlyItem& x) override {
        TMonthlyItem::CopyFrom(x);
        const auto* same = dynamic_cast<const TMonthlyValueItem*>(&x);
        if (!same) return;
        if constexpr (std::is_same_v<V, TUndoString>)
            FValue.SetBytes(same->FValue.Bytes());
        else
            FValue.SetValue(same->FValue.Value());
    }

    // Legacy body: month code, sub-code and the value's body.
    void WriteStream(MemoryStream& s) override {
        WriteCodes(s);
        FValue.WriteStream(s);
    }
    void ReadStream(MemoryStream& s) override {
        ReadCodes(s);
        FValue.ReadStream(s);
    }

protected:
    V FValue;
};

class TMonthlyBooleanItem : public TMonthlyValueItem<TUndoBoolean> {
public:
    static const ClassInfo& Info;
    using TMonthlyValueItem::TMonthlyValueItem;
};

class TMonthlyIntegerItem : public TMonthlyValueItem<TUndoInteger> {
public:
    static const ClassInfo& Info;
    using TMonthlyValueItem::TMonthlyValueItem;
};

class TMonthlySingleItem : public TMonthlyValueItem<TUndoSingle> {
public:
    static const ClassInfo& Info;
    using TMonthlyValueItem::TMonthlyValueItem;
};

class TMonthlyStringItem : public TMonthlyValueItem<TUndoString> {
public:
    static const ClassInfo& Info;
    using TMonthlyValueItem::TMonthlyValueItem;
};

class TMonthlyByteItem : public TMonthlyValueItem<TUndoByte> {
public:
    static const ClassInfo& Info;
    using TMonthlyValueItem::TMonthlyValueItem;
};

// Values by month code and sub-code: one item per code and sub-code, found in constant time
// through a direct-addressed index of 48 slots a year (four per month) from a base year, with
// slot 0 shared by codes outside the years 1900 to 2100. Owns its items; items are never removed
// while the series lives. To the tree a series is a leaf: the generic child enumeration raises,
// and every walk the tree makes through children (stored forms, snapshots, undo, memory
// recovery, lookups by ID or name) is answered by the series itself.
class TUndoMonthly : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUndoMonthly(TUndoObject* parent, const ClassInfo* itemClass = nullptr);
    ~TUndoMonthly() override;

    TDataType DataType() const { return FDataType; }
    void SetDataType(TDataType dataType) { FDataType = dataType; }
    // The sub-codes 1 to SubCount that the sub-code rules scan.
    std::int32_t SubCount() const { return FSubCount; }
    void SetSubCount(std::int32_t count) { FSubCount = count; }
    // Without undo, new items take no snapshot and SaveSnapshot does nothing.
    bool NoUndo() const { return FNoUndo; }
    void SetNoUndo(bool on) { FNoUndo = on; }
    const ClassInfo* ItemClass() const { return FClass; }

    // The index slot of a code and sub-code; 0 for codes outside 1900 to 2100. A code of an
    // earlier year than the base year moves the base year and rebuilds the index. A month part
    // outside 1 to 12 or a sub-code outside 0 to 3 is no key: -1, never indexed or found.
    int IndexOf(std::int32_t code, std::int32_t subCode) const;
    std::int32_t HashMinYear() const { return FHashMinYear; }
    void RebuildIndex() const;
    // The item of a code and sub-code, valid or not; nullptr when there is none.
    TMonthlyItem* FindItem(std::int32_t code, std::int32_t subCode) const;
    TMonthlyItem* FindMonth(std::int32_t code) const { return FindItem(code, 0); }
    // The item of a code and sub-code, created when there is none; marked valid.
    TMonthlyItem* FindOrAddItem(std::int32_t code, std::int32_t subCode);
    // Every item, valid or not, in the order added.
    int ItemCount() const { return static_cast<int>(FList.size()); }
    TMonthlyItem* Items(int i) const { return FList[static_cast<std::size_t>(i)].get(); }

    // Marks every item not valid.
    virtual void Clear();
    // Marks not valid every item whose month code is below / above code.
    virtual void DropBefore(std::int32_t code);
    // Size() as it will be after TUndoMonthly::DropBefore(code), without dropping.
    std::size_t SizeDroppedBefore(std::int32_t code) const;
    void DropAfter(std::int32_t code);
    // Moves every item by whole years, keeping the index in step.
    void MoveYear(std::int32_t years);
    bool AnyItems() const { return !FList.empty(); }
    // Some part 1 to SubCount of the month exists and is valid.
    bool AnyNonZeroSubCodes(std::int32_t code) const;
    int ValidCount() const;
    // The i-th valid item in the order added; nullptr when there are fewer.
    TMonthlyItem* GetValidItem(int i) const;
    // The month code of the first (last) valid item with a code above 0, in index order; 0 if none.
    std::int32_t EarliestNonEmptyCode() const;
    std::int32_t LatestNonEmptyCode() const;
    // Clears, then copies every valid item of x onto the item of the same code and sub-code.
    void CopyFrom(const TUndoMonthly& x);
    // Clears, then copies source laid out on a run starting at srcStartCode onto a run starting
    // at destStartCode: each item goes to the first destination month of its calendar month,
    // a year later from the thirteenth source month on; items before the source start or after
    // destEndCode are skipped. A series updated from itself ends with no valid items.
    void UpdateFrom(const TUndoMonthly& source, std::int32_t srcStartCode,
                    std::int32_t destStartCode, std::int32_t destEndCode);

    // The generic enumeration raises; lookups by ID or name find nothing.
    int ChildCount() const override;
    TUndoObject* GetChild(int i) const override;
    std::string GetChildName(int i) const override;
    TUndoObject* GetChildByID(std::int32_t id) const override;
    TUndoObject* GetChildByName(std::string_view name) const override;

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
    // Appends an item and enters it in the index.
    void AddItem(std::unique_ptr<TMonthlyItem> item);
    // A new item of the series' kind for this code and sub-code, added; valid.
    TMonthlyItem* AddNewItem(std::int32_t code, std::int32_t subCode);
    std::unique_ptr<TMonthlyItem> CreateItem();

private:
    void IndexItem(TMonthlyItem* item) const;
    int slotOf(std::int32_t code, std::int32_t subCode) const;
    template <class ReadOne>
    void readItems(MemoryStream& s, std::uint32_t count, ReadOne readOne);

    TDataType FDataType = TDataType::dtRate;
    std::vector<std::unique_ptr<TMonthlyItem>> FList;
    std::int32_t FSubCount = 3;
    // The index is derived from the items and rebuilt on demand, also by lookups.
    mutable std::vector<TMonthlyItem*> FHashList;
    mutable std::int32_t FHashMinYear = 0;
    bool FNoUndo = false;
    const ClassInfo* FClass;
};

// Flags by month.
class TMonthlyBoolean : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlyBoolean(TUndoObject* parent);

    // The whole-month flag; false when none.
    bool GetByCode(std::int32_t code) const;
    // Sets the whole-month flag; false where no item exists creates nothing.
    void SetByCode(std::int32_t code, bool x);
    // The flag of that sub-code, with no fall-back to the whole month.
    bool GetByCode1(std::int32_t code, std::int32_t subCode) const;
    void SetByCode1(std::int32_t code, std::int32_t subCode, bool x);
    // Clears x, then sets each valid item's flag over its period, in the order added.
    void CopyToDaily(TDailyBoolean& x) const;
};

// Counts by month.
class TMonthlyInteger : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlyInteger(TUndoObject* parent);

    std::int32_t GetByCode(std::int32_t code) const;
    // 0 where no item exists creates nothing.
    void SetByCode(std::int32_t code, std::int32_t x);
};

// Small codes by month and ten-day part.
class TMonthlyByte : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlyByte(TUndoObject* parent);

    std::uint8_t GetByCode(std::int32_t code) const;
    // 0 where no item exists creates nothing.
    void SetByCode(std::int32_t code, std::uint8_t x);
    // The part's code, else the whole month's, else 0.
    std::uint8_t GetByCode1(std::int32_t code, std::int32_t subCode) const;
    // Creates the part when needed, also for 0.
    void SetByCode1(std::int32_t code, std::int32_t subCode, std::uint8_t x);
};

namespace detail {
// How the quantity rules read and write the amount of an item of a quantity series.
struct QuantityAccess {
    float (*Get)(const TMonthlyItem& item);
    void (*Set)(TMonthlyItem& item, float x);
};
float QuantityGetByCode1(const TUndoMonthly& series, const QuantityAccess& access,
                         std::int32_t code, std::int32_t subCode);
void QuantitySetByCode1(TUndoMonthly& series, const QuantityAccess& access, std::int32_t code,
                        std::int32_t subCode, float x);
void QuantityScaleWhile(TUndoMonthly& series, const QuantityAccess& access, std::int32_t code,
                        float a, float x, bool scale);
void QuantityCopyToDaily(const TUndoMonthly& series, const QuantityAccess& access, TDailySingle& x,
                         std::int32_t totalDay);
}  // namespace detail

// Quantities by month and ten-day part. DataType says how a month relates to its parts:
// dtRate the mean of its positive parts, dtEndPoint its last part, dtSimple independent,
// dtTotal the sum of its parts (a part without a value is a third of the month), dtMaxRate the
// largest part. Setting a part of a rate month that has no parts first splits the month.
class TMonthlySingle : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlySingle(TUndoObject* parent);

    float GetByCode(std::int32_t code) const { return GetByCode1(code, 0); }
    void SetByCode(std::int32_t code, float x) { SetByCode1(code, 0, x); }
    float GetByCode1(std::int32_t code, std::int32_t subCode) const;
    void SetByCode1(std::int32_t code, std::int32_t subCode, float x);
    // From the first item at or after code (in the order added, valid or not), multiplies by x
    // (sets to x) every item holding a, stopping at the first that holds something else.
    void ScaleWhile(std::int32_t code, float a, float x);
    void SetWhile(std::int32_t code, float a, float x);
    // Clears x, then puts each valid item of a dated month (code above 99999) on the days of its
    // period, in the order added: a rate or simple value on every day; a total spread evenly
    // (totalDay 0), all on the first day (1) or all on the last day (2), nothing for another
    // totalDay; end points and peak rates copy nothing.
    void CopyToDaily(TDailySingle& x, std::int32_t totalDay) const;
};

// A text in force from the month it is set until it changes (a mob's name).
class TMonthlyString : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlyString(TUndoObject* parent);

    // The month's own text; empty when none.
    std::string GetByCode(std::int32_t code) const;
    // An empty text where no item exists creates nothing.
    void SetByCode(std::int32_t code, std::string_view x);
    // The text in force at code: the latest non-empty text at or before it.
    std::string GetMostRecent(std::int32_t code) const;
    // GetMostRecent, else the first non-empty text in the order added.
    std::string GetMostRecent1(std::int32_t code) const;
    // The non-empty text with the earliest code.
    std::string Initial() const;
    // Some month after code1 up to code2 holds a text other than the one in force at code1.
    bool GetHasMultipleValues(std::int32_t code1, std::int32_t code2) const;
    // Months from code1 while the text in force there stays, at least 1, up to code2.
    std::int32_t GetDuration(std::int32_t code1, std::int32_t code2) const;
    // The text in force at code1 and every change up to code2, joined by " -> ".
    std::string GetComboString(std::int32_t code1, std::int32_t code2) const;
    // Empties the texts from code1 to code2 that repeat the previous text of the walk.
    void RemoveDuplicates(std::int32_t code1, std::int32_t code2);
    // The text in force at code survives the drop as the text of code.
    void DropBefore(std::int32_t code) override;
};

}  // namespace verdane
