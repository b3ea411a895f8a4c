/*
 * Holds a spread of births as a percentage for each week from a start date, and steers the weeks
 * towards a total of 100 as they are edited. A single edit goes through SetPctByWeek, where
 * Validate moves the difference into another week. Bulk edits switch validation off, write the
 * weeks directly and have them rescaled in proportion when it comes back on. Between
 * ConvertToNumbers and ConvertToPercentages the weeks hold numbers of animals instead.
 */
#include "herd/BirthSpread.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/StoredValueError.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const ClassInfo& TBirthSpread::Info = RegisterClass<TBirthSpread>("TBirthSpread", 'J');

namespace {

// Up to this version the weekly list is exactly 24 values and there is no start date.
constexpr std::int16_t FixedWeeksVersion = 6313;
constexpr int FixedWeeks = 24;
// A shortfall this small is rounding noise of the single-precision weeks, not worth a new week.
constexpr double ShortfallNoise = 1e-4;
// Weeks may hold numbers of animals for a while, but never more than this.
constexpr float MaxStoredPct = 1e9f;

// Bulk edits turn AutoValidate off; this turns it on again when they end, also on error, which
// rescales the weeks to 100.
class AutoValidateOff {
public:
    explicit AutoValidateOff(TBirthSpread& spread) : m_spread(spread) {
        m_spread.SetAutoValidate(false);
    }
    ~AutoValidateOff() { m_spread.SetAutoValidate(true); }
    // A copy would switch validation on when it is destroyed, while the outer edit is still
    // running.
    AutoValidateOff(const AutoValidateOff&) = delete;
    AutoValidateOff& operator=(const AutoValidateOff&) = delete;

private:
    TBirthSpread& m_spread;
};

}  // namespace

TBirthSpread::TBirthSpread(TUndoObject* parent) : TFarmObject(parent) {
    // A new spread has all births in its first week, so it already totals 100.
    FPctByWeek.Add(100.0f);
}

const ChildTable& TBirthSpread::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"System", 1, &ChildOf<&TBirthSpread::FSystem>},
                                   {"PctByWeek", 2, &ChildOf<&TBirthSpread::FPctByWeek>},
                                   {"StartDate", 3, &ChildOf<&TBirthSpread::FStartDate>}});
    return table;
}

float TBirthSpread::sum() const {
    float total = 0;
    for (int w = 0; w < Weeks(); ++w) total += FPctByWeek.GetItem(w);
    return total;
}

void TBirthSpread::rescaleTo100() {
    const float total = sum();
    // With nothing to scale, the weeks stay as they are, which also avoids a division by zero.
    if (total <= 0) return;
    for (int w = 0; w < Weeks(); ++w) FPctByWeek.SetItem(w, FPctByWeek.GetItem(w) * 100.0f / total);
}

// Makes the list match the given weeks, reusing existing items and trimming or adding at the end.
// It bypasses SetPctByWeek, so no validation runs between the writes.
void TBirthSpread::setWeeks(const std::vector<float>& weeks) {
    while (Weeks() > static_cast<int>(weeks.size())) FPctByWeek.DeleteItem(Weeks() - 1);
    for (std::size_t w = 0; w < weeks.size(); ++w) {
        if (static_cast<int>(w) < Weeks())
            FPctByWeek.SetItem(static_cast<int>(w), weeks[w]);
        else
            FPctByWeek.Add(weeks[w]);
    }
}

void TBirthSpread::SetAutoValidate(bool on) {
    FAutoValidate = on;
    if (on) rescaleTo100();
}

float TBirthSpread::GetPctByWeek(int w) const {
    return w >= 0 && w < Weeks() ? FPctByWeek.GetItem(w) : 0.0f;
}

void TBirthSpread::SetPctByWeek(int w, float x) {
    if (w < 0) return;
    if (x < 0) x = 0;
    while (Weeks() <= w) FPctByWeek.Add(0.0f);
    FPctByWeek.SetItem(w, x);
    if (FAutoValidate) Validate(w);
}

float TBirthSpread::GetPctByDay(int d) const {
    // Integer division rounds towards zero, so without this test days -6 to -1 would fall into
    // week 0.
    if (d < 0) return 0;
    return GetPctByWeek(d / 7) / 7.0f;
}

