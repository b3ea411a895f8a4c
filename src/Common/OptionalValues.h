#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;

// A value the user may or may not have entered: the flag child "Exists" (ID 0) says whether it
// was. The kinds add the value as child "Value" (ID 1). Owned by the record that holds it.
class TMissingObject : public TUndoObject {
public:
    using TNotifyEvent = std::function<void(TMissingObject& sender)>;

    static const ClassInfo& Info;
    explicit TMissingObject(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Exists() const { return FExists.Value(); }
    void SetExists(bool exists) { FExists.SetValue(exists); }
    bool Missing() const { return !Exists(); }
    void SetMissing(bool missing) { SetExists(!missing); }

    const TNotifyEvent& OnChange() const;
    void SetOnChange(TNotifyEvent handler);
    // Reports up the tree as usual, then calls OnChange, also while suppressed or suspended.
    void Change() override;

    // Abstract here: raise AbstractError.
    virtual std::string AsString() const;
    virtual void SetAsString(std::string_view text);
    // Clears the flag and leaves the value. The kinds hide it with their own Annul, so an
    // optional value cleared through this class keeps its number.
    void Annul() { SetExists(false); }
    using TUndoObject::Assign;
    // Copies other's flag; the kinds copy the value first.
    virtual void Assign(const TMissingObject& other);

    // Legacy body: the flag as one byte.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // Step shared by the kinds' SetAsString: a text blank at both ends makes the value absent,
    // any other makes it present; answers whether it is present.
    bool takePresenceFrom(std::string_view text);
    // A number in the user's number format; raises ConvertError.
    static float singleFromText(std::string_view text);

    TUndoBoolean FExists{this};

private:
    // Held apart: few values have a handler, and a mating record holds four of these objects.
    std::unique_ptr<TNotifyEvent> FOnChange;
};

// An optional whole number.
class TMissingInteger : public TMissingObject {
public:
    static const ClassInfo& Info;
    explicit TMissingInteger(TUndoObject* parent) : TMissingObject(parent) {}

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Meaningful only while Exists; setting it makes the value present.
    std::int32_t Value() const { return FValue.Value(); }
    std::int32_t V() const { return Value(); }
    void SetValue(std::int32_t v);
    // The value as a whole day number.
    double AsDate() const { return FValue.Value(); }
    void SetAsDate(double date);

    // Empty while absent, else decimal.
    std::string AsString() const override;
    // Blank text makes the value absent and keeps the number; other text must be a decimal integer.
    void SetAsString(std::string_view text) override;
    // Absent and 0.
    void Annul();
    void Assign(const TMissingObject& other) override;

    // Legacy body: the flag, then the value as signed 32-bit.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The value alone, for older records without a flag; a value above 0 reads as present.
    void WriteValueOnly(MemoryStream& s);
    void ReadValueOnly(MemoryStream& s);

private:
    TUndoInteger FValue{this};
};

// An optional quantity shown with a display format.
class TMissingSingle : public TMissingObject {
public:
    static const ClassInfo& Info;
    explicit TMissingSingle(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    float V() const { return Value(); }
    void SetValue(float v);

    // FormatFloat pattern of AsString: 0 always shown, # when significant, "." and ",".
    const std::string& Format() const { return *FFormat; }
    void SetFormat(std::string_view format);

    // Empty while absent, else formatted in the user's number format.
    std::string AsString() const override;
    // Blank text makes the value absent and keeps the number; other text is read in the user's
    // number format.
    void SetAsString(std::string_view text) override;
    void Annul();
    void Assign(const TMissingObject& other) override;

    // Legacy body: the flag, then the value as binary32.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteValueOnly(MemoryStream& s);
    void ReadValueOnly(MemoryStream& s);

    // An absent 0 is written as null; anything else as an object of exists and value.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    // null, or the two pairs in the order written (exists first; keys not checked).
    char ReadJSON(MemoryStream& s) override;

private:
    TUndoSingle FValue{this};
    // One of the few patterns in use, kept once for the process.
    const std::string* FFormat;
};

}  // namespace verdane
