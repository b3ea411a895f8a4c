/*
 * Builds a dairy mob on the general mob, adding breeding values, intake, calving lists, milk
 * targets and dry-off settings as child objects, and derives ages, weights and days to drying off
 * from them. The children are listed in a numbered table, while the sequential stream form writes
 * its fields in a fixed order and reads them back by file version. The reads end by checking the
 * breeding bases and copying the calving settings into the calving object, which otherwise only
 * the setters keep in step. The birth weight is cached and dropped again on a change.
 */
#include "dairy/Dairy.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/ReadBudget.h"
#include "Common/VerdanePalette.h"
#include "dairy/DairyIntake.h"
#include "dairy/MobMilk.h"
#include "dairy/ZevareCache.h"
#include "dairy/ZevareData.h"
#include "dairy/ZevareSolver.h"
#include "farm/AutoBackup.h"
#include "farm/Farm.h"
#include "herd/AutoDryOff.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/MatingHistory.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <cmath>
#include <typeinfo>
#include <vector>

namespace verdane {

const ClassInfo& TDairy::Info = RegisterClass<TDairy>("TDairy", 'M');

namespace {

// A count, not a flag: when one dairy is built during the construction of another, the state lasts
// until the outer one is done.
int g_constructing = 0;
// The next lactating heifer mob's Overseer class; it stops at 2.
std::int32_t g_overseerMilkingHerd = 0;

// Lowers the count again even when a constructor throws. Copying is barred because a copy would
// lower the count without having raised it.
class ConstructingScope {
public:
    ConstructingScope() { ++g_constructing; }
    ~ConstructingScope() { --g_constructing; }
    ConstructingScope(const ConstructingScope&) = delete;
    ConstructingScope& operator=(const ConstructingScope&) = delete;
};

// The trait accessor is a template argument, so each instance is a plain function that fits the
// child table. The owner must be a TDairy, as the cast is unchecked.
template <TBreedingValueTrait& (TBreedingValue::*Trait)()>
TUndoObject* baseOf(TUndoObject& owner) {
    return &(static_cast<TDairy&>(owner).BV().*Trait)().baseHolder();
}

TUndoObject* oldBWOf(TUndoObject& owner) {
    return &static_cast<TDairy&>(owner).BV().oldBWHolder();
}

TUndoObject* useBWOf(TUndoObject& owner) {
    return &static_cast<TDairy&>(owner).BV().useBWHolder();
}

}  // namespace

bool DairyConstructing() {
    return g_constructing > 0;
}

void ResetOverseerMilkingHerds() {
    g_overseerMilkingHerd = 0;
}

TDairy::TDairy(TUndoObject* parent)
    : TMob(parent),
      FBV(std::make_unique<TBreedingValue>(this)),
      FZevare(std::make_unique<TZevareSolver>()),
      FIntake(std::make_unique<TDairyIntake>(this)),
      FMateSireBreed(this),
      FFinalMatings(std::make_unique<TMatingHistory>(this)),
      FSellBobbies(this),
      FBobbyDate1(this),
      FBobbyDate2(this),
      FSolveFor(std::make_unique<TMonthlyByte>(nullptr)),
      FTargetMSTAD(std::make_unique<TDailySingle>(this)),
      FTargetMSOAD(std::make_unique<TDailySingle>(this)),
      FLockMilkProd(this),
      FMilkers(this),
      FCalvingIn(std::make_unique<TCalvingIn>(this)),
      FCalvingOut(std::make_unique<TCalvingOut>(this)),
      FCalvingYearStart(this),
      FCalvingYearRound(this),
      FGeneticMeritBrazil(this),
      FAutoDryOff(std::make_unique<TAutoDryOff>(this)),
      FAutoDryOffDays(this),
      FMilk(std::make_unique<TMobMilk>(this)),
      FTADCache(std::make_unique<TZevareCache>()),
      FOADCache(std::make_unique<TZevareCache>()),
      FAutoRelocate(std::make_unique<TAutoRelocateList>(this)) {
    // Stays in force for the whole body, so a Change reached from the setters below does not reset
    // the cached birth weight.
    ConstructingScope constructing;
    FMateSireBreed.SetBreed(TBreedType::brFriesian1);
    FCalvingYearStart.SetValue(1);
    FAutoDryOffDays.SetValue(60);
    TMobClass& mobClass = MobClass();
    mobClass.SireBreed().SetBreed(TBreedType::brFriesian1);
    mobClass.DamBreed().SetBreed(TBreedType::brFriesian1);
    mobClass.Sex().SetSex(TSexType::sxHeifer);
    mobClass.SetCategory(TVarovizoCategory::lcDairy);
    TouchMatureLwts();
    Events().Initial().SetDefaultLiveWt();
    // Every month of the run starts at 6.5 for dry and lactating pasture alike; a mob without a
    // farm skips this.
    if (Farm()) {
        const TMonthList& months = Cal()->Run()->Months();
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            FIntake->Pasture().Dry().SetDMRemoved(code, 0, 6.5f);
            FIntake->Pasture().Lact().SetDMRemoved(code, 0, 6.5f);
        }
    }
}

