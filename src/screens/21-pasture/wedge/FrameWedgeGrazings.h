#pragma once

#include "screens/21-pasture/wedge/FrameWedgeBase.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace verdane {

class TFeedWedge;
class TFrameWedgeGrazing;
class TMob;
class TPaddock;
class TPlan;
class TReportCell;
class TWedgeSubMob;

// The day pane: the paddocks in pasture on the view day, by pre-graze cover, with the feed each
// holds above the day's target residual for the grazing group. Keeps its paddock list (not
// owned) in display order.
class TFrameWedgeGrazingDay : public TFrameReport {
public:
    TFrameWedgeGrazingDay();
    ~TFrameWedgeGrazingDay() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override { TFrameReport::TidyUp(); }

    std::int32_t ViewDay() const { return FViewDay; }
    // Nothing happens for the day already shown; else the pane refreshes and lists the day.
    void SetViewDay(std::int32_t day);
    const std::vector<TPaddock*>& PaddockList() const { return FPaddocks; }
    // The foot note's band has its row from the first marked paddock on.
    bool FootNoteShown() const { return m_isFootNoteShown; }

    void GetHeaderCell(TReportCell& cell);
    void GetCell(TReportCell& cell);
    void GetFootCell(TReportCell& cell);

    std::function<void(TFrameWedgeGrazingDay& sender)> OnChange;

private:
    void bindObjects();
    void FillPaddocks();
    bool isGrazed(const TPaddock* paddock) const;

    std::int32_t FViewDay = -1;
    TWedgeSubMob* FSubMob = nullptr;
    TMob* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
    std::vector<TPaddock*> FPaddocks;
    bool m_isFootNoteShown = false;
};

// The day grid: a row per view day with the group's number, target and estimated intake and
// the paddocks of its morning and afternoon grazings (one all-day column for dries); the paddock
// cells' drop-down allocates paddocks on the paddock map. The owner is the sub-frame holding it.
class TFrameWedgeGrazingMob : public TFrameReport {
public:
    TFrameWedgeGrazingMob();
    ~TFrameWedgeGrazingMob() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override { TFrameReport::TidyUp(); }

    std::int32_t ViewDay() const { return FViewDay; }
    // Passes the day to the owner's ViewDay.
    void SetViewDay(std::int32_t day);
    void SetOwner(TFrameWedgeGrazing* owner) { FOwner = owner; }
    TWedgeSubMob* SubMob() const { return FSubMob; }
    // The view's own lock or its plan's.
    bool IsLocked() const;

    void GetHeaderCell(TReportCell& cell);
    void GetCell(TReportCell& cell);
    // Entering a cell of a row moves the day pane to that row's day.
    void EnterCell(int row);
    // The drop-down button of a paddock cell: the paddock map, then the records of that day and
    // shift rewritten from the choice. Changes nothing while locked or when the map is
    // cancelled.
    void AllocatePaddocks(int row, int col);

    std::function<void(TFrameWedgeGrazingMob& sender)> OnChange;

private:
    void bindObjects();
    void LogActivity(std::uint32_t code) const;

    TFrameWedgeGrazing* FOwner = nullptr;
    std::int32_t FViewDay = -1;
    TWedgeSubMob* FSubMob = nullptr;
    TMob* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFeedWedge* FWedge = nullptr;
};

// The detail of one grazing group: the day grid on the left, the day pane on the right taking
// half the width. Owns both panes.
class TFrameWedgeGrazing : public TFrameReport {
public:
    TFrameWedgeGrazing();
    ~TFrameWedgeGrazing() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
    void TidyUp() override { TFrameReport::TidyUp(); }
    void FrameResize() override;

    std::int32_t ViewDay() const { return FViewDay; }
    // Passes the day to the day pane.
    void SetViewDay(std::int32_t day);

    TFrameWedgeGrazingMob& FrameMob() const { return *FFrameMob; }
    TFrameWedgeGrazingDay& FrameDay() const { return *FFrameDay; }
    // The client width the widget gives; pnlRight takes half of it.
    void SetClientWidth(int width);
    int RightWidth() const { return m_rightWidth; }

    std::function<void(TFrameWedgeGrazing& sender)> OnChange;

private:
    std::unique_ptr<TFrameWedgeGrazingMob> FFrameMob;
    std::unique_ptr<TFrameWedgeGrazingDay> FFrameDay;
    std::int32_t FViewDay = -1;
    int m_clientWidth = 0;
    int m_rightWidth = 0;
};

// The "paddock allocation" screen: the current grazing groups of the farm's working plan on the
// left, the selected group's allocation on the right.
class TFrameWedgeGrazings : public TFrameWedgeBase {
public:
    TFrameWedgeGrazings();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
