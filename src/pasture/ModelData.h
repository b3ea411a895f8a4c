#pragma once

#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DataNode.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"

#include <cstddef>
#include <iterator>

namespace verdane {

template <class, class>
class TLentTree;

// Which growth quantity of the growth data.
enum class TPGRType : std::uint8_t {
    pgrPot1,
    pgrAdj1,
    pgrNet1,
    pgrNet2,
    pgrAdj2,
    pgrPot2,
    pgrNBoost,
    pgrLAILoss2,
    pgrDecay1,
    pgrDecay2
};

// Growth totals over the period, kg DM: daily per-hectare value x grazing area x days.
class TGrowthData : public TDataNode {
public:
    // The fields hang under the growth data's own parent (the model data).
    explicit TGrowthData(TDataParent parent);
    ~TGrowthData() override;

    // Simple potential growth, from the land periods.
    TSimpleField1& Pot1() const { return field(TPGRType::pgrPot1); }
    TSimpleField1& Adj1() const { return field(TPGRType::pgrAdj1); }
    TSimpleField1& Net1() const { return field(TPGRType::pgrNet1); }
    // After fitting to measured covers.
    TSimpleField1& Net2() const { return field(TPGRType::pgrNet2); }
    TSimpleField1& Adj2() const { return field(TPGRType::pgrAdj2); }
    TSimpleField1& Pot2() const { return field(TPGRType::pgrPot2); }
    TSimpleField1& NBoost() const { return field(TPGRType::pgrNBoost); }
    TSimpleField1& LAILoss2() const { return field(TPGRType::pgrLAILoss2); }
    TSimpleField1& Decay1() const { return field(TPGRType::pgrDecay1); }
    TSimpleField1& Decay2() const { return field(TPGRType::pgrDecay2); }
    // nullptr for a value outside the table.
    TSimpleField1* GetByType(TPGRType type) const {
        const auto index = static_cast<std::size_t>(type);
        return index < std::size(FFields) ? &FFields[index] : nullptr;
    }

    int GetChildCount() const override { return 10; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Each child in turn, as the base does, without the walk by index.
    void Clear() override;
    // Clear and SetDays in one pass.
    void renew(float days);
    // AddFrom for a source of exactly this kind, with the facts of both trees.
    void addFromWith(const TGrowthData& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);

private:
    TSimpleField1& field(TPGRType type) const { return FFields[static_cast<std::size_t>(type)]; }

    mutable TSimpleField1 FFields[10];
};

// One pool of standing pasture: dry matter and energy with start, finish and period values.
class TCoverPool : public TDataNode {
public:
    explicit TCoverPool(TDataParent parent);
    ~TCoverPool() override;

    TCompoundField& DM() const { return FDM; }
    TCompoundField& ME() const { return FME; }
    // MJ ME/kg DM of the period, start and finish; 10.8 without dry matter.
    float Qual() const;
    float QualStart() const;
    float QualFinish() const;

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Each child in turn, as the base does, without the walk by index.
    void Clear() override;
    // Clear and SetDays in one pass.
    void renew(float days);
    // AddFrom for a source of exactly this kind, with the facts of both trees.
    void addFromWith(const TCoverPool& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);

private:
    mutable TCompoundField FDM;
    mutable TCompoundField FME;
};

// The whole standing pasture, with pools for its parts. The models fill only the whole cover,
// so the three parts answer 0.
class TCoverData : public TCoverPool {
public:
    explicit TCoverData(TDataParent parent);
    ~TCoverData() override;

    TCoverPool& Green() const { return FGreen; }
    TCoverPool& Stem() const { return FStem; }
    TCoverPool& Dead() const { return FDead; }

    int GetChildCount() const override { return 5; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Each child in turn, as the base does, without the walk by index.
    void Clear() override;
    // Clear and SetDays in one pass.
    void renew(float days);
    // AddFrom for a source of exactly this kind, with the facts of both trees.
    void addFromWith(const TCoverData& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);

private:
    mutable TCoverPool FGreen;
    mutable TCoverPool FStem;
    mutable TCoverPool FDead;
};

// The pasture results: covers by part (mass x grazing area), minimum cover, accessibility,
// growth and the standing cover, with the covers per grazing hectare computed from them.
class TPastureData : public TDataNode {
public:
    // The fields hang under the pasture data's own parent (the model data).
    explicit TPastureData(TDataParent parent);
    ~TPastureData() override;

    TCoverField& GreenCover() const { return FGreenCover; }
    TCoverField& DeadCover() const { return FDeadCover; }
    TCoverField& StemCover() const { return FStemCover; }
    TCoverField& MinCover() const { return FMinCover; }
    TCoverField& Accessibility() const { return FAccessibility; }
    TGrowthData& Growth() const { return FGrowth; }
    TCoverData& Cover() const { return FCover; }
    // kg DM/ha at the end of the period; not a child, not combined.
    float FinalCover() const { return FFinalCover; }
    void SetFinalCover(float cover) { FFinalCover = cover; }

    // kg DM per grazing hectare.
    float StartCover() const;
    float FinishCover() const;
    // Scale the three start (finish) totals to the cover; nothing when there is none yet.
    void SetStartCover(float cover);
    void SetFinishCover(float cover);
    float MeanCover() const;
    float StartCoverTotal() const;
    float FinishCoverTotal() const;
    float StartNonStem() const;
    float FinishNonStem() const;
    // 0 without a start cover.
    float StartPctGreen() const;
    float StartPctDead() const;
    float StartPctStem() const;

