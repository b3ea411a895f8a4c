#pragma once

#include "screens/22-farm/feeds/qt/SuppReportWidget.h"

namespace verdane {

class TFrameCompareSD;

// The all-farm supply less demand page: the report widget with the "Smooth", "Units" and
// denominator drop-down buttons after the Print button.
class FrameCompareSDWidget : public SuppReportWidget {
public:
    explicit FrameCompareSDWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCompareSDWidget() override;

    TFrameCompareSD& Page() const;
};

}  // namespace verdane
