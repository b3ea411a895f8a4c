#pragma once

#include "model/LentTree.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "model/PeriodSet.h"
#include "model/Prefetch.h"
#include "pasture/ModelValues.h"
#include "pasture/Pools.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace verdane {

class TModelData;
class TModelDataLoan;
class TModelPeriodList;
class TStockPeriodList;
enum class TPGRType : std::uint8_t;

// One period of pasture model results: its data tree (with the inputs) and the period values of
// the model. Owned by its list. The data is held as its values (TModelValues) until someone
// asks for the tree through Data(): from then on the period keeps the tree. The models' loops
// lend each period a tree for their steps (TModelDataLoan), the merges and readers of whole
// lists work through withData.
class TModelPeriod : public TPeriod {
public:
    using DataLoan = TModelDataLoan;
    class SumLoan;

    explicit TModelPeriod(TPeriodList* parent);
    ~TModelPeriod() override;
    // A run makes its periods by the thousand: they come from TChunkBlocks.
    static void* operator new(std::size_t size);
    static void operator delete(void* period, std::size_t size) noexcept;

    // The period's result tree: the one lent for a model's scope, else its own, made from the
    // values at the first request and kept.
    TModelData& Data() const;
    TDataNode* ResultData() override;
    // Runs work on the period's data: its own tree or the one lent now, else one lent for the
    // call (what work is given lives for the call only; work keeps no pointer into it).
    template <class Work>
    auto withData(Work&& work) const {
        return m_data.with(*this, std::forward<Work>(work));
    }
    // As withData, for work that changes nothing the data holds (plain readings of its values:
    // no per-grazing-hectare value of the second kind or standard dry matter, which keep what
    // they read).
    template <class Work>
    auto readData(Work&& work) const {
        return m_data.read(*this, std::forward<Work>(work));
    }
    // The data's AddFrom of the source's data.
    void addDataFrom(const TModelPeriod& source);
    // The data's GetGrazeArea(ppMean), read from the values while there is no tree.
    float meanGrazeArea() const;
    // Whether the tree was made (for tests and measurements: the values read alike either way).
    bool holdsTree() const { return m_data.holdsTree(); }
    // The floats the block of its values has room for (for tests and measurements).
    std::size_t valuesCapacity() const { return m_data.values().capacity(); }
    // Ask memory ahead of a model's work on the period: for the period itself, and, once that
    // has come, for its values.
    void prefetch() const { PrefetchBytes(this, sizeof(TModelPeriod)); }
    void prefetchValues() const {
        if (!m_data.current()) m_data.values().prefetch();
    }
    // Composition targets of controlled and uncontrolled pasture, percent.
    TPools& CtrlPct() { return FCtrlPct; }
    TPools& UnCtrlPct() { return FUnCtrlPct; }
    const TPools& CtrlPct() const { return FCtrlPct; }
    const TPools& UnCtrlPct() const { return FUnCtrlPct; }
    // Share under control at the start, 0 to 1.
    float Controlled() const { return FControlled; }
    void SetControlled(float value) { FControlled = value; }
    // kg DM/ha/day.
    float Decay() const { return FDecay; }
    void SetDecay(float value) { FDecay = value; }
    float DemandMet() const { return FDemandMet; }
    void SetDemandMet(float value) { FDemandMet = value; }
    // kg DM per grazing hectare per day; in standard dry matter.
    float Eaten() const { return FEaten; }
    void SetEaten(float value) { FEaten = value; }
    float EatenStdDM() const { return FEatenStdDM; }
    void SetEatenStdDM(float value) { FEatenStdDM = value; }
    // The crops that return to pasture at the period's end: area x residual (kg DM), their area,
    // and the area of those whose feed has no residual.
    float CropResidualTot() const { return FCropResidualTot; }
    void SetCropResidualTot(float value) { FCropResidualTot = value; }
    float CropResidualArea() const { return FCropResidualArea; }
    void SetCropResidualArea(float value) { FCropResidualArea = value; }
    float CropResidualDefaultArea() const { return FCropResidualDefaultArea; }
    void SetCropResidualDefaultArea(float value) { FCropResidualDefaultArea = value; }
    // The block's share of its farm unit's animals on the period's last grazing step.
    float Prop() const { return FProp; }
    void SetProp(float value) { FProp = value; }

