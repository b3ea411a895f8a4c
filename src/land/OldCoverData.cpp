/*
 * Holds pasture cover data in its older form, a list of dated events beside a list of master
 * paddocks, and converts it to and from the cover logs. A read takes the masters first, then the
 * events, and then ties the paddock covers of the events to their masters. ConvertOldCovers
 * follows a read: it fills empty logs from the older data and copies the logs straight back. The
 * cover, the paddock counts and the warnings of an event are worked out from the logs of the block
 * paddocks, not from the event's own paddock list. Net growth is computed for the whole event list
 * at once and kept until the list changes.
 */
#include "land/OldCoverData.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/ValueLists.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/FeedWedge.h"
#include "land/PaddockCoverList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace verdane {

const ClassInfo& TMasterPaddock::Info = RegisterClass<TMasterPaddock>("TMasterPaddock");
const ClassInfo& TMasterPaddockList::Info = RegisterClass<TMasterPaddockList>("TMasterPaddockList");
const ClassInfo& TCoverPaddock::Info = RegisterClass<TCoverPaddock>("TCoverPaddock");
const ClassInfo& TCoverPaddockList::Info = RegisterClass<TCoverPaddockList>("TCoverPaddockList");
const ClassInfo& TCoverEvent1::Info = RegisterClass<TCoverEvent1>("TCoverEvent1", 'C');
const ClassInfo& TCoverEventList1::Info = RegisterClass<TCoverEventList1>("TCoverEventList1");
const ClassInfo& TOldCoverData::Info = RegisterClass<TOldCoverData>("TOldCoverData");

// Moving an event also makes the plan's feed wedge set up its dates again. The legacy reader fills
// FEventDate directly and so bypasses this step. Without a plan among the ancestors only the date
// is stored.
void TCoverEvent1::SetEventDate(double date) {
    FEventDate.SetValue(date);
    if (TPlan* plan = GetAncestor<TPlan>()) plan->FeedWedge().InitialiseDates();
}

namespace {

// Legacy gates of an event.
constexpr std::int16_t CoverAbove = 6361;
// The reader tests these gates with "greater than", so the named version itself lacks the field: a
// file of version 6375 has a cover but no average-only flag, and one of 6376 has both.
constexpr std::int16_t AverageOnlyAbove = 6375;
constexpr std::int16_t CalibrationAbove = 6392;
// Legacy files before this version mark every paddock cover day as average-only.
constexpr std::int16_t PaddockEventsBefore = 6376;

// Events less than this many days from a day are near it.
constexpr int NearDays = 16;

// One direction for all master lists, not one for each: a sort that flips it also sets the
// direction of the next sort of another list. Renumber and the process reset put it back to
// ascending.
bool g_reverseSort = false;

// Paddocks under nitrogen count as pasture too; any other status keeps a paddock out of the cover
// averages and counts.
bool isPasture(TPaddockStatus status) {
    return status == TPaddockStatus::psPasture || status == TPaddockStatus::psNitrogen;
}

// The paddocks of the plan's pastoral blocks, in block and paddock order.
template <class Visit>
void forEachBlockPaddock(TPlan* plan, Visit visit) {
    // Without a plan nothing is visited, so callers keep their starting values: a cover of 0, a
    // count of 0, or true for AllPaddocks.
    if (!plan) return;
    TPastoralBlockList& blocks = plan->Blocks().PastoralList();
    for (int b = 0; b < blocks.PastoralCount(); ++b) {
        TPaddockList& paddocks = blocks.GetPastoralBlock(b)->Paddocks().List();
        for (int i = 0; i < paddocks.Count(); ++i) visit(*paddocks.GetPaddock(i));
    }
}

// Needs only operator< of the key. The result is -1, 0 or 1, so a caller can multiply it by -1 to
// reverse a sort.
template <class Key>
int compareKeys(const Key& a, const Key& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

// Master paddocks -------------------------------------------------------------------------------

TMasterPaddock::TMasterPaddock(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FArea(this), FWalkOrder(this) {
    const SuppressGuard quiet(*this);
    const auto* owner = dynamic_cast<const TUndoList*>(parent);
    // A new paddock goes to the end of the walk: with a list that counts 3 at this moment it gets
    // 4. Without a list as parent it gets 1.
    FWalkOrder.SetValue(owner ? owner->Count() + 1 : 1);
}

const ChildTable& TMasterPaddock::Children() {
    static const ChildTable table({{"Name", 0, &ChildOf<&TMasterPaddock::FName>},
                                   {"Area", 1, &ChildOf<&TMasterPaddock::FArea>},
                                   {"WalkOrder", 2, &ChildOf<&TMasterPaddock::FWalkOrder>}});
    return table;
}

TMasterPaddockList* TMasterPaddock::list() const {
    return dynamic_cast<TMasterPaddockList*>(Parent());
}

// A new area can break the current order, so the list's sorted mark is dropped. The next
// SortByArea then sorts in the present direction instead of flipping it.
void TMasterPaddock::SetArea(float area) {
    FArea.SetValue(area);
    if (TMasterPaddockList* owner = list()) owner->SetSorted(TPaddockSort::psNone);
}

void TMasterPaddock::SetName(std::string_view name) {
    FName.SetValue(name);
    if (TMasterPaddockList* owner = list()) owner->SetSorted(TPaddockSort::psNone);
}

// Moves the paddock to a place in the walk and lets Renumber close the gaps. The direction of the
// move settles the tie with the paddock that already has the number: in 1, 2, 3, 4, moving the
// fourth to 2 gives it delta -1 and puts it before the old second, while moving the first to 3
// gives it delta 1 and puts it after the old third.
void TMasterPaddock::SetWalkOrder(std::int32_t order) {
    const std::int32_t old = WalkOrder();
    if (order == old) return;
    FTempDelta = order > old ? 1 : -1;
    FWalkOrder.SetValue(order);
    if (TMasterPaddockList* owner = list()) {
        owner->Renumber();
        // Has to follow Renumber, whose inner sort marks the list as sorted by walk order although
        // the items are then put back where they were.
        owner->SetSorted(TPaddockSort::psNone);
    }
}

void TMasterPaddock::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FArea.WriteStream(s);
    FWalkOrder.WriteStream(s);
}

void TMasterPaddock::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FArea.ReadStream(s);
    FWalkOrder.ReadStream(s);
}

TMasterPaddockList::TMasterPaddockList(TUndoObject* parent)
    : TUndoList(parent, &TMasterPaddock::Info) {}

TUndoObject* TMasterPaddockList::AddItem() {
    return TUndoList::AddItem();
}

// Closes the gap in the walk: orders 1, 3, 4 left after deleting the second paddock become 1, 2,
// 3.
void TMasterPaddockList::DeleteItem(int index) {
    TUndoList::DeleteItem(index);
    Renumber();
}

bool TMasterPaddockList::ReverseSort() {
    return g_reverseSort;
}

void TMasterPaddockList::SetReverseSort(bool on) {
    g_reverseSort = on;
}

float TMasterPaddockList::TotalArea() const {
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) total += GetPaddock(i)->Area();
    return total;
}

