/*
 * Holds one money value for each of four breeding methods, exposed as named children, with
 * defaults and streaming in one fixed order.
 */
#include "finance/ExpenseBreeding.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TExpenseBreeding::Info = RegisterClass<TExpenseBreeding>("TExpenseBreeding");

const ChildTable& TExpenseBreeding::Children() {
    static const ChildTable table({{"AI", 0, &ChildOf<&TExpenseBreeding::FAI>},
                                   {"ET", 1, &ChildOf<&TExpenseBreeding::FET>},
                                   {"Sexed", 2, &ChildOf<&TExpenseBreeding::FSexed>},
                                   {"Natural", 3, &ChildOf<&TExpenseBreeding::FNatural>}});
    return table;
}

void TExpenseBreeding::SetDefault() {
    FAI.SetValue(25.0f);
    FET.SetValue(250.0f);
    FSexed.SetValue(50.0f);
    FNatural.SetValue(0.0f);
}

void TExpenseBreeding::WriteStream(MemoryStream& s) {
    // No names or count are written here, so this order is the format: ReadStream must visit the
    // four values in the same sequence.
    for (TFarmCashSingle* value : {&FAI, &FET, &FSexed, &FNatural}) value->WriteStream(s);
}

void TExpenseBreeding::ReadStream(MemoryStream& s) {
    for (TFarmCashSingle* value : {&FAI, &FET, &FSexed, &FNatural}) value->ReadStream(s);
}

}  // namespace verdane
