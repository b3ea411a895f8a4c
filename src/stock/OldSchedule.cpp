/*
 * Holds one old price grid in two flat arrays of undoable values, filled from a file or copied
 * from another schedule. Setting a lower weight through SetMinCwt keeps the bands above it apart,
 * while reading and copying store the values just as they come. The lookups therefore check their
 * indices and limit the stored range themselves.
 */
#include "stock/OldSchedule.h"

#include "Common/FileVersion.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>

namespace verdane {

TOldSchedule::TOldSchedule(TUndoObject* parent, TSpecies species)
    : TFarmObject(parent), FRange(this), FSpecies(species) {
    for (auto& value : FMinCwt) value = std::make_unique<TUndoSingle>(this);
    for (auto& value : FPrice) value = std::make_unique<TUndoSingle>(this);
    FRange.SetValue(1);
}

TOldSchedule::~TOldSchedule() = default;

float TOldSchedule::GetMinCwt(int i) const {
    return i >= 1 && i <= MaxBands ? FMinCwt[static_cast<std::size_t>(i - 1)]->Value() : 0.0f;
}

float TOldSchedule::GetPrice(int i, int j) const {
    if (i < 1 || i > MaxBands || j < 1 || j > Periods) return 0.0f;
    // Prices lie band by band: band 2, period 3 is at (2 - 1) * 6 + 3 - 1 = 8.
    return FPrice[static_cast<std::size_t>((i - 1) * Periods + j - 1)]->Value();
}

void TOldSchedule::SetMinCwt(int i, float x) {
    // With bands at 10, 10.5 and 13, setting band 1 to 10 moves band 2 to 11 and stops there, as
    // 12 does not pass 13. Bands below i are never moved.
    for (; i >= 1 && i <= MaxBands; ++i, x += 1.0f) {
        FMinCwt[static_cast<std::size_t>(i - 1)]->SetValue(x);
        if (i > MaxBands - 1 || !(x + 1.0f > GetMinCwt(i + 1))) break;
    }
}

void TOldSchedule::SetRange(int x) {
    if (x >= 1 && x <= MaxBands) FRange.SetValue(x);
}

int TOldSchedule::bandsInUse() const {
    return std::clamp(Range(), 0, MaxBands);
}

int TOldSchedule::IndexForCwt(float w) const {
    // Searches from the top so the heaviest matching band wins: with lower weights 10, 13 and 16,
    // 15 kg gives band 2 and 9 kg gives 0.
    for (int i = bandsInUse(); i >= 1; --i)
        if (GetMinCwt(i) <= w) return i;
    return 0;
}

float TOldSchedule::MeanPrice(int i) const {
    float total = 0.0f;
    for (int j = 1; j <= Periods; ++j) total += GetPrice(i, j);
    return total / static_cast<float>(Periods);
}

// Name and species stay those of the target.
void TOldSchedule::CopyFrom(const TOldSchedule& ASchedule) {
    for (std::size_t i = 0; i < FMinCwt.size(); ++i)
        FMinCwt[i]->SetValue(ASchedule.FMinCwt[i]->Value());
    for (std::size_t i = 0; i < FPrice.size(); ++i)
        FPrice[i]->SetValue(ASchedule.FPrice[i]->Value());
    FRange.SetValue(ASchedule.FRange.Value());
}

void TOldSchedule::ReadStream(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    const bool plain = ReadFileVersion() < 5537;
    for (auto& value : FMinCwt) {
        if (plain)
            value->SetValue(s.ReadSingle());
        else
            value->ReadStream(s);
    }
    for (auto& value : FPrice) value->ReadStream(s);
    FRange.ReadStream(s);
}

}  // namespace verdane