TDairy::~TDairy() = default;

// Returns the days from d to the first drying off on or after it: from 1 March to 20 May is 80. If
// there is none, a long-term mixed-age mob takes an earlier one as repeating a year later, so 1
// June with a dry-off on the past 20 May gives 353 when no leap day lies between. Otherwise the
// result is 0. The first match in list order wins, so the nearest date is found only when the list
// runs by date.
std::int32_t TDairy::DaysToDryingOff(double d) const {
    const TEventList* list = EventsIfAny();
    if (!list) return 0;
    const auto dryingOff = [list](int i) -> const TNewDryOff* {
        // Nothing derives from TNewDryOff, so its type alone tells: a cast through every other
        // event kind of a long run costs more than the rest of the scan.
        const TMobEvent* event = list->GetEvent(i);
        // The null test must come first, because typeid on a dereferenced null pointer throws.
        const auto* dryOff = event && typeid(*event) == typeid(TNewDryOff)
                                 ? static_cast<const TNewDryOff*>(event)
                                 : nullptr;
        return dryOff && dryOff->NewState() == TDryOffState::dosDry ? dryOff : nullptr;
    };
    // Must come before the kept list is counted or indexed, as the count below is taken once and
    // serves both loops.
    if (m_keepsEventLists) refreshKeptEvents();
    // The dry-off to dry of the i-th event, or of the i-th kept dry-off during a run.
    const auto dryingOffAt = [&](int i) -> const TNewDryOff* {
        if (!m_keepsEventLists) return dryingOff(i);
        const TNewDryOff* dryOff = m_keptDryOffs[static_cast<std::size_t>(i)];
        return dryOff->NewState() == TDryOffState::dosDry ? dryOff : nullptr;
    };
    const int count = m_keepsEventLists ? static_cast<int>(m_keptDryOffs.size()) : list->Count();
    for (int i = 0; i < count; ++i) {
        const TNewDryOff* dryOff = dryingOffAt(i);
        if (dryOff && dryOff->EventDate() >= d)
            return static_cast<std::int32_t>(Round(dryOff->EventDate() - d));
    }
    // Reached only when no drying off lies on or after d, so whatever is found here is in the
    // past.
    if (Farm() && LongTerm() && MixedAge()) {
        for (int i = 0; i < count; ++i) {
            const TNewDryOff* dryOff = dryingOffAt(i);
            if (dryOff && dryOff->EventDate() < d)
                return static_cast<std::int32_t>(Round(IncMonth(dryOff->EventDate(), 12) - d));
        }
    }
    return 0;
}

