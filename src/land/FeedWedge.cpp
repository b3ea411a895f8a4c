/*
 * Keeps a plan's grazing targets by date, runs the paddock and herd simulation when its results
 * are wanted, and holds the view state common to all wedges. Touching the wedge only clears
 * FIntact; the next call to Paddocks, SubMobs or GetPreGraze goes through Run, which rebuilds the
 * results. The view days and display flags sit in one process-wide struct, and their setters raise
 * DateChanged on the wedge they were called on. Reading a stored wedge ends by placing the view
 * days again, since they are not part of the stream.
 */
#include "land/FeedWedge.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/DatedValues.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/FWPaddockList.h"
#include "land/FWSubMobList.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Scope.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace verdane {

const ClassInfo& TFeedWedge::Info = RegisterClass<TFeedWedge>("TFeedWedge");

namespace {

FeedWedgeView g_view;

// The farm's run range; nullptr outside a farm, or while a farm being read holds a start month
// no day can have (the farm's read then fails with the file error).
const TMonthRange* runOf(const TUndoObject* object) {
    auto* farm = dynamic_cast<TFarm*>(FindFarm(object));
    if (!farm) return nullptr;
    const TMonthRange* run = farm->FarmCal()->Run();
    // The code is year x 100 + month, so 202507 splits into 2025 and 7, while 202513 is refused
    // for its month.
    const std::int32_t code = run->Start1Code();
    const std::int32_t month = code % 100;
    if (month < 1 || month > 12 || code / 100 < 1 || code / 100 > 9000) return nullptr;
    return run;
}

// Both ends count, so days 10 to 12 are divided by 3. A reversed range gives 0 and never divides.
template <class Daily>
float meanOver(std::int32_t day1, std::int32_t day2, Daily daily) {
    if (day2 < day1) return 0.0f;
    float sum = 0.0f;
    for (std::int32_t day = day1; day <= day2; ++day) sum += daily(day);
    return sum / static_cast<float>(day2 - day1 + 1);
}

// The last day of the ten-day third holding the day.
std::int32_t thirdEnd(std::int32_t day) {
    return SubMonthEndDateInt(DateToMonthCode(day), DateToSubCode(day));
}

}  // namespace

FeedWedgeView& WedgeView() {
    return g_view;
}

void ResetWedgeView() {
    g_view = FeedWedgeView{};
}

std::int32_t WedgeStartMonthCode() {
    return DateToMonthCode(g_view.WedgeDay1);
}

TFeedWedge::TFeedWedge(TUndoObject* parent)
    : TUndoObject(parent),
      FSubMobs(std::make_unique<TFWSubMobList>(this)),
      FPaddocks(std::make_unique<TFWPaddockList>(this)),
      FPostGraze(std::make_unique<TTemporalSingle>(this)),
      FRotation(std::make_unique<TTemporalSingle>(this)) {
    {
        // The guard covers only the two default targets, 50 for rotation and 1500 for post-grazing
        // cover, both dated 0.
        SuppressGuard quiet(*this);
        FRotation->SetByDate(0, 50.0f);
        FPostGraze->SetByDate(0, 1500.0f);
    }
    // Writes the shared view directly, so no DateChanged is raised, yet creating a wedge moves the
    // view days for every other wedge too. Without a usable run they stay as they were.
    if (const TMonthRange* run = runOf(parent)) {
        const auto start = static_cast<std::int32_t>(std::lround(run->StartDate()));
        g_view.WedgeDay1 = start;
        g_view.WedgeDay2 = start + 15;
    }
}

TFeedWedge::~TFeedWedge() = default;

const ChildTable& TFeedWedge::Children() {
    // The numbers put the two targets first, whereas the stream puts the three integers first. The
    // two orders are separate.
    static const ChildTable table(
        TUndoObject::Children(),
        {{"PostGraze", 0, &ChildOf<&TFeedWedge::FPostGraze>},
         {"Rotation", 1, &ChildOf<&TFeedWedge::FRotation>},
         {"WedgeDayNotUsed1", 2, &ChildOf<&TFeedWedge::FWedgeDayNotUsed1>},
         {"WedgeDayNotUsed2", 3, &ChildOf<&TFeedWedge::FWedgeDayNotUsed2>},
         {"WedgeDayNotUsed3", 4, &ChildOf<&TFeedWedge::FWedgeDayNotUsed3>}});
    return table;
}

TPlan* TFeedWedge::Plan() const {
    // Gives null when the parent is not a plan, so callers test the result before using it.
    return dynamic_cast<TPlan*>(Parent());
}

void TFeedWedge::Touch() {
    if (!Suppressed()) FIntact = false;
}

