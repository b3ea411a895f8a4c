/*
 * Keeps each point in its own allocation, so a reference from Add or GetPoint stays valid while
 * the list grows, until Clear.
 */
#include "pasture/SolutionPoint.h"

#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

TSolutionPoint& TSolutionPointList::Add() {
    return *FList.emplace_back(std::make_unique<TSolutionPoint>());
}

TSolutionPoint& TSolutionPointList::GetPoint(int i) {
    while (Count() <= i) Add();
    return *FList[static_cast<std::size_t>(i)];
}

void TSolutionPointList::ReadStream(MemoryStream& s) {
    Clear();
    const std::int32_t count = s.ReadInt32();
    // Dividing the bytes left, not multiplying the count, cannot overflow; 10 bytes left allow a
    // count of 2.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / sizeof(float))
        throw StreamReadError();
    FList.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) Add().SetValue(s.ReadSingle());
}

void TSolutionPointList::WriteStream(MemoryStream& s) const {
    s.WriteInt32(Count());
    for (const auto& point : FList) s.WriteSingle(point->Value());
}

}  // namespace verdane
