/*
 * Scales, copies and clears pasture amounts split into green, stem and dead, and interpolates a
 * day's green and stem targets between the start and end of a period. The period's length is read
 * from the parent TModelData at each call, so targets follow a change in it.
 */
#include "pasture/InputData.h"

#include "pasture/ModelData.h"

namespace verdane {

// TPastureGSD ----------------------------------------------------------------------------------

void TPastureGSD::SetTotal(float total) {
    // Keeps the proportions: 6, 3 and 1 set to a total of 20 become 12, 6 and 2. With nothing to
    // scale, the total is split into equal thirds. Setting 0 loses the proportions, so a later
    // total is split equally.
    const float current = Total();
    if (current > 0.0f) {
        const float factor = total / current;
        FGreen *= factor;
        FStem *= factor;
        FDead *= factor;
    } else {
        FGreen = FStem = FDead = total / 3.0f;
    }
}

namespace {

// An empty total gives 0 for each part instead of a division by zero.
float percentOf(float part, float total) {
    return total > 0.0f ? part * 100.0f / total : 0.0f;
}

}  // namespace

float TPastureGSD::PctGreen() const {
    return percentOf(FGreen, Total());
}

float TPastureGSD::PctDead() const {
    return percentOf(FDead, Total());
}

float TPastureGSD::PctStem() const {
    return percentOf(FStem, Total());
}

void TPastureGSD::Clear() {
    FGreen = FStem = FDead = 0.0f;
}

void TPastureGSD::CopyFrom(const TPastureGSD& source) {
    FDead = source.FDead;
    FGreen = source.FGreen;
    FStem = source.FStem;
}

// TInputData -----------------------------------------------------------------------------------

TInputData::TInputData(TModelData* parent)
    : FParent(parent),
      FDemand(this),
      FStartCtrl(this),
      FStartUnCtrl(this),
      FEndCtrl(this),
      FEndUnCtrl(this),
      FQuality(this) {}

void TInputData::CopyFrom(const TInputData& source) {
    FDemand.CopyFrom(source.FDemand);
    FStartCtrl.CopyFrom(source.FStartCtrl);
    FStartUnCtrl.CopyFrom(source.FStartUnCtrl);
    FEndCtrl.CopyFrom(source.FEndCtrl);
    FEndUnCtrl.CopyFrom(source.FEndUnCtrl);
    FPGR = source.FPGR;
    FNGR = source.FNGR;
    FQuality.CopyFrom(source.FQuality);
    FNumber = source.FNumber;
}

void TInputData::Clear() {
    for (TPastureGSD* gsd :
         {&FDemand, &FStartCtrl, &FStartUnCtrl, &FEndCtrl, &FEndUnCtrl, &FQuality})
        gsd->Clear();
    FPGR = FNGR = FNumber = FNoLoss = FNoDecay = 0.0f;
}

float TInputData::target(float startCtrl, float startUnCtrl, float endCtrl, float endUnCtrl,
                         int day, float controlled) const {
    const float days = FParent ? FParent->Days() : 0.0f;
    // Days count from 0 and are taken at their middle: over 10 days, day 0 is at 0.05 and day 9 at
    // 0.95, so neither end value is reached exactly.
    const float a = (static_cast<float>(day) + 0.5f) / days;
    // The controlled share weights the two amounts: 0.25 of 100 and 0.75 of 80 give 85.
    const float start = controlled * startCtrl + (1.0f - controlled) * startUnCtrl;
    const float end = controlled * endCtrl + (1.0f - controlled) * endUnCtrl;
    return start * (1.0f - a) + end * a;
}

float TInputData::TargetGreen(int day, float controlled) const {
    return target(FStartCtrl.Green(), FStartUnCtrl.Green(), FEndCtrl.Green(), FEndUnCtrl.Green(),
                  day, controlled);
}

float TInputData::TargetStem(int day, float controlled) const {
    return target(FStartCtrl.Stem(), FStartUnCtrl.Stem(), FEndCtrl.Stem(), FEndUnCtrl.Stem(), day,
                  controlled);
}

}  // namespace verdane
