/*
 * Keeps a target as three monthly series, the cover and the ranges above and below it, and clears,
 * shifts, trims and extends them together. Values are found by month code, and the month before
 * the run counts as the line's starting point, so trimming keeps it. Old bodies of 13 points are
 * turned into the series as they are read, while Convert builds the series from the general
 * options and the working plan. The tagged form is trimmed to the run as it is written, and Size
 * has to foresee that.
 */
#include "farm/Target.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/TaggedSize.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/General.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/LandPeriodListSet.h"

#include <array>

namespace verdane {

const ClassInfo& TOldTargetPoint::Info = RegisterClass<TOldTargetPoint>("TOldTargetPoint");
const ClassInfo& TTarget::Info = RegisterClass<TTarget>("TTarget");

namespace {

constexpr std::int16_t FirstVersionWithSeries = 6136;
// One starting point and one point for each of the twelve calendar months.
constexpr int OldPointCount = 13;

// Gives nullptr when the object has no farm or its farm is not a TFarm, so callers test the
// result.
TFarm* farmOf(const TFarmObject& object) {
    return dynamic_cast<TFarm*>(object.Farm());
}

}  // namespace

// TOldTargetPoint -----------------------------------------------------------------------------

TOldTargetPoint::TOldTargetPoint(TUndoObject* parent)
    : TFarmObject(parent), FRangeAbove(this), FRangeBelow(this), FTargetCover(this) {}

const ChildTable& TOldTargetPoint::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"RangeAbove", 1, &ChildOf<&TOldTargetPoint::FRangeAbove>},
                                   {"RangeBelow", 2, &ChildOf<&TOldTargetPoint::FRangeBelow>},
                                   {"TargetCover", 3, &ChildOf<&TOldTargetPoint::FTargetCover>}});
    return table;
}

void TOldTargetPoint::WriteStream(MemoryStream& s) {
    FRangeAbove.WriteStream(s);
    FRangeBelow.WriteStream(s);
    FTargetCover.WriteStream(s);
}

// Has to read in the order WriteStream uses: above, below, cover.
void TOldTargetPoint::ReadStream(MemoryStream& s) {
    FRangeAbove.ReadStream(s);
    FRangeBelow.ReadStream(s);
    FTargetCover.ReadStream(s);
}

// TTarget -------------------------------------------------------------------------------------

TTarget::TTarget(TUndoObject* parent)
    : TFarmObject(parent), FTargetCover(this), FRangeAbove(this), FRangeBelow(this) {
    FTargetCover.SetDataType(TDataType::dtEndPoint);
    FRangeAbove.SetDataType(TDataType::dtSimple);
    FRangeBelow.SetDataType(TDataType::dtSimple);
}

// RangeAbove has number 3 here but 1 in TOldTargetPoint, so the two tables cannot stand in for
// each other.
const ChildTable& TTarget::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"TargetCover", 1, &ChildOf<&TTarget::FTargetCover>},
                                   {"RangeBelow", 2, &ChildOf<&TTarget::FRangeBelow>},
                                   {"RangeAbove", 3, &ChildOf<&TTarget::FRangeAbove>}});
    return table;
}

// The change is passed up even while suppressed; only the touching of the plans is held back. A
// target outside a farm has no plans to touch.
void TTarget::Change() {
    TFarmObject::Change();
    if (Suppressed()) return;
    if (TFarm* farm = farmOf(*this))
        for (int i = 0; i < farm->Plans().Count(); ++i)
            farm->Plans().GetPlan(i)->LandPeriods().Touch();
}

float TTarget::GetMaxCover(std::int32_t code) const {
    return GetTargetCover(code) + GetRangeAbove(code);
}

// A cover of 1500 with 200 below gives 1300; a cover of 100 with 200 below would give -100 and
// answers 0.
float TTarget::GetMinCover(std::int32_t code) const {
    const float cover = GetTargetCover(code) - GetRangeBelow(code);
    return cover < 0.0f ? 0.0f : cover;
}

// Looks at the month before the display range and at its months up to the last but one. For a
// display of July to June that is June to May. With fewer than two months there is no stretch to
// look at, so the answer is tsNone.
TTargetStatus TTarget::Status() const {
    const TMonthList& months = Cal()->Display()->Months();
    if (months.Count() < 2) return TTargetStatus::tsNone;
    bool anyLine = false;
    // Answers true for a month with a range.
    const auto look = [this, &anyLine](std::int32_t code) {
        const float maximum = GetMaxCover(code);
        // Compares the limits after the floor at 0: cover 0 with 200 below and nothing above has
        // both limits at 0, so it is no range.
        if (maximum > GetMinCover(code)) return true;
        // Only noted, because a later month may still have a range, which outranks a line.
        if (maximum > 0.0f) anyLine = true;
        return false;
    };
    for (int i = 0; i + 1 < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        if (look(code)) return TTargetStatus::tsRange;
        if (i == 0 && look(PrevMonthCode(code))) return TTargetStatus::tsRange;
    }
    return anyLine ? TTargetStatus::tsLine : TTargetStatus::tsNone;
}

void TTarget::Clear() {
    FTargetCover.Clear();
    FRangeAbove.Clear();
    FRangeBelow.Clear();
}

void TTarget::MoveYear(std::int32_t years) {
    FTargetCover.MoveYear(years);
    FRangeAbove.MoveYear(years);
    FRangeBelow.MoveYear(years);
}

void TTarget::DropAfter(std::int32_t code) {
    FTargetCover.DropAfter(code);
    FRangeAbove.DropAfter(code);
    FRangeBelow.DropAfter(code);
}

