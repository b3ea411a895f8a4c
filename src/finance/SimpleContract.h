#pragma once

#include "Common/CashValues.h"
#include "finance/Contract.h"

namespace verdane {

// Base of the weight-gain kind: one price per kg of live-weight gain.
class TSimpleContract : public TContract {
public:
    explicit TSimpleContract(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // In the display currency.
    float Value() const { return FValue.Value(); }
    void SetValue(float value) { FValue.SetValue(value); }

    std::string QAString() const override { return formatFee(Value()); }

    // A lead integer (read only from files above 6302), the name and the value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FValue;
};

}  // namespace verdane
