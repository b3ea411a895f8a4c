/*
 * Sums, empties and names the milk income parts of one result node, and hands them out by index to
 * code that walks the result tree. AddFrom and Clear cover the thirteen stored parts, while the
 * index methods reach twelve, because FBrazil has no index. Each part is built with this object as
 * its parent, so a milk item's DM climbs through this class to the stock data above.
 */
#include "finance/MilkFinancialData.h"

#include "finance/StockFinancialData.h"

#include <array>
#include <string_view>

namespace verdane {

namespace {

// The position is the index shared with GetChild: entry 5 is "Premium" and case 5 returns
// FPremium. A part inserted in one place alone would put the later names on the wrong nodes.
constexpr std::array<std::string_view, TMilkFinancialData::ChildCountValue> MilkChildNames = {
    "Standard1", "Increase1", "ValueAdd1", "VolumeAdj1",    "DairyNZLevy1", "Premium",
    "Dividend1", "Increase2", "ValueAdd2", "ValueAddIncr2", "Dividend2",    "Simple"};

}  // namespace

TMilkFinancialData::TMilkFinancialData(TStockFinancialData* parent)
    : TFinancialData(static_cast<const TDataNode*>(parent)),
      FParent(parent),
      FStandard1(this),
      FIncrease1(this),
      FValueAdd1(this),
      FVolumeAdj1(this),
      FDairyNZLevy1(this),
      FPremium(this),
      FDividend1(this),
      FIncrease2(this),
      FValueAdd2(this),
      FValueAddIncr2(this),
      FDividend2(this),
      FBrazil(this),
      FSimple(this) {}

// A part added to the class needs a line both here and in Clear, or its sums are dropped and its
// old values survive a reset.
void TMilkFinancialData::AddFrom(const TMilkFinancialData& x, bool adjacent) {
    FStandard1.AddFrom(x.FStandard1, adjacent);
    FIncrease1.AddFrom(x.FIncrease1, adjacent);
    FValueAdd1.AddFrom(x.FValueAdd1, adjacent);
    FVolumeAdj1.AddFrom(x.FVolumeAdj1, adjacent);
    FDairyNZLevy1.AddFrom(x.FDairyNZLevy1, adjacent);
    FDividend1.AddFrom(x.FDividend1, adjacent);
    FPremium.AddFrom(x.FPremium, adjacent);
    FIncrease2.AddFrom(x.FIncrease2, adjacent);
    FValueAdd2.AddFrom(x.FValueAdd2, adjacent);
    FDividend2.AddFrom(x.FDividend2, adjacent);
    FValueAddIncr2.AddFrom(x.FValueAddIncr2, adjacent);
    FBrazil.AddFrom(x.FBrazil, adjacent);
    FSimple.AddFrom(x.FSimple, adjacent);
}

void TMilkFinancialData::Clear() {
    FStandard1.Clear();
    FIncrease1.Clear();
    FValueAdd1.Clear();
    FVolumeAdj1.Clear();
    FDairyNZLevy1.Clear();
    FDividend1.Clear();
    FPremium.Clear();
    FIncrease2.Clear();
    FValueAdd2.Clear();
    FDividend2.Clear();
    FValueAddIncr2.Clear();
    FBrazil.Clear();
    FSimple.Clear();
}

float TMilkFinancialData::DM() const {
    return FParent ? FParent->DM() : 0.0f;
}

// Beyond the base class, only FBrazil is handed the day count from here.
void TMilkFinancialData::SetDays(float days) {
    TFinancialData::SetDays(days);
    FBrazil.SetDays(days);
}

// Index 11 gives "Simple"; 12 already gives an empty name, although a thirteenth part is stored.
std::string TMilkFinancialData::GetChildName(int index) const {
    if (index < 0 || index >= ChildCountValue) return {};
    return std::string(MilkChildNames[static_cast<std::size_t>(index)]);
}

// The pointers lead into this object, which keeps ownership. The cast is needed because a const
// method hands out mutable nodes.
TDataNode* TMilkFinancialData::GetChild(int index) const {
    auto* self = const_cast<TMilkFinancialData*>(this);
    switch (index) {
        case 0:
            return &self->FStandard1;
        case 1:
            return &self->FIncrease1;
        case 2:
            return &self->FValueAdd1;
        case 3:
            return &self->FVolumeAdj1;
        case 4:
            return &self->FDairyNZLevy1;
        case 5:
            return &self->FPremium;
        case 6:
            return &self->FDividend1;
        case 7:
            return &self->FIncrease2;
        case 8:
            return &self->FValueAdd2;
        case 9:
            return &self->FValueAddIncr2;
        case 10:
            return &self->FDividend2;
        case 11:
            return &self->FSimple;
        default:
            return nullptr;
    }
}

}  // namespace verdane
