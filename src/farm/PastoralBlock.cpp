/*
 * Holds a pastoral block: its pasture settings, events, paddocks and growth, and the period lists
 * of results derived from them. Edits reach Change, which marks derived lists as out of date;
 * several of those lists are refilled through callbacks set when they are created. The tagged and
 * JSON readers resolve references once the body is in, while the legacy reader does so between its
 * version-dependent steps. BeforeExtend records the growth of a run, and Extend uses a template
 * block's record to fill the months at the end of its own run.
 */
#include "farm/PastoralBlock.h"

#include "Common/CachedCast.h"
#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCodeSeries.h"
#include "Common/ReadBudget.h"
#include "Common/TaggedSize.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoDaily.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/OverseerBlockFields.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockPeriodListSet.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FertiliserList.h"
#include "land/IrrigationList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "model/CompoundField.h"
#include "model/SimpleField1.h"
#include "pasture/ConstraintList.h"
#include "pasture/DecayList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/ModelState.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Scope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace verdane {

const ClassInfo& TPastoralBlock::Info = RegisterClass<TPastoralBlock>("TPastoralBlock", 'B');
const ClassInfo& TOldNitrogen::Info = RegisterClass<TOldNitrogen>("TOldNitrogen");

namespace {

// What a block's results lists follow: the count of the plan's blocks, which a change of the
// plan moves instead of touching every block (TBlocks::TouchAll).
std::uint64_t resultsTouchCount(const TUndoObject& block) {
    const auto* list = CachedCast<TPastoralBlockList>(block.Parent());
    const TBlocks* blocks = list ? list->OwningBlocks() : nullptr;
    // A block outside such a list follows a constant 0.
    return blocks ? blocks->ResultsTouchCount() : 0;
}

// Steps over a 32-bit value that some versions of the legacy body hold, so that the next read
// starts at the right place.
void skipWord(MemoryStream& s) {
    s.ReadInt32();
}

// A legacy single: a stored NaN is not taken over.
float readSingle(MemoryStream& s, float previous = 0.0f) {
    // Infinity is checked on the raw value; a NaN then gives way to the caller's previous value,
    // which is 0 unless one is passed.
    const float value = s.ReadSingle();
    CheckReadNotInfinite(value);
    return std::isnan(value) ? previous : value;
}

// The block's entries that hold its paddock list, and the list's entry in TPaddockData.
constexpr std::int32_t BlockOldPaddocksEntry = 5;
// These numbers must match the child tables: 5 and 15 in TPastoralBlock::Children and 0 in
// TPaddockData::Children. ReadStream2 looks for the stored entries by them.
constexpr std::int32_t BlockPaddocksEntry = 15;
constexpr std::int32_t PaddockDataListEntry = 0;

}  // namespace

