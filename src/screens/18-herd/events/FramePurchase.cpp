/*
 * Shows a purchase with its model and actual prices on top of the arrival fields of TFrameAcquire.
 * Refresh takes the purchase from FAcquire, works out what the lock, the event and the currency
 * exchange each allow, and sets the fields to match. Validated prices and the dry box are written
 * to the purchase and followed by showStored. FillArrivalPrices is a free function, so other
 * arrival details can fill their prices in the same way.
 */
#include "screens/18-herd/events/FramePurchase.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFramePurchase::Class() {
    return DeclareFrameDisplayClass<TFramePurchase>("TFramePurchase", TFrameAcquire::Class());
}

namespace {

// A purchase, and the mob's opening purchase, show in this detail.
const EventDetailRegistration purchaseDetail(1, TFramePurchase::Class());

}  // namespace

// Sets captions, formats and values for both price rows. When prices are shown it leaves ReadOnly
// of the actual fields alone, so the caller must set it; when they are hidden it makes them read
// only itself.
void FillArrivalPrices(TArrivalPrices& prices, TAcquire& arrival, bool showPrices,
                       const std::string& DollarSign) {
    prices.PerKgCaption = DollarSign + "/kg";
    prices.PerHeadCaption = DollarSign + "/head";
    prices.TotalCaption = DollarSign + " Total";
    prices.OverrideCaption = TPlan::OverrideLabel();
    // Both arrays and decimals share one order: per kg, per head, total. Prices have 2 decimals
    // and totals none.
    TArrivalField* model[] = {&prices.PricePerKg, &prices.PricePerHead, &prices.PriceTotal};
    TArrivalField* actual[] = {&prices.ActualPricePerKg, &prices.ActualPricePerHead,
                               &prices.ActualPriceTotal};
    const int decimals[] = {2, 2, 0};
    for (int i = 0; i < 3; ++i) {
        model[i]->Decimals = decimals[i];
        model[i]->DisplayZero = false;
        model[i]->ReadOnly = true;
        actual[i]->Decimals = decimals[i];
        actual[i]->AllowMissing = true;
        actual[i]->DisplayZero = true;
        // Marks the price the user entered. The numeric value of UserField must follow the array
        // order: 1 makes the per-head price bold.
        actual[i]->Bold = static_cast<int>(arrival.UserField()) == i;
    }
    // Values are zeroed and the actual prices marked missing, so nothing from a previously shown
    // arrival remains.
    if (!showPrices) {
        for (int i = 0; i < 3; ++i) {
            model[i]->Value = 0;
            actual[i]->Value = 0;
            actual[i]->Missing = true;
            actual[i]->ReadOnly = true;
        }
        return;
    }
    prices.PricePerKg.Value = arrival.ModelPricePerKg();
    prices.PricePerHead.Value = arrival.ModelPricePerHead();
    prices.PriceTotal.Value = arrival.ModelPriceTotal();
    prices.ActualPricePerKg.Value = arrival.ActualPricePerKg();
    prices.ActualPricePerHead.Value = arrival.ActualPricePerHead();
    prices.ActualPriceTotal.Value = arrival.ActualPriceTotal();
    // A single flag covers all three actual prices, so they are present or missing together.
    for (TArrivalField* field : actual) field->Missing = !arrival.ActualPriceExists();
}

TFramePurchase::TFramePurchase() {
    FIncoming = true;
}

