#pragma once

#include "model/DataNode.h"
#include "model/FilterTypes.h"
#include "model/SimpleField1.h"
#include "model/StdQuality.h"

#include <memory>

namespace verdane {

// One intake quantity in energy and dry matter: the children "ME" (megajoules of metabolisable
// energy) and "DM" (kilograms of dry matter). Standard dry matter (energy at 10.8 MJ ME/kg DM)
// is a derived field made on first request and refreshed on every request; it is no child.
class TIntakeSubField : public TDataNode {
public:
    explicit TIntakeSubField(TDataParent parent);

    TSimpleField1& ME() const { return FME; }
    TSimpleField1& DM() const { return FDM; }
    // ME / DM; 10.8 without dry matter. Setting a quality above 0 sets the DM from the ME.
    float Qual() const;
    void SetQual(float quality);
    TSimpleField1& StdDM() const;

    // Daily values by denominator code: DM, standard DM, ME, or stock units (ME x 365 / 5940).
    float GetByCode(TIntakeCode intake, char denominator) const;
    // The same four as period values.
    float GetTotalByCode(TIntakeCode intake, char denominator) const;
    // Period values by letter: "D" DM, "M" ME, "S" standard DM, "U" stock units; another 0.
    float GetByCode1(char letter, char denominator) const;

    int GetChildCount() const override { return 2; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    void CopyScaledFrom(const TDataNode& source, float factor) override {
        copyScaledWith(sameKind<TIntakeSubField>(source), factor, TRootFacts(source));
    }
    // AddFrom (child by child) with the facts of both trees.
    void addFromWith(const TIntakeSubField& source, const TRootFacts& facts,
                     const TRootFacts& sourceFacts) {
        FME.addFromWith(source.FME, facts, sourceFacts);
        FDM.addFromWith(source.FDM, facts, sourceFacts);
    }
    // AddAdjacent (child by child) with the facts of both trees.
    void addAdjacentWith(const TIntakeSubField& source, const TRootFacts& facts,
                         const TRootFacts& sourceFacts) {
        FME.addAdjacentWith(source.FME, facts, sourceFacts);
        FDM.addAdjacentWith(source.FDM, facts, sourceFacts);
    }
    // CopyScaledFrom with the facts of the source's tree.
    void copyScaledWith(const TIntakeSubField& source, float factor,
                        const TRootFacts& sourceFacts) {
        FME.copyScaledWith(source.FME, factor, sourceFacts);
        FDM.copyScaledWith(source.FDM, factor, sourceFacts);
    }

private:
    // Held in the field itself, as are the parts of the intake and diet fields: a stock
    // period's tree holds dozens of each, and their copies and sums walk them all.
    mutable TSimpleField1 FME;
    mutable TSimpleField1 FDM;
    mutable std::unique_ptr<TSimpleField1> FStdDM;
};

}  // namespace verdane
