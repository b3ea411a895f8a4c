/*
 * Holds the four ways a dairy herd gets its cows in calf, each with a conception rate, a female
 * share and a cost, and saves and loads them as one block. The constructor fills in the defaults
 * while FCreating holds back notices; after that, a change that reaches TDairyBreeding goes on to
 * the whole farm. Lookup by index, the child table and the stream all keep the order natural, AI,
 * ET, sexed.
 */
#include "herd/DairyBreeding.h"

#include "Common/ClassRegistry.h"
#include "Common/CurrencyExchange.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/StockAccess.h"

#include <utility>

namespace verdane {

const ClassInfo& TBreedingMethod::Info = RegisterClass<TBreedingMethod>("TBreedingMethod");
const ClassInfo& TDairyBreeding::Info = RegisterClass<TDairyBreeding>("TDairyBreeding");

namespace {

// Both ends count as valid, and NaN fails both comparisons, so it is refused too.
bool isPercent(float x) {
    return x >= 0.0f && x <= 100.0f;
}

}  // namespace

TBreedingMethod::TBreedingMethod(TUndoObject* parent, TBreedingType AType)
    : TFarmObject(parent), FType(AType) {
    FFemalePct.SetValue(50.0f);
}

const ChildTable& TBreedingMethod::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"ConceptionPct", 1, &ChildOf<&TBreedingMethod::FConceptionPct>},
                                   {"FemalePct", 2, &ChildOf<&TBreedingMethod::FFemalePct>},
                                   {"CostNotUsed", 3, &ChildOf<&TBreedingMethod::FCostNotUsed>}});
    return table;
}

// A value outside the four enumerators passes the switch and gives an empty string.
std::string TBreedingMethod::Abbrev() const {
    switch (FType) {
        case TBreedingType::btNM:
            return "NM";
        case TBreedingType::btAI:
            return "AI";
        case TBreedingType::btET:
            return "ET";
        case TBreedingType::btSS:
            return "Sexed";
    }
    return {};
}

std::string TBreedingMethod::Caption() const {
    switch (FType) {
        case TBreedingType::btNM:
            return "Natural";
        case TBreedingType::btAI:
            return "Artificial Insemination";
        case TBreedingType::btET:
            return "Embryo Transfer";
        case TBreedingType::btSS:
            return "Sexed Semen";
    }
    return {};
}

// An entry outside 0 to 100 leaves the stored value alone but still reports a change: 100 is
// stored, 100.5 is not.
void TBreedingMethod::SetConceptionPct(float x) {
    if (isPercent(x))
        FConceptionPct.SetValue(x);
    else
        Change();
}

void TBreedingMethod::SetFemalePct(float x) {
    if (isPercent(x))
        FFemalePct.SetValue(x);
    else
        Change();
}

// The three values go out untagged and FType is not among them, so ReadStream must take them in
// this same order, and the type stays as constructed.
void TBreedingMethod::WriteStream(MemoryStream& s) {
    FConceptionPct.WriteStream(s);
    FFemalePct.WriteStream(s);
    FCostNotUsed.WriteStream(s);
}

void TBreedingMethod::ReadStream(MemoryStream& s) {
    FConceptionPct.ReadStream(s);
    FFemalePct.ReadStream(s);
    FCostNotUsed.ReadStream(s);
}

TDairyBreeding::TDairyBreeding(TUndoObject* parent) : TFarmObject(parent) {
    SetDefaults();
    // Cleared only after the defaults are in, because Change does nothing while it is set.
    FCreating = false;
}

const ChildTable& TDairyBreeding::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Natural", 1, &ChildOf<&TDairyBreeding::FNatural>},
                                   {"AI", 2, &ChildOf<&TDairyBreeding::FAI>},
                                   {"ET", 3, &ChildOf<&TDairyBreeding::FET>},
                                   {"Sexed", 4, &ChildOf<&TDairyBreeding::FSexed>}});
    return table;
}

// Indexes start at 0, one below the child numbers in Children; any other index gives nullptr, so
// callers must test the result.
TBreedingMethod* TDairyBreeding::GetByIndex(int i) {
    switch (i) {
        case 0:
            return &FNatural;
        case 1:
            return &FAI;
        case 2:
            return &FET;
        case 3:
            return &FSexed;
        default:
            return nullptr;
    }
}

TBreedingMethod& TDairyBreeding::GetByType(TBreedingType x) {
    return const_cast<TBreedingMethod&>(std::as_const(*this).GetByType(x));
}

// Unlike GetByIndex this must return a reference, so btNM and any unlisted value end at FNatural.
const TBreedingMethod& TDairyBreeding::GetByType(TBreedingType x) const {
    switch (x) {
        case TBreedingType::btAI:
            return FAI;
        case TBreedingType::btET:
            return FET;
        case TBreedingType::btSS:
            return FSexed;
        case TBreedingType::btNM:
            break;
    }
    return FNatural;
}

void TDairyBreeding::SetDefaults() {
    // A named local lasts until the function returns, so it spans all four cost settings below.
    const DisplayCurrencyGuard nzd(TCurrency::cNZD);
    FNatural.SetCostNotUsed(0.0f);
    FNatural.SetConceptionPct(60.0f);
    FAI.SetCostNotUsed(25.0f);
    FAI.SetConceptionPct(60.0f);
    FET.SetCostNotUsed(250.0f);
    FET.SetConceptionPct(50.0f);
    FSexed.SetCostNotUsed(50.0f);
    FSexed.SetConceptionPct(30.0f);
    // Only this method sets a female share here; the others got 50 from their own constructors.
    FSexed.SetFemalePct(90.0f);
}

// Conception and female share feed every herd result, so an edit touches the whole farm.
void TDairyBreeding::Change() {
    if (FCreating) return;
    TFarmObject::Change();
    // With no farm among the ancestors, only the inherited notice is sent.
    if (auto* farm = GetAncestor<StockFarmAccess>()) farm->TouchAll();
}

void TDairyBreeding::WriteStream(MemoryStream& s) {
    s.WriteInt32(Count());
    for (TBreedingMethod* method : {&FNatural, &FAI, &FET, &FSexed}) method->WriteStream(s);
}

void TDairyBreeding::ReadStream(MemoryStream& s) {
    // The count is read just to move past it; four methods are then read whatever it says.
    s.ReadInt32();
    for (TBreedingMethod* method : {&FNatural, &FAI, &FET, &FSexed}) method->ReadStream(s);
}

}  // namespace verdane
