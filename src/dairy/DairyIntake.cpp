/*
 * Holds what a dairy mob is fed, by month and third of a month, and answers in dry matter, energy
 * or feed units, as removed or as eaten. Each diet line stores one daily series for lactating and
 * one for dry animals; other measures are converted through the feed's dry-matter share,
 * utilisation and energy content, and a combined item blends the two. Groups total the lines and
 * scale them to a new total, and the intake rebuilds them when something has changed. Older
 * monthly copies are refreshed from the series before writing, and the series are rebuilt from
 * them when a stream lacks the items.
 */
#include "dairy/DairyIntake.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/TaggedSize.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/Farm.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "land/WedgeMob.h"
#include "model/StdQuality.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <cmath>

namespace verdane {

// TDairyFeedList passes TDairyFeed::Info to its base, and FindOrCreateByType relies on AddItem
// then making a TDairyFeed.
const ClassInfo& TDietSubItem::Info = RegisterClass<TDietSubItem>("TDietSubItem");
const ClassInfo& TDairyFeed::Info = RegisterClass<TDairyFeed>("TDairyFeed");
const ClassInfo& TDairyFeedList::Info = RegisterClass<TDairyFeedList>("TDairyFeedList");
const ClassInfo& TDairyIntake::Info = RegisterClass<TDairyIntake>("TDairyIntake");

namespace {

// The milk feed is recognised by comparing names, so this must match the feed's name exactly. It
// finds the milk line and exempts that feed from the stock cap.
constexpr char ColostrumName[] = "Colostrum/Milk";

// x scaled by factor, worked in double so that a line scaled to a total lands on it.
float scaled(float x, double factor) {
    return static_cast<float>(static_cast<double>(x) * factor);
}

// Every month code of the farm's run range; none outside a farm.
std::vector<std::int32_t> runCodes(const TFarmObject& object) {
    std::vector<std::int32_t> codes;
    if (!object.Farm()) return codes;
    const TMonthList& months = object.Cal()->Run()->Months();
    codes.reserve(static_cast<std::size_t>(months.Count()));
    for (int i = 0; i < months.Count(); ++i) codes.push_back(months.GetMonth(i)->Code());
    return codes;
}

}  // namespace

// TDietSubItem ----------------------------------------------------------------------------------

TDietSubItem::TDietSubItem(TUndoObject* parent)
    : TFarmObject(parent), FDM(std::make_unique<TDailySingle>(this)) {}

// This combined form borrows the line's two items and creates no series, so a method that touches
// FDM must rule it out with Combined() first. Both items must outlive it.
TDietSubItem::TDietSubItem(TDairyFeed& line, TDietSubItem& lact, TDietSubItem& dry)
    : TFarmObject(&line), m_lact(&lact), m_dry(&dry), m_state(TDairyState::dsAll) {}

TDietSubItem::~TDietSubItem() = default;

const ChildTable& TDietSubItem::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"DM", 1, &ChildOf<&TDietSubItem::FDM>}});
    return table;
}

// The cast is repeated only when the parent changes, because nearly every conversion below asks
// for the line.
TDairyFeed* TDietSubItem::Line() const {
    if (Parent() != m_lineParent) {
        m_lineParent = Parent();
        m_line = CachedCast<TDairyFeed>(m_lineParent);
    }
    return m_line;
}

// Blends finished figures by the lactating fraction. With 0.7 of the mob lactating, 15 for
// lactating and 8 for dry animals give 15 x 0.7 + 8 x 0.3 = 12.9.
float TDietSubItem::mix(std::int32_t code, std::int32_t subCode,
                        float (TDietSubItem::*get)(std::int32_t, std::int32_t)) {
    const float p = GetLactPct(code, subCode);
    return (m_lact->*get)(code, subCode) * p + (m_dry->*get)(code, subCode) * (1.0f - p);
}

// The series holds feed as fed, and this share turns it into dry matter. At a share of 0.4 a
// removal of 2 dry matter is stored as 5 and reads back as 2. Pasture and a line without a feed
// use 1.
float TDietSubItem::storedShare() const {
    const TDairyFeed* line = Line();
    const TFeed* feed = line && !line->IsPasture() ? line->Feed() : nullptr;
    return feed ? feed->dryMatterShare() : 1.0f;
}

float TDietSubItem::GetDMRemoved(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetDMRemoved);
    return FDM->GetDailyByMonth(code, subCode) * storedShare();
}

float TDietSubItem::GetStoredRemoved(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetStoredRemoved);
    return FDM->GetDailyByMonth(code, subCode);
}

// Goes through dry matter so that the stock cap applies; storeDM divides the share out again, so
// an uncapped figure is stored as given.
void TDietSubItem::SetStoredRemoved(std::int32_t code, std::int32_t subCode, float x) {
    SetDMRemoved(code, subCode, x * storedShare());
}

// A combined set gives both states the same figure, so the blend reads it back whatever the
// lactating share is.
void TDietSubItem::storeDM(std::int32_t code, std::int32_t subCode, float x) {
    if (Combined()) {
        m_lact->storeDM(code, subCode, x);
        m_dry->storeDM(code, subCode, x);
    } else {
        FDM->SetDailyByMonth(code, subCode, x / storedShare());
    }
}

void TDietSubItem::SetDMRemoved(std::int32_t code, std::int32_t subCode, float x) {
    TDairyFeed* line = Line();
    // The cap only lowers a removal above 0; asking for the stock on hand fills the supplement's
    // periods (and so runs the herd), which every set of a diet then repeats.
    const float available = line && x > 0.0f ? line->GetDMAvailableAtOpen(code, subCode) : -1.0f;
    // Zero is a real answer meaning an empty store, and it cuts the removal to nothing; a negative
    // figure means no cap.
    if (available >= 0.0f) {
        const std::int32_t days = SubMonthDays(code, subCode);
        TDairyIntake* intake = line->Intake();
        const float number = intake ? intake->GetAvgNumberOnFarm(m_state, code, subCode) : 0.0f;
        const float animalDays = static_cast<float>(days) * number;
        // The stock is shared over the animal-days of the period: 6000 available for 100 animals
        // over 10 days allows at most 6 a head a day. With no animals there is nothing to divide
        // by, and the request stands.
        if (animalDays > 0.0f) x = std::min(x, available / animalDays);
    }
    storeDM(code, subCode, x);
}

