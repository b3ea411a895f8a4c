#pragma once

#include "Common/FarmObject.h"
#include "Common/SharedTypes.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TDailySingle;
class TDairy;
class TDairyFeed;
class TDairyIntake;
class TDairyPeriodSet;
class TFeed;
class TMonthlySingle;
class TMonthlyString;
class TPlan;

// How the feeding screens show and edit one diet line: kg DM removed, kg DM eaten, MJ ME eaten,
// or the feed's own units (converted from DM removed). The stored order is the code.
enum class TIntakeView : std::uint8_t { ivDMTot = 0, ivDMUtil = 1, ivME = 2, ivUnits = 3 };

// What a calf of a given age in days is fed by default per head per day: milk in the milk
// feed's units and meal in kg DM eaten. Nothing below 6 days or above 115.
struct TCalfDiet {
    float Milk = 0.0f;
    float Meal = 0.0f;
};
TCalfDiet CalfDietByAge(std::int32_t days);

// One milking state's feeding of one diet line: kg DM removed (offered) per head per day, by day.
// Owned by its line. The combined item of a line stores nothing and mixes the line's lactating
// and dry items by the mob's share of lactating animals; its setters pass on to both items.
class TDietSubItem : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDietSubItem(TUndoObject* parent);
    // The combined (all-states) item of line.
    TDietSubItem(TDairyFeed& line, TDietSubItem& lact, TDietSubItem& dry);
    ~TDietSubItem() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Combined() const { return m_lact != nullptr; }
    // True until the item is read from a tagged-binary or JSON stream.
    bool Empty() const { return FEmpty; }
    // The state whose animals the item feeds: dsAll for the combined item.
    TDairyState State() const { return m_state; }
    void SetState(TDairyState state) { m_state = state; }
    // The daily series; nullptr for the combined item. It holds what farm files hold: kg DM
    // removed as the feed's table counts it, for a milk feed litres of one kg; the dry matter
    // read and written below is the milk's solids (TFeed::dryMatterShare).
    TDailySingle* DM() const { return FDM.get(); }
    TDairyFeed* Line() const;

    // Per head per day over a month code and sub-code (0 the month, 1 to 3 its thirds).
    float GetDMRemoved(std::int32_t code, std::int32_t subCode);
    // Capped by the stock on hand of the line's feed (see TDairyFeed::GetDMAvailableAtOpen).
    void SetDMRemoved(std::int32_t code, std::int32_t subCode, float x);
    // The removal as the series holds it, and its setter (capped as SetDMRemoved).
    float GetStoredRemoved(std::int32_t code, std::int32_t subCode);
    void SetStoredRemoved(std::int32_t code, std::int32_t subCode, float x);
    float GetDMEaten(std::int32_t code, std::int32_t subCode);
    float GetMEEaten(std::int32_t code, std::int32_t subCode);
    float GetMERemoved(std::int32_t code, std::int32_t subCode);
    // In the feed's units; 0 without a feed.
    float GetUNRemoved(std::int32_t code, std::int32_t subCode);
    void SetDMEaten(std::int32_t code, std::int32_t subCode, float x);
    // An energy cannot be turned into dry matter at a quality of 0: nothing is stored then.
    void SetMEEaten(std::int32_t code, std::int32_t subCode, float x);
    void SetMERemoved(std::int32_t code, std::int32_t subCode, float x);
    // Nothing without a feed.
    void SetUNRemoved(std::int32_t code, std::int32_t subCode, float x);
    // un 0 DM or 1 ME, ut 0 removed or 1 eaten; any other pair answers 0 and sets nothing.
    float GetIntake(std::int32_t code, std::int32_t subCode, int un, int ut);
    void SetIntake(std::int32_t code, std::int32_t subCode, int un, int ut, float x);
    float GetIntakeByView(std::int32_t code, std::int32_t subCode, TIntakeView view);
    void SetIntakeByView(std::int32_t code, std::int32_t subCode, TIntakeView view, float x);
    float GetQuality(std::int32_t code, std::int32_t subCode);
    float GetUtilisation(std::int32_t code, std::int32_t subCode);
    // Share (0 to 1) of the mob's animals that are lactating over the period.
    float GetLactPct(std::int32_t code, std::int32_t subCode);

    bool Any() const;
    // Some DM removed between the first and last day of the display range.
    bool AnyVisible();
    void Clear();
    void MoveYear(std::int32_t years);

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // Sets x (already capped) as the period's daily value, on both items when combined.
    void storeDM(std::int32_t code, std::int32_t subCode, float x);
    // The share of a kg the series holds that is dry matter.
    float storedShare() const;
    float mix(std::int32_t code, std::int32_t subCode,
              float (TDietSubItem::*get)(std::int32_t, std::int32_t));

    std::unique_ptr<TDailySingle> FDM;
    // The line found for the parent last asked about: every quantity of a step asks for it.
    mutable TUndoObject* m_lineParent = nullptr;
    mutable TDairyFeed* m_line = nullptr;
    TDietSubItem* m_lact = nullptr;
    TDietSubItem* m_dry = nullptr;
    TDairyState m_state = TDairyState::dsDry;
    bool FEmpty = true;
};

