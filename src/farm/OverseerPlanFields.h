#pragma once

#include "Common/FarmObject.h"
#include "Common/OptionalValues.h"

#include <string>

namespace verdane {

struct ClassInfo;
class MemoryStream;

// The plan's inputs to the nutrient-budget export that the farm model has no place for: the
// farm's Overseer region. Owned by the plan (its child "Overseer"); every value starts absent.
class TOverseerPlanFields : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TOverseerPlanFields(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // 1 to 17.
    TMissingInteger& Region() { return FRegion; }
    const TMissingInteger& Region() const { return FRegion; }
    // The region's name; empty when absent or outside 1 to 17.
    std::string RegionAsString() const;
    // The name of region 1 to 17; empty for any other number.
    static std::string RegionText(int region);

    // Legacy body: the region's own (flag and value).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TMissingInteger FRegion{this};
};

}  // namespace verdane
