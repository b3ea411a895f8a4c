#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane {

// A growable byte buffer with a position, read and written in little-endian order.
// Reads are bounded by the end of the data and by an optional limit (see LimitGuard);
// reading past either raises StreamReadError and leaves the position unchanged.
class MemoryStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    explicit MemoryStream(std::string_view bytes);

    std::size_t Position() const { return m_position; }
    void Seek(std::size_t position);
    std::size_t Size() const { return m_bytes.size(); }
    // Bytes that may still be read: to the end of the data or to the active limit.
    std::size_t Remaining() const {
        const std::size_t end = ReadEnd();
        return m_position < end ? end - m_position : 0;
    }
    void Clear();

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes();
    std::string AsString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

    void Read(void* buffer, std::size_t count);
    // Reads up to count bytes; answers how many were read. Never raises.
    std::size_t TryRead(void* buffer, std::size_t count);
    void Skip(std::size_t count);
    void Write(const void* buffer, std::size_t count);
    void Write(std::string_view text) { Write(text.data(), text.size()); }
    // Removes `count` bytes at `position` (clamped to the data); later bytes move down, and a
    // position past the removed bytes moves with them.
    void Erase(std::size_t position, std::size_t count);
    // Removes each (position, count) range of `ranges`, given in rising order without overlaps,
    // moving every later byte once; the position moves as for Erase.
    void EraseRanges(const std::vector<std::pair<std::size_t, std::size_t>>& ranges);

    // Fixed-size reads are inline: readers make millions of them.
    std::uint8_t ReadUInt8() { return readValue<std::uint8_t>(); }
    std::int16_t ReadInt16() { return readValue<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return readValue<std::uint16_t>(); }
    std::int32_t ReadInt32() { return readValue<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return readValue<std::uint32_t>(); }
    float ReadSingle() { return readValue<float>(); }
    double ReadDouble() { return readValue<double>(); }
    std::string ReadBytes(std::size_t count);

    void WriteUInt8(std::uint8_t v) { writeValue(v); }
    void WriteInt16(std::int16_t v) { writeValue(v); }
    void WriteUInt16(std::uint16_t v) { writeValue(v); }
    void WriteInt32(std::int32_t v) { writeValue(v); }
    void WriteUInt32(std::uint32_t v) { writeValue(v); }
    void WriteSingle(float v) { writeValue(v); }
    void WriteDouble(double v) { writeValue(v); }

    // Restricts reads to the next `count` bytes while alive; limits nest, the tighter one holds.
    class LimitGuard {
    public:
        LimitGuard(MemoryStream& stream, std::size_t count);
        ~LimitGuard();
        LimitGuard(const LimitGuard&) = delete;
        LimitGuard& operator=(const LimitGuard&) = delete;
        std::size_t End() const { return m_stream.m_limit; }

    private:
        MemoryStream& m_stream;
        std::size_t m_previous;
    };

private:
    std::size_t ReadEnd() const { return m_bytes.size() < m_limit ? m_bytes.size() : m_limit; }
    [[noreturn]] static void failRead();
    template <class T>
    T readValue() {
        if (sizeof(T) > Remaining()) failRead();
        T v;
        std::memcpy(&v, m_bytes.data() + m_position, sizeof v);
        m_position += sizeof v;
        return v;
    }
    template <class T>
    void writeValue(T v) {
        if (m_position != m_bytes.size()) {
            Write(&v, sizeof v);
            return;
        }
        m_bytes.resize(m_position + sizeof v);
        std::memcpy(m_bytes.data() + m_position, &v, sizeof v);
        m_position += sizeof v;
    }

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_limit = SIZE_MAX;
};

}  // namespace verdane
