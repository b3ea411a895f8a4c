/*
 * Holds the recorded figures of a weighing and passes them through the file stream after the
 * event's own fields, and judges how near the model's drift is to the measured weight.
 */
#include "herd/Weight.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"

#include <cmath>

namespace verdane {

const ClassInfo& TWeight::Info = RegisterClass<TWeight>("TWeight", 'T');

TWeight::TWeight(TUndoObject* parent)
    : TMobEvent(parent), FEstimate(this), FLiveWeight(this), FNumberWeighed(this) {}

const ChildTable& TWeight::Children() {
    static const ChildTable table(TMobEvent::Children(),
                                  {{"Estimate", 6, &ChildOf<&TWeight::FEstimate>},
                                   {"LiveWeight", 7, &ChildOf<&TWeight::FLiveWeight>},
                                   {"NumberWeighed", 8, &ChildOf<&TWeight::FNumberWeighed>}});
    return table;
}

// Without a recorded weight the answer is false, which also keeps the division off zero. At 500 kg
// a drift of 34 kg either way passes, and 35 kg does not.
bool TWeight::WithinCooey() const {
    return LiveWeight() > 0 && std::fabs(FDelta) / LiveWeight() < 0.07f;
}

void TWeight::WriteStream(MemoryStream& s) {
    TMobEvent::WriteStream(s);
    FLiveWeight.WriteStream(s);
    FEstimate.WriteStream(s);
    FNumberWeighed.WriteStream(s);
}

void TWeight::ReadStream(MemoryStream& s) {
    TMobEvent::ReadStream(s);
    FLiveWeight.ReadStream(s);
    // Files up to 6212 end here, so both fields keep the values they had.
    if (ReadFileVersion() > 6212) {
        FEstimate.ReadStream(s);
        FNumberWeighed.ReadStream(s);
    }
}

}  // namespace verdane
