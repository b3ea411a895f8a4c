#pragma once

#include "Common/CashValues.h"
#include "Common/StoreObject.h"
#include "stock/SaleChargeItem.h"

namespace verdane {

struct ClassInfo;

// The sale charges of a stock price group (the group's Charges): commission (percent of the
// gross value), headage and transport (money per head) by channel, and the kill charge per head
// of works sales. All 0 at creation. Children: Name 0 (left empty), Commission 1, Headage 2,
// KillCharge 3, Transport 4.
class TSaleCharges : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TSaleCharges(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TSaleChargeItem& Commission() { return FCommission; }
    const TSaleChargeItem& Commission() const { return FCommission; }
    TSaleChargeItem& Headage() { return FHeadage; }
    const TSaleChargeItem& Headage() const { return FHeadage; }
    float KillCharge() const { return FKillCharge.Value(); }
    void SetKillCharge(float x) { FKillCharge.SetValue(x); }
    TSaleChargeItem& Transport() { return FTransport; }
    const TSaleChargeItem& Transport() const { return FTransport; }

    // Every charge, commissions included, times Proportion.
    void Scale(float Proportion);

    // Legacy body: Commission, Headage, KillCharge, Transport; no name.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TSaleChargeItem FCommission;
    TSaleChargeItem FHeadage;
    TFarmCashSingle FKillCharge;
    TSaleChargeItem FTransport;
};

}  // namespace verdane
