#pragma once

#include "model/PeriodList.h"

#include <cstdint>
#include <memory>

namespace verdane {

class TLandPeriodList;
class TModelPeriodList;
class TStockPeriod;
class TStockPeriodSet;

// The stock results of one owner and one farm unit by period, filled on first read by the
// owner's handler. Its sets are stock-period sets. The area source (a plan, a block or the
// aggregate plan of all farms, told apart by type code) gives the areas that per-hectare values
// divide by. The typed readers fill the list first; Add and AddAfter are for fill handlers.
//
// Two sets of figures: the herd's own (what the owner's fill makes) and the same after the
// pasture model of the area source has handed its eaten pasture quality and demand met to them
// (TModelPeriodList::UpdatePastureQuality). The fills that consume stock results (the pasture
// models, and the merges of stock lists into others) read the herd's own, so that what they
// make does not depend on what was read before; every other reader from outside a fill (a
// page, a dump, an export) reads the handed-over figures: the list runs the model first and
// makes the hand-over itself. A fill of another kind, and a reader under StockFiguresScope, read
// the list as it stands: they read no figure the hand-over changes. A list laid out by hand
// (not by its owner's fill) is read as it stands.
class TStockPeriodList : public TPeriodList {
public:
    explicit TStockPeriodList(TUndoObject* owner);
    ~TStockPeriodList() override;

    TPeriodList& EnsureFilled() override;
    // The model list whose eaten pasture quality and demand met the list takes: the area
    // source's whole-farm model list (for a plan's own list of a farm unit, the average over
    // that unit's blocks), a block's own model list; nullptr for a list of no such source.
    TModelPeriodList* HandOverSource() const;
    // The hand-over's note that it has written into the list from the model list as it stands.
    void noteHandedOver(const TModelPeriodList& from);
    // The list holds the hand-over of from as it stands.
    bool isHandedOverFrom(const TModelPeriodList& from) const;

    TUndoObject* AreaSource() const { return FAreaSource; }
    void SetAreaSource(TUndoObject* source) { FAreaSource = source; }

    TStockPeriod& Add();
    TStockPeriod& AddAfter(TStockPeriod& period);

    TStockPeriodSet& All();
    TStockPeriodSet& Display();
    // nullptr before the run.
    TStockPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TStockPeriodSet* GetMonthByCodeOffset(std::int32_t code, std::int32_t subCode, bool IsOffset);
    TStockPeriod* GetPeriod(int index);
    int Count();
    // nullptr outside the list.
    TStockPeriod* GetByDate(double date);
    TStockPeriod* GetByStartDate(double date);
    void RunIfNeeded1() { EnsureFilled(); }

    // The mean over the days from first to last that lie in a period, from the on-farm branch
    // or including off farm: 'H' all animals, 'M' milked twice or once a day, 'N' milked;
    // 'X' the largest daily number milked twice or once a day. Any other code, or no such day,
    // gives 0.
    float AvgNumberBetween(char code, std::int32_t first, std::int32_t last, bool onFarm);
    // The area source's areas over the days: farm, total and mean grazed area (hectares); 0
    // for an unknown source or none.
    float FarmArea(std::int32_t first, std::int32_t last) const;
    float TotalArea(std::int32_t first, std::int32_t last) const;
    float GrazeArea(std::int32_t first, std::int32_t last) const;

    // Splits periods so that start..end is made of whole periods and answers the set of them:
    // the same set at every call, valid until the next. Fed in date order (firstTime on the
    // first call), each search resumes where the last ended. The sets are refreshed only when
    // a period was split.
    TStockPeriodSet& FindOrCreateToMatch(std::int32_t start, std::int32_t end, bool firstTime);

private:
    TStockPeriod& itemAt(int index) const;
    // The owner's fill when the list is not intact, with the herd's own figures of every stock
    // list it reads.
    void fillOwnFigures();
    // Back to the herd's own figures: a list that holds a hand-over is filled anew.
    void useHerdFigures();
    // The land-period list that gives the grazed area of this list's farm unit.
    TLandPeriodList* grazeLandList() const;

    TUndoObject* FAreaSource = nullptr;
    std::unique_ptr<TStockPeriodSet> FTempList;
    // The model list whose hand-over the periods hold, and that list's fill stamp then; none
    // while they hold the herd's own figures.
    const TModelPeriodList* m_handedOverFrom = nullptr;
    std::uint64_t m_handedOverStamp = 0;
    // The fill stamp of the last fill this list made itself; 0 before one.
    std::uint64_t m_ownFillStamp = 0;
    bool m_handingOver = false;
};

// While one lives, the stock lists read on this thread answer the herd's own figures: the
// fills of the pasture models and of stock lists hold one.
class HerdFiguresScope {
public:
    HerdFiguresScope();
    ~HerdFiguresScope();
    HerdFiguresScope(const HerdFiguresScope&) = delete;
    HerdFiguresScope& operator=(const HerdFiguresScope&) = delete;

    static bool Active();
};

// While one lives, the stock lists read on this thread are read as they stand (filled by their
// owner when not intact) and run no pasture model: for readers of the figures the hand-over
// leaves alone (head counts, weights, dry matter eaten), not of the eaten pasture quality or
// the demand met.
class StockFiguresScope {
public:
    StockFiguresScope();
    ~StockFiguresScope();
    StockFiguresScope(const StockFiguresScope&) = delete;
    StockFiguresScope& operator=(const StockFiguresScope&) = delete;

    static bool Active();
};

}  // namespace verdane
