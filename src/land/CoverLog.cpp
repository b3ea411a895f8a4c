/*
 * Keeps dated pasture cover readings for paddocks, pastoral blocks and the whole plan, and works
 * out means, growth and sort orders from them. A log hangs under its owner and holds points by
 * day; a point answers with the supplied reading first, then, depending on its class, with
 * averages taken from the logs below. Dating a point makes matching points in the logs above, so a
 * day known to a paddock is also known to its block and plan. Changes travel upward as Touch
 * calls, which mark the built lists, cached averages and net growth as stale until they are next
 * read. Several lookups create the point or event they look for, so a call that reads like a query
 * can add data to the plan.
 */
#include "land/CoverLog.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "farm/Blocks.h"
#include "farm/FarmWalks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/FeedWedge.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>

namespace verdane {

// The three point classes share the code 'q', so the code alone cannot tell them apart; DeleteOn1
// uses a dynamic_cast for that reason.
const ClassInfo& TCoverPoint::Info = RegisterClass<TCoverPoint>("TCoverPoint", 'q');
const ClassInfo& TCoverPointB::Info = RegisterClass<TCoverPointB>("TCoverPointB", 'q');
const ClassInfo& TCoverPointP::Info = RegisterClass<TCoverPointP>("TCoverPointP", 'q');
const ClassInfo& TCoverLog::Info = RegisterClass<TCoverLog>("TCoverLog");

namespace {

// Value 1 is the height method, matching case 1 in suppliedMass; every other value is labelled as
// mass.
std::string methodLabel(const TUndoObject& sender) {
    return static_cast<const TUndoByte&>(sender).Value() == 1 ? "Height" : "Mass";
}

// Tells whether a cover rests on a supplied figure or on paddock readings. PurgeByDate keeps a day
// for these two sources, while a day resting on block averages, the model or nothing may go.
bool heldAbovePaddocks(TCoverFrom from) {
    return from == TCoverFrom::cfSupplied || from == TCoverFrom::cfPaddocks;
}

// The pastoral blocks of the plan, in block order.
void forEachPastoralBlock(TPlan* plan, const std::function<void(TPastoralBlock&)>& visit) {
    // A null plan is accepted and visits nothing, so callers can pass Plan() without checking it.
    if (plan) ForEachPastoralBlock(*plan, visit);
}

// Pasture area of the land period holding the day, when the periods span it.
bool pastureAreaOn(TLandPeriodListSet& periods, std::int32_t day, float& area) {
    // The early range test reads the first start and the last end, so it relies on the periods
    // being in date order. On false the output area is left untouched and the caller falls back to
    // a fixed area.
    TLandPeriodList& all = periods.AllUnits();
    if (all.Count() == 0) return false;
    if (day < all.GetPeriod(0)->StartDate() || day > all.GetPeriod(all.Count() - 1)->EndDate())
        return false;
    TLandPeriod* period = all.GetByDate(day);
    if (!period) return false;
    area = period->Data().Area().Pasture();
    return true;
}

}  // namespace

// Points ---------------------------------------------------------------------------------------

TCoverPoint::TCoverPoint(TUndoObject* parent)
    : TUndoObject(parent), FDate(this), FSupplied(this), FMethod(this) {
    FMethod.SetOnGetLabel(&methodLabel);
}

const ChildTable& TCoverPoint::Children() {
    // Built once, on the first call, and shared by all points; the entries name members, not the
    // fields of one particular object.
    static const ChildTable table({{"Date", 0, &ChildOf<&TCoverPoint::FDate>},
                                   {"Supplied", 1, &ChildOf<&TCoverPoint::FSupplied>},
                                   {"Method", 4, &ChildOf<&TCoverPoint::FMethod>}});
    return table;
}

TCoverLog* TCoverPoint::Log() const {
    return dynamic_cast<TCoverLog*>(Parent());
}

// The day is stored in 16 bits, so it must lie within 0 to 65535. The ancestors are updated after
// the value is set, which gives the block and plan logs a point on the same day.
void TCoverPoint::SetDate(std::int32_t day) {
    FDate.SetValue(static_cast<std::uint16_t>(day));
    if (TCoverLog* log = Log()) log->UpdateAncestorsOn(day);
}

// The method is set along with the figure because suppliedMass reads the same field either way: a
// point last given as a height would otherwise run this mass through the height conversion.
void TCoverPoint::SetMass(float mass) {
    SetMethod(TCoverMethod::cmGenericMass);
    FSupplied.SetValue(mass);
}

void TCoverPoint::SetHeight(float height) {
    SetMethod(TCoverMethod::cmGenericHeight);
    FSupplied.SetValue(height);
}

// Turns the stored figure into mass. A height needs the slope and intercept of the day's event, so
// without a plan it counts as 0, which the callers take to mean that nothing was supplied.
float TCoverPoint::suppliedMass() {
    switch (FMethod.Value()) {
        case 0:
            return Supplied();
        case 1: {
            const TCoverEvent* event = Event();
            return event ? event->HeightToMass(Supplied()) : 0.0f;
        }
        default:
            return 0.0f;
    }
}

float TCoverPoint::Mass() {
    return suppliedMass();
}

// Works back from mass through the day's event, even for a reading that was entered as a height.
// Without an event the result is 0.
float TCoverPoint::Height() {
    const TCoverEvent* event = Event();
    return event ? event->MassToHeight(Mass()) : 0.0f;
}

// Falls back to the computed figure when there is no mass, so a model result can be shown without
// being counted as a reading.
float TCoverPoint::Display() {
    const float mass = Mass();
    return mass != 0.0f ? mass : FComputed;
}

float TCoverPoint::DisplayHeight() {
    const TCoverEvent* event = Event();
    // The slope is the divisor below, so a flat line has to be ruled out first.
    if (!event || event->Slope() == 0.0f) return 0.0f;
    // Inverts mass = slope * height + intercept. With slope 140, intercept 500 and a displayed
    // mass of 2600, the height is (2600 - 500) / 140 = 15.
    return (Display() - event->Intercept()) / event->Slope();
}

// Finds the plan's event for this point's day and makes one if there is none, so even reading a
// height may add an event. Null is possible where the point has no log or the log has no plan.
TCoverEvent* TCoverPoint::Event() {
    TCoverLog* log = Log();
    TPlan* plan = log ? log->Plan() : nullptr;
    return plan ? plan->CoverEvents().FindOrCreateOn(Date()) : nullptr;
}

// A point without an event is not held back by it: positive mass is then enough to be active.
bool TCoverPoint::Active() {
    const TCoverEvent* event = Event();
    return (!event || event->Active()) && Mass() > 0.0f;
}

// Tests the sources in order of precedence. The computed figure comes last, so it is reported only
// where no positive supplied mass exists.
TCoverFrom TCoverPoint::From() {
    if (suppliedMass() > 0.0f) return TCoverFrom::cfSupplied;
    if (FComputed > 0.0f) return TCoverFrom::cfModel;
    return TCoverFrom::cfNone;
}

std::string TCoverPoint::DateAsString() const {
    return FormatDateTime("dd mmm yy", Date());
}

// Builds text such as "05 Mar 24 Cover 2300 (6)", where 6 is the paddock count. The figure, the
// count and the event source are each left out when they are zero or empty.
std::string TCoverPoint::captionWith(int paddockCount) {
    std::string caption = DateAsString() + " Cover";
    const float display = Display();
    if (display > 0.0f) caption += " " + FormatFloat("0", display);
    if (paddockCount > 0) caption += " (" + std::to_string(paddockCount) + ")";
    const TCoverEvent* event = Event();
    const std::string source = event ? event->Source() : std::string();
    if (!source.empty()) caption += " (" + source + ")";
    return caption;
}

std::string TCoverPoint::Caption() {
    return captionWith(0);
}

// Brings the net growth fields up to date before a getter reads them. The log works out all its
// points in one pass and returns at once while its results still stand, so calling this from every
// getter costs little.
void TCoverPoint::calculateNetGrowth() {
    if (TCoverLog* log = Log()) log->CalculateNetGrowth();
}

float TCoverPoint::NetGrowth() {
    calculateNetGrowth();
    return FNetGrowth;
}

bool TCoverPoint::NetGrowthValid() {
    calculateNetGrowth();
    return FNetGrowthValid;
}

bool TCoverPoint::NetGrowthEnoughPaddocks() {
    calculateNetGrowth();
    return FNetGrowthEnoughPaddocks;
}

bool TCoverPoint::NetGrowthShortEnough() {
    calculateNetGrowth();
    return FNetGrowthShortEnough;
}

std::string TCoverPoint::NetGrowthRatio() {
    calculateNetGrowth();
    return FNetGrowthRatio;
}

std::string TCoverPoint::NetGrowthTimeRatio() {
    calculateNetGrowth();
    return FNetGrowthTimeRatio;
}

float TCoverPointB::PaddockAvg() {
    TCoverLog* log = Log();
    if (!log) return 0.0f;
    // The average is kept until the log is touched. A negative value marks one never worked out,
    // and the generation number shows whether the log has changed since; a true average of 0 is
    // therefore cached like any other.
    if (FPaddockAvg < 0.0f || FAvgGeneration != log->TouchGeneration()) {
        FPaddockAvg = log->Paddocks().GetMeanOn(Date());
        FAvgGeneration = log->TouchGeneration();
    }
    return FPaddockAvg;
}

// A supplied figure overrides the paddocks; their area-weighted mean is used only when the
// supplied mass is exactly 0.
float TCoverPointB::Mass() {
    const float supplied = suppliedMass();
    return supplied != 0.0f ? supplied : PaddockAvg();
}

TCoverFrom TCoverPointB::From() {
    if (suppliedMass() > 0.0f) return TCoverFrom::cfSupplied;
    if (PaddockAvg() > 0.0f) return TCoverFrom::cfPaddocks;
    if (Computed() > 0.0f) return TCoverFrom::cfModel;
    return TCoverFrom::cfNone;
}

std::string TCoverPointB::Caption() {
    TCoverLog* log = Log();
    // Counts the paddocks with positive cover on the day, so the caption shows how many readings
    // stand behind the mean. Without a log the count is 0 and the brackets disappear.
    return captionWith(log ? log->Paddocks().GetNonEmptyCountOn(Date()) : 0);
}

// Decides which average a plan point prefers. Once the plan has paddocks of its own list, their
// mean goes before the block average; otherwise the block average goes first.
bool TCoverPointP::paddocksFirst() const {
    TCoverLog* log = Log();
    TPlan* plan = log ? log->Plan() : nullptr;
    return plan && plan->Paddocks().Count() > 0;
}

float TCoverPointP::Mass() {
    const float supplied = suppliedMass();
    if (supplied != 0.0f) return supplied;
    const bool paddocks = paddocksFirst();
    const float first = paddocks ? PaddockAvg() : FBlockAvg;
    // The average that was not preferred still serves as a fallback. With paddocks first, a
    // paddock mean of 0 and a block average of 2100, the mass is 2100.
    return first != 0.0f ? first : (paddocks ? FBlockAvg : PaddockAvg());
}

TCoverFrom TCoverPointP::From() {
    if (suppliedMass() > 0.0f) return TCoverFrom::cfSupplied;
    // Follows the same order as Mass, so that the source reported is the one the figure came from.
    // Change the two together.
    if (paddocksFirst()) {
        if (PaddockAvg() > 0.0f) return TCoverFrom::cfPaddocks;
        if (FBlockAvg > 0.0f) return TCoverFrom::cfBlocks;
    } else {
        if (FBlockAvg > 0.0f) return TCoverFrom::cfBlocks;
        if (PaddockAvg() > 0.0f) return TCoverFrom::cfPaddocks;
    }
    if (Computed() > 0.0f) return TCoverFrom::cfModel;
    return TCoverFrom::cfNone;
}

// Log lists ------------------------------------------------------------------------------------

void TCoverLogList::Rebuild() {
    // An intact list is returned as it stands; Touch is what makes the next read build it again.
    if (FIntact) return;
    // Without a handler the list is emptied but not marked intact, so a handler set later is still
    // picked up.
    if (!FOnBuild) {
        FLogs.clear();
        return;
    }
    FOnBuild(*this);
    FIntact = true;
}

// Length is counted in bytes, and the first of several equally long names wins. An empty list
// gives an empty string.
std::string TCoverLogList::LongestName() const {
    std::string longest;
    for (const TCoverLog* log : FLogs) {
        std::string name = log->Name();
        if (name.size() > longest.size()) longest = std::move(name);
    }
    return longest;
}

float TCoverLogList::TotArea() const {
    float total = 0.0f;
    for (const TCoverLog* log : FLogs) total += log->AreaTot();
    return total;
}

// True for an empty list, since no log in it lacks a mass.
bool TCoverLogList::GetAllPresentOn(std::int32_t day) const {
    return std::all_of(FLogs.begin(), FLogs.end(),
                       [day](const TCoverLog* log) { return log->GetMassOn(day) != 0.0f; });
}

int TCoverLogList::GetNonEmptyCountOn(std::int32_t day) const {
    return static_cast<int>(std::count_if(FLogs.begin(), FLogs.end(), [day](const TCoverLog* log) {
        return log->GetMassOn(day) > 0.0f;
    }));
}

// At least a quarter of the logs must have cover. With 8 logs, 2 are enough (4 * 2 >= 8); with 9
// they are not (8 < 9). An empty list passes.
bool TCoverLogList::GetEnoughOn(std::int32_t day) const {
    return FLogs.empty() || 4 * GetNonEmptyCountOn(day) >= Count();
}

float TCoverLogList::GetMaxCoverOn(std::int32_t day) const {
    float most = 0.0f;
    for (const TCoverLog* log : FLogs) most = std::max(most, log->GetMassOn(day));
    return most;
}

// Weights each mass by the log's area on that day. Logs without cover add neither mass nor area,
// so an unmeasured paddock does not pull the mean down: 2 ha at 2000 and 3 ha at 2500 give 11500 /
// 5 = 2300, however many others are empty.
float TCoverLogList::GetMeanOn(std::int32_t day) const {
    float weighted = 0.0f, area = 0.0f;
    for (const TCoverLog* log : FLogs) {
        const float mass = log->GetMassOn(day);
        if (!(mass > 0.0f)) continue;
        const float a = log->GetAreaOn(day);
        weighted += a * mass;
        area += a;
    }
    return area > 0.0f ? weighted / area : 0.0f;
}

// Averages the heights themselves by area instead of converting the mean mass, and leaves out logs
// without a positive height. The result is 0 when nothing counts.
float TCoverLogList::GetMeanHeightOn(std::int32_t day) const {
    float weighted = 0.0f, area = 0.0f;
    for (const TCoverLog* log : FLogs) {
        const float height = log->GetHeightOn(day);
        if (!(height > 0.0f)) continue;
        const float a = log->GetAreaOn(day);
        weighted += a * height;
        area += a;
    }
    return area > 0.0f ? weighted / area : 0.0f;
}

// Sums only the areas of logs with cover on the day, unlike TotArea, which takes all of them
// whatever the day.
float TCoverLogList::GetTotAreaOn(std::int32_t day) const {
    float area = 0.0f;
    for (const TCoverLog* log : FLogs)
        if (log->GetMassOn(day) > 0.0f) area += log->GetAreaOn(day);
    return area;
}

// Choosing the current key again flips the direction; a new key starts ascending.
void TSortableCoverLogList::SetSortBy(TCoverSort key) {
    if (key == FSortBy) {
        Reverse = !Reverse;
    } else {
        FSortBy = key;
        Reverse = false;
    }
    Sort();
}

// Takes over the list as it is, without rebuilding the source or sorting, so Sort has to follow if
// an order is wanted.
void TSortableCoverLogList::FillFromLogList(const TCoverLogList& list) {
    FLogs = list.Logs();
}

void TSortableCoverLogList::Sort() {
    const std::int32_t day = Date;
    // Below 0 when a comes first by the key alone, above 0 when b does.
    const auto order = [this, day](const TCoverLog* a, const TCoverLog* b) -> int {
        const auto compare = [](const auto& x, const auto& y) {
            return x < y ? -1 : y < x ? 1 : 0;
        };
        switch (FSortBy) {
            case TCoverSort::csBlock: {
                const int block = compare(a->BlockName(), b->BlockName());
                return block != 0 ? block : compare(a->Name(), b->Name());
            }
            case TCoverSort::csName:
                return compare(a->Name(), b->Name());
            case TCoverSort::csArea:
                return compare(a->GetAreaOn(day), b->GetAreaOn(day));
            case TCoverSort::csCover:
                return compare(a->GetMassOn(day), b->GetMassOn(day));
            case TCoverSort::csWalk:
                return compare(a->WalkOrder(), b->WalkOrder());
            case TCoverSort::csTag:
                return compare(a->Tag(), b->Tag());
        }
        return 0;
    };
    // The tags keep a fixed order, so Reverse has no effect on that key.
    const bool descending = Reverse && FSortBy != TCoverSort::csTag;
    // Paddocks equal by the key (all at walk order 0, say) follow their names, so that the list
    // is in an order the user can see; the frozen order of the tags stays as it is.
    const bool byNameWithin = FSortBy != TCoverSort::csTag;
    std::stable_sort(FLogs.begin(), FLogs.end(), [&](const TCoverLog* a, const TCoverLog* b) {
        const int first = order(a, b);
        // Descending tests for above 0 instead of negating the ascending answer. Negating would
        // make equal logs come before each other, which breaks the strict ordering
        // std::stable_sort requires. Names within equal keys stay ascending in both directions.
        if (first != 0) return descending ? first > 0 : first < 0;
        return byNameWithin && a->Name() < b->Name();
    });
}

// The log --------------------------------------------------------------------------------------

TCoverLog::TCoverLog(TUndoObject* parent, const ClassInfo* pointClass)
    : TFarmList(parent, pointClass ? pointClass : &TCoverPoint::Info) {}

TCoverLog::~TCoverLog() = default;

// The static_cast rests on the type code 'K', so that code must remain unique to paddocks among
// the possible parents.
TPaddock* TCoverLog::OwnerPaddock() const {
    return Parent() && Parent()->Code() == 'K' ? static_cast<TPaddock*>(Parent()) : nullptr;
}

TPastoralBlock* TCoverLog::OwnerBlock() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

TPlan* TCoverLog::OwnerPlan() const {
    return Parent() && Parent()->Code() == TypeCode::Plan ? static_cast<TPlan*>(Parent()) : nullptr;
}

TPlan* TCoverLog::Plan() const {
    return GetParentPlan(Parent());
}

// Gives the log one step up: a paddock leads to its block, or straight to the plan if it has no
// block; a block leads to the plan. The plan's log and a log with any other owner have none, which
// ends the climb.
TCoverLog* TCoverLog::ParentLog() const {
    if (OwnerPlan()) return nullptr;
    TPlan* plan = Plan();
    if (TPaddock* paddock = OwnerPaddock()) {
        if (TPastoralBlock* block = paddock->Block()) return block->CoverLog();
    } else if (!OwnerBlock()) {
        return nullptr;
    }
    return plan ? plan->CoverLog() : nullptr;
}

// Rebuilds on demand, so callers always go through here and not through the field. The reference
// is to the live list, which may be refilled by a later call; copy it before doing work that can
// touch the log.
TCoverLogList& TCoverLog::Paddocks() {
    FPaddocks.Rebuild();
    return FPaddocks;
}

TCoverLogList& TCoverLog::Blocks() {
    FBlocks.Rebuild();
    return FBlocks;
}

// The list is touched after the handler is replaced, so logs gathered by the previous handler are
// not served again.
void TCoverLog::SetOnBuildPaddocks(TCoverLogList::BuildHandler handler) {
    FPaddocks.SetOnBuild(std::move(handler));
    FPaddocks.Touch();
}

void TCoverLog::SetOnBuildBlocks(TCoverLogList::BuildHandler handler) {
    FBlocks.SetOnBuild(std::move(handler));
    FBlocks.Touch();
}

// Scans the points in list order and does not need them sorted. If a day occurs twice, the first
// point wins.
TCoverPoint* TCoverLog::GetByDate(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPoint(i)->Date() == day) return GetPoint(i);
    return nullptr;
}

