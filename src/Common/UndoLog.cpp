/*
 * Records edits as time-stamped entries and reports them to two optional handlers. Add appends an
 * entry stamped by UndoNow, and Ratify confirms it; until then the LastRatified queries, which all
 * go through one backward search, look past it. Purge trims the old end of the list and Undo the
 * recent end, both by begin time.
 */
#include "Common/UndoLog.h"

#include "Common/UndoClock.h"
#include "platform/rtl/ProcessState.h"

#include <algorithm>

namespace verdane {

// An entry with no action, element "Cow" and operand "Sale" gives "Edit Cow for Sale".
std::string TUndoLogItem::Caption() const {
    std::string caption = Action();
    if (!FElement.empty()) caption += " " + FElement;
    if (!FOperand.empty()) caption += " for " + FOperand;
    return caption;
}

TUndoLog::~TUndoLog() {
    FOnChange = nullptr;
}

void TUndoLog::Add(std::string_view action, std::string_view element, std::string_view operand) {
    // Checking the last entry is enough, because this drop keeps more than one pending entry from
    // building up.
    if (!FList.empty() && !FList.back()->Ratified()) FList.pop_back();
    FList.push_back(std::make_unique<TUndoLogItem>(UndoNow(), std::string(action),
                                                   std::string(element), std::string(operand)));
}

bool TUndoLog::AddIfNew(std::string_view action, std::string_view element,
                        std::string_view operand) {
    // With nothing ratified yet, the comparison is against three empty strings, so a call with all
    // arguments empty adds nothing.
    const TUndoLogItem* last = lastRatified();
    const std::string lastAction = last ? last->Action() : std::string();
    const std::string lastElement = last ? last->Element() : std::string();
    const std::string lastOperand = last ? last->Operand() : std::string();
    if (action == lastAction && element == lastElement && operand == lastOperand) return false;
    Add(action, element, operand);
    return true;
}

void TUndoLog::Ratify() {
    // Stopping at an already ratified entry means repeated calls notify only once per edit.
    if (FNoRatify || FList.empty() || FList.back()->Ratified()) return;
    // Marked before the handlers run, so that a handler asking for the last ratified entry gets
    // this one.
    FList.back()->SetRatified(true);
    if (FOnRatify) FOnRatify(*this, FList.back()->Caption());
    changed();
}

void TUndoLog::Purge(double before) {
    std::erase_if(FList, [before](const auto& item) { return item->Began() < before; });
    changed();
}

void TUndoLog::Undo(double backTo) {
    // Undoing to an entry's own begin time removes that entry too, whereas Purge with the same
    // time keeps it.
    std::erase_if(FList, [backTo](const auto& item) { return item->Began() >= backTo; });
    changed();
}

void TUndoLog::Clear() {
    FList.clear();
    changed();
}

void TUndoLog::changed() {
    if (FOnChange) FOnChange(*this);
}

int TUndoLog::RatifiedCount() const {
    return static_cast<int>(std::count_if(FList.begin(), FList.end(),
                                          [](const auto& item) { return item->Ratified(); }));
}

const TUndoLogItem* TUndoLog::GetRatifiedItem(int i) const {
    // The index counts down only on ratified entries, so a negative one never matches and gives
    // nullptr.
    for (const auto& item : FList)
        if (item->Ratified() && i-- == 0) return item.get();
    return nullptr;
}

const TUndoLogItem* TUndoLog::lastRatified() const {
    for (auto it = FList.rbegin(); it != FList.rend(); ++it)
        if ((*it)->Ratified()) return it->get();
    return nullptr;
}

double TUndoLog::LastRatifiedDate() const {
    const TUndoLogItem* last = lastRatified();
    return last ? last->Began() : 0.0;
}

std::string TUndoLog::LastRatifiedMessage() const {
    const TUndoLogItem* last = lastRatified();
    return last ? last->Caption() : std::string();
}

std::string TUndoLog::LastRatifiedAction() const {
    const TUndoLogItem* last = lastRatified();
    return last ? last->Action() : std::string();
}

std::string TUndoLog::LastRatifiedElement() const {
    const TUndoLogItem* last = lastRatified();
    return last ? last->Element() : std::string();
}

std::string TUndoLog::LastRatifiedOperand() const {
    const TUndoLogItem* last = lastRatified();
    return last ? last->Operand() : std::string();
}

TUndoLog& UndoLog() {
    static TUndoLog log;
    return log;
}

namespace {

[[maybe_unused]] const bool undoLogResetRegistered = RegisterProcessStateReset("UndoLog", [] {
    // Clear still calls the change handler, which this reset leaves set.
    UndoLog().Clear();
    UndoLog().SetOnRatify(nullptr);
    UndoLog().SetNoRatify(false);
});

}  // namespace

}  // namespace verdane
