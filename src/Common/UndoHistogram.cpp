#include "Common/UndoHistogram.h"

#include "Common/ClassRegistry.h"
#include "Common/UndoList.h"
#include "Common/WholeAnimalTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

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

float addSingle(float sum, float x) {
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(x));
}

}  // namespace

// Bins -------------------------------------------------------------------------------------------

TUndoHistItem::TUndoHistItem(TUndoObject* parent)
    : TUndoObject(parent), FIndex(this), FAmount(this) {}

const ChildTable& TUndoHistItem::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Amount", 0, &ChildOf<&TUndoHistItem::FAmount>},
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

void TUndoHist::Clear() {
    FDataList->Clear();
}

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
        appendBin(index, amount);
        return;
    }
    FDataList->DeleteItems([index](const TUndoObject& item) {
        return static_cast<const TUndoHistItem&>(item).Index() == index;
    });
}

void TUndoHist::appendBin(std::int32_t index, float amount) {
    auto& item = static_cast<TUndoHistItem&>(*FDataList->AddItem());
    item.SetIndex(index);
    item.SetAmount(amount);
}

void TUndoHist::deleteEmptyBins() {
    FDataList->DeleteItems([](const TUndoObject& item) {
        return static_cast<const TUndoHistItem&>(item).Amount() == 0;
    });
}

std::vector<TUndoHist::Bin> TUndoHist::sortedBins() const {
    std::vector<Bin> out;
    out.reserve(static_cast<std::size_t>(FDataList->Count()));
    for (int k = 0; k < FDataList->Count(); ++k) {
        auto* item = static_cast<TUndoHistItem*>(FDataList->GetItem(k));
        out.push_back({item->Index(), item});
    }
    // Stable, so that of two bins of one index the first in the list comes first.
    std::stable_sort(out.begin(), out.end(),
                     [](const Bin& a, const Bin& b) { return a.index < b.index; });
    return out;
}

std::int32_t TUndoHist::MinBin() const {
    if (FDataList->Count() == 0) return 0;
    std::int32_t low = static_cast<const TUndoHistItem&>(*FDataList->GetItem(0)).Index();
    for (int k = 1; k < FDataList->Count(); ++k)
        low = std::min(low, static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Index());
    return low;
}

std::int32_t TUndoHist::MaxBin() const {
    if (FDataList->Count() == 0) return 0;
    std::int32_t high = static_cast<const TUndoHistItem&>(*FDataList->GetItem(0)).Index();
    for (int k = 1; k < FDataList->Count(); ++k)
        high = std::max(high, static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Index());
    return high;
}

void TUndoHist::checkStoredBins() const {
    const std::vector<Bin> held = sortedBins();
    if (held.empty()) return;
    for (std::size_t k = 1; k < held.size(); ++k)
        if (held[k].index == held[k - 1].index) throw FileError("Invalid histogram bins");
    if (static_cast<std::int64_t>(held.back().index) - held.front().index + 1 > MaxSpan)
        throw FileError("Invalid histogram bins");
}

float TUndoHist::Count() const {
    float total = 0;
    for (int k = 0; k < FDataList->Count(); ++k)
        total =
            addSingle(total, static_cast<const TUndoHistItem&>(*FDataList->GetItem(k)).Amount());
    return total;
}

