#pragma once

namespace verdane {

// The one-letter type codes a named object answers (TStoreObject::Code), by which the screens,
// the page registry, the page menus and the console tell the selected object's kind.
namespace TypeCode {
inline constexpr char AllFarms = 'A';
inline constexpr char Block = 'B';
inline constexpr char Enterprise = 'E';
inline constexpr char Farm = 'F';
inline constexpr char SpeciesGroup = 'G';
inline constexpr char Mob = 'M';
inline constexpr char NitrogenEvent = 'N';
// A plan, or a farm unit of its plan.
inline constexpr char Plan = 'P';
inline constexpr char WedgeSubMob = 'S';
inline constexpr char BlockGroup = 'W';
inline constexpr char Feed = 'X';
inline constexpr char PastureType = 'Y';
inline constexpr char NoSelection = '?';
}  // namespace TypeCode

}  // namespace verdane
