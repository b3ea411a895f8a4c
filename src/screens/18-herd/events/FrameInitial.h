#pragma once

#include "screens/18-herd/events/FrameAcquire.h"

namespace verdane {

class TAcquire;

// The once-a-day box of the details of the run's states.
struct TOnceADayBox {
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

// The detail of a month's (or ten-day part's) opening state. Only the run's first opening state
// of a mob whose opening is entered, not aged or born from another mob, may be edited: it shows
// and edits the mob's opening purchase. The one column of means shows the values after it.
class TFrameInitial : public TFrameAcquire {
public:
    TFrameInitial();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TAcquire* Initial() const { return FInitial; }
    const TOnceADayBox& edtOnceADay() const { return m_onceADay; }
    // Writes the shown history's once-a-day flag.
    void edtOnceADayClick(bool checked);

    void Refresh() override;
    void TidyUp() override;

protected:
    bool tidiesField(TArrivalFieldId field) const override;

private:
    TAcquire* FInitial = nullptr;
    TOnceADayBox m_onceADay;
};

// The detail of a month's (or ten-day part's) closing state: read only, the once-a-day box
// disabled.
class TFrameFinal : public TFrameAcquire {
public:
    TFrameFinal();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TAcquire* Final() const { return FFinal; }
    const TOnceADayBox& edtOnceADay() const { return m_onceADay; }

    void Refresh() override;

private:
    TAcquire* FFinal = nullptr;
    TOnceADayBox m_onceADay;
};

}  // namespace verdane
