/*
 * Prices an amount by bands, each with a minimum and a price, and colours a band by the sign of
 * its price. The two total methods derive a measure, a percentage or a daily amount, let bandPrice
 * choose the band and multiply its price by the volume. The choice depends on the bands standing
 * in rising order of minimum.
 */
#include "finance/BrazilAdjustment.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TBrazilAdjustment::Info = RegisterClass<TBrazilAdjustment>("TBrazilAdjustment");
const ClassInfo& TBrazilAdjustmentList::Info =
    RegisterClass<TBrazilAdjustmentList>("TBrazilAdjustmentList");

TBrazilAdjustment::TBrazilAdjustment(TUndoObject* parent) : TFarmObject(parent), FPrice(this) {}

const ChildTable& TBrazilAdjustment::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Price", 1, &ChildOf<&TBrazilAdjustment::FPrice>}});
    return table;
}

TColor TBrazilAdjustment::Color() const {
    const float price = Price();
    if (price == 0.0f) return RGB(255, 255, 0);
    if (price < 0.0f) return RGB(174, 174, 255);
    return RGB(221, 218, 210);
}

// Chosen by the same tests as Color, so the two must change together to keep text and background
// paired.
TColor TBrazilAdjustment::TextColor() const {
    const float price = Price();
    if (price == 0.0f) return RGB(0, 0, 255);
    if (price < 0.0f) return RGB(255, 0, 0);
    return clBlack;
}

// Carries the price alone, without the band's minimum.
void TBrazilAdjustment::WriteStream(MemoryStream& s) {
    FPrice.WriteStream(s);
}

void TBrazilAdjustment::ReadStream(MemoryStream& s) {
    FPrice.ReadStream(s);
}

TBrazilAdjustmentList::TBrazilAdjustmentList(TUndoObject* parent)
    : TFarmList(parent, &TBrazilAdjustment::Info) {}

TBrazilAdjustment* TBrazilAdjustmentList::GetAdjustment(int i) const {
    return static_cast<TBrazilAdjustment*>(GetItem(i));
}

TBrazilAdjustment* TBrazilAdjustmentList::Last() const {
    return static_cast<TBrazilAdjustment*>(TFarmList::Last());
}

// Callers should add bands from the lowest minimum up, since bandPrice does not sort them.
TBrazilAdjustment* TBrazilAdjustmentList::AddAdj(float minimum) {
    auto* band = static_cast<TBrazilAdjustment*>(AddItem());
    band->SetMinimum(minimum);
    return band;
}

float TBrazilAdjustmentList::bandPrice(double measure) const {
    // A list emptied by a damaged file has no band to price by.
    if (!Any()) return 0.0f;
    float price = GetAdjustment(0)->Price();
    // The last band whose minimum lies below the measure wins. With minimums 0, 50 and 52, a
    // measure of 51 takes the second band, while exactly 50 stays in the first. A measure below
    // them all keeps the first band's price.
    for (int i = 0; i < Count(); ++i) {
        const TBrazilAdjustment* band = GetAdjustment(i);
        if (measure > band->Minimum()) price = band->Price();
    }
    return price;
}

float TBrazilAdjustmentList::PriceTot1(float kg, float volume) const {
    if (volume == 0.0f) return 0.0f;
    // 260 kg in a volume of 500 gives 52 percent.
    const auto pct = static_cast<float>(static_cast<double>(kg) * 100.0 / volume);
    return volume * bandPrice(pct);
}

float TBrazilAdjustmentList::PriceTot2(float volume, int days) const {
    if (days == 0) return 0.0f;
    // The division is done in double, so 500 over 30 days is compared as 16.67 and not cut to 16.
    return volume * bandPrice(static_cast<double>(volume) / days);
}

}  // namespace verdane
