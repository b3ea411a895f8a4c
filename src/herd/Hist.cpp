/*
 * Stores a distribution as a run of equally wide bins plus a carry, the fraction of a bin by which
 * the whole run counts as displaced, so that the mean can be tuned without changing heights. Edits
 * of the heights end in afterChange, which in discrete mode rounds them to whole animals and
 * restores the mean, then tells the handler and listeners. Statistics are worked out from the bins
 * at each call. Combining and subtracting go by bin number, so both sides need the same bin width.
 */
#include "herd/Hist.h"

#include "Common/WholeAnimalTree.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace verdane {

namespace {

// The seed of the whole-animal correction, so that the same distribution always rounds alike.
constexpr std::uint32_t DiscreteSeed = 31101963;

void addTo(float& sum, double value) {
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

constexpr std::int64_t MinIndex32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MaxIndex32 = std::numeric_limits<std::int32_t>::max();

std::vector<float> binHeights(const TBinList& bins, std::int64_t first, std::int64_t last) {
    std::vector<float> heights;
    heights.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::int64_t index = first; index <= last; ++index)
        heights.push_back(bins.GetByIndex(index));
    return heights;
}

// Adds or takes one animal in a bin drawn at random, each animal equally likely.
void changeOneAnimal(TBinList& bins, std::int64_t first, TWholeAnimalTree& animals, bool add) {
    const std::int64_t count = std::clamp<std::int64_t>(animals.Animals(), 0, MaxIndex32);
    // The target is an animal's rank counted through the bins: with heights 3, 0 and 5, ranks 4 to
    // 8 fall in the third bin, and the empty one is never drawn.
    const std::int64_t target = 1 + Random(static_cast<std::int32_t>(count));
    if (const std::optional<std::size_t> position = animals.Find(target)) {
        const std::int64_t index = first + static_cast<std::int64_t>(*position);
        bins.SetByIndex(static_cast<std::int32_t>(index),
                        static_cast<float>(double(bins.GetByIndex(index)) + (add ? 1 : -1)));
        animals.Set(*position, bins.GetByIndex(index));
    }
}

}  // namespace

// Both ends count, and lo above hi stands for an empty run, which passes. The limits are tested
// first, which keeps hi - lo + 1 from overflowing.
void THist::checkSpan(std::int64_t lo, std::int64_t hi) {
    if (lo > hi) return;
    if (lo < MinIndex32 || hi > MaxIndex32)
        throw Error("A distribution bin lies outside the range of bin numbers");
    if (hi - lo + 1 > MaxBinSpan) throw Error("A distribution cannot span more than 100,000 bins");
}

// Only a non-zero height can lengthen the run, so only then is the span checked, and before the
// write: with bins 10 to 20, a height for bin 5 checks 5 to 20. Raises no change event; that is
// left to the callers.
void THist::store(std::int64_t index, float x) {
    if (!(x == 0)) {
        if (FBins.Any())
            checkSpan(std::min<std::int64_t>(index, MinBin()),
                      std::max<std::int64_t>(index, MaxBin()));
        else
            checkSpan(index, index);
    } else if (index < MinIndex32 || index > MaxIndex32) {
        return;  // a zero outside the run changes nothing
    }
    FBins.SetByIndex(static_cast<std::int32_t>(index), x);
}

void THist::fireChange() {
    if (FOnChange) FOnChange(*this);
    FListeners.notify();
}

void THist::Clear() {
    FCarry = 0;
    FBins.Clear();
    fireChange();
}

// Clears first so that SetUnitsPerBin finds no old bins to convert, and copies the carry after
// AssignData, whose Clear zeroes it. The steps raise change events of their own, so a listener can
// see the copy half made.
void THist::Assign(const THist& h) {
    if (&h == this) return;
    Clear();
    SetUnitsPerBin(h.FUnitsPerBin);
    FHeader = h.FHeader;
    FUnits = h.FUnits;
    SetDiscrete(h.FDiscrete);
    SetCenterBin(h.FCenterBin);
    AssignData(h);
    FCarry = h.FCarry;
    afterChange();
}

void THist::AssignData(const THist& h) {
    if (&h == this) {
        const TBinList copy = FBins;
        Clear();
        FBins = copy;
    } else {
        Clear();
        for (std::int64_t i = h.MinBin(); i <= h.MaxBin(); ++i)
            store(i, h.Data(static_cast<std::int32_t>(i)));
    }
    afterChange();
}

