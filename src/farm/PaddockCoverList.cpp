/*
 * Registers the two classes of a paddock's older cover list and gives a reading its default kind,
 * its child table and its legacy stream form, whose three values are written and read in the same
 * order.
 */
#include "farm/PaddockCoverList.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"

namespace verdane {

const ClassInfo& TPaddockCover::Info = RegisterClass<TPaddockCover>("TPaddockCover");
const ClassInfo& TPaddockCoverList::Info = RegisterClass<TPaddockCoverList>("TPaddockCoverList");

namespace {

// Legacy gates of a reading.
constexpr std::int16_t SkippedByteBefore = 6393;
constexpr std::int16_t MeasuredAsAbove = 6396;

}  // namespace

TPaddockCover::TPaddockCover(TUndoObject* parent)
    : TFarmObject(parent), FEventDate(this), FMeasure(this), FMeasuredAs(this) {
    // The default kind is set under the guard, so that building a reading does not pass as an
    // edit.
    SuppressGuard quiet(*this);
    FMeasuredAs.SetValue(static_cast<std::uint8_t>(TCoverMeasure::cmCover));
}

const ChildTable& TPaddockCover::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Field1", 1, &ChildOf<&TPaddockCover::FEventDate>},
                                   {"Field2", 2, &ChildOf<&TPaddockCover::FMeasure>},
                                   {"Field3", 3, &ChildOf<&TPaddockCover::FMeasuredAs>}});
    return table;
}

void TPaddockCover::WriteStream(MemoryStream& s) {
    FEventDate.WriteStream(s);
    FMeasure.WriteStream(s);
    FMeasuredAs.WriteStream(s);
}

void TPaddockCover::ReadStream(MemoryStream& s) {
    // Version 6392 has a byte to pass over and no kind, 6395 has just the date and the value, and
    // 6397 has all three values.
    const std::int16_t version = ReadFileVersion();
    FEventDate.ReadStream(s);
    FMeasure.ReadStream(s);
    if (version < SkippedByteBefore) s.ReadUInt8();
    if (version > MeasuredAsAbove)
        FMeasuredAs.ReadStream(s);
    else
        SetMeasuredAs(TCoverMeasure::cmUnknown);
}

TPaddockCoverList::TPaddockCoverList(TUndoObject* parent)
    : TFarmList(parent, &TPaddockCover::Info) {}

}  // namespace verdane
