#pragma once

#include "../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"

#include <string>

namespace verdane::test {

// A farm whose run starts in June 2019, with its default libraries, and a way to add blocks.
class LandFarm {
public:
    LandFarm() {
        farm.FarmCal()->Run()->SetStart1Code(201906);
        farm.LoadDefaultLibraries();
    }
    TPastoralBlockList& blocks() { return farm.Plan()->Blocks().PastoralList(); }
    TPastoralBlock& addBlock(const std::string& name, float area = 100.0f) {
        auto& block = *static_cast<TPastoralBlock*>(blocks().AddItem());
        block.SetName(name);
        block.SetArea(area);
        return block;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
};

}  // namespace verdane::test
