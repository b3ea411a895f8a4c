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

    // Legacy body: the ignore keys, a 32-bit count and the texts. Holding no keys, it writes the
    // count 0; stored keys cannot be kept yet, so reading any raises the abstract-call error.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
};

}  // namespace verdane
