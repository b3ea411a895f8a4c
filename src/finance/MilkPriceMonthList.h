#pragma once

#include "Common/FarmObject.h"

namespace verdane {

struct ClassInfo;
class TMilkPriceMonth;

// The month records of a monthly-priced season, in payment order; owns them. The two kinds'
// lists are identical but for their record class; this is their shared body.
class TMilkPriceMonthList : public TFarmList {
public:
    TMilkPriceMonthList(TUndoObject* parent, const ClassInfo* itemClass)
        : TFarmList(parent, itemClass) {}

    // The list-index error outside the list.
    TMilkPriceMonth* GetMonth(int i) const;
    // nullptr for an empty list.
    TMilkPriceMonth* Last() const;
    // The first record of calendar month m (so a season's own June, not the later step), or -1.
    int IndexByMonth(int m) const;
    // Record i's price less record i - 1's; 0 for i <= 0.
    float GetFatIncrease(int i) const;
    float GetProteinIncrease(int i) const;
    float GetSolidsIncrease(int i) const;
    // Sets record i and every following record that held record i's old value exactly, up to
    // the first that held another; nothing for an index outside the list.
    void UpdateCCR(int i, float v);
    void UpdateSolidsPct(int i, float v);
    void UpdateSolidsPrice(int i, float v);

private:
    template <class Get, class Set>
    void carryForward(int i, float v, Get get, Set set);
};

class TFonterraMilkPriceMonthList : public TMilkPriceMonthList {
public:
    static const ClassInfo& Info;
    explicit TFonterraMilkPriceMonthList(TUndoObject* parent);
};

class TOpenCountryMilkPriceMonthList : public TMilkPriceMonthList {
public:
    static const ClassInfo& Info;
    explicit TOpenCountryMilkPriceMonthList(TUndoObject* parent);
};

}  // namespace verdane