// A new point is dated through SetDate, so creating one here also creates the points for that day
// in the logs above.
TCoverPoint* TCoverLog::FindOrCreateOn(std::int32_t day) {
    if (TCoverPoint* found = GetByDate(day)) return found;
    auto* point = static_cast<TCoverPoint*>(AddItem());
    point->SetDate(day);
    return point;
}

TCoverPoint* TCoverLog::FindOrCreateComputedOn(std::int32_t day) {
    if (TCoverPoint* found = GetByDate(day)) return found;
    TCoverPoint* point = nullptr;
    {
        // Change still runs here for the log's own caches and the log above; it stops short of
        // the owner. The plan's point of the day is made outside the guard, by SetDate.
        const SuppressGuard quiet(*this);
        point = static_cast<TCoverPoint*>(AddItem());
        point->SetDate(day);
    }
    // Tells the farm once, after the guard has gone, to make up for the notice held back while the
    // point was added and dated.
    if (TStoreObject* farm = Farm()) farm->Change();
    return point;
}

float TCoverLog::GetMassOn(std::int32_t day) const {
    TCoverPoint* point = GetByDate(day);
    return point ? point->Mass() : 0.0f;
}

float TCoverLog::GetHeightOn(std::int32_t day) const {
    TCoverPoint* point = GetByDate(day);
    return point ? point->Height() : 0.0f;
}

