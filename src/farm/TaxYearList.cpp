/*
 * Registers the tax-year list class by name; adding default years does nothing.
 */
#include "farm/TaxYearList.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TTaxYearList::Info = RegisterClass<TTaxYearList>("TTaxYearList");

void TTaxYearList::AddDefaultYears() {}

}  // namespace verdane