    void SetDays(std::int32_t days) override;
    // Back to the values and data of a new period, keeping its dates and its data's objects.
    void Reset();
    // Reset and SetDays(Days()) in one pass over the data.
    void Renew();
    // The model values and targets; not the data, the residuals or Prop.
    void CopyFrom(const TModelPeriod& source);
    // Cuts this period before date: into (new, right after this one) takes date..end with its
    // share of the data, a copy of the inputs and the crop residuals.
    void Split(std::int32_t date, TModelPeriod& into);
    // Demand fully met, and no start or finish cover below 1700 while the minimum cover needed
    // is at most 1700.
    bool Feasible() const;
    // Black when feasible, else red.
    std::int32_t Color() const { return Feasible() ? 0 : 255; }

private:
    friend class TModelDataLoan;
    friend class SumLoan;

    // Reset but for the data's results.
    void resetRest();
    // The data's SetDays, not the period's.
    void setDataDays(float days);

    TTreeHolder<TModelData, TModelValues> m_data;
    TPools FCtrlPct;
    float FControlled = 1.0f;
    float FDecay = 0.0f;
    float FDemandMet = 0.0f;
    float FEaten = 0.0f;
    float FEatenStdDM = 0.0f;
    TPools FUnCtrlPct;
    float FCropResidualTot = 0.0f;
    float FCropResidualArea = 0.0f;
    float FCropResidualDefaultArea = 0.0f;
    float FProp = 1.0f;
};

// A tree lent to a model period for a scope of a model's own loop: while it lives, the period's
// Data() answers it (stored back into the period's values when the scope ends; a period that
// holds its tree already keeps using it). What the scope's steps take from Data() lives for the
// scope only. A scope ends its loan with end(), which raises when the store runs out of memory.
class TModelDataLoan : public TScopedTreeLoan<TModelData, TModelValues> {
public:
    explicit TModelDataLoan(const TModelPeriod& period);
    ~TModelDataLoan();
};

// A model period as the target of a sum of periods (a merge's) for a scope: add adds a source's
// data as addDataFrom would. While the period and the sources hold values, the sum works on the
// period's values held unpacked, packed back once when the loan ends; otherwise on the period's
// tree (lent for the rest of the scope while it holds none). Nothing else reads or changes the
// period's data while the loan lives. end() ends it and raises when the store runs out of
// memory; a loan left by an error leaves the values as they were.
class TModelPeriod::SumLoan {
public:
    explicit SumLoan(TModelPeriod& period);
    ~SumLoan();
    SumLoan(const SumLoan&) = delete;
    SumLoan& operator=(const SumLoan&) = delete;

    void add(const TModelPeriod& source);
    void end();

private:
    TModelPeriod& m_period;
    TModelValues::Sum m_sum;
    std::optional<TModelDataLoan> m_tree;
    int m_errorsLeaving;
};

// A set of model periods with their data joined in time, rebuilt on the first read after each
// clear, and the aggregates the screens read.
class TModelPeriodSet : public TPeriodSet {
public:
    explicit TModelPeriodSet(TPeriodList* parentList);
    ~TModelPeriodSet() override;

    TModelPeriod* GetPeriod(int index) const { return static_cast<TModelPeriod*>(GetItem(index)); }
    TModelData& Data();
    TDataNode* ResultData() override;
    void SetDays(std::int32_t days) override;
    void Clear() override;

    // Mean grazing area over the days; 0 without days.
    float AvgGrazeAreaX() const;
    // Weighted by grazing area x days; 0 without.
    float Decay() const;
    float Eaten() const;
    float EatenStdDM() const;
    float AvgCover() const;
    // Every period feasible; an empty set is.
    bool Feasible() const;
    float MaxCover() const;
    // Cover axis maximum: 3000 or 1.1 x the highest cover.
    float MaxCover1() const;
    float MaxPGR() const;
    // Growth axis maximum, whole tens, at least 60.
    float MaxGrowthRate1() const;
    float MaxNetGrowth() const;
    // Day-weighted over the set's day count; 0 without days.
    float PGR() const;
    void SetPGR(float value);
    float PGRWithN() const;
    // The first period's mean grazing area; 0 for an empty set.
    float StartArea() const;
    // Of the daily per-farm-hectare value of the growth quantity; 0 for an empty set.
    float GetMaxGrowthRate(TPGRType type) const;
    float GetMinGrowthRate(TPGRType type) const;

private:
    // Σ value x mean grazing area x days / Σ mean grazing area x days.
    float areaWeighted(const std::function<float(const TModelPeriod&)>& value) const;