// Built once, on the first call, on top of the general mob's table. The breeding value entries go
// through the small functions above because those holders live inside FBV and are not members of
// this class. The numbers run from 29 to 54 without a gap or repeat, and a new child has to keep
// them unique.
const ChildTable& TDairy::Children() {
    static const ChildTable table(
        TMob::Children(), {{"BVMilkVol", 29, &baseOf<&TBreedingValue::MilkVol>, false},
                           {"BVFat", 30, &baseOf<&TBreedingValue::Fat>, false},
                           {"BVProtein", 31, &baseOf<&TBreedingValue::Protein>, false},
                           {"BVCS", 32, &baseOf<&TBreedingValue::BCS>, false},
                           {"BVLwt", 33, &baseOf<&TBreedingValue::Lwt>, false},
                           {"Intake", 34, &ChildOf<&TDairy::FIntake>},
                           {"BW", 35, &oldBWOf, false},
                           {"UseBW", 36, &useBWOf, false},
                           {"SellBobbies", 37, &ChildOf<&TDairy::FSellBobbies>},
                           {"BobbyDate1", 38, &ChildOf<&TDairy::FBobbyDate1>},
                           {"BobbyDate2", 39, &ChildOf<&TDairy::FBobbyDate2>},
                           {"Milkers", 40, &ChildOf<&TDairy::FMilkers>},
                           {"CalvingIn", 41, &ChildOf<&TDairy::FCalvingIn>},
                           {"CalvingOut", 42, &ChildOf<&TDairy::FCalvingOut>},
                           {"SolveFor", 43, &ChildOf<&TDairy::FSolveFor>},
                           {"TargetMSTAD", 44, &ChildOf<&TDairy::FTargetMSTAD>},
                           {"TargetMSOAD", 45, &ChildOf<&TDairy::FTargetMSOAD>},
                           {"LockMilkProd", 46, &ChildOf<&TDairy::FLockMilkProd>},
                           {"MateSireBreed", 47, &ChildOf<&TDairy::FMateSireBreed>},
                           {"GeneticMeritBrazil", 48, &ChildOf<&TDairy::FGeneticMeritBrazil>},
                           {"AutoDryOffDays", 49, &ChildOf<&TDairy::FAutoDryOffDays>},
                           {"CalvingYearStart", 50, &ChildOf<&TDairy::FCalvingYearStart>},
                           {"AutoDryOff", 51, &ChildOf<&TDairy::FAutoDryOff>},
                           {"CalvingYearRound", 52, &ChildOf<&TDairy::FCalvingYearRound>},
                           {"Milk", 53, &ChildOf<&TDairy::FMilk>},
                           {"BreedingValue", 54, &ChildOf<&TDairy::FBV>}});
    return table;
}

void TDairy::Change() {
    TMob::Change();
    // A negative weight means "not known", so the next BirthWt call computes it afresh. The test
    // covers the construction of any dairy, not just this one.
    if (!DairyConstructing()) FBirthWt = -1;
}

void TDairy::DamBreedChanged() {
    FBV->SetBVsToBreedDefaults();
}

std::int32_t TDairy::GetAgeClass(std::int32_t code) const {
    if (MixedAge()) return 3;
    // The last two digits of the code act as the month, and k counts from 1 in October to 12 in
    // September. Subtracting it takes the age back to the previous September: a code ending in 03
    // gives k = 6, so an age of 15.5 becomes 15 - 6 = 9 and falls in class 2. The clamp puts
    // animals younger than k at 0, hence in class 1.
    std::int32_t k = code % 100 - 9;
    if (k < 1) k += 12;
    std::int64_t a = Trunc(GetAge1(code)) - k;
    a = std::clamp<std::int64_t>(a, 0, 30);
    if (a < 6) return 1;
    return a < 18 ? 2 : 3;
}

// Not a pure query: successive calls for lactating heifer mobs return 0, 1, 2 and then 2 again, so
// the result depends on the order of the calls since the last ResetOverseerMilkingHerds. The other
// results depend only on sex and rounded age; a heifer of 6 to 17, for example, gives 4.
std::int32_t TDairy::OverseerClass() {
    const std::int64_t a = Round(GetAge1(Cal()->Display()->Start1Code()));
    switch (MobClass().Sex().Sex()) {
        case TSexType::sxDairyHeifer:
            if (IsLactatingCows()) {
                const std::int32_t herd = g_overseerMilkingHerd;
                if (g_overseerMilkingHerd < 2) ++g_overseerMilkingHerd;
                return herd;
            }
            if (a <= 0) return 5;
            if (a <= 5) return 6;
            return a <= 17 ? 4 : 3;
        case TSexType::sxDairyBull:
        case TSexType::sxMixedDairy:
            if (a <= 0) return 5;
            return a <= 5 ? 7 : 8;
        default:
            return 0;
    }
}

