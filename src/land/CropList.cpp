#include "land/CropList.h"

#include "Common/ClassRegistry.h"
#include "farm/PastoralBlock.h"

namespace verdane {

const ClassInfo& TCropList::Info = RegisterClass<TCropList>("TCropList");

TPastoralBlock* TCropList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

}  // namespace verdane
