#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"

#include <cstdint>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TCoverEvent;
class TCoverLog;

// What a reading's Measure is. The stored order is the code.
enum class TCoverMeasure : std::uint8_t { cmUnknown = 0, cmCover = 1, cmHeight = 2 };

// One reading of a paddock's older cover list: its day, the value read and what that value is.
// A height is turned into a cover with the plan's cover event of the day. Its children carry the
// generic names "Field1" to "Field3".
class TPaddockCover : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPaddockCover(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    double EventDate() const { return FEventDate.Value(); }
    // A changed date is stored as its whole day.
    void SetEventDate(double date);
    std::int32_t DateInt() const { return static_cast<std::int32_t>(FEventDate.Value()); }
    // kg DM/ha, or a height in mm.
    float Measure() const { return FMeasure.Value(); }
    void SetMeasure(float measure) { FMeasure.SetValue(measure); }
    TCoverMeasure StoredMeasuredAs() const {
        return static_cast<TCoverMeasure>(FMeasuredAs.Value());
    }
    void SetMeasuredAs(TCoverMeasure measure) {
        FMeasuredAs.SetValue(static_cast<std::uint8_t>(measure));
    }
    // An unknown kind is a height on days measured by plate or C-DAX meter, else a cover.
    TCoverMeasure MeasuredAs() const;

    float Cover() const;
    float Height() const;
    void SetCover(float cover);
    void SetHeight(float height);
    float GetField(bool height) const { return height ? Height() : Cover(); }
    bool Exists() const { return Cover() > 0.0f; }
    bool IsComputed() const { return Cover() == 0.0f && FComputed > 0.0f; }
    float Delta() const { return FDelta; }
    void SetDelta(float delta) { FDelta = delta; }
    float Computed() const { return FComputed; }
    void SetComputed(float cover) { FComputed = cover; }

    // The plan's cover event of the day, made with defaults when it has none; null outside a
    // plan. Looked up on each call rather than kept, so that a deleted event is never reached.
    TCoverEvent* Event() const;

    // Legacy body: the date, the value and what it is; older versions carry a byte that is
    // skipped, or no kind at all.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoDateTime FEventDate;
    TUndoSingle FMeasure;
    TUndoByte FMeasuredAs;
    float FDelta = 0.0f;
    float FComputed = 0.0f;
};

// A paddock's older list of measured covers, kept for the legacy form and stored in every form.
// Owned by the paddock. Readings made through FindOrCreateByDate keep ascending date order.
class TPaddockCoverList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TPaddockCoverList(TUndoObject* parent);

    TPaddockCover* GetCover(int i) const { return static_cast<TPaddockCover*>(GetItem(i)); }
    TPaddockCover* Covers(int i) const { return GetCover(i); }

    TPaddockCover* FindByDate(double day) const;
    // Inserted before the first later reading when the day has none.
    TPaddockCover* FindOrCreateByDate(double day);
    void DeleteByDate(double day);
    float GetCoverByDate(double day) const;
    float GetHeightByDate(double day) const;
    float GetDeltaByDate(double day) const;
    // A cover of 0 or less deletes the day's reading.
    void SetCoverByDate(double day, float cover);
    void SetHeightByDate(double day, float height);
    void SetDeltaByDate(double day, float delta);
    bool MeasuredOnDate(std::int32_t day) const;
    // The latest reading day before `day`; 0 when none.
    std::int32_t PreviousDate(std::int32_t day) const;
    // kg DM/ha/day since the previous reading; -1 when it cannot be worked out.
    float GetNetGrowth(std::int32_t day) const;
    float GetApparentCover(std::int32_t day, float rate) const;
    // Whole years; a day past the end of its month falls to the month's last day.
    void MoveYear(int years);

    // Clears `log` and gives it the covers above 0 of the readings in the run.
    void CopyToCoverLog(TCoverLog& log);
    // Writes the log's supplied masses into the readings of their days. The list mirrors the
    // log: a reading of a day in the run that the log holds no supplied mass for is removed, so
    // that a cover deleted from the log does not come back through the legacy form.
    void CopyFromCoverLog(TCoverLog& log);
};

}  // namespace verdane
