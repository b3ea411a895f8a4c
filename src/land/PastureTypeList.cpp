/*
 * Models pasture types: the monthly shares of green, dead and stem material, the energy quality of
 * each part, and the cover band between controlled and uncontrolled pasture. Fixed tables fill new
 * and built-in types through the ordinary setters, so the same limits apply to them. Readers
 * weight the qualities by the shares, or interpolate the shares by day with month lengths from the
 * calendar run when the target sits in a farm. Unless suppressed, a change to a type in use, or to
 * the list, touches the whole farm before it is passed on. Stream readers branch on the file
 * version and depend on field order.
 */
#include "land/PastureTypeList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/SharedTypes.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "model/StdQuality.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <array>
#include <string>

namespace verdane {

const ClassInfo& TPastureTarget::Info = RegisterClass<TPastureTarget>("TPastureTarget");
const ClassInfo& TPastureControl::Info = RegisterClass<TPastureControl>("TPastureControl");
const ClassInfo& TPastureType::Info = RegisterClass<TPastureType>("TPastureType", 'Y');
const ClassInfo& TPastureTypeList::Info = RegisterClass<TPastureTypeList>("TPastureTypeList");

namespace {

using Months = std::array<double, 12>;

// Green and stem percentages, January to December.
struct TargetTable {
    Months green;
    Months stem;
};

// For three of the built-in types. In this and the other share tables green plus stem is at most
// 95 in each month, so the setters store the figures unaltered and dead is the remainder:
// January's 70 and 10 leave 20.
constexpr TargetTable TableC{{70, 70, 75, 80, 85, 90, 95, 95, 95, 90, 80, 75},
                             {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 10, 15}};
// The uncontrolled shares of all four built-in types, and of old-file types whose name contains
// "High".
constexpr TargetTable TableU{{55, 50, 60, 70, 75, 85, 90, 95, 95, 90, 75, 65},
                             {20, 15, 10, 0, 0, 0, 0, 0, 0, 0, 15, 25}};
constexpr TargetTable TableK{{60, 60, 70, 75, 85, 90, 95, 95, 95, 90, 75, 65},
                             {20, 15, 0, 0, 0, 0, 0, 0, 0, 0, 15, 25}};
constexpr TargetTable TableNC{{60, 60, 65, 70, 75, 80, 85, 85, 85, 85, 75, 60},
                              {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, 20}};
// Serves twice: as the uncontrolled shares of a newly added type and as those of old-file types
// named "Medium".
constexpr TargetTable TableNU{{40, 40, 45, 55, 60, 70, 80, 85, 85, 85, 75, 55},
                              {35, 20, 10, 0, 0, 0, 0, 0, 0, 0, 5, 20}};
constexpr TargetTable TableL{{40, 40, 40, 45, 50, 65, 70, 75, 75, 75, 70, 50},
                             {30, 20, 15, 5, 0, 0, 0, 0, 0, 0, 5, 25}};

// MJ ME/kg DM of green, dead and stem, January to December.
struct QualityTable {
    Months green;
    Months dead;
    Months stem;
};

constexpr QualityTable NewTypeQuality{
    {10.9, 10.9, 10.7, 10.7, 10.7, 10.4, 10.4, 10.8, 11.3, 11.3, 11.3, 10.9},
    {7.9, 7.9, 6.3, 6.3, 6.3, 5.4, 5.4, 5.4, 8.1, 8.1, 8.1, 7.9},
    {9.4, 9.4, 5.8, 5.8, 5.8, 5.0, 5.0, 5.0, 10.9, 10.9, 10.9, 9.4}};
constexpr QualityTable IrrigatedQuality{
    {12.1, 11.9, 12.1, 12.4, 12.5, 12.7, 13.0, 12.7, 12.8, 12.6, 12.3, 12.2},
    {8.8, 8.6, 7.1, 7.3, 7.3, 6.6, 6.8, 6.4, 9.2, 9.0, 8.8, 8.8},
    {10.4, 10.3, 6.6, 6.7, 6.7, 6.1, 6.3, 5.9, 12.3, 12.1, 11.9, 10.5}};
constexpr QualityTable NorthIslandQuality{
    {11.3, 11.1, 11.0, 11.3, 11.7, 11.8, 12.0, 12.1, 11.7, 11.4, 11.3, 11.3},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}};
constexpr QualityTable SouthIslandQuality{
    {11.4, 11.2, 11.5, 11.7, 11.8, 12.0, 12.1, 12.1, 12.1, 12.1, 11.7, 11.6},
    {8.3, 8.1, 6.8, 6.9, 6.9, 6.2, 6.3, 6.1, 8.7, 8.7, 8.4, 8.4},
    {9.8, 9.7, 6.2, 6.3, 6.4, 5.8, 5.8, 5.6, 11.7, 11.7, 11.3, 10.0}};
// September's green 12.01 and stem 1.3 are the shipped values, kept as they are.
constexpr QualityTable KikuyuQuality{
    {10.5, 10.2, 10.2, 10.8, 11.5, 11.8, 12.0, 12.1, 12.01, 11.9, 11.4, 10.8},
    {8.2, 8.0, 6.5, 6.7, 6.9, 6.1, 6.2, 6.1, 8.6, 8.5, 8.4, 8.4},
    {9.4, 9.3, 6.0, 6.1, 6.3, 5.7, 5.8, 5.6, 1.3, 11.0, 10.8, 9.5}};

// There is no field for the uncontrolled shares because LoadDefaults gives TableU to every entry.
struct BuiltInType {
    const char* name;
    const TargetTable* controlled;
    const QualityTable* quality;
};

constexpr BuiltInType BuiltInTypes[] = {{"Irrigated", &TableC, &IrrigatedQuality},
                                        {"North Island", &TableC, &NorthIslandQuality},
                                        {"South Island", &TableC, &SouthIslandQuality},
                                        {"Kikuyu", &TableK, &KikuyuQuality}};

// File versions at which the stream layout of a type changed. ReadStream tests each on its own, so
// a version 5500 file has no leading word, no uncontrolled target and no old blocks, and holds its
// months as twelve singles.
constexpr std::int16_t FirstVersionWithReservedWord = 6303;
constexpr std::int16_t FirstVersionWithUncontrolled = 5538;
constexpr std::int16_t FirstVersionWithoutOldBlocks = 5450;
constexpr std::int16_t FirstVersionWithDailySeries = 6401;
constexpr std::size_t OldBlockBytes = 48;

// Month lengths for targets outside a farm, or for a calendar month that the run does not contain.
constexpr std::int32_t NonLeapDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Turns a month code of 1 to 12 into an array position. Nothing is checked: code 0 would wrap
// round to a huge unsigned index, so callers must stay within the range.
std::size_t index(int month) {
    return static_cast<std::size_t>(month - 1);
}

// Green has to go in before stem. SetGreen works out stem again from the old dead share, so a stem
// stored first would be lost, whereas SetStem keeps the new green and lets dead absorb the
// difference. On a fresh target (65 green, 35 dead), 70 then 10 gives dead 30 after the first call
// and 20 after the second.
void applyTable(TPastureTarget& target, const TargetTable& table) {
    for (int m = 1; m <= 12; ++m) {
        target.SetGreen(m, 0, static_cast<float>(table.green[index(m)]));
        target.SetStem(m, 0, static_cast<float>(table.stem[index(m)]));
    }
}

void applyQuality(TPastureType& type, const QualityTable& table) {
    for (int m = 1; m <= 12; ++m) {
        type.SetQualGreen(m, 0, static_cast<float>(table.green[index(m)]));
        type.SetQualDead(m, 0, static_cast<float>(table.dead[index(m)]));
        type.SetQualStem(m, 0, static_cast<float>(table.stem[index(m)]));
    }
}

// Twelve singles of the old layout, January to December.
std::array<float, 12> readTwelve(MemoryStream& s) {
    // A temporary without a parent, used only to parse the old layout, so that reading it notifies
    // no owner.
    TUndoSingleArray12 values(nullptr);
    values.ReadStream(s);
    std::array<float, 12> out{};
    for (int m = 1; m <= 12; ++m) out[index(m)] = values.GetValue(m);
    return out;
}

TFarm* farmOf(const TFarmObject& object) {
    return dynamic_cast<TFarm*>(object.Farm());
}

// The getter to compare is passed as a member pointer. Blocks are matched by object identity, not
// by name, over every plan of the farm, and the search stops at the first hit. An object without a
// farm counts as unused.
bool anyBlockUses(const TFarmObject& object, TUndoObject* (TPastoralBlock::*reference)() const) {
    TFarm* farm = farmOf(object);
    if (!farm) return false;
    for (int p = 0; p < farm->Plans().Count(); ++p) {
        const TPastoralBlockList& blocks = farm->Plans().GetPlan(p)->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            if ((blocks.GetBlock(b)->*reference)() == &object) return true;
    }
    return false;
}

}  // namespace

