#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

// Shared enumerations, stored as one byte holding the ordinal.
enum class TConstraintType : std::uint8_t { ctNone, ctAbsolute, ctPreference };
enum class TPeriodPos : std::uint8_t { ppStart, ppMean, ppFinish };
enum class TSlope : std::uint8_t { slFlat, slRolling, slSteep };
enum class TGender : std::uint8_t { gndFemale, gndMale, gndNeuter };
enum class TDairyRegion : std::uint8_t {
    drUnassigned,
    drNorthland,
    drWaikato,
    drTaranaki,
    drManawatu,
    drHawkesBay,
    drCanterbury,
    drWestCoast,
    drSouthland,
    drGoias
};
enum class TDairyState : std::uint8_t { dsAll, dsDry, dsLact, dsOAD, dsTAD };
enum class TDairyTerrain : std::uint8_t { dtFlat, dtFlatRolling, dtRolling, dtSteep };
enum class TMonthEra : std::uint8_t { meNone, mePast, mePresent, meFuture };
enum class TReportFormat : std::uint8_t { rfClassic, rfParchment, rfEdit, rfTools };
enum class TSex1 : std::uint8_t { sxFemale, sxMale, sxAll };
enum class TTimeRes : std::uint8_t { tr10Daily, trWeekly, trDaily, trMonthly };

// N single values owned as children Item1..ItemN (IDs 0..N-1), all 0 initially.
template <int N>
class TUndoSingleArray : public TUndoObject {
public:
    explicit TUndoSingleArray(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Element i, 1 to N; callers pass only indexes in that range.
    float GetValue(int i) const { return FArr[static_cast<std::size_t>(i - 1)].Value(); }
    void SetValue(int i, float x) { FArr[static_cast<std::size_t>(i - 1)].SetValue(x); }

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::array<TUndoSingle, N> FArr;
};

class TUndoSingleArray12 : public TUndoSingleArray<12> {
public:
    static const ClassInfo& Info;
    using TUndoSingleArray::TUndoSingleArray;
    // Some element is greater than 0.
    bool AnyNonZero() const;
};

class TUndoSingleArray24 : public TUndoSingleArray<24> {
public:
    static const ClassInfo& Info;
    using TUndoSingleArray::TUndoSingleArray;
};

extern template class TUndoSingleArray<12>;
extern template class TUndoSingleArray<24>;

// A fraction shown as a percentage; not part of the tree.
class TPercent {
public:
    float Ratio() const { return FRatio; }
    void SetRatio(float ratio) { FRatio = ratio; }
    float Percent() const { return FRatio * 100.0f; }
    void SetPercent(float x) { FRatio = x / 100.0f; }
    void Clear() { FRatio = 0.0f; }
    void Constrain(float minimum, float maximum);
    // Numerator / denominator, or 0 when the denominator is 0.
    void SetQuotient(float numerator, float denominator);

private:
    float FRatio = 0.0f;
};

// The text before its first full stop; the whole text when it has none.
std::string TextBeforeDot(std::string_view text);

}  // namespace verdane
