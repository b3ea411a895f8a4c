#pragma once

#include "Common/CashValues.h"
#include "herd/MobEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TMatingHistory;
class TRemoteMob;

enum class TPurchaseSrc : std::uint8_t {
    psStore = 0,
    psWeanNotUsed = 1,
    psTransfer = 2,
    psInitial = 3
};
enum class TPurchaseUserField : std::uint8_t {
    pufPricePerKg = 0,
    pufPricePerHead = 1,
    pufPriceTotal = 2
};

class TAcquire;
// Called before a number change with allow true; answering false keeps the number.
using TChangeNumberEvent = std::function<void(TAcquire& sender, bool& allow)>;

// Every event that brings animals into a mob: a number of head with their live weight and
// condition and spreads, the matings they carry and the price the user entered. Never stored as
// such; the event list creates the concrete kinds. Children 6-15 follow the event's seven.
class TAcquire : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TAcquire(TUndoObject* parent);
    ~TAcquire() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override;
    void SetEventDate(double date) override { TMobEvent::SetEventDate(date); }
    // Also forgets the actual price and moves the carried matings (with the matings' issue).
    void Extend(std::int32_t months) override;
    virtual float ModelPricePerHead() const;
    virtual std::string SourceAsString() const { return "Store"; }
    // Negative weights are refused (a change notice only).
    virtual void SetLiveWt(float weight);

    std::int32_t Number() const { return FNumber.Value(); }
    // Refuses a negative number and a veto of the change handler before anything changes;
    // gives a weightless acquisition the mob's default weight once it has head.
    void SetNumber(std::int32_t n);
    bool None() const { return Number() == 0; }
    float LiveWt() const { return FLiveWt.Value(); }
    float LiveCV() const { return FLiveCV.Value(); }
    void SetLiveCV(float cv);
    float BCS() const { return FBCS.Value(); }
    void SetBCS(float score);
    float BCSCV() const { return FBCSCV.Value(); }
    void SetBCSCV(float cv);
    float StDev() const { return LiveWt() * LiveCV(); }
    float WeightTotal() const { return LiveWt() * static_cast<float>(Number()); }
    // Whether the mob may buy empty or dry animals only: not a mixed-age beef mob of a long-term
    // farm.
    bool CanBuyDry() const;
    // The stored flag, read as false where the mob may not buy dry animals (the flag is kept).
    bool BuyDry() const { return CanBuyDry() && FBuyDry.Value(); }
    void SetBuyDry(bool on) { FBuyDry.SetValue(on); }
    TPurchaseSrc Source1() const { return static_cast<TPurchaseSrc>(FSource1.Value()); }
    void SetSource1(TPurchaseSrc source) { FSource1.SetValue(static_cast<std::uint8_t>(source)); }
    TPurchaseUserField UserField() const {
        return static_cast<TPurchaseUserField>(FUserField.Value());
    }
    void SetUserField(TPurchaseUserField field) {
        FUserField.SetValue(static_cast<std::uint8_t>(field));
    }

    float ActualPrice() const { return FActualPrice.Value(); }
    bool ActualPriceExists() const { return FActualPrice.Exists(); }
    void SetActualPriceExists(bool on);
    TMissingCashSingle& ActualPriceValue() { return FActualPrice; }
    float ActualPricePerKg() const;
    float ActualPricePerHead() const;
    float ActualPriceTotal() const;
    // Each sets the unit and stores the amount, leaving the entered flag as it is.
    void SetActualPricePerKg(float price) { setActual(TPurchaseUserField::pufPricePerKg, price); }
    void SetActualPricePerHead(float price) {
        setActual(TPurchaseUserField::pufPricePerHead, price);
    }
    void SetActualPriceTotal(float price) { setActual(TPurchaseUserField::pufPriceTotal, price); }
    float ModelPricePerKg() const;
    float ModelPriceTotal() const { return ModelPricePerHead() * static_cast<float>(Number()); }
    float PricePerHead() const;
    float PriceTotal() const { return PricePerHead() * static_cast<float>(Number()); }

    TMatingHistory& Matings() const;
    bool IsInitial() const;
    bool HonorLactNum() const;
    std::int32_t LactNum() const { return PostLactNum() - PreLactNum(); }
    float ReportCarcassWt() const;

    bool DryOff() const { return FDryOff; }
    void SetDryOff(bool on) { FDryOff = on; }
    std::int32_t NumberOnFarm() const { return FNumberOnFarm; }
    void SetNumberOnFarm(std::int32_t n) { FNumberOnFarm = n; }
    void SetOnChangeNumber(TChangeNumberEvent handler) { FOnChangeNumber = std::move(handler); }
    const TChangeNumberEvent& OnChangeNumber() const { return FOnChangeNumber; }

    // The creation weight: 0 for the birth class of bulls at the run start, else the mob's
    // default there. The dairy mob gives its opening purchase this weight again once its class
    // is set.
    void SetDefaultLiveWt();
    // Number 0, weight 0, not bought dry, no actual price, no matings.
    void Clear();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    // The price of the mob's price class at the event for this weight (purchase charges always).
    float classPricePerHead(bool transfer) const;
    void storeLiveWt(float weight);
    // The source mob's name that files of versions 6303 to 6308 hold in the acquisition's part.
    const std::string& legacySourceMobName() const { return m_legacySourceMobName; }