// TPastureTarget -------------------------------------------------------------------------------

TPastureTarget::TPastureTarget(TUndoObject* parent)
    : TFarmObject(parent), FGreen(this), FDead(this) {
    // 65 and 35 add up to 100, so a new target starts with no stem.
    for (int m = 1; m <= 12; ++m) {
        FGreen.SetDailyByMonth(m, 0, 65.0f);
        FDead.SetDailyByMonth(m, 0, 35.0f);
    }
}

const ChildTable& TPastureTarget::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Green", 1, &ChildOf<&TPastureTarget::FGreen>},
                                   {"Dead", 2, &ChildOf<&TPastureTarget::FDead>}});
    return table;
}

float TPastureTarget::GetStem(int month, int subCode) {
    return 100.0f - GetGreen(month, subCode) - GetDead(month, subCode);
}

void TPastureTarget::SetGreen(int month, int subCode, float green) {
    // The test is negated so that NaN, which fails every comparison, is turned away together with
    // negative values.
    if (!(green >= 0.0f)) {
        Change();
        return;
    }
    const double capped = std::min(static_cast<double>(green), 95.0);
    FGreen.SetDailyByMonth(month, subCode, static_cast<float>(capped));
    const double dead = GetDead(month, subCode);
    // SetStem completes the change by recomputing dead and green from the stem passed here. From
    // 65 green and 35 dead, a green of 50 asks for stem 15 and dead stays 35. A green of 80 asks
    // for stem -15, which becomes 0, and dead drops to 20.
    SetStem(month, subCode, static_cast<float>(100.0 - (capped + dead)));
}

