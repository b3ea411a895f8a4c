/*
 * Keeps a dairy mob's trait bases as absolute figures and prices them through the plan's years. A
 * display value is a base less the genetic year's figure, and a worth is that display times the
 * economic year's figure, so changing either year can change the worth without touching a base.
 * Writes come back the same way: SetBW and ScaleBy work on display values, SetDisplay adds the
 * genetic figure, and SetBase checks and stores. The breed, taken from the mob above, supplies the
 * defaults and the figures at which the three fixed traits are counted.
 */
#include "stock/BreedingValue.h"

#include "Common/ClassRegistry.h"
#include "platform/rtl/Error.h"
#include "stock/BVYear.h"
#include "stock/BVYears.h"
#include "stock/MobClass.h"
#include "stock/StockAccess.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace verdane {

const ClassInfo& TBreedingValue::Info = RegisterClass<TBreedingValue>("TBreedingValue");

namespace {

// The bases follow the GetByIndex order: the production traits first, then the fixed ones.
// fixedWorthIn picks by trait ordinal and the default setters by position, so ordinal and position
// must stay equal.
struct BreedDefaults {
    TBreedType breed;
    std::array<float, BVTraitCount> bases;  // MilkVol, Fat, Protein, BCS, Lwt, Fert, SCC, Surv
};

constexpr std::array<BreedDefaults, 7> BreedValueDefaults{{
    {TBreedType::brFriesian1, {519.5f, 13.1f, 15.7f, 0.02f, 37.8f, -4.02f, 0.05f, -16.9f}},
    {TBreedType::brJersey1, {-525.5f, 4.1f, -6.2f, 0.06f, -56.2f, 1.68f, 0.06f, -4.9f}},
    {TBreedType::brKiwiX, {42.5f, 9.9f, 6.0f, 0.05f, -4.7f, -4.02f, -0.11f, 15.9f}},
    {TBreedType::brFriesianX, {281.5f, 11.5f, 10.85f, 0.03f, 16.55f, 1.88f, 0.06f, 20.1f}},
    {TBreedType::brJerseyX, {-241.5f, 7.0f, -0.1f, 0.05f, -30.45f, 1.28f, 0.06f, 20.1f}},
    {TBreedType::brAyrshire, {0.5f, -8.2f, -1.4f, -0.07f, 0.4f, 1.28f, 0.06f, 20.1f}},
    {TBreedType::brOtherDairy, {-352.5f, -25.4f, -13.5f, 0.0f, 20.5f, 1.28f, 0.06f, 20.1f}},
}};

const BreedDefaults* defaultsOf(std::optional<TBreedType> breed) {
    if (!breed) return nullptr;
    for (const BreedDefaults& row : BreedValueDefaults)
        if (row.breed == *breed) return &row;
    return nullptr;
}

float valueIn(const TBVYear* year, TBVTrait trait) {
    return year ? year->GetByTrait(trait)->Value() : 0.0f;
}

// A trait is not itself an undo object, so the child table reaches the holder inside it. The index
// is a template argument because each table entry needs its own function.
template <std::size_t I>
TUndoObject* baseOf(TUndoObject& owner) {
    return &static_cast<TBreedingValue&>(owner).GetByIndex(static_cast<int>(I))->baseHolder();
}

}  // namespace

// TBreedingValueTrait ---------------------------------------------------------------------------

TBreedingValueTrait::TBreedingValueTrait(TBreedingValue* AParent, TBVTrait ATrait)
    : FTrait(ATrait), FParent(AParent), FBase(AParent) {}