float TDairy::GetConceptusWt(double, std::int32_t pregDay, float pregPct) const {
    if (pregDay < 0 || pregDay > 279 || pregPct <= 0) return 0;
    // Day 0 is handled apart because the formula does not start at zero: with a birth weight of 40
    // it would give 2.34. On day 279 the same mob reaches about 76.3, and a pregPct of 50 halves
    // that.
    const float weight =
        pregDay > 0 ? static_cast<float>(BirthWt() * std::exp(0.0124 * pregDay) * 0.06 - 0.06)
                    : 0.0f;
    return weight * pregPct / 100.0f;
}

void TDairy::RebuildImage(Bitmap& bitmap) {
    bitmap = Bitmap(16, 16);
    BitmapCanvas canvas(bitmap);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = VerdanePalette().TreeView.Face();
    canvas.fillRect({0, 0, 16, 16});
    const TColor outline = DisplayUnstable() ? TColor(0x0000FF) : TColor(0x000000);
    static const std::vector<TPoint> cow{{0, 6},   {2, 4},   {3, 4},   {4, 5},   {13, 5},
                                         {14, 6},  {14, 12}, {13, 13}, {12, 12}, {12, 11},
                                         {11, 10}, {7, 10},  {6, 11},  {6, 12},  {5, 13},
                                         {4, 12},  {4, 10},  {3, 8},   {2, 7},   {1, 7}};
    canvas.pen().Color = outline;
    canvas.moveTo(cow.front().X, cow.front().Y);
    // Runs one step past the last point, and the modulo leads back to the first. The outline has
    // to be closed, or the flood fill would leak into the background.
    for (std::size_t k = 1; k <= cow.size(); ++k)
        canvas.lineTo(cow[k % cow.size()].X, cow[k % cow.size()].Y);
    TColor fill = clSilver;
    if (Ownership() == TOwnership::osGrazedOn)
        fill = TColor(0xFF0000);
    else if (Ownership() == TOwnership::osGrazedOff)
        fill = TColor(0x00FFFF);
    canvas.brush().Color = fill;
    // Starts inside the body and spreads until it meets the outline colour, so the fill must use
    // the same colour as the pen did.
    canvas.floodFill(8, 8, outline, FloodFillStyle::Border);
}

void TDairy::SetCalvingYearStart(std::int32_t month) {
    if (month == CalvingYearStart()) return;
    // The month is held both here and in FCalving, and the two have to change together.
    FCalvingYearStart.SetValue(month);
    FCalving.SetStartMonth(month);
    FCalvingOut->Touch();
}

void TDairy::SetCalvingYearRound(bool on) {
    if (on == CalvingYearRound()) return;
    // Year-round calving implies a start in month 1. Switching it off again leaves the month at 1,
    // as the former one is not kept.
    if (on) SetCalvingYearStart(1);
    FCalvingYearRound.SetValue(on);
    FCalving.SetYearRound(on);
    FCalvingOut->Touch();
    // Done when switching on and when switching off: the etMate2 events and the initial event's
    // matings go either way.
    Events().DeleteItems([](const TUndoObject& item) {
        return static_cast<const TMobEvent&>(item).EventType() == TMobEventType::etMate2;
    });
    Events().Initial().Matings().Clear();
}

TZevareSolveFor TDairy::GetSolveFor(std::int32_t code, std::int32_t subCode) const {
    return static_cast<TZevareSolveFor>(FSolveFor->GetByCode1(code, subCode));
}

void TDairy::SetSolveFor(std::int32_t code, std::int32_t subCode, TZevareSolveFor x) {
    FSolveFor->SetByCode1(code, subCode, static_cast<std::uint8_t>(x));
}

void TDairy::ClearSolveFor() {
    FSolveFor->Clear();
}

