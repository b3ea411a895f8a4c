#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "stock/StockTypes.h"

#include <cstdint>
#include <memory>

namespace verdane {

struct ClassInfo;
class TTaxValueGroup;

// The livestock tax values of one tax year, named by the year ("2015"): seven species groups of
// values per head. Owned by the farm's tax year list. The JSON form holds only the Friesian and
// Jersey groups: the others are neither shown nor read while every mob is a dairy mob.
class TTaxYear : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TTaxYear(TUndoObject* parent);
    ~TTaxYear() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return '*'; }

    TTaxValueGroup& Sheep() const { return *FSheep; }
    TTaxValueGroup& Beef() const { return *FBeef; }
    TTaxValueGroup& Friesian() const { return *FFriesian; }
    TTaxValueGroup& Jersey() const { return *FJersey; }
    TTaxValueGroup& RedDeer() const { return *FRedDeer; }
    TTaxValueGroup& Wapiti() const { return *FWapiti; }
    TTaxValueGroup& Brazil() const { return *FBrazil; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // Every digit of the name as one number ("2015/16" gives 201516); 0 when there is none or
    // the number does not fit 32 bits.
    std::int32_t Year() const;
    // The value per head in the display currency of an animal of the sex, age in months (cut to
    // whole months; a negative age counts as the oldest), breeding flag and breed.
    float CapitalValue(TSexType sex, float ageMonths, bool breeding, TBreedType breed) const;
    // Brazil's eight values from Friesian 0, 0, 1, 2, 3, 3, 4 and 6.
    void FillBrazilFromFriesian();
    // Every value of the seven groups to 0.
    void Clear();
    // The list's current year.
    bool IsInUse() const override;

    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    // The name and the groups Sheep to Wapiti, then Brazil (read from files after 6385; older
    // files fill it from Friesian).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TTaxValueGroup> FSheep;
    std::unique_ptr<TTaxValueGroup> FBeef;
    std::unique_ptr<TTaxValueGroup> FFriesian;
    std::unique_ptr<TTaxValueGroup> FJersey;
    std::unique_ptr<TTaxValueGroup> FRedDeer;
    std::unique_ptr<TTaxValueGroup> FWapiti;
    std::unique_ptr<TTaxValueGroup> FBrazil;
    TLifetimeID FLifetimeID;
};

}  // namespace verdane