// The conversions chain from here: 10 removed at a utilisation of 0.85 is 8.5 eaten, and at an
// energy content of 11 that is 93.5 of energy eaten.
float TDietSubItem::GetDMEaten(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetDMEaten);
    return GetDMRemoved(code, subCode) * GetUtilisation(code, subCode);
}

float TDietSubItem::GetMEEaten(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetMEEaten);
    return GetDMEaten(code, subCode) * GetQuality(code, subCode);
}

float TDietSubItem::GetMERemoved(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetMERemoved);
    return GetDMRemoved(code, subCode) * GetQuality(code, subCode);
}

// MakePasture leaves the pasture line without a feed, so it has no unit to count in: it reads 0
// here and SetUNRemoved leaves it alone.
float TDietSubItem::GetUNRemoved(std::int32_t code, std::int32_t subCode) {
    if (Combined()) return mix(code, subCode, &TDietSubItem::GetUNRemoved);
    TDairyFeed* line = Line();
    const TFeed* feed = line ? line->Feed() : nullptr;
    if (!feed) return 0.0f;
    return feed->MeasureToUnits(GetDMRemoved(code, subCode), code, TFeedMeasure::fmDM);
}

// In the combined form each state is set in turn, so the stock cap is worked out from that state's
// own animal number; SetDMRemoved on the combined item uses the number for all animals.
void TDietSubItem::SetDMEaten(std::int32_t code, std::int32_t subCode, float x) {
    if (Combined()) {
        m_lact->SetDMEaten(code, subCode, x);
        m_dry->SetDMEaten(code, subCode, x);
        return;
    }
    // TDairyFeed::GetUtilisation returns 1 in place of 0, which keeps this divisor from being
    // zero.
    SetDMRemoved(code, subCode, x / GetUtilisation(code, subCode));
}

void TDietSubItem::SetMEEaten(std::int32_t code, std::int32_t subCode, float x) {
    if (Combined()) {
        m_lact->SetMEEaten(code, subCode, x);
        m_dry->SetMEEaten(code, subCode, x);
        return;
    }
    const float quality = GetQuality(code, subCode);
    // A line without energy content cannot meet an energy figure, so the diet stays as it was.
    // Otherwise 93.5 at a content of 11 becomes 8.5 eaten, and at a utilisation of 0.85 that is 10
    // removed.
    if (!(quality > 0.0f)) return;
    SetDMEaten(code, subCode, x / quality);
}

void TDietSubItem::SetMERemoved(std::int32_t code, std::int32_t subCode, float x) {
    if (Combined()) {
        m_lact->SetMERemoved(code, subCode, x);
        m_dry->SetMERemoved(code, subCode, x);
        return;
    }
    const float quality = GetQuality(code, subCode);
    if (!(quality > 0.0f)) return;
    SetDMRemoved(code, subCode, x / quality);
}

void TDietSubItem::SetUNRemoved(std::int32_t code, std::int32_t subCode, float x) {
    if (Combined()) {
        m_lact->SetUNRemoved(code, subCode, x);
        m_dry->SetUNRemoved(code, subCode, x);
        return;
    }
    TDairyFeed* line = Line();
    const TFeed* feed = line ? line->Feed() : nullptr;
    if (!feed) return;
    SetDMRemoved(code, subCode, feed->UnitsToMeasure(x, code, TFeedMeasure::fmDM));
}

// The first selector picks dry matter (0) or energy (1), the second removed (0) or eaten (1).
// Another pair reads 0 here and is ignored by SetIntake.
float TDietSubItem::GetIntake(std::int32_t code, std::int32_t subCode, int un, int ut) {
    if (un == 0 && ut == 0) return GetDMRemoved(code, subCode);
    if (un == 0 && ut == 1) return GetDMEaten(code, subCode);
    if (un == 1 && ut == 0) return GetMERemoved(code, subCode);
    if (un == 1 && ut == 1) return GetMEEaten(code, subCode);
    return 0.0f;
}

void TDietSubItem::SetIntake(std::int32_t code, std::int32_t subCode, int un, int ut, float x) {
    if (un == 0 && ut == 0) SetDMRemoved(code, subCode, x);
    if (un == 0 && ut == 1) SetDMEaten(code, subCode, x);
    if (un == 1 && ut == 0) SetMERemoved(code, subCode, x);
    if (un == 1 && ut == 1) SetMEEaten(code, subCode, x);
}

// The energy view means energy eaten while the units view means units removed, so the views do not
// all sit on the same side of utilisation. SetIntakeByView must keep the same pairing, or an
// edited figure would read back changed.
float TDietSubItem::GetIntakeByView(std::int32_t code, std::int32_t subCode, TIntakeView view) {
    switch (view) {
        case TIntakeView::ivDMTot:
            return GetDMRemoved(code, subCode);
        case TIntakeView::ivDMUtil:
            return GetDMEaten(code, subCode);
        case TIntakeView::ivME:
            return GetMEEaten(code, subCode);
        case TIntakeView::ivUnits:
            return GetUNRemoved(code, subCode);
    }
    return 0.0f;
}

void TDietSubItem::SetIntakeByView(std::int32_t code, std::int32_t subCode, TIntakeView view,
                                   float x) {
    switch (view) {
        case TIntakeView::ivDMTot:
            SetDMRemoved(code, subCode, x);
            break;
        case TIntakeView::ivDMUtil:
            SetDMEaten(code, subCode, x);
            break;
        case TIntakeView::ivME:
            SetMEEaten(code, subCode, x);
            break;
        case TIntakeView::ivUnits:
            SetUNRemoved(code, subCode, x);
            break;
    }
}