// One line of a dairy mob's diet: pasture (the intake's own pasture line) or one feed of the
// farm's feeds database, with its dry and lactating feeding and the old copies of both that the
// fixed-order form stores. Owned by the intake (pasture) or by its line list; the feed is a
// reference into the farm's feed list.
class TDairyFeed : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDairyFeed(TUndoObject* parent);
    ~TDairyFeed() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TDairyIntake* Intake() const;
    bool IsPasture() const { return FIsPasture; }
    // Made the pasture line by its intake: view ivDMTot, no feed.
    void MakePasture();
    TFeed* Feed() const;
    // Another feed is stored; a milk feed switches the view to ivUnits.
    void SetFeed(TFeed* feed);
    TUndoObjectPointer& FeedRef() { return FFeed; }
    TIntakeView IntakeView() const { return static_cast<TIntakeView>(FIntakeView.Value()); }
    void SetIntakeView(TIntakeView view);
    std::int32_t FutureExp() const { return FFutureExp.Value(); }
    bool Substitution() const { return FSubstitution; }
    void SetSubstitution(bool on) { FSubstitution = on; }
    bool NewlyAdded() const { return FNewlyAdded; }
    void SetNewlyAdded(bool on) { FNewlyAdded = on; }
    // "Pasture" for the pasture line, else the feed's name (empty without a feed).
    std::string Caption() const override;
    void Touch() { Change(); }

    TDietSubItem& Dry() { return FDry; }
    TDietSubItem& Lact() { return FLact; }
    TDietSubItem& All() { return *FAll; }
    // dsAll, dsDry and dsLact; nullptr for any other state.
    TDietSubItem* GetByState(TDairyState state);
    // Clears the dry or the lactating item; other states do nothing.
    void ClearAllFeeding(TDairyState state);
    TMonthlySingle& DMDryOld() { return *FDMDryOld; }
    TMonthlySingle& DMLactOld() { return *FDMLactOld; }

    // MJ ME per kg DM; pasture from the intake's pasture quality; 0 for a line without a feed.
    float GetMD(std::int32_t code, std::int32_t subCode);
    // NDF %: pasture 87.45 - 3.85 x MD.
    float GetNDF(std::int32_t code, std::int32_t subCode);
    // A fraction for month code; a result of exactly 0 becomes 1.
    float GetUtilisation(std::int32_t code);
    float GetIntakeByView(TDairyState state, std::int32_t code, std::int32_t subCode,
                          TIntakeView view);
    void SetIntakeByView(TDairyState state, std::int32_t code, std::int32_t subCode,
                         TIntakeView view, float x);
    // kg DM of the feed on hand at the period's opening plus bought and produced in it; -1 when
    // removals of this line are not capped.
    float GetDMAvailableAtOpen(std::int32_t code, std::int32_t subCode);

    // Binds the feed reference to the farm's feed list, unless the enterprise is importing.
    void ResolveFeed();
    void MoveYear(std::int32_t years);
    // The old copies from the items, every third of the run.
    void RefreshOldCopies();
    // The items from the old copies, every third of the run, through the stock cap.
    void RebuildFromOldCopies();

    void ReadStream(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // The old copies are refreshed first; the size states what that write holds.
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // As the tagged form, the JSON and XML forms hold the old copies as the items give them.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view code) override;

private:
    // Sets dry and lact, every third of the run, from the items.
    void fillOldCopies(TMonthlySingle& dry, TMonthlySingle& lact) const;
    void afterTaggedRead();
    bool importing();
    // The plan holding the line, found once and checked by a walk up comparing links.
    TPlan* owningPlan();

    TUndoObjectPointer FFeed;
    bool FIsPasture = false;
    bool FSubstitution = false;
    TUndoByte FIntakeView;
    TUndoInteger FFutureExp;
    bool FNewlyAdded = false;
    std::unique_ptr<TMonthlySingle> FDMDryOld;
    std::unique_ptr<TMonthlySingle> FDMLactOld;
    TDietSubItem FDry;
    TDietSubItem FLact;
    std::unique_ptr<TDietSubItem> FAll;
    TPlan* m_plan = nullptr;
    mutable TUndoObject* m_intakeParent = nullptr;
    mutable TDairyIntake* m_intake = nullptr;
};

