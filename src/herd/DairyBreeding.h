#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

enum class TBreedingType : std::uint8_t { btNM = 0, btAI = 1, btET = 2, btSS = 3 };

// One breeding method of the farm: the conception % a mating record assumes when none is
// entered, the share of female calves and a retired cost per service kept for older files.
// Owned by the farm's TDairyBreeding; its type never changes.
// Children: Name 0, ConceptionPct 1, FemalePct 2, CostNotUsed 3.
class TBreedingMethod : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TBreedingMethod(TUndoObject* parent, TBreedingType AType = TBreedingType::btNM);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedingType BreedingType() const { return FType; }
    // "NM", "AI", "ET" or "Sexed".
    std::string Abbrev() const;
    // "Natural", "Artificial Insemination", "Embryo Transfer" or "Sexed Semen".
    std::string Caption() const override;

    float ConceptionPct() const { return FConceptionPct.Value(); }
    float FemalePct() const { return FFemalePct.Value(); }
    // Store 0 to 100 inclusive; anything else is refused with a change notification only, so
    // that views show the stored value again.
    void SetConceptionPct(float x);
    void SetFemalePct(float x);
    TFarmCashSingle& CostNotUsed() { return FCostNotUsed; }
    const TFarmCashSingle& CostNotUsed() const { return FCostNotUsed; }
    // The amount in the display currency.
    void SetCostNotUsed(float x) { FCostNotUsed.SetValue(x); }

    // Legacy record, 13 bytes: ConceptionPct, FemalePct, then the cost as currency and amount.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TBreedingType FType;
    TUndoSingle FConceptionPct{this};
    TUndoSingle FFemalePct{this};
    TFarmCashSingle FCostNotUsed{this};
};

// The farm's four breeding methods (the farm's child "Breeding"), created with the farm. A change
// of the set or of a method touches the whole farm, except while the set is being built.
// Children: Name 0, Natural 1, AI 2, ET 3, Sexed 4.
class TDairyBreeding : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDairyBreeding(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedingMethod& Natural() { return FNatural; }
    TBreedingMethod& AI() { return FAI; }
    TBreedingMethod& ET() { return FET; }
    TBreedingMethod& Sexed() { return FSexed; }
    const TBreedingMethod& Natural() const { return FNatural; }
    const TBreedingMethod& AI() const { return FAI; }
    const TBreedingMethod& ET() const { return FET; }
    const TBreedingMethod& Sexed() const { return FSexed; }

    static constexpr int Count() { return 4; }
    // 0 Natural, 1 AI, 2 ET, 3 Sexed; null for any other index.
    TBreedingMethod* GetByIndex(int i);
    TBreedingMethod& GetByType(TBreedingType x);
    const TBreedingMethod& GetByType(TBreedingType x) const;

    // Costs (as NZD) and conception % of every method, and 90 % female for sexed semen; the
    // female % of the other three is left as it is.
    void SetDefaults();

    void Change() override;

    // Legacy body, 56 bytes: a method count (written as 4, passed over on reading), then the
    // four method records in the order Natural, AI, ET, Sexed.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    bool FCreating = true;
    TBreedingMethod FNatural{this, TBreedingType::btNM};
    TBreedingMethod FAI{this, TBreedingType::btAI};
    TBreedingMethod FET{this, TBreedingType::btET};
    TBreedingMethod FSexed{this, TBreedingType::btSS};
};

}  // namespace verdane
