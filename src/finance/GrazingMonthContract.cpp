/*
 * Registers the month-priced grazing contract under 'b', the letter Code() returns.
 */
#include "finance/GrazingMonthContract.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TGrazingMonthContract::Info =
    RegisterClass<TGrazingMonthContract>("TGrazingMonthContract", 'b');

}  // namespace verdane