// Compares sizes in bytes. The first of several equally long names wins, and an empty list gives
// an empty string.
std::string TMasterPaddockList::LongestName() const {
    std::string longest;
    for (int i = 0; i < Count(); ++i) {
        std::string name = GetPaddock(i)->Name();
        if (name.size() > longest.size()) longest = std::move(name);
    }
    return longest;
}

// Sorting again by the key already in force flips the direction; coming from another key keeps the
// direction as it stands. The mark is set after the sort so that the next call can tell the two
// cases apart. The sorts by name and by walk order work the same way.
void TMasterPaddockList::SortByArea() {
    if (FSorted == TPaddockSort::psArea) g_reverseSort = !g_reverseSort;
    const int sign = g_reverseSort ? -1 : 1;
    Sort([sign](TUndoObject* a, TUndoObject* b) {
        return sign * compareKeys(static_cast<TMasterPaddock*>(a)->Area(),
                                  static_cast<TMasterPaddock*>(b)->Area());
    });
    FSorted = TPaddockSort::psArea;
}

void TMasterPaddockList::SortByName() {
    if (FSorted == TPaddockSort::psName) g_reverseSort = !g_reverseSort;
    const int sign = g_reverseSort ? -1 : 1;
    Sort([sign](TUndoObject* a, TUndoObject* b) {
        // Names are compared in upper case, so "creek" and "Creek" rank as equal.
        return sign * compareKeys(UpperCase(static_cast<TMasterPaddock*>(a)->Name()),
                                  UpperCase(static_cast<TMasterPaddock*>(b)->Name()));
    });
    FSorted = TPaddockSort::psName;
}

void TMasterPaddockList::SortByWalkOrder() {
    if (FSorted == TPaddockSort::psWalk) g_reverseSort = !g_reverseSort;
    const int sign = g_reverseSort ? -1 : 1;
    Sort([sign](TUndoObject* a, TUndoObject* b) {
        const auto* pa = static_cast<TMasterPaddock*>(a);
        const auto* pb = static_cast<TMasterPaddock*>(b);
        const int order = compareKeys(pa->WalkOrder(), pb->WalkOrder());
        // FTempDelta matters only while SetWalkOrder is moving a paddock and two paddocks share a
        // number. Renumber clears it, so it is 0 for the paddocks it has numbered.
        return sign * (order != 0 ? order : compareKeys(pa->FTempDelta, pb->FTempDelta));
    });
    FSorted = TPaddockSort::psWalk;
}

// Gives the paddocks the walk orders 1 to Count without changing their places in the list. The
// present index of each is saved in FTempOrder, the list is sorted by walk order, numbered, and
// then sorted back by the saved index.
void TMasterPaddockList::Renumber() {
    for (int i = 0; i < Count(); ++i) GetPaddock(i)->FTempOrder = i;
    // Both resets must come before the sort: with the mark still at psWalk the call would flip the
    // direction, and a descending sort would number the walk backwards.
    FSorted = TPaddockSort::psNone;
    g_reverseSort = false;
    SortByWalkOrder();
    for (int i = 0; i < Count(); ++i) {
        TMasterPaddock& paddock = *GetPaddock(i);
        paddock.FWalkOrder.SetValue(i + 1);
        paddock.FTempDelta = 0;
    }
    Sort([](TUndoObject* a, TUndoObject* b) {
        return compareKeys(static_cast<TMasterPaddock*>(a)->FTempOrder,
                           static_cast<TMasterPaddock*>(b)->FTempOrder);
    });
}

// Paddock covers of an event ------------------------------------------------------------------

TCoverPaddock::TCoverPaddock(TUndoObject* parent)
    : TStoreObject(parent), FCover(this), FMaster(this) {
    // Finds the enclosing cover data by walking up the parents, so that the master reference has a
    // list to look in. A cover built outside such data has no list until ResolveMaster supplies
    // one.
    for (TUndoObject* o = parent; o; o = o->Parent()) {
        if (auto* data = dynamic_cast<TOldCoverData*>(o)) {
            FMaster.SetDataList(&data->Paddocks());
            break;
        }
    }
}

