/*
 * Builds the nine beef price classes, picks the one that fits an animal and supplies their
 * built-in price data. Everything hangs on the order in which the constructor adds the classes:
 * the accessors fetch them by fixed index, and the long-term tables are handed over in the same
 * order. Reading adds a step for a range of file versions in which a dairy record follows this
 * group in the stream.
 */
#include "stock/PrimePrices.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "stock/DairyPrices.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

namespace verdane {

const ClassInfo& TPrimePrices::Info = RegisterClass<TPrimePrices>("TPrimePrices");

// The three works classes come first, matching the works count of 3, and only they get built-in
// weight bands here. Adding, removing or moving a class means changing the index accessors and the
// table list in InitialiseWithData too. WorksHeifer() can be used only after the second class has
// been added.
TPrimePrices::TPrimePrices(TUndoObject* parent) : TStockPriceGroup(parent) {
    AddClass("295 kg M Steer", 295.0f, true)->Increments()->InitialiseForSteer();
    AddClass("220 kg LT Heifer", 220.0f, true)->Increments()->InitialiseForHeifer();
    AddClass("230 kg M Cow", 230.0f, true)->Increments()->InitialiseForCow();
    AddClass("R1 Heifer", 415.0f, false);
    AddClass("R2 Heifer", 475.0f, false);
    AddClass("MA Cow", 525.0f, false);
    AddClass("R1 Steer", 415.0f, false);
    AddClass("R2 Steer", 475.0f, false);
    AddClass("MA Steer", 525.0f, false);
    SetWorksCount(3);
    WorksHeifer()->Increments()->SetCaption("220 kg Local Trade Heifer");
    SetSampleClass(IndicatorClass());
    SetBaseIndicator(3.65f);
}

TStockPriceClass* TPrimePrices::FindClass(TSexType sx, float age, int ac, bool Works) const {
    const bool heifer = sx == TSexType::sxHeifer;
    // Age matters only for works heifers: at 36.9 the heifer class applies, at 37 the cow class.
    // Any sex other than heifer is priced as steer, here and below.
    if (Works) return heifer ? (age < 37.0f ? WorksHeifer() : WorksCow()) : WorksSteer();
    switch (ac) {
        case 1:
            return heifer ? R1Heifer() : R1Steer();
        case 2:
            return heifer ? R2Heifer() : R2Steer();
        case 3:
            return heifer ? MACow() : MASteer();
        // Outside works sales an ac other than 1, 2 or 3 has no class, so callers must be ready
        // for nullptr.
        default:
            return nullptr;
    }
}

void TPrimePrices::InitialiseWithData() {
    TStockPriceGroup::InitialiseWithData();
    SetBuiltInCharges(12.0f, 32.35f);
    static const float seasonal[12] = {0.97f, 0.95f, 0.94f, 0.94f, 0.95f, 0.97f,
                                       1.0f,  1.05f, 1.09f, 1.08f, 1.05f, 1.01f};
    // Every entry is 1.0, so works steers have no monthly variation of their own in this table.
    static const double worksSteer[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                          1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static const double worksHeifer[12] = {1.01, 0.99, 0.99, 0.99, 0.99, 0.98,
                                           0.99, 1.04, 1.01, 1.01, 0.99, 0.99};
    static const double worksCow[12] = {0.8,  0.78, 0.8,  0.79, 0.79, 0.81,
                                        0.82, 0.84, 0.81, 0.79, 0.8,  0.8};
    static const double r1Heifer[12] = {0.58, 0.58, 0.58, 0.56, 0.55, 0.53,
                                        0.54, 0.55, 0.54, 0.58, 0.58, 0.58};
    static const double r2Heifer[12] = {0.56, 0.53, 0.51, 0.5,  0.48, 0.48,
                                        0.47, 0.49, 0.5,  0.55, 0.56, 0.57};
    static const double mACow[12] = {0.4,  0.43, 0.41, 0.46, 0.44, 0.44,
                                     0.43, 0.4,  0.39, 0.4,  0.43, 0.42};
    static const double r1Steer[12] = {0.7,  0.7,  0.7,  0.66, 0.64, 0.62,
                                       0.63, 0.64, 0.62, 0.7,  0.7,  0.7};
    static const double r2Steer[12] = {0.57, 0.56, 0.55, 0.54, 0.52, 0.51,
                                       0.52, 0.55, 0.54, 0.59, 0.56, 0.57};
    static const double mASteer[12] = {0.57, 0.56, 0.55, 0.54, 0.52, 0.51,
                                       0.52, 0.55, 0.54, 0.57, 0.55, 0.57};
    // The tables stand in class index order: r1Heifer is fourth because R1Heifer() is index 3.
    // Swapping two would give each class the other's figures.
    SetLongTermData(
        seasonal,
        {worksSteer, worksHeifer, worksCow, r1Heifer, r2Heifer, mACow, r1Steer, r2Steer, mASteer},
        false);
}

void TPrimePrices::ReadStream(MemoryStream& s) {
    TStockPriceGroup::ReadStream(s);
    const std::int16_t v = ReadFileVersion();
    // Other versions have no such record here, and reading one would consume bytes that belong to
    // whatever follows.
    if (v <= 6334 || v >= 6354) return;
    if (auto* prices = dynamic_cast<TStockPrices*>(Parent())) {
        prices->Dairy().Bobby()->ReadStream(s);
    } else {
        // Outside stock prices the record is still part of the stream.
        TStockPriceClass bobby(this);
        // The values are dropped with the temporary; the read only moves the stream past the
        // record.
        bobby.ReadStream(s);
    }
}

}  // namespace verdane
