/*
 * Keeps the farm-wide options and brings the rest of the farm into line when one changes. The main
 * path is SetLongTerm: it takes figures from the long-term run, stores the mode, passes it to the
 * calendar, touches the farm and runs the herd again. Undo and the readers restore the mode
 * without that path and then only tell the calendar. A process-wide flag links a switch to
 * long-term with the warning given on the way back. The farm is looked up at each use by a cast to
 * the interface needed, and a null result skips the step.
 */
#include "farm/General.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCode.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmTreeAccess.h"
#include "farm/FarmWalks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Warnings.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "land/CropList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"

#include <utility>
#include <vector>

namespace verdane {

// Initialising each Info reference is what registers its class, so these lines have an effect even
// where nothing reads Info.
const ClassInfo& THarrowbyInfo::Info = RegisterClass<THarrowbyInfo>("THarrowbyInfo");
const ClassInfo& TTargetCoverInfo::Info = RegisterClass<TTargetCoverInfo>("TTargetCoverInfo");
const ClassInfo& TGeneral::Info = RegisterClass<TGeneral>("TGeneral");

namespace {

// One flag for the whole process, not one per farm: creating, destroying or undoing one TGeneral
// also clears what a switch on another farm had set.
bool g_longTermSwitched = false;

constexpr float DefaultRange = 200.0f;

constexpr const char* SwitchBackWarning =
    "Switching from Short-Term to Long-Term and back may have caused changes\n"
    "to the initial cover, and to mating numbers.\n"
    "\n"
    "(You can use Undo to revert any such changes.)";

// Both name tables need an entry for each of the 13 range slots, since Children() indexes them by
// slot number.
constexpr std::string_view RangeAboveNames[] = {
    "NewRangeAbove0",  "NewRangeAbove1",  "NewRangeAbove2", "NewRangeAbove3", "NewRangeAbove4",
    "NewRangeAbove5",  "NewRangeAbove6",  "NewRangeAbove7", "NewRangeAbove8", "NewRangeAbove9",
    "NewRangeAbove10", "NewRangeAbove11", "NewRangeAbove12"};
constexpr std::string_view RangeBelowNames[] = {
    "NewRangeBelow0",  "NewRangeBelow1",  "NewRangeBelow2", "NewRangeBelow3", "NewRangeBelow4",
    "NewRangeBelow5",  "NewRangeBelow6",  "NewRangeBelow7", "NewRangeBelow8", "NewRangeBelow9",
    "NewRangeBelow10", "NewRangeBelow11", "NewRangeBelow12"};
// With 13 slots the upper ranges take IDs 8 to 20 and the lower ones 21 to 33, directly after ID 7
// of RememberFile. Another slot would make the two runs overlap.
constexpr std::int32_t FirstRangeAboveID = 8;
constexpr std::int32_t FirstRangeBelowID = 21;

// Each element needs its parent at construction, so the array is built from a pack expansion. The
// index value is discarded; only the number of indices matters.
template <std::size_t N, std::size_t... I>
std::array<TUndoSingle, N> makeSingles(TUndoObject* parent, std::index_sequence<I...>) {
    return {{((void)I, TUndoSingle(parent))...}};
}

// Everything up to and including the last path separator; both separators count, since old
// files carry Windows paths.
std::string folderOf(std::string_view fileName) {
    // For "C:\farms\a" the last separator is at 8, so the first 9 characters, "C:\farms\", are
    // returned. A bare file name gives an empty string.
    const std::size_t last = fileName.find_last_of("/\\");
    return last == std::string_view::npos ? std::string()
                                          : std::string(fileName.substr(0, last + 1));
}

}  // namespace

// THarrowbyInfo ------------------------------------------------------------------------------

THarrowbyInfo::THarrowbyInfo(TUndoObject* parent)
    : TUndoObject(parent),
      FShowFeeds(this),
      FShowGraphs(this),
      FShowLand(this),
      FShowSummary(this) {
    FShowLand.SetValue(true);
}

const ChildTable& THarrowbyInfo::Children() {
    // Built at the first call, so the base table it extends is available whatever order the source
    // files are initialised in.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"ShowLand", 0, &ChildOf<&THarrowbyInfo::FShowLand>},
                                   {"ShowFeeds", 1, &ChildOf<&THarrowbyInfo::FShowFeeds>},
                                   {"ShowGraphs", 2, &ChildOf<&THarrowbyInfo::FShowGraphs>},
                                   {"ShowSummary", 3, &ChildOf<&THarrowbyInfo::FShowSummary>}});
    return table;
}

