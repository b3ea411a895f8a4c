#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class TUndoHist;

// The half-monthly sale and purchase records of files before 5560 (and the opening purchase
// record before 5561). They exist only while one mob of such a file is read: the mob's reader
// reads them, its event list turns them into events and they are freed. Nothing writes them.

enum class TOldSaleVerb : std::uint8_t {
    osvNone = 0,
    osvNumber = 1,
    osvPercent = 2,
    osvCutOff = 3,
    osvAll = 4
};
enum class TOldSaleDest : std::uint8_t { osdStore = 0, osdWorks = 1, osdTransfer = 2 };
enum class TOldSaleRuleType : std::uint8_t { ortAbove = 0, ortBelow = 1, ortRandom = 2 };

// The date of half-month h (1 to 24): month (h + 1) div 2, day 1 for odd h and 16 for even h.
std::int32_t HalfMonthMonth(std::int32_t halfMonth);
std::int32_t HalfMonthDay(std::int32_t halfMonth);

// One rule of an old sale record: a verb and its amount, drafted by the owner's rule type.
class TOldSaleRule : public TUndoObject {
public:
    TOldSaleRule(TUndoObject* parent, TOldSaleRuleType type);

    float Amount() const { return FAmount.Value(); }
    void SetAmount(float amount) { FAmount.SetValue(amount); }
    TOldSaleVerb Verb() const { return static_cast<TOldSaleVerb>(FVerb.Value()); }
    void SetVerb(TOldSaleVerb verb) { FVerb.SetValue(static_cast<std::uint8_t>(verb)); }
    TOldSaleRuleType RuleType() const { return FRuleType; }

    // Sells something: a cut-off or sell-all counts even with amount 0, a number or percentage
    // only when not 0.
    bool Any() const;
    void Clear();
    // A zero amount turns any verb but a cut-off off; a rule that is off has amount 0.
    void Normalise();
    std::string AsString() const;
    std::string AsDisplayString() const;
    // Raises ConvertError, changing nothing, for an amount that is not a number.
    void Parse(std::string_view text);

    // Legacy body: the verb (1 byte), the amount (single).
    void ReadStream(MemoryStream& s) override;

private:
    std::string text(bool display) const;

    TUndoSingle FAmount;
    TOldSaleRuleType FRuleType;
    TUndoByte FVerb;
};

class TOldSale : public TUndoObject {
public:
    explicit TOldSale(TUndoObject* parent);
    ~TOldSale() override;

    TOldSaleRule& AboveRule() const { return *FAboveRule; }
    TOldSaleRule& AboveXcpt() const { return *FAboveXcpt; }
    TOldSaleRule& BelowRule() const { return *FBelowRule; }
    TOldSaleRule& BelowXcpt() const { return *FBelowXcpt; }
    TOldSaleRule& RandomRule() const { return *FRandomRule; }
    TOldSaleDest AboveDest() const { return static_cast<TOldSaleDest>(FAboveDest.Value()); }
    TOldSaleDest BelowDest() const { return static_cast<TOldSaleDest>(FBelowDest.Value()); }
    TOldSaleDest RandomDest() const { return static_cast<TOldSaleDest>(FRandomDest.Value()); }
    void SetAboveDest(TOldSaleDest d) { FAboveDest.SetValue(static_cast<std::uint8_t>(d)); }
    void SetBelowDest(TOldSaleDest d) { FBelowDest.SetValue(static_cast<std::uint8_t>(d)); }
    void SetRandomDest(TOldSaleDest d) { FRandomDest.SetValue(static_cast<std::uint8_t>(d)); }

    // The above, below or random rule sells something (exceptions do not count).
    bool Any() const;
    bool AnyStore() const;
    bool AnyWorks() const;
    void Clear();
    void Normalise();
    std::string AsString();
    std::string AsDisplayString();
    // Clears the record, parses each clause between "&" and normalises.
    void SetAsString(std::string_view text);
    void ParseClause(std::string_view clause);

    // Counts, weights and grades (grades indexed 1 to 10) that no stored form fills.
    float AboveNum = 0, BelowNum = 0, RandomNum = 0;
    float AboveLwt = 0, BelowLwt = 0, RandomLwt = 0;
    std::array<float, 11> GradeNum{};
    std::array<float, 11> GradeCwt{};
    float StoreNum = 0, StoreLwt = 0;
    std::int32_t EventDay = 0, EventMonth = 0;

    std::int32_t EventHalfMonth() const;
    std::int32_t NearestHalfMonth() const;
    float TotalNum() const;
    float TotalLwt() const;
    float TotalWorks() const;
    // Brings the grade head to the works head one at a time, over the grades in a fixed order.
    void FixGradeNumbers();

    // Legacy body: above, below, above exception, below exception; the random rule after 5170;
    // the above and below destinations; the random destination after 5170.
    void ReadStream(MemoryStream& s) override;

private:
    std::string text(bool display);

    std::unique_ptr<TOldSaleRule> FAboveRule;
    std::unique_ptr<TOldSaleRule> FAboveXcpt;
    std::unique_ptr<TOldSaleRule> FBelowRule;
    std::unique_ptr<TOldSaleRule> FBelowXcpt;
    std::unique_ptr<TOldSaleRule> FRandomRule;
    TUndoByte FAboveDest;
    TUndoByte FBelowDest;
    TUndoByte FRandomDest;
};

class TOldPurchase : public TUndoObject {
public:
    explicit TOldPurchase(TUndoObject* parent);
    ~TOldPurchase() override;

    TUndoHist& Hist() const { return *FHist; }
    bool Transfer() const { return FTransfer.Value(); }
    void SetTransfer(bool on) { FTransfer.SetValue(on); }
    float DefaultLwt = 0;
    std::int32_t LwtDecimals = 0;

    // The histogram's count rounded to whole head, its mean, and whether any head are bought.
    std::int32_t Number() const;
    float MeanLwt() const;
    bool Any() const { return Number() > 0; }
    void Clear();
    void SetNormal(float mean, float stDev, float number);
    float UnitsPerBin() const;
    void SetUnitsPerBin(float width);

    std::string AsString() const;
    // "number @ weight kg": the weight capped at the owning mob's mature weight, 0 replaced by
    // DefaultLwt; a normal spread with a standard deviation of 0.15 x the weight. Raises
    // ConvertError, changing nothing, for a number or weight that is not a number.
    void SetAsString(std::string_view text);

    // Legacy body: the histogram's legacy form; the transfer flag after 5170.
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TUndoHist> FHist;
    TUndoBoolean FTransfer;
};

}  // namespace verdane