// Adds x to the week that holds day d rather than replacing a value; calls for several days of one
// week accumulate.
void TBirthSpread::SetPctByDay(int d, float x) {
    if (d < 0) return;
    SetPctByWeek(d / 7, GetPctByWeek(d / 7) + x);
}

float TBirthSpread::GetCumPctByWeek(int w) const {
    float total = 0;
    // Negative weeks count as 0, so the running total never falls; a w past the end gives the full
    // total.
    for (int k = 0; k <= w && k < Weeks(); ++k) total += std::max(FPctByWeek.GetItem(k), 0.0f);
    return total;
}

float TBirthSpread::GetPctBefore(double ADate) const {
    float total = 0;
    for (int w = 0; w < Weeks(); ++w) {
        const double firstDay = StartDate() + 7.0 * w;
        // A day that has begun counts whole: with a start of 1000 and ADate 1003.5 the ceiling
        // gives 4, so 4/7 of the first week lies before. GetPctAfter takes the other 3/7 by the
        // same rounding, so the two stay complementary.
        const double days = std::clamp(std::ceil(ADate - firstDay), 0.0, 7.0);
        total += FPctByWeek.GetItem(w) * static_cast<float>(days) / 7.0f;
    }
    return total;
}

float TBirthSpread::GetPctAfter(double ADate) const {
    float total = 0;
    for (int w = 0; w < Weeks(); ++w) {
        const double firstDay = StartDate() + 7.0 * w;
        const double before = std::clamp(std::ceil(ADate - firstDay), 0.0, 7.0);
        total += FPctByWeek.GetItem(w) * static_cast<float>(7.0 - before) / 7.0f;
    }
    return total;
}

// Brings the total to 100 after an edit of one week, keeping the edited value where it can. An
// excess is cut from the week that crosses 100 and later weeks are emptied: 60, 50, 20 becomes 60,
// 40, 0. A shortfall goes to the last non-empty week, or to the week after the edited one if they
// are the same.
void TBirthSpread::Validate(int LastEdited) {
    float s = 0;
    int lastNonEmpty = -1;
    for (int w = 0; w < Weeks(); ++w) {
        const float pct = FPctByWeek.GetItem(w);
        if (s == 100.0f) {
            if (pct != 0) FPctByWeek.SetItem(w, 0.0f);
        } else if (pct > 0) {
            s += pct;
            lastNonEmpty = w;
            if (s >= 100.0f) {
                FPctByWeek.SetItem(w, pct - s + 100.0f);
                s = 100.0f;
            }
        }
    }
    if (s >= 100.0f || 100.0 - s < ShortfallNoise) return;
    int target = s == 0 ? LastEdited : lastNonEmpty;
    if (target == LastEdited) target = LastEdited + 1;
    // Example: 50, 50 with week 0 edited to 30 sums to 80, so week 1 becomes 50 - 80 + 100 = 70.
    // With validation on, this call enters Validate again; the noise limit above stops a rounding
    // remainder from adding week after week.
    SetPctByWeek(target, std::max(GetPctByWeek(target), 0.0f) - s + 100.0f);
}

void TBirthSpread::ConvertToNumbers(float ATotNum) {
    // Must stay off while the weeks hold numbers, as validation would force them back to a total
    // of 100. ConvertToPercentages turns it on again.
    SetAutoValidate(false);
    for (int w = 0; w < Weeks(); ++w)
        FPctByWeek.SetItem(w, ATotNum * FPctByWeek.GetItem(w) / 100.0f);
}

void TBirthSpread::ConvertToPercentages(float ATotNum) {
    if (ATotNum > 0) {
        for (int w = 0; w < Weeks(); ++w)
            FPctByWeek.SetItem(w, FPctByWeek.GetItem(w) * 100.0f / ATotNum);
    }
    // Runs even when ATotNum is not positive; the weeks are then rescaled from whatever they hold.
    SetAutoValidate(true);
}

void TBirthSpread::DropBefore(double ADate) {
    // A week goes as soon as ADate is past its first day, even if only partly over. Each pass
    // moves the start by 7 days, so the remaining weeks keep their dates.
    while (ADate > StartDate() && Weeks() > 0) {
        const float removed = FPctByWeek.GetItem(0);
        FPctByWeek.DeleteItem(0);
        if (removed < 100.0f) {
            // Example: dropping 20 from 20, 80 gives a factor of 100 / 80 = 1.25, and the 80
            // becomes 100.
            const float factor = 100.0f / (100.0f - removed);
            for (int w = 0; w < Weeks(); ++w) FPctByWeek.SetItem(w, FPctByWeek.GetItem(w) * factor);
        }
        SetStartDate(StartDate() + 7.0);
    }
}