void THist::SetData(std::int32_t index, float amount) {
    const float current = Data(index);
    if (current == amount) return;
    store(index, amount);
    afterChange();
}

// Changes only how the bins are read: uncentred, animals count as half a bin above the bin's
// number, so with a width of 25 switching centring on lowers the mean by 12.5.
void THist::SetCenterBin(bool on) {
    if (on == FCenterBin) return;
    FCenterBin = on;
    fireChange();
}

void THist::SetDiscrete(bool on) {
    if (on == FDiscrete) return;
    FDiscrete = on;
    afterChange();
}

void THist::SetCount(float x) {
    FBins.SetTotalHeight(x);
    afterChange();
}

void THist::afterChange() {
    if (FDiscrete) {
        const std::int64_t wanted = Round(Count());
        const float mean = Mean();
        // The remainder carried from bin to bin keeps the running total whole. The whole heights
        // are found first, so that a height that cannot be rounded changes nothing.
        const std::int64_t first = MinBin();
        const std::int64_t last = MaxBin();
        std::vector<float> whole(
            static_cast<std::size_t>(std::max<std::int64_t>(last - first + 1, 0)));
        float remainder = 0;
        for (std::int64_t i = first; i <= last; ++i) {
            const auto e =
                static_cast<float>(double(Data(static_cast<std::int32_t>(i))) + remainder);
            whole[static_cast<std::size_t>(i - first)] = static_cast<float>(Round(e));
            remainder = static_cast<float>(double(e) - whole[static_cast<std::size_t>(i - first)]);
        }
        for (std::int64_t i = first; i <= last; ++i)
            FBins.SetByIndex(static_cast<std::int32_t>(i),
                             whole[static_cast<std::size_t>(i - first)]);
        // Each correction moves the total by one animal. While a single counts the total exactly
        // the rounding is off by at most one animal per bin; a larger difference comes from sums
        // beyond single precision, and is left as it is.
        const std::int64_t limit = last - first + 1;
        const std::int64_t difference =
            std::clamp<std::int64_t>(Round(Count()) - wanted, -limit, limit);
        if (difference != 0) {
            RandSeedGuard seed(DiscreteSeed);
            TWholeAnimalTree animals(binHeights(FBins, first, last));
            for (std::int64_t d = difference; d > 0; --d)
                changeOneAnimal(FBins, first, animals, false);
            for (std::int64_t d = difference; d < 0; ++d)
                changeOneAnimal(FBins, first, animals, true);
        }
        // Rounding can shift the mean; SetMean puts it back and raises a change event of its own
        // before the one below.
        if (!FDontSetMean) SetMean(mean);
    }
    fireChange();
}

// The mean of the bins alone, without the carry: 10 in bin 20 and 30 in bin 21 give 830 / 40 =
// 20.75, with the half bin 21.25, and times a width of 25 that is 531.25.
double THist::runMean() const {
    float total = 0;
    float products = 0;
    const std::int64_t first = MinBin();
    for (int k = 0; k < FBins.BinCount(); ++k) {
        const float height = FBins.GetBin(k).Height;
        addTo(total, height);
        addTo(products, double(height) * double(first + k));
    }
    if (total == 0) return 0;
    const float d = total > 0 ? static_cast<float>(double(products) / total) : 0.0f;
    return (double(d) + (FCenterBin ? 0.0 : 0.5)) * FUnitsPerBin;
}

float THist::Mean() const {
    return static_cast<float>(runMean() + double(FCarry) * FUnitsPerBin);
}

// Starts at the end the run moves towards, so that each height is read before its bin is
// overwritten. Makes no range check: SetMean has done that for the whole move.
void THist::shiftBins(int direction) {
    const std::int64_t first = MinBin();
    const std::int64_t last = MaxBin();
    if (direction > 0) {
        for (std::int64_t i = last; i >= first; --i)
            FBins.SetByIndex(static_cast<std::int32_t>(i + 1), Data(static_cast<std::int32_t>(i)));
        FBins.SetByIndex(MinBin(), 0);
    } else {
        for (std::int64_t i = first; i <= last; ++i)
            FBins.SetByIndex(static_cast<std::int32_t>(i - 1), Data(static_cast<std::int32_t>(i)));
        FBins.SetByIndex(MaxBin(), 0);
    }
}

