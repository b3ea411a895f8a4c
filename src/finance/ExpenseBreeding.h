#pragma once

#include "Common/CashValues.h"
#include "Common/UndoObject.h"

namespace verdane {

struct ClassInfo;

// The cost of one service by breeding method, in dollars. Owned by the model rates of an
// expense year.
class TExpenseBreeding : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TExpenseBreeding(TUndoObject* parent) : TUndoObject(parent) {}

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // 25, 250, 50 and 0 in the display currency in force.
    void SetDefault();
    TFarmCashSingle& AI() { return FAI; }
    TFarmCashSingle& ET() { return FET; }
    TFarmCashSingle& Sexed() { return FSexed; }
    TFarmCashSingle& Natural() { return FNatural; }

    // AI, ET, Sexed, Natural.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FAI{this};
    TFarmCashSingle FET{this};
    TFarmCashSingle FSexed{this};
    TFarmCashSingle FNatural{this};
};

}  // namespace verdane