void TPastureTarget::SetStem(int month, int subCode, float stem) {
    // NaN fails the comparison and so counts as 0, like a negative stem.
    double s = stem > 0.0f ? static_cast<double>(stem) : 0.0;
    s = std::min(s, 95.0);
    double dead = 100.0 - (static_cast<double>(GetGreen(month, subCode)) + s);
    // Dead gives way first, down to its floor of 5, and only then does green shrink. With green 90
    // and stem 20 dead would be -10, so it becomes 5 and green falls to 75. Green is rewritten
    // last because it must close the sum to 100.
    if (dead < 5.0) dead = 5.0;
    FDead.SetDailyByMonth(month, subCode, static_cast<float>(dead));
    FGreen.SetDailyByMonth(month, subCode, static_cast<float>(100.0 - (s + dead)));
}

namespace {

// Whether the target lies inside a farm. The model asks several times per block and day: the
// kept farm checked by a walk up comparing links is far cheaper than a search casting every
// object on the way, which only runs when the kept farm no longer owns the target.
bool insideFarm(const TFarmObject& object) {
    TStoreObject* farm = object.Farm();
    // Without a kept farm the answer is false at once, and the costlier search is not tried.
    if (!farm) return false;
    return object.GetIsDescendantOf(farm) || FindFarm(&object);
}

}  // namespace

namespace {

// The share on a day of a month of days, between the month's middle and the one before or
// after: value(m) answers month m's share.
template <class Value>
float shareOnDay(int month, int day, bool atStart, std::int32_t days, Value value) {
    // The position within the month, from 0 at its start to 1 at its end. The end of one day
    // equals the start of the next, so successive readings join up without a gap.
    const double f = (atStart ? day - 1.0 : static_cast<double>(day)) / days;
    if (f < 0.5) {
        // The month's own weight climbs from 0.5 at its start to 1 at its middle, and the previous
        // month supplies the rest; January looks back to December. With 75 for March and 80 for
        // April, April opens at 77.5 and reaches 80 halfway.
        const double w = f + 0.5;
        return static_cast<float>(w * value(month) +
                                  (1.0 - w) * value(month == 1 ? 12 : month - 1));
    }
    // In the second half the weight falls back to 0.5 at the month's end, where the following
    // month's first half starts with the same equal mix, so the curve has no step there. With 80
    // for April and 85 for May, both sides give 82.5.
    const double w = 1.5 - f;
    return static_cast<float>(w * value(month) + (1.0 - w) * value(month == 12 ? 1 : month + 1));
}

float shareOnDay(const TTargetMonths& months, int month, int day, bool atStart, bool stem) {
    const auto& shares = stem ? months.stem : months.green;
    return shareOnDay(month, day, atStart, months.days[index(month)],
                      [&shares](int m) -> double { return shares[index(m)]; });
}

}  // namespace