TPastoralBlock::TPastoralBlock(TUndoObject* parent)
    : TBlock(parent),
      FOldBlockType(this),
      FInitialControl(this),
      FPGRComment(this),
      FPastureType(this),
      FUtilisation(this),
      FCtrlPriority(this),
      FInitialPctGreen(this),
      FInitialPctDead(this),
      FFutureExpansion1(this),
      FFutureExpansion2(this) {
    FConstraints = std::make_unique<TConstraintList>(this);
    FCovers = std::make_unique<TCoverLog>(this, &TCoverPointB::Info);
    // The callback captures the block and reads its paddocks when it runs, so it must not run
    // before FPaddocks is made at the end of this constructor. It lists the paddocks' own logs by
    // pointer and copies none.
    FCovers->SetOnBuildPaddocks([this](TCoverLogList& list) {
        list.Clear();
        TPaddockList& paddocks = Paddocks().List();
        for (int i = 0; i < paddocks.Count(); ++i) list.Add(&paddocks.GetPaddock(i)->Covers());
    });
    FCrops = std::make_unique<TCropList>(this);
    FDecay = std::make_unique<TDecayList>(this);
    FFertilisers = std::make_unique<TFertiliserList>(this);
    FIrrigation = std::make_unique<TIrrigationList>(this);

    SetInitialControl(1.0f);
    // A negative percentage means not chosen yet; initialPct replaces it with the pasture type's
    // figure on first request.
    FInitialPctGreen.SetValue(-1.0f);
    FInitialPctDead.SetValue(-1.0f);

    FModelPeriods = std::make_unique<TModelPeriodList>(this);
    FModelPeriods->FollowTouches(&resultsTouchCount);
    FModelPeriods2 = std::make_unique<TModelPeriodList>(this);
    FModelPeriods2->FollowTouches(&resultsTouchCount);
    FModelPeriods2->SetOnFill([this](TPeriodList& list) { FillModelPeriods2(list); });
    FModelState = std::make_unique<TModelState>(this);
    PostModel();

    FNitrogen = std::make_unique<TNitrogenList>(this);
    FOverseer = std::make_unique<TOverseerBlockFields>(this);

    TFarm* farm = dynamic_cast<TFarm*>(Farm());
    if (farm) {
        TPastureTypeList& types = farm->PastureTypes();
        FPastureType.SetDataList(&types);
        // The second pasture type is the default. With fewer than two types the reference stays
        // unset, and the methods that need a type fall back to plain values.
        if (types.Count() >= 2) SetPastureType(types.GetItem(1));
    }

    FPGROld = std::make_unique<TMonthlySingle>(this);
    // Each month can hold three parts beside its single value, which older files need.
    FPGROld->SetSubCount(3);
    FPGRDaily = std::make_unique<TDailySingle>(this);
    FPGRDaily->SetCarryFwd(false);

    FStockPeriods = std::make_unique<TStockPeriodList>(this);
    FStockPeriods->FollowTouches(&resultsTouchCount);
    FStockPeriods->SetAreaSource(this);
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });

    if (farm) {
        TUtilisationList& patterns = farm->Utilisations();
        FUtilisation.SetDataList(&patterns);
        // The pattern is looked up by name first; if it was renamed or removed, the first one in
        // the list serves, and an empty list leaves the reference unset.
        if (TStoreObject* dairy = patterns.FindByName("Dairy Default"))
            SetUtilisation(dairy);
        else if (patterns.Any())
            SetUtilisation(patterns.GetItem(0));
    }

    FPaddocks = std::make_unique<TPaddockData>(this);
}

TPastoralBlock::~TPastoralBlock() = default;

// Built on first request. The other methods test FLandPeriods directly instead of calling this, so
// that touching or refreshing a block does not create a set nobody has asked for.
TLandPeriodListSet& TPastoralBlock::landPeriods() const {
    if (!FLandPeriods) {
        auto* self = const_cast<TPastoralBlock*>(this);
        FLandPeriods = std::make_unique<TLandPeriodListSet>(self);
        FLandPeriods->FollowTouches(&resultsTouchCount);
        FLandPeriods->SetOnFill([self](TPeriodList& list) { self->FillLandPeriods(list); });
    }
    return *FLandPeriods;
}

