/*
 * Keeps the paddocks of a feed wedge and answers questions about them: area-weighted covers and
 * growth, the longest label texts, the current selection and the order of display. One list owns
 * the wrappers, while the sorted and selected lists hold bare pointers into it. ResetViewOrder
 * must fill the sorted list before a sort has anything to order. The selected list is a cache,
 * rebuilt on demand while SelIntact is false. Many figures for a day come from the paddocks' day
 * records, and InitialiseCover and ApplyCoverEvent write the current cover that later steps start
 * from.
 */
#include "land/FWPaddockList.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UUtility.h"
#include "Common/UndoDaily.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/FWHistory.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace verdane {

namespace {

// Null means either that the paddock has no record for the day or that it is not in pasture then,
// so callers need a single test to leave it out.
const TPaddockDay* pastureDay(const TPaddock& paddock, std::int32_t day) {
    const TPaddockDay* paddockDay = paddock.Days().GetByDate(day);
    return paddockDay && paddockDay->Pasture() ? paddockDay : nullptr;
}

int sign(float a, float b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int compareNames(const TPaddock& a, const TPaddock& b) {
    return NaturalCompare(a.Name(), b.Name());
}

std::string blockName(const TPaddock& paddock) {
    const TPastoralBlock* block = paddock.Block();
    return block ? block->Name() : std::string();
}

template <class Text>
std::string firstLongest(const std::vector<std::unique_ptr<TFWPaddock>>& list, Text text) {
    std::string longest;
    for (const auto& item : list) {
        std::string candidate = text(*item->Paddock);
        // The strict comparison keeps the first of equal lengths: "A1", "B12", "C34" gives "B12".
        // Length is counted in chars, not in drawn width.
        if (candidate.size() > longest.size()) longest = std::move(candidate);
    }
    return longest;
}

}  // namespace

TFWPaddock::TFWPaddock(TFWPaddockList* parent)
    : m_parent(parent), FHistory(std::make_unique<TFWHistory>()) {}

TFWPaddock::~TFWPaddock() = default;

TFWHistory& TFWPaddock::History() {
    // The history is built on first use and kept until its intact mark is cleared. While no
    // Paddock is set, the history is returned as it stands.
    if (!FHistory->Intact() && Paddock) FHistory->Build(*Paddock);
    return *FHistory;
}

TFWPaddockList::TFWPaddockList(TFeedWedge* parent)
    : FParent(parent), FSelHistory(std::make_unique<TFWHistory>()) {}

TFWPaddockList::~TFWPaddockList() = default;

TFWPaddock& TFWPaddockList::Add() {
    // The new wrapper may refer to a selected paddock, so the cached selection is dropped. It does
    // not join the sorted list until ResetViewOrder runs, and the caller must set its Paddock
    // before calling methods that read through it.
    SelIntact = false;
    return *FList.emplace_back(std::make_unique<TFWPaddock>(this));
}

void TFWPaddockList::Clear() {
    // The two views point into FList, so they are emptied before the wrappers are destroyed and
    // never hold dangling pointers.
    FSortedList.clear();
    FSelList.clear();
    FList.clear();
    SelIntact = false;
}

TFWPaddock* TFWPaddockList::FindByPaddock(const TPaddock* paddock) const {
    for (const auto& item : FList)
        if (item->Paddock == paddock) return item.get();
    return nullptr;
}

void TFWPaddockList::ResetViewOrder() {
    FSortedList.clear();
    for (const auto& item : FList) FSortedList.push_back(item.get());
}

void TFWPaddockList::ClearDays() {
    for (const auto& item : FList) item->Paddock->Days().Clear();
}

void TFWPaddockList::ClearFlags() {
    for (const auto& item : FList) item->Flagged = false;
}

void TFWPaddockList::ClearInUseFlags() {
    for (const auto& item : FList) item->Paddock->SetInUse(false);
}

void TFWPaddockList::ClearSelection() {
    for (const auto& item : FList) item->Paddock->SetSelected(false);
    // The selected mark lives on the paddock, where this list cannot see it change. Code that sets
    // it elsewhere must clear SelIntact too, or the old selection goes on being used.
    SelIntact = false;
}

void TFWPaddockList::InitialiseCover() {
    if (FList.empty()) return;
    TPlan* plan = FParent ? FParent->Plan() : nullptr;
    // A long-term plan starts all paddocks from one figure, the start cover of its first model
    // period, or 0 when it has no periods. In other cases each paddock starts from its own initial
    // cover.
    if (plan && plan->LongTerm()) {
        TModelPeriodSet& periods = plan->ModelPeriods().AllUnits().All();
        const float cover =
            periods.Count() > 0 ? periods.GetPeriod(0)->Data().Pasture().StartCover() : 0.0f;
        for (const auto& item : FList) item->Paddock->SetCover(cover);
        return;
    }
    for (const auto& item : FList) item->Paddock->SetCover(item->Paddock->InitialCover());
}

// Orders the view with paddocks in pasture first, highest adjusted cover leading, and the others
// after them in list order. For example, pasture at 2100 and 2400 with a cropped paddock at 2600
// comes out as 2400, 2100, 2600. Only paddocks already in the sorted list are ordered.
void TFWPaddockList::SortByCover1(std::int32_t day) {
    struct Key {
        TFWPaddock* item;
        bool pasture;
        float adjusted;
        std::int32_t tag;
    };
    std::vector<Key> keys;
    keys.reserve(FSortedList.size());
    // Tags become list positions, overwriting whatever they held. Being distinct, they settle
    // every tie, so the unstable sort below still gives one fixed result.
    for (std::size_t i = 0; i < FList.size(); ++i)
        FList[i]->Paddock->SetTag(static_cast<std::int32_t>(i));
    for (TFWPaddock* item : FSortedList) {
        const TPaddock& paddock = *item->Paddock;
        keys.push_back(
            {item, pastureDay(paddock, day) != nullptr, paddock.AdjCover(), paddock.Tag()});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& p, const Key& q) {
        if (p.pasture != q.pasture) return p.pasture;
        if (p.pasture && p.adjusted != q.adjusted) return p.adjusted > q.adjusted;
        return p.tag < q.tag;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) FSortedList[i] = keys[i].item;
}

// Brings the paddocks' covers into line with a cover event in two passes. The first sets paddocks
// that have their own measurement on the day and flags them; the second scales the remaining
// pasture paddocks so that their area-weighted mean becomes the event's Display value. Paddocks
// not in pasture on the day are left alone, and without a plan only the flags are cleared.
void TFWPaddockList::ApplyCoverEvent(TCoverPoint& event) {
    ClearFlags();
    TPlan* plan = FParent ? FParent->Plan() : nullptr;
    if (!plan) return;
    const std::int32_t e = event.Date();
    const std::int32_t previousMonth = PrevMonthCode(DateToMonthCode(e));
    const std::int32_t monthStart = SubMonthStartDateInt(previousMonth, 0);
    // The correction starts the day after the previous cover date, but no earlier than the start
    // of the month before the event. For an event on 20 March, a previous date of 5 March gives 6
    // March, while one in January gives 1 February.
    const std::int32_t from = std::max(plan->Covers().GetPreviousDate(e) + 1, monthStart);
    float massSum = 0.0f;
    float areaSum = 0.0f;
    for (const auto& item : FList) {
        TPaddock& paddock = *item->Paddock;
        if (!pastureDay(paddock, e)) continue;
        const float measured = paddock.Covers().GetMassOn(e);
        if (measured > 0.0f) {
            // ApplyDelta needs the cover from before the correction, so it has to run before
            // SetCover replaces it.
            paddock.Days().ApplyDelta(from, e, paddock.Cover(), measured);
            paddock.SetCover(measured);
            item->Flagged = true;
        } else {
            massSum += paddock.Area() * paddock.Cover();
            areaSum += paddock.Area();
        }
    }
    // Stops when no unmeasured pasture area is left to scale, which also keeps the division below
    // from dividing by zero.
    if (!(areaSum > 0.0f)) return;
    const float mean = massSum / areaSum;
    const float display = event.Display();
    for (const auto& item : FList) {
        TPaddock& paddock = *item->Paddock;
        if (item->Flagged || !pastureDay(paddock, e)) continue;
        const float cover = paddock.Cover();
        // Scaling keeps the proportions between paddocks: equal areas at 1800 and 2200 have a mean
        // of 2000, so a display of 2100 gives 1890 and 2310. With a mean of 0 there are no
        // proportions to keep, and each takes the display value itself.
        const float scaled = mean > 0.0f ? cover * display / mean : display;
        paddock.Days().ApplyDelta(from, e, cover, scaled);
        paddock.SetCover(scaled);
    }
}

float TFWPaddockList::Area() const {
    float area = 0.0f;
    for (const auto& item : FList) area += item->Paddock->Area();
    return area;
}

float TFWPaddockList::GetPastureArea1(std::int32_t day) const {
    float area = 0.0f;
    for (const auto& item : FList)
        if (pastureDay(*item->Paddock, day)) area += item->Paddock->Area();
    return area;
}

template <class Value>
float TFWPaddockList::weightedMean(std::int32_t day, Value value) const {
    float weighted = 0.0f;
    float area = 0.0f;
    for (const auto& item : FList) {
        const TPaddock& paddock = *item->Paddock;
        if (const TPaddockDay* paddockDay = pastureDay(paddock, day)) {
            weighted += paddock.Area() * value(paddock, *paddockDay);
            area += paddock.Area();
        }
    }
    return area > 0.0f ? weighted / area : 0.0f;
}

float TFWPaddockList::GetPreCover(std::int32_t day) const {
    return weightedMean(day, [](const TPaddock&, const TPaddockDay& d) { return d.PreGraze; });
}

// The weight is area times days in pasture, so a paddock counts once for each such day. With 2 ha
// at 2000 for two days and 1 ha at 3000 for one, the mean is (8000 + 3000) / 5 = 2200.
float TFWPaddockList::GetPostCover(std::int32_t day1, std::int32_t day2) const {
    if (day2 < day1) return 0.0f;
    float weighted = 0.0f;
    float area = 0.0f;
    for (const auto& item : FList) {
        const TPaddock& paddock = *item->Paddock;
        for (std::int32_t day = day1; day <= day2; ++day)
            if (const TPaddockDay* paddockDay = pastureDay(paddock, day)) {
                weighted += paddock.Area() * paddockDay->PostGrowth;
                area += paddock.Area();
            }
    }
    return area > 0.0f ? weighted / area : 0.0f;
}

namespace {

bool pastureStatusOn(const TPaddock& paddock, std::int32_t day) {
    const TPaddockStatus status = paddock.GetStatusOn(day);
    // Nitrogen counts as pasture here, so a paddock is not dropped from the means on a day it is
    // fertilised.
    return status == TPaddockStatus::psPasture || status == TPaddockStatus::psNitrogen;
}

// The area-weighted mean of value over the paddocks in pasture on the day whose value is above 0.
template <class Value>
float pastureValueMean(const std::vector<std::unique_ptr<TFWPaddock>>& list, std::int32_t day,
                       Value value) {
    double weighted = 0.0;
    double area = 0.0;
    for (const auto& item : list) {
        TPaddock& paddock = *item->Paddock;
        if (!pastureStatusOn(paddock, day)) continue;
        const float x = value(paddock);
        // A value of 0 or less stands for no figure and takes its area out of the mean as well;
        // the negated test drops NaN too.
        if (!(x > 0.0f)) continue;
        weighted += static_cast<double>(paddock.Area()) * x;
        area += paddock.Area();
    }
    return area > 0.0 ? static_cast<float>(weighted / area) : 0.0f;
}

}  // namespace

float TFWPaddockList::GetApparentCover(std::int32_t day) const {
    const float rate = SelEvent ? SelEvent->NetGrowth() : 0.0f;
    return pastureValueMean(FList, day, [day, rate](TPaddock& paddock) {
        return paddock.Covers().GetApparentCover(day, rate);
    });
}

float TFWPaddockList::GetPriorCover(std::int32_t day) const {
    return pastureValueMean(FList, day, [day](TPaddock& paddock) {
        const std::int32_t prior = paddock.Covers().GetPreviousDate(day);
        // A paddock with no earlier cover date yields 0, which pastureValueMean then leaves out.
        return prior > 0 ? paddock.Covers().GetMassOn(prior) : 0.0f;
    });
}

float TFWPaddockList::GetEaten(std::int32_t day) const {
    return weightedMean(day, [](const TPaddock&, const TPaddockDay& d) { return d.Eaten(); });
}

float TFWPaddockList::GetGrown(std::int32_t day) const {
    return weightedMean(day, [](const TPaddock&, const TPaddockDay& d) { return d.Grown(); });
}

float TFWPaddockList::GetCoverMin(std::int32_t day1, std::int32_t day2) const {
    // The flag lets the first value found replace the initial 0; without it, covers of 1800 and
    // 1500 would give 0 instead of 1500. The result is 0 when no pasture day falls in the range.
    bool any = false;
    float lowest = 0.0f;
    for (const auto& item : FList)
        for (std::int32_t day = day1; day <= day2; ++day)
            if (const TPaddockDay* paddockDay = pastureDay(*item->Paddock, day)) {
                if (!any || paddockDay->PostGrowth < lowest) lowest = paddockDay->PostGrowth;
                any = true;
            }
    return lowest;
}

float TFWPaddockList::GetCoverMax(std::int32_t day1, std::int32_t day2) const {
    bool any = false;
    float highest = 0.0f;
    for (const auto& item : FList)
        for (std::int32_t day = day1; day <= day2; ++day)
            if (const TPaddockDay* paddockDay = pastureDay(*item->Paddock, day)) {
                if (!any || paddockDay->PostGrowth > highest) highest = paddockDay->PostGrowth;
                any = true;
            }
    return highest;
}

float TFWPaddockList::GetPastureGrowth(std::int32_t day) const {
    return weightedMean(day, [day](const TPaddock& paddock, const TPaddockDay&) {
        return paddock.GetPastureGrowth(day);
    });
}

// Growth is stored on the block, not the paddock, so the write covers the whole part of the month
// holding the day and affects every paddock of that block. Paddocks sharing a block repeat the
// same write harmlessly, and those without a block are skipped.
void TFWPaddockList::SetPastureGrowth(std::int32_t day, float x) {
    const std::int32_t code = DateToMonthCode(day);
    const std::int32_t third = DateToSubCode(day);
    for (const auto& item : FList)
        if (TPastoralBlock* block = item->Paddock->Block())
            block->PGRDaily().SetDailyByMonth(code, third, x);
}

std::string TFWPaddockList::LongestName() const {
    return firstLongest(FList, [](const TPaddock& p) { return p.Name(); });
}

std::string TFWPaddockList::LongestAbbrev() const {
    return firstLongest(FList, [](const TPaddock& p) { return p.Abbrev(); });
}

std::string TFWPaddockList::LongestBlockName() const {
    return firstLongest(FList, [](const TPaddock& p) { return blockName(p); });
}

std::string TFWPaddockList::LongestStatus() const {
    const std::int32_t day = WedgeView().WedgeDay1;
    return firstLongest(FList, [day](const TPaddock& p) {
        const TPaddockDay* paddockDay = p.Days().GetByDate(day);
        return paddockDay ? paddockDay->StatusAsString() : std::string();
    });
}

void TFWPaddockList::rebuildSelection() {
    if (SelIntact) return;
    FSelList.clear();
    for (const auto& item : FList)
        if (item->Paddock->Selected()) FSelList.push_back(item.get());
    SelIntact = true;
}

int TFWPaddockList::SelCount() {
    rebuildSelection();
    return static_cast<int>(FSelList.size());
}

TFWPaddock* TFWPaddockList::GetSelPaddock(int i) {
    rebuildSelection();
    return i >= 0 && i < static_cast<int>(FSelList.size()) ? FSelList[static_cast<std::size_t>(i)]
                                                           : nullptr;
}

float TFWPaddockList::SelArea() {
    rebuildSelection();
    float area = 0.0f;
    for (const TFWPaddock* item : FSelList) area += item->Paddock->Area();
    return area;
}

std::string TFWPaddockList::SelCaption() {
    rebuildSelection();
    if (FSelList.empty()) return "No selection";
    if (FSelList.size() == 1) return FSelList.front()->Paddock->Name();
    return std::to_string(FSelList.size()) + " Paddocks";
}

float TFWPaddockList::GetSelCover(std::int32_t day) {
    rebuildSelection();
    float weighted = 0.0f;
    float area = 0.0f;
    for (const TFWPaddock* item : FSelList)
        if (const TPaddockDay* paddockDay = pastureDay(*item->Paddock, day)) {
            weighted += item->Paddock->Area() * paddockDay->PostGrowth;
            area += item->Paddock->Area();
        }
    return area > 0.0f ? weighted / area : 0.0f;
}

std::string TFWPaddockList::GetSelState(std::int32_t day) {
    rebuildSelection();
    std::string state;
    for (std::size_t i = 0; i < FSelList.size(); ++i) {
        TPaddockStatus status = FSelList[i]->Paddock->Days().GetStatusByDate(day);
        // Pasture and nitrogen read as one state, so a selection of the two is not reported as
        // mixed. An empty selection gives an empty string.
        if (status == TPaddockStatus::psNitrogen) status = TPaddockStatus::psPasture;
        std::string text = PaddockStatusAsString(status);
        if (i == 0)
            state = std::move(text);
        else if (text != state)
            return "Mixed";
    }
    return state;
}

// Merges the histories of the selected paddocks into one list that the next call refills, so
// earlier entry pointers do not survive it. A crop shared by two selected paddocks gives two
// entries, not four, because AddIfNew drops the repeats.
TFWHistory& TFWPaddockList::SelHistory() {
    rebuildSelection();
    FSelHistory->Clear();
    for (TFWPaddock* item : FSelList) {
        TFWHistory& history = item->History();
        for (int i = 0; i < history.Count(); ++i)
            FSelHistory->AddIfNew(std::make_unique<TFWEvent>(*history.GetEvent(i)));
    }
    FSelHistory->Sort();
    return *FSelHistory;
}

template <class Compare>
void TFWPaddockList::sortView(bool reverse, Compare compare) {
    const int direction = reverse ? -1 : 1;
    std::stable_sort(FSortedList.begin(), FSortedList.end(),
                     [&](const TFWPaddock* a, const TFWPaddock* b) {
                         return direction * compare(*a->Paddock, *b->Paddock) < 0;
                     });
}

void TFWPaddockList::SortByName(bool reverse) {
    sortView(reverse, compareNames);
}

void TFWPaddockList::SortByAbbrev(bool reverse) {
    sortView(reverse, [](const TPaddock& a, const TPaddock& b) {
        return NaturalCompare(a.Abbrev(), b.Abbrev());
    });
}

void TFWPaddockList::SortByArea(bool reverse) {
    sortView(reverse,
             [](const TPaddock& a, const TPaddock& b) { return sign(a.Area(), b.Area()); });
}

void TFWPaddockList::SortByBlock(bool reverse) {
    sortView(reverse, [](const TPaddock& a, const TPaddock& b) {
        const int byBlock = NaturalCompare(blockName(a), blockName(b));
        return byBlock != 0 ? byBlock : compareNames(a, b);
    });
}

void TFWPaddockList::SortByStatus(std::int32_t day, bool reverse) {
    sortView(reverse, [day](const TPaddock& a, const TPaddock& b) {
        const int sa = static_cast<int>(a.GetStatusOn(day));
        const int sb = static_cast<int>(b.GetStatusOn(day));
        return sa != sb ? (sa < sb ? -1 : 1) : compareNames(a, b);
    });
}

void TFWPaddockList::SortByCover(std::int32_t day, bool reverse) {
    sortView(reverse, [day](const TPaddock& a, const TPaddock& b) {
        const TPaddockDay* da = pastureDay(a, day);
        const TPaddockDay* db = pastureDay(b, day);
        // Paddocks in pasture come before the others, which have no cover to compare; in reverse
        // order they come after them.
        if (!da != !db) return da ? 1 : -1;
        if (da && da->PostGrowth != db->PostGrowth) return sign(da->PostGrowth, db->PostGrowth);
        return compareNames(a, b);
    });
}

void TFWPaddockList::SortByApparentCover(std::int32_t, bool reverse) {
    if (FSortedList.empty() || !SelEvent) return;
    // The day comes from the selected cover event, so the sort leaves the view untouched when
    // there is none.
    const std::int32_t day = SelEvent->Date();
    sortView(reverse, [day](const TPaddock& a, const TPaddock& b) {
        const int byCover = sign(const_cast<TPaddock&>(a).Covers().GetApparentCover(day, 0.0f),
                                 const_cast<TPaddock&>(b).Covers().GetApparentCover(day, 0.0f));
        return byCover != 0 ? byCover : compareNames(a, b);
    });
}

void TFWPaddockList::SortByPriorDate(std::int32_t, bool reverse) {
    sortView(reverse, compareNames);
}

void TFWPaddockList::SortByPriorCover(std::int32_t, bool reverse) {
    sortView(reverse, compareNames);
}

void TFWPaddockList::SortByNetGrowth(std::int32_t, bool reverse) {
    sortView(reverse, compareNames);
}

}  // namespace verdane
