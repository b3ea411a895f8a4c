#pragma once

#include "Common/UndoObject.h"

#include <memory>
#include <vector>

namespace verdane {

struct ClassInfo;
class TPastureSite;
class TPGRegion;
class TPGRegionList;

// The pasture growth library of the program run, owned by the root of open farms: the library
// regions (from "pgr.lib" in the help module's folder, else the built-in dairy table), the cloud
// histories, the marked sites of both in order, and the selection. Nothing of it is stored, and
// its changes concern no farm, so they go no further up the tree.
class TPastureLibrary : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TPastureLibrary(TUndoObject* parent);
    ~TPastureLibrary() override;

    TPGRegionList& Regions() const { return *FRegions; }
    TPGRegionList& History() const { return *FHistory; }

    // Loads the library regions once: "pgr.lib" for the country when the help module's folder
    // holds one, else the built-in dairy table.
    void FillRegions();
    // Loads the cloud farms' pasture growth histories once through the registered source: one
    // region per cloud farm, its seasons then their mean and range. A failed farm list leaves
    // the histories unloaded, so the next call tries again; a farm whose request fails keeps an
    // empty region.
    void FillHistory();

    // 0 for a farm context neither Australian nor UK, 1 Australian, 2 UK. A different value
    // clears the library regions, so that the next FillRegions loads them again.
    int Country() const { return FCountry; }
    void SetCountry(int country);

    bool AnyMarked();
    int MarkedCount();
    // The marked sites of the library regions, then of the histories, each in the comparison
    // colour of its place; rebuilt when a mark changed. Raises the list-index error outside.
    TPastureSite* GetMarkedSite(int index);
    void InvalidateMarked() { m_markedValid = false; }
    void UnmarkAll();
    // The largest YAxisRange of the marked sites, at least 50.
    int YAxisRange();

    // 0 the library regions, 1 the histories.
    int SelList() const { return FSelList; }
    void SetSelList(int index) { FSelList = index; }
    TPGRegion* SelRegion() const;
    TPastureSite* SelSite() const;

    // Marks and selections touch nothing outside the library.
    void Change() override {}

private:
    void rebuildMarked();
    void loadHistory();

    std::unique_ptr<TPGRegionList> FRegions;
    std::unique_ptr<TPGRegionList> FHistory;
    std::vector<TPastureSite*> m_marked;
    bool m_markedValid = false;
    int FSelList = 0;
    int FCountry = 0;
};

}  // namespace verdane