// The 0 for an item without a line also makes the energy setters return without a change.
float TDietSubItem::GetQuality(std::int32_t code, std::int32_t subCode) {
    TDairyFeed* line = Line();
    return line ? line->GetMD(code, subCode) : 0.0f;
}

float TDietSubItem::GetUtilisation(std::int32_t code, std::int32_t) {
    TDairyFeed* line = Line();
    return line ? line->GetUtilisation(code) : 1.0f;
}

// A fraction from 0 to 1, despite the name. Outside an intake it is 0, so a combined item then
// reads as its dry item alone.
float TDietSubItem::GetLactPct(std::int32_t code, std::int32_t subCode) {
    TDairyFeed* line = Line();
    TDairyIntake* intake = line ? line->Intake() : nullptr;
    return intake ? intake->GetLactPct(code, subCode) : 0.0f;
}

bool TDietSubItem::Any() const {
    if (Combined()) return m_lact->Any() || m_dry->Any();
    return FDM->Any();
}

// Tests the total over the farm's display range, so an item fed only outside that range counts as
// not visible although Any() is true.
bool TDietSubItem::AnyVisible() {
    if (Combined()) return m_lact->AnyVisible() || m_dry->AnyVisible();
    if (!Farm()) return false;
    const TMonthRange& display = *Cal()->Display();
    return FDM->GetTotalBetween(display.StartDateInt(), display.EndDateInt()) > 0.0f;
}

void TDietSubItem::Clear() {
    if (Combined()) {
        m_lact->Clear();
        m_dry->Clear();
        return;
    }
    FDM->Clear();
}

// The combined form has no series to move, and TDairyFeed::MoveYear moves the two stored items
// itself.
void TDietSubItem::MoveYear(std::int32_t years) {
    if (!Combined()) FDM->MoveYear(years);
}

void TDietSubItem::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    // Records that the stream held this item, even if its figures are all zero.
    // TDairyFeed::afterTaggedRead needs this to tell a diet of nothing from an item that was
    // absent.
    FEmpty = false;
}

char TDietSubItem::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    FEmpty = false;
    return end;
}

// TDairyFeed ------------------------------------------------------------------------------------

TDairyFeed::TDairyFeed(TUndoObject* parent)
    : TFarmObject(parent),
      FFeed(this),
      FIntakeView(this),
      FFutureExp(this),
      FDMDryOld(std::make_unique<TMonthlySingle>(this)),
      FDMLactOld(std::make_unique<TMonthlySingle>(this)),
      FDry(this),
      FLact(this),
      FAll(std::make_unique<TDietSubItem>(*this, FLact, FDry)) {
    FDry.SetState(TDairyState::dsDry);
    FLact.SetState(TDairyState::dsLact);
    const SuppressGuard quiet(*this);
    // The view is set before the feed, because SetFeed switches it to units for a milk feed and a
    // later assignment would undo that.
    FIntakeView.SetValue(static_cast<std::uint8_t>(TIntakeView::ivDMUtil));
    if (auto* farm = CachedCast<TFarm>(Farm())) {
        FFeed.SetDataList(&farm->Feeds());
        // A new line starts on the farm's first feed, so ResolveFeed and MakePasture have to clear
        // or replace that default.
        if (farm->Feeds().Any()) SetFeed(farm->Feeds().GetFeed(0));
    }
}

TDairyFeed::~TDairyFeed() = default;

// The combined item is left out, since it holds nothing that Dry and Lact do not.
const ChildTable& TDairyFeed::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Feed", 1, &ChildOf<&TDairyFeed::FFeed>},
                                   {"DMDryOld", 2, &ChildOf<&TDairyFeed::FDMDryOld>},
                                   {"DMLactOld", 3, &ChildOf<&TDairyFeed::FDMLactOld>},
                                   {"IntakeView", 4, &ChildOf<&TDairyFeed::FIntakeView>},
                                   {"FutureExp", 5, &ChildOf<&TDairyFeed::FFutureExp>},
                                   {"Dry", 6, &ChildOf<&TDairyFeed::FDry>},
                                   {"Lact", 7, &ChildOf<&TDairyFeed::FLact>}});
    return table;
}

TDairyIntake* TDairyFeed::Intake() const {
    // The intake holds the pasture line and the line list directly, so the parent names it.
    if (Parent() == m_intakeParent) return m_intake;
    m_intakeParent = Parent();
    m_intake = nullptr;
    // A listed line has the list between itself and the intake, so the search climbs until the
    // cast succeeds. A miss is remembered too, until the parent changes.
    for (TUndoObject* o = Parent(); o && !m_intake; o = o->Parent())
        m_intake = CachedCast<TDairyIntake>(o);
    return m_intake;
}

TPlan* TDairyFeed::owningPlan() {
    // The kept plan is used while it is still an ancestor; a line moved elsewhere looks its plan
    // up again.
    if (!m_plan || !GetIsDescendantOf(m_plan)) m_plan = GetAncestor<TPlan>();
    return m_plan;
}

// Drops the default feed the constructor chose. From here on Feed() is null by design, so code
// that treats a missing feed as invalid must ask for pasture first.
void TDairyFeed::MakePasture() {
    const SuppressGuard quiet(*this);
    FIsPasture = true;
    FFeed.SetReference(nullptr);
    FIntakeView.SetValue(static_cast<std::uint8_t>(TIntakeView::ivDMTot));
}

TFeed* TDairyFeed::Feed() const {
    return static_cast<TFeed*>(FFeed.Reference());
}

void TDairyFeed::SetFeed(TFeed* feed) {
    if (feed == Feed()) return;
    // A line built outside a farm has no feed list yet, so it is attached before the reference is
    // set.
    if (!FFeed.DataList())
        if (auto* farm = CachedCast<TFarm>(Farm())) FFeed.SetDataList(&farm->Feeds());
    FFeed.SetReference(feed);
    if (feed && feed->IsMilk()) SetIntakeView(TIntakeView::ivUnits);
}

