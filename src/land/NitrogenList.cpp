#include "land/NitrogenList.h"

#include "Common/ClassRegistry.h"
#include "farm/PastoralBlock.h"

namespace verdane {

const ClassInfo& TNitrogenList::Info = RegisterClass<TNitrogenList>("TNitrogenList");

TPastoralBlock* TNitrogenList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

}  // namespace verdane
