#pragma once

#include "Common/UndoObject.h"
#include "model/PeriodList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The lists of one result kind of an owner, one per farm unit: the all-units list (unit -1),
// made with the set, and a list per unit made on first request. Owns them. Every list's fill
// handler forwards to the set's one handler with that list as sender, so the owner learns from
// the sender's UnitIndex which unit to fill.
class TPeriodListSet : public TJSONObject {
public:
    TPeriodListSet(TUndoObject* owner, TPeriodListClass listClass);
    ~TPeriodListSet() override;
    TPeriodListSet(const TPeriodListSet&) = delete;
    TPeriodListSet& operator=(const TPeriodListSet&) = delete;

    TUndoObject* Parent() const { return FParent; }
    TPeriodListClass ListClass() const { return FClass; }
    const TPeriodList::FillEvent& OnFill() const { return FOnFill; }
    void SetOnFill(TPeriodList::FillEvent handler) { FOnFill = std::move(handler); }

    TPeriodList& AllUnits() const { return *FAllUnits; }
    // A negative unit answers the all-units list; otherwise the unit's list, made when needed.
    virtual TPeriodList& GetListByUnit(int unit);
    // The per-unit lists, in order of first use.
    int Count() const { return static_cast<int>(FList.size()); }
    TPeriodList& GetItem(int index) const;

    virtual void Touch();
    // Every list of the set, and each one made later, follows the count.
    void FollowTouches(TPeriodList::TouchCount count);
    void RefreshSets();
    // Empties the all-units list and frees the per-unit lists.
    void Clear();
    // Empties every list and marks it not intact; the lists remain.
    void CleanUp();

    // The all-units list alone.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;

    // The handler every list of the set fills through.
    TPeriodList::FillEvent Forwarder();

private:
    TPeriodList::FillEvent FOnFill;
    TPeriodListClass FClass;
    std::vector<std::unique_ptr<TPeriodList>> FList;
    TUndoObject* FParent;
    std::unique_ptr<TPeriodList> FAllUnits;
    TPeriodList::TouchCount m_touchCount = nullptr;
};

}  // namespace verdane
