#pragma once

#include "finance/MilkPriceYear.h"

#include <memory>

namespace verdane {

class TMilkPriceMonthList;

// What the two monthly-priced season kinds share: sixteen payment months (June to May of the
// season, then June to September after it, which carry the later price steps on the whole
// season's milk), a charge per litre and the value ratio. Each kind numbers these children in
// its own table.
class TMonthlyMilkPriceYear : public TMilkPriceYear {
public:
    static constexpr int MonthCount = 16;
    static constexpr float DefaultVCR = 0.36f;

    TMonthlyMilkPriceYear(TUndoObject* parent, std::unique_ptr<TMilkPriceMonthList> months);
    ~TMonthlyMilkPriceYear() override;

    TMilkPriceMonthList& Months() const { return *FMonths; }
    // Cents per litre on the difference between standard and actual volume.
    float LitreCharge() const { return FLitreCharge.Value(); }
    void SetLitreCharge(float cents) { FLitreCharge.SetValue(cents); }
    // The fat price as a fraction of the protein price; a stored 0 reads as 0.36.
    float VCR() const;
    float StoredVCR() const { return FVCR.Value(); }
    void SetVCR(float ratio) { FVCR.SetValue(ratio); }

    // The base, then the month lists emptied (until a read refills them) and the charge and
    // ratio 0.
    void Clear() override;
    // Gives the records their months; runs after creation and after every read.
    virtual void StampLayout();

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

protected:
    // Sixteen month records (and the kind's other records) at creation.
    void createRecords();
    // The version-gated parts of the legacy body after the lists: the charge (from 6327), the
    // levy (0.036 before 6344), the ratio (from 6328) and, from 6329, the year and the retired
    // enabled flag.
    void readChargeLevyRatioYear(MemoryStream& s, bool clockYearBefore6329);
    void writeChargeLevyRatioYear(MemoryStream& s);

    std::unique_ptr<TMilkPriceMonthList> FMonths;
    TFarmCashSingle FLitreCharge;
    TUndoSingle FVCR;
};

}  // namespace verdane