TBVBaseRange TBreedingValueTrait::BaseRange(TBVTrait trait) {
    switch (trait) {
        case TBVTrait::bvMilkVol:
            return {"milk volume", -4000.0, 10000.0};
        case TBVTrait::bvFat:
            return {"fat", -10000.0, 10000.0};
        case TBVTrait::bvProtein:
            return {"protein", -10000.0, 10000.0};
        case TBVTrait::bvBCS:
            return {"condition score", -10000.0, 10000.0};
        case TBVTrait::bvLwt:
            return {"live weight", -400.0, 10000.0};
        // The null name tells CheckBase to test only that the value is finite.
        default:
            return {nullptr, -std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    }
}

void TBreedingValueTrait::CheckBase(TBVTrait trait, double x) {
    const TBVBaseRange range = BaseRange(trait);
    if (!range.name) {
        if (!std::isfinite(x)) throw Error("A breeding value must be a number.");
        return;
    }
    // Written so that NaN fails too.
    if (!(x >= range.low && x <= range.high)) {
        throw Error(std::string("The ") + range.name + " breeding value must be between " +
                    std::to_string(static_cast<int>(range.low)) + " and " +
                    std::to_string(static_cast<int>(range.high)) + ".");
    }
}

void TBreedingValueTrait::SetBase(float x) {
    CheckBase(FTrait, x);
    FBase.SetValue(x);
}

// A base of 519.5 with a genetic year figure of 100 displays as 419.5.
float TBreedingValueTrait::Display() const {
    return static_cast<float>(static_cast<double>(Base()) -
                              valueIn(FParent->GeneticYear(), FTrait));
}

// The inverse of Display(). The range check applies to the sum that is stored, not to x.
void TBreedingValueTrait::SetDisplay(float x) {
    SetBase(static_cast<float>(static_cast<double>(x) + valueIn(FParent->GeneticYear(), FTrait)));
}

double TBreedingValueTrait::worthIn(const TBVYear* economic) const {
    return static_cast<double>(Display()) * valueIn(economic, FTrait);
}

double TBreedingValueTrait::BW() const {
    return worthIn(FParent->EconomicYear());
}

// Scales the distance from the genetic year's figure, not the base: with a figure of 100, a base
// of 150 scaled by 2 becomes 200, as the display goes from 50 to 100.
void TBreedingValueTrait::ScaleBy(double x) {
    SetDisplay(static_cast<float>(static_cast<double>(Display()) * x));
}

// TBreedingValue ---------------------------------------------------------------------------------

TBreedingValue::TBreedingValue(TUndoObject* parent)
    : TUndoObject(parent),
      FMilkVol(this, TBVTrait::bvMilkVol),
      FFat(this, TBVTrait::bvFat),
      FProtein(this, TBVTrait::bvProtein),
      FBCS(this, TBVTrait::bvBCS),
      FLwt(this, TBVTrait::bvLwt),
      FFert(this, TBVTrait::bvFert),
      FSCC(this, TBVTrait::bvSCC),
      FSurv(this, TBVTrait::bvSurv),
      FBW(this),
      FUseBW(this) {
    FUseBW.SetValue(true);
}

const ChildTable& TBreedingValue::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"MilkVol", 0, &baseOf<0>},
                                   {"Fat", 1, &baseOf<1>},
                                   {"Protein", 2, &baseOf<2>},
                                   {"BCS", 3, &baseOf<3>},
                                   {"Lwt", 4, &baseOf<4>},
                                   {"Fert", 5, &baseOf<5>},
                                   {"SCC", 6, &baseOf<6>},
                                   {"Surv", 7, &baseOf<7>},
                                   {"BW", 8, &ChildOf<&TBreedingValue::FBW>},
                                   {"UseBW", 9, &ChildOf<&TBreedingValue::FUseBW>}});
    return table;
}

TBreedingValueTrait* TBreedingValue::GetByIndex(int i) {
    switch (i) {
        case 0:
            return &FMilkVol;
        case 1:
            return &FFat;
        case 2:
            return &FProtein;
        case 3:
            return &FBCS;
        case 4:
            return &FLwt;
        case 5:
            return &FFert;
        case 6:
            return &FSCC;
        case 7:
            return &FSurv;
        default:
            return nullptr;
    }
}

std::optional<TBreedType> TBreedingValue::Breed() const {
    auto* mob = const_cast<TBreedingValue*>(this)->GetAncestor<MobAccess>();
    if (!mob) return std::nullopt;
    return mob->MobClass().DamBreed().Breed();
}

// Asking the plan can make it store a fallback year as its choice, since TBVYears::Genetic() does
// so when none is set.
TBVYear* TBreedingValue::GeneticYear() const {
    auto* plan = const_cast<TBreedingValue*>(this)->GetAncestor<StockPlanAccess>();
    return plan ? plan->BV().Genetic() : nullptr;
}

TBVYear* TBreedingValue::EconomicYear() const {
    auto* plan = const_cast<TBreedingValue*>(this)->GetAncestor<StockPlanAccess>();
    return plan ? plan->BV().Economic() : nullptr;
}

void TBreedingValue::setProductionDefaults() {
    const BreedDefaults* row = defaultsOf(Breed());
    if (!row) return;
    for (int i = 0; i < BVProductionTraitCount; ++i)
        GetByIndex(i)->SetBase(row->bases[static_cast<std::size_t>(i)]);
}

void TBreedingValue::setFixedDefaults() {
    const BreedDefaults* row = defaultsOf(Breed());
    if (!row) return;
    for (int i = BVProductionTraitCount; i < BVTraitCount; ++i)
        GetByIndex(i)->SetBase(row->bases[static_cast<std::size_t>(i)]);
}