float TPastureTarget::byDay(int month, int day, bool atStart, bool stem) {
    std::int32_t days = NonLeapDays[index(month)];
    // The calendar is asked only once the target is known to lie inside a farm; otherwise the
    // fixed length stands.
    if (insideFarm(*this))
        if (const TMonth* first = Cal()->Run()->GetCalMonth(month)) days = first->Days();
    return shareOnDay(month, day, atStart, days, [this, stem](int m) -> double {
        return stem ? GetStem(m, 0) : GetGreen(m, 0);
    });
}

// Takes the same month lengths and whole-month shares that byDay looks up, but checks for the farm
// once instead of at every reading. The result is a snapshot: it does not follow later edits to
// the target or the run, and must then be taken again.
TTargetMonths TPastureTarget::Months() {
    TTargetMonths months;
    const TMonthRange* run = insideFarm(*this) ? Cal()->Run() : nullptr;
    for (int month = 1; month <= 12; ++month) {
        std::int32_t days = NonLeapDays[index(month)];
        if (run)
            if (const TMonth* first = run->GetCalMonth(month)) days = first->Days();
        months.days[index(month)] = days;
        months.green[index(month)] = GetGreen(month, 0);
        months.stem[index(month)] = GetStem(month, 0);
    }
    return months;
}

float TPastureTarget::GreenByDay(const TTargetMonths& months, int month, int day, bool atStart) {
    return shareOnDay(months, month, day, atStart, false);
}

float TPastureTarget::StemByDay(const TTargetMonths& months, int month, int day, bool atStart) {
    return shareOnDay(months, month, day, atStart, true);
}

float TPastureTarget::GreenByDay(int month, int day, bool atStart) {
    return byDay(month, day, atStart, false);
}

float TPastureTarget::StemByDay(int month, int day, bool atStart) {
    return byDay(month, day, atStart, true);
}

// Relies on the owning type having its name already, which is why ReadStream calls this after the
// base class has been read. The match is case-sensitive, and a name with none of the three words
// leaves the target as it stands.
void TPastureTarget::SetUncontrolledDefault() {
    auto* type = dynamic_cast<TStoreObject*>(Parent());
    if (!type) return;
    const std::string name = type->Name();
    if (name.find("Low") != std::string::npos) applyTable(*this, TableL);
    if (name.find("Medium") != std::string::npos) applyTable(*this, TableNU);
    if (name.find("High") != std::string::npos) applyTable(*this, TableU);
}

void TPastureTarget::WriteStream(MemoryStream& s) {
    FGreen.WriteStream(s);
    FDead.WriteStream(s);
}

void TPastureTarget::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() >= FirstVersionWithDailySeries) {
        FGreen.ReadStream(s);
        FDead.ReadStream(s);
        return;
    }
    // The old layout holds all twelve green values before the dead ones, so the two reads cannot
    // be swapped. Both shares are known here, so they go straight into the series; SetGreen would
    // derive dead afresh.
    const std::array<float, 12> green = readTwelve(s);
    const std::array<float, 12> dead = readTwelve(s);
    for (int m = 1; m <= 12; ++m) {
        FGreen.SetDailyByMonth(m, 0, green[index(m)]);
        FDead.SetDailyByMonth(m, 0, dead[index(m)]);
    }
}

// TPastureControl ------------------------------------------------------------------------------

TPastureControl::TPastureControl(TUndoObject* parent)
    : TUndoObject(parent), FEnabled(this), FCover1(this), FCover2(this) {
    FEnabled.SetValue(true);
    FCover1.SetValue(2700.0f);
    FCover2.SetValue(3300.0f);
}

const ChildTable& TPastureControl::Children() {
    static const ChildTable table{{"Enabled", 0, &ChildOf<&TPastureControl::FEnabled>},
                                  {"Cover1", 1, &ChildOf<&TPastureControl::FCover1>},
                                  {"Cover2", 2, &ChildOf<&TPastureControl::FCover2>}};
    return table;
}

// Falls linearly from 1 at Cover1 to 0 at Cover2: with the defaults of 2700 and 3300, a cover of
// 2850 gives 450 / 600 = 0.75. The division is reached only when the cover lies strictly between
// the two limits, so its divisor is above zero even if both limits are set equal.
float TPastureControl::CtrlPct(float cover) const {
    if (!Enabled()) return 1.0f;
    if (Cover1() >= cover) return 1.0f;
    if (cover >= Cover2()) return 0.0f;
    return (Cover2() - cover) / (Cover2() - Cover1());
}

