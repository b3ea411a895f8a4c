/*
 * Stores a money amount as two parts, splits dollars between them by a percentage and serves them
 * by name to the result tree. The whole amount is not stored but summed from the parts, so setting
 * one part changes it at once.
 */
#include "finance/FinancialParameter.h"

#include "platform/rtl/Strings.h"

#include <string>

namespace verdane {

namespace {

// The two parts of the split, in double until they are stored.
double farmerPart(float dollars, float farmShare) {
    // 1000 dollars at a farmShare of 30 give the farmer 300 and the sharemilker 700. The share is
    // not clamped: 120 gives 1200 and -200, which still add up to 1000.
    return static_cast<double>(dollars) * (static_cast<double>(farmShare) / 100.0);
}

double milkerPart(float dollars, float farmShare) {
    return static_cast<double>(dollars) * (1.0 - static_cast<double>(farmShare) / 100.0);
}

float sum(float a, float b) {
    return static_cast<float>(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace

float TFinancialParameter::Dollars() const {
    return sum(FFarmer, FMilker);
}

float TFinancialParameter::GetDollarsByShare(TSharePart part) const {
    switch (part) {
        case TSharePart::shTot:
            return Dollars();
        case TSharePart::shFarmer:
            return FFarmer;
        case TSharePart::shMilker:
            return FMilker;
    }
    // Reached only by a byte cast to the enum that matches no case.
    return 0.0f;
}

// The old part is widened to double for the addition, so each call rounds to float once.
void TFinancialParameter::AddValueByShare(float dollars, float farmShare) {
    FFarmer = static_cast<float>(FFarmer + farmerPart(dollars, farmShare));
    FMilker = static_cast<float>(FMilker + milkerPart(dollars, farmShare));
}

void TFinancialParameter::SetValueByShare(float dollars, float farmShare) {
    FFarmer = static_cast<float>(farmerPart(dollars, farmShare));
    FMilker = static_cast<float>(milkerPart(dollars, farmShare));
}

void TFinancialParameter::AddValue1(const TFinancialParameter& param) {
    FFarmer = sum(FFarmer, param.FFarmer);
    FMilker = sum(FMilker, param.FMilker);
}

void TFinancialParameter::SetValue1(const TFinancialParameter& param) {
    FFarmer = param.FFarmer;
    FMilker = param.FMilker;
}

bool TFinancialParameter::Any() const {
    return Dollars() != 0.0f;
}

void TFinancialParameter::AddFrom(const TFinancialParameter& param, bool) {
    AddValue1(param);
}

void TFinancialParameter::Clear() {
    FFarmer = 0.0f;
    FMilker = 0.0f;
}

bool TFinancialParameter::StringByName(std::string_view key, std::string& output) const {
    const std::string word = LowerCase(key);
    if (word.empty() || word == "dollars") {
        output = FormatValue(Dollars());
        return true;
    }
    if (word == "farmer") {
        output = FormatValue(FFarmer);
        return true;
    }
    if (word == "milker") {
        output = FormatValue(FMilker);
        return true;
    }
    // The message repeats the key in its own letter case, and output is overwritten even on
    // failure.
    output = std::string(key) + " not found";
    return false;
}

void TFinancialParameter::ListAllColumns(std::ostream& file, std::string_view prefix,
                                         std::string_view filter, bool compact) const {
    const std::string base(prefix);
    // For the prefix "Cost" the compact line is "Cost[.{Farmer|Milker}]", one pattern standing for
    // all three keys.
    if (compact) {
        WriteOnMatch(file, base + "[.{Farmer|Milker}]", filter);
        return;
    }
    WriteOnMatch(file, base, filter);
    WriteOnMatch(file, base + ".Farmer", filter);
    WriteOnMatch(file, base + ".Milker", filter);
}

}  // namespace verdane
