/*
 * Manages one price set: its stock prices, its own calendar, its automatic-update state and the
 * name that shows that state. Files of any version pass through ReadStream, which loads old
 * layouts into helper objects and converts them into the current stock prices once everything is
 * read. Costs carried by older files wait in a TLocalPrices object until FreeLocalPrices drops it.
 * All three read paths clear the lifetime ID first, so the one held before does not survive a
 * read.
 */
#include "stock/Price.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/LifetimeID.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/DairyPrices.h"
#include "stock/LocalPrices.h"
#include "stock/OldSchedules.h"
#include "stock/OldStorePrices.h"
#include "stock/PriceList.h"
#include "stock/StockAccess.h"
#include "stock/StockPrices.h"

#include <string>

namespace verdane {

const ClassInfo& TPrice::Info = RegisterClass<TPrice>("TPrice", 'Z');

namespace {

TCalendar* farmCalendar(const TUndoObject& object) {
    auto* farm = dynamic_cast<FarmAccess*>(FindFarm(&object));
    return farm ? farm->FarmCal() : nullptr;
}

void startAt(TMonthRange& range, std::int32_t code) {
    range.SetStart1Code(code);
    range.SetCount(12);
}

}  // namespace

TPrice::TPrice(TUndoObject* parent)
    : TFarmObject(parent), FAuto(this), FAutoLastUpdated(this), FSystem(this) {
    FPriceCal = std::make_unique<TCalendar>(this);
    // Without a farm calendar above it, the set keeps the ranges its own calendar was built with.
    if (TCalendar* cal = farmCalendar(*this)) {
        startAt(*FPriceCal->Run(), cal->Run()->Start1Code());
        startAt(*FPriceCal->Display(), cal->Run()->Start1Code());
    }
    FOldSchedules = std::make_unique<TOldSchedules>(this);
    FOldStorePrices = std::make_unique<TOldStorePrices>(this);
    FStockPrices = std::make_unique<TStockPrices>(this);
    FLifetimeID = std::make_unique<TLifetimeID>(this);
    FSystem.SetValue(false);
    FAuto.SetValue(false);
    FAutoLastUpdated.SetValue(0.0);
}

TPrice::~TPrice() = default;

const ChildTable& TPrice::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Auto", 1, &ChildOf<&TPrice::FAuto>},
                                   {"AutoLastUpdated", 2, &ChildOf<&TPrice::FAutoLastUpdated>},
                                   {"System", 3, &ChildOf<&TPrice::FSystem>},
                                   {"StockPrices", 4, &ChildOf<&TPrice::FStockPrices>},
                                   {"PriceCal", 5, &ChildOf<&TPrice::FPriceCal>},
                                   {"LifetimeID", 6, &ChildOf<&TPrice::FLifetimeID>}});
    return table;
}

void TPrice::SetAuto(bool on) {
    FAuto.SetValue(on);
    UpdateAutoName();
}

void TPrice::SetAutoLastUpdated(double when) {
    FAutoLastUpdated.SetValue(when);
    if (Auto()) UpdateAutoName();
}

bool TPrice::CanDelete() const {
    return !IsInUse() && !Auto();
}

// A set outside a farm counts as not in use.
bool TPrice::IsInUse() const {
    auto* farm = const_cast<TPrice*>(this)->GetAncestor<StockFarmAccess>();
    return farm && farm->AnyEnterprisePricesWith(*this);
}

void TPrice::Scale(float Proportion) {
    FStockPrices->Scale(Proportion);
}

// Rebuilds the name from its bare part, so repeated calls do not pile up prefixes:
// "Auto-Auto-North" becomes "Auto-North" while automatic and "North" otherwise. A set that is not
// in a price list keeps its name.
void TPrice::UpdateAutoName() {
    auto* list = dynamic_cast<TPriceList*>(Parent());
    if (!list) return;
    std::string base = Name();
    static const std::string prefix = "Auto-";
    // Searches from the start after each removal, so a prefix formed by joining the remaining
    // pieces goes too.
    for (auto at = base.find(prefix); at != std::string::npos; at = base.find(prefix))
        base.erase(at, prefix.size());
    if (base.empty()) base = "Schedule";
    if (Auto()) {
        SetName(prefix + base);
        return;
    }
    if (list->ContainsThisName(base)) base = list->UniqueName(base, true);
    SetName(base);
}

void TPrice::FreeLocalPrices() {
    FLocalPrices.reset();
}

void TPrice::ReadStream2(MemoryStream& s) {
    FLifetimeID->Clear();
    TFarmObject::ReadStream2(s);
}

char TPrice::ReadJSON(MemoryStream& s) {
    FLifetimeID->Clear();
    return TFarmObject::ReadJSON(s);
}

void TPrice::WriteStream(MemoryStream& s) {
    // A placeholder that ReadStream skips in files above 6302; dropping it would shift every field
    // after it.
    s.WriteInt32(0);
    TStoreObject::WriteStream(s);
    FAuto.WriteStream(s);
    FAutoLastUpdated.WriteStream(s);
    FPriceCal->WriteStream(s);
    FSystem.WriteStream(s);
    FStockPrices->WriteStream(s);
}

void TPrice::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FLifetimeID->Clear();
    if (v > 6302) s.ReadInt32();
    TStoreObject::ReadStream(s);
    if (v > 6210) {
        FAuto.ReadStream(s);
        FAutoLastUpdated.ReadStream(s);
        FPriceCal->ReadStream(s);
    }
    // Comes after the calendar is read, so the farm's display start replaces the stored one.
    if (TCalendar* cal = farmCalendar(*this))
        startAt(*FPriceCal->Display(), cal->Display()->Start1Code());
    if (v < 6208) {
        FOldSchedules->ReadStream(s);
        FOldStorePrices->ReadStream(s);
    }
    const bool carries = v < 6302;
    if (carries) {
        // Created only when needed; a repeated read reuses the object still held.
        if (!FLocalPrices) FLocalPrices = std::make_unique<TLocalPrices>(this);
        FLocalPrices->readCarriedCosts(s);
    }
    // The system flag lies between the two parts of the carried costs, so these three reads cannot
    // be reordered.
    FSystem.ReadStream(s);
    if (carries) FLocalPrices->readCarriedRest(s);
    if (v >= 6208)
        FStockPrices->ReadStream(s);
    else
        FStockPrices->ConvertFromOldPrices(*FOldSchedules, *FOldStorePrices);
    // Must follow the stock price read, which would otherwise overwrite the 4.
    if (Auto() && v == 6211) FStockPrices->Dairy().SetBaseIndicator(4.0f);
    // Comes last because it needs both the name and the automatic flag from the file.
    if (Auto()) UpdateAutoName();
}

}  // namespace verdane
