/*
 * Holds the feed lines of a half-month and answers or sets amounts by feed, leaving the arithmetic
 * of a single line to the line itself. Getters look the feed up and answer 0 without a line, while
 * setters create the missing line. Totals add up the lines, and ScaleRations goes the other way,
 * from a wanted standard DM total to line values. Merging and a failed scaling both end by
 * dropping the lines of value 0.
 */
#include "dairy/Ration.h"

#include "Common/AnnualSingle.h"
#include "Common/ClassRegistry.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/RationItem.h"
#include "farm/Farm.h"
#include "farm/Warnings.h"
#include "herd/Mob.h"
#include "model/StdQuality.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

namespace verdane {

const ClassInfo& TRation::Info = RegisterClass<TRation>("TRation");

// The list gets TRationItem's class info as its item class; the static casts to TRationItem in
// this class rely on that.
TRation::TRation(TUndoObject* parent) : TFarmList(parent, &TRationItem::Info) {}

TMob* TRation::Mob() const {
    return dynamic_cast<TMob*>(Parent());
}

TUndoObject* TRation::AddItem() {
    TUndoObject* item = TFarmList::AddItem();
    Change();
    return item;
}

TRationItem* TRation::GetRationItem(int i) const {
    return static_cast<TRationItem*>(GetItem(i));
}

// Stops at the first match, so amounts by feed pass over later lines of the same feed until
// MergeMultipleEntries joins them. A null feed matches a line that has no feed.
TRationItem* TRation::FindByFeed(const TFeed* feed) const {
    for (int i = 0; i < Count(); ++i)
        if (GetRationItem(i)->Feed() == feed) return GetRationItem(i);
    return nullptr;
}

TRationItem* TRation::FindOrCreateByFeed(TFeed* feed) {
    if (TRationItem* found = FindByFeed(feed)) return found;
    auto* line = static_cast<TRationItem*>(AddItem());
    line->SetFeed(feed);
    return line;
}

float TRation::GetAmountPerHead(const TFeed* feed) {
    TRationItem* line = FindByFeed(feed);
    return line ? line->AmountPerHead() : 0.0f;
}

float TRation::GetAmountTotal(const TFeed* feed) {
    TRationItem* line = FindByFeed(feed);
    return line ? line->AmountTotal() : 0.0f;
}

float TRation::GetAmountPercent(const TFeed* feed) {
    TRationItem* line = FindByFeed(feed);
    return line ? line->AmountPercent() : 0.0f;
}

float TRation::GetAmountDMPerHead(std::int32_t month, const TFeed* feed) {
    TRationItem* line = FindByFeed(feed);
    return line ? line->GetAmountDMPerHead(month) : 0.0f;
}

float TRation::GetAmountDMTotal(std::int32_t month, const TFeed* feed) {
    TRationItem* line = FindByFeed(feed);
    return line ? line->GetAmountDMTotal(month) : 0.0f;
}

void TRation::SetAmountPerHead(TFeed* feed, float x) {
    FindOrCreateByFeed(feed)->SetAmountPerHead(x);
}

void TRation::SetAmountTotal(TFeed* feed, float x) {
    FindOrCreateByFeed(feed)->SetAmountTotal(x);
}

void TRation::SetAmountPercent(TFeed* feed, float x) {
    FindOrCreateByFeed(feed)->SetAmountPercent(x);
}

void TRation::SetAmountDMPerHead(std::int32_t month, TFeed* feed, float x) {
    FindOrCreateByFeed(feed)->SetAmountDMPerHead(month, x);
}

void TRation::SetAmountDMTotal(std::int32_t month, TFeed* feed, float x) {
    FindOrCreateByFeed(feed)->SetAmountDMTotal(month, x);
}

float TRation::Cost() {
    float total = 0;
    for (int i = 0; i < Count(); ++i) total += GetRationItem(i)->Cost();
    return total;
}

bool TRation::GetFeedInUse(const TFeed* feed) const {
    return FindByFeed(feed) != nullptr;
}

float TRation::AsStdDM() {
    float total = 0;
    for (int i = 0; i < Count(); ++i) total += GetRationItem(i)->AsStdDM();
    return total;
}

// The index is a position in the farm's feed list, not a line of this ration. Null without a farm
// or outside the list, so callers test the result.
TFeed* TRation::feedAt(std::int32_t index) const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    if (!farm || index < 0 || index >= farm->Feeds().Count()) return nullptr;
    return farm->Feeds().GetFeed(index);
}

