#pragma once

#include <cstdint>

namespace verdane {

class TDairyMating;

// Which way PlaceMatingByDate moved a mating.
enum class TMatingMove : std::uint8_t { None, IntoHistory, OutOfHistory };

struct TMatingPlace {
    // The mating as it now stands: the one given, or its copy where it moved.
    TDairyMating* Mating = nullptr;
    TMatingMove Move = TMatingMove::None;
};

// Where a mating of a mob lives follows its date. A stand-alone mating event dated before the
// run start moves into the mob's opening purchase's mating history (events before the run are not
// stored); a mating of that history dated on or after the run start becomes a stand-alone event
// again, and the mob's run is forced. Either way the mating is copied and the original deleted
// undoably, and the mob's event sets are rebuilt. A mating of any other arrival's history stays
// where it is, as does a mating outside a mob of a farm.
TMatingPlace PlaceMatingByDate(TDairyMating& mating);

}  // namespace verdane
