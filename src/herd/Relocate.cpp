/*
 * Holds one move of mob animals as an event, and the list for moves a run makes itself. Direction,
 * measure and value are undo children that go to the stream; the number moved and live weight are
 * plain results, from which the caption and carcass weight are worked out on each call.
 */
#include "herd/Relocate.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "herd/EventCarcass.h"

namespace verdane {

const ClassInfo& TRelocate::Info = RegisterClass<TRelocate>("TRelocate", 'T');

namespace {

// From this version a relocation stores its direction; older ones all send off.
constexpr std::int16_t DirectionVersion = 6518;

}  // namespace

TRelocate::TRelocate(TUndoObject* parent)
    : TMobEvent(parent), FDirection(this), FMeasure(this), FValue(this) {
    Clear();
}

const ChildTable& TRelocate::Children() {
    static const ChildTable table(TMobEvent::Children(),
                                  {{"Direction", 6, &ChildOf<&TRelocate::FDirection>},
                                   {"Measure", 7, &ChildOf<&TRelocate::FMeasure>},
                                   {"Value", 8, &ChildOf<&TRelocate::FValue>}});
    return table;
}

void TRelocate::Clear() {
    SetDirection(TRelocateDirection::rdSendOff);
    SetMeasure(TRelocateMeasure::rmNone);
    FValue.SetValue(0);
    FNumMoved = 0;
    FLiveWt = 0;
}

std::string TRelocate::Caption() const {
    const char* verb = "Send Off ";
    if (Direction() == TRelocateDirection::rdBringBack)
        verb = "Bring Back ";
    else if (Direction() == TRelocateDirection::rdSetTo)
        verb = "Set to ";
    return verb + std::to_string(FNumMoved);
}

float TRelocate::CarcWt() const {
    return EventCarcassWt(*this, FLiveWt);
}

void TRelocate::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    FDirection.WriteStream(s);
    FMeasure.WriteStream(s);
    FValue.WriteStream(s);
}

void TRelocate::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    // A stream of version 6517 has no direction byte, so reading one would swallow the measure and
    // shift what follows. Setting the direction outright keeps a reused object from holding its
    // former one.
    if (ReadFileVersion() >= DirectionVersion)
        FDirection.ReadStream(s);
    else
        SetDirection(TRelocateDirection::rdSendOff);
    FMeasure.ReadStream(s);
    FValue.ReadStream(s);
}

TAutoRelocateList::TAutoRelocateList(TUndoObject* parent) : TUndoObject(parent) {
    SetSuppressed(true);
}

TAutoRelocateList::~TAutoRelocateList() = default;

TRelocate* TAutoRelocateList::Add() {
    FList.push_back(std::make_unique<TRelocate>(this));
    // Each relocation is a separate heap object, so this pointer stays good while the vector
    // grows, until Clear or the list's end.
    return FList.back().get();
}

}  // namespace verdane
