/*
 * Converts the feed given to a farm unit's stock between feed units, dry matter and energy, and
 * averages it over the unit's feeds. An intake holds entries; each entry refers to a feed in the
 * farm's list and owns one amount series per place. A place finds its feed through its parent
 * entry, and without one its conversions give 0 or refuse. Values run from units to dry matter to
 * energy fed to energy eaten, each step built on the one before. After loading, the feed reference
 * has to be resolved against the farm's list before any of this works.
 */
#include "farm/UnitIntake.h"

#include "Common/AnnualSingle.h"
#include "Common/ClassRegistry.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "model/StdQuality.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

const ClassInfo& TUnitSubFeed::Info = RegisterClass<TUnitSubFeed>("TUnitSubFeed");
const ClassInfo& TUnitFeed::Info = RegisterClass<TUnitFeed>("TUnitFeed");
const ClassInfo& TUnitIntake::Info = RegisterClass<TUnitIntake>("TUnitIntake");

namespace {

// The mean daily value of a typical-year series over real day numbers d1 to d2 (0 when d2 is
// before d1); 29 February reads as 28 February.
float meanOverDays(const TAnnualSingle& series, std::int32_t d1, std::int32_t d2) {
    if (d2 < d1) return 0.0f;
    float sum = 0.0f;
    // The 64-bit counter lets the loop end even when d2 is the largest 32-bit value.
    for (std::int64_t day = d1; day <= d2; ++day) {
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        DecodeDate(static_cast<double>(day), year, month, dayOfMonth);
        sum += series.GetValueAt(TAnnualSingle::DayOf(month, dayOfMonth));
    }
    // Both ends count, so days 10 to 12 divide by 3. Doubles keep the subtraction from
    // overflowing.
    return static_cast<float>(static_cast<double>(sum) /
                              (static_cast<double>(d2) - static_cast<double>(d1) + 1.0));
}

// kg DM in one unit of the feed.
float dmPerUnit(const TFeed& feed) {
    // The dry matter is a percentage: a unit size of 500 at 80 gives 500 * 80 / 100 = 400.
    return feed.UnitSize() * feed.dryMatterPct() / 100.0f;
}

}  // namespace

// TUnitSubFeed
// --------------------------------------------------------------------------------------

TUnitSubFeed::TUnitSubFeed(TUndoObject* parent) : TFarmObject(parent), FAmountFed(this) {}

const ChildTable& TUnitSubFeed::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"AmountFed", 1, &ChildOf<&TUnitSubFeed::FAmountFed>}});
    return table;
}

// Looked up through the parent on each call, so a change of the entry's feed takes effect at once.
// A parent of another class gives nullptr.
TFeed* TUnitSubFeed::Feed() const {
    const auto* owner = dynamic_cast<const TUnitFeed*>(Parent());
    return owner ? owner->Feed() : nullptr;
}

float TUnitSubFeed::GetUnitsFed(std::int32_t code, std::int32_t part) {
    return FAmountFed.GetTotalByMonth(code, part);
}

void TUnitSubFeed::SetUnitsFed(std::int32_t code, std::int32_t part, float x) {
    FAmountFed.SetTotalByMonth(code, part, x);
}

// With 400 kg DM per unit, 4 units fed give 1600.
float TUnitSubFeed::GetDMFed(std::int32_t code, std::int32_t part) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return GetUnitsFed(code, part) * feed->UnitSize() * feed->dryMatterPct() / 100.0f;
}

// The utilisation series covers a typical year, so code % 100 passes on just the month part of the
// code. 1600 kg DM at 75 % gives 1200.
float TUnitSubFeed::GetUtilDMFed(std::int32_t code, std::int32_t part) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return GetDMFed(code, part) * feed->Util2().GetByMonth(code % 100, part) / 100.0f;
}

bool TUnitSubFeed::SetDMFed(std::int32_t code, std::int32_t part, float x) {
    const TFeed* feed = Feed();
    // Written as a negated comparison so that a not-a-number result is refused along with 0,
    // before it can be divided by.
    if (!feed || !(dmPerUnit(*feed) > 0.0f)) return false;
    SetUnitsFed(code, part, x / dmPerUnit(*feed));
    return true;
}

// Undoes GetUtilDMFed by dividing the utilisation out first and leaving the rest to SetDMFed: 1200
// at 75 % becomes 1600 kg DM, which at 400 per unit is stored as 4 units.
bool TUnitSubFeed::SetUtilDMFed(std::int32_t code, std::int32_t part, float x) {
    const TFeed* feed = Feed();
    if (!feed) return false;
    const float utilisation = feed->Util2().GetByMonth(code % 100, part) / 100.0f;
    if (!(utilisation > 0.0f)) return false;
    return SetDMFed(code, part, x / utilisation);
}

float TUnitSubFeed::GetDMTotalBetween(std::int32_t d1, std::int32_t d2) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return FAmountFed.GetTotalBetween(d1, d2) * feed->UnitSize() * feed->dryMatterPct() / 100.0f;
}

// Uses the plain mean of the feed's energy over the days, not weighted by how much was fed on each
// of them.
float TUnitSubFeed::GetMETotalBetween(std::int32_t d1, std::int32_t d2) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return GetDMTotalBetween(d1, d2) * feed->mePerKgDryMatter(meanOverDays(feed->ME2(), d1, d2));
}

// The utilisation is likewise a plain daily mean in percent: 2000 fed at a mean of 75 gives 1500
// eaten.
float TUnitSubFeed::GetMEEatenBetween(std::int32_t d1, std::int32_t d2) {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return GetMETotalBetween(d1, d2) * meanOverDays(feed->Util2(), d1, d2) / 100.0f;
}

