#pragma once

#include "Common/FarmObject.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TDailySingle;
class TFarm;
class TFeed;
class TPlan;
class TSupplement;
class TUndoObject;
class PleaseWait;
enum class TFedTo : std::uint8_t;
enum class TFeedClass : std::uint8_t;

// A plan's supplements, one per feed it stocks, produces, trades or feeds out, with the plan's
// dry-matter demand of calves, adults and lactating mobs per third. Owned by the plan as its
// child "Supps". What each supplement feeds out is derived from the dairy mobs' diets after
// their herd run (UpdateDairyFeeding); demands and feeding are cached behind their intact flags,
// and their series keep no undo history. Invariant after Refresh: every supplement has a feed,
// and every feed a crop of the plan produces has a supplement. Lookups answer the first match.
class TSupplementList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TSupplementList(TUndoObject* parent);
    ~TSupplementList() override;

    TPlan* Plan() const;
    // While refreshing, a change inside the list does not touch the plan; it always marks the
    // demands stale and forgets the colostrum supplement.
    void Change() override;
    void Undo(double backTo) override;
    // Adds a supplement and notifies a change.
    TUndoObject* AddItem() override;

    // The dairy feeding is brought up to date first.
    int Count();
    TSupplement* GetSupp(int i) const;
    TSupplement* FindByFeed(const TFeed& feed) const;
    TSupplement* FindOrCreateByFeed(TFeed& feed);
    bool GetInUse(const TFeed& feed) const { return FindByFeed(feed) != nullptr; }
    bool GetDisplayInUse(const TFeed& feed) const;
    bool GetBeingFed(const TFeed& feed) const;
    bool GetBeingProduced(const TFeed& feed) const;
    // The supplement named "Colostrum/Milk", cached until the next change. Looked up over Count,
    // so after the dairy feeding: a diet that feeds colostrum adds the supplement there.
    TSupplement* Colostrum();

    // Only when not intact: the demand on farm of every mob of the plan per third, calves below
    // 13 months.
    void CalculateMobDemands();
    // Only when not intact: the supplements' fed-out series from the dairy mobs' diets. A mob
    // whose periods are stale is left out and the feeding stays stale.
    void UpdateDairyFeeding();
    bool MobDemandsIntact() const { return FMobDemandsIntact; }
    bool DairyFeedingIntact() const { return FDairyFeedingIntact; }
    bool Intact() const { return FIntact; }
    // The demand series (totals per third); computed first.
    TDailySingle& DairyCalfMobDemand();
    TDailySingle& DairyCowMobDemand();
    TDailySingle& LactCowMobDemand();
    // Calf plus adult demand over a month code and sub-code.
    float GetDemand(std::int32_t code, std::int32_t subCode);
    float MaxDemand();
    float GetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo);
    float Cost();
    float Income();
    float GetCostByClass(TFeedClass feedClass);
    float GetIncomeByClass(TFeedClass feedClass);
    float TotRawDMSold();

    void Refresh();
    void TouchAll();
    void IncludeCrops();
    void PurgeEmptySupplements();
    void PurgeSupplementForFeed(const TFeed& feed);
    void UnmarkAll();
    bool Refreshing() const { return FRefreshing; }

    TSupplementList* ExtendTemplate() const { return FExtendTemplate; }
    void SetExtendTemplate(TSupplementList* list) { FExtendTemplate = list; }
    // Copies the template's feeding and trading into the last months of the run.
    void Extend(std::int32_t months);
    void DropAfter(std::int32_t code);
    void DropBefore(std::int32_t code);
    void MoveYear(std::int32_t years);

    // Old files (SupplementConversions.cpp).
    void ConvertFromRations();
    // Both answer whether feeding of a crop feed moved onto its bought version.
    bool ConvertPurchasedCrops();
    bool UpdatePurchasedCrops(PleaseWait* dialog);

    // The empty supplements are purged first (suppressed), also when the size is asked, so
    // that size and body agree.
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;

private:
    // The items, without bringing the feeding up to date first.
    int itemCount() const;
    void markDemandsStale();

    TSupplementList* FExtendTemplate = nullptr;
    bool FIntact = false;
    bool FMobDemandsIntact = false;
    bool FDairyFeedingIntact = false;
    std::unique_ptr<TDailySingle> FDairyCalfMobDemand;
    std::unique_ptr<TDailySingle> FDairyCowMobDemand;
    std::unique_ptr<TDailySingle> FLactCowMobDemand;
    TSupplement* FColostrum = nullptr;
    bool FColostrumKnown = false;
    bool FRefreshing = false;
    bool m_updatingFeeding = false;
};

// The farm-level steps of reading a farm, once every child is read and the links are resolved.
// Below 6122: every mob's rations become daily totals (all plans first), then each plan's
// rations become supplement feeding.
void ConvertOldRations(TFarm& farm);
// After every read: each plan's purchases of feeds that can no longer be bought. Answers
// whether feeding moved onto a bought version, which the load tells the user.
bool ConvertPurchasedCrops(TFarm& farm);

}  // namespace verdane
