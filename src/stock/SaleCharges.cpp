/*
 * Bundles a price group's charges and passes scaling and streaming on to each in turn. Three of
 * them are split by channel and do their own work, while the kill charge is a single money value.
 */
#include "stock/SaleCharges.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TSaleCharges::Info = RegisterClass<TSaleCharges>("TSaleCharges");

TSaleCharges::TSaleCharges(TUndoObject* parent)
    : TStoreObject(parent),
      FCommission(this),
      FHeadage(this),
      FKillCharge(this),
      FTransport(this) {}

const ChildTable& TSaleCharges::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Commission", 1, &ChildOf<&TSaleCharges::FCommission>},
                                   {"Headage", 2, &ChildOf<&TSaleCharges::FHeadage>},
                                   {"KillCharge", 3, &ChildOf<&TSaleCharges::FKillCharge>},
                                   {"Transport", 4, &ChildOf<&TSaleCharges::FTransport>}});
    return table;
}

void TSaleCharges::Scale(float Proportion) {
    // Commission is scaled like the money amounts: with a Proportion of 0.5, 6 percent becomes 3.
    FCommission.Scale(Proportion);
    FHeadage.Scale(Proportion);
    // A plain money value has no Scale of its own, hence the shared helper.
    scaleCash(FKillCharge, Proportion);
    FTransport.Scale(Proportion);
}

void TSaleCharges::WriteStream(MemoryStream& s) {
    FCommission.WriteStream(s);
    FHeadage.WriteStream(s);
    FKillCharge.WriteStream(s);
    FTransport.WriteStream(s);
}

void TSaleCharges::ReadStream(MemoryStream& s) {
    // Reads in exactly the order WriteStream writes.
    FCommission.ReadStream(s);
    FHeadage.ReadStream(s);
    FKillCharge.ReadStream(s);
    FTransport.ReadStream(s);
}

}  // namespace verdane
