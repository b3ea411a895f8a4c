#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameProperties.h"
#include "shell/PropertyCard.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TFarm;
class TFeedWedge;
class TPlan;

// The page "diagnostics": the feed wedge simulation's grazing cover tolerance (kg DM/ha), a
// process-wide value kept in memory only. An edit invalidates the wedge of every plan of every
// open farm, so each reruns at its next read, and fires the root's change notice. No undo entry.
class TFrameWedgeDiagnostic : public TFrameProperties {
public:
    TFrameWedgeDiagnostic();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TFeedWedge* Wedge() const { return FWedge; }

    PropertyCard& pnlTolerance() { return m_toleranceCard; }
    std::vector<PropertyCard*> CardsInOrder() { return {&m_toleranceCard}; }
    const PropertyCardHost& PanelFront() const { return m_front; }
    TColor PanelFrontColor() const { return m_frontColor; }
    const PropertyField& edtTolerance() const { return m_tolerance; }

    void Refresh() override;

    // A typed tolerance: a number is stored rounded to a whole number; any other text is refused
    // with a message and changes nothing, as does any text while the view is locked. True when
    // stored.
    bool edtToleranceChange(const std::string& text);
    void SetTolerance(float value);

    // The widget shows the field again after a refresh.
    std::function<void()> onContentChanged;

private:
    void layOut();

    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    TColor m_frontColor = clBtnFace;
    PropertyCardHost m_front;
    PropertyCard m_toleranceCard{"pnlTolerance"};
    PropertyField m_heading;
    PropertyField m_tolerance;
};

}  // namespace verdane
