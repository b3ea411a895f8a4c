#pragma once

#include "shell/FrameContainer.h"

namespace verdane {

// The page "financial": the profit and loss, cash forecast, capital value and gross margin of the
// selected object as four tabs. The chosen tab is kept under "financialindex".
class TFrameFinancial : public TFrameContainer {
public:
    TFrameFinancial();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
