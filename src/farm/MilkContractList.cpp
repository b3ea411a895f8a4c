/*
 * Registers the contract list class by name during static initialisation; AddDefaultContracts
 * leaves the list unchanged.
 */
#include "farm/MilkContractList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMilkContractList::Info = RegisterClass<TMilkContractList>("TMilkContractList");

void TMilkContractList::AddDefaultContracts() {}

}  // namespace verdane
