#pragma once

#include "Common/CashValues.h"
#include "Common/MonthCodeSeries.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;

// An item holding a money value of the farm as its child "Value", read and written in the display
// currency; copies keep the stored currency and amount exactly. Takes a snapshot when made, as
// every typed item does.
class TMonthlyCashSingleItem : public TMonthlyItem {
public:
    static const ClassInfo& Info;
    explicit TMonthlyCashSingleItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Value() const { return FValue.Value(); }
    void SetValue(float x) { FValue.SetValue(x); }
    TFarmCashSingle& ValueObject() { return FValue; }
    const TFarmCashSingle& ValueObject() const { return FValue; }

    // The amount in the display currency is exactly 0.
    bool IsEmpty() const override;
    void CopyFrom(const TMonthlyItem& x) override;

    // Legacy body: month code, sub-code and the money value's body.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FValue;
};

// Money by month and ten-day part, with the data-type rules of TMonthlySingle applied to the
// amounts in the display currency. Its values convert with the currency settings of the farm
// above it.
class TMonthlyCashSingle : public TUndoMonthly {
public:
    static const ClassInfo& Info;
    explicit TMonthlyCashSingle(TUndoObject* parent);

    float GetByCode(std::int32_t code) const { return GetByCode1(code, 0); }
    void SetByCode(std::int32_t code, float x) { SetByCode1(code, 0, x); }
    float GetByCode1(std::int32_t code, std::int32_t subCode) const;
    void SetByCode1(std::int32_t code, std::int32_t subCode, float x);
    // As TMonthlySingle, on the amounts in the display currency.
    void ScaleWhile(std::int32_t code, float a, float x);
    void SetWhile(std::int32_t code, float a, float x);
    // As TMonthlySingle, with the amounts in the display currency.
    void CopyToDaily(TDailySingle& x, std::int32_t totalDay) const;
};

}  // namespace verdane
