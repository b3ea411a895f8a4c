#pragma once

#include "screens/18-herd/events/FrameDispose.h"

#include <string>

namespace verdane {

class TNewDryOff;

// The detail of a change of milking: drying off, reducing to once-a-day or restoring
// twice-a-day milking. The disposal's rule picks the cows, which stay in the mob; the captions
// follow the new state, and only a drying-off chooses the part of the herd it draws from.
class TFrameDryOff : public TFrameDispose {
public:
    TFrameDryOff();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TNewDryOff* DryOff() const { return FSale; }
    // lblHelp with imgHelpa: what a once- or twice-a-day change does; hidden for a drying-off.
    const TDetailText& lblHelp() const { return m_help; }

    // The five sources of a dry-off: "Milkers", "Milkers (OAD)", "Milkers (TAD)", "In calf",
    // "Empties"; any other item stores the milkers.
    void edtSourceValidate(int itemIndex) override;

    void Refresh() override;

private:
    TNewDryOff* FSale = nullptr;
    TDetailText m_help;
};

}  // namespace verdane
