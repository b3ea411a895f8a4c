/*
 * Builds the feeding section of a monthly report from the plan and serves it as a flat run of
 * display rows. Fill walks the report's mobs and makes a block for each group that was fed, whose
 * feeds hold one intake value per third of the report. RowCount and GetRow walk the same nesting,
 * one row for a block and then one for each of its feeds, and GetRowStatus rests on GetRow, so the
 * layout must change in all of them together. The stream methods read an object's parts in the
 * order they were written.
 */
#include "reports/MonthlyReportFeeding.h"

#include "Common/ClassRegistry.h"
#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriodSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "reports/MonthlyReport.h"

#include <vector>

namespace verdane {

const ClassInfo& TMonthlyReportFeed::Info = RegisterClass<TMonthlyReportFeed>("TMonthlyReportFeed");
const ClassInfo& TMonthlyReportFeedList::Info =
    RegisterClass<TMonthlyReportFeedList>("TMonthlyReportFeedList");
const ClassInfo& TMonthlyReportFeedMob::Info =
    RegisterClass<TMonthlyReportFeedMob>("TMonthlyReportFeedMob");
const ClassInfo& TMonthlyReportFeeding::Info =
    RegisterClass<TMonthlyReportFeeding>("TMonthlyReportFeeding");

// TMonthlyReportFeed ---------------------------------------------------------------------------

TMonthlyReportFeed::TMonthlyReportFeed(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FIntake(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportFeed::~TMonthlyReportFeed() = default;

const ChildTable& TMonthlyReportFeed::Children() {
    // Built on the first call and shared by all feeds afterwards; it extends the base class's
    // table with this class's own parts.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportFeed::FName>},
                                   {"Intake", 1, &ChildOf<&TMonthlyReportFeed::FIntake>}});
    return table;
}

// Zero and negative values both count as not fed, and a feed without any values is empty too.
bool TMonthlyReportFeed::Empty() const {
    for (int i = 0; i < FIntake->Count(); ++i)
        if (FIntake->GetItem(i) > 0.0f) return false;
    return true;
}

void TMonthlyReportFeed::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FIntake->WriteStream(s);
}

void TMonthlyReportFeed::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FIntake->ReadStream(s);
}

// TMonthlyReportFeedList -----------------------------------------------------------------------

TMonthlyReportFeedList::TMonthlyReportFeedList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportFeed* TMonthlyReportFeedList::AddFeed() {
    // The cast is unchecked, so an item class passed to the constructor must be TMonthlyReportFeed
    // or derive from it.
    return static_cast<TMonthlyReportFeed*>(AddItem());
}

TMonthlyReportFeed* TMonthlyReportFeedList::GetFeed(int i) const {
    return static_cast<TMonthlyReportFeed*>(GetItem(i));
}

// TMonthlyReportFeedMob ------------------------------------------------------------------------

TMonthlyReportFeedMob::TMonthlyReportFeedMob(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FFeeds(std::make_unique<TMonthlyReportFeedList>(this)) {}

TMonthlyReportFeedMob::~TMonthlyReportFeedMob() = default;

const ChildTable& TMonthlyReportFeedMob::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportFeedMob::FName>},
                                   {"Feeds", 1, &ChildOf<&TMonthlyReportFeedMob::FFeeds>}});
    return table;
}

void TMonthlyReportFeedMob::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FFeeds->WriteStream(s);
}

void TMonthlyReportFeedMob::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FFeeds->ReadStream(s);
}

// TMonthlyReportFeeding ------------------------------------------------------------------------

