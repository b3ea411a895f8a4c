/*
 * Keeps a transaction's count and weight totals in step as periods are summed, joined, cut and
 * scaled. Only totals are stored and weights per head are worked out when asked for, so a sum of
 * two sets yields a mean weighted by head. AddFrom, SubtractFrom and addFromWith settle whether
 * both sets share the opening or closing day and leave the sum to addScaledOn. The flags steer
 * sums and cuts but are not changed by them.
 */
#include "model/TransactionField.h"

#include <string>

namespace verdane {

namespace {

// A count of 0 or below, which SubtractFrom can leave, gives 0 instead of a division.
float perHead(float total, float count) {
    return count > 0.0f ? total / count : 0.0f;
}

}  // namespace

float TTransactionField::LiveWt() const {
    return perHead(FTotLiveWt, FCount);
}
float TTransactionField::CarcWt() const {
    return perHead(FTotCarcWt, FCount);
}
float TTransactionField::WoolWt() const {
    return perHead(FTotWoolWt, FCount);
}

void TTransactionField::scale(double factor) {
    FCount = static_cast<float>(FCount * factor);
    FTotLiveWt = static_cast<float>(FTotLiveWt * factor);
    FTotCarcWt = static_cast<float>(FTotCarcWt * factor);
    FTotWoolWt = static_cast<float>(FTotWoolWt * factor);
}

// Adds sign times x's quantities, whole for a transaction on the shared first (last) day,
// else pro rata to the days.
void TTransactionField::addScaled(const TTransactionField& x, double sign) {
    // Each flag is tested with its own end: an opening set needs equal starts, a closing one equal
    // ends. A set with neither flag goes by days.
    const bool sameDay = (FIsInitial && GetStartDate() == x.GetStartDate()) ||
                         (FIsFinal && GetEndDate() == x.GetEndDate());
    addScaledOn(x, sign, sameDay);
}

void TTransactionField::addFromWith(const TTransactionField& source, const TRootFacts& facts,
                                    const TRootFacts& sourceFacts) {
    const bool sameDay = (FIsInitial && facts.StartDate() == sourceFacts.StartDate()) ||
                         (FIsFinal && facts.EndDate() == sourceFacts.EndDate());
    addScaledOn(source, 1.0, sameDay);
}

// The share is this node's days over the source's: 10 days taking from a source of 30 days and 60
// head get 20 head, or lose 20 when sign is -1.
void TTransactionField::addScaledOn(const TTransactionField& x, double sign, bool sameDay) {
    double factor = sign;
    if (!sameDay) {
        const double sourceDays = x.knownDays();
        // A source of no days would mean dividing by zero, so it adds nothing here; on a shared
        // day it still counts whole.
        if (sourceDays == 0.0) return;
        factor = sign * knownDays() / sourceDays;
    }
    FCount = static_cast<float>(FCount + factor * x.FCount);
    FTotLiveWt = static_cast<float>(FTotLiveWt + factor * x.FTotLiveWt);
    FTotCarcWt = static_cast<float>(FTotCarcWt + factor * x.FTotCarcWt);
    FTotWoolWt = static_cast<float>(FTotWoolWt + factor * x.FTotWoolWt);
}

void TTransactionField::AddFrom(const TDataNode& source) {
    addScaled(sameKind<TTransactionField>(source), 1.0);
}

void TTransactionField::SubtractFrom(const TDataNode& source) {
    addScaled(sameKind<TTransactionField>(source), -1.0);
}

void TTransactionField::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    const auto& x = sameKind<TTransactionField>(source);
    // When periods are joined end to end, the opening stock comes from the first alone and the
    // closing stock from the last; adding those in between would count the same animals again.
    if ((FIsInitial && !isFirst) || (FIsFinal && !isLast)) return;
    FCount += x.FCount;
    FTotLiveWt += x.FTotLiveWt;
    FTotCarcWt += x.FTotCarcWt;
    FTotWoolWt += x.FTotWoolWt;
}

void TTransactionField::Clear() {
    FCount = 0.0f;
    FTotLiveWt = 0.0f;
    FTotCarcWt = 0.0f;
    FTotWoolWt = 0.0f;
}

void TTransactionField::CopyFrom(const TDataNode& source) {
    const auto& x = sameKind<TTransactionField>(source);
    FCount = x.FCount;
    FTotLiveWt = x.FTotLiveWt;
    FTotCarcWt = x.FTotCarcWt;
    FTotWoolWt = x.FTotWoolWt;
}

void TTransactionField::copyScaled(const TTransactionField& source, float factor) {
    // The product of two floats fits a double exactly, so each total is rounded just once, as in
    // CopyFrom followed by ScaleBy.
    const double scale = factor;
    FCount = static_cast<float>(source.FCount * scale);
    FTotLiveWt = static_cast<float>(source.FTotLiveWt * scale);
    FTotCarcWt = static_cast<float>(source.FTotCarcWt * scale);
    FTotWoolWt = static_cast<float>(source.FTotWoolWt * scale);
}

void TTransactionField::KeepFirst(float days) {
    // Opening stock stands on the first day, which this side of the cut keeps. Other sets shrink
    // by days: 10 of 30 days keep a third.
    if (FIsInitial) return;
    const double own = GetDays();
    scale(own == 0.0 ? 0.0 : days / own);
}

void TTransactionField::KeepLast(float days) {
    if (FIsFinal) return;
    const double own = GetDays();
    scale(own == 0.0 ? 0.0 : days / own);
}

void TTransactionField::ScaleBy(float factor) {
    scale(factor);
}

bool TTransactionField::StringByName(std::string_view key, std::string& output) const {
    float value = 0.0f;
    if (key == "Count")
        value = FCount;
    else if (key == "LiveWt")
        value = LiveWt();
    else if (key == "CarcWt")
        value = CarcWt();
    else if (key == "WoolWt")
        value = WoolWt();
    else if (key == "TotLiveWt")
        value = FTotLiveWt;
    else if (key == "TotCarcWt")
        value = FTotCarcWt;
    else if (key == "TotWoolWt")
        value = FTotWoolWt;
    else
        return false;
    output = FormatValue(value);
    return true;
}

void TTransactionField::ListAllColumns(std::ostream& file, std::string_view prefix,
                                       std::string_view filter, bool compact) const {
    if (compact) {
        WriteOnMatch(file, std::string(prefix) + ".{Count|[Tot]{LiveWt|CarcWt|WoolWt}}", filter);
        return;
    }
    for (const char* suffix :
         {".Count", ".LiveWt", ".CarcWt", ".WoolWt", ".TotLiveWt", ".TotCarcWt", ".TotWoolWt"})
        WriteOnMatch(file, std::string(prefix) + suffix, filter);
}

}  // namespace verdane
