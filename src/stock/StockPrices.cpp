/*
 * Builds five price groups and passes lookups, scaling and streaming on to them. The constructor
 * loads every group with data, so a later conversion from old prices needs to touch only the prime
 * group. The two stream methods share one fixed group order, and reading adds steps that depend on
 * the file version, with the prime group as the source when the dairy group has to be made.
 */
#include "stock/StockPrices.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/OldSchedule.h"
#include "stock/OldSchedules.h"
#include "stock/OldStorePrices.h"
#include "stock/Price.h"
#include "stock/PrimePrices.h"
#include "stock/SheepPrices.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TStockPrices::Info = RegisterClass<TStockPrices>("TStockPrices");

TStockPrices::TStockPrices(TUndoObject* parent) : TFarmObject(parent) {
    // Held until the constructor returns, so both creating the groups and loading their data run
    // under NZD.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    FBull = std::make_unique<TBullPrices>(this);
    FDairy = std::make_unique<TDairyPrices>(this);
    FDeer = std::make_unique<TDeerPrices>(this);
    FPrime = std::make_unique<TPrimePrices>(this);
    FSheep = std::make_unique<TSheepPrices>(this);
    FBull->InitialiseWithData();
    FDairy->InitialiseWithData();
    FDeer->InitialiseWithData();
    FPrime->InitialiseWithData();
    FSheep->InitialiseWithData();
}

// Defined here because the header only forward-declares the group types, and unique_ptr needs the
// complete type to delete one.
TStockPrices::~TStockPrices() = default;

const ChildTable& TStockPrices::Children() {
    // Built once, on the first call, on top of the base class's children. Dairy alone omits the
    // last argument and takes its default.
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Bull", 1, &ChildOf<&TStockPrices::FBull>, false},
                                   {"Dairy", 2, &ChildOf<&TStockPrices::FDairy>},
                                   {"Deer", 3, &ChildOf<&TStockPrices::FDeer>, false},
                                   {"Prime", 4, &ChildOf<&TStockPrices::FPrime>, false},
                                   {"Sheep", 5, &ChildOf<&TStockPrices::FSheep>, false}});
    return table;
}

TCalendar* TStockPrices::PriceCal() const {
    auto* set = const_cast<TStockPrices*>(this)->GetAncestor<TPrice>();
    // Null when no TPrice stands above this object, so callers must check.
    return set ? &set->PriceCal() : nullptr;
}

TStockPriceClass* TStockPrices::FindClass(TSexType sx, float age, int ac, bool Works) const {
    const bool dairy = sx == TSexType::sxDairyHeifer || sx == TSexType::sxDairyBull ||
                       sx == TSexType::sxMixedDairy;
    if (!dairy) return nullptr;
    // Age is tested before sex type and Works: a dairy bull of 5.9 is a bobby whatever Works says,
    // while one of exactly 6.0 goes to the dairy group's own lookup.
    if (age < 6.0f) return FDairy->Bobby();
    return FDairy->FindClass(sx, age, ac, Works);
}

void TStockPrices::Scale(float Proportion) {
    FDairy->Scale(Proportion);
    FPrime->Scale(Proportion);
}

// The order must match ReadStream, as nothing written here marks where a group starts. It is not
// the order of the child table: dairy comes last.
void TStockPrices::WriteStream(MemoryStream& s) {
    FBull->WriteStream(s);
    FDeer->WriteStream(s);
    FPrime->WriteStream(s);
    FSheep->WriteStream(s);
    FDairy->WriteStream(s);
}

void TStockPrices::ConvertFromOldPrices(const TOldSchedules& AOldWorks,
                                        const TOldStorePrices& AOldStore) {
    TPrimePrices& prime = *FPrime;
    // The steer schedule serves twice more below, for the steer class's relativities and its
    // increments.
    prime.EstablishIndicatorPrice(AOldWorks.Steer());
    prime.WorksSteer()->EstablishWorksRelativities(AOldWorks.Steer());
    prime.WorksHeifer()->EstablishWorksRelativities(AOldWorks.Heifer());
    prime.WorksCow()->EstablishWorksRelativities(AOldWorks.Cow());
    // Pairs each prime store class with its class number in the old store prices; R2Steer, for
    // example, reads old class 19.
    const struct {
        TStockPriceClass* target;
        int oldClass;
    } store[] = {{prime.R1Heifer(), 10}, {prime.R2Heifer(), 11}, {prime.MACow(), 12},
                 {prime.R1Steer(), 18},  {prime.R2Steer(), 19},  {prime.MASteer(), 20}};
    for (const auto& row : store) row.target->EstablishStoreRelativities(AOldStore, row.oldClass);
    prime.WorksSteer()->EstablishScheduleIncrements(AOldWorks.Steer());
    prime.WorksHeifer()->EstablishScheduleIncrements(AOldWorks.Heifer());
    prime.WorksCow()->EstablishScheduleIncrements(AOldWorks.Cow());
}

void TStockPrices::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FBull->ReadStream(s);
    FDeer->ReadStream(s);
    FPrime->ReadStream(s);
    FSheep->ReadStream(s);
    // Prime has been read by this point, which the branch for older files relies on.
    if (v >= 6354) {
        FDairy->ReadStream(s);
    } else {
        // The dairy group is made from the prime group; its bobby class keeps what it has.
        FDairy->SetLongTermOnly(true);
        // Covers only the copying in this block; the conversions after it run once the guard is
        // gone.
        const CurrentVersionGuard current;
        FDairy->assignChargesAndIndicators(*FPrime);
        // The male dairy classes copy from steers, so WorksBull takes WorksSteer and R1Bull takes
        // R1Steer.
        const struct {
            TStockPriceClass* dairy;
            TStockPriceClass* prime;
        } pairs[] = {{FDairy->WorksHeifer(), FPrime->WorksHeifer()},
                     {FDairy->WorksBull(), FPrime->WorksSteer()},
                     {FDairy->WorksCow(), FPrime->WorksCow()},
                     {FDairy->R1Heifer(), FPrime->R1Heifer()},
                     {FDairy->R2Heifer(), FPrime->R2Heifer()},
                     {FDairy->MACow(), FPrime->MACow()},
                     {FDairy->R1Bull(), FPrime->R1Steer()},
                     {FDairy->R2Bull(), FPrime->R2Steer()},
                     {FDairy->MABull(), FPrime->MASteer()}};
        for (const auto& pair : pairs) pair.dairy->Assign(*pair.prime);
    }
    if (v < 6354) FDairy->ConvertToSeasonalFormat();
    // Also runs for files before 6354, after the seasonal conversion. A file of version 6400 reads
    // its own dairy group and gets this step alone.
    if (v < 6508) FDairy->StabiliseIndicators();
    FDairy->IndicatorClass()->ResetRelativities();
    FBull->Clear();
    FDeer->Clear();
    // Must stay after the dairy group is made, since that copies from the prime classes.
    FPrime->Clear();
    FSheep->Clear();
}

}  // namespace verdane
