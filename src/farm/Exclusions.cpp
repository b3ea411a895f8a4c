/*
 * Holds yes/no marks for leaving periods out of reports: month by month for the farm and three
 * species, and as bit flags per year for an enterprise. Access by year to the monthly series
 * expands the year into its twelve month codes, and access by index first resolves the number to
 * one series, so both end in the same stored months. The enterprise flags are stored by position
 * in the run, so each lookup first rebuilds the year list to turn a calendar year into a position.
 * Streams carry bare values in a fixed order, which reading and writing must share.
 */
#include "farm/Exclusions.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TStockExclusions::Info = RegisterClass<TStockExclusions>("TStockExclusions");
const ClassInfo& TExclusions::Info = RegisterClass<TExclusions>("TExclusions");
const ClassInfo& TEntExclusions::Info = RegisterClass<TEntExclusions>("TEntExclusions");

namespace {

// The month codes of the July-to-June year named by the calendar year in which it ends.
template <class Visit>
bool anyMonthOfYear(std::int32_t year, Visit visit) {
    // A month code is year * 100 + month, so year 2024 visits 202307 to 202312 and then 202401 to
    // 202406. The walk stops at the first visit that returns true.
    for (std::int32_t m = 7; m <= 12; ++m)
        if (visit((year - 1) * 100 + m)) return true;
    for (std::int32_t m = 1; m <= 6; ++m)
        if (visit(year * 100 + m)) return true;
    return false;
}

// One flagged month is enough for true, so a true result does not mean that the whole year was
// set.
bool getByYear(const TMonthlyBoolean& series, std::int32_t year) {
    return anyMonthOfYear(year, [&series](std::int32_t code) { return series.GetByCode(code); });
}

// Overwrites all twelve months, so setting false also removes flags that were set for single
// months.
void setByYear(TMonthlyBoolean& series, std::int32_t year, bool value) {
    anyMonthOfYear(year, [&series, value](std::int32_t code) {
        series.SetByCode(code, value);
        // Returning false keeps the walk going; true would end it after July.
        return false;
    });
}

// The enum value is the bit position in the stored year byte, for example etBirth = 3 gives 8.
// Renumbering the enum would change the meaning of bytes already saved.
constexpr std::uint8_t exclusionBit(TExclusionType type) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(type));
}

}  // namespace

// TStockExclusions ---------------------------------------------------------------------------

TStockExclusions::TStockExclusions(TUndoObject* parent)
    : TFarmObject(parent), FPreg(this), FTail(this), FWean(this), FFinancial(this) {}

const ChildTable& TStockExclusions::Children() {
    // Built once, on the first call, on top of the base class's table.
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Preg", 1, &ChildOf<&TStockExclusions::FPreg>},
                                   {"Tail", 2, &ChildOf<&TStockExclusions::FTail>},
                                   {"Wean", 3, &ChildOf<&TStockExclusions::FWean>},
                                   {"Financial", 4, &ChildOf<&TStockExclusions::FFinancial>}});
    return table;
}

bool TStockExclusions::GetPregByYear(std::int32_t year) const {
    return getByYear(FPreg, year);
}
bool TStockExclusions::GetTailByYear(std::int32_t year) const {
    return getByYear(FTail, year);
}
bool TStockExclusions::GetWeanByYear(std::int32_t year) const {
    return getByYear(FWean, year);
}
bool TStockExclusions::GetFinancialByYear(std::int32_t year) const {
    return getByYear(FFinancial, year);
}
void TStockExclusions::SetPregByYear(std::int32_t year, bool value) {
    setByYear(FPreg, year, value);
}
void TStockExclusions::SetTailByYear(std::int32_t year, bool value) {
    setByYear(FTail, year, value);
}
void TStockExclusions::SetWeanByYear(std::int32_t year, bool value) {
    setByYear(FWean, year, value);
}
void TStockExclusions::SetFinancialByYear(std::int32_t year, bool value) {
    setByYear(FFinancial, year, value);
}

// Any index other than 0, 1 or 2, even a negative one, yields the financial series, so the caller
// must check the range. TExclusions::seriesByIndex passes only 0 to 3.
TMonthlyBoolean& TStockExclusions::Series(int i) {
    switch (i) {
        case 0:
            return FPreg;
        case 1:
            return FTail;
        case 2:
            return FWean;
        default:
            return FFinancial;
    }
}

void TStockExclusions::Clear() {
    FPreg.Clear();
    FTail.Clear();
    FWean.Clear();
    FFinancial.Clear();
}

