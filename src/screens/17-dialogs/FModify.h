#pragma once

#include "controls/model/PopupMenuModel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace verdane {

class TFarmData;
class TMonthlySingle;
class TPlan;
class TModify;
class TfrmModify;

// Two curves over the display months: number 1 against the left axis, number 2 against the
// right. Each holds, per month code, the value at the month's start and at its end.
class TModifyProfile {
public:
    TModifyProfile();
    ~TModifyProfile();
    TModifyProfile(const TModifyProfile&) = delete;
    TModifyProfile& operator=(const TModifyProfile&) = delete;

    // Another curve number reads 0 and writes nothing.
    float GetStartValue(int n, std::int32_t code) const;
    void SetStartValue(int n, std::int32_t code, float value);
    float GetEndValue(int n, std::int32_t code) const;
    void SetEndValue(int n, std::int32_t code, float value);

private:
    std::unique_ptr<TMonthlySingle> FStartValue1;
    std::unique_ptr<TMonthlySingle> FEndValue1;
    std::unique_ptr<TMonthlySingle> FStartValue2;
    std::unique_ptr<TMonthlySingle> FEndValue2;
};

// One listed object of a tool: its caption, tick and the profiles before and after the run.
class TModifyObject {
public:
    TModifyObject() = default;
    virtual ~TModifyObject() = default;
    TModifyObject(const TModifyObject&) = delete;
    TModifyObject& operator=(const TModifyObject&) = delete;

    // The maximum of the plot's left axis for this object.
    virtual float RangeMax() const = 0;

    TModifyProfile& After() { return FAfter; }
    TModifyProfile& Before() { return FBefore; }
    std::string Name;
    bool Selected = false;
    int ImageIndex = -1;

private:
    TModifyProfile FAfter;
    TModifyProfile FBefore;
};

// What a search reads and changes of its plan. The workers implement it over the plan; tests
// script it.
class TModifyAccess {
public:
    virtual ~TModifyAccess() = default;
    virtual bool MonthFeasible(std::int32_t code) = 0;
    virtual bool DisplayFeasible() = 0;
    // Takes a snapshot of the plan and answers the moment to undo back to.
    virtual double Snapshot() = 0;
    virtual void UndoTo(double moment) = 0;
};

// The worker of a tool: its items, the search (Execute, run on the worker thread) and the
// progress it reports. The thread itself is the dialog's host.
class TModify {
public:
    using TNotifyEvent = std::function<void(TModify& sender)>;

    TModify() = default;
    virtual ~TModify() = default;
    TModify(const TModify&) = delete;
    TModify& operator=(const TModify&) = delete;

    TPlan* Plan() const { return FPlan; }
    void SetPlan(TPlan* plan) { FPlan = plan; }

    void Add(std::unique_ptr<TModifyObject> item) { FList.push_back(std::move(item)); }
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TModifyObject* GetItem(int index) const {
        return FList.at(static_cast<std::size_t>(index)).get();
    }

    const TNotifyEvent& OnProgress() const { return FOnProgress; }
    void SetOnProgress(TNotifyEvent handler) { FOnProgress = std::move(handler); }
    float ProgressPos() const { return FProgressPos.load(std::memory_order_relaxed); }
    void SetProgressPos(float pos) { FProgressPos.store(pos, std::memory_order_relaxed); }

    // Asks the thread body to end; the tools that look at it end soon after.
    void Terminate() { FTerminated.store(true, std::memory_order_release); }
    bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }

    // Guards the items' profiles: UpdateDisplayData writes them under it, the plot reads them
    // under it.
    std::mutex& ProfileLock() { return FProfileLock; }

    // Set by a search that found the tool's target cannot be met and left the plan as it was;
    // the dialog tells the user this in place of the feasibility. Written by the thread body
    // before it ends, read after.
    const std::string& Unmet() const { return FUnmet; }
    void SetUnmet(std::string text) { FUnmet = std::move(text); }

    virtual bool AnySelected() const;
    // Creates the items and fills their Before profiles.
    virtual void FillObjectList() = 0;
    // Refills every item's After profile from the plan, then raises OnProgress.
    virtual void UpdateDisplayData() = 0;
    // The thread body.
    virtual void Execute() = 0;

protected:
    // Raises OnProgress when one is assigned.
    void Progress();

private:
    TPlan* FPlan = nullptr;
    std::vector<std::unique_ptr<TModifyObject>> FList;
    TNotifyEvent FOnProgress;
    std::atomic<float> FProgressPos{0.0f};
    std::atomic<bool> FTerminated{false};
    std::mutex FProfileLock;
    std::string FUnmet;
};

using TModifyClass = std::function<std::unique_ptr<TModify>()>;

// How the dialog runs its worker: the window half on a thread of its own, with the worker's
// events handed to the interface thread; tests may run it however they script.
class TModifyThreadHost {
public:
    virtual ~TModifyThreadHost() = default;
    // Starts body on the worker thread; ended runs on the interface thread after it.
    virtual void Start(std::function<void()> body, std::function<void()> ended) = 0;
    // Runs work on the interface thread (at once when called there).
    virtual void Deliver(std::function<void()> work) = 0;
    // Waits on the interface thread until ended has run, delivering meanwhile.
    virtual void WaitUntilEnded() = 0;
};

// One display month as the plot paints it: its code and its day span from the range's start.
struct TModifyPlotMonth {
    std::int32_t Code = 0;
    std::int32_t DayFrom = 0;
    std::int32_t DayTo = 0;
};

