#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TCoverEvent;
class TCoverLog;
class TPaddock;
class TPastoralBlock;
class TPlan;

// Where a point's mass comes from.
enum class TCoverFrom : std::uint8_t { cfNone, cfSupplied, cfPaddocks, cfBlocks, cfModel };
// How a point's supplied value is read.
enum class TCoverMethod : std::uint8_t { cmGenericMass, cmGenericHeight };
enum class TCoverSort : std::uint8_t { csBlock, csName, csArea, csCover, csWalk, csTag };

// One cover reading of a paddock on a day (kg DM/ha), supplied as a mass or as a height that
// the day's cover event calibrates.
class TCoverPoint : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCoverPoint(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'q'; }

    TCoverLog* Log() const;
    std::int32_t Date() const { return FDate.Value(); }
    // Also gives the logs above this one a point on the day.
    void SetDate(std::int32_t day);
    TCoverMethod Method() const { return static_cast<TCoverMethod>(FMethod.Value()); }
    void SetMethod(TCoverMethod method) { FMethod.SetValue(static_cast<std::uint8_t>(method)); }
    float Supplied() const { return FSupplied.Value(); }
    void SetMass(float mass);
    void SetHeight(float height);
    virtual float Mass();
    float Height();
    float Computed() const { return FComputed; }
    void SetComputed(float cover) { FComputed = cover; }
    // The mass, or the model's cover when there is no mass.
    float Display();
    // The calibration's upper straight line at the displayed cover, at every cover.
    float DisplayHeight();
    // The plan's cover event of the day, made with defaults when there is none; null outside a
    // plan.
    TCoverEvent* Event();
    bool Active();
    virtual TCoverFrom From();
    std::string DateAsString() const;
    virtual std::string Caption();
    virtual void Touch() {}

    float NetGrowth();
    bool NetGrowthValid();
    bool NetGrowthEnoughPaddocks();
    bool NetGrowthShortEnough();
    std::string NetGrowthRatio();
    std::string NetGrowthTimeRatio();

protected:
    // The supplied value as a mass: calibrated from a height, 0 for an unknown method.
    float suppliedMass();
    std::string captionWith(int paddockCount);
    void calculateNetGrowth();

private:
    friend class TCoverLog;
    TUndoWordDate FDate;
    TUndoSingle FSupplied;
    TUndoByte FMethod;
    float FComputed = 0.0f;
    float FNetGrowth = 0.0f;
    bool FNetGrowthValid = false;
    bool FNetGrowthEnoughPaddocks = false;
    bool FNetGrowthShortEnough = false;
    std::string FNetGrowthRatio;
    std::string FNetGrowthTimeRatio;
};

// A point of a pastoral block's log: without a reading, the area-weighted mean of its paddocks.
class TCoverPointB : public TCoverPoint {
public:
    static const ClassInfo& Info;
    explicit TCoverPointB(TUndoObject* parent) : TCoverPoint(parent) {}

    float Mass() override;
    TCoverFrom From() override;
    std::string Caption() override;
    void Touch() override { FPaddockAvg = -1.0f; }
    // The mean over the paddock logs below on the point's day, kept until touched.
    float PaddockAvg();

private:
    float FPaddockAvg = -1.0f;
    std::uint64_t FAvgGeneration = 0;
};

// A point of a plan's log: its paddocks' mean or the blocks' mean written by the block model.
class TCoverPointP : public TCoverPointB {
public:
    static const ClassInfo& Info;
    explicit TCoverPointP(TUndoObject* parent) : TCoverPointB(parent) {}

    float Mass() override;
    TCoverFrom From() override;
    float BlockAvg() const { return FBlockAvg; }
    void SetBlockAvg(float cover) { FBlockAvg = cover; }

private:
    // The plan holds a paddock in no block: the paddocks' mean comes before the blocks'.
    bool paddocksFirst() const;
    float FBlockAvg = 0.0f;
};

// What the plan's and the blocks' logs hold on one day.
struct TCoverStatus {
    bool AnyFarmEvent = false;
    bool AnyFarmCover = false;
    bool AnyBlockEvents = false;
    bool AnyBlockCovers = false;
    void Clear() { *this = TCoverStatus(); }
    bool AnyEvents() const { return AnyFarmEvent || AnyBlockEvents; }
    bool AnyCovers() const { return AnyFarmCover || AnyBlockCovers; }
};

