#pragma once

#include "shell/FrameReport.h"

namespace verdane {

// The page "calf energy": a placeholder that shows one empty cell and computes nothing. Its
// title is the report view's default: no page name or help page of its own.
class TFrameTempDiag : public TFrameReport {
public:
    TFrameTempDiag();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override { TFrameReport::Refresh(); }
};

}  // namespace verdane
