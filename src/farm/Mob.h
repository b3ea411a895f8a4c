#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TAllocation;
class TContract;
class TContractPointer;
class TEnterprise;

// One mob of animals of an enterprise. Only what the farm structure needs of it is here: its
// names by month, the farm unit it starts the run in with its allocation, and its identity;
// stock, events and results belong to the herd model. Owned by its enterprise's mob list.
class TMob : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMob(TUndoObject* parent);
    ~TMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'M'; }

    // The names over the calendar's display range, successive different names joined by " -> ".
    std::string Name() const override;
    // The enterprise name, ": " and the mob's name.
    std::string LongName() const;
    std::string Caption() const override;
    TMonthlyString& Names() { return *FNames; }
    const TMonthlyString& Names() const { return *FNames; }
    // Every mob of this build is a dairy mob.
    TSpecies Species() const { return TSpecies::spDairy; }
    // No mob periods exist yet, so every mob is shown.
    bool Visible() const { return true; }
    TEnterprise* Enterprise() const;

    // A negative stored value reads as 0; writing touches the allocation.
    std::int32_t InitialUnit() const;
    void SetInitialUnit(std::int32_t unit);
    // A farm unit was deleted: its mobs move to unit 0, those of later units down by one.
    void AdjustForUnitDeletion(std::int32_t unit);
    TAllocation& Allocation() const { return *FAllocation; }
    std::int32_t TreeViewCount() const { return FTreeViewCount; }
    void SetTreeViewCount(std::int32_t count) { FTreeViewCount = count; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    // The contracts it is grazed on and off under; none when empty. Setting is undoable and a
    // contract also gives the reference its kind.
    TContract* ContractOn() const;
    void SetContractOn(TContract* contract);
    TContract* ContractOff() const;
    void SetContractOff(TContract* contract);
    TContractPointer& ContractOnRef() const { return *FContractOn; }
    TContractPointer& ContractOffRef() const { return *FContractOff; }

    // The three passes of resolving transfers. A mob holds no events yet, so there is nothing
    // to mark, update or delete.
    void MarkTransfersIn() {}
    void ResolveTransfersOut() {}
    void ResolveTransfersIn() {}

    void Undo(double backTo) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    std::unique_ptr<TMonthlyString> FNames;
    TUndoInteger FInitialUnit;
    TLifetimeID FLifetimeID;
    std::unique_ptr<TAllocation> FAllocation;
    std::unique_ptr<TContractPointer> FContractOn;
    std::unique_ptr<TContractPointer> FContractOff;
    std::int32_t FTreeViewCount = 0;
};

}  // namespace verdane
