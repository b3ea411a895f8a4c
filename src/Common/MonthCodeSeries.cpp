/*
 * Keeps values by month, or by the thirds of a month, in series whose items can be undone one by
 * one. A series owns its items in a list, in order of adding, and an index of raw pointers finds
 * an item by month code and sub-code; a change of codes must leave the two in step. Nothing is
 * erased: dropping marks an item invalid, and the stored forms, copies and value lookups pass over
 * it. Typed series build on this, and the quantity routines derive a month from its parts and a
 * part from its month.
 */
#include "Common/MonthCodeSeries.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/JsonText.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <optional>

namespace verdane {

const ClassInfo& TMonthlyItem::Info = RegisterClass<TMonthlyItem>("TMonthlyItem");
const ClassInfo& TMonthlyBooleanItem::Info =
    RegisterClass<TMonthlyBooleanItem>("TMonthlyBooleanItem");
const ClassInfo& TMonthlyIntegerItem::Info =
    RegisterClass<TMonthlyIntegerItem>("TMonthlyIntegerItem");
const ClassInfo& TMonthlySingleItem::Info = RegisterClass<TMonthlySingleItem>("TMonthlySingleItem");
const ClassInfo& TMonthlyStringItem::Info = RegisterClass<TMonthlyStringItem>("TMonthlyStringItem");
const ClassInfo& TMonthlyByteItem::Info = RegisterClass<TMonthlyByteItem>("TMonthlyByteItem");
const ClassInfo& TUndoMonthly::Info = RegisterClass<TUndoMonthly>("TUndoMonthly");
const ClassInfo& TMonthlyBoolean::Info = RegisterClass<TMonthlyBoolean>("TMonthlyBoolean");
const ClassInfo& TMonthlyInteger::Info = RegisterClass<TMonthlyInteger>("TMonthlyInteger");
const ClassInfo& TMonthlyByte::Info = RegisterClass<TMonthlyByte>("TMonthlyByte");
const ClassInfo& TMonthlySingle::Info = RegisterClass<TMonthlySingle>("TMonthlySingle");
const ClassInfo& TMonthlyString::Info = RegisterClass<TMonthlyString>("TMonthlyString");

namespace {

// Files before this version store no sub-codes.
constexpr std::int16_t FirstVersionWithSubCodes = 6339;

// Together with isKey this covers January 1900 to December 2099: 210000 itself has month part 0
// and so is no key.
constexpr std::int32_t FirstIndexedCode = 190000;
constexpr std::int32_t LastIndexedCode = 210000;
constexpr int SlotsPerYear = 48;
constexpr int SlotsPerMonth = 4;

bool isIndexedCode(std::int32_t code) {
    return code >= FirstIndexedCode && code <= LastIndexedCode;
}

// Codes of the indexed years need a month part 1 to 12 and a sub-code 0 to 3 to have a slot, so
// that no stored code can make the index grow beyond 48 slots a year.
bool isKey(std::int32_t code, std::int32_t subCode) {
    // A code outside the range, such as 0 or a plain month number, is a key whatever its sub-code;
    // slotOf sends it to slot 0.
    if (!isIndexedCode(code)) return true;
    const std::int32_t month = MonthCodeMonth(code);
    return month >= 1 && month <= 12 && subCode >= 0 && subCode < SlotsPerMonth;
}

// The value of the valid item of code and sub-code; nothing when there is none.
template <class Item>
std::optional<decltype(std::declval<const Item&>().Value())> validValue(const TUndoMonthly& series,
                                                                        std::int32_t code,
                                                                        std::int32_t subCode) {
    // The cast is not checked: Item must be the item class of the series.
    const auto* item = static_cast<const Item*>(series.FindItem(code, subCode));
    if (item && item->Valid()) return item->Value();
    return std::nullopt;
}

// The whole-month setter: the month's item, valid or not, takes x and becomes valid; a new item
// is made only for a value other than the zero value.
template <class Item, class X>
void setWholeMonth(TUndoMonthly& series, std::int32_t code, const X& x, bool isZero) {
    if (auto* item = static_cast<Item*>(series.FindMonth(code))) {
        // This holds for a zero value too: clearing a month that has an item leaves a valid zero
        // in it.
        item->SetValue(x);
        item->SetValid(true);
        return;
    }
    if (isZero) return;
    static_cast<Item*>(series.FindOrAddItem(code, 0))->SetValue(x);
}

}  // namespace

// Items --------------------------------------------------------------------------------------

// Valid from snapshotAtCreation on, which every kind calls once its value exists.
TMonthlyItem::TMonthlyItem(TUndoObject* parent)
    : TUndoObject(parent), FMonthCode(this), FSubCode(this), FValid(this) {}

const ChildTable& TMonthlyItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"MonthCode", 0, &ChildOf<&TMonthlyItem::FMonthCode>},
                                   {"SubCode", 1, &ChildOf<&TMonthlyItem::FSubCode>},
                                   {"Valid", 2, &ChildOf<&TMonthlyItem::FValid>, false}});
    return table;
}

