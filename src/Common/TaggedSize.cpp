#include "Common/TaggedSize.h"

#include "Common/UndoObject.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

namespace {

// The tagged forms' counts, sizes and IDs read from bytes in place; false past `end` or on a
// negative wide value, as the stream's reader would fail.
bool peekTaggedInt(const std::uint8_t* bytes, std::size_t end, std::size_t& at,
                   std::uint32_t& value) {
    if (at >= end) return false;
    const std::uint8_t b = bytes[at++];
    if (b < 254) {
        value = b;
        return true;
    }
    const std::size_t width = b == 254 ? 2 : 4;
    if (end - at < width) return false;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < width; ++k)
        v |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
    at += width;
    if (width == 4 && v > 0x7FFFFFFFu) return false;
    value = v;
    return true;
}

// Calls visit(id, bodyStart, bodySize) for each entry of the tagged body at [at, end); false
// when the body cannot be followed to its last entry.
template <class Visit>
bool eachTaggedEntry(const std::uint8_t* bytes, std::size_t at, std::size_t end, Visit visit) {
    std::uint32_t count = 0;
    if (!peekTaggedInt(bytes, end, at, count)) return false;
    for (std::uint32_t k = 0; k < count; ++k) {
        std::uint32_t size = 0;
        std::uint32_t id = 0;
        if (!peekTaggedInt(bytes, end, at, size) || !peekTaggedInt(bytes, end, at, id))
            return false;
        if (size > end - at) return false;
        visit(static_cast<std::int32_t>(id), at, static_cast<std::size_t>(size));
        at += size;
    }
    return true;
}

}  // namespace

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

bool TaggedEntryReadAgainLater(const MemoryStream& s, std::int32_t id, std::int32_t laterId,
                               std::int32_t innerId) {
    const std::uint8_t* bytes = s.Bytes().data();
    const std::size_t end = s.Position() + s.Remaining();
    bool earlierPending = false;
    bool readAgain = false;
    const bool followed = eachTaggedEntry(
        bytes, s.Position(), end, [&](std::int32_t entry, std::size_t body, std::size_t size) {
            if (entry == id) {
                earlierPending = true;
                readAgain = false;
            } else if (entry == laterId && earlierPending) {
                bool holds = false;
                const bool whole = eachTaggedEntry(
                    bytes, body, body + size,
                    [&holds, innerId](std::int32_t inner, std::size_t, std::size_t) {
                        if (inner == innerId) holds = true;
                    });
                if (whole && holds) readAgain = true;
            }
        });
    return followed && earlierPending && readAgain;
}

}  // namespace verdane