// The supplement lines of an intake; owning.
class TDairyFeedList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TDairyFeedList(TUndoObject* parent);

    TDairyFeed* GetFeed(int i) const { return static_cast<TDairyFeed*>(GetItem(i)); }
    // The first line of that feed; nullptr when none.
    TDairyFeed* GetFeedByType(const TFeed* feed) const;
    // Adds a line for the feed when none exists and marks the intake's groups stale.
    TDairyFeed* FindOrCreateByType(TFeed* feed);
    // The first line whose feed is named "Colostrum/Milk"; nullptr when none.
    TDairyFeed* Colostrum() const;
    void ClearNewlyAddedFlags();
};

// What a dairy step reads of one group for one state and part of a month, with the same values
// as GetDMEaten, GetUtilisation, GetMD and GetNDF.
struct TDietGroupSummary {
    float DMEaten = 0.0f;
    float Utilisation = 1.0f;
    float MD = 12.0f;
    float NDF = 0.0f;
};

// Diet lines gathered for sums and weighted means over them; points only, stores nothing.
// Questions take the state of the lines' items, a month code and a sub-code.
class TDairyFeedGroup {
public:
    void Add(TDairyFeed* line) { FList.push_back(line); }
    void Clear() { FList.clear(); }
    int Count() const { return static_cast<int>(FList.size()); }
    TDairyFeed* GetFeed(int i) const { return FList.at(static_cast<std::size_t>(i)); }

    float GetDMRemoved(TDairyState state, std::int32_t code, std::int32_t subCode);
    float GetDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode);
    float GetMEEaten(TDairyState state, std::int32_t code, std::int32_t subCode);
    float GetMERemoved(TDairyState state, std::int32_t code, std::int32_t subCode);
    // ME eaten / 10.8.
    float GetStdDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode);
    // Eaten when util is set, else removed.
    float GetDM1(TDairyState state, std::int32_t code, std::int32_t subCode, bool util);
    float GetME1(TDairyState state, std::int32_t code, std::int32_t subCode, bool util);
    // Without DM eaten: the first line's value, else 12 (MD), 0 (NDF) and 1 (utilisation).
    float GetMD(TDairyState state, std::int32_t code, std::int32_t subCode);
    float GetNDF(TDairyState state, std::int32_t code, std::int32_t subCode);
    float GetUtilisation(TDairyState state, std::int32_t code, std::int32_t subCode);
    // The four in one pass over the lines: each line's removal, utilisation and quality is
    // looked up once instead of once for every sum that needs it. NDF stays 0 unless asked for.
    TDietGroupSummary Summarise(TDairyState state, std::int32_t code, std::int32_t subCode,
                                bool withNDF);
    // Within 1e-5 of the total nothing; a total above 0 scales every line, else the first line
    // takes all of x.
    void SetDMRemoved(TDairyState state, std::int32_t code, std::int32_t subCode, float x);
    void SetDMEaten(TDairyState state, std::int32_t code, std::int32_t subCode, float x);

private:
    std::vector<TDairyFeed*> FList;
};

