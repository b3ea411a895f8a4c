#pragma once

#include "Common/FarmObject.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <vector>

namespace verdane {

struct ClassInfo;

enum class TTargetStatus : std::uint8_t { tsNone, tsLine, tsRange };

// One point of the target of files from version 6123 up to 6135; exists only while such a file
// is read. Legacy body: range above, range below, target cover (no name).
class TOldTargetPoint : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TOldTargetPoint(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float RangeAbove() const { return FRangeAbove.Value(); }
    float RangeBelow() const { return FRangeBelow.Value(); }
    float TargetCover() const { return FTargetCover.Value(); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FRangeAbove;
    TUndoSingle FRangeBelow;
    TUndoSingle FTargetCover;
};

// The farmer's target for average pasture cover: for each month the cover wanted at its end
// (kg DM/ha), with the range allowed above and below it. Owned by the farm and shared by its
// plans; a change touches the land results of every plan, which carry the target.
class TTarget : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TTarget(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Passes the change up and touches the land results of every plan of the farm.
    void Change() override;

    float GetTargetCover(std::int32_t code) const { return FTargetCover.GetByCode(code); }
    void SetTargetCover(std::int32_t code, float value) { FTargetCover.SetByCode(code, value); }
    float GetRangeAbove(std::int32_t code) const { return FRangeAbove.GetByCode(code); }
    void SetRangeAbove(std::int32_t code, float value) { FRangeAbove.SetByCode(code, value); }
    float GetRangeBelow(std::int32_t code) const { return FRangeBelow.GetByCode(code); }
    void SetRangeBelow(std::int32_t code, float value) { FRangeBelow.SetByCode(code, value); }
    // Target plus range above.
    float GetMaxCover(std::int32_t code) const;
    // Target less range below, not below 0.
    float GetMinCover(std::int32_t code) const;
    // What the target holds over the display range.
    TTargetStatus Status() const;

    TTarget* ExtendTemplate() const { return FExtendTemplate; }
    void SetExtendTemplate(TTarget* target) { FExtendTemplate = target; }

    void Clear();
    void MoveYear(std::int32_t years);
    void DropAfter(std::int32_t code);
    // Keeps the month before code, the starting point of the line.
    void DropBefore(std::int32_t code);
    // Copies the template's values into the last `months` months of the run range.
    void Extend(std::int32_t months);
    // Builds the target of a file that holds none from the general options and the working
    // plan's covers. `convertedPoints` are the days of the cover points that the reading of the
    // oldest files made from old targets: they are removed once all twelve end covers are read;
    // every other point of the cover log stays.
    void Convert(const std::vector<std::int32_t>& convertedPoints = {});

    // The tagged form drops every value before the month preceding the run's first month, also
    // when asked for its size, which its owner asks first.
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    // Legacy: the 13 old points of versions 6123 to 6135, else the three series.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    void dropBeforeRun();

    TTarget* FExtendTemplate = nullptr;
    TMonthlySingle FTargetCover;
    TMonthlySingle FRangeAbove;
    TMonthlySingle FRangeBelow;
};

}  // namespace verdane
