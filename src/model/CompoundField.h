#pragma once

#include "model/SimpleField.h"

#include <memory>

namespace verdane {

struct SourceSpan;

// A total with the rates at the start and at the end of the period: the Start and Finish
// sub-fields (at ppStart and ppFinish) hold each rate times the node's days, so their Daily is
// the rate. Joined in time the set keeps its first period's start rate and its last period's
// finish rate; summed from a longer source the rates are read off the source's straight line.
class TCompoundField : public TSimpleField {
public:
    explicit TCompoundField(TDataParent parent, TPeriodPos position = TPeriodPos::ppMean);

    TSimpleField& Start() const { return FStart; }
    TSimpleField& Finish() const { return FFinish; }
    // The daily rate at the start, on average or at the finish.
    float DailyAt(TPeriodPos position) const;
    // Sets the total and both sub-field totals to one value.
    void SetAllTotals(float total);

    void SetDays(float days) override;
    void AddFrom(const TDataNode& source) override;
    // AddFrom for a field and source of exactly this kind, the dates from the trees' facts.
    void addFromWith(const TCompoundField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    // The start and finish part of an add from a source whose span holds this field's: the
    // source's start and finish rates, read off its straight line before and after days in
    // from its span's ends, over days of this field and sourceDays of the source.
    void addEndsInside(float startRate, float finishRate, double before, double after, double days,
                       double sourceDays);
    // addFromWith from a source held as values: its total, start and finish over its days (the
    // days of each of its nodes), this field's span (s to e) and the source's as aligned to it.
    void addValuesOver(float total, float start, float finish, float days, double s, double e,
                       const SourceSpan& span);
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void Clear() override;
    void CopyFrom(const TDataNode& source) override;
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // CopyScaledFrom for a field and source of exactly this kind.
    void copyScaled(const TCompoundField& source, float factor);
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    void ScaleBy(float factor) override;

    // The simple suffixes; then "Start" or "Finish" (any case) followed by "." and a simple
    // suffix, or nothing.
    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    // AddFrom over the target's and the source's dates.
    void addSpan(const TCompoundField& x, double s, double e, double sourceStart, double sourceEnd);

    // Held in the field itself (a period's tree holds hundreds): mutable because the readers
    // hand them out from const fields, as they did when they were owned through pointers.
    mutable TSimpleField FStart;
    mutable TSimpleField FFinish;
};

// The sub-field lookup of the compound and cover fields: "START" or "FINISH" in upper case.
bool startFinishByName(const TSimpleField& start, const TSimpleField& finish, std::string_view key,
                       std::string& output);
// The three listing blocks of the compound and cover fields.
void listStartFinish(const TSimpleField& own, const TSimpleField& start, const TSimpleField& finish,
                     std::ostream& file, std::string_view prefix, std::string_view filter,
                     bool compact);

}  // namespace verdane
