#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TCoverLog;

// A paddock's older list of measured covers, kept in step with its cover log for the legacy
// form. Not built yet: its readings have no class, so the list stays empty and stored readings
// are passed over. Its legacy body is the list's 32-bit count, so an empty list reads and writes
// there; a stored reading raises the abstract-call error.
class TPaddockCoverList : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TPaddockCoverList(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // Holding no readings, there is nothing to copy either way.
    void CopyToCoverLog(TCoverLog&) {}
    void CopyFromCoverLog(TCoverLog&) {}

    void WriteStream(MemoryStream& s) override { TFarmList::WriteStream(s); }
    void ReadStream(MemoryStream& s) override { TFarmList::ReadStream(s); }
};

}  // namespace verdane
