#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"
#include "farm/TreeImage.h"
#include "herd/MobRunOptions.h"
#include "stock/StockAccess.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdane {

struct ClassInfo;
class TAllocation;
class TContract;
class TContractPointer;
class TDairyMating;
class TDestMobList;
class TDisposeEvent;
class TEnterprise;
class TEventList;
class TMobClass;
class TMobList;
class TMobState;
class TMobPeriodListSet;
class TPlan;
class TPeriodList;
class TRation;
class TReproSpread;
class TStockClass;
class TStockFinancialPeriodList;
class TStockPeriodListSet;
class THist;
class TVarovizoClass;
class TWedgeMob;

enum class TMobCategory : std::uint8_t { mcDefault = 0, mcFinishing = 1, mcBreeding = 2 };
enum class TOpenState : std::uint8_t { osAged = 0, osBorn = 1, osNone = 2 };
enum class TOwnership : std::uint8_t { osNormal = 0, osGrazedOn = 1, osGrazedOff = 2 };

// One mob: a group of animals of one class that the herd model runs as a unit, with what the
// user plans for it (class, age, names by month, planned gains, events, ownership and grazing
// contracts, opening link, automatic relocation). Abstract: the dairy mob is the only concrete
// mob, and the operations the kinds answer raise the abstract-call error here. Owned by its
// enterprise's mob list; OtherMob points into that list.
class TMob : public TFarmObject, public MobAccess {
public:
    static const ClassInfo& Info;
    explicit TMob(TUndoObject* parent);
    ~TMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'M'; }
    // Touches the result lists and passes the change on; in a long-term plan then touches the
    // mobs that age from this one.
    void Change() override;
    void Touch() { Change(); }

    // The enterprise's caption, " : " and the name.
    std::string Caption() const override;
    // The names over the calendar's display range, successive different names joined by " -> ".
    std::string Name() const override;
    // 'A', 'E', 'F' and 'G' come from the plan; 'H', 'M', 'N' and 'X' average the unit's stock
    // periods' numbers between the days; 'T' 1; others 0.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;

    // The kinds' answers (abstract here).
    virtual void DamBreedChanged() {}
    virtual void RebuildImage(Bitmap& bitmap);
    virtual std::int32_t GetAgeClass(std::int32_t code) const;
    virtual std::int32_t DisplayLwtDecimals() const;
    virtual float DisplayRangeMax() const;
    virtual float IParam() const;
    virtual TSpecies Species() const;
    virtual float UnitsPerBin1() const;
    virtual std::int32_t OverseerClass();
    virtual float GetConceptusWt(double date, std::int32_t pregDay, float pregPct) const;

    // Names.
    std::string LongName() const;
    std::string ReallyLongName() const;
    std::string NameWithPlan() const;
    std::string QualifiedName(bool withFarm, bool withEnterprise, std::int32_t code) const;
    std::string GetEssentialName(std::int32_t code) const;
    TMonthlyString& Names() { return *FNames; }
    const TMonthlyString& Names() const { return *FNames; }
    TMob* Predecessor1() const;
    TMob* Predecessor2() const;

    // Ages in months; a mixed-age mob answers 99.
    float AgeAtYearStart() const;
    float GetAge1(std::int32_t code) const;
    float GetAgeByDate(double date) const;
    double BirthDate() const;
    std::string GetAgeClassLabel(std::int32_t code) const;
    bool GetLivedThroughJuly(std::int32_t code) const;
    bool GetColostrumCountry(std::int32_t code) const;
    // GetColostrumCountry for the display range's first month.
    bool ColostrumCountryAny() const;
    // The age at the opening event when it has a weight and head, else at the first purchase
    // with both; 0 when none has.
    float GetFirstAge() const;

    // Stock classes of the mob's sex by its age at the season start (July).
    TStockClass* GetStockClass1(std::int32_t code) const;
    TStockClass* GetStockClassByDate(double date) const;
    std::string GetNewStockClass(std::int32_t code) const;
    std::string GetClassicStockClass(std::int32_t code) const;
    TVarovizoClass* GetVarovizoClass1(std::int32_t code) const;
    // The classes of the month after the display range; the reporting class counts the season
    // from the display range's first calendar month.
    std::string FinalNewStockClass() const;
    std::string FinalClassicStockClass() const;
    TVarovizoClass* FinalVarovizoClass() const;
    // The default weight of the stock class, scaled by the mature weight over 1300 kg.
    float GetDefaultLwt1(std::int32_t code) const;

    // The class's mature weight times AdjustMatureWt, and its powers; cached until touched.
    float MatureLwt() const;
    float MatureLwt027() const;
    float MatureLwt073() const;
    float MatureLwt075() const;
    void TouchMatureLwts() override;
    TMobClass& MobClass() override { return *FMobClass; }
    const TMobClass& MobClass() const { return *FMobClass; }
    float LwtTolerance() const;

    // Presence. Queries of mob periods fill the whole-mob list first.
    // Animals in some run period (or an opening number), or any head sold or transferred out.
    bool Any() const;
    bool AnyDisplay() const;
    // Animals in the twelve months ending with the run's last month, respectively the twelve
    // before those.
    bool AnyInFinalYear() const;
    bool AnyInPrevFinalYear() const;
    // No wedge animals, no opening head and no head bought, transferred in or weaned in over
    // the display range.
    bool Empty() const;
    bool HasConceptus() const;
    // A lactating display period after the first.
    bool HasLactation() const;
    // The cow model runs the mob in the month: its numbers come from the wedge, or it is a
    // dairy heifer mob whose first period of the month is in cow-model status (the second case
    // alone for ...1).
    bool GetZevareCountry(std::int32_t code, bool IsOffset) const;
    bool GetZevareCountry1(std::int32_t code) const;
    // For the display range's last month, respectively (All) its first.
    bool ZevareCountryAny() const;
    bool ZevareCountryAny1() const;
    bool ZevareCountryAll() const;

    // Weights.
    // The previous month's closing weight; 0 for the run's first month or earlier.
    float GetStartLwt1(std::int32_t code) const;
    float GetFirstBodyWt() const;
    std::int32_t GetMonthlyEndNumber(std::int32_t code) const;
    // 0 when the month ends without animals.
    float GetMonthlyEndWeight(std::int32_t code) const;

    // Weight reconciliation over the display range, kg.
    float WRecOpen() const;
    float WRecClose() const;
    float WRecDie() const;
    float WRecChange() const;

    // Money over the display range.
    float AnimalHealthCost() const;
    virtual float Expenses() const;
    virtual float Income() const;
    float Margin() const { return Income() - Expenses(); }

    // The run: steps the mob day by day over the calendar's run range from its opening event,
    // applying its events, and refills the whole-mob period list. An exception passes on after
    // the event sets, the periods and the list set's fill handler are put back in order.
    void RunMob(const TMobRunOptions& options = {});
    // The run of a drag edit: the whole-mob list is marked running for the run and intact
    // after it; a failed run leaves it neither running nor intact, so the next read runs again.
    void RunWhileDragging();
    // A mixed-age dairy mob without an opening link that is mated by an event or by its
    // opening purchase.
    bool NeedsBalancedRepro() const;
    // The last run found nothing to run: the mob held no animals and could be given none (no
    // opening head or matings, no event of its own, no calves recorded to arrive, no numbers
    // from the feed wedge). Such a run makes no periods and no system events, and the mob's
    // money and stock results hold no periods either, so that a mob without animals costs next
    // to nothing whatever the length of the run.
    bool RanIdle() const { return m_ranIdle; }
    // The closing state of the last run, which the next year or the aged-into mob opens with.
    float FinalNumber() const { return FFinalNumber; }
    void SetFinalNumber(float n) { FFinalNumber = n; }
    float FinalWeight() const { return FFinalWeight; }
    float FinalWeightCV() const { return FFinalWeightCV; }
    float FinalBCS() const { return FFinalBCS; }
    float FinalBCSCV() const { return FFinalBCSCV; }
    // Set while default gains are being established; the gain constraint then scales intake.
    bool EstablishingDefaultLwg() const { return FEstablishingDefaultLwg; }
    void SetEstablishingDefaultLwg(bool on) { FEstablishingDefaultLwg = on; }
    // The first day the run handed to UpdateCalvings; 0 before.
    std::int32_t LastWeanDay() const { return FLastWeanDay; }
    // The first mob of the same list that ages from this one; none when no mob does.
    TMob* AgesInto() const;

    // Calvings during the run: the herd's calves of the days first..last written into the
    // calving-out records, the user's actual numbers overriding the herd's; true when the
    // herd's calvings changed, so that the step's start state must be taken again.
    bool UpdateCalvings(TMobState& AState, std::int32_t first, std::int32_t last);
    // After the run: the calving years' destination rules applied and the calves posted into
    // the destination mobs' calving-in records, whose start ages follow.
    void ResolveCalfDestinations();
    // Reproduction queries.
    bool GetCanBeMated(double day) const;
    // 0 for a mixed-age mob, else the birth date plus 12 months.
    double EarliestMateDate() const;
    bool GetCanBeWeaned(double day) const;
    // Over the dairy mating events, the daily mating records falling in the month: their
    // number, respectively their cost (mated matings only).
    std::int32_t GetMatingCount(std::int32_t code) const;
    float GetMatingCost(std::int32_t code) const;
    // Both, in one pass, for every month holding a record; by month code.
    struct MatingMonth {
        std::int32_t code = 0;
        std::int32_t count = 0;
        float cost = 0.0f;
    };
    std::vector<MatingMonth> GetMatingsByMonth() const;

    // Drafting for disposals and dry-offs: picks the animals the event's rules take from the
    // run's herd and records on the event what went; FillSoldCarcass gives the drafted live
    // weights their carcass weights and, for a works sale, its grades.
    void DraftHist(TDisposeEvent& AEvent, TMobState& AState);
    void FillSoldCarcass(TDisposeEvent& AEvent, const THist& AHist, bool IsWorks);

    // Stored values.
    float AdjustMatureWt() const { return FAdjustMatureWt.Value(); }
    // Only 0 to 2 is kept.
    void SetAdjustMatureWt(float factor);
    bool AutoReturn() const { return FAutoReturn.Value(); }
    void SetAutoReturn(bool on) { FAutoReturn.SetValue(on); }
    std::int32_t AutoReturnDays1() const { return FAutoReturnDays1.Value(); }
    std::int32_t AutoReturnDays2() const { return FAutoReturnDays2.Value(); }
    void SetAutoReturnDays1(std::int32_t days) { FAutoReturnDays1.SetValue(days); }
    void SetAutoReturnDays2(std::int32_t days) { FAutoReturnDays2.SetValue(days); }
    TMonthlySingle& Bwg() { return *FBwg; }
    TMonthlySingle& BCSG() { return *FBCSG; }
    TMonthlyBoolean& FixedStartLwt1() { return *FFixedStartLwt1; }
    float GetBwg(std::int32_t code) const { return FBwg->GetByCode(code); }
    float GetBwg1(std::int32_t code, std::int32_t subCode) const {
        return FBwg->GetByCode1(code, subCode);
    }
    float GetBCSG(std::int32_t code) const { return FBCSG->GetByCode(code); }
    void SetBwg(std::int32_t code, float x);
    void SetBwg1(std::int32_t code, std::int32_t subCode, float x);
    // The condition gains do not notify the mob: a caller that needs a new run touches it.
    void SetBCSG(std::int32_t code, float x);
    // Anchors of dragged weight curves: months whose opening live weight the user fixed. They
    // do not notify the mob.
    bool GetFixedStartLwt(std::int32_t code) const;
    void SetFixedStartLwt(std::int32_t code, bool fixed);
    void ClearLwtAnchors();
    TMobCategory Category() const { return static_cast<TMobCategory>(FCategory.Value()); }
    // A new category touches the plan's money first.
    void SetCategory(TMobCategory category);
    bool HasCapitalValue() const { return FHasCapitalValue.Value(); }
    void SetHasCapitalValue(bool on) { FHasCapitalValue.SetValue(on); }
    bool MixedAge() const { return FMixedAge.Value(); }
    void SetMixedAge(bool on) { FMixedAge.SetValue(on); }
    bool Finishing() const { return FFinishing.Value(); }
    void SetFinishing(bool on) { FFinishing.SetValue(on); }
    std::int32_t StartAge() const { return FStartAge.Value(); }
    void SetStartAge(std::int32_t months) { FStartAge.SetValue(months); }
    bool WeanedThisYear() const { return FWeanedThisYear.Value(); }
    std::int32_t WeanedWeeks() const { return FWeanedWeeks.Value(); }
    TOpenState OpenState() const { return static_cast<TOpenState>(FOpenState.Value()); }
    // Ageing from another mob makes the mob not mixed-age.
    void SetOpenState(TOpenState state);
    // The aged-from mob's name for osAged, "None" for osNone, empty for osBorn. Writing "None"
    // opens with nothing and forgets the other mob; any other text ages from the first other
    // mob of the list with that name, whose sex and dam breed the mob then takes.
    std::string OpenStateAsString() const;
    void SetOpenStateAsString(std::string_view text);
    TMob* OtherMob() const;
    void SetOtherMob(TMob* mob);
    TUndoObjectPointer& OtherMobRef() { return FOtherMob; }
    TEventList& Events() const { return *FEvents; }
    const TEventList* EventsIfAny() const { return FEvents.get(); }
    TOwnership Ownership() const { return static_cast<TOwnership>(FOwnership.Value()); }
    // A new ownership forgets the grazing-on contract and redraws the tree icon.
    void SetOwnership(TOwnership ownership);
    // The mob's numbers come from its wedge groups: its own flag, while its farm allows the wedge.
    bool WedgeNumbers() const;
    void SetWedgeNumbers(bool on) { FWedgeNumbers.SetValue(on); }
    TWedgeMob& Wedge() const { return *FWedge; }
    // The half-month rations of older files, CalHm 1 to 24.
    TRation& Ration(int calHm) const { return *FRations.at(static_cast<std::size_t>(calHm - 1)); }
    TDestMobList& CalvingMobCowsNotUsed() const { return *FCalvingMobCowsNotUsed; }
    TDestMobList& CalvingMobFemaleNotUsed() const { return *FCalvingMobFemaleNotUsed; }
    TDestMobList& CalvingMobMaleNotUsed() const { return *FCalvingMobMaleNotUsed; }
    // The planned start of calving of the calving year's mating, or of the mating the year would
    // get when it has none (which is not added).
    std::int32_t GetPSC(std::int32_t year);
    // A female mob whose mating of the calving year exists and is mated.
    bool GetMated(std::int32_t year) const;
    // The planned start of calving of the earliest calving year of the display range, "dd mmm".
    std::string BirthDateAsString();

    // The contracts it is grazed on and off under; none when empty. Setting is undoable and a
    // contract also gives the reference its kind.
    TContract* ContractOn() const;
    void SetContractOn(TContract* contract);
    TContract* ContractOff() const;
    void SetContractOff(TContract* contract);
    TContractPointer& ContractOnRef() const { return *FContractOn; }
    TContractPointer& ContractOffRef() const { return *FContractOff; }

    TEnterprise* Enterprise() const;
    TMobList* ParentList() const;
    // A negative stored value reads as 0; writing touches the allocation.
    std::int32_t InitialUnit() const;
    void SetInitialUnit(std::int32_t unit);
    // A farm unit was deleted: the mob and its unit moves go to unit 0 from it, down by one from
    // later units.
    void AdjustForUnitDeletion(std::int32_t unit);
    TAllocation& Allocation() const { return *FAllocation; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // Result lists, filled on first read; not stored. The stock lists' area source is the plan.
    // The mob-period lists fill per farm unit from the whole-mob list; the whole-mob list is
    // filled by the herd run.
    TMobPeriodListSet& MobPeriods() const { return *FMobPeriods; }
    TStockPeriodListSet& StockPeriods() const { return *FStockPeriods; }
    TStockFinancialPeriodList& FinancialPeriods() const { return *FFinancialPeriods; }
    // The views of the mob's matings and calvings by calving year; touched by every change
    // that reaches the mob, since they point at its calving records and mating spreads.
    TReproSpread& ReproSpread() const { return *FReproSpread; }
    void TouchFinancial();
    void TouchAllExceptMobPeriods();
    // The fill handlers of StockPeriods and FinancialPeriods (MobResultFills.cpp): stock
    // periods one per whole-mob period, each branch from that period and the next; stock money
    // per run month from the month's periods and the mob's events, split by the plan's sharing
    // scheme. A list for a farm unit (0 to 999) the mob never enters stays empty.
    void FillStockPeriods(TPeriodList& sender);
    void FillFinancialPeriods(TPeriodList& sender);
    // The dump-only children after the base's: "StockPeriods" (filled first, with the plan's
    // model periods run and their pasture quality given to the stock) and "FinancialPeriods"
    // (filled first).
    int ChildCountEx() const override;
    TJSONObject* GetChildEx(int i) const override;
    std::string GetChildNameEx(int i) const override;

    // Links between mobs, for the cluster run.
    // Keeps the planned gains as they are (the copy keeps no undo history), so that each pass
    // of a cluster run starts from them rather than from those the last pass constrained.
    void SaveBWGs();
    // Puts the kept gains back with the mob's change notice suppressed.
    void RestoreBWGs();
    // The mob is other, or reaches it through its opening links.
    bool GetDependsOn(const TMob* other) const;
    // As GetDependsOn, and also where a mob of the chain takes a transfer from other.
    bool GetDependsOn1(const TMob* other) const;
    // Other has a transfer out whose resolved destination is this mob.
    bool HasTransfersFromMob(const TMob* other) const;
    // Long-term plans only: the mob is the target, or its numbers reach the target through the
    // mobs ageing from it or its transfers out after the day whose rule is not a fixed number.
    // With fix, each such transfer becomes a fixed number of what it sold last, with a comment
    // saying so, and no longer counts.
    bool AffectsNumbersOf(const TMob* target, std::int32_t day, bool fix);

    // Year operations of the farm (MobYears.cpp).
    // Moves every month-coded value and date by whole years: gains, condition gains, names,
    // events (new UIDs), anchors and the wedge.
    virtual void MoveYear(std::int32_t years);
    // Dropping the first year, in three steps: marks the drop (the matings before the code are
    // carried by the farm through the month opening); removes names, gains, anchors, the
    // bring-backs on the new first day and the calving records before the code; ends the drop.
    void DropBefore1(std::int32_t code);
    void DropBefore2(std::int32_t code);
    void DropBefore3(std::int32_t code);
    bool DroppingFirstYear() const { return FDroppingFirstYear; }
    // Removes gains, anchors, events and calving records after the code.
    void DropAfter2(std::int32_t code);
    // After the run range grew by the months at its end: each new month takes the template's
    // gain, pasture intake, feed lines and (when the names meet) name of the same calendar month
    // a year earlier, and the events extend. Nothing without a template.
    void Extend(std::int32_t months);
    // Picks the template among the source plan's mobs of the mob's species; none when no stage
    // finds one.
    void SetDefaultExtendMob(TPlan& source);
    void SetDefaultExtendMobFromEnterprise(TEnterprise& source);
    // Takes the other mob's gains, names and anchors up to this mob's last run month.
    void CopyArraysByMonth(TMob& other);
    // The closing state of the last run becomes the opening state, the matings a year back.
    void Wrap();
    void ConvertMatings() {}

    // Run state.
    std::int32_t TreeViewCount() const { return FTreeViewCount; }
    void SetTreeViewCount(std::int32_t count) { FTreeViewCount = count; }
    // The mob of the plan before an extension that this one continues; none outside one.
    TMob* ExtendTemplate() const { return FExtendTemplate; }
    void SetExtendTemplate(TMob* mob) { FExtendTemplate = mob; }
    bool HasNewMating() const { return FHasNewMating; }
    void SetHasNewMating(bool on) { FHasNewMating = on; }
    bool Unstable() const { return FUnstable; }
    // A new value marks the farm root's tree changed and touches the icon.
    void SetUnstable(bool on);
    // Unstable, in a long-term plan.
    bool DisplayUnstable() const;
    TTreeImage& Image() { return FImage; }
    void RebuildIcons() { FImage.Touch(); }
    // Shown in the display range: when it covers the run or the periods are stale; when a
    // display period holds animals; not when only periods outside it do and it has no
    // transactions.
    bool Visible() const;
    // A female mob whose events hold a lactation.
    bool IsLactatingCows() const;
    // Default planned gains in every run month: by age for a dairy mob; for any other species
    // UnitsPerBin1, which one forced run with the gain constraint for default gains settles.
    void InitialiseLwgs();

    // Editing (MobEdits.cpp).
    // Animals in the month and, after the display range's first month, none in the month
    // before.
    bool GetFreshStock(std::int32_t code) const;
    // Empties the list, then adds the names of the mobs this one may age from (other mobs of
    // the list that do not depend on it, are not mixed-age, are of its sex and that no other
    // mob ages from), then "None".
    void FillOpenStateMenu(std::vector<std::string>& names) const;
    // When another mob of the list has this one's name at the run's first month, that name
    // becomes its stem (trailing spaces and digits dropped) followed by the first free " 2",
    // " 3", ...
    void MakeNameUnique();
    // No animals, no wean-in and no transfer in.
    bool CanBeDeleted() const;
    // Fits the planned gain of the month (subCode 0) or of a third (1 to 3) to a daily intake
    // per head: steps of 0.5, 0.1 and 0.01 kg a day, each raising the gain while the intake
    // exceeds the modelled demand, else lowering it while the intake is below; a step that
    // leaves the gain unchanged at 0.001 (a third: 0.01) after the run ends the fit.
    void SetBWGFromIntake(float intake, std::int32_t code, std::int32_t subCode);
    // Drags the opening live weight of a month: from the gain backup, the gap to the target is
    // spread as a daily rate over the months from the anchor before it (a month with fresh
    // stock or a fixed opening weight, else the display's first month); nothing changes when
    // the next anchor after it is a fixed opening weight. On the run's and display's first
    // month the opening event takes the target. The dairy mob's solve-for choices are cleared
    // however it ends.
    void SetTargetLwt(std::int32_t code, float target);
    // Drags the closing live weight of a month through its month gain: up to three rounds (one
    // for a dairy mob), ending at once within 10^-(1 + DisplayLwtDecimals).
    void SetTargetLwt2(std::int32_t code, float target);
    // Drags the closing condition score of a month through its condition gain, dairy mobs only:
    // up to three rounds, ending at once within 0.01.
    void SetTargetBCS2(std::int32_t code, float target);
    // The live weight of the month's purchases and transfers in of its first day, and of the
    // opening event in the run's first month.
    void SetTargetLwt3(std::int32_t code, float weight);
    // Raises the month gain by the gap to the closing weight over the month's days; a negative
    // weight is ignored.
    void SetMonthlyEndWeight(std::int32_t code, float weight);
    // Old files' values kept for the farm-level conversion that runs the herd: the death
    // percentage of files before 6109 and whether the planned gains still include the
    // conceptus (before 6120).
    std::optional<std::int32_t> LegacyDeathPercent() const { return m_legacyDeathPercent; }
    bool LegacyGainsIncludeConceptus() const { return m_legacyGainsIncludeConceptus; }
    // Once the farm-level step converted them.
    void ForgetLegacyValues() {
        m_legacyDeathPercent.reset();
        m_legacyGainsIncludeConceptus = false;
    }

    // The three passes of resolving the transfers of the open farms, each over every mob before
    // the next: transfers in lose their resolved mark; transfers out find or make their
    // destination's transfer in and mark it; transfers in of another mob of the same scenario
    // that no transfer out marked are deleted, since their transfer out makes them again.
    void MarkTransfersIn();
    void ResolveTransfersOut();
    void ResolveTransfersIn();

    void Undo(double backTo) override;
    // Also frees the result lists' periods; they are filled again on the next read.
    void RecoverMemory() override;
    void ReadStream2(MemoryStream& s) override;
    // The gains before the month before the run are dropped first; the size states what that
    // write holds.
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // The season month of a code (July 1 ... June 12).
    static std::int32_t seasonMonth(std::int32_t code);
    TStockClass* stockClassAt(float age, std::int32_t seasonMonthNumber) const;
    TVarovizoClass* varovizoClassAt(std::int32_t code, std::int32_t seasonMonthNumber) const;
    std::int32_t monthAfterDisplay() const;

private:
    void computeMatureLwts() const;
    // The calving year's mating, found or made once per run.
    TDairyMating& runMating(std::int32_t year);
    void readLegacyOwnership(MemoryStream& s);

    // First, so that they exist for every change notice of the values below.
    std::unique_ptr<TMobPeriodListSet> FMobPeriods;
    std::unique_ptr<TStockPeriodListSet> FStockPeriods;
    std::unique_ptr<TStockFinancialPeriodList> FFinancialPeriods;
    std::unique_ptr<TReproSpread> FReproSpread;
    TUndoSingle FAdjustMatureWt;
    // Before FEvents: the opening purchase made with the event list reads the mature weight.
    mutable float FMatureLwt = -1;
    mutable float FMatureLwt027 = -1;
    mutable float FMatureLwt073 = -1;
    mutable float FMatureLwt075 = -1;
    TUndoBoolean FAutoReturn;
    TUndoInteger FAutoReturnDays1;
    TUndoInteger FAutoReturnDays2;
    std::unique_ptr<TMonthlySingle> FBwg;
    std::unique_ptr<TMonthlySingle> FBwgStore;
    std::unique_ptr<TMonthlySingle> FBCSG;
    TUndoByte FCategory;
    TUndoInteger FPAMID;
    std::unique_ptr<TMonthlyBoolean> FFixedStartLwt1;
    TUndoBoolean FHasCapitalValue;
    TUndoBoolean FMixedAge;
    TUndoBoolean FFinishing;
    std::unique_ptr<TMobClass> FMobClass;
    TUndoInteger FStartAge;
    TUndoBoolean FWeanedThisYear;
    TUndoInteger FWeanedWeeks;
    std::unique_ptr<TMonthlyString> FNames;
    TUndoByte FOpenState;
    TUndoObjectPointer FOtherMob;
    std::unique_ptr<TEventList> FEvents;
    TUndoByte FOwnership;
    std::unique_ptr<TContractPointer> FContractOn;
    std::unique_ptr<TContractPointer> FContractOff;
    std::unique_ptr<TDestMobList> FCalvingMobCowsNotUsed;
    std::unique_ptr<TDestMobList> FCalvingMobFemaleNotUsed;
    std::unique_ptr<TDestMobList> FCalvingMobMaleNotUsed;
    std::unique_ptr<TWedgeMob> FWedge;
    TUndoBoolean FWedgeNumbers;
    TUndoInteger FInitialUnit;
    TLifetimeID FLifetimeID;
    std::unique_ptr<TAllocation> FAllocation;

    std::int32_t FTreeViewCount = 0;
    TMob* FExtendTemplate = nullptr;
    bool FHasNewMating = false;
    float FFinalNumber = 0;
    float FFinalWeight = 0;
    float FFinalWeightCV = 0;
    float FFinalBCS = 0;
    float FFinalBCSCV = 0;
    bool FEstablishingDefaultLwg = false;
    bool FDroppingFirstYear = false;
    std::int32_t FLastWeanDay = 0;
    // While a run lasts, the matings UpdateCalvings found by calving year: the run adds events
    // but never deletes one, so they stay valid until it ends.
    std::vector<std::pair<std::int32_t, TDairyMating*>> m_runMatings;
    bool m_keepsRunMatings = false;
    bool m_ranIdle = false;
    bool FUnstable = false;
    TTreeImage FImage;
    std::optional<std::int32_t> m_legacyDeathPercent;
    bool m_legacyGainsIncludeConceptus = false;
    std::vector<std::unique_ptr<TRation>> FRations;
};

}  // namespace verdane
