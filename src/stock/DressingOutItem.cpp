/*
 * Converts between live and carcass weight with a table of six weight bands and a separate weaning
 * percentage. The constructor loads defaults chosen by species and caption, and the setters keep
 * neighbouring limits equal by writing both sides of a shared boundary. GetCarcassWt looks a band
 * up by live weight, while GetLiveWt looks it up by the carcass weight at the band's upper limit.
 * Streaming covers the numbers but not species or caption, which come from construction.
 */
#include "stock/DressingOutItem.h"

#include "Common/ClassRegistry.h"
#include "platform/rtl/MemoryStream.h"

#include <utility>

namespace verdane {

const ClassInfo& TDressingOutItem::Info = RegisterClass<TDressingOutItem>("TDressingOutItem");

namespace {

// Holds lower limits only; setDefaults derives the upper ones from them, so the two cannot
// disagree.
struct Defaults {
    float weaning;
    std::array<std::int32_t, 6> lower;
    std::array<float, 6> pct;
};

// With 42 in every band, the sheep limits make no difference to the result until a percentage is
// edited.
constexpr Defaults SheepDefaults{46, {0, 25, 30, 35, 40, 45}, {42, 42, 42, 42, 42, 42}};
constexpr Defaults BeefDefaults{46, {0, 250, 350, 450, 550, 650}, {46, 47, 49, 52, 53, 55}};
constexpr Defaults DeerDefaults{52, {0, 75, 100, 125, 150, 175}, {52, 54, 56, 58, 60, 62}};
constexpr Defaults DairyCowDefaults{46, {0, 250, 350, 450, 550, 650}, {38, 40, 42, 43, 44, 45}};

// Only the table captioned exactly "Dairy Cow" takes the lower dairy percentages.
const Defaults& defaultsOf(TSpecies species, const std::string& caption) {
    switch (species) {
        case TSpecies::spSheep:
            return SheepDefaults;
        case TSpecies::spDeer:
            return DeerDefaults;
        case TSpecies::spDairy:
            return caption == "Dairy Cow" ? DairyCowDefaults : BeefDefaults;
        // Beef leaves the switch for the shared return below, which also serves a value outside
        // the enumeration.
        case TSpecies::spBeef:
            break;
    }
    return BeefDefaults;
}

// Expands to one Value(parent) per index, the index itself being discarded, so an array can be
// filled in the member initialiser list with a parent for every element.
template <class Value, std::size_t... I>
std::array<Value, sizeof...(I)> makeValues(TUndoObject* parent, std::index_sequence<I...>) {
    return {((void)I, Value(parent))...};
}

}  // namespace

// Making the index a template argument gives each array element its own plain function for the
// child table. The cast is unchecked, so owner must be a TDressingOutItem.
template <std::size_t I>
TUndoObject* TDressingOutItem::pctChild(TUndoObject& owner) {
    return &static_cast<TDressingOutItem&>(owner).FPct[I];
}

template <std::size_t I>
TUndoObject* TDressingOutItem::lwt1Child(TUndoObject& owner) {
    return &static_cast<TDressingOutItem&>(owner).FLwt1[I];
}

template <std::size_t I>
TUndoObject* TDressingOutItem::lwt2Child(TUndoObject& owner) {
    return &static_cast<TDressingOutItem&>(owner).FLwt2[I];
}

TDressingOutItem::TDressingOutItem(TUndoObject* parent)
    : TDressingOutItem(parent, TSpecies::spSheep, std::string()) {}

// The defaults are set in the body because they need the species and caption as well as the
// finished value arrays.
TDressingOutItem::TDressingOutItem(TUndoObject* parent, TSpecies species, std::string ACaption)
    : TFarmObject(parent),
      FCaption(std::move(ACaption)),
      FSpecies(species),
      FPct(makeValues<TUndoSingle>(this, std::make_index_sequence<6>{})),
      FLwt1(makeValues<TUndoInteger>(this, std::make_index_sequence<6>{})),
      FLwt2(makeValues<TUndoInteger>(this, std::make_index_sequence<6>{})),
      FWeaning(this) {
    setDefaults();
}

// In the Lwt names the first digit is 1 for a lower and 2 for an upper limit, and the second is
// the band: Lwt23 is the upper limit of band 3.
const ChildTable& TDressingOutItem::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Weaning", 1, &ChildOf<&TDressingOutItem::FWeaning>},
                                   {"Pct1", 2, &pctChild<0>},
                                   {"Pct2", 3, &pctChild<1>},
                                   {"Pct3", 4, &pctChild<2>},
                                   {"Pct4", 5, &pctChild<3>},
                                   {"Pct5", 6, &pctChild<4>},
                                   {"Pct6", 7, &pctChild<5>},
                                   {"Lwt11", 8, &lwt1Child<0>},
                                   {"Lwt12", 9, &lwt1Child<1>},
                                   {"Lwt13", 10, &lwt1Child<2>},
                                   {"Lwt14", 11, &lwt1Child<3>},
                                   {"Lwt15", 12, &lwt1Child<4>},
                                   {"Lwt16", 13, &lwt1Child<5>},
                                   {"Lwt21", 14, &lwt2Child<0>},
                                   {"Lwt22", 15, &lwt2Child<1>},
                                   {"Lwt23", 16, &lwt2Child<2>},
                                   {"Lwt24", 17, &lwt2Child<3>},
                                   {"Lwt25", 18, &lwt2Child<4>},
                                   {"Lwt26", 19, &lwt2Child<5>}});
    return table;
}

