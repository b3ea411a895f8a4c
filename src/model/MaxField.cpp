/*
 * Keeps one number that adds up across entities but takes the larger across adjoining time: 30 and
 * 50 give 80 through AddFrom and 50 through AddAdjacent.
 */
#include "model/MaxField.h"

#include <algorithm>

namespace verdane {

void TMaxField::AddFrom(const TDataNode& source) {
    FValue += sameKind<TMaxField>(source).FValue;
}

// A cleared field holds 0, so joining a negative value to it leaves 0.
void TMaxField::AddAdjacent(const TDataNode& source, bool, bool) {
    FValue = std::max(FValue, sameKind<TMaxField>(source).FValue);
}

void TMaxField::CopyFrom(const TDataNode& source) {
    FValue = sameKind<TMaxField>(source).FValue;
}

bool TMaxField::StringByName(std::string_view, std::string& output) const {
    output = FormatValue(FValue);
    return true;
}

void TMaxField::ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                               bool) const {
    WriteOnMatch(file, prefix, filter);
}

}  // namespace verdane
