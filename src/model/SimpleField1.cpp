/*
 * Carries a second per-hectare value beside the total. On a node of a single period, reading
 * PerGrazeHa1 recomputes it from the total and the grazing area; on other nodes it is a running
 * figure that the joining methods build up, which is why joins and scalings update it next to the
 * total. The methods that take facts use those in place of looking them up through the tree.
 */
#include "model/SimpleField1.h"

#include <string>

namespace verdane {

float TSimpleField1::PerGrazeHa1() const {
    // Writes the mutable member, so even a read through a const reference can change the field.
    if (GetIsSinglePeriod()) FPerGrazeHa1 = PerGrazeHa();
    return FPerGrazeHa1;
}

float TSimpleField1::DailyPerGrazeHa1() const {
    return divideOrZero(PerGrazeHa1(), GetDays());
}

float TSimpleField1::GetByDenom(int index) const {
    switch (index) {
        case 0:
            return Total();
        case 1:
            return PerGrazeHa();
        case 2:
            return PerGrazeHa1();
        case 3:
            return PerFarmHa();
        default:
            return 0.0f;
    }
}

float TSimpleField1::GetDailyByDenom(int index) const {
    switch (index) {
        case 0:
            return Daily();
        case 1:
            // Goes by code G, where index 1 of GetByDenom uses the area at the field's position,
            // so the two can differ by more than the day count.
            return DailyPerGrazeHa();
        case 2:
            return DailyPerGrazeHa1();
        case 3:
            return DailyPerFarmHa();
        default:
            return 0.0f;
    }
}

void TSimpleField1::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TSimpleField1>(source);
    TSimpleField::AddFrom(x);
    // On a node of several periods, a stored 4 joined by a source of 6 over 3 days grows by 2 a
    // day, over 10 own days to 24.
    FPerGrazeHa1 = PerGrazeHa1() + x.DailyPerGrazeHa1() * GetDays();
}

void TSimpleField1::addFromWith(const TSimpleField1& source, const TRootFacts& facts,
                                const TRootFacts& sourceFacts) {
    addFrom(source);
    // Each facts argument must belong to its own side's tree, as it decides whether that side's
    // value is refreshed and from which area.
    FPerGrazeHa1 =
        perGrazeHa1With(facts) +
        divideOrZero(source.perGrazeHa1With(sourceFacts), source.knownDays()) * knownDays();
}

void TSimpleField1::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    const auto& x = sameKind<TSimpleField1>(source);
    TSimpleField::AddAdjacent(x, isFirst, isLast);
    // On a node of several periods the per-hectare values are summed as they stand: 4 and 6 make
    // 10 even when their areas differ.
    FPerGrazeHa1 = PerGrazeHa1() + x.PerGrazeHa1();
}

void TSimpleField1::Clear() {
    TSimpleField::Clear();
    FPerGrazeHa1 = 0.0f;
}

void TSimpleField1::CopyFrom(const TDataNode& source) {
    const auto& x = sameKind<TSimpleField1>(source);
    TSimpleField::CopyFrom(x);
    // What the source's PerGrazeHa1 answers, without storing it in the source.
    FPerGrazeHa1 = x.GetIsSinglePeriod() ? x.PerGrazeHa() : x.storedPerGrazeHa1();
}

void TSimpleField1::CopyScaledFrom(const TDataNode& source, float factor) {
    if (typeid(*this) != typeid(TSimpleField1)) return TDataNode::CopyScaledFrom(source, factor);
    const auto& x = sameKind<TSimpleField1>(source);
    SetTotal(x.Total() * factor);
    FPerGrazeHa1 = x.PerGrazeHa1() * factor;
}

void TSimpleField1::KeepFirst(float days) {
    TSimpleField::KeepFirst(days);
    FPerGrazeHa1 = divideOrZero(static_cast<double>(PerGrazeHa1()) * days, GetDays());
}

void TSimpleField1::KeepLast(float days) {
    TSimpleField::KeepLast(days);
    FPerGrazeHa1 = divideOrZero(static_cast<double>(PerGrazeHa1()) * days, GetDays());
}

void TSimpleField1::ScaleBy(float factor) {
    TSimpleField::ScaleBy(factor);
    // Scales the stored value without refreshing it; a single-period node recomputes it from the
    // scaled total at the next PerGrazeHa1.
    FPerGrazeHa1 *= factor;
}

bool TSimpleField1::StringByName(std::string_view key, std::string& output) const {
    // A failed base lookup leaves its "not found" text in output, and that text stays when the key
    // below does not match either.
    if (TSimpleField::StringByName(key, output)) return true;
    if (key != "PerUWGrazeHa") return false;
    output = FormatValue(FPerGrazeHa1);
    return true;
}

void TSimpleField1::ListAllColumns(std::ostream& file, std::string_view prefix,
                                   std::string_view filter, bool compact) const {
    // The suffixes that resolve: the simple field's and "PerUWGrazeHa", which has no daily form.
    if (compact) {
        WriteOnMatch(file,
                     std::string(prefix) +
                         "[.{Total|Daily|Mean|[Daily]Per{Head|[Max|Net]Milker|{Total|Farm|"
                         "Effective|Graze}Ha}|PerUWGrazeHa}]",
                     filter);
        return;
    }
    listSimpleColumns(file, prefix, filter);
    WriteOnMatch(file, std::string(prefix) + ".PerUWGrazeHa", filter);
}

}  // namespace verdane
