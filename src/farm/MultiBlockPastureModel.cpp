/*
 * Registers the per-block pasture model class; everything else comes from its base.
 */
#include "farm/MultiBlockPastureModel.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMultiBlockPastureModel::Info =
    RegisterClass<TMultiBlockPastureModel>("TMultiBlockPastureModel");

}  // namespace verdane
