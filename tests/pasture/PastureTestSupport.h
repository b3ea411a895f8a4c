#pragma once

#include "../model/ResultStandIns.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <cstdint>

namespace verdane::test {

// A model period list under a stand-in owner of a farm whose run starts in March 2021.
class ModelPeriods {
public:
    ModelPeriods() {
        farm.setRun(202103, 12);
        farm.setDisplay(202103, 12);
    }
    // A period of the list, not filed in its sets.
    TModelPeriod& add(std::int32_t first, std::int32_t last) {
        TModelPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.SetDays(last - first + 1);
        return period;
    }
    // Grazing area (ha) over the whole period, at start and finish too.
    static void setGrazeArea(TModelPeriod& period, float area) {
        period.Data().Feed().GrazeArea().SetAllTotals(area * static_cast<float>(period.Days()));
    }
    // Covers per grazing hectare at the start and finish, all green.
    static void setCovers(TModelPeriod& period, float start, float finish) {
        const float area = period.Data().GetGrazeArea(TPeriodPos::ppMean);
        period.Data().Pasture().GreenCover().Start().SetTotal(start * area);
        period.Data().Pasture().GreenCover().Finish().SetTotal(finish * area);
    }

    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TModelPeriodList list{&owner};
};

}  // namespace verdane::test
