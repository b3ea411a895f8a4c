/*
 * Registers the by-age dry-matter contract with the code 'd' its Code() returns.
 */
#include "finance/DMAgeContract.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TDMAgeContract::Info = RegisterClass<TDMAgeContract>("TDMAgeContract", 'd');

}  // namespace verdane