float TCoverLog::GetDisplayMassOn(std::int32_t day) const {
    TCoverPoint* point = GetByDate(day);
    return point ? point->Display() : 0.0f;
}

float TCoverLog::GetDisplayHeightOn(std::int32_t day) const {
    TCoverPoint* point = GetByDate(day);
    return point ? point->DisplayHeight() : 0.0f;
}

TCoverFrom TCoverLog::GetFromOn(std::int32_t day) const {
    TCoverPoint* point = GetByDate(day);
    return point ? point->From() : TCoverFrom::cfNone;
}

// Looks at every point of the day instead of the first alone, so one with mass is found even when
// an empty one stands before it.
bool TCoverLog::GetMeasuredOnDate(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPoint(i)->Date() == day && GetPoint(i)->Mass() > 0.0f) return true;
    return false;
}

void TCoverLog::SetMassOn(std::int32_t day, float mass) {
    FindOrCreateOn(day)->SetMass(mass);
}

void TCoverLog::SetHeightOn(std::int32_t day, float height) {
    FindOrCreateOn(day)->SetHeight(height);
}

float TCoverLog::GetCoverByEndMonth(std::int32_t code, std::int32_t sub) const {
    const std::int32_t end = SubMonthEndDateInt(code, sub);
    return end == 0 ? 0.0f : GetMassOn(end);
}