void TDairyFeed::SetIntakeView(TIntakeView view) {
    if (view == IntakeView()) return;
    FIntakeView.SetValue(static_cast<std::uint8_t>(view));
}

std::string TDairyFeed::Caption() const {
    if (FIsPasture) return "Pasture";
    const TFeed* feed = Feed();
    return feed ? feed->Name() : std::string();
}

// A state other than these three has no item, so callers must be ready for null.
TDietSubItem* TDairyFeed::GetByState(TDairyState state) {
    switch (state) {
        case TDairyState::dsAll:
            return FAll.get();
        case TDairyState::dsDry:
            return &FDry;
        case TDairyState::dsLact:
            return &FLact;
        default:
            return nullptr;
    }
}

// Acts on the two stored states alone; dsAll clears nothing here, whereas Clear() on the combined
// item empties both.
void TDairyFeed::ClearAllFeeding(TDairyState state) {
    if (state == TDairyState::dsDry) FDry.Clear();
    if (state == TDairyState::dsLact) FLact.Clear();
}

float TDairyFeed::GetMD(std::int32_t code, std::int32_t subCode) {
    if (FIsPasture) {
        TDairyIntake* intake = Intake();
        return intake ? intake->GetPastQual(code, subCode) : StdQuality;
    }
    const TFeed* feed = Feed();
    // The last two digits of the month code pick the month, so one yearly profile serves every
    // year of the run.
    return feed ? feed->mePerKgDryMatter(feed->ME2().GetByMonth(code % 100, subCode)) : 0.0f;
}

float TDairyFeed::GetNDF(std::int32_t code, std::int32_t subCode) {
    // Pasture fibre falls in a straight line as energy content rises: at 11 it is 87.45 - 3.85 x
    // 11 = 45.1.
    if (FIsPasture) return 87.45f - 3.85f * GetMD(code, subCode);
    const TFeed* feed = Feed();
    return feed ? feed->NDF() : 0.0f;
}

float TDairyFeed::GetUtilisation(std::int32_t code) {
    float utilisation = 0.0f;
    if (FIsPasture) {
        if (TPlan* plan = owningPlan())
            utilisation = plan->Blocks().PastoralList().GetAvgUtil(code) / 100.0f;
    } else if (const TFeed* feed = Feed()) {
        utilisation = feed->Util2().GetByMonth(code % 100, 0) / 100.0f;
    }
    // Percentages become fractions above, so 85 gives 0.85. Zero is read as not set and counts as
    // full use, which also protects the division in SetDMEaten.
    return utilisation == 0.0f ? 1.0f : utilisation;
}

float TDairyFeed::GetIntakeByView(TDairyState state, std::int32_t code, std::int32_t subCode,
                                  TIntakeView view) {
    TDietSubItem* item = GetByState(state);
    return item ? item->GetIntakeByView(code, subCode, view) : 0.0f;
}

void TDairyFeed::SetIntakeByView(TDairyState state, std::int32_t code, std::int32_t subCode,
                                 TIntakeView view, float x) {
    if (TDietSubItem* item = GetByState(state)) item->SetIntakeByView(code, subCode, view, x);
}

// Gives the dry matter on hand, or -1 where removals are not capped: for pasture, the milk feed, a
// feed bought automatically, or an intake that does not check its inventory.
float TDairyFeed::GetDMAvailableAtOpen(std::int32_t code, std::int32_t subCode) {
    if (FIsPasture) return -1.0f;
    const TFeed* feed = Feed();
    if (!feed || feed->Name() == ColostrumName || feed->AutoBuy()) return -1.0f;
    TDairyIntake* intake = Intake();
    if (!intake || !intake->CheckInventory()) return -1.0f;
    TPlan* plan = owningPlan();
    // The supplement of the feed holds the opening stock, purchases and production of the
    // period; a plan without one leaves removals uncapped.
    TSupplement* supplement = plan ? plan->Supps().FindByFeed(*feed) : nullptr;
    if (!supplement || supplement->Periods().Count() == 0) return -1.0f;
    const TSuppPeriodSet* set = supplement->Periods().GetMonthByCode(code, subCode);
    if (!set || set->Count() == 0) return -1.0f;
    // An opening 2000 with 1000 bought and none produced gives 3000. A negative sum is raised to 0
    // so that an overdrawn store is not mistaken for the -1 that lifts the cap.
    return std::max(0.0f, set->TotRawDMOpen() + set->TotRawDMBought() + set->TotRawDMProduced());
}

bool TDairyFeed::importing() {
    const TEnterprise* enterprise = GetAncestor<TEnterprise>();
    return enterprise && enterprise->Importing();
}

void TDairyFeed::ResolveFeed() {
    if (FIsPasture) return;
    if (importing()) {
        // The stored index waits for the importer's resolve; the default feed of a new line
        // must not stand in for it meanwhile.
        FFeed.SetReference(nullptr);
        return;
    }
    auto* farm = CachedCast<TFarm>(Farm());
    // The list is renewed before resolving, because the stored index has meaning only against the
    // current farm's feeds.
    FFeed.SetDataList(farm ? &farm->Feeds() : nullptr);
    FFeed.Resolve();
}

void TDairyFeed::MoveYear(std::int32_t years) {
    FDry.MoveYear(years);
    FLact.MoveYear(years);
}

void TDairyFeed::fillOldCopies(TMonthlySingle& dry, TMonthlySingle& lact) const {
    // Reading the items changes nothing; their getters are not const.
    auto& self = const_cast<TDairyFeed&>(*this);
    for (std::int32_t code : runCodes(*this))
        for (std::int32_t third = 1; third <= 3; ++third) {
            // The as-fed figure is copied, not dry matter, because RebuildFromOldCopies hands it
            // back through SetStoredRemoved.
            dry.SetByCode1(code, third, self.FDry.GetStoredRemoved(code, third));
            lact.SetByCode1(code, third, self.FLact.GetStoredRemoved(code, third));
        }
}

