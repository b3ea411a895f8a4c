#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoValues.h"
#include "stock/StockTypes.h"

#include <array>
#include <memory>

namespace verdane {

// A works schedule of files before 6208: a price per kilogram carcass weight for each of up to
// 12 carcass-weight bands and each two-month period (period 1 is January and February, the
// period of calendar month m is (m + 1) div 2). Owned by the old schedules of a price set; read
// only to be converted, so it is no child of the tree and has no writer.
class TOldSchedule : public TFarmObject {
public:
    static constexpr int MaxBands = 12;
    static constexpr int Periods = 6;

    TOldSchedule(TUndoObject* parent, TSpecies species);
    ~TOldSchedule() override;

    TSpecies Species() const { return FSpecies; }
    // Bands i from 1 to 12, periods j from 1 to 6; 0 outside.
    float GetMinCwt(int i) const;
    float GetPrice(int i, int j) const;
    // Stores x; a band above that would lie within 1 kg moves up to x + 1, and so on upward.
    void SetMinCwt(int i, float x);
    // The bands in use, 1 to 12.
    int Range() const { return FRange.Value(); }
    // Takes only 1 to 12.
    void SetRange(int x);
    // The highest band in use whose lower weight is at most w; 0 when none. A stored range
    // outside 1 to 12 counts as 12 or as none.
    int IndexForCwt(float w) const;
    // The mean of band i's six period prices.
    float MeanPrice(int i) const;
    void CopyFrom(const TOldSchedule& ASchedule);

    // Legacy body: the name, 12 lower weights (plain floats before 5537), 72 prices band
    // outer, period inner, the range.
    void ReadStream(MemoryStream& s) override;

private:
    int bandsInUse() const;

    std::array<std::unique_ptr<TUndoSingle>, MaxBands> FMinCwt;
    std::array<std::unique_ptr<TUndoSingle>, MaxBands * Periods> FPrice;
    TUndoInteger FRange;
    TSpecies FSpecies;
};

}  // namespace verdane
