// The mob's planned start of calving and mated state by calving year.
#include "herd/Mob.h"

#include "Common/Calendar.h"
#include "dairy/Dairy.h"
#include "herd/CalvingUtil.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "platform/rtl/FormatDateTime.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

namespace verdane {

std::int32_t TMob::GetPSC(std::int32_t year) {
    return Events().FindOrCreateMatingByCalvingYear(year)->PSC();
}

bool TMob::GetMated(std::int32_t year) const {
    if (!MobClass().Sex().IsFemale()) return false;
    const TDairyMating* mating = Events().FindMatingByCalvingYear1(year);
    return mating && mating->Mated();
}

std::string TMob::BirthDateAsString() {
    static const TCalvingUtil calendarYears;
    const auto* dairy = dynamic_cast<const TDairy*>(this);
    const TCalvingUtil& rule = dairy ? dairy->Calving() : calendarYears;
    const TMonthRange& display = *Cal()->Display();
    std::int32_t found = 0;
    for (std::int32_t year = rule.YearOf(display.EndDate());
         year >= rule.YearOf(display.StartDate()); --year) {
        const std::int32_t psc = GetPSC(year);
        if (display.GetDateInRange(psc)) found = psc;
    }
    return found == 0 ? std::string() : FormatDateTime("dd mmm", found);
}

}  // namespace verdane
