#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TCoverLog;

// What a reading's Measure is. The stored order is the code.
enum class TCoverMeasure : std::uint8_t { cmUnknown = 0, cmCover = 1, cmHeight = 2 };

// One reading of a paddock's older cover list: its day, the value read and what that value is.
// Only the stored values are built; converting heights and reaching the day's cover event wait
// for the cover events. Its children carry the generic names "Field1" to "Field3".
class TPaddockCover : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPaddockCover(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    double EventDate() const { return FEventDate.Value(); }
    void SetEventDate(double date) { FEventDate.SetValue(date); }
    // kg DM/ha, or a height in mm.
    float Measure() const { return FMeasure.Value(); }
    void SetMeasure(float measure) { FMeasure.SetValue(measure); }
    TCoverMeasure StoredMeasuredAs() const {
        return static_cast<TCoverMeasure>(FMeasuredAs.Value());
    }
    void SetMeasuredAs(TCoverMeasure measure) {
        FMeasuredAs.SetValue(static_cast<std::uint8_t>(measure));
    }

    // Legacy body: the date, the value and what it is; older versions carry a byte that is
    // skipped, or no kind at all.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoDateTime FEventDate;
    TUndoSingle FMeasure;
    TUndoByte FMeasuredAs;
};

// A paddock's older list of measured covers, kept for the legacy form and stored in every form.
// Owned by the paddock. The conversions to and from the paddock's cover log are not built yet:
// they need the cover log's points and the plan's cover events.
class TPaddockCoverList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPaddockCoverList(TUndoObject* parent);

    TPaddockCover* GetCover(int i) const { return static_cast<TPaddockCover*>(GetItem(i)); }
    TPaddockCover* Covers(int i) const { return GetCover(i); }

    // Not built yet (see the class comment): the readings stay where they are.
    void CopyToCoverLog(TCoverLog&) {}
    void CopyFromCoverLog(TCoverLog&) {}
};

}  // namespace verdane
