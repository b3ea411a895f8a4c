/*
 * Decides in which months an expense is paid and what share of the yearly amount falls in each.
 * Regular frequencies derive their months from a start month, while the custom frequency uses
 * twelve stored percentages instead. GetMultiplier joins the two into one factor per month,
 * Reconcile makes the percentages fill up to 100 over a July to June season, and AsString lists
 * the paying months in that same season order.
 */
#include "finance/ExpenseTiming.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <utility>

namespace verdane {

const ClassInfo& TExpenseTiming::Info = RegisterClass<TExpenseTiming>("TExpenseTiming");

namespace {

// Builds the array with the parent passed to each element; the index only drives the expansion and
// is discarded.
template <std::size_t... I>
std::array<TUndoSingle, sizeof...(I)> makePcts(TUndoObject* parent, std::index_sequence<I...>) {
    return {((void)I, TUndoSingle(parent))...};
}

std::string frequencyLabel(const TUndoObject& sender) {
    return ExpFreqLabel(static_cast<const TUndoByte&>(sender).Value());
}

// July to June.
constexpr std::int32_t SeasonMonths[12] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};

}  // namespace

TExpenseTiming::TExpenseTiming(TUndoObject* parent)
    : TUndoObject(parent), FPctByMonth(makePcts(this, std::make_index_sequence<12>())) {
    FFrequency.SetOnGetLabel(&frequencyLabel);
    const SuppressGuard quiet(*this);
    FFrom.SetValue(7);
}

// Turns calendar month 1 to 12 into array slot 0 to 11. One instance per month gives the child
// table a separate function for each entry.
template <int Month>
TUndoObject* TExpenseTiming::pctChild(TUndoObject& owner) {
    return &static_cast<TExpenseTiming&>(owner).FPctByMonth[Month - 1];
}

const ChildTable& TExpenseTiming::Children() {
    static const ChildTable table({{"Frequency", 0, &ChildOf<&TExpenseTiming::FFrequency>},
                                   {"From", 1, &ChildOf<&TExpenseTiming::FFrom>},
                                   {"Jan%", 2, &pctChild<1>},
                                   {"Feb%", 3, &pctChild<2>},
                                   {"Mar%", 4, &pctChild<3>},
                                   {"Apr%", 5, &pctChild<4>},
                                   {"May%", 6, &pctChild<5>},
                                   {"Jun%", 7, &pctChild<6>},
                                   {"Jul%", 8, &pctChild<7>},
                                   {"Aug%", 9, &pctChild<8>},
                                   {"Sep%", 10, &pctChild<9>},
                                   {"Oct%", 11, &pctChild<10>},
                                   {"Nov%", 12, &pctChild<11>},
                                   {"Dec%", 13, &pctChild<12>}});
    return table;
}

void TExpenseTiming::SetFrequency(TExpFreq frequency) {
    if (frequency == Frequency()) return;
    FFrequency.SetValue(static_cast<std::uint8_t>(frequency));
    // A start month that suits one frequency may not suit another. Half-yearly from 12 pays in 6
    // and 12, but two-monthly from 12 would match only 6, 8, 10 and 12. Setting the same frequency
    // again returns earlier and keeps the start month.
    FFrom.SetValue(7);
}

bool TExpenseTiming::GetByMonth(std::int32_t month) const {
    if (month < 1 || month > 12) return false;
    // Widened to 64 bits so that adding an offset cannot overflow.
    const std::int64_t from = From();
    const auto paysAt = [month, from](std::initializer_list<std::int64_t> offsets) {
        for (const std::int64_t offset : offsets)
            if (from + offset == month) return true;
        return false;
    };
    // Offsets count from the start month, and negative ones reach the months after New Year.
    // Quarterly from 7 gives 1, 4, 7 and 10. Custom timing falls to the default and has no paying
    // months here.
    switch (Frequency()) {
        case TExpFreq::efMonth:
            return true;
        case TExpFreq::efTwoMonth:
            return paysAt({-6, -4, -2, 0, 2, 4});
        case TExpFreq::efQuarter:
            return paysAt({-6, -3, 0, 3});
        case TExpFreq::efSixMonth:
            return paysAt({-6, 0});
        case TExpFreq::efYear:
            return paysAt({0});
        default:
            return false;
    }
}

