#pragma once

namespace verdane {

class TPlan;
class TUndoObject;

// The plan a farm-level screen shows for its selected object: a farm's working plan ('F'), a
// plan itself or a farm unit's plan ('P'); null for every other object.
TPlan* FarmOrPlanOf(TUndoObject* selected);

}  // namespace verdane
