#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"

#include <cstdint>
#include <string>

namespace verdane {

// The kinds of grazing and dry-matter contract, stored as one byte. ctNotUsed is given to no
// contract.
enum class TContractType : std::uint8_t {
    ctByAge = 0,
    ctByDMAge = 1,
    ctNotUsed = 2,
    ctByWeightGain = 3,
    ctByDMMonth = 4,
    ctByMonth = 5
};

// The contract screens' group of a kind: 0 grazing per head (by age, by month), 1 weight gain,
// 2 dry matter (by age, by month), 3 any other value.
int ContractGroup(TContractType type);

// A grazing or dry-matter contract: rates only; mobs choose their contracts through their
// ContractOn and ContractOff references. Owned by the farm's contract list of its kind.
class TContract : public TFarmObject {
public:
    explicit TContract(TUndoObject* parent);

    virtual TContractType ContractType() const = 0;
    // The rates as one line of text, with the farm's currency sign.
    virtual std::string QAString() const = 0;
    int ContractGroup() const { return verdane::ContractGroup(ContractType()); }

    // A mob of a plan of the farm is grazed on or off under this contract.
    bool IsInUse() const override;
    bool CanDelete() const override { return !IsInUse(); }

    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // Every form clears the identity first, so that the stored one takes its place.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    // The child accessor of the identity, for the tables of the derived classes.
    static TUndoObject* lifetimeChild(TUndoObject& owner);
    // "$" or the farm context's sign; "$" outside a farm.
    std::string DollarSign() const;
    // A fee with the currency sign, "0.00" when it has a fraction, else "0".
    std::string formatFee(float fee) const;
    // The legacy lead integer (written as 0) and name; the integer is read only when `lead`.
    void writeLegacyHead(MemoryStream& s);
    void readLegacyHead(MemoryStream& s, bool lead);

private:
    TLifetimeID FLifetimeID;
};

}  // namespace verdane
