#pragma once

#include "model/CompoundField.h"
#include "model/DataNode.h"
#include "model/DietField.h"

#include <string>

namespace verdane {

// One group of animals of a stock branch (lactating, dry or all): children "Number" and
// "Demand". Owned by its branch. The denominator 'H' is the group's daily number; every other
// code is asked of the branch.
class TStockLact : public TDataNode {
public:
    explicit TStockLact(TDataParent parent);

    TCompoundField& Number() const { return FNumber; }
    TDietField& Demand() const { return FDemand; }

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    void CopyScaledFrom(const TDataNode& source, float factor) override {
        copyScaledWith(sameKind<TStockLact>(source), factor, TRootFacts(source));
    }
    // AddFrom (child by child) with the facts of both trees.
    void addFromWith(const TStockLact& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts) {
        FNumber.addFromWith(source.FNumber, facts, sourceFacts);
        FDemand.addFromWith(source.FDemand, facts, sourceFacts);
    }
    // AddAdjacent (child by child) with the facts of both trees.
    void addAdjacentWith(const TStockLact& source, bool isFirst, bool isLast,
                         const TRootFacts& facts, const TRootFacts& sourceFacts) {
        FNumber.AddAdjacent(source.FNumber, isFirst, isLast);
        FDemand.addAdjacentWith(source.FDemand, facts, sourceFacts);
    }
    // CopyScaledFrom with the facts of the source's tree.
    void copyScaledWith(const TStockLact& source, float factor, const TRootFacts& sourceFacts) {
        FNumber.copyScaled(source.FNumber, factor);
        FDemand.copyScaledWith(source.FDemand, factor, sourceFacts);
    }
    // Clear and SetDays in one pass, the diet's shares back to 0: a new group over the days.
    void renew(float days);
    float GetDenom(char code) const override;

private:
    mutable TDietField FDemand;
    mutable TCompoundField FNumber;
};

}  // namespace verdane
