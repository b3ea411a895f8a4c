#include "Common/UndoHistogram.h"

#include "Common/ClassRegistry.h"
#include "Common/UndoList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const ClassInfo& TUndoHistItem::Info = RegisterClass<TUndoHistItem>("TUndoHistItem");
const ClassInfo& TUndoHist::Info = RegisterClass<TUndoHist>("TUndoHist");

namespace {

// The seed of the random whole-animal adjustments, so that the same bins always come out alike.
constexpr std::uint32_t DiscreteSeed = 31101963;
// Bounds that keep absurd requests from running for ever: the whole-bin steps of the carry loop
// (each step walks the bins and leaves a hidden item for undo, so the cost grows with the square
// of the steps; beyond 2^24 the carry would not step down at all) and the bins of a normal fill.
constexpr float MaxShiftBins = 1000.0f;
constexpr std::int64_t MaxNormalBins = 10000;

float addSingle(float sum, float x) { return static_cast<float>(static_cast<double>(sum) + static_cast<double>(x)); }

}  // namespace

// Bins -------------------------------------------------------------------------------------------

TUndoHistItem::TUndoHistItem(TUndoObject* parent) : TUndoObject(parent), FIndex(this), FAmount(this) {}

const ChildTable& TUndoHistItem::Children() {
    static const ChildTable table(TUndoObject::Children(), {{"Amount", 0, &ChildOf<&TUndoHistItem::FAmount>},
                                                            {"Index", 1, &ChildOf<&TUndoHistItem::FIndex>}});
    return table;
}

float TUndoHistItem::Product() const {
    return static_cast<float>(static_cast<double>(Amount()) * static_cast<double>(Index()));
}

void TUndoHistItem::ScaleBy(float factor) {
    SetAmount(static_cast<float>(static_cast<double>(Amount()) * static_cast<double>(factor)));
}

void TUndoHistItem::WriteStream(MemoryStream& s) {
    FIndex.WriteStream(s);
    FAmount.WriteStream(s);
}

void TUndoHistItem::ReadStream(MemoryStream& s) {
    FIndex.ReadStream(s);
    FAmount.ReadStream(s);
}

// The histogram ----------------------------------------------------------------------------------

TUndoHist::TUndoHist(TUndoObject* parent)
    : TUndoObject(parent),
      FCenterBin(this),
      FCarry(this),
      FDataList(std::make_unique<TUndoList>(this, &TUndoHistItem::Info)),
      FDiscrete(this),
      FHeader(this),
      FUnits(this),
      FUnitsPerBin(this) {}

TUndoHist::~TUndoHist() = default;

const ChildTable& TUndoHist::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"CenterBin", 0, &ChildOf<&TUndoHist::FCenterBin>},
                                   {"Carry", 1, &ChildOf<&TUndoHist::FCarry>},
                                   {"Discrete", 2, &ChildOf<&TUndoHist::FDiscrete>},
                                   {"Header", 3, &ChildOf<&TUndoHist::FHeader>},
                                   {"Units", 4, &ChildOf<&TUndoHist::FUnits>},
                                   {"UnitsPerBin", 5, &ChildOf<&TUndoHist::FUnitsPerBin>},
                                   {"DataList", 6, &ChildOf<&TUndoHist::FDataList>}});
    return table;
}

void TUndoHist::SetDiscrete(bool on) {
    FDiscrete.SetValue(on);
    MakeDiscrete();
}

void TUndoHist::Clear() { FDataList->Clear(); }

float TUndoHist::GetData(std::int32_t index) const {
    for (int k = 0; k < FDataList->Count(); ++k) {
        const auto& item = static_cast<const TUndoHistItem&>(*FDataList->GetItem(k));
        if (item.Index() == index) return item.Amount();
    }
    return 0;
}

void TUndoHist::SetData(std::int32_t index, float amount) {
    if (!(amount == 0)) {
        for (int k = 0; k < FDataList->Count(); ++k) {
            auto& item = static_cast<TUndoHistItem&>(*FDataList->GetItem(k));
            if (item.Index() == index) {
                item.SetAmount(amount);
                return;
            }
        }
        auto& item = static_cast<TUndoHistItem&>(*FDataList->AddItem());
        item.SetIndex(index);
        item.SetAmount(amount);
        return;
    }
    for (int k = FDataList->Count() - 1; k >= 0; --k)
        if (static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Index() == index) FDataList->DeleteItem(k);
}

