/*
 * Builds the bull price group and fills in its figures: the constructor adds four classes and
 * picks the indicator, InitialiseWithData loads charges and monthly factors, and FindClass maps a
 * sale to a class. The index getters rely on the order of the AddClass calls, so a class inserted
 * between them would shift the ones after it.
 */
#include "stock/BullPrices.h"

#include "Common/ClassRegistry.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TBullPrices::Info = RegisterClass<TBullPrices>("TBullPrices");

TBullPrices::TBullPrices(TUndoObject* parent) : TStockPriceGroup(parent) {
    AddClass("295 kg M Bull", 295.0f, true)->Increments()->InitialiseForBull();
    AddClass("R1 Bull", 225.0f, false);
    AddClass("R2 Bull", 325.0f, false);
    AddClass("MA Bull", 425.0f, false);
    SetWorksCount(1);
    SetSampleClass(IndicatorClass());
    SetBaseIndicator(3.4f);
}

// Sex and age play no part. Works is tested first, so ac counts only for other sales: 2 gives
// R2Bull(), while 0 or 4 gives null.
TStockPriceClass* TBullPrices::FindClass(TSexType, float, int ac, bool Works) const {
    if (Works) return WorksBull();
    switch (ac) {
        case 1:
            return R1Bull();
        case 2:
            return R2Bull();
        case 3:
            return MABull();
        default:
            return nullptr;
    }
}

void TBullPrices::InitialiseWithData() {
    TStockPriceGroup::InitialiseWithData();
    SetBuiltInCharges(12.0f, 32.35f);
    static const float seasonal[12] = {0.96f, 0.94f, 0.93f, 0.94f, 0.95f, 0.98f,
                                       1.01f, 1.06f, 1.09f, 1.08f, 1.06f, 1.0f};
    static const double worksBull[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                         1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static const double r1Bull[12] = {0.94, 0.9,  0.73, 0.65, 0.62, 0.6,
                                      0.61, 0.63, 0.59, 1.08, 0.98, 0.96};
    static const double r2Bull[12] = {0.53, 0.51, 0.51, 0.5,  0.49, 0.48,
                                      0.52, 0.56, 0.54, 0.57, 0.53, 0.55};
    static const double mABull[12] = {0.53, 0.51, 0.51, 0.5,  0.49, 0.48,
                                      0.52, 0.56, 0.54, 0.58, 0.51, 0.55};
    // The relativity rows are listed in the order in which the constructor adds the classes,
    // twelve values each.
    SetLongTermData(seasonal, {worksBull, r1Bull, r2Bull, mABull}, false);
}

}  // namespace verdane