// Takes APct off the front of the spread; emptied weeks stay as zeros so the later ones keep their
// dates. With 10, 30, 60 and APct 25 the weeks become 0, 15, 60, and the rescaling on return makes
// them 0, 20, 80.
void TBirthSpread::DropEarliestPct(float APct) {
    const AutoValidateOff off(*this);
    float taken = 0;
    for (int w = 0; w < Weeks(); ++w) {
        const float pct = FPctByWeek.GetItem(w);
        if (APct >= taken + pct) {
            FPctByWeek.SetItem(w, 0.0f);
            taken += pct;
        } else {
            if (APct >= taken) FPctByWeek.SetItem(w, pct - (APct - taken));
            break;
        }
    }
}

void TBirthSpread::DropLatestPct(float APct) {
    const AutoValidateOff off(*this);
    float taken = 0;
    // Works as DropEarliestPct does, but from the last week back: 10, 30, 60 less 70 leaves 10,
    // 20, 0 before rescaling.
    for (int w = Weeks() - 1; w >= 0; --w) {
        const float pct = FPctByWeek.GetItem(w);
        if (APct >= taken + pct) {
            FPctByWeek.SetItem(w, 0.0f);
            taken += pct;
        } else {
            if (APct >= taken) FPctByWeek.SetItem(w, pct - (APct - taken));
            break;
        }
    }
}

void TBirthSpread::ScaleTo100Pct() {
    const AutoValidateOff off(*this);
    const float total = sum();
    if (total == 100.0f || total <= 0) return;
    // Rounded weeks can miss 100, and the rescaling on return then makes them fractional again:
    // three equal weeks round to 33 each and end near 33.33.
    for (int w = 0; w < Weeks(); ++w)
        FPctByWeek.SetItem(w, static_cast<float>(Round(FPctByWeek.GetItem(w) * 100.0f / total)));
}

void TBirthSpread::Merge(TBirthSpread& ASpread, float ARatio) {
    // A start date of 0 is taken as not set and borrowed from the other spread, so ASpread itself
    // may be changed here.
    if (StartDate() == 0)
        SetStartDate(ASpread.StartDate());
    else if (ASpread.StartDate() == 0)
        ASpread.SetStartDate(StartDate());
    const std::int64_t o = Round(ASpread.StartDate() - StartDate());
    const std::int64_t ownShift = o < 0 ? -o : 0;
    // Example: starts of 1000 and 1010 give o = 10, so the other spread's days 0 to 3 land in week
    // 1 and days 4 to 6 in week 2. At most one of the shifts is non-zero.
    const std::int64_t otherShift = o > 0 ? o : 0;
    // The daily shares land in the weeks of their days counted from the earlier start, as
    // SetPctByDay of an empty spread without validation would put them.
    std::vector<float> merged;
    const auto add = [&merged](std::int64_t day, float x) {
        const std::size_t week = static_cast<std::size_t>(day / 7);
        if (merged.size() <= week) merged.resize(week + 1, 0.0f);
        merged[week] = std::max(merged[week] + x, 0.0f);
    };
    for (int d = 0; d < 7 * Weeks(); ++d) add(d + ownShift, GetPctByDay(d));
    for (int d = 0; d < 7 * ASpread.Weeks(); ++d)
        add(d + otherShift, ASpread.GetPctByDay(d) * ARatio);
    if (o < 0) SetStartDate(ASpread.StartDate());
    // Rescaling happens when this guard ends, after the merged weeks are in place; ARatio
    // therefore acts as a weight relative to this spread, not as a final share.
    const AutoValidateOff off(*this);
    setWeeks(merged);
}

std::int32_t TBirthSpread::NonRandomDay(int Count, int i) const {
    // A count of 0 would divide by zero; it answers 0 as NonRandomWeek does.
    if (Count == 0) return 0;
    const double t = static_cast<double>(i) / Count * 100.0;
    // Days are counted from the start date rounded to a multiple of 7, not from the start date
    // itself: 1000 becomes 1001.
    const double c = static_cast<double>(Round(StartDate() / 7.0)) * 7.0;
    double total = 0;
    const int days = 7 * Weeks();
    for (int j = 0; j < days; ++j) {
        total += GetPctByDay(j);
        // The margin of 0.01 absorbs rounding in the summed daily shares. With all births in one
        // week, i = 1 of 4 gives t = 25, first reached on day 1 at about 28.57.
        if (t <= total + 0.01) return static_cast<std::int32_t>(Round(j + c));
    }
    return static_cast<std::int32_t>(Round(days + c));
}

