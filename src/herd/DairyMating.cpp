/*
 * Keeps a dairy mob's mating, derives its calving dates and its in-calf and empty counts, and
 * stores it in a layout that depends on the file version. The counts run from NumMated through the
 * spread's InCalfPct to InCalfNum, and EmptyNum is the remainder. Setters that alter the inputs of
 * those counts also touch the spread's records. Several answers depend on what lies above the
 * mating: a purchase can supply the number, an acquisition the latest date and a dairy mob the
 * calving-year rule. ReadStream turns the weekly birth spread of older files into daily records.
 */
#include "herd/DairyMating.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "dairy/Dairy.h"
#include "farm/Farm.h"
#include "herd/BirthSpread.h"
#include "herd/CalvingUtil.h"
#include "herd/DestMobList.h"
#include "herd/Hist.h"
#include "herd/MatingHistory.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

const ClassInfo& TDairyMating::Info = RegisterClass<TDairyMating>("TDairyMating", 'T');

TDairyMating::TDairyMating(TUndoObject* parent) : TDairyMating(parent, true) {}

TDairyMating::TDairyMating(TUndoObject* parent, NoneSubmitted) : TDairyMating(parent, false) {}

// The base constructor comes first because DairyMob searches upward from the parent. A mating
// without a dairy mob above it gets the seasonal defaults.
TDairyMating::TDairyMating(TUndoObject* parent, bool submitted) : TMobEvent(parent) {
    FSpreadNotUsed = std::make_unique<TBirthSpread>(this);
    FSpread = submitted ? std::make_unique<TMatingSpread>(this)
                        : std::make_unique<TMatingSpread>(this, TMatingSpread::NoneSubmitted{});
    const TDairy* mob = DairyMob();
    const bool yearRound = mob && mob->CalvingYearRound();
    if (submitted)
        FSpread->Records().SetToDefaultPattern(yearRound);
    else
        FSpread->Records().SetToDefaultDays(yearRound);
    FSireBreed.SetBreed(TBreedType::brFriesian1);
    FCalvingMobFemale1 = std::make_unique<TDestMobList>(this);
    FCalvingMobMale1 = std::make_unique<TDestMobList>(this);
    // These are the starting values of a new mating. ReadStream sets both flags the other way for
    // files too old to hold them.
    FUseInitialNum.SetValue(true);
    FMated.SetValue(false);
}

TDairyMating::~TDairyMating() = default;

// UseFixedCalvingNum, FixedCalvingNum and MobCount are neither in this table nor in the streams,
// so they last only as long as the object.
const ChildTable& TDairyMating::Children() {
    static const ChildTable table(
        TMobEvent::Children(),
        {{"NumMated", 6, &ChildOf<&TDairyMating::FNumMated>},
         {"OnceADay1", 7, &ChildOf<&TDairyMating::FOnceADay1>},
         {"SpreadNotUsed", 8, &ChildOf<&TDairyMating::FSpreadNotUsed>},
         {"Spread", 9, &ChildOf<&TDairyMating::FSpread>},
         {"SireBreed", 10, &ChildOf<&TDairyMating::FSireBreed>},
         {"UseInitialNum", 11, &ChildOf<&TDairyMating::FUseInitialNum>},
         {"FixedEmptyPct", 12, &ChildOf<&TDairyMating::FFixedEmptyPct>},
         {"UseFixedEmptyPct", 13, &ChildOf<&TDairyMating::FUseFixedEmptyPct>},
         {"CalvingMobFemale1", 14, &ChildOf<&TDairyMating::FCalvingMobFemale1>},
         {"CalvingMobMale1", 15, &ChildOf<&TDairyMating::FCalvingMobMale1>},
         {"Mated", 16, &ChildOf<&TDairyMating::FMated>}});
    return table;
}

void TDairyMating::Change() {
    TMobEvent::Change();
    // FSpread is still null while the constructor creates FSpreadNotUsed, so a change raised at
    // that point has no spread to touch.
    if (FSpread) FSpread->TouchSets();
}

std::string TDairyMating::Caption() const {
    return "Mate " + std::to_string(NumMated());
}

TMatingHistory* TDairyMating::History() const {
    return CachedCast<TMatingHistory>(Parent());
}

