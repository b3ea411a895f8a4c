#pragma once

#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "Common/UndoValues.h"
#include "herd/CalvingUtil.h"
#include "herd/Mob.h"
#include "pasture/SolutionPoint.h"
#include "stock/BreedObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace verdane {

struct ClassInfo;
class Bitmap;
class TAutoDryOff;
class TAutoRelocateList;
class TBreedingValue;
class TCalvingIn;
class TCalvingOut;
class TDairyIntake;
class TFarm;
class TDairyMating;
class TMatingHistory;
class TMobMilk;
class TNewDryOff;
class TZevareCache;
class TZevareData;
class TZevareSolver;

enum class TZevareSolveFor : std::uint8_t;

// The dairy mob, the one concrete mob, made for every mob of a plan whatever its species: the
// herd's breeding values, its diet, calving records and calving-year settings, bobby-calf sales,
// daily milk-solids targets with their lock, the cow model's solve-for choice, the automatic
// dry-off settings and its share of the farm's milk. Children 29-54 follow the mob's.
class TDairy : public TMob {
public:
    static const ClassInfo& Info;
    explicit TDairy(TUndoObject* parent);
    ~TDairy() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The mob's change, then the birth weight is forgotten (not while constructing).
    void Change() override;
    void DamBreedChanged() override;
    std::int32_t GetAgeClass(std::int32_t code) const override;
    std::int32_t DisplayLwtDecimals() const override { return 0; }
    float DisplayRangeMax() const override { return 1000; }
    float IParam() const override { return 1.0f / 2400.0f; }
    TSpecies Species() const override { return TSpecies::spDairy; }
    float UnitsPerBin1() const override { return 10.0f; }
    // By sex and age at the first display month; a heifer mob of lactating cows takes the next
    // milking-herd number instead (0, 1, then 2 for every later one).
    std::int32_t OverseerClass() override;
    float GetConceptusWt(double date, std::int32_t pregDay, float pregPct) const override;
    // Also moves the intake, the calving records and the milk-solids targets.
    void MoveYear(std::int32_t years) override;
    // The 16 x 16 cow of the tree: red outline while the display is unstable, filled by
    // ownership.
    void RebuildImage(Bitmap& bitmap) override;

    TBreedingValue& BV() const { return *FBV; }
    TZevareSolver& Zevare() const { return *FZevare; }
    TDairyIntake& Intake() const { return *FIntake; }
    TBreedObject& MateSireBreedNotUsed() { return FMateSireBreed; }
    TMatingHistory& FinalMatings() const { return *FFinalMatings; }
    TDailySingle& TargetMSTAD() const { return *FTargetMSTAD; }
    TDailySingle& TargetMSOAD() const { return *FTargetMSOAD; }
    bool LockMilkProd() const { return FLockMilkProd.Value(); }
    void SetLockMilkProd(bool on) { FLockMilkProd.SetValue(on); }
    TCalvingIn& CalvingIn() const { return *FCalvingIn; }
    TCalvingOut& CalvingOut() const { return *FCalvingOut; }
    TCalvingUtil& Calving() { return FCalving; }
    const TCalvingUtil& Calving() const { return FCalving; }
    double FirstCalvingDate() const { return FFirstCalvingDate; }
    void SetFirstCalvingDate(double date) { FFirstCalvingDate = date; }
    TAutoDryOff& AutoDryOff() const { return *FAutoDryOff; }
    // The relocations the run's automatic return of calvers makes.
    TAutoRelocateList& AutoRelocate() const { return *FAutoRelocate; }
    // Days from d to the first dry-off to dry dated on or after it; in a long-term farm a
    // mixed-age mob takes a year on from the first one before d; else 0.
    std::int32_t DaysToDryingOff(double d) const;
    TMobMilk& Milk() const { return *FMilk; }
    TZevareCache& TADCache() const { return *FTADCache; }
    TZevareCache& OADCache() const { return *FOADCache; }

    bool SellBobbies() const { return FSellBobbies.Value(); }
    void SetSellBobbies(bool on) { FSellBobbies.SetValue(on); }
    double BobbyDate1() const { return FBobbyDate1.Value(); }
    void SetBobbyDate1(double date) { FBobbyDate1.SetValue(date); }
    double BobbyDate2() const { return FBobbyDate2.Value(); }
    void SetBobbyDate2(double date) { FBobbyDate2.SetValue(date); }
    bool Milkers() const { return FMilkers.Value(); }
    void SetMilkers(bool on) { FMilkers.SetValue(on); }
    float GeneticMeritBrazil() const { return FGeneticMeritBrazil.Value(); }
    void SetGeneticMeritBrazil(float x) { FGeneticMeritBrazil.SetValue(x); }
    std::int32_t AutoDryOffDays() const { return FAutoDryOffDays.Value(); }
    std::int32_t CalvingYearStart() const { return FCalvingYearStart.Value(); }
    // A new start is copied into the calving utility.
    void SetCalvingYearStart(std::int32_t month);
    bool CalvingYearRound() const { return FCalvingYearRound.Value(); }
    // Switching on first sets the start to January; the opening purchase's matings are
    // cleared.
    void SetCalvingYearRound(bool on);

