/*
 * Registers the age-priced grazing contract under 'a', the letter Code() returns.
 */
#include "finance/GrazingAgeContract.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TGrazingAgeContract::Info =
    RegisterClass<TGrazingAgeContract>("TGrazingAgeContract", 'a');

}  // namespace verdane