private:
    void setActual(TPurchaseUserField field, float price);
    float defaultLwtAtRunStart() const;

    TMissingCashSingle FActualPrice;
    TUndoBoolean FBuyDry;
    TUndoInteger FNumber;
    TUndoByte FSource1;
    TUndoByte FUserField;
    TUndoSingle FLiveCV;
    TUndoSingle FLiveWt;
    TUndoSingle FBCS;
    TUndoSingle FBCSCV;
    std::unique_ptr<TMatingHistory> FMatings;
    bool FDryOff = false;
    std::int32_t FNumberOnFarm = 0;
    TChangeNumberEvent FOnChangeNumber;
    std::string m_legacySourceMobName;
};

// A purchase, or (source psInitial) a mob's opening purchase.
class TPurchase : public TAcquire {
public:
    static const ClassInfo& Info;
    explicit TPurchase(TUndoObject* parent);

    std::string Caption() const override;
    std::string Description() const override { return "Purchase"; }
    TMobEventType EventType() const override { return TMobEventType::etPurchase; }
    std::int32_t SortOrder() const override { return 40; }
    // A weight above the mob's mature weight is cut to it.
    void SetLiveWt(float weight) override;
    void SetDefaultLiveWt();
};

// Animals coming from another mob of this or another farm, or from off the farm, as the
// source link names it.
class TTransferIn : public TAcquire {
public:
    static const ClassInfo& Info;
    explicit TTransferIn(TUndoObject* parent);
    ~TTransferIn() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    std::string Caption() const override;
    std::string ShortCaption() const override;
    std::string Description() const override { return "Transfer In"; }
    TMobEventType EventType() const override { return TMobEventType::etTransferIn; }
    std::int32_t SortOrder() const override { return 40; }
    // Deletable only when its source is off farm or some part of the link does not resolve.
    bool CanDelete() const override;
    float ModelPricePerHead() const override;
    std::string SourceAsString() const override;

    TRemoteMob& Source() const { return *FSource; }
    float UpdatedPricePerHead() const { return FUpdatedPricePerHead.Value(); }
    void SetUpdatedPricePerHead(float price) { FUpdatedPricePerHead.SetValue(price); }
    bool CouldBeDodgy() const { return FCouldBeDodgy; }
    void SetCouldBeDodgy(bool on) { FCouldBeDodgy = on; }
    // Date, comment, bought-dry flag, number, live-weight CV and live weight.
    void CopyFromPurchase(const TPurchase& purchase);
    // Touches the destination link of the transfer out it came from, so that the next update
    // makes a new transfer in.
    void AboutToBeDeleted();

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FTargetNotUsed;
    TUndoSingle FInternalPriceNotUsed;
    TUndoByte FScopeNotUsed;
    TUndoInteger FSourceFarmUniqueIDNotUsed;
    TFarmCashSingle FUpdatedPricePerHead;
    std::unique_ptr<TRemoteMob> FSource;
    bool FCouldBeDodgy = false;
};

// The run's opening picture of a month (and, as TSubMonthInitial, of a ten-day part).
class TMonthInitial : public TAcquire {
public:
    static const ClassInfo& Info;
    using TAcquire::TAcquire;
    std::string Caption() const override { return "Open " + std::to_string(Number()); }
    std::string Description() const override { return "Open"; }
    TMobEventType EventType() const override { return TMobEventType::etMonthInitial; }
    std::int32_t SortOrder() const override { return 0; }
};

class TSubMonthInitial : public TMonthInitial {
public:
    static const ClassInfo& Info;
    using TMonthInitial::TMonthInitial;
    TMobEventType EventType() const override { return TMobEventType::etSubMonthInitial; }
};

// The run's closing picture of a month (and, as TSubMonthFinal, of a ten-day part).
class TMonthFinal : public TAcquire {
public:
    static const ClassInfo& Info;
    using TAcquire::TAcquire;
    std::string Caption() const override { return "Close " + std::to_string(Number()); }
    std::string Description() const override { return "Close"; }
    TMobEventType EventType() const override { return TMobEventType::etMonthFinal; }
    std::int32_t SortOrder() const override { return 1000; }

    float AvgLactDay() const { return FAvgLactDay; }
    void SetAvgLactDay(float day) { FAvgLactDay = day; }
    float AvgLactNum() const { return FAvgLactNum; }
    void SetAvgLactNum(float n) { FAvgLactNum = n; }

private:
    float FAvgLactDay = 0;
    float FAvgLactNum = 0;
};

class TSubMonthFinal : public TMonthFinal {
public:
    static const ClassInfo& Info;
    using TMonthFinal::TMonthFinal;
    TMobEventType EventType() const override { return TMobEventType::etSubMonthFinal; }
};

// Calves weaned into the mob; those made from calf records name the mob they were born in.
class TWeanIn : public TAcquire {
public:
    static const ClassInfo& Info;
    using TAcquire::TAcquire;
    std::string Caption() const override;
    std::string Description() const override { return "Weaning"; }
    TMobEventType EventType() const override { return TMobEventType::etWeanIn; }
    std::int32_t SortOrder() const override { return 25; }

    const std::string& BirthMob() const { return FBirthMob; }
    void SetBirthMob(std::string name) { FBirthMob = std::move(name); }
    bool IsFemale1() const { return FIsFemale1; }
    void SetIsFemale1(bool on) { FIsFemale1 = on; }

private:
    std::string FBirthMob;
    bool FIsFemale1 = false;
};

}  // namespace verdane
