#include "dairy/MobMilk.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TMobMilk::Info = RegisterClass<TMobMilk>("TMobMilk");

}  // namespace verdane
