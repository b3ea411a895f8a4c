#pragma once

#include "shell/FrameDisplay.h"

#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFeedWedge;
class TPlan;
class TReportCell;

// A mob's current state as a caption table under three mob buttons; the state values, the
// buttons' actions and the detail table are not filled. Owns its two grids; the plan and its
// wedge belong to the farm.
class TFrameWedgeMobInspector : public TFrameDisplay {
public:
    TFrameWedgeMobInspector();
    ~TFrameWedgeMobInspector() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    void Refresh() override;

    // Captions and hints of "Change Intake", "Reduce Mob" and "Increase Mob".
    struct Button {
        std::string Caption;
        std::string Hint;
    };
    static const Button& Buttons(int i);
    RAdudIvaruv& FairReport1() const { return *m_fairReport1; }
    RAdudIvaruv& FairReportDetail() const { return *m_fairReportDetail; }
    void GetStateCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<RAdudIvaruv> m_fairReport1;
    std::unique_ptr<RAdudIvaruv> m_fairReportDetail;
};

}  // namespace verdane