const ChildTable& TPastoralBlock::Children() {
    static const ChildTable table(
        TBlock::Children(),
        {{"PGRDaily", 1, &ChildOf<&TPastoralBlock::FPGRDaily>},
         {"PastureType", 2, &ChildOf<&TPastoralBlock::FPastureType>},
         {"Utilisation", 3, &ChildOf<&TPastoralBlock::FUtilisation>},
         {"CtrlPriority", 4, &ChildOf<&TPastoralBlock::FCtrlPriority>},
         {"OldPaddocks", 5,
          [](TUndoObject& o) -> TUndoObject* {
              auto& block = static_cast<TPastoralBlock&>(o);
              // This entry and the Paddocks entry lead to the same list. While the flag is up this
              // one answers null, so a walk over the children meets the paddocks once.
              if (block.m_oldPaddocksReadLater) return nullptr;
              return &block.FPaddocks->List();
          }},
         {"Crops", 6, &ChildOf<&TPastoralBlock::FCrops>},
         {"Nitrogen", 7, &ChildOf<&TPastoralBlock::FNitrogen>},
         {"InitialControl", 8, &ChildOf<&TPastoralBlock::FInitialControl>},
         {"InitialPctGreen", 9, &ChildOf<&TPastoralBlock::FInitialPctGreen>},
         {"InitialPctDead", 10, &ChildOf<&TPastoralBlock::FInitialPctDead>},
         {"Overseer", 11, &ChildOf<&TPastoralBlock::FOverseer>},
         {"PGRComment", 12, &ChildOf<&TPastoralBlock::FPGRComment>},
         {"Area", 13, &ChildOf<&TPastoralBlock::FArea>},
         {"InitialFarmlet", 14, &ChildOf<&TPastoralBlock::FInitialUnit>},
         {"Paddocks", 15, &ChildOf<&TPastoralBlock::FPaddocks>},
         {"OldBlockType", 16, &ChildOf<&TPastoralBlock::FOldBlockType>},
         {"LifetimeID", 24, &ChildOf<&TPastoralBlock::FLifetimeID>},
         {"SortIndex", 25, &ChildOf<&TPastoralBlock::FSortIndex>},
         {"Decay", 26, &ChildOf<&TPastoralBlock::FDecay>},
         // Kept only in the legacy form before; stored here so that an ordinary save keeps them.
         {"Irrigation", IrrigationID, &ChildOf<&TPastoralBlock::FIrrigation>},
         {"Fertilisers", FertilisersID, &ChildOf<&TPastoralBlock::FFertilisers>},
         // Block covers typed in were once not stored, and snapshots and undo passed them by.
         {"Covers", CoversID, &ChildOf<&TPastoralBlock::FCovers>}});
    return table;
}

std::string TPastoralBlock::Caption() const {
    const TPlan* plan = owningPlan();
    return (plan ? plan->Caption() : std::string()) + " : " + Name();
}

void TPastoralBlock::SetArea(float area) {
    // The block's own area is stored before the paddocks share it out; paddocks that are no longer
    // the default division keep their areas.
    TBlock::SetArea(area);
    FPaddocks->SetArea(area);
}

void TPastoralBlock::SetPastureType(TUndoObject* pastureType) {
    // Setting the same type again returns here, which spares the dairy enterprises a needless
    // touch.
    if (pastureType == FPastureType.Reference()) return;
    FPastureType.SetReference(pastureType);
    touchDairyEnterprises();
}

void TPastoralBlock::SetUtilisation(TUndoObject* utilisation) {
    if (utilisation == FUtilisation.Reference()) return;
    FUtilisation.SetReference(utilisation);
    touchDairyEnterprises();
}

void TPastoralBlock::touchDairyEnterprises() {
    TPlan* plan = owningPlan();
    // A block that is not in a plan has no enterprises to mark.
    if (!plan) return;
    TEnterpriseList& enterprises = plan->Enterprises();
    for (int i = 0; i < enterprises.Count(); ++i)
        if (enterprises.GetEnterprise(i)->Species() == TSpecies::spDairy)
            enterprises.GetEnterprise(i)->TouchAll();
}

void TPastoralBlock::SetInitialControl(float control) {
    // Steps below 0.0005 are ignored: with 1 stored, 0.9997 does nothing. A value outside 0 to 1,
    // such as 1.5, or a NaN is not stored but still sends a change notice.
    if (std::fabs(control - FInitialControl.Value()) < 0.0005f) return;
    if (control >= 0.0f && control <= 1.0f)
        FInitialControl.SetValue(control);
    else
        Change();
}

float TPastoralBlock::initialPct(TUndoSingle& stored, bool green) {
    // Zero counts as a chosen value; just the negative start value goes on to the pasture type.
    if (stored.Value() >= 0.0f) return stored.Value();
    auto* type = dynamic_cast<TPastureType*>(PastureType());
    // Nothing is stored here, so a type set later can still supply the figure.
    if (!type) return 0.0f;
    const TMonth* first = Cal()->Run()->Months().First();
    // The figure belongs to the first month of the run; a run without months uses month 1.
    const int month = first ? first->Month() : 1;
    TPastureTarget& target = type->Controlled();
    // Storing the figure fixes it: a later change of pasture type or of the run's first month no
    // longer alters the initial composition.
    stored.SetValue(green ? target.GetGreen(month, 0) : target.GetDead(month, 0));
    return stored.Value();
}

