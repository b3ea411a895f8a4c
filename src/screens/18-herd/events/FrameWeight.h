#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameTransactionProperties.h"

namespace verdane {

class TWeight;

// The detail of a weighing: the weighed live weight and how far the model is from it. The one
// column of means shows the mob after the weighing, which changes nothing of the herd.
class TFrameWeight : public TFrameTransactionProperties {
public:
    TFrameWeight();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TWeight* Weight() const { return FWeight; }
    // "Live Weight", blank at 0.
    const TDetailField& edtLiveWt() const { return m_liveWt; }
    // "Difference from model": the size of the difference, read-only.
    const TDetailField& edtDelta() const { return m_delta; }
    // Label2 beside the help image imgHelp.
    static constexpr const char* Note =
        "NB. Weighing events do not change the live weight profile.";

    void edtLiveWtValidate(float value);
    // The live weight as it is being typed.
    void edtLiveWtTyped(float value);

    void Refresh() override;
    void TidyUp() override;

private:
    TPendingEdit m_typed;
    TWeight* FWeight = nullptr;
    TMob* FMob = nullptr;
    TDetailField m_liveWt;
    TDetailField m_delta;
};

}  // namespace verdane