bool TMonthlyItem::IsEmpty() const {
    throw AbstractError();
}

void TMonthlyItem::CopyFrom(const TMonthlyItem& x) {
    FMonthCode.SetValue(x.MonthCode());
    FSubCode.SetValue(x.SubCode());
    FValid.SetValue(x.Valid());
}

void TMonthlyItem::WriteCodes(MemoryStream& s) {
    FMonthCode.WriteStream(s);
    FSubCode.WriteStream(s);
}

void TMonthlyItem::ReadCodes(MemoryStream& s) {
    FMonthCode.ReadStream(s);
    // The codes are read in the order WriteCodes stores them. In a file without sub-codes, reading
    // one would swallow the start of the value that follows.
    if (ReadFileVersion() >= FirstVersionWithSubCodes)
        FSubCode.ReadStream(s);
    else
        FSubCode.SetValue(0);
}

bool TMonthlyItem::OwnerNoUndo() const {
    const auto* series = dynamic_cast<const TUndoMonthly*>(Parent());
    return series && series->NoUndo();
}

void TMonthlyItem::snapshotAtCreation() {
    // Undone, an item made after the snapshot would otherwise stay valid with month code 0, and
    // the stored forms would write it.
    if (!OwnerNoUndo()) SaveSnapshot();
    FValid.SetValue(true);
}

// The index ----------------------------------------------------------------------------------