void TFeedWedge::DateChanged() {
    // The handler is tested because calling an empty std::function throws.
    if (!Suspended() && OnDateChange) OnDateChange(*this);
}

TFWPaddockList& TFeedWedge::Paddocks() {
    Run();
    return *FPaddocks;
}

TFWSubMobList& TFeedWedge::SubMobs() {
    Run();
    return *FSubMobs;
}

// Example: a post-grazing target of 1500 with 400 animals eating 15 each, a rotation of 25 days
// and 100 of pasture area gives 1500 + 400 x 15 x 25 / 100 = 3000. The lists are read directly, as
// Run has already been called.
float TFeedWedge::GetPreGraze(std::int32_t day) {
    Run();
    const float area = FPaddocks->GetPastureArea1(day);
    if (!(area > 0.0f)) return 0.0f;
    return GetPostGraze(day) +
           FSubMobs->GetNumber(day) * FSubMobs->GetIntake(day) * GetRotation(day) / area;
}

void TFeedWedge::Run() {
    // The m_running test stops recursion: a call to Paddocks or SubMobs during the simulation
    // comes back here and must return at once, with the lists as they stand.
    if (FIntact || m_running) return;
    {
        // The inner scope puts the flag back before the results are marked intact, and also if
        // runDays throws.
        const ScopedAssign running(m_running, true);
        runDays();
    }
    // Set only after the simulation has finished, so a touch made during the run does not leave
    // the results out of date, while a run ended by an exception is repeated on the next read.
    FIntact = true;
}

void TFeedWedge::FillPaddocks() {
    FPaddocks->Clear();
    if (TPlan* plan = Plan()) {
        TPastoralBlockList& blocks = plan->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b) {
            TPaddockData& paddocks = blocks.GetBlock(b)->Paddocks();
            for (int p = 0; p < paddocks.Count(); ++p)
                FPaddocks->Add().Paddock = paddocks.GetPaddock(p);
        }
    }
    // Comes last so that the view order takes in the paddocks just added. It also runs for the
    // empty list left when there is no plan.
    FPaddocks->ResetViewOrder();
}

// Targets --------------------------------------------------------------------------------------

float TFeedWedge::GetPostGraze(std::int32_t day) const {
    return FPostGraze->GetByDate(day);
}

void TFeedWedge::SetPostGraze(std::int32_t day, float x) {
    FPostGraze->SetByDate(day, x);
}

float TFeedWedge::GetRotation(double day) const {
    return FRotation->GetByDate(day);
}

void TFeedWedge::SetRotation(double day, float x) {
    FRotation->SetByDate(day, x);
}

float TFeedWedge::GetPreGrazeByRange(std::int32_t day1, std::int32_t day2) {
    // Not const, because the first day may start the simulation; later days find it intact. Days
    // without pasture count as 0 in the mean.
    return meanOver(day1, day2, [this](std::int32_t day) { return GetPreGraze(day); });
}

float TFeedWedge::GetPostGrazeByRange(std::int32_t day1, std::int32_t day2) const {
    return meanOver(day1, day2, [this](std::int32_t day) { return GetPostGraze(day); });
}

float TFeedWedge::GetRotationByRange(std::int32_t day1, std::int32_t day2) const {
    return meanOver(day1, day2, [this](std::int32_t day) { return GetRotation(day); });
}

void TFeedWedge::SetPostGrazeByRange(std::int32_t day1, std::int32_t day2, float x) {
    for (std::int32_t day = day1; day <= day2; ++day) FPostGraze->SetByDate(day, x);
}

void TFeedWedge::SetRotationByRange(std::int32_t day1, std::int32_t day2, float x) {
    for (std::int32_t day = day1; day <= day2; ++day) FRotation->SetByDate(day, x);
}

void TFeedWedge::SetRotationInterpolated(std::int32_t day1, std::int32_t day2, float x1, float x2) {
    FRotation->InterpolateBetween(day1, day2, x1, x2);
}

void TFeedWedge::SetPostGrazeInterpolatedSortOf(std::int32_t day1, std::int32_t day2, float x1,
                                                float x2, bool) {
    // Keeps the wedge suspended through the whole series of daily writes.
    SuspendGuard quiet(*this);
    const std::int32_t firstEnd = thirdEnd(day1);
    const std::int32_t firstStart =
        SubMonthStartDateInt(DateToMonthCode(day1), DateToSubCode(day1));
    // Whole thirds are written, even when day1 or day2 falls inside one. From 14 March to 25
    // April, x1 covers 11 to 20 March and x2 covers 21 March to 30 April.
    for (std::int32_t day = firstStart; day <= firstEnd; ++day) FPostGraze->SetByDate(day, x1);
    const std::int32_t lastEnd = thirdEnd(day2);
    // Starts the day after the first third, so x1 is not overwritten. If both days share a third,
    // this loop does nothing and only x1 is used.
    for (std::int32_t day = firstEnd + 1; day <= lastEnd; ++day) FPostGraze->SetByDate(day, x2);
}