void TDairyFeed::RefreshOldCopies() {
    const SuppressGuard quiet(*this);
    // The fill covers just the months of the run, so without clearing first, figures from an
    // earlier run range would stay in the copies and be written.
    FDMDryOld->Clear();
    FDMLactOld->Clear();
    fillOldCopies(*FDMDryOld, *FDMLactOld);
}

// The size the refresh before writing will leave, from scratch copies filled as the refresh
// fills the old ones (a cleared copy holds no valid item, as a new one): a size asked for makes
// no change to the farm.
std::size_t TDairyFeed::Size() const {
    const auto scratchOf = [](const TMonthlySingle& old) {
        auto copy = std::make_unique<TMonthlySingle>(nullptr);
        copy->SetNoUndo(true);
        // The scratch copy takes the old one's data type and sub-count before it is filled, so
        // both have the same shape when measured.
        copy->SetDataType(old.DataType());
        copy->SetSubCount(old.SubCount());
        return copy;
    };
    const std::unique_ptr<TMonthlySingle> dry = scratchOf(*FDMDryOld);
    const std::unique_ptr<TMonthlySingle> lact = scratchOf(*FDMLactOld);
    fillOldCopies(*dry, *lact);
    // The two old copies are picked out by address and measured through their scratch versions;
    // the other children report their own size.
    return TaggedChildrenSize(*this, [&](const TUndoObject& child) {
        if (&child == FDMDryOld.get()) return dry->Size();
        if (&child == FDMLactOld.get()) return lact->Size();
        return child.Size();
    });
}

// The feed must be resolved first, since the setters take the dry-matter share and the stock cap
// from it. Months outside the run stay empty, as the copies are read for run months alone.
void TDairyFeed::RebuildFromOldCopies() {
    FDry.Clear();
    FLact.Clear();
    for (std::int32_t code : runCodes(*this))
        for (std::int32_t third = 1; third <= 3; ++third) {
            FDry.SetStoredRemoved(code, third, FDMDryOld->GetByCode1(code, third));
            FLact.SetStoredRemoved(code, third, FDMLactOld->GetByCode1(code, third));
        }
}

void TDairyFeed::afterTaggedRead() {
    ResolveFeed();
    // One absent item rebuilds both, so a stream has to hold Dry and Lact together for either to
    // be kept as read.
    if (FDry.Empty() || FLact.Empty()) RebuildFromOldCopies();
}

void TDairyFeed::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    afterTaggedRead();
}

char TDairyFeed::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    afterTaggedRead();
    return end;
}

void TDairyFeed::WriteStream2(MemoryStream& s) {
    // The refresh must come before the base writes the children, or the old copies would go out
    // with figures from an earlier diet.
    RefreshOldCopies();
    TFarmObject::WriteStream2(s);
}

void TDairyFeed::WriteJSON(std::string& out, std::string_view tag, int indent,
                           std::string_view comma, std::string_view code) {
    RefreshOldCopies();
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

void TDairyFeed::WriteXML(std::string& out, std::string_view tag, int indent,
                          std::string_view code) {
    RefreshOldCopies();
    TFarmObject::WriteXML(out, tag, indent, code);
}

// Fields are read in the order WriteStream writes them, and one newer than the stream's version is
// skipped because its bytes are not there.
void TDairyFeed::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    if (!FIsPasture) {
        FFeed.ReadStream(s);
        ResolveFeed();
    }
    FDMDryOld->ReadStream(s);
    // Streams up to version 6323 hold a single diet, which then serves lactating and dry animals
    // alike.
    if (v > 6323)
        FDMLactOld->ReadStream(s);
    else
        FDMLactOld->CopyFrom(*FDMDryOld);
    if (v > 6339) {
        FIntakeView.ReadStream(s);
        FFutureExp.ReadStream(s);
    } else {
        // Without a stored view, pasture shows dry matter removed and other lines dry matter
        // eaten, the same defaults that the constructor and MakePasture set.
        FIntakeView.SetValue(
            static_cast<std::uint8_t>(FIsPasture ? TIntakeView::ivDMTot : TIntakeView::ivDMUtil));
    }
    // The fixed-order form holds only the old copies: the items are made from them, as the
    // tagged and JSON readers do when a stream lacks them.
    RebuildFromOldCopies();
}

void TDairyFeed::WriteStream(MemoryStream& s) {
    // The old copies are what this form keeps of the diet, so they follow the items first.
    RefreshOldCopies();
    if (!FIsPasture) FFeed.WriteStream(s);
    FDMDryOld->WriteStream(s);
    FDMLactOld->WriteStream(s);
    FIntakeView.WriteStream(s);
    FFutureExp.WriteStream(s);
}

// TDairyFeedList --------------------------------------------------------------------------------

TDairyFeedList::TDairyFeedList(TUndoObject* parent) : TFarmList(parent, &TDairyFeed::Info) {}

// Returns the first match in list order. A null feed matches a line that has none.
TDairyFeed* TDairyFeedList::GetFeedByType(const TFeed* feed) const {
    for (int i = 0; i < Count(); ++i)
        if (GetFeed(i)->Feed() == feed) return GetFeed(i);
    return nullptr;
}

// Keeps one line per feed as long as lines are added through here; the added line starts on the
// farm's default feed and is then moved to the one asked for.
TDairyFeed* TDairyFeedList::FindOrCreateByType(TFeed* feed) {
    if (TDairyFeed* line = GetFeedByType(feed)) return line;
    auto* line = static_cast<TDairyFeed*>(AddItem());
    line->SetFeed(feed);
    // The groups hold plain pointers sorted by feed class, so they must be rebuilt now that the
    // line has its final feed.
    if (TDairyIntake* intake = line->Intake()) intake->MarkGroupsStale();
    return line;
}