bool TCoverLog::GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const {
    const std::int32_t end = SubMonthEndDateInt(code, sub);
    return end != 0 && GetAnyOn(end);
}

// A mass of 0 or less means the reading is removed, not stored as 0. A month part for which no end
// date is found (0) changes nothing.
void TCoverLog::SetCoverByEndMonth(std::int32_t code, std::int32_t sub, float mass) {
    const std::int32_t end = SubMonthEndDateInt(code, sub);
    if (end == 0) return;
    if (mass > 0.0f)
        SetMassOn(end, mass);
    else
        DeleteOn(end, nullptr);
}

bool TCoverLog::GetAnyByMonth(std::int32_t code, std::int32_t sub) const {
    for (int i = 0; i < Count(); ++i)
        if (DateInMonthPart(GetPoint(i)->Date(), code, sub)) return true;
    return false;
}

bool TCoverLog::GetCanEditGrowth(std::int32_t code, std::int32_t sub) const {
    for (int i = 0; i < Count(); ++i)
        if (DateFixesGrowthOf(GetPoint(i)->Date(), code, sub)) return false;
    return true;
}

// Asks for Mass, so in a block or plan log a day can count through the averages from below as well
// as through a figure supplied there.
bool TCoverLog::AnyMeasured() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPoint(i)->Mass() > 0.0f) return true;
    return false;
}

