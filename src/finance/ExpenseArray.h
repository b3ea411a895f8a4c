#pragma once

#include "Common/UndoObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

struct ClassInfo;
class TFarmCashSingle;

// A fixed number of money values, each read and written in the display currency; the number is
// set by the subclass and not stored. Children "Object0", "Object1", ... with IDs equal to the
// index; their rows belong to the subclass, which knows how many there are.
class TExpenseArray : public TUndoObject {
public:
    explicit TExpenseArray(TUndoObject* parent);
    ~TExpenseArray() override;

    int Count() const { return static_cast<int>(m_items.size()); }
    // Frees the values and makes n new ones of 0.
    void SetCount(int n);
    // nullptr outside 0..Count()-1.
    TFarmCashSingle* GetObject(int i) const;
    // 0 outside the array; a store outside it does nothing.
    float GetByIndex(int i) const;
    void SetByIndex(int i, float x);

    // The items in order, without a count.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    template <int Index>
    static TUndoObject* item(TUndoObject& owner) {
        return static_cast<TExpenseArray&>(owner).childAt(Index);
    }

private:
    TUndoObject* childAt(int i) const;

    std::vector<std::unique_ptr<TFarmCashSingle>> m_items;
};

// Eight animal health rates in dollars per head per year, by dairy stock class. Owned by the
// model rates of an expense year.
class TExpenseHealth : public TExpenseArray {
public:
    static const ClassInfo& Info;
    static constexpr int RateCount = 8;
    explicit TExpenseHealth(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // 35, 35, 67.5, 67.5, 18, 8, 7, 20 in the display currency in force.
    void SetDefault();
    // The rate index of a stock-class code: 37 to 44 in order, 45 with 41 and 46 with 44; every
    // other code, other species included, takes the heifer calf rate.
    static int IndexOfStockClass(std::int32_t code);
    float GetByStockClass(std::int32_t code) const { return GetByIndex(IndexOfStockClass(code)); }
};

}  // namespace verdane
