#pragma once

#include "model/FilterTypes.h"

#include <string>

namespace verdane {

class TDietField;
class TFeedData;

// One side of a period's feed balance, in the record's unit. Supply: pasture net growth,
// supplements offered, feed removed but not eaten, crop residual. Demand: pasture eaten (less the
// deficit), supplements eaten, the deficit.
class TSDSubData {
public:
    float Past = 0.0f;
    float Supp = 0.0f;
    float Waste = 0.0f;
    float Crop = 0.0f;
    float Deficit = 0.0f;

    // Past + Supp + Crop + Deficit - Waste, summed in double.
    float Total() const;
    void Clear();
};

// The feed supply and demand of one period, or its daily rate, in a chosen unit and housing.
// Holds no model objects: each Fill reads the diet and feed results it is given.
class TSDData {
public:
    TIntakeHousing Housing() const { return m_housing; }
    void SetHousing(TIntakeHousing housing) { m_housing = housing; }
    // The unit of every quantity. A change takes effect at the next Fill.
    TIntakeCode Code() const { return m_code; }
    void SetCode(TIntakeCode code) { m_code = code; }
    // Code x 10, as the screens store it; writing drops the remainder of the division by 10.
    int Tag() const { return static_cast<int>(m_code) * 10; }
    void SetTag(int tag);

    TSDSubData& Supply() { return m_supply; }
    const TSDSubData& Supply() const { return m_supply; }
    TSDSubData& Demand() { return m_demand; }
    const TSDSubData& Demand() const { return m_demand; }

    // "DM", "Std DM", "ME" or "SU"; empty for a code outside those four.
    std::string CaptionUnits() const;
    // "All", "Shed" or "Field".
    std::string CaptionHousing() const;

    void Clear();
    // Both sides from a period's diet and pasture feed results: period totals when Total holds,
    // else daily rates, each divided by the denominator of the letter ADenom (0 where the
    // divisor is 0). Shed housing leaves out the pasture and crop of both sides.
    void Fill(const TDietField& ADM, const TFeedData& AFeed, bool Total, char ADenom);

private:
    TIntakeHousing m_housing = TIntakeHousing::ihAll;
    TIntakeCode m_code = TIntakeCode::icDM;
    // Declared supply first, so the demand side goes first.
    TSDSubData m_supply;
    TSDSubData m_demand;
};

}  // namespace verdane
