#pragma once

#include "Common/FarmObject.h"

#include <array>
#include <memory>

namespace verdane {

class TUndoSingle;

// The store prices of files before 6208: a price per kilogram live weight for each of 30 old
// store classes and each two-month period. Read only to be converted.
class TOldStorePrices : public TFarmObject {
public:
    static constexpr int Classes = 30;
    static constexpr int Periods = 6;

    explicit TOldStorePrices(TUndoObject* parent);
    ~TOldStorePrices() override;

    // Old store class s from 0 to 29, period m from 1 to 6; 0 outside.
    float GetDollars(int s, int m) const;

    // Legacy body: the name, classes 0 to 28 by period, then class 29 from 5547 (else 0).
    void ReadStream(MemoryStream& s) override;

private:
    std::array<std::unique_ptr<TUndoSingle>, Classes * Periods> FDollars;
};

}  // namespace verdane
