#pragma once

#include "finance/MilkPriceYear.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TBrazilAdjustmentList;

// The banded season: a base price per litre for each calendar month, and adjustments per litre
// by fat percentage, protein percentage and daily volume. Bands have fixed bounds and captions,
// set by LabelBands after creation and after every read.
class TBrazilMilkPriceYear : public TMilkPriceYear {
public:
    static const ClassInfo& Info;
    static constexpr int MonthBands = 12;
    static constexpr int Bands = 31;

    explicit TBrazilMilkPriceYear(TUndoObject* parent);
    ~TBrazilMilkPriceYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMilkPriceType PriceType() const override { return TMilkPriceType::mpBrazil; }
    std::string QAString() const override { return "??"; }

    TBrazilAdjustmentList& Months() const { return *FMonths; }
    TBrazilAdjustmentList& Protein() const { return *FProtein; }
    TBrazilAdjustmentList& Fat() const { return *FFat; }
    TBrazilAdjustmentList& Volume() const { return *FVolume; }
    float BasePriceNotUsed() const { return FBasePriceNotUsed.Value(); }
    void SetBasePriceNotUsed(float price) { FBasePriceNotUsed.SetValue(price); }

    // Bounds and captions of the first 12 months and 31 bands of each list; records beyond
    // those are left as they are.
    void LabelBands();

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The base, the retired base price, then the four lists of prices; no version gates.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FBasePriceNotUsed;
    std::unique_ptr<TBrazilAdjustmentList> FMonths;
    std::unique_ptr<TBrazilAdjustmentList> FProtein;
    std::unique_ptr<TBrazilAdjustmentList> FFat;
    std::unique_ptr<TBrazilAdjustmentList> FVolume;
};

}  // namespace verdane