const ChildTable& TCoverPaddock::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Cover", 1, &ChildOf<&TCoverPaddock::FCover>},
                                   {"Master", 2, &ChildOf<&TCoverPaddock::FMaster>}});
    return table;
}

TMasterPaddock* TCoverPaddock::Master() const {
    return dynamic_cast<TMasterPaddock*>(FMaster.Reference());
}

void TCoverPaddock::SetMaster(TMasterPaddock* master) {
    FMaster.SetReference(master);
}

// The area is not stored with the cover but taken from the master, so a change there shows at
// once. A cover without a master has area 0.
float TCoverPaddock::Area() const {
    const TMasterPaddock* master = Master();
    return master ? master->Area() : 0.0f;
}

// The list must be set before the reference is resolved against it. TOldCoverData calls this for
// every paddock cover once masters and events have been read.
void TCoverPaddock::ResolveMaster(TMasterPaddockList* masters) {
    FMaster.SetDataList(masters);
    const SuppressGuard quiet(*this);
    FMaster.Resolve();
}

void TCoverPaddock::WriteStream(MemoryStream& s) {
    FCover.WriteStream(s);
    FMaster.WriteStream(s);
}

void TCoverPaddock::ReadStream(MemoryStream& s) {
    FCover.ReadStream(s);
    FMaster.ReadStream(s);
}

TCoverPaddockList::TCoverPaddockList(TUndoObject* parent)
    : TUndoList(parent, &TCoverPaddock::Info) {}

// Returns the first match. A null argument finds the first cover that has no master, not nothing.
TCoverPaddock* TCoverPaddockList::FindByPaddockObject(const TMasterPaddock* master) const {
    for (int i = 0; i < Count(); ++i)
        if (GetPaddock(i)->Master() == master) return GetPaddock(i);
    return nullptr;
}

void TCoverPaddockList::SortByCover() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        return compareKeys(static_cast<TCoverPaddock*>(a)->Cover(),
                           static_cast<TCoverPaddock*>(b)->Cover());
    });
}

// Events ----------------------------------------------------------------------------------------

TCoverEvent1::TCoverEvent1(TUndoObject* parent)
    : TFarmObject(parent),
      FEventDate(this),
      FPaddocks(std::make_unique<TCoverPaddockList>(this)),
      FCover(this),
      FAverageOnly(this),
      FSlope(this),
      FIntercept(this),
      FMethod(this),
      FSource(this) {
    const SuppressGuard quiet(*this);
    // These starting values also remain for events read from files of version 6392 or earlier,
    // which store no slope or intercept.
    FSlope.SetValue(14.0f);
    FIntercept.SetValue(500.0f);
}

const ChildTable& TCoverEvent1::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"EventDate", 1, &ChildOf<&TCoverEvent1::FEventDate>},
                                   {"Paddocks", 2, &ChildOf<&TCoverEvent1::FPaddocks>},
                                   {"Cover", 3, &ChildOf<&TCoverEvent1::FCover>},
                                   {"AverageOnly", 4, &ChildOf<&TCoverEvent1::FAverageOnly>},
                                   {"Method", 5, &ChildOf<&TCoverEvent1::FMethod>},
                                   {"Slope", 6, &ChildOf<&TCoverEvent1::FSlope>},
                                   {"Intercept", 7, &ChildOf<&TCoverEvent1::FIntercept>},
                                   {"Source", 8, &ChildOf<&TCoverEvent1::FSource>}});
    return table;
}

TPlan* TCoverEvent1::plan() const {
    return GetParentPlan(const_cast<TCoverEvent1*>(this));
}

TCoverEventList1* TCoverEvent1::list() const {
    return dynamic_cast<TCoverEventList1*>(Parent());
}

std::int32_t TCoverEvent1::MonthCode() const {
    return DateToMonthCode(DateInt());
}

std::int32_t TCoverEvent1::SubCode() const {
    return DateToSubCode(DateInt());
}

// The setter refuses values of 0 or less, but a read can still bring one in; it then counts as 1.
// Intercept treats stored negatives alike, giving 0, though there 0 itself is valid.
float TCoverEvent1::Slope() const {
    const float stored = FSlope.Value();
    return stored <= 0.0f ? 1.0f : stored;
}

void TCoverEvent1::SetSlope(float slope) {
    if (slope > 0.0f) FSlope.SetValue(slope);
}

float TCoverEvent1::Intercept() const {
    const float stored = FIntercept.Value();
    return stored < 0.0f ? 0.0f : stored;
}

void TCoverEvent1::SetIntercept(float intercept) {
    if (intercept >= 0.0f) FIntercept.SetValue(intercept);
}

// Only a code is stored; the dictionary turns it into the name here and back into a code in
// SetSource.
std::string TCoverEvent1::Source() const {
    return VerdaneDictionary().GetNameByCode(FSource.Value());
}

void TCoverEvent1::SetSource(std::string_view name) {
    FSource.SetValue(VerdaneDictionary().GetCodeByName(name));
}

std::string TCoverEvent1::Source1() const {
    std::string source = Source();
    if (!source.empty()) return source;
    return Method() == static_cast<std::uint8_t>(TCoverMethod2::cmCDAX) ? "C-Dax pasture meter"
                                                                        : "an external source";
}

