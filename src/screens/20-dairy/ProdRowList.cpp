/*
 * Builds the ordered rows of the production table and gives each one its type and caption. Build
 * refills the list from the two stock flags, GetRow hands out rows from it, and a row reads the
 * list's FShowTotal through its parent pointer.
 */
#include "screens/20-dairy/ProdRowList.h"

namespace verdane {

TProdRowType TProdRow::RowType() const {
    if (!FParent->FShowTotal) {
        if (FRowType == TProdRowType::rtTot1) return TProdRowType::rtNul1;
        if (FRowType == TProdRowType::rtTot2) return TProdRowType::rtNul2;
    }
    return FRowType;
}

// Goes by the stored type and not by RowType, so a total row keeps its caption while its type
// reads as blank. The header gives an empty string.
std::string TProdRow::GetCaption() const {
    switch (FRowType) {
        case TProdRowType::rtMS:
            return "Model MS (kg/hd/d)";
        case TProdRowType::rtActualMS:
            return "Actual MS (kg/hd/d)";
        case TProdRowType::rtBCS:
            return "Actual/Forecast BCS";
        case TProdRowType::rtLwt:
            return "Model Lwt (kg)";
        case TProdRowType::rtBWG:
            return "BWG (kg/d)";
        case TProdRowType::rtTot1:
            return "Whole Farm";
        case TProdRowType::rtTot2:
            return "Total kg MS";
        default:
            return {};
    }
}

void TProdRowList::Build(bool youngStock, bool oldStock) {
    // Destroys the old rows, so pointers from an earlier GetRow dangle after this.
    FList.clear();
    const auto add = [this](TProdRowType type) {
        FList.push_back(std::make_unique<TProdRow>(*this, type));
    };
    add(TProdRowType::rtHdr);
    if (oldStock) {
        add(TProdRowType::rtMS);
        add(TProdRowType::rtActualMS);
        add(TProdRowType::rtBCS);
    }
    if (youngStock) add(TProdRowType::rtBWG);
    add(TProdRowType::rtLwt);
    if (oldStock) {
        add(TProdRowType::rtTot1);
        add(TProdRowType::rtTot2);
    }
}

TProdRow* TProdRowList::GetRow(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return FList[static_cast<std::size_t>(index)].get();
}

}  // namespace verdane
