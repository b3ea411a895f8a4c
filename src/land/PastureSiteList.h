#pragma once

#include "Common/UndoList.h"
#include "platform/canvas/Color.h"

namespace verdane {

struct ClassInfo;
class TPastureSite;

// An owning list of pasture growth curves: the sites of a library region, or the farm's own
// curves (child "PastureCurves") that the growth-comparison screen draws.
class TPastureSiteList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TPastureSiteList(TUndoObject* parent);

    // Raises the list-index error outside 0..Count()-1.
    TPastureSite* GetSite(int index) const;
    // The first comparison colour no site of the list uses, else black.
    TColor NextColor() const;
};

}  // namespace verdane
