/*
 * Holds what the milk price seasons have in common: working out the season's year, building its
 * display name, and clearing and streaming the shared values. Year() is the hub, because Name()
 * and through it UsingLabel() take their year from it, and it falls back on the digits of the
 * stored name when no year is stored. The three read methods empty the identity before handing
 * over to TFarmObject. The legacy stream pair must handle the same fields in the same order.
 */
#include "finance/MilkPriceYear.h"

#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

TMilkPriceYear::TMilkPriceYear(TUndoObject* parent)
    : TFarmObject(parent),
      FDairyNZLevy(this),
      FYear(this),
      FPremiums(this),
      FLifetimeID(this),
      FEnabled(this) {}

const ChildTable& TMilkPriceYear::Children() {
    // Derived tables start from this one, so numbers 1, 2, 3 and 99 are taken; a season kind adds
    // its own children from 4 on.
    static const ChildTable table(TStoreObject::Children(),
                                  {{"DairyNZLevy", 1, &ChildOf<&TMilkPriceYear::FDairyNZLevy>},
                                   {"Year", 2, &ChildOf<&TMilkPriceYear::FYear>},
                                   {"Premiums", 3, &ChildOf<&TMilkPriceYear::FPremiums>},
                                   {"LifetimeID", 99, &ChildOf<&TMilkPriceYear::FLifetimeID>}});
    return table;
}

std::int32_t TMilkPriceYear::CurrentYear() {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Now(), year, month, day);
    return year;
}

// The stored name, identity, enabled flag, Year1 and in-use flag keep their values.
void TMilkPriceYear::Clear() {
    FDairyNZLevy.SetValue(0.0f);
    FYear.SetValue(CurrentYear());
    FPremiums.Clear();
}

std::string TMilkPriceYear::Name() const {
    std::string contract;
    // The parent is the season list and the list's parent is the contract. A season outside a
    // contract gets an empty contract name, so its name starts with the space.
    if (const TUndoObject* list = Parent())
        if (const auto* owner = dynamic_cast<const TStoreObject*>(list->Parent()))
            contract = owner->Name();
    const std::int32_t year = Year();
    std::string name = contract + " " + std::to_string(year);
    // For 1999 the next year is "2000", whose text from position 2 is "00", giving "1999-00".
    if (year > 1000) name += "-" + std::to_string(year + 1).substr(2);
    return name;
}

std::int32_t TMilkPriceYear::YearFromOldName() const {
    std::string digits;
    for (const char c : OldName())
        if (c >= '0' && c <= '9') digits += c;
    // Digits are gathered from the whole name and the first four kept: "Fonterra 2014-15" gives
    // "201415", then "2014". A name without digits becomes "0", which ends in the clock's year
    // below.
    digits = digits.substr(0, 4);
    if (digits.empty()) digits = "0";
    int year = 0;
    if (!TryStrToInt(digits, year) || year == 0) return CurrentYear();
    return year;
}

std::int32_t TMilkPriceYear::Year() const {
    std::int32_t year = FYear.Value();
    if (year == 0) {
        year = YearFromOldName();
        // Specified: the year found in the name is kept, even by a read.
        const_cast<TUndoInteger&>(FYear).SetValue(year);
    }
    // The range test also covers a year just taken from the name: a name whose only digits are
    // "15" stores 15 but answers the clock's year.
    if (year < 1900 || year >= 3000) return CurrentYear();
    return year;
}

std::string TMilkPriceYear::UsingLabel() const {
    std::string name = Name();
    // The contract name counts towards the length: "A 2014-15" has nine characters and gets the
    // suffix, "AB 2014-15" has ten and does not.
    if (name.size() < 10) name += " prices";
    return "(using " + name + ")";
}

std::string TMilkPriceYear::moneyText(float amount) const {
    const auto* farm = dynamic_cast<const TFarm*>(Farm());
    // A season that is not under a farm has no context to ask, so it falls back to the dollar
    // sign.
    const std::string sign = farm ? farm->Context().DollarSign() : std::string("$");
    return sign + FormatFloat("0.00", amount);
}

// Keeps the flag's place in the legacy layout, where readChargeLevyRatioYear reads it back after
// the year.
void TMilkPriceYear::writeRetiredEnabled(MemoryStream& s) {
    s.WriteUInt8(0);
}

void TMilkPriceYear::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TMilkPriceYear::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

void TMilkPriceYear::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FPremiums.WriteStream(s);
}

void TMilkPriceYear::ReadStream(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
    // Files up to version 6395 hold no premiums here; reading them anyway would consume bytes that
    // belong to the next field.
    if (ReadFileVersion() > 6395) FPremiums.ReadStream(s);
}

}  // namespace verdane
