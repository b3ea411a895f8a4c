#pragma once

#include "Common/AnnualSingle.h"
#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/TwelveMonth.h"
#include "Common/UndoDaily.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "dairy/FeedClass.h"
#include "farm/TreeImage.h"
#include "model/FeedMeasure.h"
#include "platform/canvas/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TFarm;

// One entry of the farm's feeds database: anything the farm conserves, harvests, grazes off a
// crop, sells, buys in or feeds to calves, with its own unit and the conversions of amounts in
// that unit. Owned by the farm's feed list. The energy and utilisation series are the truth;
// MD, FME1, FUtilisationOld and FCashPriceOld are shadows refreshed before writing and read only
// to fill series that an older file did not hold. In use, captions and conversions are computed
// at each call; nothing of them is cached.
class TFeed : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TFeed(TUndoObject* parent);
    ~TFeed() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    // The name is written to JSON also when empty.
    bool GetIncludeChildInJSON(int i) const override;
    char Code() const override { return 'X'; }

    // Touches every plan when the feed is in use and not suspended, then passes the change on.
    void Change() override;

    // Conversions of an amount for month m (a month code or calendar month; 0 for the year).
    float UnitsToMeasure(float x, std::int32_t m, TFeedMeasure measure) const;
    float MeasureToUnits(float x, std::int32_t m, TFeedMeasure measure) const;

    // 100 for a cash crop whatever is stored.
    float DM() const;
    void SetDM(float x);
    // The solids of whole milk, as a percentage of its weight.
    static constexpr float MilkSolidsPct = 12.5f;
    // A milk feed stands in the table as litres of one kg at DM() 100 % with ME2() per litre,
    // yet the dry matter a calf drinks is the milk's solids. Conversions to dry matter use
    // dryMatterPct() and mePerKgDryMatter(), so a litre keeps its energy; DM() and ME2() stay
    // the table's values that the feed screens show and farm files keep.
    float dryMatterPct() const { return IsMilk() ? MilkSolidsPct : DM(); }
    // The share of a kg counted at DM() that is dry matter: 1 but for a milk feed.
    float dryMatterShare() const;
    // ME per kg of dry matter, from the energy series' value me for a kg counted at DM().
    float mePerKgDryMatter(float me) const { return me / dryMatterShare(); }
    TAnnualSingle& ME2() { return FME2; }
    const TAnnualSingle& ME2() const { return FME2; }
    TAnnualSingle& Util2() { return FUtil2; }
    const TAnnualSingle& Util2() const { return FUtil2; }
    TDailySingle& CashPrices() { return FCashPrices; }
    // The mean daily price over the calendar's display range; writing x >= 0 sets every day of
    // that range, and the series carries x on to its next dated value.
    float CashPriceAvg() const;
    void SetCashPriceAvg(float x);

    // The name, with the UK names of two conserved feeds on a UK farm.
    std::string Caption() const override;
    std::string UnitName() const { return FUnitName.Value(); }
    void SetUnitName(std::string_view name) { FUnitName.SetValue(name); }
    std::string UnitNameSingular() const;
    std::string ShortUnitName() const;
    float UnitSize() const { return FUnitSize.Value(); }
    void SetUnitSize(float x);

    TFeedClass FeedClass() const { return static_cast<TFeedClass>(FFeedClass.Value()); }
    void SetFeedClass(TFeedClass feedClass);
    std::string FeedClassAsString() const { return verdane::FeedClassAsString(FeedClass()); }
    int FeedClassSortInt() const { return verdane::FeedClassSortInt(FeedClass()); }
    bool CanBuy() const { return FeedClassCanBuy(FeedClass()); }
    bool CanSell() const { return FeedClassCanSell(FeedClass()); }
    bool AutoBuy() const { return CanBuy() && FAutoBuy.Value(); }
    bool WasAutoBuy() const { return FAutoBuy.Value(); }
    void SetAutoBuy(bool on);
    std::int32_t FeedDelay() const;
    void SetFeedDelay(std::int32_t days);
    bool IsSilage() const;

    TColor Color() const { return static_cast<TColor>(FColor.Value()); }
    void SetColor(TColor color);
    TColor ContrastColor() const;
    // The 15 x 13 tree icon, drawn again after the colour changes.
    const Bitmap& Image() { return FImage.GetBitmap(); }

    bool IsMilk() const { return FIsMilk; }
    void SetIsMilk(bool on) { FIsMilk = on; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool on) { FSystem.SetValue(on); }
    bool SellSurplus() const { return FSellSurplus.Value(); }
    void SetSellSurplus(bool on) { FSellSurplus.SetValue(on); }
    float OnHandAtStart() const { return FOnHandAtStart.Value(); }
    void SetOnHandAtStart(float x) { FOnHandAtStart.SetValue(x); }
    bool HasResidual() const { return FHasResidual.Value(); }
    void SetHasResidual(bool on);
    float Residual() const { return FResidual.Value(); }
    void SetResidual(float x);
    bool PostHarvest() const { return FPostHarvest.Value(); }
    void SetPostHarvest(bool on);
    float CostHa() const { return FCostHa.Value(); }
    void SetCostHa(float x);
    float CostUnit() const { return FCostUnit.Value(); }
    void SetCostUnit(float x);
    float DefYield() const { return FDefYield.Value(); }
    void SetDefYield(float x);
    float Digestibility() const { return FDigestibility.Value(); }
    void SetDigestibility(float x);
    float NDF() const { return FNDF.Value(); }
    void SetNDF(float x);
    float CrudeProtein() const { return FCrudeProtein.Value(); }
    void SetCrudeProtein(float x) { FCrudeProtein.SetValue(x); }

    // Defaults for a new crop of this feed.
    std::int32_t DefMonths() const;
    std::int32_t DefDaysExt() const;
    std::int32_t DefStartMonth() const;
    std::int32_t DefStartDay() const;
    bool DefRegrassing() const;
    // Category and type of the nutrient-budget export.
    int OverseerCategory() const;
    int OverseerType() const;

    // The working plan's supplements produce or feed this feed.
    bool BeingProduced() const;
    bool BeingFed() const;
    // Crops of the working plan's pastoral blocks grown for this feed.
    int InUseByCrops() const;
    bool IsInUse() const override;
    bool CanDelete() const override { return !IsInUse() && !System(); }

    // Equal names (exactly), DM, class, annual mean energy and unit size.
    bool NearEnough(const TFeed& x) const;
    void Set1(std::string_view name, TFeedClass feedClass, std::string_view unitName,
              float unitSize);
    void Set2(float dm, float md, float digestibility, float ndf, float utilisation);

    // Legacy form (FeedLegacy.cpp): version gates on read, the current layout on write.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Tagged form: the shadows are refreshed before writing; reading clears the identity and
    // fills the series the stream did not hold from the older fields.
    void WriteStream2(MemoryStream& s) override;
    // The XML form holds the shadows as the tagged one does.
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TFarm* owningFarm() const;
    void touchAllWhenInUse();
    void touchFinancialWhenInUse();
    // ME and utilisation of month m by the conversions' rule.
    float monthME(std::int32_t m) const;
    float monthUtil(std::int32_t m) const;
    void refreshShadows();
    void drawImage(Bitmap& bitmap);

    TUndoString FUnitName;
    TUndoSingle FUnitSize;
    TUndoSingle FDM;
    TUndoSingle MD;
    TAnnualSingle FME2;
    TAnnualSingle FUtil2;
    TDailySingle FCashPrices;
    TUndoBoolean FCanBuyNotUsed;
    TUndoSingle12 FME1;
    TFarmCashSingle FCostUnit;
    TFarmCashSingle FCostHa;
    TFarmCashSingle FCashPriceOld;
    TUndoSingle12 FUtilisationOld;
    TUndoSingle FDefYield;
    TUndoSingle FDigestibility;
    TUndoSingle FNDF;
    TUndoByte FFeedClass;
    TUndoSingle FOnHandAtStart;
    TUndoBoolean FSellSurplus;
    TUndoBoolean FSystem;
    TUndoBoolean FHasResidual;
    TUndoSingle FResidual;
    TUndoBoolean FAutoBuy;
    TUndoInteger FFeedDelay;
    TUndoBoolean FPostHarvest;
    TUndoColor FColor;
    TUndoSingle FCrudeProtein;
    TLifetimeID FLifetimeID;
    bool FIsMilk = false;
    TTreeImage FImage;
};

}  // namespace verdane
