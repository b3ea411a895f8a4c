#pragma once

#include "Common/CashValues.h"
#include "finance/Contract.h"

#include <array>

namespace verdane {

// Base of the two by-age kinds: 21 fees by age band. Band 0 is rounded ages 0 to 4 months, band k
// (1 to 19) the rounded age k + 4, band 20 ages of 24 months and over.
class TAgewiseContract : public TContract {
public:
    static constexpr int FeeCount = 21;

    explicit TAgewiseContract(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Fees in the display currency; the list-index error outside 0..20.
    float GetGrazingFee(int index) const;
    void SetGrazingFee(int index, float value);
    // Sets the fee and the following ones that held its old fee, up to the first that did not.
    void SetGrazingFeeAndCarryForward(int index, float value);
    // The fee of the band of the age in months, rounded halves to even; an age that rounds below
    // 0 (or is not a number) takes the first band, 100 months and over the last (a mixed-age mob
    // passes 99).
    float FeeByAge(float ageMonths) const;
    // Every fee equals the price exactly.
    bool IsFixedPrice(float price) const;

    // The runs of equal fees once each, e.g. "$5, $8, $22".
    std::string QAString() const override;

    // A lead integer (read only from files above 6302), the name and the 21 fees.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    template <int Index>
    static TUndoObject* feeChild(TUndoObject& owner);
    TFarmCashSingle& fee(int index);
    const TFarmCashSingle& fee(int index) const;

    std::array<TFarmCashSingle, FeeCount> FFees;
};

}  // namespace verdane
