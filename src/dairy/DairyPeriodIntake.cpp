// What a dairy step reads of its mob's diet. The mob's intake holds no diet lines yet, so every
// question answers what an empty diet answers: no feed, 12 MJ ME per kg DM, no NDF, full
// utilisation, and no block utilisation known.

#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"

namespace verdane {

namespace {

constexpr float EmptyDietMD = 12.0f;

}  // namespace

void TDairyPeriod::fillDiet(TZevareData& record, TDairyState) {
    for (TZevareDietItem* item :
         {&record.Diet().Past(), &record.Diet().Cons(), &record.Diet().Conc()}) {
        item->SetInputDMEaten(0.0f);
        item->SetUtilisation(1.0f);
        item->SetMD(EmptyDietMD);
    }
    record.Diet().Cons().SetNDFPct(0.0f);
    record.Diet().Conc().SetNDFPct(0.0f);
}

float TDairyPeriod::dietMD(TDairyState) {
    return EmptyDietMD;
}
float TDairyPeriod::dietNDF(TDairyState) {
    return 0.0f;
}
float TDairyPeriod::dietMEEaten(TDairyState) {
    return 0.0f;
}
float TDairyPeriod::suppDM1(TDairyState, bool) {
    return 0.0f;
}
float TDairyPeriod::suppME1(TDairyState, bool) {
    return 0.0f;
}
float TDairyPeriod::pastureDM1(TDairyState, bool) {
    return 0.0f;
}
float TDairyPeriod::pastureMD() {
    return EmptyDietMD;
}
float TDairyPeriod::meanPastureUtil() {
    return 0.0f;
}

}  // namespace verdane