// The flags go out without tags or a count, so ReadStream must take them back in exactly this
// order.
void THarrowbyInfo::WriteStream(MemoryStream& s) {
    FShowFeeds.WriteStream(s);
    FShowGraphs.WriteStream(s);
    FShowLand.WriteStream(s);
    FShowSummary.WriteStream(s);
}

void THarrowbyInfo::ReadStream(MemoryStream& s) {
    FShowFeeds.ReadStream(s);
    FShowGraphs.ReadStream(s);
    FShowLand.ReadStream(s);
    FShowSummary.ReadStream(s);
}

// TTargetCoverInfo ---------------------------------------------------------------------------

TTargetCoverInfo::TTargetCoverInfo(TUndoObject* parent)
    : TUndoObject(parent), FShowTarget(this), FShowRange(this), FShowPlan(this), FShowActual(this) {
    FShowTarget.SetValue(true);
    FShowRange.SetValue(true);
    FShowPlan.SetValue(true);
    FShowActual.SetValue(true);
}

const ChildTable& TTargetCoverInfo::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"ShowActual", 0, &ChildOf<&TTargetCoverInfo::FShowActual>},
                                   {"ShowPlan", 1, &ChildOf<&TTargetCoverInfo::FShowPlan>},
                                   {"ShowRange", 2, &ChildOf<&TTargetCoverInfo::FShowRange>},
                                   {"ShowTarget", 3, &ChildOf<&TTargetCoverInfo::FShowTarget>}});
    return table;
}

void TTargetCoverInfo::WriteStream(MemoryStream& s) {
    FShowActual.WriteStream(s);
    FShowPlan.WriteStream(s);
    FShowRange.WriteStream(s);
    FShowTarget.WriteStream(s);
}

void TTargetCoverInfo::ReadStream(MemoryStream& s) {
    FShowActual.ReadStream(s);
    FShowPlan.ReadStream(s);
    FShowRange.ReadStream(s);
    FShowTarget.ReadStream(s);
}

// TGeneral -----------------------------------------------------------------------------------

TGeneral::TGeneral(TUndoObject* parent)
    : TFarmObject(parent),
      FOldRangeAbove(this),
      FOldRangeBelow(this),
      FTargetStartCover(this),
      FTargetEndCover(this),
      FAutoRun(this),
      FCover(this),
      FPriceIndex(this),
      FVerdaneID(this),
      FFarmNameNotused(this),
      FHarrowby(this),
      FLastFileName(nullptr),
      FLongTerm(this),
      FRememberFile(nullptr),
      FNewRangeAbove(makeSingles<RangeCount>(this, std::make_index_sequence<RangeCount>{})),
      FNewRangeBelow(makeSingles<RangeCount>(this, std::make_index_sequence<RangeCount>{})) {
    Clear();
    // Clear() does not always reach the calendar, because SetLongTerm(false) returns at once when
    // the stored mode is already short-term. The calendar is therefore told here as well.
    if (TCalendar* cal = farmCalendar()) cal->SetLongTerm(LongTerm());
}

TGeneral::~TGeneral() {
    g_longTermSwitched = false;
}

