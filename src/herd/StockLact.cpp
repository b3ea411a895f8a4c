#include "herd/StockLact.h"

namespace verdane {

TStockLact::TStockLact(TDataParent parent) : TDataNode(parent), FDemand(this), FNumber(this) {}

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

TDataNode* TStockLact::GetChild(int index) const {
    switch (index) {
        case 0:
            return &FNumber;
        case 1:
            return &FDemand;
        default:
            return nullptr;
    }
}

void TStockLact::renew(float days) {
    setOwnDays(days);
    FDemand.renew(days);
    FNumber.TCompoundField::Clear();
    FNumber.setOwnDays(days);
    FNumber.Start().setOwnDays(days);
    FNumber.Finish().setOwnDays(days);
}

float TStockLact::GetDenom(char code) const {
    return code == 'H' ? FNumber.Daily() : TDataNode::GetDenom(code);
}

}  // namespace verdane
