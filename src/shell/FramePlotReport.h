#pragma once

#include "shell/FrameReport.h"

#include <memory>

namespace verdane {

class TPlotFrame;

// A report view with one plot besides its grid: the screens draw their series on the plot
// frame from their plot panels' paint events. The view owns the frame and frees it first.
class TFramePlotReport : public TFrameReport {
public:
    TFramePlotReport();
    ~TFramePlotReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlotFrame& Plot() const { return *FPlot; }

    // The plot's fonts grow by the change of the text size first.
    void RefreshScale() override;

private:
    std::unique_ptr<TPlotFrame> FPlot;
};

}  // namespace verdane
