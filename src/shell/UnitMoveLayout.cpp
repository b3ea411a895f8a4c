/*
 * Computes the dialog's positions from the label width and words its question.
 */
#include "shell/UnitMoveLayout.h"

#include "Common/StoreObject.h"
#include "farm/FarmletData.h"

#include <algorithm>

namespace verdane {

TUnitMoveLayout UnitMoveLayout(int labelWidth) {
    TUnitMoveLayout layout;
    layout.ClientWidth = std::max(labelWidth + 20, TUnitMoveLayout::MinWidth);
    // 85 is the button's 80 plus half the gap: a 300 label gives client 320, OK from 75 to 155,
    // Cancel from 165.
    layout.OKLeft = layout.ClientWidth / 2 - 85;
    layout.CancelLeft = layout.ClientWidth / 2 + 5;
    return layout;
}

std::string UnitMoveQuestion(const TStoreObject& dragged, const TFarmlet& unit) {
    return "Move " + dragged.Name() + " into " + unit.Name() + "?";
}

}  // namespace verdane