TDairyFeed* TDairyFeedList::Colostrum() const {
    for (int i = 0; i < Count(); ++i)
        if (const TFeed* feed = GetFeed(i)->Feed(); feed && feed->Name() == ColostrumName)
            return GetFeed(i);
    return nullptr;
}

void TDairyFeedList::ClearNewlyAddedFlags() {
    for (int i = 0; i < Count(); ++i) GetFeed(i)->SetNewlyAdded(false);
}

// TDairyFeedGroup -------------------------------------------------------------------------------

namespace {

// Adds one figure over the lines in list order, skipping a line with no item for the state. An
// empty group sums to 0.
template <class Get>
float sumOver(const std::vector<TDairyFeed*>& lines, TDairyState state, Get get) {
    float sum = 0.0f;
    for (TDairyFeed* line : lines)
        if (TDietSubItem* item = line->GetByState(state)) sum += get(*item);
    return sum;
}

}  // namespace

float TDairyFeedGroup::GetDMRemoved(TDairyState state, std::int32_t code, std::int32_t subCode) {
    return sumOver(FList, state,
                   [&](TDietSubItem& item) { return item.GetDMRemoved(code, subCode); });
}

float TDairyFeedGroup::GetDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode) {
    return sumOver(FList, state,
                   [&](TDietSubItem& item) { return item.GetDMEaten(code, subCode); });
}

float TDairyFeedGroup::GetMEEaten(TDairyState state, std::int32_t code, std::int32_t subCode) {
    return sumOver(FList, state,
                   [&](TDietSubItem& item) { return item.GetMEEaten(code, subCode); });
}

float TDairyFeedGroup::GetMERemoved(TDairyState state, std::int32_t code, std::int32_t subCode) {
    return sumOver(FList, state,
                   [&](TDietSubItem& item) { return item.GetMERemoved(code, subCode); });
}

// The dry matter of standard quality that would carry the same energy, which lets diets of
// different quality be compared.
float TDairyFeedGroup::GetStdDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode) {
    return GetMEEaten(state, code, subCode) / StdQuality;
}

float TDairyFeedGroup::GetDM1(TDairyState state, std::int32_t code, std::int32_t subCode,
                              bool util) {
    return util ? GetDMEaten(state, code, subCode) : GetDMRemoved(state, code, subCode);
}

float TDairyFeedGroup::GetME1(TDairyState state, std::int32_t code, std::int32_t subCode,
                              bool util) {
    return util ? GetMEEaten(state, code, subCode) : GetMERemoved(state, code, subCode);
}

// Energy content weighted by what is eaten: 10 at 11 and 5 at 12.5 give 172.5 / 15 = 11.5. With
// nothing eaten the first line's own content is used, and an empty group gives 12.
float TDairyFeedGroup::GetMD(TDairyState state, std::int32_t code, std::int32_t subCode) {
    const float eaten = GetDMEaten(state, code, subCode);
    if (eaten > 0.0f) return GetMEEaten(state, code, subCode) / eaten;
    return FList.empty() ? 12.0f : FList.front()->GetMD(code, subCode);
}

// Weighted by dry matter eaten in the same way: 10 at 45 and 5 at 30 give 600 / 15 = 40.
float TDairyFeedGroup::GetNDF(TDairyState state, std::int32_t code, std::int32_t subCode) {
    const float eaten = GetDMEaten(state, code, subCode);
    if (!(eaten > 0.0f)) return FList.empty() ? 0.0f : FList.front()->GetNDF(code, subCode);
    const float weighted = sumOver(FList, state, [&](TDietSubItem& item) {
        return item.GetDMEaten(code, subCode) * item.Line()->GetNDF(code, subCode);
    });
    return weighted / eaten;
}

// Total eaten over total removed, so heavily fed lines count for more: 17 eaten of 20 removed is
// 0.85. Nothing removed gives 1, which avoids dividing by zero.
float TDairyFeedGroup::GetUtilisation(TDairyState state, std::int32_t code, std::int32_t subCode) {
    const float removed = GetDMRemoved(state, code, subCode);
    if (!(removed > 0.0f)) return 1.0f;
    return GetDMEaten(state, code, subCode) / removed;
}

TDietGroupSummary TDairyFeedGroup::Summarise(TDairyState state, std::int32_t code,
                                             std::int32_t subCode, bool withNDF) {
    // Sums in line order with the products the items form, so each figure is the very float
    // the separate questions give.
    float removed = 0.0f;
    float eaten = 0.0f;
    float meEaten = 0.0f;
    float weightedNDF = 0.0f;
    for (TDairyFeed* line : FList) {
        TDietSubItem* item = line->GetByState(state);
        if (!item) continue;
        float itemRemoved = 0.0f;
        float itemEaten = 0.0f;
        float itemME = 0.0f;
        // A combined item is asked for each figure, since multiplying its blended removal would
        // round differently from the blends the separate getters return. A stored item needs just
        // one read of its series, and the products follow from it.
        if (item->Combined()) {
            itemRemoved = item->GetDMRemoved(code, subCode);
            itemEaten = item->GetDMEaten(code, subCode);
            itemME = item->GetMEEaten(code, subCode);
        } else {
            itemRemoved = item->GetDMRemoved(code, subCode);
            itemEaten = itemRemoved * item->GetUtilisation(code, subCode);
            itemME = itemEaten * item->GetQuality(code, subCode);
        }
        removed += itemRemoved;
        eaten += itemEaten;
        meEaten += itemME;
        if (withNDF) weightedNDF += itemEaten * item->Line()->GetNDF(code, subCode);
    }
    TDietGroupSummary summary;
    summary.DMEaten = eaten;
    summary.Utilisation = removed > 0.0f ? eaten / removed : 1.0f;
    if (eaten > 0.0f) {
        summary.MD = meEaten / eaten;
        if (withNDF) summary.NDF = weightedNDF / eaten;
    } else if (!FList.empty()) {
        // With nothing eaten there are no weights, so the first line speaks for the group; an
        // empty group leaves the summary's initial figures.
        summary.MD = FList.front()->GetMD(code, subCode);
        if (withNDF) summary.NDF = FList.front()->GetNDF(code, subCode);
    }
    return summary;
}

