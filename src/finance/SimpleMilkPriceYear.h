#pragma once

#include "finance/MilkPriceYear.h"

namespace verdane {

struct ClassInfo;

// A season of one standard and one value-add price per kg of milk solids.
class TSimpleMilkPriceYear : public TMilkPriceYear {
public:
    static const ClassInfo& Info;
    explicit TSimpleMilkPriceYear(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMilkPriceType PriceType() const override { return TMilkPriceType::mpSimple; }
    // Total as "$6.00".
    std::string QAString() const override;

    float Standard() const { return FStandard.Value(); }
    void SetStandard(float price) { FStandard.SetValue(price); }
    float ValueAdd() const { return FValueAdd.Value(); }
    void SetValueAdd(float price) { FValueAdd.SetValue(price); }
    float Total() const { return Standard() + ValueAdd(); }

    // The base, then Standard and ValueAdd.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FStandard;
    TFarmCashSingle FValueAdd;
};

}  // namespace verdane
