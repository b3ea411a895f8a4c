#pragma once

#include "Common/FarmObject.h"

namespace verdane {

struct ClassInfo;
class TPrice;

// The farm's named price sets ("Schedules"). The automatic set, when there is one, is kept at
// the head. The general options' PriceIndex keeps pointing at its set when an earlier one is
// deleted. A change of the list touches the farm's financial results before it passes on.
class TPriceList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPriceList(TUndoObject* parent);

    // Appends a set named "Schedule" (or its next unique variant) and reports a change.
    TUndoObject* AddItem() override;
    TPrice* GetPrice(int j) const;
    // The first automatic set; nullptr when there is none.
    TPrice* AutoPrices() const;
    TPrice* FirstNonAuto() const;
    // The second ordinary set; the only one when there is one; nullptr when there is none.
    TPrice* SecondNonAuto() const;
    void RemoveAutoPrices();
    // Unless the first set is automatic, inserts a new automatic set "Auto-Prices" at the head.
    // One inserted after a read has no identity, as a set read from a file without one: a file
    // that holds none gives the same farm at every read.
    void EnsureAutoPriceExists(bool afterRead = false);
    // The automatic set takes over the content of x's first ordinary set (the second for a
    // South Island farm) and is stamped with the clock's now.
    void UpdateFrom(TPriceList& x);
    void DeleteItem(int Index) override;
    void Change() override;
};

}  // namespace verdane
