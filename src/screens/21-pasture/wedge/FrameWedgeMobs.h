#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/FrameReport.h"

#include <memory>
#include <string>

namespace verdane {

class TFeedWedge;
class TFrameCover2a;
class TFrameDairyIntake1;
class TMob;
class TPlan;

// The detail of one wedge mob: its feeding view above the plan's pasture cover plot, the plot's
// height kept in the "WedgeMob" panel layout. Owns both hosted views; the mob and plan belong to
// the farm. The mob's name is shown, never written.
class TFrameWedgeMob : public TFrameReport {
public:
    static constexpr int DefaultBottomHeight = 200;

    TFrameWedgeMob();
    ~TFrameWedgeMob() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override { TFrameReport::TidyUp(); }
    // The splitter moved: pnlBottomRight is that high now, and the layout is stored.
    void Splitter2Moved(int bottomHeight);

    TMob* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    TFrameDairyIntake1& FrameIntake() const { return *FFrameIntake; }
    TFrameCover2a& FrameCover() const { return *FFrameCover; }
    int BottomHeight() const { return m_bottomHeight; }
    // The height of pnlBottomRight (the cover part) in a right-hand panel that high: the kept
    // height, but never so low that the cover plot has less than MinCoverPlot pixels beside
    // its header and table, and never leaving the feeding part more than its header, table and
    // tallest plot need (the rest would stay an empty band).
    int BottomHeightIn(int height) const;
    static constexpr int MinCoverPlot = 160;
    // The hidden name field's text.
    const std::string& NameText() const { return m_nameText; }
    bool NameVisible() const { return false; }

private:
    TMob* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::unique_ptr<TFrameDairyIntake1> FFrameIntake;
    std::unique_ptr<TFrameCover2a> FFrameCover;
    int m_bottomHeight = DefaultBottomHeight;
    std::string m_nameText;
};

// The "animals" screen: the plan's wedge mobs on the left with the "New Mob" tool bar, the
// selected mob's feeding and the plan's cover on the right.
class TFrameWedgeMobs : public TFrameWedgeBase {
public:
    TFrameWedgeMobs();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
