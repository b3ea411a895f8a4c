/*
 * Implements a byte buffer with a single position shared by reads and writes. Reads check the
 * remaining count before copying, so a failed one changes nothing; writes overwrite at the
 * position and grow the buffer at its end, without regard to the read limit. Erasing closes the
 * gap and adjusts the position to match.
 */
#include "platform/rtl/MemoryStream.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace verdane {

// The header's fixed-size reads and writes copy values' raw memory, so the host's byte order
// becomes the stream's.
static_assert(std::endian::native == std::endian::little, "streams are written little-endian");

MemoryStream::MemoryStream(std::string_view bytes) : m_bytes(bytes.begin(), bytes.end()) {}

void MemoryStream::Seek(std::size_t position) {
    // Clamping keeps the position within the data, which Write relies on to recognise an append.
    m_position = std::min(position, m_bytes.size());
}

void MemoryStream::failRead() {
    throw StreamReadError();
}

void MemoryStream::Clear() {
    m_bytes.clear();
    m_position = 0;
    m_limit = SIZE_MAX;
}

std::vector<std::uint8_t> MemoryStream::TakeBytes() {
    std::vector<std::uint8_t> out;
    // The swap hands over the buffer without copying and leaves the stream empty, so the position
    // must return to 0.
    out.swap(m_bytes);
    m_position = 0;
    return out;
}

void MemoryStream::Read(void* buffer, std::size_t count) {
    if (count > Remaining()) throw StreamReadError();
    // With a count of 0 the pointers may be null, which memcpy doesn't allow.
    if (count) std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
}

std::size_t MemoryStream::TryRead(void* buffer, std::size_t count) {
    const std::size_t n = std::min(count, Remaining());
    if (n) std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void MemoryStream::Skip(std::size_t count) {
    if (count > Remaining()) throw StreamReadError();
    m_position += count;
}

void MemoryStream::Erase(std::size_t position, std::size_t count) {
    position = std::min(position, m_bytes.size());
    count = std::min(count, m_bytes.size() - position);
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(position);
    m_bytes.erase(first, first + static_cast<std::ptrdiff_t>(count));
    // After erasing 3 bytes at 2, position 8 becomes 5, while position 4, inside the gap, becomes
    // 2.
    if (m_position >= position + count)
        m_position -= count;
    else if (m_position > position)
        m_position = position;
}

// Compacts in one pass: "to" is where kept bytes go, "from" where the next ones start. With 10
// bytes and ranges (2,3) and (7,1), bytes 5-6 move to 2, then bytes 8-9 to 4, leaving 6 bytes; a
// position of 8 becomes 4.
void MemoryStream::EraseRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    if (ranges.empty()) return;
    const std::size_t size = m_bytes.size();
    std::uint8_t* data = m_bytes.data();
    std::size_t to = std::min(ranges.front().first, size);  // bytes before the first range stay
    std::size_t from = to;                                  // start of the bytes kept next
    std::size_t positionShift = 0;
    for (const auto& [start, length] : ranges) {
        const std::size_t position = std::max(std::min(start, size), from);
        const std::size_t count = std::min(length, size - position);
        if (position > from) std::memmove(data + to, data + from, position - from);
        to += position - from;
        from = position + count;
        // Ranges are offsets in the original data, so m_position stays unchanged during the loop
        // and the total shift is taken off at the end.
        if (m_position >= position + count)
            positionShift += count;
        else if (m_position > position)
            positionShift += m_position - position;
    }
    if (from < size) std::memmove(data + to, data + from, size - from);
    to += size - from;
    m_bytes.resize(to);
    m_position -= positionShift;
}

void MemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0) return;
    if (m_position == m_bytes.size()) {
        // Appending, the usual case: no zero fill before the copy.
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
        m_position += count;
        return;
    }
    // An overwrite may run past the end: 4 bytes at position 8 of 10 grow the data to 12.
    if (m_position + count > m_bytes.size()) m_bytes.resize(m_position + count);
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}

std::string MemoryStream::ReadBytes(std::size_t count) {
    if (count > Remaining()) throw StreamReadError();
    std::string out(reinterpret_cast<const char*>(m_bytes.data() + m_position), count);
    m_position += count;
    return out;
}

MemoryStream::LimitGuard::LimitGuard(MemoryStream& stream, std::size_t count)
    : m_stream(stream), m_previous(stream.m_limit) {
    // Throwing here leaves the stream's limit as it was; the destructor doesn't run for a guard
    // that was never completed.
    if (count > stream.Remaining()) throw StreamReadError();
    // The limit is an absolute offset: at position 10, a count of 20 sets it to 30. Guards must
    // end in reverse order, as each restores the limit it found.
    m_stream.m_limit = std::min(m_previous, stream.m_position + count);
}

MemoryStream::LimitGuard::~LimitGuard() {
    m_stream.m_limit = m_previous;
}

}  // namespace verdane