float TPastoralBlock::InitialPctGreen() {
    return initialPct(FInitialPctGreen, true);
}

float TPastoralBlock::InitialPctDead() {
    return initialPct(FInitialPctDead, false);
}

bool TPastoralBlock::EditDecay() const {
    auto* type = dynamic_cast<TPastureType*>(PastureType());
    return type && type->EditDecay();
}

float TPastoralBlock::GetControlPct(float cover, float pct) const {
    auto* type = dynamic_cast<TPastureType*>(PastureType());
    if (!type) return pct;
    const float control = type->CtrlPct(cover);
    // The lower of the two wins: a control of 60 cuts 80 to 60 and leaves 50 alone. A block
    // without a pasture type gives the percentage back as it came.
    return control < pct ? control : pct;
}

void TPastoralBlock::setInitialPct(TUndoSingle& edited, TUndoSingle& other, float pct) {
    // Written as the range it must lie in, so that a value that is not a number is refused too.
    if (std::fabs(pct - edited.Value()) < 0.05f || !(pct >= 0.0f && pct <= 100.0f)) return;
    edited.SetValue(pct);
    // Green and dead may not pass 100 together, and the other part gives way. With 70 green and 20
    // dead, setting green to 90 makes stem -10, so dead drops to 10.
    const float stem = 100.0f - (edited.Value() + other.Value());
    if (stem < 0.0f) other.SetValue(other.Value() + stem);
}

void TPastoralBlock::SetInitialPctGreen(float pct) {
    setInitialPct(FInitialPctGreen, FInitialPctDead, pct);
}

void TPastoralBlock::SetInitialPctDead(float pct) {
    setInitialPct(FInitialPctDead, FInitialPctGreen, pct);
}

float TPastoralBlock::InitialCover() const {
    return FPaddocks->List().InitialCover();
}

float TPastoralBlock::InitialPctStem() {
    // Stem is what remains and is not stored. Asking for it can fill the green and dead figures
    // from the pasture type, which is why the method is not const.
    return 100.0f - (InitialPctGreen() + InitialPctDead());
}

void TPastoralBlock::SetPGRTemp(std::unique_ptr<TDailySingle> series) {
    // The block takes ownership; the series held before is destroyed, and a null pointer just
    // clears it.
    FPGRTemp = std::move(series);
}

void TPastoralBlock::Touch() {
    // An explicit touch reaches all four lists, whereas Change marks just the land periods and the
    // second model results.
    if (FLandPeriods) FLandPeriods->Touch();
    FModelPeriods2->Touch();
    FStockPeriods->Touch();
    FModelPeriods->Touch();
}

void TPastoralBlock::Change() {
    // A quiet write (the model's initial composition) changes no result; a suspended change
    // touches when it is passed on.
    if (!Suppressed() && !Suspended()) {
        if (FLandPeriods) FLandPeriods->Touch();
        // The constructor sets fields before this list exists, so a change can arrive while the
        // pointer is still null.
        if (FModelPeriods2) FModelPeriods2->Touch();
    }
    TBlock::Change();
}

void TPastoralBlock::RefreshSets() {
    if (FLandPeriods) FLandPeriods->RefreshSets();
    FModelPeriods2->RefreshSets();
}

// Stored forms ---------------------------------------------------------------------------------

void TPastoralBlock::afterRead() {
    // Runs after the whole body is in, because the crops, nitrogen and irrigation look up paddocks
    // that may be stored after them.
    ResolvePastureType();
    ResolveUtilisation();
    FCrops->ResolvePaddocks();
    FNitrogen->ResolvePaddocks();
    FIrrigation->ResolvePaddocks();
}

