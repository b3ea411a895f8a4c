#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// One edit as the user sees it: what was done, to what and for what, and when it began.
class TUndoLogItem {
public:
    TUndoLogItem(double began, std::string action, std::string element, std::string operand)
        : FBegan(began),
          FAction(std::move(action)),
          FElement(std::move(element)),
          FOperand(std::move(operand)) {}

    double Began() const { return FBegan; }
    // "Edit" when no action was given.
    std::string Action() const { return FAction.empty() ? "Edit" : FAction; }
    const std::string& Element() const { return FElement; }
    const std::string& Operand() const { return FOperand; }
    bool Ratified() const { return FRatified; }
    void SetRatified(bool on) { FRatified = on; }
    // Action, then " " and the element, then " for " and the operand (each when not empty).
    std::string Caption() const;

private:
    double FBegan;
    std::string FAction;
    std::string FElement;
    std::string FOperand;
    bool FRatified = false;
};

// The user-visible list of edits. An entry is added unratified before an edit and ratified when
// the edit changed something; an unratified entry is dropped by the next addition. Undo rolls
// the tree back to an entry's moment; the log only supplies moments and captions.
// Invariant: at most one entry is unratified, and it is the last one.
class TUndoLog {
public:
    using TNotifyEvent = std::function<void(TUndoLog& sender)>;
    using TRatifyEvent = std::function<void(TUndoLog& sender, const std::string& text)>;

    TUndoLog() = default;
    ~TUndoLog();
    TUndoLog(const TUndoLog&) = delete;
    TUndoLog& operator=(const TUndoLog&) = delete;

    void Add(std::string_view action, std::string_view element, std::string_view operand);
    // Adds only when the arguments differ from the last ratified entry; answers whether it did.
    bool AddIfNew(std::string_view action, std::string_view element, std::string_view operand);
    void Ratify();
    // Removes entries that began strictly before `before`.
    void Purge(double before);
    // Removes entries that began at or after `backTo`.
    void Undo(double backTo);
    void Clear();

    int Count() const { return static_cast<int>(FList.size()); }
    const TUndoLogItem& GetItem(int i) const { return *FList[static_cast<std::size_t>(i)]; }
    int RatifiedCount() const;
    // The i-th ratified entry, oldest first; nullptr when there are not that many.
    const TUndoLogItem* GetRatifiedItem(int i) const;
    double LastRatifiedDate() const;
    std::string LastRatifiedMessage() const;
    std::string LastRatifiedAction() const;
    std::string LastRatifiedElement() const;
    std::string LastRatifiedOperand() const;

    bool NoRatify() const { return FNoRatify; }
    void SetNoRatify(bool on) { FNoRatify = on; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    void SetOnRatify(TRatifyEvent handler) { FOnRatify = std::move(handler); }

private:
    const TUndoLogItem* lastRatified() const;
    void changed();

    std::vector<std::unique_ptr<TUndoLogItem>> FList;
    TNotifyEvent FOnChange;
    TRatifyEvent FOnRatify;
    bool FNoRatify = false;
};

// The process's one undo log.
TUndoLog& UndoLog();

// Switches ratifying off for a scope (model runs), restoring the previous setting.
class NoRatifyGuard {
public:
    explicit NoRatifyGuard(TUndoLog& log) : m_log(log), m_previous(log.NoRatify()) {
        log.SetNoRatify(true);
    }
    ~NoRatifyGuard() { m_log.SetNoRatify(m_previous); }
    NoRatifyGuard(const NoRatifyGuard&) = delete;
    NoRatifyGuard& operator=(const NoRatifyGuard&) = delete;

private:
    TUndoLog& m_log;
    bool m_previous;
};

}  // namespace verdane
