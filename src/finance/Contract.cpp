/*
 * Provides what all kinds of contract share: their screen group, the check for use by mobs, fee
 * formatting and the legacy stream head. A contract holds no list of its mobs, so use is found by
 * walking every plan of the farm. The read methods clear the lifetime identity before handing over
 * to the base class.
 */
#include "finance/Contract.h"

#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmWalks.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"

#include <cmath>

namespace verdane {

int ContractGroup(TContractType type) {
    switch (type) {
        case TContractType::ctByAge:
        case TContractType::ctByMonth:
            return 0;
        case TContractType::ctByWeightGain:
            return 1;
        case TContractType::ctByDMAge:
        case TContractType::ctByDMMonth:
            return 2;
        // Catches ctNotUsed as well as any stored byte that matches no enumerator.
        default:
            return 3;
    }
}

TContract::TContract(TUndoObject* parent) : TFarmObject(parent), FLifetimeID(this) {}

bool TContract::IsInUse() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    // Outside a farm there are no plans to search, so the contract counts as unused and CanDelete
    // allows deletion.
    if (!farm) return false;
    TPlanList& plans = farm->Plans();
    const auto onThis = [this](TMob& mob) {
        return mob.ContractOn() == this || mob.ContractOff() == this;
    };
    for (int p = 0; p < plans.Count(); ++p)
        if (AnyMob(*plans.GetPlan(p), onThis)) return true;
    return false;
}

void TContract::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TContract::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

TUndoObject* TContract::lifetimeChild(TUndoObject& owner) {
    // The cast is unchecked: the owner passed in must be a TContract.
    return &static_cast<TContract&>(owner).FLifetimeID;
}

std::string TContract::DollarSign() const {
    auto* farm = dynamic_cast<TFarm*>(Farm());
    return farm ? farm->Context().DollarSign() : std::string("$");
}

std::string TContract::formatFee(float fee) const {
    const double value = fee;
    // 12 becomes "$12" and 12.5 becomes "$12.50"; a value that is not finite takes the two-decimal
    // format.
    const bool whole = std::isfinite(value) && std::floor(value) == value;
    return DollarSign() + FormatFloat(whole ? "0" : "0.00", value);
}

void TContract::writeLegacyHead(MemoryStream& s) {
    s.WriteInt32(0);
    TFarmObject::WriteStream(s);
}

void TContract::readLegacyHead(MemoryStream& s, bool lead) {
    FLifetimeID.Clear();
    // The value is discarded; reading it just moves the stream on to the name.
    if (lead) s.ReadInt32();
    TFarmObject::ReadStream(s);
}

}  // namespace verdane
