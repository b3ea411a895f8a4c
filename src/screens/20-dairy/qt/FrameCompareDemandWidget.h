#pragma once

#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

namespace verdane {

class TFrameCompareDemand;

// The all-farm demand comparison page: the report widget with the "Smooth", "Units" and denominator
// drop-down buttons after the Print button.
class FrameCompareDemandWidget : public SuppReportWidget {
public:
    explicit FrameCompareDemandWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCompareDemandWidget() override;

    TFrameCompareDemand& Page() const;
};

}  // namespace verdane