// Mean of the paddock masses on the event's day, weighted by area: area 2 at 2000 and area 1 at
// 2600 give 6600 / 3 = 2200. Paddocks without area, out of pasture, without a point on the day or
// with no positive mass are left out of both sums, so they do not pull the mean down. With nothing
// to average the result is 0.
float TCoverEvent1::CalculatedCover() {
    const std::int32_t day = DateInt();
    float weighted = 0.0f, area = 0.0f;
    forEachBlockPaddock(plan(), [&](TPaddock& paddock) {
        if (!(paddock.Area() > 0.0f) || !isPasture(paddock.GetStatusOn(day))) return;
        const TCoverPoint* point = paddock.Covers().GetByDate(day);
        if (!point) return;
        const float mass = const_cast<TCoverPoint*>(point)->Mass();
        if (!(mass > 0.0f)) return;
        weighted += paddock.Area() * mass;
        area += paddock.Area();
    });
    return area > 0.0f ? weighted / area : 0.0f;
}

float TCoverEvent1::BestCover() {
    return AverageOnly() ? Cover() : CalculatedCover();
}

// Compares whole numbers only: setting 2150 on an event whose paddocks average 2150.7 changes
// nothing, and the event keeps using its paddocks. A real difference stores the cover and turns
// the event into an average-only one. Copying the log back relies on this to leave events with
// unchanged covers alone.
void TCoverEvent1::SetBestCover(float cover) {
    if (std::trunc(cover) == std::trunc(BestCover())) return;
    SetCover(cover);
    SetAverageOnly(true);
}

// Counts every block paddock that has something in its log on the day, whatever its area or
// status, so it can exceed the number EnoughPaddocks works with.
int TCoverEvent1::PaddockCount() {
    const std::int32_t day = DateInt();
    int count = 0;
    forEachBlockPaddock(plan(), [&](TPaddock& paddock) {
        if (paddock.Covers().GetAnyOn(day)) ++count;
    });
    return count;
}

bool TCoverEvent1::Empty() {
    return AverageOnly() ? BestCover() <= 0.0f : PaddockCount() == 0;
}

// Asks for a cover on about a quarter of the pasture paddocks that have an area. With 12 such
// paddocks 3 are needed, so 2 measured ones are too few.
bool TCoverEvent1::EnoughPaddocks() {
    if (AverageOnly()) return true;
    const std::int32_t day = DateInt();
    int all = 0, measured = 0;
    forEachBlockPaddock(plan(), [&](TPaddock& paddock) {
        if (!(paddock.Area() > 0.0f) || !isPasture(paddock.GetStatusOn(day))) return;
        ++all;
        if (paddock.Covers().GetMassOn(day) > 0.0f) ++measured;
    });
    const std::int64_t needed = Round(all * 0.25);
    // A single paddock needs Round(0.25) = 0 and so passes. An event with no measured paddock at
    // all also passes, so a true result does not prove that there is a cover.
    return needed == 0 || measured >= needed || measured == 0;
}

// True only when each pasture paddock with an area has a cover other than 0 on the day; also true
// when there is no such paddock.
bool TCoverEvent1::AllPaddocks() {
    const std::int32_t day = DateInt();
    bool all = true;
    forEachBlockPaddock(plan(), [&](TPaddock& paddock) {
        if (!(paddock.Area() > 0.0f) || !isPasture(paddock.GetStatusOn(day))) return;
        if (!paddock.Covers().GetAnyOn(day) || paddock.Covers().GetMassOn(day) == 0.0f) all = false;
    });
    return all;
}

// Empty whenever EnoughPaddocks accepts the event. Otherwise it repeats that count and names the
// kinds of paddock that were left out: 12 pasture paddocks and one cropped one give "at least 3
// paddocks in pasture."
std::string TCoverEvent1::Warning() {
    if (EnoughPaddocks()) return {};
    const std::int32_t day = DateInt();
    int counted = 0;
    bool anyCropped = false, anyWithoutArea = false;
    forEachBlockPaddock(plan(), [&](TPaddock& paddock) {
        if (!(paddock.Area() > 0.0f)) {
            anyWithoutArea = true;
            return;
        }
        if (isPasture(paddock.GetStatusOn(day)))
            ++counted;
        else
            anyCropped = true;
    });
    std::string text = "NB. Cover will be ignored unless defined for at least " +
                       std::to_string(Round(counted * 0.25)) + " paddocks";
    if (anyCropped) text += " in pasture";
    if (anyWithoutArea) text += " with non-zero area";
    return text + ".";
}

std::string TCoverEvent1::Caption() const {
    auto& self = const_cast<TCoverEvent1&>(*this);
    std::string caption = FormatDateTime("dd mmm yy", DateInt()) + " Cover";
    const float cover = self.DisplayCover();
    if (cover > 0.0f) caption += " " + FormatFloat("0", cover);
    // The number in brackets is the count of paddocks with covers. An average-only event does not
    // depend on them and shows none.
    if (!AverageOnly()) caption += " (" + std::to_string(self.PaddockCount()) + ")";
    const std::string source = Source();
    if (!source.empty()) caption += " " + source;
    return caption;
}

// The list works out all its events together, as each result needs the event before it. The
// getters below call this first, which costs little while the list's results are intact. An event
// outside a list keeps the values it has.
void TCoverEvent1::calculateNetGrowth() {
    if (TCoverEventList1* owner = list()) owner->CalculateNetGrowth();
}