    // Made on first read: most sets of a farm are never read, and a farm holds thousands.
    std::unique_ptr<TModelData> FData;
    // The day count last given before the data was made, handed to it when it is.
    std::optional<std::int32_t> m_dataDays;
};

// The pasture model periods of an owner, filled by the owner's pasture model. The typed readers
// fill the list first.
class TModelPeriodList : public TPeriodList {
public:
    explicit TModelPeriodList(TUndoObject* owner);
    ~TModelPeriodList() override;

    bool AllowUpdateQuality() const { return FAllowUpdateQuality; }
    void SetAllowUpdateQuality(bool allow) { FAllowUpdateQuality = allow; }

    // Not filled first: for fill handlers.
    TModelPeriod& Add();
    TModelPeriod& AddAfter(TModelPeriod& period);

    // A model run reads the herd's own stock figures (HerdFiguresScope).
    TPeriodList& EnsureFilled() override;
    TModelPeriod* GetByDate(double date);
    TModelPeriod* GetByStartDate(double date);
    TModelPeriod* GetByEndDate(double date);
    int Count();
    TModelPeriod* GetPeriod(int index);
    // nullptr before the run.
    TModelPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TModelPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TModelPeriodSet& Display();
    TModelPeriodSet& All();

    // Splits periods so that start..end is made of whole periods and answers the set of them:
    // the same set at every call, valid until the next. Fed in date order (firstTime on the
    // first call), each scan resumes where the last stopped.
    TModelPeriodSet& FindOrCreateToMatch(std::int32_t start, std::int32_t end, bool firstTime);
    // The data FindOrCreateToMatch would answer for start..end, the list left as it is: a
    // period reaching past either end takes part as a copy split as it would be. Fed in date
    // order (firstTime on the first call), each search resumes where the last stopped. The set
    // and the copies are the list's, valid until the next call; the list is filled first.
    TModelPeriodSet& matchWithoutSplitting(std::int32_t start, std::int32_t end, bool firstTime);
    // Hands the eaten pasture quality and the share of demand met of the periods matching each
    // stock period to its demands, then rebuilds the stock list's sets; the model periods are
    // left as they are (readers of the model see the same periods whatever was handed over).
    // Nothing for nullptr. The stock lists make this hand-over themselves when a reader reads
    // them (TStockPeriodList::EnsureFilled).
    void UpdatePastureQuality(TStockPeriodList* StockPeriods);

private:
    TModelPeriod& itemAt(int index) const { return static_cast<TModelPeriod&>(*GetItem(index)); }

    std::unique_ptr<TModelPeriodSet> FTempSet;
    bool FAllowUpdateQuality = true;
    // The split copies in FTempSet, and where the last match began.
    std::vector<std::unique_ptr<TModelPeriod>> m_matchCuts;
    int m_matchCursor = 0;
};

// The pasture model period lists of an owner, with the area-averaged list (unit -2) that a
// plan fills from its blocks through OnFillAvg. Model periods are not kept per farm unit.
class TModelPeriodListSet : public TPeriodListSet {
public:
    explicit TModelPeriodListSet(TUndoObject* owner,
                                 TPeriodListClass listClass = &CreatePeriodList<TModelPeriodList>);
    ~TModelPeriodListSet() override;

    TModelPeriodList& AllUnitsAvg() const;
    // The area-averaged list of the blocks of one farm unit (index 0 or more), made on first use
    // and filled, as the all-units one, through OnFillAvg.
    TModelPeriodList& UnitAvg(int unit);
    const TPeriodList::FillEvent& OnFillAvg() const { return FOnFillAvg; }
    void SetOnFillAvg(TPeriodList::FillEvent handler) { FOnFillAvg = std::move(handler); }

    // The area-averaged list when the owner is a plan that uses the block average cover, else
    // the all-units list.
    TModelPeriodList& AllUnits() const;
    TModelPeriodList& GetByUnit(int unit) const { return AllUnits(); }
    TPeriodList& GetListByUnit(int unit) override { return AllUnits(); }
    void Touch() override;

private:
    std::unique_ptr<TPeriodList> FAllUnitsAvg;
    std::vector<std::unique_ptr<TPeriodList>> FUnitAvgs;
    TPeriodList::FillEvent FOnFillAvg;
};

}  // namespace verdane