TAcquire* TDairyMating::CarryingAcquisition() const {
    const TMatingHistory* history = History();
    return history ? CachedCast<TAcquire>(history->Parent()) : nullptr;
}

TDairy* TDairyMating::DairyMob() const {
    return const_cast<TDairyMating*>(this)->GetAncestor<TDairy>();
}

// The fallback is one static object shared by all matings without a dairy mob.
const TCalvingUtil& TDairyMating::calvingUtil() const {
    static const TCalvingUtil standAlone;
    const TDairy* mob = DairyMob();
    return mob ? mob->Calving() : standAlone;
}

// Only a purchase supplies its number. Under another kind of acquisition, or outside a history,
// the stored number is used even with UseInitialNum set.
std::int32_t TDairyMating::NumMated() const {
    if (UseInitialNum()) {
        const TMatingHistory* history = History();
        if (const auto* purchase = history ? CachedCast<TPurchase>(history->Parent()) : nullptr)
            return purchase->Number();
    }
    return FNumMated.Value();
}

void TDairyMating::SetNumMated(std::int32_t n) {
    SetNumMated(n, NumMated());
}

// The comparison is with the effective number, not the stored one: while a purchase supplies 120,
// setting 120 stores nothing.
void TDairyMating::SetNumMated(std::int32_t n, std::int32_t current) {
    if (n == current) return;
    FNumMated.SetValue(n);
    FSpread->Records().TouchNumbers();
}

void TDairyMating::SetFixedEmptyPct(float x) {
    if (x == FixedEmptyPct()) return;
    FFixedEmptyPct.SetValue(x);
    FSpread->Records().TouchNumbers();
}

void TDairyMating::SetUseFixedEmptyPct(bool on) {
    if (on == UseFixedEmptyPct()) return;
    FUseFixedEmptyPct.SetValue(on);
    FSpread->Records().TouchNumbers();
}

std::int32_t TDairyMating::CalvingDateInt() const {
    return static_cast<std::int32_t>(Trunc(CalvingDate()));
}

// Year times 100 plus month: a calving date of 15 August 2024 gives 202408. Callers split it again
// with / 100 and % 100.
std::int32_t TDairyMating::CalvingMonthCode() const {
    int y = 0, m = 0, d = 0;
    DecodeDate(CalvingDate(), y, m, d);
    return y * 100 + m;
}

std::int32_t TDairyMating::CalvingCalMonth() const {
    return CalvingMonthCode() % 100;
}

std::int32_t TDairyMating::CalvingYear() const {
    return calvingUtil().YearOf(CalvingDate());
}

std::int32_t TDairyMating::CalvingYearDays() const {
    return IsLeapYear(CalvingMonthCode() / 100) ? 366 : 365;
}

// A record's Day is an offset from the calving date, so a last record with Day 62 ends calving 62
// days after it starts.
double TDairyMating::EndCalvingDate() const {
    const TMatingRecord* last = FSpread->Records().LastRecord();
    return last ? CalvingDate() + last->Day() : CalvingDate();
}

// The 0.0001 lifts exact halves over the rounding point: 250 mated at 45 % gives 112.5, which
// becomes 112.5001 and rounds to 113.
std::int32_t TDairyMating::InCalfNum() const {
    return static_cast<std::int32_t>(
        Round(static_cast<float>(NumMated()) * FSpread->InCalfPct() / 100 + 0.0001));
}

std::int32_t TDairyMating::EmptyNum() const {
    return std::max(0, NumMated() - InCalfNum());
}

bool TDairyMating::Historical() const {
    return History() != nullptr;
}

double TDairyMating::MaxDate() const {
    if (const TAcquire* acquisition = CarryingAcquisition()) return acquisition->EventDate();
    // The calendar is asked only when there is a farm; a detached mating answers 0.
    if (!Farm()) return 0;
    return Cal()->Run()->EndDate();
}

double TDairyMating::MinDate() const {
    return IncMonth(MaxDate(), -24);
}

std::string TDairyMating::MaxDateAsString() const {
    return FormatDateTime("dd mmm yy", MaxDate());
}