// Splits the distance into whole-bin moves and a carry. For 600 with a run mean of 531.25 and a
// width of 25 the carry starts at 2.75, so the run moves ceil(1.75) = 2 bins up and 0.75 stays.
// The old carry plays no part.
void THist::SetMean(float x) {
    const auto carry = static_cast<float>((double(x) - runMean()) / FUnitsPerBin);
    // The number of whole-bin moves that take the carry into -1..1, made at once: one move at a
    // time cannot end for a carry beyond the precision of a single.
    double moves = 0;
    int direction = 0;
    if (carry > 1) {
        moves = std::ceil(double(carry) - 1);
        direction = 1;
    } else if (carry < -1) {
        moves = std::ceil(-1 - double(carry));
        direction = -1;
    }
    if (std::isinf(moves)) throw Error("The mean of a distribution is out of range");
    bool moved = false;
    if (moves > 0 && FBins.Any()) {
        moved = true;
        const double shift = moves * direction;
        // Tested in double and before a bin is touched, so that a throw leaves bins and carry as
        // they were.
        if (MinBin() + shift < double(MinIndex32) || MaxBin() + shift > double(MaxIndex32))
            throw Error("A distribution bin lies outside the range of bin numbers");
        auto left = static_cast<std::int64_t>(moves);
        // One move at a time until the run ends in a non-zero bin on the side it moves to; from
        // then on a move shifts every bin alike.
        while (left > 0 && FBins.Any()) {
            const float leading = direction > 0 ? Data(MaxBin()) : Data(MinBin());
            if (!(leading == 0)) break;
            shiftBins(direction);
            --left;
        }
        if (left > 0 && FBins.Any()) {
            shiftBins(direction);
            --left;
            FBins.moveBy(left * direction);
        }
    }
    FCarry = static_cast<float>(double(carry) - moves * direction);
    // The run's sums are taken again after a move, in single precision, and differ from the old
    // ones moved by a few units in the last place; the carry is measured from the moved run so
    // that Mean reads back the value set.
    if (moved && FBins.TotalHeight() != 0)
        FCarry =
            std::clamp(static_cast<float>((double(x) - runMean()) / FUnitsPerBin), -1.0f, 1.0f);
    fireChange();
}

// With no carry and a width of 25, bin 20 starts at 500, or at 19.5 * 25 = 487.5 when centred.
// Uncentred, a negative edge reaches one width further down: bin -1 gives -50.
float THist::Minimum() const {
    const double w = FUnitsPerBin;
    if (FCenterBin) return static_cast<float>((MinBin() + double(FCarry) - 0.5) * w);
    const double r = (MinBin() + double(FCarry)) * w;
    return static_cast<float>(r < 0 ? r - w : r);
}

float THist::Maximum() const {
    const double w = FUnitsPerBin;
    if (FCenterBin) return static_cast<float>((MaxBin() + double(FCarry) + 0.5) * w);
    const double r = (MaxBin() + double(FCarry)) * w;
    return static_cast<float>(r > 0 ? r + w : r);
}

float THist::Variance() const {
    const float count = Count();
    if (count == 0) return 0;
    const float mean = Mean();
    const double offset = double(FCarry) + (FCenterBin ? 0.0 : 0.5);
    float sum = 0;
    const std::int64_t first = MinBin();
    for (int k = 0; k < FBins.BinCount(); ++k) {
        const double deviation = (double(first + k) + offset) * FUnitsPerBin - mean;
        addTo(sum, FBins.GetBin(k).Height * deviation * deviation);
    }
    return static_cast<float>(double(sum) / count);
}

float THist::StDev() const {
    const float variance = Variance();
    return variance >= 0 ? std::sqrt(variance) : 0.0f;
}

float THist::CV() const {
    const float mean = Mean();
    return mean > 0 ? static_cast<float>(double(StDev()) / mean) : 0.0f;
}

