#pragma once

#include "screens/18-herd/events/FrameEvents.h"

namespace verdane {

// The page "mating events" of a mob: its matings and, unless only an arrival's mating history is
// shown, its dry-off events of every kind. The arrival details show it in their mating-history
// window, where it lists and adds the arrival's matings alone.
class TFrameDairyMatings : public TFrameEvents {
public:
    TFrameDairyMatings();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Set by the arrival detail when the history is the mob's opening one; the list does not
    // read it.
    bool IsInitial() const { return FIsInitial; }
    void SetIsInitial(bool value) { FIsInitial = value; }

    void mnuNewPopup() override;
    bool IncludeEvent(TMobEvent& event) override;

private:
    bool FIsInitial = false;
};

}  // namespace verdane