// Months past December wrap round, so 14 reads February; months below 1 give 0.
float TExpenseTiming::GetPctByMonth(std::int32_t month) const {
    if (month < 1) return 0.0f;
    while (month > 12) month -= 12;
    return FPctByMonth[static_cast<std::size_t>(month - 1)].Value();
}

void TExpenseTiming::SetPctByMonth(std::int32_t month, float pct) {
    if (month < 1) return;
    while (month > 12) month -= 12;
    FPctByMonth[static_cast<std::size_t>(month - 1)].SetValue(pct);
}

// With two-monthly payments from July, six months return 1/6 each and the year adds up to 1. A
// custom 25 percent returns 0.25.
float TExpenseTiming::GetMultiplier(std::int32_t month) const {
    switch (Frequency()) {
        case TExpFreq::efMonth:
            return GetByMonth(month) ? 1.0f / 12.0f : 0.0f;
        case TExpFreq::efTwoMonth:
            return GetByMonth(month) ? 1.0f / 6.0f : 0.0f;
        case TExpFreq::efQuarter:
            return GetByMonth(month) ? 0.25f : 0.0f;
        case TExpFreq::efSixMonth:
            return GetByMonth(month) ? 0.5f : 0.0f;
        case TExpFreq::efYear:
            return GetByMonth(month) ? 1.0f : 0.0f;
        case TExpFreq::efCustom:
            return static_cast<float>(static_cast<double>(GetPctByMonth(month)) / 100.0);
        default:
            return 0.0f;
    }
}

// Goes from July to June, cutting the month where the running total passes 100 and giving June
// whatever is left. July 60, August 50, September 10 become 60, 40, 0. With July 30 and nothing
// else, June becomes 70.
void TExpenseTiming::Reconcile() {
    double entered = 0.0;
    double kept = 0.0;
    for (const std::int32_t month : SeasonMonths) {
        // Added before the month is overwritten, so entered follows the original figures while
        // kept follows the corrected ones.
        entered += GetPctByMonth(month);
        if (entered > 100.0 || month == 6) {
            const double left = 100.0 - kept;
            SetPctByMonth(month, left < 0.0 ? 0.0f : static_cast<float>(left));
        }
        kept += GetPctByMonth(month);
    }
}

std::string TExpenseTiming::AsString() const {
    if (Frequency() == TExpFreq::efMonth) return "Monthly";
    if (Frequency() == TExpFreq::efCustom) return "Custom";
    std::string text;
    int listed = 0;
    for (const std::int32_t month : SeasonMonths) {
        if (!GetByMonth(month)) continue;
        // Reached only when a fifth month is due. Quarterly timing shows its four months in full;
        // two-monthly from July shows July, September, November and January, then the dots.
        if (listed == 4) return text + ", ...";
        if (listed > 0) text += ", ";
        text += CurrentFormat().ShortMonthNames[static_cast<std::size_t>(month - 1)];
        ++listed;
    }
    return text;
}

void TExpenseTiming::WriteStream(MemoryStream& s) {
    FFrequency.WriteStream(s);
    FFrom.WriteStream(s);
    for (TUndoSingle& pct : FPctByMonth) pct.WriteStream(s);
}

void TExpenseTiming::ReadStream(MemoryStream& s) {
    if (ReadFileVersion() < 6602) {
        // Older files have 12 bytes here. They are stepped over to reach the data that follows,
        // and the fields keep their present values.
        s.Skip(12);
        return;
    }
    FFrequency.ReadStream(s);
    FFrom.ReadStream(s);
    for (TUndoSingle& pct : FPctByMonth) pct.ReadStream(s);
}

}  // namespace verdane
