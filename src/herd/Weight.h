#pragma once

#include "herd/MobEvent.h"

#include <cstdint>
#include <string>

namespace verdane {

struct ClassInfo;

// A weighing: the mean live weight measured on a day, so that the run can show how far the
// model has drifted from the scales. Does not change the herd.
// Children after the event's seven: Estimate 6, LiveWeight 7, NumberWeighed 8.
class TWeight : public TMobEvent {
public:
    static const ClassInfo& Info;
    explicit TWeight(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool Any() const override { return true; }
    std::string Caption() const override { return "Weigh"; }
    std::string Description() const override { return "Weighing"; }
    TMobEventType EventType() const override { return TMobEventType::etWeight; }
    std::int32_t SortOrder() const override { return 50; }

    bool Estimate() const { return FEstimate.Value(); }
    void SetEstimate(bool on) { FEstimate.SetValue(on); }
    // kg; 0 when none was recorded.
    float LiveWeight() const { return FLiveWeight.Value(); }
    void SetLiveWeight(float kg) { FLiveWeight.SetValue(kg); }
    std::int32_t NumberWeighed() const { return FNumberWeighed.Value(); }
    void SetNumberWeighed(std::int32_t n) { FNumberWeighed.SetValue(n); }

    // Written by the run: the recorded weight less the modelled mean; never stored.
    float Delta() const { return FDelta; }
    void SetDelta(float kg) { FDelta = kg; }
    // The model is within 7 % of the scales.
    bool WithinCooey() const;

    // Legacy body after the event's head: LiveWeight, then Estimate and NumberWeighed from 6213.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FEstimate;
    TUndoSingle FLiveWeight;
    TUndoInteger FNumberWeighed;
    float FDelta = 0;
};

}  // namespace verdane