void TDairy::ZevareReset() {
    // A static call, so it acts on the solver class and not on this mob's FZevare alone.
    TZevareSolver::Reset();
}

float TDairy::BirthWt() const {
    // An initial live weight of 500 gives 39. The value then stays until Change drops it, even
    // when the live weight is read again.
    if (FBirthWt < 0) FBirthWt = Events().Initial().LiveWt() * 0.078f;
    return FBirthWt;
}

float TDairy::WeaningWt() const {
    // Only the dam's breed counts; the sire's is not consulted, and a breed outside the list gives
    // 0.
    switch (MobClass().DamBreed().Breed()) {
        case TBreedType::brFriesian1:
        case TBreedType::brGirolando:
            return 26;
        case TBreedType::brJersey1:
            return 20;
        case TBreedType::brKiwiX:
        case TBreedType::brAyrshire:
        case TBreedType::brOtherDairy:
            return 23;
        case TBreedType::brFriesianX:
            return 24;
        case TBreedType::brJerseyX:
            return 22;
        default:
            return 0;
    }
}

// All four conditions must hold. The name is searched case-sensitively, so renaming a mob can
// change the answer.
bool TDairy::IsBobbyCalves() const {
    return MobClass().Sex().Sex() == TSexType::sxMixedDairy && AgeAtYearStart() < 12 &&
           SellBobbies() && Name().find("Bobby Calves") != std::string::npos;
}

// Stored forms ---------------------------------------------------------------------------------

void TDairy::deriveAutoDryOffDays() {
    TMissingInteger& days = FAutoDryOff->DaysBeforeCalving();
    if (AutoDryOffDays() > 0) {
        days.SetValue(AutoDryOffDays());
    } else {
        // Without a positive day count the value becomes 60 but is marked as missing. The mark is
        // set last, so it holds whatever SetValue does to it.
        days.SetValue(60);
        days.SetExists(false);
    }
}

void TDairy::afterTaggedRead() {
    // A base the trait's setter refuses is the file error, whichever child it was read through.
    for (int i = 0; i < BVTraitCount; ++i) {
        const TBreedingValueTrait& trait = *FBV->GetByIndex(i);
        const TBVBaseRange range = TBreedingValueTrait::BaseRange(trait.Trait());
        CheckReadRange(trait.Base(), range.low, range.high);
    }
    // The setters are bypassed by a read, so their copies in FCalving are brought up to date here.
    FCalving.SetStartMonth(CalvingYearStart());
    FCalving.SetYearRound(CalvingYearRound());
}

void TDairy::WriteStream2(MemoryStream& s) {
    // Writing changes the mob: UseBW is switched off before the base writes, and it is not
    // switched back afterwards. The JSON and XML forms do the same.
    FBV->SetUseBW(false);
    TMob::WriteStream2(s);
}

void TDairy::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                       std::string_view code) {
    FBV->SetUseBW(false);
    TMob::WriteJSON(out, tag, indent, comma, code);
}

void TDairy::WriteXML(std::string& out, std::string_view tag, int indent, std::string_view header) {
    FBV->SetUseBW(false);
    TMob::WriteXML(out, tag, indent, header);
}

void TDairy::ReadStream2(MemoryStream& s) {
    TMob::ReadStream2(s);
    afterTaggedRead();
    // The days are derived from the older single value only when the stream brought no auto
    // dry-off settings, so settings that were read are not overwritten.
    if (FAutoDryOff->Empty()) {
        SuppressGuard quiet(FAutoDryOff->DaysBeforeCalving());
        deriveAutoDryOffDays();
    }
}

char TDairy::ReadJSON(MemoryStream& s) {
    const char end = TMob::ReadJSON(s);
    afterTaggedRead();
    return end;
}

