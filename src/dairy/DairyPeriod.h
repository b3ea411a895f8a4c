#pragma once

#include "herd/MobPeriod.h"

namespace verdane {

class TDairy;

// The result record of one step of a dairy mob's herd run, the one kind of mob period that
// mob-period lists make. Gives the Australian-standard calculators, with the gender of the
// mob's sex.
class TDairyPeriod : public TMobPeriod {
public:
    explicit TDairyPeriod(TPeriodList* parent);
    ~TDairyPeriod() override;

    // Age in months at the position times 4.34 (weeks), within 8 to 140, over the mature
    // weight to the 0.27.
    float GetMetabolicAge(TPeriodPos when) override;
    // The mature weight to the 0.27, times 1.07 in September to November, else 0.9.
    float TZero() override;

    bool GettingMilk() const { return FGettingMilk; }
    void SetGettingMilk(bool on) { FGettingMilk = on; }

protected:
    bool gettingMilk() const override { return FGettingMilk; }

private:
    bool FGettingMilk = false;
};

}  // namespace verdane
