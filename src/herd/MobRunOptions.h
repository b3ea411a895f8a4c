#pragma once

namespace verdane {

// How a mob's run starts. FirstPass lets new matings be carried into the opening event (the
// cluster's first pass); Constrain lets the gain constraint replace planned gains.
struct TMobRunOptions {
    bool FirstPass = true;
    bool Constrain = true;
};

}  // namespace verdane
