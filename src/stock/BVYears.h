#pragma once

#include "Common/UndoList.h"
#include "Common/UndoObject.h"

namespace verdane {

struct ClassInfo;
class TBVYear;
class TBVYearList;

// A plan's choice of breeding-value years (its child "BV"): references into the farm's
// economic (child "Economic", ID 0) and genetic ("Genetic", ID 1) lists, stored as indexes.
// Bound to the lists of the farm it is created in; the farm resolves the working plan's choice
// after a read. With no choice, a read answers a fallback and stores it as the choice. No
// legacy body.
class TBVYears : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TBVYears(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // The chosen year; with none (nothing chosen, not resolved, or a year no longer in the
    // list), the most recent year when the file stored no choice, else the year 2012 (genetic
    // 2010) or the list's last year. Null when the list is empty or unbound.
    TBVYear* Economic();
    TBVYear* Genetic();
    void SetEconomic(TBVYear* year);
    void SetGenetic(TBVYear* year);
    void Resolve();
    bool IsNewFile() const { return FIsNewFile; }

    // Reads as usual, then notes a file that stored no economic choice.
    void ReadStream2(MemoryStream& s) override;

private:
    TBVYear* chosen(TUndoObjectPointer& pointer, std::int32_t fallbackYear);

    TUndoObjectPointer FEconomic;
    TUndoObjectPointer FGenetic;
    bool FIsNewFile = false;
};

}  // namespace verdane
