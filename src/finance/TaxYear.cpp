/*
 * Keeps one year's tax values in seven species groups and picks from them the value per head of an
 * animal. CapitalValue turns the sex and breed into a group and the age band or breeding flag into
 * an index, then reads the value there. The stream form has no group names, so WriteStream and
 * ReadStream must go through the groups in the same order. Each reading method clears the lifetime
 * ID before it reads.
 */
#include "finance/TaxYear.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "finance/TaxValueGroup.h"
#include "finance/TaxYearList.h"

#include <cmath>
#include <limits>

namespace verdane {

const ClassInfo& TTaxYear::Info = RegisterClass<TTaxYear>("TTaxYear", '*');

namespace {

// The age band of whole months: 0 under 12, 1 from 12 to `middleEnd`, 2 after. A negative age
// (or one that is not a number) counts as the oldest.
int ageBand(float ageMonths, int middleEnd) {
    // Written as a negated test because a value that is not a number fails every comparison, and
    // so ends here as well.
    if (!(ageMonths >= 0.0f)) return 2;
    // Cutting comes before the comparison, so with middleEnd 23 an age of 23.9 is still in the
    // middle band and 24.0 is in the last.
    const double months = std::trunc(static_cast<double>(ageMonths));
    if (months < 12.0) return 0;
    return months <= middleEnd ? 1 : 2;
}

// The breeds whose dairy animals take the Friesian values in CapitalValue; every other breed takes
// Jersey's.
bool isFriesianBreed(TBreedType breed) {
    return breed == TBreedType::brFriesian1 || breed == TBreedType::brKiwiX ||
           breed == TBreedType::brFriesianX;
}

}  // namespace

TTaxYear::TTaxYear(TUndoObject* parent)
    : TFarmObject(parent),
      FSheep(std::make_unique<TTaxValueGroup>(this)),
      FBeef(std::make_unique<TTaxValueGroup>(this)),
      FFriesian(std::make_unique<TTaxValueGroup>(this)),
      FJersey(std::make_unique<TTaxValueGroup>(this)),
      FRedDeer(std::make_unique<TTaxValueGroup>(this)),
      FWapiti(std::make_unique<TTaxValueGroup>(this)),
      FBrazil(std::make_unique<TTaxValueGroup>(this)),
      FLifetimeID(this) {}

// Defined here, where TTaxValueGroup is complete: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TTaxYear::~TTaxYear() = default;

const ChildTable& TTaxYear::Children() {
    // The entries marked false are the groups that the JSON form leaves out; WriteStream still
    // writes them.
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Sheep", 1, &ChildOf<&TTaxYear::FSheep>, false},
                                   {"Beef", 2, &ChildOf<&TTaxYear::FBeef>, false},
                                   {"Friesian", 3, &ChildOf<&TTaxYear::FFriesian>},
                                   {"Jersey", 4, &ChildOf<&TTaxYear::FJersey>},
                                   {"RedDeer", 5, &ChildOf<&TTaxYear::FRedDeer>, false},
                                   {"Wapiti", 6, &ChildOf<&TTaxYear::FWapiti>, false},
                                   {"Brazil", 7, &ChildOf<&TTaxYear::FBrazil>, false},
                                   {"LifetimeID", 8, &ChildOf<&TTaxYear::FLifetimeID>}});
    return table;
}

