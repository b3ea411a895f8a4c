#pragma once

#include <cstdint>

namespace verdane {

// Denominators of results whose owner is not a farm object: the aggregate plan of all open
// farms implements it. Same codes and span as TFarmObject::GetDenom; the farm unit may be
// ignored.
class AggregateDenominators {
public:
    virtual ~AggregateDenominators() = default;
    virtual float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) = 0;
};

}  // namespace verdane