void TUndoHist::SetCount(float x) {
    const float total = Count();
    if (total > 0) {
        const auto factor = static_cast<float>(static_cast<double>(x) / static_cast<double>(total));
        for (int k = 0; k < FDataList->Count(); ++k)
            static_cast<TUndoHistItem&>(*FDataList->GetItem(k)).ScaleBy(factor);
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
    double centre =
        amounts > 0 ? static_cast<double>(products) / static_cast<double>(amounts) : 0.0;
    if (!CenterBin()) centre += 0.5;
    return static_cast<float>(centre * static_cast<double>(UnitsPerBin()));
}

float TUndoHist::Mean() const {
    return static_cast<float>(static_cast<double>(GetBinMean()) +
                              static_cast<double>(Carry()) * static_cast<double>(UnitsPerBin()));
}

// A single step up (down) writes each bin's amount into the bin above (below) and empties the
// end bin left behind: an item keeps its place while the bin it stands for stays filled, bins
// newly filled are appended, top first (bottom first), and amounts of 0 move as empty bins.
// So after n steps an index j = h + n holds the amount of h; its item is the original one when
// the n bins from h on (towards j) were all filled and j had an item, and otherwise the one
// appended at step max(1, n - run + 1), run being that count of filled bins from h on.
void TUndoHist::shiftBins(std::int64_t steps) {
    const std::vector<Bin> held = sortedBins();
    if (held.empty()) return;
    const int direction = steps > 0 ? 1 : -1;
    const std::int64_t distance = steps * direction;
    std::vector<std::pair<std::int32_t, float>> filled;
    for (const Bin& bin : held)
        if (!(bin.item->Amount() == 0)) filled.emplace_back(bin.index, bin.item->Amount());
    if (direction < 0) std::reverse(filled.begin(), filled.end());

    struct Target {
        std::int64_t step;
        std::int32_t index;
        float amount;
    };
    std::vector<Target> targets(filled.size());
    std::vector<std::int64_t> runs(filled.size());
    for (std::size_t k = filled.size(); k-- > 0;) {
        const bool next = k + 1 < filled.size() && static_cast<std::int64_t>(filled[k + 1].first) ==
                                                       filled[k].first + direction;
        runs[k] = next ? runs[k + 1] + 1 : 1;
        targets[k] = {std::max<std::int64_t>(1, distance - runs[k] + 1),
                      static_cast<std::int32_t>(filled[k].first + steps), filled[k].second};
    }
    // Original items that stand where the moved bins land from the first step on keep their
    // place; every other item goes, and the rest of the bins are appended in the order the
    // single steps would append them.
    std::unordered_set<const TUndoObject*> kept;
    std::vector<std::size_t> added;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const Target& target = targets[k];
        const auto at =
            std::lower_bound(held.begin(), held.end(), target.index,
                             [](const Bin& bin, std::int32_t index) { return bin.index < index; });
        if (target.step == 1 && at != held.end() && at->index == target.index) {
            at->item->SetAmount(target.amount);
            kept.insert(at->item);
        } else {
            added.push_back(k);
        }
    }
    FDataList->DeleteItems([&kept](const TUndoObject& item) { return kept.count(&item) == 0; });
    std::stable_sort(added.begin(), added.end(), [&targets](std::size_t a, std::size_t b) {
        if (targets[a].step != targets[b].step) return targets[a].step < targets[b].step;
        return a > b;
    });
    for (const std::size_t k : added) appendBin(targets[k].index, targets[k].amount);
}

void TUndoHist::SetMean(float x) {
    const float width = UnitsPerBin();
    if (!(width != 0)) throw Error("Histogram bin width is 0");
    const auto carry = static_cast<float>((static_cast<double>(x) - GetBinMean()) / width);
    if (!std::isfinite(carry) || std::fabs(carry) > MaxShiftBins)
        throw Error("Histogram mean out of range");
    // While the carry is above 1 (below -1) the bins move one whole bin and the carry by 1,
    // exactly, as it is small enough: so the steps are taken in one move.
    std::int64_t steps = 0;
    if (carry > 1) steps = static_cast<std::int64_t>(std::ceil(carry)) - 1;
    if (carry < -1) steps = 1 - static_cast<std::int64_t>(std::ceil(-carry));
    if (steps != 0 && FDataList->Count() > 0) {
        const std::int64_t low = static_cast<std::int64_t>(MinBin()) + steps;
        const std::int64_t high = static_cast<std::int64_t>(MaxBin()) + steps;
        if (low < std::numeric_limits<std::int32_t>::min() ||
            high > std::numeric_limits<std::int32_t>::max())
            throw Error("Histogram mean out of range");
    }
    FCarry.SetValue(carry);
    if (steps == 0) return;
    shiftBins(steps);
    FCarry.SetValue(static_cast<float>(carry - static_cast<float>(steps)));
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
        const float density = NormalDensity((x * width - aMean) / aStDev);
        if (!(density == 0)) appendBin(static_cast<std::int32_t>(index), density);
    }
    SetCount(aNum);
    SetMean(aMean);
    MakeDiscrete();
}

// The bins held, in index order, with their whole animals.
class TUndoHist::WholeAnimals {
public:
    explicit WholeAnimals(std::vector<Bin> held)
        : m_held(std::move(held)), m_tree(amounts(m_held)) {}

    std::int64_t Animals() const { return m_tree.Animals(); }

    // The first bin where the running total reaches `animal` (from 1); null when none does.
    TUndoHistItem* Find(std::int64_t animal) {
        const std::optional<std::size_t> position = m_tree.Find(animal);
        if (!position) return nullptr;
        m_found = *position;
        return m_held[m_found].item;
    }

