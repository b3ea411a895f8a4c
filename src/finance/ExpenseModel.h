#pragma once

#include "Common/CashValues.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TExpenseBreeding;
class TExpenseHealth;

// The unit rates from which the model costs an expense year's model-priced lines: animal health
// by stock class, breeding by method, the farm dairy cost per cow in milk, nitrogen per kg,
// regrassing per hectare and the interest rate. Owned by its expense year (child "Model").
class TExpenseModel : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TExpenseModel(TUndoObject* parent);
    ~TExpenseModel() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The default rates, stored as New Zealand dollars whatever the display currency; the
    // display currency is put back also when a store fails.
    void SetDefault();

    TExpenseHealth& Health() const { return *FHealth; }
    TExpenseBreeding& Breeding() const { return *FBreeding; }
    TFarmCashSingle& ShedCost() { return FShedCost; }
    TFarmCashSingle& Nitrogen() { return FNitrogen; }
    TFarmCashSingle& Regrass() { return FRegrass; }
    // Percent per year.
    float InterestRate() const { return FInterestRate.Value(); }
    void SetInterestRate(float x) { FInterestRate.SetValue(x); }
    // Dollars per tonne of urea, which carries 460 kg of nitrogen.
    float UreaPrice() const;
    void SetUreaPrice(float x);

    // The eight health rates, AI, ET, Sexed, Natural, ShedCost, Nitrogen, Regrass (each a money
    // value) and the interest rate.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TExpenseHealth> FHealth;
    std::unique_ptr<TExpenseBreeding> FBreeding;
    TFarmCashSingle FShedCost{this};
    TFarmCashSingle FNitrogen{this};
    TFarmCashSingle FRegrass{this};
    TUndoSingle FInterestRate{this};
};

}  // namespace verdane
