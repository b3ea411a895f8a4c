#include "stock/StockPrices.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "platform/rtl/Error.h"
#include "stock/BullPrices.h"
#include "stock/DairyPrices.h"
#include "stock/DeerPrices.h"
#include "stock/Price.h"
#include "stock/PrimePrices.h"
#include "stock/SheepPrices.h"
#include "stock/StockPriceClass.h"

namespace verdane {

const ClassInfo& TStockPrices::Info = RegisterClass<TStockPrices>("TStockPrices");

TStockPrices::TStockPrices(TUndoObject* parent) : TFarmObject(parent) {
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

TStockPrices::~TStockPrices() = default;

const ChildTable& TStockPrices::Children() {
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
    return set ? &set->PriceCal() : nullptr;
}

TStockPriceClass* TStockPrices::FindClass(TSexType sx, float age, int ac, bool Works) const {
    const bool dairy = sx == TSexType::sxDairyHeifer || sx == TSexType::sxDairyBull ||
                       sx == TSexType::sxMixedDairy;
    if (!dairy) return nullptr;
    if (age < 6.0f) return FDairy->Bobby();
    return FDairy->FindClass(sx, age, ac, Works);
}

void TStockPrices::Scale(float Proportion) {
    FDairy->Scale(Proportion);
    FPrime->Scale(Proportion);
}

void TStockPrices::WriteStream(MemoryStream& s) {
    FBull->WriteStream(s);
    FDeer->WriteStream(s);
    FPrime->WriteStream(s);
    FSheep->WriteStream(s);
    FDairy->WriteStream(s);
}

void TStockPrices::ReadStream(MemoryStream& s) {
    // Before 6354 the dairy group is made from the prime group and converted to the seasonal
    // format; before 6508 its indicators are stabilised. Those conversions are not built here.
    if (ReadFileVersion() < 6508) throw AbstractError();
    FBull->ReadStream(s);
    FDeer->ReadStream(s);
    FPrime->ReadStream(s);
    FSheep->ReadStream(s);
    FDairy->ReadStream(s);
    FDairy->IndicatorClass()->ResetRelativities();
    FBull->Clear();
    FDeer->Clear();
    FPrime->Clear();
    FSheep->Clear();
}

}  // namespace verdane
