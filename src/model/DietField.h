#pragma once

#include "model/DataNode.h"
#include "model/IntakeField.h"
#include "model/SimpleField.h"

#include <memory>

namespace verdane {

// The diet of a period: pasture, supplement and deficit intakes, with the total intake and the
// net field derived on request (made on first request, refreshed on every request, no
// children), and the shares of eaten dry matter that count as main and of eaten supplement that
// was bought. Its parts are reached by name only: "Pasture", "Supplement", "Deficit", "Total"
// and "Net", in any letter case.
class TDietField : public TDataNode {
public:
    explicit TDietField(TDataParent parent);

    TIntakeField& Pasture() const { return FPasture; }
    TIntakeField& Supplement() const { return FSupplement; }
    TIntakeField& Deficit() const { return FDeficit; }
    // Pasture plus supplement.
    TIntakeField& Total() const;
    // The eaten pasture standard dry matter, never below 0.
    TSimpleField& NetX() const;
    float MainPct() const { return FMainPct; }
    void SetMainPct(float share) { FMainPct = share; }
    float BoughtPct() const { return FBoughtPct; }
    void SetBoughtPct(float share) { FBoughtPct = share; }

    float GetTotDMEaten(bool daily) const;
    float GetMainDMEaten(bool daily) const { return FMainPct * GetTotDMEaten(daily); }
    float GetTotSuppDM(bool daily) const;
    float GetBoughtSuppDM(bool daily) const { return FBoughtPct * GetTotSuppDM(daily); }
    // The deficit is the pasture intake times (1 - the share of demand met).
    void CalculateDeficits(float demandMet);

    void SetDays(float days) override;
    void AddFrom(const TDataNode& source) override;
    // AddFrom with the facts of both trees.
    void addFromWith(const TDietField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);
    void AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) override;
    // AddAdjacent with the facts of both trees.
    void addAdjacentWith(const TDietField& source, const TRootFacts& facts,
                         const TRootFacts& sourceFacts);
    // The intakes; the shares stay.
    void Clear() override;
    // Clear and SetDays in one pass, and the shares back to 0: a new field over the days.
    void renew(float days);
    void CopyFrom(const TDataNode& source) override;
    void CopyScaledFrom(const TDataNode& source, float factor) override;
    // CopyScaledFrom with the facts of the source's tree.
    void copyScaledWith(const TDietField& source, float factor, const TRootFacts& sourceFacts);
    void KeepFirst(float days) override;
    void KeepLast(float days) override;
    void ScaleBy(float factor) override;

    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    void updateShares(const TDietField& x, bool daily);

    mutable TIntakeField FPasture;
    mutable TIntakeField FSupplement;
    mutable TIntakeField FDeficit;
    mutable std::unique_ptr<TIntakeField> FTotal;
    mutable std::unique_ptr<TSimpleField> FNet;
    float FMainPct = 0.0f;
    float FBoughtPct = 0.0f;
};

}  // namespace verdane
