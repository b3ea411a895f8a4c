#pragma once

#include "Common/CashValues.h"
#include "herd/DisposeEvent.h"
#include "herd/Sale.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TRemoteMob;
class TSale;
class THerd;
class TStockPriceClass;
class TTransferIn;

// Animals drafted like a sale that reappear as a transfer in of the destination mob, of this or
// another enterprise or open farm (or leave the farm). Owns the destination link and keeps the
// destination's transfer in in step with its results, reporting every change to the farm root's
// stability tracker. Children 15-24 follow the disposal's; the cache holds what the destination
// last received.
class TTransferOut : public TDisposeEvent {
public:
    static const ClassInfo& Info;
    explicit TTransferOut(TUndoObject* parent);
    ~TTransferOut() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Caption() const override { return "Transfer Out " + std::to_string(Sold()); }
    std::string ShortCaption() const override { return "Tfr Out " + std::to_string(Sold()); }
    std::string Description() const override { return "Transfer Out"; }
    TMobEventType EventType() const override { return TMobEventType::etTransferOut; }
    std::int32_t SortOrder() const override { return 31; }
    // Also forgets the actual price, and a named destination mob gets the prefix "??" so that
    // it resolves to the mob continuing it a year on.
    void Extend(std::int32_t months) override;
    // A destination named by an extension (still marked "??") that finds no mob.
    bool ExtendedDestMissing() const;

    TRemoteMob& Dest() const { return *FDest; }
    std::int32_t Target() const { return FTarget.Value(); }
    bool DryOff() const { return FDryOff.Value(); }
    void SetDryOff(bool on) { FDryOff.SetValue(on); }
    TSaleUserField UserField() const { return static_cast<TSaleUserField>(FUserField.Value()); }
    void SetUserField(TSaleUserField field) {
        FUserField.SetValue(static_cast<std::uint8_t>(field));
    }

    // A normal mob's transfer off the farm while the setting "OffFarmTransfers" is off: the
    // drafting takes nothing.
    bool DeadEvent() const;
    // Always the live weight: the actual when above 0, else the model's.
    float Weight() const { return SoldLiveWt(); }

    float ActualPrice() const { return FActualInternalPrice.Value(); }
    bool ActualPriceExists() const { return FActualInternalPrice.Exists(); }
    void SetActualPriceExists(bool on) { FActualInternalPrice.SetExists(on); }
    TMissingCashSingle& ActualPriceValue() { return FActualInternalPrice; }
    float ActualPricePerKg() const;
    float ActualPricePerHead() const;
    float ActualPriceTotal() const;
    // Each sets the unit and stores the amount, leaving the entered flag as it is.
    void SetActualPricePerKg(float price) { setActual(TSaleUserField::sufPricePerKg, price); }
    void SetActualPricePerHead(float price) { setActual(TSaleUserField::sufPricePerHead, price); }
    void SetActualPriceTotal(float price) { setActual(TSaleUserField::sufPriceTotal, price); }

    // The store class of the mob's sex and age at the event.
    TStockPriceClass* PriceClass() const;
    // Priced without charges.
    float ModelPricePerHead() const;
    float ModelPricePerKg() const;
    float ModelPriceTotal() const { return ModelPricePerHead() * static_cast<float>(Sold()); }
    // Only a valued link (another farm, or another named enterprise) carries a price.
    float PricePerHead() const;
    float PricePerKg() const;
    float PriceTotal() const { return PricePerHead() * static_cast<float>(Sold()); }

    std::int32_t CachedNumber() const { return FCachedNumber.Value(); }
    void SetCachedNumber(std::int32_t n) { FCachedNumber.SetValue(n); }
    float CachedWeight() const { return FCachedWeight.Value(); }
    void SetCachedWeight(float weight) { FCachedWeight.SetValue(weight); }
    float CachedWeightCV() const { return FCachedWeightCV.Value(); }
    void SetCachedWeightCV(float cv) { FCachedWeightCV.SetValue(cv); }
    float CachedBCS() const { return FCachedBCS.Value(); }
    void SetCachedBCS(float score) { FCachedBCS.SetValue(score); }
    float CachedBCSCV() const { return FCachedBCSCV.Value(); }
    void SetCachedBCSCV(float cv) { FCachedBCSCV.SetValue(cv); }
    // The animals the run drafted for this transfer: the herd the destination receives. Made on
    // first use; it follows the mob's calving-year rule.
    THerd& Calving1();

    bool CacheInitialised() const { return FCacheInitialised; }
    void SetCacheInitialised(bool on) { FCacheInitialised = on; }
    // Set by files of versions 6303 to 6306, whose destinations named their mob by an identity
    // no longer kept; cleared by the first resolution of the destination mob, which then finds
    // the mob by its name.
    bool ResolveByID() const { return FResolveByID; }

    // The actual weights, date, comment, rule type, sell rule and sell-dry flag of the sale.
    void CopyFromSale(const TSale& sale);
    // The destination's transfer in: the one the link finds, else a new one in the
    // destination mob; nullptr when the destination mob does not resolve.
    TTransferIn* FindOrCreateDestEvent();
    // Writes date, source link, number, weight, condition, comment and price into the
    // destination's transfer in, reporting each change of number, weight and condition.
    void UpdateDestEvent();
    // Fills the cache from the destination's transfer in when the link finds one.
    void UpdateFromDestEvent();
    // The position of this event among the month's transfers out of its day to the same
    // destination names.
    int SameDayIndex() const;
    // Deletes the destination's matching transfer in.
    void AboutToBeDeleted();

    // After the disposal's part: the destination link (from 6303), the price (from 6301), the
    // unused target (from 6128), unit (from 6309), cache (from 6310; complete from 6359) and
    // dry-off flag (from 6362).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void setActual(TSaleUserField field, float price);
    void fillSourceLink(TTransferIn& transferIn);
    TUndoObject* lookUpDestMob(const std::string& name);

    TMissingCashSingle FActualInternalPrice;
    TUndoInteger FTarget;
    std::unique_ptr<TRemoteMob> FDest;
    TUndoByte FUserField;
    TUndoBoolean FDryOff;
    TUndoInteger FCachedNumber;
    TUndoSingle FCachedWeight;
    TUndoSingle FCachedWeightCV;
    TUndoSingle FCachedBCS;
    TUndoSingle FCachedBCSCV;
    std::unique_ptr<THerd> FCalving;
    bool FCacheInitialised = false;
    bool FResolveByID = false;
    std::int32_t FDestEnterpriseIndex = -1;
    std::int32_t FDestMobIndex = -1;
};

}  // namespace verdane
