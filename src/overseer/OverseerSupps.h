#pragma once

#include "overseer/OverseerObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPlan;
class TSupplement;

// One of the user's own Overseer supplements.
struct TOverseerUserSupp {
    std::string FName;
};

// The user's own supplements, from "o5custdb.dat" in the documents folder. Owns them.
class TOverseerUserSuppList {
public:
    int Count() const { return static_cast<int>(FList.size()); }
    const TOverseerUserSupp& Supp(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    // Empty when the file does not exist; a file that cannot be read is the file error.
    void LoadFromFile();
    void LoadFromFile(const std::string& path);
    // The lines holding "SuppName =": what follows it, without single quotes, trimmed.
    void LoadFromText(const std::string& text);
    // The first exact (case-sensitive) match; -1 when none.
    int IndexByName(std::string_view name) const;

private:
    std::vector<std::unique_ptr<TOverseerUserSupp>> FList;
};

// One supplement brought onto the farm, as Overseer classifies it.
class TOverseerSupp {
public:
    std::string FName;
    // Tonnes of dry matter bought over the display range.
    float FBought = 0.0f;
    // Not owned.
    TSupplement* FSupp = nullptr;
    std::int32_t FSuppType = 1;
    std::int32_t FAnimalType = 1;

    std::int32_t SuppCat() const { return FSuppCat; }
    // A different category resets the type to 1.
    void SetSuppCat(std::int32_t category);
    // Fills one "TFarmSuppItemV5" object.
    void WriteToFields(TOverseerObject& item) const;

private:
    std::int32_t FSuppCat = 1;
};

// The "TFarmSuppV5" object: the plan's bought supplements, written as one item object each when
// the project is saved. Owns the supplements and the user list, read when it is created.
class TOverseerSupps : public TOverseerObject {
public:
    explicit TOverseerSupps(TOverseerObject* parent);
    ~TOverseerSupps() override;

    int SuppCount() const { return static_cast<int>(FList.size()); }
    TOverseerSupp& Supp(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    TOverseerUserSuppList& SuppDB() { return FSuppDB; }
    void ClearSupps();
    void UpdateFromVerdane(TPlan& plan);
    // Every field and child goes; then one item per supplement.
    void WriteToFields();

    static int CatCount() { return 8; }
    static std::string CatName(int category);
    // Category 8 lists the user supplements.
    int TypeCount(int category) const;
    std::string TypeName(int category, int type) const;
    static int AnimalTypeCount() { return 6; }
    static std::string AnimalTypeName(int type);

private:
    std::vector<std::unique_ptr<TOverseerSupp>> FList;
    TOverseerUserSuppList FSuppDB;
};

}  // namespace verdane
