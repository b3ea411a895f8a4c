/*
 * Sets up the dairy market's price classes, sale charges and twelve-entry long-term tables. The
 * constructor adds the classes in a fixed order, and the accessors in the class find them by
 * position, so that order, the accessor indexes and the table list in InitialiseWithData have to
 * change together. FindClass picks an entry through the same accessors and has no path to the
 * bobby calf.
 */
#include "stock/DairyPrices.h"

#include "Common/ClassRegistry.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TDairyPrices::Info = RegisterClass<TDairyPrices>("TDairyPrices");

// The three classes added with true come first and match SetWorksCount(3). A class inserted among
// them would shift every later index, and with it what the accessors return.
TDairyPrices::TDairyPrices(TUndoObject* parent) : TStockPriceGroup(parent) {
    AddClass("295 kg M Bull", 295.0f, true)->Increments()->InitialiseForSteer();
    AddClass("220 kg LT Heifer", 220.0f, true)->Increments()->InitialiseForHeifer();
    AddClass("230 kg M Cow", 230.0f, true)->Increments()->InitialiseForCow();
    AddClass("R1 Heifer", 415.0f, false);
    AddClass("R2 Heifer", 475.0f, false);
    AddClass("MA Cow", 525.0f, false);
    AddClass("R1 Bull", 415.0f, false);
    AddClass("R2 Bull", 475.0f, false);
    AddClass("MA Bull", 525.0f, false);
    AddClass("Bobby Calf", 40.0f, false);
    SetWorksCount(3);
    // WorksHeifer() is index 1, so this line depends on the heifer having been added second.
    WorksHeifer()->Increments()->SetCaption("220 kg Local Trade Heifer");
    SetSampleClass(IndicatorClass());
    SetBaseIndicator(3.5f);
}

// Any sex other than sxDairyHeifer is priced as a bull. For works stock ac is ignored and age
// splits the females: 36.9 gives the works heifer, 37 the works cow. Otherwise age is ignored and
// ac picks the class; an ac outside 1 to 3 gives null.
TStockPriceClass* TDairyPrices::FindClass(TSexType sx, float age, int ac, bool Works) const {
    const bool heifer = sx == TSexType::sxDairyHeifer;
    if (Works) return heifer ? (age < 37.0f ? WorksHeifer() : WorksCow()) : WorksBull();
    switch (ac) {
        case 1:
            return heifer ? R1Heifer() : R1Bull();
        case 2:
            return heifer ? R2Heifer() : R2Bull();
        case 3:
            return heifer ? MACow() : MABull();
        default:
            return nullptr;
    }
}

void TDairyPrices::InitialiseWithData() {
    // The base step runs first, so the dairy figures below are set after anything it sets.
    TStockPriceGroup::InitialiseWithData();
    SetBuiltInCharges(12.0f, 32.35f);
    static const float seasonal[12] = {0.97f, 0.96f, 0.95f, 0.95f, 0.96f, 0.97f,
                                       1.0f,  1.04f, 1.08f, 1.06f, 1.05f, 1.01f};
    static const double worksBull[12] = {0.97, 0.96, 0.95, 0.95, 0.96, 0.97,
                                         1.0,  1.04, 1.08, 1.06, 1.05, 1.01};
    static const double worksHeifer[12] = {0.98, 0.95, 0.94, 0.94, 0.95, 0.95,
                                           0.99, 1.08, 1.09, 1.08, 1.04, 0.99};
    static const double worksCow[12] = {0.78, 0.75, 0.76, 0.75, 0.76, 0.79,
                                        0.82, 0.87, 0.87, 0.85, 0.84, 0.81};
    static const double r1Heifer[12] = {1.55, 1.31, 1.27, 1.16, 1.18, 1.16,
                                        1.13, 1.1,  1.07, 2.3,  2.21, 1.93};
    static const double r2Heifer[12] = {0.99, 1.01, 1.01, 1.02, 1.03, 1.04,
                                        1.05, 1.06, 1.07, 1.0,  0.97, 0.98};
    static const double mACow[12] = {1.11, 1.05, 1.09, 1.13, 1.11, 1.12,
                                     1.15, 1.2,  1.23, 1.26, 1.21, 1.16};
    static const double r1Bull[12] = {0.5,  0.5,  0.49, 0.5,  0.51, 0.52,
                                      0.53, 0.54, 0.55, 0.55, 0.54, 0.53};
    static const double r2Bull[12] = {0.5,  0.49, 0.48, 0.49, 0.5,  0.5,
                                      0.51, 0.5,  0.54, 0.54, 0.53, 0.52};
    static const double mABull[12] = {0.49, 0.48, 0.48, 0.48, 0.49, 0.5,
                                      0.5,  0.5,  0.5,  0.5,  0.5,  0.5};
    static const double bobby[12] = {0.23, 0.23, 0.23, 0.23, 0.23, 0.23,
                                     0.23, 0.23, 0.23, 0.23, 0.23, 0.23};
    // The tables are listed in class index order, ten for ten classes; swapping two would give
    // each class the other's factors.
    SetLongTermData(seasonal,
                    {worksBull, worksHeifer, worksCow, r1Heifer, r2Heifer, mACow, r1Bull, r2Bull,
                     mABull, bobby},
                    true);
}

}  // namespace verdane