void TPastoralBlock::ReadStream2(MemoryStream& s) {
    {
        // The paddocks are stored twice: on their own (OldPaddocks) and in the Paddocks entry.
        const ScopedAssign once(
            m_oldPaddocksReadLater,
            TaggedEntryReadAgainLater(s, BlockOldPaddocksEntry, BlockPaddocksEntry,
                                      PaddockDataListEntry));
        // If the stream holds the list again further on, the flag hides OldPaddocks and the later
        // copy fills the list. If it does not, the flag stays down and OldPaddocks is read as
        // usual.
        TBlock::ReadStream2(s);
    }
    // Outside the inner scope, so the flag has its former value again before anything is resolved.
    afterRead();
}

// Either walk twice over a subtree leaves what one leaves: the visit through OldPaddocks is left
// out.
void TPastoralBlock::SaveSnapshot() {
    const ScopedAssign once(m_oldPaddocksReadLater, true);
    TBlock::SaveSnapshot();
}

void TPastoralBlock::Purge(double before) {
    const ScopedAssign once(m_oldPaddocksReadLater, true);
    TBlock::Purge(before);
}

char TPastoralBlock::ReadJSON(MemoryStream& s) {
    const char end = TBlock::ReadJSON(s);
    afterRead();
    return end;
}

// The children's legacy bodies go through the farm's legacy body access, so that tests can stand
// in for those whose classes are not built yet.
void TPastoralBlock::WriteStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto write = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Write(field, child, s);
    };
    // This is the word that ReadStream skips for versions above 6302. The order from here to the
    // area must match the path ReadStream takes for the newest version, as the body carries no
    // tags to find a field by.
    s.WriteInt32(0);
    TStoreObject::WriteStream(s);
    FPGRDaily->WriteStream(s);
    FPastureType.WriteStream(s);
    FUtilisation.WriteStream(s);
    FCtrlPriority.WriteStream(s);
    write("FCrops", *FCrops);
    write("FNitrogen", *FNitrogen);
    write("FIrrigation", *FIrrigation);
    write("FConstraints", *FConstraints);
    write("FPaddocks", *FPaddocks);
    FInitialControl.WriteStream(s);
    FInitialPctGreen.WriteStream(s);
    FInitialPctDead.WriteStream(s);
    write("FFertilisers", *FFertilisers);
    FFutureExpansion1.WriteStream(s);
    FFutureExpansion2.WriteStream(s);
    write("FOverseer", *FOverseer);
    FPGRComment.WriteStream(s);
    FArea.WriteStream(s);
}

