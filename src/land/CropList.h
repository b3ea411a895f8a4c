#pragma once

#include "Common/CashValues.h"
#include "Common/PlainLists.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "dairy/FeedClass.h"
#include "farm/TreeImage.h"
#include "land/LandEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class Bitmap;
class MemoryStream;
class TCropList;
class TFeed;
class TPastoralBlock;
class TPaddockPointerList;
class TPlan;

// A crop or conservation cut on part of a pastoral block from Date1 to Date2 (inclusive; a
// Date2 before Date1 wraps round the run's year), grown for one feed of the farm's feeds
// database. With paddocks its area is theirs. Every change marks the plan's supplements out of
// date, since crops produce supplements. Owned by the block's crop list.
class TCrop : public TLandEvent {
public:
    static const ClassInfo& Info;
    explicit TCrop(TUndoObject* parent);
    ~TCrop() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'C'; }
    std::string Caption() const override { return Name(); }
    void Change() override;

    // With paddocks, stores their summed area first.
    float Area() const override;
    double Date1() const override { return FDate1.Value(); }
    double Date2() const override { return FDate2.Value(); }
    std::int32_t Days() const override;
    float MapPos1() const override { return FMapPos1.Value(); }
    float MapPos2() const override { return MapPos1() + Area(); }
    TPaddockPointerList& Paddocks() const override { return *FPaddocks; }
    // Clamped to 0 to the block's area; the band moves down to stay inside the block.
    void SetArea(float area) override;
    void SetDate1(double date) override { FDate1.SetValue(date); }
    void SetDate2(double date) override { FDate2.SetValue(date); }
    void SetDays(std::int32_t days) override;
    void SetMapPos1(float position) override { FMapPos1.SetValue(position); }
    void SetMapPos2(float position) override { SetArea(position - MapPos1()); }

    TFeed* Feed() const;
    // Also takes the feed's default yield; a null feed or the current one does nothing.
    void SetFeed(TFeed* feed);
    TUndoObjectPointer& FeedRef() { return FFeed; }
    void ResolveFeed() { FFeed.Resolve(); }
    TFeedClass FeedClass() const;

    // Feed units per hectare; writes below 0 or from 100000 are ignored.
    float RawYieldPerHa() const { return FYieldPerHa.Value(); }
    void SetRawYieldPerHa(float yield);
    float RawYield() const;
    float RawYieldDM() const;
    float UtilisedYieldPerHa() const;
    float UtilisedYield() const;
    float UtilisedYieldDM() const;
    float CashValue() const;

    // No cost on the run's first day or when continuing an identical crop.
    bool CostApplies() const;
    bool HasPredecessor() const;
    float ProductionCostModel() const;
    TMissingCashSingle& ProductionCostActual() { return FProductionCostActual; }
    const TMissingCashSingle& ProductionCostActual() const { return FProductionCostActual; }
    float ProductionCostBest() const;
    bool Regrassing() const { return FRegrassing.Value(); }
    void SetRegrassing(bool on) { FRegrassing.SetValue(on); }
    float RegrassingCostModel() const;
    TMissingCashSingle& RegrassingCostActual() { return FRegrassingCostActual; }
    const TMissingCashSingle& RegrassingCostActual() const { return FRegrassingCostActual; }
    float RegrassingCostBest() const;

    // The day the yield becomes supplement on hand.
    double FeedingDate() const;
    bool GetIncludesMonth(std::int32_t code) const;
    // Forage crop kinds of the nutrient-budget export; 0 for every other crop.
    int FodderCode() const;
    bool IsFodder() const { return FodderCode() > 0; }
    // Ends (after starting) before the run's first month; left out of the binary forms.
    bool Prior() const;
    std::string Comment() const { return FComment.Value(); }
    void SetComment(std::string_view comment) { FComment.SetValue(comment); }
    float MaxArea() const { return FMaxArea.Value(); }
    std::int32_t FutureExpansion() const { return FFutureExpansion.Value(); }
    // The 16 x 16 icon, drawn again after the feed changes.
    const Bitmap& Image();
    TCropList* List() const;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TPastoralBlock* pastoralBlock() const;
    TPlan* plan() const;
    void touchSupplements();
    void drawImage(Bitmap& bitmap);
    // Reads the 24 half-month flags of files before dated crops.
    void readHalfMonths(MemoryStream& s);

    TMissingCashSingle FProductionCostActual;
    TMissingCashSingle FRegrassingCostActual;
    std::unique_ptr<TPaddockPointerList> FPaddocks;
    TUndoDate FDate1;
    TUndoDate FDate2;
    TUndoBoolean FRegrassing;
    TUndoSingle FYieldPerHa;
    // Written by the Area read from the paddocks.
    mutable TUndoSingle FArea;
    TUndoSingle FMapPos1;
    TUndoSingle FMaxArea;
    TUndoString FComment;
    TUndoInteger FFutureExpansion;
    TTreeImage FImage;
    TUndoObjectPointer FFeed;
};

// The crops of a pastoral block; the block is its parent. Keeps the crops visible in the
// display range, sorted, until the list changes or TouchVisible. The binary forms leave out
// Prior crops; only the legacy reader purges crops outside the run.
class TCropList : public TLandEventList {
public:
    static const ClassInfo& Info;
    explicit TCropList(TUndoObject* parent);

    TPastoralBlock* Block() const;
    TCrop* GetCrop(int index) const { return static_cast<TCrop*>(GetItem(index)); }
    void Change() override;

    // Named "Crop", then "Crop 2", ...
    TUndoObject* AddItem() override;
    TCrop& AddCrop(TFeed& feed);
    TCrop& FindOrCreateOn(std::int32_t day, TFeed& feed);
    void DeleteInvalidCrops();

    // In-scope crops with a feed of the class in the ground on the day (wrapping crops count
    // up to Date2 and from Date1).
    float CropAreaOn(double date, TFeedClass feedClass) const;
    float CropAreaOn1(double date) const;
    // The largest summed area of the crops on any one day from d1 to d2.
    float MaxCropAreaBetween(double d1, double d2) const;
    bool HasPredecessor(const TCrop& crop) const;
    int CountUsingFeed(const TFeed& feed) const;

    TAuxList<TCrop>& Visible();
    void TouchVisible() { FVisible.Touch(); }
    int FodderCount();
    TCrop* GetFodderCrop(int index);

    float ConservationTotalArea() const;
    float FeedCropTotalArea() const;
    float CashCropTotalArea() const;
    float ConservationValue() const;
    float FeedCropValue() const;
    float CashCropValue() const;
    // True at the first land period whose crop area passes the block's by more than 0.1 ha,
    // whose month WarningMonth then names.
    bool BlockAreaExceeded();
    const std::string& WarningMonth() const { return FWarningMonth; }
    // The display range's area of crops of the feed captioned `name` less " (ha)": "7.3 (2)".
    std::string GetQAString(std::string_view name) const;

    void DuplicateWrappedCrops();
    // Copies the template's crops of the same calendar months into the last `months` months.
    void Extend(TCropList& source, std::int32_t months);
    void DropBefore(std::int32_t code) override;
    void MoveYear(std::int32_t years);
    void SetDefaultMapPositions();
    void ResolvePaddocks();
    void ResolveFeeds();

    std::size_t Size() const override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    float classArea(bool (*inClass)(TFeedClass)) const;
    float classValue(bool (*inClass)(TFeedClass)) const;
    // Raises the file error for a crop whose dates no day can hold.
    void checkRead() const;

    TAuxList<TCrop> FVisible;
    RangeKey m_visibleKey;
    std::string FWarningMonth;
};

}  // namespace verdane
