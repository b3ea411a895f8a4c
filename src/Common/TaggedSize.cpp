/*
 * Works on the generic tagged body: a count, then for each entry its size, its ID and its bytes.
 * One function adds up the size such a body will have without writing it; the other looks ahead in
 * a stream to tell whether an entry will be replaced by a later one. Both depend on this layout,
 * so a change to the generic walk must be matched here.
 */
#include "Common/TaggedSize.h"

#include "Common/UndoObject.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

// If SizeOfInt gives 1 for each number, children of 5 and 10 bytes make 1 + (1 + 1 + 5) + (1 + 1 +
// 10) = 20. The count covers the written children only, so it is added after the loop.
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

namespace verdane {

// The entries id, laterId holding innerId give true; a further id after them gives false, as
// nothing later replaces that one.
bool TaggedEntryReadAgainLater(MemoryStream& s, std::int32_t id, std::int32_t laterId,
                               std::int32_t innerId) {
    const std::size_t start = s.Position();
    // The next entry's header of a body ending at `end`: false when it runs past the end.
    const auto header = [&s](std::size_t end, std::uint32_t& size, std::uint32_t& entry) {
        size = TUndoObject::ReadInt(s);
        entry = TUndoObject::ReadInt(s);
        // The position is compared first: once it is past `end`, the unsigned subtraction would
        // wrap to a huge number and let any size through.
        return s.Position() <= end && size <= end - s.Position();
    };
    bool earlierPending = false;
    bool readAgain = false;
    bool followed = true;
    try {
        const std::size_t end = start + s.Remaining();
        const std::uint32_t count = TUndoObject::ReadInt(s);
        for (std::uint32_t k = 0; k < count && followed; ++k) {
            std::uint32_t size = 0;
            std::uint32_t entry = 0;
            followed = header(end, size, entry);
            if (!followed) break;
            const std::size_t body = s.Position();
            if (entry == static_cast<std::uint32_t>(id)) {
                earlierPending = true;
                // A repeated `id` starts the question afresh, since a laterId entry before it
                // cannot replace it.
                readAgain = false;
            } else if (entry == static_cast<std::uint32_t>(laterId) && earlierPending) {
                const std::size_t bodyEnd = body + size;
                bool whole = true;
                bool holds = false;
                const std::uint32_t inner = TUndoObject::ReadInt(s);
                for (std::uint32_t i = 0; i < inner && whole; ++i) {
                    std::uint32_t innerSize = 0;
                    std::uint32_t innerEntry = 0;
                    whole = header(bodyEnd, innerSize, innerEntry);
                    if (!whole) break;
                    if (innerEntry == static_cast<std::uint32_t>(innerId)) holds = true;
                    s.Seek(s.Position() + innerSize);
                }
                // The inner entries count only if the walk reached its last one inside this
                // entry's own bytes.
                if (whole && holds && s.Position() <= bodyEnd) readAgain = true;
            }
            // Jumps from the start of the body by its stated size, so the next header is found
            // wherever the inner walk stopped.
            s.Seek(body + size);
        }
    } catch (const StreamReadError&) {
        // Running out of data is an answer here, not an error, and control still reaches the Seek
        // that restores the position.
        followed = false;
    }
    s.Seek(start);
    return followed && earlierPending && readAgain;
}

}  // namespace verdane