// TPastureType ---------------------------------------------------------------------------------

TPastureType::TPastureType(TUndoObject* parent)
    : TFarmObject(parent),
      FSystem(this),
      FControlled(this),
      FUnControlled(this),
      FQualGreen(this),
      FQualDead(this),
      FQualStem(this),
      FControl(this),
      FNoLoss(this),
      FNoDecay(this),
      FLifetimeID(this),
      FEditDecay(this) {}

const ChildTable& TPastureType::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"System", 1, &ChildOf<&TPastureType::FSystem>},
                                   {"Controlled", 2, &ChildOf<&TPastureType::FControlled>},
                                   {"Uncontrolled", 3, &ChildOf<&TPastureType::FUnControlled>},
                                   {"QualGreen", 4, &ChildOf<&TPastureType::FQualGreen>},
                                   {"QualDead", 5, &ChildOf<&TPastureType::FQualDead>},
                                   {"QualStem", 6, &ChildOf<&TPastureType::FQualStem>},
                                   {"Control", 7, &ChildOf<&TPastureType::FControl>},
                                   {"NoLoss", 8, &ChildOf<&TPastureType::FNoLoss>},
                                   {"NoDecay", 9, &ChildOf<&TPastureType::FNoDecay>},
                                   {"LifetimeID", 10, &ChildOf<&TPastureType::FLifetimeID>},
                                   {"EditDecay", 12, &ChildOf<&TPastureType::FEditDecay>}});
    return table;
}

void TPastureType::SetQualGreen(int month, int subCode, float quality) {
    if (quality >= 0.0f)
        FQualGreen.SetDailyByMonth(month, subCode, quality);
    else
        Change();
}

void TPastureType::SetQualDead(int month, int subCode, float quality) {
    if (quality >= 0.0f)
        FQualDead.SetDailyByMonth(month, subCode, quality);
    else
        Change();
}

void TPastureType::SetQualStem(int month, int subCode, float quality) {
    if (quality >= 0.0f)
        FQualStem.SetDailyByMonth(month, subCode, quality);
    else
        Change();
}

// The mean quality of the whole sward, weighted by share. Dividing by 100 is enough because stem
// is defined as the remainder, so the three shares add up to 100. For the irrigated type's
// controlled January, (12.1 x 70 + 8.8 x 20 + 10.4 x 10) / 100 = 11.27.
float TPastureType::partsQuality(TPastureTarget& target, int month, int subCode) {
    return (GetQualGreen(month, subCode) * target.GetGreen(month, subCode) +
            GetQualDead(month, subCode) * target.GetDead(month, subCode) +
            GetQualStem(month, subCode) * target.GetStem(month, subCode)) /
           100.0f;
}

float TPastureType::GetQualCtrl(int month, int subCode) {
    return partsQuality(FControlled, month, subCode);
}

float TPastureType::GetQualUnctrl(int month, int subCode) {
    return partsQuality(FUnControlled, month, subCode);
}

// The preference factors mean that the weights no longer add up to 100, so their own sum is the
// divisor. For the irrigated type in January they are 49, 4 and 1, giving 638.5 / 54, about 11.82,
// against 11.27 for the sward as a whole.
float TPastureType::GetQualCtrlDiet(int month, int subCode) {
    const float green = 0.7f * FControlled.GetGreen(month, subCode);
    const float dead = 0.2f * FControlled.GetDead(month, subCode);
    const float stem = 0.1f * FControlled.GetStem(month, subCode);
    const float weights = green + dead + stem;
    // Guards the division below.
    if (weights <= 0.0f) return StdQuality;
    return (GetQualGreen(month, subCode) * green + GetQualDead(month, subCode) * dead +
            GetQualStem(month, subCode) * stem) /
           weights;
}

bool TPastureType::IsInUse() const {
    return anyBlockUses(*this, &TPastoralBlock::PastureType);
}

void TPastureType::Change() {
    // Suppression is tested first, which spares the walk over every plan's blocks while changes
    // are held back.
    if (!Suppressed() && IsInUse())
        if (TFarm* farm = farmOf(*this)) farm->TouchAll();
    TFarmObject::Change();
}

void TPastureType::WriteStream(MemoryStream& s) {
    // A reserved word that ReadStream consumes and ignores from version 6303 on. It has to stay
    // first, and the calls after it must keep the order in which ReadStream takes them.
    s.WriteInt32(0);
    TFarmObject::WriteStream(s);
    FControlled.WriteStream(s);
    FUnControlled.WriteStream(s);
    FQualGreen.WriteStream(s);
    FQualDead.WriteStream(s);
    FQualStem.WriteStream(s);
    FSystem.WriteStream(s);
}