const ChildTable& TGeneral::Children() {
    static const ChildTable table = [] {
        // The old half-monthly arrays, FVerdaneID and FFarmNameNotused have no row here, although
        // they too have this object as parent.
        ChildTable rows(TFarmObject::Children(),
                        {{"AutoRun", 1, &ChildOf<&TGeneral::FAutoRun>},
                         {"Cover", 2, &ChildOf<&TGeneral::FCover>},
                         {"Harrowby", 3, &ChildOf<&TGeneral::FHarrowby>},
                         {"LongTerm", 4, &ChildOf<&TGeneral::FLongTerm>},
                         {"PriceIndex", 5, &ChildOf<&TGeneral::FPriceIndex>},
                         {"LastFileName", 6, &ChildOf<&TGeneral::FLastFileName>},
                         {"RememberFile", 7, &ChildOf<&TGeneral::FRememberFile>}});
        // The accessor receives just the owner, so the slot number has to be compiled into it. The
        // pack makes one captureless lambda per slot: slot 3 of the upper ranges becomes
        // "NewRangeAbove3", ID 11, returning FNewRangeAbove[3].
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return ChildTable(
                rows,
                {ChildRow{RangeAboveNames[I], FirstRangeAboveID + static_cast<std::int32_t>(I),
                          [](TUndoObject& owner) -> TUndoObject* {
                              // The cast is unchecked and relies on the owner being a TGeneral.
                              return &static_cast<TGeneral&>(owner).FNewRangeAbove[I];
                          }}...,
                 ChildRow{RangeBelowNames[I], FirstRangeBelowID + static_cast<std::int32_t>(I),
                          [](TUndoObject& owner) -> TUndoObject* {
                              return &static_cast<TGeneral&>(owner).FNewRangeBelow[I];
                          }}...});
        }
        (std::make_index_sequence<RangeCount>{});
    }();
    return table;
}

TCalendar* TGeneral::farmCalendar() const {
    // A cast from a null Farm() is null too, so a missing farm and a farm without this interface
    // look the same to the callers, which all test the result.
    auto* access = dynamic_cast<FarmAccess*>(Farm());
    return access ? access->FarmCal() : nullptr;
}

void TGeneral::setAllRanges(float value) {
    for (auto& range : FNewRangeAbove) range.SetValue(value);
    for (auto& range : FNewRangeBelow) range.SetValue(value);
}

void TGeneral::Clear() {
    // Cleared before SetLongTerm(false), so that clearing a long-term farm switches it without the
    // switch-back warning.
    g_longTermSwitched = false;
    FFarmDesc.clear();
    // On a long-term farm this is the complete switch, with blocks, prior milk, crops and herd
    // runs; on a short-term farm it does nothing.
    SetLongTerm(false);
    SetPriceIndex(0);
    FAutoRun.SetValue(true);
    setAllRanges(DefaultRange);
}

namespace {

// A short-term run has no year to wrap round: every crop ending before it starts is split in two.
void duplicateWrappedCrops(TFarm& farm) {
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        TPastoralBlockList& blocks = farm.Plans().GetPlan(p)->Blocks().PastoralList();
        for (int b = 0; b < blocks.Count(); ++b)
            blocks.GetBlock(b)->Crops().DuplicateWrappedCrops();
    }
}

// Before a switch to short-term: the prior milk of the long-term year becomes ordinary values.
void establishPriorMilk(TFarm& farm) {
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        TEnterpriseList& enterprises = farm.Plans().GetPlan(p)->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            if (enterprises.GetEnterprise(e)->Species() == TSpecies::spDairy)
                enterprises.GetEnterprise(e)->EstablishLongTermPriorMilk();
    }
}

// Before a switch to short-term: every plan's blocks start where the plan's long-term run
// starts, with the control the run ended on.
void takeInitialStateFromRun(TFarm& farm) {
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        TPlan& plan = *farm.Plans().GetPlan(p);
        const TPastureData& pasture = plan.ModelPeriods().AllUnits().All().Data().Pasture();
        // All four figures are copied before the first setter runs, so writing to the blocks
        // cannot change what is still to be read from the run. Each pastoral block of the plan
        // gets the same values.
        const float cover = pasture.StartCover();
        const float green = pasture.StartPctGreen();
        const float dead = pasture.StartPctDead();
        const float control = plan.Model().FinalControl();
        TPastoralBlockList& blocks = plan.Blocks().PastoralList();
        blocks.SetInitialCover(cover);
        blocks.SetInitialControl(control);
        blocks.SetInitialPctGreen(green);
        blocks.SetInitialPctDead(dead);
    }
}