    // Counts the amount of the bin Find gave last anew.
    void Recount() { m_tree.Set(m_found, m_held[m_found].item->Amount()); }

private:
    static std::vector<float> amounts(const std::vector<Bin>& held) {
        std::vector<float> result;
        result.reserve(held.size());
        for (const Bin& bin : held) result.push_back(bin.item->Amount());
        return result;
    }

    std::vector<Bin> m_held;
    TWholeAnimalTree m_tree;
    std::size_t m_found = 0;
};

void TUndoHist::AdjustRandomBin(bool add, WholeAnimals& animals) {
    const std::int64_t drawn = Random(static_cast<std::int32_t>(animals.Animals()));
    if (TUndoHistItem* item = animals.Find(drawn + 1)) {
        item->SetAmount(addSingle(item->Amount(), add ? 1.0f : -1.0f));
        animals.Recount();
    }
}

void TUndoHist::MakeDiscrete() {
    if (!Discrete()) return;
    const std::int64_t total = Round(Count());
    const float mean = Mean();
    // The remainder carried from bin to bin keeps the running total whole; an index without a
    // bin rounds its remainder (at most one half) to nothing, so only held indexes are visited.
    // The whole amounts are found first, so that an amount that cannot be rounded changes nothing.
    const std::vector<Bin> held = sortedBins();
    std::vector<float> whole(held.size());
    float remainder = 0;
    for (std::size_t k = 0; k < held.size(); ++k) {
        const float f = addSingle(held[k].item->Amount(), remainder);
        whole[k] = static_cast<float>(Round(f));
        remainder = static_cast<float>(static_cast<double>(f) - static_cast<double>(whole[k]));
    }
    for (std::size_t k = 0; k < held.size(); ++k) held[k].item->SetAmount(whole[k]);
    deleteEmptyBins();
    WholeAnimals left(sortedBins());
    // Each adjustment moves the total by one animal, so more than one per bin is not a rounding
    // difference but a total beyond single precision; those are left as they are.
    const auto limit = static_cast<std::int64_t>(FDataList->Count());
    const std::int64_t difference = std::clamp<std::int64_t>(Round(Count()) - total, -limit, limit);
    {
        RandSeedGuard seed(DiscreteSeed);
        for (std::int64_t d = difference; d > 0; --d) AdjustRandomBin(false, left);
        for (std::int64_t d = difference; d < 0; ++d) AdjustRandomBin(true, left);
    }
    deleteEmptyBins();
    SetMean(mean);
}

void TUndoHist::CopyFromHist(const HistAccess& hist) {
    const std::int64_t low = hist.MinBin();
    const std::int64_t high = hist.MaxBin();
    if (high - low + 1 > MaxSpan) throw Error("Too many histogram bins");
    FCenterBin.SetValue(hist.CenterBin());
    FDiscrete.SetValue(hist.Discrete());
    FHeader.SetValue(hist.Header());
    FUnits.SetValue(hist.Units());
    FUnitsPerBin.SetValue(hist.UnitsPerBin());
    Clear();
    for (std::int64_t index = low; index <= high; ++index) {
        const float amount = hist.Data(static_cast<std::int32_t>(index));
        if (!(amount == 0)) appendBin(static_cast<std::int32_t>(index), amount);
    }
    SetMean(hist.Mean());
    MakeDiscrete();
}

void TUndoHist::CopyIntoHist(HistAccess& hist) const {
    hist.SetCenterBin(CenterBin());
    hist.SetHeader(Header());
    hist.SetUnits(Units());
    hist.SetUnitsPerBin(UnitsPerBin());
    // The bins go in while the copy is continuous and are rounded once when it turns discrete,
    // as CopyFromHist does: a discrete copy rounds all its bins again after every bin written.
    // A discrete histogram's bins are whole already, so the copy holds the same bins.
    hist.SetDiscrete(false);
    hist.Clear();
    // A bin this histogram does not hold is 0 there, which writing would leave unchanged; of two
    // bins of one index the first answers, as GetData does.
    const std::vector<Bin> held = sortedBins();
    for (std::size_t k = 0; k < held.size(); ++k)
        if (k == 0 || held[k].index != held[k - 1].index)
            hist.SetData(held[k].index, held[k].item->Amount());
    hist.SetDiscrete(Discrete());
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
    checkStoredBins();
}

void TUndoHist::ReadStream2(MemoryStream& s) {
    TUndoObject::ReadStream2(s);
    checkStoredBins();
}

char TUndoHist::ReadJSON(MemoryStream& s) {
    const char end = TUndoObject::ReadJSON(s);
    checkStoredBins();
    return end;
}

}  // namespace verdane
