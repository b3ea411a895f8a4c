#pragma once

#include "Common/CashValues.h"
#include "herd/DisposeEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TSaleGrades;
class TStockPriceClass;

enum class TSaleUserField : std::uint8_t {
    sufPricePerKg = 0,
    sufPricePerHead = 1,
    sufPriceTotal = 2
};
enum class TSaleDest : std::uint8_t { sdStore = 0, sdWorks = 1, sdTransfer = 2 };

// The actual price of a disposal in its unit, converted with a weight per head and a number.
float ConvertActualPrice(TSaleUserField from, TSaleUserField to, float price, float weight,
                         std::int32_t number);

// A sale to store or works (or, in old files, to a transfer, which loading turns into a transfer
// out), with its valuation: the price the user entered, or the model's price from the price
// class, by carcass grades for a works sale of grown stock. Children 15-17 follow the
// disposal's. The grades exist only while the program runs.
class TSale : public TDisposeEvent {
public:
    static const ClassInfo& Info;
    explicit TSale(TUndoObject* parent);
    ~TSale() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::string Caption() const override { return "Sell " + std::to_string(Sold()); }
    std::string Description() const override { return "Sale"; }
    TMobEventType EventType() const override { return TMobEventType::etSale; }
    std::int32_t SortOrder() const override;
    // The first date given (the old one 0) sends the sale to works again.
    void SetEventDate(double date) override;
    // Also forgets the actual price.
    void Extend(std::int32_t months) override;

    TSaleDest SaleDest() const { return static_cast<TSaleDest>(FSaleDest.Value()); }
    void SetSaleDest(TSaleDest dest) { FSaleDest.SetValue(static_cast<std::uint8_t>(dest)); }
    TSaleUserField UserField() const { return static_cast<TSaleUserField>(FUserField.Value()); }
    void SetUserField(TSaleUserField field) {
        FUserField.SetValue(static_cast<std::uint8_t>(field));
    }
    std::int32_t TempIndex() const { return FTempIndex; }

    // A dairy mob under 6 months old at the event.
    bool BobbyCountry() const;
    // A works sale of bobby calves: weighed alive, priced by the bobby class.
    bool IsBobbySale() const;
    std::string DestAsString() const;
    std::string DestAsShortString() const;

    // The carcass weight for a works sale of grown stock, else the live weight; 0 with nothing
    // sold. Weight is the actual one when above 0, else the model's.
    float ActualSoldWt() const;
    float ModelSoldWt() const;
    float Weight() const;

    float ActualPrice() const { return FActualPrice.Value(); }
    bool ActualPriceExists() const { return FActualPrice.Exists(); }
    void SetActualPriceExists(bool on) { FActualPrice.SetExists(on); }
    TMissingCashSingle& ActualPriceValue() { return FActualPrice; }
    float ActualPricePerKg() const;
    float ActualPricePerHead() const;
    float ActualPriceTotal() const;
    // Each sets the unit and stores the amount, leaving the entered flag as it is.
    void SetActualPricePerKg(float price) { setActual(TSaleUserField::sufPricePerKg, price); }
    void SetActualPricePerHead(float price) { setActual(TSaleUserField::sufPricePerHead, price); }
    void SetActualPriceTotal(float price) { setActual(TSaleUserField::sufPriceTotal, price); }

    // The bobby class of the enterprise's schedule for bobby calves, else the class of the
    // mob's sex and age at the event (works or store by the destination).
    TStockPriceClass* PriceClass() const;
    float ModelPricePerHead() const;
    float ModelPricePerKg() const;
    float ModelPriceTotal() const { return ModelPricePerHead() * static_cast<float>(Sold()); }
    float PricePerHead() const;
    float PricePerKg() const;
    float PriceTotal() const { return PricePerHead() * static_cast<float>(Sold()); }
    TSaleGrades& Grades() const;

    // From 6128 the disposal's part, the actual price (its flag from 6356), unit (from 6208)
    // and destination; before, an older layout of its own.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

protected:
    bool writesCarcassWt() const override;

private:
    void setActual(TSaleUserField field, float price);
    void readBefore6128(MemoryStream& s);

    TMissingCashSingle FActualPrice;
    TUndoByte FUserField;
    TUndoByte FSaleDest;
    mutable std::unique_ptr<TSaleGrades> FGrades;
    std::int32_t FTempIndex = -1;
};

}  // namespace verdane
