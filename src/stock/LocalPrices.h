#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;

// The farm's own unit costs outside the market schedules: AI, embryo transfer and sexed semen,
// and the older costs and prices the expense plans and price screens still read (animal health
// by stock class, interest, nitrogen, regrassing, shed, wool, shearing, velvet). Owned by the
// farm (its child "Prices"); price sets read from files before 6302 carry one until the farm
// takes the values over. Every value is a money value except the interest rate. Type code 'Z'.
// Children in ID order: Name 0, ShearCost1-3 1-3, WoolPrice11-33 4-12 (first index outer),
// AnHealth0-37 13-50, VelvetPrice1-5 51-55, VelvetCost 56, InterestRate 57, NPriceNotUsed 58,
// RegrassCost 59, AICost 60, ShedCost 61, ETCost 62, SexedSemenCost 63. JSON leaves out the
// shearing, wool and velvet values.
class TLocalPrices : public TFarmObject {
public:
    static const ClassInfo& Info;
    static constexpr int SlotCount = 38;
    static constexpr int StockClassCount = 47;

    explicit TLocalPrices(TUndoObject* parent);
    ~TLocalPrices() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'Z'; }

    // The animal-health slot of a stock-class index; several classes share a slot. -1 outside
    // the catalogue's indices 0 to 46.
    static int SlotOf(int sc);
    // Through the slot map: an index outside the catalogue reads 0 and sets nothing.
    float GetAnHealthNotUsed(int sc) const;
    void SetAnHealthNotUsed(int sc, float x);

    // Percent. Only 0 up to, not including, 100 is stored; anything else only reports a change.
    float InterestRateNotUsed() const { return FInterestRateNotUsed.Value(); }
    void SetInterestRateNotUsed(float x);
    float NPriceNotUsed() const { return FNPriceNotUsed.Value(); }
    void SetNPriceNotUsed(float x) { FNPriceNotUsed.SetValue(x); }
    float RegrassCostNotUsed() const { return FRegrassCostNotUsed.Value(); }
    void SetRegrassCostNotUsed(float x) { FRegrassCostNotUsed.SetValue(x); }
    float ShedCostNotUsed() const { return FShedCostNotUsed.Value(); }
    void SetShedCostNotUsed(float x) { FShedCostNotUsed.SetValue(x); }
    float AICost() const { return FAICost.Value(); }
    void SetAICost(float x) { FAICost.SetValue(x); }
    float ETCost() const { return FETCost.Value(); }
    void SetETCost(float x) { FETCost.SetValue(x); }
    float SexedSemenCost() const { return FSexedSemenCost.Value(); }
    void SetSexedSemenCost(float x) { FSexedSemenCost.SetValue(x); }
    // Wool group i and item j, each 1 to 3; shearing and velvet prices from 1.
    float WoolPrice(int i, int j) const;
    void SetWoolPrice(int i, int j, float x);
    float ShearCost(int i) const;
    void SetShearCost(int i, float x);
    float VelvetPrice(int i) const;
    void SetVelvetPrice(int i, float x);
    float VelvetCost() const { return FVelvetCost.Value(); }
    void SetVelvetCost(float x) { FVelvetCost.SetValue(x); }

    // The built-in costs, made in NZD; wool, shearing and velvet values are not touched.
    void SetToDefault();
    // Every cost to 0, then the defaults; wool, shearing and velvet values stay.
    void Clear();
    // Every cost but wool, shearing and velvet, as stored (amount and currency).
    void CopyFrom(const TLocalPrices& x);

    // Touches the financial results of every plan of the farm first.
    void Change() override;

    // Legacy body, no name: wool, shearing, the 38 slots, velvet prices and cost, interest,
    // nitrogen, regrassing, ET, sexed semen, AI, shed. Slots 30-37 read above 6319, AI and shed
    // from 6320, ET and sexed semen above 6387; what is not read keeps its value.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // The two parts a price set of a file before 6302 carries, in its layout: the nitrogen price
    // and (above 5574) the regrassing cost; then wool, shearing, slots 0-28 and, above 5546,
    // slot 29, velvet cost and prices, and above 5570 the interest rate.
    void readCarriedCosts(MemoryStream& s);
    void readCarriedRest(MemoryStream& s);

private:
    using Cash = std::unique_ptr<TFarmCashSingle>;
    template <auto Member, int I>
    static TUndoObject* Item(TUndoObject& owner) {
        return (static_cast<TLocalPrices&>(owner).*Member)[I].get();
    }

    std::array<Cash, SlotCount> FAnHealthNotUsed;
    TUndoSingle FInterestRateNotUsed;
    TFarmCashSingle FNPriceNotUsed;
    TFarmCashSingle FRegrassCostNotUsed;
    std::array<Cash, 3> FShearCost;
    TFarmCashSingle FVelvetCost;
    std::array<Cash, 5> FVelvetPrice;
    std::array<Cash, 9> FWoolPrice;
    TFarmCashSingle FAICost;
    TFarmCashSingle FShedCostNotUsed;
    TFarmCashSingle FETCost;
    TFarmCashSingle FSexedSemenCost;
};

}  // namespace verdane
