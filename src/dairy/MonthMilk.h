#pragma once

#include "model/DataNode.h"
#include "model/SimpleField.h"

#include <string>

namespace verdane {

// One kind of milk of a milk period or set: litres, fat, protein and solids (kg). Solids are
// always fat plus protein, recomputed whenever the solids child is asked for. Owned by its
// milk data.
class TMonthMilk : public TDataNode {
public:
    explicit TMonthMilk(TDataParent parent);

    TSimpleField& Litres() { return FLitres; }
    TSimpleField& Fat() { return FFat; }
    TSimpleField& Protein() { return FProtein; }
    const TSimpleField& Litres() const { return FLitres; }
    const TSimpleField& Fat() const { return FFat; }
    const TSimpleField& Protein() const { return FProtein; }
    const TSimpleField& Solids() const;
    // Fat (protein) total over litres total; 0 when the litres are not above 0.
    float FatRatio() const;
    float ProteinRatio() const;

    int GetChildCount() const override { return 4; }
    std::string GetChildName(int index) const override;
    TDataNode* GetChild(int index) const override;
    // Compact: one pattern line for the four fields and their measures.
    void ListAllColumns(std::ostream& file, std::string_view prefix, std::string_view filter,
                        bool compact) const override;

private:
    TSimpleField FLitres;
    TSimpleField FFat;
    TSimpleField FProtein;
    mutable TSimpleField FSolids;
};

}  // namespace verdane