// Counts only points that rest on the model: a computed figure beside a mass does not qualify.
bool TCoverLog::AnyComputed() const {
    for (int i = 0; i < Count(); ++i)
        if (GetPoint(i)->Mass() == 0.0f && GetPoint(i)->Computed() > 0.0f) return true;
    return false;
}

bool TCoverLog::AnyInDisplay() const {
    if (!Farm()) return false;
    const TMonthRange& display = *Cal()->Display();
    for (int i = 0; i < Count(); ++i) {
        const double day = GetPoint(i)->Date();
        if (day >= display.StartDate() && day <= display.EndDate()) return true;
    }
    return false;
}

// Returns the latest day that passes the test, or 0 if none does. The points need no order, and
// the test is run only for days later than the best so far, which spares costly tests.
template <class Test>
std::int32_t TCoverLog::latestWhere(Test test) const {
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) {
        TCoverPoint& point = *GetPoint(i);
        if (point.Date() > latest && test(point)) latest = point.Date();
    }
    return latest;
}

std::int32_t TCoverLog::MostRecentDate() const {
    return latestWhere([](TCoverPoint&) { return true; });
}

std::int32_t TCoverLog::GetMostRecentDateBefore(std::int32_t day) const {
    return latestWhere([day](TCoverPoint& p) { return p.Date() < day; });
}

// Includes the day itself, where GetMostRecentDateBefore stops short of it.
std::int32_t TCoverLog::GetMostRecentDateBefore1(std::int32_t day) const {
    return latestWhere([day](TCoverPoint& p) { return p.Date() <= day; });
}

// Both ends are open: a reading on the run's start date is not counted as a previous one. Without
// a farm the start is taken as 0.
std::int32_t TCoverLog::GetPreviousDate(std::int32_t day) const {
    const double start = Farm() ? Cal()->Run()->StartDate() : 0.0;
    return latestWhere([day, start](TCoverPoint& p) {
        return p.Date() < day && p.Date() > start && p.Mass() > 0.0f;
    });
}

std::int32_t TCoverLog::GetPreviousActiveDate(std::int32_t day) const {
    const double start = Farm() ? Cal()->Run()->StartDate() : 0.0;
    TPlan* plan = Plan();
    if (!plan) {
        return latestWhere([day, start](TCoverPoint& p) {
            return p.Date() < day && p.Date() > start && p.Mass() > 0.0f;
        });
    }
    // Each reading asks for its day's event, as Event() does, through a sorted copy of the
    // plan's events: searching the list for every reading costs readings x events a call. A day
    // without an event is asked of the list itself, which makes the event.
    TCoverEventList& events = plan->CoverEvents();
    std::vector<const TCoverEvent*> byDate;
    byDate.reserve(static_cast<std::size_t>(events.Count()));
    for (int i = 0; i < events.Count(); ++i) byDate.push_back(events.GetEvent(i));
    const auto earlier = [](const TCoverEvent* a, const TCoverEvent* b) {
        return a->Date() < b->Date();
    };
    // The stable sort keeps events of one day in list order, and lower_bound then returns the
    // first of them.
    std::stable_sort(byDate.begin(), byDate.end(), earlier);
    const auto eventOn = [&](std::int32_t date) -> const TCoverEvent* {
        const auto found = std::lower_bound(
            byDate.begin(), byDate.end(), date,
            [](const TCoverEvent* event, std::int32_t d) { return event->Date() < d; });
        if (found != byDate.end() && (*found)->Date() == date) return *found;
        return events.FindOrCreateOn(date);
    };
    return latestWhere([day, start, &eventOn](TCoverPoint& p) {
        // The cheap tests come first, so an event is looked up, and perhaps created, only for
        // readings that could be the answer.
        if (!(p.Date() < day && p.Date() > start && p.Mass() > 0.0f)) return false;
        return eventOn(p.Date())->Active();
    });
}

