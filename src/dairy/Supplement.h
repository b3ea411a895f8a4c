#pragma once

#include "Common/FarmObject.h"
#include "Common/SharedTypes.h"
#include "Common/UndoList.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TDailySingle;
class TFeed;
class TMonthRange;
class TPeriodList;
class TPlan;
class TSuppPeriodList;
class TSupplementList;

// The feed whose supplement is the colostrum of the herd.
inline constexpr std::string_view ColostrumFeedName = "Colostrum/Milk";

// A daily series the model works out and keeps out of the undo history.
std::unique_ptr<TDailySingle> UnrecordedDailySeries();

// Whom a quantity was fed to: dairy mobs younger than 13 months, those of 13 months and older,
// both, and the adult mobs of lactating cows (a part of the adults). The code is the value.
enum class TFedTo : std::uint8_t { ftCalves = 0, ftAdults = 1, ftTotal = 2, ftLactMobs = 3 };

// The inventory of one feed of the farm's feeds database over the run, in ten-day thirds and in
// the feed's own units: open on hand, the purchases and sales entered, what the diets feed out
// (derived by the list, not stored) and the results of the inventory fill in its period list.
// Owned by a plan's supplement list; the feed is a reference into the farm's feeds list, and the
// supplement's name is the feed's. The supplement of "Colostrum/Milk" keeps its stock for one
// third only and is never short of stock.
class TSupplement : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TSupplement(TUndoObject* parent);
    ~TSupplement() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'U'; }
    // The feed's name; empty without a feed.
    std::string Name() const override;

    TSupplementList* List() const;
    TPlan* Plan() const;
    TFeed* Feed() const;
    void SetFeed(TFeed* feed);
    TUndoObjectPointer& FeedRef() { return FFeed; }
    void ResolveFeed() { FFeed.Resolve(); }
    bool IsColostrum() const;

    // Totals over a month code and sub-code; util multiplies by the feed's utilisation there.
    float GetFedOut(std::int32_t code, std::int32_t subCode, TFedTo fedTo, bool util);
    // ftTotal sets the adults' total to x less the calves' (at least 0).
    void SetFedOut(std::int32_t code, std::int32_t subCode, TFedTo fedTo, bool util, float x);
    float GetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo);
    void SetFedOutUtilStdDM(std::int32_t code, std::int32_t subCode, TFedTo fedTo, float x);
    // The entered amounts (purchases on the period's first day, sales on its last). Reading the
    // purchases first brings the list's dairy feeding up to date. A negative entry stores
    // nothing and only notifies a change.
    float GetBought(std::int32_t code, std::int32_t subCode);
    float GetSold(std::int32_t code, std::int32_t subCode);
    void SetBought(std::int32_t code, std::int32_t subCode, float x);
    void SetSold(std::int32_t code, std::int32_t subCode, float x);
    // The opening stock of the period's first third, from the inventory.
    float GetOpen(std::int32_t code, std::int32_t subCode);
    // On the run's first month this is open on hand; later, the third before trades the
    // difference.
    void SetOpen(std::int32_t code, std::int32_t subCode, float x);
    float OpenOnHand() const { return FOpenOnHand.Value(); }
    void SetOpenOnHand(float x);
    float CloseOnHand() const { return FCloseOnHand.Value(); }
    bool SellSurplus() const { return FSellSurplus.Value(); }
    void SetSellSurplus(bool on) { FSellSurplus.SetValue(on); }

    // Over the display range.
    float TotalBought();
    void SetTotalBought(float x);
    float TotalSold();
    void SetTotalSold(float x);
    float GetTotalPctOfDemand(std::int32_t code, std::int32_t subCode);
    bool BeingFed();
    bool BeingProduced();
    float TotRawDMSold();
    float MaxFedOut();
    // Bought (automatic purchases included) over consumed in the display range, 0 to 1.
    TPercent& PaidFor();
    bool IsEmpty();
    bool IsDisplayEmpty();
    bool InUseByMobs() const;
    bool HasTrading();
    // Zeroes the purchases and sales of every display month that has any; true when any had.
    bool EliminateTrading();
    void Clear();
    void DropAfter(std::int32_t code);
    void DropBefore(std::int32_t code);
    void MoveYear(std::int32_t years);

    // The opening amount on hand at the new start while the farm drops its first months.
    float tmpOnhand = 0.0f;
    bool Marked() const { return FMarked; }
    void SetMarked(bool on) { FMarked = on; }
    bool NeedsUpdate() const { return FNeedsUpdate; }
    void SetNeedsUpdate(bool on) { FNeedsUpdate = on; }

    TDailySingle& Bought() const { return *FBought; }
    TDailySingle& Sold() const { return *FSold; }
    TDailySingle& FedOutDairyCalves() const { return *FFedOutDairyCalves; }
    TDailySingle& FedOutDairyCows() const { return *FFedOutDairyCows; }
    TDailySingle& FedOutLactMobs() const { return *FFedOutLactMobs; }
    // Filled on first read after a touch.
    TSuppPeriodList& Periods() const { return *FPeriods; }
    // Clears the fed-out series (they report no change).
    void ClearFedOut();

    void ReadStream(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // The inventory fill (SupplementInventory.cpp).
    void fillPeriods(TPeriodList& sender);
    TDailySingle* fedOutSeries(TFedTo fedTo) const;
    float enteredSales(const TMonthRange& range) const;

    TUndoSingle FOpenOnHand;
    std::unique_ptr<TDailySingle> FFedOutDairyCalves;
    std::unique_ptr<TDailySingle> FFedOutDairyCows;
    std::unique_ptr<TDailySingle> FFedOutLactMobs;
    bool FNeedsUpdate = false;
    std::unique_ptr<TPercent> FPaidFor;
    std::unique_ptr<TDailySingle> FBought;
    std::unique_ptr<TDailySingle> FSold;
    TUndoSingle FCloseOnHand;
    TUndoObjectPointer FFeed;
    TUndoBoolean FSellSurplus;
    bool FMarked = false;
    std::unique_ptr<TSuppPeriodList> FPeriods;
};

}  // namespace verdane
