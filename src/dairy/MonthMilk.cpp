/*
 * Stores litres, fat and protein and derives solids from the last two whenever they are asked for.
 * Callers reach the fields by accessor or by child index, and index 3 goes through the same
 * recomputation. Names, indexes and the compact pattern give the fields in one order and must
 * change together.
 */
#include "dairy/MonthMilk.h"

namespace verdane {

TMonthMilk::TMonthMilk(TDataParent parent)
    : TDataNode(parent), FLitres(this), FFat(this), FProtein(this), FSolids(this) {}

// Fat 40 and protein 30 give 70, written into the mutable field on each call. A reference kept by
// a caller shows the old sum after fat or protein changes, until this is called again.
const TSimpleField& TMonthMilk::Solids() const {
    FSolids.SetTotal(FFat.Total() + FProtein.Total());
    return FSolids;
}

float TMonthMilk::FatRatio() const {
    return FLitres.Total() > 0.0f ? FFat.Total() / FLitres.Total() : 0.0f;
}

float TMonthMilk::ProteinRatio() const {
    return FLitres.Total() > 0.0f ? FProtein.Total() / FLitres.Total() : 0.0f;
}

std::string TMonthMilk::GetChildName(int index) const {
    switch (index) {
        case 0:
            return "Litres";
        case 1:
            return "Fat";
        case 2:
            return "Protein";
        case 3:
            return "Solids";
        default:
            return {};
    }
}

TDataNode* TMonthMilk::GetChild(int index) const {
    auto* self = const_cast<TMonthMilk*>(this);
    switch (index) {
        case 0:
            return &self->FLitres;
        case 1:
            return &self->FFat;
        case 2:
            return &self->FProtein;
        case 3:
            // Going through Solids() refreshes the sum; handing out FSolids directly would show
            // the total of the last call.
            return const_cast<TSimpleField*>(&Solids());
        default:
            return nullptr;
    }
}

void TMonthMilk::ListAllColumns(std::ostream& file, std::string_view prefix,
                                std::string_view filter, bool compact) const {
    if (!compact) {
        TDataNode::ListAllColumns(file, prefix, filter, compact);
        return;
    }
    // The fields' own suffixes: the words per hectare, cow and largest cow count that a listing
    // of these nodes once offered name no value any reader answers.
    WriteOnMatch(file,
                 std::string(prefix) + ".{Litres|Fat|Protein|Solids}" +
                     std::string(TSimpleField::CompactSuffixes),
                 filter);
}

}  // namespace verdane