// The order of the writes is the format, and ReadStream must take the fields in the same order. A
// new field needs a version gate there so that older files still line up.
void TDairy::WriteStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    TMob::WriteStream(s);
    for (int i = 0; i < 5; ++i) FBV->GetByIndex(i)->baseHolder().WriteStream(s);
    bodies.Write("FIntake", *FIntake, s);
    FSellBobbies.WriteStream(s);
    FBobbyDate1.WriteStream(s);
    FBobbyDate2.WriteStream(s);
    FMilkers.WriteStream(s);
    FBV->oldBWHolder().WriteStream(s);
    FBV->useBWHolder().WriteStream(s);
    // An ordinary save tidies both calving lists in the live mob. An automatic backup runs without
    // that, so it leaves them as they are.
    if (!AutoBackupInProgress()) {
        FCalvingOut->ClearModelNumbers();
        FCalvingIn->PurgeEmptyRecords();
    }
    bodies.Write("FCalvingOut", *FCalvingOut, s);
    bodies.Write("FCalvingIn", *FCalvingIn, s);
    FTargetMSTAD->WriteStream(s);
    FTargetMSOAD->WriteStream(s);
    FLockMilkProd.WriteStream(s);
    FSolutions.WriteStream(s);
    FMateSireBreed.WriteStream(s);
    FGeneticMeritBrazil.WriteStream(s);
    FAutoDryOffDays.WriteStream(s);
}

// Each gate names the last version that lacks the field. Version 6350, for example, brings the
// breeding bases, intake, bobby fields, milkers, the BW pair and calving out. It then holds a
// monthly target with two further series, but no solutions, sire breed or genetic merit, and the
// dry-off days are set to 60. Apart from those days, a field skipped by its gate keeps the value
// it had before the read.
void TDairy::ReadStream(MemoryStream& s) {
    TMob::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    LegacyBodies& bodies = CurrentLegacyBodies();
    if (v > 6311) {
        for (int i = 0; i < 5; ++i) FBV->GetByIndex(i)->baseHolder().ReadStream(s);
        bodies.Read("FIntake", *FIntake, s);
    }
    if (v > 6319) {
        FSellBobbies.ReadStream(s);
        FBobbyDate1.ReadStream(s);
        FBobbyDate2.ReadStream(s);
    }
    if (v > 6330) FMilkers.ReadStream(s);
    if (v > 6331) {
        FBV->oldBWHolder().ReadStream(s);
        FBV->useBWHolder().ReadStream(s);
        bodies.Read("FCalvingOut", *FCalvingOut, s);
        FCalvingOut->DeletePriorToStart();
        if (v > 6362) {
            bodies.Read("FCalvingIn", *FCalvingIn, s);
            FCalvingIn->DeletePriorToStart();
        }
    }
    if (v > 6510) {
        FTargetMSTAD->ReadStream(s);
        FTargetMSOAD->ReadStream(s);
        FLockMilkProd.ReadStream(s);
    } else if (v > 6345) {
        // The monthly target of older files is spread to days; the other series are dropped.
        TMonthlySingle monthly(nullptr);
        monthly.ReadStream(s);
        monthly.CopyToDaily(*FTargetMSTAD, 0);
        // The unused series still have to be read, since that is what moves the stream on to the
        // next field; one too few would shift everything after it.
        const int dropped = v > 6362 ? 3 : 2;
        for (int k = 0; k < dropped; ++k) {
            TMonthlySingle old(nullptr);
            old.ReadStream(s);
        }
    }
    if (v > 6350) FSolutions.ReadStream(s);
    if (v > 6362) FMateSireBreed.ReadStream(s);
    if (v > 6383) FGeneticMeritBrazil.ReadStream(s);
    if (v > 6500)
        FAutoDryOffDays.ReadStream(s);
    else
        FAutoDryOffDays.SetValue(60);
    // This form does not carry the solve-for choices, so they are cleared and do not linger from
    // before the read. The auto dry-off days are derived next, which has to wait until
    // FAutoDryOffDays has been read or set to 60.
    FSolveFor->Clear();
    deriveAutoDryOffDays();
    afterTaggedRead();
}

namespace {

// The constant exists for its initialiser, which registers the reset at program start. Nothing
// reads it, hence the attribute.
[[maybe_unused]] const bool overseerMilkingHerdsResetRegistered =
    RegisterProcessStateReset("Dairy.OverseerMilkingHerds", ResetOverseerMilkingHerds);

}  // namespace

}  // namespace verdane
