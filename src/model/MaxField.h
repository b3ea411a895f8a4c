#pragma once

#include "model/DataNode.h"

namespace verdane {

// The largest value over time (joined in time it keeps the larger; summed over entities it adds).
// The key takes nothing after the leaf's name: any rest, or none, answers the value.
class TMaxField : public TDataNode {
public:
    using TDataNode::TDataNode;

    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }

    void AddFrom(const TDataNode& source) override;
    // AddFrom for a source of exactly this kind.
    void addFrom(const TMaxField& source) { FValue += source.FValue; }
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    void Clear() override { FValue = 0.0f; }
    void CopyFrom(const TDataNode& source) override;
    // CopyFrom, then ScaleBy, for a source of exactly this kind.
    void copyScaled(const TMaxField& source, float factor) { FValue = source.FValue * factor; }
    void KeepFirst(float) override {}
    void KeepLast(float) override {}
    void ScaleBy(float factor) override { FValue *= factor; }

    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    float FValue = 0.0f;
};

}  // namespace verdane
