#pragma once

#include "Common/CashValues.h"
#include "Common/FarmObject.h"
#include "platform/canvas/Color.h"

#include <string>

namespace verdane {

struct ClassInfo;

// One band of a banded-price season: a price or adjustment per litre. Its lower bound and caption
// are not stored; the season sets them after creation and after every read.
class TBrazilAdjustment : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TBrazilAdjustment(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Price() const { return FPrice.Value(); }
    void SetPrice(float price) { FPrice.SetValue(price); }
    std::string Caption() const override { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }
    // Milk falls into the band when its measure is above this bound.
    float Minimum() const { return FMinimum; }
    void SetMinimum(float minimum) { FMinimum = minimum; }

    // Yellow for no adjustment, light blue for a deduction, light grey for a premium.
    TColor Color() const;
    TColor TextColor() const;

    // The price alone.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFarmCashSingle FPrice;
    std::string FCaption;
    float FMinimum = 0.0f;
};

// The bands of one measure, in ascending bounds; owns them.
class TBrazilAdjustmentList : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TBrazilAdjustmentList(TUndoObject* parent);

    // The list-index error outside the list.
    TBrazilAdjustment* GetAdjustment(int i) const;
    TBrazilAdjustment* Last() const;
    TBrazilAdjustment* AddAdj(float minimum);

    // Fat or protein: the volume times the price of the last band whose bound the kg per 100
    // litres exceeds (band 0 when none does); 0 for no volume.
    float PriceTot1(float kg, float volume) const;
    // Volume: the same by litres a day; 0 for no days.
    float PriceTot2(float volume, int days) const;

private:
    float bandPrice(double measure) const;
};

}  // namespace verdane
