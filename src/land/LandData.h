#pragma once

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DataNode.h"
#include "model/SimpleField.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace verdane {

class LandTreeAdd;

// The areas of one land period or set, each stored as area x days and read back as the daily
// mean (ha), with the areas derived from them. Owned by its land data node.
class TAreaData : public TDataNode {
public:
    explicit TAreaData(TDataParent parent);

    float Undeveloped() const { return FUndeveloped.Daily(); }
    float Forestry() const { return FForestry.Daily(); }
    float Pastoral() const { return FPastoral.Daily(); }
    float CashCrop() const { return FCashCrop.Daily(); }
    float Conservation() const { return FConservation.Daily(); }
    float FeedCrop() const { return FFeedCrop.Daily(); }
    float Nitrogen() const { return FNitrogen.Daily(); }
    float RawCrop() const { return FRawCrop.Daily(); }
    TCompoundField& GrazeArea() const { return FGrazeArea; }
    // Each stores the daily area times the node's days.
    void SetUndeveloped(float area) { store(FUndeveloped, area); }
    void SetForestry(float area) { store(FForestry, area); }
    void SetPastoral(float area) { store(FPastoral, area); }
    void SetCashCrop(float area) { store(FCashCrop, area); }
    void SetConservation(float area) { store(FConservation, area); }
    void SetFeedCrop(float area) { store(FFeedCrop, area); }
    void SetNitrogen(float area) { store(FNitrogen, area); }
    void SetRawCrop(float area) { store(FRawCrop, area); }

    float Crop() const { return CashCrop() + FeedCrop() + Conservation(); }
    float Total() const { return Pastoral() + Forestry() + Undeveloped(); }
    float Farm() const { return Pastoral(); }
    // Not below 0.
    float Effective() const;
    float Pasture() const;
    float Graze() const { return Pasture(); }
    // 'A' Total, 'E' Effective, 'F' Farm, 'G' Pasture; 0 for any other code.
    float GetByCode(char code) const;
    // Scales the crop areas into the pastoral area when they exceed it; RawCrop keeps the
    // unfitted crop area.
    void ValidateAreas();
    // The fields one by one by known kind.
    void Clear() override;
    // AddFrom for a node and source of exactly this kind, below the roots of one land add.
    void addFromWith(const TAreaData& source, const LandTreeAdd& add);

    int GetChildCount() const override { return 9; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // A child's key, else "crop", "total", "farm", "effective", "pasture" or "graze" in any case.
    bool StringByName(std::string_view key, std::string& output) const override;
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    void store(TSimpleField& field, float area) const { field.SetTotal(area * Days()); }

    // Held in the node itself, as every field below the land root: a land list makes a tree
    // per period and per set. Mutable because the readers hand them out from const nodes.
    mutable TSimpleField FUndeveloped;
    mutable TSimpleField FForestry;
    mutable TSimpleField FPastoral;
    mutable TSimpleField FCashCrop;
    mutable TSimpleField FConservation;
    mutable TSimpleField FFeedCrop;
    mutable TSimpleField FNitrogen;
    mutable TSimpleField FRawCrop;
    mutable TCompoundField FGrazeArea;
};

// The root node of one land period or set: growth, nitrogen, target covers, pasture energy and
// the areas. The fields below it take their farm and grazing areas from here. The intact flag
// lets a set cache its summed data; Clear resets it.
class TLandData : public TDataNode {
public:
    explicit TLandData(TDataParent parent);

    TSimpleField& PGRAdjusted() const { return FPGRAdjusted; }
    TSimpleField& PGRSimple() const { return FPGRSimple; }
    TSimpleField& NArea() const { return FNArea; }
    TSimpleField& NAmount() const { return FNAmount; }
    TSimpleField& NResponse() const { return FNResponse; }
    TSimpleField& NGrowth() const { return FNGrowth; }
    TCoverField& TargetCover() const { return FTargetCover; }
    TCoverField& TargetCoverMin() const { return FTargetCoverMin; }
    TCoverField& TargetCoverMax() const { return FTargetCoverMax; }
    TSimpleField& PastureME() const { return FPastureME; }
    TAreaData& Area() const { return FArea; }

    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    void Clear() override;
    // The generic add, field by field by known kind with what the fields ask of the roots asked
    // once.
    void AddFrom(const TDataNode& source) override;
    void ValidateAreas() { FArea.ValidateAreas(); }
    // Adjusted growth plus nitrogen growth, per grazing hectare per day.
    float PGRWithN() const;

    float GetFarmArea(TPeriodPos position) const override { return FArea.Farm(); }
    // The daily grazed area at the start, over the period, or at its finish.
    float GetGrazeArea(TPeriodPos position) const override;
    float GetHeadCount(TPeriodPos position) const override { return 0.0f; }

    int GetChildCount() const override { return 11; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;

private:
    // First, by the node's own header: a set's refile reads it alone.
    bool FIntact = false;
    // Held in the node itself, as the area's fields.
    mutable TSimpleField FPGRAdjusted;
    mutable TSimpleField FPGRSimple;
    mutable TSimpleField FNArea;
    mutable TSimpleField FNAmount;
    mutable TSimpleField FNResponse;
    mutable TSimpleField FNGrowth;
    mutable TCoverField FTargetCover;
    mutable TCoverField FTargetCoverMin;
    mutable TCoverField FTargetCoverMax;
    mutable TSimpleField FPastureME;
    mutable TAreaData FArea;
};

}  // namespace verdane
