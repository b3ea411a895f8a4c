#include "farm/EnterpriseList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TEnterpriseList::Info = RegisterClass<TEnterpriseList>("TEnterpriseList");

void TEnterpriseList::TouchAll() {}

void TEnterpriseList::TouchAllFinancial() {}

void TEnterpriseList::RefreshSets() {}

}  // namespace verdane