float TCoverEvent1::NetGrowth() {
    calculateNetGrowth();
    return FNetGrowth;
}
bool TCoverEvent1::NetGrowthValid() {
    calculateNetGrowth();
    return FNetGrowthValid;
}
bool TCoverEvent1::NetGrowthEnoughPaddocks() {
    calculateNetGrowth();
    return FNetGrowthEnoughPaddocks;
}
bool TCoverEvent1::NetGrowthShortEnough() {
    calculateNetGrowth();
    return FNetGrowthShortEnough;
}
std::string TCoverEvent1::NetGrowthRatio() {
    calculateNetGrowth();
    return FNetGrowthRatio;
}
std::string TCoverEvent1::NetGrowthTimeRatio() {
    calculateNetGrowth();
    return FNetGrowthTimeRatio;
}

// Writes the full form without version tests, so the order here must match readLegacy as it reads
// versions above 6392. The source is not part of this form; it appears only in the child table.
void TCoverEvent1::WriteStream(MemoryStream& s) {
    FEventDate.WriteStream(s);
    FPaddocks->WriteStream(s);
    FCover.WriteStream(s);
    FAverageOnly.WriteStream(s);
    FMethod.WriteStream(s);
    FSlope.WriteStream(s);
    FIntercept.WriteStream(s);
}

void TCoverEvent1::ReadStream(MemoryStream& s) {
    readLegacy(s, ReadFileVersion());
}

// Takes the version as an argument because stand-alone cover data carries its own, which can
// differ from that of the farm file. For version 6370 it reads date, paddocks and cover, marks the
// event as average-only and leaves method, slope and intercept as constructed.
void TCoverEvent1::readLegacy(MemoryStream& s, std::int16_t version) {
    FEventDate.ReadStream(s);
    FPaddocks->ReadStream(s);
    if (version > CoverAbove) FCover.ReadStream(s);
    if (version > AverageOnlyAbove)
        FAverageOnly.ReadStream(s);
    else
        SetAverageOnly(true);
    if (version > CalibrationAbove) {
        FMethod.ReadStream(s);
        FSlope.ReadStream(s);
        FIntercept.ReadStream(s);
    }
}

// The event list --------------------------------------------------------------------------------

TCoverEventList1::TCoverEventList1(TUndoObject* parent) : TFarmList(parent, &TCoverEvent1::Info) {}

// With several events on one day the first in list order wins; FindOrCreateOn and DeleteOn follow
// the same rule.
TCoverEvent1* TCoverEventList1::GetEventOn(std::int32_t day) const {
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->DateInt() == day) return GetEvent(i);
    return nullptr;
}

TCoverEvent1* TCoverEventList1::FindOrCreateOn(std::int32_t day) {
    if (TCoverEvent1* found = GetEventOn(day)) return found;
    auto* event = static_cast<TCoverEvent1*>(AddItem());
    event->SetEventDate(day);
    return event;
}

// Not a plain lookup: when no event has the current date one is added, so a call can change the
// list.
TCoverEvent1* TCoverEventList1::Current() {
    for (int i = 0; i < Count(); ++i)
        if (GetEvent(i)->EventDate() == FCurrentDate1) return GetEvent(i);
    auto* event = static_cast<TCoverEvent1*>(AddItem());
    event->SetEventDate(FCurrentDate1);
    return event;
}

// Makes the closest event less than 16 days away the current one, or adds an event on the day
// itself. The strict comparison keeps the earlier list entry on a tie: for day 110, events on 100
// and 120 are equally near and the one listed first is taken.
void TCoverEventList1::FindNearest(std::int32_t day) {
    const TCoverEvent1* nearest = nullptr;
    int best = NearDays;
    for (int i = 0; i < Count(); ++i) {
        const int distance = std::abs(GetEvent(i)->DateInt() - day);
        if (distance < best) {
            best = distance;
            nearest = GetEvent(i);
        }
    }
    if (nearest) {
        FCurrentDate1 = nearest->DateInt();
        return;
    }
    static_cast<TCoverEvent1*>(AddItem())->SetEventDate(day);
    FCurrentDate1 = day;
}

bool TCoverEventList1::AnyNear(std::int32_t day) {
    for (int i = 0; i < Count(); ++i)
        if (std::abs(GetEvent(i)->DateInt() - day) < NearDays && !GetEvent(i)->Empty()) return true;
    return false;
}

void TCoverEventList1::DeleteOn(std::int32_t day) {
    for (int i = 0; i < Count(); ++i) {
        if (GetEvent(i)->DateInt() == day) {
            DeleteItem(i);
            return;
        }
    }
}

// Deleting an event also removes the covers of that day from the logs of all block paddocks. The
// day is read first because the event is gone after the base call.
void TCoverEventList1::DeleteItem(int index) {
    const std::int32_t day = GetEvent(index)->DateInt();
    forEachBlockPaddock(GetParentPlan(this),
                        [day](TPaddock& paddock) { paddock.Covers().DeleteByDate(day, true); });
    TFarmList::DeleteItem(index);
}

// Keeps whatever lies on the first day of the run. The start is cut to a whole day to compare with
// DateInt.
void TCoverEventList1::ClearExceptInitial() {
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    DeleteItems([start](const TUndoObject& item) {
        return static_cast<const TCoverEvent1&>(item).DateInt() != start;
    });
}

// A sub-code of 0 matches any part of the month.
bool TCoverEventList1::GetAnyByMonth(std::int32_t code, std::int32_t sub) const {
    for (int i = 0; i < Count(); ++i) {
        const TCoverEvent1& event = *GetEvent(i);
        if (event.MonthCode() == code && (sub == 0 || event.SubCode() == sub)) return true;
    }
    return false;
}

