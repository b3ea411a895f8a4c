#include "Common/TaggedSize.h"

#include "Common/UndoObject.h"

namespace verdane {

std::size_t TaggedChildrenSize(const TUndoObject& object,
                               const std::function<std::size_t(const TUndoObject& child)>& sizeOf) {
    std::size_t count = 0;
    std::size_t total = 0;
    const int n = object.ChildCount();
    for (int i = 0; i < n; ++i) {
        const TUndoObject* child = object.GetChild(i);
        // Written as the generic walk writes: every child there is, but legacy-only ones.
        if (!child || child->Legacy()) continue;
        ++count;
        const std::size_t size = sizeOf(*child);
        total +=
            static_cast<std::size_t>(TUndoObject::SizeOfInt(static_cast<std::uint32_t>(size))) +
            static_cast<std::size_t>(
                TUndoObject::SizeOfInt(static_cast<std::uint32_t>(object.GetChildID(i)))) +
            size;
    }
    return total +
           static_cast<std::size_t>(TUndoObject::SizeOfInt(static_cast<std::uint32_t>(count)));
}

}  // namespace verdane
