#pragma once

#include "herd/StockSubData.h"
#include "model/DataNode.h"

#include <string>

namespace verdane {

class TStockPeriodList;
template <class, class>
class TLentTree;
enum class TIntakeLocation : std::uint8_t;

// The stock result tree of one stock period or set: the branches "OnFarm" and "InclOffFarm".
// Owned by the period or set; its areas are those of the owning list's area source over the
// node's whole days. The graze area is computed once after each clear and kept; the farm and
// total areas are computed on every request.
class TStockData : public TDataNode {
public:
    explicit TStockData(TDataParent parent);

    TStockSubData& OnFarm() const { return FOnFarm; }
    TStockSubData& InclOffFarm() const { return FInclOffFarm; }
    // ilAll the branch including off farm, ilOnFarm the on-farm branch; Error for ilOffFarm.
    TStockSubData& GetByLocation(TIntakeLocation location) const;
    // The node holds the current sum of its set's periods.
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    // The stock-period list of the owning period or set; nullptr under any other parent.
    TStockPeriodList* ParentList() const;

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Both branches with the roots' facts, asked once for the whole trees.
    void AddFrom(const TDataNode& source) override;
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // 0 without a parent list.
    float GetGrazeArea(TPeriodPos position) const override;
    float GetFarmArea(TPeriodPos position) const override;
    float GetTotalArea(TPeriodPos position) const override;
    float GetHeadCount(TPeriodPos position) const override;
    // Both branches; the area caches are forgotten and the node is no longer intact.
    void Clear() override;
    // The area caches alone: for a node whose figures are about to be overwritten whole.
    void ForgetAreas();
    // The graze area as cached, -1 when not known: the state a period keeps of its tree.
    float storedGrazeArea() const { return FGrazeArea; }
    void setStoredGrazeArea(float area) { FGrazeArea = area; }
    // Clear and SetDays in one pass, the diets' shares back to 0: the data of a new period over
    // the days.
    void renew(float days);

private:
    template <class, class>
    friend class TLentTree;

    // The parent list when the node has dates (an empty set has none).
    TStockPeriodList* listWithDays() const;

    bool FIntact = false;
    mutable TStockSubData FOnFarm;
    mutable TStockSubData FInclOffFarm;
    mutable float FGrazeArea = -1.0f;
    mutable float FFarmArea = -1.0f;
    mutable float FTotalArea = -1.0f;
};

}  // namespace verdane
