#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    std::size_t Remaining() const;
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

    std::uint8_t ReadUInt8();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    float ReadSingle();
    double ReadDouble();
    std::string ReadBytes(std::size_t count);

    void WriteUInt8(std::uint8_t v) { Write(&v, 1); }
    void WriteInt16(std::int16_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteInt32(std::int32_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteSingle(float v);
    void WriteDouble(double v);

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
    std::size_t ReadEnd() const;

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::size_t m_limit = SIZE_MAX;
};

}  // namespace verdane