std::int32_t TTaxYear::Year() const {
    std::int64_t year = 0;
    bool any = false;
    for (const char c : Name()) {
        if (c < '0' || c > '9') continue;
        any = true;
        year = year * 10 + (c - '0');
        // Tested after each digit, so the total never passes 21474836479 and cannot overflow 64
        // bits, however long the name. "2147483648" gives 0.
        if (year > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return any ? static_cast<std::int32_t>(year) : 0;
}

float TTaxYear::CapitalValue(TSexType sex, float ageMonths, bool breeding, TBreedType breed) const {
    const TTaxValueGroup* group = nullptr;
    int index = 0;
    // The last three arguments are the indexes for ages under 12 months, from 12 to middleEnd, and
    // above that.
    const auto byAge = [ageMonths](int middleEnd, int under, int middle, int over) {
        const int band = ageBand(ageMonths, middleEnd);
        return band == 0 ? under : band == 1 ? middle : over;
    };
    // Any breed but brRedDeer takes the Wapiti values, though this matters only for the deer sexes
    // below.
    const TTaxValueGroup& deer = breed == TBreedType::brRedDeer ? *FRedDeer : *FWapiti;
    const bool friesian = isFriesianBreed(breed);
    switch (sex) {
        case TSexType::sxEwe:
            group = FSheep.get();
            // A ewe of 18.5 months is cut to 18, falls in the middle band and takes index 2.
            index = byAge(23, 0, 2, 3);
            break;
        case TSexType::sxRam:
        case TSexType::sxWether:
        case TSexType::sxMixedSheep:
            group = FSheep.get();
            // The breeding flag overrides the age. Otherwise all ages from 12 months up share
            // index 5.
            index = breeding ? 6 : byAge(23, 1, 5, 5);
            break;
        case TSexType::sxHeifer:
            group = FBeef.get();
            index = byAge(23, 0, 1, 2);
            break;
        case TSexType::sxBull:
        case TSexType::sxSteer:
        case TSexType::sxMixedBeef:
            group = FBeef.get();
            // The middle band includes month 24 here: a steer of 24.5 months takes index 4, while
            // a heifer of that age is already in her last band.
            index = breeding ? 6 : byAge(24, 3, 4, 5);
            break;
        case TSexType::sxHind:
            group = &deer;
            index = byAge(23, 0, 1, 2);
            break;
        case TSexType::sxStag:
        case TSexType::sxMixedDeer:
            group = &deer;
            index = breeding ? 5 : byAge(23, 3, 4, 4);
            break;
        case TSexType::sxDairyHeifer:
            group = friesian ? FFriesian.get() : FJersey.get();
            index = byAge(23, 0, 1, 2);
            break;
        case TSexType::sxDairyBull:
        case TSexType::sxMixedDairy:
            // The two groups are laid out differently. Friesian has a separate value for the
            // oldest band, which puts breeding at 6; Jersey has one value from 12 months up, which
            // puts breeding at 5.
            if (friesian) {
                group = FFriesian.get();
                index = breeding ? 6 : byAge(23, 3, 4, 5);
            } else {
                group = FJersey.get();
                index = breeding ? 5 : byAge(23, 3, 4, 4);
            }
            break;
        default:
            return 0.0f;
    }
    // Every case that gets here has set a group and an index from 0 to 6, so neither pointer can
    // be null.
    return group->GetByIndex(index)->Value();
}

void TTaxYear::FillBrazilFromFriesian() {
    // With the values of Add2015Year, Brazil becomes 681, 681, 1324, 1655, 501, 501, 900 and 1641.
    // Friesian index 5 is not used.
    static constexpr int FriesianOfBrazil[TTaxValueGroup::ValueCount] = {0, 0, 1, 2, 3, 3, 4, 6};
    for (int i = 0; i < TTaxValueGroup::ValueCount; ++i) {
        const TFarmCashSingle& from = *FFriesian->GetByIndex(FriesianOfBrazil[i]);
        TFarmCashSingle& to = *FBrazil->GetByIndex(i);
        // The stored currency and amount are copied as a pair, so no conversion to the display
        // currency enters the copy.
        to.SetStoredCurrency(from.StoredCurrency());
        to.SetStoredValue(from.StoredValue());
    }
}

void TTaxYear::Clear() {
    for (TTaxValueGroup* group : {FSheep.get(), FBeef.get(), FFriesian.get(), FJersey.get(),
                                  FRedDeer.get(), FWapiti.get(), FBrazil.get()})
        group->Clear();
}

bool TTaxYear::IsInUse() const {
    auto* list = dynamic_cast<TTaxYearList*>(Parent());
    // A year can have the list as its parent without being one of its items; IndexOf rules that
    // out before the current year is asked for.
    return list && list->IndexOf(this) >= 0 && list->CurrentYear() == this;
}

void TTaxYear::ReadStream2(MemoryStream& s) {
    // Has to come before the base class reads: afterwards it would wipe an ID that the input
    // brings.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TTaxYear::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

void TTaxYear::WriteStream(MemoryStream& s) {
    TFarmObject::WriteStream(s);
    // Brazil stays last, so that files without it agree with newer ones up to that point.
    for (TTaxValueGroup* group : {FSheep.get(), FBeef.get(), FFriesian.get(), FJersey.get(),
                                  FRedDeer.get(), FWapiti.get(), FBrazil.get()})
        group->WriteStream(s);
}

void TTaxYear::ReadStream(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream(s);
    for (TTaxValueGroup* group :
         {FSheep.get(), FBeef.get(), FFriesian.get(), FJersey.get(), FRedDeer.get(), FWapiti.get()})
        group->ReadStream(s);
    // Either branch has to follow the loop above, since the fill copies Friesian values that must
    // already have been read.
    if (ReadFileVersion() > 6385)
        FBrazil->ReadStream(s);
    else
        FillBrazilFromFriesian();
}

}  // namespace verdane