// Turns a band number from 1 to 6 into an array index. Band 0 wraps to a huge index, so the at()
// calls that use the result throw instead of reading outside the array.
std::size_t TDressingOutItem::band(int i) {
    return static_cast<std::size_t>(i - 1);
}

void TDressingOutItem::setDefaults() {
    const Defaults& defaults = defaultsOf(FSpecies, FCaption);
    FWeaning.SetValue(defaults.weaning);
    for (std::size_t k = 0; k < 6; ++k) {
        FPct.at(k).SetValue(defaults.pct[k]);
        FLwt1.at(k).SetValue(defaults.lower[k]);
    }
    // Each upper limit is the next band's lower limit, so this must follow the loop above. Sheep
    // get 25, 30, 35, 40 and 45.
    for (std::size_t k = 0; k < 5; ++k) FLwt2.at(k).SetValue(FLwt1.at(k + 1).Value());
    // The 0 marks the open top band; the weight conversions and the range label do not use it as a
    // limit.
    FLwt2.at(5).SetValue(0);
}

float TDressingOutItem::GetPct(int i) const {
    return FPct.at(band(i)).Value();
}

void TDressingOutItem::SetPct(int i, float x) {
    if (x < 0 || x > 100) return;
    FPct.at(band(i)).SetValue(x);
}

std::int32_t TDressingOutItem::GetLwt1(int i) const {
    return FLwt1.at(band(i)).Value();
}

// The neighbour is written directly and not through SetLwt2, so the two setters do not call each
// other. With sheep defaults, SetLwt1(3, 32) also makes 32 the upper limit of band 2.
void TDressingOutItem::SetLwt1(int i, std::int32_t kg) {
    TUndoInteger& lower = FLwt1.at(band(i));
    if (lower.Value() == kg) return;
    lower.SetValue(kg);
    if (i > 1) FLwt2.at(band(i - 1)).SetValue(kg);
}

std::int32_t TDressingOutItem::GetLwt2(int i) const {
    return FLwt2.at(band(i)).Value();
}

void TDressingOutItem::SetLwt2(int i, std::int32_t kg) {
    TUndoInteger& upper = FLwt2.at(band(i));
    if (upper.Value() == kg) return;
    upper.SetValue(kg);
    if (i < 6) FLwt1.at(band(i + 1)).SetValue(kg);
}

// The product is formed in double and narrowed once at the end. Beef band 2 starts at 250 kg and
// 47 percent, giving 117.5 kg.
float TDressingOutItem::GetCwt1(int i) const {
    return static_cast<float>(static_cast<double>(GetLwt1(i)) * GetPct(i) / 100.0);
}

float TDressingOutItem::GetCwt2(int i) const {
    return static_cast<float>(static_cast<double>(GetLwt2(i)) * GetPct(i) / 100.0);
}

