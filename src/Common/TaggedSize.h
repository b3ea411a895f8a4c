#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace verdane {

class MemoryStream;
class TUndoObject;

// The size of an object's generic tagged body, with sizeOf giving each written child's size:
// so an owner that changes children only while it writes them can tell the size it will write
// without making the change.
std::size_t TaggedChildrenSize(const TUndoObject& object,
                               const std::function<std::size_t(const TUndoObject& child)>& sizeOf);

// Whether the generic tagged body that starts at the stream's position has its last entry `id`
// followed by an entry `laterId` whose own body holds an entry `innerId`. An owner that stores
// one child twice, once on its own and once inside a later child, can then leave the earlier
// entry unread: the later read replaces all it would make. Looks ahead and puts the position
// back; false for a body it cannot follow (the read then meets the fault as before).
bool TaggedEntryReadAgainLater(MemoryStream& s, std::int32_t id, std::int32_t laterId,
                               std::int32_t innerId);

}  // namespace verdane
