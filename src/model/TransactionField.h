#pragma once

#include "model/DataNode.h"

namespace verdane {

// A stock transaction of the period (a sale, or the opening or closing stock): a head count and
// total live, carcass and wool weights. An opening transaction belongs to the first day of its
// period, a closing one to the last: joined in time a set counts the opening of its first
// period and the closing of its last, and a cut keeps them whole on their side.
class TTransactionField : public TDataNode {
public:
    using TDataNode::TDataNode;

    float Count() const { return FCount; }
    void SetCount(float value) { FCount = value; }
    float TotLiveWt() const { return FTotLiveWt; }
    void SetTotLiveWt(float value) { FTotLiveWt = value; }
    float TotCarcWt() const { return FTotCarcWt; }
    void SetTotCarcWt(float value) { FTotCarcWt = value; }
    float TotWoolWt() const { return FTotWoolWt; }
    void SetTotWoolWt(float value) { FTotWoolWt = value; }
    bool IsInitial() const { return FIsInitial; }
    void SetIsInitial(bool value) { FIsInitial = value; }
    bool IsFinal() const { return FIsFinal; }
    void SetIsFinal(bool value) { FIsFinal = value; }

    // Per head; 0 without a count above 0.
    float LiveWt() const;
    float CarcWt() const;
    float WoolWt() const;

    void AddFrom(const TDataNode& source) override;
    // AddFrom for a source of exactly this kind, the dates from the trees' facts.
    void addFromWith(const TTransactionField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    // AddFrom with subtraction.
    void SubtractFrom(const TDataNode& source);
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    // The quantities; the flags stay.
    void Clear() override;
    // The quantities, not the flags.
    void CopyFrom(const TDataNode& source) override;
    // CopyFrom, then ScaleBy, for a source of exactly this kind.
    void copyScaled(const TTransactionField& source, float factor);
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    void ScaleBy(float factor) override;

    // One of "Count", "LiveWt", "CarcWt", "WoolWt", "TotLiveWt", "TotCarcWt", "TotWoolWt",
    // exactly as written; otherwise false with the output left as it was.
    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    void addScaled(const TTransactionField& x, double sign);
    // addScaled's sum when the transaction is on the shared day, or pro rata.
    void addScaledOn(const TTransactionField& x, double sign, bool sameDay);
    void scale(double factor);

    float FCount = 0.0f;
    float FTotLiveWt = 0.0f;
    float FTotCarcWt = 0.0f;
    float FTotWoolWt = 0.0f;
    bool FIsInitial = false;
    bool FIsFinal = false;
};

}  // namespace verdane