void TPastureType::ReadStream(MemoryStream& s) {
    const std::int16_t version = ReadFileVersion();
    // Read only to move past it; older files begin directly with the base class data.
    if (version >= FirstVersionWithReservedWord) s.ReadInt32();
    TFarmObject::ReadStream(s);
    FControlled.ReadStream(s);
    if (version >= FirstVersionWithUncontrolled)
        FUnControlled.ReadStream(s);
    else
        FUnControlled.SetUncontrolledDefault();
    // Two blocks of 48 bytes that are no longer used. They must still be passed over, or the
    // qualities would be read from the wrong position.
    if (version < FirstVersionWithoutOldBlocks) s.Skip(2 * OldBlockBytes);
    if (version >= FirstVersionWithDailySeries) {
        FQualGreen.ReadStream(s);
        FQualDead.ReadStream(s);
        FQualStem.ReadStream(s);
    } else {
        const std::array<float, 12> green = readTwelve(s);
        const std::array<float, 12> dead = readTwelve(s);
        const std::array<float, 12> stem = readTwelve(s);
        // Going through the setters means that a negative quality in an old file is not stored and
        // the value already held remains.
        for (int m = 1; m <= 12; ++m) {
            SetQualGreen(m, 0, green[index(m)]);
            SetQualDead(m, 0, dead[index(m)]);
            SetQualStem(m, 0, stem[index(m)]);
        }
    }
    FSystem.ReadStream(s);
}

void TPastureType::ReadStream2(MemoryStream& s) {
    // Cleared before the base class reads, so the former ID does not survive; clearing afterwards
    // would wipe out any ID the read brings in.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TPastureType::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

// TPastureTypeList -----------------------------------------------------------------------------

TPastureTypeList::TPastureTypeList(TUndoObject* parent, const ClassInfo* itemClass)
    : TFarmList(parent, itemClass) {}

TUndoObject* TPastureTypeList::AddItem() {
    // The name is worked out before the item joins the list, so the new type itself plays no part
    // in the uniqueness check.
    const std::string name = UniqueName("Pasture", true);
    auto* type = static_cast<TPastureType*>(TFarmList::AddItem());
    type->SetName(name);
    applyTable(type->Controlled(), TableNC);
    applyTable(type->UnControlled(), TableNU);
    applyQuality(*type, NewTypeQuality);
    Change();
    return type;
}

TPastureType* TPastureTypeList::GetPastureType(int index) const {
    return static_cast<TPastureType*>(GetItem(index));
}

// Types match by name alone, so a type found this way may differ in its shares and qualities. For
// a copy, AddItem first supplies a default name and tables, and Assign then puts the other type's
// values over them.
TPastureType* TPastureTypeList::FindOrCreateMatch(TPastureType& type) {
    for (int i = 0; i < Count(); ++i)
        if (GetPastureType(i)->NearEnough(type)) return GetPastureType(i);
    auto* copy = static_cast<TPastureType*>(AddItem());
    copy->Assign(type);
    return copy;
}

// Types that no block uses are passed over, so their switches cannot make the answer false.
bool TPastureTypeList::NoLoss() const {
    for (int i = 0; i < Count(); ++i) {
        TPastureType* type = GetPastureType(i);
        if (type->IsInUse() && !(type->NoLoss() && type->NoDecay())) return false;
    }
    return true;
}

void TPastureTypeList::LoadDefaults() {
    Clear();
    for (const BuiltInType& builtIn : BuiltInTypes) {
        // AddItem has already filled in the new-type name and tables; the calls below replace
        // them, covering all twelve months of both targets and of the three qualities.
        auto* type = static_cast<TPastureType*>(AddItem());
        type->SetName(builtIn.name);
        type->SetSystem(true);
        applyTable(type->Controlled(), *builtIn.controlled);
        applyTable(type->UnControlled(), TableU);
        applyQuality(*type, *builtIn.quality);
    }
}

// Unlike TPastureType::Change, this does not ask whether a type is in use: any unsuppressed change
// to the list touches the farm.
void TPastureTypeList::Change() {
    if (!Suppressed())
        if (auto* farm = dynamic_cast<TFarm*>(Farm())) farm->TouchAll();
    TFarmList::Change();
}

}  // namespace verdane