// After a switch: the herd runs again at once. A later mob's run can change an earlier mob (the
// loop breaker of a long-term run adds a sale to it), so passes repeat while some list is stale,
// at most once more than there are mobs.
void runEveryMob(TFarm& farm) {
    // The herd runs; the pasture model waits for a reader of its results.
    const HerdFiguresScope herdFigures;
    // The pointers are gathered once and used in every pass, so a run must not create or destroy
    // mobs.
    std::vector<TStockPeriodList*> lists;
    for (int p = 0; p < farm.Plans().Count(); ++p) {
        ForEachMob(*farm.Plans().GetPlan(p),
                   [&](TMob& mob) { lists.push_back(&mob.StockPeriods().AllUnits()); });
    }
    // Suppose there are two mobs and running the second makes the first stale: pass 0 runs both,
    // pass 1 runs the first, and pass 2 returns if both are then intact. The limit ends the loop
    // even if mobs keep making each other stale.
    for (std::size_t pass = 0; pass <= lists.size(); ++pass) {
        bool ranAny = false;
        for (TStockPeriodList* list : lists) {
            if (list->Intact()) continue;
            list->ForceRun(false);
            ranAny = true;
        }
        if (!ranAny) return;
    }
}

}  // namespace

// In order: on a switch to short-term, every plan's pastoral blocks take their initial cover,
// control, percentage green and dead from the plan's long-term run and every dairy enterprise
// establishes its prior milk, before the value is stored; then the calendar and icon follow; on a
// switch to short-term, after the warning, the crops that wrap over the year end split in two;
// the farm is touched, and every mob's all-units stock periods are forced to run.
void TGeneral::SetLongTerm(bool on) {
    // Without this guard, setting short-term twice would overwrite the blocks' initial state and
    // split the crops again.
    if (on == FLongTerm.Value()) return;
    if (!on)
        if (auto* owner = dynamic_cast<TFarm*>(Farm())) {
            // Taken while LongTerm() still answers true, because the figures wanted are those of
            // the long-term run.
            takeInitialStateFromRun(*owner);
            establishPriorMilk(*owner);
        }
    FLongTerm.SetValue(on);
    if (TCalendar* cal = farmCalendar()) cal->SetLongTerm(on);
    // Touching needs just this narrow interface, while the helpers that walk the plans need the
    // full TFarm; hence the separate casts.
    auto* farm = dynamic_cast<GeneralFarmAccess*>(Farm());
    if (farm) farm->TouchImage();
    if (on) {
        g_longTermSwitched = true;
    } else {
        // Warns once for each switch to long-term made in this process. A farm read from a legacy
        // file in long-term mode switches without a warning, since the reader stores the mode
        // directly and clears the flag.
        if (g_longTermSwitched) WarningHandler::Warn(SwitchBackWarning);
        g_longTermSwitched = false;
        if (auto* owner = dynamic_cast<TFarm*>(Farm())) duplicateWrappedCrops(*owner);
    }
    // Comes after the crops are split and before the herd runs, because runEveryMob passes over
    // every list that is still intact.
    if (farm) farm->TouchAll();
    if (auto* owner = dynamic_cast<TFarm*>(Farm())) runEveryMob(*owner);
}

void TGeneral::SetPriceIndex(std::int32_t index) {
    // Storing the index already in use must not touch the farm.
    if (index == FPriceIndex.Value()) return;
    FPriceIndex.SetValue(index);
    if (auto* farm = dynamic_cast<GeneralFarmAccess*>(Farm())) farm->TouchAll();
}

void TGeneral::SetLastUsedFileName(std::string_view fileName) {
    FLastFileName.SetValue(fileName);
    TStoreObject* farm = Farm();
    // The name is kept even when there is no farm, or no parent above it to tell about the folder.
    if (!farm || !farm->Parent()) return;
    if (auto* root = farm->Parent()->GetAncestor<OpenFarmsAccess>())
        root->SetLastUsedDir(folderOf(fileName));
}

