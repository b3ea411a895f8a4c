#pragma once

#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

namespace verdane {

class TFrameIntake2;

// The intake page: the report widget with the milking-state, unit, utilisation and denominator
// drop-down buttons after the Print button.
class FrameIntake2Widget : public SuppReportWidget {
public:
    explicit FrameIntake2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameIntake2Widget() override;

    TFrameIntake2& Page() const;
};

}  // namespace verdane