    int GetChildCount() const override { return 7; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Each child in turn, as the base does, without the walk by index.
    void Clear() override;
    // Clear and SetDays in one pass.
    void renew(float days);
    // A child's key, else one of the eleven computed names in any letter case, with nothing
    // after it.
    bool StringByName(std::string_view key, std::string& output) const override;
    // The children's lines, then the eleven computed names, compact or not.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;
    // AddFrom for a source of exactly this kind, with the facts of both trees.
    void addFromWith(const TPastureData& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts);

private:
    float startPct(const TCoverField& part) const;

    mutable TCoverField FGreenCover;
    mutable TCoverField FDeadCover;
    mutable TCoverField FStemCover;
    mutable TCoverField FMinCover;
    mutable TCoverField FAccessibility;
    float FFinalCover = 0.0f;
    mutable TGrowthData FGrowth;
    mutable TCoverData FCover;
};

// Areas, animals and the feed results of a period.
class TFeedData : public TDataNode {
public:
    // The fields hang under the feed data's own parent (the model data).
    explicit TFeedData(TDataParent parent);
    ~TFeedData() override;

    // Area x days and animal count, with start and finish.
    TCompoundField& GrazeArea() const { return FGrazeArea; }
    TCompoundField& FarmArea() const { return FFarmArea; }
    TCompoundField& HeadCount() const { return FHeadCount; }
    TSimpleField1& GrowthMult() const { return FGrowthMult; }
    TSimpleField1& GrossGrowth() const { return FGrossGrowth; }
    TSimpleField1& EatenPastureDM() const { return FEatenPastureDM; }
    TSimpleField1& EatenPastureME() const { return FEatenPastureME; }
    TSimpleField1& CropResidualDM() const { return FCropResidualDM; }
    TIntakeSubField& CropResidual1() const { return FCropResidual1; }
    TSimpleField1& DeficitPastureDM() const { return FDeficitPastureDM; }
    TSimpleField1& Decay() const { return FDecay; }
    TCompoundField& NetGrowthA() const { return FNetGrowth; }
    TCompoundField& NetGrowthStdDM() const { return FNetGrowthStdDM; }
    TIntakeSubField& NetGrowth1() const { return FNetGrowth1; }
    TSimpleField& DMNet() const { return FDMNet; }
    TSimpleField& Deficit() const { return FDeficit; }

    // 1 - daily deficit / daily net demand; 1 without demand.
    float DemandMet() const;
    // Eaten energy / eaten dry matter; 0 when nothing was eaten.
    float EatenQuality() const;
    // Of the net growth; 10.8 without net growth.
    float Quality() const;

    int GetChildCount() const override { return 16; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Each child in turn, as the base does, without the walk by index.
    void Clear() override;
    // Clear and SetDays in one pass.
    void renew(float days);
    // AddFrom for a source of exactly this kind under root, with the source root's facts;
    // root's facts are asked again after the graze area has taken the source's.
    void addFromWith(const TFeedData& source, const TDataNode& root, const TRootFacts& sourceFacts);

private:
    mutable TCompoundField FGrazeArea;
    mutable TCompoundField FFarmArea;
    mutable TCompoundField FHeadCount;
    mutable TSimpleField1 FGrowthMult;
    mutable TSimpleField1 FGrossGrowth;
    mutable TSimpleField1 FEatenPastureDM;
    mutable TSimpleField1 FEatenPastureME;
    mutable TSimpleField1 FCropResidualDM;
    mutable TIntakeSubField FCropResidual1;
    mutable TSimpleField1 FDeficitPastureDM;
    mutable TSimpleField1 FDecay;
    mutable TCompoundField FNetGrowth;
    mutable TCompoundField FNetGrowthStdDM;
    mutable TIntakeSubField FNetGrowth1;
    mutable TSimpleField FDMNet;
    mutable TSimpleField FDeficit;
};

// The result tree of one pasture model period or set: children "Pasture" and "Feed", and the
// period's inputs beside them (no child, no key). Every field below takes its days from here and
// its areas and head count from the feed data's GrazeArea, FarmArea and HeadCount. The intact
// flag says whether a set's joined data is current; Clear resets it.
class TModelData : public TDataNode {
public:
    explicit TModelData(TDataParent parent);
    ~TModelData() override;

    TInputData& Input() const { return FInput; }
    TPastureData& Pasture() const { return FPasture; }
    TFeedData& Feed() const { return FFeed; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // The daily value of the feed data's field at the position: start, mean or finish.
    float GetFarmArea(TPeriodPos position) const override;
    float GetGrazeArea(TPeriodPos position) const override;
    float GetHeadCount(TPeriodPos position) const override;
    // The results, not the inputs.
    void Clear() override;
    // Clear and SetDays in one pass, each field by its known kind.
    void renew(float days);
    // As the walk child by child, each field by its known kind with both roots' facts asked
    // once (this tree's again after its graze area has taken the source's).
    void AddFrom(const TDataNode& source) override;

private:
    template <class, class>
    friend class TLentTree;

    bool FIntact = false;
    mutable TInputData FInput;
    mutable TPastureData FPasture;
    mutable TFeedData FFeed;
};

}  // namespace verdane