// Looks only at the last day of the sub-month; an event earlier in it does not count.
// GetCoverByEndMonth and SetCoverByEndMonth use the same day.
bool TCoverEventList1::GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const {
    return GetEventOn(SubMonthEndDateInt(code, sub)) != nullptr;
}

float TCoverEventList1::GetCoverByEndMonth(std::int32_t code, std::int32_t sub) const {
    TCoverEvent1* event = GetEventOn(SubMonthEndDateInt(code, sub));
    return event ? event->BestCover() : 0.0f;
}

// A cover of 0 or less deletes the event of that day, and through DeleteItem the paddock covers of
// the day as well.
void TCoverEventList1::SetCoverByEndMonth(std::int32_t code, std::int32_t sub, float cover) {
    const std::int32_t day = SubMonthEndDateInt(code, sub);
    if (cover > 0.0f)
        FindOrCreateOn(day)->SetBestCover(cover);
    else
        DeleteOn(day);
}

// An event in the month or in the one after it rules out editing the growth of the month.
bool TCoverEventList1::GetCanEditGrowth(std::int32_t code) const {
    const std::int32_t next = NextMonthCode(code);
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t month = GetEvent(i)->MonthCode();
        if (month == code || month == next) return false;
    }
    return true;
}

bool TCoverEventList1::AnyInDisplay() const {
    const TMonthRange& display = *Cal()->Display();
    for (int i = 0; i < Count(); ++i) {
        const double day = GetEvent(i)->DateInt();
        if (day >= display.StartDate() && day <= display.EndDate()) return true;
    }
    return false;
}

std::int32_t TCoverEventList1::MostRecentDate() const {
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) latest = std::max(latest, GetEvent(i)->DateInt());
    return latest;
}

std::int32_t TCoverEventList1::GetMostRecentDateBefore(std::int32_t day) const {
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t d = GetEvent(i)->DateInt();
        if (d < day) latest = std::max(latest, d);
    }
    return latest;
}

// Unlike GetMostRecentDateBefore it accepts the day itself and skips events with too few paddocks.
// The date tests come first because EnoughPaddocks walks through all block paddocks.
std::int32_t TCoverEventList1::GetMostRecentDateBefore1(std::int32_t day) {
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t d = GetEvent(i)->DateInt();
        if (d <= day && d > latest && GetEvent(i)->EnoughPaddocks()) latest = d;
    }
    return latest;
}

// The latest event strictly before the day, within the run and with enough paddocks. The fallback
// is the day before the run's start, never 0.
std::int32_t TCoverEventList1::GetPreviousDate(std::int32_t day) {
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    std::int32_t latest = 0;
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t d = GetEvent(i)->DateInt();
        if (d < day && d >= start && d > latest && GetEvent(i)->EnoughPaddocks()) latest = d;
    }
    return latest != 0 ? latest : start - 1;
}

// Net growth of the older events: as the cover log's farm net growth, with a growth of 0 for
// every paddock, between two events that both hold paddock covers.
void TCoverEventList1::CalculateNetGrowth() {
    if (FNetGrowthIntact) return;
    FNetGrowthIntact = true;
    TPlan* plan = GetParentPlan(this);
    // GetPreviousDate and GetEventOn for every event at once: the days of events with enough
    // paddocks from the run's start, sorted, and the first event of each day.
    const auto start = static_cast<std::int32_t>(Cal()->Run()->StartDate());
    std::vector<std::int32_t> enough;
    std::unordered_map<std::int32_t, const TCoverEvent1*> firstOn;
    for (int i = 0; i < Count(); ++i) {
        TCoverEvent1& event = *GetEvent(i);
        // try_emplace leaves an existing entry alone, so the first event of a day stays, just as
        // GetEventOn would return it.
        firstOn.try_emplace(event.DateInt(), &event);
        if (event.DateInt() >= start && event.EnoughPaddocks()) enough.push_back(event.DateInt());
    }
    std::sort(enough.begin(), enough.end());
    for (int i = 0; i < Count(); ++i) {
        TCoverEvent1& event = *GetEvent(i);
        // An event skipped below gets only this flag; its other net growth results are not
        // touched.
        event.FNetGrowthValid = false;
        if (event.AverageOnly()) continue;
        const std::int32_t day = event.DateInt();
        // lower_bound stops at the first day not before this one, so the entry in front of it is
        // strictly earlier. With 100, 130 and 160 in the vector, day 130 gets 100, and day 100
        // gets the day before the run.
        const auto after = std::lower_bound(enough.begin(), enough.end(), day);
        const std::int32_t previous = after == enough.begin() ? start - 1 : *std::prev(after);
        const auto found = firstOn.find(previous);
        const TCoverEvent1* before = found == firstOn.end() ? nullptr : found->second;
        if (!before || before->AverageOnly()) continue;
        event.FNetGrowthEnoughPaddocks = false;
        event.FNetGrowthShortEnough = false;
        int all = 0, counted = 0;
        float area = 0.0f;
        forEachBlockPaddock(plan, [&](TPaddock& paddock) {
            if (!isPasture(paddock.GetStatusOn(day))) return;
            ++all;
            if (!(paddock.Area() > 0.0f)) return;
            area += paddock.Area();
            ++counted;
        });
        event.FNetGrowth = 0.0f;
        event.FNetGrowthValid = area > 0.0f;
        // Strictly more than half of the pasture paddocks must have an area: 3 of 6 fail and 4 of
        // 6 pass. Testing all first avoids dividing by zero.
        if (all > 0) event.FNetGrowthEnoughPaddocks = double(counted) / double(all) > 0.5;
        event.FNetGrowthRatio = std::to_string(counted) + "/" + std::to_string(all);
        const std::int64_t rotation = plan ? Round(plan->FeedWedge().GetRotation(day)) : 0;
        const std::int32_t since = day - previous;
        // The gap may be at most half a rotation. For a rotation of 25 days, 12 days since the
        // previous event pass (12.5 >= 12) and 13 do not; the ratio text then reads "12/25" or
        // "13/25".
        event.FNetGrowthShortEnough = double(rotation) / 2.0 >= since;
        event.FNetGrowthTimeRatio = std::to_string(since) + "/" + std::to_string(rotation);
    }
}