// The diet of a dairy mob per head per day for every third of the run, for its dry and its
// lactating animals: one pasture line and one line per feed fed, the groups over them, the
// pasture quality of the mob's farm, and the default diets by calving month, calf age, summer
// supplement share and pre-weaning energy. Owned by the dairy mob as its child "Intake". The
// groups are rebuilt on first read after any change or undo; lines without a feed are deleted
// then.
class TDairyIntake : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDairyIntake(TUndoObject* parent);
    ~TDairyIntake() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Also marks the groups stale.
    void Change() override;
    void Undo(double backTo) override;

    TDairy* Mob() const;
    TDairyFeed& Pasture() { return *FPasture; }
    TDairyFeedList& Feeds() { return *FFeeds; }
    TDairyFeedGroup& Past();
    TDairyFeedGroup& Cons();
    TDairyFeedGroup& Conc();
    TDairyFeedGroup& Diet();
    TDairyFeedGroup& Supp();
    bool GroupsIntact() const { return FGroupsIntact; }
    void MarkGroupsStale() { FGroupsIntact = false; }

    void DeleteFeed(int i);
    void DeleteInvalidFeeds();
    bool Using(const TFeed* feed) const;
    // DM removed per head per day of the feed's all-states item; 0 without a line of it.
    float FedOut(const TFeed* feed, std::int32_t code, std::int32_t subCode);

    // MJ ME per kg DM: a third's entered value, else its model value, else 10.8; a whole month
    // the day-weighted mean of its thirds.
    float GetPastQual(std::int32_t code, std::int32_t subCode);
    TDailySingle& PastQualActual() { return *FPastQualActual; }
    TDailySingle& PastQualModel() { return *FPastQualModel; }
    // The model quality of every third of the run from the plan's blocks' pasture types.
    void UpdatePastureQual();

    // Sets the whole diet's DM eaten to x: pasture takes what the supplements leave, and below
    // the supplements' intake pasture goes to 0 and the supplements are scaled to x. Within 0.2
    // of the current intake nothing changes.
    void ScaleUtilisedDietTo(TDairyState state, std::int32_t code, std::int32_t subCode, float x);
    // The supplements' share (%) of the lactating whole diet over the selected summer months
    // (December of startYear, January and February after).
    float GetPctSuppSummer(bool december, bool january, bool february, std::int32_t startYear);
    // Moves that share to the feed "Maize bought"; nothing without that feed or within 1 of the
    // current share.
    void SetPctSuppSummer(bool december, bool january, bool february, std::int32_t startYear,
                          float x);
    // ME eaten of the whole diet, all states.
    float GetPreWeanME(std::int32_t code, std::int32_t subCode);
    // Shares a target ME per head per day among the three calf feeds by the priority of the
    // feed last fed in the month; other supplements go to 0.
    void SetPreWeanME(std::int32_t code, std::int32_t subCode, float x);

    std::int32_t CalvingMonth() const { return FCalvingMonth.Value(); }
    // Applies the pasture defaults of that calving month while the diet is not edited.
    void SetCalvingMonth(std::int32_t month);
    std::int32_t StartAge() const { return FStartAge.Value(); }
    // Applies the calf defaults of that age in months.
    void SetStartAge(std::int32_t months);
    bool HasDefaults() const { return FHasDefaults.Value(); }
    void SetHasDefaults(bool on) { FHasDefaults.SetValue(on); }
    bool HasBeenEdited() const { return FHasBeenEdited.Value(); }
    void SetHasBeenEdited(bool on) { FHasBeenEdited.SetValue(on); }
    bool CheckInventory() const { return FCheckInventory; }
    void SetCheckInventory(bool on) { FCheckInventory = on; }
    std::int32_t LastSupp() const { return FLastSupp; }
    void SetLastSupp(std::int32_t index) { FLastSupp = index; }
    TMonthlyString& LastFedName() { return *FLastFedName; }
    // The mob is fed colostrum or whole milk at month code.
    bool AnyMilk(std::int32_t code, std::int32_t subCode) const;

    // Share (0 to 1) of the mob's animals lactating over a period: the mean lactating % of the
    // mob's dairy period set of the period.
    float GetLactPct(std::int32_t code, std::int32_t subCode);
    // Average number on farm of the mob's animals in a state over a period.
    float GetAvgNumberOnFarm(TDairyState state, std::int32_t code, std::int32_t subCode);

    // Binds every line's feed reference (not while the enterprise is importing).
    void ResolveFeeds();
    void MoveYear(std::int32_t years);

    void ReadStream(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;

private:
    void buildGroups();
    // The whole mob's dairy period set of the period; null outside a mob.
    TDairyPeriodSet* periodSet(std::int32_t code, std::int32_t subCode) const;

    std::unique_ptr<TDairyFeed> FPasture;
    std::unique_ptr<TDairyFeedList> FFeeds;
    TDairyFeedGroup FPast;
    TDairyFeedGroup FCons;
    TDairyFeedGroup FConc;
    TDairyFeedGroup FDiet;
    TDairyFeedGroup FSupp;
    std::unique_ptr<TDailySingle> FPastQualModel;
    std::unique_ptr<TDailySingle> FPastQualActual;
    std::int32_t FLastSupp = 0;
    TUndoBoolean FHasDefaults;
    bool FGroupsIntact = false;
    TUndoInteger FCalvingMonth;
    TUndoInteger FStartAge;
    TUndoBoolean FHasBeenEdited;
    bool FCheckInventory = true;
    std::unique_ptr<TMonthlyString> FLastFedName;
};

}  // namespace verdane