// Growth per day since the previous reading: 2100 on day 100 and 2310 on day 107 give 210 / 7 =
// 30. The value -1 means it cannot be worked out, and CalculateNetGrowth tests for exactly that
// value.
float TCoverLog::GetNetGrowth(std::int32_t day) const {
    const std::int32_t previous = GetPreviousDate(day);
    if (previous <= 0 || !GetMeasuredOnDate(day)) return -1.0f;
    return (GetMassOn(day) - GetMassOn(previous)) / static_cast<float>(day - previous);
}

// A measured day gives its own mass; otherwise the last reading is carried forward. From 2000 at a
// rate of 40 over 5 days it gives 2200. A negative rate or no earlier reading gives 0.
float TCoverLog::GetApparentCover(std::int32_t day, float rate) const {
    if (GetMeasuredOnDate(day)) return GetMassOn(day);
    const std::int32_t previous = GetPreviousDate(day);
    if (previous <= 0 || rate < 0.0f) return 0.0f;
    return GetMassOn(previous) + rate * static_cast<float>(day - previous);
}

void TCoverLog::CalculateNetGrowth() {
    if (FNetGrowthIntact) return;
    // Set before the work starts, so a request for net growth made during the pass returns at once
    // instead of starting another.
    FNetGrowthIntact = true;
    TPlan* plan = Plan();
    if (!plan) return;
    for (int i = 0; i < Count(); ++i) {
        TCoverPoint& point = *GetPoint(i);
        const std::int32_t day = point.Date();
        point.FNetGrowthValid = false;
        const std::int32_t previous = plan->CoverEvents().GetPreviousDate(day);
        // A point skipped here has only its valid flag cleared and keeps its other figures, so
        // they mean something only while NetGrowthValid is true.
        if (GetMassOn(previous) == 0.0f) continue;
        point.FNetGrowthEnoughPaddocks = false;
        point.FNetGrowthShortEnough = false;
        int all = 0, counted = 0;
        float weighted = 0.0f, area = 0.0f;
        forEachPastoralBlock(plan, [&](TPastoralBlock& block) {
            TPaddockList& paddocks = block.Paddocks().List();
            for (int k = 0; k < paddocks.Count(); ++k) {
                TPaddock& paddock = *paddocks.GetPaddock(k);
                const TPaddockStatus status = paddock.GetStatusOn(day);
                // Paddocks in any other status on the day are left out of both the count and the
                // mean.
                if (status != TPaddockStatus::psPasture && status != TPaddockStatus::psNitrogen)
                    continue;
                ++all;
                // A paddock whose own growth cannot be worked out (-1) is left out of the mean.
                const float growth = paddock.Covers().GetNetGrowth(day);
                // Such a paddock has already been counted in all, so it still lowers the share
                // tested below.
                if (growth == -1.0f || !(paddock.Area() > 0.0f)) continue;
                weighted += paddock.Area() * growth;
                area += paddock.Area();
                ++counted;
            }
        });
        point.FNetGrowth = area > 0.0f ? weighted / area : 0.0f;
        point.FNetGrowthValid = area > 0.0f;
        // More than half must contribute: 3 of 5 passes, 2 of 4 does not.
        if (all > 0) point.FNetGrowthEnoughPaddocks = double(counted) / double(all) > 0.5;
        point.FNetGrowthRatio = std::to_string(counted) + "/" + std::to_string(all);
        const std::int64_t rotation = Round(plan->FeedWedge().GetRotation(day));
        const std::int32_t since = day - previous;
        // The gap since the previous event may be at most half the rotation: with a rotation of 30
        // days, 15 passes and 16 does not.
        point.FNetGrowthShortEnough = double(rotation) / 2.0 >= since;
        point.FNetGrowthTimeRatio = std::to_string(since) + "/" + std::to_string(rotation);
    }
}

// A paddock has one area for all days. Blocks and the plan take the pasture area of the land
// period holding the day, and fall back to their undated area when the periods do not cover it.
float TCoverLog::GetAreaOn(std::int32_t day) const {
    if (TPaddock* paddock = OwnerPaddock()) return paddock->Area();
    float area = 0.0f;
    if (TPastoralBlock* block = OwnerBlock())
        return pastureAreaOn(block->LandPeriods(), day, area) ? area : block->Area();
    if (TPlan* plan = OwnerPlan())
        return pastureAreaOn(plan->LandPeriods(), day, area)
                   ? area
                   : plan->Blocks().PastoralList().GetArea(-1);
    return 0.0f;
}

float TCoverLog::AreaTot() const {
    if (TPaddock* paddock = OwnerPaddock()) return paddock->Area();
    if (TPastoralBlock* block = OwnerBlock()) return block->Area();
    if (TPlan* plan = OwnerPlan()) return plan->Blocks().PastoralList().GetArea(-1);
    return 0.0f;
}