void TBreedingValue::SetBVsToBreedDefaults() {
    setProductionDefaults();
    setFixedDefaults();
}

// With a default row, the stored bases of these traits have no effect on the worth. For example, a
// default fertility base of -4.02, a genetic figure of 0 and an economic figure of 5 add -20.1,
// whatever FFert holds.
double TBreedingValue::fixedWorthIn(const TBVYear* economic) const {
    const BreedDefaults* row = defaultsOf(Breed());
    const TBVYear* genetic = GeneticYear();
    double sum = 0.0;
    for (const TBreedingValueTrait* trait : {&FFert, &FSCC, &FSurv}) {
        const auto i = static_cast<std::size_t>(trait->Trait());
        const float base = row ? row->bases[i] : trait->Base();
        // Rounded to single as Display() does, so that equal bases give equal worths on both
        // routes.
        const auto display =
            static_cast<float>(static_cast<double>(base) - valueIn(genetic, trait->Trait()));
        sum += static_cast<double>(display) * valueIn(economic, trait->Trait());
    }
    return sum;
}

double TBreedingValue::BW() const {
    const TBVYear* economic = EconomicYear();
    double sum = 0.0;
    for (const TBreedingValueTrait* trait : {&FMilkVol, &FFat, &FProtein, &FBCS, &FLwt})
        sum += trait->worthIn(economic);
    return sum + fixedWorthIn(economic);
}

// Solves P·d + N/d = R for the scale d of the production traits: those of positive worth are
// multiplied by d, the others divided by it.
void TBreedingValue::SetBW(double x) {
    const TBVYear* economic = EconomicYear();
    // The fixed traits are not scaled, so their worth comes off the target first. With P = 100, N
    // = -20 and a fixed worth of 10, x = 200 gives r = 190, d = 210, d1 = 2 and d2 = -0.1. The
    // scale is 2, and 200 - 10 + 10 makes 200.
    const double r = x - fixedWorthIn(economic);

    std::array<double, BVProductionTraitCount> worth{};
    double p = 0.0;
    double n = 0.0;
    for (int i = 0; i < BVProductionTraitCount; ++i) {
        worth[static_cast<std::size_t>(i)] = GetByIndex(i)->worthIn(economic);
        // A worth of exactly 0 joins the second group: it adds nothing to n, but its display is
        // later divided by any scale other than 0.
        if (worth[static_cast<std::size_t>(i)] > 0)
            p += worth[static_cast<std::size_t>(i)];
        else
            n += worth[static_cast<std::size_t>(i)];
    }
    // Both roots below are divided by 2p, so p may not be 0.
    if (p == 0.0)
        throw Error(
            "The breeding worth cannot be set: none of the production traits has a positive "
            "worth.");

    // Multiplied by d, the equation is P·d² - R·d + N = 0. With p above 0 and n at most 0, the
    // term under the root is never negative.
    const double d = std::sqrt(r * r - 4.0 * p * n);
    const double d1 = (r + d) / (2.0 * p);
    const double d2 = (r - d) / (2.0 * p);
    double scale;
    // A positive scale keeps the sign of each display. With n below 0 the roots have opposite
    // signs, so one of them qualifies. If neither is singled out, the root nearer to 1 is taken,
    // which is the smaller change.
    if (d1 > 0 && d2 <= 0)
        scale = d1;
    else if (d2 > 0 && d1 <= 0)
        scale = d2;
    else
        scale = std::fabs(1.0 - d1) < std::fabs(1.0 - d2) ? d1 : d2;

    // Every new display value is checked before any is stored, so that a refused worth changes
    // nothing.
    std::array<float, BVProductionTraitCount> display{};
    for (int i = 0; i < BVProductionTraitCount; ++i) {
        const TBreedingValueTrait& trait = *GetByIndex(i);
        const double old = trait.Display();
        // The scale is 0 when no worth is negative and r is 0 or less; multiplying every display
        // then avoids a division by zero.
        const bool scaled = worth[static_cast<std::size_t>(i)] > 0 || scale == 0.0;
        display[static_cast<std::size_t>(i)] =
            static_cast<float>(scaled ? old * scale : old / scale);
        // The limits hold for bases, so the genetic figure is added back here as SetDisplay will
        // do.
        TBreedingValueTrait::CheckBase(trait.Trait(),
                                       static_cast<double>(display[static_cast<std::size_t>(i)]) +
                                           valueIn(GeneticYear(), trait.Trait()));
    }
    for (int i = 0; i < BVProductionTraitCount; ++i)
        GetByIndex(i)->SetDisplay(display[static_cast<std::size_t>(i)]);
}

}  // namespace verdane
