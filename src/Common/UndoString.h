#pragma once

#include "Common/UndoProperty.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

extern template class TUndoValue<std::string>;

// An undoable text. It keeps the Windows-1252 bytes it was read with (so binary bodies write
// back unchanged) and is read and written as UTF-8; characters Windows-1252 lacks become "?".
class TUndoString : public TUndoValue<std::string> {
public:
    static const ClassInfo& Info;
    explicit TUndoString(TUndoObject* parent) : TUndoValue(parent) {}

    std::string Value() const;
    std::string V() const { return Value(); }
    void SetValue(std::string_view utf8);
    // The stored Windows-1252 bytes.
    const std::string& Bytes() const { return FValue; }
    void SetBytes(std::string bytes) { TUndoValue::SetValue(std::move(bytes)); }

    // Truncates or pads with blanks to n bytes, without history and without reporting a change.
    std::size_t Length() const { return FValue.size(); }
    void SetLength(std::size_t n) { FValue.resize(n, ' '); }
    bool IsBlank() const { return FValue.empty(); }

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Text; }
};

// A 16-byte identity, laid out as a Windows GUID in memory. It keeps no history: it is set once,
// when its identity is created or read.
class TUndoGUID : public TUndoProperty {
public:
    static const ClassInfo& Info;
    explicit TUndoGUID(TUndoObject* parent, bool newGUID = false);

    void Clear() { FValue.fill(0); }
    // A new random identity; no change is reported.
    void MakeUnique();
    std::uint8_t GetValue(int i) const { return FValue[static_cast<std::size_t>(i)]; }
    void SetValue(int i, std::uint8_t x);
    bool Any() const;
    // 36 lower-case hexadecimal characters in groups of 4, 2, 2, 2 and 6 bytes, in storage order.
    std::string AsString() const;
    // Raises ConvertError on a text that is not of that form; no change is reported.
    void SetAsString(std::string_view text);
    const std::array<std::uint8_t, 16>& Bytes() const { return FValue; }

    std::size_t Size() const override { return 16; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override { return AsString(); }
    std::string JSONContent() const override { return "\"" + AsString() + "\""; }
    char ReadJSON(MemoryStream& s) override;
    void Undo(double backTo) override;

private:
    std::array<std::uint8_t, 16> FValue{};
};

}  // namespace verdane
