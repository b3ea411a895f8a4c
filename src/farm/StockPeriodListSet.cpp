/*
 * Builds the tree of stock results that belongs to one stock period, and joins the trees of
 * several periods into one for a set. Fill handlers add periods through Add, while GetByDate,
 * GetMonthByCode and All fill the list before they answer. A set joins its data at the first read
 * and then keeps it, so it has to be cleared before a later change in its periods can show. Head
 * counts come from the All group's number; areas are asked of the list that owns the period or
 * set.
 */
#include "farm/StockPeriodListSet.h"

#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/PeriodSets.h"
#include "model/SimpleField.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

// TStockLact -----------------------------------------------------------------------------------

TStockLact::TStockLact(TDataParent parent)
    : TDataNode(parent),
      FDemand(std::make_unique<TDietField>(this)),
      FNumber(std::make_unique<TCompoundField>(this)) {}

// Defined here because the header only declares the field classes, and the owning pointers need
// them complete to delete them.
TStockLact::~TStockLact() = default;

std::string TStockLact::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "Number";
        case 1:
            return "Demand";
        default:
            return {};
    }
}

// The order is that of GetChildName, not of the members: index 0 is the number, although the
// demand is built first.
TDataNode* TStockLact::GetChild(int index) const {
    switch (index) {
        case 0:
            return FNumber.get();
        case 1:
            return FDemand.get();
        default:
            return nullptr;
    }
}

float TStockLact::GetDenom(char code) const {
    return code == 'H' ? FNumber->Daily() : TDataNode::GetDenom(code);
}

// TStockSubData --------------------------------------------------------------------------------

TStockSubData::TStockSubData(TDataParent parent, bool onFarm)
    : TDataNode(parent),
      FLact(std::make_unique<TStockLact>(this)),
      FDry(std::make_unique<TStockLact>(this)),
      FAll(std::make_unique<TStockLact>(this)),
      FDMPot(std::make_unique<TSimpleField>(this)),
      FDMK(std::make_unique<TCompoundField>(this)),
      FDMWaste(std::make_unique<TSimpleField>(this)),
      FOnFarm(onFarm) {}

TStockSubData::~TStockSubData() = default;

// The names stand in the order of the cases in GetChild, and the 6 matches GetChildCount; a new
// child has to be added to all three. An index outside 0 to 5 gives an empty name.
std::string TStockSubData::GetChildName(int index) const {
    static const char* const names[] = {"DMPot", "DMK", "DMWaste", "Lact", "Dry", "All"};
    return index >= 0 && index < 6 ? names[index] : std::string();
}

TDataNode* TStockSubData::GetChild(int index) const {
    switch (index) {
        case 0:
            return FDMPot.get();
        case 1:
            return FDMK.get();
        case 2:
            return FDMWaste.get();
        case 3:
            return FLact.get();
        case 4:
            return FDry.get();
        case 5:
            return FAll.get();
        default:
            return nullptr;
    }
}

// The mean is the number's own daily value; start and finish are read from its two end points.
float TStockSubData::GetHeadCount(TPeriodPos position) const {
    switch (position) {
        case TPeriodPos::ppStart:
            return FAll->Number().Start().Daily();
        case TPeriodPos::ppMean:
            return FAll->Number().Daily();
        case TPeriodPos::ppFinish:
            return FAll->Number().Finish().Daily();
    }
    // Reached only by a value that is none of the three positions.
    return 0.0f;
}

float TStockSubData::GetDenom(char code) const {
    return code == 'H' ? FAll->Number().Daily() : TDataNode::GetDenom(code);
}

// TStockData -----------------------------------------------------------------------------------

TStockData::TStockData(TDataParent parent)
    : TDataNode(parent),
      FOnFarm(std::make_unique<TStockSubData>(this, true)),
      FInclOffFarm(std::make_unique<TStockSubData>(this, false)) {}

TStockData::~TStockData() = default;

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
            return FOnFarm.get();
        case 1:
            return FInclOffFarm.get();
        default:
            return nullptr;
    }
}