void TCoverEventList1::SortByDate() {
    Sort([](TUndoObject* a, TUndoObject* b) {
        return compareKeys(static_cast<TCoverEvent1*>(a)->EventDate(),
                           static_cast<TCoverEvent1*>(b)->EventDate());
    });
}

// Ensures an event for every day found in a block paddock's log and marks it average-only,
// including events that already exist. The logs must be filled before this runs.
void TCoverEventList1::UpdateFromPaddocks() {
    forEachBlockPaddock(GetParentPlan(this), [this](TPaddock& paddock) {
        TCoverLog& log = paddock.Covers();
        for (int i = 0; i < log.Count(); ++i)
            FindOrCreateOn(log.GetPoint(i)->Date())->SetAverageOnly(true);
    });
}

// Clears the mark before passing the change on, so that anything asking for net growth in response
// gets fresh results.
void TCoverEventList1::Change() {
    FNetGrowthIntact = false;
    TFarmList::Change();
}

// The older cover data --------------------------------------------------------------------------

TOldCoverData::TOldCoverData(TUndoObject* parent)
    : TUndoObject(parent),
      FPaddocks(std::make_unique<TMasterPaddockList>(this)),
      FEvents(std::make_unique<TCoverEventList1>(this)) {}

TOldCoverData::~TOldCoverData() = default;

const ChildTable& TOldCoverData::Children() {
    static const ChildTable table({{"Paddocks", 0, &ChildOf<&TOldCoverData::FPaddocks>},
                                   {"Events", 1, &ChildOf<&TOldCoverData::FEvents>}});
    return table;
}

// Events go first because their paddock covers refer to the master paddocks.
void TOldCoverData::Clear() {
    FEvents->Clear();
    FPaddocks->Clear();
}

void TOldCoverData::MoveYear(int years) {
    if (years == 0) return;
    for (int i = 0; i < FEvents->Count(); ++i) {
        TCoverEvent1& event = *FEvents->GetEvent(i);
        event.SetEventDate(IncMonth(event.EventDate(), 12 * years));
    }
}

// Rebuilds the log from the run's events and then the paddocks' older readings. The log is emptied
// before the checks, so without a plan or farm it ends up empty.
void TOldCoverData::CopyToCoverLog(TCoverLog& log) {
    log.Clear();
    TPlan* plan = GetParentPlan(this);
    if (!plan || !plan->Farm()) return;
    const TMonthRange& run = *plan->Cal()->Run();
    // The days of the run's events in list order, each once: a later event of a day writes the
    // same paddock covers again.
    std::vector<std::int32_t> days;
    std::unordered_set<std::int32_t> seen;
    for (int i = 0; i < FEvents->Count(); ++i) {
        TCoverEvent1& old = *FEvents->GetEvent(i);
        if (!run.GetDateInRange(old.EventDate())) continue;
        const std::int32_t day = old.DateInt();
        TCoverPoint* point = log.FindOrCreateOn(day);
        // Only an average-only event hands over its stored cover; for the others the covers come
        // from the paddock readings below.
        if (old.AverageOnly()) point->SetMass(old.Cover());
        if (TCoverEvent* event = point->Event()) {
            event->SetSource(old.Source());
            event->SetMethod(static_cast<TCoverMethod2>(old.Method()));
        }
        if (seen.insert(day).second) days.push_back(day);
    }
    // Each paddock's readings by day, gathered once.
    forEachBlockPaddock(plan, [&days](TPaddock& paddock) {
        TPaddockCoverList& readings = paddock.OldCovers();
        std::unordered_map<std::int32_t, const TPaddockCover*> byDay;
        for (int i = 0; i < readings.Count(); ++i) {
            const TPaddockCover* reading = readings.GetCover(i);
            // Readings with a time of day are passed over, since their date differs from its whole
            // day. Of several readings on one day the first is used.
            if (reading->EventDate() == reading->DateInt())
                byDay.try_emplace(reading->DateInt(), reading);
        }
        for (const std::int32_t day : days) {
            const auto found = byDay.find(day);
            // A reading on a day when the paddock was not in pasture is dropped, as is a cover of
            // 0 or less.
            if (found == byDay.end() || !isPasture(paddock.GetStatusOn(day))) continue;
            const float cover = found->second->Cover();
            if (cover > 0.0f) paddock.Covers().SetMassOn(day, cover);
        }
    });
}