// Ignores a width that is not above 0, NaN included. Each bin moves as a whole: from 25 to 50,
// bins 20 and 21 become 500 / 50 = 10 and 525 / 50 = 10.5, cut to 10, and their heights add up.
void THist::SetUnitsPerBin(float x) {
    if (!(x > 0) || x == FUnitsPerBin) return;
    const float mean = Mean();
    if (NotEmpty()) {
        const auto newBin = [this, x](std::int64_t i) {
            return Trunc(static_cast<float>(double(i) * FUnitsPerBin / x));
        };
        // Checked before Clear, so a width too fine for the run throws with the old bins intact.
        checkSpan(std::min(newBin(MinBin()), newBin(MaxBin())),
                  std::max(newBin(MinBin()), newBin(MaxBin())));
        THist rebinned;
        for (std::int64_t i = MinBin(); i <= MaxBin(); ++i) {
            const std::int64_t j = newBin(i);
            rebinned.store(j,
                           static_cast<float>(double(rebinned.Data(static_cast<std::int32_t>(j))) +
                                              Data(static_cast<std::int32_t>(i))));
        }
        Clear();
        AssignData(rebinned);
    }
    // Changed only after the rebinning, because newBin reads the old width.
    FUnitsPerBin = x;
    // Centred bins get the old mean back; otherwise the mean follows from the new bins.
    if (FCenterBin) SetMean(mean);
    fireChange();
}

// Fills the bins within four standard deviations: mean 500, deviation 50 and width 25 give bins 12
// to 28. The densities stay unscaled, as SetCount sets the total afterwards. The span is checked
// before Clear, so a throw there keeps the old contents.
void THist::SetNormal(float aMean, float aStDev, float aNum) {
    const double w = FUnitsPerBin;
    const std::int64_t a = Trunc((double(aMean) - 4.0 * aStDev) / w);
    const std::int64_t b = Trunc((double(aMean) + 4.0 * aStDev) / w);
    checkSpan(a, b);
    Clear();
    for (std::int64_t i = a; i <= b; ++i) {
        if (aStDev > 0) {
            const double v = FCenterBin ? double(i) : double(i) + 0.5;
            const double z = (v * w - aMean) / aStDev;
            const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
            store(i, std::isfinite(density) ? static_cast<float>(density) : 0.0f);
        } else {
            store(i, 1);
        }
    }
    // A deviation tiny against the width can make the densities vanish: for 500, 0.001 and a width
    // of 25, the middles of bins 19 and 20 lie 12,500 deviations away. Equal heights then stand in
    // for them.
    if (aNum > 0 && Count() == 0)
        for (std::int64_t i = a; i <= b; ++i) store(i, 1);
    SetCount(aNum);
    SetMean(aMean);
    afterChange();
}

// Gives the helper the same width, centring and rounding, since Combine adds heights by bin number
// without converting them.
void THist::AddNormal(float aMean, float aStDev, float aNum) {
    THist normal;
    normal.FUnitsPerBin = FUnitsPerBin;
    normal.FCenterBin = FCenterBin;
    normal.FDiscrete = FDiscrete;
    normal.SetNormal(aMean, aStDev, aNum);
    Combine(normal);
}

// Treats animals as spread evenly over their bin; Wt2 = 0 means no upper limit. For 510 to 530
// with a width of 25, no carry, and 10 and 30 animals in uncentred bins 20 and 21, the positions
// are 20.4 and 21.2: 6 animals around 517.5 and 6 around 527.5, mean 522.5.
void THist::AnalyseRange(float Wt1, float Wt2, float& ACount, float& AMean) const {
    ACount = 0;
    AMean = 0;
    const double w = FUnitsPerBin;
    if (w == 0) return;
    if (Wt2 == 0) Wt2 = static_cast<float>(double(Maximum()) + w);
    const double centre = FCenterBin ? 0.5 : 0.0;
    const auto f1 = static_cast<float>(Wt1 / w - FCarry + centre);
    const auto f2 = static_cast<float>(Wt2 / w - FCarry + centre);
    const std::int64_t b1 = Trunc(f1);
    const std::int64_t b2 = Trunc(f2);
    // Bins outside the run hold nothing, so only the run's part of b1..b2 is walked.
    const std::int64_t first = std::max<std::int64_t>(b1, MinBin());
    const std::int64_t last = std::min<std::int64_t>(b2, MaxBin());
    for (std::int64_t i = first; i <= last; ++i) {
        const float height = Data(static_cast<std::int32_t>(i));
        float h = height;
        if (i == b1) h = static_cast<float>(h * (1 - (double(f1) - b1)));
        if (i == b2) h = static_cast<float>(h * (double(f2) - b2));
        // With both limits in one bin the two cuts above would multiply, so the share is taken
        // afresh: 20.2 to 20.6 is 0.4 of the bin, not 0.8 * 0.6.
        if (b1 == b2) h = static_cast<float>(height * (double(f2) - f1));
        const double lo = std::max((i + double(FCarry) - centre) * w, double(Wt1));
        const double hi = std::min((i + double(FCarry) + 1 - centre) * w, double(Wt2));
        addTo(ACount, h);
        addTo(AMean, h * (lo + hi) / 2);
    }
    if (ACount > 0) AMean = static_cast<float>(double(AMean) / ACount);
}

