/*
 * Registers the mob cluster class by name during static initialisation.
 */
#include "farm/MobCluster.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMobCluster::Info = RegisterClass<TMobCluster>("TMobCluster");

}  // namespace verdane
