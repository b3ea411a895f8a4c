#pragma once

#include "Common/UndoHistogram.h"
#include "herd/BinList.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TNumList;
class TWeightedNumList;

// The binned distribution of a number of animals over one value (live weight, condition score,
// calving day, carcass weight): a contiguous run of bins of width UnitsPerBin, shifted as a whole
// by Carry bins. Uncentred, bin i stands for (i + Carry + 1/2) x width; centred, for
// (i + Carry) x width. When Discrete, the after-change step keeps the heights whole. Heights and
// sums are single precision. Owned by its user (an event, the mob state, the herd, a plot); the
// stored form goes through TUndoHist, which reaches it through HistAccess. A run never spans more
// than MaxBinSpan bins: a store beyond that raises Error and changes nothing.
class THist : public HistAccess {
public:
    static constexpr std::int64_t MaxBinSpan = 100000;
    using ChangeEvent = std::function<void(THist&)>;

    THist() = default;
    virtual ~THist() = default;
    THist(const THist&) = delete;
    THist& operator=(const THist&) = delete;

    // Everything but OnChange.
    void Assign(const THist& h);
    // Clears, then copies h's bins by index.
    void AssignData(const THist& h);
    void Clear() override;
    bool NotEmpty() const { return FBins.AnyNonZero(); }

    float Data(std::int32_t index) const override { return FBins.GetByIndex(index); }
    // When the height differs: stores it, then the after-change step.
    void SetData(std::int32_t index, float amount) override;
    const TBinList& Bins() const { return FBins; }
    int BinCount() const { return FBins.NonZeroBinCount(); }
    int BinRange() const { return MaxBin() - MinBin() + 1; }
    std::int32_t MinBin() const override { return FBins.MinIndex(); }
    std::int32_t MaxBin() const override { return FBins.MaxIndex(); }
    float MaxCount() const override { return FBins.MaxHeight(); }

    float Carry() const override { return FCarry; }
    void SetCarry(float carry) { FCarry = carry; }
    bool CenterBin() const override { return FCenterBin; }
    // Fires OnChange when the flag changes; the bins stay as they are.
    void SetCenterBin(bool on) override;
    bool Discrete() const override { return FDiscrete; }
    // Runs the after-change step when the flag changes.
    void SetDiscrete(bool on) override;
    std::string Header() const override { return FHeader; }
    void SetHeader(std::string_view text) override { FHeader = text; }
    std::string Units() const override { return FUnits; }
    void SetUnits(std::string_view text) override { FUnits = text; }
    const ChangeEvent& OnChange() const { return FOnChange; }
    void SetOnChange(ChangeEvent event) { FOnChange = std::move(event); }
    // Listeners told after OnChange; they are not copied by Assign.
    HistSubscription SubscribeChange(std::function<void()> listener) override {
        return FListeners.subscribe(std::move(listener));
    }
    float UnitsPerBin() const override { return FUnitsPerBin; }
    // Re-bins into width x (ignored unless x > 0 and new); only a centred distribution gets its
    // mean back.
    void SetUnitsPerBin(float x) override;

    float Count() const override { return FBins.TotalHeight(); }
    // Scales every bin to a total of x, then the after-change step.
    void SetCount(float x);
    float Mean() const override;
    // Moves the run by whole bins and leaves the fraction (-1..1, exactly +-1 stays) in Carry;
    // after a move the fraction is measured from the moved run, so that Mean reads x back.
    // Raises Error, changing nothing, when the move would take a bin outside the 32-bit indices.
    void SetMean(float x) override;
    float Minimum() const override;
    float Maximum() const override;
    // Each bin measured at the value Mean gives it, so a move of the carry changes nothing.
    float Variance() const;
    float StDev() const;
    float CV() const;

    // A normal distribution of aNum animals over aMean +- 4 standard deviations.
    void SetNormal(float aMean, float aStDev, float aNum);
    void AddNormal(float aMean, float aStDev, float aNum);
    // The animals between two values and their mean value, with partial bins; Wt2 = 0 means
    // everything from Wt1 up.
    void AnalyseRange(float Wt1, float Wt2, float& ACount, float& AMean) const;
    // The same without the carry, each bin at its own value; fat and fatcount receive the value
    // and the counted part of every bin from the first to the last counted.
    void AnalyseRangeEx(float Wt1, float Wt2, float& ACount, float& AMean, std::vector<float>& fat,
                        std::vector<float>& fatcount) const;
    // Bin-wise sum (with the weighted mean of the two) and difference, matched by index.
    void Combine(const THist& h);
    void Subtract(const THist& h);

    // Reshaping.
    void Trim(float x);
    void Truncate(float LoWt, float HiWt);
    void Smooth();
    void Grow(float Days, float Lwg, float Cv, bool Quick);
    void Convolute(const THist& h, bool Quick);
    // Moves the distribution on by Days at a daily gain of Lwg through the drift-diffusion
    // solver, keeping the number of animals; the mean moves by exactly Days x Lwg.
    void Evolve(float Days, float Lwg);

    // Counts and drafts.
    float CountAbove(float CutOff) const;
    float CountBelow(float CutOff) const;
    float MeanWeightAbove(float CutOff) const;
    // Keeps the Keep heaviest animals and takes the next Num - Keep; HSold, when given, receives
    // the animals taken.
    void DraftAbove(float Num, float Keep, float& Sold, THist* HSold);
    void DraftBelow(float Num, float Keep, float& Sold, THist* HSold);
    void DraftRandom(float Num, float& Sold, THist* HSold);

    // Histograms of number lists; dy, when given, holds the number of animals of each value.
    void BuildFromNumList(const TNumList& d, const TNumList* dy, float aMinBinSize,
                          float aMaxBinSize, bool aCenterBin);
    void BuildFromWeightedNumList(const TWeightedNumList& d, float aMinBinSize, float aMaxBinSize,
                                  bool aCenterBin);
    int XDecimals() const;
    int YDecimals() const;

    // The binary record, little-endian. A failed write raises Error; a failed or hostile read
    // raises FileError, keeping the bins already read.
    void SaveToFile(std::ostream& f) const;
    void LoadFromFile(std::istream& f);

private:
    // A direct store: no after-change step. Raises Error when the run would span more than
    // MaxBinSpan bins or leave the 32-bit indices.
    void store(std::int64_t index, float x);
    // Raises Error when a run from lo to hi would be wider than MaxBinSpan bins.
    static void checkSpan(std::int64_t lo, std::int64_t hi);
    // The run's own mean, without the carry.
    double runMean() const;
    void afterChange();
    void fireChange();
    void shiftBins(int direction);
    void directConvolute(const THist& h);
    bool transformConvolute(const THist& h);

    TBinList FBins;
    bool FCenterBin = false;
    float FCarry = 0;
    bool FDiscrete = false;
    std::string FHeader;
    std::string FUnits;
    ChangeEvent FOnChange;
    HistListeners FListeners;
    float FUnitsPerBin = 1;
    bool FDontSetMean = false;
};

}  // namespace verdane
