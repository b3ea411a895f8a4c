#include "dairy/DairyPeriod.h"

#include "dairy/AusModel2.h"
#include "herd/Mob.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <algorithm>

namespace verdane {

namespace {

TGender genderOf(const TMob* mob) {
    if (!mob) return TGender::gndFemale;
    const TSexObject& sex = mob->MobClass().Sex();
    if (sex.IsNeuter() || sex.IsMixed()) return TGender::gndNeuter;
    if (sex.IsMale()) return TGender::gndMale;
    return TGender::gndFemale;
}

}  // namespace

TDairyPeriod::TDairyPeriod(TPeriodList* parent) : TMobPeriod(parent) {
    const TGender gender = genderOf(Mob());
    for (auto* model : {&FAusModelStart, &FAusModelMean, &FAusModelFinish}) {
        *model = std::make_unique<TAusModelDairy>();
        (*model)->SetGender(gender);
    }
}

TDairyPeriod::~TDairyPeriod() = default;

float TDairyPeriod::GetMetabolicAge(TPeriodPos when) {
    const float weeks = std::clamp(GetAgeMonths(when) * 4.3428571428571425f, 8.0f, 140.0f);
    return weeks / MatureLiveWt027();
}

float TDairyPeriod::TZero() {
    const std::int32_t half = HalfMonth();
    return MatureLiveWt027() * (half >= 17 && half <= 22 ? 1.07f : 0.9f);
}

}  // namespace verdane
