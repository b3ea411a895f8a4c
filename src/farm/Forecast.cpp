/*
 * Registers TForecast with the class registry under its own name.
 */
#include "farm/Forecast.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TForecast::Info = RegisterClass<TForecast>("TForecast");

}  // namespace verdane
