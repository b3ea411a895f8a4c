#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoValues.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TExpenseYearList;

// A named set of expense seasons: a user's budget, the built-in "Default", or one of the
// regional plans (SystemDNZ) named by its region. Owned by the farm's expense plan list; the
// farm's plans point to one of them.
class TExpensePlan : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TExpensePlan(TUndoObject* parent);
    ~TExpensePlan() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '%'; }

    // Kept as read; nothing sets it.
    bool System() const { return FSystem.Value(); }
    void SetSystem(bool on) { FSystem.SetValue(on); }
    bool SystemDNZ() const { return FSystemDNZ.Value(); }
    void SetSystemDNZ(bool on) { FSystemDNZ.SetValue(on); }
    TExpenseYearList& Years() const { return *FYears; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }
    // The region order, "Northland" 0 to "Southland" 7; 99 for any other name.
    int SortIndex() const;

    // The farm's working plan uses this expense plan.
    bool IsInUse() const override;
    bool CanDelete() const override { return !System() && !SystemDNZ() && !IsInUse(); }
    // The usual notification; a plan in use also touches the farm's financial results.
    void Change() override;

    // Every form clears the lifetime identity before it reads. Legacy: the name, System,
    // SystemDNZ, then the seasons in the list layout.
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FSystem{this};
    TUndoBoolean FSystemDNZ{this};
    std::unique_ptr<TExpenseYearList> FYears;
    TLifetimeID FLifetimeID;
};

}  // namespace verdane
