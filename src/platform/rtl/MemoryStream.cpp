#include "platform/rtl/MemoryStream.h"

#include "platform/rtl/Error.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace verdane {

static_assert(std::endian::native == std::endian::little, "streams are written little-endian");

MemoryStream::MemoryStream(std::string_view bytes) : m_bytes(bytes.begin(), bytes.end()) {}

void MemoryStream::Seek(std::size_t position) { m_position = std::min(position, m_bytes.size()); }

std::size_t MemoryStream::ReadEnd() const { return std::min(m_bytes.size(), m_limit); }

std::size_t MemoryStream::Remaining() const {
    const std::size_t end = ReadEnd();
    return m_position < end ? end - m_position : 0;
}

void MemoryStream::Clear() {
    m_bytes.clear();
    m_position = 0;
    m_limit = SIZE_MAX;
}

std::vector<std::uint8_t> MemoryStream::TakeBytes() {
    std::vector<std::uint8_t> out;
    out.swap(m_bytes);
    m_position = 0;
    return out;
}

void MemoryStream::Read(void* buffer, std::size_t count) {
    if (count > Remaining()) throw StreamReadError();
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
    if (m_position >= position + count)
        m_position -= count;
    else if (m_position > position)
        m_position = position;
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
    if (m_position + count > m_bytes.size()) m_bytes.resize(m_position + count);
    std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
}

namespace {
template <class T>
T readValue(MemoryStream& s) {
    T v;
    s.Read(&v, sizeof v);
    return v;
}
}  // namespace

std::uint8_t MemoryStream::ReadUInt8() { return readValue<std::uint8_t>(*this); }
std::int16_t MemoryStream::ReadInt16() { return readValue<std::int16_t>(*this); }
std::uint16_t MemoryStream::ReadUInt16() { return readValue<std::uint16_t>(*this); }
std::int32_t MemoryStream::ReadInt32() { return readValue<std::int32_t>(*this); }
std::uint32_t MemoryStream::ReadUInt32() { return readValue<std::uint32_t>(*this); }
float MemoryStream::ReadSingle() { return readValue<float>(*this); }
double MemoryStream::ReadDouble() { return readValue<double>(*this); }

std::string MemoryStream::ReadBytes(std::size_t count) {
    if (count > Remaining()) throw StreamReadError();
    std::string out(reinterpret_cast<const char*>(m_bytes.data() + m_position), count);
    m_position += count;
    return out;
}

void MemoryStream::WriteInt16(std::int16_t v) { Write(&v, sizeof v); }
void MemoryStream::WriteUInt16(std::uint16_t v) { Write(&v, sizeof v); }
void MemoryStream::WriteInt32(std::int32_t v) { Write(&v, sizeof v); }
void MemoryStream::WriteUInt32(std::uint32_t v) { Write(&v, sizeof v); }
void MemoryStream::WriteSingle(float v) { Write(&v, sizeof v); }
void MemoryStream::WriteDouble(double v) { Write(&v, sizeof v); }

MemoryStream::LimitGuard::LimitGuard(MemoryStream& stream, std::size_t count)
    : m_stream(stream), m_previous(stream.m_limit) {
    if (count > stream.Remaining()) throw StreamReadError();
    m_stream.m_limit = std::min(m_previous, stream.m_position + count);
}

MemoryStream::LimitGuard::~LimitGuard() { m_stream.m_limit = m_previous; }

}  // namespace verdane
