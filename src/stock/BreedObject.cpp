/*
 * Turns one stored breed ordinal into names, weights and factors by looking up a constant table.
 * The catalogue getters go through rowOf(), so the ordinal is the only breed data the object
 * stores. SetBreed is the path for edits and notifies the handler, while ReadStream fills the
 * ordinal directly. Male and neuter weights are not in the table but worked out from the female
 * weight by species.
 */
#include "stock/BreedObject.h"

#include "Common/ClassRegistry.h"

#include <array>

namespace verdane {

const ClassInfo& TBreedObject::Info = RegisterClass<TBreedObject>("TBreedObject");

namespace {

// One catalogue row. A row's position in Breeds is the breed's ordinal, so a new breed needs its
// row at the matching place. A row left out at the end would be zero-filled with null names, from
// which Name() cannot build a string.
struct BreedRow {
    const char* name;
    const char* shortName;
    TSpecies species;
    float matureWtFemale;  // kg
    float fecundity;
    std::uint8_t overseer;
    bool brazil;
};

constexpr TSpecies Sheep = TSpecies::spSheep;
constexpr TSpecies Beef = TSpecies::spBeef;
constexpr TSpecies Deer = TSpecies::spDeer;
constexpr TSpecies Dairy = TSpecies::spDairy;

// The cattle female weights are the male weights divided by 1.4, kept as these constants.
constexpr std::array<BreedRow, BreedTypeCount> Breeds{{
    {"Romney", "Rom", Sheep, 80.0f, 0.92f, 11, false},
    {"Coopworth", "Coop", Sheep, 90.0f, 1.0f, 2, false},
    {"Perendale", "Peren", Sheep, 70.0f, 0.96f, 9, false},
    {"Corriedale", "Corr", Sheep, 75.0f, 0.92f, 3, false},
    {"Merino", "Mer", Sheep, 74.0f, 0.88f, 7, false},
    {"Oxford", "Oxfd", Sheep, 107.0f, 1.0f, 8, false},
    {"Texel", "Texel", Sheep, 90.0f, 1.0f, 14, false},
    {"Dorset Down", "Dorst", Sheep, 100.0f, 1.0f, 4, false},
    {"Suffolk", "Suff", Sheep, 100.0f, 1.0f, 13, false},
    {"Poll Dorset", "Poll", Sheep, 95.0f, 1.0f, 10, false},
    {"South Down", "SDown", Sheep, 75.0f, 1.0f, 12, false},
    {"Border Leicester", "Border", Sheep, 95.0f, 1.0f, 0, false},
    {"Cheviot", "Chev", Sheep, 55.0f, 1.0f, 1, false},
    {"Beef Type", "Beef", Beef, 764.2857f, 1.0f, 1, false},
    {"Dairy Cross", "Dairy", Beef, 857.1429f, 1.0f, 5, false},
    {"Friesian", "Fries", Beef, 928.5714f, 1.0f, 6, false},
    {"Angus", "Angus", Beef, 742.8571f, 1.0f, 0, false},
    {"Hereford", "Herfd", Beef, 785.7143f, 1.0f, 7, false},
    {"Simmental", "Simtl", Beef, 928.5714f, 1.0f, 11, false},
    {"Charolais", "Char", Beef, 964.2857f, 1.0f, 3, false},
    {"South Devon", "SDvn", Beef, 914.2857f, 1.0f, 12, false},
    {"Limousin", "Lim", Beef, 775.0f, 1.0f, 9, false},
    {"Blonde d'Aquitane", "Blond", Beef, 928.5714f, 1.0f, 2, false},
    {"Maine Anjou", "Maine", Beef, 1000.0f, 1.0f, 10, false},
    {"Chianina", "Chia", Beef, 892.8571f, 1.0f, 4, false},
    {"Jersey", "Jersy", Beef, 692.8571f, 1.0f, 8, false},
    {"Red Deer", "Red", Deer, 130.0f, 1.0f, 1, false},
    {"Red x Wapiti", "RxW", Deer, 150.0f, 1.0f, 2, false},
    {"Wapiti", "Wap", Deer, 170.0f, 1.0f, 3, false},
    {"Friesian", "Fries", Dairy, 928.5714f, 1.0f, 0, true},
    {"Jersey", "Jersy", Dairy, 692.8571f, 1.0f, 2, true},
    {"Kiwi X", "KiwiX", Dairy, 810.7143f, 1.0f, 1, true},
    {"Friesian X(F12J4)", "F12J4", Dairy, 869.2857f, 1.0f, 1, false},
    {"Jersey X (J12F4)", "J12F4", Dairy, 751.4286f, 1.0f, 1, false},
    {"Ayrshire", "Ayr", Dairy, 810.7143f, 1.0f, 3, false},
    {"Other Dairy", "Other", Dairy, 810.7143f, 1.0f, 3, false},
    {"Girolando", "Giro", Dairy, 928.5714f, 1.0f, 3, true},
}};

// Answers for an ordinal past the table, such as one read from a stream. Its captions are empty
// rather than null so that they can be turned into strings.
constexpr BreedRow UnknownBreed{"", "", Sheep, 0.0f, 1.0f, 0, false};

const BreedRow& rowOf(TBreedType breed) {
    const auto i = static_cast<std::size_t>(breed);
    // The index is unsigned, so this one comparison bounds it at both ends.
    return i < Breeds.size() ? Breeds[i] : UnknownBreed;
}

}  // namespace

TBreedObject::TBreedObject(TUndoObject* parent) : TUndoObject(parent), FBreed(this) {}

const ChildTable& TBreedObject::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Breed", 0, &ChildOf<&TBreedObject::FBreed>}});
    return table;
}

