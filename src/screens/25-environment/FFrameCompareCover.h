#pragma once

#include "screens/25-environment/FrameComparePlots.h"

namespace verdane {

// The pasture cover of every compared farm: the finish cover of each month or third in the
// table, the covers of the whole-farm model periods as straight segments in the plot. The
// group shown is kept while the program runs.
class TFrameCompareCover : public TFrameComparePlots {
public:
    TFrameCompareCover();
    ~TFrameCompareCover() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    bool FarmValue(const TCompareItem& item, int row, float& value) override;
    bool DifferenceValue(int row, float& value) override;
    std::vector<TPanelButton*> DropDownButtons() override { return {}; }

    // The left axis from 0.9 x the smallest cover above 0 (at most 1111.1111) to 1.1 x the
    // largest, over the display months of the compared farms.
    void SetCoverAxisRange();

protected:
    std::string UnitText() const override { return "End Cover"; }
    std::string DenomText() const override { return "kgDM/ha"; }
    int Decimals() const override { return 0; }
    void RefreshMember() override { SetCoverAxisRange(); }
    void SetUpPlotAxes(TPlotFrame&) override {}
    void PaintMember(TPlotFrame& plot) override;

private:
    bool inRun(const TCompareItem& item, int row) const;
};

}  // namespace verdane
