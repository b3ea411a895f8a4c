/*
 * Stores one optional region number for a plan and turns it into a display name. The number
 * reaches a file either through the child table, where it is the entry "Region", or through the
 * legacy stream pair, which hands the whole body to that one value. An absent or unknown number
 * yields an empty name.
 */
#include "farm/OverseerPlanFields.h"

#include "Common/ClassRegistry.h"

namespace verdane {

const ClassInfo& TOverseerPlanFields::Info =
    RegisterClass<TOverseerPlanFields>("TOverseerPlanFields");

TOverseerPlanFields::TOverseerPlanFields(TUndoObject* parent) : TFarmObject(parent) {}

const ChildTable& TOverseerPlanFields::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"Region", 1, &ChildOf<&TOverseerPlanFields::FRegion>}});
    return table;
}

std::string TOverseerPlanFields::RegionText(int region) {
    // The position in this array is the stored region number less one, so reordering the names
    // would relabel regions already saved.
    static const char* const names[] = {"Northland",
                                        "Auckland",
                                        "Waikato / Coromandel",
                                        "Bay of Plenty",
                                        "Central Plateau",
                                        "King Country / Taihape",
                                        "Taranaki",
                                        "Manawatu / Wanganui",
                                        "Wellington",
                                        "East Coast North Island",
                                        "West Coast South Island",
                                        "Nelson",
                                        "Marlborough",
                                        "Canterbury",
                                        "Otago",
                                        "Southland",
                                        "High Country (> 300m)"};
    // Region 14 reads names[13], "Canterbury"; 0 and 18 fail the range test and never index the
    // array.
    return region >= 1 && region <= 17 ? names[region - 1] : std::string();
}

std::string TOverseerPlanFields::RegionAsString() const {
    return FRegion.Exists() ? RegionText(FRegion.Value()) : std::string();
}

void TOverseerPlanFields::WriteStream(MemoryStream& s) {
    FRegion.WriteStream(s);
}

void TOverseerPlanFields::ReadStream(MemoryStream& s) {
    FRegion.ReadStream(s);
}

}  // namespace verdane