void TBreedObject::SetBreed(TBreedType value) {
    // Equal values stop here, so a handler that sets the breed it was just told of does not call
    // itself again.
    if (value == Breed()) return;
    FBreed.SetValue(static_cast<std::uint8_t>(value));
    // The value is stored before this call, so the handler already sees the new breed and its
    // catalogue values. An empty handler is skipped, since calling an empty std::function throws.
    if (FOnChange) FOnChange(*this);
}

std::string TBreedObject::Name() const {
    return rowOf(Breed()).name;
}
std::string TBreedObject::ShortName() const {
    return rowOf(Breed()).shortName;
}
TSpecies TBreedObject::Species() const {
    return rowOf(Breed()).species;
}
float TBreedObject::MatureWtFemale() const {
    return rowOf(Breed()).matureWtFemale;
}
float TBreedObject::FecundityFactor() const {
    return rowOf(Breed()).fecundity;
}
std::uint8_t TBreedObject::OverseerBreed() const {
    return rowOf(Breed()).overseer;
}
bool TBreedObject::Brazil() const {
    return rowOf(Breed()).brazil;
}

// Products and quotients in double, stored as single.
float TBreedObject::MatureWtMale() const {
    const double w = MatureWtFemale();
    switch (Species()) {
        case TSpecies::spSheep:
            return static_cast<float>(w * 1.3);
        case TSpecies::spBeef:
            // Undoes the division by 1.4 in the table: Beef Type's 764.2857 gives 1070 kg.
            return static_cast<float>(w * 1.4);
        case TSpecies::spDeer:
            return static_cast<float>(w * 2.0);
        case TSpecies::spDairy:
            return static_cast<float>(w * 1.4);
    }
    // Reached only by a species value outside the four cases.
    return 0.0f;
}

// Deer have no neuter sex type.
float TBreedObject::MatureWtNeuter() const {
    const double w = MatureWtFemale();
    switch (Species()) {
        case TSpecies::spSheep:
            return static_cast<float>(w * 1.15);
        case TSpecies::spBeef:
        case TSpecies::spDairy:
            // The male weight divided by 1.25, a factor of 1.12 in all: Beef Type's 764.2857 gives
            // about 856 kg.
            return static_cast<float>(w * 1.4 / 1.25);
        case TSpecies::spDeer:
            return 0.0f;
    }
    return 0.0f;
}

// Writes only the ordinal, without calling the base class. ReadStream has to take the same single
// value to stay in step with the stream.
void TBreedObject::WriteStream(MemoryStream& s) {
    FBreed.WriteStream(s);
}

void TBreedObject::ReadStream(MemoryStream& s) {
    FBreed.ReadStream(s);
}

}  // namespace verdane
