/*
 * Keeps a fixed-length array of separately owned money values, and builds the animal health rates
 * on it. The subclass sets the length in its constructor; access by index, the child table and the
 * streams then rely on that length. Stock-class codes are turned into an index before a rate is
 * read.
 */
#include "finance/ExpenseArray.h"

#include "Common/CashValues.h"
#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TExpenseHealth::Info = RegisterClass<TExpenseHealth>("TExpenseHealth");

TExpenseArray::TExpenseArray(TUndoObject* parent) : TUndoObject(parent) {}

TExpenseArray::~TExpenseArray() = default;

// Pointers from an earlier GetObject dangle after this call. An n of 0 or less leaves the array
// empty.
void TExpenseArray::SetCount(int n) {
    m_items.clear();
    for (int i = 0; i < n; ++i) m_items.push_back(std::make_unique<TFarmCashSingle>(this));
}

TFarmCashSingle* TExpenseArray::GetObject(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return m_items[static_cast<std::size_t>(i)].get();
}

TUndoObject* TExpenseArray::childAt(int i) const {
    return GetObject(i);
}

float TExpenseArray::GetByIndex(int i) const {
    const TFarmCashSingle* value = GetObject(i);
    return value ? value->Value() : 0.0f;
}

void TExpenseArray::SetByIndex(int i, float x) {
    if (TFarmCashSingle* value = GetObject(i)) value->SetValue(x);
}

void TExpenseArray::WriteStream(MemoryStream& s) {
    for (auto& value : m_items) value->WriteStream(s);
}

// Reads into the values that already exist, so the array must have the length it had when written.
void TExpenseArray::ReadStream(MemoryStream& s) {
    for (auto& value : m_items) value->ReadStream(s);
}

TExpenseHealth::TExpenseHealth(TUndoObject* parent) : TExpenseArray(parent) {
    SetCount(RateCount);
}

// The table is built once and shared by all instances, so its rows find their value through the
// owner passed in.
const ChildTable& TExpenseHealth::Children() {
    static const ChildTable table({{"Object0", 0, &item<0>},
                                   {"Object1", 1, &item<1>},
                                   {"Object2", 2, &item<2>},
                                   {"Object3", 3, &item<3>},
                                   {"Object4", 4, &item<4>},
                                   {"Object5", 5, &item<5>},
                                   {"Object6", 6, &item<6>},
                                   {"Object7", 7, &item<7>}});
    return table;
}

void TExpenseHealth::SetDefault() {
    static constexpr float Defaults[RateCount] = {35.0f, 35.0f, 67.5f, 67.5f,
                                                  18.0f, 8.0f,  7.0f,  20.0f};
    for (int i = 0; i < RateCount; ++i) SetByIndex(i, Defaults[i]);
}

// Code 39 gives index 2, whose default rate is 67.5; code 37 has no case of its own and reaches
// index 0 through the default.
int TExpenseHealth::IndexOfStockClass(std::int32_t code) {
    switch (code) {
        case 38:
            return 1;
        case 39:
            return 2;
        case 40:
            return 3;
        case 41:
        case 45:
            return 4;
        case 42:
            return 5;
        case 43:
            return 6;
        case 44:
        case 46:
            return 7;
        default:
            return 0;
    }
}

}  // namespace verdane
