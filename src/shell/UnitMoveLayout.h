#pragma once

#include <string>

namespace verdane {

class TFarmlet;
class TStoreObject;

// Where "Change Farmlet" puts its parts: the client is as wide as its question plus 20 pixels,
// but at least 220, and the OK and Cancel buttons (ButtonWidth wide) sit side by side about its
// middle, 10 pixels apart.
struct TUnitMoveLayout {
    static constexpr int MinWidth = 220;
    static constexpr int ButtonWidth = 80;

    int ClientWidth = MinWidth;
    int OKLeft = 0;
    int CancelLeft = 0;
};
TUnitMoveLayout UnitMoveLayout(int labelWidth);

// "Move <object> into <unit>?"
std::string UnitMoveQuestion(const TStoreObject& dragged, const TFarmlet& unit);

}  // namespace verdane
