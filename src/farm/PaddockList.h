#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TPaddock;
class TPaddockData;
class TPastoralBlock;
class TPlan;

// The owning list of paddocks: a block's (inside its TPaddockData) or the plan's paddocks not
// yet placed in a block. Items are TPaddock, created with the list as parent.
class TPaddockList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPaddockList(TUndoObject* parent);

    // A paddock named 'Paddock 1', 'Paddock 2', ... (the first free number), abbreviated 'P1',
    // 'P2', ...
    TUndoObject* AddItem() override;
    TPaddock* AddPaddock();
    // Passes the change on; inside a block's paddock data it also ends the default division.
    void Change() override;

    // Also takes the paddock out of the plan's mobs' wedge grazing records (undoable).
    void DeleteItem(int index) override;

    TPaddock* GetPaddock(int i) const;
    TPaddock* Paddocks(int i) const { return GetPaddock(i); }
    // Summed in single precision.
    float TotArea() const;
    float TotalArea() const { return TotArea(); }
    // Area-weighted mean of the initial covers; the first paddock's when the area is 0; 0 for an
    // empty list.
    float InitialCover() const;
    // Sets the value on every paddock, each applying its own range check.
    void SetInitialCover(float cover);
    // Moves every paddock's cover log by whole years.
    void MoveYear(std::int32_t years);
    // Replaces the earlier default division of exactly 15 paddocks by paddocks of about 4 ha
    // (at most 20), of equal area and with the mean initial cover; any other list is left alone.
    void Rebuild();

protected:
    // Readers create plain paddocks: a stored paddock is not named as a new one.
    TUndoObject* CreateItemForRead(MemoryStream& s, bool tagged) override;

private:
    // The paddock data holding the list (nullptr for the plan's list), found on the first change.
    TPaddockData* m_data = nullptr;
    // The block holding that paddock data, found with it.
    TPastoralBlock* m_block = nullptr;
    bool m_dataKnown = false;
    // The plan above, kept while it still is above.
    TPlan* owningPlan();
    TPlan* m_plan = nullptr;
};

// A non-owning list of paddocks: the paddocks a land event covers.
class TPaddockPointerList : public TUndoPointerList {
public:
    static const ClassInfo& Info;
    explicit TPaddockPointerList(TUndoObject* parent) : TUndoPointerList(parent) {}

    TPaddock* GetPaddock(int i) const;
    // The summed area of the listed paddocks.
    float Area() const;
    // The smallest YPos of the listed paddocks (the top of the span they cover on the map
    // strip); 0 for an empty list.
    float YPos() const;
};

}  // namespace verdane
