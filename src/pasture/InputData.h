#pragma once

namespace verdane {

class TInputData;
class TModelData;

// A green, dead and stem triple of the model inputs.
class TPastureGSD {
public:
    explicit TPastureGSD(TInputData* parent) : FParent(parent) {}

    TInputData* Parent() const { return FParent; }
    float Dead() const { return FDead; }
    void SetDead(float value) { FDead = value; }
    float Green() const { return FGreen; }
    void SetGreen(float value) { FGreen = value; }
    float Stem() const { return FStem; }
    void SetStem(float value) { FStem = value; }

    float Total() const { return FGreen + FStem + FDead; }
    // Keeps the proportions; a triple of no total is set to three equal parts.
    void SetTotal(float total);
    float NonStem() const { return FGreen + FDead; }
    // Percentages of the total; 0 when the total is not above 0.
    float PctGreen() const;
    float PctDead() const;
    float PctStem() const;

    void Clear();
    void CopyFrom(const TPastureGSD& source);

private:
    TInputData* FParent;
    float FDead = 0.0f;
    float FGreen = 0.0f;
    float FStem = 0.0f;
};

// The inputs of one pasture model period, written by the models. Owned by the period's model
// data; no result node and no column key.
class TInputData {
public:
    explicit TInputData(TModelData* parent);
    TInputData(const TInputData&) = delete;
    TInputData& operator=(const TInputData&) = delete;

    TModelData* Parent() const { return FParent; }
    // Energy demand per head per day by pool, MJ ME.
    TPastureGSD& Demand() { return FDemand; }
    // Target shares (0 to 1) at the period's start and end, controlled and uncontrolled.
    TPastureGSD& StartCtrl() { return FStartCtrl; }
    TPastureGSD& StartUnCtrl() { return FStartUnCtrl; }
    TPastureGSD& EndCtrl() { return FEndCtrl; }
    TPastureGSD& EndUnCtrl() { return FEndUnCtrl; }
    // MJ ME/kg DM by pool.
    TPastureGSD& Quality() { return FQuality; }
    const TPastureGSD& Demand() const { return FDemand; }
    const TPastureGSD& StartCtrl() const { return FStartCtrl; }
    const TPastureGSD& StartUnCtrl() const { return FStartUnCtrl; }
    const TPastureGSD& EndCtrl() const { return FEndCtrl; }
    const TPastureGSD& EndUnCtrl() const { return FEndUnCtrl; }
    const TPastureGSD& Quality() const { return FQuality; }

    // kg DM per grazing hectare per day.
    float PGR() const { return FPGR; }
    void SetPGR(float value) { FPGR = value; }
    float NGR() const { return FNGR; }
    void SetNGR(float value) { FNGR = value; }
    float PGRWithN() const { return FPGR + FNGR; }
    // Animals per grazing hectare (animals when the period has no grazing area).
    float Number() const { return FNumber; }
    void SetNumber(float value) { FNumber = value; }
    // Shares of the pasture area whose type has no growth loss, no decay.
    float NoLoss() const { return FNoLoss; }
    void SetNoLoss(float value) { FNoLoss = value; }
    float NoDecay() const { return FNoDecay; }
    void SetNoDecay(float value) { FNoDecay = value; }

    // Everything but the no-loss and no-decay shares, which keep their values.
    void CopyFrom(const TInputData& source);
    // Every input 0, as made.
    void Clear();
    // The green (stem) share targeted at the middle of day index d of the period: controlled
    // and uncontrolled targets mixed by the controlled share, from start to end linearly.
    float TargetGreen(int day, float controlled) const;
    float TargetStem(int day, float controlled) const;

private:
    float target(float startCtrl, float startUnCtrl, float endCtrl, float endUnCtrl, int day,
                 float controlled) const;

    TModelData* FParent;
    TPastureGSD FDemand;
    TPastureGSD FStartCtrl;
    TPastureGSD FStartUnCtrl;
    TPastureGSD FEndCtrl;
    TPastureGSD FEndUnCtrl;
    float FPGR = 0.0f;
    float FNGR = 0.0f;
    TPastureGSD FQuality;
    float FNumber = 0.0f;
    float FNoLoss = 0.0f;
    float FNoDecay = 0.0f;
};

}  // namespace verdane
