#include "land/PastureLibrary.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TPastureLibrary::Info = RegisterClass<TPastureLibrary>("TPastureLibrary");

}  // namespace verdane