// Reads the body strictly in stored order. Each version test tells whether a field is present, so
// a wrong bound shifts every later read. A field that an old version lacks keeps its value unless
// a step below derives one.
void TPastoralBlock::ReadStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto read = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Read(field, child, s);
    };
    const std::int16_t version = ReadFileVersion();
    FLifetimeID.Clear();
    // The unused word moved over time: a version 6400 body has it ahead of the base part, a
    // version 5000 body behind it, and a version 6000 body has none.
    if (version > 6302) skipWord(s);
    TStoreObject::ReadStream(s);
    if (version < 5150) skipWord(s);

    // Growth comes in four forms: a daily series above 6501, a monthly series from 6136, twelve
    // plain values from 6112, and half-months before that. The last three pass through FPGROld and
    // are spread over the days.
    if (version > 6501) {
        FPGRDaily->ReadStream(s);
    } else {
        if (version >= 6136) {
            FPGROld->ReadStream(s);
        } else {
            // Half-months 1 and 2 add to index 0, 3 and 4 to index 1. Halves of 20 and 30 give 10
            // + 15 = 25 for the month. The array must start at zero because the halves are added
            // up.
            std::array<float, 12> months{};
            if (version >= 6112) {
                for (float& value : months) value = readSingle(s);
            } else {
                // Half-months: each month is the mean of its two halves.
                for (int i = 1; i <= HalfMonthCount; ++i)
                    months[static_cast<std::size_t>((i + 1) / 2 - 1)] += readSingle(s) / 2.0f;
            }
            // The values have been read by now whether or not a calendar is there to place them,
            // so the stream position stays right. Months outside the run are dropped.
            if (TCalendar* cal = Farm() ? Cal() : nullptr) {
                for (int month = 1; month <= 12; ++month)
                    if (const TMonth* m = cal->Run()->GetCalMonth(month))
                        FPGROld->SetByCode(m->Code(), months[static_cast<std::size_t>(month - 1)]);
            }
        }
        FPGROld->CopyToDaily(*FPGRDaily, 0);
    }

    FPastureType.ReadStream(s);
    // During an import the reference is left as read, and resolving it is not done here.
    if (!FImporting) ResolvePastureType();
    if (version < 6336) {
        // These versions store no utilisation. The second pattern is taken when there is one;
        // otherwise the current reference stays.
        if (TUndoList* patterns = FUtilisation.DataList(); patterns && patterns->Count() > 1)
            FUtilisation.SetReference(patterns->GetItem(1));
    } else {
        FUtilisation.ReadStream(s);
        if (!FImporting) ResolveUtilisation();
    }
    if (version < 5210) skipWord(s);
    FCtrlPriority.ReadStream(s);
    read("FCrops", *FCrops);
    if (version > 5200) read("FNitrogen", *FNitrogen);
    if (version > 6507) read("FIrrigation", *FIrrigation);
    read("FConstraints", *FConstraints);
    if (version < 5210) {
        // The old nitrogen records are not kept, but each must be read to reach the field after
        // it.
        for (int i = 0; i < HalfMonthCount; ++i) {
            TOldNitrogen discarded(nullptr);
            discarded.ReadStream(s);
        }
    }
    if (version > 5140) read("FPaddocks", *FPaddocks);
    // Rebuild replaces the paddock objects, so it has to come before the events look up theirs
    // below. It acts just on lists of exactly 15.
    if (version < 6379) FPaddocks->List().Rebuild();
    FCrops->ResolvePaddocks();
    FNitrogen->ResolvePaddocks();
    FIrrigation->ResolvePaddocks();
    // Older bodies lack these three values; a newly built block then keeps control 1 and the
    // negative percentages, which are filled on request.
    if (version > 6124) {
        FInitialControl.ReadStream(s);
        FInitialPctGreen.ReadStream(s);
        FInitialPctDead.ReadStream(s);
    }
    if (version > 6305) {
        read("FFertilisers", *FFertilisers);
        FFutureExpansion1.ReadStream(s);
        FFutureExpansion2.ReadStream(s);
    }
    if (version > 6366) read("FOverseer", *FOverseer);
    if (version > 6370) FPGRComment.ReadStream(s);
    // Up to 6379 the area is the sum of the paddocks. It is set on the field itself, not through
    // SetArea, which could share it out among the paddocks again.
    if (version > 6379)
        FArea.ReadStream(s);
    else
        FArea.SetValue(FPaddocks->Area());
    // Once the block's area is known, which places and clamps the events.
    if (version < 6204) {
        // Copies are made first, so that they are in the list when positions are given out.
        FCrops->DuplicateWrappedCrops();
        FCrops->SetDefaultMapPositions();
    }
    // Version 6300 places the nitrogen events but not the crops, whose positions are set just
    // below 6204.
    if (version < 6336) FNitrogen->SetDefaultMapPositions();
}

// Year operations ------------------------------------------------------------------------------

void TPastoralBlock::MoveYear(std::int32_t years) {
    // The growth series, the events, the paddocks' cover logs and the decay list shift by the same
    // number of years, so they stay in step with each other.
    FPGRDaily->MoveYear(years);
    FCrops->MoveYear(years);
    FNitrogen->MoveYear(years);
    FPaddocks->List().MoveYear(years);
    FDecay->MoveYear(years);
}

void TPastoralBlock::DropAfter(std::int32_t code) {
    // Months are named by code here, as in DropBefore; the paddocks and their logs are not part of
    // either cut.
    FPGRDaily->DropAfter(code);
    FCrops->DropAfter(code);
    FNitrogen->DropAfter(code);
    FDecay->DropAfter(code);
}