void TFramePurchase::Refresh() {
    TFrameAcquire::Refresh();
    // An arrival that is not a purchase gives null, which also turns the click and price handlers
    // into no-ops.
    FPurchase = dynamic_cast<TPurchase*>(FAcquire);
    TMob* mob = Mob();
    if (!FPurchase || !mob) return;
    TPurchase& purchase = *FPurchase;
    const bool locked = Locked();
    const bool canEditEvent = purchase.CanEdit();

    ExchangeOwner* owner = FindExchangeOwner(&purchase);
    // With no exchange owner found, currency puts no limit on editing.
    FCanEdit = owner ? owner->Exchange().CanEdit() : true;
    if (owner) {
        const std::string warning = owner->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }

    const auto* farm = dynamic_cast<const TFarm*>(mob->Farm());
    FillArrivalPrices(m_prices, purchase, purchase.Source1() == TPurchaseSrc::psStore,
                      farm ? farm->Context().DollarSign() : "$");
    // Must follow FillArrivalPrices. For any other source that call has already made the actual
    // prices read only, and they stay so.
    if (purchase.Source1() == TPurchaseSrc::psStore) {
        // Prices need all three permissions, while number, weight and BCS below need only the
        // first two. If just the exchange refuses, the weight can still be edited but the prices
        // cannot.
        const bool pricesReadOnly = locked || !canEditEvent || !FCanEdit;
        for (TArrivalField* field :
             {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
            field->ReadOnly = pricesReadOnly;
    }

    // Where the mob may not buy dry animals the model reads the flag as false: the box shows
    // that, disabled, and the refresh changes nothing.
    m_buyDry.Visible = mob->Species() != TSpecies::spDairy;
    m_buyDry.Enabled = purchase.CanBuyDry() && !locked;
    m_buyDry.Checked = purchase.BuyDry();

    const bool fieldsReadOnly = locked || !canEditEvent;
    m_number.ReadOnly = fieldsReadOnly;
    m_weight.ReadOnly = fieldsReadOnly;
    m_bcs.ReadOnly = fieldsReadOnly;
    setCommentReadOnly(fieldsReadOnly);
    // The date depends on the lock alone, unlike the other fields.
    setDateReadOnly(locked);

    const TColor fieldColor = locked || !FCanEdit ? ArrivalReadOnlyColor : clBtnFace;
    for (TArrivalField* field : {&m_weight, &m_bcs, &m_prices.ActualPricePerKg,
                                 &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
        field->ReadOnlyColor = fieldColor;
}

void TFramePurchase::TidyUp() {
    TFrameAcquire::TidyUp();
    commitTypedField();
}

bool TFramePurchase::tidiesField(TArrivalFieldId field) const {
    // Only the two CV fields are refused; the three actual prices handled by validateField are
    // accepted.
    return field != TArrivalFieldId::CVWt && field != TArrivalFieldId::CVBCS;
}

void TFramePurchase::validateField(TArrivalFieldId field, float value, bool missing) {
    switch (field) {
        case TArrivalFieldId::ActualPricePerKg:
            return edtActualPricePerKgValidate(value, missing);
        case TArrivalFieldId::ActualPricePerHead:
            return edtActualPricePerHeadValidate(value, missing);
        case TArrivalFieldId::ActualPriceTotal:
            return edtActualPriceTotalValidate(value, missing);
        default:
            // Anything that is not an actual price goes to the base, so its arrival fields keep
            // working.
            return TFrameAcquire::validateField(field, value, missing);
    }
}

void TFramePurchase::edtBuyDryClick(bool checked) {
    if (!FPurchase) return;
    FPurchase->SetBuyDry(checked);
    showStored();
}

void TFramePurchase::edtActualPricePerKgValidate(float value, bool missing) {
    fieldValidated();
    if (!FPurchase) return;
    // The value is written even when the field was left blank. The flag is set after it, so a
    // blank entry ends as no actual price whatever value came along.
    FPurchase->SetActualPricePerKg(value);
    FPurchase->SetActualPriceExists(!missing);
    showStored();
}

void TFramePurchase::edtActualPricePerHeadValidate(float value, bool missing) {
    fieldValidated();
    if (!FPurchase) return;
    FPurchase->SetActualPricePerHead(value);
    FPurchase->SetActualPriceExists(!missing);
    showStored();
}

void TFramePurchase::edtActualPriceTotalValidate(float value, bool missing) {
    fieldValidated();
    // The typed edit counts as validated even when there is no purchase to write to.
    if (!FPurchase) return;
    FPurchase->SetActualPriceTotal(value);
    FPurchase->SetActualPriceExists(!missing);
    showStored();
}

}  // namespace verdane