// With 80 mated in a mob of 100 the factor is 0.8, so a record of 5 % becomes 4 %. Setting
// UseInitialNum at the end makes a second call return at once, which keeps the factor from being
// applied twice.
void TDairyMating::AdjustEmpties() {
    if (UseInitialNum() || FMobCount <= 0 || NumMated() >= FMobCount) return;
    const float factor = static_cast<float>(NumMated()) / static_cast<float>(FMobCount);
    TMatingRecordList& records = FSpread->Records();
    for (int i = 0; i < records.Count(); ++i) {
        TMatingRecord& record = *records.Record(i);
        record.SetCalvingPct(record.CalvingPct() * factor);
    }
    SetUseInitialNum(true);
}

// Each week's percentage is reduced by the fixed empties and split evenly over seven days: with 10
// % empty, a week of 21 % gives 2.7 % a day. Days that already have a record are overwritten.
void TDairyMating::ConvertBirthSpread() {
    const float factor = (100 - FixedEmptyPct()) / 100;
    TMatingRecordList& records = FSpread->Records();
    for (int w = 0; w < FSpreadNotUsed->Weeks(); ++w)
        for (int i = 0; i < 7; ++i)
            records.FindOrCreateByDay(7 * w + i)->SetCalvingPct(FSpreadNotUsed->GetPctByWeek(w) *
                                                                factor / 7);
    records.Reconcile();
}

// The same histogram is refilled on each call, so a reference from an earlier call shows the new
// figures.
THist& TDairyMating::GetAsHist(float n) {
    if (!FHist) FHist = std::make_unique<THist>();
    FHist->SetOnChange(nullptr);
    FHist->Clear();
    FHist->SetUnitsPerBin(1);
    FHist->SetCenterBin(true);
    const auto age = Round(MaxDate() - MatingDate());
    // The first bin is the number of weeks from MaxDate to calving: mated 69 days before it, 210
    // days remain and the bin is 30. It is negative once calving has passed.
    const auto first = Round(static_cast<double>(279 - age) / 7);
    for (int w = 0; w < FSpreadNotUsed->Weeks(); ++w)
        FHist->SetData(static_cast<std::int32_t>(first + w),
                       FSpreadNotUsed->GetPctByWeek(w) * n / 100);
    return *FHist;
}

// The field order is the file layout and must match ReadStream. The two calf lists go through the
// legacy bodies under names that ReadStream repeats.
void TDairyMating::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    LegacyBodies& bodies = CurrentLegacyBodies();
    FNumMated.WriteStream(s);
    FSpreadNotUsed->WriteStream(s);
    FSpread->WriteStream(s);
    FSireBreed.WriteStream(s);
    FUseInitialNum.WriteStream(s);
    FFixedEmptyPct.WriteStream(s);
    FUseFixedEmptyPct.WriteStream(s);
    bodies.Write("FCalvingMobFemale1", *FCalvingMobFemale1, s);
    bodies.Write("FCalvingMobMale1", *FCalvingMobMale1, s);
    FMated.WriteStream(s);
}

// Fields are read in the order written, each from the version that introduced it. Before 6317 the
// retired 21 bytes must still be consumed, or everything after them would be read from the wrong
// position.
void TDairyMating::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    LegacyBodies& bodies = CurrentLegacyBodies();
    if (v >= 6317) {
        FNumMated.ReadStream(s);
        FSpreadNotUsed->ReadStream(s);
    } else {
        // Retired mating fields: four integers, a byte and an integer.
        for (int k = 0; k < 4; ++k) s.ReadInt32();
        s.ReadUInt8();
        s.ReadInt32();
    }
    if (v >= 6319) FSpread->ReadStream(s);
    if (v >= 6364) FSireBreed.ReadStream(s);
    if (v >= 6375)
        FUseInitialNum.ReadStream(s);
    else
        SetUseInitialNum(false);
    if (v >= 6385) FFixedEmptyPct.ReadStream(s);
    // This has to follow the reading of FixedEmptyPct, which the conversion uses to reduce the
    // percentages.
    if (v < 6390) ConvertBirthSpread();
    if (v >= 6512) {
        FUseFixedEmptyPct.ReadStream(s);
        bodies.Read("FCalvingMobFemale1", *FCalvingMobFemale1, s);
        bodies.Read("FCalvingMobMale1", *FCalvingMobMale1, s);
    }
    // Older files hold no flag, and their matings count as done.
    if (v >= 6516)
        FMated.ReadStream(s);
    else
        SetMated(true);
}

}  // namespace verdane
