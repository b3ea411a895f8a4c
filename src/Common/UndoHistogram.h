#pragma once

#include "Common/HistListeners.h"
#include "Common/UndoObject.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class TUndoList;

// What the undoable histogram's copy operations and the histogram plot use of the herd model's
// in-memory live-weight histogram; that histogram implements it. Data of a bin that holds nothing
// is 0, and writing the amount a bin already has changes nothing.
class HistAccess {
public:
    virtual bool CenterBin() const = 0;
    virtual void SetCenterBin(bool on) = 0;
    virtual bool Discrete() const = 0;
    virtual void SetDiscrete(bool on) = 0;
    virtual std::string Header() const = 0;
    virtual void SetHeader(std::string_view text) = 0;
    virtual std::string Units() const = 0;
    virtual void SetUnits(std::string_view text) = 0;
    virtual float UnitsPerBin() const = 0;
    virtual void SetUnitsPerBin(float width) = 0;
    virtual std::int32_t MinBin() const = 0;
    virtual std::int32_t MaxBin() const = 0;
    virtual float Data(std::int32_t bin) const = 0;
    virtual void SetData(std::int32_t bin, float amount) = 0;
    virtual float Mean() const = 0;
    virtual void SetMean(float mean) = 0;
    virtual void Clear() = 0;

    // The plot's read side: the total of all bins, the offset of all bins in bins, the value
    // range of the non-empty bins and the tallest bin.
    virtual float Count() const = 0;
    virtual float Carry() const = 0;
    virtual float Minimum() const = 0;
    virtual float Maximum() const = 0;
    virtual float MaxCount() const = 0;
    // Calls listener after every change, after the histogram's own change handler, until the
    // subscription ends or the histogram goes.
    virtual HistSubscription SubscribeChange(std::function<void()> listener) = 0;

protected:
    ~HistAccess() = default;
};

// One bin of a histogram: its index and its amount (children "Amount", then "Index").
class TUndoHistItem : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUndoHistItem(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t Index() const { return FIndex.Value(); }
    void SetIndex(std::int32_t index) { FIndex.SetValue(index); }
    float Amount() const { return FAmount.Value(); }
    void SetAmount(float amount) { FAmount.SetValue(amount); }
    // Amount x Index, in double and returned as a single.
    float Product() const;
    void ScaleBy(float factor);

    // Legacy body: the index, then the amount (the reverse of the child order).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoInteger FIndex;
    TUndoSingle FAmount;
};

// A stored, undoable histogram: bins of equal width UnitsPerBin, each with an amount (a number
// of animals, possibly fractional), and a carry in bins that shifts the whole distribution so
// that its mean can be set exactly. Bin i stands for (i + 0.5) x width, or i x width when
// CenterBin is set. A bin exists once a non-zero amount is set and goes when set to 0. When
// Discrete, the amounts are made whole on setting Discrete and at the end of SetCount,
// SetNormal and CopyFromHist only; SetData and SetMean leave fractions as they are. Owns its
// values and its bin list.
class TUndoHist : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TUndoHist(TUndoObject* parent);
    ~TUndoHist() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool CenterBin() const { return FCenterBin.Value(); }
    void SetCenterBin(bool on) { FCenterBin.SetValue(on); }
    float Carry() const { return FCarry.Value(); }
    bool Discrete() const { return FDiscrete.Value(); }
    // Stores the flag, then makes the bins whole when it is set.
    void SetDiscrete(bool on);
    std::string Header() const { return FHeader.Value(); }
    void SetHeader(std::string_view text) { FHeader.SetValue(text); }
    std::string Units() const { return FUnits.Value(); }
    void SetUnits(std::string_view text) { FUnits.SetValue(text); }
    float UnitsPerBin() const { return FUnitsPerBin.Value(); }
    void SetUnitsPerBin(float width) { FUnitsPerBin.SetValue(width); }
    TUndoList& DataList() const { return *FDataList; }

    // Removes every bin (undoable).
    void Clear();
    // The amount of the first bin of that index; 0 when there is none.
    float GetData(std::int32_t index) const;
    // A non-zero amount (NaN counts as one) sets or adds the bin; 0 removes every bin of that
    // index.
    void SetData(std::int32_t index, float amount);
    // Lowest and highest bin index; 0 when there are no bins.
    std::int32_t MinBin() const;
    std::int32_t MaxBin() const;

    // Total amount, summed in single precision.
    float Count() const;
    // Scales every bin to total x (when the total is above 0), then keeps the bins whole.
    void SetCount(float x);
    // The bins' mean plus Carry x width.
    float Mean() const;
    // Sets the carry from the difference to the bins' mean, moving the bins by whole bins while
    // it is above 1 or below -1. Raises Error, changing nothing, for a width that is 0 or not a
    // number and for a mean that would move the bins by more than 1,000 whole bins.
    void SetMean(float x);
    // A normal distribution of aNum animals over mean +- 4 standard deviations. Raises Error,
    // changing nothing, for a width or standard deviation of 0 and for more than 10,000 bins.
    void SetNormal(float aMean, float aStDev, float aNum);

    void CopyFromHist(const HistAccess& hist);
    void CopyIntoHist(HistAccess& hist) const;

    // e^(-z^2/2) / sqrt(2 pi).
    static float NormalDensity(double z);

    // Legacy body: carry, flags, texts, width, then the bins (index and amount each).
    void WriteStream(MemoryStream& s) override;
    // Each reader raises the file error for two bins of one index and for bins spanning more
    // than MaxSpan indexes, so that nothing read can make a later operation run without bound.
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

    static constexpr std::int64_t MaxSpan = 100000;

private:
    struct Bin {
        std::int32_t index;
        TUndoHistItem* item;
    };
    class WholeAnimals;
    float GetBinMean() const;
    // Adds or removes one animal in a bin drawn at random, weighted by the whole amounts.
    // A bin brought to 0 keeps its item, at amount 0, for deleteEmptyBins.
    void AdjustRandomBin(bool add, WholeAnimals& animals);
    void MakeDiscrete();
    // The bins held, ascending by index: built once per operation, so lookups neither scan
    // nor sort.
    std::vector<Bin> sortedBins() const;
    // Moves every bin by steps whole bins in one pass, to the bins and list order that as many
    // single steps would leave.
    void shiftBins(std::int64_t steps);
    void appendBin(std::int32_t index, float amount);
    void deleteEmptyBins();
    void checkStoredBins() const;

    // Field order as stored values; the child table order differs.
    TUndoBoolean FCenterBin;
    TUndoSingle FCarry;
    std::unique_ptr<TUndoList> FDataList;
    TUndoBoolean FDiscrete;
    TUndoString FHeader;
    TUndoString FUnits;
    TUndoSingle FUnitsPerBin;
};

}  // namespace verdane
