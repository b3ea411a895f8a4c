/*
 * Registers TPastureModel under its name and keeps the class information returned.
 */
#include "farm/PastureModel.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPastureModel::Info = RegisterClass<TPastureModel>("TPastureModel");

}  // namespace verdane
