#pragma once

#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

namespace verdane {

class TFrameSupplyDemand2;

// The supply and demand page: the report widget with the "Smooth", "Units" and denominator
// drop-down buttons after the Print button.
class FrameSupplyDemand2Widget : public SuppReportWidget {
public:
    explicit FrameSupplyDemand2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameSupplyDemand2Widget() override;

    TFrameSupplyDemand2& Page() const;
};

}  // namespace verdane
