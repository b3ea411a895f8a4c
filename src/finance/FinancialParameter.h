#pragma once

#include "model/DataNode.h"

#include <cstdint>

namespace verdane {

// Which part of a money amount a reader takes; passed as one byte.
enum class TSharePart : std::uint8_t { shTot = 0, shFarmer = 1, shMilker = 2 };

// The money leaf of every financial result tree: an amount held as the farmer's part and the
// sharemilker's part. The whole amount is always the sum of the two. Sums and products are formed
// in double and stored as floats, because stored results were produced that way. Owned by the
// result node that created it; it has no children.
class TFinancialParameter : public TDataNode {
public:
    explicit TFinancialParameter(TDataParent parent) : TDataNode(parent) {}

    float Farmer() const { return FFarmer; }
    float Milker() const { return FMilker; }
    void SetFarmer(float farmer) { FFarmer = farmer; }
    void SetMilker(float milker) { FMilker = milker; }

    float Dollars() const;
    // 0 for a part outside shTot..shMilker.
    float GetDollarsByShare(TSharePart part) const;
    // The farmer takes dollars x farmShare / 100, the sharemilker the rest.
    void AddValueByShare(float dollars, float farmShare);
    void SetValueByShare(float dollars, float farmShare);
    void AddValue1(const TFinancialParameter& param);
    void SetValue1(const TFinancialParameter& param);

    // True when the whole amount is not 0, so parts that cancel out count as nothing.
    virtual bool Any() const;
    // Adjacent tells a following period from another entity of the same period; the plain leaf
    // adds both alike.
    virtual void AddFrom(const TFinancialParameter& param, bool adjacent);
    void Clear() override;

    // Nothing or "dollars" is the whole amount, "farmer" and "milker" the parts, in any letter
    // case; any other word is reported as not found.
    bool StringByName(std::string_view key, std::string& output) const override;
    // The prefix, then its ".Farmer" and ".Milker" lines; compact: one summary line. "dollars" is
    // read but never listed.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    float FFarmer = 0.0f;
    float FMilker = 0.0f;
};

}  // namespace verdane
