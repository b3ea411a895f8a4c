#pragma once

#include "Common/UndoProperty.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// Answers the readable name of a value's current code (set by the value's owner).
using TGetLabelEvent = std::string (*)(const TUndoObject& sender);

extern template class TUndoValue<std::int32_t>;
extern template class TUndoValue<std::uint16_t>;
extern template class TUndoValue<std::uint8_t>;
extern template class TUndoValue<float>;
extern template class TUndoValue<double>;
extern template class TUndoValue<bool>;
extern template class TUndoValue<void*>;

// A signed 32-bit number or code.
class TUndoInteger : public TUndoValue<std::int32_t> {
public:
    static const ClassInfo& Info;
    explicit TUndoInteger(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 4; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Number; }
    std::string AltLabel() const override;

    bool Any() const { return FValue != 0; }
    // The value or some remembered old value is 0 or more.
    bool AnyPositive() const;
    std::string AsString() const { return std::to_string(FValue); }
    TGetLabelEvent OnGetLabel() const { return FOnGetLabel; }
    void SetOnGetLabel(TGetLabelEvent handler) { FOnGetLabel = handler; }

protected:
    bool ReportsEachUndo() const override { return true; }

private:
    TGetLabelEvent FOnGetLabel = nullptr;
};

// A colour: red in the lowest byte, then green, then blue.
class TUndoColor : public TUndoInteger {
public:
    static const ClassInfo& Info;
    using TUndoInteger::TUndoInteger;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Value; }
};

// A day of the year, 1 to 366, written as the "mm-dd" of the common year 2001.
class TUndoDayOfYear : public TUndoInteger {
public:
    static const ClassInfo& Info;
    using TUndoInteger::TUndoInteger;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Value; }
};

// A whole day number; 0 means no date.
class TUndoIntDate : public TUndoInteger {
public:
    static const ClassInfo& Info;
    using TUndoInteger::TUndoInteger;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Value; }
};

// An unsigned 16-bit number or code.
class TUndoWord : public TUndoValue<std::uint16_t> {
public:
    static const ClassInfo& Info;
    explicit TUndoWord(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 2; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override { return AsString(); }
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Number; }

    bool Any() const { return FValue != 0; }
    std::string AsString() const { return std::to_string(FValue); }

protected:
    bool ReportsEachUndo() const override { return true; }
};

// A whole day number in 16 bits; 0 means no date.
class TUndoWordDate : public TUndoWord {
public:
    static const ClassInfo& Info;
    using TUndoWord::TUndoWord;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Value; }
};

// A quantity in single precision.
class TUndoSingle : public TUndoValue<float> {
public:
    static const ClassInfo& Info;
    explicit TUndoSingle(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 4; }
    void WriteStream(MemoryStream& s) override;
    // A not-a-number read from the stream is ignored.
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Number; }
};

// A date and time as a day number; 0 means no date. Its texts show the date only.
class TUndoDate : public TUndoValue<double> {
public:
    static const ClassInfo& Info;
    explicit TUndoDate(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 8; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override;
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;

    std::int32_t AsInt() const;
};

// A date and time whose texts keep the time of day.
class TUndoDateTime : public TUndoDate {
public:
    static const ClassInfo& Info;
    using TUndoDate::TUndoDate;
    std::string XMLContent() const override;
    // Reads the time of day too when the text holds one.
    char ReadJSON(MemoryStream& s) override;
};

class TUndoBoolean : public TUndoValue<bool> {
public:
    static const ClassInfo& Info;
    explicit TUndoBoolean(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 1; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override { return AsString(); }
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Boolean; }

    int AsInteger() const { return FValue ? 1 : 0; }
    std::string AsString() const { return FValue ? "true" : "false"; }
    void Toggle() { SetValue(!FValue); }
    void Mark() { SetValue(true); }
    void Touch() { SetValue(true); }
    void Clear() { SetValue(false); }
};

// An enumeration value or small code.
class TUndoByte : public TUndoValue<std::uint8_t> {
public:
    static const ClassInfo& Info;
    explicit TUndoByte(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 1; }
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    std::string XMLContent() const override { return std::to_string(FValue); }
    std::string JSONContent() const override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Number; }
    std::string AltLabel() const override;

    TGetLabelEvent OnGetLabel() const { return FOnGetLabel; }
    void SetOnGetLabel(TGetLabelEvent handler) { FOnGetLabel = handler; }

private:
    TGetLabelEvent FOnGetLabel = nullptr;
};

// An untyped reference to another object, not owned; it has no stored form of its own.
class TUndoPointer : public TUndoValue<void*> {
public:
    static const ClassInfo& Info;
    explicit TUndoPointer(TUndoObject* parent) : TUndoValue(parent) {}

    std::size_t Size() const override { return 8; }
    // Passes over the value's item without setting anything.
    char ReadJSON(MemoryStream& s) override;
};

// Texts of day numbers used by the value kinds and their owners.
std::string DateText(double dayNumber);      // "yyyy-mm-dd"
std::string DateTimeText(double dayNumber);  // "yyyy-mm-dd hh:mm:ss"

}  // namespace verdane
