#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace verdane {

struct ClassInfo;
class TAnnualSingle;

// Twelve single-precision values, January to December (children "Jan" to "Dec"), with a display
// format and a change event: the older month-by-month form of a yearly profile, converted to and
// from annual series. Owns its twelve values.
class TUndoSingle12 : public TUndoObject {
public:
    static const ClassInfo& Info;
    using TNotifyEvent = std::function<void(TUndoSingle12& sender)>;

    explicit TUndoSingle12(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // FormatFloat pattern of AsString; "0.0" at creation.
    const std::string& Format() const { return FFormat; }
    void SetFormat(std::string format) { FFormat = std::move(format); }
    // Fires after a month's value changes through SetValue.
    const TNotifyEvent& OnValueChanged() const { return FOnValueChanged; }
    void SetOnValueChanged(TNotifyEvent handler) { FOnValueChanged = std::move(handler); }
    // True until the array is read from the tagged form.
    bool Empty() const { return FEmpty; }

    // Month 1 to 12; raises the list-index error for another month.
    float GetValue(int month) const;
    void SetValue(int month, float x);
    // By the month of a month code.
    float GetByCode(std::int32_t code) const { return GetValue(code % 100); }
    void SetByCode(std::int32_t code, float x) { SetValue(code % 100, x); }

    // Sum of value / 12 in single precision.
    float Mean() const;
    // Every month takes x; the event fires once when any month changed.
    void SetMean(float x);
    float Min() const;
    float Max() const;
    // Every month equals January exactly.
    bool Invariant() const;
    // The mean when invariant, else "min - max", in the process-wide number format.
    std::string AsString() const;

    void CopyFromAnnual(const TAnnualSingle& x);
    void CopyToAnnual(TAnnualSingle& x);

    // The one-value legacy form: January alone; reading sets every month to it.
    void WriteAsSingle(MemoryStream& s);
    void ReadAsSingle(MemoryStream& s);

    void ReadStream2(MemoryStream& s) override;
    // Legacy body: the twelve singles in month order.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The tag alone on its lines; each month an element "TUndoSingle" at the given indentation.
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;

private:
    TUndoSingle& month(int i);
    const TUndoSingle& month(int i) const;

    std::array<TUndoSingle, 12> FItems;
    std::string FFormat = "0.0";
    TNotifyEvent FOnValueChanged;
    bool FEmpty = true;
};

}  // namespace verdane