// Scales the lines so that their proportions hold: 6 and 4 raised to a total of 15 become 9 and 6.
// The stock cap still applies to each line, so the total reached can be lower than asked for.
void TDairyFeedGroup::SetDMRemoved(TDairyState state, std::int32_t code, std::int32_t subCode,
                                   float x) {
    const float total = GetDMRemoved(state, code, subCode);
    // A difference this small is rounding, and returning here avoids rewriting the whole diet for
    // it.
    if (std::fabs(x - total) < 1e-5f) return;
    if (total > 0.0f) {
        const double factor = static_cast<double>(x) / static_cast<double>(total);
        for (TDairyFeed* line : FList)
            if (TDietSubItem* item = line->GetByState(state))
                item->SetDMRemoved(code, subCode,
                                   scaled(item->GetDMRemoved(code, subCode), factor));
    } else if (!FList.empty()) {
        // With no proportions to keep, the first line takes the whole amount; in the Diet group
        // that is pasture. This is also what happens after a total has been set to 0, since the
        // old proportions are then gone.
        if (TDietSubItem* item = FList.front()->GetByState(state))
            item->SetDMRemoved(code, subCode, x);
    }
}

// Scales the amounts eaten and leaves each line to turn its share into a removal by its own
// utilisation, so lines with different waste still keep their proportions as eaten.
void TDairyFeedGroup::SetDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode,
                                 float x) {
    const float total = GetDMEaten(state, code, subCode);
    if (std::fabs(x - total) < 1e-5f) return;
    if (total > 0.0f) {
        const double factor = static_cast<double>(x) / static_cast<double>(total);
        for (TDairyFeed* line : FList)
            if (TDietSubItem* item = line->GetByState(state))
                item->SetDMEaten(code, subCode, scaled(item->GetDMEaten(code, subCode), factor));
    } else if (!FList.empty()) {
        if (TDietSubItem* item = FList.front()->GetByState(state))
            item->SetDMEaten(code, subCode, x);
    }
}

// TDairyIntake ----------------------------------------------------------------------------------

TDairyIntake::TDairyIntake(TUndoObject* parent)
    : TFarmObject(parent),
      FPasture(std::make_unique<TDairyFeed>(this)),
      FFeeds(std::make_unique<TDairyFeedList>(this)),
      FPastQualModel(std::make_unique<TDailySingle>(nullptr)),
      FPastQualActual(std::make_unique<TDailySingle>(this)),
      FHasDefaults(this),
      FCalvingMonth(this),
      FStartAge(this),
      FHasBeenEdited(this),
      FLastFedName(std::make_unique<TMonthlyString>(nullptr)) {
    const SuppressGuard quiet(*this);
    // The constructor of TDairyFeed makes an ordinary line, so it is turned into pasture before
    // anything can read it.
    FPasture->MakePasture();
    // The modelled pasture quality has no parent and is not in the child table, so it keeps no
    // undo and is not written; the actual figures are a child and are written.
    FPastQualModel->SetNoUndo(true);
    FStartAge.SetValue(999);
}

TDairyIntake::~TDairyIntake() = default;

const ChildTable& TDairyIntake::Children() {
    static const ChildTable table(
        TFarmObject::Children(), {{"Pasture", 1, &ChildOf<&TDairyIntake::FPasture>},
                                  {"Feeds", 2, &ChildOf<&TDairyIntake::FFeeds>},
                                  {"HasDefaults", 3, &ChildOf<&TDairyIntake::FHasDefaults>},
                                  {"CalvingMonth", 4, &ChildOf<&TDairyIntake::FCalvingMonth>},
                                  {"StartAge", 5, &ChildOf<&TDairyIntake::FStartAge>},
                                  {"HasBeenEdited", 6, &ChildOf<&TDairyIntake::FHasBeenEdited>},
                                  {"PastQualActual", 7, &ChildOf<&TDairyIntake::FPastQualActual>}});
    return table;
}

// A change may add, remove or re-feed a line, so the groups are marked stale before the base
// passes the change on and something asks for them.
void TDairyIntake::Change() {
    FGroupsIntact = false;
    TFarmObject::Change();
}

void TDairyIntake::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    // Cleared after the base has restored the lines, so groups built while the undo was under way
    // are not kept.
    FGroupsIntact = false;
}

TDairy* TDairyIntake::Mob() const {
    return CachedCast<TDairy>(Parent());
}

void TDairyIntake::buildGroups() {
    // Runs even when the groups look intact, and before that test: a deleted line must leave the
    // groups as well, and the loop below reads each line's feed without testing for null.
    DeleteInvalidFeeds();
    if (FGroupsIntact) return;
    for (TDairyFeedGroup* group : {&FPast, &FCons, &FConc, &FDiet, &FSupp}) group->Clear();
    FPast.Add(FPasture.get());
    FDiet.Add(FPasture.get());
    for (int i = 0; i < FFeeds->Count(); ++i) {
        TDairyFeed* line = FFeeds->GetFeed(i);
        FDiet.Add(line);
        FSupp.Add(line);
        // Conserved feeds go to one group and all other supplements to the other, so Cons and Conc
        // together always make up Supp, and Diet is Supp with pasture in front.
        if (line->Feed()->FeedClass() == TFeedClass::fcConserved)
            FCons.Add(line);
        else
            FConc.Add(line);
    }
    FGroupsIntact = true;
}

// This and the next four accessors return the group itself, which is refilled in place, so a
// reference held across a change sees new contents after the next accessor call.
TDairyFeedGroup& TDairyIntake::Past() {
    buildGroups();
    return FPast;
}

TDairyFeedGroup& TDairyIntake::Cons() {
    buildGroups();
    return FCons;
}

TDairyFeedGroup& TDairyIntake::Conc() {
    buildGroups();
    return FConc;
}