// One point of a curve of the plot: day and value, and whether it sits one pixel higher.
struct TModifyPlotPoint {
    float Day = 0;
    float Value = 0;
    bool Lifted = false;
};

// A curve of the plot: red for After, black for Before; dotted for the right axis.
struct TModifyPlotCurve {
    bool After = false;
    int Axis = 1;
    std::vector<TModifyPlotPoint> Points;
};

// One row of the object list.
struct TModifyListRow {
    std::string Caption;
    int ImageIndex = -1;
    TModifyObject* Item = nullptr;
    bool Checked = false;
};

enum class TModifyState : std::uint8_t { Ready, Running, Finished };

// The auto-adjust dialog: the object list with its ticks, the plot of the highlighted object,
// Go, OK and Cancel, and the worker run between them as one undoable edit. A tool derives its
// dialog from it and sets itself up in InitTool; the window half shows it.
class TfrmModify {
public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 422;
    static constexpr int ListWidth = 188;
    static constexpr const char* LayoutName = "Modify";

    TfrmModify();
    virtual ~TfrmModify();
    TfrmModify(const TfrmModify&) = delete;
    TfrmModify& operator=(const TfrmModify&) = delete;

    TPlan* Plan = nullptr;

    // Runs the tool on Plan; returns when the dialog has closed.
    void Execute();

    virtual void FormShow();
    virtual void btnGoClick();
    virtual void InitTool() = 0;
    virtual void DataProgress();
    virtual void DataTerminate();

    // "Warning: Actual covers will be deleted." when a cover point lies in a display month;
    // false when the user refuses.
    bool CheckCovers();
    // The list click: ticks back to the items once Go was pressed, then the items take the
    // ticks, Go's enabling and the plot's visibility follow.
    void ListView1Click();
    void btnOKClick();
    void btnCancelClick();
    // Whether the dialog may close now (not while the worker runs).
    bool FormCloseQuery() const { return !FRunning; }
    // Opens the popup: the enterprise captions of the highlighted mob.
    void PopupMenu1Popup();

    // The curves the plot paints for the highlighted item (none without one), read under the
    // worker's profile lock.
    std::vector<TModifyPlotCurve> PlotCurves();
    float LeftAxisMax();

    TModifyState State() const;
    TModify* Data() const { return FData.get(); }
    TModifyObject* Selected() const { return FSelected; }
    const std::string& ObjectName() const { return FObjectName; }
    const std::string& YAxisLabel1() const { return FYAxisLabel1; }
    const std::string& YAxisLabel2() const { return FYAxisLabel2; }
    const std::string& BottomCaption() const { return FBottomCaption; }
    const std::vector<TModifyPlotMonth>& PlotMonths() const { return FPlotMonths; }
    std::int32_t PlotDays() const { return FPlotDays; }
    std::int32_t PlotStartMonth() const { return FPlotStartMonth; }

    // The controls as plain state, mirrored by the window half.
    std::string Caption;
    std::string LabelHelp;
    std::vector<TModifyListRow> ListView1;
    int ItemIndex = -1;
    bool btnGoEnabled = false;
    bool btnGoVisible = true;
    bool btnOKVisible = false;
    bool btnCancelVisible = false;
    bool PlotVisible = false;
    std::string TopAxisCaption;
    bool ProgressBarVisible = false;
    int ProgressBarPosition = 0;
    bool RightAxisVisible = false;
    std::vector<std::pair<std::string, bool>> Legend;  // caption, red
    PopupMenuModel PopupMenu1;
    static constexpr int itmSelectAll = 0;
    static constexpr int itmSelectEnterprise = 1;
    static constexpr int itmBar = 2;
    static constexpr int itmClearAll = 3;
    static constexpr int itmClearEnterprise = 4;

    void itmSelectAllClick() { setAllTicks(true); }
    void itmClearAllClick() { setAllTicks(false); }
    void itmSelectEnterpriseClick() { setEnterpriseTicks(true); }
    void itmClearEnterpriseClick() { setEnterpriseTicks(false); }

    void SetThreadHost(TModifyThreadHost* host) { m_host = host; }

protected:
    // Shows the dialog modally; returns when it has closed. The window half shows its widget.
    virtual void ShowModal() = 0;
    // Closes the dialog (after OK or Cancel).
    virtual void Close() = 0;
    // The window half repaints: the plot after progress, the list after a state change.
    virtual void RepaintPlot() {}
    virtual void RepaintList() {}
    // Asks OK or Cancel of the text; true for OK.
    virtual bool ConfirmWarning(const std::string& text);

    TModifyClass FModifyClass;
    std::string FObjectName;
    std::string FActionName;
    std::string FUndoString;
    std::string FYAxisLabel1;
    std::string FYAxisLabel2;
    std::string FBottomCaption;

private:
    void setAllTicks(bool on);
    void setEnterpriseTicks(bool on);
    void startWorker();
    void copyDisplay();

    bool FRunning = false;
    bool FFinished = false;
    double FTimeStamp = 0;
    std::function<void(TFarmData&)> FTmpEvent;
    std::unique_ptr<TModify> FData;
    TModifyObject* FSelected = nullptr;
    TModifyThreadHost* m_host = nullptr;
    std::vector<TModifyPlotMonth> FPlotMonths;
    // Each row's enterprise (its mob's, for a list of mobs) and its name.
    std::vector<std::pair<const void*, std::string>> m_rowEnterprises;
    std::int32_t FPlotDays = 0;
    std::int32_t FPlotStartMonth = 1;
};

}  // namespace verdane