// Adds every line of the feed, unlike GetAmountPerHead and its siblings, which read only the
// first.
float TRation::GetStdDMFeed(std::int32_t feedIndex) {
    const TFeed* feed = feedAt(feedIndex);
    float total = 0;
    if (!feed) return total;
    for (int i = 0; i < Count(); ++i)
        if (GetRationItem(i)->Feed() == feed) total += GetRationItem(i)->AsStdDM();
    return total;
}

void TRation::SetStdDMFeed(std::int32_t feedIndex, float x) {
    TFeed* feed = feedAt(feedIndex);
    if (!feed) return;
    FindOrCreateByFeed(feed)->SetAsStdDM(x);
}

std::string TRation::AsString() {
    const float total = AsStdDM();
    return total > 0 ? FloatToStrF(total, 7, 1, CurrentFormat()) : std::string();
}

// The text is parsed before anything changes, so a parse error leaves the ration as it was. A
// negative number parses, but ScaleRations then ignores it.
void TRation::SetAsString(std::string_view text) {
    std::string_view number = TrimOf(text, " \t\r\n");
    if (number.empty()) number = "0";
    double value = 0;
    if (!TryStrToFloat(number, value, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + std::string(number) + "' is not a valid floating point value");
    ScaleRations(static_cast<float>(value));
}

// Takes one of three ways: a total of 0 empties the list, lines that already amount to something
// are scaled in proportion, and otherwise a line of the default feed is added to supply the whole
// total.
void TRation::ScaleRations(float newStdDM) {
    if (newStdDM < 0) return;
    if (newStdDM == 0) {
        Clear();
        return;
    }
    // Taken once, before the loop: each SetValue changes what AsStdDM answers, so asking again
    // would scale later lines against a moving total.
    const float old = Count() > 0 ? AsStdDM() : 0.0f;
    if (old > 0) {
        for (int i = 0; i < Count(); ++i) {
            TRationItem& line = *GetRationItem(i);
            // Read before the rule changes, because AmountPerHead interprets the stored value by
            // the rule. With an old total of 4 and a new one of 6, a line of 2 per head becomes 3.
            const float perHead = line.AmountPerHead();
            line.SetRule(TRationRule::rrDailyPerHead);
            line.SetValue(perHead * newStdDM / old);
        }
        return;
    }
    TFeed* feed = feedAt(FDefaultFeed);
    if (!feed) return;
    auto* line = static_cast<TRationItem*>(AddItem());
    line->SetRule(TRationRule::rrDailyPerHead);
    line->SetFeed(feed);
    const float meanME = feed->ME2().Mean();
    // The divisor below is the standard DM in one unit, and testing all three factors keeps it
    // above 0. Unit size 1000, DM 50 and a mean ME equal to StdQuality give 500 per unit, so a
    // total of 5 stores 0.01.
    if (feed->UnitSize() > 0 && feed->DM() > 0 && meanME > 0) {
        line->SetValue(newStdDM / (feed->UnitSize() * feed->DM() / 100 * meanME / StdQuality));
        return;
    }
    WarningHandler::Warn("Definition of " + feed->Name() + " is incomplete. " +
                         "Please check the Feeds Database.");
    // The 0 marks the line just added for removal; RemoveEmpties also takes any other line of
    // value 0.
    line->SetValue(0);
    RemoveEmpties();
}

// Runs backwards so that a deletion does not shift the lines still to be visited.
void TRation::RemoveEmpties() {
    for (int i = Count() - 1; i >= 0; --i)
        if (GetRationItem(i)->Value() == 0) DeleteItem(i);
}

// Values are added as stored, without regard to the rules, so the sum is a meaningful amount only
// when the lines of a feed share one rule. Later lines are zeroed, not deleted, inside the loops,
// which keeps the indexes steady. Feeds A, B, A with values 2, 3, 5 become 7, 3, 0, and the last
// line goes.
void TRation::MergeMultipleEntries() {
    for (int i = 0; i + 1 < Count(); ++i) {
        TRationItem& first = *GetRationItem(i);
        for (int j = i + 1; j < Count(); ++j) {
            TRationItem& later = *GetRationItem(j);
            if (later.Feed() != first.Feed()) continue;
            first.SetValue(first.Value() + later.Value());
            later.SetValue(0);
        }
    }
    RemoveEmpties();
}

void TRation::ConvertToAmountRule() {
    for (int i = 0; i < Count(); ++i) GetRationItem(i)->ConvertToAmountRule();
}

void TRation::ResolveFeeds() {
    for (int i = 0; i < Count(); ++i) GetRationItem(i)->ResolveFeed();
}

}  // namespace verdane