TDairyFeedGroup& TDairyIntake::Diet() {
    buildGroups();
    return FDiet;
}

TDairyFeedGroup& TDairyIntake::Supp() {
    buildGroups();
    return FSupp;
}

void TDairyIntake::DeleteFeed(int i) {
    FFeeds->DeleteItem(i);
}

void TDairyIntake::DeleteInvalidFeeds() {
    bool any = false;
    // Looks first, so that the list is left untouched when every line has a feed, as this runs on
    // each request for a group.
    for (int i = 0; i < FFeeds->Count() && !any; ++i) any = FFeeds->GetFeed(i)->Feed() == nullptr;
    if (!any) return;
    FFeeds->DeleteItems([](const TUndoObject& item) {
        return static_cast<const TDairyFeed&>(item).Feed() == nullptr;
    });
}

bool TDairyIntake::Using(const TFeed* feed) const {
    return FFeeds->GetFeedByType(feed) != nullptr;
}

// The figure is for an average animal per day over both states, not a total for the mob; a feed
// outside the diet gives 0.
float TDairyIntake::FedOut(const TFeed* feed, std::int32_t code, std::int32_t subCode) {
    TDairyFeed* line = FFeeds->GetFeedByType(feed);
    return line ? line->All().GetDMRemoved(code, subCode) : 0.0f;
}

// For a whole month the thirds are weighted by their days: 12, 11 and 10 over 10, 10 and 11 days
// give 340 / 31, about 10.97. The inner calls pass 1 to 3, so the recursion goes one level deep.
float TDairyIntake::GetPastQual(std::int32_t code, std::int32_t subCode) {
    if (subCode == 0) {
        double weighted = 0.0;
        std::int32_t days = 0;
        for (std::int32_t third = 1; third <= 3; ++third) {
            const std::int32_t thirdDays = SubMonthDays(code, third);
            weighted += static_cast<double>(GetPastQual(code, third)) * thirdDays;
            days += thirdDays;
        }
        return days > 0 ? static_cast<float>(weighted / days) : StdQuality;
    }
    float quality = FPastQualActual->GetDailyByMonth(code, subCode);
    // Zero means no figure was entered, so an actual figure wins over the modelled one, and the
    // standard quality stands in when both are absent.
    if (quality == 0.0f) quality = FPastQualModel->GetDailyByMonth(code, subCode);
    return quality == 0.0f ? StdQuality : quality;
}

bool TDairyIntake::AnyMilk(std::int32_t code, std::int32_t) const {
    const TDairy* mob = Mob();
    return mob && mob->GetColostrumCountry(code);
}

// Null without a dairy mob or when the period has no dairy set; the callers turn that into 0.
TDairyPeriodSet* TDairyIntake::periodSet(std::int32_t code, std::int32_t subCode) const {
    const TDairy* mob = Mob();
    if (!mob) return nullptr;
    return CachedCast<TDairyPeriodSet>(mob->MobPeriods().AllUnits().GetMonthByCode(code, subCode));
}

float TDairyIntake::GetLactPct(std::int32_t code, std::int32_t subCode) {
    // With wedge numbers the share comes from the wedge mob's milking and dry groups.
    const TDairy* mob = Mob();
    if (!mob) return 0.0f;
    if (mob->WedgeNumbers()) {
        const std::int32_t first = SubMonthStartDateInt(code, subCode);
        const std::int32_t last = SubMonthEndDateInt(code, subCode);
        const float milkers = mob->Wedge().Milkers().GetNumberByRange(first, last);
        const float dries = mob->Wedge().Dries().GetNumberByRange(first, last);
        // With 150 milking and 50 dry the share is 0.75. An empty mob gives 0 in place of a
        // division by zero.
        return milkers + dries > 0.0f ? milkers / (milkers + dries) : 0.0f;
    }
    const TDairyPeriodSet* set = periodSet(code, subCode);
    // The period set keeps a percentage, while the blend in TDietSubItem needs a fraction.
    return set ? set->AvgLactPct() / 100.0f : 0.0f;
}

float TDairyIntake::GetAvgNumberOnFarm(TDairyState state, std::int32_t code, std::int32_t subCode) {
    const TDairyPeriodSet* set = periodSet(code, subCode);
    return set ? set->GetAvgNumberByStateOnFarm(state) : 0.0f;
}

void TDairyIntake::ResolveFeeds() {
    for (int i = 0; i < FFeeds->Count(); ++i) FFeeds->GetFeed(i)->ResolveFeed();
}

void TDairyIntake::MoveYear(std::int32_t years) {
    FPastQualActual->MoveYear(years);
    FPasture->MoveYear(years);
    for (int i = 0; i < FFeeds->Count(); ++i) FFeeds->GetFeed(i)->MoveYear(years);
}

// The order must match WriteStream. A field the stream is too old to hold is skipped and keeps its
// present value, apart from the edited flag.
void TDairyIntake::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FPasture->ReadStream(s);
    FFeeds->ReadStream(s);
    if (v > 6321) FHasDefaults.ReadStream(s);
    if (v > 6329) FCalvingMonth.ReadStream(s);
    if (v > 6339) FStartAge.ReadStream(s);
    // Older streams cannot say whether the diet was edited, so it is taken as edited.
    if (v < 6352)
        FHasBeenEdited.SetValue(true);
    else
        FHasBeenEdited.ReadStream(s);
    if (v > 6401) FPastQualActual->ReadStream(s);
}

// Writes each field without a version test, so a field added here needs a version gate in
// ReadStream for streams written before it.
void TDairyIntake::WriteStream(MemoryStream& s) {
    FPasture->WriteStream(s);
    FFeeds->WriteStream(s);
    FHasDefaults.WriteStream(s);
    FCalvingMonth.WriteStream(s);
    FStartAge.WriteStream(s);
    FHasBeenEdited.WriteStream(s);
    FPastQualActual->WriteStream(s);
}

}  // namespace verdane
