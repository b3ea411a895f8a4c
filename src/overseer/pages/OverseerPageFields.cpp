/*
 * Holds what the Overseer pages share: the item lists, the order of the fields, and the lookups
 * from a field's position to the value it edits. All() defines those positions, and the lookups
 * repeat them as plain numbers, so a field moved or inserted there must be moved in them too. The
 * lists begin with a blank item, which makes a list position equal to the stored code and leaves 0
 * for absent.
 */
#include "overseer/pages/OverseerPageFields.h"

#include "Common/OptionalValues.h"
#include "controls/model/CustomPanel.h"
#include "farm/OverseerBlockFields.h"
#include "farm/OverseerPlanFields.h"
#include "farm/Plan.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FrameProperties.h"

#include <algorithm>

namespace verdane {

// The match is exact, including case, and the first of equal items wins. With the topography
// items, "Rolling" gives 2, "rolling" gives -1 and blank text gives 0.
int TOverseerPageField::ItemIndex() const {
    const auto found = std::find(Items.begin(), Items.end(), Text);
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

std::vector<TOverseerPageField*> TOverseerPageFields::All() {
    return {&edtRegion,    &edtTopography,  &edtKmFromCoast, &edtRainfall,  &edtTemperature,
            &edtIrrigRate, &edtIrrigMonth1, &edtIrrigMonth2, &edtSoilOrder, &edtFertP,
            &edtFertK,     &edtFertCa,      &edtFertMg,      &edtFertNa,    &edtFertS};
}

void OverseerPagePanel(TFrameProperties& page) {
    TCustomPanel& back = page.PanelBack();
    back.SetBounds(back.Left(), back.Top(), 340, 15 * 24 + 96);
}

// Region 1 lands at position 1 and region 17 at position 17; SetOverseerRegion relies on this and
// on the same upper limit.
std::vector<std::string> OverseerRegionItems() {
    std::vector<std::string> items{""};
    for (int region = 1; region <= 17; ++region)
        items.push_back(TOverseerPlanFields::RegionText(region));
    return items;
}

std::vector<std::string> OverseerTopographyItems() {
    return {"", "Flat", "Rolling", "Easy Hill", "Steep Hill"};
}

std::vector<std::string> OverseerMonthItems() {
    std::vector<std::string> items{""};
    for (const std::string& name : CurrentFormat().LongMonthNames) items.push_back(name);
    return items;
}

std::vector<std::string> OverseerSoilOrderItems() {
    std::vector<std::string> items{""};
    for (int order = 1; order <= 13; ++order)
        items.push_back(TOverseerBlockFields::SoilOrderText(order));
    return items;
}

TMissingInteger* OverseerListValue(TOverseerBlockFields& block, int field) {
    switch (field) {
        case 1:
            return &block.Topography();
        case 6:
            return &block.IrrigMonth1();
        case 7:
            return &block.IrrigMonth2();
        case 8:
            return &block.SoilOrder();
        default:
            return nullptr;
    }
}

// The table leaves out the list fields at 6, 7 and 8, hence the two offsets: field 5 reads entry
// 3, the irrigation rate, and field 9 reads entry 4, the first soil test. List positions and the
// region give null.
TMissingSingle* OverseerNumberValue(TOverseerBlockFields& block, int field) {
    TMissingSingle* const values[] = {&block.KmFromCoast(), &block.Rainfall(), &block.Temperature(),
                                      &block.IrrigRate(),   &block.FertP(),    &block.FertK(),
                                      &block.FertCa(),      &block.FertMg(),   &block.FertNa(),
                                      &block.FertS()};
    if (field >= 2 && field <= 5) return values[field - 2];
    if (field >= 9 && field <= 14) return values[field - 5];
    return nullptr;
}

std::string OverseerListText(const TOverseerBlockFields& block, int field) {
    switch (field) {
        case 1:
            return block.TopographyAsString();
        case 6:
            return block.IrrigMonth1AsString();
        case 7:
            return block.IrrigMonth2AsString();
        case 8:
            return block.SoilOrderAsString();
        default:
            return {};
    }
}

// A position outside 1 to 17, including the -1 of an unmatched text, clears the region instead of
// storing it.
void SetOverseerRegion(TPlan& plan, int position) {
    TMissingInteger& region = plan.Overseer().Region();
    if (position > 0 && position <= 17)
        region.SetValue(position);
    else
        region.SetExists(false);
}

}  // namespace verdane