// View state -----------------------------------------------------------------------------------

void TFeedWedge::SetWedgeDay1(std::int32_t day) {
    if (day == g_view.WedgeDay1) return;
    g_view.WedgeDay1 = day;
    DateChanged();
}

void TFeedWedge::SetWedgeDay2(std::int32_t day) {
    if (day == g_view.WedgeDay2) return;
    g_view.WedgeDay2 = day;
    DateChanged();
}

// The flag is a reference into the shared view, so a change shows in all wedges, but only this
// wedge's handler is told.
void TFeedWedge::setFlag(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    DateChanged();
}

std::int32_t TFeedWedge::GetWedgeDay(int i) const {
    switch (i) {
        case 1:
            return g_view.WedgeDay1;
        case 2:
            return g_view.WedgeDay2;
        case 0: {
            const TMonthRange* run = runOf(this);
            const std::int32_t start = run ? run->StartDateInt() : 0;
            TPlan* plan = Plan();
            const std::int32_t before =
                plan ? plan->Covers().GetMostRecentDateBefore(g_view.WedgeDay1) : 0;
            // A cover point from before the run gives way to the run's start: with a start of
            // 45000, a point on 44990 gives 45000 and one on 45020 gives 45020. With neither a run
            // nor a plan the result is 0.
            return std::max(before, start);
        }
        default:
            return 0;
    }
}

std::string TFeedWedge::GetWedgeDayAsString(int i) const {
    if (i != 1 && i != 2) return {};
    return FormatDateTime("dd mmm yy", GetWedgeDay(i));
}

void TFeedWedge::InitialiseDates() {
    TPlan* plan = Plan();
    const TMonthRange* run = runOf(this);
    if (!plan || !run) return;
    const std::int32_t start = run->StartDateInt();
    const std::int32_t end = run->EndDateInt();
    std::int32_t day = plan->Covers().MostRecentDate();
    // The window is 20 days, both ends included. The upper limit is applied second, so the window
    // ends no later than the run: if the run ends on day 1000 and the latest cover is on 995, the
    // view days become 981 and 1000.
    if (day < start) day = start;
    if (day > end - 19) day = end - 19;
    // Each setter raises its own DateChanged, so a handler called for the first still sees the old
    // second day.
    SetWedgeDay1(day);
    SetWedgeDay2(std::min(day + 19, end));
}

void TFeedWedge::ChangeCoverDates(std::int32_t from, std::int32_t to) {
    TPlan* plan = Plan();
    if (!plan) return;
    TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockData& paddocks = blocks.GetBlock(b)->Paddocks();
        for (int p = 0; p < paddocks.Count(); ++p) {
            TCoverLog& log = paddocks.GetPaddock(p)->Covers();
            // Matching points are gathered before any is re-dated, so that changing dates cannot
            // disturb the walk through the log by index.
            std::vector<TCoverPoint*> dated;
            for (int i = 0; i < log.Count(); ++i)
                if (log.GetPoint(i)->Date() == from) dated.push_back(log.GetPoint(i));
            for (TCoverPoint* point : dated) point->SetDate(to);
        }
    }
}

// Stored forms ---------------------------------------------------------------------------------

void TFeedWedge::WriteStream(MemoryStream& s) {
    // ReadStream must take the fields in this same order. The three integers keep their place in
    // the stream although nothing else here uses their values.
    FWedgeDayNotUsed1.WriteStream(s);
    FWedgeDayNotUsed2.WriteStream(s);
    FWedgeDayNotUsed3.WriteStream(s);
    FPostGraze->WriteStream(s);
    FRotation->WriteStream(s);
}

void TFeedWedge::ReadStream(MemoryStream& s) {
    FWedgeDayNotUsed1.ReadStream(s);
    FWedgeDayNotUsed2.ReadStream(s);
    FWedgeDayNotUsed3.ReadStream(s);
    // The test is strict: a file of version 6378 has no series to read at this point, and the
    // wedge keeps the targets it already holds, while 6379 reads both.
    if (ReadFileVersion() > 6378) {
        FPostGraze->ReadStream(s);
        FRotation->ReadStream(s);
    }
    InitialiseDates();
}

namespace {

// The variable exists only for its initialiser, which registers the view reset at program start.
[[maybe_unused]] const bool wedgeViewResetRegistered =
    RegisterProcessStateReset("FeedWedge.View", ResetWedgeView);

}  // namespace

}  // namespace verdane
