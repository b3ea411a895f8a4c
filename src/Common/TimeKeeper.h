#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// One named task of the task timer, with the time spent in it outside its children and how
// often it was started. Owns its children, in the order of their first start; Parent is a back
// link, null for the root. Tasks are never removed; their seconds and calls only grow.
class TTimeKeeperTask {
public:
    TTimeKeeperTask(std::string name, TTimeKeeperTask* parent)
        : Name(std::move(name)), Parent(parent) {}
    TTimeKeeperTask(const TTimeKeeperTask&) = delete;
    TTimeKeeperTask& operator=(const TTimeKeeperTask&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    TTimeKeeperTask& GetTask(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    // Own seconds plus those of every descendant.
    double TotalSeconds() const;
    // True for the root and for the last child of its parent.
    bool Last() const;
    // The indentation drawn before this task's line: three blanks under a last child, " | "
    // under one that has siblings after it.
    std::string Margin() const;

    // The child of that name (exact comparison), appended when there is none.
    TTimeKeeperTask& FindOrCreateTask(std::string_view name);
    void IncCalls() { ++Calls; }
    // Adds a time given in days.
    void IncTime(double days) { Seconds += days * 86400.0; }
    // Moves the own time of every task that has children into a new child "Other", so that the
    // time of such a task shows entirely through its children.
    void AddPlaceHolders();
    void Clear() { FList.clear(); }
    // AddPlaceHolders, then this task's line and those of its descendants, depth first:
    // margin, " +--", total seconds as "0.000" in the user's number format, the name, and the
    // calls in brackets when there were any.
    void WriteAll(std::ostream& out);

    double Seconds = 0;
    std::string Name;
    std::int32_t Calls = 0;
    TTimeKeeperTask* Parent;

private:
    std::vector<std::unique_ptr<TTimeKeeperTask>> FList;
};

// Measures where the program spends its time: code starting a costly step names it as a task;
// tasks nest, time goes to whichever task is current, and the tree is written as an indented
// listing. Time is read from the program's clock (local day numbers); the root "Session" is
// current whenever no task runs. Used on one thread only.
class TTimeKeeper {
public:
    TTimeKeeper();
    TTimeKeeper(const TTimeKeeper&) = delete;
    TTimeKeeper& operator=(const TTimeKeeper&) = delete;

    // The child of the current task with that name becomes current, its calls counted.
    void StartTask(std::string_view name);
    // The parent of the current task becomes current; the root stays current.
    void StopTask();
    void ChangeTask(std::string_view name);
    // Writes the tree to standard output, or to `out`.
    void WriteAll();
    void WriteAll(std::ostream& out);

    TTimeKeeperTask& Session() { return *m_session; }
    TTimeKeeperTask& Current() { return *m_current; }

private:
    // Gives the time since the last stamp to the current task, then stamps anew.
    void attributeTime();

    std::unique_ptr<TTimeKeeperTask> m_session;
    TTimeKeeperTask* m_current;
    double FTimeStamp;
};

// Starts a task for a scope and stops it in every outcome.
class TimedTask {
public:
    TimedTask(TTimeKeeper& keeper, std::string_view name) : m_keeper(keeper) {
        m_keeper.StartTask(name);
    }
    ~TimedTask() { m_keeper.StopTask(); }
    TimedTask(const TimedTask&) = delete;
    TimedTask& operator=(const TimedTask&) = delete;

private:
    TTimeKeeper& m_keeper;
};

}  // namespace verdane
