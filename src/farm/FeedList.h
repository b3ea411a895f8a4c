#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// The farm's feeds database. Not built yet: its feeds and their defaults have no class, so stored
// feeds are passed over.
class TFeedList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TFeedList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
