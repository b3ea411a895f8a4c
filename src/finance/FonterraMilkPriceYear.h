#pragma once

#include "finance/MonthlyMilkPriceYear.h"

#include <memory>

namespace verdane {

struct ClassInfo;

// The Fonterra-style season: sixteen monthly milk-solids prices, two value-add records (March
// and September of the next year) that pay a price or, with UseDividend, a dividend per share.
class TFonterraMilkPriceYear : public TMonthlyMilkPriceYear {
public:
    static const ClassInfo& Info;
    explicit TFonterraMilkPriceYear(TUndoObject* parent);
    ~TFonterraMilkPriceYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMilkPriceType PriceType() const override { return TMilkPriceType::mpFonterra; }
    // The last month's price plus the last value-add record's, as "$8.75".
    std::string QAString() const override;
    // "Dividend" when the value-add records pay dividends.
    std::string ValueAddLabel() const override;
    void Clear() override;
    void StampLayout() override;

    TMilkPriceMonthList& ValueAdd() const { return *FValueAdd; }
    bool UseDividend() const { return FUseDividend.Value(); }
    void SetUseDividend(bool use) { FUseDividend.SetValue(use); }

    // Puts right the prices that files before 6357 held for the 2008 season.
    void Repair2008();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TMilkPriceMonthList> FValueAdd;
    TUndoBoolean FUseDividend;
};

}  // namespace verdane
