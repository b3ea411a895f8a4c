/*
 * Sets up the dry-off settings and their event list. The two day counts are exposed as children
 * through the table, while the events stay out of it and are reached through the list, which owns
 * each event it adds.
 */
#include "herd/AutoDryOff.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TAutoDryOffEvent::Info = RegisterClass<TAutoDryOffEvent>("TAutoDryOffEvent", 'T');
const ClassInfo& TAutoDryOff::Info = RegisterClass<TAutoDryOff>("TAutoDryOff");

TAutoDryOffEventList::TAutoDryOffEventList(TUndoObject* parent) : TUndoObject(parent) {
    SetSuppressed(true);
}

TAutoDryOffEventList::~TAutoDryOffEventList() = default;

TAutoDryOffEvent* TAutoDryOffEventList::Add() {
    FList.push_back(std::make_unique<TAutoDryOffEvent>(this));
    // The caller only borrows this pointer: it survives further adds, because the vector holds
    // pointers, but not Clear.
    return FList.back().get();
}

TAutoDryOff::TAutoDryOff(TUndoObject* parent)
    : TUndoObject(parent),
      FDaysBeforeCalving(this),
      FDaysAfterCalving(this),
      FEvents(std::make_unique<TAutoDryOffEventList>(this)) {
    FDaysBeforeCalving.SetValue(60);
    FDaysAfterCalving.SetValue(300);
    FDaysAfterCalving.SetExists(false);
}

TAutoDryOff::~TAutoDryOff() = default;

const ChildTable& TAutoDryOff::Children() {
    static const ChildTable table{
        {"DaysBeforeCalving", 0, &ChildOf<&TAutoDryOff::FDaysBeforeCalving>},
        {"DaysAfterCalving", 1, &ChildOf<&TAutoDryOff::FDaysAfterCalving>}};
    return table;
}

void TAutoDryOff::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    // Set after the base read, so a read that throws leaves the settings marked empty.
    FEmpty = false;
}

}  // namespace verdane