// TUnitFeed
// -----------------------------------------------------------------------------------------

TUnitFeed::TUnitFeed(TUndoObject* parent)
    : TFarmObject(parent), FFeed(this), FField(this), FShed(this) {
    // The entry may be created outside a farm; SetFeed and resolveFeed then supply the list later.
    if (auto* farm = dynamic_cast<TFarm*>(Farm())) FFeed.SetDataList(&farm->Feeds());
}

TUnitFeed::~TUnitFeed() = default;

const ChildTable& TUnitFeed::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Feed", 1, &ChildOf<&TUnitFeed::FFeed>},
                                   {"Field", 2, &ChildOf<&TUnitFeed::FField>},
                                   {"Shed", 3, &ChildOf<&TUnitFeed::FShed>}});
    return table;
}

TFeed* TUnitFeed::Feed() const {
    return static_cast<TFeed*>(FFeed.Reference());
}

// The amounts are counted in the feed's own units, so they would mean something else under another
// feed and are cleared. The list is set before the reference that points into it.
void TUnitFeed::SetFeed(TFeed* feed) {
    if (feed == Feed()) return;
    if (!FFeed.DataList())
        if (auto* farm = dynamic_cast<TFarm*>(Farm())) FFeed.SetDataList(&farm->Feeds());
    FFeed.SetReference(feed);
    FField.AmountFed().Clear();
    FShed.AmountFed().Clear();
}

TUnitSubFeed* TUnitFeed::GetByLocation(int index) {
    switch (index) {
        case 0:
            return &FField;
        case 1:
            return &FShed;
        default:
            return nullptr;
    }
}

std::string TUnitFeed::Caption() const {
    const TFeed* feed = Feed();
    return feed ? feed->Caption() : std::string();
}

TColor TUnitFeed::Color() const {
    const TFeed* feed = Feed();
    return feed ? feed->Color() : clWhite;
}

// The month's value from the energy series goes through the feed's own conversion to a dry matter
// basis.
float TUnitFeed::GetQuality(std::int32_t code, std::int32_t part) const {
    const TFeed* feed = Feed();
    return feed ? feed->mePerKgDryMatter(feed->ME2().GetByMonth(code % 100, part)) : 0.0f;
}

float TUnitFeed::Utilisation() const {
    const TFeed* feed = Feed();
    // The series is in percent, so a mean of 75 gives 0.75.
    const float utilisation = feed ? feed->Util2().Mean() / 100.0f : 0.0f;
    return utilisation > 0.0f ? utilisation : 1.0f;
}

// The list has to be in place before Resolve, which looks the feed up in it. Outside a farm the
// list is cleared.
void TUnitFeed::resolveFeed() {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    FFeed.SetDataList(farm ? &farm->Feeds() : nullptr);
    FFeed.Resolve();
}

void TUnitFeed::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    resolveFeed();
}

char TUnitFeed::ReadJSON(MemoryStream& s) {
    // The closing character belongs to the caller's parsing, so it is kept across the resolving
    // and handed on.
    const char end = TFarmObject::ReadJSON(s);
    resolveFeed();
    return end;
}

// TUnitIntake
// ---------------------------------------------------------------------------------------

TUnitIntake::TUnitIntake(TUndoObject* parent) : TFarmList(parent, &TUnitFeed::Info) {}

// The cast relies on the constructor having named TUnitFeed as the list's item class.
TUnitFeed* TUnitIntake::AddFeed() {
    return static_cast<TUnitFeed*>(AddItem());
}

TUnitFeed* TUnitIntake::GetFeed(int index) const {
    return static_cast<TUnitFeed*>(GetItem(index));
}

// Passing nullptr asks whether some entry has no feed.
bool TUnitIntake::Using(const TFeed* feed) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->Feed() == feed) return true;
    return false;
}

// Weights each feed by its dry matter: 100 kg at 12 and 300 kg at 10 give 4200 / 400 = 10.5. Shed
// amounts are left out.
float TUnitIntake::GetQuality(std::int32_t d1, std::int32_t d2) {
    float energy = 0.0f;
    float dm = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TUnitSubFeed& field = GetFeed(i)->Field();
        energy += field.GetMETotalBetween(d1, d2);
        dm += field.GetDMTotalBetween(d1, d2);
    }
    return dm > 0.0f ? energy / dm : StdQuality;
}

// Weights by energy fed: 1200 at 75 % and 800 at 50 % give 1300 / 2000 = 0.65.
float TUnitIntake::GetUtilisation(std::int32_t d1, std::int32_t d2) {
    float eaten = 0.0f;
    float energy = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TUnitSubFeed& field = GetFeed(i)->Field();
        eaten += field.GetMEEatenBetween(d1, d2);
        energy += field.GetMETotalBetween(d1, d2);
    }
    return energy > 0.0f ? eaten / energy : 1.0f;
}

float TUnitIntake::GetDailyMEField(std::int32_t d1, std::int32_t d2) {
    if (d2 < d1) return 0.0f;
    float eaten = 0.0f;
    for (int i = 0; i < Count(); ++i) eaten += GetFeed(i)->Field().GetMEEatenBetween(d1, d2);
    // Both end days count, as in meanOverDays, so the divisor is at least 1 here.
    return static_cast<float>(static_cast<double>(eaten) /
                              (static_cast<double>(d2) - static_cast<double>(d1) + 1.0));
}

void TUnitIntake::ReadStream2(MemoryStream& s) {
    TFarmList::ReadStream2(s);
    // Has to follow the base read, because an entry is judged by the feed it refers to.
    DeleteItems(
        [](const TUndoObject& item) { return !static_cast<const TUnitFeed&>(item).Feed(); });
}

}  // namespace verdane
