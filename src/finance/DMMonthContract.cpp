/*
 * Registers the by-month dry-matter contract with the code 'e' its Code() returns.
 */
#include "finance/DMMonthContract.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDMMonthContract::Info = RegisterClass<TDMMonthContract>("TDMMonthContract", 'e');

}  // namespace verdane
