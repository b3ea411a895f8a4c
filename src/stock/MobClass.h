#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"
#include "stock/BreedObject.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <string>

namespace verdane {

struct ClassInfo;

// What kind of animals a mob holds: dam and sire breed, sex type (which fixes the species),
// reporting category and whether it is a breeding mob. Owned by its mob (the parent, a
// MobAccess), which it tells of every change so that cached mature weights are dropped.
// Children, IDs equal to positions: DamBreed, IsBreeding, SireBreed, Sex, Category.
class TMobClass : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMobClass(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBreedObject& DamBreed() { return FDamBreed; }
    const TBreedObject& DamBreed() const { return FDamBreed; }
    TBreedObject& SireBreed() { return FSireBreed; }
    const TBreedObject& SireBreed() const { return FSireBreed; }
    TSexObject& Sex() { return FSex; }
    const TSexObject& Sex() const { return FSex; }
    TVarovizoCategory Category() const { return static_cast<TVarovizoCategory>(FCategory.Value()); }
    void SetCategory(TVarovizoCategory value) {
        FCategory.SetValue(static_cast<std::uint8_t>(value));
    }
    bool IsBreeding() const { return FIsBreeding.Value(); }
    void SetIsBreeding(bool value) { FIsBreeding.SetValue(value); }

    // Dam or sire is brDairyCross.
    bool IsDairy() const;
    // The mean of the sire's and the dam's fecundity factors.
    float LambPctScaler() const;
    // Mature weight (kg) before the mob's own adjustment, by the sex type, with the 1.05 factor
    // of crossbred sheep.
    float MatureWtUnadjusted() const;
    // The same from the female weights of both breeds, whatever the sex.
    float MatureWtFemaleUnadjusted() const;
    // The breed name when sire and dam agree, else "sire x dam" in short names.
    std::string BreedAsString() const;
    // Whether animals of AMobClass fit a mob of this class, by sex alone.
    bool IsLike(const TMobClass& AMobClass) const;
    // The category from the species of the sex type (dairy keeps its category); not breeding.
    void SetDefaultCategory();

    void Change() override;

    // Legacy body: dam, sire, sex; from version 6132 also category and breeding flag (before
    // that the category is set from the species).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    double crossFactor() const;

    TBreedObject FDamBreed;
    TUndoBoolean FIsBreeding;
    TBreedObject FSireBreed;
    TSexObject FSex;
    TUndoByte FCategory;
};

}  // namespace verdane
