#pragma once

#include "Common/FarmObject.h"
#include "stock/DressingOutItem.h"
#include "stock/StockTypes.h"

namespace verdane {

struct ClassInfo;

// A farm's eleven dressing-out tables (the farm's child "DressingOut"). Every change to a table
// touches the whole farm (StockFarmAccess::TouchAll); building the tables touches nothing.
// Children: Name 0 (left empty), Lamb 1, Sheep 2, Bull 3, Steer 4, Heifer 5, Cow 6, Hind 7,
// Stag 8, DairyBull 9, DairyHeifer 10, DairyCow 11.
class TDressingOut : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TDressingOut(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TDressingOutItem& Lamb() { return FLamb; }
    TDressingOutItem& Sheep() { return FSheep; }
    TDressingOutItem& Bull() { return FBull; }
    TDressingOutItem& Steer() { return FSteer; }
    TDressingOutItem& Heifer() { return FHeifer; }
    TDressingOutItem& Cow() { return FCow; }
    TDressingOutItem& Hind() { return FHind; }
    TDressingOutItem& Stag() { return FStag; }
    TDressingOutItem& DairyBull() { return FDairyBull; }
    TDressingOutItem& DairyHeifer() { return FDairyHeifer; }
    TDressingOutItem& DairyCow() { return FDairyCow; }

    // The table for a sex type and an age in months; null for a code outside the enumeration.
    TDressingOutItem* GetItem(TSexType sex, int Age);

    void Change() override;

    // Legacy body, written: the eleven tables in child order. Read by the file version: from
    // 6131 eight tables, the dairy tables from 6333 (before that copied from the beef ones);
    // before 6131 the name and three tables without weaning percentages, stored field by field.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    bool FCreating = true;
    TDressingOutItem FLamb;
    TDressingOutItem FSheep;
    TDressingOutItem FBull;
    TDressingOutItem FSteer;
    TDressingOutItem FHeifer;
    TDressingOutItem FCow;
    TDressingOutItem FHind;
    TDressingOutItem FStag;
    TDressingOutItem FDairyBull;
    TDressingOutItem FDairyHeifer;
    TDressingOutItem FDairyCow;
};

}  // namespace verdane
