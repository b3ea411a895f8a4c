#pragma once

#include "herd/StockLact.h"
#include "model/CompoundField.h"
#include "model/DataNode.h"
#include "model/MaxField.h"
#include "model/SimpleField.h"
#include "model/TransactionField.h"

#include <array>
#include <string>

namespace verdane {

class TMobPeriod;

// The stock results of one location of a stock period or set: on the farm, or including the
// animals off it. Owned by its TStockData. Holds 31 result children (the three groups, the
// numbers by milking state, weights, intake potential, milk and the stock reconciliation);
// every node operation works on all of them. "Initial" is flagged as the opening and "Final" as
// the closing transaction.
class TStockSubData : public TDataNode {
public:
    static constexpr int ChildCountValue = 31;

    TStockSubData(TDataParent parent, bool onFarm);

    TStockLact& Lact() const { return FLact; }
    TStockLact& Dry() const { return FDry; }
    TStockLact& All() const { return FAll; }
    TCompoundField& BCS() const { return FBCS; }
    TSimpleField& Colostrum() const { return FColostrum; }
    TSimpleField& DMPot() const { return FDMPot; }
    TCompoundField& DMK() const { return FDMK; }
    TSimpleField& DMWaste() const { return FDMWaste; }
    TSimpleField& MinCov() const { return FMinCov; }
    TCompoundField& NumTAD() const { return FNumTAD; }
    TCompoundField& NumOAD() const { return FNumOAD; }
    TCompoundField& NumDry() const { return FNumDry; }
    TCompoundField& NumMilked() const { return FNumMilked; }
    TCompoundField& NumZevare() const { return FNumZevare; }
    TCompoundField& LiveWt() const { return FLiveWt; }
    TSimpleField& BodyWtGain() const { return FBodyWtGain; }
    TSimpleField& GrossMilk() const { return FGrossMilk; }
    TSimpleField& GrossMilkFat() const { return FGrossMilkFat; }
    TSimpleField& GrossMilkProtein() const { return FGrossMilkProtein; }
    TSimpleField& GrossMilkSolids() const { return FGrossMilkSolids; }
    TMaxField& MaxMilkers() const { return FMaxMilkers; }
    TTransactionField& AgeIn() const { return FAgeIn; }
    TTransactionField& AgeOut() const { return FAgeOut; }
    TTransactionField& Bought() const { return FBought; }
    TTransactionField& Sold() const { return FSold; }
    TTransactionField& Initial() const { return FInitial; }
    TTransactionField& Born() const { return FBorn; }
    TTransactionField& Died() const { return FDied; }
    TTransactionField& TransferIn() const { return FTransferIn; }
    TTransactionField& TransferOut() const { return FTransferOut; }
    TTransactionField& Final() const { return FFinal; }
    bool OnFarm() const { return FOnFarm; }

    // Writes this branch's totals from one mob period (StockSubDataFill.cpp): next is the
    // mob's following period (nullptr for the last); the scales are the shares of the dry, the
    // lactating and all animals the branch counts. The branch's days must already be the
    // period's. Every field the fill writes is replaced; AgeIn and AgeOut are left alone.
    void FillFromMobPeriod(TMobPeriod& x, TMobPeriod* next, float scDry, float scLact, float scAll);

    // The All group's daily number is above 0.
    bool Any() const;
    // Daily twice- plus once-a-day numbers, or the daily dry number, at the position.
    float GetLactCount(TPeriodPos position) const;
    float GetDryCount(TPeriodPos position) const;
    // Total live (carcass) weight out (sold, final, transferred and aged out) less in (initial,
    // bought, transferred and aged in).
    float LiveWtChange() const;
    float CarcassWtChange() const;
    // Days with animals in this branch: a period's days when it has any; for a set, the sum of
    // the days of its periods whose same branch has any. 0 under any other parent.
    float NonEmptyDays() const;

    int GetChildCount() const override { return ChildCountValue; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Field by field by known kind, as the child by child walk adds them.
    void AddFrom(const TDataNode& source) override;
    // Child by child in key order, the intakes with the facts of both trees.
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // AddFrom with the facts of both trees: field by field in key order, each of its known kind.
    void addFromWith(const TStockSubData& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    // CopyScaledFrom with the facts of the source's tree: field by field, each of its known kind.
    void copyScaledWith(const TStockSubData& source, float factor, const TRootFacts& sourceFacts);
    // Clear and SetDays in one pass, field by field by known kind, the diets' shares back to 0:
    // the branch of a new period over the days. The flags of the transactions stay.
    void renew(float days);
    float GetHeadCount(TPeriodPos position) const override;
    // The largest number of lactating animals, whatever the position.
    float GetMilkerCount(TPeriodPos position) const override;
    float GetCurrentMilkerCount(TPeriodPos position) const override;
    float GetZevareCount(TPeriodPos position) const override;
    // 'H' the All group's daily number; other codes are asked of the parent.
    float GetDenom(char code) const override;

private:
    mutable TStockLact FLact;
    mutable TStockLact FDry;
    mutable TStockLact FAll;
    mutable TCompoundField FBCS;
    mutable TSimpleField FColostrum;
    mutable TSimpleField FDMPot;
    mutable TCompoundField FDMK;
    mutable TSimpleField FDMWaste;
    mutable TSimpleField FMinCov;
    mutable TCompoundField FNumTAD;
    mutable TCompoundField FNumOAD;
    mutable TCompoundField FNumDry;
    mutable TCompoundField FNumMilked;
    mutable TCompoundField FNumZevare;
    mutable TCompoundField FLiveWt;
    mutable TSimpleField FBodyWtGain;
    mutable TSimpleField FGrossMilk;
    mutable TSimpleField FGrossMilkFat;
    mutable TSimpleField FGrossMilkProtein;
    mutable TSimpleField FGrossMilkSolids;
    mutable TMaxField FMaxMilkers;
    mutable TTransactionField FAgeIn;
    mutable TTransactionField FAgeOut;
    mutable TTransactionField FBought;
    mutable TTransactionField FSold;
    mutable TTransactionField FInitial;
    mutable TTransactionField FBorn;
    mutable TTransactionField FDied;
    mutable TTransactionField FTransferIn;
    mutable TTransactionField FTransferOut;
    mutable TTransactionField FFinal;
    bool FOnFarm;
    // The children in key order.
};

}  // namespace verdane
