#pragma once

// The seven standard farms as files, for end-to-end tests that start the program on them.
#include "../platform/ScratchFolder.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdane::test {

struct StandardFarmVariant {
    int system;
    bool dry;
    const char* name;
};

inline constexpr std::array<StandardFarmVariant, 7> StandardFarmVariants = {{
    {1, false, "System 1"},
    {2, false, "System 2"},
    {3, true, "System 3 dry"},
    {3, false, "System 3 wet"},
    {4, true, "System 4 dry"},
    {4, false, "System 4 wet"},
    {5, false, "System 5"},
}};

// Writes the variant for the season starting in June of `year` into the folder as
// "<name>.vdnd", or as "<name>.json" when asked; answers the file's path. The farm is made in a
// root of its own, so the process's open farms are left alone.
inline std::string WriteStandardFarm(const verdane::testing::ScratchFolder& folder,
                                     const StandardFarmVariant& variant, std::int32_t year,
                                     bool json = false) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, variant.system, variant.dry, year);
    const std::string path = folder / (std::string(variant.name) + (json ? ".json" : ".vdnd"));
    if (json)
        farm.SaveToJSONFile(path, {});
    else
        farm.SaveToZipFile2(path);
    return path;
}

}  // namespace verdane::test