// Shares the end bins as AnalyseRange does, but works without the carry, takes each bin at its
// middle and also lists bins outside the run. For 510 to 530 on the same bins, fat is 512.5 and
// 537.5, fatcount 6 and 6, and the mean 525.
void THist::AnalyseRangeEx(float Wt1, float Wt2, float& ACount, float& AMean,
                           std::vector<float>& fat, std::vector<float>& fatcount) const {
    ACount = 0;
    AMean = 0;
    fat.clear();
    fatcount.clear();
    const double w = FUnitsPerBin;
    if (w == 0) return;
    if (Wt2 == 0) Wt2 = static_cast<float>(double(Maximum()) + w);
    const double centre = FCenterBin ? 0.5 : 0.0;
    const auto f1 = static_cast<float>(Wt1 / w + centre);
    const auto f2 = static_cast<float>(Wt2 / w + centre);
    const std::int64_t b1 = Trunc(f1);
    const std::int64_t b2 = Trunc(f2);
    for (std::int64_t i = b1; i <= b2; ++i) {
        const float height = FBins.GetByIndex(i);
        float h = height;
        if (i == b1) h = static_cast<float>(h * (1 - (double(f1) - b1)));
        if (i == b2) h = static_cast<float>(h * (double(f2) - b2));
        if (b1 == b2) h = static_cast<float>(height * (double(f2) - f1));
        const auto value = static_cast<float>((FCenterBin ? double(i) : i + 0.5) * w);
        addTo(ACount, h);
        addTo(AMean, double(h) * value);
        fat.push_back(value);
        fatcount.push_back(h);
    }
    if (ACount > 0) AMean = static_cast<float>(double(AMean) / ACount);
}

namespace {

// The union of two runs, ignoring a run with no bins.
void unionOf(const THist& a, const THist& b, std::int64_t& lo, std::int64_t& hi) {
    // Here lo above hi means that no run has been found yet; checkSpan accepts it and the loop in
    // Combine then does nothing.
    lo = 1;
    hi = 0;
    for (const THist* h : {&a, &b}) {
        if (!h->Bins().Any()) continue;
        if (lo > hi) {
            lo = h->MinBin();
            hi = h->MaxBin();
        } else {
            lo = std::min<std::int64_t>(lo, h->MinBin());
            hi = std::max<std::int64_t>(hi, h->MaxBin());
        }
    }
}

}  // namespace

// Adds heights by bin number, then sets the mean weighted by number: 40 at 530 and 10 at 480 give
// 26000 / 50 = 520. Means and counts are read before the bins change, and the span is checked
// before the first store, so a throw there leaves the bins alone.
void THist::Combine(const THist& h) {
    if (&h == this) {
        THist copy;
        copy.Assign(h);
        Combine(copy);
        return;
    }
    const float m1 = Mean();
    const float c1 = Count();
    const float m2 = h.Mean();
    const float c2 = h.Count();
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    unionOf(*this, h, lo, hi);
    checkSpan(lo, hi);
    for (std::int64_t i = lo; i <= hi; ++i) {
        const auto index = static_cast<std::int32_t>(i);
        store(i, static_cast<float>(double(Data(index)) + h.Data(index)));
    }
    if (double(c1) + c2 > 0)
        SetMean(static_cast<float>((double(m1) * c1 + double(m2) * c2) / (double(c1) + c2)));
    afterChange();
}

// Takes heights away without a floor, so 3 less 5 leaves -2. Unlike Combine it works out no new
// mean: the carry stays and the mean follows from what remains.
void THist::Subtract(const THist& h) {
    if (&h == this) {
        THist copy;
        copy.Assign(h);
        Subtract(copy);
        return;
    }
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    unionOf(*this, h, lo, hi);
    checkSpan(lo, hi);
    for (std::int64_t i = h.MinBin(); i <= h.MaxBin(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        store(i, static_cast<float>(double(Data(index)) - h.Data(index)));
    }
    afterChange();
}

}  // namespace verdane
