/*
 * Combines two hosted views, a mob's intake and the plan's cover, into one detail frame, and sets
 * up the screen that shows that frame beside a mob list. On Refresh the detail frame loads the
 * stored panel height, finds mob, plan and wedge from the selection, and passes the lock and the
 * selection on to the hosted views. The kept height is changed by loading or by the splitter,
 * while BottomHeightIn only derives a fitting height from it.
 */
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"

#include "Common/MonthCodeSeries.h"
#include "Common/PanelAlign.h"
#include "Common/VerdanePersist.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "land/FeedWedge.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ShowHide.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeMob::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeMob>("TFrameWedgeMob", TFrameReport::Class(),
                                                    {"", "wedgemob", 0});
}

const TFrameDisplayClass& TFrameWedgeMobs::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeMobs>("TFrameWedgeMobs", TFrameWedgeBase::Class(),
                                                     {"Mobs", "wedgemob", 390});
}

namespace {

constexpr const char* WedgeMobLayout = "WedgeMob";
// The hosted views' Plot and Table strip, as the performance page counts it.
constexpr int WedgeMobSubToolBarHeight = 24;
// The grid's tallest one-row plot: 250 points on the screen's 96 pixels an inch.
constexpr int WedgeMobTallestPlot = 250 * 96 / 72;
constexpr int WedgeMobsImage = 16;

// pnlBottomRight: a bottom-aligned panel whose height the sub-frame keeps.
class WedgeMobBottomPanel final : public PersistedPanel {
public:
    // Refers to the frame's own height, so a loaded value lands directly in m_bottomHeight. The
    // adapter must not outlive that frame; it is created on the stack for one load or save.
    explicit WedgeMobBottomPanel(int& height) : m_height(height) {}
    PanelAlign align() const override { return PanelAlign::Bottom; }
    // Only the height matters for a bottom-aligned panel, so the width reads as 0 and a loaded one
    // is ignored.
    int width() const override { return 0; }
    int height() const override { return m_height; }
    void setWidth(int) override {}
    void setHeight(int height) override { m_height = height; }

private:
    int& m_height;
};

}  // namespace

TFrameWedgeMob::TFrameWedgeMob()
    : FFrameIntake(std::make_unique<TFrameDairyIntake1>()),
      FFrameCover(std::make_unique<TFrameCover2a>()) {
    Editable = true;
    HideTabs = true;
    SetIsFloating(true);
    // The frame's own report has no groups, because the content comes from the two hosted views.
    FairReport().SetGroupCount(0);
    FFrameIntake->Hosted = true;
    FFrameIntake->SetShowPopout(true);
    FFrameCover->Hosted = true;
    FFrameCover->SetShowPopout(true);
}

TFrameWedgeMob::~TFrameWedgeMob() = default;

void TFrameWedgeMob::Refresh() {
    TFrameReport::Refresh();
    WedgeMobBottomPanel bottom(m_bottomHeight);
    VerdanePersist().LoadPanel(bottom, WedgeMobLayout);
    EnableOutputs(true, true);
    // A selection that is not a mob gives null here; plan and wedge then become null too, and the
    // name empty.
    FMob = dynamic_cast<TMob*>(SelObject());
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    m_nameText = FMob && FWedge ? FMob->Names().GetMostRecent(FWedge->StartMonthCode()) : "";
    // The lock is passed on before the views are refreshed, so they rebuild under the current
    // state.
    FFrameIntake->SetLocked(Locked());
    FFrameCover->SetLocked(Locked());
    if (FFrameIntake->SelObject() == FMob)
        FFrameIntake->Refresh();
    else
        FFrameIntake->SetSelObject(FMob);
    if (FFrameCover->SelObject() == FPlan)
        FFrameCover->Refresh();
    else
        FFrameCover->SetSelObject(FPlan);
}

// Suppose the kept height is 200, the cover's header, strip and table take 114, and the intake's
// header and table take 130. The cover plot raises 200 to 114 + 160 = 274. The intake needs at
// most 130 + 333 = 463, so a panel of 800 raises the result to 337, while one of 300 leaves it at
// 274.
int TFrameWedgeMob::BottomHeightIn(int height) const {
    const TFrameCover2a& cover = *FFrameCover;
    const int coverFixed = cover.HeaderHeight() +
                           (cover.SubToolBarVisible() ? WedgeMobSubToolBarHeight : 0) +
                           (cover.Show().Table().Visible() ? cover.TableHeight() : 0);
    const TFrameDairyIntake1& intake = *FFrameIntake;
    const int intakeMost = intake.HeaderHeight() +
                           (intake.Show().Table().Visible() ? intake.TableHeight() : 0) +
                           (intake.Show().Plot().Visible() ? WedgeMobTallestPlot : 0);
    int bottom = m_bottomHeight;
    if (cover.Show().Plot().Visible()) bottom = std::max(bottom, coverFixed + MinCoverPlot);
    bottom = std::max(bottom, height - intakeMost);
    // The inner max keeps the upper bound from dropping below 0, which std::clamp requires.
    return std::clamp(bottom, 0, std::max(height, 0));
}

void TFrameWedgeMob::Splitter2Moved(int bottomHeight) {
    m_bottomHeight = bottomHeight;
    WedgeMobBottomPanel bottom(m_bottomHeight);
    VerdanePersist().SavePanel(bottom, WedgeMobLayout);
}

TFrameWedgeMobs::TFrameWedgeMobs() {
    FSubFrameClass = &TFrameWedgeMob::Class();
    FSubCaption = "Mob";
    FImageIndex = WedgeMobsImage;
    setHeaderCaption1("Mobs");
    pnlToolBarMob().Visible = true;
    assignNew(&TFrameWedgeBase::NewMob);
    // Starts on the mob held in the shared last selection.
    FSubObject = WedgeLastSelected().Mob;
}

void TFrameWedgeMobs::Refresh() {
    TFrameWedgeBase::Refresh();
    FillMobList();
}

}  // namespace verdane