// Brings the older events into line with the log. Days with a supplied mass are written to events,
// created where needed; the two sets of days then decide which events in the run are deleted or
// lose their cover.
void TOldCoverData::CopyFromCoverLog(TCoverLog& log) {
    std::unordered_set<std::int32_t> held;
    std::unordered_set<std::int32_t> supplied;
    for (int i = 0; i < log.Count(); ++i) {
        TCoverPoint& point = *log.GetPoint(i);
        held.insert(point.Date());
        if (point.From() != TCoverFrom::cfSupplied) continue;
        supplied.insert(point.Date());
        TCoverEvent1& old = *FEvents->FindOrCreateOn(point.Date());
        old.SetBestCover(point.Mass());
        const TCoverEvent* event = point.Event();
        old.SetSource(event ? event->Source() : std::string());
    }
    // Events outside the run never reached the log, so they are kept. In the run, a day the log
    // no longer holds goes (only here: the paddocks' logs keep theirs), and a day held without a
    // supplied mass loses its average.
    TPlan* plan = GetParentPlan(this);
    // The tidying needs the run, so without a plan or farm only the supplied covers have been
    // copied.
    if (!plan || !plan->Farm()) return;
    const TMonthRange& run = *plan->Cal()->Run();
    const auto inRun = [&run](const TCoverEvent1& event) {
        return run.GetDateInRange(event.EventDate());
    };
    FEvents->DeleteItems([&](const TUndoObject& item) {
        const auto& event = static_cast<const TCoverEvent1&>(item);
        return inRun(event) && !held.contains(event.DateInt());
    });
    for (int i = 0; i < FEvents->Count(); ++i) {
        TCoverEvent1& event = *FEvents->GetEvent(i);
        // The event stays average-only, so with a cover of 0 it counts as Empty.
        if (inRun(event) && event.AverageOnly() && !supplied.contains(event.DateInt()))
            event.SetCover(0.0f);
    }
}

void TOldCoverData::WriteStream(MemoryStream& s) {
    // Only stand-alone data starts with its own version; otherwise the version of the surrounding
    // file applies. ReadStream makes the same distinction, so FStandAlone must be set alike for
    // writing and reading.
    if (FStandAlone) s.WriteInt16(WriteFileVersion());
    FPaddocks->WriteStream(s);
    s.WriteInt32(FEvents->Count());
    for (int i = 0; i < FEvents->Count(); ++i) FEvents->GetEvent(i)->WriteStream(s);
}

void TOldCoverData::ReadStream(MemoryStream& s) {
    std::int16_t version = ReadFileVersion();
    if (FStandAlone) {
        version = s.ReadInt16();
        // A newer file is refused before anything is read into the lists, so they keep their
        // contents.
        if (version > CurrentFileVersion)
            throw FileError(
                "You will need to upgrade to a newer version in order to open this file.");
    }
    FPaddocks->ReadStream(s);
    const std::int32_t count = s.ReadInt32();
    // Every event takes at least its date, so a count beyond the bytes left is corrupt.
    if (count < 0 || static_cast<std::size_t>(count) > s.Remaining()) throw StreamReadError();
    FEvents->Clear();
    for (std::int32_t k = 0; k < count; ++k)
        static_cast<TCoverEvent1*>(FEvents->AddItem())->readLegacy(s, version);
    // Comes after the last event, when the master list and every reference to it are in place. The
    // other two readers also end with this step.
    resolveMasters();
}

void TOldCoverData::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    resolveMasters();
}

char TOldCoverData::ReadJSON(MemoryStream& s) {
    const char end = TUndoObject::ReadJSON(s);
    resolveMasters();
    return end;
}

void TOldCoverData::resolveMasters() {
    for (int i = 0; i < FEvents->Count(); ++i) {
        TCoverPaddockList& paddocks = FEvents->GetEvent(i)->Paddocks();
        for (int k = 0; k < paddocks.Count(); ++k)
            paddocks.GetPaddock(k)->ResolveMaster(FPaddocks.get());
    }
}

// Conversion after a read ---------------------------------------------------------------------

void ConvertOldCovers(TPlan& plan, TCoverForm form, std::int16_t version) {
    // The order matters: paddock logs are filled first, since UpdateFromPaddocks derives events
    // from them, and the plan's log is built from those events after that. For the JSON form the
    // paddock logs are not filled here.
    if (form != TCoverForm::cfJSON) {
        const auto convert = [](TPaddock& paddock) {
            // Only an empty log is filled, so covers already in a log take precedence over the
            // older ones.
            if (paddock.Covers().Empty()) paddock.OldCovers().CopyToCoverLog(paddock.Covers());
        };
        for (int i = 0; i < plan.Paddocks().Count(); ++i) convert(*plan.Paddocks().GetPaddock(i));
        forEachBlockPaddock(&plan, convert);
    }
    if (form == TCoverForm::cfLegacy && version < PaddockEventsBefore)
        plan.OldCovers().Events().UpdateFromPaddocks();
    if (plan.Covers().Empty()) plan.OldCovers().CopyToCoverLog(plan.Covers());
    // The writers copy the logs back first; doing it now leaves the next write nothing to change,
    // so that the size a farm states before a write is the size written.
    const auto copyBack = [](TPaddock& paddock) {
        paddock.OldCovers().CopyFromCoverLog(paddock.Covers());
    };
    for (int i = 0; i < plan.Paddocks().Count(); ++i) copyBack(*plan.Paddocks().GetPaddock(i));
    forEachBlockPaddock(&plan, copyBack);
    plan.OldCovers().CopyFromCoverLog(plan.Covers());
}

namespace {

// The constant exists for its initialiser, which registers the reset at start-up. Nothing reads
// it, hence the attribute.
[[maybe_unused]] const bool reverseSortResetRegistered =
    RegisterProcessStateReset("OldCoverData.ReverseSort", [] { g_reverseSort = false; });

}  // namespace

}  // namespace verdane
