#pragma once

#include "screens/18-herd/events/FrameDispose.h"

namespace verdane {

// The detail of a death: the disposal's rule, its list captioned "Died" and the draft list
// "Deaths".
class TFrameDeath : public TFrameDispose {
public:
    TFrameDeath();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;
};

}  // namespace verdane