// A 450 kg beef animal falls in band 3 by default, above 350 and up to 450, and gives 450 * 49 /
// 100 = 220.5 kg. For species other than sheep IsWeaning has no effect.
float TDressingOutItem::GetCarcassWt(float LiveWt, bool IsWeaning) const {
    if (IsWeaning && FSpecies == TSpecies::spSheep)
        return static_cast<float>(static_cast<double>(LiveWt) * Weaning() / 100.0);
    // Band 1 is the fallback when no band matches. The loop does not stop at a match, so if
    // several bands match, the highest one counts.
    int chosen = 1;
    for (int i = 1; i <= 6; ++i) {
        bool matches;
        if (i == 1)
            matches = LiveWt <= GetLwt2(i);
        else if (i == 6)
            matches = LiveWt > GetLwt1(i);
        else
            matches = LiveWt > GetLwt1(i) && LiveWt <= GetLwt2(i);
        if (matches) chosen = i;
    }
    return static_cast<float>(static_cast<double>(LiveWt) * GetPct(chosen) / 100.0);
}

// Takes the first band whose upper limit, as a carcass weight, reaches the one given. For a 120 kg
// carcass with beef defaults, band 1 ends at 115 and band 2 at 164.5, so band 2 applies and the
// result is 120 * 100 / 47, about 255.3 kg.
float TDressingOutItem::GetLiveWt(float CarcassWt, bool IsWeaning) const {
    if (IsWeaning && FSpecies == TSpecies::spSheep) {
        // Avoids dividing by a zero percentage; the bands below are guarded in the same way.
        if (Weaning() == 0) return 0.0f;
        return static_cast<float>(static_cast<double>(CarcassWt) * 100.0 / Weaning());
    }
    for (int i = 1; i <= 5; ++i)
        if (GetPct(i) > 0 && GetCwt2(i) >= CarcassWt)
            return static_cast<float>(static_cast<double>(CarcassWt) * 100.0 / GetPct(i));
    // Band 6 takes what the others did not and has no upper test. If its percentage is 0 too, the
    // result is 0.
    if (GetPct(6) > 0)
        return static_cast<float>(static_cast<double>(CarcassWt) * 100.0 / GetPct(6));
    return 0.0f;
}

std::string TDressingOutItem::GetRangeLabel(int i) const {
    std::string label;
    if (i > 1) label += std::to_string(GetLwt1(i)) + " ";
    if (i < 6)
        label += "- " + std::to_string(GetLwt2(i));
    else
        label += "+";
    return label + " kg";
}

// Species and caption stay as they are, so a dairy table filled from a beef one is still a dairy
// table. Both sets of limits are copied, which keeps the bands contiguous if they were so in the
// source.
void TDressingOutItem::CopyFrom(const TDressingOutItem& AItem) {
    FWeaning.SetValue(AItem.Weaning());
    for (std::size_t k = 0; k < 6; ++k) {
        FPct[k].SetValue(AItem.FPct[k].Value());
        FLwt1[k].SetValue(AItem.FLwt1[k].Value());
        FLwt2[k].SetValue(AItem.FLwt2[k].Value());
    }
}

void TDressingOutItem::WriteStream(MemoryStream& s) {
    FWeaning.WriteStream(s);
    for (auto& pct : FPct) pct.WriteStream(s);
    for (auto& lower : FLwt1) lower.WriteStream(s);
    for (auto& upper : FLwt2) upper.WriteStream(s);
}

// Must follow the order of WriteStream. The limits go straight into the arrays, so the upper ones
// are taken as stored and not derived from the lower ones.
void TDressingOutItem::ReadStream(MemoryStream& s) {
    FWeaning.ReadStream(s);
    ReadPcts(s);
    ReadLwt1s(s);
    ReadLwt2s(s);
}

void TDressingOutItem::ReadPcts(MemoryStream& s) {
    for (auto& pct : FPct) pct.ReadStream(s);
}

void TDressingOutItem::ReadLwt1s(MemoryStream& s) {
    for (auto& lower : FLwt1) lower.ReadStream(s);
}

void TDressingOutItem::ReadLwt2s(MemoryStream& s) {
    for (auto& upper : FLwt2) upper.ReadStream(s);
}

}  // namespace verdane