// The day is ignored, and only a paddock's area can be set; for other owners the call does
// nothing.
void TCoverLog::SetAreaOn(std::int32_t, float area) {
    if (TPaddock* paddock = OwnerPaddock()) paddock->SetArea(area);
}

std::string TCoverLog::Name() const {
    const auto* owner = dynamic_cast<const TStoreObject*>(Parent());
    return owner && (OwnerPaddock() || OwnerBlock() || OwnerPlan()) ? owner->Name() : std::string();
}

void TCoverLog::SetName(std::string_view name) {
    if (!(OwnerPaddock() || OwnerBlock() || OwnerPlan())) return;
    if (auto* owner = dynamic_cast<TStoreObject*>(Parent())) owner->SetName(name);
}

std::string TCoverLog::BlockName() const {
    if (TPastoralBlock* block = OwnerBlock()) return block->Name();
    if (TPaddock* paddock = OwnerPaddock())
        if (TPastoralBlock* block = paddock->Block()) return block->Name();
    return "<none>";
}

// Moves the paddock by copying it into the target list and deleting the original. A name that
// matches no block moves it to the plan's own list, and if several blocks share the name the last
// one visited is taken. Nothing happens when it is already there.
void TCoverLog::SetBlockName(std::string_view name) {
    TPaddock* paddock = OwnerPaddock();
    TPlan* plan = Plan();
    if (!paddock || !plan || !paddock->List()) return;
    TPaddockList* target = &plan->Paddocks();
    forEachPastoralBlock(plan, [&](TPastoralBlock& block) {
        if (block.Name() == name) target = &block.Paddocks().List();
    });
    TPaddockList& source = *paddock->List();
    if (&source == target) return;
    TPaddock* moved = target->AddPaddock();
    moved->Assign(*paddock);
    // Sets the tag explicitly after Assign, so the paddock keeps its place in the tag order
    // whatever Assign carries over.
    moved->SetTag(paddock->Tag());
    source.DeleteItem(source.IndexOf(paddock));
    // Works through the new paddock, since the old one has just been deleted from its list. The
    // readings came over by copying, so the new block and the plan still need points for their
    // days.
    moved->Covers().UpdateAncestors();
}

std::int32_t TCoverLog::WalkOrder() const {
    const TPaddock* paddock = OwnerPaddock();
    return paddock ? paddock->WalkOrder() : 0;
}

void TCoverLog::SetWalkOrder(std::int32_t order) {
    if (TPaddock* paddock = OwnerPaddock()) paddock->SetWalkOrder(order);
}

std::int32_t TCoverLog::Tag() const {
    const TPaddock* paddock = OwnerPaddock();
    return paddock ? paddock->Tag() : 0;
}

void TCoverLog::SetTag(std::int32_t tag) {
    if (TPaddock* paddock = OwnerPaddock()) paddock->SetTag(tag);
}

// Removes one point at most, and returns at once because the indexes shift after a deletion.
// Passing a point as except keeps it while another of the same day is removed.
void TCoverLog::DeleteOn(std::int32_t day, const TCoverPoint* except) {
    for (int i = 0; i < Count(); ++i) {
        if (GetPoint(i)->Date() == day && GetPoint(i) != except) {
            DeleteItem(i);
            return;
        }
    }
}

// Works on TCoverPointP points only, and removes the first of the day whose event has the given
// source.
void TCoverLog::DeleteOn1(std::int32_t day, std::uint8_t source) {
    for (int i = 0; i < Count(); ++i) {
        auto* point = dynamic_cast<TCoverPointP*>(GetPoint(i));
        if (!point || point->Date() != day) continue;
        const TCoverEvent* event = point->Event();
        if (event && event->EventSource() == source) {
            DeleteItem(i);
            return;
        }
    }
}

// Clears the day here and in the logs below. Those calls pass purge as false, so the plan is asked
// to purge once, by the outermost call, and not again for each log on the way down.
void TCoverLog::DeleteByDate(std::int32_t day, bool purge) {
    DeleteItems([day](const TUndoObject& item) {
        return static_cast<const TCoverPoint&>(item).Date() == day;
    });
    for (TCoverLog* log : Paddocks().Logs()) log->DeleteByDate(day, false);
    for (TCoverLog* log : Blocks().Logs()) log->DeleteByDate(day, false);
    if (purge && !OwnerPlan())
        if (TPlan* plan = Plan()) plan->Covers().PurgeByDate(day);
}

// Drops the day from the whole plan once neither the plan's point nor any block's rests on
// supplied or paddock figures. Finding the sources may create points for the day; if nothing holds
// it, DeleteByDate removes them again. It passes purge as false, which keeps the two methods from
// calling each other without end.
void TCoverLog::PurgeByDate(std::int32_t day) {
    if (heldAbovePaddocks(FindOrCreateOn(day)->From())) return;
    bool held = false;
    forEachPastoralBlock(Plan(), [&](TPastoralBlock& block) {
        if (!held && heldAbovePaddocks(block.Covers().FindOrCreateOn(day)->From())) held = true;
    });
    if (!held) DeleteByDate(day, false);
}

// Clears the new day first, so the moved point replaces what stood there. The two days must
// differ, or the points to be moved would be deleted; ChangeDate checks this.
void TCoverLog::redate(std::int32_t oldDate, std::int32_t newDate) {
    DeleteItems([newDate](const TUndoObject& item) {
        return static_cast<const TCoverPoint&>(item).Date() == newDate;
    });
    for (int i = 0; i < Count(); ++i)
        if (GetPoint(i)->Date() == oldDate) GetPoint(i)->SetDate(newDate);
}

