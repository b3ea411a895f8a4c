/*
 * Keeps one total and derives the other readings from it on request, dividing by days, by a
 * denominator or by both. Joining has two forms: AddFrom carries the source's daily rate over to
 * this node's days, while AddAdjacent adds the totals as they are. One table of suffixes serves
 * both the lookup by name and the column listing, so a row added there shows up in both.
 */
#include "model/SimpleField.h"

#include "platform/rtl/Strings.h"

#include <array>
#include <string>

namespace verdane {

namespace {

// PerGrazeHa stands apart from ByCode because it divides by the area at the field's position,
// while its daily form goes through code G.
enum class Reading { Total, Daily, DailyByCode, ByCode, PerGrazeHa };

struct Suffix {
    const char* Listed;  // as listed, after the "."
    // Has to be the lower-case form of Listed, since the lookup lowers the wanted key and then
    // compares exactly.
    const char* Key;     // as matched, lower case
    Reading How;
    // Only DailyByCode and ByCode look at this letter.
    char Code;
};

constexpr std::array<Suffix, 19> Suffixes = {{
    {"Daily", "daily", Reading::Daily, 'T'},
    {"Mean", "mean", Reading::Daily, 'T'},
    {"DailyPerTotalHa", "dailypertotalha", Reading::DailyByCode, 'A'},
    {"DailyPerFarmHa", "dailyperfarmha", Reading::DailyByCode, 'F'},
    {"DailyPerEffectiveHa", "dailypereffectiveha", Reading::DailyByCode, 'E'},
    {"DailyPerGrazeHa", "dailypergrazeha", Reading::DailyByCode, 'G'},
    {"DailyPerHead", "dailyperhead", Reading::DailyByCode, 'H'},
    {"DailyPerMilker", "dailypermilker", Reading::DailyByCode, 'M'},
    {"DailyPerMaxMilker", "dailypermaxmilker", Reading::DailyByCode, 'X'},
    {"DailyPerNetMilker", "dailypernetmilker", Reading::DailyByCode, 'N'},
    {"PerTotalHa", "pertotalha", Reading::ByCode, 'A'},
    {"PerFarmHa", "perfarmha", Reading::ByCode, 'F'},
    {"PerEffectiveHa", "pereffectiveha", Reading::ByCode, 'E'},
    {"PerGrazeHa", "pergrazeha", Reading::PerGrazeHa, 'G'},
    {"PerHead", "perhead", Reading::ByCode, 'H'},
    {"PerMilker", "permilker", Reading::ByCode, 'M'},
    {"PerMaxMilker", "permaxmilker", Reading::ByCode, 'X'},
    {"PerNetMilker", "pernetmilker", Reading::ByCode, 'N'},
    {"Total", "total", Reading::Total, 'T'},
}};

}  // namespace

float TSimpleField::GetDailyByCode(char code) const {
    // A total of 600 over 30 days with a denominator of 4 gives 600 / 120 = 5; no days or a zero
    // denominator makes the product 0 and so the answer 0.
    return divideOrZero(FTotal, static_cast<double>(GetDays()) * GetDenom(code));
}

float TSimpleField::GetByCode(char code) const {
    return divideOrZero(FTotal, GetDenom(code));
}

float TSimpleField::PerGrazeHa() const {
    return perGrazeHaOver(GetGrazeArea(FPosition));
}

float TSimpleField::PerZevare() const {
    const float count = GetZevareCount(FPosition);
    // A negative count answers 0 as well, whereas divideOrZero guards against 0 alone.
    return count > 0.0f ? FTotal / count : 0.0f;
}

float TSimpleField::PerCurrentMilker() const {
    const float count = GetCurrentMilkerCount(FPosition);
    return count > 0.0f ? FTotal / count : 0.0f;
}

float TSimpleField::DailyPerZevare() const {
    const double divisor = static_cast<double>(GetDays()) * GetZevareCount(FPosition);
    return divisor > 0.0 ? static_cast<float>(FTotal / divisor) : 0.0f;
}

float TSimpleField::DailyPerCurrentMilker() const {
    const double divisor = static_cast<double>(GetDays()) * GetCurrentMilkerCount(FPosition);
    return divisor > 0.0 ? static_cast<float>(FTotal / divisor) : 0.0f;
}

float TSimpleField::GetPer(float denominator) const {
    return divideOrZero(FTotal, denominator);
}

float TSimpleField::GetDailyPer(float denominator) const {
    return divideOrZero(FTotal, static_cast<double>(GetDays()) * denominator);
}

void TSimpleField::AddFrom(const TDataNode& source) {
    // A source of 60 over 10 days brings 6 per day, so a node of 30 days gains 180.
    addFrom(sameKind<TSimpleField>(source));
}

void TSimpleField::AddAdjacent(const TDataNode& source, bool, bool) {
    // Days play no part here: 60 and 30 make 90 whatever the spans.
    FTotal += sameKind<TSimpleField>(source).FTotal;
}

void TSimpleField::CopyFrom(const TDataNode& source) {
    FTotal = sameKind<TSimpleField>(source).FTotal;
}

void TSimpleField::CopyScaledFrom(const TDataNode& source, float factor) {
    // Without this test a derived kind that has no override of its own would get the total alone
    // and miss its other values.
    if (typeid(*this) != typeid(TSimpleField)) return TDataNode::CopyScaledFrom(source, factor);
    FTotal = sameKind<TSimpleField>(source).FTotal * factor;
}

void TSimpleField::KeepFirst(float days) {
    // Takes the total as spread evenly: 90 over 30 days keeps 30 for 10 days. GetDays must still
    // give the full span at this point, so the node's day count may change only afterwards.
    FTotal = divideOrZero(static_cast<double>(FTotal) * days, GetDays());
}

void TSimpleField::KeepLast(float days) {
    // The same share as in KeepFirst, since a total does not record on which days it arose.
    FTotal = divideOrZero(static_cast<double>(FTotal) * days, GetDays());
}

bool TSimpleField::StringByName(std::string_view key, std::string& output) const {
    const std::string wanted = LowerCase(key);
    if (wanted.empty()) {
        output = FormatValue(FTotal);
        return true;
    }
    for (const Suffix& suffix : Suffixes) {
        if (wanted != suffix.Key) continue;
        float value = 0.0f;
        switch (suffix.How) {
            case Reading::Total:
                value = FTotal;
                break;
            case Reading::Daily:
                value = Daily();
                break;
            case Reading::DailyByCode:
                value = GetDailyByCode(suffix.Code);
                break;
            case Reading::ByCode:
                value = GetByCode(suffix.Code);
                break;
            case Reading::PerGrazeHa:
                value = PerGrazeHa();
                break;
        }
        output = FormatValue(value);
        return true;
    }
    output = std::string(key) + " not found";
    return false;
}

void TSimpleField::listSimpleColumns(std::ostream& file, std::string_view prefix,
                                     std::string_view filter) const {
    WriteOnMatch(file, prefix, filter);
    // Mean is listed beside Daily although both give the same value, as each resolves by name.
    for (const Suffix& suffix : Suffixes)
        WriteOnMatch(file, std::string(prefix) + "." + suffix.Listed, filter);
}

void TSimpleField::ListAllColumns(std::ostream& file, std::string_view prefix,
                                  std::string_view filter, bool compact) const {
    if (compact)
        WriteOnMatch(file, std::string(prefix) + std::string(CompactSuffixes), filter);
    else
        listSimpleColumns(file, prefix, filter);
}

}  // namespace verdane
