/*
 * Registers the contract class under the code 'c' that its Code() returns.
 */
#include "finance/WeightGainContract.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TWeightGainContract::Info =
    RegisterClass<TWeightGainContract>("TWeightGainContract", 'c');

}  // namespace verdane
