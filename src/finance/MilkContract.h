#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"
#include "finance/MilkPriceType.h"

#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TMilkPriceYearList;

// A milk contract of the farm: a pricing kind and its price seasons. Owned by the farm's contract
// list; enterprises point to it. The season list is made on first use with the season class of
// the pricing at that moment and keeps that class, so Pricing precedes Years in every stored form.
class TMilkContract : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMilkContract(TUndoObject* parent);
    ~TMilkContract() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '='; }

    TMilkPriceType Pricing() const { return static_cast<TMilkPriceType>(FPricing.Value()); }
    void SetPricing(TMilkPriceType pricing) {
        FPricing.SetValue(static_cast<std::uint8_t>(pricing));
    }
    // nullptr for a pricing above mpAutoFonterra, which has no season class.
    TMilkPriceYearList* Years() const;
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // "Auto " and the name for an automatic contract.
    std::string Caption() const override;
    // Neither a contract in use nor the automatic one can be deleted.
    bool CanDelete() const override;
    // Some enterprise of some plan of the farm supplies this contract.
    bool IsInUse() const override;
    // The summary of the season that prices the first month of the run (which marks that season
    // in use); empty without a season or a farm.
    std::string QAString() const;

    // The identity is cleared first, so that a body without one leaves it empty.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The name, Pricing (files from 6355) and the season list. A pricing above mpAutoFonterra is
    // a FileError.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    static TUndoObject* yearsChild(TUndoObject& owner);

    TUndoByte FPricing;
    mutable std::unique_ptr<TMilkPriceYearList> FYears;
    TLifetimeID FLifetimeID;
};

}  // namespace verdane