TMonthlyReportFeeding::TMonthlyReportFeeding(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportFeedMob* TMonthlyReportFeeding::AddMob() {
    return static_cast<TMonthlyReportFeedMob*>(AddItem());
}

TMonthlyReportFeedMob* TMonthlyReportFeeding::GetMob(int i) const {
    return static_cast<TMonthlyReportFeedMob*>(GetItem(i));
}

void TMonthlyReportFeeding::Fill(TPlan& plan) {
    // Clearing comes before the report is looked up, so without a report the section ends up empty
    // rather than keeping old blocks.
    Clear();
    TMonthlyReport* report = ReportOf(*this);
    if (!report) return;
    const std::vector<TReportThird> thirds = report->Thirds();
    for (TMob* mob : ReportMobsOf(plan)) {
        auto* dairy = dynamic_cast<TDairy*>(mob);
        if (!dairy || !mob->IsLactatingCows() || !mob->MixedAge()) continue;
        // The milkers' block of a mob comes before its dries' block, and each state gets its own
        // presence flags.
        for (const TDairyState state : {TDairyState::dsLact, TDairyState::dsDry}) {
            // Runs parallel to thirds: present[k] belongs to thirds[k]. A third without a dairy
            // period set counts as not present.
            std::vector<bool> present;
            for (const TReportThird& third : thirds) {
                auto* set = dynamic_cast<TDairyPeriodSet*>(
                    mob->MobPeriods().AllUnits().GetMonthByCode(third.Code, third.Sub));
                present.push_back(set && set->GetAnyByState(state));
            }
            TDairyFeedGroup& diet = dairy->Intake().Diet();
            TMonthlyReportFeedMob* block = nullptr;
            for (int i = 0; i < diet.Count(); ++i) {
                TDairyFeed* line = diet.GetFeed(i);
                TDietSubItem& item = state == TDairyState::dsLact ? line->Lact() : line->Dry();
                // The values are gathered first and the feed is created only once one of them is
                // above 0. With present as yes, no, yes and removals of 2.5, 3 and 0, the intake
                // becomes 2.5, 0, 0 and the line is kept for its first value.
                std::vector<float> intake;
                bool fed = false;
                for (std::size_t k = 0; k < thirds.size(); ++k) {
                    const float dm =
                        present[k] ? item.GetDMRemoved(thirds[k].Code, thirds[k].Sub) : 0.0f;
                    fed = fed || dm > 0.0f;
                    intake.push_back(dm);
                }
                // Lines never fed are not added, and a block is added with its first line.
                if (!fed) continue;
                if (!block) {
                    block = AddMob();
                    block->SetName(mob->Name() +
                                   (state == TDairyState::dsLact ? " Milkers" : " Dries"));
                }
                TMonthlyReportFeed& feed = *block->Feeds().AddFeed();
                feed.SetName(line->Caption());
                // Zeros are added as well, so that a value's position still names its third.
                for (const float dm : intake) feed.Intake().Add(dm);
            }
            // A block exists only if it received a feed, so the index of the last one is at least
            // 0.
            if (block) block->Feeds().GetFeed(block->Feeds().Count() - 1)->SetLast(true);
        }
    }
}

int TMonthlyReportFeeding::RowCount() const {
    int n = 0;
    // The extra 1 is the block's own header row: blocks with 3 and 2 feeds give 4 + 3 = 7 rows.
    for (int i = 0; i < Count(); ++i) n += GetMob(i)->Feeds().Count() + 1;
    return n;
}

TUndoObject* TMonthlyReportFeeding::GetRow(int row) const {
    if (row < 0) return nullptr;
    // In each pass row is relative to the current block: 0 is its header and 1 to n are its feeds.
    // With blocks of 3 and 2 feeds, row 5 passes the first block, becomes 5 - 4 = 1 and yields the
    // second block's first feed.
    for (int i = 0; i < Count(); ++i) {
        TMonthlyReportFeedMob* block = GetMob(i);
        const int n = block->Feeds().Count();
        if (row == 0) return block;
        if (row <= n) return block->Feeds().GetFeed(row - 1);
        row -= n + 1;
    }
    return nullptr;
}

TFeedRowStatus TMonthlyReportFeeding::GetRowStatus(int row) const {
    // A row out of range gives a null pointer, which the cast passes on as null, so it reports a
    // header.
    return dynamic_cast<TMonthlyReportFeed*>(GetRow(row)) ? TFeedRowStatus::frsData
                                                          : TFeedRowStatus::frsHeader;
}

int TMonthlyReportFeeding::ColCount() const {
    const TMonthlyReport* report = ReportOf(*this);
    // Without a report to ask, the count falls back to 4.
    return report ? report->ColCount() : 4;
}

}  // namespace verdane
