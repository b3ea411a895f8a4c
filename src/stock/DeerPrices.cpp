/*
 * Sets up the deer market's price classes, sale charges and long-term tables, and reads the extra
 * class record of older files. Class order is the shared rule: the constructor's AddClass calls,
 * the index accessors and the tables given to SetLongTermData all follow it. FindClass selects an
 * entry through those accessors.
 */
#include "stock/DeerPrices.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TDeerPrices::Info = RegisterClass<TDeerPrices>("TDeerPrices");

// Both works classes come first, in line with SetWorksCount(2), and they alone have their
// increments initialised here.
TDeerPrices::TDeerPrices(TUndoObject* parent) : TStockPriceGroup(parent) {
    AddClass("60 kg AP Stag", 60.0f, true)->Increments()->InitialiseForStag();
    AddClass("60 kg Hind", 60.0f, true)->Increments()->InitialiseForHind();
    AddClass("R1 Hind", 40.0f, false);
    AddClass("R2 Hind", 60.0f, false);
    AddClass("MA Hind", 80.0f, false);
    AddClass("R1 Stag", 40.0f, false);
    AddClass("R2 Stag", 60.0f, false);
    AddClass("MA Stag", 80.0f, false);
    SetWorksCount(2);
    SetSampleClass(IndicatorClass());
    SetBaseIndicator(8.25f);
}

// The age parameter is unnamed because deer are priced by sex and ac alone. Any sex other than
// sxHind takes the stag side, and for stock not going to the works an ac outside 1 to 3 gives
// null.
TStockPriceClass* TDeerPrices::FindClass(TSexType sx, float, int ac, bool Works) const {
    const bool hind = sx == TSexType::sxHind;
    if (Works) return hind ? WorksHind() : WorksStag();
    switch (ac) {
        case 1:
            return hind ? R1Hind() : R1Stag();
        case 2:
            return hind ? R2Hind() : R2Stag();
        case 3:
            return hind ? MAHind() : MAStag();
        default:
            return nullptr;
    }
}

void TDeerPrices::InitialiseWithData() {
    TStockPriceGroup::InitialiseWithData();
    SetBuiltInCharges(7.5f, 16.0f);
    static const float seasonal[12] = {0.94f, 0.92f, 0.92f, 0.91f, 0.93f, 0.95f,
                                       0.99f, 1.08f, 1.16f, 1.14f, 1.07f, 0.99f};
    // A flat 1.0 gives the works stag no variation of its own over the twelve entries; the
    // market's seasonal movement is in the table above.
    static const double worksStag[12] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                         1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    static const double worksHind[12] = {0.91, 0.97, 0.98, 1.03, 1.15, 1.21,
                                         1.11, 0.95, 0.81, 0.81, 0.84, 0.88};
    static const double r1Hind[12] = {0.41, 0.43, 0.48, 0.53, 0.53, 0.53,
                                      0.51, 0.47, 0.45, 0.42, 0.44, 0.43};
    static const double r2Hind[12] = {0.53, 0.43, 0.5,  0.87, 0.9,  0.82,
                                      0.68, 0.7,  0.67, 0.73, 0.63, 0.48};
    static const double mAHind[12] = {0.52, 0.42, 0.43, 0.62, 0.71, 0.69,
                                      0.67, 0.67, 0.66, 0.69, 0.69, 0.52};
    static const double r1Stag[12] = {0.47, 0.43, 0.52, 0.63, 0.65, 0.63,
                                      0.61, 0.55, 0.53, 0.5,  0.48, 0.472};
    static const double r2Stag[12] = {0.69, 0.65, 0.66, 0.75, 0.83, 0.74,
                                      0.75, 0.66, 0.75, 0.71, 0.59, 0.7};
    static const double mAStag[12] = {0.67, 0.62, 0.63, 0.72, 0.8,  0.82,
                                      0.81, 0.71, 0.83, 0.77, 0.73, 0.78};
    // Eight tables in class index order, hinds before stags as in the constructor.
    SetLongTermData(seasonal,
                    {worksStag, worksHind, r1Hind, r2Hind, mAHind, r1Stag, r2Stag, mAStag}, false);
}

void TDeerPrices::ReadStream(MemoryStream& s) {
    TStockPriceGroup::ReadStream(s);
    // The extra record has to be consumed here, or the next read from the stream would start on
    // it. Version 6210 itself does not have it.
    if (ReadFileVersion() < 6210) MAStag()->ReadStream(s);
}

}  // namespace verdane
