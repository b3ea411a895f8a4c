#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TCalendar;
class TLifetimeID;
class TLocalPrices;
class TOldSchedules;
class TOldStorePrices;
class TStockPrices;

// A named price set of the farm: the stock prices of every market with the set's own calendar
// of months for which prices are entered and shown. The automatic set holds downloaded prices,
// is named "Auto-..." and cannot be deleted, renamed or scaled. Type code 'Z'. Children: Name 0,
// Auto 1, AutoLastUpdated 2, System 3, StockPrices 4, PriceCal 5, LifetimeID 6. A set read from
// a file before 6302 also owns the local prices it carried until the farm takes them over, and
// one before 6208 the old schedules and store prices its stock prices are made from; none of
// them is a child.
class TPrice : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPrice(TUndoObject* parent);
    ~TPrice() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'Z'; }

    bool Auto() const { return FAuto.Value(); }
    // Stores the flag, then applies the naming rule.
    void SetAuto(bool on);
    double AutoLastUpdated() const { return FAutoLastUpdated.Value(); }
    // Stores the date; an automatic set then applies the naming rule.
    void SetAutoLastUpdated(double when);
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool on) { FSystem.SetValue(on); }
    TStockPrices& StockPrices() const { return *FStockPrices; }
    TCalendar& PriceCal() const { return *FPriceCal; }
    TLifetimeID& LifetimeID() const { return *FLifetimeID; }
    TOldSchedules& OldSchedules() const { return *FOldSchedules; }
    TOldStorePrices& OldStorePrices() const { return *FOldStorePrices; }
    // The carried local prices; nullptr when the set carries none.
    TLocalPrices* LocalPricesNotUsed() const { return FLocalPrices.get(); }
    void FreeLocalPrices();

    // Not while the set is in use or automatic.
    bool CanDelete() const override;
    bool CanRename() const override { return !Auto(); }
    bool CanScale() const override { return !Auto(); }
    // Some enterprise of the farm prices with this set (the farm answers).
    bool IsInUse() const override;
    void Scale(float Proportion);
    // Inside a list: the name without "Auto-" ("Schedule" when that leaves nothing), prefixed
    // with "Auto-" for the automatic set, else made unique in the list.
    void UpdateAutoName();

    // Both clear the lifetime identity before the generic read.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // Legacy body in the current layout: a zero word (after 6302), the name, Auto and
    // AutoLastUpdated and the price calendar (after 6210), System, the stock prices (from
    // 6208). Before 6208 the old schedules and store prices follow the calendar's place and are
    // converted into the stock prices; before 6302 the set carries local prices around System.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TLocalPrices> FLocalPrices;
    TUndoBoolean FAuto;
    TUndoDateTime FAutoLastUpdated;
    std::unique_ptr<TOldSchedules> FOldSchedules;
    std::unique_ptr<TOldStorePrices> FOldStorePrices;
    TUndoBoolean FSystem;
    std::unique_ptr<TCalendar> FPriceCal;
    std::unique_ptr<TStockPrices> FStockPrices;
    std::unique_ptr<TLifetimeID> FLifetimeID;
};

}  // namespace verdane
