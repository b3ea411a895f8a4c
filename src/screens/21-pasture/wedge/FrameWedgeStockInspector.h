#pragma once

#include "shell/FrameDisplay.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TFeedWedge;
class TPlan;
class TReportCell;

enum class TViewGroup : std::uint8_t { vgAll, vgMilkers, vgDries, vgLand };
enum class TViewField : std::uint8_t { vfIntake, vfTarget, vfArea, vfGrowth, vfCover };

// A day-by-day table over the forecast window whose two value columns a stock group and a
// field choose; the value cells are not filled. Owns its grid; the plan and its wedge belong to
// the farm.
class TFrameWedgeStockInspector : public TFrameDisplay {
public:
    TFrameWedgeStockInspector();
    ~TFrameWedgeStockInspector() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TViewGroup ViewGroup() const { return FViewGroup; }
    TViewField ViewField() const { return FViewField; }
    // A change refreshes; the Land group takes Area for Intake or Target, another group Intake
    // for Area, Growth or Cover.
    void SetViewGroup(TViewGroup value);
    void SetViewField(TViewField value);

    void Refresh() override;

    RAdudIvaruv& FairReport1() const { return *m_fairReport1; }
    const std::string& SubHeaderCaption() const { return m_subHeader; }
    // Whether the field bar shows the button of that field.
    bool FieldButtonVisible(TViewField field) const;
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);

private:
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    TViewGroup FViewGroup = TViewGroup::vgAll;
    TViewField FViewField = TViewField::vfIntake;
    std::unique_ptr<RAdudIvaruv> m_fairReport1;
    std::string m_subHeader;
};

}  // namespace verdane
