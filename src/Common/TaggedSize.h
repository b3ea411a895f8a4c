#pragma once

#include <cstddef>
#include <functional>

namespace verdane {

class TUndoObject;

// The size of an object's generic tagged body, with sizeOf giving each written child's size:
// so an owner that changes children only while it writes them can tell the size it will write
// without making the change.
std::size_t TaggedChildrenSize(const TUndoObject& object,
                               const std::function<std::size_t(const TUndoObject& child)>& sizeOf);

}  // namespace verdane
