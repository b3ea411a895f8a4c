/*
 * Registers the mob class and computes what a mob derives from its two breeds and sex type: mature
 * weights, lambing scale, breed name, default category and whether other animals fit. Each value
 * is worked out on demand from the child objects, so nothing here needs refreshing when one of
 * them changes. The cached weights sit in the parent mob instead, and Change tells it to drop
 * them. Reading loads the breeds and sex before the category, because files without a category get
 * one derived from them.
 */
#include "stock/MobClass.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "stock/StockAccess.h"

namespace verdane {

const ClassInfo& TMobClass::Info = RegisterClass<TMobClass>("TMobClass");

namespace {

// The first file version that stores the category and the breeding flag.
constexpr std::int16_t CategoryVersion = 6132;

// Picks one breed's weight for the sex type. A mixed mob takes the mean of female and male, so 60
// and 80 kg give 70; the neuter weight plays no part in it. A sex type that answers to none of the
// four tests weighs 0.
double weightBySex(const TBreedObject& breed, const TSexObject& sex) {
    if (sex.IsFemale()) return breed.MatureWtFemale();
    if (sex.IsMale()) return breed.MatureWtMale();
    if (sex.IsNeuter()) return breed.MatureWtNeuter();
    if (sex.IsMixed())
        return (static_cast<double>(breed.MatureWtFemale()) + breed.MatureWtMale()) / 2.0;
    return 0.0;
}

}  // namespace

TMobClass::TMobClass(TUndoObject* parent)
    : TUndoObject(parent),
      FDamBreed(this),
      FIsBreeding(this),
      FSireBreed(this),
      FSex(this),
      FCategory(this) {
    SetIsBreeding(false);
}

const ChildTable& TMobClass::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"DamBreed", 0, &ChildOf<&TMobClass::FDamBreed>},
                                   {"IsBreeding", 1, &ChildOf<&TMobClass::FIsBreeding>},
                                   {"SireBreed", 2, &ChildOf<&TMobClass::FSireBreed>},
                                   {"Sex", 3, &ChildOf<&TMobClass::FSex>},
                                   {"Category", 4, &ChildOf<&TMobClass::FCategory>}});
    return table;
}

bool TMobClass::IsDairy() const {
    return FDamBreed.Breed() == TBreedType::brDairyCross ||
           FSireBreed.Breed() == TBreedType::brDairyCross;
}

float TMobClass::LambPctScaler() const {
    return static_cast<float>(
        (static_cast<double>(FSireBreed.FecundityFactor()) + FDamBreed.FecundityFactor()) / 2.0);
}

// Both conditions must hold: the breeds differ and the species is sheep. Sire and dam breeds of 70
// and 60 kg give 1.05 * 130 / 2 = 68.25 kg for sheep, but 65 kg for cattle or deer.
double TMobClass::crossFactor() const {
    return FSireBreed.Breed() != FDamBreed.Breed() && FSex.Species() == TSpecies::spSheep ? 1.05
                                                                                          : 1.0;
}

float TMobClass::MatureWtUnadjusted() const {
    const double dam = weightBySex(FDamBreed, FSex);
    const double sire = weightBySex(FSireBreed, FSex);
    return static_cast<float>(crossFactor() * (dam + sire) / 2.0);
}

float TMobClass::MatureWtFemaleUnadjusted() const {
    const double dam = FDamBreed.MatureWtFemale();
    const double sire = FSireBreed.MatureWtFemale();
    return static_cast<float>(crossFactor() * (dam + sire) / 2.0);
}

std::string TMobClass::BreedAsString() const {
    if (FSireBreed.Breed() == FDamBreed.Breed()) return FSireBreed.Name();
    return FSireBreed.ShortName() + " x " + FDamBreed.ShortName();
}

// The test is not symmetric. A female mob takes female or mixed animals, a male or neuter mob
// takes all but females, and a mixed mob takes everything, so females fit a mixed mob and mixed
// animals fit a male one.
bool TMobClass::IsLike(const TMobClass& AMobClass) const {
    const TSexObject& other = AMobClass.Sex();
    if (FSex.IsFemale()) return other.IsFemale() || other.IsMixed();
    if (FSex.IsMale() || FSex.IsNeuter()) return !other.IsFemale();
    return FSex.IsMixed();
}

void TMobClass::SetDefaultCategory() {
    switch (FSex.Species()) {
        case TSpecies::spSheep:
            SetCategory(TVarovizoCategory::lcFlock);
            break;
        case TSpecies::spBeef:
            SetCategory(TVarovizoCategory::lcBeef);
            break;
        case TSpecies::spDeer:
            // One wapiti parent, on either side, is enough for the wapiti category.
            SetCategory(FDamBreed.Breed() == TBreedType::brWapiti ||
                                FSireBreed.Breed() == TBreedType::brWapiti
                            ? TVarovizoCategory::lcWapiti
                            : TVarovizoCategory::lcRed);
            break;
        case TSpecies::spDairy:
            break;
    }
    // Runs for every species, so a dairy mob keeps its category but still loses its breeding flag.
    SetIsBreeding(false);
}

// The mob's cached mature weights are dropped even while notification is held back, so that
// they never outlive the class they were computed from.
void TMobClass::Change() {
    TUndoObject::Change();
    if (auto* mob = dynamic_cast<MobAccess*>(Parent())) mob->TouchMatureLwts();
}

// ReadStream must take the fields in this same order, which differs from the child IDs: there the
// breeding flag comes second, here last.
void TMobClass::WriteStream(MemoryStream& s) {
    FDamBreed.WriteStream(s);
    FSireBreed.WriteStream(s);
    FSex.WriteStream(s);
    FCategory.WriteStream(s);
    FIsBreeding.WriteStream(s);
}

void TMobClass::ReadStream(MemoryStream& s) {
    FDamBreed.ReadStream(s);
    FSireBreed.ReadStream(s);
    FSex.ReadStream(s);
    if (ReadFileVersion() >= CategoryVersion) {
        FCategory.ReadStream(s);
        FIsBreeding.ReadStream(s);
    } else {
        // Needs the breeds and sex read above, since species and wapiti blood decide the category.
        SetDefaultCategory();
    }
}

}  // namespace verdane