// Works from the bottom up. Moving a lower point makes points on the new day in the logs above;
// when their turn comes, redate clears those and moves their own point into place. The done list
// matters because a paddock can be reached through its block and again through the plan: a second
// redate would delete the point just moved and find nothing left to replace it.
void TCoverLog::changeDateBelow(std::int32_t oldDate, std::int32_t newDate,
                                std::vector<const TCoverLog*>& done) {
    const auto isDone = [&done](const TCoverLog* log) {
        return std::find(done.begin(), done.end(), log) != done.end();
    };
    // The lists are copied: re-dating creates ancestor points, which may touch them.
    const std::vector<TCoverLog*> blocks = Blocks().Logs();
    for (TCoverLog* log : blocks)
        if (!isDone(log)) log->changeDateBelow(oldDate, newDate, done);
    const std::vector<TCoverLog*> paddocks = Paddocks().Logs();
    for (TCoverLog* log : paddocks)
        if (!isDone(log)) log->changeDateBelow(oldDate, newDate, done);
    redate(oldDate, newDate);
    done.push_back(this);
}

void TCoverLog::ChangeDate(std::int32_t oldDate, std::int32_t newDate) {
    if (oldDate == newDate) return;
    std::vector<const TCoverLog*> done;
    changeDateBelow(oldDate, newDate, done);
    // The logs above were not re-dated, so they may still hold the old day; the plan drops it if
    // no other figure rests on it.
    if (!OwnerPlan())
        if (TPlan* plan = Plan()) plan->Covers().PurgeByDate(oldDate);
}

void TCoverLog::ClearExceptInitial() {
    if (!Farm()) return;
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    DeleteItems([start](const TUndoObject& item) {
        return static_cast<const TCoverPoint&>(item).Date() != start;
    });
}

// Creates missing points for the day, so afterwards the plan and every pastoral block have one
// with a computed figure of 0.
void TCoverLog::ClearComputedCovers(std::int32_t day) {
    FindOrCreateOn(day)->SetComputed(0.0f);
    forEachPastoralBlock(Plan(), [day](TPastoralBlock& block) {
        block.Covers().FindOrCreateComputedOn(day)->SetComputed(0.0f);
    });
}

// Notes separately whether points exist on the day and whether they carry mass, for this log and
// for the blocks. It uses GetByDate, so checking the status adds no points.
void TCoverLog::UpdateStatus(std::int32_t day) {
    FStatus.Clear();
    if (TCoverPoint* point = GetByDate(day)) {
        FStatus.AnyFarmEvent = true;
        if (point->Mass() > 0.0f) FStatus.AnyFarmCover = true;
    }
    forEachPastoralBlock(Plan(), [this, day](TPastoralBlock& block) {
        TCoverPoint* point = block.Covers().GetByDate(day);
        if (!point) return;
        FStatus.AnyBlockEvents = true;
        if (point->Mass() > 0.0f) FStatus.AnyBlockCovers = true;
    });
}

// Makes sure the logs above have a point on the day. The plan is handled explicitly because a
// block that already has the point returns it without dating it again, and so would not pass the
// day on.
void TCoverLog::UpdateAncestorsOn(std::int32_t day) {
    if (OwnerPlan()) return;
    TPlan* plan = Plan();
    if (TPaddock* paddock = OwnerPaddock())
        if (TPastoralBlock* block = paddock->Block())
            if (TCoverLog* log = block->CoverLog()) log->FindOrCreateOn(day);
    if (!OwnerPaddock() && !OwnerBlock()) return;
    if (TCoverLog* log = plan ? plan->CoverLog() : nullptr) log->FindOrCreateOn(day);
}

void TCoverLog::UpdateAncestors() {
    // The days are copied first, so the loop does not depend on the point list while points are
    // being made elsewhere.
    std::vector<std::int32_t> days;
    days.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) days.push_back(GetPoint(i)->Date());
    for (const std::int32_t day : days) UpdateAncestorsOn(day);
}

void TCoverLog::MoveYear(int years) {
    if (years == 0) return;
    for (int i = 0; i < Count(); ++i) {
        TCoverPoint& point = *GetPoint(i);
        // Goes through SetDate, so the logs above receive points on the shifted days too.
        point.SetDate(static_cast<std::int32_t>(IncMonth(point.Date(), 12 * years)));
    }
}

void TCoverLog::SortByDate() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        const std::int32_t da = static_cast<TCoverPoint*>(a)->Date();
        const std::int32_t db = static_cast<TCoverPoint*>(b)->Date();
        return da < db ? -1 : da > db ? 1 : 0;
    });
}

// Makes everything derived from the logs below stale without recomputing it. The raised generation
// makes each point's cached paddock average out of date, and the lists are built again when next
// read.
void TCoverLog::Touch() {
    ++FTouchGeneration;
    FPaddocks.Touch();
    FBlocks.Touch();
    // The farm net growth reads the logs below.
    FNetGrowthIntact = false;
}

void TCoverLog::TouchOn(std::int32_t day) {
    if (TCoverPoint* point = GetByDate(day)) point->Touch();
}

void TCoverLog::Change() {
    FNetGrowthIntact = false;
    TFarmList::Change();
    // The log above is touched last, as its averages are drawn from this one.
    if (TCoverLog* parent = ParentLog()) parent->Touch();
}

void TCoverLog::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // A log that has been read counts as not empty, even if no points came in.
    FEmpty = false;
}

char TCoverLog::ReadJSON(MemoryStream& s) {
    const char end = TFarmList::ReadJSON(s);
    FEmpty = false;
    return end;
}

}  // namespace verdane
