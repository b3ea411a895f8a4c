#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;

// A plan's stored quality-check issues. Not built yet: the issues have no class, so stored ones
// are passed over.
class TQAIssueList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TQAIssueList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}
};

}  // namespace verdane
