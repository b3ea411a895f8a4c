#include "farm/FarmletData.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TFarmlet::Info = RegisterClass<TFarmlet>("TFarmlet", 'U');
const ClassInfo& TFarmletData::Info = RegisterClass<TFarmletData>("TFarmletData", 'u');

void TFarmletData::TouchAll() {}

void TFarmletData::TouchTreeViewUtils() {}

void TFarmletData::Clear() {}

}  // namespace verdane
