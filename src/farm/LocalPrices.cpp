/*
 * Registers the local prices class with the same code that Code() returns.
 */
#include "farm/LocalPrices.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TLocalPrices::Info = RegisterClass<TLocalPrices>("TLocalPrices", 'Z');

void TLocalPrices::Clear() {}

}  // namespace verdane
