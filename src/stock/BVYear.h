#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <array>
#include <cstdint>

namespace verdane {

struct ClassInfo;

// One year of breeding-value reference values: the economic value of one unit of each trait, or
// the genetic base of each trait, by year. An item of a TBVYearList; type code '@'.
// Children, IDs equal to positions: Name, LifetimeID, MilkVol ... Surv, Year.
class TBVYear : public TFarmObject {
public:
    static const ClassInfo& Info;
    // A fresh identity, every value 0 and the year of today's date.
    explicit TBVYear(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '@'; }

    TLifetimeID& LifetimeID() { return FLifetimeID; }
    TUndoSingle& MilkVol() { return FValues[0]; }
    TUndoSingle& Fat() { return FValues[1]; }
    TUndoSingle& Protein() { return FValues[2]; }
    TUndoSingle& BCS() { return FValues[3]; }
    TUndoSingle& Lwt() { return FValues[4]; }
    TUndoSingle& Fert() { return FValues[5]; }
    TUndoSingle& SCC() { return FValues[6]; }
    TUndoSingle& Surv() { return FValues[7]; }
    TUndoInteger& Year() { return FYear; }
    const TUndoInteger& Year() const { return FYear; }
    // The value holder of trait index 0..7; null otherwise.
    TUndoSingle* GetByIndex(int i);
    const TUndoSingle* GetByIndex(int i) const;
    TUndoSingle* GetByTrait(TBVTrait x) { return GetByIndex(static_cast<int>(x)); }
    const TUndoSingle* GetByTrait(TBVTrait x) const { return GetByIndex(static_cast<int>(x)); }

    // Used only while a list is updated; not stored.
    bool Marked() const { return FMarked; }
    void SetMarked(bool marked) { FMarked = marked; }

    // The year is the economic or genetic year of the farm's working plan (its fallbacks
    // included, which that plan then stores as its choice).
    bool IsInUse() const override;
    bool CanDelete() const override { return !IsInUse(); }

    // Both clear the identity first, so a year stored without one reads with an empty identity.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    TLifetimeID FLifetimeID;
    std::array<TUndoSingle, BVTraitCount> FValues;
    TUndoInteger FYear;
    bool FMarked = false;
};

}  // namespace verdane