std::string TGeneral::LongTermAsString1() const {
    return LongTerm() ? "Long" : "Short";
}

std::string TGeneral::LongTermAsString() const {
    return LongTermAsString1() + " Term";
}

float TGeneral::GetRangeAbove(int m) const {
    // The index is not checked here, so callers must keep m within 0 to 12.
    return FNewRangeAbove[static_cast<std::size_t>(m)].Value();
}

float TGeneral::GetRangeBelow(int m) const {
    return FNewRangeBelow[static_cast<std::size_t>(m)].Value();
}

float TGeneral::GetTargetStartCoverM(int m) const {
    // The old arrays count half-months from 1: month 3 has its first half in slot 5 and its second
    // half, read by GetTargetEndCoverM, in slot 6.
    return FTargetStartCover.GetValue(2 * m - 1);
}

float TGeneral::GetTargetEndCoverM(int m) const {
    return FTargetEndCover.GetValue(2 * m);
}

bool TGeneral::LongTermSwitched() {
    return g_longTermSwitched;
}

void TGeneral::ClearLongTermSwitched() {
    g_longTermSwitched = false;
}

void TGeneral::Undo(double backTo) {
    g_longTermSwitched = false;
    TFarmObject::Undo(backTo);
    // The base class restores the stored mode without calling SetLongTerm, so the calendar has to
    // be told here. No crops are split and no mobs are run.
    if (TCalendar* cal = farmCalendar()) cal->SetLongTerm(LongTerm());
}

void TGeneral::afterRead() {
    TCalendar* cal = farmCalendar();
    if (!cal) return;
    // The readers fill FLongTerm directly, so this is where the calendar learns the mode that was
    // read.
    cal->SetLongTerm(LongTerm());
    cal->Run()->EnsureValidStartYear();
}

// Stored forms -------------------------------------------------------------------------------

void TGeneral::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    FVerdaneID.WriteStream(s);
    // The farm holds the real name, so it is copied in just before writing; ReadStream names the
    // farm from this slot. Without a farm, the value last held is written.
    if (TStoreObject* farm = Farm()) FFarmNameNotused.SetValue(farm->Name());
    FFarmNameNotused.WriteStream(s);
    FPriceIndex.WriteStream(s);
    FLongTerm.WriteStream(s);
    FAutoRun.WriteStream(s);
    for (auto& range : FNewRangeAbove) range.WriteStream(s);
    for (auto& range : FNewRangeBelow) range.WriteStream(s);
    FHarrowby.WriteStream(s);
    FCover.WriteStream(s);
}

