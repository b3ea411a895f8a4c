/*
 * Passes a day count down to a group's two fields and answers the per-head denominator from the
 * group's own number.
 */
#include "herd/StockLact.h"

#include "model/FieldRenew.h"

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

// The indices must stay in step with GetChildName: 0 is the number, 1 the demand; any other gives
// nullptr there and an empty name here.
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
    renewField(FNumber, days);
}

float TStockLact::GetDenom(char code) const {
    return code == 'H' ? FNumber.Daily() : TDataNode::GetDenom(code);
}

}  // namespace verdane
