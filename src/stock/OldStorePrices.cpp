/*
 * Keeps the old store prices as one flat array, class by class, and reads them from a file.
 */
#include "stock/OldStorePrices.h"

#include "Common/FileVersion.h"
#include "Common/UndoValues.h"

namespace verdane {

TOldStorePrices::TOldStorePrices(TUndoObject* parent) : TFarmObject(parent) {
    for (auto& value : FDollars) value = std::make_unique<TUndoSingle>(this);
}

TOldStorePrices::~TOldStorePrices() = default;

float TOldStorePrices::GetDollars(int s, int m) const {
    if (s < 0 || s >= Classes || m < 1 || m > Periods) return 0.0f;
    // Class 2, period 3 is at 2 * 6 + 3 - 1 = 14.
    return FDollars[static_cast<std::size_t>(s * Periods + m - 1)]->Value();
}

void TOldStorePrices::ReadStream(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    // The first index of class 29: 29 * 6 = 174, leaving 174 to 179 for its six periods.
    constexpr std::size_t last = (Classes - 1) * Periods;
    for (std::size_t i = 0; i < last; ++i) FDollars[i]->ReadStream(s);
    const bool withLast = ReadFileVersion() >= 5547;
    for (std::size_t i = last; i < FDollars.size(); ++i) {
        if (withLast)
            FDollars[i]->ReadStream(s);
        else
            FDollars[i]->SetValue(0.0f);
    }
}

}  // namespace verdane