// Nothing written here marks which series is which, so ReadStream must take them in exactly this
// order.
void TStockExclusions::WriteStream(MemoryStream& s) {
    FPreg.WriteStream(s);
    FTail.WriteStream(s);
    FWean.WriteStream(s);
    FFinancial.WriteStream(s);
}

void TStockExclusions::ReadStream(MemoryStream& s) {
    FPreg.ReadStream(s);
    FTail.ReadStream(s);
    FWean.ReadStream(s);
    FFinancial.ReadStream(s);
}

// TExclusions --------------------------------------------------------------------------------

TExclusions::TExclusions(TUndoObject* parent)
    : TFarmObject(parent),
      FSupply(this),
      FDemand(this),
      FFinancial(this),
      FSheep(this),
      FBeef(this),
      FDeer(this) {}

const ChildTable& TExclusions::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Supply", 1, &ChildOf<&TExclusions::FSupply>},
                                   {"Demand", 2, &ChildOf<&TExclusions::FDemand>},
                                   {"Financial", 3, &ChildOf<&TExclusions::FFinancial>},
                                   {"Sheep", 4, &ChildOf<&TExclusions::FSheep>},
                                   {"Beef", 5, &ChildOf<&TExclusions::FBeef>},
                                   {"Deer", 6, &ChildOf<&TExclusions::FDeer>}});
    return table;
}

bool TExclusions::GetSupplyByYear(std::int32_t year) const {
    return getByYear(FSupply, year);
}
bool TExclusions::GetDemandByYear(std::int32_t year) const {
    return getByYear(FDemand, year);
}
bool TExclusions::GetFinancialByYear(std::int32_t year) const {
    return getByYear(FFinancial, year);
}
void TExclusions::SetSupplyByYear(std::int32_t year, bool value) {
    setByYear(FSupply, year, value);
}
void TExclusions::SetDemandByYear(std::int32_t year, bool value) {
    setByYear(FDemand, year, value);
}
void TExclusions::SetFinancialByYear(std::int32_t year, bool value) {
    setByYear(FFinancial, year, value);
}

// Turns an exclusion index into its series, or null when there is none; the four index accessors
// below rely on that null to read false or do nothing.
TMonthlyBoolean* TExclusions::seriesByIndex(int index) {
    switch (index) {
        case 0:
            return &FSupply;
        case 1:
            return &FDemand;
        case 2:
            return &FFinancial;
        default:
            break;
    }
    // Must come before the array access: index 15 would give (15 - 3) / 4 = 3, one past the last
    // species.
    if (index < 3 || index > 14) return nullptr;
    // The array order sets the index layout, four indexes per species. Index 9 gives 6 / 4 = 1 and
    // 6 % 4 = 2, which is beef weaning; index 14 gives 2 and 3, which is deer financial.
    TStockExclusions* species[] = {&FSheep, &FBeef, &FDeer};
    return &species[(index - 3) / 4]->Series((index - 3) % 4);
}

bool TExclusions::GetByIndex(int index, std::int32_t monthCode) {
    const TMonthlyBoolean* series = seriesByIndex(index);
    return series && series->GetByCode(monthCode);
}

void TExclusions::SetByIndex(int index, std::int32_t monthCode, bool value) {
    if (TMonthlyBoolean* series = seriesByIndex(index)) series->SetByCode(monthCode, value);
}

bool TExclusions::GetByIndexAndYear(int index, std::int32_t year) {
    const TMonthlyBoolean* series = seriesByIndex(index);
    return series && getByYear(*series, year);
}

void TExclusions::SetByIndexAndYear(int index, std::int32_t year, bool value) {
    if (TMonthlyBoolean* series = seriesByIndex(index)) setByYear(*series, year, value);
}

void TExclusions::Clear() {
    FSupply.Clear();
    FDemand.Clear();
    FFinancial.Clear();
    FSheep.Clear();
    FBeef.Clear();
    FDeer.Clear();
}

// The species write their own four series inline after the farm's three, so a change to the order
// in TStockExclusions also changes this body.
void TExclusions::WriteStream(MemoryStream& s) {
    FSupply.WriteStream(s);
    FDemand.WriteStream(s);
    FFinancial.WriteStream(s);
    FSheep.WriteStream(s);
    FBeef.WriteStream(s);
    FDeer.WriteStream(s);
}

