#pragma once

#include "model/SimpleField.h"

#include <memory>

namespace verdane {

struct SourceSpan;

// A total with the covers at the start and at the end of the period: the totals of the Start
// and Finish sub-fields (at ppStart and ppFinish) hold the covers themselves, not multiplied by
// days. Scaling leaves the covers as they are.
class TCoverField : public TSimpleField {
public:
    explicit TCoverField(TDataParent parent, TPeriodPos position = TPeriodPos::ppMean);

    TSimpleField& Start() const { return FStart; }
    TSimpleField& Finish() const { return FFinish; }

    void SetDays(float days) override;
    void AddFrom(const TDataNode& source) override;
    // AddFrom for a field and source of exactly this kind, the dates from the trees' facts.
    void addFromWith(const TCoverField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    // The start and finish part of an add from a source whose span holds this field's: the
    // source's covers read off its straight line before and after days in from its span's
    // ends, over sourceDays of the source.
    void addEndsInside(const TCoverField& source, double before, double after, double sourceDays);
    // addFromWith from a source held as values: its total and covers over its days (the days of
    // each of its nodes), this field's span (s to e) and the source's as aligned to it.
    void addValuesOver(float total, float start, float finish, float days, double s, double e,
                       const SourceSpan& span);
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void Clear() override;
    void CopyFrom(const TDataNode& source) override;
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    // The total only.
    void ScaleBy(float factor) override;

    // As the compound field.
    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    // addEndsInside from the source's covers at its start and finish.
    void addCoversInside(float start, float finish, double before, double after, double sourceDays);

    // AddFrom over the target's and the source's dates.
    void addSpan(const TCoverField& x, double s, double e, double sourceStart, double sourceEnd);

    // Held in the field itself (a period's tree holds hundreds): mutable because the readers
    // hand them out from const fields, as they did when they were owned through pointers.
    mutable TSimpleField FStart;
    mutable TSimpleField FFinish;
};

}  // namespace verdane
