#pragma once

#include <string>
#include <string_view>

namespace verdane {

// What the general options and the notes reach of the farm and of the root of open farms above
// them. The farm and the root implement these; each user finds the nearest ancestor that does
// and does without when there is none (an object outside any farm or root).

// The farm that owns the general options, found as their TFarmObject::Farm().
class GeneralFarmAccess {
public:
    virtual ~GeneralFarmAccess() = default;
    // Touches the results of every plan of the farm.
    virtual void TouchAll() = 0;
    // Marks the farm's tree icon for redrawing.
    virtual void TouchImage() = 0;
};

// The root of open farms.
class OpenFarmsAccess {
public:
    virtual ~OpenFarmsAccess() = default;
    // The folder last used for farm files.
    virtual void SetLastUsedDir(std::string_view folder) = 0;
    // The name of the signed-in cloud user; empty when nobody is signed in.
    virtual std::string CloudUserName() const = 0;
};

}  // namespace verdane