    // The intake's calving month: that of the last mating calving after 200 days before the
    // run start and before the run end (dairy-mating events first, then the opening purchase's
    // matings); 0 when none does.
    void UpdateIntakes();
    // The dairy-mating events in list order, then the matings the opening purchase carries.
    void forEachMating(const std::function<void(const TDairyMating&)>& visit) const;
    // While a run steps through the months, which edit no event but may add some, the matings
    // and dry-offs that every period's cow-model records ask for are listed once, and again
    // whenever the count of events or of the opening purchase's matings changes; otherwise
    // they are found by walking the events.
    void KeepEventLists(bool on);
    // A cow-model record cleared and given the mob's breed, breeding values and age and the
    // farm's region, terrain and temperature; the lactating form works on the solver's record.
    void InitialiseZevareDry(TZevareData& data) const;
    void InitialiseZevareLact(TZevareSolver& zevare) const;
    // The farm as a TFarm (nullptr outside one), cast again only for another object or class:
    // every dairy step asks for it.
    TFarm* DairyFarm() const;

    TZevareSolveFor GetSolveFor(std::int32_t code, std::int32_t subCode) const;
    void SetSolveFor(std::int32_t code, std::int32_t subCode, TZevareSolveFor x);
    void ClearSolveFor();
    void ZevareReset();
    // The opening purchase's live weight times 0.078, cached until the mob changes.
    float BirthWt() const;
    float WeaningWt() const;
    bool IsBobbyCalves() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Turns UseBW off, then writes the children.
    void WriteStream2(MemoryStream& s) override;
    // The JSON and XML forms hold the breeding values as the tagged one does.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    // Copies the calving-year settings into the utility and derives the dry-off days when the
    // stream held no automatic dry-off settings.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // The automatic dry-off's days before calving from the older single setting.
    void deriveAutoDryOffDays();
    // The kept lists, listed again when the counts changed.
    void refreshKeptEvents() const;
    template <class Visit>
    void visitMatings(Visit&& visit) const;
    void afterTaggedRead();

    std::unique_ptr<TBreedingValue> FBV;
    std::unique_ptr<TZevareSolver> FZevare;
    std::unique_ptr<TDairyIntake> FIntake;
    mutable float FBirthWt = -1;
    mutable const TStoreObject* m_farmKey = nullptr;
    mutable const std::type_info* m_farmClass = nullptr;
    mutable TFarm* m_farm = nullptr;
    // UpdateIntakes' window of the run's first month code and month count, and the calendar
    // month of the last calving date it decoded: every dairy step asks.
    bool m_windowKnown = false;
    std::int32_t m_windowStart = 0;
    std::int32_t m_windowCount = 0;
    double m_windowAfter = 0;
    double m_windowBefore = 0;
    bool m_calvingKnown = false;
    double m_calvingDate = 0;
    std::int32_t m_calvingMonth = 0;
    TBreedObject FMateSireBreed;
    std::unique_ptr<TMatingHistory> FFinalMatings;
    TUndoBoolean FSellBobbies;
    TUndoDate FBobbyDate1;
    TUndoDate FBobbyDate2;
    std::unique_ptr<TMonthlyByte> FSolveFor;
    std::unique_ptr<TDailySingle> FTargetMSTAD;
    std::unique_ptr<TDailySingle> FTargetMSOAD;
    TUndoBoolean FLockMilkProd;
    TUndoBoolean FMilkers;
    std::unique_ptr<TCalvingIn> FCalvingIn;
    std::unique_ptr<TCalvingOut> FCalvingOut;
    TCalvingUtil FCalving;
    TUndoInteger FCalvingYearStart;
    TUndoBoolean FCalvingYearRound;
    double FFirstCalvingDate = 0;
    TSolutionPointList FSolutions;
    TUndoSingle FGeneticMeritBrazil;
    std::unique_ptr<TAutoDryOff> FAutoDryOff;
    TUndoInteger FAutoDryOffDays;
    std::unique_ptr<TMobMilk> FMilk;
    std::unique_ptr<TZevareCache> FTADCache;
    std::unique_ptr<TZevareCache> FOADCache;
    std::unique_ptr<TAutoRelocateList> FAutoRelocate;
    bool m_keepsEventLists = false;
    mutable int m_keptEventCount = -1;
    mutable int m_keptCarriedCount = -1;
    mutable std::vector<const TDairyMating*> m_keptMatings;
    mutable std::vector<const TNewDryOff*> m_keptDryOffs;
};

// The process-wide milking-herd number the next lactating heifer mob's Overseer class takes
// back to 0; the export does this before it walks the mobs.
void ResetOverseerMilkingHerds();

// Set while a dairy mob is being constructed, so that its constructor's changes keep the cache.
bool DairyConstructing();

}  // namespace verdane
