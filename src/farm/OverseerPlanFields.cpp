#include "farm/OverseerPlanFields.h"

#include "Common/ClassRegistry.h"
#include "Common/OptionalValues.h"

namespace verdane {

const ClassInfo& TOverseerPlanFields::Info =
    RegisterClass<TOverseerPlanFields>("TOverseerPlanFields");

void TOverseerPlanFields::WriteStream(MemoryStream& s) { TMissingInteger(nullptr).WriteStream(s); }

void TOverseerPlanFields::ReadStream(MemoryStream& s) {
    TMissingInteger region(nullptr);
    region.ReadStream(s);
    if (region.Exists()) throw AbstractError();
}

}  // namespace verdane
