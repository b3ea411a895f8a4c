#pragma once

#include <string>
#include <string_view>

namespace verdane {

class OperandSource;
class TStoreObject;

// The tree outline of one console operand, appended to `out` line by line: the object's label
// and name, then, indented by two more blanks, its children (a farm's blocks, enterprises and
// farm units, an enterprise's mobs) that belong to `farmlet` (-1 for the whole farm).
void ShowTree(std::string& out, const OperandSource& lists, std::string_view indent,
              TStoreObject& object, int farmlet);
// The same tree as one JSON object; `last` leaves the comma off its closing brace.
void ShowTreeJSON(std::string& out, const OperandSource& lists, std::string_view indent,
                  TStoreObject& object, int farmlet, bool last);

}  // namespace verdane