// The cover logs directly below a log, owned elsewhere; rebuilt by OnBuild after a touch.
class TCoverLogList {
public:
    using BuildHandler = std::function<void(TCoverLogList&)>;

    void SetOnBuild(BuildHandler handler) { FOnBuild = std::move(handler); }
    bool Intact() const { return FIntact; }
    void Touch() { FIntact = false; }
    // Builds the list when it is not intact.
    void Rebuild();

    void Add(TCoverLog* log) { FLogs.push_back(log); }
    void Clear() { FLogs.clear(); }
    int Count() const { return static_cast<int>(FLogs.size()); }
    bool Any() const { return !FLogs.empty(); }
    TCoverLog* GetLog(int i) const { return FLogs[static_cast<std::size_t>(i)]; }
    const std::vector<TCoverLog*>& Logs() const { return FLogs; }

    std::string LongestName() const;
    float TotArea() const;
    bool GetAllPresentOn(std::int32_t day) const;
    int GetNonEmptyCountOn(std::int32_t day) const;
    // At least a quarter of the logs have a reading on the day (an empty list has enough).
    bool GetEnoughOn(std::int32_t day) const;
    float GetMaxCoverOn(std::int32_t day) const;
    // Area-weighted over the logs with a reading on the day, summed in single precision.
    float GetMeanOn(std::int32_t day) const;
    float GetMeanHeightOn(std::int32_t day) const;
    float GetTotAreaOn(std::int32_t day) const;

protected:
    std::vector<TCoverLog*> FLogs;

private:
    BuildHandler FOnBuild;
    bool FIntact = false;
};

// A log list the cover screens sort.
class TSortableCoverLogList : public TCoverLogList {
public:
    std::int32_t Date = 0;
    bool Reverse = false;
    TCoverSort SortByKey() const { return FSortBy; }
    // The same key again reverses the order; another key sorts ascending. Then sorts.
    void SetSortBy(TCoverSort key);
    void FillFromLogList(const TCoverLogList& list);
    void Sort();

private:
    TCoverSort FSortBy = TCoverSort::csName;
};

// The dated cover readings of a paddock, a pastoral block or a plan (the owner, its parent),
// with the logs directly below it: a block's paddocks; a plan's paddocks and blocks. Points keep
// the order they were added in until sorted; look-ups take the first point of a day.
class TCoverLog : public TFarmList {
public:
    static const ClassInfo& Info;
    // Points of a paddock's log unless another point class is given.
    explicit TCoverLog(TUndoObject* parent, const ClassInfo* pointClass = nullptr);
    ~TCoverLog() override;

    TCoverPoint* GetPoint(int i) const { return static_cast<TCoverPoint*>(GetItem(i)); }
    // True from creation until the log is read from the tagged or JSON form.
    bool Empty() const { return FEmpty; }
    TCoverStatus& Status() { return FStatus; }

    TPaddock* OwnerPaddock() const;
    TPastoralBlock* OwnerBlock() const;
    TPlan* OwnerPlan() const;
    // The plan the owner belongs to.
    TPlan* Plan() const;
    // The log directly above: the block's (or, for a paddock in no block, the plan's) log for a
    // paddock, the plan's for a block, none for a plan.
    TCoverLog* ParentLog() const;
    TCoverLogList& Paddocks();
    TCoverLogList& Blocks();
    // The owner's handlers that fill the two lists.
    void SetOnBuildPaddocks(TCoverLogList::BuildHandler handler);
    void SetOnBuildBlocks(TCoverLogList::BuildHandler handler);

