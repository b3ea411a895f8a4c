#pragma once

#include "Common/CashValues.h"
#include "finance/Contract.h"

#include <array>

namespace verdane {

// Base of the two by-month kinds: 12 fees, month 1 (January) to 12.
class TMonthlyContract : public TContract {
public:
    static constexpr int FeeCount = 12;

    explicit TMonthlyContract(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Fees in the display currency; the list-index error outside 1..12.
    float GetMonthlyFee(int month) const;
    void SetMonthlyFee(int month, float value);
    // Sets the fee and the following months' that held its old fee, up to the first that did not.
    void SetMonthlyFeeAndCarryForward(int month, float value);
    bool IsFixedPrice(float) const { return false; }

    // The runs of equal fees once each, January first.
    std::string QAString() const override;

    // A lead integer (always read), the name and the 12 fees.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    template <int Index>
    static TUndoObject* feeChild(TUndoObject& owner);
    TFarmCashSingle& fee(int month);
    const TFarmCashSingle& fee(int month) const;

    std::array<TFarmCashSingle, FeeCount> FFees;
};

}  // namespace verdane