// The fields have no tags, so each version branch must consume exactly the bytes that version
// wrote; otherwise every later field is read from the wrong place. Values are read even without a
// calendar to receive them.
void TGeneral::ReadStream(MemoryStream& s) {
    g_longTermSwitched = false;
    const std::int16_t version = ReadFileVersion();
    TCalendar* cal = farmCalendar();

    TFarmObject::ReadStream(s);
    // Older files keep the run's first month and year here: both are checked before either is
    // stored, so that a file refused leaves the run as it was.
    if (version < 6136) {
        const std::int32_t month = s.ReadInt32();
        // Files up to 5562 hold the month alone. The calendar's own start year then serves for the
        // check and is left unchanged.
        const std::int32_t year =
            version > 5562 ? s.ReadInt32() : (cal ? cal->Run()->Start1Year() : 0);
        if (cal && !TMonthRange::IsValidStart(year, month))
            throw FileError("Invalid calendar range");
        if (cal) {
            cal->Run()->SetStart1Month(month);
            if (version > 5562) cal->Run()->SetStart1Year(year);
        }
    }
    if (version < 6136 && cal) cal->Standardise();
    if (version > 5563) FVerdaneID.ReadStream(s);
    FFarmNameNotused.ReadStream(s);
    if (TStoreObject* farm = Farm()) farm->SetName(FFarmNameNotused.Value());
    FFarmDesc.clear();
    FPriceIndex.ReadStream(s);
    // An older file has no mode, so the one held before the read stays.
    if (version > 5160) FLongTerm.ReadStream(s);
    // The 24 values of 4 bytes make the 96 bytes skipped.
    if (version > 5380 && version < 5460) s.Skip(96);  // a retired array of 24 singles
    if (version > 5510)
        FAutoRun.ReadStream(s);
    else
        FAutoRun.SetValue(false);
    if (version > 5547 && version < 6136) s.Skip(1);
    FAutoRun.SetValue(true);

    // Half-monthly ranges: the value at the end of month i is the second half's.
    if (version > 5548 && version < 6112) {
        FOldRangeAbove.ReadStream(s);
        // Month 3 takes slot 6 and month 12 takes slot 24. Slot 0, the start of the run, has no
        // old counterpart and is not set by this loop.
        for (int i = 1; i < RangeCount; ++i)
            FNewRangeAbove[static_cast<std::size_t>(i)].SetValue(FOldRangeAbove.GetValue(2 * i));
    }
    if (version > 5572 && version < 6112) {
        FOldRangeBelow.ReadStream(s);
        for (int i = 1; i < RangeCount; ++i)
            FNewRangeBelow[static_cast<std::size_t>(i)].SetValue(FOldRangeBelow.GetValue(2 * i));
    }
    if (version > 6111) {
        for (auto& range : FNewRangeAbove) range.ReadStream(s);
        for (auto& range : FNewRangeBelow) range.ReadStream(s);
    }
    if (version < 5573) {
        // These files hold no target covers, so zeros replace whatever the object had before.
        for (int i = 1; i <= HalfMonthCount; ++i) {
            FTargetStartCover.SetValue(i, 0.0f);
            FTargetEndCover.SetValue(i, 0.0f);
        }
    }
    // Must follow the range branches: a file of version 5574 has its ranges read above to move the
    // stream on, and they are then replaced by 200.
    if (version < 5577) setAllRanges(DefaultRange);
    if (version > 5572 && version < 6112) {
        FTargetStartCover.ReadStream(s);
        FTargetEndCover.ReadStream(s);
    }

    // The current month was kept as a calendar month of the run's first year.
    if (version > 5556 && version < 6136) {
        const std::int32_t month = s.ReadInt32();
        if (cal) {
            // A month outside 1 to 12, or one the run does not contain, ends as code 0.
            TMonth* current = month >= 1 && month <= 12 ? cal->Run()->GetCalMonth(month) : nullptr;
            cal->SetCurrent1Code(current ? current->Code() : 0);
        }
    } else if (version <= 5556 && cal) {
        cal->SetCurrent1Code(0);
    }
    // Works on the code set just above, so it has to come after it; code 0 is left alone.
    if (version < 6109 && cal && cal->StoredCurrent1Code() > 0)
        cal->SetCurrent1Code(PrevMonthCode(cal->StoredCurrent1Code()));

    // With an older file the display flags keep the values they had.
    if (version > 6131) {
        FHarrowby.ReadStream(s);
        FCover.ReadStream(s);
    }
    // Comes last, when the mode and the run's start month and year are all in place.
    afterRead();
}

void TGeneral::ReadStream2(MemoryStream& s) {
    TFarmObject::ReadStream2(s);
    afterRead();
}

char TGeneral::ReadJSON(MemoryStream& s) {
    // The base reader's end character is for the caller, so it is held while the calendar catches
    // up.
    const char end = TFarmObject::ReadJSON(s);
    afterRead();
    return end;
}

namespace {

// The constant exists for its initialiser, which registers the reset when the program starts;
// nothing reads it.
[[maybe_unused]] const bool longTermSwitchedResetRegistered =
    RegisterProcessStateReset("General.LongTermSwitched", [] { g_longTermSwitched = false; });

}  // namespace

}  // namespace verdane
