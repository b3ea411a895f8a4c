#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's utilisation patterns. Not built yet: the patterns have no class, so stored ones are
// passed over.
class TUtilisationList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TUtilisationList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
