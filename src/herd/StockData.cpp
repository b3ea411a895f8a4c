/*
 * Keeps the stock figures of one period or period set in two parts, one for animals on the farm
 * and one that includes those off it, and adds the land areas for the same dates. Adding and
 * scaling are passed on to both parts, with the root facts gathered once and shared. Areas come
 * from the stock period list that owns the period or set, and are 0 when no such list is found.
 */
#include "herd/StockData.h"

#include "herd/StockPeriodList.h"
#include "model/FilterTypes.h"
#include "model/Period.h"
#include "model/PeriodSet.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

namespace verdane {

TStockData::TStockData(TDataParent parent)
    : TDataNode(parent), FOnFarm(this, true), FInclOffFarm(this, false) {}

// Any location other than these two throws, so a caller never receives a part that does not match
// its request.
TStockSubData& TStockData::GetByLocation(TIntakeLocation location) const {
    switch (location) {
        case TIntakeLocation::ilAll:
            return FInclOffFarm;
        case TIntakeLocation::ilOnFarm:
            return FOnFarm;
        default:
            throw Error("invalid location GetByLocation");
    }
}

// The node hangs under either a period or a period set, and each leads to its list in its own way.
// The result is null with neither, or when the list is of another type.
TStockPeriodList* TStockData::ParentList() const {
    if (const TPeriod* period = Parent().Period())
        return dynamic_cast<TStockPeriodList*>(period->Parent());
    if (const TPeriodSet* set = Parent().Set())
        return dynamic_cast<TStockPeriodList*>(set->ParentList());
    return nullptr;
}

std::string TStockData::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "OnFarm";
        case 1:
            return "InclOffFarm";
        default:
            return {};
    }
}

TDataNode* TStockData::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FOnFarm;
        case 1:
            return &FInclOffFarm;
        default:
            return nullptr;
    }
}

void TStockData::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TStockData>(source);
    // Both sets of facts are built before either part changes, so the second part is added on the
    // same basis as the first.
    const TRootFacts facts(*this);
    const TRootFacts sourceFacts(x);
    FOnFarm.addFromWith(x.FOnFarm, facts, sourceFacts);
    FInclOffFarm.addFromWith(x.FInclOffFarm, facts, sourceFacts);
}

void TStockData::CopyScaledFrom(const TDataNode& source, float factor) {
    const auto& x = sameKind<TStockData>(source);
    const TRootFacts sourceFacts(x);
    FOnFarm.copyScaledWith(x.FOnFarm, factor, sourceFacts);
    FInclOffFarm.copyScaledWith(x.FInclOffFarm, factor, sourceFacts);
}

TStockPeriodList* TStockData::listWithDays() const {
    // An empty set has no days to take an area over, so it is treated like a missing list.
    if (Parent().Set() && Parent().Set()->None()) return nullptr;
    return ParentList();
}

float TStockData::GetGrazeArea(TPeriodPos) const {
    // A negative value means not yet worked out. A result of 0 is kept like any other, including
    // the 0 for a missing list, until ForgetAreas runs.
    if (FGrazeArea < 0.0f) {
        TStockPeriodList* list = listWithDays();
        FGrazeArea = list ? list->GrazeArea(DateOf(GetStartDate()), DateOf(GetEndDate())) : 0.0f;
    }
    return FGrazeArea;
}

float TStockData::GetFarmArea(TPeriodPos) const {
    TStockPeriodList* list = listWithDays();
    // Worked out anew on each call; the field just holds the latest result.
    FFarmArea = list ? list->FarmArea(DateOf(GetStartDate()), DateOf(GetEndDate())) : 0.0f;
    return FFarmArea;
}

float TStockData::GetTotalArea(TPeriodPos) const {
    TStockPeriodList* list = listWithDays();
    FTotalArea = list ? list->TotalArea(DateOf(GetStartDate()), DateOf(GetEndDate())) : 0.0f;
    return FTotalArea;
}

float TStockData::GetHeadCount(TPeriodPos position) const {
    // Counts from the part that includes animals off the farm, not from the on-farm part.
    return FInclOffFarm.GetHeadCount(position);
}

void TStockData::Clear() {
    TDataNode::Clear();
    ForgetAreas();
    FIntact = false;
}

void TStockData::renew(float days) {
    // The areas belong to the old dates, so they are dropped before both parts take the new number
    // of days.
    ForgetAreas();
    FIntact = false;
    setOwnDays(days);
    FOnFarm.renew(days);
    FInclOffFarm.renew(days);
}

void TStockData::ForgetAreas() {
    FGrazeArea = -1.0f;
    FFarmArea = -1.0f;
    FTotalArea = -1.0f;
}

}  // namespace verdane
