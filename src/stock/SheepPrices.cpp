/*
 * Sets up the eleven sheep price classes and picks one of them from sex and age. The order of the
 * AddClass calls is what ties the code together: the index constants, the named accessors,
 * FindClass and the rows of long-term data all rely on it. InitialiseWithData then supplies the
 * built-in figures for the classes the constructor made.
 */
#include "stock/SheepPrices.h"

#include "Common/ClassRegistry.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TSheepPrices::Info = RegisterClass<TSheepPrices>("TSheepPrices");

TSheepPrices::TSheepPrices(TUndoObject* parent) : TStockPriceGroup(parent) {
    // The two works classes must come first, because WorksLamb() and WorksSheep() read positions 0
    // and 1. They are the classes that receive an increment schedule here.
    AddClass("15 kg PM Lamb", 15.0f, true)->Increments()->InitialiseForLamb();
    AddClass("24 kg Sheep", 24.0f, true)->Increments()->InitialiseForSheep();
    // Each sex takes three neighbouring positions, lamb, hogget and mature: ewes 2 to 4, rams 5 to
    // 7, wethers 8 to 10. FindClass adds 0 to 2 to the first of them, so a class inserted here
    // shifts the index constants too.
    AddClass("Ewe Lamb", 35.0f, false);
    AddClass("Ewe Hogget", 45.0f, false);
    AddClass("MA Ewe", 55.0f, false);
    AddClass("Ram Lamb", 35.0f, false);
    AddClass("Ram Hogget", 45.0f, false);
    AddClass("MA Ram", 55.0f, false);
    AddClass("Wether Lamb", 35.0f, false);
    AddClass("Wether Hogget", 45.0f, false);
    AddClass("MA Wether", 55.0f, false);
    // Equals the number of works classes added above.
    SetWorksCount(2);
    SetLwtFormat("0.0");
    WorksLamb()->Increments()->SetLwtFormat("0.0");
    WorksSheep()->Increments()->SetLwtFormat("0.0");
    SetSampleClass(IndicatorClass());
    SetBaseIndicator(5.25f);
}

TStockPriceClass* TSheepPrices::FindClass(TSexType sx, float age, int ac, bool Works) const {
    // For the works, only the age counts; sex and age class are ignored. An age of exactly 14
    // still gives the lamb class.
    if (Works) return age > 14.0f ? WorksSheep() : WorksLamb();
    // Age classes 1 to 3 become offsets 0 to 2, and any other gives null. A wether with ac 2 has k
    // = 1 and gets class 8 + 1 = 9, the wether hogget.
    const int k = ac - 1;
    if (k < 0 || k > 2) return nullptr;
    if (sx == TSexType::sxEwe) return GetClassByIndex(EweLambIndex + k);
    if (sx == TSexType::sxWether) return GetClassByIndex(WetherLambIndex + k);
    // Every sex other than ewe and wether ends here, the mixed one included.
    return GetClassByIndex(RamLambIndex + k);
}

void TSheepPrices::InitialiseWithData() {
    // The base class runs first, so the sheep figures below are written last.
    TStockPriceGroup::InitialiseWithData();
    SetBuiltInCharges(1.5f, 2.0f);
    static const float seasonal[12] = {0.94f, 0.91f, 0.89f, 0.9f,  0.94f, 0.98f,
                                       1.02f, 1.07f, 1.12f, 1.12f, 1.1f,  1.01f};
    static const double worksLamb[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                         1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static const double worksSheep[12] = {0.48, 0.48, 0.49, 0.52, 0.54, 0.52,
                                          0.51, 0.5,  0.5,  0.47, 0.48, 0.5};
    static const double eweLamb[12] = {0.42, 0.43, 0.43, 0.43, 0.43, 0.42,
                                       0.43, 0.44, 0.45, 0.42, 0.42, 0.41};
    static const double eweHogget[12] = {0.49, 0.5,  0.52, 0.57, 0.58, 0.59,
                                         0.6,  0.62, 0.63, 0.69, 0.73, 0.78};
    static const double mAEwe[12] = {0.28, 0.28, 0.28, 0.28, 0.28, 0.28,
                                     0.42, 0.42, 0.42, 0.34, 0.37, 0.37};
    static const double ramLamb[12] = {0.45, 0.45, 0.45, 0.45, 0.45, 0.44,
                                       0.45, 0.47, 0.46, 0.45, 0.44, 0.43};
    static const double ramHogget[12] = {0.49, 0.5,  0.52, 0.57, 0.58, 0.59,
                                         0.6,  0.62, 0.63, 0.69, 0.73, 0.78};
    static const double mARam[12] = {1.63, 1.7,  1.74, 1.78, 1.6,  1.5,
                                     1.39, 1.32, 1.24, 1.21, 1.21, 1.38};
    static const double wetherLamb[12] = {0.4,  0.4,  0.4,  0.39, 0.41, 0.42,
                                          0.44, 0.46, 0.48, 0.46, 0.46, 0.43};
    static const double wetherHogget[12] = {0.38, 0.41, 0.41, 0.4,  0.42, 0.43,
                                            0.45, 0.44, 0.4,  0.38, 0.39, 0.37};
    static const double mAWether[12] = {0.31, 0.36, 0.37, 0.37, 0.32, 0.32,
                                        0.32, 0.31, 0.28, 0.32, 0.34, 0.32};
    // The rows are matched to the classes by position, not by name, so they are listed in the
    // order in which the constructor added the classes; mAEwe, for example, is row 4 and MAEwe()
    // is class 4.
    SetLongTermData(seasonal,
                    {worksLamb, worksSheep, eweLamb, eweHogget, mAEwe, ramLamb, ramHogget, mARam,
                     wetherLamb, wetherHogget, mAWether},
                    false);
}

}  // namespace verdane
