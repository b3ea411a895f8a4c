#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// One line of the status box: whether the model results it stands for are up to date (Intact)
// and, when they are, whether they are feasible.
class TStatusItem {
public:
    bool Active() const { return FActive; }
    void SetActive(bool on) { FActive = on; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    bool Feasible() const { return FFeasible; }
    void SetFeasible(bool on) { FFeasible = on; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool on) { FIntact = on; }

    // Fills R with Color and writes, centred in Arial 8, "Feasible" in blue or "Not Feasible" in
    // red when intact (bold when `single`), else grey "Feasibility" when `single`, else nothing.
    void Draw(Canvas& canvas, const TRect& R, bool single) const;

private:
    bool FActive = true;
    TColor FColor = RGB(230, 227, 227);
    bool FFeasible = false;
    bool FIntact = false;
};

// The farm's status and a farm unit's. Both are drawn, one above the other, when the unit's item
// is active and either is intact; otherwise the farm's item alone fills the rectangle.
class TStatusSet {
public:
    TStatusItem& Farm() { return FFarm; }
    const TStatusItem& Farm() const { return FFarm; }
    TStatusItem& TheUnit() { return FTheUnit; }
    const TStatusItem& TheUnit() const { return FTheUnit; }

    void Draw(Canvas& canvas, const TRect& R) const;

private:
    TStatusItem FFarm;
    TStatusItem FTheUnit;
};

}  // namespace verdane
