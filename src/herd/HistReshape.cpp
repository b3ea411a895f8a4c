/*
 * Reshapes a distribution, drafts animals out of it and builds it from number lists. The methods
 * mostly write bins through store, which skips the after-change step, and leave the follow-up to a
 * closing call such as afterChange, fireChange, SetCount or SetMean. Grow makes a normal response
 * and hands it to Convolute, which picks between a transform and a direct double sum. The drafts
 * share one walk that parks the kept animals in a second histogram until the drafted ones are
 * gone.
 */
#include "herd/Fft.h"
#include "herd/Hist.h"
#include "herd/NumList.h"
#include "herd/WeightedNumList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace verdane {

namespace {

// The addition is done in double and rounded to single after each step, so a total depends on the
// order in which its bins are added.
void addTo(float& sum, double value) {
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

// The largest transform Convolute makes; beyond it the direct sum is used, whose cost follows
// the lengths of the two runs rather than the index of their highest bin.
constexpr std::int64_t MaxTransformLength = std::int64_t{1} << 20;

// The smallest power of two, at least 2, that is at least x.
std::int64_t powerOfTwoAtLeast(std::int64_t x) {
    std::int64_t p = 2;
    while (p < x) p <<= 1;
    return p;
}

// Sets a flag for a scope and puts the old value back.
class FlagGuard {
public:
    // The destructor restores the flag even when the scope is left by an exception. The guard
    // holds a reference, so the flag has to outlive it.
    FlagGuard(bool& flag, bool value) : m_flag(flag), m_previous(flag) { m_flag = value; }
    ~FlagGuard() { m_flag = m_previous; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace

void THist::Trim(float x) {
    // The bounds are read once, so zeros stored inside the loop cannot change where it ends.
    const std::int64_t first = MinBin();
    const std::int64_t last = MaxBin();
    // The test goes by magnitude and includes x itself: with x = 0.5, heights of 0.5 and -0.3
    // become zero and 0.6 stays.
    for (std::int64_t i = first; i <= last; ++i)
        if (std::fabs(Data(static_cast<std::int32_t>(i))) <= x) store(i, 0);
    afterChange();
}

void THist::Truncate(float LoWt, float HiWt) {
    const double w = FUnitsPerBin;
    if (w == 0) return;
    // The limits become whole bin indices, without the carry; lo is kept and hi is not. With width
    // 10, limits of 52 and 98 give 5 and 10, so bins 5 to 9 remain.
    const std::int64_t lo = Round(LoWt / w);
    const std::int64_t hi = Round(HiWt / w);
    const std::int64_t first = MinBin();
    const std::int64_t last = MaxBin();
    for (std::int64_t i = first; i <= last; ++i)
        if (i < lo || i >= hi) store(i, 0);
    fireChange();
}

void THist::Smooth() {
    const float n = Count();
    // A three-point average spreads one bin outwards at each end: a lone 30 in bin 5 becomes 10 in
    // each of bins 4, 5 and 6. The wider run is checked before the first store, so a refusal
    // changes nothing.
    const std::int64_t first = std::int64_t(MinBin()) - 1;
    const std::int64_t last = std::int64_t(MaxBin()) + 1;
    if (FBins.Any()) checkSpan(first, last);
    float previous = 0;  // the unsmoothed height of the bin below
    for (std::int64_t i = first; i <= last; ++i) {
        // Both heights are read before bin i is overwritten, and the old height is carried on in
        // previous, so each average uses unsmoothed values only.
        const float own = FBins.GetByIndex(i);
        const float next = FBins.GetByIndex(i + 1);
        store(i, static_cast<float>((double(previous) + own + next) / 3));
        previous = own;
    }
    // Brings the total back to the starting count after the rounding of the averages, and runs the
    // after-change step.
    SetCount(n);
}

void THist::Grow(float Days, float Lwg, float Cv, bool Quick) {
    if (Lwg == 0 || FUnitsPerBin == 0) return;
    THist response;
    // The response needs the same width as this distribution, because Convolute adds bin indices
    // and does not look at widths.
    response.FUnitsPerBin = FUnitsPerBin;
    response.FCenterBin = FCenterBin;
    // The total gain over the period is the mean of the response, and Cv times that gain its
    // deviation: 30 days at 0.5 with a Cv of 0.2 gives 15 and 3. A response of one animal leaves
    // the number of animals as it was.
    const auto g = static_cast<float>(double(Lwg) * Days);
    response.SetNormal(g, static_cast<float>(double(Cv) * g), 1);
    // Convoluting with an empty response would empty the distribution, so in that case just the
    // mean moves.
    if (response.Count() == 0)
        SetMean(static_cast<float>(double(Mean()) + g));
    else
        Convolute(response, Quick);
}

void THist::directConvolute(const THist& h) {
    THist sum;
    // The lowest and highest targets are checked first, so a result too wide for a run raises
    // before any work is done.
    if (FBins.Any() && h.FBins.Any())
        checkSpan(std::int64_t(MinBin()) + h.MinBin(), std::int64_t(MaxBin()) + h.MaxBin());
    for (std::int64_t i = MinBin(); i <= MaxBin(); ++i) {
        const float height = Data(static_cast<std::int32_t>(i));
        for (std::int64_t j = h.MinBin(); j <= h.MaxBin(); ++j) {
            const std::int64_t target = i + j;
            const float product =
                static_cast<float>(double(height) * h.Data(static_cast<std::int32_t>(j)));
            // Each pair of bins adds its product at the sum of their indices: 10 animals in bin 3
            // and a share of 0.5 in bin 2 put 5 into bin 5. The result grows in sum because the
            // bins of this object are still being read.
            sum.store(target, static_cast<float>(double(sum.FBins.GetByIndex(target)) + product));
        }
    }
    AssignData(sum);
}

bool THist::transformConvolute(const THist& h) {
    // The lengths follow the highest index, not the width of the run: a MaxBin of 50 gives c = 64
    // and n = 128, and a response up to bin 10 gives d = 16, whose 33 points fit. Returning false
    // leaves the bins untouched for the direct sum.
    const std::int64_t c = powerOfTwoAtLeast(MaxBin());
    const std::int64_t n = 2 * c;
    const std::int64_t d = powerOfTwoAtLeast(h.MaxBin());
    // A response longer than the data would not fit the wrap-around layout.
    if (2 * d + 1 > n || n > MaxTransformLength) return false;
    // Position k (1..n) of both arrays at vector index k - 1.
    std::vector<double> data(static_cast<std::size_t>(n));
    std::vector<double> response(static_cast<std::size_t>(n));
    for (std::int64_t k = 1; k <= n; ++k) {
        data[static_cast<std::size_t>(k - 1)] = FBins.GetByIndex(k);
        response[static_cast<std::size_t>(k - 1)] = h.FBins.GetByIndex(k);
    }
    // Wrap-around order for a response of 2d + 1 points: lag 0 first, the upper half at the end
    // of the array, the middle zeroed.
    for (std::int64_t i = 1; i <= d; ++i)
        response[static_cast<std::size_t>(n + 1 - i - 1)] = h.FBins.GetByIndex(2 * d + 1 + 1 - i);
    // With d = 16 and n = 128, positions 1 to 17 keep their bins, 113 to 128 have taken bins 18 to
    // 33, and 18 to 112 are cleared here.
    for (std::int64_t i = d + 2; i <= n - d; ++i) response[static_cast<std::size_t>(i - 1)] = 0;
    const std::vector<double> result = CircularConvolution(data, response);
    // Position k holds the sum of bins i + j = k + 1; positions from n on are dropped.
    THist sum;
    for (std::int64_t k = 1; k < n; ++k)
        sum.store(k + 1, static_cast<float>(result[static_cast<std::size_t>(k - 1)]));
    AssignData(sum);
    return true;
}

void THist::Convolute(const THist& h, bool Quick) {
    // Has to be taken before the bins are replaced, since Mean reads them.
    const auto m = static_cast<float>(double(Mean()) + h.Mean());
    if (&h == this) {
        THist copy;
        copy.Assign(h);
        Convolute(copy, Quick);
        return;
    }
    if (Quick || !transformConvolute(h)) directConvolute(h);
    // Both routes add bare indices and lose half bins and carries. Uncentred at width 1 without
    // carry, bins 3 and 2 mean 3.5 and 2.5, yet bin 5 reads 5.5; SetMean moves it to 6.
    SetMean(m);
    afterChange();
}

float THist::CountAbove(float CutOff) const {
    const double w = FUnitsPerBin;
    if (w == 0) return 0;
    const auto q = static_cast<float>(CutOff / w);
    const std::int64_t t = Trunc(q);
    float sum = 0;
    for (std::int64_t i = std::max<std::int64_t>(t + 1, MinBin()); i <= MaxBin(); ++i)
        addTo(sum, Data(static_cast<std::int32_t>(i)));
    // The bin holding the cut-off counts in part, rounded to whole animals. With width 10, a
    // cut-off of 57 and 8 animals in bin 5, the share above is 0.3 x 8 = 2.4, so 2 are added.
    return static_cast<float>(double(sum) + Round((double(t) + 1 - q) * FBins.GetByIndex(t)));
}

float THist::CountBelow(float CutOff) const {
    const double w = FUnitsPerBin;
    if (w == 0) return 0;
    const auto q = static_cast<float>(CutOff / w);
    const std::int64_t t = Trunc(q);
    float sum = 0;
    for (std::int64_t i = MinBin(); i <= std::min<std::int64_t>(t - 1, MaxBin()); ++i)
        addTo(sum, Data(static_cast<std::int32_t>(i)));
    // The mirror of CountAbove: the same cut-off takes 0.7 x 8 = 5.6, rounded to 6. Each side is
    // rounded on its own.
    return static_cast<float>(double(sum) + Round((double(q) - t) * FBins.GetByIndex(t)));
}

float THist::MeanWeightAbove(float CutOff) const {
    const double w = FUnitsPerBin;
    if (w == 0) return 0;
    float weighted = 0;
    float total = 0;
    // The bin holding the cut-off counts in full, and each bin weighs in at index x width, without
    // half bin or carry.
    for (std::int64_t i = std::max<std::int64_t>(Trunc(CutOff / w), MinBin()); i <= MaxBin(); ++i) {
        const float height = Data(static_cast<std::int32_t>(i));
        addTo(weighted, double(i) * w * height);
        addTo(total, height);
    }
    return total > 0 ? static_cast<float>(double(weighted) / total) : 0.0f;
}

namespace {

// Walks the bins from one end: the first `keep` animals move to `kept`, the next `take` are
// removed. Answers nothing; the caller adds the kept animals back.
template <class Store, class Get>
void walkDraft(std::int64_t from, std::int64_t to, int step, float keep, float take, THist& kept,
               Store store, Get get) {
    // Keeping 3 and taking 4 from bins of 5 and 6: the first bin gives 3 to kept and its other 2
    // to the draft, the second gives 2 more and holds on to 4.
    for (std::int64_t i = from; step > 0 ? i <= to : i >= to; i += step) {
        if (keep == 0 && take == 0) break;
        const float height = get(i);
        if (keep > 0) {
            kept.SetData(static_cast<std::int32_t>(i), height);
            store(i, 0.0f);
            keep = static_cast<float>(double(keep) - height);
            if (keep < 0) {
                const float excess = -keep;
                store(i, excess);
                kept.SetData(static_cast<std::int32_t>(i),
                             static_cast<float>(double(height) - excess));
                keep = 0;
            }
        }
        // Tested again rather than with an else, so that a bin on the border of the kept share
        // goes on to supply the draft in the same pass.
        if (keep <= 0) {
            take = static_cast<float>(double(take) - get(i));
            store(i, 0.0f);
            if (take < 0) {
                store(i, -take);
                take = 0;
            }
        }
    }
}

}  // namespace

void THist::DraftAbove(float Num, float Keep, float& Sold, THist* HSold) {
    if (Keep >= Num) {
        Sold = 0;
        if (HSold) HSold->Clear();
        return;
    }
    if (HSold) {
        // HSold starts as a copy of the whole; subtracting what remains at the end leaves the
        // animals taken.
        HSold->Assign(*this);
        HSold->SetOnChange(nullptr);
    }
    const float before = Count();
    THist kept;
    kept.FUnitsPerBin = FUnitsPerBin;
    kept.FCenterBin = FCenterBin;
    kept.FCarry = FCarry;
    walkDraft(
        MaxBin(), MinBin(), -1, Keep, static_cast<float>(double(Num) - Keep), kept,
        [this](std::int64_t i, float x) { store(i, x); },
        [this](std::int64_t i) { return FBins.GetByIndex(i); });
    // Set after the walk, because SetData runs the after-change step, which on a discrete
    // histogram would make part heights whole while they are still being split.
    kept.FDiscrete = FDiscrete;
    for (std::int64_t i = kept.MinBin(); i <= kept.MaxBin(); ++i)
        store(i, static_cast<float>(double(FBins.GetByIndex(i)) + kept.FBins.GetByIndex(i)));
    // Measured rather than taken from Num - Keep, so a draft larger than the distribution reports
    // just the animals that were there.
    Sold = static_cast<float>(double(before) - Count());
    if (HSold) HSold->Subtract(*this);
}

void THist::DraftBelow(float Num, float Keep, float& Sold, THist* HSold) {
    if (Keep >= Num) {
        Sold = 0;
        if (HSold) HSold->Clear();
        return;
    }
    if (HSold) {
        HSold->Assign(*this);
        HSold->SetOnChange(nullptr);
    }
    const float before = Count();
    THist kept;
    kept.FUnitsPerBin = FUnitsPerBin;
    kept.FCenterBin = FCenterBin;
    kept.FCarry = FCarry;
    walkDraft(
        MinBin(), MaxBin(), 1, Keep, static_cast<float>(double(Num) - Keep), kept,
        [this](std::int64_t i, float x) { store(i, x); },
        [this](std::int64_t i) { return FBins.GetByIndex(i); });
    kept.FDiscrete = FDiscrete;
    // The kept animals come back through Combine here, which also sets the weighted mean of the
    // two, where DraftAbove adds them bin by bin.
    Combine(kept);
    Sold = static_cast<float>(double(before) - Count());
    if (HSold) HSold->Subtract(*this);
}

void THist::DraftRandom(float Num, float& Sold, THist* HSold) {
    if (HSold) {
        HSold->Assign(*this);
        HSold->SetOnChange(nullptr);
    }
    const float count = Count();
    if (Num > count) Num = count;
    const float mean = Mean();
    {
        // The inner block ends the guard before SetMean is called below.
        FlagGuard keepMean(FDontSetMean, true);
        SetCount(static_cast<float>(double(count) - Num));
    }
    Sold = Num;
    if (HSold) {
        // Each bin of HSold becomes the height before less the height after: taking 40 of 100
        // animals leaves 12 of a bin of 20, and 8 go to HSold.
        for (std::int64_t i = HSold->MinBin(); i <= HSold->MaxBin(); ++i)
            HSold->store(
                i, static_cast<float>(double(HSold->FBins.GetByIndex(i)) - FBins.GetByIndex(i)));
    }
    SetMean(mean);
}

namespace {

// The bin width of a list build: the list's own, raised to the minimum, lowered to a positive
// maximum.
float buildWidth(float own, float aMinBinSize, float aMaxBinSize) {
    float w = own;
    if (aMinBinSize > w) w = aMinBinSize;
    // Tested last, so the maximum wins when the limits cross: own 2, minimum 10 and maximum 5 give
    // 5. A maximum of zero or less sets no limit.
    if (aMaxBinSize > 0 && aMaxBinSize < w) w = aMaxBinSize;
    return w;
}

std::int64_t buildBin(float v, float w, bool centred) {
    // With width 10, a value of 57 falls in bin 5 uncentred and in bin 6 centred, where (57 + 5) /
    // 10 is cut to 6.
    return centred ? Trunc((double(v) + double(w) / 2) / w) : Trunc(double(v) / w);
}

}  // namespace

void THist::BuildFromNumList(const TNumList& d, const TNumList* dy, float aMinBinSize,
                             float aMaxBinSize, bool aCenterBin) {
    const float w = buildWidth(d.DefaultBinSize(), aMinBinSize, aMaxBinSize);
    if (dy && dy->Count() < d.Count()) dy->GetData(d.Count() - 1);  // raises the index error
    // Every bin first, so that a list too wide for a run changes nothing.
    std::vector<std::int64_t> bins(static_cast<std::size_t>(d.Count()));
    for (int k = 0; k < d.Count(); ++k)
        bins[static_cast<std::size_t>(k)] = buildBin(d.GetData(k), w, aCenterBin);
    // An empty list has no smallest element to dereference, so the check is skipped for it.
    if (!bins.empty())
        checkSpan(*std::min_element(bins.begin(), bins.end()),
                  *std::max_element(bins.begin(), bins.end()));
    Clear();
    for (int k = 0; k < d.Count(); ++k) {
        const std::int64_t bin = bins[static_cast<std::size_t>(k)];
        store(bin,
              static_cast<float>(double(FBins.GetByIndex(bin)) + (dy ? dy->GetData(k) : 1.0f)));
    }
    // Written to the field directly: SetUnitsPerBin would re-bin a run whose indices are already
    // in the new width.
    FUnitsPerBin = w;
    FCenterBin = aCenterBin;
    FHeader = d.Header();
    FUnits = d.Units();
    afterChange();
}

void THist::BuildFromWeightedNumList(const TWeightedNumList& d, float aMinBinSize,
                                     float aMaxBinSize, bool aCenterBin) {
    const float w = buildWidth(d.DefaultBinSize(), aMinBinSize, aMaxBinSize);
    std::vector<std::int64_t> bins(static_cast<std::size_t>(d.Count()));
    for (int k = 0; k < d.Count(); ++k)
        bins[static_cast<std::size_t>(k)] = buildBin(d.GetItem(k).Obs, w, aCenterBin);
    if (!bins.empty())
        checkSpan(*std::min_element(bins.begin(), bins.end()),
                  *std::max_element(bins.begin(), bins.end()));
    Clear();
    for (int k = 0; k < d.Count(); ++k) {
        const std::int64_t bin = bins[static_cast<std::size_t>(k)];
        // Items that share a bin add up their weights, where the plain list without dy adds 1 for
        // each value.
        store(bin, static_cast<float>(double(FBins.GetByIndex(bin)) + d.GetItem(k).Weight));
    }
    FUnitsPerBin = w;
    FCenterBin = aCenterBin;
    afterChange();
}

int THist::XDecimals() const {
    // A width of zero would never reach 1 in the loop below. A width of 0.25 takes one step to 2.5
    // and gives 1 decimal.
    if (!(FUnitsPerBin > 0)) return 0;
    float x = FUnitsPerBin;
    int decimals = 0;
    while (x < 1) {
        x = static_cast<float>(x * 10.0);
        ++decimals;
    }
    return decimals;
}

int THist::YDecimals() const {
    float x = MaxCount();
    if (FDiscrete || !(x > 0)) return 0;
    int decimals = 0;
    // Scales until the tallest bin shows two digits before the point: 0.4 goes to 4 and then 40,
    // giving 2 decimals.
    while (x < 10) {
        x = static_cast<float>(x * 10.0);
        ++decimals;
    }
    return decimals;
}

}  // namespace verdane