// Dropping before July keeps June and removes May and earlier, in all three series.
void TTarget::DropBefore(std::int32_t code) {
    const std::int32_t kept = PrevMonthCode(code);
    FTargetCover.DropBefore(kept);
    FRangeAbove.DropBefore(kept);
    FRangeBelow.DropBefore(kept);
}

// Without a template nothing changes. With 24 months in the run and 12 to extend, indexes 12 to 23
// are written; asking for more months than the run has starts below 0, and those indexes are
// skipped.
void TTarget::Extend(std::int32_t months) {
    if (!FExtendTemplate) return;
    const TMonthList& own = Cal()->Run()->Months();
    const TMonthRange& source = *FExtendTemplate->Cal()->Run();
    for (int i = own.Count() - months; i < own.Count(); ++i) {
        if (i < 0) continue;
        const TMonth* month = own.GetMonth(i);
        // The source is the same calendar month in the template's run, usually of another year, so
        // values are read by its code and stored under this run's code. A month without such a
        // source keeps its values.
        const TMonth* from = source.GetSecondLastByCalMonth(month->Month());
        if (!from) continue;
        SetTargetCover(month->Code(), FExtendTemplate->GetTargetCover(from->Code()));
        SetRangeAbove(month->Code(), FExtendTemplate->GetRangeAbove(from->Code()));
        SetRangeBelow(month->Code(), FExtendTemplate->GetRangeBelow(from->Code()));
    }
}

// Mended: the conversion used to clear the whole cover log after each month, so that from the
// second month on the end covers came from a plan without measurements, and measured covers of
// the file were lost. All twelve end covers are read first; then only the points made from old
// targets go.
void TTarget::Convert(const std::vector<std::int32_t>& convertedPoints) {
    TFarm* farm = farmOf(*this);
    if (!farm) return;
    TGeneral& general = farm->General();
    TPlan& plan = *farm->Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    const TMonthRange& run = *Cal()->Run();

    // Index 0 of the general ranges belongs to the month before the run, where the line starts
    // from the blocks' initial cover.
    const std::int32_t start = PrevMonthCode(run.Start1Code());
    SetRangeAbove(start, general.GetRangeAbove(0));
    SetRangeBelow(start, general.GetRangeBelow(0));
    SetTargetCover(start, blocks.InitialCover());

    std::array<float, 12> endCovers{};
    for (int i = 1; i <= 12; ++i) {
        const TMonth* month = run.Months().GetMonth(i - 1);
        if (!month) break;
        endCovers[static_cast<std::size_t>(i - 1)] = blocks.GetDisplayEndCover(month->Code(), 0);
    }
    // Stops at the same missing month as the reading loop, so a run shorter than twelve months
    // never gets the zeros of unread slots.
    for (int i = 1; i <= 12; ++i) {
        const TMonth* month = run.Months().GetMonth(i - 1);
        if (!month) break;
        SetRangeAbove(month->Code(), general.GetRangeAbove(i));
        SetRangeBelow(month->Code(), general.GetRangeBelow(i));
        SetTargetCover(month->Code(), endCovers[static_cast<std::size_t>(i - 1)]);
    }
    // Comes last, as the end covers read above may rest on these points.
    for (const std::int32_t date : convertedPoints) plan.Covers().DeleteOn(date, nullptr);
}

// Without a farm nothing is dropped. Size makes the same test, so the size and the written form
// agree.
void TTarget::dropBeforeRun() {
    if (!Farm()) return;
    DropBefore(Cal()->Run()->Start1Code());
}

// The size dropBeforeRun will leave, computed without dropping.
std::size_t TTarget::Size() const {
    if (!Farm()) return TFarmObject::Size();
    const std::int32_t kept = PrevMonthCode(Cal()->Run()->Start1Code());
    // The three series are recognised by address and counted as if already trimmed; any other
    // child gives its full size. A series added to the trimming has to be added here too, or the
    // announced size would not match what is written.
    return TaggedChildrenSize(*this, [this, kept](const TUndoObject& child) {
        for (const TUndoMonthly* series : {&FTargetCover, &FRangeAbove, &FRangeBelow})
            if (&child == series) return series->SizeDroppedBefore(kept);
        return child.Size();
    });
}

// Writing really trims the target in memory, not just its stored form, and has to do so before the
// children are written.
void TTarget::WriteStream2(MemoryStream& s) {
    dropBeforeRun();
    TFarmObject::WriteStream2(s);
}

// Writes the three series only, cover, below, above; ReadStream depends on this order.
void TTarget::WriteStream(MemoryStream& s) {
    FTargetCover.WriteStream(s);
    FRangeBelow.WriteStream(s);
    FRangeAbove.WriteStream(s);
}

void TTarget::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() >= FirstVersionWithSeries) {
        FTargetCover.ReadStream(s);
        FRangeBelow.ReadStream(s);
        FRangeAbove.ReadStream(s);
        return;
    }
    // Point 0 is the month before the run; point i the run's month of calendar month i.
    const TMonthRange& run = *Cal()->Run();
    // One point without a parent serves for all 13 reads, each overwriting the last.
    TOldTargetPoint point(nullptr);
    for (int i = 0; i < OldPointCount; ++i) {
        point.ReadStream(s);
        std::int32_t code = 0;
        if (i == 0) {
            code = PrevMonthCode(run.Start1Code());
        } else if (const TMonth* month = run.GetCalMonth(i)) {
            code = month->Code();
        }
        // Code 0 means the run has no such calendar month. The point has been read by then, so the
        // stream already stands at the next one.
        if (code == 0) continue;
        SetTargetCover(code, point.TargetCover());
        SetRangeBelow(code, point.RangeBelow());
        SetRangeAbove(code, point.RangeAbove());
    }
}

}  // namespace verdane
