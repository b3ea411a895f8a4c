#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TFWPaddockList;
class TFWSubMobList;
class TPlan;
class TTemporalSingle;

// The view state of the feed-wedge screens, shared by every plan and wedge of the process and
// never stored: the current and forecast view days, the bar charts' display options and how far
// below the post-grazing target a grazing may go before the group moves on (kg DM/ha).
struct FeedWedgeView {
    std::int32_t WedgeDay1 = 0;
    std::int32_t WedgeDay2 = 0;
    bool ShowPasture = true;
    bool ShowConservation = true;
    bool ShowCrop = true;
    bool ShowNames = true;
    bool ShowMeanCovers = true;
    bool ShowTargetLines = true;
    float WedgeGrazeTolerance = 100.0f;
};
FeedWedgeView& WedgeView();
// Back to the initial view state (tests).
void ResetWedgeView();
// Year x 100 + month of WedgeDay1.
std::int32_t WedgeStartMonthCode();

// A plan's feed wedge: the grazing targets (post-grazing cover and rotation length by date) and
// a day-by-day simulation of the plan's paddocks and the mobs' grazing groups. Owned by its plan.
// The simulation is rebuilt from scratch whenever its results are read after a touch; only the
// targets and three unused integers are stored.
class TFeedWedge : public TUndoObject {
public:
    using RedrawEvent = std::function<void(TUndoObject* sender)>;
    using DateChangeEvent = std::function<void(TFeedWedge& sender)>;

    static const ClassInfo& Info;
    explicit TFeedWedge(TUndoObject* parent);
    ~TFeedWedge() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPlan* Plan() const;

    // Results out of date unless notification is suppressed.
    void Touch();
    // Results out of date.
    void TouchGrazing() { FIntact = false; }
    bool Intact() const { return FIntact; }
    void DateChanged();
    RedrawEvent OnRedraw;
    DateChangeEvent OnDateChange;

    // Each runs the simulation first when out of date.
    TFWPaddockList& Paddocks();
    TFWSubMobList& SubMobs();
    // Target pre-grazing cover: post-grazing + animals x intake x rotation / pasture area; 0
    // without pasture.
    float GetPreGraze(std::int32_t day);
    void Run();

    float GetPostGraze(std::int32_t day) const;
    void SetPostGraze(std::int32_t day, float x);
    float GetRotation(double day) const;
    void SetRotation(double day, float x);
    float GetPreGrazeByRange(std::int32_t day1, std::int32_t day2);
    float GetPostGrazeByRange(std::int32_t day1, std::int32_t day2) const;
    float GetRotationByRange(std::int32_t day1, std::int32_t day2) const;
    void SetPostGrazeByRange(std::int32_t day1, std::int32_t day2, float x);
    void SetRotationByRange(std::int32_t day1, std::int32_t day2, float x);
    void SetRotationInterpolated(std::int32_t day1, std::int32_t day2, float x1, float x2);
    // x1 over the ten-day third holding day1, x2 from there to the end of day2's third.
    void SetPostGrazeInterpolatedSortOf(std::int32_t day1, std::int32_t day2, float x1, float x2,
                                        bool isCurrent);
    TTemporalSingle& PostGrazeSeries() const { return *FPostGraze; }
    TTemporalSingle& RotationSeries() const { return *FRotation; }

    // The shared view state; each setter calls DateChanged when the value changes.
    std::int32_t WedgeDay1() const { return WedgeView().WedgeDay1; }
    void SetWedgeDay1(std::int32_t day);
    std::int32_t WedgeDay2() const { return WedgeView().WedgeDay2; }
    void SetWedgeDay2(std::int32_t day);
    std::int32_t WedgeDays() const { return WedgeDay2() - WedgeDay1() + 1; }
    bool ShowPasture() const { return WedgeView().ShowPasture; }
    void SetShowPasture(bool on) { setFlag(WedgeView().ShowPasture, on); }
    bool ShowConservation() const { return WedgeView().ShowConservation; }
    void SetShowConservation(bool on) { setFlag(WedgeView().ShowConservation, on); }
    bool ShowCrop() const { return WedgeView().ShowCrop; }
    void SetShowCrop(bool on) { setFlag(WedgeView().ShowCrop, on); }
    bool ShowNames() const { return WedgeView().ShowNames; }
    void SetShowNames(bool on) { setFlag(WedgeView().ShowNames, on); }
    bool ShowMeanCovers() const { return WedgeView().ShowMeanCovers; }
    void SetShowMeanCovers(bool on) { setFlag(WedgeView().ShowMeanCovers, on); }
    bool ShowTargetLines() const { return WedgeView().ShowTargetLines; }
    void SetShowTargetLines(bool on) { setFlag(WedgeView().ShowTargetLines, on); }
    std::int32_t StartMonthCode() const { return WedgeStartMonthCode(); }
    // 1 and 2 the view days; 0 the latest plan cover point before WedgeDay1, at least the run's
    // start; 0 for any other index.
    std::int32_t GetWedgeDay(int i) const;
    // "dd mmm yy" of view day 1 or 2, else empty.
    std::string GetWedgeDayAsString(int i) const;
    // Places the view days at the plan's latest cover point, within the run.
    void InitialiseDates();
    // Re-dates every paddock cover point of the plan's pastoral blocks dated `from`.
    void ChangeCoverDates(std::int32_t from, std::int32_t to);

    // Legacy body: the three integers, then (above 6378) the post-grazing and rotation series.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void setFlag(bool& flag, bool on);
    void runDays();
    // Fills the paddock list from the plan's pastoral blocks, in farm order.
    void FillPaddocks();

    std::unique_ptr<TFWSubMobList> FSubMobs;
    std::unique_ptr<TFWPaddockList> FPaddocks;
    bool FIntact = false;
    bool m_running = false;
    TUndoInteger FWedgeDayNotUsed1{nullptr};
    TUndoInteger FWedgeDayNotUsed2{nullptr};
    TUndoInteger FWedgeDayNotUsed3{nullptr};
    std::unique_ptr<TTemporalSingle> FPostGraze;
    std::unique_ptr<TTemporalSingle> FRotation;
};

}  // namespace verdane