std::vector<std::int32_t> TUndoHist::indexes() const {
    std::vector<std::int32_t> out;
    out.reserve(static_cast<std::size_t>(FDataList->Count()));
    for (int k = 0; k < FDataList->Count(); ++k)
        out.push_back(static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Index());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::int32_t TUndoHist::MinBin() const {
    const std::vector<std::int32_t> held = indexes();
    return held.empty() ? 0 : held.front();
}

std::int32_t TUndoHist::MaxBin() const {
    const std::vector<std::int32_t> held = indexes();
    return held.empty() ? 0 : held.back();
}

float TUndoHist::Count() const {
    float total = 0;
    for (int k = 0; k < FDataList->Count(); ++k)
        total = addSingle(total, static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Amount());
    return total;
}

void TUndoHist::SetCount(float x) {
    const float total = Count();
    if (total > 0) {
        const auto factor = static_cast<float>(static_cast<double>(x) / static_cast<double>(total));
        for (int k = 0; k < FDataList->Count(); ++k) static_cast<TUndoHistItem&>(*FDataList->GetItem(k)).ScaleBy(factor);
    }
    MakeDiscrete();
}

float TUndoHist::GetBinMean() const {
    float amounts = 0;
    float products = 0;
    for (int k = 0; k < FDataList->Count(); ++k) {
        const auto& item = static_cast<const TUndoHistItem&>(*FDataList->GetItem(k));
        amounts = addSingle(amounts, item.Amount());
        products = addSingle(products, item.Product());
    }
    if (amounts == 0) return 0;
    double centre = amounts > 0 ? static_cast<double>(products) / static_cast<double>(amounts) : 0.0;
    if (!CenterBin()) centre += 0.5;
    return static_cast<float>(centre * static_cast<double>(UnitsPerBin()));
}

float TUndoHist::Mean() const {
    return static_cast<float>(static_cast<double>(GetBinMean()) +
                              static_cast<double>(Carry()) * static_cast<double>(UnitsPerBin()));
}

// One whole-bin move of every bin, up (step 1) or down (step -1): for each index from the top
// (bottom) to the other end, the bin one further takes its amount; then the end bin left behind
// is emptied. Indexes where that copies nothing onto nothing are passed over.
void TUndoHist::shiftBins(int step) {
    const std::vector<std::int32_t> held = indexes();
    if (held.empty()) return;
    const std::int64_t low = held.front();
    const std::int64_t high = held.back();
    std::vector<std::int32_t> visit;
    for (const std::int32_t index : held) {
        visit.push_back(index);
        const std::int64_t before = static_cast<std::int64_t>(index) - step;
        if (before >= low && before <= high) visit.push_back(static_cast<std::int32_t>(before));
    }
    std::sort(visit.begin(), visit.end());
    visit.erase(std::unique(visit.begin(), visit.end()), visit.end());
    if (step > 0) std::reverse(visit.begin(), visit.end());
    for (const std::int32_t index : visit)
        SetData(static_cast<std::int32_t>(static_cast<std::int64_t>(index) + step), GetData(index));
    SetData(step > 0 ? MinBin() : MaxBin(), 0);
}

void TUndoHist::SetMean(float x) {
    const float width = UnitsPerBin();
    if (!(width != 0)) throw Error("Histogram bin width is 0");
    const auto carry = static_cast<float>((static_cast<double>(x) - GetBinMean()) / width);
    if (!std::isfinite(carry) || std::fabs(carry) > MaxShiftBins) throw Error("Histogram mean out of range");
    FCarry.SetValue(carry);
    while (FCarry.Value() > 1) {
        shiftBins(1);
        FCarry.SetValue(FCarry.Value() - 1);
    }
    while (FCarry.Value() < -1) {
        shiftBins(-1);
        FCarry.SetValue(FCarry.Value() + 1);
    }
}

float TUndoHist::NormalDensity(double z) {
    static const double root2Pi = std::sqrt(2.0 * 3.14159265358979323846);
    return static_cast<float>(std::exp(-z * z / 2.0) / root2Pi);
}

void TUndoHist::SetNormal(float aMean, float aStDev, float aNum) {
    const float width = UnitsPerBin();
    if (!(width != 0)) throw Error("Histogram bin width is 0");
    if (!(aStDev != 0)) throw Error("Histogram standard deviation is 0");
    const std::int64_t low = Trunc((static_cast<double>(aMean) - 4.0 * aStDev) / width);
    const std::int64_t high = Trunc((static_cast<double>(aMean) + 4.0 * aStDev) / width);
    if (high - low + 1 > MaxNormalBins) throw Error("Too many histogram bins");
    Clear();
    for (std::int64_t index = low; index <= high; ++index) {
        const double x = static_cast<double>(index) + (CenterBin() ? 0.0 : 0.5);
        SetData(static_cast<std::int32_t>(index), NormalDensity((x * width - aMean) / aStDev));
    }
    SetCount(aNum);
    SetMean(aMean);
    MakeDiscrete();
}

void TUndoHist::AdjustRandomBin(bool add) {
    const std::int64_t animals = Round(Count());
    const std::int64_t drawn = Random(static_cast<std::int32_t>(animals));
    std::int64_t running = 0;
    for (const std::int32_t index : indexes()) {
        running += Round(GetData(index));
        if (running >= drawn + 1) {
            SetData(index, addSingle(GetData(index), add ? 1.0f : -1.0f));
            return;
        }
    }
}

void TUndoHist::MakeDiscrete() {
    if (!Discrete()) return;
    const std::int64_t total = Round(Count());
    const float mean = Mean();
    // The remainder carried from bin to bin keeps the running total whole; an index without a
    // bin rounds its remainder (at most one half) to nothing, so only held indexes are visited.
    float remainder = 0;
    for (const std::int32_t index : indexes()) {
        const float f = addSingle(GetData(index), remainder);
        SetData(index, static_cast<float>(Round(f)));
        remainder = static_cast<float>(static_cast<double>(f) - static_cast<double>(GetData(index)));
    }
    std::int64_t difference = Round(Count()) - total;
    {
        RandSeedGuard seed(DiscreteSeed);
        for (; difference > 0; --difference) AdjustRandomBin(false);
        for (; difference < 0; ++difference) AdjustRandomBin(true);
    }
    SetMean(mean);
}

void TUndoHist::CopyFromHist(const HistAccess& hist) {
    FCenterBin.SetValue(hist.CenterBin());
    FDiscrete.SetValue(hist.Discrete());
    FHeader.SetValue(hist.Header());
    FUnits.SetValue(hist.Units());
    FUnitsPerBin.SetValue(hist.UnitsPerBin());
    Clear();
    for (std::int64_t index = hist.MinBin(); index <= hist.MaxBin(); ++index)
        SetData(static_cast<std::int32_t>(index), hist.Data(static_cast<std::int32_t>(index)));
    SetMean(hist.Mean());
    MakeDiscrete();
}

void TUndoHist::CopyIntoHist(HistAccess& hist) const {
    hist.SetCenterBin(CenterBin());
    hist.SetDiscrete(Discrete());
    hist.SetHeader(Header());
    hist.SetUnits(Units());
    hist.SetUnitsPerBin(UnitsPerBin());
    hist.Clear();
    // A bin this histogram does not hold is 0 there, which writing would leave unchanged.
    for (const std::int32_t index : indexes()) hist.SetData(index, GetData(index));
    hist.SetMean(Mean());
}

void TUndoHist::WriteStream(MemoryStream& s) {
    FCarry.WriteStream(s);
    FCenterBin.WriteStream(s);
    FDiscrete.WriteStream(s);
    FHeader.WriteStream(s);
    FUnits.WriteStream(s);
    FUnitsPerBin.WriteStream(s);
    FDataList->WriteStream(s);
}

void TUndoHist::ReadStream(MemoryStream& s) {
    Clear();
    FCarry.ReadStream(s);
    FCenterBin.ReadStream(s);
    FDiscrete.ReadStream(s);
    FHeader.ReadStream(s);
    FUnits.ReadStream(s);
    FUnitsPerBin.ReadStream(s);
    FDataList->ReadStream(s);
}

}  // namespace verdane
