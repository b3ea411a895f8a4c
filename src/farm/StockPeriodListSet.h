#pragma once

#include "model/DataNode.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace verdane {

class TCompoundField;
class TDietField;
class TSimpleField;

// One group of animals (lactating, dry or all): children "Number" and "Demand". The
// denominator "H" is the group's daily number.
class TStockLact : public TDataNode {
public:
    explicit TStockLact(TDataParent parent);
    ~TStockLact() override;

    TCompoundField& Number() const { return *FNumber; }
    TDietField& Demand() const { return *FDemand; }

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    float GetDenom(char code) const override;

private:
    std::unique_ptr<TDietField> FDemand;
    std::unique_ptr<TCompoundField> FNumber;
};

// The stock results of one location (on farm, or including off farm). Holds the children the
// pasture models read so far: "DMPot", "DMK", "DMWaste", "Lact", "Dry", "All". The head count
// and the denominator "H" are the All group's daily number.
class TStockSubData : public TDataNode {
public:
    TStockSubData(TDataParent parent, bool onFarm);
    ~TStockSubData() override;

    TStockLact& Lact() const { return *FLact; }
    TStockLact& Dry() const { return *FDry; }
    TStockLact& All() const { return *FAll; }
    TSimpleField& DMPot() const { return *FDMPot; }
    TCompoundField& DMK() const { return *FDMK; }
    TSimpleField& DMWaste() const { return *FDMWaste; }
    bool OnFarm() const { return FOnFarm; }

    int GetChildCount() const override { return 6; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    float GetHeadCount(TPeriodPos position) const override;
    float GetDenom(char code) const override;

private:
    std::unique_ptr<TStockLact> FLact;
    std::unique_ptr<TStockLact> FDry;
    std::unique_ptr<TStockLact> FAll;
    std::unique_ptr<TSimpleField> FDMPot;
    std::unique_ptr<TCompoundField> FDMK;
    std::unique_ptr<TSimpleField> FDMWaste;
    bool FOnFarm;
};

// The stock result tree of one stock period or set: children "OnFarm" and "InclOffFarm". Areas
// are the owner's over the node's whole days; the head count is that including off farm.
class TStockData : public TDataNode {
public:
    explicit TStockData(TDataParent parent);
    ~TStockData() override;

    TStockSubData& OnFarm() const { return *FOnFarm; }
    TStockSubData& InclOffFarm() const { return *FInclOffFarm; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    float GetGrazeArea(TPeriodPos position) const override;
    float GetFarmArea(TPeriodPos position) const override;
    float GetTotalArea(TPeriodPos position) const override;
    float GetHeadCount(TPeriodPos position) const override;
    void Clear() override;

private:
    float listArea(char code) const;

    bool FIntact = false;
    std::unique_ptr<TStockSubData> FOnFarm;
    std::unique_ptr<TStockSubData> FInclOffFarm;
};

// One period of stock results; owns its data.
class TStockPeriod : public TPeriod {
public:
    explicit TStockPeriod(TPeriodList* parent);
    ~TStockPeriod() override;
    TStockData& Data() const { return *FData; }
    void SetDays(std::int32_t days) override;

private:
    std::unique_ptr<TStockData> FData;
};

// A set of stock periods with their data joined in time, kept until the set is cleared.
class TStockPeriodSet : public TPeriodSet {
public:
    explicit TStockPeriodSet(TPeriodList* parentList);
    ~TStockPeriodSet() override;
    TStockPeriod* GetPeriod(int index) const { return static_cast<TStockPeriod*>(GetItem(index)); }
    TStockData& Data();
    void Clear() override;
    void SetDays(std::int32_t days) override;

private:
    // Made on first read: most sets of a farm are never read, and a farm holds thousands.
    std::unique_ptr<TStockData> FData;
    // The day count last given before the data was made, handed to it when it is.
    std::optional<std::int32_t> m_dataDays;
};

// The stock results of an owner by period, for one farm unit. The readers fill it first.
class TStockPeriodList : public TPeriodList {
public:
    explicit TStockPeriodList(TUndoObject* owner)
        : TPeriodList(owner, &CreatePeriodSet<TStockPeriodSet>) {}

    // Not filled first: for fill handlers.
    TStockPeriod& Add();
    TStockPeriod* GetByDate(double date);
    TStockPeriodSet& All() { return static_cast<TStockPeriodSet&>(EnsureFilled().All()); }
    // nullptr before the run.
    TStockPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
};

// The stock result lists of an owner: the all-units list, and a list of its own for each farm
// unit numbered 1000 or more.
class TStockPeriodListSet : public TPeriodListSet {
public:
    explicit TStockPeriodListSet(TUndoObject* owner)
        : TPeriodListSet(owner, &CreatePeriodList<TStockPeriodList>) {}
    TStockPeriodList& AllUnits() const {
        return static_cast<TStockPeriodList&>(TPeriodListSet::AllUnits());
    }
    // Any other unit answers the all-units list.
    TStockPeriodList& GetByUnit(int unit);
};

}  // namespace verdane