TUndoMonthly::TUndoMonthly(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoObject(parent), FClass(itemClass) {}

TUndoMonthly::~TUndoMonthly() = default;

// Slot 0 takes the codes outside the indexed years; the others count from January of the base
// year, four slots a month. With base year 2019, code 202006 and sub-code 2 give 48 * 1 + 4 * 5 +
// 2 + 1 = 71. The code must be a key and its year not before the base year.
int TUndoMonthly::slotOf(std::int32_t code, std::int32_t subCode) const {
    if (!isIndexedCode(code)) return 0;
    const std::int32_t year = MonthCodeYear(code);
    return SlotsPerYear * (year - FHashMinYear) + SlotsPerMonth * (MonthCodeMonth(code) - 1) +
           subCode + 1;
}

// Answers -1 for no key. The first indexed code, or one from before the base year, moves the base
// and rebuilds the index even when the call is only a lookup, so a slot number must not be kept
// across calls.
int TUndoMonthly::IndexOf(std::int32_t code, std::int32_t subCode) const {
    if (!isKey(code, subCode)) return -1;
    if (isIndexedCode(code)) {
        const std::int32_t year = MonthCodeYear(code);
        if (FHashMinYear == 0 || year < FHashMinYear) {
            FHashMinYear = year;
            RebuildIndex();
        }
    }
    return slotOf(code, subCode);
}

void TUndoMonthly::RebuildIndex() const {
    // Entering the items one by one would lower the base year to the earliest of theirs.
    for (const auto& item : FList) {
        const std::int32_t code = item->MonthCode();
        if (!isIndexedCode(code) || !isKey(code, item->SubCode())) continue;
        const std::int32_t year = MonthCodeYear(code);
        if (FHashMinYear == 0 || year < FHashMinYear) FHashMinYear = year;
    }
    // The base year is final by now, so the IndexOf calls made through IndexItem meet no earlier
    // year and start no second rebuild. The old slots may count from another base and have to go
    // first.
    FHashList.clear();
    for (const auto& item : FList) IndexItem(item.get());
}

void TUndoMonthly::IndexItem(TMonthlyItem* item) const {
    const int slot = IndexOf(item->MonthCode(), item->SubCode());
    if (slot < 0) return;
    const auto at = static_cast<std::size_t>(slot);
    // The index grows only as far as the latest slot used, and the gaps hold null. A second item
    // with the same slot takes it over from the first.
    if (FHashList.size() <= at) FHashList.resize(at + 1, nullptr);
    FHashList[at] = item;
}

void TUndoMonthly::AddItem(std::unique_ptr<TMonthlyItem> item) {
    TMonthlyItem* raw = item.get();
    FList.push_back(std::move(item));
    IndexItem(raw);
}

TMonthlyItem* TUndoMonthly::FindItem(std::int32_t code, std::int32_t subCode) const {
    const int slot = IndexOf(code, subCode);
    // Past the end of the index there is no item. An item that is found may be invalid, so callers
    // test Valid or set it.
    if (slot < 0 || static_cast<std::size_t>(slot) >= FHashList.size()) return nullptr;
    return FHashList[static_cast<std::size_t>(slot)];
}

std::unique_ptr<TMonthlyItem> TUndoMonthly::CreateItem() {
    if (!FClass) throw AbstractError();
    std::unique_ptr<TUndoObject> object = FClass->Create(this);
    // Checked before release, so that an object of a wrong class is still destroyed by its
    // unique_ptr.
    if (!dynamic_cast<TMonthlyItem*>(object.get())) throw AbstractError();
    return std::unique_ptr<TMonthlyItem>(static_cast<TMonthlyItem*>(object.release()));
}

TMonthlyItem* TUndoMonthly::AddNewItem(std::int32_t code, std::int32_t subCode) {
    std::unique_ptr<TMonthlyItem> item = CreateItem();
    // The codes go in before AddItem, which works out the slot from them.
    item->SetMonthCode(code);
    item->SetSubCode(subCode);
    TMonthlyItem* raw = item.get();
    AddItem(std::move(item));
    return raw;
}

TMonthlyItem* TUndoMonthly::FindOrAddItem(std::int32_t code, std::int32_t subCode) {
    TMonthlyItem* item = FindItem(code, subCode);
    if (!item) item = AddNewItem(code, subCode);
    // An item that was dropped becomes valid again with the value it last held, so the caller has
    // to set the value next.
    item->SetValid(true);
    return item;
}

// Maintenance --------------------------------------------------------------------------------

void TUndoMonthly::Clear() {
    // The items stay in the list and the index, so that undo can make them valid again and
    // pointers to them remain good.
    for (auto& item : FList) item->SetValid(false);
}

void TUndoMonthly::DropBefore(std::int32_t code) {
    for (auto& item : FList)
        if (item->MonthCode() < code) item->SetValid(false);
}

std::size_t TUndoMonthly::SizeDroppedBefore(std::int32_t code) const {
    std::uint32_t kept = 0;
    std::size_t items = 0;
    for (const auto& item : FList)
        if (item->Valid() && item->MonthCode() >= code) {
            ++kept;
            items += item->Size();
        }
    return static_cast<std::size_t>(SizeOfInt(kept)) + items;
}

void TUndoMonthly::DropAfter(std::int32_t code) {
    for (auto& item : FList)
        if (item->MonthCode() > code) item->SetValid(false);
}

void TUndoMonthly::MoveYear(std::int32_t years) {
    for (auto& item : FList) item->SetMonthCode(item->MonthCode() + 100 * years);
    // Codes and base year move together, so an item whose code stays in the indexed years keeps
    // its slot: with base 2019, 201906 has slot 21, and so has 202106 with base 2021. A base of 0
    // means none is set yet.
    if (FHashMinYear != 0) FHashMinYear += years;
}

bool TUndoMonthly::AnyNonZeroSubCodes(std::int32_t code) const {
    for (std::int32_t k = 1; k <= FSubCount; ++k) {
        const TMonthlyItem* item = FindItem(code, k);
        // Validity is what counts, not the value: a part holding 0 makes the month a split one.
        if (item && item->Valid()) return true;
    }
    return false;
}

int TUndoMonthly::ValidCount() const {
    int count = 0;
    for (const auto& item : FList)
        if (item->Valid()) ++count;
    return count;
}

TMonthlyItem* TUndoMonthly::GetValidItem(int i) const {
    for (const auto& item : FList) {
        if (!item->Valid()) continue;
        if (i == 0) return item.get();
        --i;
    }
    return nullptr;
}

std::int32_t TUndoMonthly::EarliestNonEmptyCode() const {
    // Within the indexed years the slots are in date order, which the list need not be, so the
    // first valid slot is the earliest month. Code 0 is passed over, while a valid item with an
    // empty value still counts.
    for (const TMonthlyItem* item : FHashList)
        if (item && item->Valid() && item->MonthCode() > 0) return item->MonthCode();
    return 0;
}

std::int32_t TUndoMonthly::LatestNonEmptyCode() const {
    for (auto it = FHashList.rbegin(); it != FHashList.rend(); ++it)
        if (*it && (*it)->Valid() && (*it)->MonthCode() > 0) return (*it)->MonthCode();
    return 0;
}

void TUndoMonthly::CopyFrom(const TUndoMonthly& x) {
    Clear();
    for (int i = 0; i < x.ItemCount(); ++i) {
        const TMonthlyItem& source = *x.Items(i);
        if (!source.Valid()) continue;
        const std::int32_t code = source.MonthCode();
        const std::int32_t subCode = source.SubCode();
        TMonthlyItem* item = FindItem(code, subCode);
        if (!item) item = AddNewItem(code, subCode);
        item->CopyFrom(source);
        item->SetMonthCode(code);
        item->SetSubCode(subCode);
    }
}

// Lays the source's months onto the same calendar months of the destination. With a source start
// of 201904, a destination start of 202010 and an end of 202209, the item of 201906 goes to 202106
// and that of 202006, 14 months in, to 202206. Items before the source start or landing after the
// end are left out.
void TUndoMonthly::UpdateFrom(const TUndoMonthly& source, std::int32_t srcStartCode,
                              std::int32_t destStartCode, std::int32_t destEndCode) {
    Clear();
    for (int i = 0; i < source.ItemCount(); ++i) {
        const TMonthlyItem& from = *source.Items(i);
        if (!from.Valid()) continue;
        const std::int32_t code = from.MonthCode();
        const std::int32_t subCode = from.SubCode();
        const std::int32_t monthsIn = MonthsBetweenCodes(srcStartCode, code);
        if (monthsIn < 0) continue;
        std::int32_t dest = MonthCodeOnOrAfter(destStartCode, MonthCodeMonth(code));
        if (monthsIn >= 12) dest += 100;
        if (dest > destEndCode) continue;
        TMonthlyItem* item = FindItem(dest, subCode);
        if (!item) item = AddNewItem(dest, subCode);
        item->CopyFrom(from);
        // CopyFrom has brought the source's month code along, but the index entry was made for
        // dest, so the item must get that code back.
        item->SetMonthCode(dest);
    }
}

// Tree walks ---------------------------------------------------------------------------------

int TUndoMonthly::ChildCount() const {
    // A series cannot be walked as a parent of children: a generic walk has to recognise it before
    // asking, as InitialiseAll does. The lookups by number and by name answer null instead.
    throw Error("Array GetChildCount");
}
TUndoObject* TUndoMonthly::GetChild(int) const {
    throw Error("Array GetChild");
}
std::string TUndoMonthly::GetChildName(int) const {
    throw Error("Array GetChildName");
}
TUndoObject* TUndoMonthly::GetChildByID(std::int32_t) const {
    return nullptr;
}
TUndoObject* TUndoMonthly::GetChildByName(std::string_view) const {
    return nullptr;
}

void TUndoMonthly::SaveSnapshot() {
    if (FNoUndo) return;
    for (auto& item : FList) item->SaveSnapshot();
}

void TUndoMonthly::Purge(double before) {
    for (auto& item : FList) item->Purge(before);
}

void TUndoMonthly::Undo(double backTo) {
    for (auto& item : FList) item->Undo(backTo);
    // Undo can give items other codes, for example 0 for one made after the snapshot, and their
    // old slots would then be wrong.
    RebuildIndex();
}

void TUndoMonthly::RecoverMemory() {
    for (auto& item : FList) item->RecoverMemory();
}

// Stored forms -------------------------------------------------------------------------------

std::size_t TUndoMonthly::Size() const {
    // The count is measured with SizeOfInt to match the WriteInt of WriteStream2; WriteStream
    // stores a fixed 32-bit count instead.
    std::size_t total =
        static_cast<std::size_t>(SizeOfInt(static_cast<std::uint32_t>(ValidCount())));
    for (const auto& item : FList)
        if (item->Valid()) total += item->Size();
    return total;
}

void TUndoMonthly::WriteStream(MemoryStream& s) {
    s.WriteInt32(ValidCount());
    for (auto& item : FList)
        if (item->Valid()) item->WriteStream(s);
}

void TUndoMonthly::WriteStream2(MemoryStream& s) {
    WriteInt(s, static_cast<std::uint32_t>(ValidCount()));
    for (auto& item : FList)
        if (item->Valid()) item->WriteStream2(s);
}

// Each stored item is read into one scratch item and copied onto the item of its code and
// sub-code, so that a series holds at most one item per key whatever the stream repeats.
template <class ReadOne>
void TUndoMonthly::readItems(MemoryStream& s, std::uint32_t count, ReadOne readOne) {
    // Made before Clear, so that a series without an item class raises with its items untouched.
    std::unique_ptr<TMonthlyItem> scratch = CreateItem();
    Clear();
    for (std::uint32_t k = 0; k < count; ++k) {
        // The scratch item serves for each entry in turn, so readOne has to set every stored
        // field, or a value of the previous entry would be carried over.
        readOne(*scratch);
        FindOrAddItem(scratch->MonthCode(), scratch->SubCode())->CopyFrom(*scratch);
    }
}

void TUndoMonthly::ReadStream(MemoryStream& s) {
    // The count is tested against the bytes left before an item is read: with 23 bytes left, 23 /
    // 5 = 4 items are accepted and 5 are refused.
    const std::int32_t count = s.ReadInt32();
    // A stored item takes at least its month code and a one-byte value.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining() / 5) throw StreamReadError();
    readItems(s, static_cast<std::uint32_t>(count),
              [&s](TMonthlyItem& item) { item.ReadStream(s); });
}

void TUndoMonthly::ReadStream2(MemoryStream& s) {
    const std::uint32_t count = ReadInt(s);
    if (count > s.Remaining()) throw StreamReadError();
    readItems(s, count, [&s](TMonthlyItem& item) { item.ReadStream2(s); });
}

void TUndoMonthly::WriteJSON(std::string& out, std::string_view tag, int indent,
                             std::string_view comma, std::string_view code) {
    const std::string pad = Indentation(indent);
    out += pad;
    if (!tag.empty()) {
        out += '"';
        out += tag;
        out += "\": ";
    }
    const int count = ValidCount();
    if (count == 0) {
        out += "null";
        out += comma;
        out += LineEnd;
        return;
    }
    out += "[";
    out += LineEnd;
    int written = 0;
    for (auto& item : FList) {
        if (!item->Valid()) continue;
        ++written;
        item->WriteJSON(out, {}, indent + 2, written == count ? "" : ",", code);
    }
    out += pad + "]";
    out += comma;
    out += LineEnd;
}

// The opening bracket and the commas match no branch and just go round the loop; a brace starts an
// item, which reads itself. After null or the enclosing object's closing brace the caller gets the
// character met, so that it knows whether its own object has ended.
char TUndoMonthly::ReadJSON(MemoryStream& s) {
    JSONItem token;
    for (;;) {
        const char end = ReadJSONItem(s, token);
        if (token.IsNull() || end == '}') {
            RebuildIndex();
            return end;
        }
        if (end == ']') {
            RebuildIndex();
            return '\0';
        }
        if (end == '{') {
            std::unique_ptr<TMonthlyItem> item = CreateItem();
            TMonthlyItem* raw = item.get();
            // The item is entered with code 0, as its codes are still to be read; the rebuild at
            // the end of the list puts it into its proper slot.
            AddItem(std::move(item));
            raw->ReadJSON(s);
        }
    }
}

void TUndoMonthly::WriteXML(std::string& out, std::string_view tag, int indent,
                            std::string_view header) {
    if (!header.empty()) {
        out += header;
        out += LineEnd;
    }
    const auto pad = static_cast<std::size_t>(indent);
    out.append(pad, ' ');
    out += '<';
    out += tag;
    out += '>';
    out += LineEnd;
    for (auto& item : FList)
        if (item->Valid()) item->WriteXML(out, XMLTagOf(*item), indent + 2, {});
    out.append(pad, ' ');
    out += "</";
    out += tag;
    out += '>';
    out += LineEnd;
}

// Flags, counts and codes --------------------------------------------------------------------

TMonthlyBoolean::TMonthlyBoolean(TUndoObject* parent)
    : TUndoMonthly(parent, &TMonthlyBooleanItem::Info) {}

bool TMonthlyBoolean::GetByCode(std::int32_t code) const {
    return GetByCode1(code, 0);
}

void TMonthlyBoolean::SetByCode(std::int32_t code, bool x) {
    setWholeMonth<TMonthlyBooleanItem>(*this, code, x, !x);
}

bool TMonthlyBoolean::GetByCode1(std::int32_t code, std::int32_t subCode) const {
    return validValue<TMonthlyBooleanItem>(*this, code, subCode).value_or(false);
}

void TMonthlyBoolean::SetByCode1(std::int32_t code, std::int32_t subCode, bool x) {
    static_cast<TMonthlyBooleanItem*>(FindOrAddItem(code, subCode))->SetValue(x);
}

void TMonthlyBoolean::CopyToDaily(TDailyBoolean& x) const {
    x.Clear();
    for (int i = 0; i < ItemCount(); ++i) {
        const auto& item = static_cast<const TMonthlyBooleanItem&>(*Items(i));
        if (item.Valid()) x.SetByMonth(item.MonthCode(), item.SubCode(), item.Value());
    }
}

TMonthlyInteger::TMonthlyInteger(TUndoObject* parent)
    : TUndoMonthly(parent, &TMonthlyIntegerItem::Info) {}

std::int32_t TMonthlyInteger::GetByCode(std::int32_t code) const {
    return validValue<TMonthlyIntegerItem>(*this, code, 0).value_or(0);
}

void TMonthlyInteger::SetByCode(std::int32_t code, std::int32_t x) {
    setWholeMonth<TMonthlyIntegerItem>(*this, code, x, x == 0);
}

TMonthlyByte::TMonthlyByte(TUndoObject* parent) : TUndoMonthly(parent, &TMonthlyByteItem::Info) {}

std::uint8_t TMonthlyByte::GetByCode(std::int32_t code) const {
    return validValue<TMonthlyByteItem>(*this, code, 0).value_or(0);
}

void TMonthlyByte::SetByCode(std::int32_t code, std::uint8_t x) {
    setWholeMonth<TMonthlyByteItem>(*this, code, x, x == 0);
}

std::uint8_t TMonthlyByte::GetByCode1(std::int32_t code, std::int32_t subCode) const {
    // A part without a valid item takes the month's value, while a valid part of 0 hides it: with
    // only 7 on the whole of 202006, sub-code 2 gives 7.
    if (auto part = validValue<TMonthlyByteItem>(*this, code, subCode)) return *part;
    return GetByCode(code);
}

void TMonthlyByte::SetByCode1(std::int32_t code, std::int32_t subCode, std::uint8_t x) {
    static_cast<TMonthlyByteItem*>(FindOrAddItem(code, subCode))->SetValue(x);
}

// Quantities ---------------------------------------------------------------------------------

namespace detail {

namespace {

std::optional<float> quantityOf(const TUndoMonthly& series, const QuantityAccess& access,
                                std::int32_t code, std::int32_t subCode) {
    const TMonthlyItem* item = series.FindItem(code, subCode);
    if (item && item->Valid()) return access.Get(*item);
    return std::nullopt;
}

}  // namespace

// For rates, maximum rates and totals, a month with valid parts is derived from them and its own
// item is hidden, while a part without an item falls back on the month. The recursion through part
// goes one level deep, since it passes sub-codes above 0, for which wholeOfParts is false.
float QuantityGetByCode1(const TUndoMonthly& series, const QuantityAccess& access,
                         std::int32_t code, std::int32_t subCode) {
    auto v = [&](std::int32_t s) { return quantityOf(series, access, code, s); };
    auto part = [&](std::int32_t s) { return QuantityGetByCode1(series, access, code, s); };
    const bool wholeOfParts = subCode == 0 && series.AnyNonZeroSubCodes(code);
    switch (series.DataType()) {
        case TDataType::dtRate: {
            if (wholeOfParts) {
                // The average runs over the positive parts only: 6, 0 and 12 give 18 / 2 = 9. A
                // missing part reads as the month's item, so a month item of 5 with part 1 at 8
                // gives (8 + 5 + 5) / 3 = 6.
                float sum = 0.0f;
                int positive = 0;
                for (std::int32_t k = 1; k <= series.SubCount(); ++k) {
                    const float x = part(k);
                    if (x > 0) {
                        sum += x;
                        ++positive;
                    }
                }
                return positive > 0 ? sum / static_cast<float>(positive) : 0.0f;
            }
            if (auto x = v(subCode)) return *x;
            if (subCode > 0)
                if (auto x = v(0)) return *x;
            return 0.0f;
        }
        case TDataType::dtEndPoint: {
            // The month and its third part end on the same day, so each stands in for the other
            // when it has no item. Parts 1 and 2 have no substitute and give 0.
            if (auto x = v(subCode)) return *x;
            if (subCode == 0)
                if (auto x = v(3)) return *x;
            if (subCode == 3)
                if (auto x = v(0)) return *x;
            return 0.0f;
        }
        case TDataType::dtSimple:
            return v(subCode).value_or(0.0f);
        case TDataType::dtTotal: {
            if (wholeOfParts) {
                float sum = 0.0f;
                // A missing part counts as a third of the month's item: a month item of 30 with
                // part 1 at 12 gives 12 + 10 + 10 = 32.
                for (std::int32_t k = 1; k <= series.SubCount(); ++k) sum += part(k);
                return sum;
            }
            if (auto x = v(subCode)) return *x;
            if (subCode > 0)
                if (auto x = v(0)) return *x / 3.0f;
            return 0.0f;
        }
        case TDataType::dtMaxRate: {
            if (wholeOfParts) {
                float largest = 0.0f;
                for (std::int32_t k = 1; k <= series.SubCount(); ++k)
                    largest = std::max(largest, part(k));
                return largest;
            }
            if (auto x = v(subCode)) return *x;
            if (subCode > 0)
                if (auto x = v(0)) return *x;
            return 0.0f;
        }
    }
    return 0.0f;
}

// End points, simple values and totals are stored just where they are set. For the two kinds of
// rate, setting a month that is split sets each of its parts, and setting a part of an unsplit
// month splits it first.
void QuantitySetByCode1(TUndoMonthly& series, const QuantityAccess& access, std::int32_t code,
                        std::int32_t subCode, float x) {
    auto set = [&](std::int32_t s, float value) {
        access.Set(*series.FindOrAddItem(code, s), value);
    };
    switch (series.DataType()) {
        case TDataType::dtEndPoint:
        case TDataType::dtSimple:
        case TDataType::dtTotal:
            set(subCode, x);
            return;
        case TDataType::dtRate:
        case TDataType::dtMaxRate:
            break;
    }
    const bool hasParts = series.AnyNonZeroSubCodes(code);
    if (subCode == 0) {
        if (!hasParts) {
            set(0, x);
            return;
        }
        // The whole-month item stays as it was, hidden behind the parts.
        for (std::int32_t k = 1; k <= series.SubCount(); ++k) set(k, x);
        return;
    }
    if (subCode < 1 || subCode > 3) return;
    // With a month at 4, setting part 2 to 10 leaves the parts 4, 10 and 4. The month's value is
    // read before the first part is stored, because from then on it would be derived from the
    // parts. A month without a value gives the other parts valid zeros.
    if (!hasParts) {
        // Split the month: the other parts take the month's value.
        const float month = QuantityGetByCode1(series, access, code, 0);
        for (std::int32_t k = 1; k <= 3; ++k)
            if (k != subCode) set(k, month);
    }
    set(subCode, x);
}

// Changes the unbroken run of items equal to a, in list order from code on, and stops at the first
// that differs. For values 2, 2, 5, 2 with a = 2 and x = 3, scaling gives 6, 6, 5, 2 and setting
// gives 3, 3, 5, 2. The comparison is exact, so a must be the very value stored.
void QuantityScaleWhile(TUndoMonthly& series, const QuantityAccess& access, std::int32_t code,
                        float a, float x, bool scale) {
    for (int i = 0; i < series.ItemCount(); ++i) {
        TMonthlyItem& item = *series.Items(i);
        if (item.MonthCode() < code) continue;
        const float value = access.Get(item);
        if (value != a) return;
        access.Set(item, scale ? value * x : x);
    }
}

void QuantityCopyToDaily(const TUndoMonthly& series, const QuantityAccess& access, TDailySingle& x,
                         std::int32_t totalDay) {
    // Codes below 100000 are plain months or no month, which have no dated period.
    constexpr std::int32_t FirstDatedCode = 100000;
    x.Clear();
    for (int i = 0; i < series.ItemCount(); ++i) {
        const TMonthlyItem& item = *series.Items(i);
        if (!item.Valid() || item.MonthCode() < FirstDatedCode) continue;
        const std::int32_t code = item.MonthCode();
        const std::int32_t subCode = item.SubCode();
        const float value = access.Get(item);
        switch (series.DataType()) {
            case TDataType::dtRate:
            case TDataType::dtSimple:
                x.SetDailyByMonth(code, subCode, value);
                break;
            case TDataType::dtTotal:
                if (totalDay == 0)
                    x.SetTotalByMonth(code, subCode, value);
                else if (totalDay == 1)
                    x.SetFirstByMonth(code, subCode, value);
                else if (totalDay == 2)
                    x.SetLastByMonth(code, subCode, value);
                break;
            case TDataType::dtEndPoint:
            case TDataType::dtMaxRate:
                break;
        }
    }
}

}  // namespace detail

namespace {

// Lets the shared quantity routines reach a value without knowing the item class. The casts are
// not checked, so the pair fits only a series of TMonthlySingleItem.
const detail::QuantityAccess singleAccess{
    [](const TMonthlyItem& item) { return static_cast<const TMonthlySingleItem&>(item).Value(); },
    [](TMonthlyItem& item, float x) { static_cast<TMonthlySingleItem&>(item).SetValue(x); }};

}  // namespace

TMonthlySingle::TMonthlySingle(TUndoObject* parent)
    : TUndoMonthly(parent, &TMonthlySingleItem::Info) {}

float TMonthlySingle::GetByCode1(std::int32_t code, std::int32_t subCode) const {
    return detail::QuantityGetByCode1(*this, singleAccess, code, subCode);
}

void TMonthlySingle::SetByCode1(std::int32_t code, std::int32_t subCode, float x) {
    detail::QuantitySetByCode1(*this, singleAccess, code, subCode, x);
}

void TMonthlySingle::ScaleWhile(std::int32_t code, float a, float x) {
    detail::QuantityScaleWhile(*this, singleAccess, code, a, x, true);
}

void TMonthlySingle::SetWhile(std::int32_t code, float a, float x) {
    detail::QuantityScaleWhile(*this, singleAccess, code, a, x, false);
}

void TMonthlySingle::CopyToDaily(TDailySingle& x, std::int32_t totalDay) const {
    detail::QuantityCopyToDaily(*this, singleAccess, x, totalDay);
}

// Texts --------------------------------------------------------------------------------------

TMonthlyString::TMonthlyString(TUndoObject* parent)
    : TUndoMonthly(parent, &TMonthlyStringItem::Info) {}

std::string TMonthlyString::GetByCode(std::int32_t code) const {
    return validValue<TMonthlyStringItem>(*this, code, 0).value_or(std::string());
}

void TMonthlyString::SetByCode(std::int32_t code, std::string_view x) {
    setWholeMonth<TMonthlyStringItem>(*this, code, x, x.empty());
}

// The list is in no date order, so the whole of it is searched. With A at 202001 and B at 202005,
// 202003 gives A and 201912 an empty text. Among items of one month the first in the list wins.
std::string TMonthlyString::GetMostRecent(std::int32_t code) const {
    const TMonthlyStringItem* best = nullptr;
    for (int i = 0; i < ItemCount(); ++i) {
        const auto* item = static_cast<const TMonthlyStringItem*>(Items(i));
        if (!item->Valid() || item->MonthCode() > code || item->IsEmpty()) continue;
        if (!best || item->MonthCode() > best->MonthCode()) best = item;
    }
    return best ? best->Value() : std::string();
}

std::string TMonthlyString::GetMostRecent1(std::int32_t code) const {
    std::string text = GetMostRecent(code);
    if (!text.empty()) return text;
    for (int i = 0; i < ItemCount(); ++i) {
        const auto* item = static_cast<const TMonthlyStringItem*>(Items(i));
        if (item->Valid() && !item->IsEmpty()) return item->Value();
    }
    return {};
}

std::string TMonthlyString::Initial() const {
    const TMonthlyStringItem* best = nullptr;
    for (int i = 0; i < ItemCount(); ++i) {
        const auto* item = static_cast<const TMonthlyStringItem*>(Items(i));
        if (!item->Valid() || item->IsEmpty()) continue;
        // With <= the last item in the list wins among those of the earliest month, the reverse of
        // GetMostRecent.
        if (!best || item->MonthCode() <= best->MonthCode()) best = item;
    }
    return best ? best->Value() : std::string();
}

bool TMonthlyString::GetHasMultipleValues(std::int32_t code1, std::int32_t code2) const {
    if (code1 >= code2) return false;
    const std::string inForce = GetMostRecent(code1);
    for (std::int32_t m = NextMonthCode(code1); m <= code2; m = NextMonthCode(m)) {
        const std::string own = GetByCode(m);
        if (!own.empty() && own != inForce) return true;
    }
    return false;
}

// Counts the months from code1, itself included, until another text begins; empty months carry the
// text on. With A at 202001 and B at 202004, the span 202001 to 202012 gives 3, and without B it
// gives 12.
std::int32_t TMonthlyString::GetDuration(std::int32_t code1, std::int32_t code2) const {
    if (code1 >= code2) return 1;
    const std::string inForce = GetMostRecent(code1);
    std::int32_t duration = 1;
    for (std::int32_t m = NextMonthCode(code1); m <= code2; m = NextMonthCode(m)) {
        const std::string own = GetByCode(m);
        if (!own.empty() && own != inForce) break;
        duration = MonthsBetweenCodes(code1, m) + 1;
    }
    return duration;
}

std::string TMonthlyString::GetComboString(std::int32_t code1, std::int32_t code2) const {
    std::string combined = GetMostRecent(code1);
    if (code1 >= code2) return combined;
    for (std::int32_t m = NextMonthCode(code1); m <= code2; m = NextMonthCode(m)) {
        const std::string own = GetByCode(m);
        if (own.empty() || own == combined) continue;
        if (!combined.empty()) combined += " -> ";
        combined += own;
    }
    return combined;
}

// Blanks a whole-month text that repeats the one before it, also across empty months: A, none, A,
// B becomes A, none, empty, B, and the text in force stays the same in each month. The first text
// of the range is kept, as previous starts empty.
void TMonthlyString::RemoveDuplicates(std::int32_t code1, std::int32_t code2) {
    std::string previous;
    for (std::int32_t m = code1; m <= code2; m = NextMonthCode(m)) {
        const std::string own = GetByCode(m);
        if (own.empty()) continue;
        if (own == previous) SetByCode(m, {});
        previous = own;
    }
}

void TMonthlyString::DropBefore(std::int32_t code) {
    // Read before the items are dropped, since the text in force may belong to one of them: with A
    // at 202001, dropping before 202004 leaves A at 202004.
    const std::string inForce = GetMostRecent(code);
    TUndoMonthly::DropBefore(code);
    if (!inForce.empty()) SetByCode(code, inForce);
}

}  // namespace verdane