void TPastoralBlock::DropBefore(std::int32_t code) {
    FPGRDaily->DropBefore(code);
    FCrops->DropBefore(code);
    FNitrogen->DropBefore(code);
    FDecay->DropBefore(code);
}

namespace {

// The daily potential growth per farm hectare of a month's third of the second model results.
float secondModelPot2(TModelPeriodList& list, std::int32_t code, std::int32_t subCode) {
    TModelPeriodSet* set = list.GetMonthByCode(code, subCode);
    // A month or third without results counts as no growth, so callers need no test of their own.
    if (!set || set->None()) return 0.0f;
    TModelData& data = set->Data();
    return data.Pasture().Growth().Pot2().GetDailyPer(data.GetFarmArea(TPeriodPos::ppMean));
}

// The daily simple potential growth per farm hectare of a land period.
float simplePotential(const TLandPeriod& period) {
    // Data() cannot be called on a const period, hence the cast; the method just reads from it.
    TLandData& data = const_cast<TLandPeriod&>(period).Data();
    return data.PGRSimple().GetDailyPer(data.GetFarmArea(TPeriodPos::ppMean));
}

}  // namespace

// Builds the block's second results from the plan's. Each plan period is copied whole, then its
// farm area and its two potential growth totals are replaced by the block's share, scaled by how
// the block's simple potential compares with the plan's. Other copied figures remain the plan's.
void TPastoralBlock::FillModelPeriods2(TPeriodList& sender) {
    TFarmData* root = FarmData();
    // Declared out here so that the timing lasts until the method returns; without farm data the
    // fill runs untimed.
    std::optional<TimedTask> task;
    if (root) task.emplace(root->TimeKeeper(), "FillModelPeriods2 (Block)");
    auto& list = static_cast<TModelPeriodList&>(sender);
    // Cleared before the plan is looked for, so a block outside a plan ends with an empty list and
    // not with old periods.
    list.Clear();
    TPlan* plan = GetParentPlan(this);
    if (!plan) return;
    TModelPeriodSet& source = plan->ModelPeriods().AllUnits().All();
    const float area = Area();
    for (int i = 0; i < source.Count(); ++i) {
        TModelPeriod& from = *source.GetPeriod(i);
        TModelPeriod& period = list.Add();
        period.SetStartDate(from.StartDateInt());
        period.SetEndDate(from.EndDateInt());
        // Both end dates count: day 100 to day 109 makes 10 days.
        period.SetDays(from.EndDateInt() - from.StartDateInt() + 1);
        // The two loans cover each use of the periods' data in this pass and are ended in reverse
        // order before the next one.
        TModelDataLoan loan(period);
        TModelDataLoan fromLoan(from);
        period.Data().CopyFrom(from.Data());
        const auto days = static_cast<float>(period.Days());
        const std::int32_t mid = period.MidDate();
        // A ratio of 1 leaves the plan's rate unscaled. It stands when either land period is
        // missing at the middle date or the plan's rate is not above zero, which also avoids a
        // division by zero. A block rate of 60 against 40 gives 1.5.
        float ratio = 1.0f;
        const TLandPeriod* own = LandPeriods().AllUnits().GetByDate(mid);
        const TLandPeriod* planLand = plan->LandPeriods().AllUnits().GetByDate(mid);
        if (own && planLand) {
            const float planRate = simplePotential(*planLand);
            if (planRate > 0.0f) ratio = simplePotential(*own) / planRate;
        }
        TModelData& fromData = from.Data();
        // Taken from the plan's period, since the rates wanted are per hectare of the plan's farm
        // area and not of the block's.
        const float farmArea = fromData.GetFarmArea(TPeriodPos::ppMean);
        const float pot1 = fromData.Pasture().Growth().Pot1().GetDailyPer(farmArea);
        const float pot2 = fromData.Pasture().Growth().Pot2().GetDailyPer(farmArea);
        period.Data().Feed().FarmArea().SetAllTotals(area * days);
        // The daily rate per hectare becomes a total for the block: 30 a day over 10 days, with a
        // ratio of 1.5 and an area of 20, gives 9000.
        period.Data().Pasture().Growth().Pot1().SetTotal(pot1 * days * ratio * area);
        period.Data().Pasture().Growth().Pot2().SetTotal(pot2 * days * ratio * area);
        fromLoan.end();
        loan.end();
    }
    list.RefreshSets();
}

