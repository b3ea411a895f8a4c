#pragma once

#include "Common/StoreObject.h"
#include "farm/ChangeTimer.h"
#include "farm/FarmTreeAccess.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TActionLog;
class TAggregatePlan;
class TCalendar;
class CloudStateAccess;
class TCloudData;
class TFarm;
class TFarmContext;
class TMobCluster;
class TPeriodList;
class TStability;
class TPastureLibrary;
class TProxy;
class TTimeKeeper;

namespace farms {
class TFarmList;
}

// The root of the object tree: the open farms and what concerns them all at once (which farm is
// current, the calendar spanning them, comparison captions, the combined plan, the debounced
// change notification that refreshes the interface). One process root lives for the whole
// program (see OpenFarms.h); cloud, import, extend and bulk-export code make short-lived roots
// marked Temporary, whose changes never start the change timer. The root owns everything it
// creates; it is never written to a file.
class TFarmData : public TStoreObject, public OpenFarmsAccess {
public:
    using TNotifyEvent = std::function<void(TFarmData& sender)>;

    static const ClassInfo& Info;
    explicit TFarmData(TUndoObject* parent);
    ~TFarmData() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    char Code() const override { return 'A'; }
    std::string Caption() const override { return {}; }
    bool CanDelete() const override { return false; }
    bool CanDuplicate() const override { return false; }
    bool CanRename() const override { return false; }

    // Passes the change up; then, unless the root is suppressed, suspended, being created or
    // temporary, ratifies the last undo-log entry and restarts the 100 ms change timer, so that a
    // burst of changes gives one tick.
    void Change() override;

    farms::TFarmList& Farms() const { return *FFarms; }
    TCalendar& Cal() const { return *FCal; }
    TAggregatePlan& Combined() const { return *FCombined; }
    TMobCluster& Cluster() const { return *FCluster; }
    // The cluster's stability tracker, into which every part of the model reports differences.
    TStability& Stability() const;
    // Defined with the cloud state in the cloud library: callers link it, and with it the
    // registration of the factory that made the state.
    TCloudData& Cloud() const;
    TProxy& Proxy() const { return *FProxy; }
    TPastureLibrary& PastureLibrary() const { return *FPastureLibrary; }
    TTimeKeeper& TimeKeeper() const { return *FTimeKeeper; }
    TActionLog& ActionLog() const { return *FActionLog; }
    ChangeTimer& Timer() const { return *FChangeTimer; }

    bool Any() const;
    bool None() const { return !Any(); }
    // The current farm, repaired on every read: nullptr with no farm open, else the first farm
    // when exactly one is open or the stored one is not open.
    TFarm* Current();
    // Written directly by the selection.
    void SetCurrent(TFarm* farm) { FCurrent = farm; }
    TFarm* NextCurrent() const;
    // The context of the first open farm, else the root's default context (region 0).
    TFarmContext& Context() const;
    std::int32_t EarliestStartYear() const;
    // Some farm's run does not cover the root's display range.
    bool RangeWarning() const;
    bool AllSaved() const;
    bool AllSameFarm() const;
    bool HideMinCover() const;

    TFarm* AddFarm();
    void CloseCurrent();
    void CloseAll();
    void MarkAllAsSaved();
    void TouchAll();
    void TouchAllFinancial();
    void RebuildIcons();
    void RefreshSets();
    void StatusChanged();
    // Aligns the calendars of the open farms and spans the root calendar over them.
    void UpdateCalendar();
    // The comparison captions of the farms included in reports.
    void BuildCompareNames();
    // Three passes over every mob of every enterprise of every plan of every open farm: transfers
    // in lose their matched mark, transfers out update their counterparts, and transfers in
    // whose counterpart is gone are deleted.
    void ResolveAllTransfers();
    // The herd run's entry, never called directly: a farm unit's list of a mob is built from the
    // mob's whole-mob results without a run; for the whole-mob list the cluster is built around
    // the mob and run with the root's change notice suppressed, and the tree events follow a run
    // that succeeded.
    void RunMobs(TPeriodList& sender);
    // The fill handler of every mob's mob-period list set: RunMobs of the root above the mob.
    // Without a root a whole-mob list stays stale.
    static void HerdRun(TPeriodList& sender);
    // An enterprise of some open farm is not dairy.
    bool AnyNonDairy() const;
    bool GetAnyBySpecies(TSpeciesSet species) const;

    bool AlignYears() const { return FAlignYears; }
    void SetAlignYears(bool on);
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool on) { FExpanded = on; }
    bool Temporary() const { return FTemporary; }
    void SetTemporary(bool on) { FTemporary = on; }
    bool TempUK() const { return FTempUK; }
    void SetTempUK(bool on) { FTempUK = on; }
    bool Fieldays() const { return FFieldays; }
    void SetFieldays(bool on) { FFieldays = on; }
    bool Calibrating() const { return FCalibrating; }
    void SetCalibrating(bool on) { FCalibrating = on; }
    bool TreeChanged() const { return FTreeChanged; }
    void SetTreeChanged(bool on) { FTreeChanged = on; }
    bool TreeAddedTo() const { return FTreeAddedTo; }
    void SetTreeAddedTo(bool on) { FTreeAddedTo = on; }
    const std::string& LastUsedDir() const { return FLastUsedDir; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    // After a worker thread gave the model back: the combined plan forgets its results when a
    // change was recorded meanwhile (the worker starts no timer), and the status and tree events
    // held back meanwhile are raised.
    void WorkerChangesDone();
    // The change event at once, without the timer: after a process-wide setting changed.
    void FireOnChange() {
        if (FOnChange) FOnChange(*this);
    }
    void SetOnStatusChange(TNotifyEvent handler) { FOnStatusChange = std::move(handler); }
    void SetOnTreeChange(TNotifyEvent handler) { FOnTreeChange = std::move(handler); }
    void SetOnTreeRebuild(TNotifyEvent handler) { FOnTreeRebuild = std::move(handler); }

    // OpenFarmsAccess.
    void SetLastUsedDir(std::string_view folder) override { FLastUsedDir = folder; }
    std::string CloudUserName() const override;

private:
    void ChangeTimerTimer();

    std::unique_ptr<ChangeTimer> FChangeTimer;
    bool FChangedOnWorker = false;
    bool FStatusChangedOnWorker = false;
    bool FTreeChangedOnWorker = false;
    bool FTreeAddedOnWorker = false;
    bool FCreating = true;
    TFarm* FCurrent = nullptr;
    bool FExpanded = true;
    std::unique_ptr<farms::TFarmList> FFarms;
    std::unique_ptr<TCalendar> FCal;
    std::unique_ptr<TFarmContext> FContext;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnStatusChange;
    TNotifyEvent FOnTreeChange;
    TNotifyEvent FOnTreeRebuild;
    bool FTreeChanged = false;
    bool FTreeAddedTo = false;
    bool FTemporary = false;
    std::unique_ptr<TActionLog> FActionLog;
    std::unique_ptr<TProxy> FProxy;
    std::unique_ptr<TAggregatePlan> FCombined;
    std::unique_ptr<TMobCluster> FCluster;
    std::string FLastUsedDir;
    bool FFieldays = false;
    bool FCalibrating = false;
    std::unique_ptr<CloudStateAccess> FCloudData;
    std::unique_ptr<TPastureLibrary> FPastureLibrary;
    bool FAlignYears = false;
    std::unique_ptr<TTimeKeeper> FTimeKeeper;
    bool FTempUK = false;
};

}  // namespace verdane
