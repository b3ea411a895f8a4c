#pragma once

#include "model/DataNode.h"
#include "model/FeedMeasure.h"
#include "model/FilterTypes.h"
#include "model/IntakeSubField.h"

namespace verdane {

// What animals ate ("Eaten") and what was taken from the feed, eaten plus waste ("Removed").
class TIntakeField : public TDataNode {
public:
    explicit TIntakeField(TDataParent parent);

    TIntakeSubField& Eaten() const { return FEaten; }
    TIntakeSubField& Removed() const { return FRemoved; }
    // The eaten or removed sub-field; nullptr for another value.
    TIntakeSubField* GetByCode(TIntakeUtil util) const;
    // Removed minus eaten, daily by code.
    float GetWaste(TIntakeCode intake, char denominator) const;
    // fmDM: removed DM; fmUtilDM: eaten DM; fmUtilME: eaten ME; fmUtilStdDM: eaten standard DM.
    // Another measure raises Error "measure not supported".
    TSimpleField1& GetByMeasure(TFeedMeasure measure) const;
    // The eaten quality; setting it sets both.
    float Qual() const { return FEaten.Qual(); }
    void SetQual(float quality);
    // Eaten ME / removed ME; 1 without removed ME. Setting a value above 0 sets the removed ME.
    float Util() const;
    void SetUtil(float util);

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    void CopyScaledFrom(const TDataNode& source, float factor) override {
        copyScaledWith(sameKind<TIntakeField>(source), factor, TRootFacts(source));
    }
    // AddFrom (child by child) with the facts of both trees.
    void addFromWith(const TIntakeField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts) {
        FEaten.addFromWith(source.FEaten, facts, sourceFacts);
        FRemoved.addFromWith(source.FRemoved, facts, sourceFacts);
    }
    // AddAdjacent (child by child) with the facts of both trees.
    void addAdjacentWith(const TIntakeField& source, const TRootFacts& facts,
                         const TRootFacts& sourceFacts) {
        FEaten.addAdjacentWith(source.FEaten, facts, sourceFacts);
        FRemoved.addAdjacentWith(source.FRemoved, facts, sourceFacts);
    }
    // CopyScaledFrom with the facts of the source's tree.
    void copyScaledWith(const TIntakeField& source, float factor, const TRootFacts& sourceFacts) {
        FEaten.copyScaledWith(source.FEaten, factor, sourceFacts);
        FRemoved.copyScaledWith(source.FRemoved, factor, sourceFacts);
    }

private:
    mutable TIntakeSubField FEaten;
    mutable TIntakeSubField FRemoved;
};

}  // namespace verdane
