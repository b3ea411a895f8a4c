/*
 * Answers questions about a sex type by looking up its ordinal in a constant table. The object
 * holds just the ordinal, in its one child, so name, species and kind are worked out afresh on
 * each call and there is no second copy to refresh when the ordinal changes.
 */
#include "stock/SexObject.h"

#include "Common/ClassRegistry.h"

#include <array>

namespace verdane {

const ClassInfo& TSexObject::Info = RegisterClass<TSexObject>("TSexObject");

namespace {

enum class Kind : std::uint8_t { None, Female, Male, Neuter, Mixed };

struct SexRow {
    const char* name;
    TSpecies species;
    Kind kind;
};

// Row i describes the sex type with ordinal i, so the rows must keep the enumeration's order. The
// first three mixed rows stand at 8 to 10, before the dairy rows: ordinal 4 is the beef "Bull" and
// ordinal 12 the dairy one.
constexpr std::array<SexRow, SexTypeCount> Sexes{{
    {"Ewe", TSpecies::spSheep, Kind::Female},
    {"Ram", TSpecies::spSheep, Kind::Male},
    {"Wether", TSpecies::spSheep, Kind::Neuter},
    {"Cow/Heifer", TSpecies::spBeef, Kind::Female},
    {"Bull", TSpecies::spBeef, Kind::Male},
    {"Steer", TSpecies::spBeef, Kind::Neuter},
    {"Hind", TSpecies::spDeer, Kind::Female},
    {"Stag", TSpecies::spDeer, Kind::Male},
    {"Mixed", TSpecies::spSheep, Kind::Mixed},
    {"Mixed", TSpecies::spBeef, Kind::Mixed},
    {"Mixed", TSpecies::spDeer, Kind::Mixed},
    {"Cow/Heifer", TSpecies::spDairy, Kind::Female},
    {"Bull", TSpecies::spDairy, Kind::Male},
    {"Mixed", TSpecies::spDairy, Kind::Mixed},
}};

constexpr SexRow UnknownSex{"", TSpecies::spSheep, Kind::None};

// The cast makes the index unsigned, so one comparison turns away every value beyond the table.
const SexRow& rowOf(TSexType sex) {
    const auto i = static_cast<std::size_t>(sex);
    return i < Sexes.size() ? Sexes[i] : UnknownSex;
}

}  // namespace

TSexObject::TSexObject(TUndoObject* parent) : TUndoObject(parent), FSex(this) {}

const ChildTable& TSexObject::Children() {
    // Built on the first call and shared by all objects of the class; it starts from the base
    // class's table and adds the one child.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Sex", 0, &ChildOf<&TSexObject::FSex>}});
    return table;
}

std::string TSexObject::Name() const {
    return rowOf(Sex()).name;
}
TSpecies TSexObject::Species() const {
    return rowOf(Sex()).species;
}
bool TSexObject::IsFemale() const {
    return rowOf(Sex()).kind == Kind::Female;
}
bool TSexObject::IsMale() const {
    return rowOf(Sex()).kind == Kind::Male;
}
bool TSexObject::IsNeuter() const {
    return rowOf(Sex()).kind == Kind::Neuter;
}
bool TSexObject::IsMixed() const {
    return rowOf(Sex()).kind == Kind::Mixed;
}

void TSexObject::WriteStream(MemoryStream& s) {
    FSex.WriteStream(s);
}

void TSexObject::ReadStream(MemoryStream& s) {
    FSex.ReadStream(s);
}

}  // namespace verdane