    TCoverPoint* GetByDate(std::int32_t day) const;
    bool GetAnyOn(std::int32_t day) const { return GetByDate(day) != nullptr; }
    // The day's first point; a new one appended and dated `day` when there is none.
    TCoverPoint* FindOrCreateOn(std::int32_t day);
    // The same for a cover the model works out. A new point holds no reading, so the owner's
    // results are left as they are; this log's and the log above's kept values are touched and
    // the farm learns that it changed. A day new to the plan's log reaches the plan as an edit
    // does: the plan's land periods start on its cover days.
    TCoverPoint* FindOrCreateComputedOn(std::int32_t day);
    float GetMassOn(std::int32_t day) const;
    float GetHeightOn(std::int32_t day) const;
    float GetDisplayMassOn(std::int32_t day) const;
    float GetDisplayHeightOn(std::int32_t day) const;
    TCoverFrom GetFromOn(std::int32_t day) const;
    bool GetMeasuredOnDate(std::int32_t day) const;
    void SetMassOn(std::int32_t day, float mass);
    void SetHeightOn(std::int32_t day, float height);
    float GetCoverByEndMonth(std::int32_t code, std::int32_t sub) const;
    bool GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const;
    // A mass above 0 is written on the part's last day, anything else deletes that day's point.
    void SetCoverByEndMonth(std::int32_t code, std::int32_t sub, float mass);
    bool GetAnyByMonth(std::int32_t code, std::int32_t sub) const;
    bool GetCanEditGrowth(std::int32_t code, std::int32_t sub) const;
    bool AnyMeasured() const;
    bool AnyComputed() const;
    bool AnyInDisplay() const;
    std::int32_t MostRecentDate() const;
    std::int32_t GetMostRecentDateBefore(std::int32_t day) const;
    std::int32_t GetMostRecentDateBefore1(std::int32_t day) const;
    // The latest day before `day`, after the run's start, with a mass; 0 when none.
    std::int32_t GetPreviousDate(std::int32_t day) const;
    // The same over days whose cover event is active.
    std::int32_t GetPreviousActiveDate(std::int32_t day) const;
    // kg DM/ha/day since the previous reading; -1 when it cannot be worked out.
    float GetNetGrowth(std::int32_t day) const;
    float GetApparentCover(std::int32_t day, float rate) const;
    // The farm net growth of every point, worked out once until the log changes.
    void CalculateNetGrowth();

    float GetAreaOn(std::int32_t day) const;
    float AreaTot() const;
    void SetAreaOn(std::int32_t day, float area);
    std::string Name() const;
    void SetName(std::string_view name);
    // "<none>" outside a pastoral block. Writing moves the owning paddock into the last pastoral
    // block of that name, or into the plan's paddocks in no block.
    std::string BlockName() const;
    void SetBlockName(std::string_view name);
    std::int32_t WalkOrder() const;
    void SetWalkOrder(std::int32_t order);
    std::int32_t Tag() const;
    void SetTag(std::int32_t tag);

    void DeleteOn(std::int32_t day, const TCoverPoint* except);
    void DeleteOn1(std::int32_t day, std::uint8_t source);
    // Deletes the day's points here and in every log below; with `purge`, then lets the plan's
    // log drop the day where nothing above the paddocks holds a cover.
    void DeleteByDate(std::int32_t day, bool purge);
    void PurgeByDate(std::int32_t day);
    // Re-dates the day here and below, each log once; what the new day held gives way.
    void ChangeDate(std::int32_t oldDate, std::int32_t newDate);
    void ClearExceptInitial();
    void ClearComputedCovers(std::int32_t day);
    void UpdateStatus(std::int32_t day);
    void UpdateAncestorsOn(std::int32_t day);
    void UpdateAncestors();
    void MoveYear(int years);
    void SortByDate();
    // Touches every point and marks both lists for rebuilding.
    void Touch();
    void TouchOn(std::int32_t day);
    // Counts touches of the whole log: a point's kept paddock mean is of one generation.
    std::uint64_t TouchGeneration() const { return FTouchGeneration; }

    void Change() override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    template <class Test>
    std::int32_t latestWhere(Test test) const;
    void redate(std::int32_t oldDate, std::int32_t newDate);
    void changeDateBelow(std::int32_t oldDate, std::int32_t newDate,
                         std::vector<const TCoverLog*>& done);

    TCoverLogList FPaddocks;
    TCoverLogList FBlocks;
    TCoverStatus FStatus;
    bool FEmpty = true;
    bool FNetGrowthIntact = false;
    std::uint64_t FTouchGeneration = 1;
};

}  // namespace verdane
