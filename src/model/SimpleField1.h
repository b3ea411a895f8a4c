#pragma once

#include "model/SimpleField.h"

namespace verdane {

// A simple field with a second per-grazing-hectare value that joins and sums as a per-hectare
// value instead of being recomputed from the joined total. On a node of a single period the
// value is refreshed from PerGrazeHa whenever PerGrazeHa1 is read; the key "PerUWGrazeHa"
// answers it as stored.
class TSimpleField1 : public TSimpleField {
public:
    using TSimpleField::TSimpleField;

    float PerGrazeHa1() const;
    // PerGrazeHa1 with the facts of the field's tree instead of a walk up to its root.
    float perGrazeHa1With(const TRootFacts& facts) const {
        if (facts.IsSinglePeriod()) FPerGrazeHa1 = perGrazeHaOver(facts.GrazeArea(Position()));
        return FPerGrazeHa1;
    }
    // PerGrazeHa1 / days; 0 for a node of no days.
    float DailyPerGrazeHa1() const;
    float storedPerGrazeHa1() const { return FPerGrazeHa1; }
    void setStoredPerGrazeHa1(float value) { FPerGrazeHa1 = value; }
    // 0 total, 1 PerGrazeHa, 2 PerGrazeHa1, 3 PerFarmHa; another index 0.
    float GetByDenom(int index) const;
    float GetDailyByDenom(int index) const;

    void AddFrom(const TDataNode& source) override;
    // AddFrom for a field of exactly this kind, with the facts of both trees.
    void addFromWith(const TSimpleField1& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    // addFromWith from a source held as values: its total and its per-grazing-hectare value as
    // it answers it (refreshed from the total first when it is a single period's), over its days.
    void addValuesWith(float total, float perGrazeHa1, float days, const TRootFacts& facts) {
        addFromValue(total, days);
        FPerGrazeHa1 = perGrazeHa1With(facts) + divideOrZero(perGrazeHa1, days) * knownDays();
    }
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    // AddAdjacent for a field of exactly this kind, with the facts of both trees.
    void addAdjacentWith(const TSimpleField1& source, const TRootFacts& facts,
                         const TRootFacts& sourceFacts) {
        SetTotal(Total() + source.Total());
        FPerGrazeHa1 = perGrazeHa1With(facts) + source.perGrazeHa1With(sourceFacts);
    }
    void Clear() override;
    void CopyFrom(const TDataNode& source) override;
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // CopyScaledFrom for a field of exactly this kind, with the facts of the source's tree.
    // Inline: the scaled copies of the stock trees make one for each of dozens of leaves.
    void copyScaledWith(const TSimpleField1& source, float factor, const TRootFacts& sourceFacts) {
        copyScaled(source, factor);
        FPerGrazeHa1 = source.perGrazeHa1With(sourceFacts) * factor;
    }
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    void ScaleBy(float factor) override;

    // The simple suffixes; then "PerUWGrazeHa" exactly as written.
    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    mutable float FPerGrazeHa1 = 0.0f;
};

}  // namespace verdane