// Stores the growth rates of the current run for Extend to copy from. The series is kept in
// FExtendPGR, and a second call writes its months anew.
void TPastoralBlock::BeforeExtend() {
    if (!FExtendPGR) FExtendPGR = std::make_unique<TMonthlySingle>(this);
    TMonthList& months = Cal()->Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        const std::array<float, 3> thirds = {secondModelPot2(*FModelPeriods2, code, 1),
                                             secondModelPot2(*FModelPeriods2, code, 2),
                                             secondModelPot2(*FModelPeriods2, code, 3)};
        // Equal thirds go in as one monthly value: 40, 40, 40 is stored once. Unequal ones, such
        // as 40, 45, 50, go in under parts 1 to 3, and Extend tells the two cases apart by those
        // parts.
        if (thirds[0] != thirds[1] || thirds[1] != thirds[2]) {
            for (int k = 1; k <= 3; ++k)
                FExtendPGR->SetByCode1(code, k, thirds[static_cast<std::size_t>(k - 1)]);
        } else {
            FExtendPGR->SetByCode(code, thirds[0]);
        }
    }
}

void TPastoralBlock::Extend(std::int32_t months) {
    // Without a template there is nothing to copy, and the block stays as it is.
    if (!FExtendTemplate) return;
    TPastoralBlock& source = *FExtendTemplate;
    // Covers a template that has not recorded its growth yet; an existing record is used as it
    // stands.
    if (!source.FExtendPGR) source.BeforeExtend();
    const TMonthlySingle& pgr = *source.FExtendPGR;
    FDecay->Extend(*source.FDecay, months);
    TMonthList& run = Cal()->Run()->Months();
    TMonthRange& sourceRun = *source.Cal()->Run();
    // With 24 months in the run and 12 to fill, the loop covers indexes 12 to 23. The lower bound
    // of 0 holds when more months are asked for than the run has.
    for (int i = std::max(0, run.Count() - months); i < run.Count(); ++i) {
        const TMonth& month = *run.GetMonth(i);
        // The source month is matched by calendar month, so a May is filled from a May. If the
        // template's run has no second-last one, the month's growth is left as it was.
        const TMonth* from = sourceRun.GetSecondLastByCalMonth(month.Month());
        if (!from) continue;
        const std::int32_t fromCode = from->Code();
        if (pgr.AnyNonZeroSubCodes(fromCode)) {
            for (int k = 1; k <= 3; ++k)
                FPGRDaily->SetDailyByMonth(month.Code(), k, pgr.GetByCode1(fromCode, k));
        } else {
            // Part 0 sets the whole month, against parts 1 to 3 above. A month whose three parts
            // are all zero also comes here.
            FPGRDaily->SetDailyByMonth(month.Code(), 0, pgr.GetByCode(fromCode));
        }
    }
    FCrops->Extend(*source.FCrops, months);
    FNitrogen->Extend(*source.FNitrogen, months);
    // The growth and the events have just changed; a set that was not built yet has nothing to
    // mark.
    if (FLandPeriods) FLandPeriods->Touch();
}

// TOldNitrogen ---------------------------------------------------------------------------------

void TOldNitrogen::ReadStream(MemoryStream& s) {
    // The four values must be read in the order WriteStream puts them. A stored NaN becomes 0, as
    // no previous value is passed.
    TStoreObject::ReadStream(s);
    FArea = readSingle(s);
    FDuration = readSingle(s);
    FRate = readSingle(s);
    FResp = readSingle(s);
}

void TOldNitrogen::WriteStream(MemoryStream& s) {
    TStoreObject::WriteStream(s);
    s.WriteSingle(FArea);
    s.WriteSingle(FDuration);
    s.WriteSingle(FRate);
    s.WriteSingle(FResp);
}

}  // namespace verdane