int TBirthSpread::NonRandomWeek(int Count, int i) const {
    if (Count == 0) return 0;
    const double t = static_cast<double>(i) / Count * 100.0;
    double cumulative = 0;
    for (int w = 0; w < Weeks(); ++w) {
        cumulative += std::max(FPctByWeek.GetItem(w), 0.0f);
        // The strict comparison skips empty weeks: for 0, 50, 50 and a count of 2, i = 0 gives
        // week 1 and i = 1 gives week 2. An i equal to Count normally runs past the end and gives
        // Weeks().
        if (cumulative > t) return w;
    }
    return Weeks();
}

float TBirthSpread::EmptyPct1() const {
    return 100.0f - sum();
}

float TBirthSpread::MaxPct() const {
    if (Weeks() == 0) return 0;
    float largest = FPctByWeek.GetItem(0);
    for (int w = 1; w < Weeks(); ++w) largest = std::max(largest, FPctByWeek.GetItem(w));
    return largest;
}

double TBirthSpread::MeanWeek() const {
    double total = 0;
    for (int w = 0; w < Weeks(); ++w) {
        const float pct = FPctByWeek.GetItem(w);
        // Births are placed at mid-week, so 50, 50 gives 0.25 + 0.75 = 1.0. The division by 100
        // relies on the weeks being percentages that total 100.
        if (pct > 0) total += (w + 0.5) * pct;
    }
    return total / 100.0;
}

std::string TBirthSpread::MeanDateAsString() const {
    return FormatDateTime("dd mmm yy", MeanDate());
}

std::string TBirthSpread::StartDateAsString() const {
    return FormatDateTime("dd mmm yy", StartDate());
}

std::string TBirthSpread::MeanWeekAsString() const {
    return FormatFloat("0.0", MeanWeek());
}

int TBirthSpread::StartMonth() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(StartDate(), year, month, day);
    return month;
}

int TBirthSpread::MonthAxisDays() const {
    int startYear = 0, startMonth = 0, day = 0, endYear = 0, endMonth = 0;
    DecodeDate(StartDate(), startYear, startMonth, day);
    DecodeDate(EndDate(), endYear, endMonth, day);
    const double first = EncodeDate(startYear, startMonth, 1);
    // The axis covers whole calendar months: a spread from 10 March to 20 April spans 31 + 30 = 61
    // days.
    const double afterLast = IncMonth(EncodeDate(endYear, endMonth, 1), 1);
    return static_cast<int>(afterLast - first);
}

void TBirthSpread::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    // The stream order differs from the child table's, with the system last; ReadStream depends on
    // it.
    FPctByWeek.WriteStream(s);
    FStartDate.WriteStream(s);
    FSystem.WriteStream(s);
}

void TBirthSpread::ReadStream(MemoryStream& s) {
    TFarmObject::ReadStream(s);
    if (ReadFileVersion() > FixedWeeksVersion) {
        FPctByWeek.ReadStream(s);
        FStartDate.ReadStream(s);
    } else {
        std::vector<float> weeks(FixedWeeks);
        for (float& pct : weeks) {
            pct = s.ReadSingle();
            if (std::isnan(pct)) pct = 0;
        }
        while (!weeks.empty() && !(weeks.back() > 0)) weeks.pop_back();
        // Clears the week the constructor added, which would otherwise stay in front of the values
        // read.
        FPctByWeek.ClearWithoutUndo();
        for (const float pct : weeks) FPctByWeek.Add(pct);
    }
    for (int w = 0; w < Weeks(); ++w) {
        const float pct = FPctByWeek.GetItem(w);
        // No percentage comes near this; such a value is a corrupt record.
        if (!(std::fabs(pct) <= MaxStoredPct))
            throw StoredValueError("a birth spread's percentage out of range (week " +
                                       std::to_string(w + 1) + ": " + std::to_string(pct) + ")",
                                   this);
        FPctByWeek.SetItem(w, static_cast<float>(Round(pct)));
    }
    FSystem.ReadStream(s);
}

}  // namespace verdane