void TExclusions::ReadStream(MemoryStream& s) {
    FSupply.ReadStream(s);
    FDemand.ReadStream(s);
    FFinancial.ReadStream(s);
    FSheep.ReadStream(s);
    FBeef.ReadStream(s);
    FDeer.ReadStream(s);
}

// TEntExclusions -----------------------------------------------------------------------------

TEntExclusions::TEntExclusions(TUndoObject* parent)
    : TFarmObject(parent),
      FYears{TUndoByte(this), TUndoByte(this), TUndoByte(this), TUndoByte(this)} {}

const ChildTable& TEntExclusions::Children() {
    // The years sit in an array, so each entry needs its own small function instead of a member
    // pointer. Changing YearCount means changing this table and the constructor's initialisers
    // too.
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Year0", 1,
                                    [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TEntExclusions&>(o).FYears[0];
                                    }},
                                   {"Year1", 2,
                                    [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TEntExclusions&>(o).FYears[1];
                                    }},
                                   {"Year2", 3,
                                    [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TEntExclusions&>(o).FYears[2];
                                    }},
                                   {"Year3", 4, [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TEntExclusions&>(o).FYears[3];
                                    }}});
    return table;
}

// Without a farm the list stays empty, so every year is unknown: GetExclusion returns false and
// SetExclusion changes nothing.
void TEntExclusions::FillYearList() {
    FYearList.Clear();
    if (Farm()) Cal()->Run()->FillYears(FYearList);
}

bool TEntExclusions::GetExclusion(TExclusionType type, std::int32_t year) {
    FillYearList();
    const int i = FYearList.IndexOf(year);
    // Covers a year outside the run as well as one from the fifth year on, which is in the list
    // but has no byte.
    if (i < 0 || i >= YearCount) return false;
    const std::uint8_t flags = Year(i);
    const std::uint8_t all = exclusionBit(TExclusionType::etAll);
    // etAll is answered by its own bit alone; having all the other kinds set does not make it
    // true.
    if (type == TExclusionType::etAll) return (flags & all) != 0;
    // The etAll bit also answers for the specific kind. Asking for etWean uses the mask 1 | 16 =
    // 17, so a byte of 3 gives true and a byte of 2 gives false.
    return (flags & (all | exclusionBit(type))) != 0;
}

void TEntExclusions::SetExclusion(TExclusionType type, std::int32_t year, bool value) {
    // Rejects values beyond the last kind, whose bits have no meaning in the byte.
    if (static_cast<std::uint8_t>(type) > static_cast<std::uint8_t>(TExclusionType::etWean)) return;
    FillYearList();
    const int i = FYearList.IndexOf(year);
    if (i < 0 || i >= YearCount) return;
    TUndoByte& byte = FYears[static_cast<std::size_t>(i)];
    const std::uint8_t bit = exclusionBit(type);
    // Only the one bit changes. Clearing etBirth in a byte of 9 leaves 1, and GetExclusion still
    // reports etBirth as excluded because etAll remains set.
    byte.SetValue(static_cast<std::uint8_t>(value ? byte.Value() | bit : byte.Value() & ~bit));
}

// Call it after the run has grown, because the last position comes from the rebuilt year list.
// With three years now in the run, the third byte takes the value of the second. Any extension
// other than twelve months leaves the flags alone.
void TEntExclusions::Extend(std::int32_t months) {
    if (months != 12) return;
    FillYearList();
    const int n = FYearList.Count();
    // One year has no predecessor to copy from, and a fifth or later year has no byte to copy
    // into.
    if (n < 2 || n > YearCount) return;
    FYears[static_cast<std::size_t>(n - 1)].SetValue(
        FYears[static_cast<std::size_t>(n - 2)].Value());
}

void TEntExclusions::Drop(std::int32_t months) {
    if (months != 12) return;
    // Runs upwards so that each byte is read before it is overwritten: 1, 2, 4, 8 becomes 2, 4, 8,
    // 8. The last byte has no successor and keeps its value.
    for (std::size_t i = 0; i + 1 < FYears.size(); ++i) FYears[i].SetValue(FYears[i + 1].Value());
}

// Writes all four bytes however many years the run has, with no count, so ReadStream can take a
// fixed number.
void TEntExclusions::WriteStream(MemoryStream& s) {
    for (TUndoByte& year : FYears) year.WriteStream(s);
}

void TEntExclusions::ReadStream(MemoryStream& s) {
    for (TUndoByte& year : FYears) year.ReadStream(s);
}

}  // namespace verdane