// The node hangs under a period or under a set, and either one leads to the list that knows the
// areas. A set without periods is passed over, so its area is 0. The position given to the area
// getters plays no part: start, mean and finish answer alike.
float TStockData::listArea(char code) const {
    const TPeriodList* list = nullptr;
    if (Parent().Period)
        list = Parent().Period->Parent();
    else if (Parent().Set && Parent().Set->Any())
        list = Parent().Set->ParentList();
    if (!list) return 0.0f;
    return list->GetDenom(code, DateOf(GetStartDate()), DateOf(GetEndDate()));
}

float TStockData::GetGrazeArea(TPeriodPos) const {
    return listArea('G');
}

float TStockData::GetFarmArea(TPeriodPos) const {
    return listArea('F');
}

float TStockData::GetTotalArea(TPeriodPos) const {
    return listArea('A');
}

float TStockData::GetHeadCount(TPeriodPos position) const {
    return FInclOffFarm->GetHeadCount(position);
}

// The flag falls with the values, so that the next TStockPeriodSet::Data joins the periods again
// instead of handing out an emptied tree.
void TStockData::Clear() {
    TDataNode::Clear();
    FIntact = false;
}

// TStockPeriod ---------------------------------------------------------------------------------

TStockPeriod::TStockPeriod(TPeriodList* parent)
    : TPeriod(parent), FData(std::make_unique<TStockData>(this)) {}

TStockPeriod::~TStockPeriod() = default;

// The data keeps a day count of its own, so the period has to pass each new one on.
void TStockPeriod::SetDays(std::int32_t days) {
    TPeriod::SetDays(days);
    FData->SetDays(static_cast<float>(days));
}

// TStockPeriodSet ------------------------------------------------------------------------------

TStockPeriodSet::TStockPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

TStockPeriodSet::~TStockPeriodSet() = default;

TStockData& TStockPeriodSet::Data() {
    if (!FData) {
        FData = std::make_unique<TStockData>(this);
        if (m_dataDays) FData->SetDays(static_cast<float>(*m_dataDays));
    }
    if (FData->Intact()) return *FData;
    // Clears what an earlier join left before the periods are added in order. Of three periods, i
    // = 0 is marked first and i = 2 last; a single period is both. With no periods the data stays
    // cleared and still counts as intact.
    FData->Clear();
    for (int i = 0; i < Count(); ++i)
        FData->AddAdjacent(GetPeriod(i)->Data(), i == 0, i == Count() - 1);
    FData->SetIntact(true);
    return *FData;
}

// The data object is emptied but kept, so a reference got from Data stays valid; its values return
// only when Data is called again.
void TStockPeriodSet::Clear() {
    TPeriodSet::Clear();
    if (FData) FData->Clear();
}

// A count of 31 given before the first read waits in m_dataDays and reaches the data as 31.0 when
// Data makes it. After that, counts go straight to the data.
void TStockPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    if (FData)
        FData->SetDays(static_cast<float>(days));
    else
        m_dataDays = days;
}

// TStockPeriodList -----------------------------------------------------------------------------

TStockPeriod& TStockPeriodList::Add() {
    auto period = std::make_unique<TStockPeriod>(this);
    // Taken before the move, which leaves the pointer empty.
    TStockPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TStockPeriod* TStockPeriodList::GetByDate(double date) {
    // The cast relies on the list holding the TStockPeriod objects that Add makes; a null result
    // passes through as nullptr.
    return static_cast<TStockPeriod*>(EnsureFilled().GetItemByDate(date));
}

TStockPeriodSet* TStockPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TStockPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

// TStockPeriodListSet --------------------------------------------------------------------------

TStockPeriodList& TStockPeriodListSet::GetByUnit(int unit) {
    // Unit 1000 already has its own list, while 999, 0 and negative numbers share the all-units
    // list.
    if (unit >= 1000) return static_cast<TStockPeriodList&>(GetListByUnit(unit));
    return AllUnits();
}

}  // namespace verdane
