/*
 * Divides a pastoral block's area among its paddocks for as long as the default division stands,
 * and stores the list in the legacy form.
 */
#include "farm/PaddockData.h"

#include "Common/ClassRegistry.h"
#include "farm/Paddock.h"

namespace verdane {

const ClassInfo& TPaddockData::Info = RegisterClass<TPaddockData>("TPaddockData");

namespace {

constexpr int DefaultPaddockCount = 20;
constexpr float DefaultPaddockArea = 5.0f;

}  // namespace

TPaddockData::TPaddockData(TUndoObject* parent)
    : TUndoObject(parent), FIsDefault(this), FPaddocks(this) {}

const ChildTable& TPaddockData::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Field0", 0, &ChildOf<&TPaddockData::FPaddocks>},
                                   {"Field1", 1, &ChildOf<&TPaddockData::FIsDefault>}});
    return table;
}

void TPaddockData::SetArea(float area) {
    // The build comes first, so the count below is above zero. With 20 default paddocks, an area
    // of 150 gives each 7.5; an edited division is left untouched.
    if (!Any()) BuildDefaultPaddocks();
    if (!IsDefault()) return;
    const float share = area / static_cast<float>(Count());
    for (int i = 0; i < Count(); ++i) GetPaddock(i)->SetArea(share);
    // Each area change has cleared the mark through the list's change notice.
    SetIsDefault(true);
}

void TPaddockData::BuildDefaultPaddocks() {
    FPaddocks.Clear();
    for (int k = 0; k < DefaultPaddockCount; ++k) {
        TPaddock* paddock = FPaddocks.AddPaddock();
        paddock->SetArea(DefaultPaddockArea);
        if (m_defaultCover > 0.0f) paddock->SetInitialCover(m_defaultCover);
    }
    // Set last, because each paddock added and each area set above clears the mark through the
    // list.
    SetIsDefault(true);
}

void TPaddockData::WriteStream(MemoryStream& s) {
    FPaddocks.WriteStream(s);
}

void TPaddockData::ReadStream(MemoryStream& s) {
    FPaddocks.ReadStream(s);
}

}  // namespace verdane
