/*
 * Holds twelve monthly values as child objects and offers them by month number, as statistics, as
 * text, and as annual series, streams and XML. Month numbers run from 1 to 12 and month() maps
 * them to the array, while the stream, XML and child-table code walks the array itself. SetValue
 * stores a month and fires the change event; SetMean goes through it twelve times but lets the
 * event out once.
 */
#include "Common/TwelveMonth.h"

#include "Common/AnnualSingle.h"
#include "Common/ClassRegistry.h"
#include "Common/FilledArray.h"
#include "Common/JsonText.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/ListIndexError.h"
#include "platform/rtl/MemoryStream.h"

#include <string>
#include <utility>

namespace verdane {

const ClassInfo& TUndoSingle12::Info = RegisterClass<TUndoSingle12>("TUndoSingle12");

namespace {

constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

TUndoSingle12::TUndoSingle12(TUndoObject* parent)
    : TUndoObject(parent), FItems(FilledArray<TUndoSingle, 12>(this)) {}

const ChildTable& TUndoSingle12::Children() {
    static const ChildTable table = []<std::size_t... I>(std::index_sequence<I...>) {
        return ChildTable(TUndoObject::Children(),
                          {ChildRow{MonthNames[I], static_cast<std::int32_t>(I),
                                    [](TUndoObject& owner) -> TUndoObject* {
                                        return &static_cast<TUndoSingle12&>(owner).FItems[I];
                                    }}...});
    }
    (std::make_index_sequence<12>{});
    return table;
}

TUndoSingle& TUndoSingle12::month(int i) {
    if (i < 1 || i > 12) throw ListIndexError(i);
    return FItems[static_cast<std::size_t>(i - 1)];
}

// Casting const away lets both overloads share one range check; the other overload modifies
// nothing itself.
const TUndoSingle& TUndoSingle12::month(int i) const {
    return const_cast<TUndoSingle12&>(*this).month(i);
}

float TUndoSingle12::GetValue(int i) const {
    return month(i).Value();
}

// Writing the value already held returns before the event. NaN is unequal even to itself, so
// storing it counts as a change each time.
void TUndoSingle12::SetValue(int i, float x) {
    TUndoSingle& value = month(i);
    if (x == value.Value()) return;
    value.SetValue(x);
    if (FOnValueChanged) FOnValueChanged(*this);
}

// Every step is rounded to single precision, so the last digit can differ from that of a sum
// divided once at the end.
float TUndoSingle12::Mean() const {
    float sum = 0;
    for (const TUndoSingle& value : FItems)
        sum =
            static_cast<float>(static_cast<double>(sum) + static_cast<double>(value.Value()) / 12);
    return sum;
}

void TUndoSingle12::SetMean(float x) {
    bool changed = false;
    {
        // The handler is detached for the walk and put back whatever happens.
        TNotifyEvent handler = std::exchange(FOnValueChanged, nullptr);
        struct Restore {
            TNotifyEvent& slot;
            TNotifyEvent& handler;
            ~Restore() { slot = std::move(handler); }
        } restore{FOnValueChanged, handler};
        for (int i = 1; i <= 12; ++i) {
            // Compared before SetValue, which would make the two equal.
            const bool differs = !(GetValue(i) == x);
            SetValue(i, x);
            changed = changed || differs;
        }
    }
    // Stands after the inner block because the handler is back in its slot only then.
    if (changed && FOnValueChanged) FOnValueChanged(*this);
}

// A NaN in January stays the result, since no comparison with it succeeds; a NaN in a later month
// is passed over. Max behaves alike.
float TUndoSingle12::Min() const {
    float result = GetValue(1);
    for (int i = 2; i <= 12; ++i)
        if (GetValue(i) < result) result = GetValue(i);
    return result;
}

float TUndoSingle12::Max() const {
    float result = GetValue(1);
    for (int i = 2; i <= 12; ++i)
        if (GetValue(i) > result) result = GetValue(i);
    return result;
}

bool TUndoSingle12::Invariant() const {
    const float first = GetValue(1);
    for (int i = 2; i <= 12; ++i)
        if (!(GetValue(i) == first)) return false;
    return true;
}

// With the format "0.0", eleven months of 1 and one of 3 give "1.0 - 3.0", with the decimal sign
// of the number format.
std::string TUndoSingle12::AsString() const {
    if (Invariant()) return FormatFloat(FFormat, Mean());
    return FormatFloat(FFormat, Min()) + " - " + FormatFloat(FFormat, Max());
}

void TUndoSingle12::CopyFromAnnual(const TAnnualSingle& x) {
    SuspendGuard suspended(*this);
    for (int i = 1; i <= 12; ++i) SetValue(i, x.GetByMonth(i, 0));
}

void TUndoSingle12::CopyToAnnual(TAnnualSingle& x) {
    SuspendGuard suspended(*this);
    for (int i = 1; i <= 12; ++i) x.SetByMonth(i, 0, GetValue(i));
}

void TUndoSingle12::WriteAsSingle(MemoryStream& s) {
    FItems[0].WriteStream(s);
}

void TUndoSingle12::ReadAsSingle(MemoryStream& s) {
    FItems[0].ReadStream(s);
    for (int i = 2; i <= 12; ++i) SetValue(i, GetValue(1));
}

// FEmpty is cleared after the base class has read, so a read that throws leaves it as it was.
void TUndoSingle12::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    FEmpty = false;
}

void TUndoSingle12::WriteStream(MemoryStream& s) {
    for (TUndoSingle& value : FItems) value.WriteStream(s);
}

void TUndoSingle12::ReadStream(MemoryStream& s) {
    for (TUndoSingle& value : FItems) value.ReadStream(s);
}

void TUndoSingle12::WriteXML(std::string& out, std::string_view tag, int indent, std::string_view) {
    out += '<';
    out += tag;
    out += '>';
    out += LineEnd;
    for (TUndoSingle& value : FItems) value.WriteXML(out, "TUndoSingle", indent, {});
    out += "</";
    out += tag;
    out += '>';
    out += LineEnd;
}

}  // namespace verdane
