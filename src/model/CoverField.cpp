/*
 * Keeps a total together with the covers at both ends of the period, and carries them through
 * adding, joining and cutting. A cover is a level and not an amount per day, so the sub-field
 * totals are used directly, where the compound field would convert through Daily. Adds from fields
 * and from plain values both reach addCoversInside for the ends and add the total separately.
 */
#include "model/CoverField.h"

#include "model/CompoundField.h"
#include "model/SourceSpan.h"

namespace verdane {

TCoverField::TCoverField(TDataParent parent, TPeriodPos position)
    : TSimpleField(parent, position),
      FStart(this, TPeriodPos::ppStart),
      FFinish(this, TPeriodPos::ppFinish) {}

void TCoverField::SetDays(float days) {
    TSimpleField::SetDays(days);
    FStart.SetDays(days);
    FFinish.SetDays(days);
}

void TCoverField::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TCoverField>(source);
    const double s = GetStartDate();
    const double e = GetEndDate();
    const double sourceStart = x.GetStartDate();
    addSpan(x, s, e, sourceStart, x.GetEndDate());
}

// The source is taken to be of this kind without a check; the dates come from the facts, so a pass
// over many fields does not climb the tree for each.
void TCoverField::addFromWith(const TCoverField& source, const TRootFacts& facts,
                              const TRootFacts& sourceFacts) {
    const double s = facts.StartDate();
    const double e = facts.EndDate();
    const double sourceStart = sourceFacts.StartDate();
    addSpan(source, s, e, sourceStart, sourceFacts.EndDate());
}

void TCoverField::addSpan(const TCoverField& x, double s, double e, double sourceStart,
                          double sourceEnd) {
    const SourceSpan span = SourceSpan::aligned(s, e, sourceStart, sourceEnd);
    // A source that covers only part of this field's span gives its total but no covers, since the
    // line can be read only where the source has both ends.
    if (span.contains(s, e)) addEndsInside(x, s - span.Start, span.End - e, x.GetDays());
    addFrom(x);
}

void TCoverField::addEndsInside(const TCoverField& x, double before, double after,
                                double sourceDays) {
    addCoversInside(x.FStart.Total(), x.FFinish.Total(), before, after, sourceDays);
}

void TCoverField::addCoversInside(float start, float finish, double before, double after,
                                  double sourceDays) {
    const SpanEnds ends = endsInside(start, finish, before, after, sourceDays);
    // No factor of days here: an interpolated start cover of 2100 adds 2100 whatever the period's
    // length. Covers of several sources add up.
    FStart.SetTotal(static_cast<float>(FStart.Total() + ends.start));
    FFinish.SetTotal(static_cast<float>(FFinish.Total() + ends.finish));
}

void TCoverField::addValuesOver(float total, float start, float finish, float days, double s,
                                double e, const SourceSpan& span) {
    if (span.contains(s, e)) addCoversInside(start, finish, s - span.Start, span.End - e, days);
    addFromValue(total, days);
}

void TCoverField::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    const auto& x = sameKind<TCoverField>(source);
    // The joined span takes its outer covers as they stand, replacing what was held. Covers at the
    // inner joins are dropped, and a single piece can be both first and last.
    if (isFirst) FStart.SetTotal(x.FStart.Total());
    if (isLast) FFinish.SetTotal(x.FFinish.Total());
    TSimpleField::AddAdjacent(x, isFirst, isLast);
}

void TCoverField::Clear() {
    TSimpleField::Clear();
    FStart.Clear();
    FFinish.Clear();
}

void TCoverField::CopyFrom(const TDataNode& source) {
    const auto& x = sameKind<TCoverField>(source);
    TSimpleField::CopyFrom(x);
    FStart.SetTotal(x.FStart.Total());
    FFinish.SetTotal(x.FFinish.Total());
}

void TCoverField::KeepFirst(float days) {
    const double start = FStart.Total();
    const double finish = FFinish.Total();
    // Only the finish moves. Covers from 2000 to 2400 over 10 days, cut to the first 4, finish at
    // 2000 + 0.4 * 400 = 2160. The share needs the old day count, so it is worked out before the
    // base cuts the total.
    FFinish.SetTotal(static_cast<float>(start + divideOrZero(days, GetDays()) * (finish - start)));
    TSimpleField::KeepFirst(days);
}

void TCoverField::KeepLast(float days) {
    const double start = FStart.Total();
    const double finish = FFinish.Total();
    // Here the start moves instead: the last 4 of those 10 days begin at 2400 - 0.4 * 400 = 2240.
    FStart.SetTotal(static_cast<float>(finish - divideOrZero(days, GetDays()) * (finish - start)));
    TSimpleField::KeepLast(days);
}

void TCoverField::ScaleBy(float factor) {
    // FStart and FFinish are left out because a share of the total does not change the level at
    // either end.
    TSimpleField::ScaleBy(factor);
}

bool TCoverField::StringByName(std::string_view key, std::string& output) const {
    if (TSimpleField::StringByName(key, output)) return true;
    return startFinishByName(FStart, FFinish, key, output);
}

void TCoverField::ListAllColumns(std::ostream& file, std::string_view prefix,
                                 std::string_view filter, bool compact) const {
    listStartFinish(*this, FStart, FFinish, file, prefix, filter, compact);
}

}  // namespace verdane
