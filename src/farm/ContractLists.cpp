/*
 * Registers the contracts class; emptying it and adding default contracts both do nothing.
 */
#include "farm/ContractLists.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TContractLists::Info = RegisterClass<TContractLists>("TContractLists");

void TContractLists::Clear() {}

void TContractLists::AddDefaultContracts() {}

}  // namespace verdane
