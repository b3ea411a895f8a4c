/*
 * Measures how long nested tasks take and prints them as a tree. Each start or stop charges the
 * time since the last stamp to the current task, then moves the current pointer down to a child or
 * up to the parent. A task's own time is held apart from its children's, and totals are summed on
 * demand. Listing changes the tree, as it moves own time into "Other" children.
 */
#include "Common/TimeKeeper.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/FormatFloat.h"

#include <iostream>

namespace verdane {

double TTimeKeeperTask::TotalSeconds() const {
    double total = Seconds;
    for (const auto& child : FList) total += child->TotalSeconds();
    return total;
}

bool TTimeKeeperTask::Last() const {
    return Parent == nullptr || Parent->FList.back().get() == this;
}

// Each level adds a bar while its parent has siblings still to be printed below, and blanks once
// the parent is the last.
std::string TTimeKeeperTask::Margin() const {
    if (Parent == nullptr) return {};
    return Parent->Margin() + (Parent->Last() ? "   " : " | ");
}

// Searches direct children only, so the same name under two parents makes two tasks. The list
// holds pointers, so references to tasks stay valid when it grows.
TTimeKeeperTask& TTimeKeeperTask::FindOrCreateTask(std::string_view name) {
    for (const auto& child : FList) {
        if (child->Name == name) return *child;
    }
    FList.push_back(std::make_unique<TTimeKeeperTask>(std::string(name), this));
    return *FList.back();
}

void TTimeKeeperTask::AddPlaceHolders() {
    for (const auto& child : FList) child->AddPlaceHolders();
    // A task with 2 of its own and a child of 3 ends with 0, the child of 3 and an "Other" of 2:
    // the total stays 5. WriteAll repeats this call for each child, which adds nothing more
    // because Seconds is then 0.
    if (Seconds > 0 && !FList.empty()) {
        // Always a new child: an "Other" of an earlier listing keeps what it had.
        FList.push_back(std::make_unique<TTimeKeeperTask>("Other", this));
        FList.back()->Seconds = Seconds;
        Seconds = 0;
    }
}

void TTimeKeeperTask::WriteAll(std::ostream& out) {
    AddPlaceHolders();
    out << Margin() << " +--" << FormatFloat("0.000", TotalSeconds()) << ' ' << Name;
    if (Calls > 0) out << " (" << Calls << ')';
    out << '\n';
    for (const auto& child : FList) child->WriteAll(out);
}

TTimeKeeper::TTimeKeeper()
    : m_session(std::make_unique<TTimeKeeperTask>("Session", nullptr)),
      m_current(m_session.get()),
      FTimeStamp(Now()) {
    m_session->Calls = 1;
}

void TTimeKeeper::attributeTime() {
    // One clock reading serves as both the end of this span and the start of the next, so no time
    // falls between them.
    const double now = Now();
    m_current->IncTime(now - FTimeStamp);
    FTimeStamp = now;
}

void TTimeKeeper::StartTask(std::string_view name) {
    // Must come before the switch, or the time spent so far would be charged to the new task.
    attributeTime();
    m_current = &m_current->FindOrCreateTask(name);
    m_current->IncCalls();
}

void TTimeKeeper::StopTask() {
    attributeTime();
    // The session has no parent, so a surplus stop leaves it current.
    if (m_current->Parent != nullptr) m_current = m_current->Parent;
}

void TTimeKeeper::ChangeTask(std::string_view name) {
    StopTask();
    StartTask(name);
}

void TTimeKeeper::WriteAll() {
    WriteAll(std::cout);
}

void TTimeKeeper::WriteAll(std::ostream& out) {
    m_session->WriteAll(out);
    out.flush();
}

}  // namespace verdane
