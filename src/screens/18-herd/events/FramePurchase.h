#pragma once

#include "screens/18-herd/events/FrameAcquire.h"

#include <string>

namespace verdane {

class TPurchase;

// The check box of an arrival detail: "Empty/Dry animals only".
using TArrivalCheckBox = TDetailCheckBox;

// The model and actual prices of an arrival detail.
using TArrivalPrices = TDetailPrices;

// The detail of a purchase, also of the mob's opening purchase: the arrival's fields, the model
// prices of a purchase from store and the actual prices the user enters, and the empty-or-dry
// box of a mob that is not a dairy mob.
class TFramePurchase : public TFrameAcquire {
public:
    TFramePurchase();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPurchase* Purchase() const { return FPurchase; }
    // Prices may be edited in the farm's current currency.
    bool CanEditPrices() const { return FCanEdit; }
    const TArrivalCheckBox& edtBuyDry() const { return m_buyDry; }
    const TArrivalPrices& Prices() const { return m_prices; }

    void edtBuyDryClick(bool checked);
    void edtActualPricePerKgValidate(float value, bool missing);
    void edtActualPricePerHeadValidate(float value, bool missing);
    void edtActualPriceTotalValidate(float value, bool missing);

    void Refresh() override;
    void TidyUp() override;

protected:
    void validateField(TArrivalFieldId field, float value, bool missing) override;
    bool tidiesField(TArrivalFieldId field) const override;

private:
    TPurchase* FPurchase = nullptr;
    bool FCanEdit = true;
    TArrivalCheckBox m_buyDry;
    TArrivalPrices m_prices;
};

// The price fields an arrival detail fills from an arrival and its currency settings.
void FillArrivalPrices(TArrivalPrices& prices, TAcquire& arrival, bool showPrices,
                       const std::string& DollarSign);

}  // namespace verdane
