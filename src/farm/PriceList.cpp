/*
 * Registers the price list class by name, keeping its record in Info.
 */
#include "farm/PriceList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPriceList::Info = RegisterClass<TPriceList>("TPriceList");

}  // namespace verdane
